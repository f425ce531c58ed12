#pragma once
// The rooms list print dialog in the program: its entry in the print catalogue (the
// room list, "SALLES.LISTE", print kind ListeImpressionSalle, under the key
// "ImpSalleListe") and its maker in the registry of print dialogs, over the world that answers
// it from the room list's world of the open base (TMondeImpressionSallesProgramme).
// Between bases, or before the user's column catalogue is there, the maker makes nothing: the
// print is then not offered.
//
//   FImpressionListeSalles = FairePossede<TImpressionListeSalles>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionSallesProgramme;
class TMondeListeSalleProgramme;
struct IDefinitionImpressionOV;

class TImpressionListeSalles
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListe
    // answers the room list's world of the open base (null between bases).
    TImpressionListeSalles(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            std::function<TMondeListeSalleProgramme*()> AListe);
    ~TImpressionListeSalles();

    TMondeImpressionSallesProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionSallesProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
