// The course grid options: the three paint sets from the skin's colour set, the developers'
// colours switched on, and a hand-edited colour that is no number.
#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/grille/OptionsGrilleDebug.h"

#include "controls/skin/JeuxCouleurs.h"

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace orv {
namespace {

using Th = TypeThemeGrille;

// Three distinct values, so that a paint field filled from the wrong colour of the set fails its
// comparison.
TJeuxCouleurs JeuEssai()
{
    TJeuxCouleurs j;
    j.CouleurLight = 0xF0E0D0;
    j.CouleurClaire = 0xC0B0A0;
    j.CouleurFoncee = 0x403020;
    return j;
}

// A Qt message handler is a plain function and cannot capture a local, hence this shared list. It
// keeps its content from one test to the next, so a test clears it before listening.
QStringList& AvertissementsOptions()
{
    static QStringList a;
    return a;
}

void NoterAvertissement(QtMsgType AType, const QMessageLogContext& AContexte, const QString& AMessage)
{
    // The conversion to QByteArray makes this a comparison of texts; two char pointers would be
    // compared by address. Messages that do not match are dropped, as the former handler is not
    // called.
    if (AType == QtWarningMsg && QByteArray(AContexte.category) == "orv.options")
        AvertissementsOptions() << AMessage;
}

class OptionsGrilleCoursTest : public ::testing::Test
{
protected:
    // The debug record is shared by all the tests. Resetting it on both sides keeps colours
    // switched on by one test from reaching the next.
    void SetUp() override { OptionsGrilleDebug() = TypeOptionsGrilleDebug(); }
    void TearDown() override { OptionsGrilleDebug() = TypeOptionsGrilleDebug(); }
};

TEST_F(OptionsGrilleCoursTest, LesTroisJeuxSansCouleursDeDeveloppeur)
{
    TOptionsGrilleCours o(JeuEssai());
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEUR_LIGNES_GRILLE, 0x474747);
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEUR_LIGNES_GRILLE_SECONDAIRE, 0x474747);
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEUR_FOND_GRILLE, 0xF0E0D0);
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).FOND_LEGENDE_PLAGE, 0xC0B0A0);
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEUR_LEGENDE_HORAIRE, 0x403020);
    // Both sets are held to the same values, since permutation is a copy of diagnosis.
    for (Th t : {Th::cThemeDiag, Th::cThemePermutation}) {
        EXPECT_EQ(o.PaintTheme(t).COULEUR_LIGNES_GRILLE, 0x000000);
        EXPECT_EQ(o.PaintTheme(t).COULEUR_FOND_GRILLE, 0x808080);
        EXPECT_EQ(o.PaintTheme(t).COULEUR_HACHURE_ONGLET, 0xF0E0D0);
    }
    // ASSERT and not EXPECT: a shorter list must end the test before the indexed reads below.
    ASSERT_EQ(o.PaintTheme(Th::cThemeStd).COULEURS_INDISPOS.size(), 5u);
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEURS_INDISPOS[1], FaireAplat(0x7979D4, Qt::DiagCrossPattern));
    EXPECT_EQ(o.PaintTheme(Th::cThemeDiag).COULEURS_INDISPOS[4], FaireAplat(0xC0C0C0, Qt::BDiagPattern));
    // This size is the debug record's default, used here although the developers' colours are off.
    EXPECT_EQ(o.Taille.ROGNER_MEILLEURE_PLACE, 15);
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).ROGNER_MARGE_DIAGNOSTIC, 25);
    EXPECT_TRUE(o.Comportement.LibellesHorairesEditables);
    EXPECT_EQ(o.Diagnostic.COULEUR_MEILLEURE_PLACE, 0xFFFFFF);
    EXPECT_EQ(o.Diagnostic.COULEUR_CADRE_DIAGNOSTIC_INACTIF, 0xFFB793);
}

TEST_F(OptionsGrilleCoursTest, LaTailleDePoliceDesBlocsAtteintLesTroisJeux)
{
    TOptionsGrilleCours o(JeuEssai());
    o.SetTAILLE_POLICE_BLOC(11);
    for (Th t : {Th::cThemeStd, Th::cThemeDiag, Th::cThemePermutation})
        EXPECT_EQ(o.PaintTheme(t).TAILLE_POLICE_BLOC, 11);
    // A copy keeps them, with the standard theme.
    o.SetTheme(Th::cThemeDiag);
    const auto copie = o.Cloner();
    // The original was put on the diagnosis theme just before, so this can only come from Cloner
    // resetting the theme.
    EXPECT_EQ(copie->Theme(), Th::cThemeStd);
    EXPECT_EQ(copie->PaintTheme(Th::cThemePermutation).TAILLE_POLICE_BLOC, 11);
}

