// The creation form's rules over a creation sheet of the small test base, the resources answered
// by a fake: validation, mobility boxes, weeks carried to the rubrics, head counts, grid drags.

#include "operations/creation/EffectifsCreation.h"
#include "operations/creation/EntreeFicheCreation.h"
#include "operations/creation/GlisserGrilleCreation.h"
#include "operations/creation/ReglesCreation.h"
#include "operations/creation/RessourcesCreation.h"
#include "operations/creation/SemainesCreation.h"

#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "operations/testing/RessourcesCreationEssai.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using GR = TypeGenreRubrique;
using R = TypeGenreRessource;

// Gives each test a creation sheet on weeks 1 to 20 with 20 lessons, fixed to those weeks, and a
// fake that answers for the resources. Tests fill the fake's head counts and links themselves when
// they need them.
class ReglesCreationEssai : public ::testing::Test
{
protected:
    ReglesCreationEssai()
    {
        Fiche.Reinitialiser(DomainePlein);
        Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
        // Several tests depend on this mode or set it again after Reinitialiser, such as the one
        // that lists the same room group twice.
        Fiche.SetModeEditionAvecDoublons();
        Fiche.DomaineFiche = Fiche.DomainePotentielFiche = Fiche.DomaineDeTraitement = TBaseEssaiVide::Semaines(1, 20);
        Fiche.NombreDeSessionsFiche = 20;
        // The fake knows only the genres listed here, so a test that uses another resource must
        // add it. Labo has the room genre and is also declared a room group below.
        Ressources.Genres = {{F.Durand, R::Professeur}, {F.Langues, R::Groupe},   {F.Classe6A, R::Classe},
                             {F.Classe6B, R::Classe},   {F.TD6AG1, R::TD},        {F.Labo, R::Salle},
                             {F.Salle101, R::Salle},    {F.Salle102, R::Salle}};
        Ressources.GroupesDeSalles = {F.Labo};
    }
    // Returns the inserted rubric, so that a test can follow its weeks while the rules change
    // them.
    TRubrique* Inserer(uint32_t ARessource, GR AGenre, const TypeDomaine& ASemaines)
    {
        return Fiche.InsererDansLaListe(ARessource, 0, false, false, DomainePlein, ASemaines, AGenre, 0);
    }
    // The subject has no weeks of its own. Validation skips subject rubrics when it looks for a
    // resource with weeks, so this does not affect the outcome.
    void Matiere() { Inserer(F.Matiere(QStringLiteral("Maths")), GR::RubMatiere, DomaineVide); }

    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
    // Built from F and Contexte, which must stay declared above it because members are initialised
    // in declaration order.
    TypeFicheCours Fiche{*F.Base, Contexte};
    test::TRessourcesCreationEssai Ressources;
};

// Each case changes one condition around the accepted pair of a subject and a teacher. The alert
// must stay off in all of them, so a refusal here comes from the rubrics and not from the number
// of lessons.
TEST_F(ReglesCreationEssai, CreateNeedsOneSubjectAndAResourceOtherThanAGroup)
{
    struct Cas
    {
        const char* nom;
        int matieres;
        bool groupe, professeur, professeurSansSemaines;
        bool possible;
    };
    const Cas cas[] = {
        {"a subject and a teacher", 1, false, true, false, true},
        {"a subject and a group only", 1, true, false, false, false},
        {"two subjects", 2, false, true, false, false},
        {"no subject", 0, false, true, false, false},
        {"a teacher without weeks", 1, false, false, true, false},
    };
    const uint32_t matieres[] = {F.Matiere(QStringLiteral("Maths")), F.Matiere(QStringLiteral("Physique"))};
    for (const Cas& c : cas) {
        // The sheet is reset for each case so that rubrics do not pile up. This also discards what
        // the fixture set, hence the mode and the potential weeks are given again; without
        // potential weeks no case could be accepted.
        Fiche.Reinitialiser(DomainePlein);
        Fiche.SetModeEditionAvecDoublons();
        Fiche.DomainePotentielFiche = TBaseEssaiVide::Semaines(1, 20);
        for (int i = 0; i < c.matieres; ++i)
            Inserer(matieres[i], GR::RubMatiere, DomaineVide);
        if (c.groupe)
            Inserer(F.Langues, GR::RubGroupe, TBaseEssaiVide::Semaines(1, 20));
        if (c.professeur)
            Inserer(F.Durand, GR::RubProfesseur, TBaseEssaiVide::Semaines(1, 20));
        // The teacher is present but his rubric has no weeks, so he does not count as a resource
        // for the course.
        if (c.professeurSansSemaines)
            Inserer(F.Durand, GR::RubProfesseur, DomaineVide);
        const TypeValidationCreation v = VerifierValidationCreation(Fiche);
        EXPECT_EQ(v.CreerPossible, c.possible) << c.nom;
        EXPECT_FALSE(v.Alerte) << c.nom;
    }
}

