#pragma once
// TImprimableListeModules: the list of the modules on paper as the module list shows it, laid
// out by TImprimableListeFamillesDe: family headings, then one line a module with the printed
// columns (its duration on the right, the eye of a module visible to the user).
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeModules>(source);
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ImprimableListeFamillesDe.h"
#include "screens/impression/rapports/SourceModulesImp.h"

namespace orv {

class TOptionsListeModules;

class TImprimableListeModules : public TImprimableListeFamillesDe<TLigneListeModuleImp, TypeColonneModuleImp>
{
public:
    // The source outlives the printable.
    TImprimableListeModules(TRapport& ARapport, const TSourceListeModules& ASource);
    ~TImprimableListeModules() override;

    TOptionsListeModules& OptionsModules() const;
};

} // namespace orv
