#pragma once
// The common developer options (OptionsCommunProduits()) bound to the option set "Options
// CommunProduits": every declared field an option under its dotted path ("SMS.ModeTest"), kept
// in "Options CommunProduits.xml" in the options folder. The "demandeexportent" fields are no
// options.
//
//   TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();   // at start-up
//
// Threads: the user-interface thread only.
//
// The settings windows and the display tests:
// - The settings and preferences trees (`TGroupesParametres`, `TGroupesPreference`) are built from
//   one table each (`ConstructionArbreParametres.h`); each tab (`TOngletParametre`) holds its one
//   page (`TAffichageParametre`, "AFFICHAGESEUL") in a private collection, so the tab bar draws no
//   display button while the engine finds the page as the tab's current display. What hides tabs
//   (the loaded base's switches, the administrator of the server profile, the shared selection
//   dialog) is read through `IMondeArbresParametres`, the program's one handed in by the start-up to
//   the engines' factory.
//
// - `TFicheModaleAffichageParametre` (file `FenetreModaleAffichageParametre.h`) attaches the
//   engine's bars while shown and gives them back when hidden; it composes a chosen page on a later
//   turn of the event loop, and on showing goes back to the engine's initial address (which
//   `OuvrirFenetreParametres` / `OuvrirFenetrePreferences` set to open on a given page). Its test
//   buttons reach the display tests through `AccesTestsAffichageProgramme`, which `display/parcours`
//   fills at start-up. `TMenuSarvex` reads "Software\Sarvex\UsageInterne", value "MenuSarvex" = "O",
//   under the machine root of the settings store, unless the option `VerifRegistreMenuSarvex`
//   (`OptionsCommunProduits`, defaults until the developer options dialog lands) is off. The
//   Assistance settings dialog (`TFicheParamsInfosDynamiques`) lives here too.

#include "display/parametres/OptionsCommunProduits.h"
#include "runtime/options/OptionsWrapperRTTI.h"

namespace orv {

// The record's descriptor with its option declarations.
const TTypeInfo* TypeInfoOptionsCommunProduits();

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits>
{
public:
    // Over the process-wide record, its defaults those of a new record.
    TOptionsWrapperCommunProduits();
    QString ClassName() const override { return QStringLiteral("TOptionsWrapperCommunProduits"); }
};

} // namespace orv
