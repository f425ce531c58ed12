/*
 * Runs one to four course-grid frames side by side over one shared information object and one
 * multi-grid. Refreshes go through Actualiser, which a pending group can hold back and merge into
 * one. Selections and commands act on the shared marks, mostly with the first frame as reference,
 * then update the multi-grid. Separately, notifications from the course table refresh the
 * unplaced-course buttons and mark the views to rebuild; that subscription lasts from constructor
 * to destructor.
 */
#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/grille/SupTraitementGrille.h"

#include "controls/grillemodele/ActionneurGrilleDiagno.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillevue/MultiGrille.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/cours/Cours.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "grid/standard/DetailSelectionGrille.h"
#include "grid/standard/InfoGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationParenteCours.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// The notification code treats a course in any other state as unplaced and so as absent from the
// grids.
bool EstPlace(const TypeCours& ACours)
{
    return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}

// The distinct courses of the blocks carrying one of the marks.
std::vector<uint32_t> CoursMarques(const TInfoCommuneGrille& ACommune, TypeMarquesBloc AMarques)
{
    // The set gives ascending numbers and counts a course once however many of its blocks are
    // marked; blocks without a course are skipped. Callers may therefore read a size of 2 as two
    // different courses.
    std::set<uint32_t> cours;
    for (const TInfoBloc* b : ACommune.GetBlocsMarques(AMarques))
        if (b->InfoCours)
            cours.insert(b->InfoCours->NumeroRef);
    return {cours.begin(), cours.end()};
}

// The selected block together with its possible exchange partners, with or without a problem. The
// exchange commands and the partial-selection test share this set so that they judge the same
// blocks.
const TypeMarquesBloc MarquesPermutation{TypeMarqueBloc::cBlocSelectionne, TypeMarqueBloc::cBlocPermutable,
                                         TypeMarqueBloc::cBlocPermutableAvecPb};

} // namespace

TFrameEnsembleGrille::TFrameEnsembleGrille(QWidget* AOwner, Possede<TInfoCommuneGrilleCours> AInfoCommune,
                                           TBaseXiOV* ABaseXiOV, TParametresUtilisateur* AParametresUtilisateur,
                                           IMondeCadresGrille& AContexte)
    : QWidget(AOwner),
      FInfoCommune(std::move(AInfoCommune)),
      FMultiGrille(FairePossede<TSXMultiGrille>()),
      FXiB(ABaseXiOV),
      FParametresUtilisateur(AParametresUtilisateur),
      FContexte(AContexte)
{
    if (AOwner)
        setGeometry(AOwner->rect());
    // The callbacks carry this object's address, so the destructor has to undo this subscription.
    Abonner(true);
}

TFrameEnsembleGrille::~TFrameEnsembleGrille()
{
    // Unsubscribing comes first, so that no course notification reaches the frames while they are
    // being destroyed.
    Abonner(false);
    // The frames and their views go first, while the multi-grid and the shared information live.
    std::vector<TFrameGrille*> frames;
    // The swap empties the member before the first deletion, so code that loops over it meanwhile
    // finds no frame half destroyed.
    frames.swap(FArrayFrameGrille);
    for (TFrameGrille* f : frames)
        Possede<TFrameGrille>(f).reset();
}

void TFrameEnsembleGrille::Abonner(bool AAbonner)
{
    if (FXiB == nullptr || FXiB->Publisher() == nullptr)
        return;
    TPublisherBaseXi* p = FXiB->Publisher();
    // The callbacks are rebuilt at each call instead of being stored, so both branches must name
    // the same method, object, table and operation for a removal to match its subscription.
    const auto bouton = TypeCallbackNotification::De<&TFrameEnsembleGrille::SurCoursBouton>(this);
    const auto cours = TypeCallbackNotification::De<&TFrameEnsembleGrille::SurCours>(this);
    if (AAbonner) {
        p->AbonnerXiCS(bouton, FXiB->XiCours(), TypeOperation::cNotifGenerique, 0);
        p->AbonnerXiCS(cours, FXiB->XiCours(), TypeOperation::cNotifGenerique, 0);
    } else {
        p->DesabonnerXiCS(bouton, FXiB->XiCours(), TypeOperation::cNotifGenerique, 0);
        p->DesabonnerXiCS(cours, FXiB->XiCours(), TypeOperation::cNotifGenerique, 0);
    }
}

