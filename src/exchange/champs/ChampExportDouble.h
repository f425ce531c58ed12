#pragma once
// TChampExportDouble: a real number written with two decimals, the decimal separator of the
// format's settings and no thousands separator (1234,50).

#include "exchange/moteur/ChampExport.h"

namespace orv {

class TChampExportDouble : public TChampExport
{
public:
    TChampExportDouble(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire);
    ~TChampExportDouble() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
    void InitialiserValeur() override;

    double Val() const { return FVal; }
    void SetVal(double AValeur) { FVal = AValeur; }
    double ValDefaut() const { return FValDefaut; }
    void SetValDefaut(double AValeur) { FValDefaut = AValeur; }

private:
    double FVal = 0.0;
    double FValDefaut = 0.0;
};

} // namespace orv
