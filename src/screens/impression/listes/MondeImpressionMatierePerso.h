#pragma once
// IMondeImpressionMatierePerso: what the personalised subjects print asks of the program beside
// the services of every list print (IMondeImpressionListe, whose report services are also those
// the shell of its dialog reads, IMondeImpressionRapport): what its lists read of the base,
// the promotions of a data choice in the display's order, what each data choice would print,
// and the connected user's choice of listing only the subjects of the promotions' courses.
// The program answers it over the open base; tests hand in their own.
//
//   imprimable.Init(monde.PromotionsDuChoix(TypeChoixDonneesImp::impTout));
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "printing/listes/DecompteImp.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteMatieresPerso;

class IMondeImpressionMatierePerso : public IMondeImpressionListe
{
public:
    // It outlives the lists made over it.
    virtual const TContexteMatieresPerso& ContexteMatieresPerso() = 0;
    virtual std::vector<uint32_t> PromotionsDuChoix(TypeChoixDonneesImp AChoix) = 0;
    virtual TypeDecompteDonneesImp DecomptePromotions() = 0;
    virtual bool UniquementMatieresDesDiplomes() = 0;
};

} // namespace orv
