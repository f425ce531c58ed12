/*
 * Builds and evaluates the workload limits of a resource: hours per day or per week, days of
 * presence in the year, days and half-days worked in a week. Each meta class walks the evaluated
 * resources and creates a constraint where a limit is set. A constraint is reset by Initialiser,
 * fed cousin by cousin through the Contribuer methods, closed by Finaliser, then asked for its
 * causes place by place in CalculerDiagnostic. The hour and half-day limits keep totals for the
 * whole evaluation and subtract, on a copy, what is withdrawn at the place asked. The yearly limit
 * also hands out a week evaluator, which writes its refusals back into the constraint.
 */
#include "solver/familles/ContraintesCharge.h"

#include "business/parcours/OperationsDomaine.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <array>
#include <algorithm>
#include <bit>

namespace orv {

namespace {

using G = TypeGenreRessource;

bool GenreAChargeHoraire(G AGenre)
{
    return AGenre == G::Professeur || AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option;
}

// A class counts only the courses of classes.
bool CousinDeClassePourClasse(const TRessourceEvaluee* ARessource, const TCousinage& ACousinage)
{
    // The evaluated resource is cast without a check, so it must be a TRessourceEvalueeOV. The
    // cousin's resource is tested instead: one that is null or of another type is refused for a
    // class.
    const auto* r = static_cast<const TRessourceEvalueeOV*>(ARessource);
    if (r->Genre() != G::Classe)
        return true;
    const auto* q = dynamic_cast<const TRessourceOV*>(ACousinage.RessourceCousine);
    return q && q->FContenu.Genre == G::Classe;
}

// AChamp selects the limit field read on each resource, so the daily and weekly families share
// this loop. A limit of zero means no limit, and no constraint is created. Only resources of
// category cParSuperposition are kept.
template <class TContrainteHoraire>
TypeListeContraintes GenererHoraires(TContexteEval& AContexte, uint32_t TypeRessource::*AChamp)
{
    TypeListeContraintes l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        const auto* ov = static_cast<const TRessourceEvalueeOV*>(r);
        if (r->GetCategorie() == TypeCategorieCousinage::cParSuperposition && GenreAChargeHoraire(ov->Genre())
            && ov->FContenu.*AChamp != 0)
            TMetaContrainte::AjouterContrainteAListe(FairePossede<TContrainteHoraire>(AContexte, r), l);
    }
    return l;
}

// Per day of the week, the weeks whose mask has the day's bit.
std::array<TypeDomaine, 32> SemainesParJour(const TCumul& ACumul, int32_t ANbJours)
{
    // Turns a mask of days per week into a set of weeks per day. With 5 days, a week 3 whose mask
    // is binary 00101 puts week 3 in d[0] and d[2].
    std::array<TypeDomaine, 32> d{};
    // Shifting a 32-bit value by 32 is undefined, hence the separate case for 32 days or more. A
    // negative count gives an empty mask. Bits beyond the grid's days are dropped here.
    const uint32_t jours = ANbJours >= 32 ? 0xFFFFFFFFu : (1u << uint32_t(std::max(ANbJours, 0))) - 1u;
    PourChaqueSemaineDe(ACumul.Domaine, [&](uint32_t w) {
        for (uint32_t masque = uint32_t(ACumul.Semaine(w)) & jours; masque != 0; masque &= masque - 1)
            d[size_t(std::countr_zero(masque))].FValeur |= uint64_t(1) << w;
    });
    return d;
}

// Counts distinct pairs of day and week, which is the number of days of presence over the year:
// Monday in weeks 1 and 2 plus Tuesday in week 1 gives 3.
int32_t SommeJours(const std::array<TypeDomaine, 32>& AD, int32_t ANbJours)
{
    int32_t s = 0;
    for (int32_t n = 0; n < ANbJours && n < 32; ++n)
        s += int32_t(AD[size_t(n)].NombreSemaines());
    return s;
}

} // namespace

TContrainteHoraireRessource::~TContrainteHoraireRessource() = default;

