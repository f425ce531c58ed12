#pragma once
// TChampExportSexe: the sex of a person written "F" or "M".

#include "exchange/champs/ChampExportString.h"

namespace orv {

class TChampExportSexe : public TChampExportString
{
public:
    using TChampExportString::TChampExportString;
    ~TChampExportSexe() override;

    // True for feminine.
    void SetValeur(bool ASexe);
};

} // namespace orv
