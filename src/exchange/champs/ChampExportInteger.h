/*
 * Declares a field holding one 32-bit integer, set by SetVal and read by GetAs. No flag marks it
 * as given, so an untouched field writes "0" like a real zero.
 */
#pragma once
// TChampExportInteger: an integer written in decimal.

#include "exchange/moteur/ChampExport.h"

#include <cstdint>

namespace orv {

class TChampExportInteger : public TChampExport
{
public:
    TChampExportInteger(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire);
    ~TChampExportInteger() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
    void InitialiserValeur() override;

    int32_t Val() const { return FVal; }
    void SetVal(int32_t AValeur) { FVal = AValeur; }

private:
    int32_t FVal = 0;
};

} // namespace orv
