#pragma once
// Queries over the base's time grid:
//   - TRequetesParametresTemps: the week-day a place of the week falls on, the places that a
//     number of minutes makes;
//   - TRequetesVisuParametresTemps: the display text of a duration counted in half-places;
//   - TFactoryTypeSemaineEtPlace: owns the context that week-and-place positions point to, bound
//     to the grid, the hour labels and the queries above, and makes positions and intervals.
//
//   TRequetesVisuParametresTemps visu(&grille);
//   QString t;
//   visu.DureeEnChaine(7, t, QString());        // " 1h45" at 2 places an hour
//
// Every division by places per hour checks the grid first (EExceptionParametresTemps).

#include "data/basexi/BaseXi.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace orv {

class TParametresLibelleHeure;
class TParametresTemps;

class TRequetesParametresTemps : public TRequetesXi
{
public:
    explicit TRequetesParametresTemps(TParametresTemps* AParametresTemps);

    // The week-day of a place of the week, the grid's days counted from its first working day.
    TypeJourOV PlaceDansLaGrilleEnJourOV(uint32_t APlace) const;
    TypeJourOV PlaceDansLaGrilleEnJourOVAvec1erJourDeGrille(uint32_t APlace, TypeJourOV APremierJour) const;
    // The whole places in AMinutes (minutes div minutes-per-place).
    uint32_t MinutesEnDuree(int32_t AMinutes) const;

private:
    TParametresTemps* FParametresTemps;
};

class TRequetesVisuParametresTemps : public TRequetesVisu
{
public:
    explicit TRequetesVisuParametresTemps(TParametresTemps* AParametresTemps);

    // The hours, the separator (the translated "h" when empty) and the minutes of a duration in
    // half-places, at 1, 2, 4 or 6 places an hour (empty otherwise); one-digit hours get a blank
    // in front so that durations align.
    void DureeEnChaine(uint32_t aDuree, QString& aChaine, const QString& aSeparateur) const;
    // The same with the hours' digits grouped by three ("1 234h00").
    void LongueDureeEnChaine(uint32_t aDuree, QString& aChaine, const QString& aSeparateur) const;

private:
    void FormaterDuree(uint32_t aDuree, QString& aChaine, const QString& aSeparateur, bool ALongue) const;

    TParametresTemps* FParametresTemps;
};

class TFactoryTypeSemaineEtPlace : public TObject
{
public:
    // None of the three is owned; the context made here is, and the positions handed out must
    // not outlive the factory.
    TFactoryTypeSemaineEtPlace(TParametresTemps* AParametresTemps, TRequetesParametresTemps* ARequetesParametresTemps,
                               TParametresLibelleHeure* AParametreLibelleHeure);
    ~TFactoryTypeSemaineEtPlace() override;

    TypeSemaineEtPlace GetSemaineEtPlace() const;
    TypeSemaineEtPlace GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire ASemaine, uint32_t APlace) const;
    // The first place of the date's day.
    TypeSemaineEtPlace GetSemaineEtPlace(TDateTime ADateTime) const;
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace() const;
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TypeIntervalleDomaineHebdomadaire ASemaineDu, uint32_t APlaceDu,
                                                         TypeIntervalleDomaineHebdomadaire ASemaineAu,
                                                         uint32_t APlaceAu) const;
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const;
    // The later start and the earlier end, bound to this factory's context.
    TypeIntervalSemaineEtPlace GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AInterval1,
                                                        const TypeIntervalSemaineEtPlace& AInterval2) const;

    TParametresSemaineEtPlace* ParametresSemaineEtPlace() const { return FParametresSemaineEtPlace.get(); }

private:
    Possede<TParametresSemaineEtPlace> FParametresSemaineEtPlace;
    TParametresTemps* FParametresTemps;
    TParametresLibelleHeure* FParametreLibelleHeure;
};

} // namespace orv