void TContrainteHoraireRessource::Initialiser()
{
    // The recorded cousins, the totals and the counts must be reset together: totals left from an
    // earlier evaluation would be corrected with the withdrawals of other cousins.
    TContrainteSeuilStd::Initialiser();
    FCousins = TCousinsHorsGenantsDirects();
    FTotaux.clear();
    FNombres.clear();
}

bool TContrainteHoraireRessource::AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance)
{
    return TContrainteSeuilStd::AccepterCousinage(ACousinage, ADependance) && CousinDeClassePourClasse(FRessource, ACousinage);
}

void TContrainteHoraireRessource::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    // A negative zone marks a cousin that impacts no place; it is neither recorded nor counted.
    const int32_t zone = ZoneCousin(ACousinage);
    if (zone < 0)
        return;
    // Recorded before the contribution is known, so a cousin that contributes zero still takes
    // part in the tests on kept cousins and can be listed as a blocker.
    FCousins.Ajouter(ACousinage, zone);
    // The tables grow to the highest zone met. A zone past their end has received no cousin, which
    // CalculerDiagnostic relies on for its bounds test.
    if (size_t(zone) >= FTotaux.size()) {
        FTotaux.resize(size_t(zone) + 1, TypeIntegerParSemaine{});
        FNombres.resize(size_t(zone) + 1, TypeIntegerParSemaine{});
    }
    const int32_t contribution = ContributionCousin(ACousinage);
    if (contribution == 0)
        return;
    // Weeks run from 1 to 52 and the arrays from 0, hence w - 1 throughout.
    PourChaqueSemaineDe(ACousinage.DomaineCousinage, [&](uint32_t w) {
        FTotaux[size_t(zone)][size_t(w - 1)] += contribution;
        ++FNombres[size_t(zone)][size_t(w - 1)];
    });
}

bool TContrainteHoraireRessource::Finaliser()
{
    // Needs every cousin to be recorded already: it prepares, for each place, the withdrawals that
    // CalculerDiagnostic reads through Retraits.
    FCousins.Corriger(*FContexte, FContexte->FGrilleEval, ZoneDePlace());
    return FCousins.UnePlaceGardeUnCousin();
}

void TContrainteHoraireRessource::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    if (!FCousins.UnCousinGardeUneSemaine(ACoord))
        return;
    const int32_t zone = ZoneDePlace()(ACoord);
    if (zone < 0 || size_t(zone) >= FTotaux.size())
        return;
    // Copies, because the withdrawals below hold for this place alone and the shared totals serve
    // the other places of the zone.
    TypeIntegerParSemaine cumul = FTotaux[size_t(zone)];
    TypeIntegerParSemaine nombres = FNombres[size_t(zone)];
    const std::vector<TCousinage*>& cousins = FCousins.Cousins();
    for (const TCousinsHorsGenantsDirects::TypeRetrait& r : FCousins.Retraits(ACoord)) {
        // The contribution must equal the one added in ContribuerCousinageFixe, and zero is
        // skipped as it was there; otherwise the totals and the counts would no longer balance.
        const int32_t contribution = ContributionCousin(*cousins[size_t(r.Cousin)]);
        if (contribution == 0)
            continue;
        PourChaqueSemaineDe(r.Semaines, [&](uint32_t w) {
            cumul[size_t(w - 1)] -= contribution;
            --nombres[size_t(w - 1)];
        });
    }
    // The weeks that received a duration at this place, and the highest count.
    TypeDomaine domaine;
    // The highest count only serves to leave early, before looking at the weeks one by one. It
    // covers all the weeks fed here, including those outside the diagnosis.
    int32_t cumulMax = 0;
    for (uint32_t w = 1; w <= 52; ++w)
        if (nombres[size_t(w - 1)] > 0) {
            domaine.Ajouter(w);
            cumulMax = std::max(cumulMax, cumul[size_t(w - 1)]);
        }
    const TypeDomaine d = ADiagCible.DomaineDiag() & domaine;
    if (d.EstVide())
        return;
    // The threshold is negative when the evaluated course alone is longer than the limit. Raised
    // to zero, it makes any week with a positive count a fault, while a week with no count reports
    // nothing.
    const int32_t seuil = std::max(FSeuil, 0);
    if (seuil >= cumulMax)
        return;
    // The comparison is strict: with a threshold of 6, a week at 6 passes and a week at 7 is
    // reported.
    TypeDomaine depasse;
    PourChaqueSemaineDe(d, [&](uint32_t w) {
        if (cumul[size_t(w - 1)] > seuil)
            depasse.Ajouter(w);
    });
    if (depasse.EstVide())
        return;
    TypeElementDiagnostic e;
    e.Ressource = FRessource;
    e.Symptome = SymptomeDiagnostic();
    e.Domaine = depasse;
    const int32_t ref = ADiagCible.Ajouter(e);
    // The blockers newest first, each with the weeks it counts here.
    for (int32_t i = int32_t(cousins.size()) - 1; i >= 0; --i) {
        // A cousin of another zone had no part in this total, so it is not a blocker here.
        if (FCousins.Zone(i) != zone)
            continue;
        const TypeDomaine semaines = FCousins.SemainesA(ACoord, i);
        if (!semaines.EstVide())
            ADiagCible.AjouterGenant(ref, cousins[size_t(i)]->NumeroCousin, semaines,
                                     ContributionCousin(*cousins[size_t(i)]));
    }
}

