#pragma once
// The columns of the apprenticeship-centre teacher lists, as values the screens and their tests
// share: which columns a display defines (in order, with their title key and whether they take an
// edit), what a teacher's cell shows (text, red, non-editable colour, alignment) from his record
// and his figures, how the title rows group the columns, and the widths of the columns.
//
//   TOptionsColonnesCFA o{.Affichage = TypeAffichageProfesseursCFA::RecapAnnuel};
//   for (const TColonneProfesseurCFA& c : ColonnesProfesseursCFA(o)) ...
//   TCelluleProfesseurCFA cell = CelluleProfesseurCFA(c.Genre, prof, CalculerControleCFA(e), format, o);
//
// Threads: the user-interface thread only (the coefficient reads the open base's statuses).

#include "rules/ressources/TextesControleCFA.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "values/numerique/BitSet.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

struct TFiguresControleCFA;
struct TypeRessource;

// The three displays the apprenticeship teacher list serves.
enum class TypeAffichageProfesseursCFA : uint8_t { BaseStatutaire, SuiviHebdo, RecapAnnuel };

// "CFABASESTATUTAIRE", "CFASUIVIHEBDO", "CFARECAPANNUEL"; any other key is the weekly follow-up's
// plain name list.
TypeAffichageProfesseursCFA AffichageProfesseursCFADeCle(const QString& ACle);

// The thresholds of the teacher statuses the titles and marks quote (centi-hours; the cycle in
// weeks).
struct TSeuilsStatutCFA
{
    int32_t SeuilHSA = 143500;
    int32_t MaxHSA = 13000;
    int32_t CycleT1 = 3;
};

struct TOptionsColonnesCFA
{
    TypeAffichageProfesseursCFA Affichage = TypeAffichageProfesseursCFA::BaseStatutaire;
    // The recap shows the base reduced for A1 and A2.
    bool Actualise = false;
    // The user may see the quota columns (EnseignantsOccConsult).
    bool DroitQuotites = true;
    // Elements 0, 1, 2: the HSS, HSA and HC columns of the recap.
    BitSet Recapitulatif{7};
    // The connection only consults: no edit, and no non-editable colour either.
    bool Consultation = false;
    TSeuilsStatutCFA Seuils{};
};

// What a column's edit does.
// Nom: the name, also typed on the creation row; Statut: a status chosen, then confirmed.
enum class TypeEditionCFA : uint8_t { Aucune, Texte, Entier, Duree, Bascule, Civilite, Nom, Statut };

struct TColonneProfesseurCFA
{
    TypeColonneProf Genre;
    const char16_t* CleTitre;
    TypeEditionCFA Edition = TypeEditionCFA::Aucune;
};

// A column of the annual base (contribution, months, quotas, mode, status, coefficient): neither
// an identity column nor one of the year's figures.
bool EstColonneBaseCFA(TypeColonneProf AColonne);

// The columns the display defines, in definition order; in consultation none has an edit, in
// adjusted mode neither the contribution, T1 nor T3.
std::vector<TColonneProfesseurCFA> ColonnesProfesseursCFA(const TOptionsColonnesCFA& AOptions);

struct TCelluleProfesseurCFA
{
    QString Texte;
    bool Rouge = false;
    bool NonEditable = false;
    bool ADroite = false;
};

// The cell of a data row. ANomStatut and ANomCivilite are the names of the teacher's status and
// civility (the two columns that name another table).
TCelluleProfesseurCFA CelluleProfesseurCFA(TypeColonneProf AColonne, const TypeRessource& AProfesseur,
                                           const TFiguresControleCFA& AFigures, const TFormatTextesCFA& AFormat,
                                           const TOptionsColonnesCFA& AOptions, const QString& ANomStatut = {},
                                           const QString& ANomCivilite = {});

// The hint of a column's title (empty: none); the quota titles quote the statutory thresholds.
QString HintTitreProfesseurCFA(TypeColonneProf AColonne, const TOptionsColonnesCFA& AOptions);

// The course family's rubric whose courses a click on that column's cell details ("T1", "A1",
// "A2"); null for the other columns.
const char16_t* SousFamilleDetailCFA(TypeColonneProf AColonne);

// A remaining volume of the supervision: empty at 0, its minus sign and red when negative.
TCelluleProfesseurCFA CelluleVolumeRestantCFA(int32_t AMinutes);

// The title rows of a column: either its title over both rows, or a group title over row 1 (the
// same text over every column of the group, from display position Premiere to Derniere) and its
// own title in row 2.
struct TEnteteColonneCFA
{
    bool Couvrant = true;
    QString Groupe;
    int32_t Premiere = 0;
    int32_t Derniere = 0;
};

// The header of each column from its group (AGroupes: one per shown column in display order; 0 spans
// both rows, 1 and more name the group whose title ATitres[group - 1] stands over its neighbouring
// columns of the same group).
std::vector<TEnteteColonneCFA> EntetesParGroupesCFA(const std::vector<int>& AGroupes, const std::vector<QString>& ATitres);

// The group of each shown column of the teacher list (AColonnes: the shown columns in display
// order): the identity columns span both rows; in the statutory base the others form its group;
// in the recap the base columns form the base group (statutory or adjusted) and the year's
// figures the recap group.
std::vector<TEnteteColonneCFA> EntetesProfesseursCFA(const std::vector<TypeColonneProf>& AColonnes,
                                                     TypeAffichageProfesseursCFA AAffichage, bool AActualise);

// The widths of the columns by the display engine's width level 1..7 (index 0 is level 1).
struct TLargeursProfesseursCFA
{
    using T = std::array<int32_t, 7>;
    T Civilite{27, 35, 35, 38, 38, 38, 38};
    T NomPrenom{95, 105, 115, 135, 200, 250, 250};
    // Taken from the name and first name: in the statutory base and the follow-up, in the recap.
    int32_t RetraitNomPrenom = 15;
    int32_t RetraitNomPrenomRecap = 32;
    T Quotite{32, 40, 50, 59, 59, 59, 59};
    T ModeCoefficient{32, 36, 38, 45, 45, 45, 45};
    T Statut{95, 105, 105, 120, 120, 120, 120};
    // The T1 maxima are this much narrower than the contribution.
    int32_t RetraitMaxima = 10;
    T Annuel{45, 50, 50, 59, 59, 59, 59};
    T Etroit{32, 36, 42, 50, 50, 50, 50};
    // The extra width the name and first name share stops here.
    int32_t SupplementMax = 350;
};

// The width of a teacher-list column at that level (1..7, clamped).
int32_t LargeurColonneProfesseurCFA(TypeColonneProf AColonne, TypeAffichageProfesseursCFA AAffichage,
                                    int32_t ANiveau, const TLargeursProfesseursCFA& ALargeurs = {});

// What the name and the first name each gain when the title is wider than the list: half the
// difference (toward zero, at most AMax) less ARetrait, never negative.
int32_t SupplementNomPrenomCFA(int32_t ALargeurTitre, int32_t ALargeurListe, int32_t ARetrait, int32_t AMax = 350);

} // namespace orv
