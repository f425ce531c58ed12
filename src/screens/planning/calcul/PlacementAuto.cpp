/*
 * Runs the automatic placement of courses through the solver, from the choice of the eligible ones
 * to the marking of the resources whose weeks changed. LancerPlacementAutomatique completes the
 * context, suspends two global settings and hands the list built by TPlacementAuto to
 * LancerCalcul, which opens the operation and takes exclusive mode before Executer loops. The loop
 * shares two caches between its steps: FNonUrgences ranks the courses, and FRessourcesModifiees
 * gathers what placements disturbed until the next re-evaluation uses it. Guards on the stack undo
 * the global changes, so the order of their declarations, reversed, is the order of giving back.
 */
#include "screens/planning/calcul/PlacementAuto.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/parcours/GardeCurseur.h"
#include "business/relations/Compactage.h"
#include "business/services/EnveloppesCours.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/effectifs/CoursSemaines.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/traduction/Dictionnaire.h"
#include "solver/cours/EvaluerCours.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/PlacementCours.h"
#include "solver/resolution/PlacerEtAmenager.h"
#include "solver/resolution/ResolutionEchecs.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "users/base/OuvertureOperation.h"

#include <utility>

namespace orv {

namespace {

// Shows nothing and never interrupts: the receiver of a run started without one.
class TProgressionCalculMuette : public TObjetInterfacable, public virtual IProgressionCalculCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgressionCalculCours, IInterruptible)
    bool Interruption() override { return false; }
    void AttendrePasSuivant(bool, int32_t) override {}
    void SetEnEtat(TypeEtatProgressionCalcul, bool) override {}
    void AfficherEtatCalcul() override {}
    void SetValeur(uint32_t) override {}
    void Progresser(int32_t) override {}
};

// Failed courses are accepted too, so that ListeCoursAPlacer returns them and ReinitialiserEchecs
// can turn them back to APoser when a run starts. CoursLePlusUrgent is stricter and takes APoser
// alone.
bool EtatAPlacer(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::EnEchec || AEtat == TypeEtatCours::APoser;
}

// Exclusive mode, given back when the run leaves, an exception included.
class TModeExclusifPlacement
{
public:
    // The answer is kept in FObtenu because the destructor must give back a mode that was granted
    // and leave a refused one alone. AContexte is held by reference and must outlive the guard, as
    // the run's FContexte does in LancerCalcul.
    TModeExclusifPlacement(const TContextePlacementAuto& AContexte)
        : FContexte(AContexte), FObtenu(AContexte.ChangeModeExclusif(true, Txt_(u"EcranSupLePlacementAutomatique")))
    {
    }
    ~TModeExclusifPlacement()
    {
        if (FObtenu)
            (void)FContexte.ChangeModeExclusif(false, QString());
    }
    TModeExclusifPlacement(const TModeExclusifPlacement&) = delete;
    TModeExclusifPlacement& operator=(const TModeExclusifPlacement&) = delete;
    bool Obtenu() const { return FObtenu; }

private:
    const TContextePlacementAuto& FContexte;
    const bool FObtenu;
};

} // namespace

IPtr<IProgressionCalculCours> CreerProgressionCalculMuette()
{
    return IPtr<IProgressionCalculCours>(CreerPartage<TProgressionCalculMuette>().get());
}

TContextePlacementAuto CompleterContextePlacementAuto(TBaseXiOV& ABase, TContextePlacementAuto AContexte)
{
    TBaseXiOV* base = &ABase;
    // Entries already set are kept, so completing a context twice changes nothing:
    // LancerPlacementAutomatique completes it once and the constructor of TPlacementAuto does so
    // again on the result.
    if (!AContexte.OuvrirOperation)
        AContexte.OuvrirOperation = [base](TypeOperationUtilisateur AOperation) {
            return TOuvertureOperation::SetOperationUtilisateurConnecte(AOperation, base->XiCours(),
                                                                        base->XiCopieUtilisateur());
        };
    if (!AContexte.CompacterCoursPeres)
        // Tidying after the run: a parent the service does not compact keeps the lessons the run
        // gave it, and the run's own account is what the planner reads.
        AContexte.CompacterCoursPeres = [base] { (void)CompacterTousLesCoursPeres(*base); };
    if (!AContexte.MettreAJourTauxOccupation)
        AContexte.MettreAJourTauxOccupation = [base] { MettreAJourTauxOccupationRessources(*base); };
    if (!AContexte.ActualiserListePrimaire)
        AContexte.ActualiserListePrimaire = [] {};
    if (!AContexte.ChangeModeExclusif)
        AContexte.ChangeModeExclusif = [](bool AOn, const QString&) {
            return DonnerEnvironnementSolveur().ChangeModeExclusif(AOn);
        };
    return AContexte;
}

