/*
 * Runs the calendar look-ups, texts and service wrappers against an empty in-memory base, with a
 * recording service standing where the real one would be. The fixture registers that service
 * behind a local proxy in the base's service list, so a wrapper call travels from the base through
 * the list and the proxy to the recorder, whose log the tests then read. Creation also writes into
 * the base's own calendar table, which lets the tests check the cursor afterwards. Three calendars
 * exist before every test, the first being the default one; resources pointing at them decide
 * which count as in use.
 */
#include "business/calendriers/Calendriers.h"

#include "business/calendriers/Module.h"
#include "business/testing/DialoguesEssai.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using P = TypeGenreCalendrier;
using Numeros = std::vector<uint32_t>;

// Calendar service that logs each call it accepts as one line of text. Creation alone touches the
// table: a modification or a deletion leaves the stored calendars as they were, so tests on those
// two check the log and not the data.
class TServiceCalendrierEssai : public TObjetInterfacable, public virtual IServiceCalendrier
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceCalendrier)

    void Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) override
    {
        // Logging comes first because it is also where a refusal is raised: with Echouer set, the
        // exception leaves before any calendar is built or stored.
        Noter(QStringLiteral("Creer %1 %2 %3").arg(ALibelle).arg(ANumeroModele).arg(AEstParDefaut));
        TypeCalendrier c;
        Base->XiCalendrier()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        // The number of the stored calendar goes back through the reference; the wrapper needs it
        // to put the table's cursor on the new calendar.
        ANumeroCree = Base->XiCalendrier()->CreerCS(c);
    }
    void Modifier(uint32_t ANumero, const TypeCalendrier& ACalendrier) override
    {
        Noter(QStringLiteral("Modifier %1 %2").arg(ANumero).arg(ACalendrier.Libelle));
    }
    IPtr<IResultat> SupprimerTableau(const TNumeros& ACalendriers, TOption AOption) override
    {
        // The log line lists the numbers in the order received, separated by commas, then the
        // option as an integer: calendars 4 and 6 with option 1 give "SupprimerTableau 4,6 1".
        QStringList n;
        for (uint32_t c : ACalendriers)
            n << QString::number(c);
        Noter(QStringLiteral("SupprimerTableau %1 %2").arg(n.join(QLatin1Char(','))).arg(int(AOption)));
        // A null result stands for a deletion without error; the wrapper is expected to answer
        // success for it.
        return {};
    }
    void Noter(const QString& AAppel)
    {
        // Raised before the line is added, so a refused call leaves no trace in Appels.
        if (Echouer)
            throw Exception(QStringLiteral("refusé"));
        Appels << AAppel;
    }

    // Not owned; the fixture sets it in SetUp, before any call can reach Creer.
    TBaseXiOV* Base = nullptr;
    bool Echouer = false;
    QStringList Appels;
};

