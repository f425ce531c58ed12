#pragma once
// TImprimableCoursListe: the older-style printable of the course list. Its columns are the
// printed columns of the dialog's column list, in their order and printed widths; each cell is
// drawn from the row the band's line shows in the row table, its text and alignment as the
// course list's column on screen says them for the line's course but where the paper sets them
// (CelluleColonneCours): a title (long, else short when it
// does not fit), a family cumul heading merged across the band, a blank line, or a course line.
// On a block's first line the cells of the course's values span the block's lines on the page
// (every line draws its own with the repetition of redundant information); the teacher, class,
// room and period columns draw each line's. Colours, backgrounds and pictures are left out on
// a black-and-white printer, whose state and fractioning are written out.
//
//   auto& imp = rapport.CreerImprimable<TImprimableCoursListe>(catalogue, liste);
//   imp.Init(table, options, nomFamille, TTextesColonnesCours(monde.ListeEcran()));
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/listecours/CellulesColonnesCours.h"
#include "screens/impression/listecours/LignesImpressionCours.h"
#include "screens/impression/listecours/OptionsImpCoursListe.h"

#include <QString>

#include <cstdint>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;

class TImprimableCoursListe : public TImprimableOldListe
{
public:
    // The catalogue and the column list outlive the printable.
    TImprimableCoursListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AListe);

    // The rows of the next run (the table outlives it), the print's settings, the title of the
    // family column (empty: the default one) and the course list's columns that say the cells'
    // texts and alignment.
    void Init(const TTableImpressionCours& ATable, const TOptionsImpCoursListe& AOptions, const QString& ANomFamille,
              const TTextesColonnesCours& ATextes);

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void AfficherCelluleCours(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void ImprimerTitreColonneCours(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const;
    void ImprimerLigneCours(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionCours& ARow,
                            uint32_t AIndice) const;

    const TCatalogueColonnes& FCatalogue;
    const TSXSkinListeParametrable& FListe;
    const TTableImpressionCours* FTable = nullptr;
    TOptionsImpCoursListe FOptions;
    QString FNomFamille;
    TTextesColonnesCours FTextes;
    int32_t FRang = 0;
};

} // namespace orv
