#include "controls/dialogues/SXInformation.h"

#include "controls/dialogues/Messages.h"
#include "controls/images/GraphiqueRessource.h"

namespace orv {

void TSXCustomInformation::AppliquerStyleMessage()
{
    TSXMessagesInformations::AppliquerStyleMessage();
    SetCouleurTitre(0x99CC99);
    SetEmpilable(true);
}

void TSXCustomInformation::ChargerIconeMessage()
{
    FBitmap = IconeMessage(QStringLiteral("MessageInformationIcone"));
    SetImage(FBitmap);
}

TSXInformation::TSXInformation(QWidget* AOwner, TSXbsSkinData* ASkinData, const TClasseCadre& AClasseCadre)
    : TSXCustomInformation(AOwner, TDifferee{})
{
    CreerInformation(CaptionAvecNomApplication(QString::fromUtf8(dialogues::KTitreInformation)), ASkinData,
                     AClasseCadre);
}

} // namespace orv
