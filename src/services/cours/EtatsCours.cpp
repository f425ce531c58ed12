// The placement states of courses over arrays: taking courses off the grid on the processed
// weeks, excluding them from placement and admitting them again, locking and unlocking them.
// The loops hold the compacting lock, so that no family split on the way is merged back before
// the array is done; the families are compacted afterwards.

#include "services/cours/CompactageCours.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/cours/VerrouCompactage.h"

#include "business/effectifs/CoursSemaines.h"
#include "business/relations/Compactage.h"
#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "services/base/DroitsParGenre.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <map>
#include <set>

namespace orv {

namespace {

using Genre = TypeGenreOperationTableau;

// A state change of one course: the state it must be in and the state it takes.
struct TypeChangementEtat
{
    // The states a course may start from; in any other state the change is refused. Excluding from
    // placement, for instance, accepts EnEchec and APoser.
    std::set<TypeEtatCours> Requis;
    TypeEtatCours Nouveau;
};

// Works on a simple course or a child. A parent is refused, so the caller has to go down to the
// children itself. Both checks come before the write, and a course already in the new state is
// refused too unless that state is among the required ones.
void ChangerEtat(TXiCours* ACours, uint32_t ANumero, const TypeChangementEtat& AChangement)
{
    TypeCours k = ACours->Get(ANumero);
    if (k.ParenteCours == TypeParenteCours::CoursPere)
        Refuser<TResultatBaseContexteIncorrect>();
    if (AChangement.Requis.count(k.Etat) == 0)
        Refuser<TResultatBaseModificationElementImpossible>();
    k.Etat = AChangement.Nouveau;
    ACours->ModifierCS(ANumero, k);
}

} // namespace

// Shared by the four state changes below. ATableauCoursDest picks the way it works: with an array,
// a course is compacted right after its change and its destination recorded; with a null pointer,
// the compaction waits until the whole array is done.
IPtr<IResultat> TServiceCours::ChangerEtatTableau(const TTableauNumeros& ATableauCours, TypeOperationUtilisateur ACode,
                                                  const std::set<TypeEtatCours>& ARequis, TypeEtatCours ANouveau,
                                                  TTableauNumeros* ATableauCoursDest, TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const TypeChangementEtat changement{ARequis, ANouveau};
    // One course, or each child of a parent, in the course's transaction: a parent whose
    // children are not all in the required state fails as a whole.
    const auto changer = [&](uint32_t n) {
        ExecuterOperationCours(*this, ACode, n, Suivi(), [&] {
            VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
            const TypeCours c = cours->Get(n);
            // For a parent, the weeks tested are the parent's own; the children are not tested one
            // by one.
            if (Moins(c.DomainePotentiel, base.ParametresTemps()->DomaineVerrouillage()).EstVide())
                Refuser<TResultatBaseModificationHorsDomaine>();
            if (c.ParenteCours == TypeParenteCours::CoursPere) {
                // When locking a parent with one child in Pose and another already in Impose, the
                // second raises a refusal, and the first, even if already written, goes back to
                // Pose with the transaction.
                for (uint32_t f : base.RequetesCours()->ListeFils(n))
                    ChangerEtat(cours, f, changement);
            } else {
                ChangerEtat(cours, n, changement);
            }
        });
    };
    if (ATableauCoursDest) {
        // Excluding and re-admitting: each course compacted at once, its destination kept.
        return ExecuterTableauCours(*this, ACode, cours, cours, ATableauCours, ATableauCoursDest, Genre::Modification,
                                    AOption, [&](uint32_t n) {
                                        // The state has to be written before the compaction, so
                                        // that the family is compared in its new state. The number
                                        // CompacterCours returns can differ from the one passed
                                        // in, which is why it is returned here in place of n.
                                        changer(n);
                                        return CompacterCours(*this, n);
                                    });
    }
    // Locking and unlocking: the families are compacted once the whole array is done.
    const bool compacter = ACode == TypeOperationUtilisateur::TO_CoursDeverrouillage || !CompactageVerrouille();
    IPtr<IResultat> resultat;
    {
        // The inner braces give the lock back before the compaction loop below; widening its scope
        // would leave it held while the families are compacted.
        TVerrouCompactage verrou;
        resultat = ExecuterTableauCours(*this, ACode, cours, cours, ATableauCours, nullptr, Genre::Modification, AOption,
                                        [&](uint32_t n) {
                                            changer(n);
                                            return n;
                                        });
    }
    if (compacter) {
        // Goes through the array as it was received, so courses whose change was refused are
        // compacted as well.
        for (uint32_t n : ATableauCours) {
            try {
                (void)CompacterCours(*this, n);
            } catch (Exception&) {
                // The states are set; a family left apart is compacted by a later change.
            }
        }
    }
    // Reports the state changes alone: a compaction that failed above does not appear in it.
    return resultat;
}

// A placed course, in Pose or Impose, is refused: it has to be taken off the grid first.
IPtr<IResultat> TServiceCours::RendreNonPlacableTableau(const TTableauNumeros& ATableauCours,
                                                        TTableauNumeros& ATableauCoursDest, TypeOptionOperationTableau AOption)
{
    return ChangerEtatTableau(ATableauCours, TypeOperationUtilisateur::TO_CoursRenduNonPlacable,
                              {TypeEtatCours::EnEchec, TypeEtatCours::APoser}, TypeEtatCours::NonPlacable,
                              &ATableauCoursDest, AOption);
}

// Brings a course back to APoser whatever it was before its exclusion: one excluded while in
// EnEchec does not return to EnEchec.
IPtr<IResultat> TServiceCours::RendrePlacableTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                                     TypeOptionOperationTableau AOption)
{
    return ChangerEtatTableau(ATableauCours, TypeOperationUtilisateur::TO_CoursRenduPlacable, {TypeEtatCours::NonPlacable},
                              TypeEtatCours::APoser, &ATableauCoursDest, AOption);
}

