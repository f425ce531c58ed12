#pragma once
// TChampExportDuree: a duration written in decimal hours when the format asks for it (8,50),
// otherwise in hours and minutes with the hour character of the time formatting (8h30).

#include "exchange/moteur/ChampExport.h"
#include "values/temps/Duree.h"

namespace orv {

class TChampExportDuree : public TChampExport
{
public:
    TChampExportDuree(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire);
    ~TChampExportDuree() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
    void InitialiserValeur() override;

    const TypeDuree& Val() const { return FVal; }
    void SetVal(const TypeDuree& AValeur) { FVal = AValeur; }
    const TypeDuree& ValDefaut() const { return FValDefaut; }
    void SetValDefaut(const TypeDuree& AValeur) { FValDefaut = AValeur; }

private:
    TypeDuree FVal;
    TypeDuree FValDefaut;
};

} // namespace orv
