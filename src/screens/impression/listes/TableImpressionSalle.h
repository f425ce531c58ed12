#pragma once
// The rows of the rooms list print: one a room or a family heading, gathered from a room display
// table before the print, and the builders that append them. A selection prints the rows the
// display table selects, in its order, without headings: by the rooms selected under each
// sub-family while the list shows rooms by family totals, else by the rooms selected; the
// extraction and all print every row of the table, headings and room groups unfolded. A room's
// row is the display table's own, whose cells the room list's columns say (IColonneImprimeeDe).
//
//   TTableImpressionSalle table;
//   RemplirTableImpressionSalle(table, contexte, reglages, {salles, relations, parFamille},
//                               TypeChoixDonneesImp::impTout, visibles);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "screens/impression/listes/SelectionListeImpression.h"
#include "screens/impression/listes/TableLignesImpression.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesRessources;
struct TReglagesListeSalles;
enum class TypeChoixDonneesImp : uint8_t;

// The column of a stored room-list column name, ColSalleBidon for a name that is none.
TypeColonneSalle ColonneSalleImpressionDeNom(const QString& ANom);

enum class TypeMarqueurSalle : uint8_t { LigneRessource, LigneRubrique, Vide };

using TypeImpressionSalle = TLigneImpressionRubriques<TypeMarqueurSalle, TypeAffichageListeSalle>;

using TTableImpressionSalle = TTableLignesImpression<TypeImpressionSalle>;

// A heading row of that text in the skin's light colour.
void AjouterLigneRubriqueSalle(TTableImpressionSalle& ATable, const QString& ATexte);
// A room row from the display table's element.
void AjouterLigneRessourceSalle(TTableImpressionSalle& ATable, const TypeAffichageListeSalle& AElement);
// The rows of the data choice from a room display table over AContexte, sorted and grouped as
// AReglages tells, computing the visible columns; ASelection is what the room list selects.
void RemplirTableImpressionSalle(TTableImpressionSalle& ATable, const TContexteListesRessources& AContexte,
                                 const TReglagesListeSalles& AReglages, const TSelectionListeImpression& ASelection,
                                 TypeChoixDonneesImp AChoix, const TEnsembleColonnesLignes& AVisibles);

} // namespace orv
