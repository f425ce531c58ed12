#pragma once
// TChampExportDate: a date written in the short date format of the format's settings; day 0
// (or before) writes an empty cell.

#include "exchange/moteur/ChampExport.h"
#include "platform/rtl/DateTime.h"

namespace orv {

class TChampExportDate : public TChampExport
{
public:
    TChampExportDate(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire);
    ~TChampExportDate() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
    bool ValeurEstRenseignee() const override { return FVal > 0; }
    void InitialiserValeur() override;

    TDateTime Val() const { return FVal; }
    void SetVal(TDateTime AValeur) { FVal = AValeur; }
    TDateTime ValDefaut() const { return FValDefaut; }
    void SetValDefaut(TDateTime AValeur) { FValDefaut = AValeur; }

private:
    TDateTime FVal = 0.0;
    TDateTime FValDefaut = 0.0;
};

} // namespace orv
