// Four values set course by course over an array: the head-count, the status of the export to
// the school-management software, the course grouping and the break rule. Each course changes
// in a transaction of its own, so a refused course is left as it was while the others change.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "business/relations/Protections.h"
#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

namespace orv {

namespace {

using Genre = TypeGenreOperationTableau;

// Refuses a course whose potential weeks all lie in the locked weeks.
void VerifierSemainesLibres(TBaseXiOV& ABase, const TypeCours& ACours)
{
    // Moins takes the locked weeks out of the potential ones, and one open week is enough to pass.
    // With potential weeks 20 to 22, locking 20 and 21 leaves 22 and the course goes on; locking
    // 20 to 22 leaves nothing and it is refused. A course without potential weeks is refused too.
    if ((Moins(ACours.DomainePotentiel, ABase.ParametresTemps()->DomaineVerrouillage()) & DomainePlein).EstVide())
        Refuser<TResultatBaseModificationHorsDomaine>();
}

// Reads the record, lets AChanger alter the local copy, then writes that copy back. Nothing
// reaches the table before ModifierCS, so an exception raised inside AChanger leaves the course as
// it was.
template <class Changement>
void ModifierCoursXi(TXiCours* ACours, uint32_t ANumero, Changement&& AChanger)
{
    TypeCours c = ACours->Get(ANumero);
    AChanger(c);
    ACours->ModifierCS(ANumero, c);
}

} // namespace

// Replaces the rule that decides what becomes of a grouping a course has left. Passing an empty
// function brings back the built-in rule of SupprimerRegroupementQuitte.
void TServiceCours::DefinirSuppressionRegroupement(std::function<void(uint32_t)> ASupprimer)
{
    FSupprimerRegroupement = std::move(ASupprimer);
}

// Must be called after the leaving courses have been written with their new grouping. The built-in
// rule looks for courses still carrying ARegroupement, and a course not yet written would count as
// one of them and keep its old grouping alive.
void TServiceCours::SupprimerRegroupementQuitte(uint32_t ARegroupement)
{
    // A function handed in takes over the whole decision: the reference check and the search for
    // remaining courses below are then not run.
    if (FSupprimerRegroupement) {
        FSupprimerRegroupement(ARegroupement);
        return;
    }
    // The groupings' own rule: kept while a course still carries it.
    TBaseXiOV& base = *BaseXiOV();
    TXi::VerifierReference(base.XiRegroupementCours(), ARegroupement, false);
    if (!base.XiCours()->NumerosArticlesDeRegroupementNumero(ARegroupement).empty())
        Refuser<TResultatBaseElementAffecteAAutreElement>();
    base.XiRegroupementCours()->DetruireCS(ARegroupement);
}

// Writing 30 on a child changes that child and its parent; writing it on the parent changes the
// parent and all its children; a simple course changes alone. Children of one parent can therefore
// hold different head-counts, and the parent shows the last one written to any of them.
IPtr<IResultat> TServiceCours::ModifierEffectifTableau(const TTableauNumeros& ATableauCours, uint32_t AEffectif,
                                                       TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const auto code = TypeOperationUtilisateur::TO_CoursEffectif;
    // No destination array is passed, because setting a value does not give a course another
    // number; the function run for a course returns the number it received.
    return ExecuterTableauCours(*this, code, cours, cours, ATableauCours, nullptr, Genre::Modification, AOption,
                                [&](uint32_t n) {
                                    ExecuterOperationCours(*this, code, n, Suivi(), [&] {
                                        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
                                        const TypeCours c = cours->Get(n);
                                        // The weeks tested are those of the course named in the
                                        // array. The check comes before the first write, so a
                                        // refusal has nothing to undo.
                                        VerifierSemainesLibres(base, c);
                                        std::vector<uint32_t> changes{n};
                                        // A parent's children follow it; a child's parent
                                        // follows the child, its siblings keep theirs.
                                        if (c.ParenteCours == TypeParenteCours::CoursPere) {
                                            for (uint32_t f : base.RequetesCours()->ListeFils(n))
                                                changes.push_back(f);
                                        } else if (c.ParenteCours == TypeParenteCours::CoursFils) {
                                            const uint32_t pere = base.RequetesCours()->NumeroPere(n);
                                            // A parent number of 0 means none was found, and one
                                            // equal to the course itself would write the same
                                            // record twice; both are left out.
                                            if (pere != 0 && pere != n)
                                                changes.push_back(pere);
                                        }
                                        // The relatives are written in the same transaction as the
                                        // course, so a refusal on one of them takes back the whole
                                        // family's change.
                                        for (uint32_t k : changes)
                                            ModifierCoursXi(cours, k, [&](TypeCours& x) { x.EffectifCours = AEffectif; });
                                    });
                                    return n;
                                });
}

// Locked weeks do not stop this change, unlike the head-count and the break rule: the status can
// still be set on a course whose weeks are all locked. What stops it is a missing right or a
// course protected against the user.
IPtr<IResultat> TServiceCours::ModifierStatusExportLumerelTableau(const TTableauNumeros& ATableauCours,
                                                                  TypeStatusExportationLumerel AStatusExportLumerel,
                                                                  TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const auto code = TypeOperationUtilisateur::TO_CoursStatusExportLumerel;
    return ExecuterTableauCours(*this, code, cours, cours, ATableauCours, nullptr, Genre::Modification, AOption,
                                [&](uint32_t n) {
                                    ExecuterOperationCours(*this, code, n, Suivi(), [&] {
                                        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
                                        // Tested before the family is looked at, so a protected
                                        // child is reported as a failure, whereas an unprotected
                                        // child passes through below without a change.
                                        if (CoursProtegePourUtilisateurConnecte(base, n))
                                            DeclencherDroitsInsuffisants();
                                        // Leaving early for a child counts as a success: the array
                                        // result shows no error although the child's status has
                                        // not moved. To change it, the parent has to be in the
                                        // array.
                                        const TypeCours c = cours->Get(n);
                                        // A child takes the status of its parent.
                                        if (c.ParenteCours == TypeParenteCours::CoursFils)
                                            return;
                                        std::vector<uint32_t> changes{n};
                                        if (c.ParenteCours == TypeParenteCours::CoursPere)
                                            for (uint32_t f : base.RequetesCours()->ListeFils(n))
                                                changes.push_back(f);
                                        // Only a parent or a simple course gets this far, so
                                        // parent and children end up with the same status.
                                        for (uint32_t k : changes)
                                            ModifierCoursXi(cours, k, [&](TypeCours& x) {
                                                x.StatusExportationLumerel = AStatusExportLumerel;
                                            });
                                    });
                                    return n;
                                });
}

// A grouping number of 0 takes the courses out of their grouping. Locked weeks play no part here,
// so a course with all its weeks locked can still change grouping.
IPtr<IResultat> TServiceCours::ModifierRegroupementTableau(const TTableauNumeros& ATableauCours,
                                                           uint32_t ANumeroRegroupementCours,
                                                           TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const auto code = TypeOperationUtilisateur::TO_CoursNoGroupe;
    return ExecuterTableauCours(
        *this, code, cours, cours, ATableauCours, nullptr, Genre::Modification, AOption, [&](uint32_t n) {
            ExecuterOperationCours(*this, code, n, Suivi(), [&] {
                VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
                const TypeCours c = cours->Get(n);
                // Has to be read before the loop below overwrites it: it is the sole trace of the
                // grouping that may have to be deleted.
                const uint32_t ancien = c.NumeroRegroupement;
                // A parent takes its children along; a child or a simple course changes alone.
                std::vector<uint32_t> changes{n};
                if (c.ParenteCours == TypeParenteCours::CoursPere)
                    for (uint32_t f : base.RequetesCours()->ListeFils(n))
                        changes.push_back(f);
                for (uint32_t k : changes)
                    ModifierCoursXi(cours, k, [&](TypeCours& x) { x.NumeroRegroupement = ANumeroRegroupementCours; });
                // The grouping goes with its last course; while another course keeps it, its
                // deletion is refused, which is no failure of this change.
                if (ancien != 0 && ancien != ANumeroRegroupementCours) {
                    // Runs after the writes, so the courses just moved no longer count as users of
                    // the old grouping. With two courses in one grouping, the first to leave meets
                    // a refusal, swallowed here, and the second takes the grouping away. Letting
                    // the exception out would undo the course's own change.
                    try {
                        SupprimerRegroupementQuitte(ancien);
                    } catch (Exception&) {
                    }
                }
            });
            return n;
        });
}

// The value belongs to a whole family: it is set through the parent, and a child named in the
// array is refused, where the export status lets it pass without a change.
IPtr<IResultat> TServiceCours::ModifierRespecterPausesTableau(const TTableauNumeros& ATableauCours, bool ARespecterPauses,
                                                              TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const auto code = TypeOperationUtilisateur::TO_CoursRespecterPauses;
    // Each course in a transaction of its own, a parent with all its children: a failure leaves
    // no family half changed. Like every change of a course, it needs the right to modify them.
    return ExecuterTableauCours(*this, code, cours, cours, ATableauCours, nullptr, Genre::Modification, AOption,
                                [&](uint32_t n) {
                                    ExecuterOperationCours(*this, code, n, Suivi(), [&] {
                                        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
                                        const TypeCours c = cours->Get(n);
                                        // Comes before the test on children, so a child whose
                                        // weeks are all locked is refused for its weeks and not
                                        // for being a child.
                                        VerifierSemainesLibres(base, c);
                                        if (c.ParenteCours == TypeParenteCours::CoursFils)
                                            Refuser<TResultatBaseContexteIncorrect>();
                                        // Stays empty for a simple course, which is then the one
                                        // entry added below. For a parent, the children are
                                        // written first and the parent last.
                                        std::vector<uint32_t> changes;
                                        if (c.ParenteCours == TypeParenteCours::CoursPere)
                                            changes = base.RequetesCours()->ListeFils(n);
                                        changes.push_back(n);
                                        for (uint32_t k : changes)
                                            ModifierCoursXi(cours, k, [&](TypeCours& x) { x.RespecterPauses = ARespecterPauses; });
                                    });
                                    return n;
                                });
}

} // namespace orv
