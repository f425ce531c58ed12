// Creating courses: a new simple course of a subject and a duration with its resources, a new
// parent over simple courses that become its children (RegrouperCoursSimpleDansCoursPere), and
// simple courses put under the parent of the others (RegrouperSimpleOuFilsDansPere); each family
// is then compacted so that alike children merge back.

#include "services/cours/CompactageCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesCoursProtectionDemande.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "values/conteneurs/Ensemble.h"

#include <algorithm>
#include <map>

namespace orv {

namespace {

// The splitting mode comes from two flags, and AEstCumulable counts only when AEstVariable is set:
// (false, true) gives NonFractionnable, (true, false) SansSuperposition, (true, true)
// Superposable.
TypeGenreFractionnement Fractionnement(bool AEstVariable, bool AEstCumulable)
{
    if (!AEstVariable)
        return TypeGenreFractionnement::NonFractionnable;
    return AEstCumulable ? TypeGenreFractionnement::Superposable : TypeGenreFractionnement::SansSuperposition;
}

} // namespace

// Only the link is written here. Neither course's ParenteCours changes, so a caller must also mark
// the parent CoursPere and the child CoursFils, as both grouping methods do. Both numbers are
// checked before the link is created, and the number of the new link is returned.
uint32_t TServiceCours::CreerRelationParenteCours(uint32_t APere, uint32_t AFils)
{
    TBaseXiOV& base = *BaseXiOV();
    TXi::VerifierReference(base.XiCours(), APere, false);
    TXi::VerifierReference(base.XiCours(), AFils, false);
    TypeRelationParenteCours lien;
    lien.NumeroCoursPere = APere;
    lien.NumeroCoursFils = AFils;
    return base.XiRelationParenteCours()->CreerCS(lien);
}

// AListeRessource and AListeDomaine are read in pairs: entry i of the second holds the weeks of
// resource i. ANumeroCree is written only once the operation has succeeded, so a refusal leaves
// the caller's value as it was.
void TServiceCours::Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TTableauNumeros& AListeRessource,
                          const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours,
                          const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable,
                          TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, TypeOperationUtilisateur::TO_CoursCreation);
    // OOC_AutoriserCoursSansRessource lifts only the ban on an empty resource list. The sizes must
    // match in every case, so one resource with no weeks is refused even with the option.
    if ((AListeRessource.empty() && !AOptionOrdre.Contient(TypeOptionOrdreCours::OOC_AutoriserCoursSansRessource))
        || AListeDomaine.size() != AListeRessource.size())
        Refuser<TResultatBaseContexteIncorrect>();
    uint32_t cree = 0;
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursCreation, 0, nullptr, [&] {
        // The right is tested before the subject, so a user without it gets that refusal whatever
        // subject was given.
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::CreationDeCours);
        TXi::VerifierReference(base.XiMatiere(), ANumeroMatiere, false);
        TypeCours c;
        cours->InitialiserArticle(c);
        // Must follow InitialiserArticle, which fills the Place copied here.
        c.AnciennePlace = c.Place;
        c.Proprietaire = base.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
        c.GenreCreateur = cours->GenreModifiant();
        c.Createur = cours->NumeroModifiant();
        c.DomaineCours = ADomaineCours;
        c.DomainePotentiel = ADomainePotentiel;
        c.CoursMobile = AEstMobile;
        c.Fractionnement = Fractionnement(AEstVariable, AEstCumulable);
        c.Duree = ADuree;
        // A negative count becomes 0 before the cast; otherwise -1 would turn into 4294967295
        // lessons.
        c.NombreSemaines = uint32_t(std::max(ANombreSemaine, 0));
        c.NumeroMatiere = ANumeroMatiere;
        cree = cours->CreerCS(c);
        // The relations need the number of the course, hence their creation after it. In the
        // tests, a resource asked for on weeks 1-20 of a course limited to weeks 1-10 ends up on
        // weeks 1-10.
        for (size_t i = 0; i < AListeRessource.size(); ++i) {
            uint32_t relation = 0;
            CreerRelationCours(cree, AListeRessource[i], AListeDomaine[i], true, relation);
        }
        if (Suivi())
            Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursCreation, true, cree);
    });
    ANumeroCree = cree;
}

