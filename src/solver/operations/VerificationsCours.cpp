/*
 * Decides whether a course may change duration, be unplaced, change placeability or be locked, and
 * answers with the first reason that forbids it. Each check guards the base's course cursor, moves
 * it to the course, tests state and rights in a fixed order, and leaves the protection test until
 * the state tests have passed. A parent is answered by walking its children with a predicate that
 * reads the same cursor. The duration check also measures how far the course can grow, place by
 * place, from an evaluation obtained through the extension registry. Since everything reads the
 * shared cursor, the order of moves and reads matters throughout.
 */
#include "solver/operations/VerificationsCours.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/Protections.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

namespace {

TGestionCourant<TypeCours>* CurseurCours(TBaseXiOV& ABase)
{
    return ABase.XiCours()->_Courant();
}
const TypeCours& CoursCourant(TBaseXiOV& ABase)
{
    // This refers to the cursor's own Contenu, so it follows the cursor. Code that still needs the
    // course after walking children or running an evaluation takes a copy instead.
    return CurseurCours(ABase)->Contenu;
}

bool EstPere(const TypeCours& ACours) { return ACours.ParenteCours == TypeParenteCours::CoursPere; }
bool EtatNonPose(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser || AEtat == TypeEtatCours::NonPlacable;
}
// Weeks of ADomaine outside AReference.
bool AHorsDe(const TypeDomaine& ADomaine, const TypeDomaine& AReference)
{
    return (ADomaine.Masquee() & ~AReference.Masquee()) != 0;
}

// Some child of the current parent satisfies the predicate (the cursor back on the parent).
template <class F>
bool UnFilsVerifie(TBaseXiOV& ABase, F APredicat)
{
    // A predicate that returns true ends the walk, and one that returns false goes on to the next
    // child. Callers use this both to stop at a first match and to visit all the children.
    return TRelationParenteCours::ParcourirFilsDuCoursCourant(ABase, [&](void*) { return APredicat(); },
                                                              nullptr, false);
}

bool DroitModification(const TBaseXiOV& ABase)
{
    const IPtr<IDroitModificationCours> droit = DonnerDroitModificationCours();
    // With nothing registered, droit is null and the answer is a refusal.
    return droit && droit->DroitUtilisateurModificationDeCours(ABase);
}

// The state code of the current course for an unplacing.
uint8_t CodeEtatDepositionnement(const TypeCours& ACours)
{
    switch (ACours.Etat) {
    case TypeEtatCours::Impose:
        return KVerifImpose;
    case TypeEtatCours::APoser:
        return KVerifNonPlace;
    case TypeEtatCours::NonPlacable:
        return KVerifNonPlacable;
    // EnEchec ends up here with Pose, so a failed course does not block an unplacing.
    default:
        return KVerifOK;
    }
}

// The reaches of one placed course; the limits become the smaller of themselves and them.
void MesurerCoursCourant(TBaseXiOV& ABase, bool AIndispoInterdites, const TypeDomaine& ADomaine,
                         uint32_t APlacesParJour, uint32_t APlacesParSemaine, uint32_t& ALimiteHaut,
                         uint32_t& ALimiteBas)
{
    const TypeCours cours = CoursCourant(ABase);
    // An unplaced course has no place to grow from, so it leaves both limits as they are.
    if (EtatNonPose(cours.Etat))
        return;
    const TypeDomaine semaines = cours.DomaineCours & ADomaine;
    // With no week in common there is nothing to evaluate, and the course counts for its present
    // duration. The zero test also protects the modulo and the division by APlacesParJour further
    // down.
    if (semaines.EstVide() || APlacesParJour == 0) {
        ALimiteHaut = std::min(ALimiteHaut, cours.Duree);
        ALimiteBas = std::min(ALimiteBas, cours.Duree);
        return;
    }
    // Growth is counted from the present duration, which stays the result when there is no
    // evaluation or the course's place lies outside the week.
    uint32_t hautAtteint = cours.Duree;
    uint32_t basAtteint = cours.Duree;
    const IPtr<IEvaluationPlacesCours> evaluation = DonnerEvaluationPlacesCours();
    if (evaluation && APlacesParSemaine > 0 && cours.Place < APlacesParSemaine) {
        TValPlaces valeurs(APlacesParSemaine);
        valeurs.Init();
        TDiagnostics diagnostics(ABase, APlacesParSemaine);
        diagnostics.Initialiser(false);
        // When unavailabilities forbid, the impossible weeks in valeurs are enough to decide. When
        // they are tolerated, the causes are needed to tell them from occupation, so the
        // diagnostics are handed over as well.
        evaluation->EvaluerPlacesCoursCourant(ABase, semaines, valeurs, AIndispoInterdites ? nullptr : &diagnostics);
        // Unavailability causes are absent from this set, and that is what lets growth pass over
        // them. A cause added here starts to block growth in the tolerant mode.
        const TypeDiagnostics occupations{TypeDiagnostic::DOccupe, TypeDiagnostic::DOccupeVerrouille,
                                          TypeDiagnostic::DOccupeVerrouilleSouple, TypeDiagnostic::DOccupeProtege,
                                          TypeDiagnostic::DGroupeSature};
        const auto bloquee = [&](uint32_t APlace) {
            if (AIndispoInterdites)
                return !(valeurs.DomaineImpossible(APlace) & cours.DomaineCours).EstVide();
            return diagnostics.DiagnosticsCumulSurDomainePlaceParDomaine(APlace, semaines).Rencontre(occupations);
        };
        // Place 25 with 20 places per day gives 25 - 5 = 20, the first place of its day.
        const uint32_t debutJour = cours.Place - cours.Place % APlacesParJour;
        // The place before p is tested before it is counted, and growth ends at the first blocked
        // one. From place 25 with 22 blocked, 24 and 23 count, so a duration of 2 reaches 4.
        for (uint32_t p = cours.Place; p > debutJour && !bloquee(p - 1); --p)
            ++hautAtteint;
        // The last start place at which the course still ends within its day.
        const uint32_t finJour = APlacesParJour * (cours.Place / APlacesParJour + 1);
        const uint32_t dernierDebut = finJour >= cours.Duree ? finJour - cours.Duree : 0;
        // The places tested are later starts for the course at its present duration, not the
        // single places it would newly cover. For place 25, duration 2 and 20 places per day,
        // finJour is 40 and the last start is 38; with 30 blocked, 26 to 29 count and the reach is
        // 2 + 4 = 6.
        for (uint32_t p = cours.Place + 1; p <= dernierDebut && p < APlacesParSemaine && !bloquee(p); ++p)
            ++basAtteint;
    }
    ALimiteHaut = std::min(ALimiteHaut, hautAtteint);
    ALimiteBas = std::min(ALimiteBas, basAtteint);
}

} // namespace

