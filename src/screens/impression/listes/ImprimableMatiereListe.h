#pragma once
// TImprimableMatiereListe: the older-style printable of the subject list. Its columns are the
// printed columns of the dialog's column list, in their order and printed widths, the
// coefficient only in apprenticeship-centre mode; each cell is drawn from the row the band's
// line shows in the row table: a title, a family heading merged across the band in its colour,
// or a subject, whose texts and their alignment are those the subject list's columns say
// (TTextesColonnesListeEcran), without the blanks around a code, name or identifier. What the
// paper alone draws stays here: the colour cell filled with the subject's colour; the printable,
// visible and published cells hold pictures in colour and the list's words in black and white; a
// subject that is not printed leaves its printable cell framed and empty.
//
//   auto& imp = rapport.CreerImprimable<TImprimableMatiereListe>(catalogue, liste);
//   imp.Init(table, nomFamille, modeCFA, TTextesColonnesListeEcran<TypeAffichageListeMatiere>(monde.ListeEcran()));
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableListeRessource.h"
#include "screens/impression/ficheliste/TextesColonnesListeEcran.h"
#include "screens/impression/listes/TableImpressionMatiere.h"

#include <QString>

#include <cstdint>

namespace orv {

class TImprimableMatiereListe : public TImprimableListeRessourceDe<TTableImpressionMatiere>
{
public:
    using TImprimableListeRessourceDe::TImprimableListeRessourceDe;

    // The rows of the next run (the table outlives it), the title of the family column (empty:
    // the column's own), whether the coefficients print and the subject list's columns that say
    // the cells' texts.
    void Init(const TTableImpressionMatiere& ATable, const QString& ANomFamille, bool AModeCFA,
              const TTextesColonnesListeEcran<TypeAffichageListeMatiere>& ATextes);

protected:
    std::optional<uint32_t> IndiceColonne(const QString& ANom) const override;
    void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const override;
    void ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionMatiere& ALigne, uint32_t AIndice) override;

private:
    void ImprimerCelluleMatiere(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionMatiere& ALigne,
                                uint32_t AIndice) const;
    void ImprimerImageMatiere(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage) const;

    QString FNomFamille;
    bool FModeCFA = false;
    TTextesColonnesListeEcran<TypeAffichageListeMatiere> FTextes;
};

} // namespace orv
