#pragma once
// TImprimableTauxOccupation: the occupancy-rate report of the resources handed to Init over the
// period, as one list (TListeTauxOccupation). Each block is headed by the display's title and two
// lines of column titles (the months in a band over the week labels); a row a resource with its
// weekly texts (a small red box for a whole unavailable week, the flagged and holiday weeks in
// red when printing in colour) and its total on the skin's dark colour, the weekly totals last.
//
//   auto& imp = rapport.CreerImprimable<TImprimableTauxOccupation>(lecture);
//   imp.Init({salle1, salle2}, TypeGenreRessource::Salle, domaine);
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableListeTitree.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class ILectureTauxOccupation;
class TListeTauxOccupation;
enum class TypeGenreRessource : uint8_t;

class TImprimableTauxOccupation : public TImprimableListeTitreeDe<TListeTauxOccupation>
{
public:
    // The reading outlives the printable.
    TImprimableTauxOccupation(TRapport& ARapport, const ILectureTauxOccupation& ALecture);
    ~TImprimableTauxOccupation() override;

    void Init(const std::vector<uint32_t>& ARessources, TypeGenreRessource ATypeRessource, const TypeDomaine& ADomaine);
    const std::vector<uint32_t>& Ressources() const { return FListeRessources; }
    TypeGenreRessource TypeRessource() const { return FTypeRessource; }
    void DebuterImpression() override;

protected:
    QString TitreDe(const TListeTauxOccupation& AListe) const override;
    void ImprimerEnTetes(TBlocImpression& ABloc, TListeTauxOccupation& AListe, int32_t ALigne) override;
    void ImprimerLigne(TBlocImpression& ABloc, TListeTauxOccupation& AListe, bool) override;

private:
    void ImprimerBandeMois(TBlocImpression& ABloc, TListeTauxOccupation& AListe, int32_t ALigne);

    const ILectureTauxOccupation& FLecture;
    std::vector<uint32_t> FListeRessources;
    TypeGenreRessource FTypeRessource;
    TypeDomaine FDomaine;
};

} // namespace orv