// A first pass only reads the courses and gathers the parent's values, so that nothing has been
// written when a course that is not simple is refused. The parent is then created with its
// resources, the courses are rewritten and linked as its children, and the family is compacted
// last.
void TServiceCours::RegrouperCoursSimpleDansCoursPere(const TTableauNumeros& ATableauCours, bool AEstVariable, bool AEstMobile,
                                                      bool AEstCumulable, uint32_t& ANumeroCree)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    if (ATableauCours.empty())
        Refuser<TResultatBaseContexteIncorrect>();
    uint32_t resultat = 0;
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursCreation, 0, nullptr, [&] {
        TypeCours pere;
        cours->InitialiserArticle(pere);
        // The starting state is the one the loop can only move down from: Impose, then Pose, then
        // APoser.
        pere.Etat = TypeEtatCours::Impose;
        uint8_t raisons = 0;
        std::map<uint32_t, TypeDomaine> ressources;
        TypeCours premier;
        for (size_t i = 0; i < ATableauCours.size(); ++i) {
            TXi::VerifierReference(cours, ATableauCours[i], false);
            const TypeCours s = cours->Get(ATableauCours[i]);
            if (s.ParenteCours != TypeParenteCours::CoursSimple)
                Refuser<TResultatBaseContexteIncorrect>();
            std::vector<uint32_t> relations = base.XiRelationCours()->NumerosArticlesDeCoursNumero(ATableauCours[i]);
            if (i == 0) {
                premier = s;
                pere.Duree = s.Duree;
                pere.NumeroMatiere = s.NumeroMatiere;
                pere.NumeroPonderation = s.NumeroPonderation;
                pere.NumeroPonderationT2 = s.NumeroPonderationT2;
                pere.NumeroTypologie = s.NumeroTypologie;
            } else {
                // Placement differs, properties differ, structure differs: the set's bits 0, 1, 2.
                if (s.Duree != pere.Duree || s.NumeroMatiere != pere.NumeroMatiere)
                    raisons |= 1u << 2;
                // With AEstVariable, courses at different places or in different states are
                // expected, so they add no reason.
                if (!AEstVariable && (s.Place != premier.Place || s.Etat != premier.Etat))
                    raisons |= 1u << 0;
                if (s.NumeroPonderation != pere.NumeroPonderation || s.NumeroPonderationT2 != pere.NumeroPonderationT2
                    || s.NumeroTypologie != pere.NumeroTypologie || s.NumeroMemo != premier.NumeroMemo)
                    raisons |= 1u << 1;
                // Compares this course's resources with those gathered so far, and so must run
                // before they are merged below. Using the running union is enough: it equals the
                // first course's resources until some course differs, and from then on the bit is
                // already set and is never cleared. Prof on weeks 1-10 in the first course and on
                // 1-5 in the second sets it, although both have one resource.
                if (AEstMobile) {
                    bool memes = relations.size() == ressources.size();
                    for (uint32_t r : relations) {
                        const TypeRelationCours relation = base.XiRelationCours()->Get(r);
                        const auto connue = ressources.find(relation.NumeroRessource);
                        memes = memes && connue != ressources.end() && connue->second == relation.DomaineRelation;
                    }
                    if (!memes)
                        raisons |= 1u << 2;
                }
            }
            // One Pose among Impose courses brings the parent to Pose, and one course that is not
            // placed brings it to APoser. It stays there, since this test needs Impose: Impose,
            // APoser, Pose ends as APoser.
            if (pere.Etat == TypeEtatCours::Impose && s.Etat == TypeEtatCours::Pose)
                pere.Etat = TypeEtatCours::Pose;
            if (!EstPlace(s))
                pere.Etat = TypeEtatCours::APoser;
            pere.DomainePotentiel = Union(pere.DomainePotentiel, s.DomainePotentiel);
            pere.DomaineCours = Union(pere.DomaineCours, s.DomaineCours);
            // Lessons are added while weeks are united: two courses of 10 lessons on the same
            // weeks 1-10 add 20 lessons but still cover 10 weeks.
            pere.NombreSemaines += s.NombreSemaines;
            for (uint32_t r : relations) {
                const TypeRelationCours relation = base.XiRelationCours()->Get(r);
                // The index operator creates an empty entry the first time a resource is met, so
                // the first union yields that relation's own weeks. Prof on 1-5 in one course and
                // 6-10 in another gives 1-10.
                ressources[relation.NumeroRessource] = Union(ressources[relation.NumeroRessource], relation.DomaineRelation);
            }
        }
        pere.ParenteCours = TypeParenteCours::CoursPere;
        // The parent holds no place of its own, even when its state says placed; the places stay
        // on the children.
        pere.Place = base.ParametresTemps()->NONPLACE();
        pere.AnciennePlace = pere.Place;
        pere.Proprietaire = base.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
        pere.CoursMobile = AEstMobile;
        // Has to come after the loop, which has just filled DomaineCours with the children's
        // weeks.
        if (AEstMobile)
            pere.DomaineCours = DomaineVide;
        // The bits add up: a different place and a different weighting give 1 + 2 = 3. Each child
        // receives the same value below.
        pere.Compactabilite.Octets[0] = raisons;
        pere.Fractionnement = Fractionnement(AEstVariable, AEstCumulable);
        const uint32_t p = cours->CreerCS(pere);
        for (const auto& [ressource, semaines] : ressources) {
            uint32_t relation = 0;
            CreerRelationCours(p, ressource, semaines, true, relation);
        }
        for (uint32_t n : ATableauCours) {
            TypeCours s = cours->Get(n);
            s.ParenteCours = TypeParenteCours::CoursFils;
            // A waiting child of a mobile family may go on any week of the family: with potential
            // weeks 1-5 and 6-10, both waiting children get 1-10. A placed child keeps its weeks.
            if (AEstMobile && !EstPlace(s)) {
                s.DomaineCours = DomaineVide;
                s.DomainePotentiel = pere.DomainePotentiel;
            }
            s.CoursMobile = pere.CoursMobile;
            s.Compactabilite = pere.Compactabilite;
            s.Fractionnement = pere.Fractionnement;
            cours->ModifierCS(n, s);
            (void)CreerRelationParenteCours(p, n);
        }
        // Compaction works on linked children, so it comes after the loop. The course that remains
        // may not be p, hence the number taken from compactes; p serves when that list is empty.
        TTableauNumeros compactes;
        (void)CompacterTableau({p}, compactes, TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
        resultat = compactes.empty() ? p : compactes.front();
        if (Suivi())
            Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursCreation, true, resultat);
    });
    ANumeroCree = resultat;
}

