#pragma once
// The main menus the start-up gives the main window until the menu form of the program takes
// their place: a "Fichier" menu without and with a base, drawn by the program's menu component,
// and the quick buttons' commands that reach the base-file manager and the base search. The
// File menu opens, searches, saves and closes a base, archives and restores one, sends it to the
// support service, opens the user administration and quits; each item's state follows the
// connection, the access mode, the user's administration right and the open base, refreshed
// each time the menu opens (ActualiserEtats). The other quick commands do nothing.
//
//   TContexteMenusDemarrage c;
//   c.Quitter = [&] { ecran.close(); };
//   TFicheMenusDemarrage menus(std::move(c));   // the empty collaborators take the program's

#include "display/principal/FicheMenus.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;

namespace orv {

class TSXMainMenu;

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
    // ABaseOuverte: a base is open and loaded.
    std::function<void(bool ABaseOuverte)> AdministrerUtilisateurs;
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

class TFicheMenusDemarrage : public IFicheMenus
{
public:
    explicit TFicheMenusDemarrage(TContexteMenusDemarrage AContexte);
    ~TFicheMenusDemarrage() override;

    QMenuBar* MenuPrincipal(bool AAvecBase) override;
    bool ItemVisible(TypeItemMenuRapide AItem) override;
    void SetItemActif(TypeItemMenuRapide, bool) override {}
    void ExecuterCommande(TypeCommandeRapide ACommande) override;
    QMenu* ActualiserMenuReouvrir() override { return nullptr; }
    void DebutBoucleMenu() override {}
    void FinBoucleMenu() override {}
    void LibererRaccourcisCopierColler() override {}

    // The item of that menu, nullptr when that menu has none.
    QAction* Item(bool AAvecBase, TypeItemMenuDemarrage AItem) const;
    // Shows and enables the items of both menus as the program's state allows.
    void ActualiserEtats();

private:
    struct TMenu;
    std::unique_ptr<TMenu> CreerMenu(bool AAvecBase);
    void Executer(TypeItemMenuDemarrage AItem);

    TContexteMenusDemarrage FContexte;
    std::unique_ptr<TMenu> FMenuSansBase;
    std::unique_ptr<TMenu> FMenuAvecBase;
};

} // namespace orv
