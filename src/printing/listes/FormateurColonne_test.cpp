// The column formatter on a recorded 600-dpi page: proportional shrinking to the page, a column
// sized by its text and held to the page width, line breaking over a group of columns and over
// the page, and the canvas's styles kept through a measure.

#include "printing/listes/FormateurColonne.h"

#include "platform/rtl/Possede.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/PolicesEssai.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {

namespace {

// The page is declared before the canvas built on it, so the canvas is destroyed first.
class FormateurColonne : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no width is measured without
        // the test fonts.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // 4960 by 7016 pixels at 600 dpi is 210 by 297 mm, an A4 sheet.
        FPage = FairePossede<TPageEnregistree>(QSize(4960, 7016), 600);
        FCanevas = FairePossede<TCanevasImp>(*FPage);
        FPolice.Nom = QString::fromLatin1(test::FamillePoliceImpressionEssai);
        FPolice.PixelsParPouce = 600;
        FPolice.SetTaille(10);
    }

    Possede<TPageEnregistree> FPage;
    Possede<TCanevasImp> FCanevas;
    TPoliceCanevas FPolice;
};

TEST_F(FormateurColonne, ColumnsWiderThanThePageShrinkInProportion)
{
    struct Cas
    {
        long double Page;
        std::vector<long double> Avant;
        std::vector<long double> Apres;
        bool Change;
    };
    // The first case scales by 160 / 200 and the last by 60 / 120. The second fills the page
    // exactly and must answer false, which holds the comparison to "at least as wide" rather than
    // "wider".
    const std::vector<Cas> cas = {
        {160, {100, 50, 50}, {80, 40, 40}, true},
        {200, {100, 50, 50}, {100, 50, 50}, false},
        {250, {100, 50, 50}, {100, 50, 50}, false},
        {60, {30, 30, 60}, {15, 15, 30}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<double>(c.Page));
        TFormateurColonne f(*FCanevas);
        f.Initialiser(static_cast<int32_t>(c.Avant.size()), FPolice, c.Page);
        for (size_t i = 0; i < c.Avant.size(); ++i)
            f.SetLargeurColonne(static_cast<int32_t>(i), c.Avant[i]);
        EXPECT_EQ(f.ReduireColonnesEnProportionnelSurPage(), c.Change);
        for (size_t i = 0; i < c.Apres.size(); ++i)
            EXPECT_NEAR(static_cast<double>(f.LargeurColonne(static_cast<int32_t>(i))),
                        static_cast<double>(c.Apres[i]), 1e-9);
    }
}

TEST_F(FormateurColonne, ColumnTakesItsTextWidthUpToThePage)
{
    TFormateurColonne f(*FCanevas);
    f.Initialiser(2, FPolice, 40);
    EXPECT_EQ(f.NombreColonnes(), 2);
    EXPECT_EQ(f.LargeurColonne(0), 0);

    const QString court = QStringLiteral("Maths");
    ASSERT_TRUE(f.AdapterColonneSelonChaine(0, court));
    // Style 0 gives the same measure as the column got from the canvas's current styles, as long
    // as FPolice carries none.
    const long double attendu = f.LargeurChaineEnMM(court, 0) + 2 * f.GetMargeHorizontaleEnMM();
    EXPECT_NEAR(static_cast<double>(f.LargeurColonne(0)), static_cast<double>(attendu), 1e-9);
    EXPECT_GT(f.LargeurColonne(0), 0);
    EXPECT_LT(f.LargeurColonne(0), 40);

    const QString large = QStringLiteral("Sciences économiques et sociales, enseignement de spécialité");
    // Checks the premise first: the text alone exceeds the 40 mm page, even before its margins are
    // added.
    ASSERT_GT(f.LargeurChaineEnMM(large, 0), 40);
    EXPECT_FALSE(f.AdapterColonneSelonChaine(1, large));
    // An exact comparison works here because the page width itself is stored, not a computed
    // value.
    EXPECT_EQ(f.LargeurColonne(1), 40);
}

