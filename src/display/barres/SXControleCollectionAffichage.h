#pragma once
// The work-group bar: one painted tab per visible object of a collection, names or short names
// by the room available, the window asked before any change and told after it. The tab-and-
// display bar derives from it.
//
// Bars, engines and frames:
// - The bars' tabs are child widgets whose mask is their drawn outline (`TGraphicTab::Forme`, a
//   `QPainterPath`): a press, a hover or a tolerated strip is tested against that path, never
//   against window regions. Tabs and display buttons rebuilt while one of them may be inside its own
//   handler are hidden and freed with `deleteLater`; a closed tab menu frees itself the same way.
//
// - One hover timer serves every bar (`TUTabTimer::Programme()`, or one handed to a bar with
//   `SetMinuterie`); it reads the cursor through `PositionCurseur`, closes the innermost open menu
//   with `QMenu::close()`, and tests reset it with `Reinitialiser`. While display buttons unfold a
//   process-wide flag refuses every activation of every bar; it is always cleared when the laying
//   out ends, even for a tab without a current display.
//
// - The current tab of the tab-and-display bar is as wide as its text and its display buttons as
//   they are laid out (`LargeurOngletAvecBoutons`): per visible display the gap and one cell of its
//   picture strip, then the pocket drawn under the down button and the rounded corner; the measures
//   are `TMesuresBoutonsAffichage`. A fixed 18 + 10 pixels a button let 24-pixel buttons 34 pixels
//   apart cover the next tab's name.
//
// - The engines' interfaces live in `data/utilisateurs/ServicesClient.h` (the application registers
//   the engines through `IFabriqueMoteursAffichage`); they name display types by forward declaration
//   only. `display/moteur/FabriqueMoteursAffichage.h` is the factory; the program registers it with
//   `EnregistrerFabriqueMoteursAffichage`, handing in the settings and preferences trees and the
//   events manager. The menu of displays is a `QMenu`: the entry that starts a new column carries
//   the property `TMoteurAffichageMenu::ProprieteCesure`.
//
// - `MettreAJour` of every engine looks at its own composition's display and switches its own bars,
//   so the settings and preferences engines never move the main window's display.
//
// - Display frames count their own references (`TImplFrameAffichage`, made by `Construire`, which
//   completes construction); the last release frees the frame at the next pass of the event loop,
//   and the client panel still owns it otherwise. `Retirer` gives the frame back to its owner rather
//   than leaving it without parent, so that freeing the panel frees it. A list frame leaving its
//   display also clears its own kind's entry of `InfosListes` when it still holds it, so the table
//   never keeps a frame the panel frees.

#include "display/barres/GraphicTab.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <functional>
#include <vector>

namespace orv {

class TCollectionAffichage;
class TObjetAffichage;
class TUTabTimer;

class TSXControleCollectionAffichage : public QWidget
{
public:
    using TSurQueryPageActivate = std::function<void(TSXControleCollectionAffichage*, TObjetAffichage*, bool&)>;
    using TSurPage = std::function<void(TSXControleCollectionAffichage*, TObjetAffichage*)>;
    using TFabriqueOnglet = std::function<TGraphicTab*(TSXControleCollectionAffichage*, TObjetAffichage*)>;

    explicit TSXControleCollectionAffichage(QWidget* AParent = nullptr);
    ~TSXControleCollectionAffichage() override;

    TCollectionAffichage* CollectionAffichage() const { return FCollectionAffichage; }
    // Rebuilds the tabs; a current object that is missing, invisible or inactive gives way to the
    // last visible one, without any event.
    void SetCollectionAffichage(TCollectionAffichage* ACollection);
    void SetClassGraphicTab(TFabriqueOnglet AFabrique) { FClassGraphicTab = std::move(AFabrique); }

    QColor CouleurNonSelectionne = QColor(0xC0, 0xC0, 0xC0);
    EnumDrawTexte TypeDrawTexte() const { return FTypeDrawTexte; }
    TSurQueryPageActivate OnQueryPageActivate;
    TSurPage OnPageActivate;
    TSurPage OnPageEnter;
    TSurPage OnPageLeave;
    Qt::AlignmentFlag Alignement = Qt::AlignLeft;
    QFont FontOngletActif;
    QFont FontOngletInactif;
    QFont FontOngletMouseOn;
    // The text colours of the bar's own font and of the current, disabled and hovered tabs.
    QColor CouleurTexte = Qt::black;
    QColor CouleurTexteActif = Qt::black;
    QColor CouleurTexteInactif = Qt::gray;
    QColor CouleurTexteSurvol = Qt::white;
    int Chevauchement = 5;
    int HauteurOnglet() const { return FHauteurOnglet; }
    virtual void SetHauteurOnglet(int AHauteur);
    int MargeTexte = 10;
    int RayonCourbure = 13;
    bool CocheSurMenuObjetCourant = false;

    // The tabs in reverse collection order.
    const std::vector<TGraphicTab*>& Onglets() const { return FList; }
    TGraphicTab* OngletDe(const TObjetAffichage* AObjet) const;

    // Rebuilds the tabs (unless ACourantOnly), brings the current one forward and lays out.
    virtual void Actualiser(bool ACourantOnly);
    void ActualiserLibelles();
    // Switches to an address whose first part is one of the bar's objects; the tab reached, or
    // nil when nothing switched.
    TGraphicTab* PermuterSurAffichage(const QString& AAdresse, bool AForcePermuterSurCourant);

    // Refused while display buttons are laid out, else as the window answers.
    virtual bool DemanderActivation(TGraphicTab* ATab);
    virtual void NotifierActivation(TGraphicTab* ATab, bool AImmediat);
    virtual void ApresChangementTexte() {}
    virtual void InitialiserCouleursPolices();
    // Picks the text mode, places the tabs and orders them front to back.
    virtual void OrdonnerOnglets();

    // The hover timer the bar's tabs use (the program's one unless another is given).
    TUTabTimer& Minuterie() const;
    void SetMinuterie(TUTabTimer* AMinuterie) { FMinuterie = AMinuterie; }

    // Set while display buttons unfold: every bar then refuses every activation.
    static bool PlacementBoutonsEnCours() { return SPlacementBoutons; }

protected:
    static void SetPlacementBoutonsEnCours(bool AValeur) { SPlacementBoutons = AValeur; }
    virtual void LibererOnglets();
    // The tabs are in place; the tab-and-display bar puts its buttons beside the current one.
    virtual void ApresDisposition() {}

    void changeEvent(QEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void CreerOngletsVisibles();
    void AmenerDevant(TGraphicTab* ATab);

    TCollectionAffichage* FCollectionAffichage = nullptr;
    TFabriqueOnglet FClassGraphicTab;
    EnumDrawTexte FTypeDrawTexte = EnumDrawTexte::DT_Nom;
    int FHauteurOnglet = 20;
    std::vector<TGraphicTab*> FList;
    TUTabTimer* FMinuterie = nullptr;
    static bool SPlacementBoutons;
};

} // namespace orv
