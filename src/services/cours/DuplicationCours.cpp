// Duplicating courses onto reference weeks: each copy keeps the weeks of its source within the
// reference weeks, its resources there (those protected against the user left out; a course
// with none other is not copied), its memo, availabilities and access rights, and is set to be
// placed again. A parent is copied with its children; a child given alone becomes a simple
// course.

#include "services/cours/CompactageCours.h"
#include "services/cours/EcritureMemoCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "business/relations/Protections.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>

namespace orv {

namespace {

// The lessons a child keeps on the reference weeks.
uint32_t SeancesGardees(const TypeCours& AFils, const TypeDomaine& AReference)
{
    // A placed child has its weeks fixed, so the common ones are counted: weeks 1-10 against
    // reference 8-12 give 3.
    if (EstPlace(AFils))
        return (AFils.DomaineCours & AReference).NombreSemaines();
    // Here the number of lessons is not bounded by the number of weeks, so it is kept whole.
    if (AFils.Fractionnement == TypeGenreFractionnement::Superposable)
        return AFils.NombreSemaines;
    // A waiting child keeps its lessons as far as weeks remain: 5 lessons with 3 potential weeks
    // in the reference give 3.
    return std::min(AFils.NombreSemaines, (AFils.DomainePotentiel & AReference).NombreSemaines());
}

} // namespace

// Replaces the destination's relations with the source's, cut to the given weeks. The two courses
// must differ, since the destination is emptied before the source is read. ATester leaves out
// protected resources and is also passed on to the creation.
void TServiceCours::RecopierRelationsCours(uint32_t ASource, uint32_t ADestination, bool ATester, const TypeDomaine& ASemaines)
{
    TXiRelationCours* relations = BaseXiOV()->XiRelationCours();
    // The numbers are listed before the removals begin, hence the test that each relation still
    // exists.
    for (uint32_t r : relations->NumerosArticlesDeCoursNumero(ADestination))
        if (relations->Existe(r))
            SupprimerRelationCours(r, true);
    std::vector<uint32_t> deSource = relations->NumerosArticlesDeCoursNumero(ASource);
    // Relations are created in the order of the source's numbers, whatever order the index
    // returns.
    std::sort(deSource.begin(), deSource.end());
    for (uint32_t r : deSource) {
        if (!relations->Existe(r))
            continue;
        const TypeRelationCours relation = relations->Get(r);
        if (ATester && RessourceProtegeePourUtilisateurConnecte(*BaseXiOV(), relation.NumeroRessource))
            continue;
        const TypeDomaine semaines = relation.DomaineRelation & ASemaines;
        // A resource with no week in common gets no relation at all, not an empty one.
        if (semaines.EstVide())
            continue;
        uint32_t cree = 0;
        CreerRelationCours(ADestination, relation.NumeroRessource, semaines, ATester, cree);
    }
}

// Returns the copy's number, or 0 when nothing was copied. APere is 0 for a course given by the
// user, otherwise the copy of its parent, which must already exist because its weeks are read and
// the child is attached to it.
uint32_t TServiceCours::DupliquerCours(uint32_t ASource, const TypeDomaine& AReference, uint32_t APere)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const TypeCours s = cours->Get(ASource);
    TypeDomaine potentielPere;
    if (APere != 0) {
        if (s.ParenteCours != TypeParenteCours::CoursFils)
            Refuser<TResultatBaseContexteIncorrect>();
        // These weeks come from the parent's copy, so they are already cut to the reference.
        potentielPere = cours->Get(APere).DomainePotentiel;
    }
    // Only a course with a resource the user may take along on those weeks is copied.
    bool uneRessource = false;
    // One resource is enough: it must be on a potential week within the reference and not be
    // protected against the user.
    for (uint32_t r : base.XiRelationCours()->NumerosArticlesDeCoursNumero(ASource)) {
        const TypeRelationCours relation = base.XiRelationCours()->Get(r);
        uneRessource = uneRessource
            || (!(relation.DomaineRelation & s.DomainePotentiel & AReference).EstVide()
                && !RessourceProtegeePourUtilisateurConnecte(base, relation.NumeroRessource));
    }
    if (!uneRessource)
        return 0;

