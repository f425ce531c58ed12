#pragma once
// TMondeCadresGrilleProgramme: the program's answers to the grid frames of the timetable
// screens: the course grid controller and pop-up menus over the world of the open base, the block
// source with the user's block lines and display choices, the planning configuration dialog, the
// current display's refresh and the skin's pictures and colours. The screen that lays out grid
// frames is handed one (TFrameEnsembleGrille's constructor); nothing reaches it through a global.
//
//   TMondeCadresGrilleProgramme contexte(operationsCours);
//   auto* ensemble = new TFrameEnsembleGrille(ecran, std::move(commune), base, &parametres, contexte);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/MondeCadresGrille.h"

#include <memory>
#include <vector>

namespace orv {

class TContexteOperationsCoursProgramme;
class TMondeGrilleProgramme;
class TParametresUtilisateur;
class TXiInfoAfficheePlanning;

class TMondeCadresGrilleProgramme final : public IMondeCadresGrille
{
public:
    // AOperations: the course operations' collaborators, whose course sheet the world acts on;
    // not owned, they outlive the context.
    explicit TMondeCadresGrilleProgramme(TContexteOperationsCoursProgramme& AOperations);
    ~TMondeCadresGrilleProgramme() override;
    TMondeCadresGrilleProgramme(const TMondeCadresGrilleProgramme&) = delete;
    TMondeCadresGrilleProgramme& operator=(const TMondeCadresGrilleProgramme&) = delete;

    // The course grid controller over the program's world; none (read only) without an open
    // base and its course sheet.
    void InstallerActionneur(TInfoGrille& AModele) override;
    void InstallerActionneurParBloc(TInfoGrille& AModele) override;
    // The course grid menus, answered by the frame that holds the view, and the block source over
    // the open base with the user's block lines and display choices.
    void PreparerVue(TSXGrilleCours& AVue) override;
    IMondeTraitementGrille* Monde() override;
    // The dialog over the connected user's settings and the block-lines table of the open base;
    // nothing to configure without them.
    bool OuvrirConfiguration(const TypeParametrageFicheConfigurationGrille& AParametrage) override;
    bool ModificationAutorisee() override;
    // The course list's unplaced-courses window, through the course operations' collaborators.
    void AfficherCoursNonPlaces(const std::vector<uint32_t>& ARessources, const TypeDomaine& ADomaine) override;
    void AfficherCoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                        const TypeDomaine& ADomaine) override;
    // The display engine's current address, the switch to another (once the drop has been
    // handled), the dropped resource made the current row of its list, the class of a part.
    TContexteDepotRessource ContexteDepot() override;
    // The attendance-sheet dialog ("SPECIAL", "FEUILLEPRESENCE") over the selection, through the
    // print catalogue the course operations were handed (nothing without one).
    void ImprimerFeuillePresence(const TDetailSelectionGrille& ADetail) override;
    QImage ImageSkin(const QString& ANom) override;
    TJeuxCouleurs JeuCouleurs() override;

private:
    TXiInfoAfficheePlanning* InfosAffichees();
    TMondeGrilleProgramme* MondeProgramme();

    TContexteOperationsCoursProgramme& FOperations;
    // The worlds made so far: a new one when the base or the course sheet changed (each base read
    // makes new sheets); those made before stay, the controllers of grids still shown hold them.
    std::vector<Possede<TMondeGrilleProgramme>> FMondes;
    TParametresUtilisateur* FParametres = nullptr;
};

} // namespace orv
