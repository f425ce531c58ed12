#pragma once
// TMondePlanningHebdoProgramme: the program's answers to the weekly planning display over the open
// base: the connected user's settings, the frames' world of the course grids, the current list's
// selected element, the main window's course sheet (narrowed, shown, restored) and the waiting box.
// TEcransPlanningHebdo registers the display form over it and makes it while a base is open.
//
// Threads: the user-interface thread only.

#include "screens/planning/hebdo/MondePlanningHebdo.h"

#include <functional>
#include <memory>

namespace orv {

class IEnsembleGrilleMenus;
class IFichePatience;
class TContexteOperationsCoursProgramme;
class TMondeCadresGrilleProgramme;
class TRegistreClassesCadres;

// What start-up hands the weekly planning's world: the grids' marker subscribers (the course sheet
// window, the week panel) and the main menu's binding of its grid commands (none: unbound).
struct TSourcesPlanningHebdo
{
    std::function<TypeAbonnes()> Abonnes;
    std::function<void(IEnsembleGrilleMenus*)> LierMenus;
};

class TMondePlanningHebdoProgramme final : public IMondePlanningHebdo
{
public:
    // The base, the settings and the course operations outlive the world.
    TMondePlanningHebdoProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                 TContexteOperationsCoursProgramme& AOperations, TSourcesPlanningHebdo ASources = {});
    ~TMondePlanningHebdoProgramme() override;
    TMondePlanningHebdoProgramme(const TMondePlanningHebdoProgramme&) = delete;
    TMondePlanningHebdoProgramme& operator=(const TMondePlanningHebdoProgramme&) = delete;

    TBaseXiOV& Base() override { return FBase; }
    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override;
    TypeAbonnes AbonnesMarqueurs() override;
    // The menus' grid commands act on the set through a binding that lives while it is bound.
    void LierMenus(TFrameEnsembleGrille* AEnsemble) override;
    TypeGenreElementGrille GenreElementGrille() override;
    // The element selected in the current list's entry of the lists' state.
    TypeRessourceEx RessourceSelectionnee() override;
    std::vector<uint32_t> CoursFiche() override;
    std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                              const TypeDomaine& ADomaine) override;
    void AfficherFicheCours() override;
    void RestaurerFicheCours() override;
    void CommencerAttente(const QString& ATexte) override;
    void FinirAttente() override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TContexteOperationsCoursProgramme& FOperations;
    TSourcesPlanningHebdo FSources;
    std::unique_ptr<TMondeCadresGrilleProgramme> FCadres;
    std::unique_ptr<IFichePatience> FPatience;
    std::unique_ptr<IEnsembleGrilleMenus> FMenus;
};

// The weekly planning screens of the program: the display form registered under its class name,
// its world made when a base has opened and freed before it closes.
class TEcransPlanningHebdo
{
public:
    // ARegistre and AOperations outlive this object.
    TEcransPlanningHebdo(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                         TSourcesPlanningHebdo ASources = {});
    ~TEcransPlanningHebdo();
    TEcransPlanningHebdo(const TEcransPlanningHebdo&) = delete;
    TEcransPlanningHebdo& operator=(const TEcransPlanningHebdo&) = delete;

    // Null while no base is open.
    TMondePlanningHebdoProgramme* Monde();
    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    TSourcesPlanningHebdo FSources;
    std::unique_ptr<TMondePlanningHebdoProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
