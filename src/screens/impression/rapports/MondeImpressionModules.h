#pragma once
// IMondeImpressionModules: what the print dialog of the modules asks of the program beside the
// services of a list-or-detail print (IMondeImpressionListeOuDetail: the apprenticeship centre,
// the counts, the saved settings of the list and of the subjects under their own keys): the rows of the module list of a data choice with
// the title of a printed column, and for the subjects the modules of a data choice in display
// order with what their lists read. The program answers it over the module list's world of the
// open base; tests hand fixed rows.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/MondeImpressionListeOuDetail.h"
#include "printing/listes/DecompteImp.h"
#include "screens/impression/rapports/ColonnesModuleImp.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TLigneListeModuleImp;
struct TSourceMatieresModules;

// Its saved settings under "ImpListeModule" and "ImpModule".
class IMondeImpressionModules : public IMondeImpressionListeOuDetail
{
public:
    // The family headings and module lines the list prints for that data choice, display order,
    // every heading unfolded.
    virtual std::vector<TLigneListeModuleImp> LignesListe(TypeChoixDonneesImp AChoix) = 0;
    // The family column's title names the user's current family of modules.
    virtual QString TitreColonne(TypeColonneModuleImp AColonne) = 0;
    // The modules whose subjects print for that data choice, display order.
    virtual std::vector<uint32_t> ModulesAImprimer(TypeChoixDonneesImp AChoix) = 0;
    // Outlives the dialog.
    virtual const TSourceMatieresModules& SourceMatieres() = 0;
};

} // namespace orv
