// Single properties of courses: memo, subject, duration and compulsory call. Memo, subject and
// duration change on the processed weeks only (SemainesTraitees.h); on a parent they change on
// its children, then the parent follows them.

#include "services/cours/CompactageCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/EcritureMemoCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/SemainesTraitees.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/relations/Protections.h"
#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/ResultatsBaseOV.h"
#include "solver/operations/VerificationsCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>

namespace orv {

namespace {

using Genre = TypeGenreOperationTableau;

// Looks only at the connected user's general right, so the answer does not depend on the course.
// Operations that must also respect a course's protection call VerifierCoursModifiable, which
// starts with this check.
void VerifierDroitModification(TServiceCours& AService)
{
    VerifierDroit(AService.Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
}

// The right to modify courses, and no protection of the course against the connected user.
void VerifierCoursModifiable(TServiceCours& AService, uint32_t ACours)
{
    VerifierDroitModification(AService);
    if (CoursProtegePourUtilisateurConnecte(*AService.BaseXiOV(), ACours))
        DeclencherDroitsInsuffisants();
}

// A set difference: weeks 1 to 10 with 5 to 30 locked leave 1 to 4. The result is empty when every
// given week is locked, and callers must expect that.
TypeDomaine SemainesNonVerrouillees(TBaseXiOV& ABase, const TypeDomaine& ASemaines)
{
    return Moins(ASemaines, ABase.ParametresTemps()->DomaineVerrouillage());
}

} // namespace

// Each course runs in its own ExecuterOperationCours. The lambda hands back the number of the
// course that carries the memo afterwards, which can differ from the one given once a course has
// been split or compacted.
IPtr<IResultat> TServiceCours::ModifierMemoTableau(const TTableauNumeros& ATableauCours, const QString& AMemo,
                                                   const TypeDomaine& ADomaineTraitement,
                                                   TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    const auto affecter = [&](uint32_t n) { ModifierMemoCours(*this, n, AMemo); };
    const TypeOptionsSemainesTraitees options{.PorterAuxPeres = false, .RefusHorsDomaine = false};
    return ExecuterTableauCours(
        *this, TypeOperationUtilisateur::TO_CoursMemo, cours, cours, ATableauCours, &ATableauCoursDest, Genre::Modification,
        AOption, [&](uint32_t n) {
            // Starts as the course itself, so the early return on an identical text still reports
            // a valid number.
            uint32_t destination = n;
            ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursMemo, n, Suivi(), [&] {
                VerifierModifiable(cours, n);
                VerifierDroitModification(*this);
                if (!cours->EstPere(n)) {
                    // Comes after the checks, so a user without the right is refused even when the
                    // text is the same. Nothing is split or written in that case. A parent has no
                    // such shortcut, because its children may hold other texts.
                    if (cours->GetTexteMemo(n) == AMemo)
                        return;
                    destination = CompacterCours(*this, ChangerSurSemainesTraitees(*this, n, ADomaineTraitement, affecter, options));
                    return;
                }
                // The order matters: the children get the memo first, the parent is then rebuilt
                // from them, and compaction comes last. Rebuilding earlier would give the parent
                // the children's old text.
                ChangerFilsSurSemainesTraitees(*this, n, ADomaineTraitement, affecter, options);
                ReconstruirePere(*this, n);
                destination = CompacterCours(*this, n);
            });
            return destination;
        });
}

IPtr<IResultat> TServiceCours::ModifierMatiereTableauPere(const TTableauNumeros& ATableauCours, uint32_t ANumeroMatiere,
                                                          TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    return ExecuterTableauCours(
        *this, TypeOperationUtilisateur::TO_CoursMatiere, cours, cours, ATableauCours, nullptr, Genre::Modification, AOption,
        [&](uint32_t n) {
            ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursMatiere, n, Suivi(), [&] {
                VerifierModifiable(cours, n);
                VerifierDroitModification(*this);
                // Checked before the parent test, so an invalid subject fails for simple and child
                // courses too, although they would not be written.
                TXi::VerifierReference(base.XiMatiere(), ANumeroMatiere, false);
                // Only a parent carries a subject of its own apart from its children.
                if (!cours->EstPere(n))
                    return;
                TypeCours c = cours->Get(n);
                // One unlocked potential week is enough. With potential weeks 1 to 10 and 1 to 9
                // locked, week 10 remains and the subject is written for the whole parent, as no
                // splitting happens here.
                if (SemainesNonVerrouillees(base, c.DomainePotentiel).EstVide())
                    Refuser<TResultatBaseModificationHorsDomaine>();
                c.NumeroMatiere = ANumeroMatiere;
                cours->ModifierCS(n, c);
            });
            return n;
        });
}