void TFrameEnsembleGrille::SurCours(TPublisher*, const QStringList& AEvenement, void*)
{
    OnChangeCours_ClientServeur(AEvenement);
}

void TFrameEnsembleGrille::SurCoursBouton(TPublisher*, const QStringList& AEvenement, void*)
{
    OnChangeCours_BoutonCoursNonPlacer(AEvenement);
}

TFrameGrille* TFrameEnsembleGrille::Frame(int32_t AIndice) const
{
    // An index out of range, negative included, gives null instead of reading past the list.
    return AIndice >= 0 && AIndice < NombreGrille() ? FArrayFrameGrille[size_t(AIndice)] : nullptr;
}

void TFrameEnsembleGrille::SetMessageAucuneSelection(const QString& AMessage)
{
    if (TFrameGrille* f = PremiereFrame())
        f->SetMessageAucuneSelection(AMessage);
}

// ---- frames and layout

int32_t TFrameEnsembleGrille::GetNumeroGrille(const TFrameGrille* AFrameGrille) const
{
    // A frame that is not in the list, null included, gives -1.
    const auto it = std::find(FArrayFrameGrille.begin(), FArrayFrameGrille.end(), AFrameGrille);
    return it == FArrayFrameGrille.end() ? -1 : int32_t(it - FArrayFrameGrille.begin());
}

void TFrameEnsembleGrille::AjouterFrameGrille(TFrameGrille* AFrame)
{
    // The list owns the frame from here on: it is deleted by SupprimerDerniereFrameGrille or by
    // the destructor.
    FArrayFrameGrille.push_back(AFrame);
    Disposer();
}

void TFrameEnsembleGrille::SupprimerDerniereFrameGrille()
{
    if (FArrayFrameGrille.empty())
        return;
    // The frame leaves the list before it is deleted, so the layout that follows only touches live
    // frames.
    TFrameGrille* f = FArrayFrameGrille.back();
    FArrayFrameGrille.pop_back();
    Possede<TFrameGrille>(f).reset();
    Disposer();
}

QRect TFrameEnsembleGrille::GetRectangleGrilles() const
{
    return rect();
}

void TFrameEnsembleGrille::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    Disposer();
}

void TFrameEnsembleGrille::Disposer()
{
    const size_t n = FArrayFrameGrille.size();
    // There is no arrangement for more than four frames; they would keep the geometry they have.
    if (n == 0 || n > 4)
        return;
    const QRect r = GetRectangleGrilles();
    const int w = r.width(), h = r.height();
    // Only x and width of these rectangles are used. The 3 pixels taken on each side of the middle
    // leave a gap of 6: for a width of 1000, the left column covers 0 to 496 and the right one
    // starts at 503, each 497 wide.
    const QRect gauche(r.left(), 0, w / 2 - 3, 0), droite(w / 2 + 3, 0, w / 2 - 3, 0);
    const auto placer = [&](size_t i, int x, int largeur, int y, int hauteur) {
        FArrayFrameGrille[i]->setGeometry(x, y, largeur, hauteur);
    };
    // The lower row starts where the upper one ends: a height of 600 gives rows of 300 at 0 and at
    // 300, with no gap between them.
    const int haut = r.top(), bas = h / 2, demi = h / 2;
    switch (n) {
    case 1:
        placer(0, r.left(), w, haut, h);
        break;
    case 2:
        placer(0, gauche.x(), gauche.width(), haut, h);
        placer(1, droite.x(), droite.width(), haut, h);
        break;
    case 3:
        // The first frame keeps the whole left column; the other two share the right one.
        placer(0, gauche.x(), gauche.width(), haut, h);
        placer(1, droite.x(), droite.width(), haut, demi);
        placer(2, droite.x(), droite.width(), bas, demi);
        break;
    default:
        // The frames run clockwise from the upper left, so the third is at the lower right and the
        // fourth at the lower left. Frames 1 and 2 thus keep their places when going from three to
        // four.
        placer(0, gauche.x(), gauche.width(), haut, demi);
        placer(1, droite.x(), droite.width(), haut, demi);
        placer(2, droite.x(), droite.width(), bas, demi);
        placer(3, gauche.x(), gauche.width(), bas, demi);
        break;
    }
}

// ---- refresh

