#pragma once
// The days and time slots a grid print can be limited to, as the layout frame lists them: the
// names of the base's working days in week order, and the start and end time of every slot of
// the day.
//
//   const TPlagesGrilleImp plages = TPlagesGrilleImp::DeLaBase(base);
//   plages.Jours;          // "Lundi" … "Samedi"
//   plages.DebutsPlaces;   // "08h00", "08h30" …

#include <QStringList>

namespace orv {

class TBaseXiOV;

struct TPlagesGrilleImp
{
    QStringList Jours;
    QStringList DebutsPlaces;
    QStringList FinsPlaces;

    static TPlagesGrilleImp DeLaBase(const TBaseXiOV& ABase);
};

} // namespace orv
