#pragma once
// IMondeListesEtudiants: what the student lists and the absence lists ask of the open base and
// of the connected user (the student and absence records, the students of promotions, the
// sub-families of the grouping family, the texts of the cells, the user's unfolded student
// rubrics). The program answers it over the open base and the user's settings; tests answer it
// with a small base of their own (MondeListesEtudiantsEssai.h).
//
// Every question about an article that no longer exists answers empty (false, 0, "").
// Threads: the user-interface thread only.
//
// Student and absence list rows:
// The row tables of the student lists (`TAffichageListeEtudiant`), of the student absence list
// (`TAffichageListeAbsenceEleve`) and of the list beside the monthly absence grid
// (`TAffichageListeGrilleAbsenceEleve`) are `TAffichageLignes<T, C>` of `data/lignes`; their
// screens come later. Decisions:
//
// - **One world.** They ask the base and the user through `IMondeListesEtudiants` (students,
//   promotions and their members at a date or over weeks, the grouping family's sub-families, the
//   cells' texts, absences, templates, hours, the user's unfolded student rubrics, which it also
//   records as the shared shape's `IRubriquesDeployees`). Their tests and bench answer it with
//   `MondeListesEtudiantsEssai.h`; the program answers it with `TMondeListesEtudiantsProgramme`
//   (`app/mondes/etudiants`) over the open base, the user's settings as the rules read them
//   (`IParametresUtilisateurClient`: labels and sort fields of the classes, groups and students,
//   display weeks, data filter, current family rank), the user's set of unfolded student rubrics
//   (`RubriquesDeployeesDeFamilleCourante[GF_Eleves]`, written as the lists fold) and the students'
//   visibility of the user's settings file. Start-up's `CreerMondeListesEtudiants` makes that world
//   when a base has opened and frees it before the base closes (after the free-room search's); the
//   screens of the student lists take it from there
//   (`TApplicationRiredivod::EcransListesEtudiants`).
//
// - **Small student rows.** A student row keeps its numbers, its names' collation keys, the keys or
//   numbers of its two sort columns and a few number values (about 250 bytes); the student copy and
//   the texts of the shown columns (`TypeAffichageEtudiantDessine`, read through `Affiche()`) are
//   made when the row is first drawn and shared by the copies of the row, a change writing a new
//   block. A text sort column keeps only its key until the row is drawn. Rows used to copy the whole
//   student record and some twenty texts (1.3 KB each).
//
// - **Columns.** The student columns (`TypeColonneEleve`, `ColonnesEleve.h`) are this library's; the
//   two absence lists use the catalogue's enumerations (`presentation/colonnes`) and the message
//   media of `timetable/requetes`, so the stored column names stay those of the catalogue.
//
// - **Student order stored as line numbers.** The student list's sort index compares `FNumeroLigne`,
//   a key spaced by 65,536 from one row to the next when the whole order is numbered (rubric
//   headings, the heading of rubric 0 last, the two sort columns, last and first names, article
//   number). An update notes the rows it makes or changes in their sort values; the numbering then
//   takes them out of the order and finds each its place among the others by a binary search, giving
//   it a key between its neighbours', so that updating m rows of n costs m log n comparisons and the
//   others keep their keys (folded rows included, so a row made or changed under a folded heading is
//   in its place when the heading opens). A change of the whole order (sort columns, a refill), many
//   changed rows (over an eighth) or two neighbours without room between their keys number every row
//   again, after a check of the whole order. The update also notes only the rows of its students and
//   the headings before its first write, and computes the visibility of the rows it touched and of
//   those under the headings it unfolded. Edit mode leaves the keys alone until it ends; the rows
//   changed meanwhile are placed by the next update.
//
// - **Rubric names in the rows.** A row under a heading keeps the collation key of its heading's
//   name (`CleRubrique`), written again when the sub-family is renamed, so that the comparisons of
//   an index never look another row up.
//
// - **Text sort values are collation keys** computed when the value is (`CleTriTexte.h`): the
//   student rows keep one per text sort column, the absence rows one for their sort column.
//
// - **What the two absence lists share** is `TAffichageAbsencesEleve<T, C>`
//   (`AffichageAbsencesEleve.h`) over `TextesAbsenceEleve.h`: the absence fields of a row, the hours
//   (once per row; zero is "    -" in the absence list and "00h00" beside the grid), the template
//   texts and hints, the selection by absences, the absences shown and the four questions of the
//   mailing screens. Edit mode is the shared shape's frozen ranks.
//
// - **A failed update** of the student list restores the selection (through a family selection, so
//   each student keeps the rubric it was selected under), the visibility and the numbering before
//   the failure goes on.
//
// - **Build cost**: the headers include `data/lignes`, the catalogue's column headers and the domain
//   records; the message media stay an opaque enumeration in the headers.
//
// - **Speed** (`bench/ListesEtudiants_bench.cpp`): see docs/measured.md.

#include "data/lignes/AffichageLignes.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/DateTime.h"
#include "screens/listes/etudiants/ColonnesEleve.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// Hours of courses, and of compulsory-attendance courses, an absence made the student miss (as
// durations: days and their fractions).
struct TypeHeuresAbsenceEleve
{
    TDateTime HCours;
    TDateTime HOblig;
};

class IMondeListesEtudiants : public IRubriquesDeployees
{
public:
    // ---- students

