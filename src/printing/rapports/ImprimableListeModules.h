#pragma once
// TImprimableListeModules: the list of the modules on paper as the module list shows it: family
// headings in the skin's light colour over the whole width, then one line a module with the
// printed columns (its duration on the right, the eye of a module visible to the user). The
// block's heading is half a row of space and the column titles.
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeModules>(source);
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"
#include "printing/rapports/SourceModulesImp.h"

#include <cstdint>
#include <vector>

namespace orv {

class TOptionsListeModules;

class TImprimableListeModules : public TImprimableListe
{
public:
    // The source outlives the printable.
    TImprimableListeModules(TRapport& ARapport, const TSourceListeModules& ASource);
    ~TImprimableListeModules() override;

    TOptionsListeModules& OptionsModules() const;
    void DebuterImpression() override;

protected:
    void DefinirColonnesListe(TBlocImpression& ABloc) override;
    void ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    int32_t HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage) override;
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override;

private:
    void ImprimerLigne(TBlocImpression& ABloc, const TLigneListeModuleImp& ALigne);

    const TSourceListeModules& FSource;
    std::vector<TLigneListeModuleImp> FLignes;
};

} // namespace orv
