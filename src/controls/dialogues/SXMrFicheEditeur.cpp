#include "controls/dialogues/SXMrFicheEditeur.h"

#include "controls/formes/SXPanelArrondi.h"
#include "controls/formes/SXPanelTitre.h"
#include "platform/rtl/Possede.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <utility>

namespace orv {

TSXMrFicheEditeur::TSXMrFicheEditeur(QWidget* AOwner, TSXModeEditeur AModeEditeur, TSXbsSkinData* ASkinData,
                                     const QString& AFichierRTF)
    : TSXCustomMrFiche(AOwner, TDifferee{})
{
    CreerMessage(BitBouton(TSXBDBouton::SXBFermer), ASkinData, CreerCadre<TSXSkinCadreEditeur>(), QString());
    CadreEditeur()->SetTypeEditeur(TSXTypeEditeur::SXAide);
    CadreEditeur()->SetMode(TSXModeEditeur::SXMVisualisation);
    FBitmap = QImage();
    RetaillerBoite();
    SetModeEditeur(AModeEditeur);
    if (!AFichierRTF.isEmpty())
        SetFichierRTF(AFichierRTF);
}

TSXMrFicheEditeur::~TSXMrFicheEditeur()
{
    Possede<QLineEdit>(std::exchange(FEditTitre, nullptr)).reset();
}

TSXSkinCadreEditeur* TSXMrFicheEditeur::CadreEditeur() const
{
    return dynamic_cast<TSXSkinCadreEditeur*>(Cadre());
}

TSXModeEditeur TSXMrFicheEditeur::ModeEditeur() const
{
    const TSXSkinCadreEditeur* cadre = CadreEditeur();
    return cadre ? cadre->Mode() : TSXModeEditeur::SXMVisualisation;
}

void TSXMrFicheEditeur::SetModeEditeur(TSXModeEditeur AMode)
{
    if (TSXSkinCadreEditeur* cadre = CadreEditeur())
        cadre->SetMode(AMode);
    if (AMode == TSXModeEditeur::SXMConception) {
        if (!FEditTitre) {
            FEditTitre = FairePossede<QLineEdit>(Titre()).release();
            FEditTitre->setFrame(false);
            FEditTitre->setFont(Titre()->font());
            QPalette palette = FEditTitre->palette();
            palette.setColor(QPalette::Base, Titre()->palette().color(QPalette::Window));
            FEditTitre->setPalette(palette);
            FEditTitre->setAutoFillBackground(false);
        }
        FEditTitre->setText(TSXCustomMrFiche::Caption());
        FEditTitre->show();
    } else {
        if (FEditTitre) {
            SetCaption(FEditTitre->text());
            Possede<QLineEdit>(std::exchange(FEditTitre, nullptr)).reset();
        }
        Titre()->show();
    }
    Disposer();
    update();
}

QString TSXMrFicheEditeur::Caption() const
{
    if (ModeEditeur() == TSXModeEditeur::SXMConception && FEditTitre)
        return FEditTitre->text();
    return TSXCustomMrFiche::Caption();
}

void TSXMrFicheEditeur::SetCaption(const QString& AValeur)
{
    if (ModeEditeur() == TSXModeEditeur::SXMConception && FEditTitre)
        FEditTitre->setText(AValeur);
    TSXCustomMrFiche::SetCaption(AValeur);
    if (!FEnLecture)
        RetaillerBoite();
}

void TSXMrFicheEditeur::SetFichierRTF(const QString& ANom)
{
    FNomFichierRTF = ANom;
    if (TSXSkinCadreEditeur* cadre = CadreEditeur())
        cadre->SetFichierRTF(ANom);
    update();
}

void TSXMrFicheEditeur::Disposer()
{
    TSXCustomMrFiche::Disposer();
    if (EnConversion() || !FEditTitre)
        return;
    FEditTitre->setGeometry(24, 2, std::max(0, Titre()->width() - 32), std::max(0, Titre()->height() - 2));
    FEditTitre->setMaximumWidth(std::max(0, Titre()->width() - 32));
}

void TSXMrFicheEditeur::showEvent(QShowEvent* AEvent)
{
    TSXCustomMrFiche::showEvent(AEvent);
    PanelAffichage()->update();
}

} // namespace orv