// ---- predicates
bool CoursCourantAPlacerDeLaBase(TBaseXiOV& ABase)
{
    const TypeCours& c = CoursCourant(ABase);
    return c.Persistance == TypePersistance::epBase && !EstPere(c) &&
           (c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::APoser);
}
bool CoursCourantNonPoseNonPere(TBaseXiOV& ABase)
{
    const TypeCours& c = CoursCourant(ABase);
    // Impose differs from Pose, so a locked course satisfies this predicate too.
    return !EstPere(c) && c.Etat != TypeEtatCours::Pose;
}
bool CoursCourantPoseNonPere(TBaseXiOV& ABase)
{
    const TypeCours& c = CoursCourant(ABase);
    return !EstPere(c) && c.Etat == TypeEtatCours::Pose;
}
bool CoursCourantImposeNonPere(TBaseXiOV& ABase)
{
    const TypeCours& c = CoursCourant(ABase);
    return !EstPere(c) && c.Etat == TypeEtatCours::Impose;
}
bool CoursCourantPereOuNonPlacable(TBaseXiOV& ABase)
{
    const TypeCours& c = CoursCourant(ABase);
    return EstPere(c) || c.Etat == TypeEtatCours::NonPlacable;
}
bool CoursCourantPereOuEtatDans(TBaseXiOV& ABase, TypeEnsembleEtatCours AEtats)
{
    const TypeCours& c = CoursCourant(ABase);
    return EstPere(c) || AEtats.Contient(c.Etat);
}

