#pragma once
// The telephone panel of the identity views: one view row per kind chosen that has a number
// (short titles "Fixe   :", "Port.  :", "Bureau :"), or "Aucun téléphone renseigné". A double click
// asks the host to edit; the mobile row offers the SMS request (button, or context-menu item with
// MenuContextuel) while the person accepts SMS.

#include "screens/personnes/panneaux/SXSkinPanelTelephones.h"

#include <functional>

namespace orv {

class TSXSkinPanelTelephoneVisualisation;

class TSXSkinPanelTelephonesVisualisation : public TSXSkinPanelTelephones
{
public:
    using TEvenementPanneau = std::function<void(TSXSkinPanelTelephonesVisualisation&)>;

    explicit TSXSkinPanelTelephonesVisualisation(QWidget* AParent = nullptr);

    TEvenementPanneau SurEdition;
    TEvenementPanneau SurSMSClic;

    void SetSMSGraphique(const QImage& AImage);
    const QString& SMSHint() const { return FSMSHint; }
    void SetSMSHint(const QString& AValeur);
    int EditionCurseur() const { return FEditionCurseur; }
    void SetEditionCurseur(int AValeur);
    const QString& EditionHint() const { return FEditionHint; }
    void SetEditionHint(const QString& AValeur);
    bool MenuContextuel() const { return FAvecMenuContextuel; }
    void SetMenuContextuel(bool AValeur);
    const QString& HintMenuContextuel() const { return FHintMenuContextuel; }
    void SetHintMenuContextuel(const QString& AValeur);

    // With no kind chosen or no number, the bottom of the no-telephone label; else the lowest
    // bottom of the rows shown. GetWidth: the same with right edges.
    int GetHeight() const;
    int GetWidth() const;

    TSXSkinPanelTelephoneVisualisation* LigneVisualisation(TypeGenreTelephone AGenre) const;

protected:
    void SurTelephonesModifies() override;
    void CreerLignes() override;
    void ActualiserValeurs() override;
    void ActualiserVisibilite() override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void Editer();
    bool SansTelephone() const;

    QImage FSMSImage;
    QString FSMSHint;
    QString FHintMenuContextuel;
    QString FEditionHint;
    int FEditionCurseur = 1;
    bool FAvecMenuContextuel = false;
};

} // namespace orv
