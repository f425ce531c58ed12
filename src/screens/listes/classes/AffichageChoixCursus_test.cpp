// The pick list of one cursus: the lines offered (the empty choice first, the visible cursus by
// sort field, name ignoring case and number) and the answers of the modal box.

#include "screens/listes/classes/AffichageChoixCursus.h"

#include "business/testing/BaseEssaiCursus.h"
#include "controls/selection/SXSelec.h"
#include "domain/cursus/Cursus.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/testing/BoiteSelectionEssai.h"
#include "users/parametres/ChampsTri.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

// Gives each test its own base, user settings and set of hidden cursus, so that each expected list
// holds just what the test creates, plus the empty choice.
class ChoixUnCursus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstAucun1", "aucun"}, {"SupConstCursus1", "Cursus"}}));
    }
    uint32_t Cursus(const QString& ALibelle, const QString& ACode) { return F.Cursus(ALibelle, ACode); }
    std::vector<uint32_t> Numeros(TAffichageChoixCursus& ATable)
    {
        // Lines run from 1 to the count inclusive, unlike the rows of the box.
        std::vector<uint32_t> n;
        for (uint32_t l = 1; l <= ATable.NombreLignes(); ++l)
            n.push_back(ATable.GetNoCursusDeLigne(l));
        return n;
    }
    // Answers the next pick list that shows: the row to validate, or -1 to close it.
    void RepondreChoixCursus(int32_t ARow) { test::RepondreALaBoiteDeSelection(Garde, ARow, Vu); }

    test::TTraductionsEssai Traductions;
    test::TBaseEssaiCursus F;
    test::TParametresUtilisateurEssai P;
    std::set<uint32_t> Masques;
    // Declared after the base, the settings and the hidden set, which it uses. The filter reads
    // Masques at each call, so a test can fill it after construction.
    TContexteCursus C{*F.Base, P, [this](uint32_t n) { return Masques.count(n) == 0; }};
    QObject Garde;
    bool Vu = false;
};

TEST_F(ChoixUnCursus, LeChoixVideDAbordPuisLesCursusVisiblesTries)
{
    // Codes in the order of the names and numbers, so that either sort field gives the same order.
    const uint32_t master = Cursus(QStringLiteral("master"), QStringLiteral("C"));
    // Two cursus share a label, so under the label sort they tie on rank and on name, and the
    // number has to decide.
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("B1"));
    const uint32_t licence2 = Cursus(QStringLiteral("Licence"), QStringLiteral("B2"));
    const uint32_t cache = Cursus(QStringLiteral("Caché"), QStringLiteral("A"));
    // Hidden in both cases below; P.Filtrage alone decides whether that counts.
    Masques = {cache};

    struct Cas
    {
        const char* Nom;
        bool Filtrage;
        std::vector<uint32_t> Attendus;
    };
    const Cas cas[] = {
        // Same name: by number; "Licence" before "master" whatever the case.
        {"sans filtrage", false, {0, cache, licence, licence2, master}},
        {"avec filtrage", true, {0, licence, licence2, master}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Must be set before Initialiser, which applies the filter while it fills the lines.
        P.Filtrage = c.Filtrage;
        TAffichageChoixCursus t(C);
        t.Initialiser();
        EXPECT_EQ(Numeros(t), c.Attendus);
        TypeAffChoixCursus vide;
        t.GetArticleDeLigne(1, vide);
        EXPECT_EQ(vide.Cursus, QStringLiteral("aucun"));
        EXPECT_EQ(t.GetNoCursusDeLigne(99), 0u);
    }
}

TEST_F(ChoixUnCursus, LeContenuDonneLesTextesEtLeChoix)
{
    // Created before the content, whose constructor reads the base once; a later cursus would not
    // show.
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
    TContenuSelecCursus contenu(C);
    TTableauEntiers plus, moins;
    int32_t n = 0;
    // With no box given, the row comes from the stored choice alone.
    EXPECT_FALSE(contenu.RecalculerChoix(nullptr, plus, moins, n, false));
    // The empty choice and Licence.
    EXPECT_EQ(n, 2);
    EXPECT_EQ(plus, TTableauEntiers{0}) << "nothing chosen: the empty line";
    QFont police;
    int32_t brosse = 0;
    QRect rect;
    uint32_t format = 0;
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, -1, false, police, brosse, rect, format, 0), QStringLiteral("Cursus"));
    EXPECT_EQ(contenu.GetTexte(nullptr, 0, 0, false, police, brosse, rect, format, 0), QStringLiteral("aucun"));
    EXPECT_TRUE(contenu.ValiderSelection(nullptr, {1}, {}));
    EXPECT_EQ(contenu.Selection(), licence);
    EXPECT_TRUE(contenu.RecalculerChoix(nullptr, plus, moins, n, false) == false && plus == TTableauEntiers{1})
        << "the current choice's row comes back";
    // Validating with no row selected drops the earlier choice of Licence.
    EXPECT_TRUE(contenu.ValiderSelection(nullptr, {}, {}));
    EXPECT_EQ(contenu.Selection(), 0u);
}

TEST_F(ChoixUnCursus, BoiteModale)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"), QStringLiteral("L"));
    struct Cas
    {
        const char* Nom;
        int32_t Ligne;
        bool Reponse;
        uint32_t Cursus;
    };
    // Choosing no cursus and closing the box both give 0; only the returned bool tells them apart.
    for (const Cas& c : {Cas{"aucun", 0, true, 0}, Cas{"licence", 1, true, licence}, Cas{"fermée", -1, false, 0}}) {
        SCOPED_TRACE(c.Nom);
        // Reset for each case, so a box that fails to show is noticed every time.
        Vu = false;
        // The answer is arranged before the call, which returns only once the modal box has ended.
        RepondreChoixCursus(c.Ligne);
        // A value no case expects, proving that the call overwrites it even when the box is
        // closed.
        uint32_t cursus = 12345;
        EXPECT_EQ(SelectionnerUnCursus(C, cursus), c.Reponse);
        EXPECT_TRUE(Vu);
        EXPECT_EQ(cursus, c.Cursus);
    }
}

} // namespace
} // namespace orv
