/*
 * Drives the skinned combo box as a user and as code would, and checks its drop-down list, its
 * events and its outline. The width tests compare the width the items need with the width the list
 * is given, and depend on fonts, so they build their texts by measuring. The later tests turn on
 * the list being made late: settings given to the box earlier must be found in the list once it
 * exists, and nothing before the first need may create it. Tests that click or drop the list down
 * first wait for the window to be exposed.
 */
#include "controls/saisie/SXbsPopupListBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTest>

#include <functional>
#include <vector>

namespace orv {

namespace {

// A text at least that many pixels wide in the list's font.
QString TexteDeLargeur(const TSXbsSkinComboBox& ABoite, int ALargeur)
{
    // Measured in the list's font, not the box's, since the list's width is what the tests work
    // on. The text may pass the asked width by up to one "W"; a width of zero or less gives an
    // empty text.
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
    // The counts alone cannot tell which event came first, so each handler also writes its name
    // here.
    QStringList Ordre;
};

void Brancher(TSXbsSkinComboBox& ABoite, Compteurs& ACompteurs)
{
    // The handlers write into the caller's counters through a reference, so the values can be read
    // directly after each operation.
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
    // The item is at least 400 pixels wide and the list adds 20 around the text. The width needed
    // thus passes the limit of 3 x 100 = 300, which is the width given.
    EXPECT_GE(boite.CalcListWidth(), 420);
    EXPECT_EQ(boite.LargeurListe(), 300);

    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
    boite.showPopup();
    // The width is also read from the popup window itself, as LargeurListe alone would not prove
    // that the window follows it.
    EXPECT_EQ(boite.ListBox().window()->width(), 300);
    boite.hidePopup();
}

TEST(ComboBox, ListeDeLaLargeurDeLaBoiteQuandLesElementsSontEtroits)
{
    TSXbsSkinComboBox boite;
    boite.resize(100, 17);
    boite.addItem(QStringLiteral("a"));
    boite.addItem(QStringLiteral("bb"));
    // A precondition that depends on the font: the items must really be narrower than the box. The
    // answer 0 then means that the list needs no width of its own and takes the box's.
    ASSERT_LT(boite.CalcListWidth(), 80);
    EXPECT_EQ(boite.LargeurListe(), 0);
}

TEST(ComboBox, BarreDeDefilementAjouteeQuandLaListeDefile)
{
    TSXbsSkinComboBox boite;
    boite.resize(100, 17);
    boite.SetDropDownCount(8);
    // At least 130 pixels of text, so about 150 with the margin: wider than the box, which keeps
    // the answer from being 0.
    const QString large = TexteDeLargeur(boite, 130);
    boite.addItem(large);
    const int sansBarre = boite.CalcListWidth();
    // Leaves 50 pixels below the limit of 300, room for the scroll bar; nearer to the limit, the
    // width would be cut and the sum below would not hold.
    ASSERT_LT(sansBarre, 250);
    EXPECT_EQ(boite.LargeurListe(), sansBarre);
    // One wide item and eight digits make nine rows for eight shown, so the list scrolls. The
    // digits are narrower than the first item and do not change the width of the text.
    for (int i = 0; i < 8; ++i)
        boite.addItem(QString::number(i));
    EXPECT_EQ(boite.LargeurListe(), sansBarre + boite.ListBox().verticalScrollBar()->sizeHint().width());
}

TEST(ComboBox, RechercheEtSelectionSansCasse)
{
    TSXbsSkinComboBox boite;
    boite.addItems({QStringLiteral("Lundi"), QStringLiteral("Mardi")});
    EXPECT_EQ(boite.FindItem(QStringLiteral("mardi")), 1);
    // The whole text must match, letter case aside; the start of an item is not enough.
    EXPECT_EQ(boite.FindItem(QStringLiteral("Mar")), -1);
    EXPECT_EQ(boite.SelectItem(QStringLiteral("MARDI")), 1);
    EXPECT_EQ(boite.ItemIndex(), 1);
    // A text that is not found gives -1 and leaves the selection where it was, on "Mardi".
    EXPECT_EQ(boite.SelectItem(QStringLiteral("Jeudi")), -1);
    EXPECT_EQ(boite.ItemIndex(), 1);
}

TEST(ComboBox, InitialisationsSansEvenementsEtChangeIndexUneFoisChacun)
{
    TSXbsSkinComboBox boite;
    Compteurs compteurs;
    Brancher(boite, compteurs);
    // The Init operations change the items and the selection without firing either event, so both
    // counters must still be 0 after all four calls.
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
    // ChangeIndex fires each event once, the change before the click.
    EXPECT_EQ(compteurs.Ordre, QStringList({"change", "click"}));
    EXPECT_EQ(boite.ItemIndex(), 1);

    // Outside the Init operations a change of selection by code fires OnChange.
    boite.SetItemIndex(0);
    // One change from ChangeIndex and one from SetItemIndex; the latter fires no click, so that
    // count stays at 1.
    EXPECT_EQ(compteurs.Change, 2);
    EXPECT_EQ(compteurs.Click, 1);
}

// A delegate that counts the items it paints.
class TDelegueCompte : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Mutable because paint is const in the base class.
    mutable int Peints = 0;
    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        ++Peints;
        QStyledItemDelegate::paint(APeintre, AOption, AIndex);
    }
};

