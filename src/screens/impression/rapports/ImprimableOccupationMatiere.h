#pragma once
// TImprimableOccupationMatiere: the weekly hours by subject of the promotions handed to Init
// over the period, one list a promotion (one list per promotion asked, or one document per
// resource) or one list for them all (TListeOccupationMatiere). Each block is headed by the
// list's title and two lines of column titles (the months in a band over the week labels); a row
// a subject with its weekly minutes and total, the totals row last, the totals on the skin's dark
// colour in white bold.
//
//   auto& imp = rapport.CreerImprimable<TImprimableOccupationMatiere>(source);
//   imp.Init({classe3A, classe3B}, domaine);
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableListeTitree.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeOccupationMatiere;
struct TSourceOccupationMatiere;

// Beside the list options: one list per promotion ("UneListeParDiplome", read only when present).
class TOptionsOccupationMatiere : public TOptionsImprimableListe
{
public:
    bool FUneListeParDiplome = false;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

class TImprimableOccupationMatiere : public TImprimableListeTitreeDe<TListeOccupationMatiere>
{
public:
    // The source outlives the printable.
    TImprimableOccupationMatiere(TRapport& ARapport, const TSourceOccupationMatiere& ASource);
    ~TImprimableOccupationMatiere() override;

    TOptionsOccupationMatiere& OptionsOccupation() const;
    void Init(const std::vector<uint32_t>& APromotions, const TypeDomaine& ADomaine);
    void DebuterImpression() override;

protected:
    QString TitreDe(const TListeOccupationMatiere& AListe) const override;
    void ImprimerEnTetes(TBlocImpression& ABloc, TListeOccupationMatiere& AListe, int32_t ALigne) override;
    void ImprimerLigne(TBlocImpression& ABloc, TListeOccupationMatiere& AListe, bool) override;

private:
    void ImprimerBandeMois(TBlocImpression& ABloc, TListeOccupationMatiere& AListe, int32_t ALigne);

    const TSourceOccupationMatiere& FSource;
    std::vector<uint32_t> FListeRessources;
    TypeDomaine FDomaine;
};

} // namespace orv
