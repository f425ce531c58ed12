#pragma once
// IMondeImportSQL: what the SQL import dialog is handed beside the import dialog's world: the
// format remembered between sessions under the dialog's own name ("Format Import SQL").
//
// Threads: the user-interface thread only.

#include "exchange/dialogues/import/MondeImport.h"

#include <QString>

namespace orv {

class IMondeImportSQL : public IMondeImport
{
public:
    virtual QString FormatMemoriseSous(const QString& ACle) const = 0;
    virtual void MemoriserFormatSous(const QString& ACle, const QString& AChemin) = 0;
};

} // namespace orv
