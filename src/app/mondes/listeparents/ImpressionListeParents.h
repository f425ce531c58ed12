#pragma once
// The parents list print dialog in the program: its entry in the print catalogue (the parents
// list, "PARENTS.PARENTS", under the key "ImpParentListe", no list kind of its own in the entry)
// and its maker in the registry of print dialogs, over the world that answers it from the
// parents list's world of the open base (TMondeImpressionParentsProgramme). Between bases, or
// before the user's column catalogue is there, the maker makes nothing: the print is then not
// offered.
//
//   FImpressionListeParents = FairePossede<TImpressionListeParents>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionParentsProgramme;
class TMondeListeParentsProgramme;
struct IDefinitionImpressionOV;

class TImpressionListeParents
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListe
    // answers the parents list's world of the open base (null between bases).
    TImpressionListeParents(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            std::function<TMondeListeParentsProgramme*()> AListe);
    ~TImpressionListeParents();

    TMondeImpressionParentsProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionParentsProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
