#pragma once
// TImprimableGroupeParties: the older-style printable of the parts of groupings, on its rows
// (TTableImpressionGroupeParties). Two columns, the parts' names and their head counts, as wide
// as their widest texts measured while the rows were made, both shrunk by one factor when
// together they pass the band. A grouping's heading is bold over both columns, unframed; the
// title row bold on silver; a part framed, its head count on the right; the no-part row
// unframed. The page's fixed title line stays empty. With one document per resource, page n
// opens the document of the grouping of its first row.
//
//   auto& imp = rapport.CreerImprimable<TImprimableGroupeParties>(catalogue, liste);
//   imp.Init(table, lignesParPage, mesures.Largeur(0), mesures.Largeur(1), avecOccOuEff);
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableLignesMesurees.h"
#include "screens/impression/listes/TableImpressionGroupeParties.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;

class TImprimableGroupeParties : public TImprimableLignesMesurees<TTableImpressionGroupeParties, 2>
{
public:
    // The catalogue and the column list are the shell's, unused.
    TImprimableGroupeParties(TRapport& ARapport, const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AListe);

    // The rows of the next run (the table outlives it), laid out ALignesParPage rows a page; the
    // two columns' measured widths in tenths of a millimetre; whether headings carry their
    // occupation or head count.
    void Init(const TTableImpressionGroupeParties& ATable, int32_t ALignesParPage, long double ALargeurNom,
              long double ALargeurEffectif, bool AAvecInfos);

protected:
    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) override;

private:
    bool FAvecInfos = true;
};

} // namespace orv
