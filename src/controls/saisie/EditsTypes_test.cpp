#include "controls/saisie/SXEditEntier.h"
#include "controls/saisie/SXEditHeure.h"
#include "controls/saisie/SXEditReel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

namespace orv {

namespace {

void Quitter(QWidget& AChamp)
{
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&AChamp, &sortie);
}

struct CasEntier
{
    const char* FNom;
    bool FSigne;
    int FMin;
    int FMax;
    const char* FFrappe;
    const char* FTexte;
    bool FDansBornes;
};

class EditEntier : public ::testing::TestWithParam<CasEntier>
{
};

TEST_P(EditEntier, FrappeFiltreeParLesBornes)
{
    const CasEntier& cas = GetParam();
    TSXEditEntier edit;
    edit.Init(cas.FSigne, cas.FMin, cas.FMax);
    edit.clear();
    QTest::keyClicks(&edit, QString::fromUtf8(cas.FFrappe));
    EXPECT_EQ(edit.text(), QString::fromUtf8(cas.FTexte));
    EXPECT_EQ(edit.VerifierMinMax(), cas.FDansBornes);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EditEntier,
    ::testing::Values(
        // Bounds both non-negative refuse the minus sign whatever the sign argument says.
        CasEntier{"MoinsRefuse", true, 5, 20, "-7", "7", true},
        CasEntier{"HorsBornesTapable", true, 5, 20, "25", "25", false},
        CasEntier{"TroisChiffresRefuses", true, 5, 20, "250", "25", false},
        CasEntier{"MoinsEnTeteSeulement", true, -50, 100, "6-0-", "60", true},
        CasEntier{"NegatifHorsBornes", true, -50, 100, "-60", "-60", false},
        CasEntier{"NegatifTropLong", true, -50, 100, "-500", "-50", true},
        CasEntier{"PositifSurLaBorneHaute", true, -50, 100, "1000", "100", true},
        CasEntier{"BornesEgalesSansLimite", false, 0, 0, "123456789", "123456789", true},
        CasEntier{"LettresRefusees", false, 0, 0, "1a2", "12", true}),
    [](const auto& AInfo) { return std::string(AInfo.param.FNom); });

TEST(EditEntierValeur, TexteVideMontreLaDerniereValeur)
{
    TSXEditEntier edit;
    edit.Init(false, 0, 100);
    int changements = 0;
    edit.OnChange = [&] { ++changements; };
    edit.SetValue(42);
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "42");
    EXPECT_EQ(edit.Value(), 42);
    EXPECT_GE(changements, 2);
    QTest::keyClicks(&edit, "7");
    EXPECT_EQ(edit.Value(), 427);
    EXPECT_FALSE(edit.VerifierMinMax());
}

TEST(EditEntierValeur, TexteColleInvalideRemplace)
{
    TSXEditEntier edit;
    edit.SetValue(3);
    edit.setText("12x");
    EXPECT_EQ(edit.text(), "3");
    edit.setText("-");
    EXPECT_EQ(edit.text(), "-");
    EXPECT_EQ(edit.Value(), 3);
}

TEST(EditEntierValeur, MarqueurDeValeursMultiples)
{
    TSXEditEntier edit;
    edit.SetValue(9);
    edit.SpecifieValeurMultiple();
    EXPECT_EQ(edit.text(), "XXX");
    EXPECT_TRUE(edit.ValeurMultiple());
    EXPECT_EQ(edit.Value(), 0);
    // The marker stays when the field is left; its letters cannot be typed.
    Quitter(edit);
    EXPECT_EQ(edit.text(), "XXX");
    edit.end(false);
    QTest::keyClicks(&edit, "x");
    EXPECT_EQ(edit.text(), "XXX");
    // A rewrite from the value leaves the marker state.
    edit.SetValue(4);
    EXPECT_FALSE(edit.ValeurMultiple());
    edit.SpecifieValeurMultiple(QStringLiteral("Divers"));
    EXPECT_EQ(edit.text(), "Divers");
    edit.SetValue(1);
    edit.SpecifieValeurMultiple();
    EXPECT_EQ(edit.text(), "Divers");
}

TEST(EditReelValeur, MarqueurDeValeursMultiples)
{
    TSXEditReel edit;
    edit.SpecifieValeurMultiple();
    EXPECT_TRUE(edit.ValeurMultiple());
    edit.SpecifieValeurMultiple(QStringLiteral("xxx"));
    EXPECT_TRUE(edit.ValeurMultiple());
    edit.SetValue(2);
    EXPECT_FALSE(edit.ValeurMultiple());
}

