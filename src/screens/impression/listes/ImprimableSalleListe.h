#pragma once
// TImprimableSalleListe: the older-style printable of the rooms list. Its columns are the printed
// columns of the dialog's column list, in their order and printed widths (the reservation and
// attached-document columns draw nothing and take no place); each cell is drawn from the row the
// band's line shows in the row table: a title, a family heading merged across the band in its
// colour, or a room. A room of a room group has its name and access text in italics, its name
// after 5 mm. The site cell holds the site's colour box before its name, or "<<>>" in red for a
// room whose site is unknown or incoherent. The access cell keeps 5 mm at its left for the
// protected-access mark (a picture, or "(R)"/"(V)" in black and white), the owner after it.
//
//   auto& imp = rapport.CreerImprimable<TImprimableSalleListe>(catalogue, liste);
//   imp.Init(table, nomFamille);
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableOldListe.h"
#include "screens/impression/listes/TableImpressionSalle.h"

#include <QString>

#include <cstdint>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;

class TImprimableSalleListe : public TImprimableOldListe
{
public:
    // The catalogue and the column list outlive the printable.
    TImprimableSalleListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AListe);

    // The rows of the next run (the table outlives it) and the title of the family column
    // (empty: the default one).
    void Init(const TTableImpressionSalle& ATable, const QString& ANomFamille);

protected:
    void DefinirColonnes() override;
    bool Lire(int32_t APosition) override;

private:
    void AfficherCelluleSalle(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void ImprimerTitreColonneSalle(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const;
    void ImprimerTexteCelluleSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionSalle& ALigne,
                                   uint32_t AIndice) const;
    void ImprimerSiteSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionSalle& ALigne) const;
    void ImprimerAccesSalle(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionSalle& ALigne) const;
    void ImprimerImageSalle(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage) const;

    const TCatalogueColonnes& FCatalogue;
    const TSXSkinListeParametrable& FListe;
    const TTableImpressionSalle* FTable = nullptr;
    QString FNomFamille;
    int32_t FRang = 0;
};

} // namespace orv
