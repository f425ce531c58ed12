// The placement operations over a scripted world: the wording of the confirmations after the
// operation and the weeks found, the refusals (the course service's told with its reason), the
// booking request made without placing, the silent drop on the course's own place, and the
// waiting box gone when the service raises.
#include "screens/planning/grille/SupTraitementGrille.h"

#include "screens/planning/grille/MondeTraitementGrilleEssai.h"

#include "business/testing/DialoguesEssai.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace orv {
namespace {

using test::TMondeEssai;

using O = TypeOperationGrille;

// One interval with both bounds included, as the tests rely on: weeks 1 to 10 less weeks 1 to 7
// leave 3 lessons unplaced.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The occupied and the potential weeks both run from 1 to ANombreSemaines, so the week count and
// the two domains agree. APlace is stored whatever the state; the tests give 100 to a course still
// to be placed.
TypeCours CoursEssai(uint32_t ANombreSemaines, TypeEtatCours AEtat, uint32_t APlace)
{
    TypeCours c;
    c.Etat = AEtat;
    c.Place = APlace;
    c.Duree = 2;
    c.NombreSemaines = ANombreSemaines;
    c.DomaineCours = Semaines(1, ANombreSemaines);
    c.DomainePotentiel = Semaines(1, ANombreSemaines);
    return c;
}

// The test framework builds a new fixture for each test, so scripted answers and recorded messages
// do not pass from one test to another. Inside a test they do accumulate, which is why the loops
// below clear the texts and rebuild the courses on each turn.
class SupTraitementGrilleTest : public ::testing::Test
{
protected:
    test::TDialoguesEssai Dialogues;
    TMondeEssai Monde;
};

TEST_F(SupTraitementGrilleTest, CreationDeDixSemainesDontSeptPlacables)
{
    Monde.Cours[1] = CoursEssai(10, TypeEtatCours::APoser, 100);
    // The scripted search finds 7 of the 10 weeks asked, so the question must name 7 and the
    // residual choice 10 - 7 = 3.
    Monde.Reponse.Domaine = Semaines(1, 7);
    TypeDomaine w = Semaines(1, 10);
    TResultatConfirmationPlacement r;
    ASSERT_TRUE(ConfirmerPlacementCours(Monde, 1, 12, O::ogCreationEtPlacement, {}, DomainePlein, w, r));
    EXPECT_EQ(Monde.DerniereCreation.Question,
              QStringLiteral("Seules 7 séances seront créés placées. Confirmez-vous cette création ?"));
    EXPECT_EQ(Monde.DerniereCreation.ChoixAvecResidus, QStringLiteral("Créer aussi les séances non placées (3)"));
    EXPECT_EQ(Monde.DerniereCreation.ChoixSansResidus, QStringLiteral("Ne pas créer les séances non placées"));
    // The answer about the residual lessons lands in two places, the result for this placement and
    // the settings.
    EXPECT_TRUE(r.CreerResidus);
    EXPECT_TRUE(Monde.Reglages().ChoixCreationCoursAvecResidus);
    // The domain goes in as the weeks asked and must come out as the weeks found, since the caller
    // places on it afterwards.
    EXPECT_EQ(w, Semaines(1, 7));
}

TEST_F(SupTraitementGrilleTest, LaPartieHorsDesSemainesPlaceesNEstSupprimeeQueSurRefusDesResidus)
{
    // Placing on part of a course's weeks splits it; the other part is the residual of a
    // creation, but the rest of the course for a move or a placement: it may only go when the
    // planner declined the residual lessons offered.
    struct Cas
    {
        const char* Nom;
        O Operation;
        TypeEtatCours Etat;
        bool ResidusChoisis;
        bool HorsGarde;
    };
    const std::vector<Cas> cas{
        {"création, résidus refusés", O::ogCreationEtPlacement, TypeEtatCours::APoser, false, false},
        {"création, résidus acceptés", O::ogCreationEtPlacement, TypeEtatCours::APoser, true, true},
        {"déplacement", O::ogDeplacement, TypeEtatCours::Pose, false, true},
        {"placement", O::ogPlacement, TypeEtatCours::APoser, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Rebuilt on each turn because the previous placing changed the course. The move starts
        // from place 10, different from the target 12, so that it is not taken for a drop on the
        // course's own place.
        Monde.Cours[1] = CoursEssai(10, c.Etat, c.Etat == TypeEtatCours::Pose ? 10 : 100);
        Monde.Reponse.Domaine = Semaines(1, 7);
        Monde.ResidusChoisis = c.ResidusChoisis;
        // Starts at the opposite of the expected value, so the check after the call passes only if
        // the placing really wrote the flag.
        Monde.HorsGarde = !c.HorsGarde;
        uint32_t modele = 0;
        // Ten weeks are asked and seven found, yet each case still answers course 1; what differs
        // is only whether the other three weeks are kept.
        EXPECT_EQ(TraiterPlacementCours(Monde, 1, 12, c.Operation, modele, false, false, Semaines(1, 10),
                                        Semaines(1, 10)),
                  1u);
        EXPECT_EQ(Monde.HorsGarde, c.HorsGarde);
    }
}

TEST_F(SupTraitementGrilleTest, UnCoursVerrouilleQuiDepositionneCommenceParSonTexte)
{
    Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Impose, 10);
    Monde.Reponse.Domaine = Semaines(1, 4);
    // The warning needs both conditions: a course in the locked state and a placement that takes
    // others off the grid. All 4 weeks are found, so no shortage of weeks plays a part in the
    // wording.
    Monde.Reponse.DepositionnementNecessaire = true;
    TypeDomaine w = Semaines(1, 4);
    TResultatConfirmationPlacement r;
    ASSERT_TRUE(ConfirmerPlacementCours(Monde, 1, 30, O::ogDeplacement, {}, DomainePlein, w, r));
    // Stops the test before the list is indexed if no question was asked, and proves that the
    // warning is part of the single question, not a message of its own.
    ASSERT_EQ(Monde.Questions.size(), 1);
    EXPECT_TRUE(Monde.Questions[0].startsWith(QStringLiteral(
        "Attention, ce cours est verrouillé, son placement va provoquer le dépositionnement d'autres cours !\r\n")));
    EXPECT_TRUE(Monde.Questions[0].endsWith(QStringLiteral(" ?")));
}

TEST_F(SupTraitementGrilleTest, DeplacementSurMoinsDeSemainesNommeLeurNombre)
{
    Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Pose, 10);
    Monde.Reponse.Domaine = Semaines(1, 3);
    // The tolerated weeks cover exactly the 3 weeks found out of 4 asked. That puts the qualifier
    // into the question and also sets ToutesSemainesSpeciales, which would stay false if one found
    // week were ordinary.
    Monde.Diagnostic.Toleres = Semaines(1, 3);
    TypeDomaine w = Semaines(1, 4);
    TResultatConfirmationPlacement r;
    ASSERT_TRUE(ConfirmerPlacementCours(Monde, 1, 30, O::ogDeplacement, {}, DomainePlein, w, r));
    EXPECT_TRUE(Monde.Questions[0].contains(QStringLiteral("sur les 3 semaines tolérée ?")))
        << Monde.Questions[0].toStdString();
    EXPECT_TRUE(r.ToutesSemainesSpeciales);
}

