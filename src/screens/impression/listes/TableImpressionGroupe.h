#pragma once
// The rows of the groups list print: one a group (a grouping, or a class, TD or option under
// its grouping), gathered from a group display table before the print. The selection prints the
// rows the group list selects, in its order; the extraction and all print every row of the
// table, groupings unfolded. The order is the table's: its sort column, then the name. A row is
// the display table's own, whose cells the group list's columns say (IColonneImprimeeDe).
//
//   TTableImpressionGroupe table;
//   RemplirTableImpressionGroupe(table, contexte, TypeColonneGroupe::ColGroupeNom, relations,
//                                TypeChoixDonneesImp::impTout);
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/TableLignesImpression.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesPersonnes;
enum class TypeChoixDonneesImp : uint8_t;

// The column of a stored group-list column name, ColGroupeBidon for a name that is none.
TypeColonneGroupe ColonneGroupeImpressionDeNom(const QString& ANom);
// The stored name of the column; empty outside the eleven.
QString NomColonneGroupeImpression(TypeColonneGroupe AColonne);

enum class TypeMarqueurGroupe : uint8_t { LigneRessource, Vide };

struct TypeImpressionGroupe
{
    int32_t NumeroLigne = 0;
    TypeMarqueurGroupe Marqueur = TypeMarqueurGroupe::Vide;
    // The group display table's own row, whose cells the group list's columns say.
    TypeAffichageListeRegroupement Groupe;
};

using TTableImpressionGroupe = TTableLignesImpression<TypeImpressionGroupe>;

// A group row from the display table's element.
void AjouterLigneGroupe(TTableImpressionGroupe& ATable, const TypeAffichageListeRegroupement& AElement);
// The rows of the data choice from a group display table over AContexte sorted by ATri;
// ARelations are the relations the group list selects.
void RemplirTableImpressionGroupe(TTableImpressionGroupe& ATable, const TContexteListesPersonnes& AContexte,
                                  TypeColonneGroupe ATri, const std::vector<uint32_t>& ARelations,
                                  TypeChoixDonneesImp AChoix);

} // namespace orv
