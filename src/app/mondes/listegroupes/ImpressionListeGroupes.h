#pragma once
// The groups list print dialog in the program: its maker in the registry of print dialogs (the
// print catalogue names it for "GROUPES.LISTE" itself), over the world that answers it from the
// group list's world of the open base (TMondeImpressionGroupesProgramme). Between bases, or
// before the user's column catalogue is there, the maker makes nothing: the print is then not
// offered.
//
//   FImpressionListeGroupes = FairePossede<TImpressionListeGroupes>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                     [&ecrans] { return ecrans.Monde(); }, listes);
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "app/mondes/listegroupes/MondeImpressionGroupesProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {


class TImpressionListeGroupes
{
public:
    // ARegistre outlives this object; AListe answers the group list's world of the open base
    // (null between bases); AListes makes the lists the counts read.
    TImpressionListeGroupes(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            std::function<TMondeListeGroupeProgramme*()> AListe, TFabriqueListesGroupes AListes);
    ~TImpressionListeGroupes();

    TMondeImpressionGroupesProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionGroupesProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
