#pragma once
// TImprimableModules: the subjects of the modules on paper, with their nature, credits and the
// contribution of each subject by course type, laid out by TImprimableMatieresParType: one list
// for all the modules, or one per module when the options ask it. A subject and its nature are
// written once for the consecutive lines of that subject, which read as one cell, and again at
// the top of a block; a subject chosen among others is indented by a row's height.
//
//   auto& imp = rapport.CreerImprimable<TImprimableModules>(source);
//   imp.Init({algebre, analyse});
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ImprimableMatieresParTypeDe.h"

namespace orv {

class TListeMatieresModules;
class TOptionsListeModules;
struct TSourceMatieresModules;

class TImprimableModules
    : public TImprimableMatieresParTypeDe<TListeMatieresModules, TSourceMatieresModules, TOptionsListeModules>
{
public:
    // The source outlives the printable.
    TImprimableModules(TRapport& ARapport, const TSourceMatieresModules& ASource);
    ~TImprimableModules() override;

    TOptionsListeModules& OptionsModules() const { return OptionsMatieres(); }

protected:
    bool UneListeParRessource() const override;
    QString TitreColonne(int32_t AIdentifiant) const override;
    void ImprimerLigne(TBlocImpression& ABloc, TListeMatieresParType& AListe, bool APremiereDuBloc) override;
};

} // namespace orv
