#pragma once
// The date asked for the extractions of a day ("Extraire les cours du jour", "Extraire les
// ressources du jour", "Extraire les élèves présents"): one date of the school year, on a
// working day, in a small modal dialog.
//
//   TDateTime jour;
//   if (SaisirJourExtraction(TypeJourExtraction::Cours, temps, Now(), jour))
//       extraction.ExtraireLesCoursDuJour(jour);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>

namespace orv {

class TParametresTemps;

enum class TypeJourExtraction : uint8_t { Cours, Ressources, Eleves };

// The date first shown: for courses and resources today when it lies in the year (first date to
// first date + 364 inclusive), the first date otherwise; for students the grid's clock brought
// within the year.
TDateTime DateInitialeJourExtraction(TypeJourExtraction AType, const TParametresTemps& ATemps, TDateTime AAujourdhui);

// Shows the dialog; true when validated, ADate then holding the date chosen.
bool SaisirJourExtraction(TypeJourExtraction AType, const TParametresTemps& ATemps, TDateTime AAujourdhui,
                          TDateTime& ADate);

// Any day of the school year in the same dialog, with its title and label, starting from
// AInitiale; true when validated, ADate then holding the date chosen.
bool SaisirDateAnnee(const TParametresTemps& ATemps, const QString& ATitre, const QString& ALibelle,
                     TDateTime AInitiale, TDateTime& ADate);

} // namespace orv
