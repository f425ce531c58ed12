/*
 * Checks stored courses against rules on parentage, protection, duration, place, state, weeks and
 * compactability, and repairs them when the run asks for it. ControlerCours chains these rules for
 * one course, and the free functions at the end run it on one course, on a list or on the whole
 * base. A broken course rule goes through CauseCours, which notes it in the shared run record and
 * on the course itself; the corrected value is written only under Reparer. Writes take a whole
 * course record, so the code reads the course again after a cause or a repair. Parentage is
 * settled first because later rules depend on the course's role.
 */
#include "operations/coherence/VerificationCoherence.h"

#include "business/services/EnveloppesCours.h"
#include "domain/cours/Cours.h"
#include "domain/enums/PrioriteEtatsCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/coherence/ControleCoherence.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationParenteCours.h"

#include <type_traits>

Q_LOGGING_CATEGORY(LogCoherence, "orv.coherence")

namespace orv {

namespace {

// Suspends the stamping of course changes for the life of the check.
class TSansMarquage
{
public:
    TSansMarquage() { AutoriserMarquageModifications(false); }
    // Runs on early returns and exceptions as well, so stamping resumes however the check ends.
    ~TSansMarquage() { AutoriserMarquageModifications(true); }
    // Not copyable: the destruction of a copy would turn stamping back on while the check is still
    // running.
    TSansMarquage(const TSansMarquage&) = delete;
    TSansMarquage& operator=(const TSansMarquage&) = delete;
};

} // namespace

using coherence::EstPose;

// The run record is shared with the caller, not copied: the entry points read the causes found
// from their own record afterwards.
TControleCoherence::TControleCoherence(TBaseXiOV& ABase, TParcoursCoherence& AParcours) : B(ABase), E(AParcours) {}

// True once a cause was met in a run that does not continue. The causes count from the start of
// the record, so a record that already holds one stops such a run at the first test.
bool TControleCoherence::Arrete() const
{
    return !E.Continuer && !E.CausesTrouvees.EstVide();
}

// Turns a refused write into a log line and false, so that one bad record does not end the run.
// The callers here go on in either case.
bool TControleCoherence::EcrireCours(uint32_t ANumero, TypeCours& ACours)
{
    try {
        B.XiCours()->ModifierCS(ANumero, ACours);
        return true;
    } catch (const Exception& e) {
        qCWarning(LogCoherence) << "cours" << ANumero << "non réécrit :" << e.Message();
        return false;
    }
}

// Tells which causes do not justify extracting a course; they are still recorded. For a course
// that is not mobile, the potential weeks and the lesson count follow from its other fields, so a
// mismatch there is minor.
bool TControleCoherence::Mineure(const TypeCours& ACours, TypeCauseReparation ACause) const
{
    using C = TypeCauseReparation;
    if (ACause == C::RelationRessourceInvalide || ACause == C::NumeroCoursPereNul)
        return true;
    return !ACours.CoursMobile && (ACause == C::DomainePotentielInvalide || ACause == C::NombreSeancesInvalide);
}

// Records a cause even in a run without repair: first in the run, then on the course. A course
// that cannot be read still counts in the run's causes, which decide the result.
void TControleCoherence::CauseCours(uint32_t ANumero, TypeCauseReparation ACause, bool AExtraction)
{
    E.CausesTrouvees.Inclure(ACause);
    TypeCours c;
    if (!B.XiCours()->TryGet(ANumero, c))
        return;
    // The course is written only when the cause is new to it, so a repeated check does not rewrite
    // it for nothing.
    if (!c.CauseReparation.Contient(ACause)) {
        c.CauseReparation.Inclure(ACause);
        EcrireCours(ANumero, c);
    }
    // Extraction does not depend on the cause being new, so a course marked by an earlier run is
    // still collected. A child is replaced by its parent; when no parent is found (0), the child
    // itself goes in. Two faulty children of one parent give a single entry in the set.
    if (AExtraction && E.Continuer && E.CoursAExtraire && !Mineure(c, ACause)) {
        const uint32_t pere =
            c.ParenteCours == TypeParenteCours::CoursFils ? B.RequetesCours()->NumeroPere(ANumero) : 0;
        E.CoursAExtraire->insert(pere != 0 ? pere : ANumero);
    }
}

// Same principle as for courses, without extraction: the run learns of the cause even if the
// resource is missing or already carries it.
void TControleCoherence::CauseRessource(uint32_t ANumero, TypeCauseReparation ACause)
{
    E.CausesTrouvees.Inclure(ACause);
    TypeRessource r;
    if (!B.XiRessource()->TryGet(ANumero, r) || r.CauseReparation.Contient(ACause))
        return;
    r.CauseReparation.Inclure(ACause);
    try {
        B.XiRessource()->ModifierCS(ANumero, r);
    } catch (const Exception& e) {
        qCWarning(LogCoherence) << "ressource" << ANumero << "non réécrite :" << e.Message();
    }
}

// Compares one field with its expected value and does nothing when they agree. Otherwise the cause
// is recorded, and the value is written only under Reparer, so the same call serves both checking
// and repairing.
template <class T>
void TControleCoherence::Champ(uint32_t ANumero, T TypeCours::*AChamp, const T& AValeur, TypeCauseReparation ACause)
{
    TypeCours c = B.XiCours()->Get(ANumero);
    if (c.*AChamp == AValeur)
        return;
    CauseCours(ANumero, ACause);
    if (!E.Reparer)
        return;
    // CauseCours may just have added the cause to the stored record; writing back the first copy
    // would erase it.
    c = B.XiCours()->Get(ANumero);
    c.*AChamp = AValeur;
    // Only a change of state touches the failure reason: a course set to failed here must not keep
    // the reason of an earlier failure.
    if constexpr (std::is_same_v<T, TypeEtatCours>)
        if (c.Etat == TypeEtatCours::EnEchec)
            c.RaisonEchec = TypeRaisonEchec(0);
    EcrireCours(ANumero, c);
}

// The fields the checks set, in every file of the walker.
template void TControleCoherence::Champ(uint32_t, uint32_t TypeCours::*, const uint32_t&, TypeCauseReparation);
template void TControleCoherence::Champ(uint32_t, bool TypeCours::*, const bool&, TypeCauseReparation);
template void TControleCoherence::Champ(uint32_t, TypeDomaine TypeCours::*, const TypeDomaine&, TypeCauseReparation);
template void TControleCoherence::Champ(uint32_t, TypeGenreFractionnement TypeCours::*, const TypeGenreFractionnement&,
                                        TypeCauseReparation);

// A course must have a place below NONPLACE exactly when its state says it is placed, fit within
// its day and hold a known state. Otherwise both fields are reset, to NONPLACE and EnEchec. Only
// the fields that differ record a cause: a course marked placed but already at NONPLACE gets the
// state cause alone.
void TControleCoherence::RegleLieuEtEtat(uint32_t ANumero)
{
    const TypeCours c = B.XiCours()->Get(ANumero);
    const TParametresTemps& t = *B.ParametresTemps();
    const uint32_t nonPlace = t.NONPLACE();
    const bool place = c.Place < nonPlace;
    // Position in the day plus duration may not exceed the day. With 10 places per day, place 18
    // and duration 2 give 8 + 2 = 10, which fits; place 19 gives 9 + 2 = 11, which overflows. The
    // test for zero comes first to avoid a modulo by zero.
    const bool deborde = place && t.PlacesParJour() != 0 && t.PlacesParJour() < c.Place % t.PlacesParJour() + c.Duree;
    if (place == EstPose(c.Etat) && !deborde && c.Place <= nonPlace &&
        uint8_t(c.Etat) <= uint8_t(TypeEtatCours::NonPlacable))
        return;
    const bool pere = c.ParenteCours == TypeParenteCours::CoursPere;
    Champ(ANumero, &TypeCours::Place, nonPlace, pere ? TypeCauseReparation::PlacePereInvalide : TypeCauseReparation::PlaceInvalide);
    Champ(ANumero, &TypeCours::Etat, TypeEtatCours::EnEchec,
          pere ? TypeCauseReparation::EtatPereInvalide : TypeCauseReparation::EtatInvalide);
}

// The cause goes to the course under check, while the deletion concerns the relation and happens
// only under Reparer. A failed deletion is logged and the cause remains.
void TControleCoherence::SupprimerRelationParente(uint32_t ACours, uint32_t ARelation)
{
    CauseCours(ACours, TypeCauseReparation::RelationParenteInvalide);
    if (!E.Reparer)
        return;
    try {
        B.XiRelationParenteCours()->DetruireCS(ARelation);
    } catch (const Exception& e) {
        qCWarning(LogCoherence) << "relation de parenté" << ARelation << "non supprimée :" << e.Message();
    }
}

void TControleCoherence::DevenirSimple(uint32_t ANumero)
{
    // Copy taken before the change: the test below needs the role the course had, which the next
    // step overwrites under repair.
    const TypeCours c = B.XiCours()->Get(ANumero);
    Champ(ANumero, &TypeCours::ParenteCours, TypeParenteCours::CoursSimple, TypeCauseReparation::ParenteInvalide);
    // A parent placed through its children is to be placed again on its own.
    if (c.ParenteCours == TypeParenteCours::CoursPere && EstPose(c.Etat))
        Champ(ANumero, &TypeCours::Etat, TypeEtatCours::APoser, TypeCauseReparation::ParenteInvalide);
}

// A simple course may have no kinship relation at all. For a parent or a child, a relation is kept
// only if the other end is another existing course with the opposite role; with none left, the
// course becomes simple.
void TControleCoherence::RelationsDeParente(uint32_t ANumero)
{
    TXiRelationParenteCours* relations = B.XiRelationParenteCours();
    TXiCours* cours = B.XiCours();
    const TypeParenteCours parente = cours->Get(ANumero).ParenteCours;
    const auto estDeParente = [&](uint32_t ACours, TypeParenteCours AParente) {
        TypeCours k;
        return ACours != ANumero && cours->TryGet(ACours, k) && k.ParenteCours == AParente;
    };
    // Both lists are gathered before any deletion, so removing relations does not disturb the
    // loops.
    std::vector<uint32_t> commePere = relations->NumerosArticlesDeCoursPereNumero(ANumero);
    std::vector<uint32_t> commeFils = relations->NumerosArticlesDeCoursFilsNumero(ANumero);
    if (parente == TypeParenteCours::CoursSimple) {
        for (uint32_t r : commePere)
            SupprimerRelationParente(ANumero, r);
        for (uint32_t r : commeFils)
            if (relations->Existe(r))
                SupprimerRelationParente(ANumero, r);
        return;
    }
    const bool pere = parente == TypeParenteCours::CoursPere;
    size_t restantes = 0;
    for (uint32_t r : pere ? commePere : commeFils) {
        const TypeRelationParenteCours k = relations->Get(r);
        const uint32_t autre = pere ? k.NumeroCoursFils : k.NumeroCoursPere;
        if (estDeParente(autre, pere ? TypeParenteCours::CoursFils : TypeParenteCours::CoursPere))
            ++restantes;
        else
            SupprimerRelationParente(ANumero, r);
    }
    if (restantes == 0)
        DevenirSimple(ANumero);
}

// Brings the placed weeks, the potential weeks and the lesson count of a simple course into
// agreement. The steps build on each other: domains first, then splitting and mobility, then the
// count.
void TControleCoherence::SemainesCoursSimple(uint32_t ANumero)
{
    using C = TypeCauseReparation;
    TypeCours c = B.XiCours()->Get(ANumero);
    // Both helpers reload the course, so the next step works on what is really stored: the
    // repaired value under Reparer, the old one in a mere check.
    const auto domaine = [&](TypeDomaine TypeCours::*AChamp, const TypeDomaine& AValeur, C ACause) {
        if (!TypeDomaine::Egal(c.*AChamp, AValeur))
            Champ(ANumero, AChamp, AValeur, ACause);
        c = B.XiCours()->Get(ANumero);
    };
    const auto semaines = [&](uint32_t AValeur) {
        Champ(ANumero, &TypeCours::NombreSemaines, AValeur, C::NombreSeancesInvalide);
        c = B.XiCours()->Get(ANumero);
    };
    // The weeks of the year only, and the weeks to place take in those placed.
    domaine(&TypeCours::DomaineCours, TypeDomaine(c.DomaineCours.FValeur & DomainePlein.FValeur), C::DomaineCoursInvalide);
    // Potential weeks 1 to 5 with placed weeks 1 to 10 become 1 to 10.
    domaine(&TypeCours::DomainePotentiel,
            TypeDomaine((c.DomainePotentiel.FValeur & DomainePlein.FValeur) | c.DomaineCours.Masquee()),
            C::DomainePotentielInvalide);
    const bool superposable = c.Fractionnement == TypeGenreFractionnement::Superposable;
    // Without superposition a week holds at most one lesson: 10 lessons over 8 potential weeks are
    // cut to 8.
    if (!superposable && c.DomainePotentiel.NombreSemaines() < c.NombreSemaines)
        semaines(c.DomainePotentiel.NombreSemaines());
    // Superposable requires mobile. If the count matches the placed weeks (10 lessons, 10 weeks),
    // nothing is superposed and the splitting is changed; with 12 lessons for 10 weeks the course
    // is made mobile instead, which keeps its count.
    if (superposable && !c.CoursMobile) {
        if (c.DomaineCours.NombreSemaines() == c.NombreSemaines)
            Champ(ANumero, &TypeCours::Fractionnement, TypeGenreFractionnement::SansSuperposition, C::FractionnementInvalide);
        else
            Champ(ANumero, &TypeCours::CoursMobile, true, C::MobiliteInvalide);
        c = B.XiCours()->Get(ANumero);
    }
    if (c.CoursMobile) {
        // A mobile course not yet placed holds no placed weeks, and its count is kept between 1
        // and the limit. Once placed, its count is that of its placed weeks.
        if (!EstPose(c.Etat)) {
            domaine(&TypeCours::DomaineCours, DomaineVide, C::DomaineCoursInvalide);
            if (c.NombreSemaines == 0)
                semaines(1);
            else if (c.NombreSemaines > FLimites.NombreSeancesMax)
                semaines(FLimites.NombreSeancesMax);
        } else {
            semaines(c.DomaineCours.NombreSemaines());
        }
        return;
    }
    // For a course that is not mobile both domains must be equal. The placed weeks win, unless
    // they are empty and the potential ones are not.
    if (c.DomaineCours.EstVide() && !c.DomainePotentiel.EstVide())
        domaine(&TypeCours::DomaineCours, c.DomainePotentiel, C::DomaineCoursInvalide);
    else
        domaine(&TypeCours::DomainePotentiel, c.DomaineCours, C::DomainePotentielInvalide);
    semaines(c.DomaineCours.NombreSemaines());
}

// Outside repair this only records the cause. A refusal by the service is logged, so callers
// cannot assume that the parent has changed or gone.
void TControleCoherence::Compacter(uint32_t ANumero)
{
    CauseCours(ANumero, TypeCauseReparation::CompactageInvalide);
    if (!E.Reparer)
        return;
    if (const TStatutOu<uint32_t> compacte = CompacterCoursViaService(B, ANumero); !compacte)
        qCWarning(LogCoherence) << "cours" << ANumero << "non compacté :" << compacte.Message();
}

// Compares the children two by two. An empty result means they are alike in everything compared,
// and it is also the result for fewer than two children.
TypeEnsembleCompactabilite TControleCoherence::Compactabilite(uint32_t APere)
{
    using G = TypeGenreCompactabilite;
    const std::vector<uint32_t> fils = B.RequetesCours()->ListeFils(APere);
    TypeEnsembleCompactabilite r;
    for (size_t i = 0; i < fils.size(); ++i)
        for (size_t j = i + 1; j < fils.size(); ++j) {
            const TypeCours a = B.XiCours()->Get(fils[i]);
            const TypeCours b = B.XiCours()->Get(fils[j]);
            // A different duration or subject settles the question, so the remaining pairs are not
            // compared.
            if (a.Duree != b.Duree || a.NumeroMatiere != b.NumeroMatiere) {
                r.Inclure(G::NonCompactable);
                r.Inclure(G::NonEvaluable);
                return r;
            }
            if (a.NumeroPonderation != b.NumeroPonderation || a.NumeroTypologie != b.NumeroTypologie ||
                a.Protection != b.Protection || a.Proprietaire != b.Proprietaire || a.NumeroMemo != b.NumeroMemo ||
                a.NumeroSite != b.NumeroSite || a.CoursMobile != b.CoursMobile || a.Fractionnement != b.Fractionnement)
                r.Inclure(G::NonCompactable);
            // Kept apart from the differences above: children that differ only in state or place
            // can still be made alike.
            if (a.Etat != b.Etat || a.Place != b.Place)
                r.Inclure(G::NonIdentique);
        }
    return r;
}

void TControleCoherence::ProtectionEtDuree(uint32_t ANumero)
{
    const TypeCours c = B.XiCours()->Get(ANumero);
    const TParametresTemps& t = *B.ParametresTemps();
    if (c.Duree == 0)
        Champ(ANumero, &TypeCours::Duree, t.PlacesParHeure(), TypeCauseReparation::DureeInvalide);
    else if (c.Duree > t.PlacesParJour())
        Champ(ANumero, &TypeCours::Duree, t.PlacesParJour(), TypeCauseReparation::DureeInvalide);

    // A course without owner is open to all; children follow their parent's protection.
    TypeProtectionAcces protection = c.Protection;
    uint32_t proprietaire = c.Proprietaire;
    if (c.ParenteCours != TypeParenteCours::CoursFils && c.Proprietaire == 0) {
        protection = TypeProtectionAcces(0);
    } else if (c.ParenteCours == TypeParenteCours::CoursFils) {
        // If the parent cannot be read, the child keeps its own protection and owner.
        TypeCours pere;
        if (B.XiCours()->TryGet(B.RequetesCours()->NumeroPere(ANumero), pere)) {
            protection = pere.Protection;
            proprietaire = pere.Proprietaire;
        }
    }
    if (protection == c.Protection && proprietaire == c.Proprietaire)
        return;
    CauseCours(ANumero, TypeCauseReparation::ProtectionInvalide);
    if (!E.Reparer)
        return;
    // Read again because the duration repair and the new cause may have changed the record since
    // the first read. Both fields go in one write, under one cause.
    TypeCours k = B.XiCours()->Get(ANumero);
    k.Protection = protection;
    k.Proprietaire = proprietaire;
    EcrireCours(ANumero, k);
}

// The order matters: parentage, then resources, protection and duration, place and state, weeks,
// relations, and grouping last. Several steps can change the course's role or remove it, hence the
// repeated reads and existence tests.
void TControleCoherence::ControlerCours(uint32_t ANumero)
{
    TXiCours* cours = B.XiCours();
    TypeCours c;
    if (!cours->TryGet(ANumero, c))
        return;
    // A parent of fewer than two children has nothing to group.
    if (c.ParenteCours == TypeParenteCours::CoursPere && B.RequetesCours()->NombreFils(ANumero) < 2) {
        Compacter(ANumero);
        if (!cours->TryGet(ANumero, c))
            return;
    }
    RelationsDeParente(ANumero);
    if (CoursSansRessource(ANumero) || !cours->TryGet(ANumero, c))
        return;
    ProtectionEtDuree(ANumero);

    const bool pere = cours->Get(ANumero).ParenteCours == TypeParenteCours::CoursPere;
    const std::vector<uint32_t> fils = pere ? B.RequetesCours()->ListeFils(ANumero) : std::vector<uint32_t>{};
    if (pere) {
        // A parent stands in the grid through its children only.
        Champ(ANumero, &TypeCours::Place, B.ParametresTemps()->NONPLACE(), TypeCauseReparation::PlacePereInvalide);
        // Its state is the dominant one of its children.
        TypeEtatCours etat = TypeEtatCours::NonPlacable;
        for (uint32_t f : fils) {
            // Each child is put right before its state is read, so that the parent's state is
            // drawn from repaired children.
            ProtectionEtDuree(f);
            RegleLieuEtEtat(f);
            const TypeEtatCours etatFils = cours->Get(f).Etat;
            if (PrioriteEtatCours(etatFils) > PrioriteEtatCours(etat))
                etat = etatFils;
        }
        if (!fils.empty())
            Champ(ANumero, &TypeCours::Etat, etat, TypeCauseReparation::EtatPereInvalide);
    } else {
        RegleLieuEtEtat(ANumero);
    }

    c = cours->Get(ANumero);
    if (c.ParenteCours == TypeParenteCours::CoursSimple)
        SemainesCoursSimple(ANumero);
    else if (c.ParenteCours == TypeParenteCours::CoursPere)
        SemainesFamille(ANumero);
    if (!cours->Existe(ANumero))
        return;
    RelationsCours(ANumero);
    if (!cours->Existe(ANumero))
        return;
    c = cours->Get(ANumero);

    // Children alike in all but their places are grouped back into their parent; the parent and
    // each child know whether they can be.
    const uint32_t tete = c.ParenteCours == TypeParenteCours::CoursPere  ? ANumero
                          : c.ParenteCours == TypeParenteCours::CoursFils ? B.RequetesCours()->NumeroPere(ANumero)
                                                                          : 0;
    if (tete == 0 || !cours->Existe(tete))
        return;
    // Children placed apart (only "not identical") are stored as compactable but stay apart:
    // only children alike in everything, their places included, are grouped back.
    const TypeEnsembleCompactabilite calculee = Compactabilite(tete);
    // Children differing only in place get an empty stored set, while the computed one still holds
    // NonIdentique and prevents the grouping below.
    TypeEnsembleCompactabilite k = calculee;
    k.Exclure(TypeGenreCompactabilite::NonIdentique);
    Champ(tete, &TypeCours::Compactabilite, k, TypeCauseReparation::CompactabiliteInvalide);
    for (uint32_t f : B.RequetesCours()->ListeFils(tete))
        Champ(f, &TypeCours::Compactabilite, k, TypeCauseReparation::CompactabiliteInvalide);
    if (calculee.EstVide())
        Compacter(tete);
}

void TControleCoherence::ControlerTousLesCours()
{
    for (uint32_t n : B.XiCours()->NumerosArticles()) {
        // Tested before each course, so a run that does not continue stops within this pass, right
        // after the first faulty course.
        if (Arrete())
            return;
        ControlerCours(n);
    }
}

// CauseCours only adds causes, so without this step a complete run would leave on courses the
// causes of problems since solved.
void TControleCoherence::ViderCausesCours()
{
    for (uint32_t n : B.XiCours()->NumerosArticles()) {
        TypeCours c = B.XiCours()->Get(n);
        if (c.CauseReparation.EstVide())
            continue;
        c.CauseReparation = TypeCausesReparation();
        EcrireCours(n, c);
    }
}

bool VerifierCoherenceCours(TBaseXiOV& ABase, uint32_t ANumeroCours, bool ARepare)
{
    if (!ABase.XiCours()->Existe(ANumeroCours))
        return true;
    TParcoursCoherence parcours;
    parcours.Reparer = ARepare;
    parcours.Continuer = ARepare;
    TSansMarquage sansMarquage;
    TControleCoherence controle(ABase, parcours);
    controle.ControlerCours(ANumeroCours);
    // Then the superposition of the course, of each child for a parent.
    TypeCours c;
    // Read again, since the check may have turned the parent into a simple course or removed it.
    if (ABase.XiCours()->TryGet(ANumeroCours, c) && c.ParenteCours == TypeParenteCours::CoursPere) {
        for (uint32_t f : ABase.RequetesCours()->ListeFils(ANumeroCours))
            controle.ControlerSuperposition(f);
    } else {
        controle.ControlerSuperposition(ANumeroCours);
    }
    return parcours.CausesTrouvees.EstVide();
}

bool VerifierListeCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours, bool ARepare)
{
    bool resultat = true;
    for (uint32_t n : ACours) {
        // Tested when its turn comes, because the repair of an earlier course may have removed
        // this one. A missing course does not affect the result.
        if (!ABase.XiCours()->Existe(n))
            continue;
        if (!VerifierCoherenceCours(ABase, n, ARepare)) {
            resultat = false;
            if (!ARepare)
                break;
        }
    }
    return resultat;
}

