#pragma once
// The print dialog of the cursus of promotions in the program: its maker in the registry of
// print dialogs for the catalogue's entry of the subject-contribution display
// ("CLASSES.APPMATIERE", under the key "ImpDiplomeCursus"), over the world that answers it from
// the subject-contribution screen's world of the open base (TMondeImpressionDiplomeCursusProgramme).
// Between bases the maker makes nothing: the print is then not offered.
//
//   FImpressionDiplomeCursus = FairePossede<TImpressionDiplomeCursus>(TRegistreFichesImpression::Programme(),
//                                                                     catalogue, [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeApportMatiereProgramme;
class TMondeImpressionDiplomeCursusProgramme;
struct IDefinitionImpressionOV;

class TImpressionDiplomeCursus
{
public:
    // ARegistre outlives this object; ACatalogue may be null; AApports answers the
    // subject-contribution screen's world of the open base (null between bases).
    TImpressionDiplomeCursus(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                             std::function<TMondeApportMatiereProgramme*()> AApports);
    ~TImpressionDiplomeCursus();

    TMondeImpressionDiplomeCursusProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionDiplomeCursusProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