namespace {

// One zone per day: all the places of a day share the same total.
int32_t ZoneDuJour(const TypeCoordGrille& ACoord)
{
    return ACoord.Jour;
}

// A single zone for the whole grid, matching the 0 returned by ZoneCousin in the weekly family.
int32_t ZoneDeLaSemaine(const TypeCoordGrille&)
{
    return 0;
}

} // namespace

int32_t TContrainteMaxHoraireJourRessource::CalculerSeuil()
{
    // What the cousins may already use while the course still fits. With a limit of 8 places and a
    // course of 2, the threshold is 6: 6 + 2 reaches the limit, 7 + 2 passes it.
    return int32_t(RessourceOV()->FContenu.MaxHeuresJour) - FContexte->FDureeEvaluee;
}

int32_t TContrainteMaxHoraireJourRessource::ZoneCousin(const TCousinage& ACousin) const
{
    // A cousin whose impacted grid is empty gets -1 and is ignored. The day used otherwise must be
    // the same index that ZoneDuJour gives for a place.
    return GrilleImpactee(ACousin).EstVide() ? -1 : ACousin.CoordCousin.Jour;
}

TCousinsHorsGenantsDirects::TypeZoneDePlace TContrainteMaxHoraireJourRessource::ZoneDePlace() const
{
    return &ZoneDuJour;
}

int32_t TContrainteMaxHoraireSemaineRessource::CalculerSeuil()
{
    return int32_t(RessourceOV()->FContenu.MaxHeuresHebdo) - FContexte->FDureeEvaluee;
}

TypeGrille TContrainteMaxHoraireSemaineRessource::GrilleImpactee(const TCousinage&) const
{
    // The cousin's own day does not matter for a weekly total, so the whole evaluation grid is
    // impacted. ZoneCousin then returns -1 only if that grid is empty.
    return FContexte->FGrilleEval;
}

int32_t TContrainteMaxHoraireSemaineRessource::ZoneCousin(const TCousinage& ACousin) const
{
    return GrilleImpactee(ACousin).EstVide() ? -1 : 0;
}

TCousinsHorsGenantsDirects::TypeZoneDePlace TContrainteMaxHoraireSemaineRessource::ZoneDePlace() const
{
    return &ZoneDeLaSemaine;
}

const TMetaContrainteMaxHoraireJourRessource& TMetaContrainteMaxHoraireJourRessource::Classe()
{
    static const TMetaContrainteMaxHoraireJourRessource classe;
    return classe;
}

TypeListeContraintes TMetaContrainteMaxHoraireJourRessource::GenererContraintes(TContexteEval& AContexte) const
{
    return GenererHoraires<TContrainteMaxHoraireJourRessource>(AContexte, &TypeRessource::MaxHeuresJour);
}

