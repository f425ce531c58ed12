/*
 * Checks the weighting helpers: value formatting, labels, deletion messages, and creating, editing
 * and deleting through a service. The fixture builds an empty test base, adds three weightings to
 * it directly and registers a stub service, so the helpers' service calls reach that stub, which
 * logs them and does creations and value changes on the same base. Stub list and dialog objects
 * stand in for the screens and are steered by plain fields. Translations must be loaded before any
 * text is compared, because the expected strings are assembled from them.
 */
#include "presentation/ponderations/Ponderations.h"

#include "business/testing/DialoguesEssai.h"
#include "presentation/ponderations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using F = TypeFormatPonderationStr;
using Numeros = std::vector<uint32_t>;

// The expected messages are joined from these pieces: "Supprimer" and "la pondération ?" give
// "Supprimer la pondération ?". "Elle est utilisée" has no full stop because the reason follows
// it, while "Elles sont utilisées." ends its sentence. Changing a piece here changes the expected
// texts in the tests.
QHash<QString, QString> TraductionsPonderations()
{
    // The hour formats are printf patterns: "%dh%.2d" pads minutes to two digits, so 1 and 30 give
    // "1h30" and 0 and 20 give "0h20".
    return {{QStringLiteral("SupAffPonderationFormatH"), QStringLiteral("%dh")},
            {QStringLiteral("SupAffPonderationFormatHM"), QStringLiteral("%dh%.2d")},
            {QStringLiteral("SupAffPonderationFormatHMS"), QStringLiteral("%dh%.2dm%.2ds")},
            {QStringLiteral("SupAffPonderationFormatHMSD"), QStringLiteral("%dh%.2dm%d,%ds")},
            {QStringLiteral("SupConstVoulez-vous_supprimer3"), QStringLiteral("Supprimer")},
            {QStringLiteral("SupAffPonderationLaPonderationSelectionnee"), QStringLiteral("la pondération ?")},
            {QStringLiteral("SupAffPonderationLesPonderationsSelectionnees"), QStringLiteral("les pondérations ?")},
            {QStringLiteral("SupAffPonderationSuppressionImpossible"), QStringLiteral("Suppression impossible.")},
            {QStringLiteral("SupAffPonderationCettePonderationEstUtilisee"), QStringLiteral("Elle est utilisée")},
            {QStringLiteral("SupAffPonderationCesPonderationsSontUtilisees"), QStringLiteral("Elles sont utilisées.")},
            {QStringLiteral("SupAffPonderationUnePonderationSur"), QStringLiteral("Une pondération sur")},
            {QStringLiteral("SupAffPonderationPonderationsSur"), QStringLiteral("pondérations sur")},
            {QStringLiteral("SupConstEst_utilisée_!4"), QStringLiteral("est utilisée !")},
            {QStringLiteral("SupConstSont_utilisées_!4"), QStringLiteral("sont utilisées !")},
            {QStringLiteral("SupConstVoulez-vous_supprimer_les_autres_?7"), QStringLiteral("Les autres ?")},
            {QStringLiteral("SupConstSuppression_impossible_:4"), QStringLiteral("Impossible")},
            {QStringLiteral("SupConstEt"), QStringLiteral("et")},
            {QStringLiteral("EcrEtatModifImpossiblePonderation"), QStringLiteral("Non modifiable.")},
            {QStringLiteral("EcrEtatValeurDejaDansListe"), QStringLiteral("Déjà dans la liste.")}};
}

// Formats a weighting that is in no base; only its value is set, which is enough for the
// formatter.
QString Texte(uint32_t AValeur, TypeFormatPonderationStr AFormat)
{
    TypePonderation p;
    p.Valeur = AValeur;
    QString t;
    FormaterPonderation(p, AFormat, t);
    return t;
}

