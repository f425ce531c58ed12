#pragma once
// TImprimableListeCursus: the list of the cursus on paper as the cursus list shows it, laid out
// by TImprimableListeFamillesDe: family headings, then one line a cursus with the printed columns.
// With "Une ligne par promotion" a cursus line takes a row for each of its promotions, the other
// columns filled on its first row only, and one outer frame around its rows.
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeCursus>(source);
//
// Threads: the user-interface thread only.

#include "screens/impression/cursus/SourceListeCursus.h"
#include "screens/impression/rapports/ImprimableListeFamillesDe.h"

namespace orv {

class TOptionsListeCursus;

class TImprimableListeCursus : public TImprimableListeFamillesDe<TLigneListeCursusImp, TypeColonneCursus>
{
public:
    // The source outlives the printable.
    TImprimableListeCursus(TRapport& ARapport, const TSourceListeCursus& ASource);
    ~TImprimableListeCursus() override;

    TOptionsListeCursus& OptionsCursus() const;

protected:
    // With "Une ligne par promotion", a row a promotion.
    int32_t NombreRangees(const TLigneListeCursusImp& ALigne) const override;
    // With "Une ligne par promotion", the promotions one a row; the other columns on the first.
    QString TexteRangee(const TLigneListeCursusImp& ALigne, TypeColonneCursus AColonne, int32_t ARangee) const override;
};

} // namespace orv
