#pragma once
// The leftovers of a writing killed before it ended, beside a file of a base: the hidden
// temporaries of a whole write (".<name>.<GUID>.tmp", see EcritureEntiere.h) and the former files a
// replacement moved aside ("<GUID><ext>", see FichierReseau.h). Only those last changed before
// the current process started are listed: a writing of another process under way now is newer.
//
//   for (const QString& t : RestesFichier(nom).Temporaires) ...

#include <QDateTime>
#include <QStringList>

#include <cstdint>
#include <functional>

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

// The former file that may take back the name of a missing file: a replacement killed after it
// moved the file aside and before the new one took its name. Nothing in a moved-aside file says
// which name it had, so the choice is narrow: among the leftovers of that name's extension, those
// AEstDuGenre accepts (a readable file of the kind expected), leaving out any whose first
// AOctetsCompares bytes are those of a file standing in the folder under an ordinary name (the
// leftover of that other file). Empty unless exactly one remains: with two or more, none is
// chosen.
QString OriginalARetablir(const QString& ANomFichier, const std::function<bool(const QString&)>& AEstDuGenre,
                          int32_t AOctetsCompares, TSystemeFichiers* AFichiers = nullptr);

// When the current process started (from the system's process table; the first call's time
// when it cannot be read).
QDateTime DebutDuProcessus();

} // namespace orv
