#pragma once
// The in-place inputs of the common columns over the edited cell of a list, through the cell
// editors of controls/editioncellule; an input that is not validated counts as abandoned. The
// program's world of the columns answers its inputs with them.
//
//   QString nom = ressource.Nom;
//   const TSaisieCellule s = SaisirTexteCellule(liste, edition, 30, true, false, nom);
//
// Threads: the user-interface thread only (the inputs run a nested loop).

#include "screens/listes/colonnes/MondeColonnesRessource.h"

namespace orv {

class TOzMCustomAbstractList;

TSaisieCellule SaisirTexteCellule(TOzMCustomAbstractList& AListe, const TypeInfosEdition& AEdition, int32_t ALongueurMax,
                                  bool AObligatoire, bool AMotDePasse, QString& ATexte);
TSaisieCellule SaisirEntierCellule(TOzMCustomAbstractList& AListe, const TypeInfosEdition& AEdition, int32_t AMin,
                                   int32_t AMax, const QString& AMessage, int32_t& AValeur);
// Minutes typed as hours and minutes; the editor lowers AMaxMinutes to its own bound.
TSaisieCellule SaisirDureeCellule(TOzMCustomAbstractList& AListe, const TypeInfosEdition& AEdition, int32_t AMaxMinutes,
                                  int32_t& AMinutes);

} // namespace orv
