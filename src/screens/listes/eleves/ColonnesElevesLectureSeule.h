#pragma once
// What the two read-only lists of students beside the promotion and group lists (the selection
// list and the students of a promotion) share: their columns are the student list's, nothing
// editable, with the row table told the sort and the shown columns; and the combo of student
// families they group by.

#include <cstdint>
#include <vector>

class QComboBox;

namespace orv {

class TAffichageListeEtudiant;
class TSXSkinListe;
struct IMondeElevesDePromotions;
struct TDispositionListeEtudiants;

// ATable may be null (no rows yet).
void MettreAJourColonnesElevesLectureSeule(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde,
                                           bool AUniquementLeTri, const TDispositionListeEtudiants& ADisposition,
                                           TAffichageListeEtudiant* ATable);
// Fills the combo with the student families and AIdents with their idents, in the same order,
// the user's family chosen; a family gone gives way to the first.
void RemplirComboFamillesEleves(QComboBox& ACombo, std::vector<uint32_t>& AIdents, IMondeElevesDePromotions& AMonde);

} // namespace orv
