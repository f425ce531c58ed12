/*
 * Ties a rounded form to its skin data and to the activation of its window. FSXSkinnable calls
 * AppliquerSkinFiche when skin data is applied, and event asks it to initialise before the form is
 * shown or painted. Activation changes go to the caption, which picks its own colours. The button,
 * picture and help accessors keep no state here and forward to the title band.
 */
#include "controls/formes/SXSkinFormArrondie.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QEvent>

#include <memory>

namespace orv {

TSXSkinFormArrondie::TSXSkinFormArrondie(QWidget* AParent, const QString& ATitre, TSXbsSkinData* ASkinData,
                                         const QImage& AImage)
    : TSXCustomFormArrondie(FairePossede<TSXSkinPanelTitreDlg>(), AParent), FSXSkinnable(this)
{
    // Installed before SetSXSkinData below, so that skin data given at creation finds its handler.
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkin) { AppliquerSkinFiche(ASkin); });
    SetCaption(ATitre);
    // A null picture leaves the title band's own picture untouched.
    if (!AImage.isNull())
        SetImage(AImage);
    if (ASkinData)
        SetSXSkinData(ASkinData);
}

TSXSkinPanelTitreDlg* TSXSkinFormArrondie::TitreDlg() const
{
    // The cast is valid because the constructor hands the base class a TSXSkinPanelTitreDlg as its
    // title.
    return static_cast<TSXSkinPanelTitreDlg*>(Titre());
}

void TSXSkinFormArrondie::AppliquerSkinFiche(TSXbsSkinData* ASkinData)
{
    if (ASkinData) {
        const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
        QPalette p = palette();
        p.setColor(QPalette::Window, QColorDeCouleur(jeu.CouleurLight));
        setPalette(p);
        Arrondi().CouleurBordure().SetCouleurActive(jeu.CouleurFoncee);
    }
    // Runs with null skin data too, in which case the colours above were left as they were.
    if (OnPostInitSkinData)
        OnPostInitSkinData(this);
}

bool TSXSkinFormArrondie::Aide() const
{
    return Titre()->Bouton(EnumBoutonTitre::Aide);
}

void TSXSkinFormArrondie::SetAide(bool AValeur)
{
    Titre()->SetBouton(EnumBoutonTitre::Aide, AValeur);
}

bool TSXSkinFormArrondie::Fermer() const
{
    return Titre()->Bouton(EnumBoutonTitre::Fermer);
}

void TSXSkinFormArrondie::SetFermer(bool AValeur)
{
    Titre()->SetBouton(EnumBoutonTitre::Fermer, AValeur);
}

bool TSXSkinFormArrondie::Maximiser() const
{
    return Titre()->Bouton(EnumBoutonTitre::Maximiser);
}

void TSXSkinFormArrondie::SetMaximiser(bool AValeur)
{
    Titre()->SetBouton(EnumBoutonTitre::Maximiser, AValeur);
}

bool TSXSkinFormArrondie::Configuration() const
{
    return Titre()->Bouton(EnumBoutonTitre::Configuration);
}

void TSXSkinFormArrondie::SetConfiguration(bool AValeur)
{
    Titre()->SetBouton(EnumBoutonTitre::Configuration, AValeur);
}

void TSXSkinFormArrondie::SetImage(const QImage& AImage)
{
    Titre()->SetImage(AImage);
}

QString TSXSkinFormArrondie::IdentifiantAide() const
{
    return Titre()->IdentifiantAide();
}

void TSXSkinFormArrondie::SetIdentifiantAide(const QString& AIdentifiant)
{
    Titre()->SetIdentifiantAide(AIdentifiant);
}

void TSXSkinFormArrondie::ActiverTitre(bool AActive)
{
    // SetActive applies the skin again, so an unchanged state is skipped.
    if (TitreDlg()->Active() != AActive) {
        TitreDlg()->SetActive(AActive);
        TitreDlg()->update();
    }
}

bool TSXSkinFormArrondie::event(QEvent* AEvent)
{
    // Done before the base class handles the event, so the first painting already has the skin's
    // colours.
    if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::Show)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomFormArrondie::event(AEvent);
}

void TSXSkinFormArrondie::changeEvent(QEvent* AEvent)
{
    TSXCustomFormArrondie::changeEvent(AEvent);
    // isActiveWindow is read at this point rather than carried by the event, which only says that
    // the activation changed.
    if (AEvent->type() == QEvent::ActivationChange)
        ActiverTitre(isActiveWindow());
}

} // namespace orv
