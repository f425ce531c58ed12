#pragma once
// TParametresTraitement: the processing weeks of the open base, the weeks every course
// operation and evaluation works on. It keeps the weeks selected on a grid; GetDomaine combines
// them with the user's display weeks and the base's locked weeks, read afresh at every call
// from the sources handed in (so a change of the display weeks takes effect at the next call).
//
// The selection counts only for the session kind, only when it holds a valid week, and only
// while the weekly planning is the current display: weeks left selected after the user leaves
// that screen change nothing elsewhere. The result never holds a locked week nor a week outside
// the valid-week mask.
//
//   TParametresTraitement t(sources);
//   t.SetSemaines(selection);
//   TypeDomaine d = t.GetDomaine(TypeSelectionDomaineTraitement::dt_Seance);
//
// Threads: the user-interface thread only.
//
// The processing weeks (`rules/traitement`) read their three inputs (the user's display weeks, the
// base's locked weeks, the current display at level 2) through `ISourcesDomaineTraitement` at every
// call; one `TParametresTraitement` per open base lives in a `TTraitementBaseOuverte` that start-up
// opens after the user's settings are read and closes with the base, and
// `TEnvironnementSolveurTraitement` answers the solver's processing weeks through it. The course
// sheet (`operations/fiche`) is a read model: it reads courses, relations and requests by number
// and never moves a table's current article, and what it asks outside the base (rights,
// protections, display weeks, processing weeks, captions) comes through `IContexteFicheCours`, so a
// test hands in `test::TContexteFicheCoursEssai`. What uses a sheet (`ModeUtilisation`) is a field
// of the sheet rather than a process-wide byte. The evaluation cache takes its evaluator as a
// function (the solver's by default). The four sheets of the loaded base belong to
// `TGestionObjetGraphiqueBaseCharge`, which follows the list of open bases. Walking the mother
// resources of parts when courses are grouped stops at a resource met twice (a class is its own
// mother), and a subtracted course takes along the requested-room rubrics it brought. A multi-room
// resource is computed once per pass from the course relations of the resource and of its rooms,
// counting the rooms in use against the rooms it holds. The placeable-lessons cache
// (`TCacheSeancesPlacables`) is process-wide state: it follows the open base's publisher and the
// opening and closing of bases, and drops only the courses of the resources that constrain a
// changed one (`RessourcesApparentees` with parts and a group's rooms).
// The two refresh events after a course operation are made at their first use and never freed. The
// booking-request operations (`operations/demandes`) take a `TContexteDemandes` (request tables and
// queries, the request service, the connected user, the question asked to him, the lists' refresh),
// so a test hands in the small request tables of `timetable/testing`, a recording service and its
// answers. mother), and a subtracted course takes along the requested-room rubrics it brought. The
// course operations behind the menus (`operations/cours`) run every worker through one frame driven
// by a table of rows (which courses go to the course service, the course-list columns of the
// property and how the sort-needed flag is set, the text when nothing changed); what they need of
// the screens above, the user's settings, the course-list sort, the week editor and the
// placeable-lessons cache comes through the one record `TContexteOperationsCours`, faked by
// `operations/testing/OperationsCoursEssai.h`.
//
// Beside the processing weeks, `rules/traitement` holds the checks the services and start-up call
// on the resource side of courses: how the relations cover a course's weeks
// (`TCouvertureRessourcesCours`, with the repair of mobile courses asked of the course service
// handed in), the codes of part and group links (`TLiensRessourcesCours`) and the group consistency
// of a course (`TGroupesDuCours`, which repairs only when given the course service).
//
// `rules/traitement` also checks a change of a course's weeks before the week edits or the course
// service make it (`TesterModifExistenceCours`, which reads the course and writes nothing) and
// foretells its consequences (`ConsequencesModifExistenceCours`), running the course service and
// the solver inside a simulation transaction of the open base that a guard rolls back on every
// path.

#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeSelectionDomaineTraitement : uint8_t
{
    dt_PeriodeActive, // the user's display weeks
    dt_Seance,        // the weeks selected on the weekly planning, when there are any
};

// The identifier of the weekly planning among the displays of level 2.
inline const QString IdentifiantPlanningHebdomadaire = QStringLiteral("PLANNINGHEBDONG");

// What the processing weeks read at every call: the user's settings, the open base's time
// parameters and the display engine's current display.
struct ISourcesDomaineTraitement
{
    virtual ~ISourcesDomaineTraitement() = default;
    virtual TypeDomaine DomaineAffichage() const = 0;
    virtual TypeDomaine DomaineVerrouillage() const = 0;
    // The identifier of the current display at level 2, empty when none.
    virtual QString IdentifiantAffichageNiveau2() const = 0;
};

class TParametresTraitement
{
public:
    // The sources outlive this object; the selection starts empty.
    explicit TParametresTraitement(const ISourcesDomaineTraitement& ASources) : FSources(ASources) {}

    void Vider() { FSemainesSelectionnes = DomaineVide; }
    // Kept exactly as given (the mask applies when the weeks are read).
    void SetSemaines(const TypeDomaine& ASemainesSelectionnes) { FSemainesSelectionnes = ASemainesSelectionnes; }
    const TypeDomaine& SemainesSelectionnees() const { return FSemainesSelectionnes; }

    TypeDomaine GetDomaine(TypeSelectionDomaineTraitement ASelection) const;

private:
    const ISourcesDomaineTraitement& FSources;
    TypeDomaine FSemainesSelectionnes;
};

} // namespace orv
