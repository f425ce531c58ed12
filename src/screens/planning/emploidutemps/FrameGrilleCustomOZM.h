#pragma once
// TFrameGrilleCustomOZM: the grid frame of the timetable displays and of the unavailability
// grids by day: one week of the frame's resource, the days side by side (or one above the other,
// as the user chooses) and the places of the day along the other axis, hints on, and the
// configuration button of its title that opens the planning configuration dialog.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/FrameGrille.h"

namespace orv {

// The sizes of the timetable grids, in pixels and points.
struct TypeTaillesGrilleOZM
{
    int32_t MinTailleTranche = 20;
    int32_t TaillePoliceBloc = 8;
    // The smallest height of a place: this divided by the places of an hour, at least the floor.
    int32_t HauteurHeureMinimum = 18;
    int32_t MinTailleHoraireMinimum = 5;
};

class TFrameGrilleCustomOZM : public TFrameGrille
{
public:
    TFrameGrilleCustomOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille);
    ~TFrameGrilleCustomOZM() override;

    Possede<TOptionsGrille> CreerOptionsGrille() override;
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                             bool& AAfficherHint) override;
    // The user's choice for the timetable grids.
    bool JoursVerticaux() const override;
    // The working days of the base, every place of the day.
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag) override;
    TypeParametrageFicheConfigurationGrille GetParametrageConfiguration() const override;

    TypeTaillesGrilleOZM Tailles;
};

// The resource kind a timetable grid of that element kind configures: teachers, rooms and
// groups their own, classes for classes, courses, students and booking requests.
TypeGenreRessourceEx GenreOngletCoursDuGenreElement(TypeGenreElementGrille AGenre);

} // namespace orv
