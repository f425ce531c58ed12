#pragma once
// TViewExportBase: the tables of an export dialog. Besides the active table it keeps whether the
// saved settings chose no field (FormatTableVide: the default choice was applied), limits the
// active export to the lines of a preview, builds its correspondence, and reads and writes the
// active table's section of a format's settings:
//
//   <NomRef>                       the table's section
//     DernierFichier               string: the file last used
//     <field path>                 integer: the field's position from 1, when the kind saves
//                                  its order
//     Exporter_<field path>        Boolean: the field is exported

#include "exchange/vues/ViewImportExportBase.h"

namespace orv {

class TCorrespondanceExport;
class TProprietes;

class TViewExportBase : public TViewImportExportBase
{
public:
    TViewExportBase();
    ~TViewExportBase() override;

    // All the lines (-1), or the 10 lines of a preview.
    virtual void SetNombreDeLignes(bool ATout);
    // The active table's correspondence; none while no table is active.
    virtual Possede<TCorrespondanceExport> CreerCorrespondanceExport() const;
    // The active table's settings from the tree; a table without section, or whose saved
    // choice is empty, takes every field but those its kind leaves out.
    virtual void LireOptions(const TProprietes& AProprietes);
    // The active table's section written into the tree (created when absent, never emptied:
    // the keys of fields that no longer exist stay).
    virtual void EcrireOptions(TProprietes& AProprietes) const;

    bool FormatTableVide() const { return FFormatTableVide; }

protected:
    bool FFormatTableVide = false;
};

} // namespace orv
