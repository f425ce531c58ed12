// Deleting courses over processed weeks, and compacting families on demand. A course whose
// weeks all lie in the processed ones goes with everything tied to it; one that also lives
// outside them only loses those weeks. Locked courses and protected ones stay, and placed weeks
// that are locked are never deleted. Parents left without children go in the same call.

#include "services/cours/CompactageCours.h"
#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"
#include "services/cours/SuiviOperationsCours.h"
#include "services/cours/VerrouCompactage.h"

#include "business/relations/Protections.h"
#include "business/services/ResultatsServices.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/application/JournauxEvenements.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cours/EcritureMemoCours.h"
#include "solver/placement/PlacementCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationParenteCours.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// What became of one course of a deletion, for the operation tracking.
void SignalerIssueSuppression(ISuiviOperationsCours* ASuivi, bool ASucces, uint32_t ACours)
{
    // The tracking is optional, so callers pass it on without testing it.
    if (ASuivi != nullptr)
        ASuivi->SignalerMessageOperationCours(ASucces ? QStringLiteral("Succès de la suppression")
                                                      : QStringLiteral("Echec de la suppression"),
                                              ASucces, ACours);
}

template <class R>
IPtr<IResultat> Nouveau()
{
    return IPtr<IResultat>(CreerPartage<R>());
}

// The changes of the order "take these weeks away" for one course as it is now.
TypeParamModifExistenceCours OrdreRetrait(const TypeCours& ACours, const TypeDomaine& ASemaines)
{
    // An order left at its defaults means nothing to take away; OrdreVide tests exactly that.
    TypeParamModifExistenceCours q;
    const bool attente = !EstPlace(ACours);
    switch (ACours.ParenteCours) {
    case TypeParenteCours::CoursPere:
        // A parent loses potential weeks only, since its placed weeks are handled through its
        // children. A parent that is not mobile therefore gives an empty order.
        if (ACours.CoursMobile)
            q.DPAEnlever = ACours.DomainePotentiel & ASemaines;
        break;
    case TypeParenteCours::CoursFils:
        q.DCAEnlever = ACours.DomaineCours & ASemaines;
        // A waiting course may not ask for more sessions than it has weeks left. With potential
        // weeks 1 to 10, weeks 1 to 6 taken away and 8 sessions, 4 weeks remain and the count
        // becomes 4; with 3 sessions it stays 3.
        if (ACours.CoursMobile && attente && ACours.Fractionnement != TypeGenreFractionnement::Superposable)
            q.NouvNbSeances = int32_t(std::min(Moins(ACours.DomainePotentiel, ASemaines).NombreSemaines(), ACours.NombreSemaines));
        break;
    case TypeParenteCours::CoursSimple:
        q.DCAEnlever = ACours.DomaineCours & ASemaines;
        if (ACours.CoursMobile) {
            // Unlike a child, a simple course carries its own potential weeks, so they are reduced
            // here as well as the placed ones.
            q.DPAEnlever = ACours.DomainePotentiel & ASemaines;
            if (attente && ACours.Fractionnement != TypeGenreFractionnement::Superposable)
                q.NouvNbSeances =
                    int32_t(std::min(Moins(ACours.DomainePotentiel, q.DPAEnlever).NombreSemaines(), ACours.NombreSemaines));
        }
        break;
    }
    return q;
}

bool OrdreVide(const TypeParamModifExistenceCours& AOrdre)
{
    // A session count of 0 reads as "no new count". A nonzero count makes the order count as a
    // change even when no week is removed.
    return AOrdre.DPAEnlever.EstVide() && AOrdre.DCAEnlever.EstVide() && AOrdre.NouvNbSeances == 0;
}