TPlacementAuto::TPlacementAuto(TBaseXiOV& ABase, const IPtr<IProgressionCalculCours>& AInterface,
                               TypeInfosModeCalcul AModeCalcul, const TypeDomaine& ADomaineDeTravail,
                               const TypeDomaine& ADomaineVerrouillage, bool AFractionnerFixesSurDomaineDeTravail,
                               const TContextePlacementAuto& AContexte)
    : FBase(ABase), FDomaineTravail(DifferenceDomaines(ADomaineDeTravail, ADomaineVerrouillage)),
      FDomaineVerrouillage(ADomaineVerrouillage & DomainePlein),
      FInterface(AInterface ? AInterface : CreerProgressionCalculMuette()),
      FFractionnementFixesSurDomaineVerrouillage(AFractionnerFixesSurDomaineDeTravail), FModeCalcul(AModeCalcul),
      FContexte(CompleterContextePlacementAuto(ABase, AContexte))
{
    // Supports looks for the resolver's interface on the same receiver. Dropping the flag when it
    // is absent keeps a rule Executer relies on: while ResoluteurIntegre is in FModeCalcul,
    // FInterfaceSolutionneur is not null.
    if (FModeCalcul.Contient(TypeInfoModeCalcul::ResoluteurIntegre)) {
        FInterfaceSolutionneur = Supports<IProgressionSolutionneur>(FInterface);
        if (!FInterfaceSolutionneur)
            FModeCalcul.Exclure(TypeInfoModeCalcul::ResoluteurIntegre);
    }
}

TPlacementAuto::~TPlacementAuto() = default;

bool TPlacementAuto::EstCoursAPlacer(const TypeCours& ACours) const
{
    if (!EtatAPlacer(ACours.Etat) || ACours.ParenteCours == TypeParenteCours::CoursPere || ACours.Duree == 0
        || ACours.NombreSemaines == 0 || !DomainesSeRencontrent(ACours.DomainePotentiel, FDomaineTravail))
        return false;
    if (DifferenceDomaines(ACours.DomainePotentiel, FDomaineVerrouillage).EstVide())
        return false;
    // A fixed course takes all its weeks at once: one of them locked keeps it where it is.
    if (!FFractionnementFixesSurDomaineVerrouillage && ACours.Fractionnement == TypeGenreFractionnement::NonFractionnable)
        return !DomainesSeRencontrent(ACours.DomainePotentiel, FDomaineVerrouillage);
    return true;
}

std::vector<uint32_t> TPlacementAuto::ListeCoursAPlacer()
{
    std::vector<uint32_t> liste;
    TXiCours* table = FBase.XiCours();
    // Ranks run from 1 to NombreArticles inclusive and are turned into course numbers, the key the
    // other methods use. The display flags are tested in this loop because EstCoursAPlacer does
    // not look at them.
    for (uint32_t r = 1; r <= table->NombreArticles(); ++r) {
        const uint32_t n = table->NumeroDuRang(r);
        const TypeCours c = table->Get(n);
        if (c.EstExtrait && c.EstVisualisable && c.DansDomaine && EstCoursAPlacer(c))
            liste.push_back(n);
    }
    return liste;
}

// The default of 0 counts as urgent in NombreCoursUrgents, which takes values of 0 or less.
// CoursLePlusUrgent evaluates a missing course first, so it does not rank one on this default.
int32_t TPlacementAuto::NonUrgence(uint32_t ACours) const
{
    const auto it = FNonUrgences.find(ACours);
    return it == FNonUrgences.end() ? 0 : it->second;
}

