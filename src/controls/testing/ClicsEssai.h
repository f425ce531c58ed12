#pragma once
// For tests: a user's clicks on the controls of a window on show, each where a user clicks it: a
// box or a radio button on its indicator, a button in its middle, an item of a combo box (skinned
// or plain) in its drop-down list (the box clicked open first, the item clicked once the list is
// up longer than a double-click), a row of a skinned list in its first scrolled cell (the list
// wheeled until the row is wholly on show), a node of a tree of choices on its box, a drag over
// the week cells of a week-set row.
// The tab pages that hold the control are brought up first by a click on their tabs. A control
// not on show then fails the test, so an option the user cannot reach fails.
//
//   test::CliquerCase(*fiche.CBAvecPromos);
//   test::CliquerBouton(*fiche.BtnValider());
//   test::ChoisirDansLaListe(*fiche.CBHauteurLigneEnMm, 7);
//   test::CliquerLigne(*fiche.ListeSelection(), 3);
//   test::CliquerNoeud(*fiche.VCLTreeControl, *fiche.VCLTreeControl->GetNoeudParIdent(12));
//   test::TirerSurLesSemaines(cadre.DomaineImp().DonnerDomaine(1), 1, 52);

#include "controls/composants/SXSkinDataNoeud.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/composants/SXSkinTreeControlFixe.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinCustomPanelDomaine.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsPopupListBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace orv::test {

// Each tab page that holds AControle brought up by a click on its tab, the outermost first.
inline void MontrerPagesDe(QWidget& AControle)
{
    std::vector<std::pair<QTabWidget*, int>> pages;
    for (QWidget* w = AControle.parentWidget(); w; w = w->parentWidget())
        if (auto* onglets = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < onglets->count(); ++i)
                if (onglets->widget(i)->isAncestorOf(&AControle))
                    pages.emplace_back(onglets, i);
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        auto [onglets, page] = *it;
        if (onglets->currentIndex() == page)
            continue;
        ASSERT_TRUE(onglets->isVisible() && onglets->isTabVisible(page)) << AControle.objectName().toStdString();
        QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(page).center());
        QApplication::processEvents();
        ASSERT_EQ(onglets->currentIndex(), page) << AControle.objectName().toStdString();
    }
}

// A click on the indicator of a box or radio button (its left end, half-way down).
inline void CliquerCase(QWidget& ACase)
{
    MontrerPagesDe(ACase);
    ASSERT_TRUE(ACase.isVisible()) << ACase.objectName().toStdString();
    QTest::mouseClick(&ACase, Qt::LeftButton, {}, QPoint(qMin(8, ACase.width() / 2), ACase.height() / 2));
    QApplication::processEvents();
}

// A click in the middle of a button, which must be on show and enabled.
inline void CliquerBouton(QWidget& ABouton)
{
    MontrerPagesDe(ABouton);
    ASSERT_TRUE(ABouton.isVisible()) << ABouton.objectName().toStdString();
    ASSERT_TRUE(ABouton.isEnabled()) << ABouton.objectName().toStdString() << ": the button is disabled";
    QTest::mouseClick(&ABouton, Qt::LeftButton, {}, ABouton.rect().center());
    QApplication::processEvents();
}

// The box clicked open, then its item of that rank clicked in the list it drops down (ALaListe
// gives that list once it is up).
template <class TDonnerListe>
void ChoisirDansLaListeDeroulee(QComboBox& ABoite, int AIndex, TDonnerListe ALaListe)
{
    MontrerPagesDe(ABoite);
    ASSERT_TRUE(ABoite.isVisible()) << ABoite.objectName().toStdString();
    ASSERT_TRUE(ABoite.isEnabled()) << ABoite.objectName().toStdString() << ": the box is disabled";
    QTest::mouseClick(&ABoite, Qt::LeftButton, {}, ABoite.rect().center());
    QApplication::processEvents();
    QAbstractItemView& liste = ALaListe();
    ASSERT_TRUE(liste.isVisible()) << ABoite.objectName().toStdString() << ": the list did not drop down";
    ASSERT_GE(AIndex, 0);
    ASSERT_LT(AIndex, ABoite.count());
    // The list ignores a release that follows its opening within a double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex racine = liste.model() == ABoite.model() ? ABoite.rootModelIndex() : QModelIndex();
    const QModelIndex item = liste.model()->index(AIndex, ABoite.modelColumn(), racine);
    liste.scrollTo(item);
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualRect(item).center());
    QApplication::processEvents();
    ASSERT_FALSE(liste.isVisible()) << ABoite.objectName().toStdString() << ": the list stayed open";
}

// The skinned box: its own drop-down list.
inline void ChoisirDansLaListe(TSXbsSkinComboBox& ABoite, int AIndex)
{
    ChoisirDansLaListeDeroulee(ABoite, AIndex, [&ABoite]() -> QAbstractItemView& { return ABoite.ListBox(); });
}

// The plain box: Qt's drop-down list.
inline void ChoisirDansLaListe(QComboBox& ABoite, int AIndex)
{
    ChoisirDansLaListeDeroulee(ABoite, AIndex, [&ABoite]() -> QAbstractItemView& { return *ABoite.view(); });
}

