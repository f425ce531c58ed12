#pragma once
// The text a list kind's column prints in the row of a rank of its row table: its descriptor's
// text, as the column paints it (none for a column painted without one, a rank the table lacks
// or a family header), and for any row of its kind. For the kinds' column sources (it reads the
// row type whole).
//
//   QString TInfoColonneOVListeSalle::TexteImprime(int32_t ARang) const
//   { return TexteImprimeSelonDescripteur(FDescripteur, FTableAffichage, ARang, *this); }

#include "data/lignes/AffichageLignes.h"
#include "presentation/cellules/DescripteurColonne.h"

#include <QString>

#include <cstdint>

namespace orv {

// The text it prints for any row of its kind, shown by its list or gathered by a print: none for
// a family header or a column without descriptor.
template <class TLigne, class TContexte>
QString TexteImprimeDeLigne(const TDescripteurColonne<TLigne, TContexte>* ADescripteur, const TLigne& ALigne,
                            const TContexte& AContexte)
{
    if (!ADescripteur || ALigne.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    return ADescripteur->TexteDe(ALigne, AContexte);
}

template <class TLigne, class TTable, class TContexte>
QString TexteImprimeSelonDescripteur(const TDescripteurColonne<TLigne, TContexte>* ADescripteur, TTable& ATable,
                                     int32_t ARang, const TContexte& AContexte)
{
    TLigne ligne;
    if (!ADescripteur || ARang < 1 || !ATable.GetElementDeRang(uint32_t(ARang), true, ligne))
        return {};
    return TexteImprimeDeLigne(ADescripteur, ligne, AContexte);
}

} // namespace orv
