#pragma once
// DessinerCelluleDeLigne: how a column of a list over a row table paints one of its cells. The
// cell is set up on the list's canvas (nothing is drawn without one) and the row of that grid row
// read by ALire(rank from 1 under the fixed rows, row); ADessin(canvas, cell, row) paints a row's
// cell, and a grid row without a row is painted empty or left as the list painted it. The
// rectangle the painting leaves in the cell's record goes back to ARect.
//
//   DessinerCelluleDeLigne<TypeAffichageListeCoursManques>(*this, ACol, ARow, ARect, AState, TCelluleSansLigne::Vide,
//       [&](int32_t ARang, TypeAffichageListeCoursManques& L) { return FTable.GetElementDeRang(uint32_t(ARang), true, L); },
//       [&](TCanevas& canevas, TypeInfosCelluleListe& cellule, const TypeAffichageListeCoursManques& L) { ... });
//
// Threads: the user-interface thread only.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneClientGraphique.h"
#include "controls/socle/Canevas.h"

#include <QRect>

#include <cstdint>

namespace orv {

// What a grid row without a row of the table shows.
enum class TCelluleSansLigne : uint8_t {
    Vide,   // the cell painted empty
    Laissee // the cell left as the list painted it
};

template <class TLigne, class FLire, class FDessin>
void DessinerCelluleDeLigne(const TInfoColonne& AColonne, int32_t ACol, int32_t ARow, QRect& ARect,
                            TListOzMDrawState AState, TCelluleSansLigne ASansLigne, FLire&& ALire, FDessin&& ADessin)
{
    TOzMStringList* liste = AColonne.OzmStringList;
    TCanevas* canevas = liste ? liste->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    TSXInfoColonneClientGraphique::InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    TLigne L;
    if (ALire(ARow - liste->FixedRows() + 1, L))
        ADessin(*canevas, cellule, L);
    else if (ASansLigne == TCelluleSansLigne::Vide)
        canevas->RemplirRectangle(cellule.Rect);
    TSXInfoColonneClientGraphique::RestituerParametresCellule(ARect, cellule);
}

} // namespace orv
