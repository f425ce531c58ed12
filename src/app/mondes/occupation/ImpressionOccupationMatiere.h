#pragma once
// The print of the weekly hours by subject in the program: its maker in the registry of print
// dialogs under "TFicheImpOccupationMatiere" (the catalogue opens it for
// "CLASSES.OCCUPATIONMATIERE", the display's "Imprimer"), over its world of the open base and the
// connected user's settings (TMondeImpressionOccupationMatiereProgramme). Between bases the maker
// makes nothing: the print is then not offered.
//
//   FImpressionOccupationMatiere = FairePossede<TImpressionOccupationMatiere>(TRegistreFichesImpression::Programme(),
//       catalogue, [this] { return FFamilles->Base(); },
//       [this] { return ParametresUtilisateurDeLaBase(FFamilles->Base()); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TMondeImpressionOccupationMatiereProgramme;
class TParametresUtilisateur;
struct IDefinitionImpressionOV;

class TImpressionOccupationMatiere
{
public:
    // ARegistre outlives this object; ACatalogue may be null.
    TImpressionOccupationMatiere(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                 std::function<TBaseXiOV*()> ABase, std::function<TParametresUtilisateur*()> AParametres);
    ~TImpressionOccupationMatiere();

private:
    Possede<TMondeImpressionOccupationMatiereProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
