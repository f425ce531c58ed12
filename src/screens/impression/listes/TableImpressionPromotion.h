#pragma once
// The rows of the promotions list print: one a promotion, a part (TD or option), a partition
// title or a family heading, gathered from a promotion display table before the print, and the
// builders that append them. A selection prints the rows the display table selects, in its
// order, without headings (under family totals by the promotions selected under each
// sub-family); the extraction and all print every row of the table,
// headings unfolded, and all prints the parts only when the user shows them with their
// promotions.
//
//   TTableImpressionPromotion table;
//   RemplirTableImpressionPromotion(table, monde, reglages, selection, TypeChoixDonneesImp::impTout, visibles);
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/listes/SelectionListeImpression.h"
#include "screens/impression/listes/TableLignesImpression.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteListesRessources;
struct TReglagesListePromotions;
struct TypeAffichageListePromotion;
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
    QString StrCode;
    // On a partition row, the partition's name.
    QString StrNom;
    QString StrCursus, StrFamille, StrEffSaisi, StrEffCalcule, StrMHJ, StrMHH, StrOccAnn, StrOccPer, StrCalendrier;
    // The outside-teaching mark as text, for a black-and-white print.
    QString StrHE;
    QString StrJourDePresence;
    // The outside-teaching column shows its picture (a colour print).
    bool BMotifHE = false;
    bool BHorsEnseignement = false;
    QString StrLibLong, StrProprietaire, StrVisible, StrIdentifiant;
    bool BVisible = false;
    bool BEstPublie = false;
    bool BAvecUnLienEleve = false;
    TypeGenreRessource GenrePartition = TypeGenreRessource::Classe;
    int32_t IntNumeroPartition = 0;
    // The colour of the part's partition.
    uint32_t CouleurPartie = 0x00FFFFFF;
    QString StrProfil, StrNbProfs;
};

using TTableImpressionPromotion = TTableLignesImpression<TypeImpressionPromotion>;

// Every field emptied, the marker Vide, the colour white, the genre Classe; the line number stays.
void ViderLigneImpressionPromotion(TypeImpressionPromotion& ALigne);
// A heading row of that text in the skin's light colour.
void AjouterLigneRubriquePromotion(TTableImpressionPromotion& ATable, const QString& ATexte);
void AjouterLignePartitionPromotion(TTableImpressionPromotion& ATable, const QString& ANomPartition);
// A promotion or part row from the display table's element (completed for drawing).
void AjouterLigneRessourcePromotion(TTableImpressionPromotion& ATable, const TypeAffichageListePromotion& AElement,
                                    bool AGestionParEleves, bool AModeCFA);
// The rows of the data choice from a promotion display table over AContexte, sorted and shown
// as AReglages tells, computing the visible columns; ASelection is what the promotion list
// selects (promotions and parts).
void RemplirTableImpressionPromotion(TTableImpressionPromotion& ATable, const TContexteListesRessources& AContexte,
                                     const TReglagesListePromotions& AReglages, const TSelectionListeImpression& ASelection,
                                     TypeChoixDonneesImp AChoix, bool AGestionParEleves, bool AModeCFA,
                                     const TEnsembleColonnesLignes& AVisibles);

} // namespace orv