const TMetaContrainteMaxHoraireSemaineRessource& TMetaContrainteMaxHoraireSemaineRessource::Classe()
{
    static const TMetaContrainteMaxHoraireSemaineRessource classe;
    return classe;
}

TypeListeContraintes TMetaContrainteMaxHoraireSemaineRessource::GenererContraintes(TContexteEval& AContexte) const
{
    return GenererHoraires<TContrainteMaxHoraireSemaineRessource>(AContexte, &TypeRessource::MaxHeuresHebdo);
}

// Both counters have a single slot, index 0, since presence does not depend on the place
// evaluated. One holds every counted presence, the other the course's own sessions within the
// evaluated weeks.
TContrainteMaxPresenceAnnuelle::TContrainteMaxPresenceAnnuelle(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                               int32_t ASeuilJours)
    : TContrainteCousins(AContexte, ARessource),
      FSeuilJours(ASeuilJours),
      FPresenceJours(TCumuls::CreateSansDetails(1, ARessource)),
      FPresenceSeancesSoiMeme(TCumuls::CreateSansDetails(1, ARessource))
{
}

TContrainteMaxPresenceAnnuelle::~TContrainteMaxPresenceAnnuelle() = default;

TypeDependancesCousinages TContrainteMaxPresenceAnnuelle::DependancesGerees() const
{
    using D = TypeDependanceCousinage;
    // The yearly total needs more than the evaluated weeks, hence the out-of-domain cousins,
    // including the course itself.
    return {D::cFixe, D::cSynchrone, D::cHorsDomaine, D::cHorsDomaineSelf};
}

void TContrainteMaxPresenceAnnuelle::Initialiser()
{
    TContrainteCousins::Initialiser();
    // Clears the refusal left by the week evaluator, whose symptom is what CalculerDiagnostic
    // tests before adding it.
    FDiagSpecial = TypeElementDiagnostic();
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    // The same at every place: one counter, and the cousin is not recorded per place (the
    // diagnosis names no blocker).
    const int32_t masque = int32_t(1u << uint32_t(ACousinage.CoordCousin.Jour & 31));
    // Masks are joined by union, so two cousins on the same day of the same week count one day.
    if (!FContexte->FGrilleEval.EstVide())
        FPresenceJours->DisjonctionCumul(0, ACousinage, ACousinage.DomaineCousinage, masque);
    // The table per day is derived from the counter and must be rebuilt after each contribution.
    FPresenceParJourCalculee = false;
}

void TContrainteMaxPresenceAnnuelle::ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf)
{
    // The evaluated course outside the evaluated weeks stands at its current place, if any.
    if (ACousinage.CoordCousin.EstNulle())
        return;
    const int32_t masque = int32_t(1u << uint32_t(ACousinage.CoordCousin.Jour & 31));
    // For the course itself, the evaluated weeks it already occupies are kept apart. They count
    // only if the course stays there, which EstFaisable decides according to the weeks being
    // taken.
    const TypeDomaine soiMeme =
        AEstSelf ? FContexte->FDomaineEvalue & static_cast<const TCousinageOV&>(ACousinage).FContenuCours.DomaineCours
                 : DomaineVide;
    if (FContexte->FGrilleEval.EstVide())
        return;
    FPresenceJours->DisjonctionCumul(0, ACousinage, ACousinage.DomaineCousinage, masque);
    if (AEstSelf)
        FPresenceSeancesSoiMeme->DisjonctionCumul(0, ACousinage, soiMeme, masque);
    FPresenceParJourCalculee = false;
}

const TContrainteMaxPresenceAnnuelle::TypeSemainesParJour* TContrainteMaxPresenceAnnuelle::PresenceParJour() const
{
    // No counter means that no presence was recorded; callers then find nothing to refuse or
    // report.
    const TCumul* cumul = FPresenceJours->GetCumul(0);
    if (!cumul)
        return nullptr;
    // Built on the first request after a contribution, then reused for every place and every week
    // tested.
    if (!FPresenceParJourCalculee) {
        FPresenceParJour = SemainesParJour(*cumul, FContexte->GrilleMaster().FNbJours);
        FPresenceParJourCalculee = true;
    }
    return &FPresenceParJour;
}

