// Splitting a course by weeks, and adding a room group on weeks. A simple course split becomes
// the parent of two new children (the part on the split weeks and the rest); a child keeps the
// part on the split weeks and a new brother takes the rest. Each new course carries the split
// course's resources, memo, availabilities, curriculum and family links; the calls of a simple
// course move to its first new child.

#include "services/cours/EcritureMemoCours.h"
#include "domain/ressources/Ressource.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/ReportsCours.h"
#include "services/cours/VerrouCompactage.h"

#include "business/relations/RelationParenteCoursRegles.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationFamille.h"

#include <algorithm>
#include <map>
#include <vector>

namespace orv {

namespace {

// Decides how strictly a split shares out the weeks. For a superposable course the number of
// sessions isn't capped by the number of weeks taken, and the potential weeks of the parts aren't
// cut down to keep them apart.
bool Superposable(const TypeCours& ACours)
{
    return ACours.Fractionnement == TypeGenreFractionnement::Superposable;
}

// The weeks a course is split on: its course weeks once placed or when fixed.
TypeDomaine SemainesFractionnables(const TypeCours& ACours)
{
    return (EstPlace(ACours) || !ACours.CoursMobile) ? ACours.DomaineCours : ACours.DomainePotentiel;
}

// Returns null when the split may go ahead, otherwise a result that the caller hands back instead
// of throwing. A fixed, non-superposable course must keep at least one week outside the fraction.
// The part split off must also have fewer sessions than the course: 10 sessions out of 10 are
// refused because nothing would be left for the other part.
IPtr<IResultat> VerifierFractionnement(const TypeCours& ACours, const TypeDomaine& AFraction, uint32_t ANombre)
{
    const TypeDomaine semaines = SemainesFractionnables(ACours);
    const bool superposable = Superposable(ACours);
    if (ANombre == 0 || (AFraction.EstVide() && !superposable) || ((AFraction & semaines).EstVide() && !superposable)
        || (!superposable && !ACours.CoursMobile && Moins(semaines, AFraction).EstVide())
        || ANombre >= ACours.NombreSemaines)
        return IPtr<IResultat>(CreerPartage<TResultatBaseFractionnementImpossible>());
    return {};
}

// Works in two modes. The calls of a child are copied, because that child goes on existing beside
// its new brother. The calls of a parent are moved to the target, so a second call with the same
// parent as source finds none left.
void CopierAppels(TBaseXiOV& ABase, uint32_t ASource, uint32_t ACible, bool ASourceEstPere)
{
    TXiAppel* appels = ABase.XiAppel();
    for (uint32_t a : appels->NumerosArticlesDeCoursNumero(ASource)) {
        TypeAppel appel = appels->Get(a);
        appel.NumeroCours = ACible;
        if (!ASourceEstPere) {
            // Ident 0 asks for a new record, as for the other records copied on a split. The
            // source's own call stays untouched.
            appel.Ident = 0;
            try {
                (void)appels->CreerCS(appel);
            } catch (Exception&) {
                // The target has its call for that week already.
            }
            continue;
        }
        // The target keeps a single call a week: when it already has one for this week, the
        // source's call is deleted instead of moved.
        bool dejaLa = false;
        for (uint32_t b : appels->NumerosArticlesDeCoursNumero(ACible))
            dejaLa = dejaLa || appels->Get(b).Semaine == appel.Semaine;
        if (dejaLa)
            appels->DetruireCS(a);
        else
            appels->ModifierCS(a, appel);
    }
}


// The weeks of each of the course's relations, by resource, in relation number order.
std::map<uint32_t, std::vector<TypeDomaine>> SemainesParRessource(TBaseXiOV& ABase, uint32_t ACours)
{
    std::map<uint32_t, std::vector<TypeDomaine>> r;
    std::vector<uint32_t> relations = ABase.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours);
    std::sort(relations.begin(), relations.end());
    for (uint32_t n : relations) {
        const TypeRelationCours relation = ABase.XiRelationCours()->Get(n);
        r[relation.NumeroRessource].push_back(relation.DomaineRelation);
    }
    return r;
}

// Whether the weeks a child held with each resource (one relation a resource) are exactly those
// it and its new brother hold together: the parent's relations, the union of its children's, are
// then as they were.
bool SemainesPartagees(const std::map<uint32_t, std::vector<TypeDomaine>>& AAvant,
                       const std::map<uint32_t, std::vector<TypeDomaine>>& ACours,
                       const std::map<uint32_t, std::vector<TypeDomaine>>& AFrere)
{
    // Example: a child held a teacher on weeks 1 to 9 and keeps week 9 while its brother takes 1
    // to 8. The union is still 1 to 9, so the answer is true. Had the child also held week 12,
    // outside its own weeks, the union would lack 12 and the answer would be false.
    for (const auto& [ressource, semaines] : AAvant) {
        // With several relations for one resource, a union of weeks no longer tells how many times
        // each week counts, so the answer is false and the parent gets updated.
        if (semaines.size() != 1)
            return false;
        TypeDomaine ensemble;
        for (const auto* apres : {&ACours, &AFrere})
            if (const auto i = apres->find(ressource); i != apres->end()) {
                if (i->second.size() != 1)
                    return false;
                ensemble = Union(ensemble, i->second.front());
            }
        if (!(ensemble == semaines.front()))
            return false;
    }
    // The loop above only looks at resources held before. A resource that appears only afterwards
    // must also make the answer false.
    for (const auto* apres : {&ACours, &AFrere})
        for (const auto& [ressource, semaines] : *apres)
            if (AAvant.count(ressource) == 0)
                return false;
    return true;
}

} // namespace

