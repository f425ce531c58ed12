/*
 * Keeps a group of grids in step, some of which share one TInfoCommuneGrille. Selection and
 * diagnosis run through the principal grids, one for each shared info, and return a TypeMajGrille
 * that Actualiser applies to the whole group. A selection or diagnosis can also be kept outside
 * the grids, as course numbers and a position, and marked again later. The order of FGrilles
 * matters, since it decides which grids are principal and which comes first.
 */
#include "controls/grillevue/MultiGrille.h"

#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/ActionneurGrilleDiagno.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

TSXMultiGrille::TSXMultiGrille()
{
    ViderExterne(false);
}

// The grids may outlive the group, so their link back to it is cut; a grid already destroyed shows
// as a null QPointer and is skipped.
TSXMultiGrille::~TSXMultiGrille()
{
    for (const QPointer<TSXGrille>& g : FGrilles)
        if (g)
            g->SetMultiGrille(nullptr);
}

void TSXMultiGrille::AjouterGrille(TSXGrille* AGrille)
{
    AGrille->SetMultiGrille(this);
    FGrilles.emplace_back(AGrille);
}

void TSXMultiGrille::RemoveGrille(TSXGrille* AGrille)
{
    const auto it = std::find(FGrilles.begin(), FGrilles.end(), AGrille);
    if (it == FGrilles.end())
        return;
    // The grid leaves the list before the diagnosis is ended, so the Actualiser below redraws only
    // the grids that remain.
    FGrilles.erase(it);
    if (AGrille->InfoGrille().EstOrigineDiagnostic())
        if (TActionneurGrilleDiagno* d = AGrille->ActionneurDiagno())
            Actualiser(d->QuitterModeDiagnostic(), nullptr, nullptr);
}

// Null for an index out of range, and also for a grid destroyed while still listed: NbGrilles
// bounds the index but does not prove the entry alive.
TSXGrille* TSXMultiGrille::GetGrille(int32_t AIndice) const
{
    return AIndice >= 0 && AIndice < NbGrilles() ? FGrilles[size_t(AIndice)].data() : nullptr;
}

std::vector<TSXGrille*> TSXMultiGrille::GetGrillesDInfoCommune(const TInfoCommuneGrille* AInfoCommune) const
{
    std::vector<TSXGrille*> r;
    for (const QPointer<TSXGrille>& g : FGrilles)
        if (g && g->InfoGrille().InfoCommune() == AInfoCommune)
            r.push_back(g.data());
    return r;
}

std::vector<TInfoCommuneGrille*> TSXMultiGrille::GetInfosCommunes() const
{
    std::vector<TInfoCommuneGrille*> r;
    for (const QPointer<TSXGrille>& g : FGrilles)
        if (g && std::find(r.begin(), r.end(), g->InfoGrille().InfoCommune()) == r.end())
            r.push_back(g->InfoGrille().InfoCommune());
    return r;
}

// A shared info counts as seen only once a grid with a selection actor has been found for it. For
// A and B sharing one info and C with another, the answer is A and C; if A has no such actor, B
// takes its place. Selection work that goes through this list is thus done once per shared info.
std::vector<TSXGrille*> TSXMultiGrille::GrillesPrincipales() const
{
    std::vector<TSXGrille*> r;
    std::vector<TInfoCommuneGrille*> vues;
    for (const QPointer<TSXGrille>& g : FGrilles) {
        if (!g || !g->ActionneurSelec())
            continue;
        TInfoCommuneGrille* ic = g->InfoGrille().InfoCommune();
        if (std::find(vues.begin(), vues.end(), ic) != vues.end())
            continue;
        vues.push_back(ic);
        r.push_back(g.data());
    }
    return r;
}

// The grid changes places with the first one and the others do not shift: A, B, C with C preferred
// becomes C, B, A. This changes the indices GetGrille takes and can change which grids are
// principal. An unlisted grid is ignored.
void TSXMultiGrille::SetGrillePrivilegiee(TSXGrille* AGrille)
{
    const auto it = std::find(FGrilles.begin(), FGrilles.end(), AGrille);
    if (it != FGrilles.end() && it != FGrilles.begin())
        std::iter_swap(it, FGrilles.begin());
}

