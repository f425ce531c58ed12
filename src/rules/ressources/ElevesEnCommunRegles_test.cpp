/*
 * Tests the rules on a small test base, with test services that record their calls or fail on
 * demand. The fixture puts two students in both parts of 6A, and Verifier opens the check with a
 * fake dialog whose function plays the user: it toggles links, unticks students and validates. The
 * pairs tables exist only during the check, so the actions on pairs run inside that function,
 * while the outcome and the service journals are read after it returns. The last tests call the
 * overlap rule and the student service clients directly, without a dialog.
 */
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "rules/ressources/AppelClientService.h"

#include "business/cumuls/ElevesEnCommun.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesEleves.h"
#include "data/testing/AccesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "rules/ressources/ClientsServiceEleve.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using P = TypeParenteCours;
using E = TypeEtatCours;
using L = TypeEtatDuLien;

// Student service that writes each call as text in its journal, so that a test can compare the
// exact calls and their numbers. The answers come from Resultat and NumeroCree, which a test may
// set beforehand.
class TServiceEleveJournal : public test::TServiceEleveEssai
{
public:
    IPtr<IResultat> RetirerDeLaRessource(uint32_t AEleve, uint32_t ARessource, bool, TypeOptionOperationTableau) override
    {
        // The journal is written before the answer is given: a call answered with an unfavourable
        // result is still recorded.
        J.Noter(QStringLiteral("Retirer %1 %2").arg(AEleve).arg(ARessource));
        return Resultat;
    }
    void InsererDansLaRessource(uint32_t AEleve, uint32_t ARessource, TDateTime, uint32_t& ANumeroCree) override
    {
        J.Noter(QStringLiteral("Inserer %1 %2").arg(AEleve).arg(ARessource));
        ANumeroCree = NumeroCree;
    }
    IPtr<IResultat> RetirerTableauDuTableauRessources(const TTableauNumeros& AEleves, const TTableauNumeros& ARessources,
                                                      TypeOptionOperationTableau) override
    {
        J.Noter(QStringLiteral("RetirerTableau ") + test::TJournalAppelsEssai::Liste(AEleves) + QLatin1Char(' ') +
                test::TJournalAppelsEssai::Liste(ARessources));
        return Resultat;
    }
    test::TJournalAppelsEssai J;
};

// The dialog stands for a function: what the test does with the pairs once the check shows them.
class TFicheEssai : public IFicheElevesEnCommuns
{
public:
    void AfficherElevesEnCommun(TypeBilanElevesEnCommun& ABilan) override
    {
        ++Affichages;
        // Faire may be empty; the display is counted all the same, so a test can check that the
        // dialog was shown without acting in it.
        if (Faire)
            Faire(ABilan);
    }
    std::function<void(TypeBilanElevesEnCommun&)> Faire;
    int Affichages = 0;
};

// Two students in both parts of 6A (G1 and G2) and, across classes, one in 6A and 6B.
class ElevesEnCommunRegles : public testing::Test
{
protected:
    void SetUp() override
    {
        Services.EnregistrerTout();
        // The recording student service is registered on its own after the general set, and before
        // the base is attached, so that the students' withdrawals reach this journal.
        Services.Enregistrer<IServiceEleve>(Eleve.get());
        Services.Attacher(F.Base);
        Alice = F.Eleve(QStringLiteral("Alice"));
        Bruno = F.Eleve(QStringLiteral("Bruno"));
        // Being enrolled in both parts is what makes TD6AG1 and TD6AG2 a pair with two students in
        // common.
        for (uint32_t e : {Alice, Bruno}) {
            F.Inscrire(e, F.TD6AG1);
            F.Inscrire(e, F.TD6AG2);
        }
    }
    // Runs the check on 6A with the dialog doing AFaire on the pair of 6A made current.
    bool Verifier(const std::function<void(TypeBilanElevesEnCommun&)>& AFaire)
    {
        // A failed ASSERT_TRUE leaves only this function: AFaire is then skipped, while the check
        // itself runs to its end and the test is marked as failed.
        Fiche.Faire = [&](TypeBilanElevesEnCommun& ABilan) {
            ASSERT_TRUE(AllerALaPaire(F.TD6AG1, F.TD6AG2));
            AFaire(ABilan);
        };
        // The last index 0 means that 6A is the only class looked at, the check is forced, and the
        // empty patience asks for no waiting box.
        return VerifierElevesEnCommun(*F.Base, {F.Classe6A}, 0, true, Bilan, &Fiche, {});
    }
    // Looks for the parts in this order only: a pair stored as B then A is not found. Record
    // numbers start at 1, and the pair found becomes the current one, which the rules on the
    // current pair need.
    static bool AllerALaPaire(uint32_t A, uint32_t B)
    {
        TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
        for (uint32_t n = 1; n <= parties->NombreArticles(); ++n)
            if (parties->Get(n).NumeroPartie1 == A && parties->Get(n).NumeroPartie2 == B)
                return parties->Acceder(n);
        return false;
    }
    static L Etat() { return EtatDuLienCourant(); }
    // Each course lasts two places over the whole domain, so courses at 25 and 26 overlap on place
    // 26, while those at 0, 25 and 40 stay apart.
    uint32_t CoursPlace(uint32_t APlace, std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = F.Cours(P::CoursSimple, E::Pose, APlace, 2, DomainePlein);
        for (uint32_t r : ARessources)
            F.RelationCours(c, r, DomainePlein);
        return c;
    }

