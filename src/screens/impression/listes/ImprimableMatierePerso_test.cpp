// The personalised subjects print on a recording target, over a context answered in code:
// promotions 2nde A and 2nde B disagreeing on Maths ("XXX" in their common list, Algèbre and
// Calcul in a list each), the colour column and squares, and a long list continued on the next
// page with its heading repeated and the continuation text.

#include "screens/impression/listes/ImprimableMatierePerso.h"

#include "domain/matieres/Matiere.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/listes/ListeMatierePerso.h"
#include "screens/impression/listes/OptionsMatierePerso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <variant>

namespace orv {

namespace {

// The personalised subjects 21 and 22 stay out of Ordre, so their labels can reach a page only
// through the personalised column. These numbers also stay clear of 100 to 299, which the
// continued list adds.
constexpr uint32_t KImpPromoA = 10, KImpPromoB = 11;
constexpr uint32_t KImpMaths = 1, KImpHistoire = 2, KImpAlgebre = 21, KImpCalcul = 22;
// Differs from the colours of the other subjects in this fixture, so a fill in it can only come
// from Algèbre.
constexpr TColor KCouleurAlgebre = 0x0000A000;

// The context's functions capture the fixture and read Ordre and Matieres when they are called. A
// test may therefore add subjects after SetUp and the next run sees them, without building the
// context or the printable again.
struct ImprimableMatierePersoEssai : ::testing::Test
{
    void SetUp() override
    {
        // A fatal failure here leaves SetUp before Imprimable is set, and GoogleTest then skips
        // the test body, so the null pointer is not used.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        AjouterMatiere(KImpMaths, QStringLiteral("MAT"), QStringLiteral("Maths"), 0x00FF0000);
        AjouterMatiere(KImpHistoire, QStringLiteral("HIS"), QStringLiteral("Histoire"), 0x000000FF);
        AjouterMatiere(KImpAlgebre, QStringLiteral("ALG"), QStringLiteral("Algèbre"), KCouleurAlgebre);
        AjouterMatiere(KImpCalcul, QStringLiteral("CAL"), QStringLiteral("Calcul"), 0x00808080);
        Ordre = {KImpMaths, KImpHistoire};
        // Returns a copy of Ordre as it stands at the call, so later additions count.
        Contexte.MatieresOrdonnees = [this] { return Ordre; };
        Contexte.MatiereVisible = [](uint32_t) { return true; };
        Contexte.ACoursDansMatiere = [](uint32_t, uint32_t) { return true; };
        // Maths gives 21 for promotion 10 and 22 for promotion 11, while Histoire gives 0 for
        // both. Maths is thus the one subject on which the two promotions disagree, and the one
        // that can bring "XXX".
        Contexte.MatierePerso = [](uint32_t P, uint32_t M) {
            return M == KImpMaths ? (P == KImpPromoA ? KImpAlgebre : KImpCalcul) : 0u;
        };
        Contexte.NomPromotion = [](uint32_t P) {
            return P == KImpPromoA ? QStringLiteral("2nde A") : QStringLiteral("2nde B");
        };
        Contexte.NomDocument = [](uint32_t P) { return QStringLiteral("Promotion %1").arg(P); };
        // An unknown number gives false and leaves AArticle untouched; find is used so that asking
        // adds nothing to the map.
        Contexte.LireMatiere = [this](uint32_t M, TypeMatiere& AArticle) {
            const auto it = Matieres.find(M);
            if (it == Matieres.end())
                return false;
            AArticle = it->second;
            return true;
        };
        Contexte.NomMatiereListe = [this](uint32_t M) { return Matieres[M].Libelle; };
        Imprimable = &E.Rapport.CreerImprimable<TImprimableMatierePerso>(Contexte);
    }
    void AjouterMatiere(uint32_t ANumero, const QString& ACode, const QString& ALibelle, TColor ACouleur)
    {
        TypeMatiere m;
        m.CodeMatiere = ACode;
        m.Libelle = ALibelle;
        m.CouleurMatiere = ACouleur;
        Matieres[ANumero] = m;
    }
    // The texts of all pages in one list, in page order. Its contains() compares whole entries, so
    // a test must give the complete text of a cell or heading, not a piece of it.
    QStringList Textes() const
    {
        QStringList r;
        for (const TPageEnregistree& page : E.Cible.Pages)
            r << test::TextesPage(page);
        return r;
    }
    // Looks at fill operations alone: a text or a frame in the same colour does not count.
    bool Rempli(TColor ACouleur) const
    {
        for (const TPageEnregistree& page : E.Cible.Pages)
            for (const auto& op : page.Operations())
                if (const auto* r = std::get_if<TOpRemplissage>(&op); r && r->Couleur == ACouleur)
                    return true;
        return false;
    }