void VerifierBaseComplete(TBaseXiOV& ABase, TParcoursCoherence& AParcours)
{
    TParcoursCoherence& e = AParcours;
    TSansMarquage sansMarquage;
    TControleCoherence controle(ABase, AParcours);
    controle.ControlerDemiPension();
    if (e.VerificationComplete)
        controle.ViderCausesCours();
    controle.ControlerRelationsFamilles();
    controle.ControlerPlagesDisponibilites();
    // Each further pass is skipped once a cause was met, unless the run goes on.
    using TPasse = void (TControleCoherence::*)();
    // The order is part of the behaviour: a run that stops on a cause among the courses never
    // reaches the resource passes.
    for (TPasse passe : {&TControleCoherence::ControlerRecouvrementsDisponibilitesCours,
                         &TControleCoherence::ControlerRecouvrementsDisponibilitesRessources,
                         &TControleCoherence::ControlerTousLesCours, &TControleCoherence::ControlerRelationsRessources,
                         &TControleCoherence::ControlerRessources,
                         &TControleCoherence::ControlerLiensPartie}) {
        if (controle.Arrete())
            return;
        (controle.*passe)();
    }
    if (e.VerificationComplete && !controle.Arrete())
        controle.ControlerSuperpositions();
}

} // namespace orv
