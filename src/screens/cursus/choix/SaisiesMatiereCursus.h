#pragma once
// The two small dialogs the cursus and module details open on their selected subjects: a
// course type with a duration (centi-hours), and ECTS credits (0 to 99, one decimal). Each is
// made through the skin manager, shown modally with its in-place editor open at once, and
// freed; the values typed come back in every case, the answer tells whether it was validated.
//
//   uint32_t type = 0, duree = 0;
//   if (SaisirDureeMatiere(base, type, duree)) ...;   // type chosen, duree in centi-hours
//   double ects = 0;
//   if (SaisirECTSMatiere(ects)) ...;                 // never more than one decimal
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TBaseXiOV;

// The highest credits a subject takes.
inline constexpr double ECTSMaxSaisie = 99;

bool SaisirDureeMatiere(TBaseXiOV& ABase, uint32_t& ATypologie, uint32_t& ADuree);
bool SaisirECTSMatiere(double& AECTS);

// Credits rounded to one decimal, a half going to the even tenth.
double ArrondirECTS(double AECTS);

} // namespace orv
