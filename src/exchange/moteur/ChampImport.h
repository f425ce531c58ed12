#pragma once
// TChampImport: a field that takes one value of each imported tuple. The correspondence hands it
// the value of its bound column in SetFrom with the source's format options and the
// auto-correction flag: with auto-correction a field replaces an invalid value by its default or
// the nearest valid one; without, it raises a validation error (an EExceptionImportExport) that
// the run reports as a tuple error.

#include "exchange/moteur/ChampImportExport.h"

#include <QVariant>

namespace orv {

class TChampImport : public TChampImportExport
{
public:
    TChampImport(const QString& ANom, bool AEstObligatoire);
    ~TChampImport() override;

    // AVal holds a text for TypeFormatImportExport::ieFormatString.
    virtual void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) = 0;
};

} // namespace orv
