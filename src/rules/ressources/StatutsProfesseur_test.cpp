/*
 * Tests the teacher-status rules on a small base, with a service double registered where the rules
 * look for the real service. The fixture writes statuses and teachers straight into the tables, so
 * the call journal holds just what the rules sent. Each test then compares three things: what a
 * rule answers, which calls were noted and in what order, and where the tables' current positions
 * ended up. The double writes to the base in creation and in the default flag, because later steps
 * read those two back; its other methods note the call and change nothing.
 */
#include "rules/ressources/StatutsProfesseur.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Stands in for the status service. Every method notes its name and arguments first, and that is
// also where a call fails once Echouer is set, so a refused call never reaches the writes that
// follow the note.
class TServiceStatutEssai : public TObjetInterfacable, public virtual IServiceStatutProfesseur
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceStatutProfesseur)

    void Creer(const QString& ANom, int32_t, int32_t, int32_t, uint32_t& ANumero) override
    {
        // The three figures are left unnamed and dropped: the name is all that the journal and the
        // new article keep.
        J.Noter(QStringLiteral("Creer %1").arg(ANom));
        TypeStatutProfesseur s;
        Base->XiStatutProfesseur()->InitialiserArticle(s);
        s.Nom = ANom;
        // The new number goes back through the reference parameter, which is how CreerStatut can
        // answer it to its caller.
        ANumero = Base->XiStatutProfesseur()->CreerCS(s);
    }
    void ModifierNom(uint32_t n, const QString& v) override { J.Noter(QStringLiteral("Nom %1 %2").arg(n).arg(v)); }
    void ModifierQuotite(uint32_t n, int32_t v) override { J.Noter(QStringLiteral("Quotite %1 %2").arg(n).arg(v)); }
    void ModifierT1(uint32_t n, int32_t v) override { J.Noter(QStringLiteral("T1 %1 %2").arg(n).arg(v)); }
    void ModifierT2Forfait(uint32_t n, int32_t v) override { J.Noter(QStringLiteral("T2F %1 %2").arg(n).arg(v)); }
    void ModifierT3(uint32_t n, int32_t v) override { J.Noter(QStringLiteral("T3 %1 %2").arg(n).arg(v)); }
    void ModifierDefaut(uint32_t n, bool v) override
    {
        // The bool is formatted as a number, so the journal reads "Defaut 5 1" when status 5 is
        // set and "Defaut 5 0" when it is cleared.
        J.Noter(QStringLiteral("Defaut %1 %2").arg(n).arg(v));
        // Reads the whole article, changes one field and writes it back, so the name and the other
        // fields survive. The write is needed: a second change of default has to find the former
        // default flagged in the table in order to clear it.
        TypeStatutProfesseur s = Base->XiStatutProfesseur()->Get(n);
        s.Defaut = v;
        Base->XiStatutProfesseur()->ModifierCS(n, s);
    }
    void ModifierMaxT1ParSemaine(uint32_t n, int32_t v) override { J.Noter(QStringLiteral("MaxS %1 %2").arg(n).arg(v)); }
    void ModifierMaxT1ParCycle(uint32_t n, int32_t v) override { J.Noter(QStringLiteral("MaxC %1 %2").arg(n).arg(v)); }
    void ModifierDomaineApplication(uint32_t n, const TypeDomaine&) override { J.Noter(QStringLiteral("Dom %1").arg(n)); }
    IPtr<IResultat> ModifierDomaineApplicationTableau(const std::vector<uint32_t>& t, const TypeDomaine&,
                                                      const TypeDomaine&, TypeOptionOperationTableau) override
    {
        J.Noter(QStringLiteral("DomTableau ") + test::TJournalAppelsEssai::Liste(t));
        return {};
    }
    void ModifierQuotiteHebdo(uint32_t n, int32_t v) override { J.Noter(QStringLiteral("Hebdo %1 %2").arg(n).arg(v)); }
    void Supprimer(uint32_t n) override { J.Noter(QStringLiteral("Supprimer %1").arg(n)); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& t, TypeOptionOperationTableau) override
    {
        J.Noter(QStringLiteral("SupprimerTableau ") + test::TJournalAppelsEssai::Liste(t));
        // A null result lists no failure, and SupprimerStatuts answers success for it.
        return {};
    }

    // Borrowed from the fixture, which must set it before any call: Creer and ModifierDefaut
    // dereference it without a test.
    TBaseXiOV* Base = nullptr;
    test::TJournalAppelsEssai J;
};

