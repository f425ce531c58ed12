#pragma once
// TImprimableListeCursus: the list of the cursus on paper as the cursus list shows it, laid out
// by TImprimableListeFamilles: family headings, then one line a cursus with the printed columns.
// With "Une ligne par promotion" a cursus line takes a row for each of its promotions, the other
// columns filled on its first row only, and one outer frame around its rows.
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeCursus>(source);
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ImprimableListeFamilles.h"
#include "screens/impression/cursus/SourceListeCursus.h"

#include <cstdint>
#include <vector>

namespace orv {

class TOptionsListeCursus;

class TImprimableListeCursus : public TImprimableListeFamilles
{
public:
    // The source outlives the printable.
    TImprimableListeCursus(TRapport& ARapport, const TSourceListeCursus& ASource);
    ~TImprimableListeCursus() override;

    TOptionsListeCursus& OptionsCursus() const;

protected:
    int32_t HauteurLigne(TBlocImpression& ABloc) override;
    int32_t ChargerLignes() override;
    std::vector<std::pair<int32_t, int32_t>> ColonnesImprimees() const override;
    int32_t ColonneVisible() const override;
    QString TitreColonne(int32_t AIdentifiant) const override;
    void ImprimerLigne(TBlocImpression& ABloc, size_t AIndice) override;

private:
    // The rows a line takes.
    int32_t NombreRangees(const TLigneListeCursusImp& ALigne) const;

    const TSourceListeCursus& FSource;
    std::vector<TLigneListeCursusImp> FLignes;
};

} // namespace orv