// The list is made at the first drop-down, not with the box; whatever QComboBox was asked before
// (a delegate, its own view, a font, a model column) holds in the list that drops down at the click.
TEST(ComboBox, ListeFaiteALaPremiereOuvertureAvecCeQuiEtaitDemandeAvant)
{
    // Avant runs before the box is shown, and Verifier once its list has dropped down. The checks
    // common to all cases are in the loop.
    struct TCas
    {
        const char* Nom;
        std::function<void(TSXbsSkinComboBox&)> Avant;
        std::function<void(TSXbsSkinComboBox&)> Verifier;
    };
    // Shared by the two functions of the "delegue" case through a reference: the first sets it,
    // the second reads it, so their order matters.
    TDelegueCompte* delegue = nullptr;
    const std::vector<TCas> cas = {
        {"rien", [](TSXbsSkinComboBox&) {}, [](TSXbsSkinComboBox&) {}},
        {"delegue",
         [&delegue](TSXbsSkinComboBox& ABoite) {
             delegue = FairePossede<TDelegueCompte>(&ABoite).release(); // owned by the box
             ABoite.setItemDelegate(delegue);
         },
         [&delegue](TSXbsSkinComboBox& ABoite) {
             EXPECT_EQ(ABoite.ListBox().itemDelegate(), delegue);
             // Painting comes with the event loop, after the window is exposed. The wait gives it
             // up to 100 x 10 ms, about a second, and ends at the first item painted.
             for (int attente = 0; attente < 100 && delegue->Peints == 0; ++attente)
                 QTest::qWait(10);
             EXPECT_GT(delegue->Peints, 0);
         }},
        {"vue de QComboBox", [](TSXbsSkinComboBox& ABoite) { EXPECT_NE(ABoite.view(), nullptr); },
         [](TSXbsSkinComboBox&) {}},
        {"police",
         [](TSXbsSkinComboBox& ABoite) {
             QFont police = ABoite.font();
             // Made larger than the default, so that a list left in its default font fails the
             // check.
             police.setPointSize(police.pointSize() + 6);
             ABoite.setFont(police);
         },
         [](TSXbsSkinComboBox& ABoite) { EXPECT_EQ(ABoite.ListBox().font().pointSize(), ABoite.font().pointSize()); }},
        {"colonne",
         [](TSXbsSkinComboBox& ABoite) {
             // This model replaces the three texts added by the loop. Its two columns hold
             // different texts, so showing the wrong one is noticed; the model deletes its items
             // and the box deletes the model.
             auto* modele = new QStandardItemModel(3, 2, &ABoite);
             for (int rang = 0; rang < 3; ++rang) {
                 modele->setItem(rang, 0, new QStandardItem(QStringLiteral("clé %1").arg(rang)));
                 modele->setItem(rang, 1, new QStandardItem(QStringLiteral("libellé %1").arg(rang)));
             }
             ABoite.setModel(modele);
             ABoite.setModelColumn(1);
         },
         [](TSXbsSkinComboBox& ABoite) {
             EXPECT_EQ(ABoite.ListBox().modelColumn(), 1);
             EXPECT_EQ(ABoite.currentText(), QStringLiteral("libellé 0"));
         }},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new box for each case: a list made in one case must not serve the next.
        TSXbsSkinComboBox boite;
        boite.resize(120, 17);
        for (const char* texte : {"un", "deux", "trois"})
            boite.addItem(QString::fromLatin1(texte));
        c.Avant(boite);
        boite.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
        // A real click rather than showPopup, so that the path from the mouse to the list is
        // covered too.
        QTest::mouseClick(&boite, Qt::LeftButton, {}, boite.rect().center());
        TSXbsPopupListBox& liste = boite.ListBox();
        // QComboBox and the box must agree on a single view, even when view() was asked for before
        // the drop-down.
        EXPECT_EQ(boite.view(), &liste);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(liste.window()));
        EXPECT_TRUE(liste.isVisible());
        EXPECT_EQ(liste.model()->rowCount(), boite.count());
        c.Verifier(boite);
        boite.hidePopup();
    }
}

