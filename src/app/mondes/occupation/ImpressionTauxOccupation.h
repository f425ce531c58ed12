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
//       [this] { return ParametresUtilisateurDeLaBase(FFamilles->Base()); },
//       [this] { return ModeleOccupationOuvert(*FEcransOccupation); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TModeleOccupation;
class TMondeImpressionTauxOccupationProgramme;
class TParametresUtilisateur;
struct IDefinitionImpressionOV;

class TImpressionTauxOccupation
{
public:
    // ARegistre outlives this object; ACatalogue may be null. AModele answers the occupancy model
    // of the open base's occupancy world (empty or null: none, the print is not offered).
    TImpressionTauxOccupation(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                              std::function<TBaseXiOV*()> ABase, std::function<TParametresUtilisateur*()> AParametres,
                              std::function<TModeleOccupation*()> AModele);
    ~TImpressionTauxOccupation();

private:
    Possede<TMondeImpressionTauxOccupationProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
