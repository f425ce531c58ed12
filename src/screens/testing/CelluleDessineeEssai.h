#pragma once
// For tests: one cell of a list column drawn on a recording canvas of its own, as the list draws
// it: the canvas's notes cleared and what the list sets before each cell (black text on white, the
// font not underlined) set first, then the column given the cell's column, row, rectangle and
// state.
//
//   test::TCelluleDessineeEssai Cellule;
//   EXPECT_EQ(Cellule.Dessiner(*colonne, 0, ligne, QRect(0, 0, 120, 19)).Textes.back().Couleur, rouge);

#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/testing/CanevasEssai.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdint>

namespace orv::test {

class TCelluleDessineeEssai
{
public:
    template <class TColonne>
    TCanevasEnregistre& Dessiner(TColonne& AColonne, int32_t ACol, int32_t ARow, QRect ARect, TListOzMDrawState AEtat = 0)
    {
        Canevas.Effacer();
        Canevas.CouleurPolice = 0;
        Canevas.CouleurPinceau = 0x00FFFFFF;
        Canevas.Police.setUnderline(false);
        TypeInfosCelluleListe cellule;
        cellule.Col = ACol;
        cellule.Row = ARow;
        cellule.Rect = ARect;
        cellule.State = AEtat;
        AColonne.DessinerCelluleSur(Canevas, cellule);
        return Canevas;
    }

    QImage Image{200, 40, QImage::Format_RGB32};
    QPainter Peintre{&Image};
    TCanevasEnregistre Canevas{Peintre};
};

} // namespace orv::test
