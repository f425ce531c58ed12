#pragma once
// TCibleExport: where an export writes its tuples (separated or fixed text, XML, dBase, the
// clipboard). A run initialises it with the correspondence (it usually prepares the columns with
// InitialiserArbre and writes its header), hands it each tuple to write, and finalises it.

#include "core/objet/Interface.h"

namespace orv {

class TCorrespondanceExport;
class TOptionsFormatImportExport;

class TCibleExport : public TObject
{
public:
    TCibleExport();
    ~TCibleExport() override;
    TCibleExport(const TCibleExport&) = delete;
    TCibleExport& operator=(const TCibleExport&) = delete;

    virtual void InitialiserCible(TCorrespondanceExport& ACorrespondance) = 0;
    // Writes the tuple the export's fields hold, walking the correspondence's columns.
    virtual void ExporterTuple(TCorrespondanceExport& ACorrespondance) = 0;
    virtual void FinaliserCible();
    virtual TOptionsFormatImportExport* GetOptionsFormat() const = 0;
};

} // namespace orv
