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
