#pragma once
// The leftovers of a writing killed before it ended, beside a file of a base: the hidden
// temporaries of a whole write (".<name>.<GUID>.tmp", see EcritureEntiere.h) and the former files a
// replacement moved aside ("<GUID><ext>", see FichierReseau.h). Only those last changed before
// the current process started are listed: a writing of another process under way now is newer.
//
//   for (const QString& t : RestesFichier(nom).Temporaires) ...

#include <QDateTime>
#include <QStringList>

namespace orv {

class TSystemeFichiers;

struct TypeRestesFichier
{
    // ".<name>.<GUID>.tmp" of this very file name.
    QStringList Temporaires;
    // "<GUID><ext>" of the file's extension: whose they are, their content tells.
    QStringList Originaux;
};

TypeRestesFichier RestesFichier(const QString& ANomFichier, TSystemeFichiers* AFichiers = nullptr);

// When the current process started (from the system's process table; the first call's time
// when it cannot be read).
QDateTime DebutDuProcessus();

} // namespace orv