TEST_F(SupTraitementGrilleTest, DeplacementImposeDeQuatreSemainesDontTroisPlacablesRefuse)
{
    Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Pose, 10);
    // With 3 weeks found out of 4, a free move would ask about the 3. The imposed one refuses at
    // once: one message, and no confirmation, because there is nothing partial to agree to.
    Monde.Reponse.Domaine = Semaines(1, 3);
    TypeDomaine w = Semaines(1, 4);
    TResultatConfirmationPlacement r;
    EXPECT_FALSE(ConfirmerPlacementImposeCours(Monde, 1, 30, O::ogDeplacement, {}, DomainePlein, w, r));
    ASSERT_EQ(Dialogues.Textes.size(), 1);
    EXPECT_EQ(Dialogues.Textes[0], QStringLiteral("Il faut pourvoir placer toutes les semaines"));
    EXPECT_EQ(Monde.NbConfirmations, 0);
}

TEST_F(SupTraitementGrilleTest, DemandeDeReservationCreeeSansPlacer)
{
    Monde.Cours[1] = CoursEssai(2, TypeEtatCours::APoser, 100);
    // Only week 1 can be placed, but the question below must still name the 2 weeks asked: a
    // booking request keeps the asked weeks, as it places nothing.
    Monde.Reponse.Domaine = Semaines(1, 1);
    uint32_t modele = 0;
    const uint32_t c = TraiterPlacementCours(Monde, 1, 12, O::ogCreationDemande, modele, false, false, Semaines(1, 2),
                                             Semaines(1, 2));
    // The course is returned although no placing took place, so a caller cannot read a non-zero
    // result as proof that the course is on the grid.
    EXPECT_EQ(c, 1u);
    EXPECT_EQ(Monde.NbPlacements, 0);
    EXPECT_TRUE(Monde.DerniereCreation.Question.contains(QStringLiteral("sur les 2 semaines  ?")))
        << Monde.DerniereCreation.Question.toStdString();
    EXPECT_TRUE(Monde.Reglages().CoursAAfficherRessourceLiee.Contient(TypeCoursAAfficherRessourceLiee::carl_SalleAvecDemande));
}

