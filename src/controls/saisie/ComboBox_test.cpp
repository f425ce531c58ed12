#include "controls/saisie/SXbsPopupListBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>

namespace orv {

namespace {

// A text at least that many pixels wide in the list's font.
QString TexteDeLargeur(const TSXbsSkinComboBox& ABoite, int ALargeur)
{
    const QFontMetrics mesures(ABoite.ListBox().font());
    QString texte;
    while (mesures.horizontalAdvance(texte) < ALargeur)
        texte += QLatin1Char('W');
    return texte;
}

struct Compteurs
{
    int Change = 0;
    int Click = 0;
    QStringList Ordre;
};

void Brancher(TSXbsSkinComboBox& ABoite, Compteurs& ACompteurs)
{
    ABoite.OnChange = [&ACompteurs] {
        ++ACompteurs.Change;
        ACompteurs.Ordre << QStringLiteral("change");
    };
    ABoite.OnClick = [&ACompteurs] {
        ++ACompteurs.Click;
        ACompteurs.Ordre << QStringLiteral("click");
    };
}

TEST(ComboBox, ListeLimiteeATroisFoisLaLargeurDeLaBoite)
{
    TSXbsSkinComboBox boite;
    boite.resize(100, 17);
    boite.addItem(QStringLiteral("court"));
    boite.addItem(TexteDeLargeur(boite, 400));
    EXPECT_GE(boite.CalcListWidth(), 420);
    EXPECT_EQ(boite.LargeurListe(), 300);

    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
    boite.showPopup();
    EXPECT_EQ(boite.ListBox().window()->width(), 300);
    boite.hidePopup();
}

TEST(ComboBox, ListeDeLaLargeurDeLaBoiteQuandLesElementsSontEtroits)
{
    TSXbsSkinComboBox boite;
    boite.resize(100, 17);
    boite.addItem(QStringLiteral("a"));
    boite.addItem(QStringLiteral("bb"));
    ASSERT_LT(boite.CalcListWidth(), 80);
    EXPECT_EQ(boite.LargeurListe(), 0);
}

TEST(ComboBox, BarreDeDefilementAjouteeQuandLaListeDefile)
{
    TSXbsSkinComboBox boite;
    boite.resize(100, 17);
    boite.SetDropDownCount(8);
    const QString large = TexteDeLargeur(boite, 130);
    boite.addItem(large);
    const int sansBarre = boite.CalcListWidth();
    ASSERT_LT(sansBarre, 250);
    EXPECT_EQ(boite.LargeurListe(), sansBarre);
    for (int i = 0; i < 8; ++i)
        boite.addItem(QString::number(i));
    EXPECT_EQ(boite.LargeurListe(), sansBarre + boite.ListBox().verticalScrollBar()->sizeHint().width());
}

TEST(ComboBox, RechercheEtSelectionSansCasse)
{
    TSXbsSkinComboBox boite;
    boite.addItems({QStringLiteral("Lundi"), QStringLiteral("Mardi")});
    EXPECT_EQ(boite.FindItem(QStringLiteral("mardi")), 1);
    EXPECT_EQ(boite.FindItem(QStringLiteral("Mar")), -1);
    EXPECT_EQ(boite.SelectItem(QStringLiteral("MARDI")), 1);
    EXPECT_EQ(boite.ItemIndex(), 1);
    EXPECT_EQ(boite.SelectItem(QStringLiteral("Jeudi")), -1);
    EXPECT_EQ(boite.ItemIndex(), 1);
}

TEST(ComboBox, InitialisationsSansEvenementsEtChangeIndexUneFoisChacun)
{
    TSXbsSkinComboBox boite;
    Compteurs compteurs;
    Brancher(boite, compteurs);
    boite.InitAddStrComboBox(QStringLiteral("un"));
    boite.InitAddStrComboBox(QStringLiteral("deux"));
    boite.InitIndex(1);
    boite.InitClear();
    EXPECT_EQ(compteurs.Change, 0);
    EXPECT_EQ(compteurs.Click, 0);
    EXPECT_EQ(boite.count(), 0);
    EXPECT_EQ(boite.ItemIndex(), -1);

    boite.InitAddStrComboBox(QStringLiteral("un"));
    boite.InitAddStrComboBox(QStringLiteral("deux"));
    boite.ChangeIndex(1);
    EXPECT_EQ(compteurs.Ordre, QStringList({"change", "click"}));
    EXPECT_EQ(boite.ItemIndex(), 1);

    // Outside the Init operations a change of selection by code fires OnChange.
    boite.SetItemIndex(0);
    EXPECT_EQ(compteurs.Change, 2);
    EXPECT_EQ(compteurs.Click, 1);
}

TEST(ComboBox, ContourEnEscalier)
{
    const QRegion region = TSXbsSkinComboBox::RegionContour(QSize(20, 17));
    // Left corners: two pixels on the edge row, one on the next.
    EXPECT_FALSE(region.contains(QPoint(1, 0)));
    EXPECT_TRUE(region.contains(QPoint(2, 0)));
    EXPECT_FALSE(region.contains(QPoint(0, 1)));
    EXPECT_TRUE(region.contains(QPoint(1, 1)));
    EXPECT_FALSE(region.contains(QPoint(1, 16)));
    EXPECT_FALSE(region.contains(QPoint(0, 15)));
    EXPECT_TRUE(region.contains(QPoint(0, 14)));
    // Right corners: three, two, one.
    EXPECT_FALSE(region.contains(QPoint(17, 0)));
    EXPECT_TRUE(region.contains(QPoint(16, 0)));
    EXPECT_FALSE(region.contains(QPoint(18, 1)));
    EXPECT_TRUE(region.contains(QPoint(17, 1)));
    EXPECT_FALSE(region.contains(QPoint(19, 2)));
    EXPECT_TRUE(region.contains(QPoint(18, 2)));
    EXPECT_TRUE(region.contains(QPoint(19, 3)));
    EXPECT_FALSE(region.contains(QPoint(17, 16)));
    EXPECT_FALSE(region.contains(QPoint(19, 14)));
}

} // namespace

} // namespace orv
