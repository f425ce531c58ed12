#pragma once
// The texts of the rows of the shared selection dialog when the lists choose a civility or a
// calendar in it: a civility row n is the civility at rank n + 1 of the civilities by name (the
// first, the empty civility, reads "no civility"); a calendar row n the calendar at rank n + 1 of
// the calendars by label. The dialog's cells draw them left-aligned (civilities with margin 8,
// calendars with margin 7).
//
//   const QString texte = TexteLigneCivilite(ligne);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// Left margins of the two painters, in pixels.
inline constexpr int32_t MargeLigneCivilite = 8;
inline constexpr int32_t MargeLigneCalendrier = 7;

QString TexteLigneCivilite(TBaseXiOV& ABase, int32_t ALigne);
// The civility article of the row (0 when the rank names none); the first row gives the empty
// civility.
uint32_t CiviliteDeLigne(TBaseXiOV& ABase, int32_t ALigne);
// Empty when there is no calendar at that rank.
QString TexteLigneCalendrier(TBaseXiOV& ABase, int32_t ALigne);

} // namespace orv
