/*
 * Checks the skinned memo together with its separate vertical bar and its context menu, on a real
 * window set up by the MemoEssai fixture. Text, wheel events and bar values go in, and the results
 * are read back as first visible line, bar range and hidden state. The menu tests register a
 * filler in a dictionary shared between tests, so the MenuMemo fixture removes that entry before
 * and after each of them.
 */
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/IMenuMemo.h"
#include "controls/saisie/SXSkinMemo.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace orv {

namespace {

// Puts no newline after the last line, so for 1 or more the text has exactly ANombre lines:
// Lignes(2) gives "ligne 1" and "ligne 2".
QString Lignes(int ANombre)
{
    QStringList lignes;
    for (int i = 1; i <= ANombre; ++i)
        lignes << QStringLiteral("ligne %1").arg(i);
    return lignes.join(QLatin1Char('\n'));
}

// A form holding a memo and its bar beside it.
class MemoEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Fiche.resize(300, 200);
        Memo = test::CreerEnfant<TSXSkinMemo>(&Fiche);
        Memo->setGeometry(0, 0, 200, 100);
        // A size in pixels keeps the line height, and so the number of visible lines, from
        // depending on the screen's resolution.
        QFont police = Memo->font();
        police.setPixelSize(12);
        Memo->setFont(police);
        Barre = test::CreerEnfant<TSXbsSkinScrollBar>(Qt::Vertical, &Fiche);
        Barre->setGeometry(200, 0, 16, 100);
        // Hidden explicitly, so showing the form leaves it hidden and a bar that appears in a test
        // was shown by the memo.
        Barre->hide();
        Memo->SetVScrollBar(Barre);
        Fiche.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Fiche));
    }
    // Sends one wheel event straight to the viewport, aimed at the memo's centre. sendEvent
    // returns once the event is handled, so a test can check the line at once. A negative delta
    // scrolls towards the end of the text.
    void Molette(int ADelta)
    {
        const QPointF centre(Memo->width() / 2.0, Memo->height() / 2.0);
        QWheelEvent molette(centre, Memo->mapToGlobal(centre), QPoint(), QPoint(0, ADelta), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Memo->viewport(), &molette);
    }
    QWidget Fiche;
    TSXSkinMemo* Memo = nullptr;
    TSXbsSkinScrollBar* Barre = nullptr;
};

TEST(Memo, LignesVisiblesParHauteurDeTexte)
{
    // Only whole lines count: 40 / 14 gives 2 and 42 / 14 gives exactly 3. A text height of 0 must
    // still give 1, without dividing by it.
    EXPECT_EQ(TSXSkinMemo::NombreLignesVisibles(40, 14), 2);
    EXPECT_EQ(TSXSkinMemo::NombreLignesVisibles(42, 14), 3);
    EXPECT_EQ(TSXSkinMemo::NombreLignesVisibles(40, 0), 1);
}

TEST(Memo, SansCadreNiBarresNativesEtContourArrondi)
{
    TSXSkinMemo memo;
    memo.SetScrollBars(TScrollStyle::ssBoth);
    EXPECT_EQ(memo.ScrollBars(), TScrollStyle::ssBoth);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(memo.Arrondi().RayonCourbure(), 2);
    EXPECT_EQ(memo.Arrondi().CoinsArrondis(), TousLesCoins);
    EXPECT_TRUE(memo.Arrondi().Bordure());
    EXPECT_EQ(memo.Arrondi().CouleurBordure().CouleurActive(), 0xB3B3B3);
}

TEST_F(MemoEssai, BarreMontreeDesQuUneLigneDepasse)
{
    const int v = Memo->LignesVisibles();
    ASSERT_GT(v, 2);
    Memo->setPlainText(Lignes(v));
    EXPECT_TRUE(Barre->isHidden());
    EXPECT_EQ(Barre->maximum(), 0);
    EXPECT_EQ(Barre->pageStep(), 0);

    Memo->setPlainText(Lignes(v + 1));
    EXPECT_FALSE(Barre->isHidden());
    EXPECT_EQ(Barre->minimum(), 0);
    EXPECT_EQ(Barre->maximum(), v + 1);
    EXPECT_EQ(Barre->pageStep(), v + 1);

    Memo->clear();
    EXPECT_TRUE(Barre->isHidden());
}

TEST_F(MemoEssai, MemoCacheCacheSaBarre)
{
    Memo->setPlainText(Lignes(50));
    EXPECT_FALSE(Barre->isHidden());
    Memo->hide();
    EXPECT_TRUE(Barre->isHidden());
    // A change of text must not bring the bar back beside a hidden memo.
    Memo->setPlainText(Lignes(60));
    EXPECT_TRUE(Barre->isHidden());
    Memo->show();
    EXPECT_FALSE(Barre->isHidden());
}

