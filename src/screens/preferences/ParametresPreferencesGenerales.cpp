/*
 * Forwards the general display page's two settings straight to the connected user's settings
 * object; no copy is kept here, so each read asks that object again and each write reaches it
 * immediately.
 */
#include "screens/preferences/ParametresPreferencesGenerales.h"

#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

bool TParametresPreferencesGeneralesUtilisateur::AfficherSemainesCalendaires() const
{
    return F.AfficherSemainesCalendaires();
}

void TParametresPreferencesGeneralesUtilisateur::SetAfficherSemainesCalendaires(bool AValeur)
{
    F.SetAfficherSemainesCalendaires(AValeur);
}

bool TParametresPreferencesGeneralesUtilisateur::ConfirmerMessages() const
{
    return F.ConfirmerMessages();
}

void TParametresPreferencesGeneralesUtilisateur::SetConfirmerMessages(bool AValeur)
{
    F.SetConfirmerMessages(AValeur);
}

} // namespace orv