// Follows one sheet through the three boxes in turn, each step starting from the state the
// previous one left.
TEST_F(ReglesCreationEssai, MobileLessonsComeBackCappedUnderTheFixedPlaceOnly)
{
    Matiere();
    Inserer(F.Durand, GR::RubProfesseur, TBaseEssaiVide::Semaines(1, 20));
    // Chosen above the 20 potential weeks, so that the capped and uncapped boxes give different
    // results.
    uint32_t ancien = 30;
    CocherMobilesFixe(Fiche, true, ancien);
    EXPECT_EQ(Fiche.MobiliteFiche, TypeMobiliteCours::Mobile);
    // min(30, 20) gives 20, which fits the weeks exactly and leaves creation possible.
    EXPECT_EQ(Fiche.NombreDeSessionsFiche, 20);
    EXPECT_TRUE(Fiche.DomaineFiche.EstVide());
    EXPECT_TRUE(VerifierValidationCreation(Fiche).CreerPossible);

    CocherMobilesFixe(Fiche, false, ancien);
    // The uncheck saved the number on the sheet, 20 after the cap, over the 30 held until then.
    EXPECT_EQ(ancien, 20u);
    EXPECT_EQ(Fiche.DomaineFiche, Fiche.DomainePotentielFiche);

    // Put back to 30, since the previous uncheck lowered it to 20.
    ancien = 30;
    CocherMobilesVariable(Fiche, true, ancien);
    EXPECT_EQ(Fiche.NombreDeSessionsFiche, 30);
    EXPECT_EQ(Fiche.FractionnementFiche, TypeGenreFractionnement::SansSuperposition);
    const TypeValidationCreation v = VerifierValidationCreation(Fiche);
    // 30 uncapped lessons against 20 weeks raise the alert, which alone blocks a sheet that was
    // accepted above.
    EXPECT_TRUE(v.Alerte);
    EXPECT_FALSE(v.CreerPossible);

    CocherCumulables(Fiche, true, ancien);
    EXPECT_EQ(Fiche.MobiliteFiche, TypeMobiliteCours::Cumulable);
    EXPECT_FALSE(VerifierValidationCreation(Fiche).Alerte); // cumulable lessons may exceed the weeks
    CocherCumulables(Fiche, false, ancien);
    // The sheet gets its 20 potential weeks as number of lessons, while the 30 it held goes back
    // to the kept number.
    EXPECT_EQ(Fiche.NombreDeSessionsFiche, 20);
    EXPECT_EQ(ancien, 30u);
}

