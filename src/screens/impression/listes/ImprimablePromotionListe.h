#pragma once
// TImprimablePromotionListe: the older-style printable of the promotions list. Its columns are
// the printed columns of the dialog's column list, in their order and printed widths (a column
// past the page edge left out, the last one cut at the edge); each cell is drawn from the row
// the band's line shows in the row table: a title, a family heading merged across the band in
// its colour, a partition's title framed across the band, or a promotion or part, its texts and
// alignment those the promotion list's columns say (TexteCellulePromotion,
// FormatCellulePromotion): a promotion's code and name in bold, a part's in italics after 5 mm
// holding its partition's colour square. In colour the published, visible and outside-teaching
// columns print the list's pictures instead of their words; the links picture stays, in grey
// levels on a black-and-white target.
//
//   auto& imp = rapport.CreerImprimable<TImprimablePromotionListe>(catalogue, liste);
//   imp.Init(table, reglages.AfficherPartitionDansListe, nomFamille,
//            TTextesColonnesListeEcran<TypeAffichageListePromotion>(monde.ListeEcran()), monde.ModeCFA());
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableListeRessource.h"
#include "screens/impression/listes/TableImpressionPromotion.h"

#include <QString>

#include <cstdint>

namespace orv {

class TImprimablePromotionListe : public TImprimableListeRessourceDe<TTableImpressionPromotion>
{
public:
    using TImprimableListeRessourceDe::TImprimableListeRessourceDe;

    // The rows of the next run (the table outlives it), whether the partitions have rows of their
    // own (the parts' squares left empty then), the title of the family column (empty: the
    // default one), the columns that say the cells' texts, the apprenticeship-centre mode.
    void Init(const TTableImpressionPromotion& ATable, bool AAfficherPartitionDansListe, const QString& ANomFamille,
              const TTextesColonnesListeEcran<TypeAffichageListePromotion>& ATextes, bool AModeCFA);

protected:
    std::optional<uint32_t> IndiceColonne(const QString& ANom) const override;
    void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const override;
    void ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionPromotion& ALigne, uint32_t AIndice) override;

private:
    void ImprimerTexteCellulePromotion(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionPromotion& ALigne,
                                       uint32_t AIndice) const;
    void ImprimerNomOuCodePromotion(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionPromotion& ALigne,
                                    const QString& ATexte) const;
    void ImprimerImagePromotion(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage, bool ANiveauDeGris) const;

    bool FAfficherPartitionDansListe = false;
    QString FNomFamille;
    TTextesColonnesListeEcran<TypeAffichageListePromotion> FTextes;
    bool FModeCFA = false;
};

} // namespace orv
