#pragma once
// TChampImportSexe: the sex of a person as a boolean, true for feminine, among "F", "M", "G",
// "H", "Feminin", "Masculin", "Féminin", "Fille", "Garçon".

#include "exchange/champs/ChampImportBoolean.h"

namespace orv {

class TChampImportSexe : public TChampImportBoolean
{
public:
    TChampImportSexe(const QString& ANom, bool AEstObligatoire);
    ~TChampImportSexe() override;
};

} // namespace orv
