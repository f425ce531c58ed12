#pragma once
// The connected user's calendars that the week editor of an extraction dialog lists, with the
// editor's link to them and the calendar editor its button opens. Nothing without the user's
// visibilities or settings: the editor then lists no calendar.
//
//   const TCalendriersEditeurSemaines calendriers = CalendriersEditeurSemaines(base, parametres);
//   contexte.LierCalendriers = calendriers.Lier;
//   contexte.EditerCalendriers = calendriers.Editer;
//
// The record outlives the dialog: its makers reach the calendars it owns.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TCalendriersUtilisateurConnecte;
class TParametresUtilisateur;
class TSXSkinObjetDomaine;

struct TCalendriersEditeurSemaines
{
    TCalendriersEditeurSemaines();
    TCalendriersEditeurSemaines(TCalendriersEditeurSemaines&&) noexcept;
    ~TCalendriersEditeurSemaines();

    Possede<TCalendriersUtilisateurConnecte> Calendriers;
    // Empty without calendars.
    std::function<void(TSXSkinObjetDomaine& AEditeur, bool ALier)> Lier;
    std::function<void()> Editer;
};

// ABase outlives the record; AParametres may be null.
TCalendriersEditeurSemaines CalendriersEditeurSemaines(TBaseXiOV& ABase, TParametresUtilisateur* AParametres);

} // namespace orv
