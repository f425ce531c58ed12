#pragma once
// TImprimableDiplomeEleve: the older-style printable of the students of promotions. The page's
// fixed title line stays empty: the column titles and the headings are rows of the row table
// (TTableImpressionDiplomeEleve). Its columns are the printed columns of the dialog's column
// list, in their order and printed widths. A column titles row prints each title in bold on
// silver; a student row its value, framed; a promotion heading (bold for a class, italics for a
// TD or an option, one point larger) is merged over the band and the blank row under it, a
// family heading over the band in the skin's light colour. The visibility, sex, publication and
// SMS columns show their pictures on a colour target, their texts in black and white. With one
// document per resource, page n opens the document of the resource of its first row.
//
//   auto& imp = rapport.CreerImprimable<TImprimableDiplomeEleve>(catalogue, liste);
//   imp.Init(table, lignesParPage, nomFamille, couleurRubrique);
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableElevesDeRessources.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListeParametrable;

class TImprimableDiplomeEleve : public TImprimableElevesDeRessources
{
public:
    // The catalogue and the column list outlive the printable.
    TImprimableDiplomeEleve(TRapport& ARapport, const TCatalogueColonnes& ACatalogue, const TSXSkinListeParametrable& AListe);

    // The rows of the next run (the table outlives it), laid out ALignesParPage rows a page; the
    // title of the family column (empty: the default one) and the family headings' background.
    void Init(const TTableImpressionDiplomeEleve& ATable, int32_t ALignesParPage, const QString& ANomFamille,
              TColor ACouleurRubrique);

    // The printed columns the last declaration made.
    uint32_t NombreColonnesImprimees() const { return FNombreColonnes; }

protected:
    void DefinirColonnes() override;

private:
    void AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice);
    void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const;
    bool ImprimerImage(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionDiplomeEleve& ARow,
                       uint32_t AIndice) const;
    void ImprimerImageCellule(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage, int32_t ARetrait) const;
    void ImprimerValeur(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionDiplomeEleve& ARow,
                        uint32_t AIndice) const;

    const TSXSkinListeParametrable& FListe;
    QString FNomFamille;
    uint32_t FNombreColonnes = 0;
};

} // namespace orv
