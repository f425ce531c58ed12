#pragma once
// TInfoColonneOVAbsenceEleveMatiere: a column of the per-subject detail of a student's absence
// report, over two header rows. The upper row holds three group titles, each across its pair of
// columns ("Abs. selec" over the selected absences' all and compulsory hours, "Abs. total" over
// the period's, "Cours prévus" over the planned ones); the lower row "Tous" or "Oblig.", and
// "Matière" across both rows. A data cell shows the subject's label with its colour, or a
// duration right-aligned; read-only.
//
//   liste.SetFixedRows(2);
//   liste.AjouterColonne(FairePossede<TInfoColonneOVAbsenceEleveMatiere>(table,
//       TypeColonneAbsenceEleveMatiere::ColAbsenceEleveMatiereMatiere, 158, QString()));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/coursmanques/calcul/AbsenceEleveMatiere.h"

namespace orv {

class TAffichageListeAbsenceEleveMatiere;

class TInfoColonneOVAbsenceEleveMatiere : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneOVAbsenceEleveMatiere(TAffichageListeAbsenceEleveMatiere& ATable, TypeColonneAbsenceEleveMatiere AGenre,
                                      int32_t ALargeur, const QString& AHintCelluleTitre);

    TypeColonneAbsenceEleveMatiere Genre() const { return FGenre; }
    // The header text of the column in header row ARow (0 or 1): the group title on row 0 for
    // the second column of a pair, empty for the first; "Matière" on both rows.
    static QString TitreEntete(TypeColonneAbsenceEleveMatiere AGenre, int32_t ARow);
    // The text of a duration cell of the row (empty for the subject).
    static QString Texte(const TypeAffichageListeAbsenceEleveMatiere& ALigne, TypeColonneAbsenceEleveMatiere AGenre);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

private:
    TAffichageListeAbsenceEleveMatiere& FTable;
    TypeColonneAbsenceEleveMatiere FGenre;
};

} // namespace orv
