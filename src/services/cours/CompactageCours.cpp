/*
 * Merges the children of a parent course that no difference keeps apart, then brings the parent
 * back in line with those that remain. CompacterCours drives the work in one transaction:
 * AbsorberCours joins children two by two, ReconstruirePere recomputes the parent from its
 * children, and RendreSimple turns a parent with a single child back into a simple course. Courses
 * are copied out of the base, changed and written back, so a copy has to be read again after a
 * call that may have changed its record. PoserCours returns a course number, and the code goes on
 * with that one.
 */
#include "services/cours/CompactageCours.h"

#include "services/cours/ImplServiceCours.h"
#include "services/cours/EcritureMemoCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/ReportsCours.h"
#include "services/cours/VerrouCompactage.h"

#include "business/relations/Compactage.h"
#include "business/relations/RelationCoursRessource.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <algorithm>

namespace orv {

namespace {

// The rank of a state when courses are put together: the higher wins.
int RangEtat(TypeEtatCours AEtat)
{
    // A parent reset to NonPlacable (1) that receives a Pose child (3) and then an APoser one (4)
    // ends as APoser; an Impose child (2) after them changes nothing.
    switch (AEtat) {
    case TypeEtatCours::EnEchec: return 5;
    case TypeEtatCours::APoser: return 4;
    case TypeEtatCours::Pose: return 3;
    case TypeEtatCours::Impose: return 2;
    case TypeEtatCours::NonPlacable: return 1;
    }
    // A state outside the list ranks lowest, so it never replaces a listed one.
    return 0;
}

// Whether A comes before B in the index (numbers absent from it come last).
bool AvantDansIndex(TIndexXi* AIndex, uint32_t A, uint32_t B)
{
    // The order is strict: equal numbers give false, and 0 stands for no number, so it never wins
    // but yields to any other.
    if (A == B || A == 0)
        return false;
    if (B == 0)
        return true;
    return AIndex->RangDuNumero(A) < AIndex->RangDuNumero(B);
}

// Adds one child to what the parent has gathered so far. Weeks and counts accumulate, so the
// parent must first be reset by ReconstruirePere, or a second pass would count the same children
// twice.
void FusionnerFilsDansPere(TServiceCours& AService, uint32_t APere, uint32_t AFils, bool APremier)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    TXiCours* cours = base.XiCours();
    const TypeCours h = cours->Get(AFils);
    if (h.ParenteCours != TypeParenteCours::CoursFils)
        Refuser<TResultatBaseContexteIncorrect>();
    const QString memoFils = cours->GetTexteMemo(AFils);
    if (APremier) {
        ModifierMemoCours(AService, APere, memoFils);
    } else if (cours->GetTexteMemo(APere).compare(memoFils, Qt::CaseInsensitive) == 0) {
        ModifierMemoCours(AService, APere, memoFils);
    }
    // Read only after the memo is written, so that the final ModifierCS does not save a copy taken
    // before that change.
    TypeCours p = cours->Get(APere);
    if (APremier) {
        // Duration, protection and owner come from the first child alone; later children never
        // touch them, so the order of ListeFils matters here.
        p.Duree = h.Duree;
        p.NumeroTypologie = h.NumeroTypologie;
        p.NumeroPonderation = h.NumeroPonderation;
        p.NumeroPonderationT2 = h.NumeroPonderationT2;
        p.Protection = h.Protection;
        p.Proprietaire = h.Proprietaire;
    } else {
        // For later children, the number that comes first in its index wins: a parent at 0 takes
        // the child's, and a child at 0 leaves the parent's in place.
        if (AvantDansIndex(base.XiTypologieCours()->FIndexParNom, h.NumeroTypologie, p.NumeroTypologie))
            p.NumeroTypologie = h.NumeroTypologie;
        if (AvantDansIndex(base.XiPonderation()->FIndexParPONParValeur, h.NumeroPonderation, p.NumeroPonderation))
            p.NumeroPonderation = h.NumeroPonderation;
        if (AvantDansIndex(base.XiPonderation()->FIndexParPONParValeur, h.NumeroPonderationT2, p.NumeroPonderationT2))
            p.NumeroPonderationT2 = h.NumeroPonderationT2;
    }
    p.EffectifCours = std::max(p.EffectifCours, h.EffectifCours);
    if (RangEtat(h.Etat) > RangEtat(p.Etat))
        p.Etat = h.Etat;
    p.Place = base.ParametresTemps()->NONPLACE();
    // A reason already known is kept, so the first failed child with a definite reason decides.
    if (h.Etat == TypeEtatCours::EnEchec && p.RaisonEchec == TypeRaisonEchec::Indetermine)
        p.RaisonEchec = h.RaisonEchec;
    p.DomaineCours = Union(p.DomaineCours, h.DomaineCours);
    p.DomainePotentiel = Union(p.DomainePotentiel, h.DomainePotentiel);
    // The count is a sum while the domains are unions: children of 10 and 4 weeks give 14.
    p.NombreSemaines += h.NombreSemaines;
    p.AppelOblig = p.AppelOblig || h.AppelOblig;
    cours->ModifierCS(APere, p);
}

} // namespace