    // The base is declared before the services attached to it; members are destroyed in reverse
    // order, so it outlives them.
    test::TBaseEssaiRelations F;
    test::TServicesEssai Services;
    // Kept by the fixture as well as registered, so that the tests can set its answers and read
    // its journal.
    IPtr<TServiceEleveJournal> Eleve{CreerPartage<TServiceEleveJournal>()};
    test::TDialoguesEssai Dialogues;
    TFicheEssai Fiche;
    TypeBilanElevesEnCommun Bilan;
    uint32_t Alice = 0, Bruno = 0;
};

// Walks the current pair through the four link states: first with students in both parts, then
// with none, where the same toggle goes between Rien and LienSsBonhomme.
TEST_F(ElevesEnCommunRegles, LeLienDUnePaireSeBasculeSelonSesEleves)
{
    EXPECT_TRUE(Verifier([&](TypeBilanElevesEnCommun&) {
        EXPECT_EQ(Etat(), L::Bonhomme) << "every pair starts without link, with students";
        EXPECT_TRUE(BasculerLienDeLaPaire(*F.Base));
        EXPECT_EQ(Etat(), L::Lien);
        // The two students are still in both parts here; linking the pair is enough for this to
        // become false.
        EXPECT_FALSE(ExisteCoupleAvecEleves());
        EXPECT_TRUE(BasculerLienDeLaPaire(*F.Base));
        EXPECT_EQ(Etat(), L::Bonhomme);
        // Both students unticked from the first part: no student left in both parts.
        for (uint32_t n : {1u, 2u}) {
            ASSERT_TRUE(AccederNiemeEleve(n));
            BasculerEleve(1);
        }
        // Unticking changes the state by itself: once neither student is in both parts, Bonhomme
        // falls to Rien without a toggle.
        EXPECT_EQ(Etat(), L::Rien);
        EXPECT_TRUE(BasculerLienDeLaPaire(*F.Base));
        EXPECT_EQ(Etat(), L::LienSsBonhomme);
        EXPECT_TRUE(BasculerLienDeLaPaire(*F.Base));
        EXPECT_EQ(Etat(), L::Rien);
        RetablirTousLesLiens(*F.Base);
        EXPECT_EQ(Etat(), L::LienSsBonhomme);
    }));
    EXPECT_EQ(Fiche.Affichages, 1);
    EXPECT_EQ(PartiesElevesEnCommun(), nullptr) << "the tables go with the check";
}

