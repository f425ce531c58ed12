#pragma once
// TImprimableCoursObligatoire: the older-style printable of the list of courses with a
// compulsory call. Its columns are the printed columns of the dialog's column list, in their
// order and printed widths, as many as fit the page: the first that reaches or passes the
// edge gets the width left, the following ones are left out. Each line is a row of the row
// table: a family cumul heading merged across the band in the skin's light colour, or a course
// (a parent in italics without day and hour nor state, a child without duration and its texts
// 5 mm further right, the compactability band of a family's duration, the state picture and the
// compulsory-call tick in colour only).
//
//   auto& imp = rapport.CreerImprimable<TImprimableCoursObligatoire>(catalogue, liste);
//   imp.Init(table, couleurCumul);
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/listecours/LignesImpressionCours.h"

#include <cstdint>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;

class TImprimableCoursObligatoire : public TImprimableOldListe
{
public:
    // The catalogue and the column list outlive the printable.
    TImprimableCoursObligatoire(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                const TSXSkinListeParametrable& AListe);

    // The rows of the next run (the table outlives it) and the background of a cumul heading.
    void Init(const TTableImpressionCours& ATable, uint32_t ACouleurCumul);

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);

    const TCatalogueColonnes& FCatalogue;
    const TSXSkinListeParametrable& FListe;
    const TTableImpressionCours* FTable = nullptr;
    uint32_t FCouleurCumul = 0x00F0E0D0;
    int32_t FRang = 0;
};

} // namespace orv
