/*
 * Checks the rules for printing compulsory courses: which courses are gathered, what a cell holds,
 * which columns are offered, how widths fit the page and where the children's band ends. Tests
 * that need built lines share a fixture, which alters one child of a small test base, builds the
 * print's table from three courses and checks that each has a first line before a test body reads
 * it. The others hand plain numbers or hand-made lines straight to the functions.
 */
#include "screens/impression/listecours/CoursObligatoires.h"

#include "screens/impression/listecours/testing/LignesCoursEssai.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace orv;

namespace {

// A course line of that family position.
TypeImpressionCours LigneFamilleObligatoire(TypeFamilleLigneCours AFamille)
{
    // Nothing is assigned to Ligne here, so such a line suits a test on the order of families but
    // not one that compares the row's texts.
    TypeImpressionCours l;
    l.Marqueur = TypeMarqueurLigneCours::LIGNE_COURS;
    l.Cours = AFamille;
    return l;
}

// The print's lines of the small base's parent, its first child (with a compulsory call) and a
// simple course, as the print builds them.
struct CoursObligatoiresLignes : ::testing::Test
{
    void SetUp() override
    {
        // The call is set before Construire, since the table is built from the courses as they
        // stand then; the CocheVerte picture expected of this child rests on it.
        f.Monde.Ecran.Modifier(f.Monde.B.EPSFils1, [](TypeCours& C) { C.AppelOblig = true; });
        Table = f.Construire({f.Monde.B.EPSPere, f.Monde.B.EPSFils1, f.Monde.B.MathsA});
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so Ligne can
        // dereference its result unchecked, provided it is asked for one of these three courses.
        for (const uint32_t c : {f.Monde.B.EPSPere, f.Monde.B.EPSFils1, f.Monde.B.MathsA})
            ASSERT_NE(test::TLignesCoursEssai::PremiereLigne(Table, c), nullptr) << c;
    }
    const TypeImpressionCours& Ligne(uint32_t ACours) const { return *test::TLignesCoursEssai::PremiereLigne(Table, ACours); }

    test::TLignesCoursEssai f;
    TTableImpressionCours Table;
};

} // namespace

TEST(CoursObligatoires, EnfantSeulImprimeSonParentAvantLui)
{
    const std::map<uint32_t, uint32_t> peres = {{11, 10}, {12, 10}};
    auto pere = [&](uint32_t c) { auto it = peres.find(c); return it == peres.end() ? 0u : it->second; };
    // Course 12 comes first and its parent 10 is not in the list, so 10 goes in just before it.
    // Course 11 has the same parent, already placed, so nothing is added again; 5 has no parent
    // (0) and keeps its place.
    EXPECT_EQ(RassemblerCoursObligatoires({12, 5, 11}, pere), (std::vector<uint32_t>{10, 12, 5, 11}));
    EXPECT_EQ(RassemblerCoursObligatoires({10, 11}, pere), (std::vector<uint32_t>{10, 11}));
}

// The parent's line: no day and hour, no state, no call mark, but its whole duration; a child's:
// no duration, its day and hour, its state and call in colour; each row's own texts.
TEST_F(CoursObligatoiresLignes, LeParentSansJourNiEtatLEnfantSansDuree)
{
    using C = TypeColonneCours;
    const TypeImpressionCours& parent = Ligne(f.Monde.B.EPSPere);
    ASSERT_EQ(parent.Cours, TypeFamilleLigneCours::Pere);
    EXPECT_TRUE(CelluleCoursObligatoire(parent, C::ColCoursJourHeure, false).Texte.isEmpty());
    EXPECT_TRUE(CelluleCoursObligatoire(parent, C::ColCoursEtat, false).Image.isEmpty());
    EXPECT_TRUE(CelluleCoursObligatoire(parent, C::ColCoursAppelOblig, false).Image.isEmpty());
    // Without this check two empty texts would compare equal and the next line would prove
    // nothing.
    ASSERT_FALSE(parent.Ligne->Duree.isEmpty());
    EXPECT_EQ(CelluleCoursObligatoire(parent, C::ColCoursDuree, false).Texte, parent.Ligne->Duree);
    const TypeImpressionCours& enfant = Ligne(f.Monde.B.EPSFils1);
    ASSERT_NE(enfant.Cours, TypeFamilleLigneCours::Pere);
    ASSERT_NE(enfant.Cours, TypeFamilleLigneCours::Simple);
    EXPECT_TRUE(CelluleCoursObligatoire(enfant, C::ColCoursDuree, false).Texte.isEmpty());
    ASSERT_FALSE(enfant.Ligne->JourHeure.isEmpty());
    EXPECT_EQ(CelluleCoursObligatoire(enfant, C::ColCoursJourHeure, false).Texte, enfant.Ligne->JourHeure);
    EXPECT_EQ(CelluleCoursObligatoire(enfant, C::ColCoursEtat, false).Image, NomImageEtatImprime(enfant.EtatCours));
    EXPECT_TRUE(CelluleCoursObligatoire(enfant, C::ColCoursEtat, true).Image.isEmpty());
    EXPECT_EQ(CelluleCoursObligatoire(enfant, C::ColCoursAppelOblig, false).Image, QStringLiteral("CocheVerte"));
    EXPECT_TRUE(CelluleCoursObligatoire(enfant, C::ColCoursMatiere, false).Retrait);
    EXPECT_FALSE(CelluleCoursObligatoire(Ligne(f.Monde.B.MathsA), C::ColCoursMatiere, false).Retrait);
}