void TPlacementAuto::ReinitialiserEchecs(const std::vector<uint32_t>& ACours)
{
    TXiCours* table = FBase.XiCours();
    for (uint32_t n : ACours) {
        TypeCours c;
        if (!table->TryGet(n, c) || c.Etat != TypeEtatCours::EnEchec)
            continue;
        c.Etat = TypeEtatCours::APoser;
        c.RaisonEchec = TypeRaisonEchec::Indetermine;
        table->ModifierCS(n, c);
    }
}

// AFaits holds the courses already computed in the current sweep. A parent is replaced by its
// children, and the set keeps a child from being computed twice when it is reached both directly
// and through its parent. The parent gets no entry of its own in FNonUrgences.
void TPlacementAuto::EvaluerNonUrgence(uint32_t ACours, std::set<uint32_t>& AFaits)
{
    TBaseXiOV& base = FBase;
    TypeCours c;
    if (!base.XiCours()->TryGet(ACours, c) || c.Duree == 0)
        return;
    const std::vector<uint32_t> cours = c.ParenteCours == TypeParenteCours::CoursPere
                                            ? base.XiRelationParenteCours()->ListeFils(ACours)
                                            : std::vector<uint32_t>{ACours};
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    const bool feries = env.PlacementSurJourFerie();
    const TypePonderationsCalculateur ponderations = env.PonderationsCalculateur();
    for (uint32_t n : cours)
        if (AFaits.insert(n).second)
            FNonUrgences[n] = NonUrgenceCours(FBase, n, FDomaineTravail, feries, ponderations);
}

// The receiver sees a countdown from the number of courses plus one: two courses show 3, 2 and
// then 0. An interruption leaves the remaining courses with their earlier values, but the final 0
// and the end of the phase are still sent.
void TPlacementAuto::EvaluerNonUrgences(const std::vector<uint32_t>& ACours)
{
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    std::set<uint32_t> faits;
    FInterface->SetEnEtat(TypeEtatProgressionCalcul::epcCalculReevaluation, true);
    uint32_t reste = uint32_t(ACours.size()) + 1;
    for (uint32_t n : ACours) {
        if (Interrompu())
            break;
        FInterface->SetValeur(reste);
        EvaluerNonUrgence(n, faits);
        env.TraiterMessagesEnAttente();
        --reste;
    }
    FInterface->SetValeur(0);
    FInterface->SetEnEtat(TypeEtatProgressionCalcul::epcCalculReevaluation, false);
}

// Reads the resources gathered since the last re-evaluation without emptying the map. The caller
// has to clear it afterwards, or the same resources would be treated again next time.
void TPlacementAuto::ReevaluerCoursTouches()
{
    const EnsembleCardinal touches = CoursTouchesParRessources(FBase, FRessourcesModifiees, FDomaineTravail, false);
    EvaluerNonUrgences(touches.CopierVersTableau());
}

void TPlacementAuto::CumulerRessourcesModifiees(const std::map<uint32_t, TypeDomaine>& ARessources)
{
    for (const auto& [ressource, semaines] : ARessources) {
        TypeDomaine& d = FRessourcesModifiees[ressource];
        // Weeks are merged, not replaced: a resource recorded for weeks 1 to 4 and then for weeks
        // 3 to 8 ends with weeks 1 to 8.
        d = UnionDomaines(d, semaines);
    }
}

bool TPlacementAuto::Interrompu()
{
    return InterruptionDemandee(FInterface.get());
}

std::vector<uint32_t> TPlacementAuto::CoursAPoserDansIndex()
{
    // The index runs visible, in domain, extracted first, then by state and kinship: the block of
    // the courses to place starts at the first child to place.
    TXiCours* table = FBase.XiCours();
    TIndexComparaison<TypeCours>* index = table->FIndexParVisualisableEtDansDomaine;
    TypeCours masque;
    table->InitialiserArticle(masque);
    masque.EstVisualisable = true;
    masque.DansDomaine = true;
    masque.EstExtrait = true;
    masque.Etat = TypeEtatCours::APoser;
    masque.ParenteCours = TypeParenteCours::CoursFils;
    bool trouve = false;
    std::vector<uint32_t> cours;
    // The walk starts at whatever rank the search returns, without reading trouve, and stops at
    // the first course that fails one of the three display flags. The state is not compared, so
    // the list can run on past the courses in APoser; CoursLePlusUrgent filters them out.
    for (uint32_t r = index->ChercherRang(&masque, 0, trouve); r <= index->NombreArticles(); ++r) {
        const uint32_t n = index->NumeroDuRang(r);
        const TypeCours c = table->Get(n);
        if (!c.EstVisualisable || !c.DansDomaine || !c.EstExtrait)
            break;
        cours.push_back(n);
    }
    return cours;
}

