#pragma once
// TChampExport: a field that gives one value of each exported tuple, with the title of its
// column. The export fills it for each tuple; the target asks it for the value in GetAs, as a
// text for TypeFormatImportExport::ieFormatString. The base gives nothing (leaves the output
// untouched).

#include "exchange/moteur/ChampImportExport.h"

#include <QVariant>

namespace orv {

class TChampExport : public TChampImportExport
{
public:
    TChampExport(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire);
    ~TChampExport() override;

    virtual void GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal);
    // The column title of the field in the output.
    virtual QString GetNomColonne() const;

protected:
    QString FNomColonne;
};

} // namespace orv
