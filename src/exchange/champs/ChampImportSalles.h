#pragma once
// TChampImportSalles: a list of rooms, each possibly preceded by its room group between angle
// brackets; the list rule, then each value split as TChampImportSalle does.

#include "exchange/champs/ChampImportListe.h"

namespace orv {

class TChampImportSalles : public TChampImportListe
{
public:
    using TChampImportListe::TChampImportListe;
    ~TChampImportSalles() override;

    void SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection) override;
    void InitialiserValeur() override;

    // The group and the room of the value at APosition, trimmed; empty outside the list.
    QString GetGroupe(int32_t APosition) const;
    QString GetSalle(int32_t APosition) const;

private:
    QStringList FGroupe;
    QStringList FSalle;
};

} // namespace orv
