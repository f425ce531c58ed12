#pragma once
// Occupancy figures of the current resource: the places counted as available over a set of
// weeks (places left out by the user, public holidays, the half-board break counted once, the
// weekly and daily caps, or every place not left out in total mode), the volume of a resource in
// one week, the volume of the current course over a set of weeks, and the texts of an occupancy
// value: a duration, a duration over the available time, or a rate such as " 29 %".
//
// Times of the grid are counted in places; values are exchanged in minutes (a place lasts
// 60 / PlacesParHeure minutes). The counts read the user's settings of the base (ParametresOccupation(ABase)) and
// are not re-entrant.
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct TParametresOccupation;

// PlacesParSemaine × the weeks of the set.
uint32_t PlacesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
// Places left out for the current resource over the weeks of the set.
uint32_t PlacesExcluesSemaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
uint32_t PlacesExcluesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
// Unavailable places of the current resource over the weeks of the set.
uint32_t PlacesIndisponibles(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
// The available places of the current resource over the weeks of the set, and that time in
// seconds.
uint32_t PlacesDisponiblesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);
int64_t SecondesDisponiblesDuDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine);

// 0 for no count, otherwise ANombre × (APlaces × 60 / PlacesParHeure).
int32_t MinutesDePlaces(TBaseXiOV& ABase, int32_t ANombre, uint32_t APlaces);

// The minutes of the current course over the weeks of the set: courses that are failed, to
// place or unplaceable count only with ACompterNonPlaces; with ARetirerExclues, the places of
// the course left out by the user are taken away.
int32_t VolumeCoursCourantSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine, bool ACompterNonPlaces,
                                     bool ARetirerExclues);
// The same under the base's occupancy settings the caller already holds (a walk over many
// courses reads them once: they are found from the base at each ask).
int32_t VolumeCoursCourantSurDomaine(TBaseXiOV& ABase, const TParametresOccupation& AParametres,
                                     const TypeDomaine& ADomaine, bool ACompterNonPlaces, bool ARetirerExclues);
// The same with the user's rule for unplaced courses and the places left out taken away.
int32_t VolumeCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine);

// The minutes of the resource in the week, or for a room group its peak: the most rooms of the
// group in use at once at a place of the week not left out (OccupationMaxHorsPlaces); public
// holidays are not counted for the time of the call, whatever the user's setting.
int32_t VolumeRessourceSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource);
// The same under the occupancy settings the caller holds (a computation over every resource and
// week reads them once); they are lent for the call (public holidays set aside, then put back).
int32_t VolumeRessourceSemaine(TBaseXiOV& ABase, TParametresOccupation& AParametres, uint32_t ASemaine,
                               uint32_t ANumeroRessource);
QString TexteVolumeRessourceSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ANumeroRessource);

// Modes of FormaterValeurPonderee.
inline constexpr int32_t ModeValeurSurDisponible = 0;
inline constexpr int32_t ModeTaux = 1;

// The text of an occupancy value of AValeur minutes of the resource over the weeks: empty for 0;
// a room count "%2d" for a room group; otherwise the duration (centi-hours with AEnCentiemes,
// hours and minutes with AUniteHeure, or with AFormat the long duration text), followed in mode
// 0 by "/" and the available time, or replaced in mode 1 by the rate "%3d %" ("-" without any
// available time).
QString FormaterValeurPonderee(TBaseXiOV& ABase, uint32_t ANumeroRessource, int32_t AValeur,
                               const TypeDomaine& ADomaine, const QString& AUniteHeure, bool AFormat, bool AEnCentiemes,
                               int32_t AMode);
QString TexteValeurPondereeRessourceCourante(TBaseXiOV& ABase, int32_t AValeur, const TypeDomaine& ADomaine,
                                             const QString& AUniteHeure, bool AFormat, bool AEnCentiemes,
                                             int32_t AMode);
// A duration of AMinutes as FormaterValeurPonderee writes it.
QString TexteDureeOccupation(int32_t AMinutes, const QString& AUniteHeure, bool AFormat, bool AEnCentiemes);
// The explanation of the calculation with the settings of the base.
QString TexteCalculTauxOccupation(TBaseXiOV& ABase, bool ARatioAffiche, bool ANonPlacesConcernes);

} // namespace orv