// Four statuses cover the cases a deletion tells apart: Cadre and Vacataire each have a teacher,
// Libre has none, and Initial is registered as existing from the start.
class StatutsProfesseur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Service->Base = F.Base;
        Services.Enregistrer<IServiceStatutProfesseur>(Service.get());
        // The expected texts below are assembled from these entries, so a changed entry must be
        // changed in the expectations too. A failed load is fatal to the set-up and the test body
        // does not run.
        ASSERT_TRUE(Traductions.Charger({
            {"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"},
            {"SupAffStatutVoulezVousSupprimerStatutSelectionne", "le statut ?"},
            {"SupAffStatutVoulezVousSupprimerStatutsSelectionnes", "les statuts ?"},
            {"SupAffStatut1StatutSur", "1 statut sur"},
            {"SupAffStatutStatutsSur", "statuts sur"},
            {"SupConstEst_utilisé_!4", "est utilisé !"},
            {"SupConstSont_utilisés_!4", "sont utilisés !"},
            {"SupConstVoulez-vous_supprimer_les_autres_?7", "Supprimer les autres ?"},
            {"SupConstSuppression_impossible_:4", "Suppression impossible :"},
            {"SupAffStatututilise", "statut utilisé"},
            {"SupAffStatutDefaut", "statut par défaut"},
            {"SupAffStatutsUtilises", "statuts utilisés"},
        }));
        Cadre = Statut(QStringLiteral("Cadre"));
        Vacataire = Statut(QStringLiteral("Vacataire"));
        Libre = Statut(QStringLiteral("Libre"));
        Initial = Statut(QStringLiteral("Initial"));
        // Initial has neither a teacher nor the default flag; this registration alone makes its
        // deletion refused, with the "statut par défaut" wording.
        F.Base->XiStatutProfesseur()->AjouterPreExistants(Initial);
        Professeur(QStringLiteral("Durand"), Cadre);
        Professeur(QStringLiteral("Martin"), Vacataire);
    }

    // Writes through the table and not through the service, so the journal stays empty until a
    // rule is called.
    uint32_t Statut(const QString& ANom, bool ADefaut = false)
    {
        TypeStatutProfesseur s;
        F.Base->XiStatutProfesseur()->InitialiserArticle(s);
        s.Nom = ANom;
        s.Defaut = ADefaut;
        return F.Base->XiStatutProfesseur()->CreerCS(s);
    }
    uint32_t Professeur(const QString& ANom, uint32_t AStatut)
    {
        const uint32_t n = F.Ressource(TypeGenreRessource::Professeur, ANom);
        // The resource is created without its status, then read, completed and written back; the
        // link lives in the teacher's record, not in the status.
        TypeRessource r = F.Base->XiRessource()->Get(n);
        r.NumeroStatut = AStatut;
        F.Base->XiRessource()->ModifierCS(n, r);
        return n;
    }

    // Members are built in the order declared, and Services takes the base of F in its
    // initialiser, so F has to stay first.
    test::TBaseEssaiVide F;
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<TServiceStatutEssai> Service{CreerPartage<TServiceStatutEssai>()};
    test::TTraductionsEssai Traductions;
    uint32_t Cadre = 0, Vacataire = 0, Libre = 0, Initial = 0;
};