// Two rubrics for the same room group mean two bookings of it. A week added or removed must change
// one booking at a time, which the differing weeks of the two rubrics show.
TEST_F(ReglesCreationEssai, ARoomGroupBookedTwiceTakesAddedWeeksFirstAndLosesThemLastFirst)
{
    Inserer(F.Labo, GR::RubSalle, TBaseEssaiVide::Semaines(1, 20));
    Inserer(F.Labo, GR::RubSalle, TBaseEssaiVide::Semaines(1, 20));
    const TRubriqueDynArray labos = Fiche.RubriquesDeLaRessourceNumero(F.Labo);
    // An assertion that stops the test, because the next lines index both elements.
    ASSERT_EQ(labos.size(), 2u);
    TRubrique* premier = labos[0];
    TRubrique* second = labos[1];
    TReportSemainesCreation r(Fiche, Ressources);
    // Weeks 21 to 24 go to the first booking only. The course is not mobile, so its weeks and its
    // number of lessons grow with the potential weeks, from 20 to 24.
    r.ModifierDomainePotentiel(true, TBaseEssaiVide::Semaines(21, 24));
    EXPECT_EQ(Fiche.DomainePotentielFiche, TBaseEssaiVide::Semaines(1, 24));
    EXPECT_EQ(Fiche.DomaineFiche, TBaseEssaiVide::Semaines(1, 24)); // fixed: the weeks follow
    EXPECT_EQ(Fiche.NombreDeSessionsFiche, 24);
    EXPECT_EQ(premier->DomaineRubrique(), TBaseEssaiVide::Semaines(1, 24));
    EXPECT_EQ(second->DomaineRubrique(), TBaseEssaiVide::Semaines(1, 20));

    // Both bookings hold weeks 19 and 20, and only the second gives them up. The first keeps weeks
    // 1 to 24.
    r.ModifierDomainePotentiel(false, TBaseEssaiVide::Semaines(19, 20));
    EXPECT_EQ(second->DomaineRubrique(), TBaseEssaiVide::Semaines(1, 18));
    EXPECT_EQ(premier->DomaineRubrique(), TBaseEssaiVide::Semaines(1, 24));
}

TEST_F(ReglesCreationEssai, AGroupCarriesItsWeeksToItsComponentsAndAClassItsRemovalsToItsGroups)
{
    // Maps the class to the groups it belongs to: Classe6A is a member of Langues. The fake needs
    // this link for weeks to pass between the two rubrics.
    Ressources.Groupes[F.Classe6A] = {F.Langues};
    TRubrique* groupe = Inserer(F.Langues, GR::RubGroupe, TBaseEssaiVide::Semaines(1, 10));
    TRubrique* classe = Inserer(F.Classe6A, GR::RubClasse, TBaseEssaiVide::Semaines(1, 10));
    TRubrique* prof = Inserer(F.Durand, GR::RubProfesseur, TBaseEssaiVide::Semaines(1, 10));
    TReportSemainesCreation r(Fiche, Ressources);
    // The class follows its group to week 12. The teacher has no link to the group and stays at
    // week 10.
    r.ModifierDomaineRubriqueSelection(groupe, true, TBaseEssaiVide::Semaines(11, 12));
    EXPECT_EQ(groupe->DomaineRubrique(), TBaseEssaiVide::Semaines(1, 12));
    EXPECT_EQ(classe->DomaineRubrique(), TBaseEssaiVide::Semaines(1, 12));
    EXPECT_EQ(prof->DomaineRubrique(), TBaseEssaiVide::Semaines(1, 10));
    // Weeks beyond the potential weeks are never added.
    r.ModifierDomaineRubriqueSelection(prof, true, TBaseEssaiVide::Semaines(19, 22));
    // Of weeks 19 to 22 only 19 and 20 are potential weeks, so 21 and 22 are dropped and the gap
    // from 11 to 18 remains.
    EXPECT_EQ(prof->DomaineRubrique(), TBaseEssaiVide::SemainesDe({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20}));
    // Removal also works upwards: taking weeks 1 and 2 from the class takes them from the group
    // that contains it.
    r.ModifierDomaineRubriqueSelection(classe, false, TBaseEssaiVide::Semaines(1, 2));
    EXPECT_EQ(classe->DomaineRubrique(), TBaseEssaiVide::Semaines(3, 12));
    EXPECT_EQ(groupe->DomaineRubrique(), TBaseEssaiVide::Semaines(3, 12));
    // No rubric selected: nothing.
    r.ModifierDomaineRubriqueSelection(nullptr, false, TBaseEssaiVide::Semaines(3, 12));
    EXPECT_EQ(classe->DomaineRubrique(), TBaseEssaiVide::Semaines(3, 12));
}

