/*
 * Works out the weeks on which a dropped course can go at a place, or the code that says why it
 * cannot. A normal move takes one of two paths: weeks already given in APlaceChoisie are only
 * accepted or refused, otherwise the best weeks are found and then thinned out. An imposed
 * placement has its own, simpler path. On each path FSource.Evaluer runs before FSource is asked
 * about the place, and the weeks come back through APlaceChoisie, to be read together with the
 * code.
 */
#include "editing/placement/DomainePlacement.h"

#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/placement/SourceDomainePlacement.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "values/temps/MethodesDomaine.h"

namespace orv {

namespace {

// Set difference: weeks 1, 2, 3 without weeks 2, 5 leave 1, 3.
TypeDomaine SaufPlacement(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

bool CoursPlaceOuImpose(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// The weeks that say where the course stands: its weeks once placed, its potential weeks before.
const TypeDomaine& SemainesDeReference(const TypeCours& ACours)
{
    // The result refers to a field of ACours, so it must not be kept longer than the course passed
    // in.
    return CoursPlaceOuImpose(ACours) ? ACours.DomaineCours : ACours.DomainePotentiel;
}

bool SansSemaineDans(const TypeCours& ACours, const TypeDomaine& AW)
{
    return (SemainesDeReference(ACours) & AW).EstVide();
}

// A course with no reference weeks also gives true, since nothing is left after the subtraction.
// Callers therefore test SansSemaineDans first, which gives such a course the other code.
bool SemainesToutesVerrouillees(const TypeCours& ACours, const TypeDomaine& AVerrouillees)
{
    return SaufPlacement(SemainesDeReference(ACours), AVerrouillees).EstVide();
}

// Includes the soft lock, which stops a normal move; the imposed placement builds its own sets
// without it.
const TypeDiagnostics& DiagnosticsVerrouillage()
{
    static const TypeDiagnostics d{TypeSymptome::DOccupeVerrouille, TypeSymptome::DOccupeVerrouilleSouple,
                                   TypeSymptome::DOccupeProtege};
    return d;
}

} // namespace

// For a course on weeks 1 to 10, with origin weeks 3 and 4 and a search over 1 to 12, the weeks 1,
// 2 and 5 to 10 are removed and 3, 4, 11 and 12 remain. Calling this alone also clears the flag
// read by DomainePlacementEstFixe.
TypeDomaine TDomainePlacement::GetDomainePossiblePlacementCoursNumero(uint32_t ANumeroCours,
                                                                      const TypeDomaine& ADomaineOrigine,
                                                                      const TypeDomaine& ADomaineRecherche)
{
    FDomainePlacementEstFixe = false;
    const TypeCours c = FXiB.XiCours()->Get(ANumeroCours);
    return SaufPlacement(ADomaineRecherche, SaufPlacement(c.DomaineCours, ADomaineOrigine));
}

TypeCodeDomainePlacement TDomainePlacement::GetDomainePlacementCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine, bool APlacementSurJourFerie,
    bool& ADepositionnementNecessaire, TypeInfosDeRecherche& APlaceChoisie, const TypeDomaine& ADomaineRecherche)
{
    const TypeCours c = FXiB.XiCours()->Get(ANumeroCours);
    const TypeDomaine recherche = SaufPlacement(ADomaineRecherche, SaufPlacement(c.DomaineCours, ADomaineOrigine));
    // The weeks found by the free path are written to this same field, so passing the same object
    // again without emptying it takes the fixed path.
    if (!APlaceChoisie.DomaineDeRecherche.EstVide()) {
        FDomainePlacementEstFixe = true;
        return DomaineFixe(ANumeroCours, ADomaineOrigine, ADepositionnementNecessaire, APlaceChoisie, recherche);
    }
    FDomainePlacementEstFixe = false;
    return DomaineLibre(ANumeroCours, ADomaineOrigine, APlacementSurJourFerie, ADepositionnementNecessaire,
                        APlaceChoisie, recherche);
}

TypeCodeDomainePlacement TDomainePlacement::DomaineLibre(uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine,
                                                         bool APlacementSurJourFerie,
                                                         bool& ADepositionnementNecessaire,
                                                         TypeInfosDeRecherche& APlaceChoisie,
                                                         const TypeDomaine& ADomaineRecherche)
{
    using C = TypeCodeDomainePlacement;
    ADepositionnementNecessaire = false;
    const TypeCours c = FXiB.XiCours()->Get(ANumeroCours);
    const uint32_t place = APlaceChoisie.PlaceDeRecherche;
    const TypeDomaine possible = GetDomainePossiblePlacementCoursNumero(ANumeroCours, ADomaineOrigine,
                                                                        ADomaineRecherche);
    FSource.Evaluer(ANumeroCours, possible, APlaceChoisie.DureeDeRecherche);

    TypeDomaine d;
    if (c.CoursMobile) {
        // A search duration of 0 means that no other duration is asked for, so it does not count
        // as a change.
        const bool autreDuree = APlaceChoisie.DureeDeRecherche != 0 && APlaceChoisie.DureeDeRecherche != c.Duree;
        // With a single origin week or a changed duration, the course stays on its origin weeks
        // instead of moving to the best ones.
        d = (ADomaineOrigine.NombreSemaines() == 1 || autreDuree) ? ADomaineOrigine : FSource.MeilleurDomaine(place);
        if (d.EstVide())
            d = c.DomainePotentiel & possible;
    } else {
        // A course that is not mobile stays within the origin weeks: first the best of them,
        // otherwise those it already has.
        d = FSource.MeilleurDomaine(place) & ADomaineOrigine;
        if (d.EstVide())
            d = c.DomaineCours & ADomaineOrigine;
    }

    C code = C::Autorise;
    // These two refusals do not return at once: the weeks found above are still written at the
    // end, so the code must be checked before they are used.
    if (SansSemaineDans(c, ADomaineOrigine)) {
        code = C::HorsSemainesTravaillees;
    } else if (SemainesToutesVerrouillees(c, FXiB.ParametresTemps()->DomaineVerrouillage())) {
        code = C::SemainesVerrouillees;
    } else {
        // Weeks are dropped in steps, and a step that would leave none is skipped. From weeks 1 to
        // 6, with 2 blocked, 3 a holiday and 4 and 5 tolerated, 1 and 6 remain. Only when every
        // week is blocked are the diagnostics read, to tell courses that can be unplaced from
        // those that cannot.
        const TypeDomaine bloquees = FSource.DomaineBloquant(place) & d;
        if (bloquees != d) {
            d = SaufPlacement(d, bloquees);
            if (!APlacementSurJourFerie) {
                const TypeDomaine feriees = FSource.DomaineFerie(place) & d;
                // A course on holidays only keeps them rather than being emptied.
                if (feriees != d) {
                    d = SaufPlacement(d, feriees);
                    const TypeDomaine tolerees = FSource.DomaineTolere(place) & d;
                    if (tolerees != d)
                        d = SaufPlacement(d, tolerees);
                }
            } else {
                const TypeDomaine tolerees = FSource.DomaineTolere(place) & d;
                if (tolerees != d)
                    d = SaufPlacement(d, tolerees);
            }
        } else {
            const TypeDiagnostics m = FSource.DiagnosticsCumulRessources(place, d);
            ADepositionnementNecessaire = m.Contient(TypeSymptome::DOccupe);
            // Locks are tested before saturation, so a place with both reports the lock; the fixed
            // path tests them the other way round.
            if (m.Rencontre(DiagnosticsVerrouillage()))
                code = C::CoursVerrouillesOuProteges;
            else if (m.Contient(TypeSymptome::DGroupeSature))
                code = C::GroupeSature;
            if (code != C::Autorise) {
                APlaceChoisie.DomaineDeRecherche = DomaineVide;
                return code;
            }
        }
        if (c.CoursMobile) {
            // The sessions already kept outside the worked weeks leave fewer to place here.
            const uint32_t ailleurs = SaufPlacement(c.DomaineCours, ADomaineOrigine).NombreSemaines();
            // The comparison keeps the unsigned subtraction from wrapping. With 10 sessions of
            // which 7 lie elsewhere, 3 are left, so 5 possible weeks are cut to the first 3.
            const uint32_t restantes = c.NombreSemaines > ailleurs ? c.NombreSemaines - ailleurs : 0;
            if (restantes < d.NombreSemaines())
                d = TMethodesDomaine::PremieresSemaines(d, restantes);
        }
    }
    APlaceChoisie.DomaineDeRecherche = d;
    return code;
}

TypeCodeDomainePlacement TDomainePlacement::DomaineFixe(uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine,
                                                        bool& ADepositionnementNecessaire,
                                                        TypeInfosDeRecherche& APlaceChoisie,
                                                        const TypeDomaine& ADomaineRecherche)
{
    using C = TypeCodeDomainePlacement;
    const TypeCours c = FXiB.XiCours()->Get(ANumeroCours);
    const TypeDomaine w = APlaceChoisie.DomaineDeRecherche;
    const TypeDomaine freres = c.ParenteCours == TypeParenteCours::CoursFils
                                   ? FXiB.XiRelationParenteCours()->DomaineCoursDesFreres(ANumeroCours)
                                   : DomaineVide;
    // The fixed weeks may touch neither the course's own weeks nor its brothers', unless they are
    // exactly the origin weeks. For a course on weeks 1 to 4 with the same origin, 1 to 4 passes
    // but 3 to 5 is refused.
    const bool acceptable = ((w & c.DomaineCours).EstVide() && (w & freres).EstVide()) || w == ADomaineOrigine;
    if (!acceptable) {
        APlaceChoisie.DomaineDeRecherche = DomaineVide;
        ADepositionnementNecessaire = false;
        return FXiB.XiCours()->EstCumulable(ANumeroCours) ? C::SemainesFixeesCumulable : C::SemainesFixeesEnConflit;
    }
    // Reached only with acceptable weeks, so a conflict costs no evaluation. From here on the
    // weeks in APlaceChoisie stay as given, even when the code is a refusal.
    FSource.Evaluer(ANumeroCours, ADomaineRecherche, APlaceChoisie.DureeDeRecherche);
    const TypeDiagnostics m = FSource.DiagnosticsCumulRessources(APlaceChoisie.PlaceDeRecherche, w);
    ADepositionnementNecessaire = m.Contient(TypeSymptome::DOccupe);
    if (m.Contient(TypeSymptome::DGroupeSature))
        return C::GroupeSature;
    if (m.Rencontre(DiagnosticsVerrouillage()))
        return C::CoursVerrouillesOuProteges;
    return C::Autorise;
}

// Weeks already present in APlaceChoisie are not read, and are replaced only when the placement is
// allowed. The fixed-weeks flag is left alone.
TypeCodeDomainePlacement TDomainePlacement::GetDomainePlacementImposeCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineOrigine, bool& ADepositionnementNecessaire,
    TypeInfosDeRecherche& APlaceChoisie, const TypeDomaine& ADomaineRecherche)
{
    using C = TypeCodeDomainePlacement;
    ADepositionnementNecessaire = false;
    const TypeCours c = FXiB.XiCours()->Get(ANumeroCours);
    if (SansSemaineDans(c, ADomaineOrigine))
        return C::HorsSemainesTravaillees;
    if (SemainesToutesVerrouillees(c, FXiB.ParametresTemps()->DomaineVerrouillage()))
        return C::SemainesVerrouillees;
    FSource.Evaluer(ANumeroCours, ADomaineRecherche, APlaceChoisie.DureeDeRecherche);
    const uint32_t place = APlaceChoisie.PlaceDeRecherche;
    // A softly locked course gives way to an imposed placement.
    const TypeDiagnostics verrous{TypeSymptome::DOccupeVerrouille, TypeSymptome::DOccupeProtege};
    const TypeDiagnostics sature{TypeSymptome::DGroupeSature};
    // Refuses only when the whole search is locked or protected; a partial overlap is removed
    // further down.
    if (FSource.DomaineParDiagnosticsCumulRessources(place, verrous, ADomaineRecherche) == ADomaineRecherche)
        return C::CoursVerrouillesOuProteges;
    if (FSource.DomaineParDiagnosticsCumulRessources(place, sature, ADomaineRecherche) == ADomaineRecherche)
        return C::GroupeSature;
    const TypeDiagnostics exclus{TypeSymptome::DOccupeVerrouille, TypeSymptome::DOccupeProtege,
                                 TypeSymptome::DGroupeSature};
    // From a search over weeks 1 to 6, with 2 locked and 5 saturated, weeks 1, 3, 4 and 6 remain.
    const TypeDomaine d =
        SaufPlacement(ADomaineRecherche, FSource.DomaineParDiagnosticsCumulRessources(place, exclus, ADomaineRecherche));
    APlaceChoisie.DomaineDeRecherche = d;
    // Asked on the remaining weeks only, so a course met only on an excluded week does not call
    // for unplacing.
    ADepositionnementNecessaire = FSource.DiagnosticsCumulRessources(place, d).Contient(TypeSymptome::DOccupe);
    return C::Autorise;
}

} // namespace orv
