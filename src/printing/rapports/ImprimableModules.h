#pragma once
// TImprimableModules: the subjects of the modules on paper, with their nature, credits and the
// contribution of each subject by course type. One list for all the modules, or one per module
// when the options ask it or the target makes one document a resource. Each block is headed by
// the labels of its list's modules, then the column titles (a course type's on silver with its
// colour square unless in black and white). A subject and its nature are written once for the
// consecutive lines of that subject, which read as one cell, and again at the top of a block; a
// subject chosen among others is indented by a row's height.
//
//   auto& imp = rapport.CreerImprimable<TImprimableModules>(source);
//   imp.Init({algebre, analyse});
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeMatieresModules;
class TOptionsListeModules;
struct TSourceMatieresModules;

class TImprimableModules : public TImprimableListe
{
public:
    // The source outlives the printable.
    TImprimableModules(TRapport& ARapport, const TSourceMatieresModules& ASource);
    ~TImprimableModules() override;

    void Init(const std::vector<uint32_t>& AListeRessources) { FListeRessources = AListeRessources; }
    TOptionsListeModules& OptionsModules() const;

    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    TListeMatieresModules* ListeModules() const;
    void ImprimerLigne(TBlocImpression& ABloc, TListeMatieresModules& AListe, bool APremiereDuBloc);

    const TSourceMatieresModules& FSource;
    std::vector<uint32_t> FListeRessources;
};

} // namespace orv