// A pair of two classes may be linked while it has students in common. Once the last one is
// unticked, the toggle is refused in both directions, and only RetablirTousLesLiens still links
// it.
TEST_F(ElevesEnCommunRegles, DeuxClassesNeSeLientPasSansEleveEnCommun)
{
    // Set before the check runs, since the pair 6A and 6B this test needs is built across classes.
    F.Base->ParametresConfiguration()->FLienSelonAutresClasses = true;
    const uint32_t chloe = F.Eleve(QStringLiteral("Chloé"));
    F.Inscrire(chloe, F.Classe6A);
    F.Inscrire(chloe, F.Classe6B);
    Fiche.Faire = [&](TypeBilanElevesEnCommun&) {
        ASSERT_TRUE(AllerALaPaire(F.Classe6A, F.Classe6B));
        EXPECT_TRUE(PaireDeDeuxClasses(*F.Base));
        EXPECT_TRUE(BasculerLienDeLaPaire(*F.Base)) << "with students in common the link is allowed";
        EXPECT_EQ(Etat(), L::Lien);
        // Unlinks the pair again, so that unticking the only student then leads to Rien rather
        // than to a linked state.
        EXPECT_TRUE(BasculerLienDeLaPaire(*F.Base));
        ASSERT_TRUE(AccederNiemeEleve(1));
        BasculerEleve(2);
        EXPECT_EQ(Etat(), L::Rien);
        EXPECT_FALSE(BasculerLienDeLaPaire(*F.Base));
        EXPECT_EQ(Etat(), L::Rien);
        RetablirTousLesLiens(*F.Base);
        EXPECT_EQ(Etat(), L::LienSsBonhomme);
        EXPECT_FALSE(BasculerLienDeLaPaire(*F.Base)) << "nor unlinked once it has none";
    };
    // The pairs across classes are found with no class given; the dialog is shown inside the
    // box the caller hands in.
    QStringList boites;
    // Notes the text before the work and the number of displays after it. The entry "fin 1"
    // therefore shows that the dialog was opened and closed while the box was still up.
    const TAvecPatience patience = [&](const QString& ATexte, const std::function<void()>& ATravail) {
        boites << ATexte;
        ATravail();
        boites << QStringLiteral("fin %1").arg(Fiche.Affichages);
    };
    // An empty class list goes with the last index -1, so the range of classes is empty as well.
    EXPECT_TRUE(VerifierElevesEnCommun(*F.Base, {}, -1, true, Bilan, &Fiche, patience));
    EXPECT_EQ(Fiche.Affichages, 1);
    EXPECT_EQ(boites, (QStringList{Txt_(u"SupConstTraitement_en_cours...6"), QStringLiteral("fin 1")}));
    EXPECT_TRUE(Dialogues.Patience.isEmpty()) << "no box of the application's";
}

// Covers the outcomes for a course of the first part: shared with the second part it loses both,
// overlapping one of its courses it is unplaced, and elsewhere it is left alone.
TEST_F(ElevesEnCommunRegles, LaValidationCorrigeLesCoursDesParties)
{
    const uint32_t partage = CoursPlace(0, {F.TD6AG1, F.TD6AG2});
    // Covers places 25 and 26, and the next course, of the second part, covers 26 and 27: they
    // collide on 26.
    const uint32_t chevauche = CoursPlace(25, {F.TD6AG1});
    CoursPlace(26, {F.TD6AG2});
    const uint32_t ailleurs = CoursPlace(40, {F.TD6AG1});
    (void)ailleurs;
    Verifier([&](TypeBilanElevesEnCommun& ABilan) {
        ASSERT_TRUE(AccederNiemeEleve(1));
        BasculerEleve(2); // the first student leaves the second part
        // The second student is still in both parts, so the toggle gives Lien and the validation
        // handles the pair.
        EXPECT_TRUE(BasculerLienDeLaPaire(*F.Base));
        ValiderElevesEnCommun(*F.Base, ABilan);
    });
    EXPECT_EQ(Bilan.NbCoursModifies, 1u);
    EXPECT_EQ(Bilan.NbCoursDepositionnes, 1u) << "only the course that overlaps one of the second part";
    // The list holds the shared course and the unplaced one, in ascending order; the course at
    // place 40 is absent.
    EXPECT_EQ(Bilan.LstCoursAExt, (std::vector<uint32_t>{partage, chevauche}));
    EXPECT_EQ(Bilan.NbGroupesModifies, 0u);
    // Only the unticked student is sent to the service, and only for the second part; the other
    // student's ticks did not change.
    EXPECT_EQ(Eleve->J.Appels, QStringList{QStringLiteral("Retirer %1 %2").arg(Alice).arg(F.TD6AG2)});
    const QStringList operations = Services.Cours->Operations();
    // Two calls for a single changed course, one for each part.
    EXPECT_EQ(operations.count(QStringLiteral("SupprimerRelationCoursPourRessource")), 2);
    EXPECT_EQ(operations.count(QStringLiteral("DepositionnerTableau")), 1);
    EXPECT_TRUE(Services.Ressource->Operations().contains(QStringLiteral("AjouterLien")));
}

