#pragma once
// What the two read-only lists of students beside the promotion and group lists (the selection
// list and the students of a promotion) share: their columns are the student list's, nothing
// editable, with the row table told the sort and the shown columns; the combo of student
// families they group by; and what the user's clicks and drags on the list tell the world (the
// sort, a column's width or place, the family chosen from its column's title, a rubric folded).

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QComboBox;
class QString;

namespace orv {

class TAffichageListeEtudiant;
class TInfoColonneOVListeEtudiant;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeElevesDePromotions;
struct TDispositionListeEtudiants;
enum class TypeColonneEleve : uint8_t;

// A column the read-only student lists make: its kind, width and the translation key of its
// title hint (none: no hint).
struct TColonneEleveLectureSeule
{
    TypeColonneEleve Colonne;
    int32_t Largeur = 0;
    const char16_t* CleHint = nullptr;
};

// The columns both lists make in the same order: the student's identity (civility to
// identifier), the assignment (promotion, TD, option, groups), and the columns after them (major
// to SMS reception). Each list places the login columns and the assignment itself.
std::span<const TColonneEleveLectureSeule> ColonnesIdentiteEleves();
std::span<const TColonneEleveLectureSeule> ColonnesAffectationEleves();
std::span<const TColonneEleveLectureSeule> ColonnesSuiteEleves();
// The column's hint as the list shows it: the identifiers' hints name the student.
QString HintColonneEleve(const TColonneEleveLectureSeule& AColonne);

// ATable may be null (no rows yet).
void MettreAJourColonnesElevesLectureSeule(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde,
                                           bool AUniquementLeTri, const TDispositionListeEtudiants& ADisposition,
                                           TAffichageListeEtudiant* ATable);
// Fills the combo with the student families and AIdents with their idents, in the same order,
// the user's family chosen; a family gone gives way to the first.
void RemplirComboFamillesEleves(QComboBox& ACombo, std::vector<uint32_t>& AIdents, IMondeElevesDePromotions& AMonde);

// The list's two sort levels, its column key and its rows AHauteurLigne pixels high.
void PoserTrisEtCleEleves(TSXSkinListe& AListe, int32_t AHauteurLigne);
// The cumulation button on the list's vertical bar ("BtnCumul", the "CumulerListe" picture, up
// or down alone), its click answered by AClic.
TSXFlatBoutonImage* AjouterBoutonCumulEleves(TSXSkinListe& AListe, std::function<void()> AClic);
// The hint of the cell at AColonne (its place among those shown) and ALigne (its rank), read
// from the row table, the column's name put in ANomCol; none without a table.
QString HintCelluleEleve(TSXSkinListe& AListe, TAffichageListeEtudiant* ATable, int32_t AColonne, int32_t ALigne,
                         QString& ANomCol);
// The list's column at that position (from 0), or null.
TInfoColonneOVListeEtudiant* ColonneEleveAffichee(TSXSkinListe& AListe, int32_t ACol);
// The sort levels changed on the list (bit 2 the first, bit 4 the second) become the world's
// sort, and the row table's when there is one (ATable may be null).
void ReporterTriEleves(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde, uint8_t ATrisChanges,
                       TAffichageListeEtudiant* ATable);
// The width of the list's column ANumero, or the order of its columns, stored in the catalogue
// (nothing without a catalogue).
void ReporterLargeurColonneEleves(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde, int32_t ANumero);
void ReporterOrdreColonnesEleves(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde);
// A click at (AX, AY) on the title of the family column lets the user choose the family under
// it: true when it was that title (the rows are then to be rebuilt).
bool ChoisirFamilleSurTitreEleves(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde, int32_t AX, int32_t AY);
// A click at (AX, AY) on a rubric's heading row folds or unfolds the rubric: true when it did.
bool PloyerOuDeployerRubriqueEleves(TSXSkinListe& AListe, TAffichageListeEtudiant& ATable, int32_t AX, int32_t AY);

} // namespace orv