TEST_F(CoursObligatoiresLignes, ColonnesOffertesEtTextesImprimes)
{
    using C = TypeColonneCours;
    const TypeImpressionCours& simple = Ligne(f.Monde.B.MathsA);
    // These columns can be chosen and print what the course list says of the course.
    int32_t dits = 0;
    for (const C c : {C::ColCoursPeriode, C::ColCoursPeriodeAnnuelle, C::ColCoursFamille, C::ColCoursMatiere, C::ColCoursClasse,
                      C::ColCoursCreateur, C::ColCoursCursus}) {
        EXPECT_TRUE(ColonneAutoriseeCoursObligatoire(c)) << int(c);
        const QString texte = CelluleCoursObligatoire(simple, c, false).Texte;
        EXPECT_EQ(texte, f.Textes().Texte(NomColonneCours(c), *simple.Ligne)) << int(c);
        // Counts the columns that give a text, since the equality above also holds when both sides
        // are empty.
        dits += texte.isEmpty() ? 0 : 1;
    }
    EXPECT_GE(dits, 2) << "the course's period and class at least";
    EXPECT_FALSE(ColonneAutoriseeCoursObligatoire(C::ColCoursEff));
    EXPECT_TRUE(CelluleCoursObligatoire(simple, C::ColCoursEff, false).Texte.isEmpty());
    EXPECT_FALSE(ColonneAutoriseeCoursObligatoire(C::ColCoursBidon));
    int obligatoires = 0;
    for (int32_t i = 0; i < NombreColonnesCoursImprimees; ++i)
        obligatoires += ColonneObligatoireCoursObligatoire(TypeColonneCours(i)) ? 1 : 0;
    EXPECT_EQ(obligatoires, 3);
}

TEST(CoursObligatoires, ColonnesQuiTiennentSurLaPage)
{
    struct Cas { const char* Nom; std::vector<int32_t> Largeurs; int32_t Visible; std::vector<int32_t> Attendu; };
    // Widths are taken from the left until the visible width is used up. In the second case 300 +
    // 500 leaves 200 of 1000, so the 400 column shrinks to 200 and the last is dropped; in the
    // third 300 + 700 leaves nothing, so the 100 column goes instead of staying at zero width.
    const Cas cas[] = {
        {"tout tient", {300, 500}, 1000, {300, 500}},
        {"la derniere retrecie", {300, 500, 400, 100}, 1000, {300, 500, 200}},
        {"atteindre le bord suffit a retrecir", {300, 700, 100}, 1000, {300, 700}},
        {"une seule trop large", {1500}, 1000, {1000}},
        {"rien", {}, 1000, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LargeursColonnesQuiTiennent(c.Largeurs, c.Visible), c.Attendu) << c.Nom;
}

// The children's band joins them and ends halfway down the family's last one, unless nothing
// follows it; a heading between the family and the next course does not count.
TEST(CoursObligatoires, LaBandeDesEnfantsSArreteAuMilieuDuDernier)
{
    using F = TypeFamilleLigneCours;
    enum : int { Cumul = -1 };
    struct Cas { const char* Nom; std::vector<int> Lignes; int32_t Rang; bool Moitie; };
    // Rang counts from 1: in the first case rank 2 is the middle child, in the second rank 3 is
    // the last child, with a simple course after it.
    const Cas cas[] = {
        {"un enfant suivi d'un enfant", {int(F::Pere), int(F::Fils), int(F::DernierFils), int(F::Simple)}, 2, false},
        {"le dernier avant un cours", {int(F::Pere), int(F::Fils), int(F::DernierFils), int(F::Simple)}, 3, true},
        {"le dernier avant une autre famille", {int(F::Pere), int(F::DernierFils), int(F::Pere), int(F::DernierFils)}, 2, true},
        {"le dernier de la liste", {int(F::Pere), int(F::Fils), int(F::DernierFils)}, 3, false},
        {"une rubrique avant le cours suivant", {int(F::Pere), int(F::DernierFils), Cumul, int(F::Simple)}, 2, true},
        {"une rubrique en fin de liste", {int(F::Pere), int(F::DernierFils), Cumul}, 2, false},
    };
    for (const Cas& c : cas) {
        TTableImpressionCours table;
        for (const int l : c.Lignes) {
            if (l == Cumul) {
                AjouterLigneCumulCours(table, QStringLiteral("rubrique"));
                continue;
            }
            table.Fenetre() = LigneFamilleObligatoire(F(l));
            table.Creer();
        }
        EXPECT_EQ(BandeFilsSurMoitieHaute(table, c.Rang), c.Moitie) << c.Nom;
    }
}
