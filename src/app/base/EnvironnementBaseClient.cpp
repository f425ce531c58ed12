/*
 * Answers two questions about the connected user, asking the session or the users layer afresh at
 * each call and keeping no state.
 */
#include "app/base/EnvironnementBaseClient.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "users/parametres/EtatSession.h"

namespace orv {

bool SessionEnConsultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

bool AdministrateurEnModification()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    const IPtr<IGestionUtilisateurConnecte> utilisateur = DonnerGestionUtilisateurConnecte();
    if (!droits || !utilisateur)
        return false;
    // The connection kind is tested first: an administrator connected under another kind is
    // refused.
    return utilisateur->GetGenreConnexion() == 0 && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

} // namespace orv