// Runs each value through formats 1 to 10, then checks the two edges of the format number: the
// default format and a number past the last format.
TEST(FormatsPonderation, ChaqueFormatDUneValeur)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger(TraductionsPonderations()));
    // The default format outlives a single call, so it is reset here for a known start and again
    // at the end, to keep the change made below from reaching other tests.
    ReinitialiserPonderations();
    const QString approx = IndicateurApproximation();
    EXPECT_EQ(approx, QString(QChar(0x2026)));
    struct Cas
    {
        uint32_t Valeur;
        std::array<const char*, 10> Attendus; // formats 1 to 10
    };
    // The values are compared with 36000, which stands for a weighting of 1 and for one hour. So
    // 54000 gives 54000 / 600 = 90 minutes, 1h30, and 54000/36000 reduced to 3/2. 36005 is half a
    // second over the hour: format 3 shows it, format 4 drops it, and the fraction reduces by 5 to
    // 7201/7200.
    const Cas cas[] = {
        {36000, {"36000", "60", "1h", "1h", "36000/36000", "1", "1", "1", "1,000", "1,000"}},
        {54000, {"54000", "90", "1h30", "1h30", "54000/36000", "3/2", "3", "2", "1,500", "1,500"}},
        {12000, {"12000", "20", "0h20", "0h20", "12000/36000", "1/3", "1", "3", "0,333", "0,333@"}},
        {36005, {"36005", "60", "1h00m0,5s", "1h", "36005/36000", "7201/7200", "7201", "7200", "1,000", "1,000@"}},
        {36010, {"36010", "60", "1h00m01s", "1h", "36010/36000", "3601/3600", "3601", "3600", "1,000", "1,000@"}},
        {0, {"0", "0", "0h", "0h", "0/36000", "0", "0", "1", "0,000", "0,000"}},
    };
    for (const Cas& c : cas)
        for (uint8_t f = 1; f <= 10; ++f) {
            // Formats count from 1 and the array from 0, hence f - 1. The '@' in the table is
            // replaced by the approximation mark, expected in format 10 when three decimals do not
            // give the exact value: 12000/36000 is 0,333 with the mark, 54000/36000 is 1,500
            // without it.
            const QString attendu = QString::fromUtf8(c.Attendus[f - 1]).replace(QLatin1Char('@'), approx);
            EXPECT_EQ(Texte(c.Valeur, F(f)), attendu) << c.Valeur << " in format " << int(f);
        }
    EXPECT_EQ(Texte(54000, F::FPDefaut), QStringLiteral("3/2")) << "a new user's format";
    // Setting the default format to the default itself must not loop or fail: the text falls back
    // to minutes, 54000 / 600 = 90.
    DefinirFormatParDefautDAffichagePonderations(F::FPDefaut);
    EXPECT_EQ(Texte(54000, F::FPDefaut), QStringLiteral("90"));
    TypePonderation p;
    p.Valeur = 54000;
    QString inchange = QStringLiteral("inchangé");
    // 11 is past the last format. The formatter must leave the caller's text as it was, not empty
    // it, so the text is filled beforehand.
    FormaterPonderation(p, uint8_t(11), inchange);
    EXPECT_EQ(inchange, QStringLiteral("inchangé"));
    ReinitialiserPonderations();
}

