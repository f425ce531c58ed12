#pragma once
// The Extract menu's item that defines an extraction of courses ("Définir une extraction ...")
// opens the course extraction dialog over the open base handed in, with the criteria and the extraction
// mode kept from one opening to the next and the connected user's display weeks; the dialog's
// actions run the extraction by criteria over the course operations' base, the user's settings
// and the course operations' context of the program (nothing when one of them is missing). Start-up makes it
// without seeing the dialog's interfaces.
//
//   TCommandesExtractionCours extraction(menus, {[&]() -> QWidget* { return &ecran; }});

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

class QWidget;

namespace orv {

class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TFicheMenus;
class TypeFicheCours;
struct IExtractionCoursSelonCriteres;
struct TCriteresExtractionCours;
struct TEtatExtraction;

struct TContexteExtractionDemarrage
{
    // The window the dialog is modal over.
    std::function<QWidget*()> Fenetre;
    // The extraction the dialog runs; the program's when empty.
    std::function<IExtractionCoursSelonCriteres*()> Extraction;
    // Binds the menu item to Ouvrir; false where the menu commands bind it and call Ouvrir.
    bool LierItem = true;
    // The program's context of the course operations the program's extraction runs over.
    std::function<TContexteOperationsCoursProgramme*()> OperationsCours;
    // The open base's criteria sheet (none: the dialog's resource lists add nothing).
    std::function<TypeFicheCours*()> FicheCriteres;
    // Puts back the user's course extraction that the room-group screen replaced while it shows,
    // before the extraction runs (empty: nothing to put back).
    std::function<void()> RestaurerExtractionGeneration;
    // The open base the dialog works on (empty or null between bases: it does not open).
    std::function<TBaseXiOV*()> Base{};
};

class TCommandesExtractionCours
{
public:
    // AMenus must outlive the commands.
    TCommandesExtractionCours(TFicheMenus& AMenus, TContexteExtractionDemarrage AContexte);
    ~TCommandesExtractionCours();

    // Opens the dialog; nothing without an open base.
    void Ouvrir();

private:
    TContexteExtractionDemarrage FContexte;
    Possede<TCriteresExtractionCours> FCriteres;
    Possede<TEtatExtraction> FEtat;
    Possede<IExtractionCoursSelonCriteres> FExtractionProgramme;
};

} // namespace orv
