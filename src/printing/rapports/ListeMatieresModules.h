#pragma once
// TListeMatieresModules: one printed list of the subjects of modules: the detail lines of its
// modules, with the subject and nature columns fixed on the left of every page and the credits
// and course-type columns walked over as many pages as they need. Widths: W is " 9999h99 " in
// the bold list font; subject 4 W, nature 2 W, the others the visible width less 6 W shared by
// the course types and the credits, kept within W..2 W.
//
//   auto l = FairePossede<TListeMatieresModules>(modules, source, true);   // whole blocks
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/rapports/SourceModulesImp.h"

#include <cstdint>
#include <vector>

namespace orv {

class TListeMatieresModules : public TListeParcoursColonnes
{
public:
    // Column identifiers; the course type of rank k is KColonneType + k.
    static constexpr int32_t KColonneMatiere = 0;
    static constexpr int32_t KColonneNature = 1;
    static constexpr int32_t KColonneECTS = 2;
    static constexpr int32_t KColonneType = 3;

    // The source outlives the list.
    TListeMatieresModules(const std::vector<uint32_t>& AModules, const TSourceMatieresModules& ASource, bool ABlocsEntiers);

    const std::vector<uint32_t>& Modules() const { return FModules; }
    const std::vector<TLigneMatiereModuleImp>& Lignes() const { return FLignes; }
    // The labels of the list's modules joined by ", ".
    QString LibellesModules() const;

protected:
    void DefinirColonnesAParcourir(TBlocImpression& ABloc) override;

private:
    std::vector<uint32_t> FModules;
    const TSourceMatieresModules& FSource;
    std::vector<TLigneMatiereModuleImp> FLignes;
};

} // namespace orv
