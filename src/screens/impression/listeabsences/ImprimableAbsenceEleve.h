#pragma once
// TImprimableAbsenceEleve: the printed list of students' absences, one row per absence of the
// absence table handed in (and one heading row per group of a table grouped by a student
// family). The columns are the printed columns of the absence list print kind in rank order,
// the last one cut at the page's right edge; their titles are the long labels of the absence
// list on screen, bold on silver; the hours columns are right-aligned. A heading is bold over
// the whole width, framed, painted in the skin's light colour unless the printer prints in
// black and white.
//
//   auto& imprimable = rapport.CreerImprimable<TImprimableAbsenceEleve>(catalogue);
//   imprimable.Init(rangs, *table);          // before every print or preview
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include <cstdint>
#include <vector>

namespace orv {

class ITableImpressionAbsences;
class TCatalogueColonnes;
struct TLigneImpressionAbsence;

class TImprimableAbsenceEleve : public TImprimableListe
{
public:
    // The catalogue outlives the printable.
    TImprimableAbsenceEleve(TRapport& ARapport, const TCatalogueColonnes& ACatalogue);
    ~TImprimableAbsenceEleve() override;

    // The ranks of the table's rows to print, in printing order, and the table (not owned; it
    // outlives the print).
    void Init(const std::vector<uint32_t>& AListeRessources, ITableImpressionAbsences& ATableAffichage);
    const std::vector<uint32_t>& ListeRessources() const { return FListeRessources; }

    // One list of as many rows as there are ranks (an empty one too), then the walk.
    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    void ImprimerLigne(TBlocImpression& ABloc, const TLigneImpressionAbsence& ALigne);

    const TCatalogueColonnes& FCatalogue;
    std::vector<uint32_t> FListeRessources;
    ITableImpressionAbsences* FTableImpression = nullptr;
};

} // namespace orv
