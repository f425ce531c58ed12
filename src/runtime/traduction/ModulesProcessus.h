#pragma once
// The modules of the process, as the translation layer sees them: program modules, which carry
// their own resources (the resource-string map "DRC" and numbered string tables), and language
// modules, files loaded as data only, holding the translation base "CHAINES" of one language,
// attached to every program module as its "resource instance".
//
// A program module is a record registered in TModulesProcessus (the program itself is
// always the first one, handle ModuleProgramme()); its DRC is made from the resource strings
// declared in code (ResourceString.h) and its string table from registered numbered strings.
// A language module is a file of our own format (LangueFichier.h) loaded by
// ChargerBibliothequeDonnees, which answers a handle, or 0 when the file is missing or is not a
// language module.
//
// Threads: the table of modules has its own lock: modules may be looked up from any thread;
// they are registered and loaded at start-up and on a language switch.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace orv {

// A module handle; 0 means none.
using HMODULE = quintptr;

struct TResourceString;

struct TModuleProcessus
{
    HMODULE Instance = 0;
    QString NomFichier;
    // The module its resources are read from: a language module once one is attached, else 0
    // (the module itself).
    HMODULE InstanceRessources = 0;
    // Resource strings of the module, in declaration order (its "DRC").
    QList<const TResourceString*> ResourceStrings;
    // Numbered strings of the module's own string table.
    QHash<int32_t, QString> TableChaines;
    // Named raw resources (type RCDATA) of the module.
    QHash<QString, QByteArray> Ressources;
};

class TModulesProcessus
{
public:
    // The program module: always present, first in the list.
    static HMODULE ModuleProgramme();

    // The process's module list, program first. The pointers stay valid until the module is
    // removed.
    static QList<TModuleProcessus*> Liste();
    static TModuleProcessus* Module(HMODULE AInstance);

    // Adds a module (a package of the program) at the end of the list; answers its handle.
    static HMODULE AjouterModule(const QString& ANomFichier);
    static void RetirerModule(HMODULE AInstance);

    // Declares resource strings and numbered strings of a module (the program by default).
    static void DeclarerResourceStrings(std::initializer_list<const TResourceString*> AChaines,
                                        HMODULE AModule = 0);
    static void DeclarerChaineNumerotee(int32_t ANumero, const QString& ATexte, HMODULE AModule = 0);

    // The DRC text of a program module, in the compiler's layout (Windows-1252 bytes).
    static QByteArray DRC(HMODULE AModule);

    // Language modules loaded as data.
    static HMODULE ChargerBibliothequeDonnees(const QString& ANomFichier);
    static void LibererBibliotheque(HMODULE AInstance);
    static bool EstBibliothequeChargee(HMODULE AInstance);

    // A raw resource (type RCDATA) of a module: a language module's sections, a program
    // module's declared resources, "DRC" of a program module. None when absent.
    static std::optional<QByteArray> TrouverRessource(HMODULE AModule, const QString& ANom);

    // The resource instance of the program module (its language module, or itself).
    static HMODULE InstanceRessourcesProgramme();

    // Back to the program module alone, without language module (tests).
    static void Reinitialiser();
};

} // namespace orv
