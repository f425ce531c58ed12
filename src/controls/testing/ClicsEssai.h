#pragma once
// For tests: a user's clicks on the controls of a window on show, each where a user clicks it: a
// box or a radio button on its indicator, a button in its middle, an item of a combo box in its drop-down list (the box
// clicked open first, the item clicked once the list is up longer than a double-click). The tab
// pages that hold the control are brought up first by a click on their tabs. A control not on
// show then fails the test, so an option the user cannot reach fails.
//
//   test::CliquerCase(*fiche.CBAvecPromos);
//   test::CliquerBouton(*fiche.BtnValider());
//   test::ChoisirDansLaListe(*fiche.CBHauteurLigneEnMm, 7);

#include "controls/saisie/SXbsPopupListBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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

// The box clicked open and its item of that rank clicked in the list.
inline void ChoisirDansLaListe(TSXbsSkinComboBox& ABoite, int AIndex)
{
    MontrerPagesDe(ABoite);
    ASSERT_TRUE(ABoite.isVisible()) << ABoite.objectName().toStdString();
    ASSERT_TRUE(ABoite.isEnabled()) << ABoite.objectName().toStdString() << ": the box is disabled";
    QTest::mouseClick(&ABoite, Qt::LeftButton, {}, ABoite.rect().center());
    QApplication::processEvents();
    TSXbsPopupListBox& liste = ABoite.ListBox();
    ASSERT_TRUE(liste.isVisible()) << ABoite.objectName().toStdString() << ": the list did not drop down";
    ASSERT_LT(AIndex, ABoite.count());
    // The list ignores a release that follows its opening within a double-click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex item = liste.model()->index(AIndex, ABoite.modelColumn());
    liste.scrollTo(item);
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualRect(item).center());
    QApplication::processEvents();
    ASSERT_FALSE(liste.isVisible()) << ABoite.objectName().toStdString() << ": the list stayed open";
}

} // namespace orv::test
