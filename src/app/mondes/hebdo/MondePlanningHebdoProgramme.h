#pragma once
// TMondePlanningHebdoProgramme: the program's answers to the weekly planning display over the open
// base: the connected user's settings, the frames' world of the course grids, the current list's
// selected element, the main window's course sheet (narrowed, shown, restored) and the waiting box.
// Its family (CreerEcransPlanningHebdo) registers the display form over it and makes it while a
// base is open.
//
// Threads: the user-interface thread only.

#include "app/mondes/grille/ServicesGrillesProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/hebdo/MondePlanningHebdo.h"
#include "app/mondes/hote/HoteEcranProgramme.h"

#include <memory>

namespace orv {

class TContexteOperationsCoursProgramme;
class TPreferencesGrilleCoursUtilisateur;

// What start-up hands the weekly planning's world.
using TSourcesPlanningHebdo = TSourcesGrillesProgramme;

class TMondePlanningHebdoProgramme final : public THoteEcranProgramme<IMondePlanningHebdo>
{
public:
    // The base, the settings and the course operations outlive the world.
    TMondePlanningHebdoProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                 TContexteOperationsCoursProgramme& AOperations, TSourcesPlanningHebdo ASources = {});
    ~TMondePlanningHebdoProgramme() override;
    TMondePlanningHebdoProgramme(const TMondePlanningHebdoProgramme&) = delete;
    TMondePlanningHebdoProgramme& operator=(const TMondePlanningHebdoProgramme&) = delete;

    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override { return FGrilles.Cadres(); }
    IPreferencesGrilleCours* PreferencesGrille() override;
    TypeAbonnes AbonnesMarqueurs() override { return FGrilles.AbonnesMarqueurs(); }
    void LierMenus(TFrameEnsembleGrille* AEnsemble) override { FGrilles.LierMenus(AEnsemble); }
    TypeGenreElementGrille GenreElementGrille() override { return FGrilles.GenreElementGrille(); }
    // The element selected in the current list's entry of the lists' state.
    TypeRessourceEx RessourceSelectionnee() override;
    std::vector<uint32_t> CoursFiche() override { return FGrilles.CoursFiche(); }
    std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                              const TypeDomaine& ADomaine) override
    {
        return FGrilles.GarderCoursPresents(ARessources, ADomaine);
    }
    void AfficherFicheCours() override { FGrilles.AfficherFicheCours(); }
    void RestaurerFicheCours() override;
    void CommencerAttente(const QString& ATexte) override { FGrilles.CommencerAttente(ATexte); }
    void FinirAttente() override { FGrilles.FinirAttente(); }

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TContexteOperationsCoursProgramme& FOperations;
    TServicesGrillesProgramme FGrilles;
    IPtr<TPreferencesGrilleCoursUtilisateur> FPreferences;
};

} // namespace orv