// Fixture shared by the tests that need a base. F is declared before Liste and Service, hence
// destroyed after them, which is why TearDown has to detach the list from the base while both
// still exist.
class Calendriers : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_calendriers(); }
    void SetUp() override
    {
        Service->Base = &B();
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        // The proxy needs both the interface identifier and the implementation before it is
        // entered in the list under that same identifier, the key by which the service is looked
        // up.
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceCalendrier::IID);
        p->SetServiceImpl(static_cast<IServiceCalendrier*>(Service.get()));
        Liste.DefinirProxy(IServiceCalendrier::IID, p.get());
        // Created straight in the table, not through the service, so Appels is still empty when a
        // test begins.
        Annuel = Calendrier(QStringLiteral("Annuel"), true);
        Semestres = Calendrier(QStringLiteral("Semestres"));
        Trimestres = Calendrier(QStringLiteral("Trimestres"));
    }
    // Liste is destroyed before the base; without this the base would keep a pointer to a dead
    // list during its own destruction.
    void TearDown() override { TSetupBaseXi::SetListeProxies(F.Base, nullptr); }

    TBaseXiOV& B() { return *F.Base; }

    uint32_t Calendrier(const QString& ALibelle, bool AParDefaut = false)
    {
        TypeCalendrier c;
        B().XiCalendrier()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.EstParDefaut = AParDefaut;
        return B().XiCalendrier()->CreerCS(c);
    }
    // Reads a copy of the calendar, lets the caller change it, then stores the whole copy back.
    // Fields the caller leaves alone keep their values, such as the weeks of a period that is not
    // mentioned.
    void Modifier(uint32_t ANumero, const std::function<void(TypeCalendrier&)>& AChangement)
    {
        TypeCalendrier c = B().XiCalendrier()->Get(ANumero);
        AChangement(c);
        B().XiCalendrier()->ModifierCS(ANumero, c);
    }
    // Creates a resource of the kind asked for and points it at the calendar; the counter gives
    // each one its own name (R1, R2, ...). The calendar number is written whatever the kind, which
    // is how a teacher can carry one too.
    uint32_t ClasseSur(uint32_t ACalendrier, TypeGenreRessource AGenre = TypeGenreRessource::Classe)
    {
        const uint32_t n = F.Ressource(AGenre, QStringLiteral("R%1").arg(++FCompteur));
        TypeRessource r = B().XiRessource()->Get(n);
        r.NumeroCalendrier = ACalendrier;
        B().XiRessource()->ModifierCS(n, r);
        return n;
    }

    test::TBaseEssaiVide F;
    test::TDialoguesEssai Dialogues;
    TListeProxiesServicesInvocables Liste;
    IPtr<TServiceCalendrierEssai> Service{CreerPartage<TServiceCalendrierEssai>()};
    uint32_t Annuel = 0, Semestres = 0, Trimestres = 0;
    int FCompteur = 0;
};

// The teacher is tried before the option: once the option names the calendar the answer stays
// true, and the teacher's lack of effect could no longer be seen.
TEST_F(Calendriers, UnCalendrierEstUtiliseParUneClasseUnePartieOuUneOption)
{
    EXPECT_FALSE(CalendrierEstUtilise(B(), Semestres));
    const uint32_t prof = ClasseSur(Semestres, TypeGenreRessource::Professeur);
    (void)prof;
    EXPECT_FALSE(CalendrierEstUtilise(B(), Semestres)) << "a teacher's calendar field does not count";
    ClasseSur(Semestres, TypeGenreRessource::Option);
    EXPECT_TRUE(CalendrierEstUtilise(B(), Semestres));
    // Number 0 designates no calendar and answers false, even though an option now exists.
    EXPECT_FALSE(CalendrierEstUtilise(B(), 0));
}

