#pragma once
// TViewExportBase_eStarSA: the one table "eStarSA" of the vIZ course files, its 14 columns in the
// order vIZ reads them, each with its fixed width and no display name, and no export option. The
// kind made is handed the context's base.
//
//   Possede<TViewExportBase_eStarSA> vue = Creer<TViewExportBase_eStarSA>(contexte);
//   vue->SetTableActive(0);
//   vue->ViewTable()->SetChoixTous(true);

#include "exchange/ov/vues/ViewExportBaseOV.h"

namespace orv {

class TExport_eStarSA;

class TViewExportBase_eStarSA : public TViewExportBaseOV
{
public:
    explicit TViewExportBase_eStarSA(const TContexteTypesOV& AContexte);
    ~TViewExportBase_eStarSA() override;

    // The active table's kind; none while the table is not active.
    TExport_eStarSA* Export() const;

    static QString NomTable() { return QStringLiteral("eStarSA"); }
    // The columns of the files, in their order, with their widths.
    static TListeViewImportExportChamps Colonnes();

protected:
    void DeclarerTables() override;
};

} // namespace orv
