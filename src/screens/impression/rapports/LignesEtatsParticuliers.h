#pragma once
// The printed lines of the special-states report (a teacher's absence, make-up lessons, room
// bookings, timetable changes, other events), gathered before printing into its row table in one
// of two layouts: one course per page (a title column and a text column) or a list (one column per
// kind of information, the teacher's name again with "(suite)" on the first line of a new page).
// Pages are counted in lines: N lines a page, L the last line's number. A group of k lines fits
// when k >= N, or L = 0, or none of L, L+1, ..., L+k is a multiple of N (so a group that would
// end exactly on the page's last line, leaving nothing for what follows, does not fit; a group
// longer than a page is never moved). With a comment, every page of the list ends with it: the
// page is filled with empty lines until the comment block (an empty line, then its lines) ends
// exactly at the page's end; a comment block of N lines or more cannot end a page and starts its
// own page instead, after the page it follows is filled.
//
// The texts of each course come from ITextesEtatsParticuliers (over the open base in the program,
// made by hand in tests), so that the lines are read without painting.
//
//   TTableEtatsParticuliers table;
//   RemplirLignesEtatsParticuliers(table, reglages, cours, enseignants, textes, 40);
//
// Threads: the user-interface thread only.

#include "values/temps/Domaine.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

// The five kinds of notice, in the order of their radio buttons (stored as "EtatAImprimer").
enum class TypeEtatAImprimer : int32_t {
    AbsenceEnseignant = 0,
    SeanceRattrapage = 1,
    ReservationSalle = 2,
    ChangementHoraire = 3,
    Autres = 4
};
inline constexpr int32_t NombreEtatsAImprimer = 5;

// The kinds of information a course gives (one text per printed line).
enum class TypeGenreAImprimer : uint8_t {
    TousLesProfesseurs,
    ProfesseurCourant,
    AbsenceProf,
    Diplome,
    Matiere,
    Date,
    Horaire,
    Salle,
    Memo,
    TypeCours,
    Commentaire
};

enum class TypeMarqueurEtat : uint8_t { Vide, Titre, LigneContenu, LigneCommentaire };

// One line of the row table; a new line starts empty.
struct TypeImpressionEtat
{
    uint32_t NumeroLigne = 0;
    TypeMarqueurEtat Marqueur = TypeMarqueurEtat::Vide;
    QString Titre, Contenu, NomProf, Diplome, Matiere, Periode, Place, Salle, Memo, TypeCours;
    bool FinDePage = false;
};

// The lines of one run, in line-number order; the printable reads the line of a rank.
class TTableEtatsParticuliers
{
public:
    int32_t Nombre() const { return int32_t(FLignes.size()); }
    // From 1; an empty line outside the table.
    const TypeImpressionEtat& Ligne(int32_t ARang) const;
    // The new line, numbered after the last one.
    TypeImpressionEtat& Ajouter();
    TypeImpressionEtat* Derniere() { return FLignes.empty() ? nullptr : &FLignes.back(); }
    const std::vector<TypeImpressionEtat>& Lignes() const { return FLignes; }

private:
    std::vector<TypeImpressionEtat> FLignes;
};

// The settings of one kind of notice.
struct TReglagesEtatParticulier
{
    TypeEtatAImprimer Etat = TypeEtatAImprimer::AbsenceEnseignant;
    bool AvecUnCoursParPage = false;
    bool AvecMemo = false;
    bool AvecType = false;
    bool AvecCommentaire = false;
    QString Commentaire{};
    // The print period.
    TypeDomaine Periode{};
};

// A teacher whose absence is printed: a selected row of the teachers' table.
struct TEnseignantAbsent
{
    QString Nom;
    // Its courses, ascending.
    std::vector<uint32_t> Cours;
    // The weeks marked absent in its week editor.
    TypeDomaine Absence;
};

// What the lines read of each course.
class ITextesEtatsParticuliers
{
public:
    ITextesEtatsParticuliers() = default;
    virtual ~ITextesEtatsParticuliers() = default;
    ITextesEtatsParticuliers(const ITextesEtatsParticuliers&) = delete;
    ITextesEtatsParticuliers& operator=(const ITextesEtatsParticuliers&) = delete;

    // The texts of a kind read from the course alone (every teacher, the public, subject, dates
    // within the period, time, rooms, memo, type), for the layout; none for an empty kind.
    virtual QStringList Textes(TypeGenreAImprimer AGenre, uint32_t ACours, bool AUnCoursParPage) = 0;
    // The weeks of the course within the school year (its weeks when placed, else its potential
    // weeks).
    virtual TypeDomaine SemainesCours(uint32_t ACours) = 0;
    // The date texts of those weeks of the course, one per run of consecutive weeks.
    virtual QStringList TextesDates(uint32_t ACours, const TypeDomaine& ASemaines, bool AUnCoursParPage) = 0;
};

// The title of a kind in the one-course-per-page layout, followed by " :".
QString TitreGenreEtat(TypeGenreAImprimer AGenre);

// Every line of the run into ATable (emptied first), ALignesParPage lines a page: for a teacher's
// absence the courses of each teacher in turn, for the other kinds the courses in order. Nothing
// when no course gives a line (the report then has nothing to print).
void RemplirLignesEtatsParticuliers(TTableEtatsParticuliers& ATable, const TReglagesEtatParticulier& AReglages,
                                    const std::vector<uint32_t>& ACours,
                                    const std::vector<TEnseignantAbsent>& AEnseignants,
                                    ITextesEtatsParticuliers& ATextes, int32_t ALignesParPage);

} // namespace orv
