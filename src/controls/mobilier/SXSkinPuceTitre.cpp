/*
 * Finds the bullet's element in the skin and gives the title its size and picture. Initialising
 * the link restarts the search, then sets the colours and the font. Until the element is found,
 * each paint looks again. The size methods and GraphiquePuce depend on the rectangle and picture
 * pointer found together.
 */
#include "controls/mobilier/SXSkinPuceTitre.h"

#include "controls/mobilier/internal/FusionPolice.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>
#include <QPainter>

namespace orv {

namespace {
// Width and height in pixels of the bullet while no element is found.
constexpr int TaillePuceParDefaut = 8;
}

TSXSkinPuceTitre::TSXSkinPuceTitre(QWidget* AParent) : TSXPuceTitre(AParent), FSXSkinnable(this)
{
    FSXSkinnable.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { InitialiserSkin(ASkinData); });
}

void TSXSkinPuceTitre::ChargerElement()
{
    if (FElementTrouve)
        return;
    TSXbsSkinData* skin = FSXSkinnable.GetSXSkinData();
    if (!skin || !skin->AvecSkin())
        return;
    const TEnregistrementSkin* element = skin->Enregistrement(FSkinDataName);
    if (!element)
        return;
    // Found even if the element names no image: its rectangle still gives the size, and the grey
    // disc is drawn at that size.
    FElementTrouve = true;
    FPuceRect = element->SkinRect;
    FSkinPicture = element->Image.isEmpty() ? nullptr : skin->ImageActive(element->Image);
}

void TSXSkinPuceTitre::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    // The old rectangle and picture pointer must not outlive a change of skin, so the search
    // starts afresh, even when the new data is null.
    FElementTrouve = false;
    FSkinPicture = nullptr;
    ChargerElement();
    if (!ASkinData)
        return;
    const TJeuxCouleurs& jeu = ASkinData->SkinJeuxCouleurs();
    SetColor(jeu.CouleurLight);
    SetCouleurTrait(jeu.CouleurMoyen1);
    if (!FSXSkinnable.GetUseSkinFont())
        return;
    QFont police = font();
    int32_t couleur = CouleurPolice();
    // Font and colour are merged in copies and written back only on success.
    if (!FusionnerPoliceSkin(police, couleur, ASkinData->GetFont(EnumModeleFont::MF_PUCETITRE)))
        return;
    if (police != font())
        setFont(police);
    SetCouleurPolice(couleur);
}

int TSXSkinPuceTitre::LargeurPuce() const
{
    return FElementTrouve ? FPuceRect.width() : TaillePuceParDefaut;
}

int TSXSkinPuceTitre::HauteurPuce() const
{
    return FElementTrouve ? FPuceRect.height() : TaillePuceParDefaut;
}

QImage TSXSkinPuceTitre::GraphiquePuce()
{
    // Before the sizes are read, since finding the element changes them.
    ChargerElement();
    QImage puce(LargeurPuce(), HauteurPuce(), QImage::Format_ARGB32_Premultiplied);
    // An element with an empty rectangle gives a null image, on which no painter can open.
    if (puce.isNull())
        return puce;
    if (FElementTrouve && FSkinPicture && !FPuceRect.isEmpty())
        return FSkinPicture->copy(FPuceRect).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // No element in the skin: a grey disc filling the bullet.
    puce.fill(Qt::transparent);
    QPainter p(&puce);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColorDeCouleur(JeuxCouleursGris().CouleurMoyen1));
    p.drawEllipse(QRectF(0, 0, puce.width(), puce.height()));
    return puce;
}

void TSXSkinPuceTitre::AvantPeinture()
{
    ChargerElement();
}

bool TSXSkinPuceTitre::event(QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::ParentChange)
        FSXSkinnable.InitSiNecessaire();
    return TSXPuceTitre::event(AEvenement);
}

} // namespace orv
