#include "controls/dialogues/SXSkinBoiteDeDialogue.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QEvent>

#include <memory>

namespace orv {

TSXCustomSkinBoiteDeDialogue::TSXCustomSkinBoiteDeDialogue(QWidget* AOwner)
    : TSXCustomBoiteDeDialogue(AOwner, TDifferee{})
{
    CreerBoite(0, nullptr, QImage(), TClasseCadre(), QString());
}

void TSXCustomSkinBoiteDeDialogue::InitialiserBoite(TSXBDBoutons ABoutons, const QString& ACaption,
                                                    TSXbsSkinData* ASkinData, const QImage& AImage,
                                                    const TClasseCadre& AClasseCadre)
{
    TSXCustomBoiteDeDialogue::InitialiserBoite(ABoutons, ACaption, ASkinData, AImage, AClasseCadre);
    if (ASkinData)
        AppliquerCouleursSkin(ASkinData);
}

TSXCustomPanelTitre* TSXCustomSkinBoiteDeDialogue::NouveauTitre(QWidget* AParent)
{
    return FairePossede<TSXSkinPanelTitreDlg>(AParent).release();
}

void TSXCustomSkinBoiteDeDialogue::AppliquerCouleursSkin(TSXbsSkinData* ASkinData)
{
    SetCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight);
    Arrondi().CouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
}

void TSXCustomSkinBoiteDeDialogue::SurInitialisationSkin(TSXbsSkinData* ASkinData)
{
    if (ASkinData)
        AppliquerCouleursSkin(ASkinData);
    PlacerBoutons();
}

void TSXCustomSkinBoiteDeDialogue::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ActivationChange) {
        if (auto* titre = dynamic_cast<TSXSkinPanelTitreDlg*>(Titre()))
            titre->SetActive(isActiveWindow());
        update();
    }
    TSXCustomBoiteDeDialogue::changeEvent(AEvent);
}

TSXSkinBoiteDeDialogue::TSXSkinBoiteDeDialogue(QWidget* AOwner, TSXbsSkinData* ASkinData,
                                               const TClasseCadre& AClasseCadre, const QString& ATitre,
                                               TSXBDBoutons ASerieBoutons, const QImage& AImage)
    : TSXCustomSkinBoiteDeDialogue(AOwner, TDifferee{})
{
    CreerBoite(ASerieBoutons, ASkinData, AImage, AClasseCadre, ATitre);
}

} // namespace orv