// Gives the size of the next batch of placements. With a maximum of 100, 7 courses at 0 or below
// give 7, 250 give 100, and none gives 100 as well.
uint32_t TPlacementAuto::NombreCoursUrgents()
{
    const uint32_t max = FContexte.Parametres.MaxCoursUrgents;
    uint32_t n = 0;
    for (uint32_t c : CoursAPoserDansIndex()) {
        if (n >= max)
            break;
        if (NonUrgence(c) <= 0)
            ++n;
    }
    return n == 0 ? max : n;
}

// Scans for the smallest value; the strict comparison keeps the first met, so values 5, 3, 3 give
// the second course. The number 0 means "none yet" in meilleur and tells Executer that nothing is
// left.
uint32_t TPlacementAuto::CoursLePlusUrgent()
{
    TXiCours* table = FBase.XiCours();
    uint32_t meilleur = 0;
    int32_t valeur = 0;
    for (uint32_t n : CoursAPoserDansIndex()) {
        const TypeCours c = table->Get(n);
        if (c.Etat != TypeEtatCours::APoser || !EstCoursAPlacer(c))
            continue;
        // Left at its default of 0, an unevaluated course would pass ahead of those with a
        // positive value. Parents and courses without duration were skipped above, so the
        // evaluation does fill the entry of n itself.
        if (FNonUrgences.count(n) == 0) {
            std::set<uint32_t> faits;
            EvaluerNonUrgence(n, faits);
        }
        const int32_t v = NonUrgence(n);
        if (meilleur == 0 || v < valeur) {
            meilleur = n;
            valeur = v;
        }
    }
    return meilleur;
}

// The locals go in reverse order: exclusive mode is given back first, then the operation ends. The
// variable operation is not read; holding it is what keeps the operation open. A refused mode
// therefore opens and closes the operation with nothing done between.
void TPlacementAuto::LancerCalcul(const std::vector<uint32_t>& ACours)
{
    const IPtr<INotifieurDebutFinOperationCours> operation =
        FContexte.OuvrirOperation(TypeOperationUtilisateur::TO_CoursPlacementAutomatique);
    const TModeExclusifPlacement exclusif(FContexte);
    if (!exclusif.Obtenu())
        return;
    Executer(ACours);
}