// Recomputes the parent from nothing but its present children, for use once they have changed. A
// course that is not a parent is refused; a parent with no child stays NonPlacable, with no weeks.
void ReconstruirePere(TServiceCours& AService, uint32_t APere)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    TypeCours p = base.XiCours()->Get(APere);
    if (p.ParenteCours != TypeParenteCours::CoursPere)
        Refuser<TResultatBaseContexteIncorrect>();
    // The lowest of the listed ranks, so the state of any child that can be placed replaces it.
    p.Etat = TypeEtatCours::NonPlacable;
    p.DomaineCours = DomaineVide;
    p.DomainePotentiel = DomaineVide;
    p.NombreSemaines = 0;
    p.AppelOblig = false;
    // Written before the loop because FusionnerFilsDansPere reads the parent from the base again
    // for each child.
    base.XiCours()->ModifierCS(APere, p);
    bool premier = true;
    for (uint32_t fils : base.RequetesCours()->ListeFils(APere)) {
        FusionnerFilsDansPere(AService, APere, fils, premier);
        premier = false;
    }
}

namespace {

// The unplacing and deletion of a child merged into another course or into its parent.
void DeposerEtDetruireFils(TServiceCours& AService, uint32_t AFils)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    const TypeCours h = base.XiCours()->Get(AFils);
    if (h.ParenteCours != TypeParenteCours::CoursFils)
        Refuser<TResultatBaseContexteIncorrect>();
    uint32_t aDetruire = AFils;
    if (EstPlace(h)) {
        // Held while the course is unplaced, so that a compaction requested on the way returns at
        // once. It can be taken inside the one CompacterCours already holds.
        TVerrouCompactage verrou;
        TypeResultatPose resultat;
        aDetruire = PoserCours(base, AFils, TypeEtatCours::APoser, base.ParametresTemps()->NONPLACE(),
                               h.DomainePotentiel, {}, 0, DomainePlein, true, resultat);
    }
    AService.DetruireCours(aDetruire, false);
}

