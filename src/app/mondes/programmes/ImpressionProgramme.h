#pragma once
// The print of the teachers' course programmes in the program: its maker in the registry of
// print dialogs under "TFicheImpProgramme" (the catalogue opens it for "PROFESSEURS.PROGRAMME",
// the programmes display's "Imprimer"), over its world answered from the programmes display's
// world of the open base (TMondeImpressionProgrammeProgramme). Between bases the maker makes
// nothing: the print is then not offered.
//
//   FImpressionProgramme = FairePossede<TImpressionProgramme>(TRegistreFichesImpression::Programme(),
//       catalogue, [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionProgrammeProgramme;
class TMondeProgrammesProgramme;
struct IDefinitionImpressionOV;

class TImpressionProgramme
{
public:
    // ARegistre outlives this object; ACatalogue may be null; AProgrammes answers the programmes
    // display's world of the open base (null between bases).
    TImpressionProgramme(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                         std::function<TMondeProgrammesProgramme*()> AProgrammes);
    ~TImpressionProgramme();

private:
    Possede<TMondeImpressionProgrammeProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
