/*
 * Builds the four kinds of box around a TFrameNCheckBox. Each constructor passes TDifferee{} to
 * its base and makes the creation call in its own body, where it can supply that frame. The
 * FNCheckBox member is already constructed by then, since members are initialised before the body
 * runs.
 */
#include "controls/dialogues/BoitesNCheckBox.h"

#include "controls/dialogues/FrameNCheckBox.h"
#include "controls/dialogues/Messages.h"

namespace orv {

TSXSkinBoiteDeDialogueNCheckBox::TSXSkinBoiteDeDialogueNCheckBox(QWidget* AOwner, TSXbsSkinData* ASkinData,
                                                                 const QString& ATitre, TSXBDBoutons ASerieBoutons,
                                                                 const QImage& AImage)
    : TSXCustomSkinBoiteDeDialogue(AOwner, TDifferee{})
{
    CreerBoite(ASerieBoutons, ASkinData, AImage, CreerCadre<TFrameNCheckBox>(), ATitre);
}

TSXConfirmationNCheckBox::TSXConfirmationNCheckBox(QWidget* AOwner, TSXbsSkinData* ASkinData,
                                                   TSXBDBoutons ASerieBoutons)
    : TSXcustomConfirmation(AOwner, TDifferee{})
{
    CreerMessage(ASerieBoutons, ASkinData, CreerCadre<TFrameNCheckBox>(),
                 CaptionAvecNomMessages(QString::fromUtf8(dialogues::KTitreConfirmation)));
}

TSXInformationNCheckBox::TSXInformationNCheckBox(QWidget* AOwner, TSXbsSkinData* ASkinData)
    : TSXCustomInformation(AOwner, TDifferee{})
{
    // The close button is the only one, so this constructor takes no set of buttons.
    CreerMessage(BitBouton(TSXBDBouton::SXBFermer), ASkinData, CreerCadre<TFrameNCheckBox>(),
                 CaptionAvecNomMessages(QString::fromUtf8(dialogues::KTitreInformation)));
}

TSXMrFicheNCheckBox::TSXMrFicheNCheckBox(QWidget* AOwner, TSXbsSkinData* ASkinData, const QString& ATitre)
    : TSXCustomMrFiche(AOwner, TDifferee{})
{
    // The title is passed on as given, without CaptionAvecNomMessages.
    CreerInformation(ATitre, ASkinData, CreerCadre<TFrameNCheckBox>());
}

} // namespace orv
