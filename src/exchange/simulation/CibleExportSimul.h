#pragma once
// TCibleExportSimul: the export target of the preview the export dialogs show before a file is
// written: a table in memory. Line 0 holds the path of each column's field, the lines after it
// the texts of one exported tuple each; the column titles are kept beside.
//
//   TCibleExportSimul cible(&options);
//   exp->LancerExport(cible, correspondance, handler, nullptr);
//   cible.GetValue(1, 0);       // the first tuple's first value

#include "exchange/moteur/CibleExport.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TCibleExportSimul : public TCibleExport
{
public:
    // AOptionsFormat is lent: it must outlive the target.
    explicit TCibleExportSimul(TOptionsFormatImportExport* AOptionsFormat);
    ~TCibleExportSimul() override;

    // Prepares the columns and makes line 0 of their paths: the table has line 0 only.
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override;
    // A new line of the tuple's texts; a tuple whose values cannot all be had adds none.
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override;
    TOptionsFormatImportExport* GetOptionsFormat() const override { return FOptionsFormat; }

    // The text at that line (0: the paths) and column, empty outside the table.
    QString GetValue(int32_t ALigne, int32_t AColonne) const;
    // The column's title, empty outside the columns.
    QString GetNomColonne(int32_t AColonne) const;
    // The lines, line 0 included.
    int32_t GetNombreLigne() const { return static_cast<int32_t>(FTableLignes.size()); }
    // The cells of line 0, 0 without a line.
    int32_t GetNombreColonne() const;

private:
    int32_t FNombreChamps = 0;
    QStringList FNomColonne;
    std::vector<QStringList> FTableLignes;
    TOptionsFormatImportExport* FOptionsFormat;
};

} // namespace orv
