/*
 * Checks a course sheet built over a test base: the courses it holds, the weeks, counters and
 * rubrics drawn from them, and how these go back when courses are taken out. The fixture owns the
 * base and the context, and each test makes its own sheet over both, so the rights or data a test
 * needs are set before courses are added. Most tests then run a chain of additions and
 * subtractions on one sheet, where each step starts from the state the previous one left.
 */
#include "operations/fiche/FicheCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/reservations/DemandeReservation.h"
#include "rules/traitement/ParametresTraitement.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/RessourceEx.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;

class FicheCours : public ::testing::Test
{
protected:
    // Creates a course and ties the teacher to it on the same weeks, so the teacher's rubric
    // covers exactly the course's weeks. AMatiere 0 leaves the course's subject as the base made
    // it.
    uint32_t CoursSimple(const TypeDomaine& ASemaines, uint32_t AProf, uint32_t AMatiere = 0,
                         TypeEtatCours AEtat = TypeEtatCours::Pose)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, AEtat, 0, 2, ASemaines);
        if (AMatiere != 0) {
            // k is a copy of the article, so the subject reaches the table only through
            // ModifierArticle.
            TypeCours k = F.Base->XiCours()->Get(c);
            k.NumeroMatiere = AMatiere;
            F.Base->XiCours()->ModifierArticle(c, k);
        }
        F.RelationCours(c, AProf, ASemaines);
        return c;
    }
    // Counts the real rubrics of a kind. The kind must have its heading: for teachers hidden from
    // the user the count is already 0, and the unsigned subtraction would wrap round to a huge
    // number.
    uint32_t NombreRessourcesDuGenre(const TypeFicheCours& AFiche, TypeGenreRubrique AGenre)
    {
        return AFiche.NombreRubriquesDuGenre(AGenre) - 1; // the heading
    }

    test::TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
};

// Weeks 1-10 and 5-15 have the union 1-15 and share 5-10, so the courses differ on 1-4 and 11-15.
// Running both orders on fresh sheets shows that the difference does not depend on which course
// came first.
TEST_F(FicheCours, WeeksOfTwoCoursesWhateverTheOrder)
{
    const uint32_t a = CoursSimple(TBaseEssaiVide::Semaines(1, 10), F.Durand);
    const uint32_t b = CoursSimple(TBaseEssaiVide::Semaines(5, 15), F.Martin);
    for (const std::vector<uint32_t>& ordre : {std::vector<uint32_t>{a, b}, std::vector<uint32_t>{b, a}}) {
        TypeFicheCours fiche(*F.Base, Contexte);
        fiche.AjouterLesCours(ordre);
        EXPECT_EQ(fiche.DomaineFiche.Masquee(), TBaseEssaiVide::Semaines(1, 15).Masquee());
        const TypeDomaine attendu(TBaseEssaiVide::Semaines(1, 4).FValeur | TBaseEssaiVide::Semaines(11, 15).FValeur);
        EXPECT_EQ(fiche.DifferenceDomainesCours.Masquee(), attendu.Masquee());
        // Each course made by CoursSimple lasts 2, and the sheet adds them up: 2 + 2 = 4.
        EXPECT_EQ(fiche.DureeDesCours, 4);
        // Durand takes part on weeks 1-10 only: incomplete on 1-10 against the sheet's weeks.
        const TRubrique* durand = fiche.ChercherTRubrique(F.Durand, TypeGenreRubrique::RubProfesseur);
        ASSERT_NE(durand, nullptr);
        EXPECT_EQ(durand->DomaineRubrique().Masquee(), TBaseEssaiVide::Semaines(1, 10).Masquee());
    }
}

