#pragma once
// IMondePlanningGrilles: what the planning displays of a grid set (the weekly planning, the
// resource planning and the general planning) reach alike outside their grids: the open base
// and the user's settings, the frames' world, the grids' preferences, the subscribers to the
// grids' markers (the course sheet window, the week panel), the grid kind of the current list,
// the course sheet (its courses, narrowed to those of the shown resources, shown), the main
// menu's grid commands and the waiting box. IMondePlanningHebdo and IMondePlannings add what
// their display alone asks; the program answers them (app/mondes/hebdo, app/mondes/plannings).
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "domain/enums/GenreElementGrille.h"
#include "screens/hote/HoteEcran.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IMondeCadresGrille;
class TFrameEnsembleGrille;
class TParametresUtilisateur;
struct IPreferencesGrilleCours;

class IMondePlanningGrilles : public IHoteEcran
{
public:
    virtual TParametresUtilisateur& Parametres() = 0;
    virtual IMondeCadresGrille& Cadres() = 0;
    // The user's preferences the grids read (none: their defaults).
    virtual IPreferencesGrilleCours* PreferencesGrille() { return nullptr; }
    // The course sheet window and the week panel, those that exist.
    virtual TypeAbonnes AbonnesMarqueurs() { return {}; }
    // The grid kind of the current list (a teacher's, a class's, a room's…).
    virtual TypeGenreElementGrille GenreElementGrille() = 0;

    // ---- the course sheet
    virtual std::vector<uint32_t> CoursFiche() { return {}; }
    // The sheet keeps only the courses those resources have in those weeks; answers them.
    virtual std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine)
    {
        (void)ARessources;
        (void)ADomaine;
        return {};
    }
    // Shown, unless it holds nothing.
    virtual void AfficherFicheCours() {}

    // The main menu's grid commands act on that set (none: they do nothing).
    virtual void LierMenus(TFrameEnsembleGrille* AEnsemble) { (void)AEnsemble; }
    // The endless waiting box of a refresh.
    virtual void CommencerAttente(const QString& ATexte) { (void)ATexte; }
    virtual void FinirAttente() {}
};

} // namespace orv