// The booking requests of a course that goes are refused through their service, forced (the
// deletion has already passed the rights), on behalf of the teacher making the change when a
// teacher makes it. Without that service in the base's list, or when one request cannot be
// refused, the course cannot go ("Suppression impossible") and no request changes.
void RefuserDemandesReservation(TBaseXiOV& ABase, const TListeProxiesServicesInvocables* AListe, uint32_t ACours)
{
    std::vector<uint32_t> demandes = ABase.XiDemandeReservation()->NumerosArticlesDeCoursNumero(ACours);
    // Leaving here means the service is required only for courses that have requests.
    if (demandes.empty())
        return;
    // Sorting gives the array operation a fixed order, whatever order the index returned.
    std::sort(demandes.begin(), demandes.end());
    if (!AListe || !AListe->ProxyRecense(IServiceDemandeReservation::IID))
        Refuser<TResultatBaseSuppressionImpossible>();
    const TXiCours* cours = ABase.XiCours();
    // Zero stands for "no teacher" when the change is not made by a resource.
    const uint32_t professeur = cours->GenreModifiant() == TypeGenreModifiant::dmRessource ? cours->NumeroModifiant() : 0;
    int32_t coursProblemes = 0;
    IPtr<IResultat> r;
    try {
        r = DonnerServiceDemandeReservation(AListe)->ModifierEtatDemandeTableau(
            demandes, TypeEtatDemandeReservation::tdrDemandeRefusee, professeur, false, coursProblemes, true,
            TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    } catch (EResultat& e) {
        // Cancelled on its first failure, the array operation raises its answer.
        r = e.GetResultat();
    }
    // Both ways of failing meet here, an error answer returned or one carried by the exception, so
    // the caller sees a single refusal.
    if (r && r->GetEstUneErreur())
        Refuser<TResultatBaseSuppressionImpossible>();
}

} // namespace

// Takes the course record out last, after everything that refers to its number. It opens no
// transaction: a refusal halfway, such as the memo right below, counts on the caller's transaction
// to undo the steps already done.
void TServiceCours::DetruireCours(uint32_t ACours, bool AAussiLesFils)
{
    TBaseXiOV& base = *BaseXiOV();
    // The requests are refused while the course still stands, so that the record each keeps of
    // its course (its snapshot) describes the course as it was, not a course half taken apart.
    RefuserDemandesReservation(base, ListeProxies(), ACours);
    for (uint32_t f : base.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(ACours, TypeGenreFamilles::GF_Cours))
        base.XiRelationFamille()->DetruireCS(f);
    for (uint32_t l : base.XiRelationCoursCursus()->NumerosArticlesDeCoursNumero(ACours))
        base.XiRelationCoursCursus()->DetruireCS(l);
    // The numbers are collected before any deletion, and sorted so that relations go in a fixed
    // order.
    std::vector<uint32_t> relations = base.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours);
    std::sort(relations.begin(), relations.end());
    for (uint32_t r : relations)
        if (base.XiRelationCours()->Existe(r))
            SupprimerRelationCours(r, AAussiLesFils);
    TXiRelationParenteCours* parentes = base.XiRelationParenteCours();
    std::vector<uint32_t> liens = parentes->NumerosArticlesDeCoursPereNumero(ACours);
    // The course can be at either end of a parent link, so both directions are gathered before the
    // links are destroyed. Callers that need the parent's number must read it before this method
    // runs.
    const std::vector<uint32_t> commeFils = parentes->NumerosArticlesDeCoursFilsNumero(ACours);
    liens.insert(liens.end(), commeFils.begin(), commeFils.end());
    for (uint32_t l : liens)
        parentes->DetruireCS(l);
    EffacerIntervallesCours(ACours);
    SupprimerLesProtections(ACours);
    // The course is read afresh, as the steps above may have changed it. Only a course with a memo
    // needs the modification right.
    if (base.XiCours()->Get(ACours).NumeroMemo != 0) {
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
        SupprimerMemoCours(*this, ACours);
    }
    for (uint32_t a : base.XiAppel()->NumerosArticlesDeCoursNumero(ACours))
        base.XiAppel()->DetruireCS(a);
    base.XiCours()->DetruireCS(ACours);
}