// Stub of the weighting service. Each method calls Noter first, so with Echouer set the exception
// leaves before the base is touched.
class TServicePonderationEssai : public TObjetInterfacable, public virtual IServicePonderation
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServicePonderation)

    void Creer(uint32_t AValeur, uint32_t& ANumero) override
    {
        Noter(QStringLiteral("Creer %1").arg(AValeur));
        TypePonderation p;
        // InitialiserArticle runs before the value is set, so that the other fields hold their
        // starting values.
        Base->XiPonderation()->InitialiserArticle(p);
        p.Valeur = AValeur;
        ANumero = Base->XiPonderation()->CreerCS(p);
    }
    void ModifierValeur(uint32_t ANumero, uint32_t AValeur) override
    {
        Noter(QStringLiteral("ModifierValeur %1 %2").arg(ANumero).arg(AValeur));
        TypePonderation p = Base->XiPonderation()->Get(ANumero);
        p.Valeur = AValeur;
        Base->XiPonderation()->ModifierCS(ANumero, p);
    }
    // Only logs the numbers and the option; the weightings stay in the base. Tests can therefore
    // go on using a weighting after "deleting" it.
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& APonderations, TypeOptionOperationTableau AOption) override
    {
        QStringList n;
        for (uint32_t p : APonderations)
            n << QString::number(p);
        Noter(QStringLiteral("SupprimerTableau %1 %2").arg(n.join(QLatin1Char(','))).arg(int(AOption)));
        // An empty result comes back, and the deletion test expects the helper to take it as
        // success.
        return {};
    }
    void Noter(const QString& AAppel)
    {
        // The exception is thrown before the call is logged, so Appels holds accepted calls only.
        if (Echouer)
            throw Exception(QStringLiteral("refusé"));
        Appels << AAppel;
    }

    // Set by the fixture's SetUp; the service methods that write use it without a check.
    TBaseXiOV* Base = nullptr;
    bool Echouer = false;
    QStringList Appels;
};

// Stub list screen: the test says whether the list is on its creation row and which weighting
// number the current row has.
class TListePonderationsEssai : public IListePonderations
{
public:
    bool EnCreation() override { return Creation; }
    uint32_t NumeroLigneCourante() override { return Ligne; }
    bool Creation = false;
    uint32_t Ligne = 0;
};

// Stub entry dialog. It records the value offered, then puts its own in place.
class TDialogueSaisieEssai : public IDialogueSaisiePonderation
{
public:
    bool Saisir(uint32_t& AValeur) override
    {
        Proposees.push_back(AValeur);
        // Valeur is written even when Valide is false, so the helper has to go by the returned
        // bool and not by the value.
        AValeur = Valeur;
        return Valide;
    }
    uint32_t Valeur = 0;
    bool Valide = true;
    std::vector<uint32_t> Proposees;
};

class PonderationsEssai : public ::testing::Test
{
protected:
    // Runs once for the whole suite, before the first test, since the module's set-up is not tied
    // to a particular base.
    static void SetUpTestSuite() { InitialiserModule_presentation_ponderations(); }
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger(TraductionsPonderations()));
        Service->Base = F.Base;
        // The helpers look the service up through the base. With this list installed they find the
        // local proxy, and behind it the stub.
        TSetupBaseXi::SetListeProxies(F.Base, &Liste);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServicePonderation::IID);
        p->SetServiceImpl(static_cast<IServicePonderation*>(Service.get()));
        Liste.DefinirProxy(IServicePonderation::IID, p.get());
        // The default weighting comes with the base and is only looked up. The three others are
        // created straight in the table, bypassing the service, so Appels is still empty when a
        // test starts.
        Defaut = B().XiPonderation()->FNumeroArticleDefaut;
        Demi = Ponderation(18000);
        UneEtDemie = Ponderation(54000);
        Double = Ponderation(72000);
    }
    // The base and the list are both members of the fixture. The base lets go of the list here,
    // before either is destroyed.
    void TearDown() override { TSetupBaseXi::SetListeProxies(F.Base, nullptr); }

    TBaseXiOV& B() { return *F.Base; }
    // Creates a weighting in the fixture's base and answers its number, the key the helpers take.
    uint32_t Ponderation(uint32_t AValeur)
    {
        TypePonderation p;
        B().XiPonderation()->InitialiserArticle(p);
        p.Valeur = AValeur;
        return B().XiPonderation()->CreerCS(p);
    }
    // Makes a weighting "in use" through a new course, by its first or its second weighting field
    // according to AT2. The course is read as a copy, so it must be written back with ModifierCS.
    void UtiliserParCours(uint32_t APonderation, bool AT2 = false)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
        TypeCours cours = B().XiCours()->Get(c);
        (AT2 ? cours.NumeroPonderationT2 : cours.NumeroPonderation) = APonderation;
        B().XiCours()->ModifierCS(c, cours);
    }
    // The weighting number goes into the name, so models made for different weightings have
    // different names.
    void UtiliserParModele(uint32_t APonderation)
    {
        TypeModeleCours m;
        B().XiModeleCours()->InitialiserArticle(m);
        m.Nom = QStringLiteral("Modèle %1").arg(APonderation);
        m.NumeroPonderation = APonderation;
        B().XiModeleCours()->CreerCS(m);
    }

    test::TTraductionsEssai Traductions;
    // This member shares its name with the format alias at the top. In F.Base the member is found;
    // in F::FPValeur the compiler looks only for types and namespaces before the "::", so the
    // alias is found.
    test::TBaseEssaiVide F;
    test::TDialoguesEssai Dialogues;
    TListeProxiesServicesInvocables Liste;
    IPtr<TServicePonderationEssai> Service{CreerPartage<TServicePonderationEssai>()};
    uint32_t Defaut = 0, Demi = 0, UneEtDemie = 0, Double = 0;
};

