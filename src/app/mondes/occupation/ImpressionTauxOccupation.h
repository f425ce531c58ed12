#pragma once
// The occupancy-rate print in the program: its maker in the registry of print dialogs under
// "TFicheImpTauxOccupation" (the catalogue opens it for "PROFESSEURS.OCCUPATION",
// "CLASSES.OCCUPATION" and "SALLES.OCCUPATION", the displays' "Imprimer"), over a world that reads
// the occupancy model of the open base as last computed for the display shown, under the title
// panel of that display. Between bases, or before the display computed its table, the maker makes
// nothing: the print is then not offered.
//
//   FImpressionTauxOccupation = FairePossede<TImpressionTauxOccupation>(TRegistreFichesImpression::Programme(),
//       catalogue, [this] { return FFamilles->Base(); },
//       [this] { return ParametresUtilisateurDeLaBase(FFamilles->Base()); });
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TMondeImpressionTauxOccupationProgramme;
class TParametresUtilisateur;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

class TImpressionTauxOccupation
{
public:
    // ARegistre outlives this object; ACatalogue may be null.
    TImpressionTauxOccupation(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                              std::function<TBaseXiOV*()> ABase, std::function<TParametresUtilisateur*()> AParametres);
    ~TImpressionTauxOccupation();
    TImpressionTauxOccupation(const TImpressionTauxOccupation&) = delete;
    TImpressionTauxOccupation& operator=(const TImpressionTauxOccupation&) = delete;

private:
    TRegistreFichesImpression& FRegistre;
    Possede<TMondeImpressionTauxOccupationProgramme> FMonde;
};

} // namespace orv