bool TContrainteMaxPresenceAnnuelle::EstFaisable(const TypeCoordGrille& ACoord, const TypeDomaine& ASemaines,
                                                 bool AAvecDomaineResidu) const
{
    // Weeks in which the resource is not present add no day. If none is left, the choice is
    // feasible whatever the total.
    const TypeDomaine x = ASemaines & FRessource->DomainePresence;
    const TypeSemainesParJour* presence = FContexte->FGrilleEval.Contient(ACoord) ? PresenceParJour() : nullptr;
    if (x.EstVide() || !presence)
        return true;
    const int32_t nbJours = FContexte->GrilleMaster().FNbJours;
    TypeSemainesParJour d = *presence;
    // With the residue, the course keeps its current place in its own weeks that are not in x, and
    // those days count too. Narrowing the domain of the copy is enough to drop the moved weeks, as
    // SemainesParJour only walks that domain.
    if (AAvecDomaineResidu)
        if (const TCumul* soi = FPresenceSeancesSoiMeme->GetCumul(0)) {
            TCumul hors;
            hors.SetCumul(*soi);
            hors.Domaine = DifferenceDomaines(soi->Domaine, x);
            const std::array<TypeDomaine, 32> e = SemainesParJour(hors, nbJours);
            for (int32_t n = 0; n < nbJours && n < 32; ++n)
                d[size_t(n)] = UnionDomaines(d[size_t(n)], e[size_t(n)]);
        }
    // Measured after the residue is added, so that only the days brought by x can cause a refusal.
    const int32_t avant = SommeJours(d, nbJours);
    const size_t jour = size_t(ACoord.Jour & 31);
    d[jour] = UnionDomaines(d[jour], x);
    const int32_t apres = SommeJours(d, nbJours);
    // Both conditions are needed. With a limit of 100 and 100 days used, a week on a day already
    // worked stays at 100 and passes, while a new day gives 101 and is refused. A teacher already
    // at 103 can still take weeks that add no day.
    return !(apres > FSeuilJours && apres > avant);
}

void TContrainteMaxPresenceAnnuelle::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    const TypeSemainesParJour* parJour = FContexte->FGrilleEval.Contient(ACoord) ? PresenceParJour() : nullptr;
    if (!parJour)
        return;
    const int32_t nbJours = FContexte->GrilleMaster().FNbJours;
    const TypeSemainesParJour& d = *parJour;
    // Set when the week evaluator left a refusal in FDiagSpecial.
    const bool special = FDiagSpecial.Symptome == TypeSymptome::DMaxJoursAnnuelsRessource;
    // Once the limit is reached, any single new day would pass it, so the cause can be given
    // without trying weeks. Below it, weeks may fit alone and not together, which is left to the
    // evaluator.
    if (SommeJours(d, nbJours) >= FSeuilJours) {
        const auto& contexte = static_cast<const TContexteEvalCours&>(*FContexte);
        // Evaluated weeks outside the course's DomainePotentiel are kept even where the resource
        // is not present.
        const TypeDomaine presence = UnionDomaines(
            FRessource->DomainePresence,
            DifferenceDomaines(FContexte->FDomaineEvalue, contexte.FContenuCoursEvalue.DomainePotentiel));
        // Weeks in which this day is already worked are removed: taking them adds no day.
        const TypeDomaine h = DifferenceDomaines(ADiagCible.DomaineDiag() & presence, d[size_t(ACoord.Jour & 31)]);
        if (h.EstVide())
            return;
        TypeElementDiagnostic e;
        e.Ressource = FRessource;
        e.Symptome = TypeSymptome::DMaxJoursAnnuelsRessource;
        e.Domaine = h;
        ADiagCible.Ajouter(e);
    }
    if (special)
        ADiagCible.Ajouter(FDiagSpecial);
}