bool TSXMultiGrille::EstControleDe(const TSXControleGrille* AControle) const
{
    for (const QPointer<TSXGrille>& g : FGrilles)
        if (g && g->ControleParNumero(AControle->Numero()) == AControle)
            return true;
    return false;
}

// Applies one kind of update to the whole group. A rebuild already pending on a grid takes
// precedence over AMaj for that grid, even when AMaj is cMajAucune. The sender serves only as long
// as no grid has been rebuilt during the call.
void TSXMultiGrille::Actualiser(TypeMajGrille AMaj, TSXGrille* ASenderGrille, TSXControleGrille* ASenderControle)
{
    // A grid still to leave a diagnosis does it first; everything is then rebuilt.
    for (const QPointer<TSXGrille>& g : FGrilles)
        if (g && g->AReconstruire() == TypeReconstruction::cReconstruireSortirDiag) {
            if (TActionneurGrilleDiagno* d = g->ActionneurDiagno())
                d->QuitterModeDiagnostic();
            // The update QuitterModeDiagnostic answers can be dropped, as a complete one covers
            // it. One grid found is enough to end the search.
            AMaj = TypeMajGrille::cMajComplete;
            break;
        }
    if (ASenderGrille && std::find(FGrilles.begin(), FGrilles.end(), ASenderGrille) == FGrilles.end())
        ASenderGrille = nullptr;
    if (ASenderControle && !EstControleDe(ASenderControle))
        ASenderControle = nullptr;
    // Stays set only for a sender that is a block with a mark; it later decides whether the tabs
    // follow the selection and whether the block's position is scrolled into view.
    const auto* blocMarque = dynamic_cast<const TSXBloc*>(ASenderControle);
    if (blocMarque && blocMarque->InfoBloc()->Marque() == TypeMarqueBloc::cBlocNormal)
        blocMarque = nullptr;

    // Each grid in turn: a rebuild frees the controls, so the sender is looked up again.
    const std::vector<QPointer<TSXGrille>> grilles = FGrilles;
    for (const QPointer<TSXGrille>& g : grilles) {
        if (!g)
            continue;
        const TypeReconstruction attente = g->AReconstruire();
        if (attente == TypeReconstruction::cReconstruireSimple || attente == TypeReconstruction::cReconstruireSortirDiag) {
            g->Reconstruire();
            // Cleared whichever grid was rebuilt, since the control may have belonged to it; the
            // grids that follow then do without a sender.
            ASenderControle = nullptr;
            blocMarque = nullptr;
            continue;
        }
        switch (AMaj) {
        case TypeMajGrille::cMajAucune: break;
        case TypeMajGrille::cMajGabarits: {
            // The templates follow the markers; the whole grid repaints when a move began or ended.
            const bool avant = g->AvecGabaritDeplacement();
            g->ActualiserGabarits();
            if (avant != g->AvecGabaritDeplacement())
                g->InvalidateAvecEnfants();
            break;
        }
        case TypeMajGrille::cMajGabaritsEtFond:
            g->ActualiserGabarits();
            g->InvalidateAvecEnfants();
            break;
        case TypeMajGrille::cMajFondGrille:
        case TypeMajGrille::cMajBlocsEtFond: g->InvalidateAvecEnfants(); break;
        case TypeMajGrille::cMajLegendes: g->RetaillerLegendes(); break;
        case TypeMajGrille::cMajTousBlocs:
            g->MontrerSelectionOnglets();
            g->RetaillerControles(false);
            break;
        case TypeMajGrille::cMajBlocSender:
            if (blocMarque && g->MontrerSelectionOnglets()) {
                g->RetaillerControles(false);
            } else {
                // ActualiserSiPartage can receive null here, when an earlier grid's rebuild has
                // cleared the sender, so its overrides must accept that.
                for (const auto& c : g->Controles())
                    c->ActualiserSiPartage(ASenderControle);
                if (ASenderControle)
                    ASenderControle->Invalidate();
            }
            break;
        case TypeMajGrille::cMajComplete:
            g->Reconstruire();
            ASenderControle = nullptr;
            blocMarque = nullptr;
            break;
        }
    }
    // Comes after the loop, so that pending rebuilds are carried out even when no update was asked
    // for.
    if (AMaj == TypeMajGrille::cMajAucune)
        return;
    for (const QPointer<TSXGrille>& g : grilles) {
        if (!g)
            continue;
        // Done in each grid of the group, not just the sender's, so that they all bring the marked
        // course's position into view.
        if (blocMarque && ASenderControle)
            g->RendreVisiblePosition(blocMarque->InfoBloc()->InfoCours->Position);
        if (AMaj == TypeMajGrille::cMajGabarits || AMaj == TypeMajGrille::cMajGabaritsEtFond || AMaj == TypeMajGrille::cMajBlocsEtFond)
            g->update();
    }
}