TEST_F(Calendriers, LeMessageDeSuppressionSelonLesCalendriersUtilises)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{QStringLiteral("EcrCalenSuppressionImpossibleDefaut"), QStringLiteral("Défaut.")},
                           {QStringLiteral("SupConstVoulez-vous_supprimer3"), QStringLiteral("Supprimer")},
                           {QStringLiteral("SupAffCalendrierSuppressionDuCalSelectionne"), QStringLiteral("le calendrier ?")},
                           {QStringLiteral("SupAffCalendrierSuppressionDesCalSelectionnes"), QStringLiteral("les calendriers ?")},
                           {QStringLiteral("SupConstSuppression_impossible_:4"), QStringLiteral("Impossible :")},
                           {QStringLiteral("SupAffCalendrierILEstUtilise"), QStringLiteral("il est utilisé.")},
                           {QStringLiteral("SupAffCalendrierILsSontUtilises"), QStringLiteral("ils sont utilisés.")},
                           {QStringLiteral("SupAffCalendrierUnCalendrierSur"), QStringLiteral("Un calendrier sur")},
                           {QStringLiteral("SupAffCalendrierCalendriersSur"), QStringLiteral("calendriers sur")},
                           {QStringLiteral("SupConstEst_utilisé_!4"), QStringLiteral("est utilisé !")},
                           {QStringLiteral("SupConstSont_utilisés_!4"), QStringLiteral("sont utilisés !")},
                           {QStringLiteral("SupConstVoulez-vous_supprimer_les_autres_?7"), QStringLiteral("Les autres ?")}}));
    // The one calendar left without a class. The default calendar gets a class as well, to show
    // that it is reported as the default one and not counted a second time among those in use.
    const uint32_t libre = Calendrier(QStringLiteral("Libre"));
    ClasseSur(Annuel);
    ClasseSur(Semestres);
    ClasseSur(Trimestres);

    struct Cas
    {
        Numeros Calendriers;
        QString Texte;
        bool Question;
        Numeros ASupprimer;
    };
    // The default calendar is taken out before counting: of the four in the last case, three
    // remain, two of them in use, hence "2 calendriers sur 3". The unknown number 99 counts as
    // unused and stays in the set to delete. A question is asked as soon as one calendar can be
    // deleted.
    const Cas cas[] = {
        {{Annuel}, QStringLiteral("Défaut.\r\n"), false, {}},
        {{Semestres}, QStringLiteral("Impossible : \r\nil est utilisé."), false, {}},
        {{Semestres, Trimestres}, QStringLiteral("Impossible : \r\nils sont utilisés."), false, {}},
        {{Annuel, Semestres}, QStringLiteral("Défaut.\r\nImpossible : \r\nil est utilisé."), false, {}},
        {{libre}, QStringLiteral("Supprimer le calendrier ?"), true, {libre}},
        {{Annuel, libre}, QStringLiteral("Défaut.\r\nSupprimer le calendrier ?"), true, {libre}},
        {{libre, Semestres, 99}, QStringLiteral("Un calendrier sur 3 est utilisé !\r\nLes autres ?"), true, {libre, 99}},
        {{Annuel, libre, Semestres, Trimestres},
         QStringLiteral("Défaut.\r\n2 calendriers sur 3 sont utilisés !\r\nLes autres ?"),
         true,
         {libre}},
    };
    for (const Cas& c : cas) {
        const TypeMessageSuppressionCalendriers m = MessageSuppressionCalendriers(B(), c.Calendriers);
        EXPECT_EQ(m.Texte, c.Texte);
        EXPECT_EQ(m.Question, c.Question) << c.Texte.toStdString();
        EXPECT_EQ(m.ASupprimer, c.ASupprimer) << c.Texte.toStdString();
    }
}

// Chains the two steps a screen performs: the message sets the used calendar aside, then what
// remains goes to the service in a single call, in the order it was selected. The final 1 in the
// log is the option cast to an integer.
TEST_F(Calendriers, UnSurTroisUtiliseSupprimeLesDeuxAutresEnUnAppel)
{
    const uint32_t libre = Calendrier(QStringLiteral("Libre"));
    ClasseSur(Semestres);
    const TypeMessageSuppressionCalendriers m = MessageSuppressionCalendriers(B(), {libre, Semestres, Trimestres});
    ASSERT_TRUE(m.Question);
    EXPECT_TRUE(SupprimerCalendriers(B(), m.ASupprimer).EstSucces());
    EXPECT_EQ(Service->Appels, QStringList{QStringLiteral("SupprimerTableau %1,%2 1").arg(libre).arg(Trimestres)});
}

TEST_F(Calendriers, LesEnveloppesNeLeventJamaisEtDisentPourquoi)
{
    ASSERT_TRUE(CreerCalendrier(B(), QStringLiteral("Nouveau"), Semestres, false).EstSucces());
    // Reading the label through the cursor proves that the wrapper left the table positioned on
    // the calendar just created.
    EXPECT_EQ(LibelleCalendrierCourant(B()), QStringLiteral("Nouveau"));
    EXPECT_EQ(Service->Appels.last(), QStringLiteral("Creer Nouveau %1 0").arg(Semestres));
    EXPECT_TRUE(ModifierCalendrierViaService(B(), Semestres, B().XiCalendrier()->Get(Semestres)).EstSucces());
    // Emptied so that the check after the empty deletion sees that call alone.
    Service->Appels.clear();
    EXPECT_TRUE(SupprimerCalendriers(B(), {}).EstSucces());
    EXPECT_TRUE(Service->Appels.isEmpty()) << "nothing to delete calls nothing";
    // From here on every service method throws, as each of them passes through Noter.
    Service->Echouer = true;
    // The service's refusal reaches the caller with its reason.
    const TStatut creation = CreerCalendrier(B(), QStringLiteral("Autre"), 0, false);
    EXPECT_FALSE(creation.EstSucces());
    EXPECT_EQ(creation.Message(), QStringLiteral("refusé"));
    const TStatut modification = ModifierCalendrierViaService(B(), Semestres, B().XiCalendrier()->Get(Semestres));
    EXPECT_FALSE(modification.EstSucces());
    EXPECT_EQ(modification.Message(), QStringLiteral("refusé"));
    // The set must hold at least one calendar: an empty one succeeds without reaching the service
    // and would hide the refusal.
    const TStatut suppression = SupprimerCalendriers(B(), {Semestres});
    EXPECT_FALSE(suppression.EstSucces());
    EXPECT_EQ(suppression.Message(), QStringLiteral("refusé"));
}

