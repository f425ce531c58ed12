#pragma once
// Routing of the run-time loading of texts through the translation layer: the loading of
// resource strings, numbered strings and resource modules goes through the replacement
// routines declared here, which look texts up in the translation dictionary first. The program
// calls them directly, so nothing is patched at run time.
//
// Form resources are not routed: the screens are built in code, not read from resources.

#include "runtime/traduction/ModulesProcessus.h"
#include "runtime/traduction/ResourceString.h"
#include "platform/rtl/VarRec.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

namespace orv {

// The step run when the dictionary is created. Keeps the name of a resource-string map file
// given for development (see DefinirFichierDRCDeveloppement), for the dictionary to read.
void InstallerHooksTraduction();
QString NomFichierDRCDesHooks();
// Names a resource-string map file, in the compiler's layout, bound to the program module in
// addition to the declared resource strings (development; empty for none).
void DefinirFichierDRCDeveloppement(const QString& ANomFichier);

// Loads the default language module, then answers the resource instance of the program
// module whose file name is exactly ANomModule; 0 when none is.
HMODULE LoadResourceModuleModifiee(const QString& ANomModule);
// A resource string of the program module in the current language. A nested call made while a
// lookup is under way (re-entrance during the dictionary's creation) answers the built-in
// text directly.
QString LoadResStringModifiee(const TResourceString& AChaine);
// Numbered strings: the text from the first module, in list order, whose own string table
// holds the number (cut to 1,023 characters); empty when none does.
QString LoadStrModifiee(int32_t ANumero);
QString FmtLoadStrModifiee(int32_t ANumero, std::initializer_list<TVarRec> AArguments);

class TUtilitaireFichier
{
public:
    // The file's bytes; empty when it does not exist or cannot be read.
    static QByteArray LireFichier(const QString& ANom);
    // Creates or replaces the file with the bytes (complete or not at all); false on failure.
    static bool EcrireFichier(const QString& ANom, const QByteArray& AOctets);
    // The canonical full path (links resolved). Case is kept: on this system two names that
    // differ by case are two files.
    static QString NomFichierPourComparaison(const QString& ANom);
    static bool DesignentLeMemeFichier(const QString& ANom1, const QString& ANom2);
};

} // namespace orv
