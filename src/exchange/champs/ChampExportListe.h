#pragma once
// TChampExportListe: the values of a list, laid out as the format's list option says: the value
// at CurrentIndex, which then advances (tfelValeurUnique, tfelUneParLigne: the export sets the
// index before each tuple or line), or all values in one cell, each after the first preceded by
// the list separator and a space (tfelUneParColonne, tfelEnListe: "a; b; c").

#include "exchange/moteur/ChampExport.h"
#include "values/conteneurs/ListeString.h"

#include <cstdint>

namespace orv {

class TChampExportListe : public TChampExport
{
public:
    TChampExportListe(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire);
    ~TChampExportListe() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
    // Empties the values; the index stays.
    void InitialiserValeur() override;

    ListeString& Val() { return FVal; }
    const ListeString& Val() const { return FVal; }
    int32_t NombreDeValeurs() const { return FVal.Count(); }
    void SetCurrentIndex(int32_t AValeur) { FCurrentIndex = AValeur; }

protected:
    ListeString FVal;
    int32_t FCurrentIndex = -1;
};

// A list always written whole in one cell, whatever the list option.
class TChampExportListeSimple : public TChampExportListe
{
public:
    using TChampExportListe::TChampExportListe;
    ~TChampExportListeSimple() override;

    void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal) override;
};

} // namespace orv