TEST_F(SupTraitementGrilleTest, DeposerSurSaPlaceEtSesSemainesNeFaitRien)
{
    // Place 30 and weeks 1 to 4 are both the course's own. Here 0 means that nothing had to be
    // done, and the caller must not report it as a failure.
    Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Pose, 30);
    Monde.Reponse.Domaine = Semaines(1, 4);
    uint32_t modele = 0;
    EXPECT_EQ(TraiterPlacementCours(Monde, 1, 30, O::ogDeplacement, modele, false, false, Semaines(1, 4), Semaines(1, 4)),
              0u);
    EXPECT_TRUE(Dialogues.Textes.isEmpty());
    EXPECT_EQ(Monde.NbConfirmations, 0);
    EXPECT_EQ(Monde.NbPlacements, 0);
}

TEST_F(SupTraitementGrilleTest, LaBoiteDAttenteSeFermeQuandLeServiceLeve)
{
    Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Pose, 30);
    Monde.ServiceLeve = true;
    uint32_t hors = 0;
    // The exception must reach the caller; the waiting box is hidden on the way out without
    // swallowing it.
    EXPECT_THROW(PlacerCoursAvecAttente(Monde, 1, 40, Semaines(1, 4), false, hors, false, false), Exception);
    // The whole sequence is compared, so the box must be shown once and hidden once even though
    // the service raised.
    EXPECT_EQ(Dialogues.Patience,
              (QStringList{QStringLiteral("Traitement en cours..."), QStringLiteral("afficher"), QStringLiteral("masquer")}));
    // Without failure the course is placed and put into the sheet.
    Monde.ServiceLeve = false;
    // Without this, the closing entry left by the first call could satisfy the check on the last
    // entry below.
    Dialogues.Patience.clear();
    EXPECT_EQ(PlacerCoursAvecAttente(Monde, 1, 40, Semaines(1, 4), false, hors, false, false), 1u);
    EXPECT_EQ(Monde.Cours[1].Place, 40u);
    EXPECT_EQ(Dialogues.Patience.last(), QStringLiteral("masquer"));
    EXPECT_EQ(Monde.Fiche.back(), 1u);
}

