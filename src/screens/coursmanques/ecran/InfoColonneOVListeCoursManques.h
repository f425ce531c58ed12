#pragma once
// TInfoColonneOVListeCoursManques: a column of the missed-courses list. A head line takes the
// list's colour of its level (the outermost one its own), the keys repeated from outer levels
// greyed; a detail row shows the subject label, the course type with its swatch, the texts and the
// missed hours. Read-only.
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/coursmanques/calcul/CoursManques.h"

namespace orv {

class TAffichageListeCoursManques;

class TInfoColonneOVListeCoursManques : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneOVListeCoursManques(TAffichageListeCoursManques& ATable, TypeColonneCoursManques AGenre,
                                    int32_t ALargeur, const QString& AHintCelluleTitre);

    TypeColonneCoursManques Genre() const { return FGenre; }
    // "Etudiant", "Matière", "Type", "Enseignant", "Promotion", "Date et heure", "Tous", "Oblig.".
    static QString Titre(TypeColonneCoursManques AGenre);
    // The text the cell of the row shows (empty for the drawn subject and type cells' labels
    // that are not texts).
    static QString Texte(const TypeAffichageListeCoursManques& ALigne, TypeColonneCoursManques AGenre);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

private:
    TAffichageListeCoursManques& FTable;
    TypeColonneCoursManques FGenre;
};

} // namespace orv
