#pragma once
// For the program tests: a row of the shared selection dialog's list clicked as a user clicks it,
// in the middle of its first scrolled cell. A row past the list's end or not on show fails the
// test unclicked.
//
//   test::CliquerLigneSelection(*fiche, 2);

#include "controls/listes/OzMStringList.h"
#include "data/selection/ListeSelection.h"
#include "screens/selection/FicheSelection.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

namespace orv::test {

// ALigne: the row from 0, as the list counts its rows.
inline void CliquerLigneSelection(TFicheSelection& AFiche, int32_t ALigne)
{
    IListeSelection* liste = AFiche.ListeSelection();
    ASSERT_NE(liste, nullptr);
    auto* grille = dynamic_cast<TOzMStringList*>(liste->Controle());
    ASSERT_NE(grille, nullptr) << "the selection list is not a grid";
    ASSERT_TRUE(grille->isVisible()) << "the selection list is not on show";
    ASSERT_GE(ALigne, 0);
    ASSERT_LT(ALigne, liste->NombreLignes()) << "the selection list has no row " << ALigne;
    QWidget& vue = *grille->viewport();
    const QRect cellule = grille->CellRect(grille->LeftCol(), grille->FixedRows() + ALigne) & vue.rect();
    ASSERT_FALSE(cellule.isEmpty()) << "row " << ALigne << " of the selection list is not on show";
    QTest::mouseClick(&vue, Qt::LeftButton, {}, cellule.center());
    QApplication::processEvents();
}

} // namespace orv::test
