#pragma once
// TChampImportListeDate: a list whose values are dates in the short date format of the format's
// settings, within optional bounds. With auto-correction a value that is no date is emptied and
// one out of bounds replaced by the bound it passes; without, one EExceptionImportStatut collects
// a message per faulty value.

#include "exchange/champs/ChampImportListe.h"
#include "platform/rtl/DateTime.h"

namespace orv {

class TChampImportListeDate : public TChampImportListe
{
public:
    TChampImportListeDate(const QString& ANom, bool AEstObligatoire, int32_t ALgMax = 0);
    ~TChampImportListeDate() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;

    // The value at APosition as a date; 0 for an empty value (or one that is no date).
    TDateTime GetDate(int32_t APosition) const;

    // -1: no bound.
    TDateTime ValMin() const { return FValMin; }
    void SetValMin(TDateTime AValeur) { FValMin = AValeur; }
    TDateTime ValMax() const { return FValMax; }
    void SetValMax(TDateTime AValeur) { FValMax = AValeur; }

private:
    TDateTime FValMin = -1.0;
    TDateTime FValMax = -1.0;
    // The settings the values were read with, for GetDate.
    TFormatSettings FReglages = FormatSettingsFrancais();
};

} // namespace orv
