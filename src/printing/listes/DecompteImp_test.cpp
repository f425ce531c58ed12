// The counts of list print dialogs: equal by their totals, parts beyond 3 read as part 3, the
// texts of the parts of group and promotion lists in increasing order.

#include "printing/listes/DecompteImp.h"

#include "domain/enums/Enumerations.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

using namespace orv;

// Checks the count arithmetic by itself, then the texts built from the counts. The labels come
// from the translation dictionary, so the second test loads its own words first and compares whole
// sentences against them.
TEST(DecompteImp, EgalParLeTotal)
{
    TypeDecompteImp a, b;
    a.Affecter(3, 0, 0, 0);
    b.Affecter(1, 1, 1, 0);
    // 3+0+0+0 and 1+1+1+0 both make 3, although the parts differ.
    EXPECT_TRUE(a.EstEgal(b));
    // Part 3 goes from 0 to 1, which brings the total to 4 against 3.
    b.SetDecompte(3, 1);
    EXPECT_FALSE(a.EstEgal(b));
    // Part 7 is read as part 3, just set to 1.
    EXPECT_EQ(b.GetDecompte(7), 1u);
    b.SetDecompte(9, 5);
    EXPECT_EQ(b.FDecompte[3], 5u);
    // The parts stand at 1, 1, 1 and 5 here; were the last three not cleared, the total would be
    // 11 instead of 4.
    b.Initialiser(4);
    EXPECT_EQ(b.Total(), 4u);
    EXPECT_EQ(b.GetDecompte(0), 4u);
}

TEST(DecompteImp, TextesDesParties)
{
    test::TTraductionsEssai traductions;
    // An assertion that stops the test: without these words the comparisons below would fail for a
    // reason foreign to the counts.
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstRegroupement"), QStringLiteral("regroupement")},
                                     {QStringLiteral("SupConstRegroupements"), QStringLiteral("regroupements")},
                                     {QStringLiteral("SupConstDiplome1"), QStringLiteral("diplôme")},
                                     {QStringLiteral("SupConstDiplomes1"), QStringLiteral("diplômes")},
                                     {QStringLiteral("SupConstTd2"), QStringLiteral("TD")},
                                     {QStringLiteral("SupConstOption2"), QStringLiteral("option")},
                                     {QStringLiteral("SupConstOptions2"), QStringLiteral("options")}}));
    const auto tout = TypeChoixDonneesImp::impTout;
    const QString tiret = QStringLiteral(" - ");
    TypeDecompteDonneesImp d;
    // The 1 calls for a singular label, and the 0 must vanish together with its separator.
    d.GetDecompteChoix(tout).Affecter(2, 1, 0, 3);
    struct TCas
    {
        const char* Nom;
        TypeGenreListe Genre;
        bool AvecPremier;
        const char* Attendu;
    };
    // The same four counts read differently by list: part 0 is groupings for a group list and
    // diplomas for a promotion list, while a student list has no labelled parts and gives an empty
    // text.
    const TCas cas[] = {
        {"groupes", TypeGenreListe::GL_Groupe, true, "2 regroupements - 1 diplôme - 3 options"},
        {"groupes sans la première partie", TypeGenreListe::GL_Groupe, false, "1 diplôme - 3 options"},
        {"promotions", TypeGenreListe::GL_Classe, true, "2 diplômes - 1 TD - 3 options"},
        {"étudiants", TypeGenreListe::GL_Eleve, true, ""},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TexteDecomptes(d, c.Genre, tout, tiret, c.AvecPremier), QString::fromUtf8(c.Attendu)) << c.Nom;
    // Nothing counted, nothing written; the selection is another count.
    EXPECT_TRUE(TexteDecomptes(d, TypeGenreListe::GL_Groupe, TypeChoixDonneesImp::impSelection, tiret, true).isEmpty());
    // One part alone, without separator; a TD count keeps its one word.
    TypeDecompteDonneesImp seul;
    seul.GetDecompteChoix(tout).SetDecompte(2, 4);
    EXPECT_EQ(TexteDecomptes(seul, TypeGenreListe::GL_Groupe, tout, tiret, true), QStringLiteral("4 TD"));
    EXPECT_EQ(LibelleDecompte(1, 3), QStringLiteral("TD"));
    EXPECT_EQ(LibelleDecompte(0, 1), QString());
    // Kind 5 has no label, even with a count that is not 0.
    EXPECT_EQ(LibelleDecompte(2, 5), QString());
    seul.Vider();
    EXPECT_EQ(seul.GetDecompteChoix(tout).Total(), 0u);
}
