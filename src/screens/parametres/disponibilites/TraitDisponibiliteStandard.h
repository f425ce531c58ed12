#pragma once
// TTraitDisponibiliteStandard: one stroke of the pen over the standard week, from the press to the
// release. The stroke sets the pen's pair of flags (both unavailability bits, or both wish bits)
// over the rectangle spanned by the start cell and the current one when the start cell lacked
// them, else clears them; the other kind's flags are never touched. Each move starts again from
// the week as it was at the press, so that dragging back gives the cells left their old values.
//
//   TTraitDisponibiliteStandard trait;
//   trait.Commencer(semaine, 20, {1, 4}, TypeGenreDisponibilite::GRDisponibilite);
//   const TRectangleGrille aRepeindre = trait.Deplacer(semaine, {2, 6});
//
// Columns are the working days in order, rows the places of the day: the word of (day, row) is
// at day × places per day + row.
// Threads: any; the object holds its own copy of the week.

#include "business/occupation/Occupation.h"
#include "controls/anciens/TypesGrille.h"
#include "domain/ressources/GenreDisponibilite.h"
#include "screens/planning/jourshoraires/RectangleGlisse.h"

#include <cstdint>

namespace orv {

class TTraitDisponibiliteStandard
{
public:
    // The week's words lose their course numbers, the stroke's action is read at ACellule, and
    // the start cell is painted.
    void Commencer(TypeTableauParPlace& ASemaine, uint32_t APlacesParJour, const TCoordonneeGrille& ACellule,
                   TypeGenreDisponibilite AGenre);
    // The stroke now reaches ACellule: the rectangle to repaint (the old and the new one), empty
    // ({-1,-1},{-1,-1}) when nothing changed.
    TRectangleGrille Deplacer(TypeTableauParPlace& ASemaine, const TCoordonneeGrille& ACellule);
    void Terminer();

    bool EnCours() const { return FEnCours; }
    // The stroke adds the pen's flags (rather than clearing them).
    bool Ajout() const { return FAjout; }
    const TRectangleGlisse& Rectangle() const { return FRectangle; }

    // The word of (day, row) in a week of APlacesParJour places a day; the place beyond the
    // array for a cell outside it.
    static uint32_t Place(const TCoordonneeGrille& ACellule, uint32_t APlacesParJour);

private:
    TypeTableauParPlace FOrigine;
    TRectangleGlisse FRectangle;
    uint32_t FPlacesParJour = 0;
    uint32_t FPaire = 0;
    bool FAjout = true;
    bool FEnCours = false;
};

} // namespace orv