// The selected weeks are kept in the context's processing parameters, not in the sheet. Adding a
// course already present must therefore touch only that selection: counting it again would double
// the duration and the placed counter.
TEST_F(FicheCours, ACourseAddedTwiceOnlyWidensTheSelectedWeeks)
{
    TypeFicheCours fiche(*F.Base, Contexte);
    fiche.AjouterCoursDansLaFiche(F.MathsA, true, TBaseEssaiVide::Semaines(3, 3), true);
    const uint32_t rubriques = fiche.NombreRubriques();
    const int32_t poses = fiche.NbCoursPoses;
    const int32_t duree = fiche.DureeDesCours;
    fiche.AjouterCoursDansLaFiche(F.MathsA, true, TBaseEssaiVide::Semaines(7, 7), true);
    EXPECT_EQ(fiche.NombreRubriques(), rubriques);
    EXPECT_EQ(fiche.NbCoursPoses, poses);
    EXPECT_EQ(fiche.DureeDesCours, duree);
    EXPECT_EQ(fiche.Cours.size(), 1u);
    // Week 3 from the first addition and week 7 from the second are both selected. Taking out week
    // 3 then leaves week 7, so the course stays; taking out week 7 leaves nothing selected and the
    // course goes.
    EXPECT_EQ(Contexte.ParametresTraitement.SemainesSelectionnees().Masquee(),
              TBaseEssaiVide::SemainesDe({3, 7}).Masquee());
    // Unselecting some of the weeks keeps the course while others stay selected.
    fiche.SoustraireCours(F.MathsA, true, TBaseEssaiVide::Semaines(3, 3), true);
    EXPECT_TRUE(fiche.Cours.contains(F.MathsA));
    fiche.SoustraireCours(F.MathsA, true, TBaseEssaiVide::Semaines(7, 7), true);
    EXPECT_FALSE(fiche.ContientAuMoinsUnCours());
}

// Follows one sheet from children to parent and back. The counters are checked along with the set,
// because replacing children by their parent has to take back what the children had counted before
// counting the parent.
TEST_F(FicheCours, ParentsStandForTheirChildren)
{
    TypeFicheCours fiche(*F.Base, Contexte);
    fiche.AjouterLesCours({F.EPSFils1, F.EPSFils2});
    EXPECT_EQ(fiche.NbCoursFils, 2);
    // Adding the parent drops its children.
    fiche.AjouterLesCours({F.EPSPere});
    EXPECT_EQ(fiche.Cours, std::set<uint32_t>{F.EPSPere});
    EXPECT_EQ(fiche.NbCoursFils, 0);
    EXPECT_EQ(fiche.NbCoursPeres, 1);
    EXPECT_EQ(fiche.NbCoursPoses, 2); // through its children
    // A child of the parent adds nothing.
    fiche.AjouterLesCours({F.EPSFils1});
    EXPECT_EQ(fiche.Cours, std::set<uint32_t>{F.EPSPere});
    // Unselecting one child keeps its brother.
    fiche.SoustraireCours(F.EPSFils1, true, true);
    // The sheet held only the parent here, so subtracting a child it does not list splits the
    // parent up: the parent leaves, and the child that was not subtracted enters in its place.
    EXPECT_EQ(fiche.Cours, std::set<uint32_t>{F.EPSFils2});
    EXPECT_EQ(fiche.NbCoursPeres, 0);
    EXPECT_EQ(fiche.NbCoursFils, 1);
}

// Uses one placed, one unplaced and one locked course, each raising a different counter: the
// locked one is not counted among the placed ones, hence 1 and not 2.
TEST_F(FicheCours, CountersNeverGoBelowZero)
{
    TypeFicheCours fiche(*F.Base, Contexte);
    fiche.AjouterLesCours({F.MathsA, F.NonPlace, F.Impose});
    EXPECT_EQ(fiche.NbCoursPoses, 1);
    EXPECT_EQ(fiche.NbCoursVerrouilles, 1);
    EXPECT_EQ(fiche.NbCoursNonPlaces, 1);
    // Each number is given twice on purpose. The second subtraction finds the course already gone
    // and must count nothing, otherwise both counters would end at -1.
    fiche.SoustraireLesCours({F.NonPlace, F.NonPlace, F.MathsA, F.MathsA});
    EXPECT_EQ(fiche.NbCoursNonPlaces, 0);
    EXPECT_EQ(fiche.NbCoursPoses, 0);
    EXPECT_EQ(fiche.NbCoursVerrouilles, 1);
    fiche.SoustraireLesCours({F.Impose});
    for (int32_t n : {fiche.NbCoursVerrouilles, fiche.NbCoursPoses, fiche.NbCoursNonPlaces, fiche.NbCoursEnEchec,
                      fiche.NbCoursNonPlacables, fiche.NbCoursPeres, fiche.NbCoursFils, fiche.DureeDesCours})
        EXPECT_EQ(n, 0);
}