void TFrameEnsembleGrille::Actualiser()
{
    // While a group is open the request is only remembered; FermerGroupeActualisation carries it
    // out.
    if (FGroupesActualisation > 0) {
        FActualisationDemandee = true;
        return;
    }
    for (TFrameGrille* f : FArrayFrameGrille)
        f->ActualiserFrame();
    // A second pass, so that the buttons are brought up to date once every frame has refreshed its
    // grid.
    for (TFrameGrille* f : FArrayFrameGrille)
        f->ActualiserBoutonCoursNonPlaces();
}

void TFrameEnsembleGrille::FermerGroupeActualisation()
{
    // Only the outermost group refreshes: with two nested groups the count goes from 2 to 1 and
    // returns, then from 1 to 0 and refreshes once, however many requests came in. Without a
    // request nothing happens. The flag is cleared first so that a later group does not inherit
    // it.
    if (--FGroupesActualisation > 0 || !FActualisationDemandee)
        return;
    FActualisationDemandee = false;
    Actualiser();
}

void TFrameEnsembleGrille::ActualiserRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources,
                                                         const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine)
{
    // This precedes the test for frames, so the unplaced courses are filtered even when no grid is
    // shown.
    if (FInfoCommune->CoursNonPlace() != nullptr && FInfoCommune->_FiltrerCoursNonPlace(ACours))
        FMultiGrille->ViderExterne(true);
    if (FArrayFrameGrille.empty())
        return;
    // Lives to the end of the method, so that the refreshes the frames ask for below are merged
    // into one.
    const TActualisationGroupee groupe(*this);
    // Only the first frame takes the new resources. The others keep their own and follow the
    // domain alone; a frame without resources is left as it is.
    FArrayFrameGrille.front()->SetRessourcesEtDomaine(ARessources, ADomaine);
    for (size_t i = 1; i < FArrayFrameGrille.size(); ++i) {
        const std::vector<TypeRessourceEx> siennes = FArrayFrameGrille[i]->GetRessources();
        if (!siennes.empty())
            FArrayFrameGrille[i]->SetRessourcesEtDomaine(siennes, ADomaine);
    }
}

void TFrameEnsembleGrille::ActualiserCoursEtDomaine(const std::vector<uint32_t>& ACours, const TypeDomaine& ADomaine)
{
    if (TFrameGrille* f = PremiereFrame())
        f->SetCoursGrille(ACours, ADomaine);
}

void TFrameEnsembleGrille::SetCoursAAfficherRessourceLiee(uint8_t ABits)
{
    TypeParametresCoursAAfficherRessourceLiee e;
    // Only the first byte is set. The choice is stored in the user's settings before the refresh,
    // which may be deferred by an open group.
    e.Octets[0] = ABits;
    FParametresUtilisateur->SetCoursAAfficherRessourceLiee(e);
    Actualiser();
}

std::vector<TypeRessourceEx> TFrameEnsembleGrille::GetRessources() const
{
    std::vector<TypeRessourceEx> toutes;
    for (const TFrameGrille* f : FArrayFrameGrille)
        for (const TypeRessourceEx& r : f->GetRessources())
            toutes.push_back(r);
    // std::unique drops only neighbours, so the sort must come first to bring equal resources
    // together. Two entries are the same resource when both kind and number match.
    std::sort(toutes.begin(), toutes.end(), TypeRessourceEx::Inferieur);
    toutes.erase(std::unique(toutes.begin(), toutes.end(),
                             [](const TypeRessourceEx& A, const TypeRessourceEx& B) {
                                 return A.Genre == B.Genre && A.Numero == B.Numero;
                             }),
                 toutes.end());
    return toutes;
}

std::vector<TypeRessourceEx> TFrameEnsembleGrille::GetRessourcesAssociees(const TypeDomaine& ADomaine) const
{
    std::vector<TypeRessourceEx> toutes;
    // Unlike GetRessources, this keeps the order of first appearance: a resource is added only if
    // no earlier one has its kind and number.
    for (const TFrameGrille* f : FArrayFrameGrille)
        for (const TypeRessourceEx& r : f->GetRessourcesAssociees(ADomaine))
            if (std::none_of(toutes.begin(), toutes.end(), [&](const TypeRessourceEx& x) {
                    return x.Genre == r.Genre && x.Numero == r.Numero;
                }))
                toutes.push_back(r);
    return toutes;
}

