/*
 * Declares the export field that carries a plain text: SetVal stores it, GetAs delivers it to the
 * writer, InitialiserValeur empties it. FVal is protected so that derived fields can fill it
 * themselves.
 */
#pragma once
// TChampExportString: a text written as it is.

#include "exchange/moteur/ChampExport.h"

namespace orv {

class TChampExportString : public TChampExport
{
public:
    TChampExportString(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire);
    ~TChampExportString() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
    void InitialiserValeur() override;

    const QString& Val() const { return FVal; }
    void SetVal(const QString& AValeur) { FVal = AValeur; }

protected:
    QString FVal;
};

} // namespace orv
