#pragma once
// The rows of the promotions list print: one a promotion, a part (TD or option), a partition
// title or a family heading, gathered from a promotion display table before the print, and the
// builders that append them. A selection prints the rows the display table selects, in its
// order, without headings (under family totals by the promotions selected under each
// sub-family); the extraction and all print every row of the table,
// headings unfolded, and all prints the parts only when the user shows them with their
// promotions. A row is the display table's own, whose cells the promotion list's columns say
// (IColonneImprimeeDe); what the paper sets itself is told by TexteCellulePromotion and
// FormatCellulePromotion: the annual occupancy blank in apprenticeship-centre mode, the
// identifier trimmed, the teachers' count at the left.
//
//   TTableImpressionPromotion table;
//   RemplirTableImpressionPromotion(table, contexte, reglages, selection, TypeChoixDonneesImp::impTout, parEleves, visibles);
//   texte = TexteCellulePromotion(textes, modeCFA, table.Ligne(1), TypeColonneClasse::ColClasseNom);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
#include "screens/impression/listes/SelectionListeImpression.h"
#include "screens/impression/listes/TableLignesImpression.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesRessources;
struct TReglagesListePromotions;
enum class TypeChoixDonneesImp : uint8_t;

// The stored name of a promotion-list column ("ColClasseNom"), and the column of a name
// (ColClasseBidon for a name that is none).
QString NomColonnePromotion(TypeColonneClasse AColonne);
TypeColonneClasse ColonnePromotionDeNom(const QString& ANom);

enum class TypeMarqueurPromotion : uint8_t { LigneRessource, LigneRubrique, LignePartition, Vide };

struct TypeImpressionPromotion
{
    int32_t NumeroLigne = 0;
    TypeMarqueurPromotion Marqueur = TypeMarqueurPromotion::Vide;
    // The background of a heading row.
    uint32_t Couleur = 0x00FFFFFF;
    QString StrRubrique;
    // A promotion's, a part's or a partition title's row of the promotion display table, whose
    // cells the promotion list's columns say.
    TypeAffichageListePromotion Promotion;
    // The links column shows the students' picture: a promotion linked by its students in a base
    // managed by students.
    bool BAvecUnLienEleve = false;
};

using TTableImpressionPromotion = TTableLignesImpression<TypeImpressionPromotion>;

// A heading row of that text in the skin's light colour.
void AjouterLigneRubriquePromotion(TTableImpressionPromotion& ATable, const QString& ATexte);
// A partition title's row from the display table's element.
void AjouterLignePartitionPromotion(TTableImpressionPromotion& ATable, const TypeAffichageListePromotion& AElement);
// A promotion or part row from the display table's element.
void AjouterLigneRessourcePromotion(TTableImpressionPromotion& ATable, const TypeAffichageListePromotion& AElement,
                                    bool AGestionParEleves);
// The rows of the data choice from a promotion display table over AContexte, sorted and shown
// as AReglages tells, computing the visible columns; ASelection is what the promotion list
// selects (promotions and parts).
void RemplirTableImpressionPromotion(TTableImpressionPromotion& ATable, const TContexteListesRessources& AContexte,
                                     const TReglagesListePromotions& AReglages, const TSelectionListeImpression& ASelection,
                                     TypeChoixDonneesImp AChoix, bool AGestionParEleves,
                                     const TEnsembleColonnesLignes& AVisibles);
// The text a promotion or part row prints in a column: the promotion list's column's
// (ATextes), but where the paper sets it itself.
QString TexteCellulePromotion(const TTextesColonnesListeEcran<TypeAffichageListePromotion>& ATextes, bool AModeCFA,
                              const TypeImpressionPromotion& ALigne, TypeColonneClasse AColonne);
// The text format (DT_ flags) of a column's cells on paper: the list's column's, but where the
// paper aligns them itself.
uint32_t FormatCellulePromotion(const TTextesColonnesListeEcran<TypeAffichageListePromotion>& ATextes,
                                TypeColonneClasse AColonne);

} // namespace orv