// B merged into A when nothing tells them apart; false, with the reasons, otherwise. Anything
// raised on the way counts as not merged: the caller's transaction undoes what was written.
bool AbsorberCours(TServiceCours& AService, uint32_t AGarde, uint32_t AAbsorbe, uint32_t& AResultat,
                   TypeDifferencesCours& ARaisons)
{
    AResultat = 0;
    ARaisons = DifferencesEntreCours(*AService.BaseXiOV(), AGarde, AAbsorbe, 32767);
    if (ARaisons != 0)
        return false;
    TBaseXiOV& base = *AService.BaseXiOV();
    TXiCours* cours = base.XiCours();
    try {
        // This copy outlives the absorbed course: its weeks, counts and reason are still needed
        // below, after the deletion.
        TypeCours b = cours->Get(AAbsorbe);
        // The state is read before the absorbed course is set down: a locked course keeps the
        // kept one locked.
        const TypeEtatCours etatAbsorbe = b.Etat;
        if (b.ParenteCours == TypeParenteCours::CoursFils && !b.CoursMobile)
            ReporterRelationsFils(AService, AAbsorbe, AGarde);
        // What hangs on the absorbed course moves to the kept one while both still exist; the
        // deletion below has to come after.
        ReporterLiensDemandesReservation(AService, AAbsorbe, AGarde);
        ReporterCursus(AService, AAbsorbe, AGarde);
        ReporterAppels(AService, AAbsorbe, AGarde);
        ReporterFamilles(AService, AAbsorbe, AGarde);
        ReporterDemandesReservation(AService, AAbsorbe, AGarde);
        // A locked course is lowered to Pose before it is unplaced; etatAbsorbe remembers the lock
        // for the kept course.
        if (etatAbsorbe == TypeEtatCours::Impose) {
            b.Etat = TypeEtatCours::Pose;
            cours->ModifierCS(AAbsorbe, b);
        }
        DeposerEtDetruireFils(AService, AAbsorbe);

        uint32_t garde = AGarde;
        TypeCours a = cours->Get(garde);
        // Failure wins over waiting, as in RangEtat. The state is changed through PoserCours,
        // which may give another number, hence the second read of the course.
        if (a.Etat == TypeEtatCours::APoser && etatAbsorbe == TypeEtatCours::EnEchec) {
            TypeResultatPose resultat;
            garde = PoserCours(base, garde, TypeEtatCours::EnEchec, base.ParametresTemps()->NONPLACE(),
                               a.DomainePotentiel, {}, 0, DomainePlein, false, resultat);
            a = cours->Get(garde);
        }
        // Here the lock wins: Pose and Impose give Impose, whereas RangEtat puts Pose above Impose
        // for a parent.
        if (etatAbsorbe == TypeEtatCours::Impose && a.Etat == TypeEtatCours::Pose)
            a.Etat = TypeEtatCours::Impose;
        // Weeks 1 to 10 joined with weeks 11 to 14 give weeks 1 to 14, and counts of 10 and 4 give
        // 14.
        a.DomaineCours = Union(a.DomaineCours, b.DomaineCours);
        a.DomainePotentiel = Union(a.DomainePotentiel, b.DomainePotentiel);
        a.NombreSemaines += b.NombreSemaines;
        a.EffectifCours = std::max(a.EffectifCours, b.EffectifCours);
        a.AppelOblig = a.AppelOblig || b.AppelOblig;
        if (a.Etat == TypeEtatCours::EnEchec && a.RaisonEchec == TypeRaisonEchec::Indetermine)
            a.RaisonEchec = b.RaisonEchec;
        a.Familles.Octets[0] = uint8_t(a.Familles.Octets[0] | b.Familles.Octets[0]);
        cours->ModifierCS(garde, a);
        AResultat = garde;
        return true;
    } catch (Exception&) {
        AResultat = 0;
        return false;
    }
}

// The root left with one child H becomes a simple course again, carrying what H carried.
uint32_t RendreSimple(TServiceCours& AService, uint32_t ARacine, uint32_t AFils)
{
    TBaseXiOV& base = *AService.BaseXiOV();
    TXiCours* cours = base.XiCours();
    ReporterLiensDemandesReservation(AService, AFils, ARacine);
    ReporterCursus(AService, AFils, ARacine);
    ReporterAppels(AService, AFils, ARacine);
    ReporterFamilles(AService, AFils, ARacine);
    ReporterDemandesReservation(AService, AFils, ARacine);
    // Taken before the child is lowered and unplaced, so it keeps the place and state the child
    // really had; only the second copy, h, is written with Pose.
    TypeCours copie = cours->Get(AFils);
    if (copie.Etat == TypeEtatCours::Impose) {
        TypeCours h = copie;
        h.Etat = TypeEtatCours::Pose;
        cours->ModifierCS(AFils, h);
    }
    DeposerEtDetruireFils(AService, AFils);
    // Read after the transfers and the deletion, so that saving it does not bring back older
    // values.
    TypeCours racine = cours->Get(ARacine);
    racine.Place = copie.Place;
    racine.NumeroMatiere = copie.NumeroMatiere;
    // ReconstruirePere has already given the root its child's state; if it reads APoser now, the
    // state saved from the child is put back.
    if (racine.Etat == TypeEtatCours::APoser)
        racine.Etat = copie.Etat;
    if (racine.Etat == TypeEtatCours::EnEchec && racine.RaisonEchec == TypeRaisonEchec::Indetermine)
        racine.RaisonEchec = copie.RaisonEchec;
    racine.ParenteCours = TypeParenteCours::CoursSimple;
    // A simple course has no brothers left to differ from, so the recorded reasons are cleared.
    racine.Compactabilite = TypeEnsembleCompactabilite{};
    racine.Familles.Octets[0] = uint8_t(racine.Familles.Octets[0] | copie.Familles.Octets[0]);
    cours->ModifierCS(ARacine, racine);
    return ARacine;
}

} // namespace

