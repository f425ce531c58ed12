#pragma once
// TMondePlanningGrillesProgramme<TInterface>: what the program's worlds of the weekly planning and
// of the resource and general plannings answer alike over the open base: the connected user's
// settings and his course grid preferences, the frames' world of the course grids, the markers'
// subscribers, the grid element kind, the main window's course sheet (its courses, narrowed to
// those present, shown), the grids' menus and the waiting box (TServicesGrillesProgramme).
// TMondePlanningHebdoProgramme and TMondePlanningsProgramme add their selection and their sheet's
// restoring. The constructor and destructor are in MondePlanningGrillesProgrammeCorps.h,
// instantiated by each kind's world source file.
//
// Threads: the user-interface thread only.

#include "app/mondes/grille/ServicesGrillesProgramme.h"
#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"

#include <vector>

namespace orv {

class TContexteOperationsCoursProgramme;
class TPreferencesGrilleCoursUtilisateur;
struct IPreferencesGrilleCours;

template <class TInterface>
class TMondePlanningGrillesProgramme : public THoteEcranProgramme<TInterface>
{
public:
    // The base, the settings and the course operations outlive the world.
    TMondePlanningGrillesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                   TContexteOperationsCoursProgramme& AOperations, TSourcesGrillesProgramme ASources);
    ~TMondePlanningGrillesProgramme() override;
    TMondePlanningGrillesProgramme(const TMondePlanningGrillesProgramme&) = delete;
    TMondePlanningGrillesProgramme& operator=(const TMondePlanningGrillesProgramme&) = delete;

    TParametresUtilisateur& Parametres() override { return FParametres; }
    IMondeCadresGrille& Cadres() override { return FGrilles.Cadres(); }
    IPreferencesGrilleCours* PreferencesGrille() override;
    TypeAbonnes AbonnesMarqueurs() override { return FGrilles.AbonnesMarqueurs(); }
    void LierMenus(TFrameEnsembleGrille* AEnsemble) override { FGrilles.LierMenus(AEnsemble); }
    TypeGenreElementGrille GenreElementGrille() override { return FGrilles.GenreElementGrille(); }
    std::vector<uint32_t> CoursFiche() override { return FGrilles.CoursFiche(); }
    std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                              const TypeDomaine& ADomaine) override
    {
        return FGrilles.GarderCoursPresents(ARessources, ADomaine);
    }
    void AfficherFicheCours() override { FGrilles.AfficherFicheCours(); }
    void CommencerAttente(const QString& ATexte) override { FGrilles.CommencerAttente(ATexte); }
    void FinirAttente() override { FGrilles.FinirAttente(); }

protected:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TContexteOperationsCoursProgramme& FOperations;
    TServicesGrillesProgramme FGrilles;

private:
    IPtr<TPreferencesGrilleCoursUtilisateur> FPreferences;
};

} // namespace orv