TEST_F(StatutsProfesseur, MessagesDeSuppressionSelonCeQuiEstSupprimable)
{
    // Flagged as default but not registered like Initial and followed by no teacher, which
    // separates the two refusal wordings.
    const uint32_t defaut = Statut(QStringLiteral("Défaut"), true);
    const uint32_t libre2 = Statut(QStringLiteral("Libre 2"));
    struct Cas
    {
        std::vector<uint32_t> selection;
        QString texte;
        bool question;
        std::vector<uint32_t> aSupprimer;
    };
    // Counts are told against the whole selection: in {Cadre, Libre, Vacataire} two of the three
    // have a teacher, hence "2 statuts sur 3", and Libre alone remains to delete. The first case
    // selects libre2 before Libre and expects them back the other way round.
    const Cas cas[] = {
        {{libre2, Libre}, "Voulez-vous supprimer les statuts ?", true, {Libre, libre2}},
        {{Libre}, "Voulez-vous supprimer le statut ?", true, {Libre}},
        {{Cadre, Libre, Vacataire}, "2 statuts sur 3 sont utilisés !\r\nSupprimer les autres ?", true, {Libre}},
        {{Cadre, Libre, libre2}, "1 statut sur 3 est utilisé !\r\nSupprimer les autres ?", true, {Libre, libre2}},
        // A default status the base was not created with: "in use".
        {{defaut}, "Suppression impossible : \r\nstatut utilisé", false, {}},
        {{Initial}, "Suppression impossible : \r\nstatut par défaut", false, {}},
        {{Cadre, Vacataire}, "Suppression impossible : \r\nstatuts utilisés", false, {}},
    };
    for (const Cas& c : cas) {
        const TypeMessageSuppressionStatuts m = MessageSuppressionStatuts(*F.Base, c.selection);
        EXPECT_EQ(m.Texte, c.texte);
        // The expected text is added to the failure because the cases carry no name of their own.
        EXPECT_EQ(m.Question, c.question) << c.texte.toStdString();
        EXPECT_EQ(m.ASupprimer, c.aSupprimer) << c.texte.toStdString();
    }
}

TEST_F(StatutsProfesseur, LaSuppressionNEnvoieQueLesStatutsLibres)
{
    const uint32_t libre2 = Statut(QStringLiteral("Libre 2"));
    // Follows the path a screen takes: the message sorts out the selection and its ASupprimer is
    // what gets sent. Cadre is dropped at this step, so the service receives one call with the two
    // free statuses.
    const TypeMessageSuppressionStatuts m = MessageSuppressionStatuts(*F.Base, {libre2, Cadre, Libre});
    EXPECT_TRUE(SupprimerStatuts(*F.Base, m.ASupprimer));
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("SupprimerTableau %1,%2").arg(Libre).arg(libre2)});

    // Refused by the service: the failure carries its reason for the screen to tell.
    Service->J.Echouer = true;
    EXPECT_EQ(SupprimerStatuts(*F.Base, {Libre}).Message(), QStringLiteral("refusé"));
}

TEST_F(StatutsProfesseur, EnveloppesDuService)
{
    // The enum value picks the service method: T3 has to arrive at ModifierT3 and at no other.
    EXPECT_TRUE(ModifierChampStatut(*F.Base, Cadre, TypeChampStatut::T3, 500));
    EXPECT_TRUE(SupprimerStatuts(*F.Base, {}));
    EXPECT_TRUE(ModifierDomaineApplicationStatuts(*F.Base, {}, DomainePlein, DomaineVide));
    // One entry for three calls: the two with an empty list succeeded without reaching the
    // service.
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("T3 %1 500").arg(Cadre)});

    const TStatutOu<uint32_t> nouveau = CreerStatut(*F.Base, QStringLiteral("Nouveau"), 1, 2, 3);
    ASSERT_TRUE(nouveau);
    EXPECT_EQ(NomStatut(*F.Base, nouveau.Valeur()), QStringLiteral("Nouveau"));

    // Taken before the refusals, to show that a failed creation does not move the status table's
    // position.
    const uint32_t courant = F.Base->XiStatutProfesseur()->_Courant()->Numero();
    Service->J.Echouer = true;
    EXPECT_FALSE(CreerStatut(*F.Base, QStringLiteral("Refusé"), 1, 2, 3));
    EXPECT_EQ(F.Base->XiStatutProfesseur()->_Courant()->Numero(), courant);
    EXPECT_FALSE(ModifierNomStatut(*F.Base, Cadre, QStringLiteral("x")));
    EXPECT_FALSE(SupprimerStatuts(*F.Base, {Libre}));
    // Echouer is still set here, so a success can come only from not calling the service.
    EXPECT_TRUE(SupprimerStatuts(*F.Base, {})) << "an empty array calls nothing";
}