// Each case breaks one condition and leaves the others good. A course of duration 2 dropped at 99
// runs past the end of the week and is refused silently; protection and a missing right each tell
// the planner once.
TEST_F(SupTraitementGrilleTest, RefusAvantLaRecherche)
{
    struct Cas
    {
        const char* Nom;
        uint32_t NbProteges;
        bool Droit;
        uint32_t Place;
        int NbMessages;
    };
    for (const Cas& c : {Cas{"débordement de la semaine", 0, true, 99, 0}, Cas{"tous protégés", 1, true, 30, 1},
                         Cas{"sans droit", 0, false, 30, 1}}) {
        Dialogues.Textes.clear();
        Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Pose, 10);
        Monde.NbProteges = c.NbProteges;
        Monde.Droit = c.Droit;
        // Built anew on each turn because the call may write into the domain it receives.
        TypeDomaine w = Semaines(1, 4);
        TResultatConfirmationPlacement r;
        EXPECT_FALSE(ConfirmerPlacementCours(Monde, 1, c.Place, O::ogPlacement, {}, DomainePlein, w, r)) << c.Nom;
        EXPECT_EQ(Dialogues.Textes.size(), c.NbMessages) << c.Nom;
    }
}

TEST_F(SupTraitementGrilleTest, CodesDeRefus)
{
    // Only the low 7 bits choose the message: 0x80 masks to 0 and shows nothing, while 0x83 masks
    // to 3 and shows one text like a plain 3.
    for (uint32_t code : {0u, 1u, 2u, 3u, 4u, 5u, 6u, 0x80u, 0x83u}) {
        Dialogues.Textes.clear();
        AfficherRefusPlacement(code);
        EXPECT_EQ(Dialogues.Textes.size(), (code & 0x7F) != 0 ? 1 : 0) << code;
    }
    AfficherRefusPlacement(3);
    EXPECT_EQ(Dialogues.Types.last(), TOzMMsgDlgType::MDTAlerte);
    EXPECT_EQ(Dialogues.Titres.last(), QStringLiteral("Placement impossible"));
}

TEST_F(SupTraitementGrilleTest, PermutationAvertitSelonLesEtatsVerrouillesDeLUtilisateur)
{
    // The warning follows the user's locked states, not one fixed state.
    struct TCas
    {
        std::vector<TypeEtatCours> Verrouilles;
        const char* Debut;
    };
    const TCas cas[] = {
        {{}, "\r\nConfirmez-vous"},
        {{TypeEtatCours::Impose}, "Attention, un des cours est verrouillé.\r\n\r\nConfirmez-vous"},
        {{TypeEtatCours::Pose}, "Attention, un des cours est verrouillé.\r\n\r\nConfirmez-vous"},
        {{TypeEtatCours::Pose, TypeEtatCours::Impose}, "Attention, ces cours sont verrouillés.\r\n\r\nConfirmez-vous"},
    };
    // The two courses are in different states, so each single locked state catches exactly one of
    // them and gives the singular warning; only both states together give the plural.
    Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Impose, 10);
    Monde.Cours[2] = CoursEssai(4, TypeEtatCours::Pose, 20);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Debut);
        // The set is emptied first, since the states included on the previous turn would otherwise
        // still count as locked.
        Monde.FReglages.EtatsOuLeVerrouillageEstActif = {};
        for (TypeEtatCours e : c.Verrouilles)
            Monde.FReglages.EtatsOuLeVerrouillageEstActif.Inclure(e);
        Dialogues.Textes.clear();
        std::vector<uint32_t> cours;
        uint32_t premier = 0;
        ASSERT_TRUE(PermuterDeuxCours(Monde, 1, 2, DomainePlein, cours, premier, true));
        ASSERT_FALSE(Dialogues.Textes.isEmpty());
        // Comparing from the first character also proves the unlocked case: its text begins with
        // the line break, so no warning precedes it.
        EXPECT_TRUE(Dialogues.Textes[0].startsWith(QString::fromUtf8(c.Debut))) << Dialogues.Textes[0].toStdString();
    }
}

