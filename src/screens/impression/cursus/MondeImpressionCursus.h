#pragma once
// IMondeImpressionCursus: what the print dialog of the cursus asks of the program beside the
// services of a list-or-detail print (IMondeImpressionListeOuDetail: the apprenticeship centre,
// the counts, the saved settings of the list and of the detail under their own keys): the rows
// of the cursus list of a data choice with the title of a printed column, and the detail: the
// cursus of a data choice in display order and what the detail reads. The program answers it over the cursus list's and detail's displays
// of the open base; tests hand fixed rows.
//
// Threads: the user-interface thread only.

#include "printing/listes/DecompteImp.h"
#include "screens/impression/rapports/MondeImpressionListeOuDetail.h"
#include "screens/cursus/ColonnesCursus.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TLigneListeCursusImp;
struct TSourceDetailCursus;

class IMondeImpressionCursus : public IMondeImpressionListeOuDetail
{
public:
    // The family headings and cursus lines the list prints for that data choice, display order.
    virtual std::vector<TLigneListeCursusImp> LignesListe(TypeChoixDonneesImp AChoix) = 0;
    virtual QString TitreColonne(TypeColonneCursus AColonne) = 0;
    // The cursus the detail prints for that data choice, display order.
    virtual std::vector<uint32_t> CursusAImprimer(TypeChoixDonneesImp AChoix) = 0;
    // Outlives the dialog.
    virtual const TSourceDetailCursus& SourceDetail() = 0;
};

} // namespace orv
