// The weightings, the type and the site of courses, changed on the processed weeks only
// (SemainesTraitees.h: a course that also takes place on other weeks is split first), carried up
// to the parents, and the whole set of values of a course template applied at once.

#include "services/cours/CompactageCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/SemainesTraitees.h"

#include "business/services/MobiliteCours.h"
#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "services/base/DroitsParGenre.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/requetes/RequetesCours.h"

namespace orv {

namespace {

using Genre = TypeGenreOperationTableau;
using O = TypeOptionOperationTableau;

} // namespace

// One of the four values: the field it lives in, the table it names an article of, and whether
// 0 (none) is allowed.
struct TypeValeurCours
{
    // A pointer to member lets one routine write any of the four fields, so the checks, the split
    // and the compacting exist once for all of them.
    uint32_t TypeCours::*Champ;
    const TXi* Table;
    // Only the site sets this to true. For the weightings and the type, 0 is refused like a number
    // that does not exist.
    bool ZeroAutorise;
    TypeOperationUtilisateur Code;
};

// Changes one value of one course and returns the number under which the course is found
// afterwards. The checks, the change and the compacting run inside one tracked operation.
uint32_t TServiceCours::ModifierValeurCours(uint32_t ACours, const TypeValeurCours& AValeur, uint32_t AV,
                                            const TypeDomaine& ASemaines)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    // Stays the given number when there is nothing to change; otherwise the compacting at the end
    // decides.
    uint32_t destination = ACours;
    // Takes the number of the row to write, because after a split it need not be ACours. The row
    // is read again just before it is written whole, so what the split changed in it is not
    // overwritten by an older copy.
    const auto affecter = [&](uint32_t n) {
        TypeCours k = cours->Get(n);
        k.*AValeur.Champ = AV;
        cours->ModifierCS(n, k);
    };
    const TypeOptionsSemainesTraitees options{.PorterAuxPeres = true, .RefusHorsDomaine = false};
    ExecuterOperationCours(*this, AValeur.Code, ACours, Suivi(), [&] {
        // The three checks come before any write. The reference is verified even when the course
        // already has the value, so later steps can rely on the article existing.
        VerifierModifiable(cours, ACours);
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
        TXi::VerifierReference(AValeur.Table, AV, AValeur.ZeroAutorise);
        const TypeCours c = cours->Get(ACours);
        if (c.ParenteCours != TypeParenteCours::CoursPere) {
            // Without this test, a course on weeks 1 to 10 asked to take on weeks 1 to 5 the value
            // it already has could be split for nothing. The return leaves only the lambda, and
            // the function still gives back ACours.
            if (c.*AValeur.Champ == AV)
                return; // nothing to change, nothing to compact
            (void)ChangerSurSemainesTraitees(*this, ACours, ASemaines, affecter, options);
        } else if (!c.Compactabilite.Contient(TypeGenreCompactabilite::NonEvaluable)) {
            // A parent is not compared with the new value first: its own field holds a single
            // value while its children may hold different ones. A parent marked NonEvaluable has
            // no child changed and raises no failure.
            ChangerFilsSurSemainesTraitees(*this, ACours, ASemaines, affecter, options);
        }
        // Has to come after the change: only then can it be seen which parts are alike again and
        // may merge. The number it returns may differ from the one given.
        destination = CompacterCours(*this, ACours);
    });
    return destination;
}

IPtr<IResultat> TServiceCours::ModifierValeurTableau(const TTableauNumeros& ATableauCours, const TypeValeurCours& AValeur,
                                                     uint32_t AV, const TypeDomaine& ASemaines,
                                                     TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption,
                                                     const std::function<void(uint32_t)>& AApres)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    // Each call of the lambda handles one course, and the number it returns is the destination for
    // that course, meant for ATableauCoursDest.
    return ExecuterTableauCours(*this, AValeur.Code, cours, cours, ATableauCours, &ATableauCoursDest, Genre::Modification,
                                AOption, [&](uint32_t n) {
                                    uint32_t destination = n;
                                    // The step after the change shares its transaction: a
                                    // refusal there leaves the element unchanged.
                                    ExecuterDansTransaction(*this, true, [&] {
                                        // The further step runs even when the value was already
                                        // there, since ModifierValeurCours then returns normally.
                                        // An empty function, as the weightings and the site pass,
                                        // means there is no such step.
                                        destination = ModifierValeurCours(n, AValeur, AV, ASemaines);
                                        if (AApres)
                                            AApres(n);
                                    });
                                    return destination;
                                });
}

