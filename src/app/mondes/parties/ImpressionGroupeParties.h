#pragma once
// The print of the parts of groupings in the program: its maker in the registry of print
// dialogs (the print catalogue names it for "GROUPES.COMPOSANTE" itself), over the world that
// answers it from the open base (TMondeImpressionGroupePartiesProgramme). Between bases, or
// before the user's column catalogue is there, the maker makes nothing: the print is then not
// offered.
//
//   FImpressionGroupeParties = FairePossede<TImpressionGroupeParties>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                       sources, listes);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "app/mondes/parties/MondeImpressionGroupePartiesProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

namespace orv {


class TImpressionGroupeParties
{
public:
    // ARegistre outlives this object; AListes makes the lists the groups and counts are read from.
    TImpressionGroupeParties(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                             TSourcesImpressionParties ASources, TFabriqueListesParties AListes);
    ~TImpressionGroupeParties();

    TMondeImpressionGroupePartiesProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionGroupePartiesProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
