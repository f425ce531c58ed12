#pragma once
// The print of the links between the parts of promotions in the program: its maker in the
// registry of print dialogs (the print catalogue names it for "CLASSES.LIENS" itself), over the
// world that answers it from the open base (TMondeImpressionDiplomeLiensProgramme). Between
// bases, or before the user's column catalogue is there, the maker makes nothing: the print is
// then not offered.
//
//   FImpressionDiplomeLiens = FairePossede<TImpressionDiplomeLiens>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                     sources, listes);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "app/mondes/parties/MondeImpressionDiplomeLiensProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

namespace orv {


class TImpressionDiplomeLiens
{
public:
    // ARegistre outlives this object; AListes makes the lists the resources and counts are read
    // from.
    TImpressionDiplomeLiens(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            TSourcesImpressionParties ASources, TFabriqueListesParties AListes);
    ~TImpressionDiplomeLiens();

    TMondeImpressionDiplomeLiensProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionDiplomeLiensProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