namespace {

// What the grouping query leaves to the service: a child names its family only through its parent,
// so a child beside a simple course is refused (the simple course would join a family it was not
// shown with); and a course with a booking request keeps the course the request was made for.
bool FamilleRefusee(TBaseXiOV& ABase, const TTableauNumeros& ATableauCours)
{
    // The two flags are judged together after the loop: a simple course with a child is refused,
    // whereas a simple course with a parent, or children alone, pass this test. A booking request
    // refuses at once, whatever the mix.
    bool simple = false;
    bool fils = false;
    for (uint32_t n : ATableauCours) {
        TypeCours c;
        // A number with no course behind it is passed over and does not cause a refusal here.
        if (!ABase.XiCours()->TryGet(n, c))
            continue;
        simple = simple || c.ParenteCours == TypeParenteCours::CoursSimple;
        fils = fils || c.ParenteCours == TypeParenteCours::CoursFils;
        if (!ABase.XiDemandeReservation()->NumerosArticlesDeCoursNumero(n).empty())
            return true;
    }
    return simple && fils;
}

} // namespace

// Finds the parent the courses can share, or makes one from the smallest course, then attaches the
// simple courses, recomputes the parent's weeks and compacts. Unlike the two methods above, it
// sets its output to 0 on failure.
void TServiceCours::RegrouperSimpleOuFilsDansPere(const TTableauNumeros& ATableauCours, uint32_t& ANumeroPere)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    uint32_t pere = 0;
    try {
        ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursFusion, 0, nullptr, [&] {
            if (ATableauCours.empty())
                Refuser<TResultatBaseModificationElementImpossible>();
            TEMPLATE_ENSEMBLE<uint32_t> ensemble;
            for (uint32_t n : ATableauCours)
                ensemble.Ajouter(n);
            TypeEchecsFusionCours echecs;
            pere = base.RequetesCoursProtectionDemande()->LesCoursPeuventEtreRegroupesSousLePere(ensemble, echecs);
            // EFC_OK is a member of the failure set, so its presence means that the query accepts
            // the grouping.
            if (!echecs.Contient(TypeEchecFusionCours::EFC_OK) || FamilleRefusee(base, ATableauCours))
                Refuser<TResultatBaseModificationElementImpossible>();
            // std::unique removes only neighbouring duplicates, hence the sort: {b, a, b} with a <
            // b becomes {a, b}. The list is not empty, as checked above, so front() is valid and
            // gives the smallest number.
            std::vector<uint32_t> numeros(ATableauCours.begin(), ATableauCours.end());
            std::sort(numeros.begin(), numeros.end());
            numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
            if (pere == 0) {
                // None is in a family yet: the smallest becomes the parent of its own full copy.
                pere = numeros.front();
                TypeCours p = cours->Get(pere);
                p.ParenteCours = TypeParenteCours::CoursPere;
                cours->ModifierCS(pere, p);
                (void)CreerCoursFraction(pere, pere, DomaineVide, 0);
                // Done after the copy, which is thus taken while the course still has its
                // curriculum links; the parent itself ends with none.
                for (uint32_t l : base.XiRelationCoursCursus()->NumerosArticlesDeCoursNumero(pere))
                    base.XiRelationCoursCursus()->DetruireCS(l);
            }
            // Covers both origins of the number, the query's answer and the course just converted,
            // before anything is attached to it.
            if (pere == 0 || !cours->EstPere(pere))
                Refuser<TResultatBaseModificationElementImpossible>();
            for (uint32_t n : numeros) {
                // The parent and the courses already in a family are left alone. For {a, b} both
                // simple, a is now the parent and is skipped, and only b is attached here.
                if (n == pere || cours->Get(n).ParenteCours != TypeParenteCours::CoursSimple)
                    continue;
                TypeCours s = cours->Get(n);
                s.ParenteCours = TypeParenteCours::CoursFils;
                cours->ModifierCS(n, s);
                (void)CreerRelationParenteCours(pere, n);
                SupprimerLesProtections(n);
            }
            // Needs all the links in place, and the parent must be read again afterwards because
            // its weeks have just changed: 1-5 becomes 1-10 when a child on 6-10 joins.
            RecalculerDomainesPere(pere);
            const TypeCours p = cours->Get(pere);
            if (p.CoursMobile) {
                for (uint32_t f : base.RequetesCours()->ListeFils(pere)) {
                    TypeCours h = cours->Get(f);
                    // Children that may overlap get all the parent's potential weeks. Otherwise
                    // the weeks reported for placed siblings are taken out: with a parent on 1-20
                    // and siblings on 2, 4 and 12, 17 weeks remain.
                    h.DomainePotentiel = p.Fractionnement == TypeGenreFractionnement::Superposable
                        ? p.DomainePotentiel
                        : Moins(p.DomainePotentiel, TRelationParenteCours::DomaineFreresPlacesDuCours(base, f));
                    cours->ModifierCS(f, h);
                }
            }
            // From here pere is the course the family ended in, which is the number both reported
            // and returned.
            pere = CompacterCours(*this, pere);
            if (Suivi())
                Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursFusion, true, pere);
        });
    } catch (...) {
        // The local pere may already hold a number when a later step throws, so the caller gets 0
        // and the exception goes on unchanged.
        ANumeroPere = 0;
        throw;
    }
    ANumeroPere = pere;
}

} // namespace orv