// A FDiagnosticExterne of 0 means no diagnosis is kept; the position beside it then has no meaning
// and is left as it is. The notification goes out once per shared info, through its principal
// grid.
void TSXMultiGrille::ViderExterne(bool AForcerNotifSortieDiagnostic)
{
    FSelectionExterne.clear();
    FDiagnosticExterne = 0;
    if (AForcerNotifSortieDiagnostic)
        for (TSXGrille* g : GrillesPrincipales())
            g->InfoGrille().InfoCommune()->NotifierDiagnostic(TypeEnDiagnostic::cPasEnDiag, &g->InfoGrille());
}

void TSXMultiGrille::SetSelectionExterne(const std::vector<uint32_t>& ACours, TypeMarqueBloc AMarque)
{
    FSelectionExterne = ACours;
    FDiagnosticExterne = 0;
    TTranchesParCours sansTranches;
    for (uint32_t c : ACours)
        sansTranches.Tranches[c];
    RestaurerSauvegardeBlocsMarques(&sansTranches, AMarque);
}

void TSXMultiGrille::ReselectionnerExterne(TypeMarqueBloc AMarque)
{
    RestaurerSauvegardeBlocsMarques(nullptr, AMarque);
}

// Clears the present selection, then marks courses anew in each principal grid. The courses start
// as the kept selection plus the kept diagnosis; those given with slices are marked apart and the
// rest as whole courses. With 5 and 7 kept, one slice given for 7 and none for 9, course 7 gets
// AMarque on that slice and 5 and 9 are selected whole, unless the mode is cSelecCours, where 7 is
// whole too.
void TSXMultiGrille::RestaurerSauvegardeBlocsMarques(const TTranchesParCours* ATranchesParCours, TypeMarqueBloc AMarque)
{
    TypeMajGrille maj = TypeMajGrille::cMajAucune;
    bool deselectionne = false;
    for (TSXGrille* g : GrillesPrincipales()) {
        TActionneurGrilleSelec* s = g->ActionneurSelec();
        // Done once, through the first principal grid, and before any marking; repeating it for
        // the next grid could undo marks just set.
        if (!deselectionne) {
            deselectionne = true;
            Actualiser(s->SelectionnerBloc(nullptr, false), nullptr, nullptr);
        }
        std::vector<uint32_t> e = FSelectionExterne;
        auto ajouter = [&e](uint32_t ACours) {
            if (std::find(e.begin(), e.end(), ACours) == e.end())
                e.push_back(ACours);
        };
        auto retirer = [&e](uint32_t ACours) { e.erase(std::remove(e.begin(), e.end(), ACours), e.end()); };
        if (FDiagnosticExterne != 0)
            ajouter(FDiagnosticExterne);
        if (ATranchesParCours) {
            for (const auto& [cours, tranches] : ATranchesParCours->Tranches) {
                if (tranches.empty() || s->ModeSelection() == TypeModeSelection::cSelecCours) {
                    ajouter(cours);
                    continue;
                }
                maj = FusionnerMajGrille(maj, s->MarquerCours({cours}, AMarque, tranches));
                // Left in the list, the course would be marked a second time below, as a whole.
                retirer(cours);
                if (cours == FDiagnosticExterne)
                    FDiagnosticExterne = 0;
            }
            if (ATranchesParCours->CoursNonPlace != 0)
                retirer(ATranchesParCours->CoursNonPlace);
        }
        maj = FusionnerMajGrille(maj, s->MarquerCours(e, TypeMarqueBloc::cBlocSelectionne));
    }
    std::vector<TSXGrille*> grilles;
    if (ATranchesParCours && ATranchesParCours->CoursNonPlace != 0) {
        // EvaluerNonPlace ends in a complete update when there is a principal grid, so the merged
        // maj is not applied on this path.
        EvaluerNonPlace(ATranchesParCours->CoursNonPlace, grilles);
    } else if (FDiagnosticExterne != 0) {
        EvaluerExterne(FDiagnosticExterne, FPositionDiagnosticExterne, grilles, true);
        if (grilles.empty())
            Actualiser(maj, nullptr, nullptr);
    } else {
        Actualiser(maj, nullptr, nullptr);
    }
}

