#pragma once
// The cell drawings the subject screens share: a subject's names and colour mark in a list cell
// (optionally bold, grey and struck out), a plain text, and a bold centred title.
//
// Threads: the user-interface thread only.

#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>

class QRect;

namespace orv {

class TBaseXiOV;
class TOzMStringList;

struct TypeStyleCelluleMatiere
{
    bool Gras = false;
    // Struck out: a constraint the base ignores; grey as well unless the cell is selected.
    bool Barre = false;
    bool Selectionnee = false;
    // The non-editable background (a cell the user does not change here).
    bool FondNonEditable = false;
    // A list background colour of its own (-1: the list's).
    int32_t Fond = -1;
};

void DessinerMatiereCellule(TBaseXiOV& ABase, TOzMStringList* AListe, const QRect& ARect, uint32_t AMatiere,
                            const TypeParametresAffichage& AChamps, const TypeStyleCelluleMatiere& AStyle);
void DessinerTexteCelluleMatieres(TOzMStringList* AListe, const QRect& ARect, const QString& ATexte, uint32_t AAlignement,
                                  const TypeStyleCelluleMatiere& AStyle);
void DessinerTitreCelluleMatieres(TOzMStringList* AListe, const QRect& ARect, const QString& ATexte);

} // namespace orv
