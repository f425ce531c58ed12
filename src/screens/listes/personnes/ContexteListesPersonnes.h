#pragma once
// What the parents and group lists read besides their own rows: the open timetable base, the
// connected user's settings (data filter, extracted parents, labels, display weeks) and the
// students' visibility under the data filter. The screen or the print job that owns a list
// hands it in; the lists keep references, so it outlives them.
//
//   TContexteListesPersonnes contexte{base, parametres, visibiliteEleves};
//   TAffichageListeParents parents(contexte, ColParentsNom, ColParentsPrenom, visibles);
//
// Threads: the user-interface thread only.

#include "users/parametres/EnumerationsParametresUtilisateur.h"

namespace orv {

class TBaseXiOV;
class TVisibiliteElements;
class TVisibilites;
struct IParametresUtilisateurClient;

struct TContexteListesPersonnes
{
    TBaseXiOV& Base;
    IParametresUtilisateurClient& Parametres;
    // The students' records under the data filter.
    const TVisibiliteElements& VisibiliteEleves;
    // The resources' records (the group list's visible column); none: every resource visible.
    const TVisibilites* VisibiliteRessources = nullptr;
    // How the group list writes occupancies (the user's choice for the resource lists).
    TypeAffichageOccupation AffichageOccupation = TypeAffichageOccupation::AOccup_Volume;
};

} // namespace orv
