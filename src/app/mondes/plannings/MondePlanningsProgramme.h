#pragma once
// TMondePlanningsProgramme: the program's answers to the resource planning and the general
// planning over the open base: the connected user's settings, the frames' world of the course
// grids, the rows selected in the current list, the main window's course sheet (narrowed, shown,
// restored), the selection box of the general planning and the waiting box. TEcransPlannings
// registers both display forms over it and makes it while a base is open.
//
// Threads: the user-interface thread only.

#include "screens/planning/plannings/MondePlannings.h"

#include <functional>
#include <memory>

namespace orv {

class IEnsembleGrilleMenus;
class IFichePatience;
class TContexteOperationsCoursProgramme;
class TMondeCadresGrilleProgramme;
class TRegistreClassesCadres;

// What start-up hands the plannings' world: the grids' marker subscribers (the course sheet
// window, the week panel) and the main menu's binding of its grid commands (none: unbound).
struct TSourcesPlannings
{
    std::function<TypeAbonnes()> Abonnes;
    std::function<void(IEnsembleGrilleMenus*)> LierMenus;
};

class TMondePlanningsProgramme final : public IMondePlannings
{
public:
    // The base, the settings and the course operations outlive the world.
    TMondePlanningsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                             TContexteOperationsCoursProgramme& AOperations, TSourcesPlannings ASources = {});
    ~TMondePlanningsProgramme() override;
    TMondePlanningsProgramme(const TMondePlanningsProgramme&) = delete;
    TMondePlanningsProgramme& operator=(const TMondePlanningsProgramme&) = delete;

    TBaseXiOV& Base() override { return FBase; }
    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override;
    TypeAbonnes AbonnesMarqueurs() override;
    TypeGenreElementGrille GenreElementGrille() override;
    // The rows selected in the current list, in the list's order, as the resources they name;
    // without any, the list's current element.
    std::vector<TypeRessourceEx> RessourcesSelectionnees() override;
    std::vector<uint32_t> CoursFiche() override;
    std::vector<uint32_t> RessourcesFiche() override;
    std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                              const TypeDomaine& ADomaine) override;
    std::vector<uint32_t> RetablirCoursFiche() override;
    void AfficherFicheCours() override;
    void MasquerFicheCours() override;
    bool ChoisirRessources(TypeGenreRessource AGenre, const std::set<uint32_t>& ARelationsAffichees,
                           TMemoireSelecPlanningGeneral& AMemoire, std::vector<uint32_t>& AChoisies) override;
    // The menus' grid commands act on the set through a binding that lives while it is bound.
    void LierMenus(TFrameEnsembleGrille* AEnsemble) override;
    void CommencerAttente(const QString& ATexte) override;
    void FinirAttente() override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TContexteOperationsCoursProgramme& FOperations;
    TSourcesPlannings FSources;
    std::unique_ptr<TMondeCadresGrilleProgramme> FCadres;
    std::unique_ptr<IFichePatience> FPatience;
    std::unique_ptr<IEnsembleGrilleMenus> FMenus;
};

// The planning screens of the program: both display forms registered under their class names,
// their world made when a base has opened and freed before it closes.
class TEcransPlannings
{
public:
    // ARegistre and AOperations outlive this object.
    TEcransPlannings(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                     TSourcesPlannings ASources = {});
    ~TEcransPlannings();
    TEcransPlannings(const TEcransPlannings&) = delete;
    TEcransPlannings& operator=(const TEcransPlannings&) = delete;

    // Null while no base is open.
    TMondePlanningsProgramme* Monde();
    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    TSourcesPlannings FSources;
    std::unique_ptr<TMondePlanningsProgramme> FMonde;
    bool FBaseOuverte = false;
};

} // namespace orv