IPtr<IResultat> TServiceCours::ModifierPonderationTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroPonderation,
                                                          const TypeDomaine& ADomaineTraitement,
                                                          TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption)
{
    // The value names an article of the weighting table, not a coefficient, and false makes 0 a
    // refusal.
    const TypeValeurCours valeur{&TypeCours::NumeroPonderation, BaseXiOV()->XiPonderation(), false,
                                 TypeOperationUtilisateur::TO_CoursPonderation};
    return ModifierValeurTableau(ATableauCours, valeur, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption, {});
}

IPtr<IResultat> TServiceCours::ModifierPonderationT2Tableau(const TTableauNumeros& ATableauCours,
                                                            uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement,
                                                            TTableauNumeros& ATableauCoursDest,
                                                            TypeOptionOperationTableau AOption)
{
    // Same table as the first weighting but another field, so the two weightings of a course
    // change independently.
    const TypeValeurCours valeur{&TypeCours::NumeroPonderationT2, BaseXiOV()->XiPonderation(), false,
                                 TypeOperationUtilisateur::TO_CoursPonderationT2};
    return ModifierValeurTableau(ATableauCours, valeur, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption, {});
}

IPtr<IResultat> TServiceCours::ModifierTypologieTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroTypologie,
                                                        const TypeDomaine& ADomaineTraitement,
                                                        TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    const TypeValeurCours valeur{&TypeCours::NumeroTypologie, base.XiTypologieCours(), false,
                                 TypeOperationUtilisateur::TO_CoursTypologie};
    // A type that says whether its courses need a call sets it on each course given.
    const auto appel = [&](uint32_t n) {
        // Read only after the change has verified the type, so the number is known to exist.
        // Because this step also follows an unchanged value, a course that already has the type
        // still gets its call setting: with aotcOui, a course whose flag was false becomes true.
        const TypeAppelObligTypologieCours a = base.XiTypologieCours()->Get(ANumeroTypologie).AppelObligatoire;
        if (a != TypeAppelObligTypologieCours::aotcNonRenseignee)
            ModifierAppelOblig(n, a == TypeAppelObligTypologieCours::aotcOui);
    };
    return ModifierValeurTableau(ATableauCours, valeur, ANumeroTypologie, ADomaineTraitement, ATableauCoursDest, AOption,
                                 appel);
}

IPtr<IResultat> TServiceCours::ModifierSiteTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroSite,
                                                   const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                                   TypeOptionOperationTableau AOption)
{
    // The only value that accepts 0, which takes the site away from the course.
    const TypeValeurCours valeur{&TypeCours::NumeroSite, BaseXiOV()->XiSite(), true, TypeOperationUtilisateur::TO_CoursSite};
    return ModifierValeurTableau(ATableauCours, valeur, ANumeroSite, ADomaineTraitement, ATableauCoursDest, AOption, {});
}

