#pragma once
// The menu commands of placement and lists, identifiers, mailing, exchanges and verification
// bound to the running program: each collaborator the commands hand their work to is filled
// with the program's own where this edition has it; the others stay empty, and their commands
// say that they are not available on this system.
//
//   TGestionMenusProgramme gestion(menus, {[&] { return familles.Base(); }, [] { return connecte; }},
//                                  [&] { return operations->FicheCours(); },
//                                  [&](const auto& ATravail) { commandes->SurExtraction(ATravail); });
//
// Made by the start-up after its own commands (it binds some of the same handlers with the
// checks they lack), and destroyed before the menu form.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TFicheMenus;
class TGestionMenus;
class TypeFicheCours;
struct TContexteExtraction;
class INetBase;
struct IDefinitionImpression;
struct IGestionUtilisateurConnecte;
struct TContexteGestionMenus;

// Where the program's menus read the session, at each command: the open base (empty or null
// between bases: the commands over a base do nothing), the connected user's manager (empty or
// null before the users file is open) and the program's base file object, which the base-file
// manager keeps between bases too and whose checker the developer's checking tools drive (empty
// or null: they do nothing), and the program's print catalogue, which opens the iCalendar exports'
// dialogs and prints the displays the display tests walk (null: those commands are not available,
// the display tests print nothing).
struct TSessionMenusProgramme
{
    std::function<TBaseXiOV*()> Base{};
    std::function<IPtr<IGestionUtilisateurConnecte>()> UtilisateurConnecte{};
    std::function<INetBase*()> FichierBase{};
    IPtr<IDefinitionImpression> Catalogue{};
};

// Runs a work over the open base's extraction context (nothing between bases).
using TSurExtractionProgramme = std::function<void(const std::function<void(const TContexteExtraction&)>& ATravail)>;
// The program's context of the course operations (null or empty: the course state commands do
// nothing).
using TOperationsCoursProgramme = std::function<TContexteOperationsCoursProgramme*()>;

// The program's collaborators; ASession: the open base and connected user; AFicheCours: the
// course sheet of the open base (nullptr: none);
// ASurExtraction: the extraction context of the Extract menu (empty: the special extractions
// are not available); AOperations: the course operations' context.
TContexteGestionMenus ContexteGestionMenusProgramme(TFicheMenus& AMenus, const TSessionMenusProgramme& ASession,
                                                    std::function<TypeFicheCours*()> AFicheCours,
                                                    TSurExtractionProgramme ASurExtraction = {},
                                                    TOperationsCoursProgramme AOperations = {});

class TGestionMenusProgramme
{
public:
    TGestionMenusProgramme(TFicheMenus& AMenus, const TSessionMenusProgramme& ASession,
                           std::function<TypeFicheCours*()> AFicheCours,
                           TSurExtractionProgramme ASurExtraction = {}, TOperationsCoursProgramme AOperations = {});
    ~TGestionMenusProgramme();

    TGestionMenus& Gestion() const { return *FGestion; }

private:
    Possede<TGestionMenus> FGestion;
};

} // namespace orv
