#pragma once
// Messages of the timetable's parameter blocks.

#include <QString>

namespace orv::parametresov {

// %d: the place asked for, %d: the last place a label exists for.
inline QString MsgPlaceHorsLibelles()
{
    return QStringLiteral("Place %d hors des libellés horaires (0 à %d).");
}
// %d: places per day, %d: hours per day.
inline QString MsgGrilleInutilisable()
{
    return QStringLiteral("Grille horaire inutilisable : %d places par jour sur %d heures (une journée couvre au "
                          "moins une heure, avec 1 à 60 places par heure et au plus 144 places).");
}
// %d: former places per hour, %d: new places per hour.
inline QString MsgConversionGrilleImpossible()
{
    return QStringLiteral("Conversion de grille horaire impossible : de %d à %d places par heure (une grille "
                          "compte de 1 à 60 places par heure).");
}
// %d: the break asked for.
inline QString MsgPauseInexistante()
{
    return QStringLiteral("Pause %d inexistante (1 à 4).");
}
// %d: the line asked for, %d: the number of lines.
inline QString MsgLigneEnteteInexistante()
{
    return QStringLiteral("Ligne %d inexistante dans l'en-tête d'établissement (1 à %d).");
}
// %d: the slot asked for, %d: the last slot.
inline QString MsgTacheInexistante()
{
    return QStringLiteral("Tâche planifiée %d inexistante (0 à %d).");
}

inline QString MsgLogoNonEnregistrable()
{
    return QStringLiteral("Le logo de l'établissement ne peut être enregistré.");
}
inline QString MsgLogoIllisible()
{
    return QStringLiteral("Le logo de l'établissement n'est pas une image lisible.");
}

} // namespace orv::parametresov