void TSXMultiGrille::ExternaliserDiagnostic(const TInfoCommuneGrille* AInfoCommune)
{
    const TMarqueur* m = AInfoCommune ? AInfoCommune->MarqueurDeplacement() : nullptr;
    // The manual kind stands in for a missing info, marker or course. The test below then fails,
    // so m and its course are known to exist inside the branch.
    const TypePlacabiliteInfoCours p = m && m->InfoCours ? m->InfoCours->Placabilite() : TypePlacabiliteInfoCours::cInfoCoursManuel;
    if (p == TypePlacabiliteInfoCours::cInfoCoursPlace || p == TypePlacabiliteInfoCours::cInfoCoursNonPlace) {
        FDiagnosticExterne = m->InfoCours->NumeroRef;
        FPositionDiagnosticExterne = m->PositionSelectionnee();
    } else {
        FDiagnosticExterne = 0;
    }
}

// A plain flag, not a counter: after two nested calls with true, the first call with false lets
// the notifications through again.
void TSXMultiGrille::InhiberNotifications(bool AValeur)
{
    for (TInfoCommuneGrille* ic : GetInfosCommunes())
        ic->InhiberNotificationsSelection = AValeur;
}

bool TSXMultiGrille::EstEnDiagnostic(uint32_t ANumeroRef) const
{
    for (TInfoCommuneGrille* ic : GetInfosCommunes())
        if (const TMarqueur* m = ic->MarqueurDeplacement(); m && m->InfoCours && m->InfoCours->NumeroRef == ANumeroRef)
            return true;
    return false;
}

// Puts the course under diagnosis in the first shared info that can take it and answers in
// AGrilles the grids that show its position. A marker already moving this course is reused rather
// than created again. The closing update is complete whether or not a marker was found; without
// one, AGrilles comes back empty.
void TSXMultiGrille::EvaluerExterne(uint32_t ANumeroRef, const TypePosition& APosition, std::vector<TSXGrille*>& AGrilles,
                                    bool AForcerPosition)
{
    AGrilles.clear();
    for (const QPointer<TSXGrille>& g : FGrilles)
        if (g)
            g->AnnulerReconstruction();
    const std::vector<TSXGrille*> principales = GrillesPrincipales();
    TMarqueur* marqueur = nullptr;
    for (TSXGrille* g : principales) {
        TInfoCommuneGrille* ic = g->InfoGrille().InfoCommune();
        if (TMarqueur* m = ic->MarqueurDeplacement(); m && m->InfoCours && m->InfoCours->NumeroRef == ANumeroRef) {
            marqueur = m;
            break;
        }
        Possede<TInfoCours> info = g->InfoGrille().CreerInfoCours(ANumeroRef, APosition);
        if (info && info->EstRefValide()) {
            // Ownership of the course passes to the grid's info, and the plain pointer it returns
            // is used for the diagnosis. A course whose reference is not valid is not handed over.
            TInfoCours* cours = g->InfoGrille().AjouterCours(std::move(info), AForcerPosition ? TypeMarqueBloc::cBlocSelectionne
                                                                                              : TypeMarqueBloc::cBlocNormal);
            if (TActionneurGrilleDiagno* d = g->ActionneurDiagno())
                d->DiagnostiquerPremier(cours);
        }
        if ((marqueur = ic->MarqueurDeplacement()) != nullptr)
            break;
    }
    // Reads marqueur without a test, so it may be called only once a marker has been found.
    auto grillesQuiMontrent = [&] {
        AGrilles.clear();
        for (const QPointer<TSXGrille>& g : FGrilles)
            if (g && g->InfoGrille().PeutAfficherPos(marqueur->PositionFixe))
                AGrilles.push_back(g.data());
    };
    if (marqueur) {
        FDiagnosticExterne = ANumeroRef;
        FPositionDiagnosticExterne = APosition;
        grillesQuiMontrent();
        if ((AGrilles.empty() || AForcerPosition) && marqueur->InfoCours) {
            // The marker is moved to the course's own position first, since the diagnosis that
            // follows and the list of grids made again after it both depend on where it stands.
            marqueur->Positionner(marqueur->InfoCours->Position);
            for (TSXGrille* g : principales)
                if (TActionneurGrilleDiagno* d = g->ActionneurDiagno())
                    d->RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticInchange, -1);
            grillesQuiMontrent();
        }
    }
    Actualiser(TypeMajGrille::cMajComplete, nullptr, nullptr);
}