// Turns Pose into Impose. A course already locked is refused, not passed over, so an array mixing
// both kinds reports failures for the locked ones.
IPtr<IResultat> TServiceCours::VerrouillerTableau(const TTableauNumeros& ATableauCours, TypeOptionOperationTableau AOption)
{
    return ChangerEtatTableau(ATableauCours, TypeOperationUtilisateur::TO_CoursVerrouillage, {TypeEtatCours::Pose},
                              TypeEtatCours::Impose, nullptr, AOption);
}

// The reverse of VerrouillerTableau, with the same strictness: a course in Pose is refused. Its
// operation code also makes ChangerEtatTableau compact even under a caller's lock.
IPtr<IResultat> TServiceCours::DeverrouillerTableau(const TTableauNumeros& ATableauCours, TypeOptionOperationTableau AOption)
{
    return ChangerEtatTableau(ATableauCours, TypeOperationUtilisateur::TO_CoursDeverrouillage, {TypeEtatCours::Impose},
                              TypeEtatCours::Pose, nullptr, AOption);
}

// Takes one course that is not a parent off the grid on ASemaines. An empty pointer means done or
// nothing to do; weeks that miss the course come back as a result and are not raised, so the
// caller has to look at it. ADestination is written only when the course was really taken off, so
// the caller sets it to 0 beforehand.
IPtr<IResultat> TServiceCours::DeposerCoursSurSemaines(uint32_t ACours, TypeEnsembleEtatCours AEtats,
                                                       const TypeDomaine& ASemaines, uint32_t& ADestination)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    const TypeCours k = cours->Get(ACours);
    // Nothing to take off, which counts as a success: the course is not placed, or it is locked
    // and AEtats says that locking is to be respected. Without Impose in AEtats a locked course
    // goes on and is taken off.
    if (k.Etat == TypeEtatCours::APoser || k.Etat == TypeEtatCours::NonPlacable
        || (k.Etat == TypeEtatCours::Impose && AEtats.Contient(TypeEtatCours::Impose)))
        return {};
    // A course on weeks 1 to 10 asked for weeks 20 to 22 ends here. A course in EnEchec is let
    // through even when the weeks have nothing in common.
    if ((ASemaines & k.DomaineCours).EstVide() && k.Etat != TypeEtatCours::EnEchec)
        return CreerPartage<TResultatBaseModificationHorsDomaine>();
    TCours::MarquerRessourcesDuCours(*BaseXiOV(), ACours, TypeDemandeMarquage{}, false);
    // Taking off goes through the placement routine itself, with the place NONPLACE and the state
    // APoser. What happened is then read from r.
    TypeResultatPose r;
    (void)PoserCours(*BaseXiOV(), ACours, TypeEtatCours::APoser, BaseXiOV()->ParametresTemps()->NONPLACE(), ASemaines,
                     {}, FlagsEtatsVerrouillage(AEtats), ASemaines, false, r);
    // The number of the fraction is preferred when there is one; otherwise the course's own number
    // from the result is the destination.
    ADestination = r.NumCoursDansFraction != 0 ? r.NumCoursDansFraction : r.NumCours;
    return {};
}

