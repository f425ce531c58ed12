/*
 * Sets a tab strip's font and tab height together from a skin record, or resets only the height
 * when the skin font does not apply.
 */
#include "controls/mobilier/internal/PoliceOnglets.h"

#include "controls/mobilier/BarreOngletsSkin.h"
#include "controls/skin/SXbsSkinData.h"

namespace orv {

void AppliquerPoliceOnglets(TBarreOngletsSkin& ABarre, TSXbsSkinData* ASkinData,
                            const TEnregistrementSkin* AEnregistrement, bool AAvecPoliceSkin)
{
    if (!ASkinData || !AEnregistrement || !AAvecPoliceSkin || AEnregistrement->FontHeight <= 0) {
        ABarre.SetHauteurOnglets(0);
        return;
    }
    QFont police = ABarre.font();
    if (!AEnregistrement->FontName.isEmpty())
        police.setFamily(AEnregistrement->FontName);
    // A FontHeight of 11 gives a 13 pixel font in tabs 17 pixels high.
    police.setPixelSize(AEnregistrement->FontHeight + 2);
    police.setBold(AEnregistrement->FontBold);
    ABarre.setFont(police);
    ABarre.SetHauteurOnglets(AEnregistrement->FontHeight + 6);
}

} // namespace orv
