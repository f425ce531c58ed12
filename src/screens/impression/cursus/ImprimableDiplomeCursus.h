#pragma once
// TImprimableDiplomeCursus: for each printed promotion, what its cursus contribute, cursus by
// cursus and period by period: one list a promotion, headed on every block by its title (with
// the continuation text on later pages) and two rows of column titles (a course type's name,
// then the green tick and "Duree"); a contribution marked complete prints the green tick at the
// cell's left, its text right-justified.
//
//   auto& imp = rapport.CreerImprimable<TImprimableDiplomeCursus>(source);
//   imp.Init({classe3A, classe3B});
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableListeTitree.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeCursusDePromo;
struct TSourceCursusDePromo;

class TImprimableDiplomeCursus : public TImprimableListeTitreeDe<TListeCursusDePromo>
{
public:
    // The source outlives the printable.
    TImprimableDiplomeCursus(TRapport& ARapport, const TSourceCursusDePromo& ASource);
    ~TImprimableDiplomeCursus() override;

    void Init(const std::vector<uint32_t>& AListeRessources) { FListeRessources = AListeRessources; }
    void DebuterImpression() override;

protected:
    QString TitreDe(const TListeCursusDePromo& AListe) const override;
    void ImprimerEnTetes(TBlocImpression& ABloc, TListeCursusDePromo& AListe, int32_t ALigne) override;
    void ImprimerLigne(TBlocImpression& ABloc, TListeCursusDePromo& AListe, bool) override;

private:

    const TSourceCursusDePromo& FSource;
    std::vector<uint32_t> FListeRessources;
};

} // namespace orv
