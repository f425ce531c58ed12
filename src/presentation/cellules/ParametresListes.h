#pragma once
// What the list cells read of the connected user's settings and of the list being shown: the
// rank (from 1) of the current family of each kind (the open base's settings while a base is
// open, a process-wide value here otherwise) and the number format of the user. The kind of
// families of the current list follows the current list (users/parametres/InfosListes.h).
// Reset with the base's globals.

#include "domain/enums/Enumerations.h"

#include <cstdint>

namespace orv {

struct TFormatSettings;

// 0: no current family of that kind.
uint32_t RangFamilleCourante(TypeGenreFamilles AGenre);
void DefinirRangFamilleCourante(TypeGenreFamilles AGenre, uint32_t ARang);
// The French settings unless told otherwise (the settings given must outlive their use).
const TFormatSettings& FormatNombresUtilisateur();
void DefinirFormatNombresUtilisateur(const TFormatSettings* AFormat);

void ReinitialiserParametresListes();

} // namespace orv
