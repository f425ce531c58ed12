#pragma once
// IMondePlannings: what the resource planning and the general planning reach outside their grids:
// the open base and the user's settings, the frames' world, the subscribers to the grids' markers
// (the course sheet window, the week panel), the resources selected in the current list, the
// course sheet (its courses and resources, narrowed to the shown resources while the resource
// planning is up, shown and hidden), the selection box of the general planning, the main menu's
// grid commands and the waiting box. The program answers it (app/mondes/plannings); tests a fake.
//
// Threads: the user-interface thread only.

#include "controls/grillemodele/FournisseurMarqueursGrille.h"
#include "domain/enums/Enumerations.h"
#include "domain/enums/GenreElementGrille.h"
#include "screens/hote/HoteEcran.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <set>
#include <vector>

namespace orv {

class IMondeCadresGrille;
class TBaseXiOV;
class TFrameEnsembleGrille;
class TParametresUtilisateur;
struct IPreferencesGrilleCours;

// What the general planning remembers of the last selection box of one resource kind, even when
// the box was cancelled: the sort chosen (its label and its rank among the labels) and whether
// only the extracted resources were offered.
struct TMemoireSelecPlanningGeneral
{
    QString CaptionTri;
    int32_t NoTri = 0;
    bool QueLesExtraits = false;
};

class IMondePlannings : public IHoteEcran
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
    // The resources of the rows selected in the current list, in the list's order; a resource
    // reached through two rows may come twice.
    virtual std::vector<TypeRessourceEx> RessourcesSelectionnees() { return {}; }

    // ---- the course sheet
    virtual std::vector<uint32_t> CoursFiche() { return {}; }
    // The resources of the sheet's courses.
    virtual std::vector<uint32_t> RessourcesFiche() { return {}; }
    // The sheet keeps only the courses those resources have in those weeks; answers them.
    virtual std::vector<uint32_t> GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                                      const TypeDomaine& ADomaine)
    {
        (void)ARessources;
        (void)ADomaine;
        return {};
    }
    // The sheet goes back to its own courses; answers them.
    virtual std::vector<uint32_t> RetablirCoursFiche() { return CoursFiche(); }
    // Shown, unless it holds nothing.
    virtual void AfficherFicheCours() {}
    virtual void MasquerFicheCours() {}

    // ---- the general planning's selection box
    // Offers the resources of that kind that the planning does not show (ARelationsAffichees:
    // their relation records) and updates AMemoire whatever the answer; true with the chosen
    // resources when the box was validated.
    virtual bool ChoisirRessources(TypeGenreRessource AGenre, const std::set<uint32_t>& ARelationsAffichees,
                                   TMemoireSelecPlanningGeneral& AMemoire, std::vector<uint32_t>& AChoisies)
    {
        (void)AGenre;
        (void)ARelationsAffichees;
        (void)AMemoire;
        AChoisies.clear();
        return false;
    }
    // The lists of classes, teachers and rooms take the user's stored sort again.
    virtual void AppliquerTrisListes() {}

    // The main menu's grid commands act on that set (none: they do nothing).
    virtual void LierMenus(TFrameEnsembleGrille* AEnsemble) { (void)AEnsemble; }
    // The endless waiting box of a refresh.
    virtual void CommencerAttente(const QString& ATexte) { (void)ATexte; }
    virtual void FinirAttente() {}
};

} // namespace orv