Possede<TDetailSelectionGrille> TFrameEnsembleGrille::CreerDetailSelectionGrille() const
{
    auto detail = FairePossede<TDetailSelectionGrille>();
    // The details are merged in frame order; without frames the caller receives the new detail
    // with nothing added.
    for (const TFrameGrille* f : FArrayFrameGrille) {
        Possede<TDetailSelectionGrille> d = f->CreerDetailSelection();
        detail->CumulerEtDetruire(d);
    }
    return detail;
}

void TFrameEnsembleGrille::ApresDragAndDrop(TFrameGrille*, const TypeRessourceEx&, const TypeDomaine&) {}

// ---- selection

void TFrameEnsembleGrille::SetCoursSelectionne(const std::vector<uint32_t>& ANumeros)
{
    // A set, because a child course may be given directly and also be reached through its parent.
    std::set<uint32_t> ensemble;
    TXiCours& cours = *FXiB->XiCours();
    for (uint32_t n : ANumeros) {
        if (!cours.Existe(n))
            continue;
        ensemble.insert(n);
        TXiRelationParenteCours& parentes = *FXiB->XiRelationParenteCours();
        // These are numbers of relation rows, not of courses; each row names the child. Given a
        // parent 12 with children 13 and 14, the selection becomes 12, 13, 14. Children of the
        // children are not followed.
        for (uint32_t lien : parentes.NumerosArticlesDeCoursPereNumero(n)) {
            TypeRelationParenteCours r;
            if (parentes.TryGet(lien, r))
                ensemble.insert(r.NumeroCoursFils);
        }
    }
    const std::vector<uint32_t> selection(ensemble.begin(), ensemble.end());
    TypeCours c;
    // The size tested is that of the request, not of the expanded selection, so a parent with its
    // children still counts as one. TryGet fills c, which is read below only when this is true.
    const bool unSeul = ANumeros.size() == 1 && cours.TryGet(ANumeros.front(), c);
    if (unSeul
        && (c.Etat == TypeEtatCours::EnEchec || c.Etat == TypeEtatCours::APoser
            || c.ParenteCours == TypeParenteCours::CoursPere)) {
        // The missing grids are created before the marks are set and the course evaluated, so that
        // their views can take part.
        for (TFrameGrille* f : FArrayFrameGrille)
            f->CreerGrillesManquantes();
        FMultiGrille->SetSelectionExterne(selection, TypeMarqueBloc::cBlocSelectionne);
        if (cours.Existe(ANumeros.front())) {
            std::vector<TSXGrille*> vues;
            // The evaluation fills one list of views over the whole multi-grid, and each frame
            // receives that same list.
            FMultiGrille->EvaluerNonPlace(ANumeros.front(), vues);
            for (TFrameGrille* f : FArrayFrameGrille)
                f->MontrerGrilles(vues);
        }
        return;
    }
    // Placed courses and multiple requests only get their marks. An empty request, or one with
    // only unknown numbers, arrives here with an empty selection.
    FMultiGrille->SetSelectionExterne(selection, TypeMarqueBloc::cBlocSelectionne);
}

// ---- cross-grid commands

void TFrameEnsembleGrille::CoursPermutableClick()
{
    // The single selected block may lie in any grid, but the marking starts from the first frame's
    // view.
    const TypeInfosBlocs blocs = FInfoCommune->GetBlocsMarques({TypeMarqueBloc::cBlocSelectionne});
    TFrameGrille* premiere = PremiereFrame();
    if (blocs.size() != 1 || premiere == nullptr || premiere->Grille() == nullptr)
        return;
    TSXGrilleCours* vue = premiere->Grille();
    TypeMajGrille sortie = TypeMajGrille::cMajAucune;
    // A running diagnosis is left before the new marks are set; the update it calls for is kept
    // for the final refresh.
    if (TActionneurGrilleDiagno* d = vue->ActionneurDiagno())
        sortie = d->QuitterModeDiagnostic();
    const TypeMajGrille marquage = FMultiGrille->MarquerPermutablesCours(vue, blocs.front(), false);
    // A single update serves both steps: a complete one if leaving the diagnosis requires it,
    // otherwise the one the marking returned.
    FMultiGrille->Actualiser(sortie == TypeMajGrille::cMajComplete ? sortie : marquage, nullptr, nullptr);
}

