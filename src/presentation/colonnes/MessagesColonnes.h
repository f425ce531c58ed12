/*
 * Supplies fixed French error texts for reading stored column settings; QStringLiteral builds
 * their data at compile time, so a call allocates nothing.
 */
#pragma once
// The messages of the stored list-column settings.

#include <QString>

namespace orv::colonnes {

inline QString MsgErreurLectureFlux() { return QStringLiteral("Erreur de lecture du flux"); }
// Fits only a count that is too high, not a file holding more columns than announced.
inline QString MsgNombreColonnesIncoherent()
{
    return QStringLiteral("Les réglages des colonnes des listes annoncent plus de colonnes que le fichier n'en contient.");
}
inline QString MsgTexteColonneTropLong()
{
    return QStringLiteral("Un texte des réglages des colonnes des listes dépasse la longueur de son champ.");
}
inline QString MsgGenreListeInconnu()
{
    return QStringLiteral("Les réglages des colonnes des listes nomment une liste inconnue.");
}

} // namespace orv::colonnes
