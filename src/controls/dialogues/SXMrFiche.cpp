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
    // The picture is the title band's strip of 18 x 18 cells; the help box shows its third cell.
    constexpr int KCote = 18;
    constexpr int KCellule = 2;
    const QImage bande = IconeMessage(QStringLiteral("MonsieurFiche"));
    FBitmap = bande.width() >= (KCellule + 1) * KCote ? bande.copy(KCellule * KCote, 0, KCote, KCote) : bande;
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