void TFrameEnsembleGrille::PermuterDeuxCoursClick()
{
    // Courses are counted, not blocks: three marked blocks belonging to two courses are accepted.
    // The numbers come in ascending order, so cours[0] is the lower one whichever was selected
    // first.
    const std::vector<uint32_t> cours = CoursMarques(*FInfoCommune, MarquesPermutation);
    IMondeTraitementGrille* monde = FContexte.Monde();
    if (cours.size() != 2 || monde == nullptr)
        return;
    std::vector<uint32_t> resultat;
    uint32_t premier = 0;
    // When the exchange does not take place, the grids and the selection stay as they were.
    if (!PermuterDeuxCours(*monde, cours[0], cours[1], FParametresUtilisateur->DomaineAffichage(), resultat, premier, true))
        return;
    // The grids are updated before the selection is set, so that the marks go onto the new state.
    FMultiGrille->Actualiser(TypeMajGrille::cMajComplete, nullptr, nullptr);
    SetCoursSelectionne(resultat);
}

bool TFrameEnsembleGrille::PermuterDeuxSeancesEnabled() const
{
    // Here blocks are counted: exactly two, from different courses. Three blocks of two courses,
    // enough for PermuterDeuxCoursClick, disable this command.
    const TypeInfosBlocs blocs = FInfoCommune->GetBlocsMarques(MarquesPermutation);
    return blocs.size() == 2 && blocs[0]->InfoCours && blocs[1]->InfoCours
           && blocs[0]->InfoCours->NumeroRef != blocs[1]->InfoCours->NumeroRef;
}

void TFrameEnsembleGrille::PermuterDeuxSeancesClick()
{
    if (TFrameGrille* f = PremiereFrame())
        f->PermuterDeuxSeancesClick();
}

bool TFrameEnsembleGrille::CoursEnSelectionPartiel() const
{
    return FInfoCommune->SelectionMultiplePartielle(MarquesPermutation);
}

bool TFrameEnsembleGrille::PlacerAmenageEnabled() const
{
    const TMarqueur* marqueur = FInfoCommune->MarqueurDeplacement();
    if (marqueur == nullptr || marqueur->InfoCours == nullptr)
        return false;
    // The marker only carries a number, so the course is read from the table again; if it is no
    // longer there, the command is disabled.
    TypeCours c;
    if (!FXiB->XiCours()->TryGet(marqueur->InfoCours->NumeroRef, c))
        return false;
    // A parent course is refused, as is a course for which EstPersistanceBase is false, and a
    // marker that has not been moved leaves nothing to place.
    return c.ParenteCours != TypeParenteCours::CoursPere && FXiB->XiCours()->EstPersistanceBase(marqueur->InfoCours->NumeroRef)
           && FInfoCommune->MarqueurEstDeplace();
}

void TFrameEnsembleGrille::PlacerAmenageClick()
{
    const TMarqueur* marqueur = FInfoCommune->MarqueurDeplacement();
    TFrameGrille* premiere = PremiereFrame();
    IMondeTraitementGrille* monde = FContexte.Monde();
    // Everything the command needs is checked before anything is changed, as the handler does not
    // rely on PlacerAmenageEnabled having been called.
    if (marqueur == nullptr || marqueur->InfoCours == nullptr || premiere == nullptr || premiere->Grille() == nullptr
        || monde == nullptr)
        return;
    IContexteGrilleCours* contexte = premiere->Grille()->ContexteCours();
    if (contexte == nullptr)
        return;
    uint32_t place = 0;
    TypeDomaine semaines;
    // The first grid's context translates the marker's position into a place, and this is done
    // while the diagnostic mode that the command ends below is still on.
    contexte->PositionEnPlaceEtDomaine(marqueur->PositionSelectionnee(), place, semaines);
    uint32_t resultat = 0;
    PlacerEtAmenagerCours(*monde, marqueur->InfoCours->NumeroRef, place, resultat);
    if (TActionneurGrilleDiagno* d = premiere->Grille()->ActionneurDiagno())
        (void)d->QuitterModeDiagnostic();
    FMultiGrille->Actualiser(TypeMajGrille::cMajComplete, nullptr, nullptr);
    // Zero means that no course was returned; the current selection is then left alone.
    if (resultat != 0)
        SetCoursSelectionne({resultat});
}