struct CasReel
{
    const char* FNom;
    int FDecimales;
    const char* FFrappe;
    const char* FTexte;
    const char* FTexteApresSortie;
};

class EditReel : public ::testing::TestWithParam<CasReel>
{
};

TEST_P(EditReel, FrappeEtSortie)
{
    const CasReel& cas = GetParam();
    TSXEditReel edit;
    edit.Init(false, 0, 99, cas.FDecimales);
    edit.clear();
    QTest::keyClicks(&edit, QString::fromUtf8(cas.FFrappe));
    EXPECT_EQ(edit.text(), QString::fromUtf8(cas.FTexte));
    Quitter(edit);
    EXPECT_EQ(edit.text(), QString::fromUtf8(cas.FTexteApresSortie));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EditReel,
    ::testing::Values(
        // The point typed becomes the French decimal comma.
        CasReel{"PointDevientVirgule", 2, "12.5", "12,5", "12,50"},
        CasReel{"TroisiemeDecimaleRefusee", 2, "12,345", "12,34", "12,34"},
        CasReel{"SecondSeparateurRefuse", 2, "1,2,3", "1,23", "1,23"},
        CasReel{"CentRefuse", 2, "100", "10", "10,00"},
        CasReel{"MoinsRefuse", 2, "-3", "3", "3,00"},
        CasReel{"SansDecimalesFormeCourte", 0, "1,2345", "1,2345", "1,2345"}),
    [](const auto& AInfo) { return std::string(AInfo.param.FNom); });

TEST(EditReelValeur, SansBornesToutesLesDecimales)
{
    TSXEditReel edit;
    edit.Init(true, 0, 0, 0);
    edit.clear();
    QTest::keyClicks(&edit, "-1234,56789");
    EXPECT_EQ(edit.text(), "-1234,56789");
    EXPECT_DOUBLE_EQ(edit.Value(), -1234.56789);
    EXPECT_TRUE(edit.VerifierMinMax());
}

TEST(EditReelValeur, TexteVideMontreLaDerniereValeur)
{
    TSXEditReel edit;
    edit.Init(false, 0, 99, 2);
    edit.SetValue(7.5);
    EXPECT_EQ(edit.text(), "7,50");
    edit.clear();
    EXPECT_EQ(edit.text(), "7,50");
    EXPECT_DOUBLE_EQ(edit.Value(), 7.5);
}

class EditHeure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FEdit.SetValeur(0);
        FEdit.setCursorPosition(0);
    }
    TSXEditHeure FEdit;
};

TEST_F(EditHeure, SeptEnPremierDonne23Heures)
{
    EXPECT_EQ(FEdit.displayText(), "00:00");
    QTest::keyClicks(&FEdit, "7");
    EXPECT_EQ(FEdit.displayText(), "23:00");
}

TEST_F(EditHeure, DeuxPuisCinqRefuse)
{
    QTest::keyClicks(&FEdit, "25");
    EXPECT_EQ(FEdit.displayText(), "20:00");
}

TEST_F(EditHeure, SixEnPremiereMinuteRefuse)
{
    FEdit.setCursorPosition(3);
    QTest::keyClicks(&FEdit, "6");
    EXPECT_EQ(FEdit.displayText(), "00:00");
    QTest::keyClicks(&FEdit, "5");
    EXPECT_EQ(FEdit.displayText(), "00:50");
}

TEST_F(EditHeure, LectureDeLaValeur)
{
    FEdit.setText("08:30");
    EXPECT_DOUBLE_EQ(FEdit.Valeur(), 510.0 / 1440.0);
    FEdit.setText("");
    EXPECT_DOUBLE_EQ(FEdit.Valeur(), 0.0);
    EXPECT_EQ(FEdit.displayText(), "00:00");
}

TEST_F(EditHeure, SeparateurChoisi)
{
    FEdit.SetSeparateurHeure(QLatin1Char('h'));
    FEdit.SetValeur(510.0 / 1440.0);
    EXPECT_EQ(FEdit.displayText(), "08h30");
    EXPECT_DOUBLE_EQ(FEdit.Valeur(), 510.0 / 1440.0);
}

TEST_F(EditHeure, FiltreRemplacable)
{
    int appels = 0;
    FEdit.OnKeyPress = [&](QChar&) { ++appels; return true; };
    QTest::keyClicks(&FEdit, "7");
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(FEdit.displayText(), "70:00");
}

} // namespace

} // namespace orv
