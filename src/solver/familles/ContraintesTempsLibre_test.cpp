/*
 * Checks both free-time constraints from the outside: courses are placed on a test base, one more
 * course is evaluated with a single constraint family, and the diagnosis at a chosen start is
 * compared with the expected elements. The half-board tests cover the window's edges, weeks,
 * resource kinds and the settings that switch the family off. The spacing test changes the two
 * minimums between evaluations of the same course.
 */
#include "solver/familles/ContraintesTempsLibre.h"

#include "platform/rtl/Possede.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using S = TypeSymptome;
using test::TBaseEssaiVide;
using test::TypeElementVu;
using Vus = std::vector<TypeElementVu>;

// Half-board on the lunch window of places 11, 12 and 13 for classes and parts, service 1, no
// spacing.
void ReglerTempsLibre(TParametresDemiPension* dp)
{
    dp->FActivation = true;
    dp->FDebut = 11;
    dp->FFin = 14;
    dp->FDuree = 1;
    dp->FGenresRessources = {TypeGenreRessourceEx::ClasseEx, TypeGenreRessourceEx::PartieEx};
    dp->FEspacementMinimumClasse = 0;
    dp->FEspacementMinimumProfesseur = 0;
}

TMetaContrainteClassDynArray FamilleDemiPension()
{
    return {&TMetaContrainteDemiPension::Classe()};
}

class TempsLibreEssai : public ::testing::Test
{
protected:
    TempsLibreEssai() { ReglerTempsLibre(F.Base->DemiPension()); }

    test::TBaseFamillesEssai F;
    TMetaContrainteClassDynArray DemiPension{&TMetaContrainteDemiPension::Classe()};
    TMetaContrainteClassDynArray Espacement{&TMetaContrainteEspacementCours::Classe()};
};

