#pragma once
// Where a course stands on a timetable grid: a day (Plage), a first row (Horaire) and a number of
// rows, the slices (Tranche: a week, a resource or a date, as the model chooses) and the lanes
// (Couloir, 0 to 31) of a cell that the course covers.
//
//   TypePosition p;
//   ConstruirePosition(p, {1, 2}, 3, 4, 0, Couloir(0) | Couloir(1)); // day 0, rows 4-6, slices 1 and 2
//   HoraireFin(p) == 6

#include "values/conteneurs/EnsembleInteger.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv {

using TypePlage = int32_t;
using TypeHoraire = int32_t;
using TypeCouloir = uint8_t;
// A set of lanes: bit n is lane n.
using TypeCouloirs = uint32_t;
using TypeListeCouloirs = std::vector<TypeCouloir>;
using TypePlages = std::vector<TypePlage>;
using TypeHoraires = std::vector<TypeHoraire>;

// Lane 31 stands for "no particular lane".
inline constexpr TypeCouloir CouloirIndifferent = 31;

// The set of one lane; none for a number outside 0 to 31.
constexpr TypeCouloirs Couloir(int32_t ACouloir)
{
    return ACouloir >= 0 && ACouloir <= 31 ? TypeCouloirs(1) << ACouloir : 0;
}
constexpr bool ContientCouloir(TypeCouloirs ACouloirs, int32_t ACouloir)
{
    return ACouloir >= 0 && ACouloir <= 31 && (ACouloirs & Couloir(ACouloir)) != 0;
}
TypeCouloirs CouloirsDe(std::initializer_list<int32_t> ACouloirs);

struct TypePosition
{
    TypePlage Plage = -1;
    TypeHoraire HoraireDebut = 0;
    TypeHoraire Duree = 0;
    EnsembleInteger Tranches;
    TypeCouloirs Couloirs = 0;

    friend bool operator==(const TypePosition& A, const TypePosition& B)
    {
        return A.Plage == B.Plage && A.HoraireDebut == B.HoraireDebut && A.Duree == B.Duree
               && A.Couloirs == B.Couloirs && A.Tranches.CopierVersTableau() == B.Tranches.CopierVersTableau();
    }
};

// The empty position: day -1, row 0, duration 0, no slice, no lane.
void InitialiserPosition(TypePosition& APosition);
// Empty when it has no duration, no lane and no slice; the day is not looked at.
bool PositionEstVide(const TypePosition& APosition);
// The last row covered.
TypeHoraire HoraireFin(const TypePosition& APosition);
void ConstruirePosition(TypePosition& APosition, const std::vector<int32_t>& ATranches, TypeHoraire ADuree,
                        TypeHoraire AHoraireDebut, TypePlage APlage, TypeCouloirs ACouloirs);
// Widens APosition to cover AAutre when both stand on the same day (an empty APosition becomes
// AAutre, restricted to ATranche when it is a slice); a position of another day changes nothing.
void EtendrePosition(TypePosition& APosition, const TypePosition& AAutre, int32_t ATranche);
// The smallest slice, 0 when there is none.
int32_t PremiereTranche(const TypePosition& APosition);
// (day, row) pairs in reading order: true when the first comes before or at the second.
bool EstAvantOuEgal(TypePlage APlage1, TypeHoraire AHoraire1, TypePlage APlage2, TypeHoraire AHoraire2);
std::vector<int32_t> IntervalleEntiers(int32_t ADebut, int32_t ANombre);
TypePlages IntervallePlages(TypePlage ADebut, int32_t ANombre);

} // namespace orv
