#pragma once
// IMondeImportSQL: what the SQL import dialog is handed beside the import dialog's world: the
// format remembered between sessions under the dialog's own name ("Format Import SQL"), and the
// box that asks a database user's password when the connection string has none.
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
    // The password of the database user AUtilisateur, asked; false when the user cancels. The
    // answer is handed back only: neither kept nor written.
    virtual bool DemanderMotDePasse(const QString& AUtilisateur, QString& AMotDePasse) = 0;
};

} // namespace orv
