#pragma once
// TImprimableCursus: the printed detail of the cursus: their modules and subjects with nature,
// credits and the contribution of each subject by course type. One list for all the cursus, or
// one per cursus when the options ask it or the target makes one document a resource. Each
// block is headed by the labels of its list's cursus, then the column titles (a course type's
// on silver with its colour square unless in black and white). A module is written once for its
// rows, a subject and its nature once for the rows of one subject, all repeated at the top of a
// block; a subject chosen among others is indented by a row's height.
//
//   auto& imp = rapport.CreerImprimable<TImprimableCursus>(source);
//   imp.Init({licence, master});
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeMatieresCursus;
class TOptionsListeCursus;
struct TLigneDetailCursusImp;
struct TSourceDetailCursus;

class TImprimableCursus : public TImprimableListe
{
public:
    // The source outlives the printable.
    TImprimableCursus(TRapport& ARapport, const TSourceDetailCursus& ASource);
    ~TImprimableCursus() override;

    void Init(const std::vector<uint32_t>& AListeRessources) { FListeRessources = AListeRessources; }
    TOptionsListeCursus& OptionsCursus() const;

    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    TListeMatieresCursus* ListeCursus() const;
    void ImprimerLigne(TBlocImpression& ABloc, TListeMatieresCursus& AListe, bool APremiereDuBloc);

    const TSourceDetailCursus& FSource;
    std::vector<uint32_t> FListeRessources;
};

} // namespace orv