// Reports a refusal by exception, unlike the table methods, which return a result.
void TServiceCours::ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement,
                                    uint32_t& ANumeroCoursDest)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    // Set before the operation starts, so the caller has a usable number even if the change is
    // refused.
    ANumeroCoursDest = ANumeroCours;
    const auto affecter = [&](uint32_t n) {
        TypeCours k = cours->Get(n);
        k.NumeroMatiere = ANumeroMatiere;
        cours->ModifierCS(n, k);
    };
    // RefusHorsDomaine is true here and false for the memo, which leads to a different refusal
    // message when no week of the course is concerned.
    const TypeOptionsSemainesTraitees options{.PorterAuxPeres = false, .RefusHorsDomaine = true};
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursMatiere, ANumeroCours, Suivi(), [&] {
        VerifierModifiable(cours, ANumeroCours);
        VerifierCoursModifiable(*this, ANumeroCours);
        TXi::VerifierReference(base.XiMatiere(), ANumeroMatiere, false);
        // Locked weeks are taken out of the request before any splitting: 1 to 10 asked with 1 to
        // 4 locked changes 5 to 10. An empty remainder is not tested here but left to the helpers
        // called with these options.
        const TypeDomaine semaines = SemainesNonVerrouillees(base, ADomaineTraitement);
        if (!cours->EstPere(ANumeroCours)) {
            ANumeroCoursDest = CompacterCours(*this, ChangerSurSemainesTraitees(*this, ANumeroCours, semaines, affecter, options));
            return;
        }
        // The parent's own subject stays: only its children change.
        ChangerFilsSurSemainesTraitees(*this, ANumeroCours, semaines, affecter, options);
        // Unlike the memo, no ReconstruirePere comes before the compaction.
        ANumeroCoursDest = CompacterCours(*this, ANumeroCours);
    });
}