// Creates one new child of APere from ASource by subtraction: the caller gives the weeks and the
// sessions to take away, not those to keep. ASource is read as it stands, so it must not be
// narrowed before this call. For a simple course being split, ASource and APere are the same
// course.
uint32_t TServiceCours::CreerCoursFraction(uint32_t ASource, uint32_t APere, const TypeDomaine& ASemainesRetirees,
                                           uint32_t ASeancesRetirees)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    TypeCours copie = cours->Get(ASource);
    // The count is unsigned, so taking away more sessions than the source has would wrap round to
    // a huge number.
    if (copie.NombreSemaines < ASeancesRetirees)
        Refuser<TResultatBaseContexteIncorrect>();
    const QString memo = cours->GetTexteMemo(ASource);
    const TypeDomaine semainesPere = cours->Get(APere).DomaineCours;
    copie.Ident = 0;
    copie.ParenteCours = TypeParenteCours::CoursFils;
    copie.NombreSemaines -= ASeancesRetirees;
    copie.DomaineCours = Moins(copie.DomaineCours, ASemainesRetirees);
    // The new child may still move to weeks the parent doesn't occupy, but not to those of the
    // other part. Example: potential weeks 1 to 12, course weeks 1 to 10, weeks 6 to 8 removed.
    // The course weeks become 1 to 5, 9 and 10, and the potential weeks become those plus 11 and
    // 12.
    if (!Superposable(copie))
        copie.DomainePotentiel = Union(Moins(copie.DomainePotentiel, semainesPere), copie.DomaineCours);
    // A course left without a week can't stay in a placed state.
    if (copie.DomaineCours.EstVide() && EstPlace(copie))
        copie.Etat = TypeEtatCours::APoser;
    // The copy must not carry the source's memo number. The text read earlier is written to the
    // new course once it exists.
    copie.NumeroMemo = 0;
    const uint32_t nouveau = cours->CreerCS(copie);

    ModifierMemoCours(*this, nouveau, memo);
    (void)CreerRelationParenteCours(APere, nouveau);
    // The source's relations, within the family's potential weeks.
    const TypeDomaine potentielPere = cours->Get(APere).DomainePotentiel;
    std::vector<uint32_t> relations = base.XiRelationCours()->NumerosArticlesDeCoursNumero(ASource);
    std::sort(relations.begin(), relations.end());
    for (uint32_t r : relations) {
        TypeRelationCours relation = base.XiRelationCours()->Get(r);
        const TypeCours cible = cours->Get(nouveau);
        // A mobile course keeps the resource on all the family's potential weeks, since it may
        // still be placed there. A fixed one keeps it on its own weeks only.
        relation.DomaineRelation = relation.DomaineRelation & potentielPere
            & (cible.CoursMobile ? potentielPere : cible.DomaineCours);
        // For a fixed course, a room held on weeks 3 to 7 gives no relation to a part that only
        // has week 10.
        if (relation.DomaineRelation.EstVide())
            continue;
        relation.Ident = 0;
        relation.NumeroCours = nouveau;
        (void)base.XiRelationCours()->CreerCS(relation);
    }
    CopierIntervallesCours(ASource, nouveau);
    for (uint32_t l : base.XiRelationCoursCursus()->NumerosArticlesDeCoursNumero(ASource)) {
        TypeRelationCoursCursus lienCursus = base.XiRelationCoursCursus()->Get(l);
        lienCursus.Ident = 0;
        lienCursus.NumeroCours = nouveau;
        (void)base.XiRelationCoursCursus()->CreerCS(lienCursus);
    }
    // When a simple course is split, it is already marked as parent here, so its calls move. When
    // a child is split, they are copied.
    CopierAppels(base, ASource, nouveau, cours->EstPere(ASource));
    for (uint32_t f : base.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(ASource, TypeGenreFamilles::GF_Cours)) {
        TypeRelationFamille famille = base.XiRelationFamille()->Get(f);
        famille.Ident = 0;
        famille.NumeroElement = nouveau;
        (void)base.XiRelationFamille()->CreerCS(famille);
    }
    return nouveau;
}

