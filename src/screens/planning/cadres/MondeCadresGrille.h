#pragma once
// IMondeCadresGrille: what the grid frames of a screen reach outside the grids: the grid
// controllers and pop-up menus, the planning configuration dialog (and the display shown again
// after it), the course list screen that shows unplaced courses, the world of the placement
// operations, the attendance-sheet printing and the skin's pictures and colours. Every answer has
// a default that does nothing (no controller, a dialog that is cancelled); the program hands the
// frame set its answers (app/mondes/grille, TMondeCadresGrilleProgramme), tests a spy.
//
// Threads: the user-interface thread only.

#include "controls/skin/JeuxCouleurs.h"
#include "screens/planning/grille/DepotRessourceGrille.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class IMondeTraitementGrille;
class ISourceBlocsCours;
class TActionneurGrille;
class TDetailSelectionGrille;
class TInfoGrille;
class TSXGrilleCours;
// The planning configuration dialog's record (FicheConfigurationPlanning.h).
struct TypeParametrageFicheConfigurationGrille;

class IMondeCadresGrille
{
public:
    virtual ~IMondeCadresGrille() = default;

    // The controller of a new grid's model (the model keeps it); none: the grid is read only.
    virtual void InstallerActionneur(TInfoGrille& AModele) { (void)AModele; }
    // The same, a click selecting the block clicked rather than every block of its course; by
    // default the controller above.
    virtual void InstallerActionneurParBloc(TInfoGrille& AModele) { InstallerActionneur(AModele); }
    // The pop-up provider, the block source and the like of a new view.
    virtual void PreparerVue(TSXGrilleCours& AVue) { (void)AVue; }
    // Shows the planning configuration dialog and, when it is accepted, the current display again
    // with what it chose; false when it was cancelled.
    virtual bool OuvrirConfiguration(const TypeParametrageFicheConfigurationGrille& AParametrage)
    {
        (void)AParametrage;
        return false;
    }
    // The course list screen shows the unplaced courses of those resources in those weeks.
    virtual void AfficherCoursNonPlaces(const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine)
    {
        (void)ARessources;
        (void)ADomaine;
    }
    // The course list screen shows the courses of those resources that could take that place in
    // those weeks.
    virtual void AfficherCoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                                const TypeDomaine& ADomaine)
    {
        (void)ARessources;
        (void)APlace;
        (void)ADomaine;
    }
    // The world of the placement operations (permutations, place and arrange); none: refused.
    virtual IMondeTraitementGrille* Monde() { return nullptr; }
    // Prints the attendance sheet of the selection.
    virtual void ImprimerFeuillePresence(const TDetailSelectionGrille& ADetail) { (void)ADetail; }
    // The skin's picture of that name; a null picture when none.
    virtual QImage ImageSkin(const QString& ANom) { (void)ANom; return {}; }
    virtual TJeuxCouleurs JeuCouleurs() { return {}; }
    // The connected user administers the server profile and may modify: hour labels are editable.
    virtual bool LibellesHorairesEditables() { return false; }
    // Whether the connection lets the user modify the base.
    virtual bool ModificationAutorisee() { return true; }
    // What a resource dropped on a grid frame reaches beyond the frame: the display engine's
    // current address and its switch, the resource made the current row of its list, the class
    // of a part. By default none: the frame alone takes the resource.
    virtual TContexteDepotRessource ContexteDepot() { return {}; }
};

} // namespace orv
