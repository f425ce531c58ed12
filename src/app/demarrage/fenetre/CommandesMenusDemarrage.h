#pragma once
// The start-up's commands on the program's main menus: the File menu's commands that live above
// the display floor (open, search, save and close a base, archive and restore one, send it to
// the support service, the user administration, quit, reopen a recent base) are bound to their
// commands on the menu form, and the states of their items follow the connection, the access
// mode, the user's administration right and the open base at each idle pass of the form
// (ActualiserEtats). The course commands (creation form, access rights) are the menu commands'
// (app/commandesmenus).
//
//   TContexteMenusDemarrage c;
//   c.Quitter = [&] { ecran.close(); };
//   TCommandesMenusDemarrage commandes(menus, std::move(c));   // the empty collaborators take the program's

#include <QString>

#include <functional>
#include <memory>

class QAction;

namespace orv {

class IMessagerieAssistance;
class TFicheMenus;

struct TContexteMenusDemarrage
{
    // Closes the main window (the quit questions are the window's); the user administration
    // calls it too when nobody is connected any more.
    std::function<void()> Quitter;

    // What the items' states follow.
    std::function<bool()> Connecte;
    std::function<bool()> ModeConsultation;
    // The connected user administers the current server profile.
    std::function<bool()> Administrateur;
    // A base is registered as open; it is loaded besides.
    std::function<bool()> BaseEnregistree;
    std::function<bool()> BaseChargee;

    // The commands, each the one its library gives.
    std::function<void()> ChargerBase;
    std::function<void()> EnregistrerBase;
    std::function<void()> FermerBase;
    std::function<void()> RechercherBase;
    // ACompression: archive a base, else restore an archive (the restored base is then opened).
    std::function<void(bool ACompression)> ArchiverBase;
    std::function<void()> EnvoyerBaseAssistance;
    // The mail sending the support mail goes through (may answer null: the command then says
    // that nothing can be sent).
    std::function<IMessagerieAssistance*()> Messagerie;
    // ABaseOuverte: a base is open and loaded.
    std::function<void(bool ABaseOuverte)> AdministrerUtilisateurs;
    // Opens the base of that file (a recent base).
    std::function<void(const QString& AFichier)> OuvrirBase;
    // While the creation form is open, its week editor follows the sheet (called at each idle
    // pass; empty: nothing).
    std::function<void()> MettreAJourFicheCreation;

    // True where the menu commands' libraries bind open, save, archive and quit with their own
    // checks (an in-place input ended first, the archive folder tried): those items are left to
    // them, so that each name has one handler.
    bool LaisserFichiersAuxMenus = false;
};

// The items of the start-up's File menu.
enum class TypeItemMenuDemarrage : uint8_t {
    ChargerBase,
    RechercherBase,
    Enregistrer,
    FermerBase,
    RecupererBase,
    ArchiverBase,
    EnvoiBaseAssistance,
    AdministrationUtilisateurs,
    Quitter,
};

class TCommandesMenusDemarrage
{
public:
    // AMenus must outlive the commands.
    TCommandesMenusDemarrage(TFicheMenus& AMenus, TContexteMenusDemarrage AContexte);
    ~TCommandesMenusDemarrage();

    // The item of that menu, nullptr when that menu has none.
    QAction* Item(bool AAvecBase, TypeItemMenuDemarrage AItem) const;
    // Shows and enables the items of both menus as the program's state allows.
    void ActualiserEtats();

private:
    void Lier();

    TFicheMenus& FMenus;
    TContexteMenusDemarrage FContexte;
};

} // namespace orv
