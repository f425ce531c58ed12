#pragma once
// TImprimableMatieresParTypeDe: a printed list of subjects by course type over one source, the
// part every such report shares: its options (TOptions, made with the printable), the source it
// reads (which outlives the printable), and one list (TListe, made from the resources, the source
// and whether blocks stay whole) for the resources it is handed. A report of its own still says
// when it wants one list a resource, names its text columns and prints one row.
//
//   class TImprimableModules
//       : public TImprimableMatieresParTypeDe<TListeMatieresModules, TSourceMatieresModules, TOptionsListeModules>
//
// The list and the options need only be complete where the report's constructor is defined.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ImprimableMatieresParType.h"

namespace orv {

template <class TListe, class TSource, class TOptions>
class TImprimableMatieresParTypeDe : public TImprimableMatieresParType
{
protected:
    TImprimableMatieresParTypeDe(TRapport& ARapport, const TSource& ASource)
        : TImprimableMatieresParType(ARapport, FairePossede<TOptions>()), FSource(ASource)
    {
    }

    TOptions& OptionsMatieres() const { return static_cast<TOptions&>(OptionsListe()); }

    Possede<TListeMatieresParType> CreerListe(const std::vector<uint32_t>& ARessources, bool ABlocsEntiers) const override
    {
        return FairePossede<TListe>(ARessources, FSource, ABlocsEntiers);
    }

    const TSource& FSource;
};

} // namespace orv
