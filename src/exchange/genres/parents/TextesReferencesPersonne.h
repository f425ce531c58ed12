#pragma once
// The texts of the small reference tables a person's record points to, as the exports of
// students and parents write them and their imports compare them with a line: a civility's
// name, a place's label (town, birth place), a country's name or nationality, a province's name,
// an admission mode's label. 0, or a number the base does not hold, gives the empty text.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

QString TexteCivilite(const TBaseXiOV& ABase, uint32_t ANumero);
QString TexteLieu(const TBaseXiOV& ABase, uint32_t ANumero);
QString TextePays(const TBaseXiOV& ABase, uint32_t ANumero);
QString TexteNationalite(const TBaseXiOV& ABase, uint32_t ANumero);
QString TexteProvince(const TBaseXiOV& ABase, uint32_t ANumero);
QString TexteModaliteAdmission(const TBaseXiOV& ABase, uint32_t ANumero);

// The program is the Italian version (the provinces of addresses exist).
bool EstVersionItalienne();

} // namespace orv