Possede<TEvaluateurDomaine> TContrainteMaxPresenceAnnuelle::GetEvaluateurDomaine()
{
    // The evaluator keeps a pointer to this constraint and writes into it, so it must not outlive
    // it.
    return FairePossede<TEvaluateurDomaineMaxPresenceAnnuelle>(*this);
}

TypeCategoriesContraintes TContrainteMaxPresenceAnnuelle::GetCategories() const
{
    TypeCategoriesContraintes c;
    // The verdict on a week depends on the other weeks taken with it, so the weeks cannot be
    // judged independently.
    c.Inclure(TypeCategorieContrainte::cCategorieContrainteInterSemaine);
    return c;
}

void TEvaluateurDomaineMaxPresenceAnnuelle::Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine&)
{
    // Starts a new place: the refusals gathered for the previous one are forgotten, and everything
    // counts as refused until a week is accepted.
    FCoord = ACoord;
    FSemainesRefusees = DomaineVide;
    FToutRefuse = true;
}

TypeAcceptationSemaine TEvaluateurDomaineMaxPresenceAnnuelle::AccepterSemaine(int32_t ASemaine, bool AAvecDomaineResidu,
                                                                             const TypeDomaine& ADomaineSupp)
{
    // The week is tested together with those of ADomaineSupp. With a limit of 100 and 99 days
    // used, week 5 alone passes at 100, but week 6 tested with week 5 gives 101 and is refused.
    TypeDomaine x = ADomaineSupp;
    x.Ajouter(uint32_t(ASemaine));
    if (FContrainte->EstFaisable(FCoord, x, AAvecDomaineResidu)) {
        FToutRefuse = false;
        return TypeAcceptationSemaine::cSemaineAcceptee;
    }
    FSemainesRefusees.Ajouter(uint32_t(ASemaine));
    return TypeAcceptationSemaine::cSemaineRefusee;
}

void TEvaluateurDomaineMaxPresenceAnnuelle::CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste)
{
    // Reports only when no week was accepted since Initialiser and at least one of the tested
    // weeks was refused. The result goes into the constraint, where CalculerDiagnostic picks it
    // up.
    const TypeDomaine refusees = ADomaineTeste & FSemainesRefusees;
    if (!FToutRefuse || refusees.EstVide())
        return;
    FContrainte->FDiagSpecial.Ressource = FContrainte->Ressource();
    FContrainte->FDiagSpecial.Symptome = TypeSymptome::DMaxJoursAnnuelsRessource;
    FContrainte->FDiagSpecial.Domaine = refusees;
}

const TMetaContrainteMaxPresenceAnnuelle& TMetaContrainteMaxPresenceAnnuelle::Classe()
{
    static const TMetaContrainteMaxPresenceAnnuelle classe;
    return classe;
}

TypeListeContraintes TMetaContrainteMaxPresenceAnnuelle::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        const auto* ov = static_cast<const TRessourceEvalueeOV*>(r);
        // A maximum of zero or less means no yearly limit.
        if (ov->Genre() != G::Professeur || ov->FContenu.JoursParAnMaximum <= 0)
            continue;
        // Handling these dependences in the constraint is not enough: the resource must also ask
        // for them, or the days outside the evaluated weeks would be absent from the total.
        r->AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaine);
        r->AjouterDependanceCousinage(TypeDependanceCousinage::cHorsDomaineSelf);
        AjouterContrainteAListe(
            FairePossede<TContrainteMaxPresenceAnnuelle>(AContexte, r, ov->FContenu.JoursParAnMaximum), l);
    }
    return l;
}