    TypeCours copie = s;
    if (s.CoursMobile) {
        if (s.ParenteCours == TypeParenteCours::CoursPere) {
            // A parent's lessons are rebuilt from its children: a placed one with 3 weeks in the
            // reference and a waiting one with 2 lessons kept give 5.
            copie.NombreSemaines = 0;
            for (uint32_t f : base.RequetesCours()->ListeFils(ASource))
                copie.NombreSemaines += SeancesGardees(cours->Get(f), AReference);
        }
        copie.DomainePotentiel = s.DomainePotentiel & AReference;
        // The lessons of a placed course are the weeks it really occupies in the reference, not
        // its whole count.
        if (s.ParenteCours != TypeParenteCours::CoursPere && EstPlace(s))
            copie.NombreSemaines = (s.DomaineCours & AReference).NombreSemaines();
        else if (s.Fractionnement != TypeGenreFractionnement::Superposable)
            copie.NombreSemaines = std::min(copie.NombreSemaines, copie.DomainePotentiel.NombreSemaines());
        // Must follow the count above, which is bounded by the child's own weeks; from here on the
        // copy takes its parent's.
        if (APere != 0)
            copie.DomainePotentiel = potentielPere;
        // A mobile copy starts with no chosen weeks, only a number of lessons and the weeks they
        // may go to.
        copie.DomaineCours = DomaineVide;
    } else {
        // A fixed copy takes place on every week it keeps: 1-10 against reference 6-15 gives weeks
        // 6-10 and five lessons.
        copie.DomainePotentiel = s.DomainePotentiel & AReference;
        copie.DomaineCours = copie.DomainePotentiel;
        copie.NombreSemaines = copie.DomainePotentiel.NombreSemaines();
    }
    // Decided before anything is created, so there is nothing to undo.
    if (copie.NombreSemaines == 0)
        return 0;
    // Changed before the tests below on the copy's parentage, so that a lone child is then treated
    // as a simple course throughout.
    if (copie.ParenteCours == TypeParenteCours::CoursFils && APere == 0)
        copie.ParenteCours = TypeParenteCours::CoursSimple;
    copie.Ident = 0;
    copie.Etat = TypeEtatCours::APoser;
    copie.Place = base.ParametresTemps()->NONPLACE();
    copie.Familles = TypeSmallSet{};
    copie.Proprietaire = base.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    if (copie.ParenteCours == TypeParenteCours::CoursSimple)
        copie.Compactabilite = TypeEnsembleCompactabilite{};
    // The copy must not keep the source's memo number: ModifierMemoCours would then rewrite or
    // delete the source's memo instead of creating one.
    copie.NumeroMemo = 0;
    const uint32_t n = cours->CreerCS(copie);
    ModifierMemoCours(*this, n, cours->GetTexteMemo(ASource));
    const bool fils = copie.ParenteCours == TypeParenteCours::CoursFils;
    // A lone child takes the availabilities of its former parent; a child copied with its family
    // takes none here and is only attached.
    if (!fils)
        CopierIntervallesCours(s.ParenteCours == TypeParenteCours::CoursFils ? base.RequetesCours()->NumeroPere(ASource) : ASource, n);
    else
        (void)CreerRelationParenteCours(APere, n);
    // A child's resources are kept over the parent's weeks, in step with the potential weeks it
    // was given above.
    RecopierRelationsCours(ASource, n, true, fils ? AReference & potentielPere : AReference & copie.DomainePotentiel);
    // The parent's copy, with its weeks, now exists, as the recursive call requires. A child that
    // yields 0 is simply absent from the new family.
    if (copie.ParenteCours == TypeParenteCours::CoursPere)
        for (uint32_t f : base.RequetesCours()->ListeFils(ASource))
            (void)DupliquerCours(f, AReference, n);
    if (!fils) {
        // The source's access rights, unless they protect the source against the user.
        const uint32_t source = s.ParenteCours == TypeParenteCours::CoursFils ? base.RequetesCours()->NumeroPere(ASource) : ASource;
        // Rights are read from the parent when a lone child was given, and are set once per
        // family, on its top course.
        if (!CoursProtegePourUtilisateurConnecte(base, source)) {
            for (uint32_t p : base.XiProtectionCours()->NumerosArticlesDeCoursNumero(source)) {
                const TypeProtectionCours protection = base.XiProtectionCours()->Get(p);
                // The user who copies owns the copy, so a right in their own name is not repeated.
                if (protection.Administre.Genre == TypeGenreAdministre::User
                    && protection.Administre.NumeroAdministre == copie.Proprietaire)
                    continue;
                // Caught for each right, so that one refusal does not stop the rest from being
                // copied.
                try {
                    CreerProtection(n, protection.Administre.Genre, protection.Administre.NumeroAdministre);
                } catch (Exception&) {
                    // A right that need not be given (an administrator's) is left out.
                }
            }
            // The copy belongs to the user who made it: the source's owner keeps a way in.
            const uint32_t proprietaireSource = cours->Get(source).Proprietaire;
            // Tested after the rights are copied, because one of them may already let the former
            // owner in.
            if (proprietaireSource != 0 && CoursProtegePourUtilisateur(base, n, proprietaireSource)) {
                try {
                    CreerProtection(n, TypeGenreAdministre::User, proprietaireSource);
                } catch (Exception&) {
                    // An owner who needs no right (an administrator) is given none.
                }
            }
        }
    }
    // Done once for the whole family, by the outermost call, when the children and their resources
    // are in place.
    if (!(fils && APere != 0)) {
        TypeResultatPose pose;
        (void)PoserCours(base, n, TypeEtatCours::APoser, base.ParametresTemps()->NONPLACE(),
                         cours->Get(n).DomainePotentiel, {}, 0, DomainePlein, false, pose);
    }
    return n;
}

IPtr<IResultat> TServiceCours::DupliquerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineDeReference,
                                                TTableauNumeros& ATableauCoursDupliques, TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    std::vector<uint32_t> copies;
    IPtr<IResultat> resultat = ExecuterTableauCours(
        *this, TypeOperationUtilisateur::TO_CoursDuplication, cours, cours, ATableauCours, nullptr,
        TypeGenreOperationTableau::Modification, AOption, [&](uint32_t n) {
            // Stays 0 when the source has no resource or lesson to take along.
            uint32_t copie = 0;
            ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursDuplication, n, Suivi(), [&] {
                // Both checks come before the copy: the source must be modifiable and the user
                // allowed to create courses.
                VerifierModifiable(cours, n);
                VerifierDroit(Droits(), &TypeDroitsFonctionnels::CreationDeCours);
                copie = DupliquerCours(n, ADomaineDeReference, 0);
                if (copie != 0)
                    (void)CompacterCours(*this, copie);
            });
            copies.push_back(copie);
            // The table operation follows the sources, so the numbers of the copies are gathered
            // separately.
            return n;
        });
    // A source that gave no copy left a 0 in the list, so it is filtered before being handed out.
    ATableauCoursDupliques = cours->EnleverNumerosInexistants(copies);
    return resultat;
}

} // namespace orv
