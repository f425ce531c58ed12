/*
 * Draws what a column shows whatever its kind, the title cell and the blank cells of the creation
 * row, and turns a list row into a rank. Both drawing methods get their canvas from the column's
 * list and do nothing without one; the derived column's answers decide between the eye's picture,
 * a title text and no drawing. The cell parameters are taken before drawing and given back after
 * it.
 */
#include "screens/parametres/listesproprietaire/InfoColonneOVListeProprietaire.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"

namespace orv {

TInfoColonneOVListeProprietaire::TInfoColonneOVListeProprietaire(const QString& ANom, int32_t ALargeur,
                                                                 const QString& AHint, bool AEditable)
    : TInfoColonneOVClientGraphique(ANom, ALargeur, AHint)
{
    Editable = AEditable;
}

bool TInfoColonneOVListeProprietaire::EstLigneCreation(int32_t ARow) const
{
    // Two fixed rows put the titles on row 0 and creation on row 1; a lone fixed row is the
    // titles', hence the test above 1.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

int32_t TInfoColonneOVListeProprietaire::RangDeLigne(int32_t ARow) const
{
    // With two fixed rows, row 2 gives 2 - 2 + 1 = 1 and the creation row gives 0.
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

void TInfoColonneOVListeProprietaire::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                           TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || ARow != 0)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (EstColonneOeil()) {
        DessinerIconeOeilEntete(*canevas, cellule);
    } else {
        canevas->RemplirRectangle(ARect);
        AfficherTitre(*canevas, ARect, TitreColonne());
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeProprietaire::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                                              TListOzMDrawState AState)
{
    // Every cell of the creation row but the name's is drawn empty.
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // Leaves before the cell parameters are taken, so nothing has to be given back.
    if (!canevas || EstColonneNom())
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    AfficherChaine(*canevas, cellule, false, QString(), DT_LEFT);
    RestituerParametresCellule(ARect, cellule);
}

} // namespace orv
