#pragma once
// The routines of the parents list: the deletion of the selected parents after the question, the
// choice of the list's two sort columns among the columns shown, and the deletion of the
// selection of the current display, dispatched on the current tab.
//
//   TTriListeParents t = ChoisirTriParents(ColonnesVisiblesParents(...), champ1, champ2);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;
class IEcransSuppressionSelection;

// The positions of the parents columns in the list of their names.
inline constexpr uint32_t KColParentsBidon = 0;
inline constexpr uint32_t KColParentsCivilite = 1;
inline constexpr uint32_t KColParentsNom = 2;
inline constexpr uint32_t KColParentsPrenom = 3;
inline constexpr uint32_t KColParentsProfession = 4;
inline constexpr uint32_t KNombreColonnesParents = 15;

// The user's two sort fields of the parents list (positions; the high bit is kept as stored).
struct TTriListeParents
{
    uint32_t Champ1 = KColParentsNom;
    uint32_t Champ2 = KColParentsPrenom;
};

// The sort fields once checked against the columns shown (positions, in the list's order):
// the first falls to the name, the second to the dummy column of a one-column list, else the
// first name, else the first shown column other than the first sort column.
TTriListeParents ChoisirTriParents(const std::vector<uint32_t>& AColonnesAffichees, const TTriListeParents& AActuel);

// "Voulez-vous supprimer le parent sélectionné ?" (or "les parents sélectionnés"); on yes the
// parents service deletes them behind the waiting box. False without parents, on no, or when the
// service refused (its reason is then shown in an alert).
bool ConfirmerSupprimerParents(IEcransSuppressionSelection& AEcrans, const std::vector<uint32_t>& AParents);
// The same, with the deletion the caller gives (the parents service, or its stand-in).
bool ConfirmerSupprimerParents(const std::function<TStatut(const std::vector<uint32_t>&)>& ASupprimer,
                               const std::vector<uint32_t>& AParents);
// The parents service deletes them (nothing called for none); a refusal or an exception answers
// the service's reason.
TStatut SupprimerParentsParService(TBaseXiOV& ABase, const std::vector<uint32_t>& AParents);
// The selected parents, deleted after the question, leave the rows of the list.
void SupprimerParentsSelectionnes(IEcransSuppressionSelection& AEcrans);

// The deletion of the selection of the current display, after the current tab.
void SupprimerSelectionAffichage(IEcransSuppressionSelection& AEcrans);

} // namespace orv
