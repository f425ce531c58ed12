/*
 * Decides whether a change to a course's weeks or lesson count is allowed, and predicts what it
 * would do to the timetable. The check takes the current course, applies the change step by step
 * to a copy in memory, and cuts the requested week sets down to what differs. The prediction takes
 * a course number instead, and handles a parent course through its children. For each course it
 * has the solver judge the target place, then lets the course service make the change in a
 * simulation to see which lessons rest on tolerated weeks only. Both read the same parameter, and
 * the prediction does not run the check itself.
 */
#include "rules/traitement/ModifExistenceCours.h"

#include "business/evaluation/PonderationsCalculateur.h"
#include "business/feries/JoursFeries.h"
#include "business/parcours/BaseCourante.h"
#include "business/relations/Protections.h"
#include "business/rubriques/EditabiliteCours.h"
#include "core/serialisation/Resultat.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"

#include <memory>

namespace orv {

namespace {

TypeDomaine UnionExistence(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

// Weeks 1 to 3 less weeks 2 and 5 give 1 and 3; weeks of B that A lacks have no effect.
TypeDomaine SaufExistence(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

// An empty A is included in anything, so a request cut down to nothing passes the editable-weeks
// tests and can end as having no effect.
bool InclusExistence(const TypeDomaine& A, const TypeDomaine& B)
{
    return SaufExistence(A, B).EstVide();
}

// The check on a copy of the course; AParam is reduced as it goes.
class TTestModifExistence
{
public:
    TTestModifExistence(TBaseXiOV& ABase, const TypeCours& ACours, uint32_t ANumero)
        : FCours(ACours)
    {
        // Works on the base's current course, not on ANumero, so the cursor must already stand on
        // that course when this object is built.
        CalculerEditabiliteCoursCourant(ABase, FEditabilite);
        if (FCours.ParenteCours == TypeParenteCours::CoursFils) {
            // With no parent found, the two parent fields keep their empty and zero defaults and
            // the child is checked on its own potential weeks alone.
            const uint32_t pere = ABase.XiRelationParenteCours()->NumeroDuPere(ANumero);
            if (pere != 0 && ABase.XiCours()->Existe(pere)) {
                const TypeCours p = ABase.XiCours()->Get(pere);
                FResteParent = SaufExistence(p.DomainePotentiel, FCours.DomainePotentiel);
                // Taken in signed 64 bits because the difference of two unsigned counts would wrap
                // if the child had more lessons than its parent.
                FSeancesParent = int64_t(p.NombreSemaines) - int64_t(FCours.NombreSemaines);
            }
        }
    }

    // Each step sees the copy as the earlier ones left it: potential weeks are added first, so
    // that course weeks and lessons can use them, and removed last, when the lesson count is
    // final. P is cut down along the way, so after a refusal it is reduced only up to the step
    // that refused.
    int32_t Executer(TypeParamModifExistenceCours& P)
    {
        // Stays true only while every step taken has been reduced to nothing.
        bool sansEffet = true;
        const bool superposable = FCours.Fractionnement == TypeGenreFractionnement::Superposable;
        if (!P.DPAAjouter.EstVide()) {
            if (FEditabilite.NombreAvecPotentiel == 0)
                return cModifExistenceRefusee;
            // Reduced before the editable test, so weeks already present need not be editable.
            // With potential weeks 1 to 5, a request for 4 to 7 becomes 6 and 7.
            P.DPAAjouter = SaufExistence(P.DPAAjouter, FCours.DomainePotentiel);
            if (!InclusExistence(P.DPAAjouter, FEditabilite.DomainePotentielEditable))
                return cModifExistenceRefusee;
            FCours.DomainePotentiel = UnionExistence(FCours.DomainePotentiel, P.DPAAjouter);
            sansEffet = P.DPAAjouter.EstVide();
        }
        if (!P.DCAEnlever.EstVide()) {
            if (FEditabilite.NombreAvecDomaineCours == 0)
                return cModifExistenceRefusee;
            // Weeks the course does not have are dropped from the request: with course weeks 1 to
            // 4, removing 3 to 6 becomes removing 3 and 4.
            P.DCAEnlever = P.DCAEnlever & FCours.DomaineCours;
            if (!InclusExistence(P.DCAEnlever, FEditabilite.DomaineCoursEditable))
                return cModifExistenceRefusee;
            // Taking away all the weeks is accepted only together with an addition, which amounts
            // to moving the course to other weeks.
            if (P.DCAEnlever == FCours.DomaineCours && P.DCAAjouter.EstVide())
                return cModifExistenceSansSemaine;
            FCours.DomaineCours = SaufExistence(FCours.DomaineCours, P.DCAEnlever);
            FCours.NombreSemaines = FCours.DomaineCours.NombreSemaines();
            // Weeks really taken away change the course.
            sansEffet = sansEffet && P.DCAEnlever.EstVide();
        }
        if (!P.DCAAjouter.EstVide()) {
            if (FEditabilite.NombreAvecDomaineCours == 0)
                return cModifExistenceRefusee;
            // Compared with the weeks left after the removal, so a week both removed and added is
            // added back and counts as a change.
            P.DCAAjouter = SaufExistence(P.DCAAjouter, FCours.DomaineCours);
            if (!InclusExistence(P.DCAAjouter, FEditabilite.DomaineCoursEditable))
                return cModifExistenceRefusee;
            FCours.DomaineCours = UnionExistence(FCours.DomaineCours, P.DCAAjouter);
            if (FEditabilite.MaximumNbSessions < FCours.DomaineCours.NombreSemaines() || FCours.DomaineCours.EstVide())
                return cModifExistenceRefusee;
            // The potential is tested here for mobile courses only; the tests on the lesson count
            // and on removed potential weeks below apply to both kinds. Superposable courses are
            // exempt from all three.
            if (!superposable && FCours.CoursMobile && !AssezDePotentiel(FCours.DomaineCours.NombreSemaines()))
                return cModifExistencePotentielCourt;
            sansEffet = sansEffet && P.DCAAjouter.EstVide();
        }
        // Zero or a negative number means that no new count is asked for; testing the sign first
        // keeps the unsigned cast meaningful.
        if (P.NouvNbSeances > 0 && uint32_t(P.NouvNbSeances) != FCours.NombreSemaines) {
            const auto n = uint32_t(P.NouvNbSeances);
            if (n < FEditabilite.MinimumNbSessions || n > FEditabilite.MaximumNbSessions)
                return cModifExistenceRefusee;
            // A course placed in 5 weeks can go down to 4 lessons only if it is mobile.
            if (n < FCours.DomaineCours.NombreSemaines() && !FCours.CoursMobile)
                return cModifExistenceNonMobile;
            if (!superposable && !AssezDePotentiel(n))
                return cModifExistencePotentielCourt;
            FCours.NombreSemaines = n;
            sansEffet = false;
        }
        if (!P.DPAEnlever.EstVide()) {
            if (FEditabilite.NombreAvecPotentiel == 0)
                return cModifExistenceRefusee;
            // The potential weeks include those added in the first step, so a week both added and
            // removed here ends up removed.
            P.DPAEnlever = P.DPAEnlever & FCours.DomainePotentiel;
            if (!InclusExistence(P.DPAEnlever, FEditabilite.DomainePotentielEditable))
                return cModifExistenceRefusee;
            if (P.DPAEnlever == FCours.DomainePotentiel)
                return cModifExistenceSansSemaine;
            FCours.DomainePotentiel = SaufExistence(FCours.DomainePotentiel, P.DPAEnlever);
            const uint32_t seances = P.NouvNbSeances > 0 ? uint32_t(P.NouvNbSeances) : FCours.NombreSemaines;
            // With potential weeks 1 to 10 and 8 lessons, removing three weeks leaves 7, which is
            // too few for a course without a parent.
            if (!superposable && !AssezDePotentiel(seances))
                return cModifExistencePotentielCourt;
            sansEffet = sansEffet && P.DPAEnlever.EstVide();
        }
        return sansEffet ? cModifExistenceSansEffet : cModifExistenceAutorisee;
    }

private:
    // A child shares its parent's potential weeks with its brothers: the weeks the parent has
    // beyond this child's, less the lessons the brothers need, are what the child may use too.
    bool AssezDePotentiel(uint32_t ASeances) const
    {
        // Say the parent has potential weeks 1 to 12 and 10 lessons, and this child weeks 1 to 6
        // and 4 lessons. The rest is weeks 7 to 12 and the brothers need 6 lessons, so 12 weeks
        // are available: 6 lessons for the child fit (6 + 6), 7 do not. The union counts once a
        // week the child has just gained from the rest.
        const int64_t disponibles = UnionExistence(FResteParent, FCours.DomainePotentiel).NombreSemaines();
        return disponibles >= FSeancesParent + int64_t(ASeances);
    }

    TypeCours FCours;
    TypeEditabiliteCours FEditabilite;
    TypeDomaine FResteParent;
    int64_t FSeancesParent = 0;
};

// Rolls the simulation back when the scope ends, whatever ends it.
class TGardeSimulation
{
public:
    explicit TGardeSimulation(IPtr<ITransactionBase> ATransaction) : FTransaction(std::move(ATransaction)) {}
    ~TGardeSimulation()
    {
        // A null transaction is accepted and leaves nothing to roll back.
        if (FTransaction)
            FTransaction->Rollback();
    }
    // Not copyable, since a second guard on the same transaction would roll it back twice.
    TGardeSimulation(const TGardeSimulation&) = delete;
    TGardeSimulation& operator=(const TGardeSimulation&) = delete;

private:
    IPtr<ITransactionBase> FTransaction;
};

uint8_t CompterUneOuPlusieurs(uint32_t ANombre, uint8_t AUne, uint8_t APlusieurs)
{
    return ANombre == 0 ? uint8_t(0) : (ANombre == 1 ? AUne : APlusieurs);
}

// Sorts the weeks to place into blocked, holiday and placeable ones at the target place, then
// simulates the change to find how many rest on a secondary constraint.
uint8_t ConsequencesCoursSimple(TContexteConsequencesExistence& ACtx, uint32_t ANumero,
                                const TypeParamModifExistenceCours& P)
{
    TBaseXiOV& base = ACtx.Base;
    const TypeCours c = base.XiCours()->Get(ANumero);
    // With a period replacement all the resulting weeks are judged: weeks 1 to 4, adding 5 and
    // removing 1, give 2 to 5. Otherwise only weeks the course does not keep are judged: adding 4
    // and 5 to the same course gives 5.
    const TypeDomaine n = P.RemplacementPeriode
                              ? SaufExistence(UnionExistence(c.DomaineCours, P.DCAAjouter), P.DCAEnlever)
                              : SaufExistence(P.DCAAjouter, SaufExistence(c.DomaineCours, P.DCAEnlever));
    if (n.EstVide())
        return 0;
    // A course in one of these states has no valid place to judge, so all its weeks count as
    // unplaced and the solver is not run.
    if (c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::APoser || c.Etat == TypeEtatCours::NonPlacable)
        return n.NombreSemaines() == 1 ? cConsUneNonPlacee : cConsPlusieursNonPlacees;

    TParametresTemps* grille = base.ParametresTemps();
    const uint32_t places = grille->PlacesParSemaine();
    // NONPLACE as the future place means that the course stays where it is.
    const uint32_t p = P.PlaceFutur == grille->NONPLACE() ? c.Place : P.PlaceFutur;
    // A course said placed without a place of the grid: nothing can be placed.
    if (p >= places || grille->PlacesParJour() == 0)
        return n.NombreSemaines() == 1 ? cConsUneNonPlacee : cConsPlusieursNonPlacees;

    const TypePonderationsCalculateur& ponderations =
        ACtx.Ponderations ? *ACtx.Ponderations : DonnerEnvironnementSolveur().PonderationsCalculateur();
    const uint8_t options = FlagsEtatsVerrouillage(P.EtatsOuLeVerrouillageEstActifEnMono);
    TValPlaces valeurs(places);
    TDiagnostics diagnostics(base, places);
    TypeEvaluationCours evaluation;
    EvaluerPlacesCours(base, ANumero, UnionExistence(n, c.DomainePotentiel & ACtx.DomaineAffichage), &valeurs,
                       &diagnostics, false, false, P.PlacementSurJourFerie, options, ponderations, evaluation);

    TypeDomaine bloquees = diagnostics.DomaineBloquantCours(p, TypeGenreDomaine::DToutDomaine) & n;
    // Whole division turns a place of the week into its day in the grid: with 10 places a day,
    // place 25 is day 2, counting from 0. The test above rules out a division by zero.
    const TypeJourOV jour = grille->JoursOuvres().IJourDansLaGrilleEnIJourOV(int32_t(p / grille->PlacesParJour()));
    const TypeDomaine feriees = DomaineFerieDuJour(base, jour, n, grille->PremiereDate()) & n;
    if (!P.PlacementSurJourFerie)
        bloquees = UnionExistence(bloquees, feriees);
    // Take weeks 1 to 10, with 2 and 3 blocked and 3 and 7 holidays. If holidays are allowed, 2
    // weeks are unplaced, 1 is a holiday (7) and 8 are placed. If not, 7 joins the blocked weeks:
    // 3 unplaced, no holiday, 7 placed.
    const uint32_t nb = (bloquees & n).NombreSemaines();
    const uint32_t nh = SaufExistence(feriees, bloquees).NombreSemaines();
    const uint32_t np = n.NombreSemaines() - nb;

    uint32_t ns = 0;
    if (np > 0) {
        IPtr<ITransactionBase> t = ACtx.OuvrirSimulation ? ACtx.OuvrirSimulation() : base.CreerTransaction(true);
        {
            // Declared first in this block so that it is destroyed last: the rollback comes after
            // the other objects of the simulation are gone, and also when an exception is thrown.
            TGardeSimulation garde(t);
            TTableauNumeros modifies;
            ACtx.ServiceCours.ModifierDomainesTableau({ANumero}, P, modifies,
                                                      TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
            // If the service changed nothing, the secondary count stays at 0 and no secondary flag
            // is set.
            if (!modifies.empty() && base.XiCours()->Existe(modifies.front())) {
                const uint32_t k = modifies.front();
                TypeDomaine deposees;
                TypeResultatPose pose;
                DeposerCours(base, k, DomainePlein, {}, deposees, pose);
                // Read again because the service and DeposerCours have both worked on the course
                // since the first reading.
                const TypeCours relu = base.XiCours()->Get(k);
                TValPlaces valeursK(places);
                TDiagnostics diagnosticsK(base, places);
                TypeEvaluationCours evaluationK;
                EvaluerPlacesCours(base, k, relu.DomainePotentiel, &valeursK, &diagnosticsK, false, false,
                                   P.PlacementSurJourFerie, options, ponderations, evaluationK);
                TypeDomaine tolerees = diagnosticsK.DomaineTolereCours(p, TypeGenreDomaine::DToutDomaine) & n;
                const TypeDomaine meilleures = valeursK.MeilleurDomaine(p);
                if (tolerees.EstVide() && meilleures.NombreSemaines() != relu.NombreSemaines
                    && relu.NombreSemaines > meilleures.NombreSemaines()) {
                    // The lessons the best weeks do not hold go to the first other potential weeks.
                    const TypeDomaine autres = SaufExistence(relu.DomainePotentiel, meilleures);
                    // With 8 lessons and 6 best weeks, two more weeks are taken from the other
                    // potential weeks. The cut to the judged weeks below may still drop some of
                    // them.
                    uint32_t manque = relu.NombreSemaines - meilleures.NombreSemaines();
                    for (uint32_t s : autres.EnTableau()) {
                        if (manque == 0)
                            break;
                        tolerees.Ajouter(s);
                        --manque;
                    }
                }
                ns = (tolerees & n).NombreSemaines();
            }
        }
    }

    uint8_t q = 0;
    q |= CompterUneOuPlusieurs(nb, cConsUneNonPlacee, cConsPlusieursNonPlacees);
    q |= CompterUneOuPlusieurs(nh, cConsUneFeriee, cConsPlusieursFeriees);
    // Three tolerated weeks out of eight placed set the "some" flag, eight out of eight the "all"
    // flag.
    if (ns > 0)
        q |= ns < np ? cConsCertainesSecondaires : cConsToutesSecondaires;
    q |= CompterUneOuPlusieurs(np, cConsUnePlacee, cConsPlusieursPlacees);
    return q;
}

} // namespace

// Works on the record under the course cursor, so the caller must position it first. The early
// refusals leave AParam untouched whatever AGarderParam says.
int32_t TesterModifExistenceCours(TBaseXiOV& ABase, TypeParamModifExistenceCours& AParam, bool AGarderParam)
{
    TBaseXiOV& base = ABase;
    const uint32_t numero = base.XiCours()->_Courant()->Numero();
    if (numero == 0 || !base.XiCours()->Existe(numero))
        return cModifExistenceRefusee;
    const TypeCours cours = base.XiCours()->Get(numero);
    if (CoursCourantProtegePourUtilisateurConnecte(base))
        return cModifExistenceRefusee;
    // An imposed course is locked only while its state is among those where the lock is active.
    if (cours.Etat == TypeEtatCours::Impose && AParam.EtatsOuLeVerrouillageEstActifEnMono.Contient(TypeEtatCours::Impose))
        return cModifExistenceRefusee;
    // The check cuts down the sets it is given, so it works on a copy and the caller's request
    // survives unless the reduced one is asked for.
    TypeParamModifExistenceCours reduit = AParam;
    const int32_t code = TTestModifExistence(base, cours, numero).Executer(reduit);
    // Copied back whatever the code, so after a refusal the caller may get sets that are only
    // partly reduced.
    if (AGarderParam)
        AParam = reduit;
    return code;
}

uint8_t ConsequencesModifExistenceCours(TContexteConsequencesExistence& AContexte, uint32_t ANumeroCours,
                                        const TypeParamModifExistenceCours& AParam)
{
    TBaseXiOV& base = AContexte.Base;
    if (ANumeroCours == 0 || !base.XiCours()->Existe(ANumeroCours))
        return 0;
    if (base.XiCours()->Get(ANumeroCours).ParenteCours != TypeParenteCours::CoursPere)
        return ConsequencesCoursSimple(AContexte, ANumeroCours, AParam);
    uint8_t q = 0;
    // Flags of different children add up: one child with a single placed lesson and another with
    // several give 0x04 | 0x08 = 0x0C, so the "one" and "several" flags can both be set for a
    // parent.
    for (uint32_t fils : base.XiRelationParenteCours()->ListeFils(ANumeroCours))
        if (base.XiCours()->Existe(fils))
            q |= ConsequencesCoursSimple(AContexte, fils, AParam);
    return q;
}

} // namespace orv
