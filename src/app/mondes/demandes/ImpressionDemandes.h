#pragma once
// The booking-request prints in the program: their entries in the print catalogue (the request
// list "DEMANDE.LISTE" under "ImpDemandeReservationListe", the follow-up "DEMANDE.HISTORIQUE"
// under "ImpSuiviDeDemandesListe") and their makers in the registry of print dialogs, over the
// world that answers them from the request list's and follow-up's worlds of the open base
// (TMondeImpressionDemandesProgramme). Between bases, or before the user's column catalogue is
// there, the makers make nothing: the print is then not offered.
//
//   FImpressionDemandes = FairePossede<TImpressionDemandes>(TRegistreFichesImpression::Programme(), catalogue,
//       [&demandes] { return demandes.Monde(); }, [&suivi] { return suivi.Monde(); });
//
// Threads: the user-interface thread only.

#include "app/mondes/impressionlistes/InscriptionsFichesImpression.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TMondeImpressionDemandesProgramme;
class TMondeListeDemandesProgramme;
class TMondeSuiviDemandesProgramme;
struct IDefinitionImpressionOV;

class TImpressionDemandes
{
public:
    // ARegistre outlives this object; ACatalogue may be null (nothing declared then); the two
    // answer the worlds of the open base (null between bases).
    TImpressionDemandes(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                        std::function<TMondeListeDemandesProgramme*()> AListe,
                        std::function<TMondeSuiviDemandesProgramme*()> ASuivi);
    ~TImpressionDemandes();

    TMondeImpressionDemandesProgramme& Monde() const { return *FMonde; }

private:
    Possede<TMondeImpressionDemandesProgramme> FMonde;
    TInscriptionsFichesImpression FInscriptions;
};

} // namespace orv