TContrainteDJT::TContrainteDJT(TContexteEval& AContexte, TRessourceEvaluee* ARessource, int32_t ASeuilJour,
                               int32_t ASeuilDemiJour)
    : TContrainteCousins(AContexte, ARessource), FSeuilJour(ASeuilJour), FSeuilDemiJour(ASeuilDemiJour)
{
    const TParametresDemiPension* dp = Base().DemiPension();
    // With an active, non-empty midday interval, the morning ends at its start and the afternoon
    // begins after its last place, hence the + 1. Otherwise a single place separates the two
    // halves.
    if (dp->Activation() && dp->Debut() < dp->Fin()) {
        FDebutMidi = int32_t(dp->Debut());
        FApresFinMidi = int32_t(dp->Fin()) + 1;
    } else {
        FDebutMidi = int32_t(dp->PlaceDemiJournee());
        FApresFinMidi = FDebutMidi;
    }
}

TContrainteDJT::~TContrainteDJT() = default;

void TContrainteDJT::Initialiser()
{
    // FMasquesCousins is indexed by the cousin numbers of FCousins, so both restart from empty
    // together, along with the counts per bit.
    TContrainteCousins::Initialiser();
    FCousins = TCousinsHorsGenantsDirects();
    FMasquesCousins.clear();
    FPresence = {};
    FNombresParBit = {};
}

int32_t TContrainteDJT::MasqueDemiJournees(const TypeCoordGrille& ACoord, int32_t ADuree) const
{
    const int32_t h = ACoord.Horaire;
    // With a midday from 8 to 11, FApresFinMidi is 12. A course at 4 lasting 2 gives 4 + 2 = 6,
    // day and morning. At 12 it gives 4 + 1 = 5, day and afternoon. At 9 it ends within midday and
    // gives 4, the day alone.
    const int32_t bits = 4 + (h <= FDebutMidi ? 2 : 0) + (h + ADuree > FApresFinMidi ? 1 : 0);
    // Three bits per day, with the day held to 0 to 7, keep the mask within the 24 bits of
    // BitsMasque.
    return bits << (3 * (ACoord.Jour & 7));
}

void TContrainteDJT::CompterJoursEtDemiJours(int32_t AMasque, int32_t& AJours, int32_t& ADemiJours) const
{
    // Day n: bit 3n + 2 the day, 3n + 1 the morning, 3n the afternoon; at most 10 days.
    constexpr uint32_t BitsJours = 0x24924924u, BitsMatins = 0x12492492u, BitsApresMidi = 0x09249249u;
    // Ten days take 30 bits, which keeps the shift below within 32 bits.
    const int32_t nbJours = std::clamp(FContexte->GrilleMaster().FNbJours, 0, 10);
    const uint32_t m = uint32_t(AMasque) & ((uint32_t(1) << uint32_t(3 * nbJours)) - 1u);
    // A day worked without a half-day counts one half-day.
    const uint32_t jourSeul = m & BitsJours & ~(m << 1) & ~(m << 2);
    // For binary 100110, day 0 has a morning and day 1 has no half-day: 2 days, and 1 + 1 = 2
    // half-days.
    AJours = std::popcount(m & BitsJours);
    ADemiJours = std::popcount(m & (BitsMatins | BitsApresMidi)) + std::popcount(jourSeul);
}

void TContrainteDJT::ContribuerCousinageFixe(TCousinage& ACousinage)
{
    const int32_t m = MasqueDemiJournees(ACousinage.CoordCousin, ACousinage.DureeCousin);
    // The cousin and its mask are added in the same order, because a withdrawal finds the mask by
    // the cousin's number.
    FCousins.Ajouter(ACousinage, 0);
    FMasquesCousins.push_back(m);
    PourChaqueSemaineDe(ACousinage.DomaineCousinage, [&](uint32_t w) {
        FPresence[size_t(w - 1)] |= m;
        // The union alone could not be undone; the number of cousins behind each bit lets
        // CalculerDiagnostic tell when the last one is withdrawn.
        for (uint32_t bits = uint32_t(m); bits != 0; bits &= bits - 1)
            ++FNombresParBit[size_t(w - 1)][size_t(std::countr_zero(bits))];
    });
}

bool TContrainteDJT::Finaliser()
{
    // A single zone, since a cousin counts for its week wherever the course is placed.
    FCousins.Corriger(*FContexte, FContexte->FGrilleEval, [](const TypeCoordGrille&) { return int32_t(0); });
    return true;
}

