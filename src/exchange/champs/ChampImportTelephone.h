#pragma once
// TChampImportTelephone: a telephone number made of digits and "+" only. Any other character
// (spaces included) raises EExceptionImportExportCaractereIncorrect, or is removed with
// auto-correction; the string rule then applies.

#include "exchange/champs/ChampImportString.h"

namespace orv {

class TChampImportTelephone : public TChampImportString
{
public:
    using TChampImportString::TChampImportString;
    ~TChampImportTelephone() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
};

} // namespace orv
