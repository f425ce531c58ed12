/*
 * Assembles what one showing of the course extraction dialog needs and hands it over: the world
 * its lists come from, the display and locked weeks, and the callbacks to the user's settings and
 * calendars. The caller's criteria and state are passed through, so what the dialog changes in
 * them stays with the caller. World and context are locals that live until the opening call
 * returns.
 */
#include "app/mondes/extraction/OuvertureExtractionCours.h"

#include "app/mondes/extraction/CalendriersEditeurSemaines.h"
#include "app/mondes/extraction/MondeExtractionCoursProgramme.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/planning/jourshoraires/FicheExtractionCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <memory>

namespace orv {

void OuvrirExtractionCoursProgramme(const TOuvertureExtractionCours& AOuverture)
{
    TBaseXiOV& base = AOuverture.Base;
    TParametresUtilisateur* parametres = AOuverture.Parametres;
    // Without settings the full mask is used, and the same weeks serve the criteria sheet and the
    // dialog.
    const TypeDomaine affichage = parametres ? parametres->DomaineAffichage() : TypeDomaine(TypeDomaine::Masque);
    const TMondeExtractionCoursProgramme monde(base, DonnerBaseUtilisateurs(), AOuverture.FicheCriteres, affichage);
    TContexteFicheExtractionCours contexte{TempsJoursHorairesDeBase(base),
                                           AOuverture.Criteres,
                                           AOuverture.Etat,
                                           AOuverture.Extraction,
                                           affichage,
                                           base.ParametresTemps() ? base.ParametresTemps()->DomaineVerrouillage()
                                                                  : TypeDomaine(),
                                           {},
                                           {},
                                           &monde};
    // Without settings the callback stays empty. The lambda keeps the pointer itself, so the
    // settings must outlive the dialog.
    if (parametres)
        contexte.ChangerDomaineAffichage = [parametres](const TypeDomaine& ADomaine) {
            parametres->SetDomaineAffichage(ADomaine);
        };
    // The week editor lists the connected user's calendars; its button opens the calendar editor.
    const TCalendriersEditeurSemaines calendriers = CalendriersEditeurSemaines(base, parametres);
    contexte.LierCalendriers = calendriers.Lier;
    contexte.EditerCalendriers = calendriers.Editer;
    // Comes last, once the context is complete.
    OuvrirExtractionCours(contexte, AOuverture.Fenetre);
}

} // namespace orv