void TServiceCours::AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine,
                                         bool AAppliquerType, bool AAppliquerProprietesPlacement)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    // One transaction for the whole template: the first refusal undoes every step and reaches
    // the caller.
    ExecuterDansTransaction(*this, true, [&] {
        TTableauNumeros liste{ANumeroCours};
        // A child brings in its whole family: for a parent P with children A and B, giving A
        // yields A, B, P. A parent given directly stays alone in the list, and the value changes
        // reach its children through ModifierValeurCours.
        if (cours->EstFils(ANumeroCours)) {
            const uint32_t pere = base.RequetesCours()->NumeroPere(ANumeroCours);
            liste = base.RequetesCours()->ListeFils(pere);
            liste.push_back(pere);
        }
        const TypeModeleCours m = base.XiModeleCours()->Get(ANumeroModeleCours);
        TTableauNumeros dest;
        // The result can be dropped because with OOT_AnnulerSiErreur a refusal is raised as an
        // exception. It leaves the lambda and so undoes the steps already done. The same holds for
        // the other array steps below.
        if (AAppliquerType)
            (void)ModifierTypologieTableau(liste, m.NumeroTypologie, ADomaine, dest, O::OOT_AnnulerSiErreur);
        // A template that is neither mobile nor splittable skips this step, so it does not take
        // these properties away from a course that has them.
        if (AAppliquerProprietesPlacement
            && (m.CoursMobile || m.Fractionnement != TypeGenreFractionnement::NonFractionnable)) {
            const bool fractionnable = m.Fractionnement != TypeGenreFractionnement::NonFractionnable;
            // The mobility is a sum from 0 to 2: a mobile template without superposition gives 1,
            // a mobile and superposable one gives 2. The cast depends on the order of the values
            // of TypeMobiliteCours.
            const auto mobilite = TypeMobiliteCours(int(m.CoursMobile)
                                                    + int(m.Fractionnement == TypeGenreFractionnement::Superposable));
            // A course that has them already is left alone: the change would refuse it, and
            // that refusal now undoes the whole template.
            for (uint32_t n : liste) {
                const TypeCours c = cours->Get(n);
                // The course's mobility is computed by the same sum as the template's, so the two
                // compare directly. After a mobile template without superposition has been applied
                // once, both are splittable with a sum of 1 and the second application skips the
                // course.
                const bool memes = (c.Fractionnement != TypeGenreFractionnement::NonFractionnable) == fractionnable
                    && int(c.CoursMobile) + int(c.Fractionnement == TypeGenreFractionnement::Superposable) == int(mobilite);
                // Children are passed over: in a family only the parent is given the placement
                // properties.
                if (!cours->EstFils(n) && !memes)
                    (void)ModifierProprietesPlacementTableau({n}, fractionnable, mobilite, O::OOT_AnnulerSiErreur);
            }
        }
        (void)ModifierPonderationTableau(liste, m.NumeroPonderation, ADomaine, dest, O::OOT_AnnulerSiErreur);
        (void)ModifierPonderationT2Tableau(liste, m.NumeroPonderation, ADomaine, dest, O::OOT_AnnulerSiErreur);
        // Without site settings, or with the sites inactive, the courses keep the site they have.
        // The pointer is tested first because it may be null.
        if (base.ParametresSite() && base.ParametresSite()->SitesActifs())
            (void)ModifierSiteTableau(liste, m.NumeroSite, ADomaine, dest, O::OOT_AnnulerSiErreur);
        (void)ModifierEffectifTableau(liste, m.Effectif, O::OOT_AnnulerSiErreur);
        (void)ModifierMemoTableau(liste, m.Memo, ADomaine, dest, O::OOT_AnnulerSiErreur);
        // A normal return from the lambda, not a refusal: the values applied above are kept, and
        // the protection of the courses is left as it was.
        if (m.ProtectionCours != TypeProtectionAcces::AccesProtege)
            return;
        for (uint32_t n : liste) {
            // The steps above may have compacted the family, so a number from the list may no
            // longer exist. Children are skipped because the protection is set on the parent or
            // the simple course.
            if (!cours->Existe(n) || cours->EstFils(n))
                continue;
            // Each course keeps its own owner; only the protection comes from the template.
            ModifierProtection(n, TypeProtectionAcces::AccesProtege, cours->Get(n).Proprietaire);
            // A right the course cannot take (an administrator's, a child's) is no failure.
            const auto accorder = [&](TypeGenreAdministre AGenre, uint32_t ACopie) {
                // The exception is caught inside the transaction's lambda, so one refused right
                // neither undoes the template nor prevents the next rights from being tried.
                try {
                    CreerProtection(n, AGenre, ACopie);
                } catch (Exception&) {
                }
            };
            if (m.AccesLimiteUtilProfil) {
                // Limited access gives the right to the group of the connected user. With nobody
                // connected the copy is 0, the group is then 0 as well, and no right is created,
                // though the course remains protected.
                const uint32_t copie = base.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
                const uint32_t groupe = copie != 0 ? base.XiCopieUtilisateur()->Get(copie).NoCopieGroupe : 0;
                if (groupe != 0)
                    accorder(TypeGenreAdministre::Grp, groupe);
            } else {
                // Otherwise the rights are those listed for the template, one attempt for each of
                // its protection rows. A template without rows leaves the course protected with no
                // right added.
                for (uint32_t p : base.XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(ANumeroModeleCours)) {
                    const TypeAdministre a = base.XiProtectionModeleCours()->Get(p).Administre;
                    accorder(a.Genre, a.NumeroAdministre);
                }
            }
        }
    });
}

} // namespace orv
