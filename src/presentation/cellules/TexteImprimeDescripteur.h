#pragma once
// The text a list kind's column prints in the row of a rank of its row table: its descriptor's
// text, as the column paints it (none for a column painted without one, a rank the table lacks
// or a family header). For the kinds' column sources (it reads the row type whole).
//
//   QString TInfoColonneOVListeSalle::TexteImprime(int32_t ARang) const
//   { return TexteImprimeSelonDescripteur(FDescripteur, FTableAffichage, ARang, *this); }

#include "data/lignes/AffichageLignes.h"
#include "presentation/cellules/DescripteurColonne.h"

#include <QString>

#include <cstdint>

namespace orv {

template <class TLigne, class TTable, class TContexte>
QString TexteImprimeSelonDescripteur(const TDescripteurColonne<TLigne, TContexte>* ADescripteur, TTable& ATable,
                                     int32_t ARang, const TContexte& AContexte)
{
    TLigne ligne;
    if (!ADescripteur || ARang < 1 || !ATable.GetElementDeRang(uint32_t(ARang), true, ligne)
        || ligne.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    return ADescripteur->TexteDe(ligne, AContexte);
}

} // namespace orv
