#pragma once
// TChampExportBoolean: a yes or no written "O" or "N"; an empty cell until a value is given
// after the field's reset.

#include "exchange/moteur/ChampExport.h"

namespace orv {

class TChampExportBoolean : public TChampExport
{
public:
    TChampExportBoolean(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire);
    ~TChampExportBoolean() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
    void InitialiserValeur() override;

    bool Val() const { return FVal; }
    // Gives the value, and marks it given.
    void SetVal(bool AValeur)
    {
        FVal = AValeur;
        FEstRenseignee = true;
    }

private:
    bool FVal = false;
    bool FEstRenseignee = false;
};

} // namespace orv