// A group holding both parts of a linked pair loses one of them: one withdrawal call, one group
// counted and listed.
TEST_F(ElevesEnCommunRegles, UnePartieCommuneQuitteLeGroupe)
{
    const uint32_t groupe = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Sciences"));
    F.Relier(groupe, F.TD6AG1);
    F.Relier(groupe, F.TD6AG2);
    Verifier([&](TypeBilanElevesEnCommun& ABilan) {
        RetablirTousLesLiens(*F.Base);
        ValiderElevesEnCommun(*F.Base, ABilan);
    });
    EXPECT_EQ(Bilan.NbGroupesModifies, 1u);
    EXPECT_EQ(Bilan.LstGroupeAExt, std::vector<uint32_t>{groupe});
    EXPECT_EQ(Services.Groupe->Operations(), QStringList{QStringLiteral("SoustraireComposante")});
}

TEST_F(ElevesEnCommunRegles, CeQueLesServicesRefusentNEstPasCompte)
{
    const uint32_t groupe = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Sciences"));
    F.Relier(groupe, F.TD6AG1);
    F.Relier(groupe, F.TD6AG2);
    // The group, course and student services all fail here, so the validation has to get past
    // several refusals in one run.
    Services.Groupe->Levee = test::TypeLevee::Exception;
    Services.Cours->Levee = test::TypeLevee::Exception;
    Eleve->J.Echouer = true;
    Verifier([&](TypeBilanElevesEnCommun& ABilan) {
        ASSERT_TRUE(AccederNiemeEleve(1));
        BasculerEleve(2);
        RetablirTousLesLiens(*F.Base);
        ValiderElevesEnCommun(*F.Base, ABilan);
    });
    EXPECT_EQ(Bilan.NbGroupesModifies, 0u);
    EXPECT_TRUE(Bilan.LstGroupeAExt.empty());
    // The groups were not changed: the validation goes on to the link.
    EXPECT_TRUE(Services.Ressource->Operations().contains(QStringLiteral("AjouterLien")));
    // The student service's refusal is kept with its reason for the dialog to tell.
    ASSERT_FALSE(Bilan.Refus.empty());
    // The student's refusal comes first because students are withdrawn before the links, and so
    // before the groups, are handled.
    EXPECT_EQ(Bilan.Refus.front(), QStringLiteral("refusé"));
}

// Only the unplacing fails. The shared course still loses its parts and is counted, while the
// colliding course at place 25 is neither counted nor listed.
TEST_F(ElevesEnCommunRegles, UnDepositionnementRefuseNEstPasCompte)
{
    const uint32_t partage = CoursPlace(0, {F.TD6AG1, F.TD6AG2});
    CoursPlace(25, {F.TD6AG1});
    CoursPlace(26, {F.TD6AG2});
    Services.Cours->Levee = test::TypeLevee::Exception;
    // Narrows the failure to this one operation; the withdrawals of parts by the same service go
    // through.
    Services.Cours->OperationLevee = QStringLiteral("DepositionnerTableau");
    Verifier([&](TypeBilanElevesEnCommun& ABilan) {
        RetablirTousLesLiens(*F.Base);
        ValiderElevesEnCommun(*F.Base, ABilan);
    });
    EXPECT_EQ(Bilan.NbCoursDepositionnes, 0u);
    EXPECT_EQ(Bilan.NbCoursModifies, 1u);
    EXPECT_EQ(Bilan.LstCoursAExt, std::vector<uint32_t>{partage});
    // The course service's refusal is kept with its reason for the dialog to tell.
    ASSERT_FALSE(Bilan.Refus.empty());
    EXPECT_EQ(Bilan.Refus.front(), QStringLiteral("Service d'essai en échec"));
}

// A course that keeps both parts because the course service refused to take them off is not
// counted, and the refusal's reason is kept for the dialog to tell.
TEST_F(ElevesEnCommunRegles, UnRetraitDePartieRefuseNEstPasCompteEtDitSaRaison)
{
    CoursPlace(0, {F.TD6AG1, F.TD6AG2});
    Services.Cours->Levee = test::TypeLevee::Exception;
    Services.Cours->OperationLevee = QStringLiteral("SupprimerRelationCoursPourRessource");
    Verifier([&](TypeBilanElevesEnCommun& ABilan) {
        ASSERT_TRUE(AccederNiemeEleve(1));
        BasculerEleve(2);
        EXPECT_TRUE(BasculerLienDeLaPaire(*F.Base));
        ValiderElevesEnCommun(*F.Base, ABilan);
    });
    // The second part's withdrawal is attempted although the first was refused, hence two calls
    // and still no course changed.
    EXPECT_EQ(Services.Cours->Operations().count(QStringLiteral("SupprimerRelationCoursPourRessource")), 2);
    EXPECT_EQ(Bilan.NbCoursModifies, 0u);
    EXPECT_TRUE(Bilan.LstCoursAExt.empty());
    ASSERT_FALSE(Bilan.Refus.empty());
    EXPECT_EQ(Bilan.Refus.front(), QStringLiteral("Service d'essai en échec"));
}