TEST_F(PonderationsEssai, LesLibellesEtLaPonderationParDefaut)
{
    // LibellePonderationCourante reads the weighting under the table's cursor, so the cursor is
    // placed first.
    ASSERT_TRUE(B().XiPonderation()->_Courant()->Acceder(Defaut));
    // With the last argument true the default weighting gives an empty label, with false its
    // value. A weighting other than the default is labelled even with true, as the 3/2 below
    // shows.
    EXPECT_EQ(LibellePonderationCourante(B(), F::FPValeur, true), QString());
    EXPECT_EQ(LibellePonderationCourante(B(), F::FPValeur, false), QStringLiteral("36000"));
    EXPECT_EQ(LibellePonderation(B(), UneEtDemie, F::FPFractionSimplifiee, true), QStringLiteral("3/2"));
    // 999 is no weighting's number here; the label is then empty, not an error.
    EXPECT_EQ(LibellePonderation(B(), 999, F::FPValeur, false), QString());
    UtiliserParCours(Demi);
    // The creation index ends with the newest course, so this puts the cursor on the one just
    // made, whose weighting is 18000/36000 = 1/2.
    ASSERT_TRUE(B().XiCours()->_Courant()->AccederAuDernier(B().XiCours()->IndexCreation()));
    QString t;
    LibellePonderationCoursCourant(B(), false, t);
    EXPECT_EQ(t, QStringLiteral("1/2"));
}