void TSXMultiGrille::EvaluerNonPlace(uint32_t ANumeroRef, std::vector<TSXGrille*>& AGrilles)
{
    AGrilles.clear();
    const std::vector<TSXGrille*> principales = GrillesPrincipales();
    // Without a principal grid there is no default position to ask for; AGrilles is empty and no
    // update takes place. Otherwise the first principal grid decides, which SetGrillePrivilegiee
    // can change.
    if (principales.empty())
        return;
    EvaluerExterne(ANumeroRef, principales.front()->InfoGrille().GetPositionParDefaut(ANumeroRef), AGrilles, false);
}

void TSXMultiGrille::SetTheme(TypeThemeGrille ATheme)
{
    RemettreAZeroMarquesPermutablesEffacees();
    for (const QPointer<TSXGrille>& g : FGrilles)
        if (g) {
            g->Options().SetTheme(ATheme);
            g->SetMarquesPermutationTouchees(0);
            g->update();
        }
}

TypeMajGrille TSXMultiGrille::MarquerPermutablesCours(TSXGrille* AGrille, TInfoBloc* AInfoBloc, bool AActualisationImmediate)
{
    TActionneurGrilleDiagno* d = AGrille->ActionneurDiagno();
    if (!d)
        return TypeMajGrille::cMajAucune;
    const TypeMajGrille selection = d->SelectionnerBloc(AInfoBloc, false);
    // The theme comes after the selection and before the marking: SetTheme resets the permutation
    // marks and would wipe what the marking sets.
    SetTheme(TypeThemeGrille::cThemePermutation);
    // An empty cell records that the permutation starts from a course; MarquerPermutablesPlace
    // stores the chosen cell instead.
    CellulePermutable = CelluleMasterVide();
    // The marking is an argument, so it has run before FinirPermutation asks whether the grid
    // holds permutable blocks.
    return FinirPermutation(AGrille, selection, AActualisationImmediate, d->MarquerPermutablesCours(AInfoBloc->InfoCours));
}

TypeMajGrille TSXMultiGrille::MarquerPermutablesPlace(TSXGrille* AGrille, const TypeCelluleMaster& ACellule,
                                                       bool AActualisationImmediate)
{
    TActionneurGrilleDiagno* d = AGrille->ActionneurDiagno();
    if (!d)
        return TypeMajGrille::cMajAucune;
    const TypeMajGrille selection = d->SelectionnerBloc(nullptr, true);
    SetTheme(TypeThemeGrille::cThemePermutation);
    CellulePermutable = ACellule;
    return FinirPermutation(AGrille, selection, AActualisationImmediate, d->MarquerPermutablesPlace(ACellule));
}

TypeMajGrille TSXMultiGrille::FinirPermutation(TSXGrille* AGrille, TypeMajGrille AMajSelection, bool AActualisationImmediate,
                                               TypeMajGrille AMajMarquage)
{
    // Must follow SetTheme, which puts this value back to 0 in all the grids.
    if (!AGrille->PresenceBlocsPermutables())
        AGrille->SetMarquesPermutationTouchees(-1);
    // The marking's update wins unless it is cMajAucune or the selection already needs a complete
    // one. A selection of cMajBlocSender with a marking of cMajTousBlocs gives cMajTousBlocs. When
    // both are cMajAucune the background is still redrawn, because the theme has changed.
    TypeMajGrille maj = AMajMarquage != TypeMajGrille::cMajAucune && AMajSelection != TypeMajGrille::cMajComplete ? AMajMarquage : AMajSelection;
    if (maj == TypeMajGrille::cMajAucune)
        maj = TypeMajGrille::cMajFondGrille;
    if (AActualisationImmediate)
        Actualiser(maj, AGrille, nullptr);
    // Without immediate update it is for the caller to pass this value to Actualiser.
    return maj;
}

} // namespace orv
