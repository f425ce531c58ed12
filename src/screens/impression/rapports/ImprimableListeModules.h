#pragma once
// TImprimableListeModules: the list of the modules on paper as the module list shows it, laid
// out by TImprimableListeFamilles: family headings, then one line a module with the printed
// columns (its duration on the right, the eye of a module visible to the user).
//
//   auto& imp = rapport.CreerImprimable<TImprimableListeModules>(source);
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ImprimableListeFamilles.h"
#include "screens/impression/rapports/SourceModulesImp.h"

#include <cstdint>
#include <vector>

namespace orv {

class TOptionsListeModules;

class TImprimableListeModules : public TImprimableListeFamilles
{
public:
    // The source outlives the printable.
    TImprimableListeModules(TRapport& ARapport, const TSourceListeModules& ASource);
    ~TImprimableListeModules() override;

    TOptionsListeModules& OptionsModules() const;

protected:
    int32_t ChargerLignes() override;
    std::vector<std::pair<int32_t, int32_t>> ColonnesImprimees() const override;
    int32_t ColonneVisible() const override;
    QString TitreColonne(int32_t AIdentifiant) const override;
    void ImprimerLigne(TBlocImpression& ABloc, size_t AIndice) override;

private:
    const TSourceListeModules& FSource;
    std::vector<TLigneListeModuleImp> FLignes;
};

} // namespace orv