// Deletes one course or trims its weeks, inside its own transaction. Failure comes back in two
// ways, an error result or an exception, and callers must handle both. The weeks are taken by
// value because they are narrowed below. ASousPere marks a child going with its parent: it goes
// whole, and compaction is left to the outer call.
IPtr<IResultat> TServiceCours::SupprimerCours(uint32_t ACours, TypeDomaine ADomaineTraitement, bool ASousPere,
                                              TypeEnsembleEtatCours AEtats, bool AForcerLesDroits)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const TypeDomaine verrouillees = base.ParametresTemps()->DomaineVerrouillage();
    IPtr<IResultat> resultat;
    const IPtr<ITransactionBase> transaction = CreerTransaction(false);
    try {
        VerifierModifiable(cours, ACours);
        const TypeCours s = cours->Get(ACours);
        const bool pere = s.ParenteCours == TypeParenteCours::CoursPere;
        // These refusals apply to children as well, even under a parent's deletion. Forcing the
        // rights lifts the first condition only, not protection or the locked state.
        if ((!AForcerLesDroits && !Droits().SuppressionDeCours) || CoursProtegePourUtilisateurConnecte(base, ACours)
            || s.Etat == TypeEtatCours::Impose) {
            transaction->Rollback();
            return Nouveau<TResultatBaseSuppressionElementImpossible>();
        }
        // Placed weeks that are locked are never processed.
        if (!pere) {
            // With weeks 1 to 10 processed and 1 to 4 locked, a placed course is treated on 5 to
            // 10. A waiting course keeps 1 to 10, because it occupies none of the locked weeks.
            if (EstPlace(s) || s.Etat == TypeEtatCours::NonPlacable)
                ADomaineTraitement = Moins(ADomaineTraitement, verrouillees);
        } else {
            // For a parent, only locked weeks really occupied by a placed child are withdrawn. If
            // weeks 1 to 4 are locked and the one placed child sits in week 3, just week 3 leaves
            // the processed weeks.
            for (uint32_t f : base.RequetesCours()->ListeFils(ACours, TypeEnsembleEtatCours{TypeEtatCours::Impose, TypeEtatCours::Pose},
                                                              ADomaineTraitement))
                ADomaineTraitement = Moins(ADomaineTraitement, cours->Get(f).DomaineCours & verrouillees);
        }
        // A child of a parent being deleted goes entirely, whatever weeks it holds.
        bool entier = ASousPere;
        if (!entier && !pere) {
            // A placed or fixed course is measured on its actual weeks, a waiting mobile one on
            // its potential weeks. Placed in weeks 5 and 6 with 5 and 6 processed, a course goes
            // whole even if its potential weeks run from 1 to 10.
            const TypeDomaine semaines = (EstPlace(s) || !s.CoursMobile) ? s.DomaineCours : s.DomainePotentiel;
            entier = Moins(semaines, ADomaineTraitement).EstVide();
        } else if (!entier) {
            bool filsImpose = false;
            for (uint32_t f : base.RequetesCours()->ListeFils(ACours))
                filsImpose = filsImpose || cours->Get(f).Etat == TypeEtatCours::Impose;
            // A parent goes whole if its potential weeks are all processed and none of its own
            // weeks is locked. An imposed child prevents it when AEtats holds exactly the imposed
            // state; the children are then treated one by one below.
            entier = !(AEtats == TypeEnsembleEtatCours{TypeEtatCours::Impose} && filsImpose)
                && Moins(s.DomainePotentiel, ADomaineTraitement).EstVide() && (s.DomaineCours & verrouillees).EstVide();
        }

        if (entier) {
            uint32_t aDetruire = ACours;
            uint32_t pereRestant = 0;
            if (!pere) {
                // A placed course is first taken off the timetable. PoserCours answers the number
                // of the course to delete, which can differ from ACours, so the steps below use
                // aDetruire.
                if (EstPlace(s)) {
                    TVerrouCompactage verrou;
                    TypeResultatPose pose;
                    aDetruire = PoserCours(base, ACours, TypeEtatCours::APoser, base.ParametresTemps()->NONPLACE(),
                                           s.DomainePotentiel, {}, AEtats.Contient(TypeEtatCours::Impose) ? 2 : 0,
                                           ADomaineTraitement, true, pose);
                }
                // Read before the deletion, because DetruireCours removes the parent links this
                // lookup needs.
                if (cours->EstFils(aDetruire))
                    pereRestant = base.RequetesCours()->NumeroPere(aDetruire);
            } else {
                // A child refused inside its parent's deletion would be left without a parent:
                // the parent's deletion fails as a whole with the child's result.
                for (uint32_t f : base.RequetesCours()->ListeFils(ACours)) {
                    // Each child goes whole through its own nested call; the parent's links and
                    // record are destroyed only once all of them have succeeded.
                    const IPtr<IResultat> r = SupprimerCours(f, ADomaineTraitement, true, AEtats, AForcerLesDroits);
                    if (r && r->GetEstUneErreur()) {
                        transaction->Rollback();
                        return r;
                    }
                }
            }
            DetruireCours(aDetruire, true);
            // The surviving parent's weeks derive from its children, so they are recomputed once
            // the child is gone. The existence test covers a parent that disappeared with it.
            if (pereRestant != 0 && pereRestant != aDetruire && cours->Existe(pereRestant)) {
                RecalculerDomainesPere(pereRestant);
                // Inside a parent's deletion the family is about to go, so compacting it would be
                // pointless and could disturb the loop over its children.
                if (!ASousPere)
                    (void)CompacterCours(*this, pereRestant);
            }
        } else if (!pere) {
            // The copy read at the start is still current: nothing has been written on this path.
            const TypeParamModifExistenceCours q = OrdreRetrait(s, ADomaineTraitement);
            if (OrdreVide(q)) {
                // Nothing to remove is reported as an error, with a different result for a child
                // than for a simple course.
                resultat = s.ParenteCours == TypeParenteCours::CoursFils
                    ? Nouveau<TResultatBaseAnnulationTraitementAvecErreur>()
                    : Nouveau<TResultatBaseSuppressionElementImpossible>();
            } else {
                (void)ModifierExistenceCours(ACours, q);
            }
        } else {
            // ASousPere is false here, so each child is judged on its own weeks and may be
            // deleted, trimmed or refused. Error results are dropped like exceptions, and a
            // refused child's own transaction undoes its changes.
            for (uint32_t f : base.RequetesCours()->ListeFils(ACours)) {
                try {
                    (void)SupprimerCours(f, ADomaineTraitement, false, AEtats, AForcerLesDroits);
                } catch (Exception&) {
                    // A child that cannot lose those weeks keeps them; its brothers go on.
                }
            }
            // The child calls can compact this family and change the course's kind and weeks, so
            // the order must be built from a new reading and not from the first copy.
            const TypeCours maintenant = cours->Get(ACours);
            const TypeParamModifExistenceCours q = OrdreRetrait(maintenant, ADomaineTraitement);
            if (!OrdreVide(q))
                (void)ModifierExistenceCours(ACours, q);
            else if (maintenant.ParenteCours != TypeParenteCours::CoursPere)
                resultat = Nouveau<TResultatBaseSuppressionElementImpossible>();
        }
        // The course may have been destroyed above, and a simple course has no family to compact.
        if (cours->Existe(ACours) && !ASousPere && cours->Get(ACours).ParenteCours != TypeParenteCours::CoursSimple)
            (void)CompacterCours(*this, ACours);
    } catch (...) {
        // The exception goes on to the caller after the rollback, which lets the array deletion
        // record it against the course.
        transaction->Rollback();
        throw;
    }
    // A null result means success here; an error set above must not leave partial changes behind.
    CommitOuRollbackSelonResultat(transaction.get(), resultat.get());
    return resultat;
}