TEST_F(StatutsProfesseur, StatutParDefaut)
{
    // Number 0 means no status: the refusal carries a message and is decided before the service is
    // called.
    EXPECT_FALSE(DefinirStatutParDefaut(*F.Base, 0).Message().isEmpty());
    EXPECT_TRUE(Service->J.Appels.isEmpty());
    EXPECT_FALSE(AccederStatutParDefaut(*F.Base));

    // Libre takes part in neither change of default, so any move of the position would show.
    F.Base->XiStatutProfesseur()->_Courant()->Acceder(Libre);
    EXPECT_TRUE(DefinirStatutParDefaut(*F.Base, Cadre));
    EXPECT_TRUE(DefinirStatutParDefaut(*F.Base, Vacataire));
    // The first change finds no former default and sends one call. The second clears Cadre before
    // it sets Vacataire, so two statuses are never flagged together.
    EXPECT_EQ(Service->J.Appels, (QStringList{QStringLiteral("Defaut %1 1").arg(Cadre),
                                              QStringLiteral("Defaut %1 0").arg(Cadre),
                                              QStringLiteral("Defaut %1 1").arg(Vacataire)}));
    EXPECT_EQ(F.Base->XiStatutProfesseur()->_Courant()->Numero(), Libre) << "the position is kept";
    // Unlike setting the default, this function is meant to move the position, and it answers
    // false when no status is flagged, as checked above.
    EXPECT_TRUE(AccederStatutParDefaut(*F.Base));
    EXPECT_EQ(F.Base->XiStatutProfesseur()->_Courant()->Numero(), Vacataire);
    EXPECT_TRUE(StatutNonSupprimable(*F.Base, Vacataire));
    EXPECT_FALSE(StatutNonSupprimable(*F.Base, Libre));
}

TEST_F(StatutsProfesseur, RecherchesParNomEtParProfesseur)
{
    // The search ignores case but wants the whole name: "Cadres" does not find "Cadre" and gives
    // 0.
    EXPECT_EQ(NumeroStatutDeNom(*F.Base, QStringLiteral("VACATAIRE")), Vacataire);
    EXPECT_EQ(NumeroStatutDeNom(*F.Base, QStringLiteral("cadre")), Cadre);
    EXPECT_EQ(NumeroStatutDeNom(*F.Base, QStringLiteral("Cadres")), 0u);
    EXPECT_EQ(ProfesseursDuStatut(*F.Base, Libre), std::vector<uint32_t>{});
    EXPECT_EQ(ProfesseursDuStatut(*F.Base, Cadre).size(), 1u);
    const uint32_t durand = ProfesseursDuStatut(*F.Base, Cadre).front();
    // Durand was given no diploma and no quotity record, so the answers are an empty list, number
    // 0 and a refused access.
    EXPECT_EQ(DiplomesDuProfesseur(*F.Base, durand), std::vector<uint32_t>{});
    EXPECT_EQ(NumeroQuotitesProfesseur(*F.Base, durand), 0u);
    EXPECT_FALSE(AccederQuotitesProfesseur(*F.Base, durand));
    // No status gives an empty text, whereas a status whose T1 is 0 gives "0,00" in the next test.
    EXPECT_EQ(TexteCoefficientStatut(*F.Base, 0), QString());
}

