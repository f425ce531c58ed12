#pragma once
// TMondePlanningsProgramme: the program's answers to the resource planning and the general
// planning over the open base: the connected user's settings, the frames' world of the course
// grids, the rows selected in the current list, the main window's course sheet (narrowed, shown,
// restored), the selection box of the general planning and the waiting box. Its family
// (CreerEcransPlannings) registers both display forms over it and makes it while a base is open.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "app/mondes/grille/ServicesGrillesProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/plannings/MondePlannings.h"

#include <memory>

namespace orv {

class TPreferencesGrilleCoursUtilisateur;

class TContexteOperationsCoursProgramme;

// What start-up hands the plannings' world.
using TSourcesPlannings = TSourcesGrillesProgramme;

class TMondePlanningsProgramme final : public THoteEcranProgramme<IMondePlannings>
{
public:
    // The base, the settings and the course operations outlive the world.
    TMondePlanningsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                             TContexteOperationsCoursProgramme& AOperations, TSourcesPlannings ASources = {});
    ~TMondePlanningsProgramme() override;
    TMondePlanningsProgramme(const TMondePlanningsProgramme&) = delete;
    TMondePlanningsProgramme& operator=(const TMondePlanningsProgramme&) = delete;

    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override { return FGrilles.Cadres(); }
    IPreferencesGrilleCours* PreferencesGrille() override;
    TypeAbonnes AbonnesMarqueurs() override { return FGrilles.AbonnesMarqueurs(); }
    TypeGenreElementGrille GenreElementGrille() override { return FGrilles.GenreElementGrille(); }
    // The rows selected in the current list, in the list's order, as the resources they name;
    // without any, the list's current element.
    std::vector<TypeRessourceEx> RessourcesSelectionnees() override;
    std::vector<uint32_t> CoursFiche() override { return FGrilles.CoursFiche(); }
    std::vector<uint32_t> RessourcesFiche() override;
    std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                              const TypeDomaine& ADomaine) override
    {
        return FGrilles.GarderCoursPresents(ARessources, ADomaine);
    }
    std::vector<uint32_t> RetablirCoursFiche() override;
    void AfficherFicheCours() override { FGrilles.AfficherFicheCours(); }
    void MasquerFicheCours() override;
    bool ChoisirRessources(TypeGenreRessource AGenre, const std::set<uint32_t>& ARelationsAffichees,
                           TMemoireSelecPlanningGeneral& AMemoire, std::vector<uint32_t>& AChoisies) override;
    void LierMenus(TFrameEnsembleGrille* AEnsemble) override { FGrilles.LierMenus(AEnsemble); }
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
