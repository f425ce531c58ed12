#pragma once
// TFichePreference: the modal window of the connected user's preferences. Its work groups, tabs
// and pages are the preferences engine's; it opens on a given page (or, while a base is being
// created, on the display preferences without the work-group bar), keeps the course sheet
// hidden while it is open, rebuilds the current page when the language changes, refuses to
// close while a value is typed in place, and on closing lets the main window take its colours
// and calendars again. A failure while it opens is journalled and told once.
//
//   TContexteFichePreference c;            // what the window needs of the program
//   c.Publisher = parametres.Publisher;
//   TFichePreference::AfficherFichePreferences(c, moteur, false, QStringLiteral("PRFPLA"), {});
//
// Threads: the user-interface thread only.

#include "display/parametres/FenetreModaleAffichageParametre.h"

#include <QString>

#include <functional>

class QTimer;

namespace orv {

class TPublisher;
struct IMoteurAffichageMenu;

struct TContexteFichePreference
{
    // The user settings' publisher ("ChangementLangue" is followed on it); nil: not followed.
    TPublisher* Publisher = nullptr;
    // The course sheet window to keep hidden (nil while there is none).
    std::function<QWidget*()> FicheCours;
    // The closing refreshes: the main window's colours and its list of calendars.
    std::function<void()> RafraichirCouleurs;
    std::function<void()> ActualiserListeCalendriers;
    // Tells a failure of the opening once (a message box); the window journals it first.
    std::function<void(const QString&)> Alerter;
};

// The window's fixed measures.
struct TDimensionsFichePreference
{
    int Largeur = 780;
    int Hauteur = 630;
    int LargeurMin = 780;
    int HauteurMin = 600;
    // How often the course sheet is hidden again, in ms.
    int IntervalleMasquage = 300;
};

class TFichePreference : public TFicheModaleAffichageParametre
{
public:
    TFichePreference(QWidget* AParent, const TContexteFichePreference& AContexte,
                     const TDimensionsFichePreference& ADimensions = {});
    ~TFichePreference() override;

    // Opens the window modally on an address, "category" or "category" + sub-tab, and frees it
    // once closed.
    static void AfficherFichePreferences(const TContexteFichePreference& AContexte, IMoteurAffichageMenu* AMoteur,
                                         bool AModeCreation, const QString& AAdresse,
                                         const std::function<void()>& AOnCouleursChange);
    // The same on a category and a sub-tab (the category's first tab when empty).
    static void AfficherFichePreferences(const TContexteFichePreference& AContexte, IMoteurAffichageMenu* AMoteur,
                                         bool AModeCreation, const QString& ACategorie,
                                         const std::function<void()>& AOnCouleursChange, const QString& ASousOnglet);

    bool ModeCreationBase() const { return FModeCreationBase; }
    // In creation mode the work-group bar is hidden and the display preferences are shown.
    void SetModeCreationBase(bool AValeur);
    // The engine switches again to its current address (the current page made anew).
    void RechargerOngletPreferenceCourant();
    QTimer* Minuterie() const { return FMinuterie; }

    // The window's answer to the user settings' publisher when the language changed.
    void SurChangementLangue(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

protected:
    QString DonnerTitre() const override;
    void InitialiserFiche() override;
    void TerminerFiche() override;
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    bool FermetureAutorisee() override;

private:
    void DefinirTextes();
    void MasquerFicheCours();
    void Abonner(bool AAbonner);

    TContexteFichePreference FContexte;
    TDimensionsFichePreference FDimensions;
    bool FModeCreationBase = false;
    bool FAbonne = false;
    QTimer* FMinuterie = nullptr;
};

} // namespace orv
