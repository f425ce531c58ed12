/*
 * Gives the hint of a course grid cell: the holiday text when the cell's day is a public holiday
 * in every week its slice shows, an empty string otherwise. The view's method hands over to the
 * static one, which reads what it needs from the grid passed in.
 */
#include "screens/planning/emploidutemps/SXGrilleCoursOZM.h"

#include "business/feries/JoursFeries.h"
#include "controls/grillemodele/InfoGrille.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

QString TSXGrilleCoursOZM::ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const
{
    return TSXGrilleCoursImplementOZM::ProposerHint(*this, AShift, ACellule);
}

QString TSXGrilleCoursImplementOZM::ProposerHint(const TSXGrille& AGrille, TypeEtatShift, const TypeCelluleMaster& ACellule)
{
    const auto* semaines = dynamic_cast<const IContexteGrilleDomaineStd*>(&AGrille.InfoGrille());
    const auto* commune = dynamic_cast<const TInfoCommuneGrilleCours*>(AGrille.InfoGrille().InfoCommune());
    if (semaines == nullptr || commune == nullptr || commune->XiB() == nullptr)
        return {};
    const TypeDomaine domaine = semaines->GetDomaineTranche(ACellule.Tranche);
    // Without this exit an empty week set could equal an equally empty set of holidays below, and
    // a slice with no week would show the text.
    if (domaine.EstVide())
        return {};
    const TypeJourOV jour = commune->GetJourOV(ACellule.Plage, ACellule.Tranche);
    const TypeDomaine feries =
        DomaineFerieDuJour(*commune->XiB(), jour, domaine, commune->XiB()->ParametresTemps()->PremiereDate());
    return feries == domaine ? Txt_(u"SupGrilleFerie") : QString();
}

} // namespace orv
