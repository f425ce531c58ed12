#pragma once
// The cell painters the resource lists share: the name typed on the creation row, the access
// cell of a room (a dot when it is protected, red when against the connected user, and its
// owner's name), and the rows of the civility and calendar choices. Each paints on the canvas it
// is handed, in the cell's rectangle; what they show is read from the base or handed in.
//
//   DessinerCelluleCreationNom(canevas, rect, true, etat.NomEnSaisie);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

class QRect;

namespace orv {

class TBaseXiOV;
class TCanevas;

// A white cell holding the name being typed, left-aligned with margin 2; nothing outside the
// creation row.
void DessinerCelluleCreationNom(TCanevas& ACanevas, const QRect& ARect, bool ALigneCreation, const QString& ANomEnSaisie);

struct TypeCelluleAccesSalle
{
    // The room is protected (AccesProtege), and against the connected user.
    bool Protegee = false;
    bool ProtegeePourConnecte = false;
    // Its owner's user name.
    QString Proprietaire;
    // The cell belongs to the free-room search's list: black text, the non-editable colour (but
    // in consultation), no gap after the dot.
    bool ListeRecherche = false;
    bool EnConsultation = false;
    int32_t CouleurNonEditable = 0x00808080;
};
// The font's size and colour are put back afterwards.
void DessinerCelluleAccesSalle(TCanevas& ACanevas, const QRect& ARect, const TypeCelluleAccesSalle& ACellule);

void DessinerLigneCivilite(TBaseXiOV& ABase, TCanevas& ACanevas, const QRect& ARect, int32_t ALigne);
void DessinerLigneCalendrier(TBaseXiOV& ABase, TCanevas& ACanevas, const QRect& ARect, int32_t ALigne);

} // namespace orv