// After the checks the duration takes one of three paths: the whole course in place, a mobile
// unplaced course in place, or a split that changes only the requested weeks.
IPtr<IResultat> TServiceCours::ModifierDureeTableau(const TTableauNumeros& ATableauCours, uint32_t ADuree, bool AParLeHaut,
                                                    bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement,
                                                    TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    // A place below this value is a real position; the comparisons with it tell placed courses
    // from unplaced ones.
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    // The duration on one simple or child course; with AParLeHaut a placed course keeps its end.
    const auto affecter = [&](uint32_t n) {
        TypeCours k = cours->Get(n);
        // A parent's duration is never written directly; its children are passed here one by one
        // instead.
        if (k.ParenteCours == TypeParenteCours::CoursPere)
            Refuser<TResultatBaseContexteIncorrect>();
        if (k.Place < nonPlace && AParLeHaut) {
            // Place 4 with duration 3 cut to 2 gives 4 + 3 - 2 = 5, so the end stays at 7. Signed
            // arithmetic is needed because place 1 with duration 2 raised to 5 gives -2, which
            // would wrap if unsigned. It is clamped to 0, and the end then moves to 5. The upper
            // bound stops a placed course from taking the unplaced value. This must run before the
            // old duration is overwritten.
            const int64_t place = int64_t(k.Place) + int64_t(k.Duree) - int64_t(ADuree);
            k.Place = uint32_t(std::clamp<int64_t>(place, 0, int64_t(nonPlace) - 1));
        }
        k.Duree = ADuree;
        cours->ModifierCS(n, k);
        TCours::MarquerRessourcesDuCours(base, n, TypeDemandeMarquage{}, false);
    };
    return ExecuterTableauCours(
        *this, TypeOperationUtilisateur::TO_CoursDuree, cours, cours, ATableauCours, &ATableauCoursDest, Genre::Modification,
        AOption, [&](uint32_t n) {
            uint32_t destination = n;
            ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursDuree, n, Suivi(), [&] {
                VerifierModifiable(cours, n);
                VerifierDroitModification(*this);
                const TypeCours c = cours->Get(n);
                const bool pere = c.ParenteCours == TypeParenteCours::CoursPere;
                const bool place = EstPlace(c);
                // Zero is settled first, so the solver's verification is never called with an
                // empty duration.
                const uint8_t verification =
                    ADuree == 0 ? KVerifDureeInvalide
                                : VerifierModificationDureeCours(base, n, ADuree, AParLeHaut, AAutoriseSurIndisp,
                                                                 ADomaineTraitement);
                // Unplaced simple and child courses are compared by their potential weeks, parents
                // and placed courses by DomaineCours. KVerifHorsSemainesTraitees is let through;
                // any other code but KVerifOK is refused.
                if (ADuree == 0 || (!pere && !place && (ADomaineTraitement & c.DomainePotentiel).EstVide())
                    || ((pere || place) && (ADomaineTraitement & c.DomaineCours).EstVide())
                    || (verification != KVerifOK && verification != KVerifHorsSemainesTraitees))
                    Refuser<TResultatBaseModificationHorsDomaine>();

                const TypeDomaine semaines = (pere || place) ? c.DomaineCours : c.DomainePotentiel;
                // True when no week of the course falls outside the request: weeks 1 to 10 against
                // 1 to 52 leave nothing over, while against 1 to 5 they leave 6 to 10. A child is
                // excluded even if fully covered and goes on to the branches below.
                const bool toutDansSemaines =
                    c.ParenteCours != TypeParenteCours::CoursFils && Moins(semaines, ADomaineTraitement).EstVide();
                if (toutDansSemaines) {
                    if (pere) {
                        for (uint32_t fils : base.RequetesCours()->ListeFils(n))
                            affecter(fils);
                    } else {
                        affecter(n);
                    }
                } else if (c.CoursMobile && !place) {
                    // Changed whole, without a split, even if only some of its weeks were
                    // requested.
                    affecter(n);
                } else {
                    // Only the course returned for the requested weeks takes the new duration; the
                    // remaining weeks keep the old one.
                    destination = FractionnerSurSemaines(*this, n, ADomaineTraitement);
                    affecter(destination);
                }
                try {
                    std::map<uint32_t, uint32_t> fusions;
                    (void)CompacterCours(*this, n, &fusions);
                    // If compaction merged the course into another, the caller gets the number of
                    // the course that absorbed it.
                    if (const auto f = fusions.find(n); f != fusions.end())
                        destination = f->second;
                } catch (Exception&) {
                    // The duration is set; a family left uncompacted is compacted by a later change.
                }
            });
            return destination;
        });
}

// Writes the flag on the given course as a whole: there is no splitting by week, and the children
// of a parent are not touched.
void TServiceCours::ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    // No transaction of its own: it writes in its caller's.
    const IPtr<INotifieurDebutFinOperationCours> operation =
        NommerOperationCours(*this, TypeOperationUtilisateur::TO_CoursAppelOblig);
    VerifierModifiable(cours, ANumeroCours);
    VerifierCoursModifiable(*this, ANumeroCours);
    TypeCours c = cours->Get(ANumeroCours);
    if (SemainesNonVerrouillees(base, c.DomainePotentiel).EstVide())
        Refuser<TResultatBaseModificationHorsDomaine>();
    c.AppelOblig = AAppelOblig;
    cours->ModifierCS(ANumeroCours, c);
    // Signalled here because the method does not go through ExecuterOperationCours. It follows the
    // write, so a refused change never reaches it, and Suivi may be null.
    if (Suivi())
        Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursAppelOblig, true, ANumeroCours);
}

// Passes TO_OperationNulle because ModifierAppelOblig names the operation itself for each course.
IPtr<IResultat> TServiceCours::ModifierAppelObligTableau(const TTableauNumeros& ATableauCours, bool AAppelOblig,
                                                         TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, cours, cours, ATableauCours, nullptr,
                                Genre::Modification, AOption, [&](uint32_t n) {
                                    ModifierAppelOblig(n, AAppelOblig);
                                    return n;
                                });
}

} // namespace orv