// The computed head count is the highest weekly total of the public on the sheet, not the total
// over all rubrics. "-" stands for a sheet with no public in the course weeks, as opposed to a
// count of 0.
TEST_F(ReglesCreationEssai, ComputedHeadCount)
{
    struct Cas
    {
        const char* nom;
        // Run inside the loop, after the sheet has been reset, and not when the table is built.
        std::function<void()> remplir;
        QString texte;
    };
    Ressources.Effectifs = {{F.Langues, 20}, {F.Classe6A, 25}, {F.Classe6B, 25}, {F.TD6AG1, 12}};
    const Cas cas[] = {
        {"no group, class, part or option", [&] { Inserer(F.Durand, GR::RubProfesseur, TBaseEssaiVide::Semaines(1, 20)); },
         QStringLiteral("-")},
        {"20 and 25 on the two halves",
         [&] {
             // The two never meet in a week, so the weekly totals are 20 then 25, and the highest
             // is 25.
             Inserer(F.Langues, GR::RubGroupe, TBaseEssaiVide::Semaines(1, 10));
             Inserer(F.Classe6B, GR::RubClasse, TBaseEssaiVide::Semaines(11, 20));
         },
         QStringLiteral("25")},
        {"20 and 25 together",
         [&] {
             // Both are present every week, so the totals add up: 20 + 25 = 45.
             Inserer(F.Langues, GR::RubGroupe, TBaseEssaiVide::Semaines(1, 20));
             Inserer(F.Classe6B, GR::RubClasse, TBaseEssaiVide::Semaines(1, 20));
         },
         QStringLiteral("45")},
        {"a class within a listed group",
         [&] {
             // The class is already counted within its group, so its 25 is left out: 20 for the
             // group and 12 for the TD give 32.
             Ressources.Groupes[F.Classe6A] = {F.Langues};
             Inserer(F.Langues, GR::RubGroupe, TBaseEssaiVide::Semaines(1, 20));
             Inserer(F.Classe6A, GR::RubClasse, TBaseEssaiVide::Semaines(1, 20));
             Inserer(F.TD6AG1, GR::RubTD, TBaseEssaiVide::Semaines(1, 20));
         },
         QStringLiteral("32")},
        {"rubrics outside the course weeks", [&] { Inserer(F.Classe6A, GR::RubClasse, TBaseEssaiVide::Semaines(30, 40)); },
         QStringLiteral("-")},
    };
    for (const Cas& c : cas) {
        Fiche.Reinitialiser(DomainePlein);
        Fiche.SetModeEditionAvecDoublons();
        // The last case puts its class on weeks 30 to 40, outside these weeks, so it counts as no
        // public at all.
        Fiche.DomaineFiche = Fiche.DomainePotentielFiche = TBaseEssaiVide::Semaines(1, 20);
        // One case adds a link between class and group, which must not carry over to the next.
        Ressources.Groupes.clear();
        c.remplir();
        uint32_t max = 0;
        const bool aucune = CalculerEffectifFiche(Fiche, Ressources, max);
        EXPECT_EQ(TexteEffectifCalcule(aucune, max), c.texte) << c.nom;
    }
}