TEST(ComboBox, PasDeListeAvantSonPremierBesoin)
{
    TSXbsSkinComboBox boite;
    boite.addItem(QStringLiteral("un"));
    boite.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&boite));
    boite.repaint();
    // Adding an item, showing the box and painting it must all do without a list; any view would
    // be found here as a child of the box.
    EXPECT_TRUE(boite.findChildren<QAbstractItemView*>().isEmpty());
    // A letter typed searches the box's own list.
    QTest::keyClick(&boite, Qt::Key_U);
    EXPECT_EQ(boite.view(), &boite.ListBox());
    // Exactly one: no default view of QComboBox may remain beside the box's own list.
    EXPECT_EQ(boite.findChildren<QAbstractItemView*>().size(), 1);
}

// A font given before the box's first show (on the box or on the panel it stands in) makes no list:
// the list made at the drop-down has the box's font, and the box measures itself in it as a box
// made in that font from the start; a font given once shown reaches the list as well.
TEST(ComboBox, PoliceDonneeAvantOuApresLaPremiereApparition)
{
    struct TCas
    {
        const char* Nom;
        // The two flags cross when the font is given with where it is given, which makes the four
        // cases below.
        bool ApresApparition;
        bool SurLePanneau;
    };
    const TCas cas[] = {
        {"sur la boîte, avant", false, false},
        {"sur son panneau, avant", false, true},
        {"sur la boîte, apparue", true, false},
        {"sur son panneau, apparue", true, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QWidget panneau;
        panneau.resize(300, 60);
        auto* boite = FairePossede<TSXbsSkinComboBox>(&panneau).release(); // owned by the panel
        for (const char* texte : {"un", "deux", "trois quatre cinq"})
            boite->addItem(QString::fromLatin1(texte));
        QFont police = boite->font();
        police.setPointSize(police.pointSize() + 7);
        police.setBold(true);
        // On the panel, the font reaches the box through Qt's inheritance of fonts by child
        // widgets; on the box, it is set directly.
        const auto donner = [&] {
            if (c.SurLePanneau)
                panneau.setFont(police);
            else
                boite->setFont(police);
        };
        // In the late cases the box is shown and measured in its first font, so that a size kept
        // from then would differ from the control box's below.
        if (c.ApresApparition) {
            panneau.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));
            (void)boite->sizeHint();
        }
        donner();
        if (!c.ApresApparition) {
            EXPECT_TRUE(boite->findChildren<QAbstractItemView*>().isEmpty());
            panneau.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneau));
        }
        EXPECT_EQ(boite->font(), police);

        // The same box made in that font from the start.
        QWidget panneauTemoin;
        // The font is set before the box is made, so the control box never knew another one.
        panneauTemoin.setFont(police);
        TSXbsSkinComboBox temoin(&panneauTemoin);
        for (int i = 0; i < boite->count(); ++i)
            temoin.addItem(boite->itemText(i));
        panneauTemoin.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panneauTemoin));
        EXPECT_EQ(boite->sizeHint(), temoin.sizeHint());

        boite->resize(150, boite->height());
        QTest::mouseClick(boite, Qt::LeftButton, {}, boite->rect().center());
        TSXbsPopupListBox& liste = boite->ListBox();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(liste.window()));
        EXPECT_EQ(liste.font(), police);
        // The popup window is checked as well as the list inside it, since a font may reach one
        // and not the other.
        EXPECT_EQ(liste.window()->font(), police);
        // The longest item sets the width: its text measured in the new font plus the margin of
        // 20. A measure kept from the old font would be smaller.
        EXPECT_EQ(boite->CalcListWidth(), QFontMetrics(police).horizontalAdvance(QStringLiteral("trois quatre cinq")) + 20);
        boite->hidePopup();
    }
}

TEST(ComboBox, ContourEnEscalier)
{
    // Pixels run from 0 to 19 across and from 0 to 16 down. Each step is checked on both sides,
    // the last pixel cut away and the first one kept.
    const QRegion region = TSXbsSkinComboBox::RegionContour(QSize(20, 17));
    // Left corners: two pixels on the edge row, one on the next.
    EXPECT_FALSE(region.contains(QPoint(1, 0)));
    EXPECT_TRUE(region.contains(QPoint(2, 0)));
    EXPECT_FALSE(region.contains(QPoint(0, 1)));
    EXPECT_TRUE(region.contains(QPoint(1, 1)));
    // The bottom corners mirror the top ones: row 16 is cut like row 0 and row 15 like row 1,
    // while row 14 is whole on the left.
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
    // The right corner takes three rows, so row 3 is the first to reach the last column.
    EXPECT_TRUE(region.contains(QPoint(19, 3)));
    EXPECT_FALSE(region.contains(QPoint(17, 16)));
    EXPECT_FALSE(region.contains(QPoint(19, 14)));
}

} // namespace

} // namespace orv