// ---- reachable duration
uint32_t DureeAtteignableCours(TBaseXiOV& ABase, bool AParLeHaut, bool AIndispoInterdites, const TypeDomaine& ADomaine)
{
    const TParametresTemps* temps = ABase.ParametresTemps();
    const uint32_t placesParJour = temps->FPlacesParJour;
    const uint32_t placesParSemaine = temps->PlacesParSemaine();
    // Both limits start at a full day and can only shrink, so a course that is not placed, or a
    // parent with no placed child, reaches the whole day.
    uint32_t haut = placesParJour;
    uint32_t bas = placesParJour;
    if (!EstPere(CoursCourant(ABase))) {
        MesurerCoursCourant(ABase, AIndispoInterdites, ADomaine, placesParJour, placesParSemaine, haut, bas);
    } else {
        (void)UnFilsVerifie(ABase, [&] {
            MesurerCoursCourant(ABase, AIndispoInterdites, ADomaine, placesParJour, placesParSemaine, haut, bas);
            // Returning false keeps the walk going, because each child may lower the limits.
            return false;
        });
    }
    return AParLeHaut ? haut : bas;
}

// ---- checks
uint8_t VerifierModificationDureeCours(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANouvelleDuree,
                                       bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement)
{
    // The guard is built before the cursor moves, so every return below restores the caller's
    // position.
    TGardeCurseur garde(CurseurCours(ABase));
    if (!CurseurCours(ABase)->Acceder(ANumeroCours))
        return KVerifInexistant;
    if (!DroitModification(ABase))
        return KVerifDroitModification;
    if (ANouvelleDuree == 0 || ANouvelleDuree > ABase.ParametresTemps()->FPlacesParJour)
        return KVerifDureeInvalide;
    if (CoursCourantProtegePourUtilisateurConnecte(ABase))
        return KVerifProtege;
    // The flag is inverted on the way: permission to stand on unavailabilities here means they are
    // not forbidden there.
    if (ANouvelleDuree > DureeAtteignableCours(ABase, AParLeHaut, !AAutoriseSurIndisp, ADomaineTraitement))
        return KVerifDureeInatteignable;
    // Taken after the measurement, whose walk over children or evaluation uses the same cursor.
    const TypeCours& c = CoursCourant(ABase);
    // A child is partial whatever the weeks. An unplaced simple course is compared through its
    // potential weeks, unless it is Superposable; a parent or a placed course is compared through
    // its actual weeks. For example, a placed course on weeks 1 to 52 treated on 1 to 26 gives
    // code 1.
    const bool partiel =
        c.ParenteCours == TypeParenteCours::CoursFils ||
        (c.ParenteCours == TypeParenteCours::CoursSimple && EtatNonPose(c.Etat) &&
         c.Fractionnement != TypeGenreFractionnement::Superposable && AHorsDe(c.DomainePotentiel, ADomaineTraitement)) ||
        ((EstPere(c) || c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose) &&
         AHorsDe(c.DomaineCours, ADomaineTraitement));
    return partiel ? KVerifHorsSemainesTraitees : KVerifOK;
}

uint8_t VerifierDepositionnementCours(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                      TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif)
{
    TGardeCurseur garde(CurseurCours(ABase));
    if (!CurseurCours(ABase)->Acceder(ANumeroCours))
        return KVerifInexistant;
    uint8_t code = KVerifOK;
    if (!EstPere(CoursCourant(ABase))) {
        code = CodeEtatDepositionnement(CoursCourant(ABase));
    } else {
        (void)UnFilsVerifie(ABase, [&] {
            code = CodeEtatDepositionnement(CoursCourant(ABase));
            // Stopping at the first code other than 0 makes the order of the children decide which
            // reason a parent reports.
            return code != KVerifOK;
        });
    }
    // The lock reason is dropped before the protection test, so an imposed course that is also
    // protected still answers KVerifProtege when the lock is not active.
    if (code == KVerifImpose && !AEtatsouLeVerrouillageEstActif.Contient(TypeEtatCours::Impose))
        code = KVerifOK;
    if (code == KVerifOK && CoursCourantProtegePourUtilisateurConnecte(ABase))
        code = KVerifProtege;
    return code;
}

uint8_t VerifierRendreNonPlacableCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TGardeCurseur garde(CurseurCours(ABase));
    if (!CurseurCours(ABase)->Acceder(ANumeroCours))
        return KVerifInexistant;
    // A copy, because the walk below moves the cursor while c.Etat is read again afterwards.
    const TypeCours c = CoursCourant(ABase);
    // A parent is refused on its own state first; otherwise it needs at least one child whose
    // state is not Pose.
    if (c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose
        || (EstPere(c) && !UnFilsVerifie(ABase, [&] { return CoursCourantNonPoseNonPere(ABase); })))
        return KVerifPlace;
    if (c.Etat == TypeEtatCours::NonPlacable)
        return KVerifDejaNonPlacable;
    return CoursCourantProtegePourUtilisateurConnecte(ABase) ? KVerifProtege : KVerifOK;
}

uint8_t VerifierRendrePlacableCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TGardeCurseur garde(CurseurCours(ABase));
    if (!CurseurCours(ABase)->Acceder(ANumeroCours))
        return KVerifInexistant;
    const TypeCours c = CoursCourant(ABase);
    // One non-placeable child is enough for a parent to pass, whatever state the parent itself
    // holds.
    if (c.Etat != TypeEtatCours::NonPlacable
        && (!EstPere(c) || !UnFilsVerifie(ABase, [&] { return CoursCourantPereOuNonPlacable(ABase); })))
        return KVerifPasNonPlacable;
    return CoursCourantProtegePourUtilisateurConnecte(ABase) ? KVerifProtege : KVerifOK;
}

namespace {

// Locking and unlocking share every step but the third.
uint8_t VerifierVerrou(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeEnsembleEtatCours AEtats, bool AVerrouillage)
{
    TGardeCurseur garde(CurseurCours(ABase));
    if (!CurseurCours(ABase)->Acceder(ANumeroCours))
        return KVerifInexistant;
    const TypeCours c = CoursCourant(ABase);
    const bool pere = EstPere(c);
    // A parent's own state is not judged here; its children decide in the next steps.
    if (!pere && EtatNonPose(c.Etat))
        return KVerifNonPlace;
    if (AVerrouillage) {
        // Locking a parent needs at least one child still in Pose; with none left, the parent
        // answers as already imposed.
        if (c.Etat == TypeEtatCours::Impose || (pere && !UnFilsVerifie(ABase, [&] { return CoursCourantPoseNonPere(ABase); })))
            return KVerifImpose;
    } else if ((!pere && c.Etat == TypeEtatCours::Pose)
               || (pere && !UnFilsVerifie(ABase, [&] { return CoursCourantImposeNonPere(ABase); }))) {
        return KVerifNonImpose;
    }
    // An empty set means no filter. Otherwise a simple course or a child must be in one of the
    // states, and a parent needs one child that is.
    if (!AEtats.EstVide()
        && ((!pere && !AEtats.Contient(c.Etat))
            || (pere && !UnFilsVerifie(ABase, [&] { return CoursCourantPereOuEtatDans(ABase, AEtats); }))))
        return KVerifInexistant;
    return CoursCourantProtegePourUtilisateurConnecte(ABase) ? KVerifProtege : KVerifOK;
}

} // namespace

uint8_t VerifierVerrouillageCours(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeEnsembleEtatCours AEtats)
{
    return VerifierVerrou(ABase, ANumeroCours, AEtats, true);
}
uint8_t VerifierDeverrouillageCours(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeEnsembleEtatCours AEtats)
{
    return VerifierVerrou(ABase, ANumeroCours, AEtats, false);
}

} // namespace orv
