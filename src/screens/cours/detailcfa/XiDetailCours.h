#pragma once
// The lines of the course detail of an apprenticeship hour cell: one line per course the cell
// counts, with the course's two sort values (those of the course lists) and its minutes on the
// cell's weeks. The dialog shows the lines in the order of IndexParValeurTri1_ValeurTri2.
//
//   TXiDetailCours t;
//   t.CreerArticle(TypeDetailCours{cours, tri1, tri2, minutes});
//   t._Courant()->AccederParRang(t.IndexParValeurTri1_ValeurTri2(), 1);
//
// Threads: the user-interface thread only.
//
// Course detail of an apprenticeship hour cell:
// `AfficherDetailCoursRubrique` (sub-family, weeks, resources: none for everyone) opens
// `TFicheDetailCours`, the read-only list of the courses an hour cell of a sub-family of the family
// "CFA" counts; `AfficherMatieresPersoCours` (course) shows `TCadreDetailCoursMatierePerso`, the
// classes, TDs and options that call the course's subject by a name of their own, in a dialog box,
// only when there is one. The apprenticeship teacher lists open the detail for the row's teacher,
// the weekly follow-up for every selected teacher. Decisions:
//
// - **The filling is plain functions** (`RemplissageDetailCours.h`): `RemplirDetailCours` walks the
//   sub-family's memberships of subjects (a membership of another genre is not a subject and is
//   skipped) and each subject's courses through the course table's index by subject, so the work is
//   linear in the courses met; `DomaineCoursPourRessource` (the resource's weeks of a course) and
//   `DureeMoyenneHebdoCoursMobile` (the follow-up's average weekly minutes of a mobile unplaced
//   course, the remainder one minute each on the first potential weeks) live there too.
//
// - **Handed, not global**: what the dialogs read of the user and the display (unplaced courses
//   counted, labels, room sort, colouring, display weeks, size class, whether the weekly follow-up
//   is the current display) is one record, `TParametresDetailCours`, with the column widths per size
//   class and their defaults; `ParametresDetailCoursCourants` fills it from the connected user and
//   `MetriquesAffichage`. The follow-up screen passes its mode to the opener instead of a
//   process-wide flag. The line tables belong to their dialog and frame, not to the process.
//
// - **Two tables of lines**: the dialog's `TXiDetailCours` (unique by course; by the two sort values
//   of the course lists) and the frame's `TXiDetailCoursMatierePerso` (unique by class, so a class
//   met through two relations has one line).
//
// - **Painting keeps the course cursor**: the list's row handlers move the course table to each
//   row's course and put back, at the end of a paint, the article that was current before it.
//
// - A resource's name in the title is trimmed (a teacher without first name ends without blank).
//
// - **Several resources** (teachers selected together in the weekly follow-up): a course counts
//   once, over the weeks in which any of them takes part; the title names them all, separated by
//   commas, and the teachers' column is shown, as without a resource, to tell whose a line is.
//
// - **Not built**: the bold, underlined or italic classes of the classes column (no style flags are
//   given by the class texts yet; the public of the course is shown plain).
//
// - **Build cost**: the public headers (`EcrDetailCours.h`, `RemplissageDetailCours.h`,
//   `ParametresDetailCours.h`) include no Qt Widgets; the form's class is in `internal/`.

#include "data/xi/XiType.h"

#include <cstdint>

namespace orv {

struct TypeDetailCours
{
    uint32_t NumeroCours = 0;
    int32_t ValeurTri1 = 0;
    int32_t ValeurTri2 = 0;
    // Minutes of the course on the weeks counted.
    int32_t CumulEnMn = 0;
};

class TXiDetailCours : public TXiC<TypeDetailCours>
{
public:
    ORV_META_CLASSE_NOMMEE(TXiDetailCours, TXiC<TypeDetailCours>, "TXiDetailCours")
    TXiDetailCours();

    // Unique: a course has one line.
    TIndexComparaison<TypeDetailCours>* IndexParNumeroCours() const { return FIndexParNumeroCours; }
    // ValeurTri1 then ValeurTri2 (signed, ascending); a search of level 1 compares ValeurTri1 only.
    TIndexComparaison<TypeDetailCours>* IndexParValeurTri1_ValeurTri2() const { return FIndexParValeurTri1_ValeurTri2; }

private:
    TIndexComparaison<TypeDetailCours>* FIndexParNumeroCours;
    TIndexComparaison<TypeDetailCours>* FIndexParValeurTri1_ValeurTri2;
};

} // namespace orv
