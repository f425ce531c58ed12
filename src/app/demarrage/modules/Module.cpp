// Start-up of every library below the application object: explicit, in dependency order, once.

#include "app/demarrage/modules/Module.h"

#include "app/base/Module.h"
#include "business/sites/Module.h"
#include "business/voeux/Module.h"
#include "controls/dialogues/Module.h"
#include "controls/formes/Module.h"
#include "data/utilisateurs/Module.h"
#include "display/parametres/Module.h"
#include "display/parcours/Module.h"
#include "display/principal/Module.h"
#include "exchange/genres/affichages/Module.h"
#include "exchange/genres/basestatutaire/Module.h"
#include "exchange/genres/calendriers/Module.h"
#include "exchange/genres/enseignants/Module.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/genres/eleves/Module.h"
#include "exchange/genres/groupes/Module.h"
#include "exchange/genres/matieres/Module.h"
#include "exchange/genres/cursus/Module.h"
#include "exchange/genres/lienstdoptions/Module.h"
#include "exchange/genres/matieresperso/Module.h"
#include "exchange/genres/promotions/Module.h"
#include "exchange/genres/salles/Module.h"
#include "exchange/genres/utilisateurs/Module.h"
#include "exchange/ldap/Module.h"
#include "exchange/auto/Module.h"
#include "exchange/lumerel/Module.h"
#include "exchange/lumerel/dialogues/Module.h"
#include "exchange/scriptsql/Module.h"
#include "screens/impression/listeabsences/Module.h"
#include "screens/impression/apercu/Module.h"
#include "printing/ical/Module.h"
#include "screens/impression/ical/Module.h"
#include "printing/cibles/Module.h"
#include "printing/communs/Module.h"
#include "printing/grillesimprimees/Module.h"
#include "runtime/dialogues/DialoguesSkinnes.h"
#include "services/calendrier/Module.h"
#include "services/cours/Module.h"
#include "services/cursus/Module.h"
#include "services/messages/Module.h"
#include "services/modeles/Module.h"
#include "services/personnes/Module.h"
#include "services/programmes/Module.h"
#include "services/referentiel/Module.h"
#include "services/ressources/Module.h"
#include "timetable/base/Module.h"
#include "users/base/Module.h"
#include "users/locaux/Module.h"
#include "users/parametres/Module.h"

namespace orv {

// The skinned dialogs' library declares its initialiser in its own source.
void InitialiserModule_runtime_dialogues();

void InitialiserModule_app_demarrage_modules()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_utilisateurs();
    InitialiserModule_timetable_base();
    InitialiserModule_users_base();
    InitialiserModule_users_parametres();
    InitialiserModule_users_locaux();
    InitialiserModule_services_ressources();
    InitialiserModule_services_cours();
    InitialiserModule_services_modeles();
    InitialiserModule_services_calendrier();
    InitialiserModule_services_cursus();
    InitialiserModule_services_programmes();
    InitialiserModule_services_referentiel();
    InitialiserModule_services_personnes();
    InitialiserModule_services_messages();
    InitialiserModule_app_base();
    InitialiserModule_controls_formes();
    InitialiserModule_controls_dialogues();
    InitialiserModule_runtime_dialogues();
    // The timetable queries find the wishes and unavailabilities through the factory it installs.
    InitialiserModule_business_voeux();
    // The sites of a base: the site pickers, the travel times between sites.
    InitialiserModule_business_sites();
    InitialiserModule_display_principal();
    InitialiserModule_display_parametres();
    InitialiserModule_display_parcours();
    // The automatic SQL export registered at start-up, and its dialog: their texts.
    InitialiserModule_exchange_scriptsql();
    InitialiserModule_exchange_lumerel();
    InitialiserModule_exchange_lumerel_dialogues();
    // The scheduled text exports and imports registered at start-up: their texts.
    InitialiserModule_exchange_auto();
    // The kinds of data the export dialog offers, registered in the table of kinds.
    InitialiserModule_exchange_genres_cours();
    InitialiserModule_exchange_genres_eleves();
    InitialiserModule_exchange_genres_salles();
    InitialiserModule_exchange_genres_matieres();
    InitialiserModule_exchange_genres_groupes();
    InitialiserModule_exchange_genres_calendriers();
    InitialiserModule_exchange_genres_basestatutaire();
    InitialiserModule_exchange_genres_enseignants();
    InitialiserModule_exchange_genres_utilisateurs();
    // The directory import source: its texts.
    InitialiserModule_exchange_ldap();
    InitialiserModule_exchange_genres_lienstdoptions();
    InitialiserModule_exchange_genres_promotions();
    InitialiserModule_exchange_genres_cursus();
    InitialiserModule_exchange_genres_matieresperso();
    InitialiserModule_exchange_genres_affichages();
    // The automatic iCalendar export registered at start-up: its texts.
    InitialiserModule_printing_ical();
    InitialiserModule_screens_impression_ical();
    // The report targets' texts (printer, PDF, iCalendar), for the print dialogs.
    InitialiserModule_printing_cibles();
    // What a printed grid is made of: the captions of the printed course contents.
    InitialiserModule_printing_communs();
    // The grids a printout holds: the head-count texts of printed courses.
    InitialiserModule_printing_grillesimprimees();
    // The print preview the print dialogs open: its texts.
    InitialiserModule_screens_impression_apercu();
    // The absence list's print dialog, its list print panel and printed lists: their texts.
    InitialiserModule_screens_impression_listeabsences();
}

} // namespace orv