TEST_F(FormateurColonne, MeasuringInBoldPutsTheStylesBack)
{
    TFormateurColonne f(*FCanevas);
    f.Initialiser(1, FPolice, 100);
    // Set after Initialiser, which replaces the canvas's whole font. Italic differs both from the
    // bold being measured and from no style, so a reset to either would show up below.
    FCanevas->Police.Style = fsItalic;
    const QString texte = QStringLiteral("Histoire-Géographie");
    EXPECT_GT(f.LargeurChaineEnMM(texte, fsBold), f.LargeurChaineEnMM(texte, 0));
    EXPECT_EQ(FCanevas->Police.Style, fsItalic);
    // The margin is the width of "i", about 0.6 mm in 10 points.
    EXPECT_GT(f.GetMargeHorizontaleEnMM(), 0.3);
    EXPECT_LT(f.GetMargeHorizontaleEnMM(), 1.5);
}

TEST_F(FormateurColonne, BreakingHoldsTheLinesToTheGroupOfColumns)
{
    TFormateurColonne f(*FCanevas);
    f.Initialiser(3, FPolice, 100);
    f.SetLargeurColonne(0, 20);
    f.SetLargeurColonne(1, 15);
    f.SetLargeurColonne(2, 60);
    const QString texte = QStringLiteral("Dupont Durand Martin Bernard Thomas Petit Robert Richard");
    // Repeats the formatter's own steps, converting each column to pixels, summing, then removing
    // two margins, so that both sides round alike.
    const int32_t disponible = f.LargeurColonneEnPixels(0) + f.LargeurColonneEnPixels(1)
                               - 2 * f.MargeHorizontaleEnPixels();

    // The stale entry shows that the list is emptied before lines are added; otherwise the count
    // and the joined text below would not match.
    QStringList lignes{QStringLiteral("reste")};
    TEnsembleColonnes colonnes;
    colonnes.set(0).set(1);
    const int32_t n = f.DecomposerTexteSurColonnes(colonnes, texte, lignes, false, QStringLiteral(" "));
    EXPECT_GT(n, 1);
    EXPECT_EQ(n, lignes.size());
    // Joining with the separator gives the text back, so no word is lost or cut and the separator
    // is dropped where a line breaks.
    EXPECT_EQ(lignes.join(QLatin1Char(' ')), texte);
    for (const QString& l : lignes)
        EXPECT_LE(FCanevas->TextWidth(l), disponible) << l.toStdString();

    // The whole page holds it on one line; the text's own breaks are kept on demand.
    EXPECT_EQ(f.DecomposerTextePage(texte, QStringLiteral(" "), lignes, false), 1);
    // Both words would fit side by side on the 100 mm page, so the second line can only come from
    // the CR LF.
    EXPECT_EQ(f.DecomposerTextePage(QStringLiteral("Lundi\r\nMardi"), QStringLiteral(" "), lignes, true), 2);
    EXPECT_EQ(lignes, (QStringList{QStringLiteral("Lundi"), QStringLiteral("Mardi")}));
}

TEST_F(FormateurColonne, NoLineWhenTheColumnsLeaveNoWidthInsideTheMargins)
{
    TFormateurColonne f(*FCanevas);
    f.Initialiser(2, FPolice, 100);
    // The two columns add up to two margins less 0.05 mm, which is about one pixel at 600 dpi.
    // That puts the case right at the limit where the width left stops being positive.
    const long double deuxMarges = 2 * f.GetMargeHorizontaleEnMM();
    f.SetLargeurColonne(0, deuxMarges / 2);
    f.SetLargeurColonne(1, deuxMarges / 2 - 0.05L);
    QStringList lignes{QStringLiteral("reste")};
    TEnsembleColonnes colonnes;
    colonnes.set(0).set(1);
    EXPECT_EQ(f.DecomposerTexteSurColonnes(colonnes, QStringLiteral("Texte"), lignes, false, QStringLiteral(" ")), 0);
    // The earlier entry is gone even though no line was produced.
    EXPECT_TRUE(lignes.isEmpty());
    // No column chosen: no width at all.
    EXPECT_EQ(f.DecomposerTexteSurColonnes(TEnsembleColonnes(), QStringLiteral("Texte"), lignes, true,
                                           QStringLiteral(" ")),
              0);
}

} // namespace

} // namespace orv
