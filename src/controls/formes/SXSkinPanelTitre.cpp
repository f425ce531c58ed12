/*
 * Gives title bands their button pictures, colours and fonts from the skin data. The base band
 * refreshes the pictures, and each derived band extends AppliquerSkin with its own colours.
 * Changing the title type or the active state stores the value and applies the current skin again.
 * With no skin data, the value waits for the next application.
 */
#include "controls/formes/SXSkinPanelTitre.h"

#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>
#include <QLabel>

namespace orv {

TSXSkinCustomPanelTitre::TSXSkinCustomPanelTitre(QWidget* AParent)
    : TSXCustomPanelTitre(AParent), FSXSkinnable(this)
{
    // The lambda calls a virtual method, so once construction is over the skin reaches the
    // override of the derived band.
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { AppliquerSkin(ASkinData); });
    Arrondi().SetParentRayonCourbure(false);
    Arrondi().SetParentCoinsArrondis(false);
}

bool TSXSkinCustomPanelTitre::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::ParentChange)
        FSXSkinnable.InitSiNecessaire();
    return TSXCustomPanelTitre::event(AEvent);
}

QImage TSXSkinCustomPanelTitre::ImageBouton(EnumBoutonTitre ABouton) const
{
    TSXbsSkinData* skin = FSXSkinnable.GetSXSkinData();
    const QImage plain = TSXCustomPanelTitre::ImageBouton(ABouton);
    if (!skin)
        return plain;
    // The skinned picture of the same name follows the colour set.
    static const char* const noms[] = {"CroixPourFermetureFenetre", "PleinEcranPourBandeauTitre", "",
                                       "OutilsPourBandeauTitre", "MonsieurFiche", "PunaisePourBandeauTitre",
                                       "ContactPourBandeauTitre", "PhotoPourBandeauTitre",
                                       "AssistantSaisieAppreciation", ""};
    // The table is indexed by the enum value: its order must follow EnumBoutonTitre, and a value
    // added to the enum needs an entry here.
    const QString nom = QString::fromLatin1(noms[static_cast<int>(ABouton)]);
    // A skin without a picture of that name falls back to the plain one.
    if (const QImage* image = nom.isEmpty() ? nullptr : skin->GetImageSkinnee(nom))
        return *image;
    return plain;
}

void TSXSkinCustomPanelTitre::AppliquerSkin(TSXbsSkinData*)
{
    for (EnumBoutonTitre b : {EnumBoutonTitre::Aide, EnumBoutonTitre::Fermer, EnumBoutonTitre::Configuration,
                              EnumBoutonTitre::PleinEcran, EnumBoutonTitre::Contact, EnumBoutonTitre::Photo,
                              EnumBoutonTitre::Punaise, EnumBoutonTitre::Assistant})
        AffecterImageBouton(b);
}

void TSXSkinCustomPanelTitre::AppliquerPolice(TSXbsSkinData& ASkinData, int AModele, bool AAvecCouleur)
{
    const TPoliceSkin& police = ASkinData.GetFont(static_cast<EnumModeleFont>(AModele));
    // An equal font is not set again, which avoids a needless font change on each skin
    // application.
    if (font() != police.Police)
        setFont(police.Police);
    // CouleurSysteme marks a font without a colour of its own, so the text colour already set is
    // kept.
    if (AAvecCouleur && police.Couleur != CouleurSysteme)
        SetCouleurPolice(police.Couleur);
    Disposer();
}

void TSXSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValeur)
{
    FTypeTitre = AValeur;
    if (TSXbsSkinData* skin = SXSkinInformations().GetSXSkinData())
        AppliquerSkin(skin);
}

void TSXSkinPanelTitre::AppliquerSkin(TSXbsSkinData* ASkinData)
{
    // Called first so that the button pictures are refreshed even when the skin data is null.
    TSXSkinCustomPanelTitre::AppliquerSkin(ASkinData);
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    if (FTypeTitre == EnumTypeTitre::TT_Principal) {
        SetCouleur(jeu.CouleurFoncee);
        SetCouleursDegrade(jeu.CouleurFoncee, jeu.CouleurMoyen1);
        AppliquerPolice(*ASkinData, static_cast<int>(EnumModeleFont::MF_PANELTITRE), true);
    } else {
        SetCouleur(jeu.CouleurMoyen1);
        // Equal ends make the gradient a flat colour, unlike the main header, which runs from
        // CouleurFoncee to CouleurMoyen1.
        SetCouleursDegrade(jeu.CouleurMoyen1, jeu.CouleurMoyen1);
        AppliquerPolice(*ASkinData, static_cast<int>(EnumModeleFont::MF_PANELTITRESECONDAIRE), true);
    }
}

TSXSkinPanelTitreDlg::TSXSkinPanelTitreDlg(QWidget* AParent) : TSXSkinCustomPanelTitre(AParent)
{
    SetDegrade(false);
}

void TSXSkinPanelTitreDlg::SetActive(bool AValeur)
{
    FActive = AValeur;
    // The new state must already be stored, since AppliquerSkin chooses its colours from FActive.
    if (TSXbsSkinData* skin = SXSkinInformations().GetSXSkinData())
        AppliquerSkin(skin);
}

void TSXSkinPanelTitreDlg::AppliquerSkin(TSXbsSkinData* ASkinData)
{
    TSXSkinCustomPanelTitre::AppliquerSkin(ASkinData);
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    if (FActive) {
        SetCouleur(jeu.CouleurFoncee);
        AppliquerPolice(*ASkinData, static_cast<int>(EnumModeleFont::MF_PANELTITRE), true);
        const TPoliceSkin& police = ASkinData->GetFont(EnumModeleFont::MF_PANELTITRE);
        // AppliquerPolice leaves the text colour alone in this case, so white is set here;
        // otherwise the colour from the inactive state would remain on the dark band.
        if (police.Couleur == CouleurSysteme)
            SetCouleurPolice(0xFFFFFF);
    } else {
        SetCouleur(jeu.CouleurMoyen1);
        // The font's own colour is not asked for, because the next line sets the text to
        // CouleurLight.
        AppliquerPolice(*ASkinData, static_cast<int>(EnumModeleFont::MF_PANELTITREDESACTIVE), false);
        SetCouleurPolice(jeu.CouleurLight);
    }
    // Both gradient ends take the band's window colour from its palette, read on each application
    // so that they follow a changed palette.
    const int32_t fond = CouleurDeQColor(palette().color(QPalette::Window));
    SetCouleursDegrade(fond, fond);
}

} // namespace orv