// Checks the weekly excess, the head count minus the room's capacity, first with an entered head
// count, then with a computed one, and last on a sheet that holds existing courses.
TEST_F(ReglesCreationEssai, ARoomTooSmallForTheEnteredHeadCountShowsAnExcess)
{
    Ressources.Effectifs = {{F.Salle101, 30}, {F.Classe6A, 28}};
    Inserer(F.Salle101, GR::RubSalle, TBaseEssaiVide::Semaines(1, 10));
    const TypeDomaine ligne1 = TBaseEssaiVide::Semaines(1, 20);
    struct Cas
    {
        uint32_t saisi;
        bool marque;
        uint32_t semaine1;
    };
    // The capacity is 30: 35 entered gives an excess of 5, and 30 fits exactly. With 0 nothing is
    // entered and the sheet has no public yet, so there is nothing to exceed the room.
    for (const Cas& c : {Cas{35, true, 5}, Cas{30, false, 0}, Cas{0, false, 0}}) {
        Fiche.EffectifDesCours = c.saisi;
        const TypeExcedentsHebdomadaires e = ExcedentsEffectifHebdomadairesFiche(Fiche, Ressources, 0);
        EXPECT_EQ(!ExcedentsHebdomadairesSousSeuilCreation(e, ligne1, 0), c.marque) << c.saisi;
        // Index 0 is week 1 in this array, so index 14 below is week 15, after the room's last
        // week, 10.
        EXPECT_EQ(e[0], c.semaine1) << c.saisi;
        EXPECT_EQ(e[14], 0u) << "a week the room is not on";
    }
    // A computed head count of 35 against the room.
    Fiche.EffectifDesCours = 0;
    Ressources.Effectifs[F.Classe6A] = 35;
    Fiche.Reinitialiser(DomainePlein);
    // Set again after the reset because the excess depends on the mode, as the extraction check
    // below shows.
    Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
    Inserer(F.Classe6A, GR::RubClasse, TBaseEssaiVide::Semaines(1, 10));
    Inserer(F.Salle101, GR::RubSalle, TBaseEssaiVide::Semaines(1, 10));
    // Index 3 is week 4, where both the class and the room are present: 35 - 30 = 5.
    EXPECT_EQ(ExcedentsEffectifHebdomadairesFiche(Fiche, Ressources, 0)[3], 5u);
    // The room left out, nothing subtracts from the 35.
    EXPECT_EQ(ExcedentsEffectifHebdomadairesFiche(Fiche, Ressources, F.Salle101)[3], 35u);
    // An extraction form has none.
    Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::Extraction;
    EXPECT_EQ(ExcedentsEffectifHebdomadairesFiche(Fiche, Ressources, 0)[3], 0u);
    // Another sheet: the largest excess of its courses, those with the room left out only.
    Fiche.ModeUtilisation = TypeModeUtilisationFicheCours::Aucun;
    Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    // Links the room to MathsA only, so leaving the room out restricts the calculation to that
    // course.
    Ressources.RessourcesDesCours = {{F.MathsA, F.Salle101}};
    // Stands in for the calculation of one course: 4 for MathsA and 9 for the other. The largest
    // over both is 9, and 4 remains when only MathsA is considered.
    const TExcedentsCours parCours = [&](uint32_t ACours, uint32_t) {
        TypeExcedentsHebdomadaires e{};
        e[3] = ACours == F.MathsA ? 4 : 9;
        return e;
    };
    EXPECT_EQ(ExcedentsEffectifHebdomadairesFiche(Fiche, Ressources, 0, parCours)[3], 9u);
    EXPECT_EQ(ExcedentsEffectifHebdomadairesFiche(Fiche, Ressources, F.Salle101, parCours)[3], 4u);
}

