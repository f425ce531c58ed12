#pragma once
// The arithmetic of the hour labels page: the labels of a reset day, a label typed and passed on
// to the following places of the day, and whether a typed text is a clock time. Labels are
// written hours, "h", two-digit minutes ("08h30"); the hours may be filled to two characters
// with "0" or with a blank (" 8h30").
//
//   TLibellesHoraires l = LibellesReinitialises(20, 2);   // 08h00-08h30 … 17h30-18h00
//   AppliquerLibelle(l, 3, false, "10h15", true);        // places 3 and after move 15 minutes
//
// Threads: any; values.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

// One start and one end label a place of the day.
struct TLibellesHoraires
{
    QStringList Debuts;
    QStringList Fins;
    friend bool operator==(const TLibellesHoraires&, const TLibellesHoraires&) = default;
};

// The day from 08h00 (from 24h minus the day's length when it lasts more than 16 hours), each
// place 60 / APlacesParHeure minutes long, filled with "0", taken modulo 24 hours.
TLibellesHoraires LibellesReinitialises(uint32_t APlacesParJour, uint32_t APlacesParHeure);

// A typed label that is empty or a clock time written with "h" (hours 0 to 23, minutes 0 to 59).
bool EstSaisieHoraireValide(const QString& ATexte);
// Five characters: a blank or a digit, a digit, "h", two digits.
bool EstLibelleHoraireComplet(const QString& ATexte);

// The label AFin (start when false) of place APlace takes ATexte. With AReporter, a change of
// time (or, for hours up to 9, of filling character) moves that label of this place and of every
// following place by the same number of minutes, in the new filling; a following label that is
// not a complete label is emptied (for the end labels: the end of a place whose start is not).
// Without AReporter, or when either text is empty, only that label changes.
void AppliquerLibelle(TLibellesHoraires& ALibelles, int APlace, bool AFin, const QString& ATexte, bool AReporter);

} // namespace orv
