#pragma once
// TChampImportDate: a date read with the short date format of the format's settings, within
// optional bounds. An empty text follows the empty-value rule; a value counts as given when it
// is a day after day 0 and differs from the default.

#include "exchange/moteur/ChampImport.h"
#include "platform/rtl/DateTime.h"

namespace orv {

class TChampImportDate : public TChampImport
{
public:
    TChampImportDate(const QString& ANom, bool AEstObligatoire);
    ~TChampImportDate() override;

    // Reads the value as a text whatever the format.
    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    bool ValeurEstRenseignee() const override;
    void InitialiserValeur() override;

    TDateTime Val() const { return FVal; }
    TDateTime ValDefaut() const { return FValDefaut; }
    void SetValDefaut(TDateTime AValeur) { FValDefaut = AValeur; }
    // -1: no bound.
    TDateTime ValMin() const { return FValMin; }
    void SetValMin(TDateTime AValeur) { FValMin = AValeur; }
    TDateTime ValMax() const { return FValMax; }
    void SetValMax(TDateTime AValeur) { FValMax = AValeur; }

private:
    TDateTime FVal = 0.0;
    TDateTime FValDefaut = 0.0;
    TDateTime FValMin = -1.0;
    TDateTime FValMax = -1.0;
};

} // namespace orv