// Each case on a base of its own.
TEST(TempsLibreCas, LaDemiPensionGardeLaPlaceDuService)
{
    struct Cas
    {
        const char* Nom;
        std::vector<int32_t> Cousins; // one-place class courses on Tuesday, in creation order
        int32_t Debut;                // start of the evaluated one-place course on Tuesday
        bool Refuse;
    };
    // Pairs of cousins appear in both creation orders because Finaliser sorts them, and the
    // verdict must come out the same. In the case at 11 with only 12 taken, the free place 13 lies
    // beyond the cousin, which exercises the room kept from behind a cousin and not just the gap
    // before it.
    const Cas cas[] = {
        {"nothing else: room before and after", {}, 12, false},
        {"11 taken: room after", {11}, 12, false},
        {"11 and 13 taken", {11, 13}, 12, true},
        {"13 and 11 taken", {13, 11}, 12, true},
        {"at the window start, 12 taken: room at 13", {12}, 11, false},
        {"at the window start, 12 and 13 taken", {12, 13}, 11, true},
        {"at the window start, 13 and 12 taken", {13, 12}, 11, true},
        {"at the last place, 11 and 12 taken", {11, 12}, 13, true},
        {"at the last place, 12 and 11 taken", {12, 11}, 13, true},
        {"at the last place, 12 taken: room at 11", {12}, 13, false},
        {"before the window", {11, 12, 13}, 9, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case keeps the cousins of one case from taking places in the next.
        test::TBaseFamillesEssai f;
        ReglerTempsLibre(f.Base->DemiPension());
        std::vector<uint32_t> cousins;
        for (int32_t h : c.Cousins)
            cousins.push_back(f.CoursPose(f.Place(1, h), 1, DomainePlein, {f.Classe}));
        const uint32_t evalue = f.CoursAPoser(1, DomainePlein, {f.Classe});
        Possede<TEvaluation> e = f.Evaluer(evalue, FamilleDemiPension());
        const Vus attendu = c.Refuse ? Vus{{S::DDemiPension, DomainePlein, f.Classe, {}}} : Vus{};
        EXPECT_EQ(f.Diagnostic(*e, 1, c.Debut), attendu);
        // Another day is free.
        EXPECT_TRUE(f.Diagnostic(*e, 2, c.Debut).empty());
    }
}

TEST_F(TempsLibreEssai, LaDemiPensionSuitLesSemainesEtLesGenres)
{
    F.CoursPose(F.Place(1, 11), 1, TBaseEssaiVide::Semaines(1, 10), {F.Classe});
    // The two cousins share weeks 5 to 10 only. In weeks 1 to 4 place 13 is free after a course at
    // 12, and in weeks 11 to 20 place 11 is free before it, so the refusal must cover 5 to 10 and
    // nothing more.
    F.CoursPose(F.Place(1, 13), 1, TBaseEssaiVide::Semaines(5, 20), {F.Classe});
    const uint32_t evalue = F.CoursAPoser(1, DomainePlein, {F.Classe, F.Prof});
    Possede<TEvaluation> e = F.Evaluer(evalue, DemiPension);
    // Teachers are not of the half-board kinds.
    ASSERT_EQ(e->NombreContraintes(), 1);
    EXPECT_EQ(F.Diagnostic(*e, 1, 12), (Vus{{S::DDemiPension, TBaseEssaiVide::Semaines(5, 10), F.Classe, {}}}));

    // Inactive, or an empty window: no constraint.
    F.Base->DemiPension()->FActivation = false;
    EXPECT_EQ(F.Evaluer(evalue, DemiPension)->NombreContraintes(), 0);
    F.Base->DemiPension()->FActivation = true;
    // Fin is excluded from the window, so a Fin equal to Debut leaves no place in it, even with
    // half-board active.
    F.Base->DemiPension()->FFin = 11;
    EXPECT_EQ(F.Evaluer(evalue, DemiPension)->NombreContraintes(), 0);
}

TEST_F(TempsLibreEssai, LEspacementLaisseDesPlacesLibresEntreDeuxCours)
{
    // A class course at places 8 and 9 on Monday; a teacher's course at 2.
    const uint32_t classe = F.CoursPose(F.Place(0, 8), 2, DomainePlein, {F.Classe});
    const uint32_t prof = F.CoursPose(F.Place(0, 2), 1, DomainePlein, {F.Prof});
    const uint32_t evalue = F.CoursAPoser(1, DomainePlein, {F.Classe, F.Prof});
    struct Cas
    {
        uint32_t EspacementClasse, EspacementProf;
        int32_t Debut;
        Vus Attendu;
    };
    // The class course ends at place 9. With a spacing of 1, start 10 leaves no free place and is
    // refused, while 11 leaves one. With a spacing of 2, start 11 leaves just place 10 and is
    // refused, while 12 leaves 10 and 11. Start 3 comes right after the teacher's course, so it
    // depends on the teacher's minimum alone.
    const Cas cas[] = {
        {1, 0, 10, {{S::DEspacementCours, DomainePlein, F.Classe, {classe}}}}, // just after the course
        {1, 0, 11, {}},
        {1, 0, 7, {{S::DEspacementCours, DomainePlein, F.Classe, {classe}}}}, // ending just before it
        {1, 0, 6, {}},
        {2, 0, 11, {{S::DEspacementCours, DomainePlein, F.Classe, {classe}}}},
        {2, 0, 12, {}},
        {1, 0, 3, {}}, // the teacher's spacing is 0
        {0, 1, 3, {{S::DEspacementCours, DomainePlein, F.Prof, {prof}}}},
        {0, 1, 10, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.EspacementClasse << "/" << c.EspacementProf << " at " << c.Debut);
        // The minimums are set before Evaluer because the constraints read them while the
        // evaluation is being built; changing them later would not move the starts already marked.
        F.Base->DemiPension()->FEspacementMinimumClasse = c.EspacementClasse;
        F.Base->DemiPension()->FEspacementMinimumProfesseur = c.EspacementProf;
        Possede<TEvaluation> e = F.Evaluer(evalue, Espacement);
        // The course has both a class and a teacher, but in each case one minimum is 0, so one of
        // the two resources gets no constraint.
        EXPECT_EQ(e->NombreContraintes(), 1);
        EXPECT_EQ(F.Diagnostic(*e, 0, c.Debut), c.Attendu);
    }
    F.Base->DemiPension()->FEspacementMinimumClasse = 0;
    F.Base->DemiPension()->FEspacementMinimumProfesseur = 0;
    EXPECT_EQ(F.Evaluer(evalue, Espacement)->NombreContraintes(), 0);
}

} // namespace
} // namespace orv
