/*
 * Gives the message box its confirmation look. The constructor takes the deferred road so that
 * CreerMessage runs in its own body, where virtual calls already reach the overrides of style and
 * icon.
 */
#include "controls/dialogues/SXConfirmation.h"

#include "controls/dialogues/Messages.h"
#include "controls/images/GraphiqueRessource.h"

namespace orv {

void TSXcustomConfirmation::AppliquerStyleMessage()
{
    // The base style goes first, so that the values set below replace its own.
    TSXCustomMessage::AppliquerStyleMessage();
    SetCouleurTitre(0x9999CC);
    SetEmpilable(false);
}

void TSXcustomConfirmation::ChargerIconeMessage()
{
    FBitmap = IconeMessage(QStringLiteral("MessageConfirmationIcone"));
    SetImage(FBitmap);
}

TSXConfirmation::TSXConfirmation(QWidget* AOwner, TSXbsSkinData* ASkinData, const TClasseCadre& AClasseCadre,
                                 TSXBDBoutons ASerieBoutons)
    : TSXcustomConfirmation(AOwner, TDifferee{})
{
    CreerMessage(ASerieBoutons, ASkinData, AClasseCadre,
                 CaptionAvecNomApplication(QString::fromUtf8(dialogues::KTitreConfirmation)));
}

} // namespace orv