TEST_F(OptionsGrilleCoursTest, LesIndisposDeDiagnosticNeChangentQueDiagnosticEtPermutation)
{
    TypeOptionsGrilleDebug& d = OptionsGrilleDebug();
    d.AACouleurDebugActif = true;
    // The record has to be edited before the options are built, because the constructor reads it.
    // The two texts cover both notations: "$00FF00" is hexadecimal and "255" decimal, expected
    // below as 0x0000FF.
    d.INDISPO_PERIODETOTALE_DIAG = QStringLiteral("$00FF00");
    d.INDISPO_VOEUXPARTIELLE_DIAG = QStringLiteral("255");
    TOptionsGrilleCours o(JeuEssai());
    // The standard keys were not edited, and their defaults give the same fills as the built-in
    // list.
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEURS_INDISPOS[0], FaireAplat(0x7979D4, Qt::SolidPattern));
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEURS_INDISPOS[3], FaireAplat(0x84C984, Qt::DiagCrossPattern));
    // Entries 0 and 3 are the two edited keys. Only the colour comes from the text; the pattern is
    // fixed by the position.
    for (Th t : {Th::cThemeDiag, Th::cThemePermutation}) {
        EXPECT_EQ(o.PaintTheme(t).COULEURS_INDISPOS[0], FaireAplat(0x00FF00, Qt::SolidPattern));
        EXPECT_EQ(o.PaintTheme(t).COULEURS_INDISPOS[3], FaireAplat(0x0000FF, Qt::DiagCrossPattern));
    }
    // The developers' values of the standard set.
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEUR_FOND_GRILLE, 0xF2F9FF);
    // No debug key fills entry 4, so it keeps the default-built fill it got when the list was
    // sized.
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEURS_INDISPOS[4], TypeAplat{});
}

TEST_F(OptionsGrilleCoursTest, UneCouleurQuiNEstPasUnNombreGardeSaValeurIntegreeEtAvertit)
{
    TypeOptionsGrilleDebug& d = OptionsGrilleDebug();
    d.AACouleurDebugActif = true;
    d.COULEUR_LIGNES_GRILLE = QStringLiteral("gris foncé");
    // Looks like a hexadecimal number but ends in G, so the whole text must be rejected and not
    // read up to the bad digit.
    d.COULEUR_MEILLEURE_PLACE = QStringLiteral("$12345G");
    AvertissementsOptions().clear();
    // The handler is in place only while the constructor converts the texts, and the former one is
    // back before the checks, so a failing check cannot leave it installed.
    const QtMessageHandler avant = qInstallMessageHandler(NoterAvertissement);
    TOptionsGrilleCours o(JeuEssai());
    qInstallMessageHandler(avant);
    EXPECT_EQ(o.PaintTheme(Th::cThemeStd).COULEUR_LIGNES_GRILLE, 0x474747);
    EXPECT_EQ(o.Diagnostic.COULEUR_MEILLEURE_PLACE, 0xFFFFFF);
    // One warning for each bad text: the grid line colour is converted once, for the standard set,
    // and the copies convert nothing again. It is converted before the best-place colour, hence
    // its place at index 0 below.
    ASSERT_EQ(AvertissementsOptions().size(), 2);
    EXPECT_TRUE(AvertissementsOptions()[0].contains(QStringLiteral("COULEUR_LIGNES_GRILLE")));
}

TEST_F(OptionsGrilleCoursTest, LeWrapperLieLesVingtCinqCles)
{
    TOptionsWrapperGrilleDebug w;
    EXPECT_EQ(w.NomOptions(), QStringLiteral("Options Grille OV Debug"));
    w.Initialiser();
    EXPECT_EQ(w.NbOptions(), 25);
    EXPECT_EQ(w.CheminOption(0), QStringLiteral("AACouleurDebugActif"));
    // With 25 options the last index is 24; the first and last paths pin both ends of the order.
    EXPECT_EQ(w.CheminOption(24), QStringLiteral("ROGNER_MEILLEURE_PLACE"));
}

} // namespace
} // namespace orv
