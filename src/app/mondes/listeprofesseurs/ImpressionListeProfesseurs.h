#pragma once
// The teachers list print dialog in the program: its entry in the print catalogue (the
// teacher list, "PROFESSEURS.LISTE", print kind ListeImpressionProf, under the key
// "ImpEnseignantListe") and its maker in the registry of print dialogs, over the world that answers
// it from the teacher list's world of the open base (TMondeImpressionProfesseursProgramme).
// Between bases, or before the user's column catalogue is there, the maker makes nothing: the
// print is then not offered.
//
//   FImpressionListeProfesseurs = FairePossede<TImpressionListeProfesseurs>(TRegistreFichesImpression::Programme(), catalogue,
//                                                                   [&ecrans] { return ecrans.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionProfesseursProgramme;
class TMondeListeProfesseurProgramme;
struct IDefinitionImpressionOV;

class TImpressionListeProfesseurs
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); AListe
    // answers the teacher list's world of the open base (null between bases).
    TImpressionListeProfesseurs(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                            std::function<TMondeListeProfesseurProgramme*()> AListe);
    ~TImpressionListeProfesseurs();

    TMondeImpressionProfesseursProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionProfesseursProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