// Covers the outcomes of a deletion request: all deletable, none deletable, and a mix. UneEtDemie
// is used by a model and a course, Double only as a course's second weighting, Demi and libre by
// nothing.
TEST_F(PonderationsEssai, LeMessageDeSuppressionSelonLUsage)
{
    UtiliserParModele(UneEtDemie);
    UtiliserParCours(UneEtDemie);
    UtiliserParCours(Double, true);
    EXPECT_TRUE(PonderationEstUtilisee(B(), UneEtDemie));
    EXPECT_TRUE(PonderationEstUtilisee(B(), Double)) << "as second weighting too";
    EXPECT_FALSE(PonderationEstUtilisee(B(), Demi));
    const uint32_t libre = Ponderation(9000);

    struct Cas
    {
        Numeros Ponderations;
        QString Texte;
        bool Question;
        Numeros ASupprimer;
    };
    // The default weighting counts among those that cannot go: in {Demi, Double, Defaut} one is in
    // use and one is the default, so 2 out of 3 are announced and only Demi is left to delete. A
    // question is asked when at least one weighting can go, and ASupprimer keeps the order of the
    // selection.
    const Cas cas[] = {
        {{Demi}, QStringLiteral("Supprimer la pondération ?"), true, {Demi}},
        {{Demi, libre}, QStringLiteral("Supprimer les pondérations ?"), true, {Demi, libre}},
        {{Defaut}, QStringLiteral("Suppression impossible.\r\n"), false, {}},
        {{UneEtDemie},
         QStringLiteral("Elle est utilisée par au moins un modèle de cours et par au moins un cours."),
         false,
         {}},
        {{Double}, QStringLiteral("Elle est utilisée par au moins un cours."), false, {}},
        {{Double, UneEtDemie}, QStringLiteral("Elles sont utilisées."), false, {}},
        {{Demi, Double, libre}, QStringLiteral("Une pondération sur 3 est utilisée !\r\nLes autres ?"), true, {Demi, libre}},
        {{Demi, Double, Defaut}, QStringLiteral("2 pondérations sur 3 sont utilisées !\r\nLes autres ?"), true, {Demi}},
    };
    for (const Cas& c : cas) {
        const TypeMessageSuppressionPonderations m = MessageSuppressionPonderations(B(), c.Ponderations);
        EXPECT_EQ(m.Texte, c.Texte);
        EXPECT_EQ(m.Question, c.Question) << c.Texte.toStdString();
        EXPECT_EQ(m.ASupprimer, c.ASupprimer) << c.Texte.toStdString();
        if (!c.Question) {
            // The title is checked for refusals alone; a question's title is left open.
            EXPECT_EQ(m.Titre, QStringLiteral("Impossible"));
        }
    }
}

TEST_F(PonderationsEssai, LaSuppressionEnUnAppelEtSonRefusAvecSaRaison)
{
    UtiliserParCours(Double);
    // Double is used by a course, so the message must keep Demi and UneEtDemie.
    const TypeMessageSuppressionPonderations m = MessageSuppressionPonderations(B(), {Demi, Double, UneEtDemie});
    ASSERT_TRUE(m.Question);
    EXPECT_TRUE(SupprimerPonderations(B(), m.ASupprimer).EstSucces());
    // Both numbers must travel in one service call, in selection order; the final 1 is the option
    // as an integer.
    EXPECT_EQ(Service->Appels, QStringList{QStringLiteral("SupprimerTableau %1,%2 1").arg(Demi).arg(UneEtDemie)});

    Service->Appels.clear();
    EXPECT_TRUE(SupprimerPonderations(B(), {}).EstSucces());
    EXPECT_TRUE(Service->Appels.isEmpty()) << "nothing to delete calls nothing";
    Service->Echouer = true;
    // Demi is still in the base, since the stub deletes nothing. The failure can therefore only
    // come from the service's exception, which the helpers must turn into a status or a false
    // answer.
    const TStatut refus = SupprimerPonderations(B(), {Demi});
    EXPECT_FALSE(refus.EstSucces());
    EXPECT_FALSE(refus.Message().isEmpty()) << "a refusal says why";
    EXPECT_FALSE(CreerPonderation(B(), 1));
    EXPECT_FALSE(ModifierValeurPonderation(B(), Demi, 1));
}

