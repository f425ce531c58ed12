#pragma once
// Messages of the time grid library.

#include <QString>

namespace orv::temps {

// %d: the value refused.
inline QString MsgHeuresParJourInvalide()
{
    return QStringLiteral("Nombre d'heures par jour invalide (%d) : une journée de la grille couvre au moins une heure.");
}
// %d: the value refused, %d: the largest number of places in a day.
inline QString MsgPlacesParJourInvalide()
{
    return QStringLiteral("Nombre de places par jour invalide (%d) : une journée de la grille compte de 1 à %d places.");
}

// A position or an interval used without the grid's context.
inline QString MsgPositionSansParametres()
{
    return QStringLiteral("Position semaine et place sans paramètres de grille");
}
inline QString MsgIntervalleSansParametres()
{
    return QStringLiteral("Intervalle semaine et place sans paramètres de grille");
}

} // namespace orv::temps
