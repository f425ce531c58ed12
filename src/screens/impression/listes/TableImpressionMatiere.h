#pragma once
// The rows of the subject list print: one a subject or a family heading, gathered from a subject
// display table before the print, and the builders that append them. A selection prints the rows
// the display table selects, in its order, without headings: by the subjects selected under each
// sub-family while the list shows subjects by family totals, else by the subjects selected; the
// extraction and all print every row of the table, headings unfolded. A subject's row is the
// display table's own, whose cells the subject list's columns say (IColonneImprimeeDe).
//
//   TTableImpressionMatiere table;
//   RemplirTableImpressionMatiere(table, contexte, reglages, {matieres, relations, parFamille},
//                                 TypeChoixDonneesImp::impTout, visibles, TypeColonneMatiere::ColMatiereLibelle);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "screens/impression/listes/SelectionListeImpression.h"
#include "screens/impression/listes/TableLignesImpression.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/ColonnesMatieres.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TContexteAffichageListeMatiere;
struct TReglagesListeMatieres;
enum class TypeChoixDonneesImp : uint8_t;

// The column of a stored column name, ColMatiereBidon for a name that is none.
TypeColonneMatiere ColonneMatiereImpressionDeNom(const QString& ANom);
// The sort column of the print: the saved one while it is printed, else the label.
TypeColonneMatiere ColonneTriImpressionMatiere(int32_t ATriSauve, const TEnsembleColonnesLignes& AImprimees);

enum class TypeMarqueurMatiere : uint8_t { LigneRessource, Vide, LigneRubrique };

using TypeImpressionMatiere = TLigneImpressionRubriques<TypeMarqueurMatiere, TypeAffichageListeMatiere>;

using TTableImpressionMatiere = TTableLignesImpression<TypeImpressionMatiere>;

// A heading row of that text in the skin's light colour.
void AjouterLigneRubriqueMatiere(TTableImpressionMatiere& ATable, const QString& ATexte);
// A subject row from the display table's element.
void AjouterLigneRessourceMatiere(TTableImpressionMatiere& ATable, const TypeAffichageListeMatiere& AElement);
// The rows of the data choice from a subject display table over AContexte sorted on AColonneTri
// then on the label, grouped as AReglages tells, computing the visible columns.
void RemplirTableImpressionMatiere(TTableImpressionMatiere& ATable, const TContexteAffichageListeMatiere& AContexte,
                                   const TReglagesListeMatieres& AReglages, const TSelectionListeImpression& ASelection,
                                   TypeChoixDonneesImp AChoix, const TEnsembleColonnesLignes& AVisibles,
                                   TypeColonneMatiere AColonneTri);

} // namespace orv
