#pragma once
// The tab-and-display bar: the tabs of the current work group and, beside the current tab, one
// picture button per visible display of that tab, unfolded one after the other.

#include "display/barres/SXControleCollectionAffichage.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace orv {

class TGroupeDeTravail;
class TOnglet;
class TOnglets;
class TSXFlatBoutonImage;

// How the display buttons are laid out beside the current tab's text.
struct TMesuresBoutonsAffichage
{
    // From the end of the text to the first button, and between two buttons.
    int Ecart = 10;
    // The pocket drawn under the down button reaches that far past it.
    int DebordPoche = 4;
    // A button is as wide as one cell of its picture strip (TSXFlatBoutonImage::SetGraphic),
    // and as LargeurSansImage without a strip.
    int CellulesImage = 6;
    int LargeurSansImage = 20;
};

class TSXControleOngletsEtAffichages : public TSXControleCollectionAffichage
{
public:
    explicit TSXControleOngletsEtAffichages(QWidget* AParent = nullptr);
    ~TSXControleOngletsEtAffichages() override;

    TSurPage OnAffichageActivate;
    // The work group's tabs, in its colours.
    void SetCollectionOnglet(TOnglets* ACollection);
    TOnglets* CollectionOnglet() const;
    TGroupeDeTravail* GroupeDeTravail() const { return FGroupeDeTravail; }
    void SetHauteurOnglet(int AHauteur) override;

    // The buttons of the current tab's displays, in collection order.
    const std::vector<TSXFlatBoutonImage*>& BoutonsAffichage() const { return FListeBoutonsAffichage; }
    bool Expansion() const { return FExpanding; }
    // The down button's rectangle, empty without one.
    QRect RectangleBoutonBas() const;

    bool DemanderActivation(TGraphicTab* ATab) override;
    void NotifierActivation(TGraphicTab* ATab, bool AImmediat) override;
    void InitialiserCouleursPolices() override;
    void ApresChangementTexte() override;
    void PlacerBoutonsAffichage(TGraphicTab* ATab, bool AImmediat);
    const TMesuresBoutonsAffichage& MesuresBoutons() const { return FMesuresBoutons; }
    // The width of the current tab that shows that text with the buttons of its visible
    // displays as they are laid out, each as wide as its picture strip draws it, the last
    // one's pocket and the tab's rounded corner included.
    int LargeurOngletAvecBoutons(const QString& ATexte, const TOnglet& AOnglet) const;

protected:
    void ApresDisposition() override;
    void changeEvent(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    void CreerBoutonsAffichage(TGraphicTab* ATab);
    void LibererBoutons();
    void BoutonAffichageClick(TSXFlatBoutonImage* ABouton);
    TGraphicTab* OngletCourant() const;

    TGroupeDeTravail* FGroupeDeTravail = nullptr;
    std::vector<TSXFlatBoutonImage*> FListeBoutonsAffichage;
    bool FExpanding = false;
    bool FPlacementEnCours = false;
    QPointer<TSXFlatBoutonImage> FBoutonAffichageMouseOn;
    TMesuresBoutonsAffichage FMesuresBoutons;
};

} // namespace orv
