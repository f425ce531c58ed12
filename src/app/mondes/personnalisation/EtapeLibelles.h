#pragma once
// TEtapeLibelles: the label step of the program. It keeps the texts of the language module and
// the tagged keys of the four words an establishment may rename, captured at each fresh load of
// the module, and the labels the customisation page reads (Libelles).
//
// The label step (AppliquerLibelles) starts again from the texts of the language module (put
// back from those kept aside at its first run, or the module loaded anew when the dictionary
// holds other texts) and writes the open base's customisations into every interface text;
// start-up runs it once the user's settings are loaded for a base, and the graphical client
// after each stored change. While no base has customised a word it changes nothing.
//
//   FEtapeLibelles = FairePossede<TEtapeLibelles>(contexte);   // contexte.Base: the open base
//   FEtapeLibelles->PreparerTextesDeLangue();  // the language module is loaded
//   FEtapeLibelles->AppliquerLibelles();       // a base's user settings are loaded
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TLibellesPersonnalisables;
class TTextesDeLangue;

struct TContexteEtapeLibelles
{
    // The open base whose words are written (null between bases: none).
    TSourceBase Base;
    // Loads the resource module of the language in use again, when its texts kept aside no
    // longer stand for the dictionary; whether it was loaded.
    std::function<bool()> ChargerModule;
    // Menus, displays, column titles and quick buttons take their texts again.
    std::function<void()> RafraichirInterface;
};

class TEtapeLibelles
{
public:
    explicit TEtapeLibelles(TContexteEtapeLibelles AContexte);
    ~TEtapeLibelles();
    TEtapeLibelles(const TEtapeLibelles&) = delete;
    TEtapeLibelles& operator=(const TEtapeLibelles&) = delete;

    const TLibellesPersonnalisables& Libelles() const { return *FLibelles; }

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
    bool Appliquer(const std::function<bool()>& AChargerModule);

    TContexteEtapeLibelles FContexte;
    Possede<TLibellesPersonnalisables> FLibelles;
    Possede<TTextesDeLangue> FTextes;
    // The texts have taken a base's words once (they must be put back before the next step).
    bool FPersonnalises = false;
};

} // namespace orv
