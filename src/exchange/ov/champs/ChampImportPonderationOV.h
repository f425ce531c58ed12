#pragma once
// TChampImportPonderationOV: a weighting, written as a real number (0,5) or as a fraction of two
// integers ("1/2"). A text with "/" that is not such a fraction ("a/2", a zero denominator) is
// read as a real number, which refuses it. A fraction above the maximum (when there is one) is
// refused (SEI_ValeurDefaut), or takes the default with auto-correction.

#include "exchange/champs/ChampImportDouble.h"

namespace orv {

class TChampImportPonderationOV : public TChampImportDouble
{
public:
    using TChampImportDouble::TChampImportDouble;
    ~TChampImportPonderationOV() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
};

} // namespace orv
