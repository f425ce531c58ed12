#pragma once
// The font and the tab height of a tab strip from the skin: with the skin's font, its name and
// its height enlarged by 2, tabs 6 pixels taller than that height; otherwise the strip's font
// and the tab height Qt gives.

class QWidget;

namespace orv {

class TBarreOngletsSkin;
class TSXbsSkinData;
struct TEnregistrementSkin;

void AppliquerPoliceOnglets(TBarreOngletsSkin& ABarre, TSXbsSkinData* ASkinData,
                            const TEnregistrementSkin* AEnregistrement, bool AAvecPoliceSkin);

} // namespace orv
