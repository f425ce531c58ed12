#pragma once
// The tab-and-display bar: the tabs of the current work group and, beside the current tab, one
// picture button per visible display of that tab, unfolded one after the other.

#include "display/barres/SXControleCollectionAffichage.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace orv {

class TGroupeDeTravail;
class TOnglets;
class TSXFlatBoutonImage;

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
};

} // namespace orv
