#pragma once
// TContexteFamillesProgramme: what the program's screen families read of the start-up that makes
// them. The objects named by reference outlive the families; the sources are read at each call and
// answer null (or nothing) while what they reach is not made yet or already gone: the main window,
// the menus and the course sheet's window come after the families and go before them.

#include "core/objet/IPtr.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace orv {

struct IDefinitionImpressionOV;
struct TContexteExtraction;
class TContexteFicheProgramme;
class TContexteOperationsCoursProgramme;
class TFicheSelection;
class TGestionFicheCours;
class TGestionMenus;
class TObjetDomainePrincipal;
class TParametresTraitement;
class TParametresUtilisateur;
class TXiUtilisateur;
struct TypeDomaine;
class TypeFicheCours;
struct TContexteChangementDeLangue;

struct TContexteFamillesProgramme
{
    // The program's selection dialog and context of the course operations.
    TFicheSelection* Selection = nullptr;
    // The program's print catalogue, handed to every world and print dialog that prints (null:
    // nothing prints).
    IPtr<IDefinitionImpressionOV> Catalogue;
    TContexteOperationsCoursProgramme* Operations = nullptr;
    // The course sheet shown, its window, and what the grids subscribe (the sheet, the week panel).
    std::function<TypeFicheCours*()> FicheCours;
    std::function<TGestionFicheCours*()> FenetreFicheCours;
    std::function<std::vector<IPtr<IInterface>>()> AbonnesGrilles;
    // The course sheet's collaborators of the open base.
    std::function<TContexteFicheProgramme*()> ContexteFiche;
    // The menus' commands on lists and displays, the main window and its week panel object.
    std::function<TGestionMenus*()> GestionMenus;
    std::function<QWidget*()> FenetrePrincipale;
    std::function<TObjetDomainePrincipal*()> ObjetDomainePrincipal;
    // The connected user of the users base the program opened.
    std::function<const TXiUtilisateur*()> UtilisateurConnecte;
    // The user's settings of the open base (null between bases).
    std::function<TParametresUtilisateur*()> ParametresUtilisateur;
    // The processing weeks and their settings of the open base.
    std::function<TypeDomaine()> SemainesTraitement;
    std::function<TParametresTraitement*()> ParametresTraitement;
    // The main window's calendars follow the course sheet.
    std::function<void(const TypeFicheCours&)> SuivreFicheCours;
    // The menu state recomputes the week panel's domain at its next pass.
    std::function<void()> DemanderRafraichissementDomaine;
    // The menu commands: the headcount of resources, and a work on the Extract menu's state.
    std::function<void(const std::vector<uint32_t>&)> AffecterEffectifRessources;
    std::function<void(const std::function<void(const TContexteExtraction&)>&)> SurExtraction;
    // The language change of the preferences' language page (over the label step).
    std::function<TContexteChangementDeLangue()> Langue;
    // The interface's texts made again once the words an establishment renames changed.
    std::function<void()> RafraichirInterface;
    // Where a stored change of those words is applied at once (none: taken off).
    std::function<void(std::function<void()>)> DefinirAppliquerTraduction;
    // A family that could not open or close, with its name and the reason.
    std::function<void(const QString& AFamille, const QString& ARaison)> Signaler;
};

} // namespace orv
