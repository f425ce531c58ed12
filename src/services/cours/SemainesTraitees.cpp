/*
 * Applies a caller-supplied write to a course on chosen weeks, splitting the course first when it
 * also has weeks outside them. A change refuses parents and courses that miss the weeks, settles
 * the target course, then calls the writer on it and, on request, on its ancestors. The family
 * variant sends the children that meet the weeks through that same path.
 */
#include "services/cours/SemainesTraitees.h"

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OutilsCours.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

namespace orv {

namespace {

[[noreturn]] void RefuserHorsSemaines(const TypeOptionsSemainesTraitees& AOptions)
{
    if (AOptions.RefusHorsDomaine)
        Refuser<TResultatBaseModificationHorsDomaine>();
    Refuser<TResultatBaseModificationElementImpossible>();
}

} // namespace

uint32_t FractionnerSurSemaines(TServiceCours& AService, uint32_t ACours, const TypeDomaine& ASemaines)
{
    const TypeCours c = AService.BaseXiOV()->XiCours()->Get(ACours);
    // With no week outside the processed ones a split has nothing to leave outside: the course
    // takes the change whole.
    const TypeDomaine semainesFractionnables = (EstPlace(c) || !c.CoursMobile) ? c.DomaineCours : c.DomainePotentiel;
    // Course weeks {3,4} against processed {3,4,5} leave nothing, so the course is kept whole;
    // against {3} they leave {4}, so a split is tried.
    if (Moins(semainesFractionnables, ASemaines).EstVide())
        return ACours;
    uint32_t dans = 0;
    uint32_t hors = 0;
    const IPtr<IResultat> r = AService.Fractionner(ACours, ASemaines, ASemaines.NombreSemaines(), dans, hors);
    // A null result counts as accepted, but the split is used only if it also gave a nonzero
    // number.
    return (!r || !r->GetEstUneErreur()) && dans != 0 ? dans : ACours;
}

uint32_t ChangerSurSemainesTraitees(TServiceCours& AService, uint32_t ACours, const TypeDomaine& ASemaines,
                                    const std::function<void(uint32_t)>& AAffecter,
                                    TypeOptionsSemainesTraitees AOptions)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    const TypeCours c = base.XiCours()->Get(ACours);
    if (c.ParenteCours == TypeParenteCours::CoursPere)
        Refuser<TResultatBaseContexteIncorrect>();
    if ((ASemaines & SemainesDuCours(c)).EstVide())
        RefuserHorsSemaines(AOptions);

    uint32_t cible = ACours;
    const bool mobileNonPlace = c.CoursMobile && c.Place == base.ParametresTemps()->NONPLACE();
    if (!mobileNonPlace) {
        const bool horsPotentiel = (ASemaines & c.DomainePotentiel).EstVide();
        // A placed mobile course is judged on the weeks it occupies: placed in week 5 with
        // potential weeks 1 to 10, it is refused for week 7.
        if (c.Etat == TypeEtatCours::APoser ? horsPotentiel
                                             : (c.CoursMobile ? (ASemaines & c.DomaineCours).EstVide() : horsPotentiel))
            RefuserHorsSemaines(AOptions);
        cible = FractionnerSurSemaines(AService, ACours, ASemaines);
    }
    // After a split the value belongs on the new number, so callers must go on with the returned
    // one.
    AAffecter(cible);
    if (AOptions.PorterAuxPeres) {
        // A child's parent, then that parent's own parent while there is one.
        for (uint32_t n = cible; base.XiCours()->EstFils(n);) {
            const uint32_t pere = base.RequetesCours()->NumeroPere(n);
            // Zero or a self-reference ends the climb, so neither can loop forever.
            if (pere == 0 || pere == n)
                break;
            AAffecter(pere);
            n = pere;
        }
    }
    return cible;
}

void ChangerFilsSurSemainesTraitees(TServiceCours& AService, uint32_t APere, const TypeDomaine& ASemaines,
                                    const std::function<void(uint32_t)>& AAffecter,
                                    TypeOptionsSemainesTraitees AOptions)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    bool unFils = false;
    for (uint32_t fils : base.RequetesCours()->ListeFils(APere)) {
        if ((ASemaines & SemainesDuCours(base.XiCours()->Get(fils))).EstVide())
            continue;
        // Set before the change: a child that meets the weeks but is refused raises its own
        // refusal.
        unFils = true;
        (void)ChangerSurSemainesTraitees(AService, fils, ASemaines, AAffecter, AOptions);
    }
    if (!unFils)
        RefuserHorsSemaines(AOptions);
}

} // namespace orv
