#pragma once
// The program's side of the menu commands on base files, printing, extractions, courses and
// resources: what answers their collaborators in the running program (the main engine's current
// display, the lists' selections, the base-file manager, the course operations of the open
// base, the extraction module, the program's message and waiting boxes), each command bound once
// to the menu form by its identifier; the print commands go to the print catalogue handed in. Work that no
// library of this version does yet (a print whose dialog is not built, HTML publishing,
// the SMS order, most resource-list operations, the contribution dialog) answers with a French
// message saying the command is not available yet.
//
//   TContexteProgrammeCommandesMenus c;
//   c.Base = [&] { return familles.Base(); };
//   c.Quitter = [&] { ecran.close(); };
//   FCommandes = FairePossede<TProgrammeCommandesMenus>(menus, std::move(c));
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TContexteFicheProgramme;
class TContexteOperationsCoursProgramme;
class TFicheMenus;
class TFicheSelection;
class TModeleOccupation;
struct IDefinitionImpression;
struct IMondeComposantes;
struct TContexteExtraction;

struct TContexteProgrammeCommandesMenus
{
    // The base of the open session, read at each command (empty or null: no base is open and the
    // commands over a base do nothing).
    std::function<TBaseXiOV*()> Base;
    // Closes the main window (its own closing rules end the program).
    std::function<void()> Quitter;
    // Enables or disables the main window around a print.
    std::function<void(bool AActif)> ActiverFenetre;
    // Opens the course extraction dialog over the open base (empty: the command says it is not
    // available).
    std::function<void()> OuvrirExtractionCours;
    // The program's context of the course operations (null or empty: the course commands do
    // nothing) and the course sheet's collaborators of the open base (null between bases).
    std::function<TContexteOperationsCoursProgramme*()> OperationsCours;
    std::function<TContexteFicheProgramme*()> ContexteFiche;
    // The recipient chooser over these booking requests (empty: the command says it is not
    // available).
    std::function<void(const std::vector<uint32_t>& ADemandes)> TransfererDemandes;
    // The booking-request extraction by date (empty: the command says it is not available).
    std::function<void()> ExtraireDemandesReservation;
    // The Extract items (their tag) over the booking-request list and over the follow-up of one's
    // own requests (empty: the command says it is not available).
    std::function<void(int32_t AMode)> ExtraireListeDemandes;
    std::function<void(int32_t AMode)> ExtraireSuiviDemandes;
    // Puts back the user's course extraction that the room-group screen replaced while it shows
    // (empty: nothing to put back).
    std::function<void()> RestaurerExtractionGeneration;
    // The components world of the open base, whose checked removal takes a link between a group
    // and one component off the groups list (empty or null: such a link is left).
    std::function<IMondeComposantes*()> MondeComposantes;
    // The occupancy model of the open base's occupancy displays, which the extraction of the
    // resources over capacity computes (empty or null: that extraction does nothing).
    std::function<TModeleOccupation*()> ModeleOccupation;
    // The program's selection dialog the commands choose in (not owned; null: those commands do
    // nothing).
    TFicheSelection* Selection = nullptr;
    // The program's print catalogue the print commands open their dialogs through (null: every
    // print says it is not available).
    IPtr<IDefinitionImpression> Catalogue;
};

class TProgrammeCommandesMenus
{
public:
    // AMenus must outlive this object; the handlers are bound at once.
    TProgrammeCommandesMenus(TFicheMenus& AMenus, TContexteProgrammeCommandesMenus AContexte);
    ~TProgrammeCommandesMenus();
    TProgrammeCommandesMenus(const TProgrammeCommandesMenus&) = delete;
    TProgrammeCommandesMenus& operator=(const TProgrammeCommandesMenus&) = delete;

    // Runs the work over the open base's extraction context, with the extraction state the Extract
    // menu keeps; nothing between bases.
    void SurExtraction(const std::function<void(const TContexteExtraction&)>& ATravail);
    // The resource lists' head-count command over those resources (nothing in consultation or
    // without a base).
    void AffecterEffectifRessources(const std::vector<uint32_t>& ARessources);

private:
    struct TDonnees;
    Possede<TDonnees> FDonnees;
};

} // namespace orv
