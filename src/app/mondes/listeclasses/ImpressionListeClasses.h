#pragma once
// The promotions list print dialog in the program: its entry in the print catalogue (the
// promotion list, "CLASSES.LISTE", print kind ListeImpressionClasse, under the key
// "ImpDiplomeListe") and its maker in the registry of print dialogs, over the world that answers
// it from the promotion list's world of the open base (TMondeImpressionPromotionsProgramme).
// Between bases, or before the user's column catalogue is there, the maker makes nothing: the
// print is then not offered.
//
//   FImpressionListeClasses = FairePossede<TImpressionListeClasses>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionPromotionsProgramme;
class TMondeListeClasseProgramme;
struct IDefinitionImpressionOV;

class TImpressionListeClasses
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListe
    // answers the promotion list's world of the open base (null between bases).
    TImpressionListeClasses(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            std::function<TMondeListeClasseProgramme*()> AListe);
    ~TImpressionListeClasses();

    TMondeImpressionPromotionsProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionPromotionsProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