// The node of the tree clicked on its box (the left end of its row, half-way down), the tree
// turned by its wheel first until the row is wholly on show. A node under a folded branch fails.
inline void CliquerNoeud(TSXSkinTreeControl& AArbre, TNoeudArbre& ANoeud)
{
    MontrerPagesDe(AArbre);
    ASSERT_TRUE(AArbre.isVisible()) << AArbre.objectName().toStdString();
    TSXSkinTreeControlFixe& arbre = *AArbre.TreeControl();
    QWidget& vue = *arbre.viewport();
    const std::string nom = ANoeud.text(0).toStdString();
    for (QTreeWidgetItem* pere = ANoeud.parent(); pere; pere = pere->parent())
        ASSERT_TRUE(pere->isExpanded()) << nom << ": its branch is folded";
    const QPoint dansLaVue(vue.width() / 2, vue.height() / 2);
    for (;;) {
        const QRect ligne = arbre.visualItemRect(&ANoeud);
        ASSERT_FALSE(ligne.isEmpty()) << nom << ": not on show";
        if (ligne.top() >= 0 && ligne.bottom() < vue.height())
            break;
        const int avant = ligne.top();
        QWheelEvent roulette(dansLaVue, vue.mapToGlobal(dansLaVue), QPoint(), QPoint(0, ligne.top() < 0 ? 120 : -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&vue, &roulette);
        QApplication::processEvents();
        ASSERT_NE(arbre.visualItemRect(&ANoeud).top(), avant) << nom << ": does not scroll into view";
    }
    const QRect ligne = arbre.visualItemRect(&ANoeud);
    QTest::mouseClick(&vue, Qt::LeftButton, {}, QPoint(ligne.left() + 6, ligne.center().y()));
    QApplication::processEvents();
}

// The left button pressed on the cell of week ADe of the row, dragged to the cell of week AA and
// released there, as a user sweeps a run of weeks. A row not on show, or cells too narrow to
// hold the weeks, fails the test untouched.
inline void TirerSurLesSemaines(TSXSkinCustomDomaine& ARangee, int32_t ADe, int32_t AA)
{
    TSXSkinCustomPanelDomaine& cellules = ARangee.PanelDomaine();
    MontrerPagesDe(cellules);
    ASSERT_TRUE(cellules.isVisible()) << ARangee.objectName().toStdString();
    ASSERT_TRUE(cellules.isEnabled()) << ARangee.objectName().toStdString() << ": the weeks are disabled";
    ASSERT_FALSE(cellules.RectSemaine(ADe).isEmpty()) << ARangee.objectName().toStdString() << ": the weeks have no width";
    const auto souris = [&cellules](QEvent::Type AType, QPoint APoint, Qt::MouseButton ABouton, Qt::MouseButtons ABoutons) {
        QMouseEvent e(AType, APoint, cellules.mapToGlobal(APoint), ABouton, ABoutons, {});
        QApplication::sendEvent(&cellules, &e);
    };
    const QPoint depart = cellules.RectSemaine(ADe).center();
    const QPoint arrivee = cellules.RectSemaine(AA).center();
    souris(QEvent::MouseButtonPress, depart, Qt::LeftButton, Qt::LeftButton);
    souris(QEvent::MouseMove, arrivee, Qt::NoButton, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, arrivee, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
}

// The data row of that rank (from 1) of the list clicked in the middle of its first scrolled
// cell, the list first turned by its wheel, a notch at a time, until the row is wholly on show.
// A row past the list's end, or one the wheel cannot bring up, fails the test unclicked.
inline void CliquerLigne(TSXSkinListe& AListe, uint32_t ALigne)
{
    MontrerPagesDe(AListe);
    ASSERT_TRUE(AListe.isVisible()) << AListe.objectName().toStdString();
    TOzMStringList& liste = *AListe.Liste();
    ASSERT_TRUE(liste.isVisible() && liste.isEnabled()) << AListe.objectName().toStdString() << ": the rows are not on show";
    ASSERT_GE(ALigne, 1u);
    const int32_t rang = liste.FixedRows() + int32_t(ALigne) - 1;
    ASSERT_LT(rang, liste.RowCount()) << AListe.objectName().toStdString() << ": no row " << ALigne;
    QWidget& vue = *liste.viewport();
    const QPoint dansLaVue(vue.width() / 2, vue.height() / 2);
    for (;;) {
        const int32_t haut = liste.TopRow();
        const int32_t bas = haut + liste.VisibleRowCount() - 1;
        if (rang >= haut && rang <= bas)
            break;
        QWheelEvent roulette(dansLaVue, vue.mapToGlobal(dansLaVue), QPoint(), QPoint(0, rang < haut ? 120 : -120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&vue, &roulette);
        QApplication::processEvents();
        ASSERT_NE(liste.TopRow(), haut) << AListe.objectName().toStdString() << ": row " << ALigne << " does not scroll into view";
    }
    const QRect cellule = liste.CellRect(liste.LeftCol(), rang) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << AListe.objectName().toStdString() << ": row " << ALigne << " is not on show";
    QTest::mouseClick(&vue, Qt::LeftButton, {}, cellule.center());
    QApplication::processEvents();
}

} // namespace orv::test
