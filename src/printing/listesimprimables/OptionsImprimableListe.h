#pragma once
// The options of a printed list: those of every printable, plus the page title switch, the
// early page break switch and the factors that size the text margins from the list font. The
// title starts empty, with half a centimetre left under the page heading.
//
// Printed lists:
// Every list the program prints goes through one of two printables over the report engine.
//
// - **Content model.** `TColonnesImprimableListe` holds a list's columns (identifier, width in
//   device pixels, options): a column added past the block's visible width is clamped to what is
//   left (0 once it is used up) unless `impHorsCadreAutorise`; `AdapterColonnesSurLargeur` shares
//   what the other columns leave among the `impLargeurAdaptative` ones (fixed columns wider than the
//   block scale them to the overflow, an absolute value); title cells merge over a column group of
//   one title row, a column in no group covering every title row. `TListe` is walked over its rows
//   (and footer) and, with a walking flag, over column slices; `TListeParcoursColonnes` repeats its
//   left and right fixed columns on every page and spreads the others, band of rows by band of rows,
//   and raises `EExceptionImpressionImpossibleEspace` when not one walked column fits; as its
//   columns are those of the page alone, its slice (`GetIndicesColonnes`, `GetColonneDeLigne`)
//   starts at its first column on every page (`DebutTranche`), not at the walk position.
//   `TSourcesListes` walks the lists in turn and keeps the pages each printed on.
//
// - **Printable list.** `TImprimableListe` asks for one block a page (or the rest of the page),
//   prints the column titles and the rows that fit, repeats the header lines and the title (3 points
//   above the list font, `PropagerPolice`) on every page, and answers `NouveauDocument` from the
//   pages of each list, so that lists naming other documents give one PDF or e-mail each. An empty
//   page that cannot hold the titles, one row and the footer raises "Reduisez la police ou les
//   marges"; a row raising `EExceptionImpressionErreur` is skipped.
//
// - **Older-style list.** `TImprimableOldListe` prints each page as a band: the fixed lines, then
//   the rows, every cell drawn by its column's procedure (a callable; a method is a callable holding
//   its object) after `Lire` made the row current in the screen's table. The band is measured from
//   the block it is printed in, so the page heading is never overprinted. The cell-drawing
//   operations (`ImprimerCellule`, `AffecterFond`, `AffecterFont`, `AffecterCadre`,
//   `ReduireChaine`...) turn colours to white backgrounds and black fonts when the printer prints in
//   black and white.
//
// - **Tests and bench.** `printing/testing/ImprimablesTableauEssai.h` prints tables of strings with
//   either printable; `bench/ListesImprimees_bench.cpp` measures both in rows a second.

#include "printing/options/OptionsImprimable.h"

namespace orv {

class TProprietes;

class TOptionsImprimableListe : public TOptionsImprimable
{
public:
    TOptionsImprimableListe();

    // The page title Titre at the top of every page.
    bool AvecTitre = true;
    // Kept for the concrete printables that break pages early.
    bool AutoriserSautPageAnticipe = false;
    // Text margins as a fraction of the list font's height (not saved).
    long double GonflageMargeTexteHorizontal = 0.2L;
    long double GonflageMargeTexteVertical = 0.2L;

    // After the common keys: "TitrePage.Titre", "TitrePage.AvecTitre",
    // "AutoriserSautPageAnticipe"; a missing key keeps the current value.
    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
};

} // namespace orv
