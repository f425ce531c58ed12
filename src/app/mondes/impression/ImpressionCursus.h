#pragma once
// The cursus print dialog in the program: its maker in the registry of print dialogs for the
// catalogue's entry of the cursus display ("MODULESCURSUS.CURSUS"), over the world that answers
// it from the cursus list's world of the open base (TMondeImpressionCursusProgramme). Between
// bases the maker makes nothing: the print is then not offered.
//
//   FImpressionCursus = FairePossede<TImpressionCursus>(TRegistreFichesImpression::Programme(), catalogue,
//                                                       [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionCursusProgramme;
class TMondeListeCursusProgramme;
struct IDefinitionImpressionOV;

class TImpressionCursus
{
public:
    // ARegistre outlives this object; ACatalogue may be null; ACursus answers the cursus list's
    // world of the open base (null between bases).
    TImpressionCursus(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                      std::function<TMondeListeCursusProgramme*()> ACursus);
    ~TImpressionCursus();

    TMondeImpressionCursusProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionCursusProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