// Takes one entry helper through creation, modification, refusal, cancelling and the default
// weighting in turn. The steps build on each other: the stub's fields, the table cursor and the
// values in the base carry over from one to the next.
TEST_F(PonderationsEssai, LEditionEnPlaceParLaFenetreDeSaisieNOuvreAucuneBoiteEtRefuseAvecSaRaison)
{
    TDialogueSaisieEssai saisie;
    TListePonderationsEssai liste;
    bool accepte = false, deplace = false;

    // Creation: 0 is offered, the row is kept.
    liste.Creation = true;
    saisie.Valeur = 45000;
    EXPECT_TRUE(SaisirValeurPonderation(B(), saisie, liste, accepte, deplace).EstSucces());
    EXPECT_TRUE(accepte);
    EXPECT_EQ(saisie.Proposees.back(), 0u);
    EXPECT_EQ(Service->Appels.last(), QStringLiteral("Creer 45000"));
    // The cursor must end on the new weighting, so that the list can show it.
    EXPECT_EQ(B().XiPonderation()->_Courant()->Contenu.Valeur, 45000u);

    // Modification that moves the row up: 2 → 0.25.
    liste.Creation = false;
    liste.Ligne = Double;
    // The helper works on the weighting under the table's cursor, so the cursor has to agree with
    // the row number given to the list.
    ASSERT_TRUE(B().XiPonderation()->_Courant()->Acceder(Double));
    saisie.Valeur = 9000;
    EXPECT_TRUE(SaisirValeurPonderation(B(), saisie, liste, accepte, deplace).EstSucces());
    EXPECT_FALSE(accepte);
    EXPECT_TRUE(deplace);
    // The dialog is offered the value before the change, while the base holds the new one
    // afterwards.
    EXPECT_EQ(saisie.Proposees.back(), 72000u);
    EXPECT_EQ(B().XiPonderation()->Get(Double).Valeur, 9000u);

    // Then down again.
    saisie.Valeur = 90000;
    // From 9000 to 90000 the weighting goes from smallest to largest. deplace was true after the
    // previous step, so false shows that the call writes it each time.
    EXPECT_TRUE(SaisirValeurPonderation(B(), saisie, liste, accepte, deplace).EstSucces());
    EXPECT_FALSE(deplace);

    // Refused by the service: the reason answered, nothing moved.
    deplace = true;
    Service->Echouer = true;
    saisie.Valeur = 1;
    const TStatut refus = SaisirValeurPonderation(B(), saisie, liste, accepte, deplace);
    EXPECT_FALSE(deplace);
    // 1 is no weighting's value here, so this text is also the answer to a refusal by the service.
    EXPECT_EQ(refus.Message(), QStringLiteral("Déjà dans la liste."));
    Service->Echouer = false;

    // Not validated: nothing happens, nothing to tell.
    const qsizetype appels = Service->Appels.size();
    saisie.Valide = false;
    EXPECT_TRUE(SaisirValeurPonderation(B(), saisie, liste, accepte, deplace).EstSucces());
    EXPECT_FALSE(accepte);
    EXPECT_EQ(Service->Appels.size(), appels);
    saisie.Valide = true;

    // The default weighting cannot be changed.
    ASSERT_TRUE(B().XiPonderation()->_Courant()->Acceder(Defaut));
    const size_t proposees = saisie.Proposees.size();
    EXPECT_EQ(SaisirValeurPonderation(B(), saisie, liste, accepte, deplace).Message(), QStringLiteral("Non modifiable."));
    EXPECT_EQ(saisie.Proposees.size(), proposees) << "the dialog is not opened";
    // Refusals must travel in the returned status, leaving it to the screen to show them.
    EXPECT_TRUE(Dialogues.Textes.isEmpty()) << "nothing told below the screens";
}

