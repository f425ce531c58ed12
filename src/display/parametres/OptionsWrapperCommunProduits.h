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
//
// - The display tests window (`TFicheTestsMoteurAffichage`) writes to a folder of its context (by
//   default "TestsMoteurAffichage" under the system's temporary folder) and deletes there only the
//   files it wrote; it switches the open base's verifier off for a run and back on however the run
//   ends, asks for confirmation naming the open base before clicking everything, and traces message
//   boxes instead of showing them. Dialogs opened by its clicks are handled by its idle timer; the
//   watchdog (`TThreadCancel`, a `QThread` reading an atomic last-idle time and queuing Escape to
//   the foreground dialog) is started for each run and stopped after it. Delays are in
//   `TLimitesTestsAffichage`. Each visit notes the frame classes the display shows and those shown
//   as the registry's placeholder (`TMesure::Cadres`, `CadresProvisoires`, traced as "CADRE
//   PROVISOIRE"). The screen tour, `orv_tour_ecrans` (`apps/tourecrans`, registered with CTest as
//   `TourEcrans`), runs the program's own start-up (`TApplicationRiredivod`, the guest connected,
//   message boxes answered by default, the French language module beside it loaded) on a copy of the
//   reference base (`src/storage/baseov/testdata/base_courante.orv`), then the display tests over
//   its main window, so that each display shows what a user sees. It prints one line per display
//   still showing a screen to come (a class nobody registered), and fails when a screen raises, when
//   a registered class shows the placeholder all the same, or when a screen asked with `--ecran`
//   (CTest asks `TFicRechercheSallesLibres`) is shown by no display
//   (`TFicheTestsMoteurAffichage::BilanCadres` sorts the visits against the registry). On the
//   reference base it visits 78 displays in about 8 s of walk, 20 to 25 s with the start-up in the
//   Check build; the free-room search is the only built screen of a display besides the list-only
//   frame, every list frame is still to come. The benchmark below keeps the main window over a
//   generated base (`display/testing`). After each visit (its step run, before its photo) the tour
//   also checks what a user sees (`apps/tourecrans/ControleEcrans.h`, through
//   `TContexteTestsAffichage::ApresAffichage`): the primary list frame and its lists shown with a
//   size, and with rows when the open base holds what the list shows (its own rows extracted and
//   visualisable: resources with their row, extracted courses and students, subjects, parents); the
//   display frame shown with a size; no list drawing the catalogue name of one of its columns
//   ("Col…") as its title; no picture missing from the resources ("!! IMAGE ABSENTE", from the names
//   `PrendreGraphiquesAbsents` gives and the 2 × 2 placeholder drawn). What the screens draw is read
//   on a paint device that records texts and pictures (`controls/testing/DessinEnregistreEssai.h`),
//   the widgets painting as on screen. The missed courses are the one display that leaves its
//   primary list no width by design. The tour ends with the time of each display, slowest first.
//
// - **The base of school size.** `business/testing/BaseEcoleEssai.h` fills a new base through the
//   generator (`GenererContenuBase`, on a base handed in) at the size of a school: 60 teachers, 30
//   classes of two TD parts, 15 groups, 51 single rooms and 3 room groups of 3 (60 rooms), 40
//   subjects, about 1,200 courses placed by the generator with a subject each (one in ten of
//   compulsory attendance), 800 students in a class and one of its parts, each with a parent (one in
//   three with two, calling codes stored with and without "+"), 6 cursus of 2 modules, calls and
//   absences over weeks 1 and 2, 18 booking requests, two calendars; modules and cursus on. The
//   build writes it (`orv_base_ecole`, `apps/baseecole`, target `orv_base_ecole_fichier`) into
//   `build/testdata/base_ecole.orv` (about 700 kB), named to every test by the environment variable
//   `ORV_BASE_ECOLE` (`test::CheminBaseEcole()`); the same program writes the same bytes (no date of
//   the run: the new base's clock is fixed). Program tests open a copy with
//   `TProgrammeSurBaseEssai::Preparer(test::CheminBaseEcole())`
//   (`app/demarrage/BaseEcoleOuverte_test.cpp`), and `TourEcransEcole` runs the tour on it.
//
// - Every address of the main tree is listed in docs/architecture.md ("The main window's
//   addresses"), generated by `TableAdresses.DocumentationAJour` (`ORV_REGENERER_DOCS=1` rewrites
//   it; conditions are found by turning switches and rights off).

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
