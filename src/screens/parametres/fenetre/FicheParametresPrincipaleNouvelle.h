#pragma once
// TFicheParametresPrincipaleNouvelle: the program's settings window. Its work groups, tabs and
// pages are the settings engine's; it opens 1000 × 610 on a given page, takes 780 × 600 when made
// smaller, keeps the floating course sheet hidden while open, refuses to close while a value is
// typed in place, and once hidden brings the main window up to date with what the pages changed
// (its current display, the columns of the course or teacher list, its list of calendars).
//
//   TContexteFicheParametres c;            // what the window needs of the program
//   TFicheParametresPrincipaleNouvelle::AfficherFicheParametres(c, QStringLiteral("GEN"),
//                                                               QStringLiteral("PERIODES"), moteur);
//
// Threads: the user-interface thread only.

#include "display/parametres/FenetreModaleAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <functional>
#include <memory>

class QTimer;

namespace orv {

struct IMoteurAffichageMenu;

struct TContexteFicheParametres
{
    // The floating course sheet window to keep hidden (nil while there is none).
    std::function<QWidget*()> FicheCours;
    // Once hidden: the main window's current display refreshed for its primary list alone, then
    // that list's columns rebuilt when it is the course or a teacher list, then its calendars.
    std::function<void()> RafraichirAffichageCourant;
    std::function<void()> MettreAJourListePrimaire;
    std::function<void()> ActualiserListeCalendriers;
    // Tells a failure of the opening (a message box).
    std::function<void(const QString&)> Alerter;
};

// The window's measures, with their defaults.
struct TDimensionsFicheParametres
{
    int Largeur = 1000;
    int Hauteur = 610;
    int LargeurMin = 780;
    int HauteurMin = 600;
    // How often the course sheet is hidden again, in ms.
    int IntervalleMasquage = 300;
};

class TFicheParametresPrincipaleNouvelle : public TFicheModaleAffichageParametre
{
public:
    TFicheParametresPrincipaleNouvelle(QWidget* AParent, const TContexteFicheParametres& AContexte,
                                       const TDimensionsFicheParametres& ADimensions = {});
    ~TFicheParametresPrincipaleNouvelle() override;

    // Opens the window modally on the tab ASousOnglet of the branch ACategorie (an unknown one
    // leaves the engine on its current tab) and frees it once closed. A failure is told through
    // the context's message box.
    static void AfficherFicheParametres(const TContexteFicheParametres& AContexte, const QString& ACategorie,
                                        const QString& ASousOnglet, IMoteurAffichageMenu* AMoteur,
                                        const TDimensionsFicheParametres& ADimensions = {});
    // The maker of the window for the settings menu.
    static std::function<QWidget*(QWidget*)> Classe(const TContexteFicheParametres& AContexte);

    // Nil while hidden.
    QTimer* Minuterie() const { return FMinuterie.get(); }

protected:
    void InitialiserFiche() override;
    void TerminerFiche() override;
    bool FermetureAutorisee() override;
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void MasquerFicheCours();
    void DemarrerMinuterie();

    TContexteFicheParametres FContexte;
    TDimensionsFicheParametres FDimensions;
    // Made when the window shows, freed when it hides.
    Possede<QTimer> FMinuterie;
};

} // namespace orv
