#pragma once
// The view form of a telephone row: the title (text or picture), the prefix in brackets and the
// number in bold, each formatted with its mask, and the SMS request as a button or a context-menu
// item. A double click on the texts asks the host to edit, only while the row is enabled; the
// texts keep their normal look when it is not.

#include "screens/personnes/panneaux/BullesVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephone.h"

#include <functional>

class QAction;

namespace orv {

class TSXFlatBoutonImage;
class TSXLabel;
class TSXPopupMenu;
class TSXSkinPanel;

class TSXSkinPanelTelephoneVisualisation : public TSXSkinPanelTelephone, public TBullesVisualisation
{
public:
    using TEvenementLigne = std::function<void(TSXSkinPanelTelephoneVisualisation&)>;

    explicit TSXSkinPanelTelephoneVisualisation(QWidget* AParent = nullptr);

    void SetInfoGraphique(const QImage& AImage);
    const QString& InfoHint() const { return FInfoHint; }
    void SetInfoHint(const QString& AValeur);
    int CurseurEdition() const { return FCurseurEdition; }
    void SetCurseurEdition(int AValeur);

    TEvenementLigne SurEditition;
    TEvenementLigne SurBtnClic;

    // The SMS request: told when the row has a number, a prefix and the SMS information.
    void DemanderSMS();

    TSXLabel* LabelTelephone() const { return FLabelTelephone; }
    TSXLabel* LabelNumero() const { return FLabelNumero; }
    TSXLabel* LabelIndicatif() const { return FLabelIndicatif; }
    TSXFlatBoutonImage* InfoBtn() const { return FInfoBtn; }
    TSXSkinPanel* PanelVide() const { return FPanelVide; }
    TSXPopupMenu* PopupMenuSMS() const { return FPopupMenuSMS; }
    QAction* ItemEnvoieSMS() const { return FItemEnvoieSMS; }
    // The texts shown for the number and the prefix.
    QString TexteNumero() const;
    QString TexteIndicatif() const;

protected:
    void Disposer() override;
    void AppliquerMasqueNumero() override { Disposer(); }
    void AppliquerMasqueIndicatif() override { Disposer(); }
    void AfficherNumero() override;
    void AfficherIndicatif() override;
    void ActualiserInfoSMS() override;
    void ActualiserImageTitre() override;
    void changeEvent(QEvent* AEvenement) override;
    void contextMenuEvent(QContextMenuEvent* AEvenement) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void ActualiserBulles() override;
    void ActualiserActivation();
    bool PeutEnvoyerSMS() const;

    TSXLabel* FLabelTelephone = nullptr;
    TSXLabel* FLabelNumero = nullptr;
    TSXLabel* FLabelIndicatif = nullptr;
    TSXSkinPanel* FPanelVide = nullptr;
    TSXFlatBoutonImage* FInfoBtn = nullptr;
    TSXPopupMenu* FPopupMenuSMS = nullptr;
    QAction* FItemEnvoieSMS = nullptr;
    QImage FInfoGraphic;
    QString FInfoHint;
    // A number of the program's cursor set: 1, the double-click cursor.
    int FCurseurEdition = 1;
};

// A label of a panel that keeps its active look while the panel is disabled.
void GarderAspectActif(QWidget& ALabel);

} // namespace orv
