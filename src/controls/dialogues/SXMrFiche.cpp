#include "controls/dialogues/SXMrFiche.h"

#include "controls/images/GraphiqueRessource.h"

namespace orv {

void TSXCustomMrFiche::AppliquerStyleMessage()
{
    TSXMessagesInformations::AppliquerStyleMessage();
    SetCouleurTitre(0x77E4FC);
    SetEmpilable(false);
}

void TSXCustomMrFiche::ChargerIconeMessage()
{
    FBitmap = IconeMessage(QStringLiteral("MonsieurFiche"));
    SetImage(FBitmap);
    RetaillerBoite();
}

TSXMrFiche::TSXMrFiche(QWidget* AOwner, TSXbsSkinData* ASkinData, const TClasseCadre& AClasseCadre,
                       const QString& ATitre)
    : TSXCustomMrFiche(AOwner, TDifferee{})
{
    CreerInformation(ATitre, ASkinData, AClasseCadre);
}

} // namespace orv