// The selection dialog reads the sheet through an adapter whose selected rubric, site and refresh
// are callbacks supplied by the form.
TEST_F(ReglesCreationEssai, TheSelectionDialogReadsTheCourseBeingCreated)
{
    Ressources.Effectifs = {{F.Salle101, 30}, {F.Classe6A, 28}};
    Matiere();
    Inserer(F.Classe6A, GR::RubClasse, TBaseEssaiVide::Semaines(1, 10));
    TRubrique* salle = Inserer(F.Salle101, GR::RubSalle, TBaseEssaiVide::Semaines(1, 5));
    // The entered 35 takes precedence over the class's 28, which would fit the room's 30.
    Fiche.EffectifDesCours = 35;
    TEntreeFicheCreation entree(Fiche, Ressources);
    EXPECT_EQ(entree.ModeUtilisation(), 1);
    // No callback is set yet, and the adapter answers 0 for no selection.
    EXPECT_EQ(entree.RubriqueSelectionnee(), 0u);
    entree.RubriqueSelection = [&] { return salle; };
    entree.Site = [] { return 3u; };
    EXPECT_EQ(entree.RubriqueSelectionnee(), Fiche.NumeroDeLaRubrique(salle));
    EXPECT_EQ(entree.SiteCoursEnCreation(), 3u);
    // Indexed by week number, unlike ExcedentsEffectifHebdomadairesFiche where index 0 is week 1.
    // Index 0 thus stays 0, index 1 is week 1 with 35 - 30 = 5, and index 6 is past the room's
    // last week, 5.
    const std::array<uint32_t, 53> e = entree.ExcedentsEffectifHebdomadaires(0);
    EXPECT_EQ(e[0], 0u);
    EXPECT_EQ(e[1], 5u);
    EXPECT_EQ(e[6], 0u);
    // The class is the only public on the sheet, and with no teacher listed the teacher below is
    // 0.
    EXPECT_EQ(entree.PublicUnique(), F.Classe6A);
    EXPECT_EQ(entree.ProfesseurFiche(), 0u);
    int rafraichi = 0;
    entree.Rafraichissement = [&] { ++rafraichi; };
    entree.Rafraichir();
    EXPECT_EQ(rafraichi, 1);
}

// Checks the word index first, so that a place beyond the array reads as not painted instead of
// reading past its end. Words hold 32 places: place 40 is in word 1.
bool Peinte(const TypeOccupation& AOccupation, uint32_t APlace)
{
    return APlace / 32 < AOccupation.size() && TMethodesBitSet::BitIsIncluded(AOccupation, static_cast<uint16_t>(APlace));
}

TEST(GlisserGrilleCreation, ADragPaintsOrClearsItsRectangleAndRestoresWhatItLeaves)
{
    const uint32_t placesParJour = 20;
    // One bit for each cell of 6 days of 20 places, 120 in all, starting empty.
    TypeOccupation peint(NombreMotsBitSet(6 * 20));
    TGlisserGrilleCreation g(placesParJour);
    // Cells (1,2) and (2,3) painted beforehand.
    TMethodesBitSet::IncludeBit(peint, static_cast<uint16_t>(g.Place(1, 2)));
    TMethodesBitSet::IncludeBit(peint, static_cast<uint16_t>(g.Place(2, 3)));

    // Started on a painted cell: the rectangle (1,2)-(3,4) is cleared.
    g.Appuyer(peint, 1, 2);
    const QRect r = g.Deplacer(peint, 3, 4);
    // A QRect built from two points includes both corners, so this one covers 3 by 3 cells, with
    // (2,3) inside.
    EXPECT_EQ(r, QRect(QPoint(1, 2), QPoint(3, 4)));
    EXPECT_FALSE(Peinte(peint, g.Place(1, 2)));
    EXPECT_FALSE(Peinte(peint, g.Place(2, 3)));
    // Back to (1,2): the cells left get their state at the start of the drag again.
    g.Deplacer(peint, 1, 2);
    // The pressed cell belongs to the rectangle wherever the drag goes, so it stays cleared.
    EXPECT_FALSE(Peinte(peint, g.Place(1, 2)));
    EXPECT_TRUE(Peinte(peint, g.Place(2, 3)));
    EXPECT_TRUE(g.Deplacer(peint, 1, 2).isNull()); // same cell: nothing to repaint
    g.Relacher();
    EXPECT_FALSE(g.Dragging());
    EXPECT_TRUE(g.Deplacer(peint, 4, 4).isNull()); // no drag: no change
    EXPECT_FALSE(Peinte(peint, g.Place(4, 4)));

    // Started on an empty cell: the rectangle is painted.
    g.Appuyer(peint, 0, 0);
    g.Deplacer(peint, 1, 1);
    g.Relacher();
    // Corners (0,0) and (1,1) enclose exactly these four cells.
    for (uint32_t p : {g.Place(0, 0), g.Place(0, 1), g.Place(1, 0), g.Place(1, 1)})
        EXPECT_TRUE(Peinte(peint, p)) << p;
}

} // namespace
} // namespace orv