TEST_F(MemoEssai, UneLigneParCranDeMoletteQuelQueSoitLeDelta)
{
    Memo->setPlainText(Lignes(50));
    // Ten notches of 120 in one event still move a single line, and so does the delta of -1 below:
    // only the sign counts.
    Molette(-1200);
    EXPECT_EQ(Memo->PremiereLigneVisible(), 1);
    Molette(-1);
    EXPECT_EQ(Memo->PremiereLigneVisible(), 2);
    Molette(120);
    EXPECT_EQ(Memo->PremiereLigneVisible(), 1);
    // The bar follows.
    EXPECT_EQ(Barre->value(), 1);

    // Without a bar the wheel scrolls all the same.
    Memo->SetVScrollBar(nullptr);
    Molette(-120);
    EXPECT_EQ(Memo->PremiereLigneVisible(), 2);
}

TEST_F(MemoEssai, LaBarreFaitDefilerLeMemoEtRemplaceSonAncienGestionnaire)
{
    Memo->setPlainText(Lignes(50));
    Barre->setValue(5);
    EXPECT_EQ(Memo->PremiereLigneVisible(), 5);

    TSXbsSkinScrollBar autre(Qt::Vertical);
    int ancien = 0;
    // Connected before the bar is given to the memo: SetVScrollBar must drop this handler, so the
    // count stays 0 when the value changes.
    QObject::connect(&autre, &QScrollBar::valueChanged, [&](int) { ++ancien; });
    Memo->SetVScrollBar(&autre);
    autre.setValue(7);
    EXPECT_EQ(ancien, 0);
    EXPECT_EQ(Memo->PremiereLigneVisible(), 7);
    // The former bar no longer scrolls the memo.
    Barre->setValue(2);
    EXPECT_EQ(Memo->PremiereLigneVisible(), 7);
    // autre is local and dies before the fixture's memo, so it is unlinked first.
    Memo->SetVScrollBar(nullptr);
}

TEST_F(MemoEssai, UneBarreDetruiteAvantLeMemoLeLaisseSansLien)
{
    Memo->setPlainText(Lignes(50));
    // Takes over the bar in order to delete it before the memo. The QWidget destructor also
    // removes it from Fiche, which then does not delete it a second time.
    Possede<TSXbsSkinScrollBar> detruite(Barre);
    detruite.reset();
    Barre = nullptr;
    EXPECT_EQ(Memo->VScrollBar(), nullptr);
    // Text changes, resizing and scrolling go on without the bar.
    Memo->setPlainText(Lignes(80));
    Memo->resize(180, 90);
    Molette(-120);
    EXPECT_EQ(Memo->PremiereLigneVisible(), 1);
}

// The layer of the lists fills the memo's own menu.
class TMenuMemoEssai : public TObjetInterfacable, public IMenuMemo
{
public:
    ORV_INTERFACES(TObjetInterfacable, IMenuMemo)
    void RemplirMenuMemo(TSXSkinMemo& AMemo, TSXSkinPopupMenu& AMenu) override
    {
        Memo = &AMemo;
        AMenu.addAction(QStringLiteral("Copier"));
    }
    // Stays null until the memo asks for its menu to be filled, which lets a test tell whether
    // that call took place.
    TSXSkinMemo* Memo = nullptr;
};

class MenuMemo : public MemoEssai
{
protected:
    void SetUp() override
    {
        MemoEssai::SetUp();
        TSingletonDictionnaireExtensions::SupprimerExtension(IMenuMemo::IID);
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IMenuMemo::IID); }
    void Demander()
    {
        // A keyboard request carries no mouse position, hence the -1 points; the first menu test
        // expects the menu at the memo's centre.
        QContextMenuEvent demande(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
        QApplication::sendEvent(Memo, &demande);
    }
};

TEST_F(MenuMemo, MenuRempliParLaCoucheDesListesPuisOnPopupAvantLAffichage)
{
    const IPtr<TMenuMemoEssai> remplisseur = CreerPartage<TMenuMemoEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IMenuMemo::IID, IPtr<IInterface>(static_cast<IMenuMemo*>(remplisseur.get())));
    QStringList vu;
    Memo->OnPopup = [&](TSXSkinPopupMenu* AMenu) {
        EXPECT_FALSE(AMenu->isVisible());
        for (QAction* action : AMenu->actions())
            vu << action->text();
    };
    Demander();
    EXPECT_EQ(remplisseur->Memo, Memo);
    EXPECT_EQ(vu, QStringList({"Copier"}));
    ASSERT_NE(Memo->MenuSysteme(), nullptr);
    EXPECT_TRUE(Memo->MenuSysteme()->isVisible());
    EXPECT_EQ(Memo->MenuSysteme()->pos(), Memo->mapToGlobal(Memo->rect().center()));
    Memo->MenuSysteme()->close();
}

TEST_F(MenuMemo, LeMenuDuMemoPasseApresLeSien)
{
    QMenu propre;
    propre.addAction(QStringLiteral("Propre"));
    Memo->SetPopupMenu(&propre);
    const IPtr<TMenuMemoEssai> remplisseur = CreerPartage<TMenuMemoEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IMenuMemo::IID, IPtr<IInterface>(static_cast<IMenuMemo*>(remplisseur.get())));
    Demander();
    EXPECT_TRUE(propre.isVisible());
    // Still null: with a menu of its own the memo does not call the filler.
    EXPECT_EQ(remplisseur->Memo, nullptr);
    propre.close();
}

} // namespace

} // namespace orv