// Refuses in two ways: wrong contexts and weeks outside the course's domain are thrown, while a
// split that the course's parameters rule out is returned as a result. Either way the transaction
// is rolled back and both output numbers are 0. A null result means the split was committed.
IPtr<IResultat> TServiceCours::Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission,
                                           uint32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction,
                                           uint32_t& ANumeroCoursHorsFraction)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    ANumeroCoursDansFraction = 0;
    ANumeroCoursHorsFraction = 0;
    IPtr<IResultat> resultat;
    const IPtr<INotifieurDebutFinOperationCours> operation =
        NommerOperationCours(*this, TypeOperationUtilisateur::TO_CoursFractionnement);
    const IPtr<ITransactionBase> transaction = CreerTransaction(false);
    try {
        VerifierModifiable(cours, ANumeroCours);
        // This snapshot keeps the values from before the split, and the calculations below rely on
        // it after the record has changed.
        const TypeCours s = cours->Get(ANumeroCours);
        if (s.ParenteCours == TypeParenteCours::CoursPere)
            Refuser<TResultatBaseContexteIncorrect>();
        const TypeDomaine fraction = ADomaineScission & s.DomainePotentiel;
        // The number asked for by the caller counts only for a mobile course not yet placed.
        // Otherwise the weeks decide: those of the fraction for a fixed course, those the course
        // really occupies for a placed mobile one.
        const uint32_t nombre = !s.CoursMobile ? fraction.NombreSemaines()
            : !EstPlace(s)                     ? std::min(fraction.NombreSemaines(), ANbSemainesScission)
                                               : (ADomaineScission & s.DomaineCours).NombreSemaines();
        if (fraction.EstVide())
            Refuser<TResultatBaseModificationHorsDomaine>();
        resultat = VerifierFractionnement(s, fraction, nombre);
        if (!resultat) {
            TVerrouCompactage verrou;
            const TypeDomaine retenues = fraction & (s.CoursMobile ? s.DomainePotentiel : s.DomaineCours);
            if (retenues.EstVide())
                Refuser<TResultatBaseContexteIncorrect>();
            const uint32_t seances = Superposable(s) ? nombre : std::min(nombre, retenues.NombreSemaines());
            if (seances > s.NombreSemaines)
                Refuser<TResultatBaseContexteIncorrect>();
            if (s.ParenteCours == TypeParenteCours::CoursSimple) {
                TypeCours pere = s;
                pere.ParenteCours = TypeParenteCours::CoursPere;
                // Must come before the children are created: the parent state is what makes the
                // calls move instead of being copied.
                cours->ModifierCS(ANumeroCours, pere);
                ANumeroCoursHorsFraction = CreerCoursFraction(ANumeroCours, ANumeroCours, retenues, seances);
                // The complement of the first child: removing every potential week except the
                // retained ones leaves the fraction. With 10 sessions and 3 split off, 7 are
                // removed and 3 remain.
                ANumeroCoursDansFraction = CreerCoursFraction(ANumeroCours, ANumeroCours, Moins(s.DomainePotentiel, retenues),
                                                              s.NombreSemaines - seances);
                // The links now live on both children.
                for (uint32_t l : base.XiRelationCoursCursus()->NumerosArticlesDeCoursNumero(ANumeroCours))
                    base.XiRelationCoursCursus()->DetruireCS(l);
                // Deleted only after both creations, since each of them reads these links from the
                // course being split.
                for (uint32_t f :
                     base.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(ANumeroCours, TypeGenreFamilles::GF_Cours))
                    base.XiRelationFamille()->DetruireCS(f);
            } else {
                const uint32_t pere = base.RequetesCours()->NumeroPere(ANumeroCours);
                ReporterDemandesReservation(*this, ANumeroCours, pere);
                ReporterLiensDemandesReservation(*this, ANumeroCours, pere);
                // The brother is created while the course still has all its weeks and relations,
                // because it is copied from them. Narrowing the course first would leave the
                // brother without its share.
                ANumeroCoursHorsFraction = CreerCoursFraction(ANumeroCours, pere, retenues, seances);
                // The course keeps the fraction.
                TypeCours c = cours->Get(ANumeroCours);
                // The new brother is already in the family, so once placed its weeks are taken out
                // here too.
                if (!Superposable(c))
                    c.DomainePotentiel = Moins(c.DomainePotentiel,
                                               TRelationParenteCours::DomaineFreresPlacesDuCours(base, ANumeroCours));
                // Brings the count down to the sessions of the fraction: 7 sessions with 2 kept
                // gives 7 - (7 - 2) = 2.
                c.NombreSemaines -= s.NombreSemaines - seances;
                c.DomaineCours = Moins(c.DomaineCours, Moins(s.DomainePotentiel, retenues));
                if (!c.CoursMobile)
                    c.DomainePotentiel = c.DomaineCours;
                cours->ModifierCS(ANumeroCours, c);
                // The parent's relations brought up to date once, after all of the child's, and
                // only when the weeks the child held with a resource are no longer those of the
                // child and its new brother together: an update reads every child of the family,
                // and splitting a course week by week would read the family once a week.
                if (!c.CoursMobile) {
                    // Must be read before the loop trims the relations, or there would be nothing
                    // to compare with.
                    const std::map<uint32_t, std::vector<TypeDomaine>> avant = SemainesParRessource(base, ANumeroCours);
                    bool modifiees = false;
                    // The call stands to the left of the or, so it runs for each relation even
                    // once a change has been recorded.
                    for (uint32_t r : base.XiRelationCours()->NumerosArticlesDeCoursNumero(ANumeroCours))
                        modifiees = ModifierRelationCoursSansPere(r, base.XiRelationCours()->Get(r).DomaineRelation &
                                                                         c.DomaineCours) != 0 ||
                                    modifiees;
                    if (modifiees && pere != 0 && pere != ANumeroCours &&
                        !SemainesPartagees(avant, SemainesParRessource(base, ANumeroCours),
                                           SemainesParRessource(base, ANumeroCoursHorsFraction)))
                        MAJRelationsCoursPourPere(pere);
                }
                ANumeroCoursDansFraction = ANumeroCours;
            }
        }
    } catch (...) {
        transaction->Rollback();
        ANumeroCoursDansFraction = 0;
        ANumeroCoursHorsFraction = 0;
        throw;
    }
    if (resultat) {
        transaction->Rollback();
        return resultat;
    }
    // Signalled before the commit, and only when a follower is set.
    if (Suivi())
        Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursFractionnement, true, ANumeroCours);
    transaction->Commit();
    return {};
}

