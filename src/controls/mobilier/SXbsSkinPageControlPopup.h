#pragma once
// The page control that folds up to its tab strip: a small button at its top right folds and
// unfolds it, folding hides the controls of every page, and picking a tab of a folded control
// unfolds it. The parent is told of every fold change so that it lays itself out again.

#include "controls/mobilier/SXbsSkinPageControl.h"

#include <functional>

namespace orv {

class TSXFlatBoutonImage;

class TSXbsSkinPageControlPopup : public TSXbsSkinPageControl
{
public:
    using TSurChangement = std::function<void(TSXbsSkinPageControlPopup& ASender)>;

    explicit TSXbsSkinPageControlPopup(QWidget* AParent = nullptr);

    // Once the screen has built the control: the button's picture unless the screen gave its
    // own, then folded.
    void Loaded();

    bool Deployee() const { return FDeployee; }
    void SetDeployee(bool AValeur);
    void BasculerDeploiement();
    int HauteurDeployee = 0;
    // The height the control needs: HauteurDeployee unfolded, the tab strip and its margins
    // folded.
    int Hauteur() const;
    void SetImageBoutonDeploiement(const QImage& AImage);
    void SetHintBoutonDeploiement(const QString& AHint);
    bool CustomImageBoutonDeploiement() const { return FCustomImageDeploiement; }
    TSXFlatBoutonImage& BoutonDeploiement() const { return *FBoutonDeploiement; }

    TSurChangement NotifyParentChangement;

protected:
    void InitialiserSkin(TSXbsSkinData* ASkinData) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;

private:
    void UpdateBoutonEtatDeploiement();
    void ChargerImageBouton();

    TSXFlatBoutonImage* FBoutonDeploiement;
    bool FCustomImageDeploiement = false;
    bool FDeployee = true;
};

} // namespace orv