    test::TRapportEssai E;
    std::map<uint32_t, TypeMatiere> Matieres;
    std::vector<uint32_t> Ordre;
    TContexteMatieresPerso Contexte;
    TImprimableMatierePerso* Imprimable = nullptr;
};

} // namespace

// Runs the same printable twice, changing one option in between. Init is not repeated, so the
// second run also shows that the promotions handed in are kept from one run to the next.
TEST_F(ImprimableMatierePersoEssai, OneListForAllOrOneListEach)
{
    Imprimable->Init({KImpPromoA, KImpPromoB});
    ASSERT_TRUE(E.Cible.Lancer());
    QStringList textes = Textes();
    EXPECT_TRUE(textes.contains(QStringLiteral("2nde A, 2nde B"))) << textes.join(u'|').toStdString();
    EXPECT_TRUE(textes.contains(QStringLiteral("XXX")));
    EXPECT_FALSE(textes.contains(QStringLiteral("Algèbre")));
    for (const char* titre : {"Code", "Libellé", "Matières", "Affichée sous le libellé de", "Maths", "HIS"})
        EXPECT_TRUE(textes.contains(QString::fromUtf8(titre))) << titre;
    EXPECT_TRUE(Rempli(0x00FF0000)) << "the colour cell of Maths";

    Imprimable->OptionsMatierePerso().FUneListeParDiplome = true;
    // The checks for absent texts need this: the "XXX" of the first run would still be found among
    // the old pages.
    E.Cible.Pages.clear();
    ASSERT_TRUE(E.Cible.Lancer());
    textes = Textes();
    EXPECT_FALSE(textes.contains(QStringLiteral("XXX")));
    EXPECT_TRUE(textes.contains(QStringLiteral("2nde A")));
    EXPECT_TRUE(textes.contains(QStringLiteral("2nde B")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Algèbre")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Calcul")));
    EXPECT_TRUE(Rempli(KCouleurAlgebre)) << "the colour square of the personalised subject";
}

TEST_F(ImprimableMatierePersoEssai, AContinuedListRepeatsItsHeading)
{
    // 200 more subjects after Maths and Histoire make 202 rows, meant to overflow one page; the
    // size check below confirms that they do.
    for (uint32_t n = 100; n < 300; ++n) {
        AjouterMatiere(n, QStringLiteral("M%1").arg(n), QStringLiteral("Matière %1").arg(n), 0x00FFFFFF);
        Ordre.push_back(n);
    }
    Imprimable->Init({KImpPromoA});
    ASSERT_TRUE(E.Cible.Lancer());
    // Fatal on purpose, since Pages[1] is read just after.
    ASSERT_GE(E.Cible.Pages.size(), 2u);
    const QStringList premiere = test::TextesPage(E.Cible.Pages[0]);
    const QStringList seconde = test::TextesPage(E.Cible.Pages[1]);
    // Whole entries are compared, so "2nde A (suite)" would not satisfy this line; the two checks
    // together tell a first heading from a continued one.
    EXPECT_TRUE(premiere.contains(QStringLiteral("2nde A")));
    EXPECT_FALSE(premiere.contains(QStringLiteral("2nde A (suite)")));
    EXPECT_TRUE(seconde.contains(QStringLiteral("2nde A (suite)"))) << seconde.join(u'|').toStdString();
    EXPECT_TRUE(seconde.contains(QStringLiteral("Code")));
    // Every subject printed once.
    const QStringList textes = Textes();
    // The first, a middle and the last of the added subjects. A count of exactly 1 catches a row
    // lost at a page break as well as one printed on both sides of it.
    for (uint32_t n : {100u, 199u, 299u})
        EXPECT_EQ(textes.count(QStringLiteral("Matière %1").arg(n)), 1) << n;
}

TEST_F(ImprimableMatierePersoEssai, NoPromotionNothingToPrint)
{
    // An empty list of promotions is refused when the run is launched, by an exception, and not by
    // Init.
    Imprimable->Init({});
    EXPECT_ANY_THROW((void)E.Cible.Lancer());
}

} // namespace orv
