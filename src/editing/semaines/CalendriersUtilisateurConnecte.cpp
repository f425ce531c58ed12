/*
 * Answers the widgets' questions about calendars from two sources: ranks, numbers and counts come
 * from the user's visibility, while the current calendar is read from and written to his settings.
 */
#include "editing/semaines/CalendriersUtilisateurConnecte.h"

#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

uint32_t TCalendriersUtilisateurConnecte::CalendrierVisibleDeRang(uint32_t ARang) const
{
    return FVisibilites.CalendrierVisibleDeRang(ARang);
}

void TCalendriersUtilisateurConnecte::DefinirCalendrierCourant(uint32_t ANumero)
{
    FParametres.SetNumeroCalendrierCourant(int32_t(ANumero));
}

uint32_t TCalendriersUtilisateurConnecte::NombreCalendriersVisibles() const
{
    return FVisibilites.NombreCalendriersVisibles();
}

uint32_t TCalendriersUtilisateurConnecte::RangCalendrierVisible(uint32_t ANumero) const
{
    return FVisibilites.RangCalendrierVisible(ANumero);
}

uint32_t TCalendriersUtilisateurConnecte::CalendrierCourant() const
{
    const int32_t n = FParametres.NumeroCalendrierCourant();
    // The setting is signed: a negative number reads as 0, no calendar, instead of wrapping to a
    // huge unsigned one.
    return n > 0 ? uint32_t(n) : 0;
}

} // namespace orv