TEST_F(FicheCours, NoTeacherRubricWithoutTheRightToConsultTeachers)
{
    // The right is withdrawn before the sheet is built, so the teachers' heading is never expected
    // in it: the count is 0, where a kind that merely has no resource gives 1.
    Contexte.Enseignants = false;
    TypeFicheCours fiche(*F.Base, Contexte);
    fiche.AjouterLesCours({F.MathsA});
    EXPECT_EQ(fiche.NombreRubriquesDuGenre(TypeGenreRubrique::RubProfesseur), 0u);
    // The groups' heading follows the subjects directly.
    const uint32_t matieres = fiche.NombreRubriquesDuGenre(TypeGenreRubrique::RubMatiere);
    // Sheet numbers run on from kind to kind, so with no teacher rubrics the number after the last
    // subject belongs to the groups' heading.
    EXPECT_TRUE(fiche.EstLeNumeroDuLabelDuGenre(matieres + 1, TypeGenreRubrique::RubGroupe));
    const TRubrique* classe = fiche.ChercherTRubrique(F.Classe6A, TypeGenreRubrique::RubClasse);
    ASSERT_NE(classe, nullptr);
    // Turning the rubric into its number and back must give the same object; a gap left by the
    // absent teachers would shift the result.
    EXPECT_EQ(fiche.TRubriqueNumero(fiche.NumeroDeLaRubrique(classe)), classe);
}

// The two courses differ in subject, and one has a part while the other has a group, so a single
// grouping exercises the three rules at once.
TEST_F(FicheCours, GroupingKeepsNoSubjectNoGroupAndEndsOnSelfMotherParts)
{
    const uint32_t m1 = F.Matiere(QStringLiteral("Maths"));
    const uint32_t m2 = F.Matiere(QStringLiteral("Physique"));
    const uint32_t a = CoursSimple(TBaseEssaiVide::Semaines(1, 10), F.Durand, m1);
    const uint32_t b = CoursSimple(TBaseEssaiVide::Semaines(1, 10), F.Martin, m2);
    F.RelationCours(a, F.TD6AG1, TBaseEssaiVide::Semaines(1, 10));
    F.RelationCours(b, F.Langues, TBaseEssaiVide::Semaines(1, 10));
    TypeFicheCours fiche(*F.Base, Contexte);
    fiche.AjouterLesCours({a, b});
    ASSERT_EQ(NombreRessourcesDuGenre(fiche, TypeGenreRubrique::RubMatiere), 2u);
    // A class is its own mother: the walk must still end.
    fiche.AjouterSelectionCoursDansLaFichePourRegroupement();
    // A count of 1 is the heading alone: both subjects, the group and the part are gone. With no
    // subject left, the number of the first one is 0.
    EXPECT_EQ(fiche.NombreRubriquesDuGenre(TypeGenreRubrique::RubMatiere), 1u);
    EXPECT_EQ(fiche.NombreRubriquesDuGenre(TypeGenreRubrique::RubGroupe), 1u);
    EXPECT_EQ(fiche.NombreRubriquesDuGenre(TypeGenreRubrique::RubTD), 1u);
    EXPECT_EQ(fiche.NumeroPremiereMatiere(), 0u);
}

TEST_F(FicheCours, SubtractingACourseTakesItsRequestedRoomsAlong)
{
    TypeDemandeReservation d;
    F.Base->XiDemandeReservation()->InitialiserArticle(d);
    // The request is linked to the course by this number alone. Its rubric is then looked up by
    // the number of the request, not by that of a room.
    d.NumeroCours = F.MathsA;
    d.DomaineDemande = TBaseEssaiVide::Semaines(1, 5);
    const uint32_t demande = F.Base->XiDemandeReservation()->CreerArticle(d);
    TypeFicheCours fiche(*F.Base, Contexte);
    fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    ASSERT_NE(fiche.ChercherTRubrique(demande, TypeGenreRubrique::RubSalleDemande), nullptr);
    fiche.SoustraireLesCours({F.MathsA});
    EXPECT_EQ(fiche.ChercherTRubrique(demande, TypeGenreRubrique::RubSalleDemande), nullptr);
    EXPECT_EQ(fiche.ChercherTRubrique(F.Durand, TypeGenreRubrique::RubProfesseur), nullptr);
    // The second course is there to show that only the subtracted course's rubrics go: its teacher
    // must remain.
    EXPECT_NE(fiche.ChercherTRubrique(F.Martin, TypeGenreRubrique::RubProfesseur), nullptr);
}

