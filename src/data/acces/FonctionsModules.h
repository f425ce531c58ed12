#pragma once
// The client-side functions of the module and cursus screens: duplicating and deleting modules,
// deleting subject entries, the owner group of a module, the titles of the columns of the
// contributions and the visibility of a module. They call the services of the base handed in, ask
// and tell the user through the dialogues the screen that starts them hands in (texts by
// translation key; a failure that was raised is told with its reason on its own line) and never
// let an exception out. Nothing here opens a box of its own.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IDialoguesApplication;
class TBaseXi;

// Duplicates the modules; a result or a failure of the service is shown. Each module created is
// added to the user's extracted modules and, when the current display is "MODULESCURSUS", to the
// selection of its lists. The modules created.
std::vector<uint32_t> DupliquerModules(TBaseXi& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AModules);
// Deletes the modules after the user's confirmation (modules that no longer exist or that a
// cursus uses are left out and counted in the question); whether the user said yes (false
// when the modules could not be read, after telling why).
bool SupprimerModules(TBaseXi& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AModules);
// Deletes subject entries and choice labels after the user's confirmation; whether the user
// said yes.
bool SupprimerApportsMatieres(TBaseXi& ABase, IDialoguesApplication& ADialogues, const std::vector<uint32_t>& AMatieresCursus,
                              const std::vector<uint32_t>& ALibelles);
// The name of the user-group copy of the module owner's user copy; empty when the module does not
// exist, has no owner, or the owner's copy has no group copy.
QString NomProfilProprietaireModule(uint32_t ANumeroModule);
// "Matiere", "Nature", "ECTS", or a decimal course-type ident: the column's title; else empty.
QString TitreColonneApport(const QString& ANomColonne);
// Whether the connected user sees the module (every module without a visibility provider).
bool ModuleVisiblePourUtilisateur(uint32_t ANumeroModule);

// The name of the display of modules and cursus.
inline QString NomAffichageModulesCursus() { return QStringLiteral("MODULESCURSUS"); }

} // namespace orv
