#pragma once
// IMondeImpressionDiplomeCursus: what the print of the cursus of promotions asks of the program
// beside the services of every print (IMondeImpressionRapport): the counts of the promotions of
// the three data choices, the promotions of a data choice in display order and what the print
// reads of them. The program answers it over the contributions display of the open base; tests
// hand fixed rows.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "printing/listes/DecompteImp.h"

#include <cstdint>
#include <vector>

namespace orv {

struct TSourceCursusDePromo;

class IMondeImpressionDiplomeCursus : public IMondeImpressionRapport
{
public:
    virtual TypeDecompteDonneesImp Decompte() = 0;
    virtual std::vector<uint32_t> PromotionsAImprimer(TypeChoixDonneesImp AChoix) = 0;
    // Outlives the dialog.
    virtual const TSourceCursusDePromo& Source() = 0;
};

} // namespace orv
