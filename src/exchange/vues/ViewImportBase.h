#pragma once
// TViewImportBase: the tables of an import dialog. It reads and writes the active table's section
// of a format's settings: "DernierFichier" (the file last used) and the correspondence of the
// source's columns to the kind's fields (one string per column naming its field).

#include "exchange/vues/ViewImportExportBase.h"

namespace orv {

class TCorrespondanceImport;
class TProprietes;

class TViewImportBase : public TViewImportExportBase
{
public:
    TViewImportBase();
    ~TViewImportBase() override;

    // With a table active: its file and, when a correspondence is given, the correspondence
    // from its section; without section the correspondence is emptied.
    virtual void LireOptions(const TProprietes& AProprietes, TCorrespondanceImport* ACorrespondance);
    // With a table active: its section made again (created or emptied) with its file and, when
    // one is given, the correspondence.
    virtual void EcrireOptions(TProprietes& AProprietes, const TCorrespondanceImport* ACorrespondance) const;
};

} // namespace orv
