#pragma once
// TImprimableEnseignantListe: the older-style printable of the teachers list. Its columns are
// the printed columns of the dialog's column list, in their order and printed widths (the
// columns that print nothing take no place); each cell is drawn from the row the band's line
// shows in the row table: a title, a family heading merged across the band in its colour, or a
// teacher in a full black frame, its text and alignment those the teacher list's columns say
// (TexteCelluleProfesseur, FormatCelluleProfesseur), the annual gap in its colour (red, green or
// black). In colour the visible, published and SMS columns print the list's pictures instead of
// their words.
//
//   auto& imp = rapport.CreerImprimable<TImprimableEnseignantListe>(catalogue, liste);
//   imp.Init(table, nomFamille, TTextesColonnesListeEcran<TypeAffichageListeProfesseur>(monde.ListeEcran()), options);
//   rapport.LancementImpression(false, table.Nombre());
//
// Threads: the user-interface thread only.

#include "screens/impression/listes/ImprimableListeRessource.h"
#include "screens/impression/listes/TableImpressionProfesseur.h"

#include <QString>

#include <cstdint>

namespace orv {

class TImprimableEnseignantListe : public TImprimableListeRessourceDe<TTableImpressionProfesseur>
{
public:
    using TImprimableListeRessourceDe::TImprimableListeRessourceDe;

    // The rows of the next run (the table outlives it), the title of the family column (empty:
    // the default one), the columns that say the cells' texts and the options the rows were
    // gathered with.
    void Init(const TTableImpressionProfesseur& ATable, const QString& ANomFamille,
              const TTextesColonnesListeEcran<TypeAffichageListeProfesseur>& ATextes,
              const TOptionsLignesProfesseur& AOptions);

    // The columns of the teacher list that have a printed cell.
    static bool ColonneImprimable(TypeColonneProf AColonne);

protected:
    std::optional<uint32_t> IndiceColonne(const QString& ANom) const override;
    void ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const override;
    void ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionProfesseur& ALigne, uint32_t AIndice) override;

private:
    void ImprimerTexteCelluleProf(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionProfesseur& ALigne,
                                  uint32_t AIndice) const;
    void ImprimerImageProf(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage) const;

    QString FNomFamille;
    TTextesColonnesListeEcran<TypeAffichageListeProfesseur> FTextes;
    TOptionsLignesProfesseur FOptions;
};

} // namespace orv
