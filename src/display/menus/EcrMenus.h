#pragma once
// TFicheMenus: the object, never shown, that owns the program's main menus: the menu with a base
// (MenuCharge) and the menu without (MenuDebut), both drawn by the program, the pop-up of recent
// bases, their pictures and the idle pass that recomputes them. Both menus are built from one
// table (TableItemsMenus.h); each item's click runs the handler bound to its command
// (CommandeMenu.h), and a command nobody bound does nothing (CommandesNonLiees lists them).
//
//   TFicheMenus menus(contexte);
//   menus.DefinirGestionnaire(TypeCommandeMenu::CmdQuitterClick, [&](QAction*) { ecran.close(); });
//   environnement.Menus = &menus;               // the main window takes its two menus from it
//
// One instance for the process; the start-up makes it and binds the handlers that live above
// the display floor.
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "display/menus/CommandeMenu.h"
#include "display/menus/ContexteFicheMenus.h"
#include "display/principal/FicheMenus.h"
#include "platform/rtl/Possede.h"

#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QTimer;

namespace orv {

class TListeMenuContextuelItem;
class TObjetAffichage;
class TOrdonnanceurInactivite;
class TReouvertureBases;
class TSXMainMenu;
class TSXPopupMenu;

class TFicheMenus : public QObject, public IFicheMenus
{
public:
    // A handler: the item clicked (or the top-level item opened) as sender, nullptr when a
    // command runs without an item.
    using TGestionnaire = std::function<void(QAction* ASender)>;
    using TCommandeDisponible = std::function<bool(int32_t AValeur)>;

    explicit TFicheMenus(TContexteFicheMenus AContexte = {});
    ~TFicheMenus() override;

    // ---- components
    TSXMainMenu* MenuCharge() const { return FMenuCharge.get(); }
    TSXMainMenu* MenuDebut() const { return FMenuDebut.get(); }
    TSXPopupMenu* PopupReouvrir() const { return FPopupReouvrir.get(); }
    QTimer* TimerException() const { return FTimerException.get(); }
    const QList<QIcon>& ListeImagesCommandes() const { return FListeImagesCommandes; }
    const QList<QIcon>& ImagesProprietesPlacement() const { return FImagesProprietesPlacement; }
    // The item of that name in either menu (the items made at run time included), nullptr when
    // none; its drop-down for an item that has one.
    QAction* Item(QStringView ANom) const;
    QMenu* SousMenu(QStringView ANom) const;
    TOrdonnanceurInactivite& Inactivite() const { return *FInactivite; }
    TReouvertureBases& Reouverture() const { return *FReouverture; }

    // ---- handlers bound by command; an empty handler unbinds
    void DefinirGestionnaire(TypeCommandeMenu ACommande, TGestionnaire AGestionnaire);
    bool GestionnaireRempli(TypeCommandeMenu ACommande) const;
    // Runs the handler of that command (nothing when it is not bound).
    void Executer(TypeCommandeMenu ACommande, QAction* ASender = nullptr);
    // Every command the menus and the main window call, and those still unbound.
    QList<TypeCommandeMenu> CommandesAppelees() const;
    QList<TypeCommandeMenu> CommandesNonLiees() const;
    // The commands bound again while another library's handler was still bound (the later one
    // won); taking over one of the form's own handlers does not count.
    QList<TypeCommandeMenu> CommandesRedefinies() const;

    // ---- the form's routines
    void MettreAJourCaptionsMenus();
    void LibererLesRaccourcisCopierColler();
    // Ctrl and the first character of ATouche; an empty text stands for "?".
    static QKeySequence RaccourciCtrl(const QString& ATouche);
    void CentrerTitresMenu(QMenu* AMenu);
    // Fills the menu of displays from the main engine's tree when it is empty.
    void ConstruireMenuAfficher();
    // Empties it (the tree changed); the next construction fills it again.
    void ViderMenuAfficher();
    void MenuAfficherClick(QAction* ASender);
    void CmdActualiserAffichageClick(QAction* ASender);
    bool CommandeNonDisponible(int32_t) { return false; }
    void LancerTestsLigneDeCommande(TObject* ASender);
    bool TestsFaits() const { return FTestsFaits; }
    void ReconstruireMenusReouvrir();
    // The items of the recent-bases lists brought up to date from the store.
    void RafraichirMenusReouvrir();
    // The idle pass: the menu state (PasseEtatMenus) once the pending events are handled.
    void MettreAJourMenu();
    std::function<void()> PasseEtatMenus;
    // Clears the idle procedure while a modal file dialog is open, and puts it back.
    void SuspendreInactivite();
    void ReprendreInactivite();
    // The top-level menus' click: an in-place input in progress is ended and that menu
    // disabled until the next menu-state pass.
    void SortieEditionListe(QAction* ASender);
    // The menu that click disabled is enabled again (the first step of the menu-state pass).
    void ReactiverMenuSortieEdition();

    // Whether a grid command is available; the grid screens replace them and put back
    // CommandeNonDisponible when they leave.
    TCommandeDisponible OnCmdPlacerAmenagerEnabled;
    TCommandeDisponible OnCmdSelectionPartielEnabled;
    TCommandeDisponible OnCmdPermuterDeuxSeanceEnabled;
    TCommandeDisponible OnCmdSelectionnerLesCoursDeLaPremiereGrilleEnabled;
    // Fills the general items of the lists' context menus from the menus' commands (the form
    // registers itself as their provider; the command handlers fill this).
    std::function<void(Possede<TListeMenuContextuelItem>& AListe)> RemplirListeItemsMenuGeneral;
    // The course context of the Edit menu (set by the menu state).
    bool ContexteCours = false;

    // ---- IFicheMenus
    QMenuBar* MenuPrincipal(bool AAvecBase) override;
    bool ItemVisible(TypeItemMenuRapide AItem) override;
    void SetItemActif(TypeItemMenuRapide AItem, bool AActif) override;
    void ExecuterCommande(TypeCommandeRapide ACommande) override;
    QMenu* ActualiserMenuReouvrir() override;
    // The menu component follows its own loop (the program's menu animation).
    void DebutBoucleMenu() override {}
    void FinBoucleMenu() override {}
    void LibererRaccourcisCopierColler() override { LibererLesRaccourcisCopierColler(); }

private:
    struct TDonnees;

    void FormCreate();
    void ConstruireMenus();
    void ConstruireImages();
    void Lier(QAction* AItem, TypeCommandeMenu ACommande);
    void RemplirMenuAfficher(QMenu& AMenu, TObjetAffichage& AObjet);
    void ChangementDeLangue();

    TContexteFicheMenus FContexte;
    Possede<TSXMainMenu> FMenuCharge;
    Possede<TSXMainMenu> FMenuDebut;
    Possede<TSXPopupMenu> FPopupReouvrir;
    Possede<QTimer> FTimerException;
    Possede<TOrdonnanceurInactivite> FInactivite;
    Possede<TReouvertureBases> FReouverture;
    Possede<TDonnees> FDonnees;
    QList<QIcon> FListeImagesCommandes;
    QList<QIcon> FImagesProprietesPlacement;
    std::function<void()> FIdleProc;
    QPointer<QAction> FMenuSortieEdition;
    bool FTestsFaits = false;
};

} // namespace orv