bool TFrameEnsembleGrille::SelectionnerLesCoursDeLaPremiereGrilleEnabled() const
{
    const TFrameGrille* f = PremiereFrame();
    return f != nullptr && f->SelectionnerTousLesCoursEnabled();
}

void TFrameEnsembleGrille::SelectionnerLesCoursDeLaPremiereGrilleClick()
{
    if (TFrameGrille* f = PremiereFrame())
        f->SelectionnerTousLesCoursClick();
}

void TFrameEnsembleGrille::ImprimerFeuillePresenceClick()
{
    // The merged detail of all the frames belongs to this method and is destroyed on return.
    const Possede<TDetailSelectionGrille> detail = CreerDetailSelectionGrille();
    FContexte.ImprimerFeuillePresence(*detail);
}

// ---- course-table notifications

void TFrameEnsembleGrille::OnChangeCours_BoutonCoursNonPlacer(const QStringList& AEvenement)
{
    uint32_t cours = 0;
    const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, cours);
    // Zero means that the event names no course.
    if (cours == 0)
        return;
    // The notification before a modification is left out, since the course has not changed yet.
    if (operation == TypeOperation::cNotifApresCreation || operation == TypeOperation::cNotifApresModification
        || operation == TypeOperation::cNotifAvantSuppression)
        for (TFrameGrille* f : FArrayFrameGrille)
            f->ActualiserBoutonCoursNonPlaces();
}

void TFrameEnsembleGrille::OnChangeCours_ClientServeur(const QStringList& AEvenement)
{
    uint32_t numero = 0;
    const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
    TypeCours c;
    // The row read is that of the moment: the old state before a modification, the new one after
    // it. A course about to be deleted can still be read.
    if (numero == 0 || !FXiB->XiCours()->TryGet(numero, c))
        return;
    switch (operation) {
    case TypeOperation::cNotifApresCreation:
        // An unplaced course appears in no grid, so its creation rebuilds nothing.
        if (EstPlace(c))
            MarquerGrillesAReconstruire(numero);
        break;
    case TypeOperation::cNotifAvantModification:
        // Remembered for the notification that follows the change. If course 25 was unplaced, 25
        // is kept, and an unplaced state afterwards rebuilds nothing. If it was placed, 0 is kept,
        // which never equals a course number here, so its removal from the grid does cause a
        // rebuild.
        FCoursNonPlaceAvantModification = EstPlace(c) ? 0 : numero;
        break;
    case TypeOperation::cNotifApresModification:
        // Unplaced before and still unplaced: no grid shows it.
        if (!EstPlace(c) && FCoursNonPlaceAvantModification == numero)
            break;
        MarquerGrillesAReconstruire(numero);
        break;
    case TypeOperation::cNotifAvantSuppression:
        // Zero stands for no particular course and marks every grid of a supported model, since a
        // diagnosis may mark places in grids that do not hold the course.
        if (FMultiGrille->EstEnDiagnostic(numero))
            MarquerGrillesAReconstruire(0);
        break;
    default:
        break;
    }
}

void TFrameEnsembleGrille::MarquerGrillesAReconstruire(uint32_t ACours)
{
    // The domain covers every week of the year, so a course counts whichever weeks it takes place
    // in.
    TypeDomaine annee;
    annee.AjouterIntervalle(1, TypeDomaine::NombreSemainesAnnee);
    for (int32_t i = 0; i < FMultiGrille->NbGrilles(); ++i) {
        TSXGrille* vue = FMultiGrille->GetGrille(i);
        if (vue == nullptr)
            continue;
        // Models that carry blocks say whether the course concerns them.
        const auto* blocs = dynamic_cast<const IContexteGrilleBlocStd*>(&vue->InfoGrille());
        // A model that offers both interfaces is asked through the block one; a model with neither
        // is skipped, even when ACours is 0.
        const auto* standard = dynamic_cast<const TInfoGrilleStd*>(&vue->InfoGrille());
        if (blocs == nullptr && standard == nullptr)
            continue;
        if (ACours != 0
            && !(blocs ? blocs->ConcerneeParCoursNumero(ACours, annee) : standard->ConcerneeParCoursNumero(ACours, annee)))
            continue;
        // The view is only marked here; this method asks for no refresh.
        vue->MarquerAReconstruire(ACours);
    }
}

} // namespace orv