// Changing a weighting's value must also bring up to date the totals of the resources in courses
// that use it.
TEST_F(PonderationsEssai, LaModificationRecalculeLesOccupations)
{
    TDialogueSaisieEssai saisie;
    TListePonderationsEssai liste;
    const uint32_t durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, test::TBaseEssaiVide::Semaines(1, 2));
    // The teacher counts only through this relation between course and resource, given for the
    // same weeks as the course.
    F.RelationCours(c, durand, test::TBaseEssaiVide::Semaines(1, 2));
    TypeCours cours = B().XiCours()->Get(c);
    cours.NumeroPonderation = Double;
    B().XiCours()->ModifierCS(c, cours);
    liste.Ligne = Double;
    ASSERT_TRUE(B().XiPonderation()->_Courant()->Acceder(Double));
    saisie.Valeur = 45000;
    bool accepte = false, deplace = false;
    EXPECT_TRUE(SaisirValeurPonderation(B(), saisie, liste, accepte, deplace).EstSucces());
    // 45000 is 1.25 times 36000, or 75 minutes, and the teacher's stored total must be 2 * 75 =
    // 150 by the time the call returns.
    EXPECT_EQ(B().XiRessource()->Get(durand).OccupationPondere1, 2 * 75);

    // A value already in the list is refused: nothing is recomputed.
    saisie.Valeur = 54000;
    // UneEtDemie already holds 54000, so the change is refused and Double must keep the 45000 set
    // just before.
    EXPECT_EQ(SaisirValeurPonderation(B(), saisie, liste, accepte, deplace).Message(), QStringLiteral("Déjà dans la liste."));
    EXPECT_EQ(B().XiPonderation()->Get(Double).Valeur, 45000u);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The weighting helpers read the base they are handed: a second base answers its own
// weightings and their use while the current base, which does not hold them, is left as it was.
TEST_F(PonderationsEssai, UneSecondeBaseRepondSesPropresPonderations)
{
    test::TBaseEssaiSeconde seconde(F);
    TBaseXiOV& S = *seconde.Base;
    // The fixture's Ponderation() writes to its own base, so the second one needs its own creator.
    const auto creer = [&](uint32_t AValeur) {
        TypePonderation p;
        S.XiPonderation()->InitialiserArticle(p);
        p.Valeur = AValeur;
        return S.XiPonderation()->CreerCS(p);
    };
    // Numbers the current base holds are taken by other values first.
    for (uint32_t v = 600; S.XiPonderation()->NombreArticles() < B().XiPonderation()->NombreArticles(); v += 600)
        (void)creer(v); // filler: its number is all that matters
    const uint32_t n = creer(54000);
    // The test rests on this: if both bases held n, a helper reading the wrong one could still
    // find an answer.
    ASSERT_FALSE(B().XiPonderation()->Existe(n)) << "the number is unknown to the current base";
    const uint32_t cours = seconde.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 0, 2, DomainePlein);
    TypeCours c = S.XiCours()->Get(cours);
    // The second weighting field is used, so the "in use" case also covers that way of using a
    // weighting.
    c.NumeroPonderationT2 = n;
    S.XiCours()->ModifierCS(cours, c);
    // Taken before the reads, to show below that a query on either base does not move this cursor.
    const uint32_t courantAvant = B().XiPonderation()->_Courant()->Numero();
    const auto oui = [](bool AValeur) { return AValeur ? QStringLiteral("oui") : QStringLiteral("non"); };

    // Each case asks the same question with the same number of both bases. Turning the bool into a
    // word lets all cases share one return type. The lambdas hold n by reference, so the table
    // must not outlive this test.
    const struct
    {
        const char* Nom;
        std::function<QString(TBaseXiOV&)> Lire;
        QString Seconde;
        QString Courante;
    } cas[] = {
        {"the value", [&](TBaseXiOV& X) { return LibellePonderation(X, n, F::FPValeur, false); },
         QStringLiteral("54000"), QString()},
        {"the reduced fraction", [&](TBaseXiOV& X) { return LibellePonderation(X, n, F::FPFractionSimplifiee, true); },
         QStringLiteral("3/2"), QString()},
        {"in use by a course", [&](TBaseXiOV& X) { return oui(PonderationEstUtilisee(X, n)); }, QStringLiteral("oui"),
         QStringLiteral("non")},
    };
    for (const auto& k : cas) {
        EXPECT_EQ(k.Lire(S), k.Seconde) << k.Nom;
        EXPECT_EQ(k.Lire(B()), k.Courante) << k.Nom;
    }
    EXPECT_EQ(B().XiPonderation()->_Courant()->Numero(), courantAvant) << "the current base's cursor stays";
}

} // namespace
} // namespace orv
