#pragma once
// The rows of the groups list print: one a group (a grouping, or a class, TD or option under
// its grouping), gathered from a group display table before the print. The selection prints the
// rows the group list selects, in its order; the extraction and all print every row of the
// table, groupings unfolded. The order is the table's: its sort column, then the name.
//
//   TTableImpressionGroupe table;
//   RemplirTableImpressionGroupe(table, contexte, TypeColonneGroupe::ColGroupeNom, relations,
//                                TypeChoixDonneesImp::impTout);
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/TableLignesImpression.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesPersonnes;
struct TypeAffichageListeRegroupement;
enum class TypeChoixDonneesImp : uint8_t;
enum class TypeGenreRessource : uint8_t;

// The column of a stored group-list column name, ColGroupeBidon for a name that is none.
TypeColonneGroupe ColonneGroupeImpressionDeNom(const QString& ANom);
// The stored name of the column; empty outside the eleven.
QString NomColonneGroupeImpression(TypeColonneGroupe AColonne);

enum class TypeMarqueurGroupe : uint8_t { LigneRessource, Vide };

struct TypeImpressionGroupe
{
    int32_t NumeroLigne = 0;
    TypeMarqueurGroupe Marqueur = TypeMarqueurGroupe::Vide;
    QString StrCode, StrNom, StrOccupationAnnuelle, StrOccupationPeriode;
    QString StrEffectifCalcule;
    // Groupings only; empty when 0.
    QString StrEffectifSaisi;
    QString StrProprietaire, StrVisible, StrIdentifiant, StrGroupeProfil;
    bool BVisible = false;
    // A grouping without parts.
    bool BGroupeVide = false;
    TypeGenreRessource GenrePartition{};
    // The parts colour of a TD or option's partition.
    uint32_t CouleurParties = 0;
};

using TTableImpressionGroupe = TTableLignesImpression<TypeImpressionGroupe>;

// A group row from the display table's element (completed for drawing).
void AjouterLigneGroupe(TTableImpressionGroupe& ATable, const TypeAffichageListeRegroupement& AElement);
// The rows of the data choice from a group display table over AContexte sorted by ATri;
// ARelations are the relations the group list selects.
void RemplirTableImpressionGroupe(TTableImpressionGroupe& ATable, const TContexteListesPersonnes& AContexte,
                                  TypeColonneGroupe ATri, const std::vector<uint32_t>& ARelations,
                                  TypeChoixDonneesImp AChoix);

} // namespace orv
