#pragma once
// What start-up installs for choosing the resources of course-sheet rubrics: the sheet edited in
// the current context over the loaded base's course sheets, answered to the resource choice
// (DefinirFicheEditeeChoix) and to the selection dialog's rows (its entry, set with its settings),
// the choice opening the program's selection dialog once it is handed in (TSelectionRessourcesDialogue),
// and the dialog's occupation and hour-volume choices kept in the connected user's settings.
// Made once with the application object and removed at its end; while no base is loaded there
// is no sheet and nothing is edited.
//
//   FChoixRubriques = FairePossede<TChoixRubriquesDemarrage>(gestion, SourceBaseOuverte(), *FEtatSelection);
//   FChoixRubriques->InstallerReglages(*FFicheSelection);   // once the dialog is made
//   FChoixRubriques->RetirerReglages();                     // before it is freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

struct IInterface;
class TBaseXiOV;
class TFicheEditeeCours;
class TFicheSelection;
class TSelectionRessourcesDialogue;
class TSourceSelectionBase;
struct TEtatSelection;

class TChoixRubriquesDemarrage
{
public:
    // The manager of the loaded base's graphical objects (null before it is made and after).
    using TFonctionGestionBaseChargee = std::function<IInterface*()>;

    // ABase answers the open base (null between bases); AEtat, the state of the program's
    // selection dialog, outlives the object.
    TChoixRubriquesDemarrage(TFonctionGestionBaseChargee AGestion, std::function<TBaseXiOV*()> ABase, TEtatSelection& AEtat);
    ~TChoixRubriquesDemarrage();
    TChoixRubriquesDemarrage(const TChoixRubriquesDemarrage&) = delete;
    TChoixRubriquesDemarrage& operator=(const TChoixRubriquesDemarrage&) = delete;

    // The dialog reads and writes the user's occupation and hour-volume choices, and builds its
    // rows over the program's view of the open base and the sheet edited in the current context.
    // Until RetirerReglages (called before the dialog is freed; the destructor does it too), the
    // resource choice opens that dialog.
    void InstallerReglages(TFicheSelection& ADialogue);
    void RetirerReglages();
    TFicheEditeeCours& FicheEditee() { return *FFiche; }

private:
    TFonctionGestionBaseChargee FGestion;
    Possede<TSelectionRessourcesDialogue> FSelection;
    Possede<TFicheEditeeCours> FFiche;
    Possede<TSourceSelectionBase> FSource;
    TFicheSelection* FDialogue = nullptr;
};

} // namespace orv
