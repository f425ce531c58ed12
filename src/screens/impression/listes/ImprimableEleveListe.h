#pragma once
// TImprimableEleveListe: the older-style printable of the students list. Its columns are the
// printed columns of the dialog's column list, in their order and printed widths (the columns
// past the page edge left out, the last one cut at the edge); each cell is drawn from the row
// the band's line shows in the row table: a title, a heading row merged across the band in
// its colour, or a student, whose texts and their alignment are those the student list's
// columns say (TTextesColonnesListeEcran), but for the few columns the paper sets itself.
// What the paper alone draws stays here: the name of a student without promotion in red
// italics; the visibility, sex, publication and SMS pictures in colour (an eye heads the
// visibility column), their texts on a black-and-white printer.
//
//   auto& imp = rapport.CreerImprimable<TImprimableEleveListe>(catalogue, liste);
//   imp.Init(table, TTextesColonnesListeEcran<TypeAffichageListeEtudiant>(monde.ListeEcran()));
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableListeRessource.h"
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
#include "screens/impression/listes/TableImpressionEleve.h"

#include <QString>

#include <cstdint>

namespace orv {

class TImprimableEleveListe : public TImprimableListeRessourceDe<TTableImpressionEleve>
{
public:
    using TImprimableListeRessourceDe::TImprimableListeRessourceDe;

    // The rows of the next run (the table outlives it) and the student list's columns that say
    // the cells' texts.
    void Init(const TTableImpressionEleve& ATable, const TTextesColonnesListeEcran<TypeAffichageListeEtudiant>& ATextes)
    {
        FTable = &ATable;
        FTextes = ATextes;
    }

protected:
    // Every column of the list, a name it does not know as the empty one.
    std::optional<uint32_t> IndiceColonne(const QString& ANom) const override;
    void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const override;
    void ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionEleveListe& ALigne, uint32_t AIndice) override;

private:
    void ImprimerTitreColonneEleve(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const;
    // The picture of a mark column on a colour target; false when the cell prints its text.
    bool ImprimerImageEleve(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionEleveListe& ALigne,
                            uint32_t AIndice) const;
    // White, framed, the picture in the centred square of 7/8 of the smaller side, ARetrait
    // pixels less on each side.
    void ImprimerImageCellule(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage, int32_t ARetrait) const;
    void ImprimerTexteCelluleEleve(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionEleveListe& ALigne,
                                   uint32_t AIndice) const;

    TTextesColonnesListeEcran<TypeAffichageListeEtudiant> FTextes;
};

} // namespace orv
