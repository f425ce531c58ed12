#pragma once
// The booking requests a print takes, in print order, and what its dialog counts, read through
// the request list's and follow-up's row tables over the print's world:
// - the request list: the selection (the requests selected in its display, in the printed sort
//   column's order), the extraction (the requests the user is shown: his states and recipients,
//   extracted ones), or all (the not extracted ones too);
// - the follow-up: the connected user's own requests only, whatever the choice: those selected in
//   its display, those of his own extraction, or all of them, in the follow-up's sort order.
// TLignesDemandes answers the printable the row of a request as the request list computes it.
//
//   imp.Init(DemandesAImprimer(monde, choix), false);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/listes/DecompteImp.h"

#include <cstdint>
#include <vector>

namespace orv {

class IMondeImpressionDemandes;
class TAffichageListeDemandeReservation;
struct TypeAffichageListeDemandeReservation;

std::vector<uint32_t> DemandesAImprimer(IMondeImpressionDemandes& AMonde, TypeChoixDonneesImp AChoix);
std::vector<uint32_t> SuiviAImprimer(IMondeImpressionDemandes& AMonde, TypeChoixDonneesImp AChoix);

// The counts of the selection, the extraction and all.
struct TNombresDemandes
{
    uint32_t Selection = 0;
    uint32_t Extraction = 0;
    uint32_t Tout = 0;
};
TNombresDemandes CompterDemandes(IMondeImpressionDemandes& AMonde);
TNombresDemandes CompterSuivi(IMondeImpressionDemandes& AMonde);

// The rows of the requests of one run, every column computed.
class TLignesDemandes
{
public:
    TLignesDemandes(IMondeImpressionDemandes& AMonde, const std::vector<uint32_t>& ADemandes);
    ~TLignesDemandes();
    TLignesDemandes(const TLignesDemandes&) = delete;
    TLignesDemandes& operator=(const TLignesDemandes&) = delete;

    // False for a request not among them, or gone.
    bool Ligne(uint32_t ADemande, TypeAffichageListeDemandeReservation& ALigne);

private:
    Possede<TAffichageListeDemandeReservation> FTable;
};

} // namespace orv
