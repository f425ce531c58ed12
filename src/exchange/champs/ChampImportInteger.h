#pragma once
// TChampImportInteger: a 32-bit integer read from its text, within optional bounds. An empty
// text follows the empty-value rule (the default unless the field is mandatory); a value
// counts as given only when it differs from the default.

#include "exchange/moteur/ChampImport.h"

#include <cstdint>
#include <limits>

namespace orv {

class TChampImportInteger : public TChampImport
{
public:
    TChampImportInteger(const QString& ANom, bool AEstObligatoire);
    ~TChampImportInteger() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    bool ValeurEstRenseignee() const override { return FVal != FValDefaut; }
    void InitialiserValeur() override;

    int32_t Val() const { return FVal; }
    int32_t ValDefaut() const { return FValDefaut; }
    void SetValDefaut(int32_t AValeur) { FValDefaut = AValeur; }
    // The smallest and the largest values of the type mean no bound.
    int32_t ValMin() const { return FValMin; }
    void SetValMin(int32_t AValeur) { FValMin = AValeur; }
    int32_t ValMax() const { return FValMax; }
    void SetValMax(int32_t AValeur) { FValMax = AValeur; }

private:
    int32_t FVal = 0;
    int32_t FValDefaut = 0;
    int32_t FValMin = std::numeric_limits<int32_t>::min();
    int32_t FValMax = std::numeric_limits<int32_t>::max();
};

} // namespace orv
