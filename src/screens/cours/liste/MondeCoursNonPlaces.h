#pragma once
// IMondeCoursNonPlaces: what the unplaced-courses window and its two openers ask beyond the
// course list's world: the user's two sort columns of that window, the search of the courses
// that could go to a place, the extraction of a course's family, the session's processing
// weeks, the family menu, the main window's width and the modal showing of the window. The
// program answers it over the open base (app/mondes/listecours, TMondeCoursNonPlacesProgramme);
// tests over the course list's test world and a scripted showing (MondeCoursNonPlacesEssai.h).
//
//   AfficherCoursNonPlacesDesRessources(monde, {professeur}, semaines);
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/ColonnesCours.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

class QPoint;

namespace orv {

class TFicheCoursNonPlaces;
struct IMondeListeCours;

struct IMondeCoursNonPlaces
{
    virtual ~IMondeCoursNonPlaces() = default;

    // The course list's world: the base, the user's list settings, the course operations, the
    // column catalogue, the boxes and the waiting forms.
    virtual IMondeListeCours& Liste() = 0;
    // The user's sort columns of the unplaced courses (1 or 2).
    virtual TypeColonneCours ColonneTri(int32_t ANumero) = 0;
    virtual void DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne) = 0;
    // The courses of those resources, in one of the states AEtats, that could take APlace in
    // ADomaine (the grid's permutation search without an initial course).
    virtual std::vector<uint32_t> CoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources, uint32_t APlace,
                                                         const TypeEnsembleEtatCours& AEtats,
                                                         const TypeDomaine& ADomaine) = 0;
    // The course and its whole parent family marked extracted, whatever their state.
    virtual void ExtraireFamilleCours(uint32_t ACours) = 0;
    // The processing weeks of the session.
    virtual void DefinirSemainesTraitement(const TypeDomaine& ASemaines) = 0;
    // The menu of the course families at APoint (screen coordinates), without the item of a new
    // family; the choice becomes the family shown in the family column.
    virtual void ChoisirFamilleDansPopUp(const QPoint& APoint) = 0;
    // The width of the main window's client area; 0 without a main window (no limit).
    virtual int32_t LargeurClientFenetrePrincipale() = 0;
    // Shows the window modally, through the skin manager; true when it ended with OK.
    virtual bool Executer(TFicheCoursNonPlaces& AFiche) = 0;
};

} // namespace orv