TEST_F(SupTraitementGrilleTest, PermutationDeDeuxCoursVerrouilles)
{
    Monde.FReglages.EtatsOuLeVerrouillageEstActif.Inclure(TypeEtatCours::Impose);
    Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Impose, 10);
    Monde.Cours[2] = CoursEssai(4, TypeEtatCours::Impose, 20);
    // Adds the sentence on violated constraints, which must come after the lock warning and before
    // the question.
    Monde.PbMatiere = true;
    std::vector<uint32_t> cours;
    uint32_t premier = 0;
    ASSERT_TRUE(PermuterDeuxCours(Monde, 1, 2, DomainePlein, cours, premier, false));
    // The last argument is false here, so the question speaks of "séances"; the refusal further
    // down is asked with true and speaks of "cours".
    EXPECT_EQ(Dialogues.Textes[0], QStringLiteral("Attention, ces cours sont verrouillés.\r\nCette permutation engendre "
                                                  "la violation de certaines contraintes.\r\n\r\nConfirmez-vous la "
                                                  "permutation de ces 2 séances ?"));
    EXPECT_EQ(premier, 1u);
    // When the swap is impossible the answer is false and the last text is the refusal, even
    // though the same two courses were accepted just above.
    Monde.Permutables = false;
    EXPECT_FALSE(PermuterDeuxCours(Monde, 1, 2, DomainePlein, cours, premier, true));
    EXPECT_EQ(Dialogues.Textes.last(), QStringLiteral("Impossible de permuter ces 2 cours."));
}