// Deletes the courses one by one, so that a failure is recorded without undoing the courses
// already done, then removes emptied parents, then compacts the surviving families. The order
// matters: a parent is known to be empty only after the last course has been treated.
IPtr<IResultat> TServiceCours::SupprimerTableau(const TTableauNumeros& ATableauCours, const TypeDomaine& ADomaineTraitement,
                                                bool AForcerLesDroits, TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono,
                                                TypeOptionOperationTableau AOption)
{
    TBaseXiOV& base = *BaseXiOV();
    TXiCours* cours = base.XiCours();
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, TypeOperationUtilisateur::TO_CoursSuppression);
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(TypeGenreOperationTableau::Modification, cours);
    // Collected before any deletion, since the links to the parents vanish with the children. The
    // set keeps a parent once, however many of its children are listed; 0 may be in it and is
    // skipped later.
    std::set<uint32_t> peres;
    for (uint32_t n : ATableauCours)
        if (cours->Existe(n))
            peres.insert(base.RequetesCours()->NumeroPere(n));
    {
        // The inner braces end this lock before the families are compacted below.
        TVerrouCompactage verrou;
        for (uint32_t c : ATableauCours) {
            // Starting from the course itself gives the handler a number to report even when the
            // parent lookup raises.
            uint32_t p = c;
            try {
                if (Suivi())
                    Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursSuppression, true, c);
                p = cours->Existe(c) ? base.RequetesCours()->NumeroPere(c) : c;
                const IPtr<IResultat> r = SupprimerCours(c, ADomaineTraitement, false, AEtatsouLeVerrouillageEstActifEnMono,
                                                         AForcerLesDroits);
                // Results are recorded against the parent when there is one: child 12 of parent 7
                // is reported under 7, while a course whose lookup gives 0 is reported under its
                // own number.
                collecteur->TraiterResultat(r.get(), p != 0 ? p : c, AOption);
                // A refused course (an error result, its transaction rolled back) failed.
                SignalerIssueSuppression(Suivi(), !(r && r->GetEstUneErreur()), c);
            } catch (Exception& e) {
                collecteur->TraiterException(e, p != 0 ? p : c, AOption);
                SignalerIssueSuppression(Suivi(), false, c);
            }
        }
        // Parents whose children all went go too.
        for (uint32_t p : peres) {
            // The number may belong to a course that has gone, or that compaction has turned into
            // something other than a parent, so existence and kind are checked before the children
            // are counted.
            if (p == 0 || !cours->Existe(p) || !cours->EstPere(p) || base.RequetesCours()->NombreFils(p) != 0)
                continue;
            // All weeks are passed, so that leftover potential weeks do not keep the empty parent.
            // Its result is ignored and does not reach the collector.
            try {
                (void)SupprimerCours(p, DomainePlein, false, TypeEnsembleEtatCours{TypeEtatCours::Impose}, AForcerLesDroits);
            } catch (Exception&) {
                // An empty parent that stays is compacted away below or stays harmless.
            }
        }
    }
    // The families touched are compacted; a failure there leaves the deletions done and is
    // written to the event journal.
    for (uint32_t p : peres) {
        // A parent may have been deleted by the loop just above.
        if (p == 0 || !cours->Existe(p))
            continue;
        try {
            (void)CompacterCours(*this, p);
        } catch (Exception& e) {
            // The journal is an optional extension; without it the failure is swallowed, and the
            // answer does not show it either way.
            if (const IPtr<IJournauxEvenements> journaux = DonnerExtension<IJournauxEvenements>())
                journaux->TracerEvenement(QStringLiteral("Cours"), QStringLiteral("Erreur"), e.Message(),
                                          QStringLiteral("Compactage après suppression"), 1);
        }
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

// Compacts each listed course and answers the courses that remain. A failure is recorded and gives
// no destination, so the destinations can be fewer than the courses asked for and do not match
// them by position.
IPtr<IResultat> TServiceCours::CompacterTableau(const TTableauNumeros& ATableauCours, TTableauNumeros& ATableauCoursDest,
                                                TypeOptionOperationTableau AOption)
{
    TXiCours* cours = BaseXiOV()->XiCours();
    // Cleared before the input is read, so the two arrays must not be the same object.
    ATableauCoursDest.clear();
    const IPtr<INotifieurDebutFinOperationCours> operation = NommerOperationCours(*this, TypeOperationUtilisateur::TO_CoursCompactage);
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(TypeGenreOperationTableau::Modification, cours);
    std::vector<uint32_t> destinations;
    for (uint32_t c : ATableauCours) {
        // A missing course is passed over and counts as neither success nor failure. It may have
        // been absorbed by the compaction of a course listed earlier.
        if (!cours->Existe(c))
            continue;
        try {
            destinations.push_back(CompacterCours(*this, c));
            collecteur->AjouterSucces(c);
            if (Suivi())
                Suivi()->SignalerOperationCours(TypeOperationUtilisateur::TO_CoursCompactage, true, c);
        } catch (Exception& e) {
            collecteur->TraiterException(e, c, AOption);
        }
    }
    // Filtered after the loop, not during it, because a later compaction can remove a course that
    // an earlier one gave as its destination.
    ATableauCoursDest = cours->EnleverNumerosInexistants(destinations);
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

} // namespace orv