TEST_F(Calendriers, LesPeriodesSeNommentEtSeCherchent)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{QStringLiteral("SupConstPériode_14"), QStringLiteral("Période 1")},
                           {QStringLiteral("SupCalenPeriode2"), QStringLiteral("Période 2")}}));
    // Leaves the weeks of P1 as the table initialised them and gives weeks to P2 alone among the
    // others, so two periods count. The blanks around the second name are deliberate: display
    // keeps them, the search by name ignores them.
    Modifier(Semestres, [](TypeCalendrier& c) {
        c.LibPeriodes[0] = QStringLiteral("");
        c.LibPeriodes[1] = QStringLiteral(" Automne ");
        c.Periode(P::P2) = test::TBaseEssaiVide::Semaines(1, 20);
        c.Periode(P::P3) = DomaineVide;
        c.Periode(P::P4) = DomaineVide;
        c.Periode(P::P5) = DomaineVide;
    });
    // NomPeriodeCourante reads the calendar under the cursor, so the table has to be positioned
    // first.
    ASSERT_TRUE(AccederCalendrierParLibelle(B(), QStringLiteral("Semestres")));
    EXPECT_EQ(NomPeriodeCourante(B(), P::P1), QStringLiteral("Période 1")) << "an empty name gives the default name";
    EXPECT_EQ(NomPeriodeCourante(B(), P::P2), QStringLiteral(" Automne "));
    EXPECT_EQ(TStrCalendrier::StrPeriodeDuCalendrierNumero(B(), Semestres, P::P1), QStringLiteral("Période 1"));
    EXPECT_EQ(NombrePeriodes(B(), Semestres, false), 2u);
    EXPECT_EQ(NombrePeriodes(B(), Semestres, true), 5u);

    EXPECT_FALSE(AccederCalendrierParLibelle(B(), QStringLiteral("Inconnu")));
    EXPECT_EQ(B().XiCalendrier()->_Courant()->Numero(), Semestres) << "a failed look-up leaves the cursor";

    TypeDomaine d;
    EXPECT_TRUE(DomaineDePeriodeParNoms(B(), QStringLiteral("Semestres"), QStringLiteral("automne"), d));
    EXPECT_EQ(d, test::TBaseEssaiVide::Semaines(1, 20));
    // The domain still holds weeks 1 to 20 from the successful search, so finding it empty
    // afterwards shows that a failed search clears it. The name tried is the one displayed for P1,
    // but it comes from the translations and is not stored in the calendar.
    EXPECT_FALSE(DomaineDePeriodeParNoms(B(), QStringLiteral("Semestres"), QStringLiteral("Période 1"), d))
        << "a default name never matches";
    EXPECT_TRUE(d.EstVide());
    EXPECT_FALSE(DomaineDePeriodeParNoms(B(), QStringLiteral("Inconnu"), QStringLiteral("automne"), d));
}