// Returns the number under which the course lives on: its own, that of the brother it was merged
// with, or the parent's when the family becomes a simple course. The optional map links each
// number merged away to its survivor, and is empty when nothing was done.
uint32_t CompacterCours(TServiceCours& AService, uint32_t ACours, std::map<uint32_t, uint32_t>* ACorrespondance)
{
    if (ACorrespondance)
        ACorrespondance->clear();
    TBaseXiOV& base = *AService.BaseXiOV();
    TXiCours* cours = base.XiCours();
    // The lock test stops the writes made during a compaction from starting another one.
    if (!cours->Existe(ACours) || CompactageVerrouille())
        return ACours;
    uint32_t resultat = ACours;
    std::map<uint32_t, uint32_t> correspondance;
    ExecuterDansTransaction(AService, true, [&] {
        const TypeCours c = cours->Get(ACours);
        // This return leaves the lambda only; the function then ends normally with ACours
        // unchanged.
        if (c.ParenteCours == TypeParenteCours::CoursSimple)
            return;
        TVerrouCompactage verrou;
        const bool fils = c.ParenteCours == TypeParenteCours::CoursFils;
        const uint32_t racine = fils ? base.RequetesCours()->NumeroPere(ACours) : ACours;
        if (racine == 0)
            return;
        std::vector<uint32_t> liste;
        if (fils) {
            // The course asked for goes first because the head of the list is the one that absorbs
            // the others.
            liste.push_back(ACours);
            for (uint32_t f : base.RequetesCours()->ListeFreres(ACours))
                if (f != ACours)
                    liste.push_back(f);
        } else {
            liste = base.RequetesCours()->ListeFils(ACours);
        }
        // A child is compared with its brothers once; a parent's children until no two merge.
        TypeDifferencesCours raisons = 0;
        bool reconstruit = false;
        if (liste.size() >= 2) {
            do {
                // The index moves on only when a pair stays apart, since erasing a merged course
                // brings the next one to the same position. With children 11, 12 and 13 where only
                // 11 and 13 match, the first pass leaves 11 and 12; 11 is then dropped, and 12
                // alone ends the loop.
                for (size_t i = 1; i < liste.size();) {
                    uint32_t fusion = 0;
                    TypeDifferencesCours r = 0;
                    if (AbsorberCours(AService, liste[0], liste[i], fusion, r)) {
                        correspondance[liste[0]] = fusion;
                        correspondance[liste[i]] = fusion;
                        liste[0] = fusion;
                        liste.erase(liste.begin() + std::ptrdiff_t(i));
                    } else {
                        // Reasons add up over all the pairs compared, to be stored on the family
                        // below.
                        raisons = TypeDifferencesCours(raisons | r);
                        ++i;
                    }
                }
                liste.erase(liste.begin());
            } while (!fils && liste.size() > 1);
            ReconstruirePere(AService, racine);
            reconstruit = true;
        }
        // Asked of the base again, because the loop has consumed the list.
        const std::vector<uint32_t> restants = base.RequetesCours()->ListeFils(racine);
        if (restants.size() == 1) {
            // Reached when the family had a single child from the start, so the loop above did not
            // run.
            if (!reconstruit)
                ReconstruirePere(AService, racine);
            correspondance[restants.front()] = racine;
            resultat = RendreSimple(AService, racine, restants.front());
            // The last child is gone too, so earlier merges must lead to the root: if 12 went into
            // 11 and 11 into root 5, both end at 5.
            for (auto& [ancien, nouveau] : correspondance)
                nouveau = racine;
            return;
        }
        // Why the family stays apart; "not identical" alone never prevents a merge later.
        TypeEnsembleCompactabilite compactabilite;
        // A family kept apart by placement alone therefore stores 0.
        compactabilite.Octets[0] = uint8_t(raisons & ~(1u << DiffPlacement));
        std::vector<uint32_t> famille = restants;
        famille.push_back(racine);
        for (uint32_t n : famille) {
            TypeCours k = cours->Get(n);
            k.Compactabilite = compactabilite;
            cours->ModifierCS(n, k);
        }
        if (correspondance.count(ACours))
            resultat = correspondance[ACours];
    });
    // Handed over only once the transaction has ended, so an exception leaves the caller's map
    // empty.
    if (ACorrespondance)
        *ACorrespondance = std::move(correspondance);
    return cours->Existe(resultat) ? resultat : ACours;
}

} // namespace orv
