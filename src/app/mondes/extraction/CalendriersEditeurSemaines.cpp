/*
 * Builds the record that gives the week editor its calendars and the two callbacks that act on
 * them. The base's user view supplies the visibilities and the caller supplies the settings; if
 * either is null, the record comes back with both callbacks empty, so a caller tests them before
 * calling.
 */
#include "app/mondes/extraction/CalendriersEditeurSemaines.h"

#include "data/basexi/ListeNetBases.h"
#include "editing/semaines/CalendriersUtilisateurConnecte.h"
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "timetable/base/BaseXiOV.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TCalendriersEditeurSemaines::TCalendriersEditeurSemaines() = default;
TCalendriersEditeurSemaines::TCalendriersEditeurSemaines(TCalendriersEditeurSemaines&&) noexcept = default;
TCalendriersEditeurSemaines::~TCalendriersEditeurSemaines() = default;

TCalendriersEditeurSemaines CalendriersEditeurSemaines(TBaseXiOV& ABase, TParametresUtilisateur* AParametres)
{
    TCalendriersEditeurSemaines r;
    const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(ABase);
    const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
    if (!visibilites || !AParametres)
        return r;
    r.Calendriers = FairePossede<TCalendriersUtilisateurConnecte>(*visibilites, *AParametres);
    // The closure holds plain pointers to the base and to the calendars object, not to the record:
    // moving the record moves only the ownership, but destroying it leaves Lier unusable.
    r.Lier = [base = &ABase, calendriers = r.Calendriers.get()](TSXSkinObjetDomaine& AEditeur, bool ALier) {
        if (ALier)
            LierCalendriersObjetDomaine(AEditeur, *base, *calendriers);
        else
            DelierCalendriersObjetDomaine(AEditeur);
    };
    r.Editer = [] { AfficherParametresCalendrier(); };
    return r;
}

} // namespace orv