// The coefficient column shows a plain fixed-point number, even from a thousand on.
TEST_F(StatutsProfesseur, TexteDuCoefficient)
{
    struct Cas
    {
        int32_t Quotite, T1, T3, T2Forfait;
        const char* Texte;
    };
    // With T3 and T2Forfait at 0, the expected texts equal (Quotite − T1) / T1 × 100: (40000 −
    // 30000) / 30000 gives 33,33, and (110000 − 1000) / 1000 gives 10900,00 with no thousands
    // separator.
    const Cas cas[] = {
        {150000, 100000, 0, 0, "50,00"},
        {40000, 30000, 0, 0, "33,33"},
        {110000, 1000, 0, 0, "10900,00"},
        {210000, 100, 0, 0, "209900,00"},
        {50000, 0, 0, 0, "0,00"}, // no T1: no coefficient
    };
    for (const Cas& c : cas) {
        TypeStatutProfesseur s;
        F.Base->XiStatutProfesseur()->InitialiserArticle(s);
        // T1 differs in every case, so each status gets a name of its own.
        s.Nom = QStringLiteral("S%1").arg(c.T1);
        s.Quotite = c.Quotite;
        s.T1 = c.T1;
        s.T3 = c.T3;
        s.T2Forfait = c.T2Forfait;
        const uint32_t n = F.Base->XiStatutProfesseur()->CreerCS(s);
        EXPECT_EQ(TexteCoefficientStatut(*F.Base, n), QString::fromUtf8(c.Texte)) << c.Texte;
    }
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The teachers of the current status, each current in turn, until the callback stops the walk.
TEST_F(StatutsProfesseur, ParcoursDesProfesseursDuStatut)
{
    Professeur(QStringLiteral("Petit"), Cadre);
    // A room is made current, not a teacher, so a walk that failed to restore the position would
    // be noticed.
    const uint32_t avant = F.Ressource(TypeGenreRessource::Salle, QStringLiteral("101"));
    F.Base->XiRessource()->_Courant()->Acceder(avant);
    // The walk takes no status number: it reads the status table's current position, which must be
    // set first.
    F.Base->XiStatutProfesseur()->_Courant()->Acceder(Cadre);
    struct Parcours
    {
        TBaseXiOV* Base;
        QStringList Noms;
        int Arret = -1;
    } p{F.Base, {}, -1};
    // A lambda without captures converts to a plain function pointer, so its state has to travel
    // through the untyped parameter.
    const TMethodeParcours noter = [](void* AParametre) {
        auto* q = static_cast<Parcours*>(AParametre);
        q->Noms << q->Base->XiRessource()->_Courant()->Contenu.Nom;
        // True stops the walk. Arret at -1 never equals a size, so the first walk goes to the end;
        // at 1 it stops after Durand.
        return q->Noms.size() == q->Arret;
    };
    // False means that the walk ran to its end, true that the callback stopped it.
    EXPECT_FALSE(ParcourirProfesseursDuStatut(*F.Base, noter, &p));
    EXPECT_EQ(p.Noms, (QStringList{QStringLiteral("Durand"), QStringLiteral("Petit")}));
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), avant) << "the resource table's position is kept";

    p.Noms.clear();
    p.Arret = 1;
    EXPECT_TRUE(ParcourirProfesseursDuStatut(*F.Base, noter, &p));
    EXPECT_EQ(p.Noms, QStringList{QStringLiteral("Durand")});

    F.Base->XiStatutProfesseur()->_Courant()->Acceder(Libre);
    p.Noms.clear();
    // Arret is still 1, but with no teacher the callback is never called, so nothing can stop the
    // walk.
    EXPECT_FALSE(ParcourirProfesseursDuStatut(*F.Base, noter, &p));
    EXPECT_TRUE(p.Noms.isEmpty());
}

} // namespace
} // namespace orv
