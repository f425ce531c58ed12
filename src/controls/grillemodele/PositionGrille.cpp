/*
 * Builds, measures and merges grid positions. Rows are inclusive at both ends, so HoraireFin and
 * EtendrePosition convert between duration and last row with a one-row correction. EtendrePosition
 * can be called repeatedly on one accumulator: the first call fills the empty position, the later
 * ones widen it.
 */
#include "controls/grillemodele/PositionGrille.h"

#include <algorithm>

namespace orv {

TypeCouloirs CouloirsDe(std::initializer_list<int32_t> ACouloirs)
{
    TypeCouloirs r = 0;
    for (int32_t c : ACouloirs)
        r |= Couloir(c);
    return r;
}

void InitialiserPosition(TypePosition& APosition)
{
    APosition.Plage = -1;
    APosition.HoraireDebut = 0;
    APosition.Duree = 0;
    APosition.Tranches.Vider();
    APosition.Couloirs = 0;
}

bool PositionEstVide(const TypePosition& APosition)
{
    return APosition.Duree == 0 && APosition.Couloirs == 0 && APosition.Tranches.EstVide();
}

TypeHoraire HoraireFin(const TypePosition& APosition)
{
    // A zero duration gives the row before HoraireDebut.
    return APosition.HoraireDebut + APosition.Duree - 1;
}

void ConstruirePosition(TypePosition& APosition, const std::vector<int32_t>& ATranches, TypeHoraire ADuree,
                        TypeHoraire AHoraireDebut, TypePlage APlage, TypeCouloirs ACouloirs)
{
    APosition.Tranches.AffecterValeurs(ATranches);
    APosition.Duree = ADuree;
    APosition.HoraireDebut = AHoraireDebut;
    APosition.Plage = APlage;
    APosition.Couloirs = ACouloirs;
}

void EtendrePosition(TypePosition& APosition, const TypePosition& AAutre, int32_t ATranche)
{
    // Without this case the default day -1 would not match AAutre's day, and the default row 0
    // would pull the start up.
    if (PositionEstVide(APosition)) {
        APosition = AAutre;
        if (ATranche >= 0)
            APosition.Tranches.AffecterValeurs({ATranche});
        return;
    }
    if (APosition.Plage != AAutre.Plage)
        return;
    // With a slice given, APosition keeps the slices it has; the rows and lanes below are still
    // widened.
    if (ATranche < 0)
        APosition.Tranches.AjouterValeurs(AAutre.Tranches);
    // The end is taken before HoraireDebut moves, because HoraireFin depends on it: rows 2-3 and
    // 5-6 give end 6, then start 2 and duration 5.
    const TypeHoraire fin = std::max(HoraireFin(APosition), HoraireFin(AAutre));
    APosition.HoraireDebut = std::min(APosition.HoraireDebut, AAutre.HoraireDebut);
    APosition.Duree = fin - APosition.HoraireDebut + 1;
    APosition.Couloirs |= AAutre.Couloirs;
}

int32_t PremiereTranche(const TypePosition& APosition)
{
    return APosition.Tranches.EstVide() ? 0 : APosition.Tranches.GetElement(0);
}

bool EstAvantOuEgal(TypePlage APlage1, TypeHoraire AHoraire1, TypePlage APlage2, TypeHoraire AHoraire2)
{
    return APlage2 > APlage1 || (APlage1 == APlage2 && AHoraire1 <= AHoraire2);
}

std::vector<int32_t> IntervalleEntiers(int32_t ADebut, int32_t ANombre)
{
    std::vector<int32_t> r;
    // A zero or negative ANombre gives an empty list.
    for (int32_t i = 0; i < ANombre; ++i)
        r.push_back(ADebut + i);
    return r;
}

TypePlages IntervallePlages(TypePlage ADebut, int32_t ANombre)
{
    return IntervalleEntiers(ADebut, ANombre);
}

} // namespace orv