void TPlacementAuto::Executer(const std::vector<uint32_t>& ACours)
{
    FDomaineTravail = DifferenceDomaines(FDomaineTravail, FDomaineVerrouillage);
    // This return comes before failed courses are reset and before the receiver is told anything,
    // so a run whose working weeks are all locked leaves the courses as they were.
    if (FDomaineTravail.EstVide())
        return;
    TBaseXiOV& base = FBase;
    TXiCours* table = base.XiCours();
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    const bool fractionner = FFractionnementFixesSurDomaineVerrouillage;
    const uint32_t nonPlace = base.ParametresTemps()->NONPLACE();
    const bool integre = FModeCalcul.Contient(TypeInfoModeCalcul::ResoluteurIntegre);
    const bool arretPremierEchec = FModeCalcul.Contient(TypeInfoModeCalcul::ArretAuPremierEchec);
    const TParametresPlacementAuto& parametres = FContexte.Parametres;

    // In the mode that stops at the first failure, earlier failures stay EnEchec and are not tried
    // again, since CoursLePlusUrgent requires APoser.
    if (!arretPremierEchec)
        ReinitialiserEchecs(ACours);
    FInterface->AfficherEtatCalcul();
    EvaluerNonUrgences(ACours);
    FRessourcesModifiees.clear();

    // Every course handled, with the weeks its resources' timetables may have changed in.
    std::map<uint32_t, TypeDomaine> traites;
    // i counts the passes of the current batch and j is its size. With j at 2, passes 1 and 2
    // bring i to 2; pass 3 re-evaluates, sets i to 0 and still goes on to choose a course.
    uint32_t i = 0;
    uint32_t j = NombreCoursUrgents();
    bool arret = false;
    FInterface->SetEnEtat(TypeEtatProgressionCalcul::epcCalculPlacement, true);
    for (;;) {
        env.TraiterMessagesEnAttente();
        if (Interrompu() || arret)
            break;
        if (i < j) {
            ++i;
        } else {
            ReevaluerCoursTouches();
            FRessourcesModifiees.clear();
            if (Interrompu())
                break;
            // The count reads the kept values, so it has to follow the re-evaluation.
            j = NombreCoursUrgents();
            i = 0;
        }
        const uint32_t cours = CoursLePlusUrgent();
        // A run that started with no candidate also ends here, so the rearrangement takes place
        // even when nothing was placed.
        if (cours == 0) {
            FInterface->AfficherEtatCalcul();
            FInterface->SetEnEtat(TypeEtatProgressionCalcul::epcCalculOptimisation, true);
            AmenagerCoursPlaces(FBase, FInterface, FDomaineTravail);
            FInterface->SetEnEtat(TypeEtatProgressionCalcul::epcCalculOptimisation, false);
            break;
        }
        table->_Courant()->Acceder(cours);
        TypeDomaine traitement = DomaineTraitementCours(FBase, cours, FDomaineTravail, fractionner);
        TypeEvaluationCours evaluation;
        EvaluerMeilleurePlaceCours(FBase, cours, traitement, nullptr, env.PlacementSurJourFerie(), 0,
                                   env.PonderationsCalculateur(), evaluation);
        const uint8_t flags = FlagsEtatsVerrouillage(env.EtatsOuLeVerrouillageEstActif());
        TypeResultatPose resultat;
        if (PlacementAcceptable(FBase, evaluation, FDomaineTravail, fractionner)) {
            traites[cours] = UnionDomaines(traites[cours], evaluation.MeilleurDomaine);
            traitement = DomaineTraitementCours(FBase, cours, FDomaineTravail, fractionner);
            const uint32_t pose =
                PoserCours(FBase, cours, TypeEtatCours::Pose, evaluation.MeilleurePlace, evaluation.MeilleurDomaine,
                           {TypeOptionPose::cExtraireCours}, flags, traitement, false, resultat);
            CumulerRessourcesModifiees(RessourcesTouchees(FBase, pose, evaluation.MeilleurDomaine));
        } else {
            traites[cours] = UnionDomaines(traites[cours], FDomaineTravail);
            traitement = DomaineTraitementCours(FBase, cours, FDomaineTravail, fractionner);
            // Recording the failure takes the course out of APoser, which keeps CoursLePlusUrgent
            // from choosing it again at the next pass. The number returned, not cours, is the one
            // passed to the resolver.
            const uint32_t echec = PoserCours(FBase, cours, TypeEtatCours::EnEchec, nonPlace, FDomaineTravail,
                                              {TypeOptionPose::cExtraireCours}, flags, traitement, false, resultat);
            table->_Courant()->Acceder(echec);
            bool resolu = false;
            if (integre) {
                FInterface->SetEnEtat(TypeEtatProgressionCalcul::epcCalculResoluteur, true);
                resolu = ResoudreEchecsPlacementAuto(FBase, FInterfaceSolutionneur, FDomaineTravail, echec,
                                                     parametres.PassesResoluteurIntegre);
                FInterface->SetEnEtat(TypeEtatProgressionCalcul::epcCalculResoluteur, false);
            } else {
                resolu = ResoudreEchecsPlacementAuto(FBase, nullptr, FDomaineTravail, echec,
                                                     parametres.PassesResoluteurSeul);
            }
            if (resolu) {
                CumulerRessourcesModifiees(RessourcesTouchees(FBase, echec, evaluation.MeilleurDomaine));
                // With i equal to j the next pass takes the re-evaluation branch, whatever was
                // left of the batch.
                i = j;
            } else {
                // An unresolved failure is not charged to the batch: with i at 3 and j at 5, j
                // becomes 6 and three passes remain instead of two.
                ++j;
                if (arretPremierEchec) {
                    // Setting a flag instead of leaving the loop lets this pass finish, with its
                    // refresh of the counters. The value sent below is the number of the failed
                    // course, not a count.
                    arret = true;
                    FInterface->SetEnEtat(TypeEtatProgressionCalcul::epcFinCalcul, true);
                    FInterface->SetValeur(echec);
                }
            }
        }
        FInterface->AfficherEtatCalcul();
    }

    // The resources of the courses handled (their parents for children) are told the weeks in
    // which their timetables changed, an interrupted run included.
    for (const auto& [cours, semaines] : traites) {
        // A course that can no longer be reached is passed over. The cursor must stand on the
        // course before the move to its parent, because the marking works on the current course.
        if (!table->_Courant()->Acceder(cours))
            continue;
        TRelationParenteCours::AccederCoursPereDuCoursCourant(base);
        TCours::MarquerRessourcesDuCoursCourant(base, TypeDemandeMarquage{1, semaines}, true);
    }
}

} // namespace orv

