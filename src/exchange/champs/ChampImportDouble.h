#pragma once
// TChampImportDouble: a real number read with the decimal separator of the format's settings or,
// failing that, with the other of "," and ".", so that 1.5 and 1,5 both read whatever the
// settings say; a ValMax above 0 bounds it.

#include "exchange/moteur/ChampImport.h"

namespace orv {

class TChampImportDouble : public TChampImport
{
public:
    TChampImportDouble(const QString& ANom, bool AEstObligatoire);
    ~TChampImportDouble() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    bool ValeurEstRenseignee() const override { return FVal != FValDefaut; }
    void InitialiserValeur() override;

    double Val() const { return FVal; }
    double ValDefaut() const { return FValDefaut; }
    void SetValDefaut(double AValeur) { FValDefaut = AValeur; }
    // 0 or less: no maximum.
    double ValMax() const { return FValMax; }
    void SetValMax(double AValeur) { FValMax = AValeur; }

protected:
    // For the fields that read a value of their own form (a fraction).
    void SetVal(double AValeur) { FVal = AValeur; }

private:
    double FVal = 0.0;
    double FValDefaut = 0.0;
    double FValMax = 0.0;
};

} // namespace orv
