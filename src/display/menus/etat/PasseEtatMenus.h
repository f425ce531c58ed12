#pragma once
// The menu-state pass, the program's idle procedure: gathers the context once, computes every
// item of both main menus (CalculerEtatMenus) and writes only what changed, then the news,
// the main window's quick buttons and week-set widget, the menu of displays when the display
// tree changed, the course creation window, and the main window's position when it moved.
//
//   TPasseEtatMenus passe(menus, TSourceEtatMenus::Programme([] { return base; }, [] { return connecte; }));
//   menus.PasseEtatMenus = [&] { passe.Executer(); };
//
// What the pass reads and calls outside the menus comes from the source; tests hand fakes.
// Threads: the user-interface thread, between messages.

#include "core/fichiers/RegistreApplication.h"
#include "core/objet/IPtr.h"
#include "display/menus/etat/ContexteEtatMenus.h"
#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>
#include <optional>

namespace orv {

class TAppliqueurEtatMenus;
class TBaseXiOV;
struct IGestionInfosDynamiques;
struct IGestionUtilisateurConnecte;
class TEtatMenus;
class TFicheMenus;

struct TSourceEtatMenus
{
    // Fills the record (the context flags are computed afterwards); the tables' current
    // articles are the same once it returns.
    std::function<void(TContexteEtatMenus&)> Rassembler;
    // Frees what the transfer lists queued for release.
    std::function<void()> LibererObjetsDifferes;
    // The main window's data panel, exclusive-mode panel and operating-mode button hidden.
    std::function<void()> CacherPanneauxEcran;
    // The news manager; none: no news.
    std::function<IPtr<IGestionInfosDynamiques>()> GestionNouvelles;
    std::function<void()> MettreAJourBoutonRapides;
    std::function<void()> MettreAJourObjetDomaine;
    // The display engine refreshes the accessibility of its tree; true when something changed.
    std::function<bool()> MettreAJourArbre;
    // The course creation window follows the context, when it exists.
    std::function<void()> MettreAJourFicheCreation;
    // The main window's state when it is visible.
    std::function<std::optional<TypeEtatFenetre>()> EtatFenetre;
    std::function<void(const TypeEtatFenetre&)> SauverFenetre;

    // The program's own: the list of open bases, the session, the engine, the lists, the
    // registry, the rights of the base ABase answers (empty or null: no base, no rights), and the
    // connected user AUtilisateurConnecte answers (empty or null: none, his password not
    // changeable).
    static TSourceEtatMenus Programme(std::function<TBaseXiOV*()> ABase,
                                      std::function<IPtr<IGestionUtilisateurConnecte>()> AUtilisateurConnecte);
};

class TPasseEtatMenus
{
public:
    TPasseEtatMenus(TFicheMenus& AMenus, TSourceEtatMenus ASource);
    ~TPasseEtatMenus();

    void Executer();
    // The record and the state of the last pass.
    const TContexteEtatMenus& Contexte() const { return FContexte; }
    const TEtatMenus& Etat() const { return *FEtat; }
    int ChangementsAppliques() const { return FChangements; }

private:
    void SauverPosition();
    void Nouvelles();

    TFicheMenus& FMenus;
    TSourceEtatMenus FSource;
    Possede<TAppliqueurEtatMenus> FAppliqueur;
    Possede<TEtatMenus> FEtat;
    TContexteEtatMenus FContexte;
    std::optional<TypeEtatFenetre> FDerniereFenetre;
    int FChangements = 0;
};

} // namespace orv
