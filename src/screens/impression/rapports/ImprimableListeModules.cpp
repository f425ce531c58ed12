/*
 * Fits the shared family-list printing to the modules by supplying its options object and naming
 * the columns of the eye, the placeholder and the right-aligned duration.
 */
#include "screens/impression/rapports/ImprimableListeModules.h"

#include "screens/impression/rapports/OptionsListeModules.h"

namespace orv {

namespace {

using ColM = TypeColonneModuleImp;

} // namespace

TImprimableListeModules::TImprimableListeModules(TRapport& ARapport, const TSourceListeModules& ASource)
    : TImprimableListeFamillesDe(ARapport, FairePossede<TOptionsListeModules>(), ASource, ColM::ColModuleVisible,
                                 ColM::ColModuleBidon, ColM::ColModuleDuree)
{
}

TImprimableListeModules::~TImprimableListeModules() = default;

TOptionsListeModules& TImprimableListeModules::OptionsModules() const
{
    // The cast holds because the constructor hands the base a TOptionsListeModules.
    return static_cast<TOptionsListeModules&>(OptionsListe());
}

} // namespace orv
