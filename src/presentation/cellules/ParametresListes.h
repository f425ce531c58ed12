#pragma once
// What the list cells read of the connected user's settings and of the list being shown: the
// rank (from 1) of the current family of each kind (the settings of the base handed in; a
// process-wide value here stands for them when that base holds no settings, or for no base)
// and the number format of the user. The kind of families of the current list follows the
// current list (users/parametres/InfosListes.h). Reset with the base's globals.
//
//   DefinirRangFamilleCourante(&ABase, TypeGenreFamilles::GF_Professeurs, 2);
//   RangFamilleCourante(&ABase, TypeGenreFamilles::GF_Professeurs); // 2, in ABase's settings

#include "domain/enums/Enumerations.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;
struct TFormatSettings;

// 0: no current family of that kind.
uint32_t RangFamilleCourante(const TBaseXiOV* ABase, TypeGenreFamilles AGenre);
void DefinirRangFamilleCourante(const TBaseXiOV* ABase, TypeGenreFamilles AGenre, uint32_t ARang);
// The French settings unless told otherwise (the settings given must outlive their use).
const TFormatSettings& FormatNombresUtilisateur();
void DefinirFormatNombresUtilisateur(const TFormatSettings* AFormat);

void ReinitialiserParametresListes();

} // namespace orv
