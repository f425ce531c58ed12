#pragma once
// TImprimableDiplomeLiens: the older-style printable of the links between the parts of
// promotions, on its rows (TTableImpressionDiplomeLiens). Three fixed columns: an indent of 5 mm,
// the link mark as wide as its title, the other resources as wide as the longest name, all three
// shrunk by one factor when together they pass the band. The line naming a resource is bold
// over the band; a block's titles bold on silver; a link's mark a picture, or in black and white
// the text "<--->" (linked), "<-X->" (linked, students in common) or "  X  " (students in
// common without a link); the other part after a square of its partition's colour in a colour
// print. The page's fixed title line stays empty. With one document per resource, page n opens
// the document of the resource of its first row.
//
//   auto& imp = rapport.CreerImprimable<TImprimableDiplomeLiens>(catalogue, liste);
//   imp.Init(table, lignesParPage, largeurLien, largeurCousin);
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableLignesMesurees.h"
#include "screens/impression/listes/TableImpressionDiplomeLiens.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;

// The indent's width, in tenths of a millimetre.
inline constexpr long double LargeurRetraitLiens = 50;

// The text of a link mark in black and white.
QString TexteMarqueLien(TypeLien ALien);

class TImprimableDiplomeLiens : public TImprimableLignesMesurees<TTableImpressionDiplomeLiens, 3>
{
public:
    // The catalogue and the column list are the shell's, unused.
    TImprimableDiplomeLiens(TRapport& ARapport, const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AListe);

    // The rows of the next run (the table outlives it), laid out ALignesParPage rows a page; the
    // measured widths of the mark and of the other resources, in tenths of a millimetre.
    void Init(const TTableImpressionDiplomeLiens& ATable, int32_t ALignesParPage, long double ALargeurLien,
              long double ALargeurCousin);

protected:
    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) override;

private:
    void ImprimerMarque(TCanevasImp& ACanvas, const TRect& ARect, TypeLien ALien) const;
    void ImprimerCousin(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionDiplomeLiens& ALigne) const;
};

} // namespace orv