namespace orv {

namespace {

// Placements may not take off locked courses and compacting waits while the run lasts; both
// come back however the run ends.
class TSuspensionPlacement
{
public:
    // The permission is saved in the initialiser list, before the body sets the global to 0; saved
    // any later, the 0 itself would be restored.
    TSuspensionPlacement() : FPermission(PlacementInteractif())
    {
        PlacementInteractif() = 0;
        VerrouillerCompactage();
        FCompactageVerrouille = true;
    }
    ~TSuspensionPlacement()
    {
        LibererCompactage();
        RendrePermission();
    }
    TSuspensionPlacement(const TSuspensionPlacement&) = delete;
    TSuspensionPlacement& operator=(const TSuspensionPlacement&) = delete;

    void LibererCompactage()
    {
        // The exchange makes a second call do nothing, so the destructor does not unlock again
        // after the entry has freed compacting itself. RendrePermission needs no such flag, since
        // it writes the same value again.
        if (std::exchange(FCompactageVerrouille, false))
            DeverrouillerCompactage();
    }
    void RendrePermission() { PlacementInteractif() = FPermission; }

private:
    const uint8_t FPermission;
    bool FCompactageVerrouille = false;
};

} // namespace

void LancerPlacementAutomatique(TBaseXiOV& ABase, const IPtr<IProgressionCalculCours>& AInterface,
                                TypeInfosModeCalcul AModeCalcul, const TypeDomaine& ADomaineDeTravail,
                                const TContextePlacementAuto& AContexte)
{
    const TContextePlacementAuto contexte = CompleterContextePlacementAuto(ABase, AContexte);
    TBaseXiOV& base = ABase;
    const TypeDomaine verrouillees = base.ParametresTemps()->DomaineVerrouillage();
    const TGardeCurseur curseurs({base.XiRessource()->_Courant(), base.XiCours()->_Courant()});
    IEnvironnementSolveur& env = DonnerEnvironnementSolveur();
    env.DeselectionnerListeCours();
    TSuspensionPlacement suspension;
    {
        TPlacementAuto placement(ABase, AInterface, AModeCalcul, ADomaineDeTravail, verrouillees, env.FractionnerCoursFixes(),
                                 contexte);
        // The list is built as the argument, hence before LancerCalcul opens the operation and
        // asks for exclusive mode.
        placement.LancerCalcul(placement.ListeCoursAPlacer());
    }
    // Compacting has to be free before the parents are compacted, while the permission stays at 0
    // during that step and returns before the rates. A refused exclusive mode does not throw, so
    // these steps run then too; an exception skips them and leaves the restoring to the destructor
    // of suspension.
    suspension.LibererCompactage();
    contexte.CompacterCoursPeres();
    suspension.RendrePermission();
    contexte.MettreAJourTauxOccupation();
    contexte.ActualiserListePrimaire();
}

} // namespace orv
