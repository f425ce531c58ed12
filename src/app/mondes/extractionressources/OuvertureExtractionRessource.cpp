/*
 * Assembles on the stack what one run of the resource extraction dialog needs, then opens it. The
 * world, the screen callbacks and the calendar hooks are built from AContexte or from locals of
 * this function, and the dialog is opened last, once the context is filled.
 */
#include "app/mondes/extractionressources/OuvertureExtractionRessource.h"

#include "app/mondes/extraction/CalendriersEditeurSemaines.h"
#include "app/mondes/extractionressources/MondeExtractionRessourceProgramme.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/EcransExtraction.h"
#include "screens/listes/extraction/FicheExtractionRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>

namespace orv {

void OuvrirExtractionRessourceProgramme(const TContexteExtraction& AContexte, TypeGenreListe AListe, QWidget* AFenetre)
{
    TMondeExtractionRessourceProgramme monde(AContexte, AListe);
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&AContexte.Base);
    IEcransExtraction& ecrans = AContexte.Ecrans;
    // Without user settings the display weeks fall back to a domain built from
    // TypeDomaine::Masque. The two empty slots at the end are the calendar hooks, assigned below
    // before the dialog opens.
    TContexteFicheExtractionRessource contexte{
        TempsJoursHorairesDeBase(AContexte.Base),
        parametres ? parametres->DomaineAffichage() : TypeDomaine(TypeDomaine::Masque),
        &monde,
        [&ecrans](const QString& ATexte, const std::function<void()>& ATravail) { ecrans.ExecuterAvecPatience(ATexte, ATravail); },
        [&ecrans] { ecrans.ActualiserAffichageCourant(); },
        {},
        {}};
    // The week editor lists the connected user's calendars; its button opens the calendar editor.
    const TCalendriersEditeurSemaines calendriers = CalendriersEditeurSemaines(AContexte.Base, parametres);
    contexte.LierCalendriers = calendriers.Lier;
    contexte.EditerCalendriers = calendriers.Editer;
    OuvrirExtractionRessource(contexte, AFenetre);
}

} // namespace orv