// A duration or weeks change the course service refuses answers no course, and the planner reads
// the service's reason once, as an alert under the change's title; accepted, nothing is told.
TEST_F(SupTraitementGrilleTest, UnRefusDuServiceDesCoursEstDitAvecSaRaison)
{
    Monde.Cours[1] = CoursEssai(10, TypeEtatCours::Pose, 100);
    // Each case pairs the world's refusal reason, reached through a member pointer, with the call
    // it should stop, so that one loop can run the same call refused and then accepted.
    const struct
    {
        const char* Nom;
        QString TMondeEssai::*Refus;
        std::function<uint32_t()> Changer;
        const char* Titre;
    } cas[] = {
        {"durée", &TMondeEssai::RefusDuree, [&] { return ChangerDureeCours(Monde, 1, 3, false, DomainePlein); },
         "Modification de la durée"},
        {"semaines", &TMondeEssai::RefusSemaines,
         [&] { return EtendreDomaineCours(Monde, 1, 100, Semaines(11, 12), Semaines(1, 12), Semaines(1, 10)); },
         "Placement impossible"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Dialogues.Textes.clear();
        Monde.*c.Refus = QStringLiteral("Vous n'avez pas le droit de modifier ce cours.");
        // Unlike a refused placing, which gives back the course itself, a refused duration or
        // weeks change answers 0.
        EXPECT_EQ(c.Changer(), 0u);
        EXPECT_EQ(Dialogues.Textes, QStringList{QStringLiteral("Vous n'avez pas le droit de modifier ce cours.")});
        ASSERT_FALSE(Dialogues.Titres.isEmpty());
        EXPECT_EQ(Dialogues.Titres.last(), QString::fromUtf8(c.Titre));
        EXPECT_EQ(Dialogues.Types.last(), TOzMMsgDlgType::MDTAlerte);

        Dialogues.Textes.clear();
        (Monde.*c.Refus).clear();
        // The same call with the refusal lifted returns course 1, which shows that the 0 came from
        // the service and not from the arguments.
        EXPECT_EQ(c.Changer(), 1u);
        EXPECT_TRUE(Dialogues.Textes.isEmpty()) << Dialogues.Textes.join(QLatin1Char('|')).toStdString();
    }
}

// A placing, template, swap or resource replacement the service refuses is told once, after the
// grid's own text when it has one, with the service's reason on its own line.
TEST_F(SupTraitementGrilleTest, UnRefusDuServiceEstDitAvecSaRaison)
{
    const QString raison = QStringLiteral("Le cours est protégé.");
    // Texte is the complete message expected: the grid's own sentence, a line break, then the
    // reason, or the reason alone where the grid has no sentence.
    const struct
    {
        const char* Nom;
        TStatut TMondeEssai::*Refus;
        std::function<void()> Action;
        QString Texte;
    } cas[] = {
        {"placement", &TMondeEssai::RefusPlacement,
         [&] {
             uint32_t hors = 0;
             EXPECT_EQ(PlacerCoursAvecAttente(Monde, 1, 40, Semaines(1, 4), false, hors, false, false), 1u)
                 << "the course as it was";
         },
         QStringLiteral("Impossible de placer le cours à la place choisie.\r\n") + raison},
        {"modèle", &TMondeEssai::RefusModele,
         [&] {
             // Replaces the placed course set by the loop, because a creation starts from a course
             // still to be placed.
             Monde.Cours[1] = CoursEssai(4, TypeEtatCours::APoser, 100);
             Monde.Reponse.Domaine = Semaines(1, 4);
             Monde.ModeleChoisi = 7;
             uint32_t modele = 0;
             EXPECT_EQ(TraiterPlacementCours(Monde, 1, 12, O::ogCreationEtPlacement, modele, false, false,
                                             Semaines(1, 4), Semaines(1, 4)),
                       1u)
                 << "the course stays placed";
             // The chosen model is handed back even though applying it failed; the refusal undoes
             // neither the choice nor the placing.
             EXPECT_EQ(modele, 7u);
         },
         QStringLiteral("Le modèle de cours n'a pas pu être appliqué.\r\n") + raison},
        {"permutation", &TMondeEssai::RefusPermutation,
         [&] {
             Monde.Cours[2] = CoursEssai(4, TypeEtatCours::Pose, 20);
             std::vector<uint32_t> cours;
             uint32_t premier = 0;
             EXPECT_FALSE(PermuterDeuxCours(Monde, 1, 2, DomainePlein, cours, premier, true));
         },
         QStringLiteral("Impossible de permuter ces 2 cours.\r\n") + raison},
        // The replacement has no text of its own: the reason alone, and the grid goes on.
        {"remplacement de ressource", &TMondeEssai::RefusRemplacement,
         [&] {
             Monde.Cours[5] = CoursEssai(4, TypeEtatCours::Pose, 30);
             // Earlier cases may already have filled the shared sheet, so its size is compared
             // before and after instead of with zero.
             const std::size_t fiche = Monde.Fiche.size();
             EXPECT_TRUE(RemplacerRessourceCours(Monde, 1, 5, CreerRessourceEx(TypeGenreRessourceEx::SalleEx, 3),
                                                 DomainePlein, CreerRessourceEx(TypeGenreRessourceEx::SalleEx, 4)));
             EXPECT_EQ(Monde.Fiche.size(), fiche) << "the simulated course is not added to the sheet";
         },
         raison},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Actions may move or replace course 1, so each case starts again from the same placed
        // course.
        Monde.Cours[1] = CoursEssai(4, TypeEtatCours::Pose, 30);
        Monde.*c.Refus = TStatut::Echec(raison);
        Dialogues.Textes.clear();
        c.Action();
        ASSERT_FALSE(Dialogues.Textes.isEmpty());
        EXPECT_EQ(Dialogues.Textes.last(), c.Texte);
        // The last text alone would not reveal a message shown twice, for instance by both the
        // service call and its caller.
        EXPECT_EQ(Dialogues.Textes.count(c.Texte), 1) << "told once";
        // Lifts this refusal and the model choice, so that the next case meets only its own
        // refusal and not model 7 again.
        Monde.*c.Refus = TStatut::Succes();
        Monde.ModeleChoisi = 0;
    }
}

TEST_F(SupTraitementGrilleTest, CreationParDemandeSurUneSalleProtegee)
{
    // The same number 99 leads to a request for a room but not for a teacher, so the kind of
    // resource counts as well as its protection. As a replacement, the protected room is the one
    // case that answers false.
    EXPECT_TRUE(CreationParDemandeReservation(Monde, {CreerRessourceEx(TypeGenreRessourceEx::SalleEx, 99)}));
    EXPECT_FALSE(CreationParDemandeReservation(Monde, {CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, 99)}));
    EXPECT_FALSE(RemplacerRessourceCours(Monde, 1, 0, CreerRessourceEx(TypeGenreRessourceEx::SalleEx, 3), DomainePlein,
                                         CreerRessourceEx(TypeGenreRessourceEx::SalleEx, 99)));
}

} // namespace
} // namespace orv
