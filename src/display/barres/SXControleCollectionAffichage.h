#pragma once
// The work-group bar: one painted tab per visible object of a collection, names or short names
// by the room available, the window asked before any change and told after it. The tab-and-
// display bar derives from it.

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