// The match is an equality of week sets. P1 covers weeks 1 to 52 and so contains 1 to 26, yet the
// search passes over it and stops at P2, which holds exactly those weeks.
TEST_F(Calendriers, LaPeriodeDUneRessourceEstCelleDesMemesSemaines)
{
    Modifier(Semestres, [](TypeCalendrier& c) {
        c.Periode(P::P1) = test::TBaseEssaiVide::Semaines(1, 52);
        c.Periode(P::P2) = test::TBaseEssaiVide::Semaines(1, 26);
        c.LibPeriodes[1] = QStringLiteral("S1");
    });
    const uint32_t classe = ClasseSur(Semestres);
    // Starts on a period that is not the expected one, so that reading P2 afterwards proves it was
    // written.
    TypeGenreCalendrier p = P::P5;
    ASSERT_TRUE(PeriodeDeRessource(B(), test::TBaseEssaiVide::Semaines(1, 26), classe, p));
    EXPECT_EQ(p, P::P2);
    EXPECT_EQ(NomPeriodeDeRessource(B(), test::TBaseEssaiVide::Semaines(1, 26), classe), QStringLiteral("S1"));
    EXPECT_FALSE(PeriodeDeRessource(B(), test::TBaseEssaiVide::Semaines(2, 20), classe, p)) << "within, not equal";
    EXPECT_FALSE(PeriodeDeRessource(B(), DomaineVide, classe, p));
    // Same calendar and same weeks as the class that matched: the kind of resource alone makes
    // this fail.
    const uint32_t prof = ClasseSur(Semestres, TypeGenreRessource::Professeur);
    EXPECT_FALSE(PeriodeDeRessource(B(), test::TBaseEssaiVide::Semaines(1, 26), prof, p));

    QStringList lignes;
    PeriodesDeRessource(B(), classe, lignes);
    // One line per period, in period order, so index 1 is P2.
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("S1 : "))) << lignes[1].toStdString();
}

TEST_F(Calendriers, LesTextesDeSemaine)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{QStringLiteral("SupConstSemaine1"), QStringLiteral("Semaine")},
                           {QStringLiteral("SupConstDuDate"), QStringLiteral("du")},
                           {QStringLiteral("SupConstAuDate"), QStringLiteral("au")}}));
    // Week 1 starts on Monday 31 August 2026; the grid works Monday to Saturday.
    B().ParametresTemps()->FPremiereDate = EncodeDate(2026, 8, 31);
    // Week 2 starts seven days after 31 August, on 7 September, and its last working day is the
    // Saturday five days later, the 12th.
    EXPECT_EQ(TexteSemaineAvecDates(B(), 2), QStringLiteral("Semaine 2 (du 07/09/2026 au 12/09/2026)"));
    EXPECT_EQ(TexteDuAuSemaine(B(), 1, QStringLiteral("dd/mm")), QStringLiteral("du 31/08 au 05/09"));
    // Week 52 starts 51 x 7 = 357 days after 31 August 2026, on 23 August 2027; its Saturday is
    // the 28th. This is the last week accepted, and the two checks that follow sit just outside
    // the range.
    EXPECT_EQ(TexteDernierJourSemaine(B(), 52), QStringLiteral("28/08/2027"));
    EXPECT_EQ(TexteDernierJourSemaine(B(), 0), QString());
    EXPECT_EQ(TexteDernierJourSemaine(B(), 53), QString());
    // The last week of the set decides: week 4 starts on 21 September, so its Saturday is the
    // 26th.
    EXPECT_EQ(TexteDernierJourDomaine(B(), test::TBaseEssaiVide::Semaines(3, 4)), QStringLiteral("26/09/2026"));
    EXPECT_EQ(TexteDernierJourDomaine(B(), DomaineVide), QString());
}

// The values read as 0x00BBGGRR: 255 is 0x0000FF, pure red; 16711680 is 0xFF0000, pure blue;
// 8421504 is 0x808080, a mid grey; 0 is black, shared by the imposed and the placed states.
TEST(CouleursEtatsCours, ChaqueEtatASaCouleur)
{
    EXPECT_EQ(CouleurEtatCours(TypeEtatCours::EnEchec), 255);
    EXPECT_EQ(CouleurEtatCours(TypeEtatCours::APoser), 16711680);
    EXPECT_EQ(CouleurEtatCours(TypeEtatCours::NonPlacable), 8421504);
    EXPECT_EQ(CouleurEtatCours(TypeEtatCours::Impose), 0);
    EXPECT_EQ(CouleurEtatCours(TypeEtatCours::Pose), 0);
}

} // namespace
} // namespace orv
