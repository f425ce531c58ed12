#pragma once
// TImprimableListeCursus: the list of the cursus on paper as the cursus list shows it: family
// headings in the skin's light colour over the whole width, then one line a cursus with the
// printed columns. With "Une ligne par promotion" a cursus line takes a row for each of its
// promotions, the other columns filled on its first row only, and one outer frame around its
// rows. The block's heading is half a row of space and the column titles.
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeCursus>(source);
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"
#include "screens/impression/cursus/SourceListeCursus.h"

#include <cstdint>
#include <vector>

namespace orv {

class TOptionsListeCursus;

class TImprimableListeCursus : public TImprimableListe
{
public:
    // The source outlives the printable.
    TImprimableListeCursus(TRapport& ARapport, const TSourceListeCursus& ASource);
    ~TImprimableListeCursus() override;

    TOptionsListeCursus& OptionsCursus() const;
    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    int32_t HauteurLigne(TBlocImpression& ABloc) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    // The rows a line takes.
    int32_t NombreRangees(const TLigneListeCursusImp& ALigne) const;
    void ImprimerLigne(TBlocImpression& ABloc, const TLigneListeCursusImp& ALigne);

    const TSourceListeCursus& FSource;
    std::vector<TLigneListeCursusImp> FLignes;
};

} // namespace orv
