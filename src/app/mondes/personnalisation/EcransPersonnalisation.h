#pragma once
// TEcransPersonnalisation: the print templates page and the label customisation page of the
// settings window in the program, and the label step. Made once by start-up, it registers both
// pages' frame classes ("TFicheParametresModeleImpression", "TFicheParametreModificationTraduction")
// with factories that hand each page the world of the open base, makes those worlds when a base
// has opened and frees them before it closes. It keeps the tagged keys of the four words,
// captured at each fresh load of the language module.
//
// The label step (AppliquerLibelles) starts again from the texts of the language module (put
// back from those kept aside at its first run, or the module loaded anew when the dictionary
// holds other texts) and writes the open base's customisations into every interface text;
// start-up runs it once the user's settings are loaded for a base, and the graphical client
// after each stored change. While no base has customised a word it changes nothing.
//
//   FEcransPersonnalisation = FairePossede<TEcransPersonnalisation>(registre, contexte);
//   FEcransPersonnalisation->PreparerTextesDeLangue(); // the language module is loaded
//   FEcransPersonnalisation->Ouvrir();              // a base has opened
//   FEcransPersonnalisation->AppliquerLibelles();   // its user's settings are loaded
//   FEcransPersonnalisation->Fermer();              // before it closes
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TLibellesPersonnalisables;
class TTextesDeLangue;
class TMondeModelesImpressionProgramme;
class TMondeModificationTraductionProgramme;
class TRegistreClassesCadres;

struct TContexteEcransPersonnalisation
{
    // Loads the resource module of the language in use again, when its texts kept aside no
    // longer stand for the dictionary; whether it was loaded.
    std::function<bool()> ChargerModule;
    // Menus, displays, column titles and quick buttons take their texts again.
    std::function<void()> RafraichirInterface;
};

class TEcransPersonnalisation
{
public:
    // ARegistre outlives this object.
    TEcransPersonnalisation(TRegistreClassesCadres& ARegistre, TContexteEcransPersonnalisation AContexte);
    ~TEcransPersonnalisation();
    TEcransPersonnalisation(const TEcransPersonnalisation&) = delete;
    TEcransPersonnalisation& operator=(const TEcransPersonnalisation&) = delete;

    // Null while no base is open.
    TMondeModelesImpressionProgramme* MondeModeles();
    TMondeModificationTraductionProgramme* MondeTraduction();
    const TLibellesPersonnalisables& Libelles() const { return *FLibelles; }

    void Ouvrir();
    void Fermer();

    // The language module just loaded at start-up: its texts and the four words' keys kept
    // aside, then every tag removed in place, before any window takes a text. Nothing is loaded
    // again and no language change is told, so nothing built so far is rebuilt.
    void PreparerTextesDeLangue();

    // The customisations of the open base (none between bases) written into the texts freshly
    // loaded; false when the module could not be loaded (nothing changed then).
    bool AppliquerLibelles();
    // The module of another language (or of the same one) loaded afresh by AChargerModule, its
    // texts kept aside for the next label steps, and the open base's words written into them;
    // false when it could not be loaded (the texts and the kept ones stay as they were).
    bool ChangerDeLangue(const std::function<bool()>& AChargerModule);

private:
    void Creer();
    bool Appliquer(const std::function<bool()>& AChargerModule);

    TRegistreClassesCadres& FRegistre;
    TContexteEcransPersonnalisation FContexte;
    Possede<TLibellesPersonnalisables> FLibelles;
    Possede<TTextesDeLangue> FTextes;
    Possede<TMondeModelesImpressionProgramme> FMondeModeles;
    Possede<TMondeModificationTraductionProgramme> FMondeTraduction;
    bool FBaseOuverte = false;
    // The texts have taken a base's words once (they must be put back before the next step).
    bool FPersonnalises = false;
};

} // namespace orv
