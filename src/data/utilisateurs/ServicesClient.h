#pragma once
// What the graphical client's application needs of the screens, which register their
// implementations in the extension registry (each accessor answers nothing while none is
// registered); the program's message boxes and waiting box are the application layer's
// (runtime/application/Dialogues.h):
//
//   - IFabriqueMoteursAffichage: the three display engines of the main window, the settings and
//     the preferences, and the process-wide contextual menu;
//   - IFabriqueGestionObjetGraphiqueBaseCharge: the manager of the graphical objects tied to the
//     loaded base;
//   - IRubriquesCourrier: the mail headings, released when the application ends.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;
class QWidget;

namespace orv {

class TSXAffichage;
class TSXCompositionAffichage;
class TSXControleCollectionAffichage;
class TSXControleOngletsEtAffichages;
class TSXGroupesDeTravail;

// The display engines of the main, settings and preferences windows, registered under these
// GUIDs. An engine owns a display tree and the composition of its window's client zone, knows
// the window's two bars, and answers which display is current and switches by address. Every
// query answers false or empty without a tree, bars or a current display.
struct IMoteurAffichage : virtual IInterface
{
    ORV_INTERFACE("{14FC92BB-3FD2-4688-8EA6-C192F27656DF}")
    virtual TSXGroupesDeTravail* GetGroupesDeTravail() = 0;
    virtual TSXCompositionAffichage* GetCompositionAffichage() = 0;
    // Nil detaches a bar.
    virtual void SetControles(TSXControleOngletsEtAffichages* AControleOngletsEtAffichages,
                              TSXControleCollectionAffichage* AControleGroupesDeTravail) = 0;
    virtual void SetAffichageInitial(const QString& AAdresse) = 0;
    // The current display is the composition's; identifiers compare exactly (case counts).
    virtual bool GroupeDeTravailCourantEst(const QString& AIDGroupe) = 0;
    virtual bool GroupeDeTravailCourantParmi(const QStringList& AIDs) = 0;
    virtual bool OngletCourantEst(const QString& AIDGroupe, const QString& AIDOnglet) = 0;
    virtual bool AffichageCourantEst(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                                     const QString& AIDAffichage) = 0;
    // The initial address when no display is current.
    virtual QString DonnerAdresseAffichageCourant() = 0;
    // Down the tree's current objects: 0 the work group, 1 the tab, 2 the display.
    virtual QString DonnerIDAffichageCourant(int ANiveau) = 0;
    virtual bool IDAffichageCourantParmi(int ANiveau, const QStringList& AIDs) = 0;
    // Both nil: the display is removed and its address kept as the initial address.
    virtual void ChangerAffichage(TSXAffichage* AAffichage, QWidget* AZoneClient) = 0;
    // Whether a bar switched; the frames change later, from the bars' events.
    virtual bool PermuterSurAdresse(const QString& AAdresse, bool AForcePermuterSurCourant) = 0;
    virtual bool PermuterSur(const QString& AIDGroupeDeTravail, const QString& AIDOnglet, const QString& AIDAffichage,
                             bool AForcePermuterSurCourant) = 0;
    // Whether any visibility or activity changed.
    virtual bool MettreAJour(bool ASelectionnerAccessible, bool AActualiserLibelles) = 0;
    virtual void Rafraichir() = 0;
};

// An engine with a menu of its displays, and the modal form a menu choice opens.
struct IMoteurAffichageMenu : virtual IMoteurAffichage
{
    ORV_INTERFACE("{E1506738-8B68-40BB-9AB7-5AEC6D083866}")
    // Makes the form (unowned when AProprietaire is nil); the engine frees it once shown.
    using TClasseFicheModale = std::function<QWidget*(QWidget* AProprietaire)>;
    virtual void ConstruireMenu(QMenu* AMenu) = 0;
    virtual QString GetID_GroupeDeTravailCesure() = 0;
    // The work group whose entry starts a new menu column.
    virtual void SetID_GroupeDeTravailCesure(const QString& AID) = 0;
    virtual TClasseFicheModale GetClasseFicheModale() = 0;
    virtual void SetClasseFicheModale(TClasseFicheModale AClasse) = 0;
};

struct IMoteurAffichageParametre : virtual IMoteurAffichageMenu
{
    ORV_INTERFACE("{45697901-81DA-4069-A9B9-21A7D0B52F6D}")
    virtual bool GetAffichageDoitEtreRaffrechis() = 0;
    virtual void SetAffichageDoitEtreRaffrechis(bool AValeur) = 0;
};

struct IMoteurAffichageParametresPref : virtual IMoteurAffichageParametre
{
    ORV_INTERFACE("{D3366AE5-CD7D-4D0F-A8C7-2597D76C9C3D}")
};

struct IFabriqueMoteursAffichage : virtual IInterface
{
    ORV_INTERFACE("{2F3E4D5C-6B7A-4988-A7B6-C5D4E3F2A1B0}")
    // Each engine over its work groups, the application's event manager and a new composition.
    virtual IPtr<IMoteurAffichage> CreerMoteurAffichage() = 0;
    virtual IPtr<IMoteurAffichageParametre> CreerMoteurAffichageParametre() = 0;
    virtual IPtr<IMoteurAffichageParametresPref> CreerMoteurAffichageParametresPref() = 0;
    // The process-wide contextual-menu singleton, made and freed with the application.
    virtual void CreerMenuContextuel() = 0;
    virtual void LibererMenuContextuel() = 0;
};

struct IFabriqueGestionObjetGraphiqueBaseCharge : virtual IInterface
{
    ORV_INTERFACE("{5A6B7C8D-9E0F-4A1B-8C2D-3E4F5A6B7C8D}")
    // Listens to the list of open bases until it is released.
    virtual IPtr<IInterface> CreerGestionObjetGraphiqueBaseCharge() = 0;
};

struct IRubriquesCourrier : virtual IInterface
{
    ORV_INTERFACE("{8D9E0F1A-2B3C-4D5E-9F6A-7B8C9D0E1F2A}")
    virtual void Finaliser() = 0;
};

} // namespace orv
