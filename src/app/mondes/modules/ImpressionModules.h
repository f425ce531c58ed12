#pragma once
// The modules print dialog in the program: its maker in the registry of print dialogs for the
// catalogue's entry of the modules display ("MODULESCURSUS.MODULES"), over the world that answers
// it from the module list's world of the open base (TMondeImpressionModulesProgramme). Between
// bases the maker makes nothing: the print is then not offered.
//
//   FImpressionModules = FairePossede<TImpressionModules>(TRegistreFichesImpression::Programme(), catalogue,
//                                                         [&ecrans] { return ecrans.Monde(); }, fabriqueListes);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "app/mondes/modules/MondeImpressionModulesProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

struct IDefinitionImpressionOV;

class TImpressionModules
{
public:
    // ARegistre outlives this object; ACatalogue may be null; AModules answers the module list's
    // world of the open base (null between bases); AListes makes the lists the data choices read.
    TImpressionModules(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                       std::function<TMondeListeModulesProgramme*()> AModules, TFabriqueListesModules AListes);
    ~TImpressionModules();

private:
    Possede<TMondeImpressionModulesProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