    // The student record; false when the student does not exist.
    virtual bool Eleve(uint32_t ANumero, TypeEleve& AEleve) const = 0;
    // The students whose record is extracted (or not), among those the user may see.
    virtual std::vector<uint32_t> ElevesSelonExtraction(bool AExtraits) const = 0;
    // The student's name as the user's label setting formats it (list form).
    virtual QString NomEtudiant(uint32_t ANumero) const = 0;
    // Today held within the school year: the reference date of the texts that depend on one.
    virtual TDateTime DateDuJour() const = 0;

    // ---- promotions

    virtual bool EstUnGroupe(uint32_t ARessource) const = 0;
    virtual std::vector<uint32_t> ComposantesDuGroupe(uint32_t AGroupe) const = 0;
    virtual std::vector<uint32_t> ElevesDeRessource(uint32_t ARessource) const = 0;
    virtual bool ElevePresentDansLaPromoALaDate(uint32_t AEleve, uint32_t APromo, TDateTime ADate) const = 0;
    virtual std::vector<uint32_t> ElevesDeRessourceDansLeDomaine(uint32_t ARessource,
                                                                 const TypeDomaine& ADomaine) const = 0;

    // ---- rubrics

    // The number of the family of that ident; 0 when none.
    virtual uint32_t NumeroFamilleDIdent(uint32_t AIdent) const = 0;
    // The sub-families of that family the student belongs to (empty when none).
    virtual std::vector<uint32_t> SousFamillesDEleve(uint32_t AFamille, uint32_t AEleve) const = 0;
    // The sub-family's current name; empty when it does not exist.
    virtual QString NomSousFamille(uint32_t ASousFamille) const = 0;
    // Whether the rubric is in the user's set of unfolded student rubrics
    // (DefinirDeployee writes that set).
    virtual bool RubriqueDeployee(uint32_t ARubrique) const = 0;

    // ---- cells of the student lists

    // The text of a text column of the student list (classes, parts and options at ADate,
    // groups, majority, civility, sub-families in the user's current family, owner's name,
    // user profile, masked password, birth date).
    virtual QString TexteEleve(TypeColonneEleve AColonne, uint32_t AEleve, TDateTime ADate) const = 0;
    // The student belongs to no class, no part and no option (at any date).
    virtual bool EleveSansClasseNiPartie(uint32_t AEleve) const = 0;
    virtual uint32_t NombreClassesDeLEleve(uint32_t AEleve) const = 0;
    virtual uint32_t NombreTDsDeLEleve(uint32_t AEleve) const = 0;
    virtual uint32_t NombreOptionsDeLEleve(uint32_t AEleve) const = 0;
    // Days of presence over the user's display week set; weeks of presence over the year.
    virtual int32_t NombreJoursDePresence(uint32_t AEleve) const = 0;
    virtual TypeDomaine DomaineDePresence(uint32_t AEleve) const = 0;
    // The hint of one week of the presence strip: the week and its dates, then the student's
    // hours of lessons that week when he has some.
    virtual QString TexteSemainePresence(uint32_t AEleve, uint32_t ASemaine) const = 0;
    virtual bool EleveEstVisible(uint32_t AEleve) const = 0;
    // The student's last entry (exit) date in the promotion, and its text.
    virtual TDateTime DerniereDateEntree(uint32_t AEleve, uint32_t APromo) const = 0;
    virtual TDateTime DerniereDateSortie(uint32_t AEleve, uint32_t APromo) const = 0;
    virtual QString StrDerniereDateEntree(uint32_t AEleve, uint32_t APromo) const = 0;
    virtual QString StrDerniereDateSortie(uint32_t AEleve, uint32_t APromo) const = 0;
    // Whether a copy of a user (of a user group) of the base still stands for one of the users
    // file.
    virtual bool CopieUtilisateurExiste(uint32_t ACopie) const = 0;
    virtual bool CopieGroupeDeCopieUtilisateurExiste(uint32_t ACopie) const = 0;

    // ---- absences

    virtual bool AbsenceEleve(uint32_t ANumero, TypeAbsenceEleve& AAbsence) const = 0;
    // The absences from the first week of ADomaine at APlaceDebut to its last week at
    // APlaceFin, of one student (AEleve not 0) or of every one; sorted.
    virtual std::vector<uint32_t> AbsencesSurDomaine(const TypeDomaine& ADomaine, uint32_t APlaceDebut,
                                                     uint32_t APlaceFin, uint32_t AEleve) const = 0;
    // The absences of the student from week ASemaineDebut at APlaceDebut to week ASemaineFin
    // at APlaceFin.
    virtual std::vector<uint32_t> AbsencesDEleveSurPeriode(uint32_t AEleve, uint32_t ASemaineDebut,
                                                           uint32_t APlaceDebut, uint32_t ASemaineFin,
                                                           uint32_t APlaceFin) const = 0;
    // The student passes the user's data filtering.
    virtual bool EleveVisibleSelonFiltrage(uint32_t AEleve) const = 0;
    // The names of the student's promotions.
    virtual QString PromotionsDeLEleve(uint32_t AEleve) const = 0;
    // The text of the span from (week, place) to (week, place), and the moment it starts.
    virtual QString TexteIntervalle(uint32_t ASemaineDebut, uint32_t APlaceDebut, uint32_t ASemaineFin,
                                    uint32_t APlaceFin, TDateTime& ADebut) const = 0;
    virtual TypeHeuresAbsenceEleve HeuresAbsence(uint32_t AAbsence) const = 0;
    // The label of a letter (SMS) template; empty when there is none.
    virtual QString LibelleLettreType(uint32_t ANumero) const = 0;
    virtual QString LibelleSMSType(uint32_t ANumero) const = 0;
};

} // namespace orv