void TServiceCours::AjouterGroupeDeSalles(uint32_t ANumeroCours, uint32_t ANumeroGroupeDeSalles, const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = *BaseXiOV();
    ExecuterOperationCours(*this, TypeOperationUtilisateur::To_CoursAjoutRessource, ANumeroCours, Suivi(), [&] {
        const std::vector<uint32_t> relations = RelationsCoursRessource(ANumeroCours, ANumeroGroupeDeSalles);
        uint32_t cree = 0;
        if (relations.empty()) {
            CreerRelationCours(ANumeroCours, ANumeroGroupeDeSalles, ADomaine, true, cree);
            return;
        }
        TXi::VerifierReference(base.XiRessource(), ANumeroGroupeDeSalles, false);
        // Each week asked counts the group once more: the relations take it in turn.
        TypeDomaine reste = ADomaine;
        // Example: the group is held on weeks 3 to 6 and weeks 1 to 4 are added. The relation
        // grows to 1 to 6, and weeks 3 and 4, which it already held, pass on to the next relation
        // or to a new one.
        for (uint32_t r : relations) {
            if (reste.EstVide())
                break;
            // Read before the relation is widened: afterwards it would contain every week asked,
            // and none would be taken off the remainder.
            const TypeDomaine semaines = base.XiRelationCours()->Get(r).DomaineRelation;
            ModifierRelationCours(r, Union(semaines, reste));
            reste = reste & semaines;
        }
        if (!reste.EstVide())
            CreerRelationCours(ANumeroCours, ANumeroGroupeDeSalles, reste, true, cree);
    });
}

} // namespace orv