TEST_F(FicheCours, InsertingAnEqualRubricAnswersTheOneKept)
{
    TypeFicheCours fiche(*F.Base, Contexte);
    TRubrique* premiere = fiche.InsererDansLaListe(F.Durand, 0, false, false, DomainePlein, DomainePlein,
                                                   TypeGenreRubrique::RubProfesseur, 0);
    TRubrique* seconde = fiche.InsererDansLaListe(F.Durand, 0, false, false, DomainePlein, DomainePlein,
                                                  TypeGenreRubrique::RubProfesseur, 0);
    EXPECT_EQ(premiere, seconde);
    // Merging keeps one rubric but counts both insertions, even though no course relation was
    // given.
    EXPECT_EQ(seconde->NombreCoursAssocies, 2);
    // With a resource and occupations, no weeks means no rubric.
    EXPECT_EQ(fiche.InsererDansLaListe(F.Martin, 0, true, false, DomainePlein, DomaineVide,
                                       TypeGenreRubrique::RubProfesseur, 0),
              nullptr);
}

TypeRessourceEx RessourceEx(TypeGenreRessourceEx AGenre, uint32_t ANumero)
{
    TypeRessourceEx r;
    r.Initialiser(AGenre, ANumero);
    return r;
}

// The wider set is filled once, before the loop, and every case relies on the call leaving it
// whole: had the second case narrowed it to its single result, the third could not find the maths
// course.
TEST_F(FicheCours, SwitchingToTheCoursesOfResourcesOverAPeriod)
{
    TypeFicheCours fiche(*F.Base, Contexte);
    fiche.CoursEtendu = {F.MathsA, F.FrancaisB, F.LatinCours, F.NonPlace};
    const auto martin = RessourceEx(TypeGenreRessourceEx::ProfesseurEx, F.Martin);
    const auto salle101 = RessourceEx(TypeGenreRessourceEx::SalleEx, F.Salle101);
    struct TCas
    {
        // Days count from 0, so 1 is Tuesday; a negative value means any day.
        int32_t Jour;
        TypeRessourceEx Ressource;
        TypeDomaine Semaines;
        std::set<uint32_t> Attendus;
    };
    const TCas cas[] = {
        {-1, martin, DomainePlein, {F.FrancaisB, F.LatinCours}},
        {1, martin, DomainePlein, {F.FrancaisB}},                                 // Tuesday only
        {-1, salle101, TBaseEssaiVide::Semaines(27, 52), {F.MathsA}},             // Latin ends at week 26
        {-1, RessourceEx(TypeGenreRessourceEx::ProfesseurEx, 0), DomainePlein, {}}, // no resource
    };
    for (const TCas& c : cas) {
        fiche.BasculeListeCoursPresentDesRessourcesSurLaPeriode(c.Jour, {c.Ressource}, c.Semaines);
        EXPECT_EQ(fiche.Cours, c.Attendus) << "day " << c.Jour << ", resource " << c.Ressource.Numero;
    }
    // An unplaced course is kept only when it is the only one.
    fiche.CoursEtendu = {F.NonPlace};
    fiche.BasculeListeCoursPresentDesRessourcesSurLaPeriode(-1, {RessourceEx(TypeGenreRessourceEx::ProfesseurEx, F.Durand)},
                                                          DomainePlein);
    EXPECT_EQ(fiche.Cours, std::set<uint32_t>{F.NonPlace});
}

// A context hiding one resource under data filtering.
struct TContexteFiltre : test::TContexteFicheCoursEssai
{
    // Cachee starts at 0, which is no resource's number, so nothing is hidden until a test sets
    // it.
    bool RessourceVisible(uint32_t ARessource) const override { return ARessource != Cachee; }
    uint32_t Cachee = 0;
};

TEST_F(FicheCours, TheTimetableShownForTheSheetIsThatOfItsFirstVisibleResource)
{
    TContexteFiltre contexte;
    TypeFicheCours fiche(*F.Base, contexte);
    EXPECT_EQ(fiche.GetRessourcePourAfficherOZMSelonFiche(TypeGenreRessource::Professeur), 0u) << "an empty sheet";
    fiche.AjouterLesCours({F.MathsA});
    EXPECT_EQ(fiche.GetRessourcePourAfficherOZMSelonFiche(TypeGenreRessource::Salle), F.Salle101);
    // No group on the sheet: the first kind in order that has one, the teacher.
    EXPECT_EQ(fiche.GetRessourcePourAfficherOZMSelonFiche(TypeGenreRessource::Groupe), F.Durand);
    // Visibility is changed with the sheet already filled: the sheet holds a reference to the
    // context, so the next call sees the change without a rebuild. With the teacher hidden and no
    // group present, the search ends on the class.
    contexte.Cachee = F.Durand;
    EXPECT_EQ(fiche.GetRessourcePourAfficherOZMSelonFiche(TypeGenreRessource::Professeur), F.Classe6A);
}

} // namespace
} // namespace orv