void TContrainteDJT::CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiagCible)
{
    if (!FCousins.UnCousinGardeUneSemaine(ACoord))
        return;
    // The masks of the week at this place: a bit goes when every cousin that set it is a
    // direct blocker here in that week.
    TypeIntegerParSemaine presence = FPresence;
    const std::span<const TCousinsHorsGenantsDirects::TypeRetrait> retraits = FCousins.Retraits(ACoord);
    if (!retraits.empty()) {
        std::array<std::array<uint16_t, BitsMasque>, 52> retires{};
        for (const TCousinsHorsGenantsDirects::TypeRetrait& r : retraits) {
            const uint32_t m = uint32_t(FMasquesCousins[size_t(r.Cousin)]);
            PourChaqueSemaineDe(r.Semaines, [&](uint32_t w) {
                for (uint32_t bits = m; bits != 0; bits &= bits - 1) {
                    const auto b = size_t(std::countr_zero(bits));
                    // If two cousins set Monday morning in week 3, withdrawing one leaves the bit
                    // and withdrawing the second clears it.
                    if (++retires[size_t(w - 1)][b] == FNombresParBit[size_t(w - 1)][b])
                        presence[size_t(w - 1)] &= ~int32_t(1u << b);
                }
            });
        }
    }
    // The mask the evaluated course would add at this place.
    const int32_t m = MasqueDemiJournees(ACoord, FContexte->FDureeEvaluee);
    TypeDomaine tropDeJours;
    TypeDomaine tropDeDemiJours;
    PourChaqueSemaineDe(ADiagCible.DomaineDiag(), [&](uint32_t w) {
        const int32_t masque = presence[size_t(w - 1)];
        int32_t d0 = 0, h0 = 0, d1 = 0, h1 = 0;
        CompterJoursEtDemiJours(masque, d0, h0);
        CompterJoursEtDemiJours(masque | m, d1, h1);
        // Counts with and without the course are compared, so a week already over the limit is
        // reported only if the course adds a day. With a limit of 4 and 4 days worked, a fifth day
        // is reported and one of the four is not. A limit of zero is not checked.
        if (FSeuilJour > 0 && d1 > FSeuilJour && d1 > d0)
            tropDeJours.Ajouter(w);
        if (FSeuilDemiJour > 0 && h1 > FSeuilDemiJour && h1 > h0)
            tropDeDemiJours.Ajouter(w);
    });
    const auto signaler = [&](TypeSymptome ASymptome, const TypeDomaine& ADomaine) {
        if (ADomaine.EstVide())
            return;
        TypeElementDiagnostic e;
        e.Ressource = FRessource;
        e.Symptome = ASymptome;
        e.Domaine = ADomaine;
        ADiagCible.Ajouter(e);
    };
    // The two limits are reported separately, so one week can appear under both symptoms.
    signaler(TypeSymptome::DMaxJoursTravailles, tropDeJours);
    signaler(TypeSymptome::DMaxDemiJoursTravailles, tropDeDemiJours);
}

const TMetaContrainteDJT& TMetaContrainteDJT::Classe()
{
    static const TMetaContrainteDJT classe;
    return classe;
}

TypeListeContraintes TMetaContrainteDJT::GenererContraintes(TContexteEval& AContexte) const
{
    TypeListeContraintes l;
    for (TRessourceEvaluee* r : AContexte.FRessourcesEvaluees) {
        const auto* ov = static_cast<const TRessourceEvalueeOV*>(r);
        // One limit is enough to create the constraint; the one left at zero is ignored in
        // CalculerDiagnostic.
        if (ov->Genre() != G::Professeur
            || (ov->FContenu.JoursParSemaineMaximum == 0 && ov->FContenu.DemiJoursParSemaineMaximum == 0))
            continue;
        AjouterContrainteAListe(FairePossede<TContrainteDJT>(AContexte, r, ov->FContenu.JoursParSemaineMaximum,
                                                             ov->FContenu.DemiJoursParSemaineMaximum),
                                l);
    }
    return l;
}

} // namespace orv
