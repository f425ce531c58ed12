/*
 * Puts one course at a chosen place, moving others where needed, and improves the courses that are
 * already placed. The first job locks compaction, opens a transaction and runs TRecherchePlace
 * with a growing depth, then commits or rolls back, unlocks and compacts what was modified. The
 * second job has no search tree: it makes waves of single moves, chosen by the solver's evaluation
 * and recorded in a TPlacesTraitees, then tries the failed courses. Both jobs go through the
 * shared solver environment.
 */
#include "solver/resolution/PlacerEtAmenager.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/Compactage.h"
#include "business/services/EnveloppesCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/EvaluationCoursSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/resolution/RecherchePlace.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <vector>

namespace orv {

bool PlacerEtAmenagerCours(TBaseXiOV& ABase, const IPtr<IProgressionOptimiseur>& AInterface, uint32_t& ACours,
                           uint32_t APlace, const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = ABase;
    TypeCours c;
    if (!base.XiCours()->TryGet(ACours, c) || c.ParenteCours == TypeParenteCours::CoursPere)
        return false;
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    env.SetOperation(TypeOperationUtilisateur::TO_CoursPlacerAmenager);
    // Read before anything changes: ACours may no longer exist at the end, and the father's number
    // is then handed back instead.
    const uint32_t pere = base.RequetesCours()->NumeroPere(ACours);
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    VerrouillerCompactage();
    IPtr<ITransactionBase> transaction = base.CreerTransaction(false);
    bool succes = false;
    uint32_t cours = ACours;
    std::set<uint32_t> modifies;
    try {
        TypeDomaine d = ADomaine;
        // A course that already has a place is taken off it first, inside the transaction, so a
        // failed search puts it back. The weeks freed are added to the search domain. The
        // withdrawal may extract those weeks into another course, whose number then replaces
        // ACours for the search.
        if (c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose) {
            TypeDomaine libere;
            TypeResultatPose r;
            DeposerCours(base, cours, c.DomainePotentiel & ADomaine, {TypeOptionPose::cExtraireCours}, libere, r);
            d = UnionDomaines(d, libere);
            if (r.NumCoursPose != 0)
                cours = r.NumCoursPose;
        }
        // One search object serves all the passes, so its set of modified courses builds up from
        // pass to pass and is read once after the loop.
        TRecherchePlace recherche(base, TypeModeResolution::mrPlacerEtAmenager, AInterface,
                                  IPtr<IInterruptible>(AInterface.get()), d);
        uint32_t n = 1;
        bool limiteAtteinte = true;
        // The loop goes deeper only while the last pass reached its depth limit; otherwise a
        // deeper pass would have nothing more to explore. The counter rises before the search:
        // with n at 1 the text announces the first level and the search gets depth 2, and with n
        // at 10 it gets depth 11, the last one.
        while (!InterruptionDemandee(AInterface.get()) && n <= 10 && limiteAtteinte && !succes) {
            if (AInterface) {
                AInterface->SetValeur(0);
                AInterface->SetTexteInfo(n == 1 ? Txt_(u"SupConst1er_niveau_de_recherche4")
                                                : QString::number(n) + Txt_(u"SupOptimEmeNiveauDeRecherche"));
            }
            ++n;
            TypeListeCoursATraiter l;
            AjouterCoursATraiter(base, l, cours, false);
            // APlace goes in as the place to test, which limits the evaluation of this course to
            // that place; nonPlace is the value for no place.
            succes = recherche.RechercheMeilleurePlace(n, l, nonPlace, APlace, true);
            limiteAtteinte = recherche.LimiteResoluteurAtteinte();
            if (succes && AInterface)
                AInterface->EtatModifie();
        }
        modifies = recherche.GetCoursModifies();
        if (succes)
            transaction->Commit();
        else
            transaction->Rollback();
    } catch (...) {
        transaction->Rollback();
        DeverrouillerCompactage();
        throw;
    }
    DeverrouillerCompactage();
    // A rollback may have taken back courses the search created.
    TTableauNumeros aCompacter;
    // Compaction can only start here, once its lock is released on the line above the copy of the
    // numbers.
    for (uint32_t m : modifies)
        if (base.XiCours()->Existe(m))
            aCompacter.push_back(m);
    TTableauNumeros dest;
    // Tidying after the search: a course the service does not compact stays as the search left it.
    if (!aCompacter.empty())
        (void)CompacterTableauViaService(base, aCompacter, dest);
    // After a failure the extracted number may have gone with the rollback, so the caller keeps
    // its own. The existence test comes after the compaction, which can also remove a course.
    ACours = succes ? cours : ACours;
    if (!base.XiCours()->Existe(ACours))
        ACours = pere;
    return succes;
}

// The insertion does both the test and the recording. The weeks enter the key as their mask, so
// the same place with other weeks counts as a new triple.
bool TPlacesTraitees::MarquerPlaceTraitee(uint32_t ANumeroCours, uint32_t APlace, const TypeDomaine& ADomaine)
{
    return FPlaces.insert({ANumeroCours, APlace, ADomaine.Masquee()}).second;
}

namespace {

void PoserPourAmenagement(TBaseXiOV& ABase, uint32_t ACours, uint32_t APlace, const TypeDomaine& ASemaines,
                          const TypeDomaine& ADomaineTraitement)
{
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    TypeResultatPose r;
    (void)PoserCours(ABase, ACours, TypeEtatCours::Pose, APlace, ASemaines, {TypeOptionPose::cExtraireCours},
                     FlagsEtatsVerrouillage(env.EtatsOuLeVerrouillageEstActif()), ADomaineTraitement, false, r);
}

// Uses the same lock flags as PoserPourAmenagement, so that a place is judged under the rules by
// which it will be taken.
TypeMeilleurePlace MeilleurePlacePourAmenagement(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine)
{
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    return DonnerEvaluationCoursSolveur().EvaluerMeilleurePlace(
        ABase, ACours, ADomaine, env.PlacementSurJourFerie(),
        FlagsEtatsVerrouillage(env.EtatsOuLeVerrouillageEstActif()), env.PonderationsCalculateur());
}

} // namespace

void DeplacerVersMeilleurePlace(TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                std::set<uint32_t>& ACoursAReexaminer, bool& AModifie, TPlacesTraitees& APlacesTraitees)
{
    TBaseXiOV& base = ABase;
    TypeCours c;
    // The re-examination set can hold courses in other states, so the filter sits here and not in
    // the caller. Only courses in state Pose move; imposed ones stay where they are.
    if (!base.XiCours()->TryGet(ACours, c) || c.ParenteCours == TypeParenteCours::CoursPere
        || c.Etat != TypeEtatCours::Pose || !DomainesSeRencontrent(c.DomainePotentiel, ADomaine))
        return;
    const TypeDomaine w = DomaineAPoser(base, ACours, ADomaine, DonnerEnvironnementSolveur().FractionnerCoursFixes());
    const TypeMeilleurePlace b = MeilleurePlacePourAmenagement(base, ACours, w);
    if (!b.Trouvee || (b.Place == c.Place && b.Domaine == c.DomaineCours))
        return;
    // A course that cannot be split must keep all its weeks: with 10 weeks now and a best place
    // that offers 8, it stays put.
    if (c.Fractionnement == TypeGenreFractionnement::NonFractionnable && b.Domaine.NombreSemaines() != c.NombreSemaines)
        return;
    if (DomainesSeRencontrent(b.Domaine, base.ParametresTemps()->DomaineVerrouillage()))
        return;
    // The place left is recorded too, so that the course never comes back to it.
    (void)APlacesTraitees.MarquerPlaceTraitee(ACours, c.Place, c.DomaineCours);
    // A triple seen before cancels the move. If a course went from place 12 to 20, both are
    // recorded, and a later best place of 12 with the same weeks is refused. Since every move
    // needs a new triple, two courses cannot push each other back and forth without end.
    if (!APlacesTraitees.MarquerPlaceTraitee(ACours, b.Place, b.Domaine))
        return;
    // The neighbours are collected before the pose, which may extract the weeks into a course with
    // another number.
    for (uint32_t x : DonnerEvaluationCoursSolveur().CoursPartageantRessources(base, ACours, ADomaine))
        ACoursAReexaminer.insert(x);
    AModifie = true;
    PoserPourAmenagement(base, ACours, b.Place, b.Domaine, w);
}

void AmenagerCoursPlaces(TBaseXiOV& ABase, const IPtr<IProgressionCalculCours>& AProgression,
                         const TypeDomaine& ADomaine)
{
    TBaseXiOV& base = ABase;
    TXiCours* table = base.XiCours();
    TGardeCurseur garde(table->_Courant());
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    auto interrompu = [&] { return InterruptionDemandee(AProgression.get()); };
    {
        TPlacesTraitees placesTraitees;
        const TypeDomaine traitement = env.DomaineTraitement();
        // The numbers are copied before any move, because moves change the table that this loop
        // reads by rank, from 1.
        std::set<uint32_t> e;
        for (uint32_t r = 1; r <= table->NombreArticles(); ++r) {
            const uint32_t n = table->NumeroDuRang(r);
            const TypeCours c = table->Get(n);
            if (c.Etat == TypeEtatCours::Pose && c.ParenteCours != TypeParenteCours::CoursPere
                && DomainesSeRencontrent(c.DomainePotentiel, traitement))
                e.insert(n);
        }
        bool deplace = true;
        bool arret = false;
        // Each wave examines only the courses that the moves of the previous wave may have
        // affected. The loop ends when a wave moves nothing, and deplace starts true only to let
        // the first wave run.
        while (!e.empty() && deplace && !arret) {
            if (interrompu())
                break;
            deplace = false;
            std::set<uint32_t> e2;
            for (uint32_t n : e) {
                env.TraiterMessagesEnAttente();
                // Leaving the inner loop is not enough, as e2 may already hold courses for another
                // wave; arret stops the outer loop too.
                if (AProgression && interrompu()) {
                    arret = true;
                    break;
                }
                DeplacerVersMeilleurePlace(base, n, ADomaine, e2, deplace, placesTraitees);
            }
            e = std::move(e2);
        }
    }

    // The failed courses, in the order of the index on visibility and presence in the period.
    std::vector<uint32_t> echecs;
    TGestionCourant_* curseur = table->_Courant();
    // The walk counts on the index order: visible, in-period, extracted courses come first, then
    // the states in rising order. It can therefore stop at the first course outside that group or
    // past EnEchec, and must step over the lower states.
    for (bool ok = curseur->AccederAuPremier(table->FIndexParVisualisableEtDansDomaine); ok && !interrompu();
         ok = curseur->Avancer(table->FIndexParVisualisableEtDansDomaine)) {
        const TypeCours c = table->Get(curseur->Numero());
        if (!c.EstVisualisable || !c.DansDomaine || !c.EstExtrait)
            break;
        if (c.Etat != TypeEtatCours::EnEchec) {
            if (c.Etat > TypeEtatCours::EnEchec)
                break;
            continue;
        }
        // Numbers are only gathered here. Placing a course during the walk would change its state,
        // and with it its position in the index being followed.
        if (c.ParenteCours != TypeParenteCours::CoursPere && c.Duree != 0)
            echecs.push_back(curseur->Numero());
    }
    for (uint32_t n : echecs) {
        env.TraiterMessagesEnAttente();
        if (interrompu())
            break;
        TypeCours c;
        if (!table->TryGet(n, c))
            continue;
        const TypeDomaine w = DomaineAPoser(base, n, ADomaine, env.FractionnerCoursFixes());
        if (!DomainesSeRencontrent(c.DomainePotentiel, w))
            continue;
        const TypeMeilleurePlace b = MeilleurePlacePourAmenagement(base, n, w);
        // No other course is moved to make room: without a best place the course remains failed.
        if (b.Trouvee)
            PoserPourAmenagement(base, n, b.Place, b.Domaine, w);
    }
    if (AProgression)
        AProgression->AfficherEtatCalcul();
}

} // namespace orv