// Opens no transaction: changes made before a refusal stay until the caller rolls back, as
// DepositionnerTableau does.
IPtr<IResultat> TServiceCours::DepositionnerCours(uint32_t ACours, TypeEnsembleEtatCours AEtats,
                                                  const TypeDomaine& ASemaines, uint32_t& ADestination)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
    if (!cours->EstPere(ACours))
        return DeposerCoursSurSemaines(ACours, AEtats, ASemaines, ADestination);
    // A parent's children are taken off one by one; what each gives back is not the parent's.
    for (uint32_t f : base.RequetesCours()->ListeFils(ACours)) {
        const TypeCours h = cours->Get(f);
        if (h.ParenteCours != TypeParenteCours::CoursFils)
            Refuser<TResultatBaseContexteIncorrect>();
        // A child marked as not compactable stays where it is, and the parent's operation goes on
        // with the others.
        if (h.Compactabilite.Contient(TypeGenreCompactabilite::NonCompactable))
            continue;
        // Both the destination and the result of a child are dropped. With one child on weeks 1 to
        // 5 and another on 6 to 10, asking for weeks 1 to 5 takes off the first, and the second's
        // miss is no failure of the parent. ADestination keeps the caller's value.
        uint32_t ignoree = 0;
        (void)DeposerCoursSurSemaines(f, AEtats, ASemaines, ignoree);
    }
    return {};
}

// Works in three steps: the courses are taken off one by one under the compacting lock, the
// families touched are compacted, and the destinations are then translated into the numbers that
// remain after the merges.
IPtr<IResultat> TServiceCours::DepositionnerTableau(const TTableauNumeros& ATableauCours,
                                                    TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                    const TypeDomaine& ADomaineTraitement, TTableauNumeros& ATableauCoursDest,
                                                    TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const auto code = TypeOperationUtilisateur::TO_CoursDepositionnement;
    // Emptied first, so a caller whose call ends in an exception does not find the numbers of an
    // earlier one.
    ATableauCoursDest.clear();
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, code);
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(Genre::Modification, cours);
    std::set<uint32_t> destinations;
    // A set, so a family is compacted once even when several of its children are in the array.
    std::set<uint32_t> peres;
    {
        TVerrouCompactage verrou;
        for (uint32_t n : ATableauCours) {
            uint32_t destination = 0;
            IPtr<IResultat> r;
            try {
                // Noted before the course is changed, so its family is compacted later even if
                // taking it off fails. A child is represented by its parent, another course by
                // itself.
                if (cours->Existe(n))
                    peres.insert(cours->EstFils(n) ? base.RequetesCours()->NumeroPere(n) : n);
                // The transaction covers a single course: a failure further down the array does
                // not roll back this one's changes.
                const IPtr<ITransactionBase> t = CreerTransaction(false);
                try {
                    r = DepositionnerCours(n, AEtatsouLeVerrouillageEstActif, ADomaineTraitement, destination);
                } catch (...) {
                    // Rolled back here and raised again, so the outer handler records a failure
                    // whose changes are already undone. An exception that is not of type Exception
                    // goes through that handler and leaves the method.
                    t->Rollback();
                    throw;
                }
                // A result given back (weeks that miss the course) undoes the course's changes.
                if (r && r->GetEstUneErreur())
                    t->Rollback();
                else
                    t->Commit();
            } catch (Exception& e) {
                collecteur->TraiterException(e, n, AOption); // raises itself under OOT_AnnulerSiErreur
                continue;
            }
            collecteur->TraiterResultat(r.get(), n, AOption);
            // Still 0 for a parent, for a course that had nothing to take off and for weeks that
            // miss the course; such courses add no destination.
            if (destination != 0)
                destinations.insert(destination);
            if (Suivi())
                Suivi()->SignalerOperationCours(code, true, n);
        }
    }
    // The parents compacted once the lock is given back; a destination merged away is replaced
    // by the course it went into.
    std::map<uint32_t, uint32_t> fusions;
    // Has to stay outside the braces above, where the lock is held. The merges of all families
    // gather in one map, which the translation below depends on.
    for (uint32_t p : peres) {
        // The courses are already taken off and committed, so a compaction that fails leaves its
        // family apart and does not turn the operation into a failure.
        try {
            (void)CompacterCours(*this, p, &fusions);
        } catch (Exception&) {
        }
    }
    std::vector<uint32_t> fin;
    for (uint32_t d : destinations) {
        // A course can be merged into one that is itself merged later, so the map is followed
        // until a number has no entry: with 7 gone into 5 and 5 into 3, destination 7 becomes 3.
        for (auto f = fusions.find(d); f != fusions.end(); f = fusions.find(d))
            d = f->second;
        fin.push_back(d);
    }
    // Two destinations can end in the same course: 2, 4 and 9 with 4 merged into 2 give 2, 2, 9,
    // then 2, 9. The sort is needed because unique removes neighbouring duplicates only.
    std::sort(fin.begin(), fin.end());
    fin.erase(std::unique(fin.begin(), fin.end()), fin.end());
    // Drops the numbers whose course no longer exists, so the caller can read the ones it
    // receives.
    ATableauCoursDest = cours->EnleverNumerosInexistants(fin);
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

} // namespace orv
