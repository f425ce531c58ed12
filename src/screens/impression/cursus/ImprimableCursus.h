#pragma once
// TImprimableCursus: the printed detail of the cursus: their modules and subjects with nature,
// credits and the contribution of each subject by course type, laid out by
// TImprimableMatieresParType: one list for all the cursus, or one per cursus when the options ask
// it. A module is written once for its rows, a subject and its nature once for the rows of one
// subject, all repeated at the top of a block; a subject chosen among others is indented by a
// row's height.
//
//   auto& imp = rapport.CreerImprimable<TImprimableCursus>(source);
//   imp.Init({licence, master});
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ImprimableMatieresParTypeDe.h"

namespace orv {

class TListeMatieresCursus;
class TOptionsListeCursus;
struct TSourceDetailCursus;

class TImprimableCursus
    : public TImprimableMatieresParTypeDe<TListeMatieresCursus, TSourceDetailCursus, TOptionsListeCursus>
{
public:
    // The source outlives the printable.
    TImprimableCursus(TRapport& ARapport, const TSourceDetailCursus& ASource);
    ~TImprimableCursus() override;

    TOptionsListeCursus& OptionsCursus() const { return OptionsMatieres(); }

protected:
    bool UneListeParRessource() const override;
    QString TitreColonne(int32_t AIdentifiant) const override;
    void ImprimerLigne(TBlocImpression& ABloc, TListeMatieresParType& AListe, bool APremiereDuBloc) override;
};

} // namespace orv
