/*
 * Keeps the values of a telephone row and turns a change of property into calls the derived class
 * answers. A setter stores its value, runs the hook that refreshes the control concerned if there
 * is one, then has Disposer place everything again; the number, prefix and mask setters stop at
 * their hook. The derived layout ends in AjusterTaille, which resizes the row only when
 * auto-sizing is on. PreparerPanneauPersonne gives a panel a flat frame and its parent's colour.
 */
#include "screens/personnes/panneaux/SXSkinPanelTelephone.h"

#include "screens/personnes/panneaux/Messages.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>

namespace orv {

void PreparerPanneauPersonne(TSXCustomSkinPanel& APanneau)
{
    APanneau.SetBevelInner(TBevelCut::bvNone);
    APanneau.SetBevelOuter(TBevelCut::bvNone);
    APanneau.SetBorderWidth(0);
    APanneau.SetCaption(QString());
    APanneau.SetGestionActivation(true);
    // The parent's colour, taken when the skin reaches the panel (after the skin's own).
    TSXCustomSkinPanel* panneau = &APanneau;
    // The parent is looked up inside the call, so a panel moved to another parent takes the new
    // one's colour the next time the skin is set.
    APanneau.OnPostInitSkinData = [panneau](TSXbsSkinData*) {
        QWidget* parent = panneau->parentWidget();
        if (!parent)
            return;
        if (const auto* ozm = dynamic_cast<const TOzMCustomPanel*>(parent); ozm && ozm->Color().isValid())
            panneau->SetColor(ozm->Color());
        else
            panneau->SetColor(parent->palette().color(QPalette::Window));
    };
    // The colour is also set now, for the time before the callback first runs. Without a parent it
    // is left as it is.
    if (QWidget* parent = APanneau.parentWidget()) {
        const auto* ozm = dynamic_cast<const TOzMCustomPanel*>(parent);
        APanneau.SetColor(ozm && ozm->Color().isValid() ? ozm->Color() : parent->palette().color(QPalette::Window));
    }
}

// No layout hook is called here: Disposer is pure virtual in this class and the derived controls
// do not exist yet, so a derived constructor has to make the first layout itself.
TSXSkinPanelTelephone::TSXSkinPanelTelephone(QWidget* AParent)
    : TSXCustomSkinPanel(AParent), FMaskEditNumero(panneaux::MsgMasqueTelephone()),
      FMaskEditIndicatif(panneaux::MsgMasqueIndicatif())
{
    PreparerPanneauPersonne(*this);
    FImageTitre = new QLabel(this);
    FImageTitre->setAttribute(Qt::WA_TranslucentBackground);
    FImageTitre->resize(18, 18);
    FImageTitre->hide();
}

void TSXSkinPanelTelephone::SetTitre(const QString& AValeur)
{
    FTitre = AValeur;
    Disposer();
}

void TSXSkinPanelTelephone::SetNumero(const QString& AValeur)
{
    FNumero = AValeur;
    AfficherNumero();
}

void TSXSkinPanelTelephone::SetIndicatif(const QString& AValeur)
{
    FIndicatif = AValeur;
    AfficherIndicatif();
}

void TSXSkinPanelTelephone::SetMaskEditNumero(const QString& AValeur)
{
    FMaskEditNumero = AValeur;
    AppliquerMasqueNumero();
}

void TSXSkinPanelTelephone::SetMaskEditIndicatif(const QString& AValeur)
{
    FMaskEditIndicatif = AValeur;
    AppliquerMasqueIndicatif();
}

void TSXSkinPanelTelephone::SetAvecIndicatif(bool AValeur)
{
    FAvecIndicatif = AValeur;
    ActualiserPlaceIndicatif();
    Disposer();
}

void TSXSkinPanelTelephone::SetAvecInfoSMS(bool AValeur)
{
    FAvecInfoSMS = AValeur;
    // The SMS controls are shown or hidden before the layout, because the view form reads their
    // visibility to find where its texts start.
    ActualiserInfoSMS();
    Disposer();
}

void TSXSkinPanelTelephone::SetGestionMenuContextuel(bool AValeur)
{
    FGestionMenuContextuel = AValeur;
    ActualiserInfoSMS();
    Disposer();
}

void TSXSkinPanelTelephone::SetForcerPlaceIndicatif(bool AValeur)
{
    FForcerPlaceIndicatif = AValeur;
    ActualiserPlaceIndicatif();
    Disposer();
}

void TSXSkinPanelTelephone::SetAvecImageTitre(bool AValeur)
{
    FAvecImageTitre = AValeur;
    ActualiserImageTitre();
    Disposer();
}

void TSXSkinPanelTelephone::SetGraphiqueTitre(const QImage& AImage)
{
    if (AImage.isNull()) {
        FImageTitre->setPixmap(QPixmap());
        FImageTitre->resize(18, 18);
    } else {
        FImageTitre->setPixmap(QPixmap::fromImage(AImage));
        FImageTitre->resize(AImage.size());
    }
    Disposer();
}

void TSXSkinPanelTelephone::SetAutoSize(bool AValeur)
{
    FAutoSize = AValeur;
    Disposer();
}

void TSXSkinPanelTelephone::ActualiserImageTitre()
{
    FImageTitre->setVisible(FAvecImageTitre);
}

void TSXSkinPanelTelephone::AjusterTaille(int ADroite, int ABas)
{
    // Each side is at least 1, so a layout that ends at 0 by 0 still gives a 1 by 1 row.
    if (FAutoSize)
        resize(std::max(ADroite, 1), std::max(ABas, 1));
}

} // namespace orv
