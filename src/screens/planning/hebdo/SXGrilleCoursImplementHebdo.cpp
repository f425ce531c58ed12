/*
 * Builds the hint of a cell from two parts: the slice gives the weeks, and the range and slice
 * together give the day. The day becomes an offset from the first date of the year, which is then
 * formatted over those weeks. A missing context, an empty week set or a value that is not a single
 * day ends in an empty text.
 */
#include "screens/planning/hebdo/SXGrilleCoursImplementHebdo.h"

#include "screens/planning/grille/SXGrilleCours.h"

#include "business/feries/JoursFeries.h"
#include "controls/grillemodele/InfoGrille.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesDomaine.h"

#include <cmath>

namespace orv {

QString TSXGrilleCoursImplementHebdo::ProposerHint(const TSXGrilleCours& AGrille, TypeEtatShift,
                                                   const TypeCelluleMaster& ACellule)
{
    const IContexteGrilleCours* ctx = AGrille.ContexteCours();
    const auto* domaine = dynamic_cast<const IContexteGrilleDomaineStd*>(&AGrille.InfoGrille());
    if (ctx == nullptr || domaine == nullptr || ctx->XiB() == nullptr)
        return {};
    const TypeDomaine semaines = domaine->GetDomaineTranche(ACellule.Tranche);
    if (semaines.EstVide())
        return {};
    const TypeJourOV jour = ctx->GetJourOV(ACellule.Plage, ACellule.Tranche);
    if (!TypeEnsembleJoursOV::EstUnJour(jour))
        return {};
    // Serves both as the origin of the offset and as the base of the formatted date, so the two
    // must stay the same value.
    const TDateTime premiere = ctx->XiB()->ParametresTemps()->PremiereDate();
    // The day's offset from the first day of a week.
    const int32_t decalage =
        int32_t(std::floor(TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, 1, premiere).Valeur() - premiere.Valeur()));
    QString hint = TMethodesDomaineOV::ToStrDateOV(semaines, decalage, decalage, premiere, QStringLiteral("au jjjj dd mmmm"));
    // Equality, not mere overlap: the mention appears only if the day is a holiday in all the
    // weeks of the slice.
    if (DomaineFerieDuJour(*ctx->XiB(), jour, semaines, premiere) == semaines)
        hint += QStringLiteral(" (") + Txt_(u"SupGrilleFerie") + QLatin1Char(')');
    return hint;
}

} // namespace orv
