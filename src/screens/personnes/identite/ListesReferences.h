#pragma once
// The drop-down lists of the identity dialogs over the reference lists their world gives: fill a
// combo, find the line of a number, read the number of a line.

#include "screens/personnes/identite/MondeIdentitePersonnes.h"

namespace orv {

class TSXbsSkinComboBox;

// The entry's line (ASiAbsent when the number is not in the list).
int LigneReference(const TListeReferences& AListe, uint32_t ANumero, int ASiAbsent = 0);
// The number of a line; 0 for no line or a line out of the list.
uint32_t NumeroReference(const TListeReferences& AListe, int ALigne);
// Empties the combo and adds the texts, without change events.
void RemplirComboReferences(TSXbsSkinComboBox& ACombo, const TListeReferences& AListe);

} // namespace orv