// No student enrolled by the fixture belongs to 6B, so the check finds no pair and answers false
// without opening the dialog.
TEST_F(ElevesEnCommunRegles, SansPaireLeDialogueNEstPasMontre)
{
    EXPECT_FALSE(VerifierElevesEnCommun(*F.Base, {F.Classe6B}, 0, true, Bilan, &Fiche, {}));
    EXPECT_EQ(Fiche.Affichages, 0);
}

// Checks the bounds of the overlap around a course covering places 10 to 12 in weeks 1 to 10.
TEST_F(ElevesEnCommunRegles, LesCoursSeChevauchentEnPlaceEtEnSemaines)
{
    const uint32_t k = F.Cours(P::CoursSimple, E::Pose, 10, 3, test::TBaseEssaiVide::Semaines(1, 10));
    // Same place and duration as the first course, over the whole domain: only its being a parent
    // makes the last expectation false.
    const uint32_t pere = F.Cours(P::CoursPere, E::Pose, 10, 3, DomainePlein);
    const uint64_t tout = DomainePlein.FValeur;
    // Place 12 is the last one the course covers, so one place there is enough to overlap.
    EXPECT_TRUE(CoursSeChevauchent(*F.Base, k, 12, 1, tout));
    EXPECT_TRUE(CoursSeChevauchent(*F.Base, k, 8, 3, tout));
    EXPECT_FALSE(CoursSeChevauchent(*F.Base, k, 8, 2, tout)) << "ends where it starts";
    // The course ends at 10 + 3 = 13, and a range starting exactly there does not touch it.
    EXPECT_FALSE(CoursSeChevauchent(*F.Base, k, 13, 2, tout));
    // The places are identical, but weeks 11 to 20 share none with weeks 1 to 10.
    EXPECT_FALSE(CoursSeChevauchent(*F.Base, k, 10, 3, test::TBaseEssaiVide::Semaines(11, 20).FValeur));
    EXPECT_FALSE(CoursSeChevauchent(*F.Base, pere, 10, 3, tout));
}

// Checks how the student service clients turn answers, missing creations and failures into a
// status with its message.
TEST_F(ElevesEnCommunRegles, LesClientsDuServiceEleve)
{
    EXPECT_TRUE(RetirerEleveDeRessource(*F.Base, Alice, F.TD6AG1, false));
    // The service answers normally here, but with a result that says the removal is impossible;
    // the client must report that as a failure too.
    Eleve->Resultat = CreerPartage<TResultatBaseSuppressionElementImpossible>();
    EXPECT_FALSE(RetirerEleveDeRessource(*F.Base, Alice, F.TD6AG1, false));
    Eleve->Resultat = nullptr;
    // With no student there is nothing to withdraw: the client succeeds without calling the
    // service, as the count at the end shows.
    EXPECT_TRUE(RetirerElevesDesRessources(*F.Base, {}, {F.TD6AG1}));
    EXPECT_TRUE(RetirerElevesDesRessources(*F.Base, {Alice}, {F.TD6AG1}));
    EXPECT_EQ(InsererEleveDansRessource(*F.Base, Alice, F.TD6AG1, TDateTime()).Message(), acces::MsgCreeIntrouvable())
        << "no membership made";
    Eleve->J.Echouer = true;
    EXPECT_EQ(RetirerEleveDeRessource(*F.Base, Alice, F.TD6AG1, false).Message(), QStringLiteral("refusé"));
    EXPECT_EQ(RetirerElevesDesRessources(*F.Base, {Alice}, {F.TD6AG1}).Message(), QStringLiteral("refusé"));
    // The four entries are two single withdrawals, one withdrawal by table and one insertion; the
    // call with no student and the two refused calls left none.
    EXPECT_EQ(Eleve->J.Appels.size(), 4) << "the refused calls are not recorded";
}

} // namespace
} // namespace orv
