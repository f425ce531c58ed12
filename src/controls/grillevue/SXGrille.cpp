/*
 * Shows a timetable grid as one widget that paints its blocks, lines and templates itself and
 * turns mouse, wheel, drop and posted events into model changes. The geometry works in one
 * orientation and is transposed to the screen at the last moment, so slices can be columns or
 * rows. A rebuild goes from model to arranger, then layout, then controls, and later refreshes
 * pass through the multi-grid, which also holds the mouse state shared by its grids. The order of
 * the control list is the stacking order: it is painted from first to last and hit-tested from
 * last to first. Work that could free a control still in use is posted as a message, with controls
 * named by number rather than by address.
 */
#include "controls/grillevue/SXGrille.h"

#include "controls/grillevue/AbonneSurvolSouris.h"
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "controls/grillevue/EtatSourisGrilles.h"
#include "controls/grillevue/DragGabarit.h"
#include "controls/grillevue/GabaritDeplacement.h"
#include "controls/grillevue/GabaritMeilleurePlace.h"
#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/LigneHoraire.h"
#include "controls/grillevue/LibelleLegende.h"
#include "controls/grillevue/MimeObjetGrille.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/grillevue/PlaceurLegendeHoraire.h"
#include "controls/grillevue/PlaceurLegendeTranche.h"
#include "controls/grillevue/SaisieHeure.h"

#include "controls/grillemodele/ActionneurGrilleDiagno.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/MessageGrille.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/bulles/SXHintArrondi.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <atomic>

namespace orv {

namespace {

// Counting starts at 1, which keeps 0 free; elsewhere in this code 0 stands for no control and no
// sender.
std::atomic<uint64_t> GNumeroControle{1};

// One notch of a mouse wheel.
constexpr int32_t CranMolette = 120;
// Wheel steps closer than this are dropped.
constexpr int64_t IntervalleMolette = 20;

// Puts the wait cursor up for the guard's life, whatever happens meanwhile.
class TGardeCurseurAttente
{
public:
    // The flag is fixed for the guard's life so that each cursor set is matched by one restore; Qt
    // stacks override cursors, and an unmatched call would leave the wrong one up.
    explicit TGardeCurseurAttente(bool AActif) : FActif(AActif)
    {
        if (FActif)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TGardeCurseurAttente()
    {
        if (FActif)
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time and take away an override set by somebody
    // else.
    TGardeCurseurAttente(const TGardeCurseurAttente&) = delete;
    TGardeCurseurAttente& operator=(const TGardeCurseurAttente&) = delete;

private:
    bool FActif;
};

} // namespace

// Folds Qt's modifiers and the buttons held into one bit set: Shift with the left button gives
// ssShift | ssGauche. The double-click bit is not produced here; mouseDoubleClickEvent adds it.
TypeEtatShift EtatShift(Qt::KeyboardModifiers AModificateurs, Qt::MouseButtons ABoutons)
{
    TypeEtatShift r = 0;
    if (AModificateurs & Qt::ShiftModifier)
        r |= ssShift;
    if (AModificateurs & Qt::AltModifier)
        r |= ssAlt;
    if (AModificateurs & Qt::ControlModifier)
        r |= ssCtrl;
    if (ABoutons & Qt::LeftButton)
        r |= ssGauche;
    if (ABoutons & Qt::RightButton)
        r |= ssDroit;
    if (ABoutons & Qt::MiddleButton)
        r |= ssMilieu;
    return r;
}

// The post-increment of an atomic hands out the value before the addition, so two callers cannot
// receive the same number.
uint64_t TSXGrille::NumeroSuivant()
{
    return GNumeroControle++;
}

// AInfoGrille and ARangeur must not be null, since both are used without a test; AOptions and
// AMultiGrille may be. FMultiGrille is not assigned here although EtatSouris and Actualiser read
// it directly, so registering with the multi-grid has to leave it set.
TSXGrille::TSXGrille(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                     Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                     Possede<TInfoGrille> AInfoGrille)
    : QWidget(AParent), FInfoGrille(std::move(AInfoGrille)), FOptions(std::move(AOptions)), FRangeur(std::move(ARangeur))
{
    setObjectName(QStringLiteral("TSXGrille%1").arg(NumeroSuivant()));
    FGeometrie.SetTranchesVerticales(ATranchesVerticales);
    FPlaceurHoraire = FairePossede<TPlaceurLegendeHoraire>(this);
    FPlaceurTranche = FairePossede<TPlaceurLegendeTranche>(this);
    // Later code reads FOptions without a test, so missing options are replaced by default ones at
    // once.
    if (!FOptions)
        FOptions = FairePossede<TOptionsGrille>();
    if (AMultiGrille) {
        AMultiGrille->AjouterGrille(this);
    } else {
        // A grid on its own still gets a multi-grid, so refreshes and the shared mouse state
        // follow a single path whether there is one grid or several.
        FMultiGrillePrivee = FairePossede<TSXMultiGrille>();
        FMultiGrillePrivee->AjouterGrille(this);
    }
    if (FInfoGrille->Actionneur())
        FInfoGrille->Actionneur()->SetCibleMessage(this);
    // Without tracking, Qt sends move events only while a button is held, and the hover notice,
    // hints and cursor changes would stop working.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    // Fills the parent once, at creation; a later resize of the parent does not pass through here.
    if (AParent)
        setGeometry(0, 0, AParent->width(), AParent->height());
}

// Nothing is taken over from this grid: orientation, arranger, options and model all come from the
// arguments. With a null AParent there is no Qt owner, and the caller must delete the result.
TSXGrille* TSXGrille::CreerGrilleSemblable(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                                           Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                           Possede<TInfoGrille> AInfoGrille) const
{
    // Owned by AParent from then on.
    return FairePossede<TSXGrille>(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions), AMultiGrille,
                                   std::move(AInfoGrille))
        .release();
}

// Out of line: the multi-grid is only declared in the header.
void TSXGrille::OublierMultiGrille()
{
    // The plain pointer is cleared before the private multi-grid is freed, so the destructor finds
    // null and does not try to unregister. Refreshes and mouse handling go through this pointer,
    // so neither may run after this call.
    FMultiGrille = nullptr;
    FMultiGrillePrivee.reset();
}

TSXGrille::~TSXGrille()
{
    // Unregistering comes first, while the grid is still whole and its multi-grid, private or not,
    // still exists. The private one is freed last for the same reason.
    if (FMultiGrille)
        FMultiGrille->RemoveGrille(this);
    FControles.clear();
    FDestructionDifferee.reset();
    FAttenteDestruction.reset();
    // The labels go before the widget frees its children.
    FPlaceurHoraire.reset();
    FPlaceurTranche.reset();
    FMultiGrillePrivee.reset();
}

// The returned state belongs to the multi-grid, not to this grid: the hovered cell, the last
// pointer position and the wheel delay are common to its grids, and a change made through one is
// seen by the others.
TEtatSourisGrilles& TSXGrille::EtatSouris() const
{
    return FMultiGrille->EtatSouris();
}

// Reading the options here can change the theme. The diagnosis theme is put on while a marker is
// being moved and replaced by the standard one afterwards, whatever theme was on before. Code that
// must not cause such a change reads FOptions directly.
TOptionsGrille& TSXGrille::Options()
{
    TOptionsGrille& o = *FOptions;
    if (o.Theme() == TypeThemeGrille::cThemeDiag && !EstEnDeplacement())
        o.SetTheme(TypeThemeGrille::cThemeStd);
    else if (EstEnDeplacement())
        o.SetTheme(TypeThemeGrille::cThemeDiag);
    // The blocks are scanned only when more marks have been erased than at the last check. With 0
    // remembered and 3 erased, a remaining exchangeable block stores 3, and the next scan waits
    // for a fourth; with none left the theme returns to standard and the count to 0.
    if (o.Theme() == TypeThemeGrille::cThemePermutation && NbMarquesPermutablesEffacees() > FMarquesPermutationTouchees) {
        if (PresenceBlocsPermutables()) {
            FMarquesPermutationTouchees = NbMarquesPermutablesEffacees();
        } else {
            o.SetTheme(TypeThemeGrille::cThemeStd);
            FMarquesPermutationTouchees = 0;
            update();
        }
    }
    return o;
}

// A null argument is ignored, which keeps FOptions valid. Nothing is laid out or repainted here,
// so new sizes take effect at the next Disposer.
void TSXGrille::SetOptions(Possede<TOptionsGrille> AOptions)
{
    if (AOptions)
        FOptions = std::move(AOptions);
}

TActionneurGrille* TSXGrille::Actionneur() const
{
    return FInfoGrille->Actionneur();
}

// Answers null both when the model has no actor and when its actor is of another kind, as
// dynamic_cast passes a null pointer through; callers test the result for either case.
TActionneurGrilleSelec* TSXGrille::ActionneurSelec() const
{
    return dynamic_cast<TActionneurGrilleSelec*>(FInfoGrille->Actionneur());
}

TActionneurGrilleDiagno* TSXGrille::ActionneurDiagno() const
{
    return dynamic_cast<TActionneurGrilleDiagno*>(FInfoGrille->Actionneur());
}

// The marker is held by the common information, so this is true for each grid whose model uses
// that same object, not just for the one where the move began.
bool TSXGrille::EstEnDeplacement() const
{
    return FInfoGrille->InfoCommune()->MarqueurDeplacement() != nullptr;
}

bool TSXGrille::PresenceBlocsPermutables() const
{
    return std::any_of(FInfoGrille->Blocs().begin(), FInfoGrille->Blocs().end(), [](const TInfoBloc* b) {
        return b->Marque() == TypeMarqueBloc::cBlocPermutable || b->Marque() == TypeMarqueBloc::cBlocPermutableAvecPb;
    });
}

void TSXGrille::SetTranchesVerticales(bool AValeur)
{
    if (AValeur == FGeometrie.TranchesVerticales())
        return;
    FGeometrie.SetTranchesVerticales(AValeur);
    Disposer();
    update();
}

// ---- layout

void TSXGrille::TextExtentLegendes(QSize& AoTranche, QSize& AoHoraire)
{
    AoTranche = FPlaceurTranche->TextExtentLegende();
    AoHoraire = FPlaceurHoraire->TextExtentLegende();
}

// Feeds the widget size, the legend text sizes and the model's counts to the geometry, then lays
// out what depends on it. The geometry has to come first: controls, legends and scroll bars all
// read their places from it.
void TSXGrille::Disposer()
{
    TypeEntreesDisposition e;
    e.Client = size();
    TextExtentLegendes(e.oLegendeTranche, e.oLegendeHoraire);
    e.Dimensions = {FInfoGrille->GetNbPlages(), FInfoGrille->GetNbHoraires(), FInfoGrille->GetNbTranches(),
                    int32_t(FInfoGrille->ListeCouloirs().size())};
    // Filled by the geometry: each tells whether its axis needs a scroll bar.
    bool scrollTranches = false, scrollHoraires = false;
    FGeometrie.Disposer(e, FOptions->Taille, scrollTranches, scrollHoraires);
    for (auto& c : FControles)
        c->Retailler();
    CreerLegendes(nullptr);
    MettreAJourAscenseurs(scrollTranches, scrollHoraires);
    update();
}

QRect TSXGrille::RectGrilleEcran() const
{
    return oEcran(FGeometrie.oRectGrille());
}

// Turns a screen point into a grid cell and compares it with the last cell found. A first move
// into a cell stores it; a second within it comes back with MemeCellule set, so the drag can skip
// it. Points that hit no cell leave the stored one alone, and emptying FCacheCelluleDrag makes the
// next point count as new.
TypeDebordement TSXGrille::PixelsEnCellule(QPoint APoint, TypeCelluleGrille& ACellule, int32_t ADuree)
{
    if (FInfoGrille->EstVide()) {
        ACellule = CelluleGrilleVide();
        return {DebordementAucuneCellule, DebordementAucuneCellule, false};
    }
    TypeDebordement d = FGeometrie.PixelsEnCellule(FGeometrie.oToggle(APoint), ACellule, ADuree);
    if (CellulesGrilleEgales(ACellule, FCacheCelluleDrag))
        d.MemeCellule = true;
    else if (!d.AucuneCellule())
        FCacheCelluleDrag = ACellule;
    return d;
}

TypeRectPixels TSXGrille::oBlocEnPixels(const TypePosition& APosition, int32_t ATranche, TypePresenceBlocGrille& APresence) const
{
    TypeRectGrille r;
    // APresence must be filled before the conversion to pixels, which takes it as input together
    // with the rectangle.
    APresence = FInfoGrille->ConcerneRect(APosition, ATranche, r, true);
    return FGeometrie.oBlocEnPixels(r, APresence);
}

// ---- controls

TSXControleGrille* TSXGrille::ControleParNumero(uint64_t ANumero) const
{
    // A number can be kept across events where a pointer could not: once the control has left the
    // list, the search finds nothing and answers null. Controls waiting to be freed are not
    // searched either.
    for (const auto& c : FControles)
        if (c->Numero() == ANumero)
            return c.get();
    return nullptr;
}

TSXControleGrille* TSXGrille::ControleEn(QPoint APoint) const
{
    // A control reaching beyond the cell area cannot be hit out there, even though part of its
    // rectangle may lie under the point.
    if (!RectGrilleEcran().contains(APoint))
        return nullptr;
    // Searched backwards because the last control is painted last and so lies on top; the pointer
    // must reach what the user sees.
    for (auto it = FControles.rbegin(); it != FControles.rend(); ++it)
        if ((*it)->RectVisible().contains(APoint))
            return it->get();
    return nullptr;
}

// Moves one control to the end of the list and leaves the order of the others as it was: bringing
// B forward in A, B, C, D gives A, C, D, B. An unknown pointer changes nothing.
void TSXGrille::AmenerDevant(const TSXControleGrille* AControle)
{
    const auto it = std::find_if(FControles.begin(), FControles.end(), [AControle](const auto& c) { return c.get() == AControle; });
    if (it != FControles.end())
        std::rotate(it, it + 1, FControles.end());
}

// Takes ownership and lays the control out at once, so the geometry must already be up to date.
// The returned pointer stays good when the list grows, because the list stores owners and not the
// controls themselves.
TSXControleGrille* TSXGrille::AjouterControle(Possede<TSXControleGrille> AControle)
{
    FControles.push_back(std::move(AControle));
    FControles.back()->Retailler();
    return FControles.back().get();
}

Possede<TSXBloc> TSXGrille::CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
{
    return FairePossede<TSXBloc>(this, AInfoBloc, AGroupe);
}

void TSXGrille::SetFournisseurPopup(IPtr<IFournisseurPopupGrille> AFournisseur)
{
    FFournisseurPopup = std::move(AFournisseur);
}

void TSXGrille::CreerLignesHoraires()
{
    for (const TypeLigneHoraire& l : FInfoGrille->GetLignesHoraires()) {
        TypeCelluleGrille c;
        // A line whose master cell has no place in this grid gets no control.
        if (FInfoGrille->CelluleMasterEnCelluleGrille(l.Cellule, c))
            AjouterControle(TSXLigneHoraire::Creer(l.CodeLigne, this, c, l.Cellule.Tranche));
    }
}

// The two template lists hold plain pointers to controls owned by FControles, so they are emptied
// first. The controls are freed at once, newest first, without the postponement that
// RetirerControle offers.
void TSXGrille::DetruireControles()
{
    FGabaritsDeplacement.clear();
    FGabaritsMeilleurePlace.clear();
    while (!FControles.empty())
        FControles.pop_back();
    update();
}

void TSXGrille::RetirerControle(const TSXControleGrille* AControle)
{
    std::erase(FGabaritsDeplacement, AControle);
    std::erase(FGabaritsMeilleurePlace, AControle);
    const auto it = std::find_if(FControles.begin(), FControles.end(), [AControle](const auto& c) { return c.get() == AControle; });
    if (it == FControles.end())
        return;
    // Ownership is moved out before the entry is erased, so the control is still alive for
    // Invalidate. If no postponement is open, it is freed when this method returns.
    Possede<TSXControleGrille> c = std::move(*it);
    FControles.erase(it);
    c->Invalidate();
    // The drag may still use it: it waits, unseen, for the refreshes the drag posted.
    if (FDestructionDifferee)
        FDestructionDifferee->push_back(std::move(c));
}

// Opens the list that RetirerControle fills during a drag. A second call keeps the list already
// open, so controls postponed earlier are not freed by it.
void TSXGrille::CommencerDestructionDifferee()
{
    if (!FDestructionDifferee)
        FDestructionDifferee = FairePossede<TypeListeControles>();
}

// Called just before a message is posted: the controls removed so far pass to the waiting list,
// and the handler of that message empties it once the event loop is back in charge.
void TSXGrille::PreparerDestructionDifferee()
{
    if (!FDestructionDifferee)
        return;
    if (!FAttenteDestruction) {
        FAttenteDestruction = std::move(FDestructionDifferee);
    } else {
        // Each postponed control joins the waiting list once, so that it is freed once.
        for (auto& c : *FDestructionDifferee)
            FAttenteDestruction->push_back(std::move(c));
        FDestructionDifferee.reset();
    }
}

int32_t TSXGrille::NbControlesEnAttenteDeDestruction() const
{
    return int32_t((FDestructionDifferee ? FDestructionDifferee->size() : 0) + (FAttenteDestruction ? FAttenteDestruction->size() : 0));
}

// Creation order is stacking order: lines at the bottom, then tab groups with their blocks,
// isolated blocks, and the templates on top. Groups and isolated blocks are read from FRangeur, so
// the blocks must have been arranged beforehand.
void TSXGrille::CreerControles()
{
    DetruireControles();
    CreerLignesHoraires();
    // Every tab group with the blocks of its current tab, then the isolated blocks, over the lines.
    for (int32_t g = 0; g < FRangeur->NbGroupesOnglets(); ++g)
        static_cast<TSXGroupeOnglets*>(AjouterControle(CreerGroupeOnglets(g)))->CreerBlocs();
    for (TInfoBloc* b : FRangeur->GetBlocsIsoles())
        AjouterControle(CreerBloc(b, nullptr));
    ActualiserGabarits();
    update();
}

Possede<TSXGroupeOnglets> TSXGrille::CreerGroupeOnglets(int32_t ANumeroGroupe)
{
    return FairePossede<TSXGroupeOnglets>(this, ANumeroGroupe);
}

Possede<TSXGabaritDeplacement> TSXGrille::CreerGabaritDeplacement(int32_t ATranche, TypeCouleurGrille ACouleurActif,
                                                                        TypeCouleurGrille ACouleurPassif)
{
    // The constructor takes the passive colour before the active one, the reverse of this method's
    // parameters. Both have the same type, so the compiler would not notice a swap.
    return FairePossede<TSXGabaritDeplacement>(this, ACouleurPassif, ACouleurActif, ATranche);
}

TypeCouleurGrille TSXGrille::GetCouleurMeilleurePlace(const TMarqueur*) const
{
    return FOptions->Diagnostic.COULEUR_MEILLEURE_PLACE;
}

// Brings one kind of template in line with a marker: those on a wanted slice are kept and laid out
// again, the others removed, and the slices still lacking one are returned for the caller to
// create. With slices 1 and 3 selected and templates on 1 and 2, the first stays, the second goes
// and the result is {3}.
template<typename T>
std::vector<int32_t> TSXGrille::SynchroniserGabarits(const TMarqueur* AMarqueur, std::vector<T*>& AListe)
{
    std::vector<int32_t> voulues;
    // A marker whose course does not concern this grid is treated like no marker at all: nothing
    // is wanted and the existing templates are removed.
    if (AMarqueur && FInfoGrille->ConcerneeParDiagnostic(AMarqueur->InfoCours)) {
        for (int32_t t : AMarqueur->TranchesSelectionnees)
            voulues.push_back(t);
        const TActionneurGrilleSelec* selec = ActionneurSelec();
        // The marker's fixed slices are added when it has no course or when blocks are selected
        // one by one; the search keeps a slice already selected from being wanted twice.
        if (!AMarqueur->InfoCours || (selec && selec->ModeSelection() == TypeModeSelection::cSelecBloc))
            for (int32_t t : AMarqueur->PositionFixe.Tranches)
                if (std::find(voulues.begin(), voulues.end(), t) == voulues.end())
                    voulues.push_back(t);
    } else {
        AMarqueur = nullptr;
    }
    const bool couloirs = AMarqueur && FInfoGrille->ConcerneCouloirs(AMarqueur->PositionFixe.Couloirs);
    // The loop runs over a copy because RetirerControle erases the template from the very list
    // passed in.
    for (T* g : std::vector<T*>(AListe)) {
        const auto it = std::find(voulues.begin(), voulues.end(), g->Tranche());
        // A single-slice template is kept even if its own slice is not wanted, and it also uses up
        // the marker's MonoTranche, so no second template is made for that slice.
        const bool mono = AMarqueur && g->EstSelectionMonotranche();
        if (couloirs && (mono || it != voulues.end())) {
            if (mono)
                std::erase(voulues, AMarqueur->MonoTranche);
            std::erase(voulues, g->Tranche());
            g->Retailler();
        } else {
            RetirerControle(g);
        }
    }
    // Sorting makes the creation order, and with it the stacking, independent of the order in
    // which the slices were selected.
    std::sort(voulues.begin(), voulues.end());
    return voulues;
}

// Brings the templates in line with the markers after each layout or rebuild. The first pass runs
// even without a move: with a null marker it wants nothing, and so clears the move templates that
// are left.
void TSXGrille::ActualiserGabarits()
{
    if (FInfoGrille->EstVide())
        return;
    const TInfoCommuneGrille* commune = FInfoGrille->InfoCommune();
    for (int32_t t : SynchroniserGabarits(commune->MarqueurDeplacement(), FGabaritsDeplacement)) {
        auto g = CreerGabaritDeplacement(t, FOptions->Diagnostic.COULEUR_CADRE_DIAGNOSTIC, FOptions->Diagnostic.COULEUR_CADRE_DIAGNOSTIC_INACTIF);
        // The plain pointer is noted before ownership is handed to the control list; after the
        // move, g no longer owns the template.
        FGabaritsDeplacement.push_back(g.get());
        AjouterControle(std::move(g));
    }
    if (!EstEnDeplacement())
        return;
    const TMarqueur* meilleure = commune->MarqueurMeilleurePlace();
    const std::vector<int32_t> manquantes = SynchroniserGabarits(meilleure, FGabaritsMeilleurePlace);
    // Missing best-place templates are made only for a marker that does not report EstInchange;
    // those already present were brought into line just above in either case.
    if (meilleure && !meilleure->EstInchange())
        for (int32_t t : manquantes) {
            auto g = FairePossede<TSXGabaritMeilleurePlace>(this, GetCouleurMeilleurePlace(meilleure), t);
            FGabaritsMeilleurePlace.push_back(g.get());
            AjouterControle(std::move(g));
        }
    // The move templates come to the front; floating windows keep clear of them.
    QRect union_;
    for (TSXGabaritDeplacement* g : FGabaritsDeplacement) {
        g->AmenerDevant();
        union_ |= g->Rect();
    }
    // The rectangles are in widget coordinates while floating windows are placed on the screen,
    // hence the conversion of the corner; the size is the same in both.
    if (!union_.isEmpty())
        FInfoGrille->InfoCommune()->NotifierEviterRect(QRect(mapToGlobal(union_.topLeft()), union_.size()));
}

// The arranger switches to the tabs that hold the selection, and if it reports a change, the
// blocks of all groups are made again, not just those of the group that switched.
bool TSXGrille::MontrerSelectionOnglets()
{
    const bool change = FRangeur->MontrerSelection();
    if (change) {
        // Copied first: making blocks again changes the list of controls.
        std::vector<TSXGroupeOnglets*> groupes;
        for (const auto& c : FControles)
            if (auto* g = dynamic_cast<TSXGroupeOnglets*>(c.get()))
                groupes.push_back(g);
        for (TSXGroupeOnglets* g : groupes)
            g->RecreerBlocs();
    }
    return change;
}

// With ATous false just the blocks are laid out again and other controls are merely repainted;
// scrolling passes true because everything moves. Blocks inside a tab group are laid out in both
// cases.
void TSXGrille::RetaillerControles(bool ATous)
{
    // The blocks of a tab group follow its strip: they are laid out after every group.
    std::vector<TSXBloc*> dansGroupes;
    for (auto it = FControles.rbegin(); it != FControles.rend(); ++it) {
        auto* b = dynamic_cast<TSXBloc*>(it->get());
        if (b && b->Onglets())
            dansGroupes.push_back(b);
        else if (ATous || b)
            (*it)->Retailler();
        else
            (*it)->Invalidate();
    }
    for (TSXBloc* b : dansGroupes)
        b->Retailler();
    ActualiserGabarits();
    update();
}

// ---- rebuilding

void TSXGrille::RangerBlocs()
{
    // The wait cursor appears only above the threshold, so it does not flicker on small grids, and
    // the guard removes it however the arranging ends.
    const TGardeCurseurAttente garde(int32_t(FInfoGrille->Blocs().size()) > SeuilCurseurAttenteRangement);
    FRangeur->Ranger(*FInfoGrille);
}

// Rebuilds everything from the model. The visible tabs are read before the blocks are recalculated
// and given back after arranging, otherwise each rebuild would lose the tab the user had chosen.
// Disposer precedes CreerControles because controls place themselves as they are added.
void TSXGrille::Reconstruire()
{
    // Cleared at the start because this rebuild also satisfies any request still waiting for the
    // next paint.
    FMarqueeAReconstruire = TypeReconstruction::cReconstruireInutile;
    // Noted before the recalculation, which can make the marker disappear; the comparison further
    // down needs the earlier state.
    const bool avecMarqueur = EstEnDeplacement();
    const TypeDictionnaireMarques visibles = FRangeur->GetBlocsVisibles();
    TActionneurGrilleSelec* selec = ActionneurSelec();
    FInfoGrille->RecalculerBlocs(true, selec && selec->ModeSelection() == TypeModeSelection::cSelecBloc);
    RangerBlocs();
    FRangeur->SetBlocsVisibles(visibles);
    DetruireControles();
    Disposer();
    CreerControles();
    // The moved course went with the rebuild: the diagnosis ends.
    if (avecMarqueur && !EstEnDeplacement()) {
        FInfoGrille->InfoCommune()->DetruireMarqueursDiagnostic();
        FInfoGrille->InfoCommune()->NotifierDiagnostic(TypeEnDiagnostic::cPasEnDiag, FInfoGrille.get());
    }
    // The selected blocks are brought into view when recentring is switched off, and also when it
    // reports that nothing was scrolled.
    if (!FOptions->Comportement.RecentrerGabaritPartout || !RecentrerSurGabarit(nullptr))
        RendreVisibleBlocsMarques({TypeMarqueBloc::cBlocSelectionne});
}

// A plain rebuild is enough unless this grid is the origin of a diagnosis. In that case the
// diagnosis is left first, and if it concerned an unplaced course, it is started again on that
// course at the new size.
void TSXGrille::ApresRedimensionnement()
{
    TActionneurGrilleDiagno* d = ActionneurDiagno();
    const TMarqueur* m = FInfoGrille->InfoCommune()->MarqueurDeplacement();
    if (!m || !d || !FInfoGrille->EstOrigineDiagnostic()) {
        Reconstruire();
        return;
    }
    // The course number is copied before the diagnosis is left, as the marker must not be read
    // after that; 0 means there is nothing to start again.
    const uint32_t garde = m->InfoCours && m->InfoCours->Placabilite() == TypePlacabiliteInfoCours::cInfoCoursNonPlace
                               ? m->InfoCours->NumeroRef
                               : 0;
    TSXMultiGrille* multi = FMultiGrille;
    multi->Actualiser(d->QuitterModeDiagnostic(), this, nullptr);
    if (garde != 0) {
        std::vector<TSXGrille*> grilles;
        multi->EvaluerNonPlace(garde, grilles);
    }
}

// Records what is needed and asks for a repaint; the work is done by the next paintEvent. Several
// calls before that paint cost one rebuild, and the last one decides its kind.
void TSXGrille::MarquerAReconstruire(uint32_t ACoursModifie)
{
    if (SurReconstruire)
        SurReconstruire(this);
    if (!AvecGabaritDeplacement()) {
        FMarqueeAReconstruire = TypeReconstruction::cReconstruireSimple;
    } else {
        const TMarqueur* m = FInfoGrille->InfoCommune()->MarqueurDeplacement();
        // The diagnosis is run again only if a course is named, the marker's course has a valid
        // reference and the change did not hit the course being simulated. An ACoursModifie of 0,
        // for instance, leads to leaving the diagnosis.
        const bool rediagnostiquer = ACoursModifie != 0 && m->InfoCours && m->InfoCours->EstRefValide()
                                     && ACoursModifie != m->InfoCours->OrigineSimule();
        FMarqueeAReconstruire = rediagnostiquer ? TypeReconstruction::cReconstruireEtRediagnostiquer
                                                : TypeReconstruction::cReconstruireSortirDiag;
    }
    update();
}

// The request is cleared before it is served, so a new one made during the work is kept for the
// next paint. The two diagnosis cases do nothing if the model's actor cannot diagnose.
void TSXGrille::ServirReconstruction()
{
    const TypeReconstruction r = FMarqueeAReconstruire;
    FMarqueeAReconstruire = TypeReconstruction::cReconstruireInutile;
    if (r == TypeReconstruction::cReconstruireSimple) {
        Reconstruire();
        update();
    } else if (r == TypeReconstruction::cReconstruireSortirDiag) {
        if (TActionneurGrilleDiagno* d = ActionneurDiagno())
            Actualiser(d->QuitterModeDiagnostic(), nullptr);
    } else if (r == TypeReconstruction::cReconstruireEtRediagnostiquer) {
        if (TActionneurGrilleDiagno* d = ActionneurDiagno()) {
            d->RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticForce, -1);
            Actualiser(TypeMajGrille::cMajComplete, nullptr);
        }
    }
}

// Empties from the user's side down: selection, controls, arranger, model. Controls and arranger
// refer to the model's blocks, so the blocks must be the last to go.
void TSXGrille::PreparerGrilleVide()
{
    if (TActionneurGrilleSelec* s = ActionneurSelec())
        s->SelectionnerBloc(nullptr, false);
    DetruireControles();
    FRangeur->Vider();
    FInfoGrille->Vider();
}

// ---- scrolling

bool TSXGrille::DefilerVers(int32_t ATranche, int32_t APlage, int32_t AHoraire)
{
    // The same point may lie over another cell after scrolling, so the remembered drag cell is
    // dropped and the next step is worked out afresh.
    FCacheCelluleDrag = CelluleGrilleVide();
    if (!FGeometrie.DefilerVers(ATranche, APlage, AHoraire))
        return false;
    // True, because every control has moved; laying out the blocks alone would leave lines and tab
    // strips at their old places.
    RetaillerControles(true);
    CreerLegendes(nullptr);
    // A bar is needed when fewer are shown than exist. Rows are counted over all days: 8 visible
    // rows out of 10 a day over 5 days is 8 < 50, so there is one.
    MettreAJourAscenseurs(FGeometrie.NbTranchesScroll() < FInfoGrille->GetNbTranches(),
                          FGeometrie.NbHorairesVisibles() < FInfoGrille->GetNbHoraires() * FInfoGrille->GetNbPlages());
    return true;
}

// The relative form of DefilerVers, used by the wheel and by drags that leave the cells. False
// means that nothing moved, and then nothing is laid out again.
bool TSXGrille::DefilerDe(int32_t ADeltaTranches, int32_t ADeltaHoraires)
{
    FCacheCelluleDrag = CelluleGrilleVide();
    if (!FGeometrie.DefilerDe(ADeltaTranches, ADeltaHoraires))
        return false;
    RetaillerControles(true);
    CreerLegendes(nullptr);
    MettreAJourAscenseurs(FGeometrie.NbTranchesScroll() < FInfoGrille->GetNbTranches(),
                          FGeometrie.NbHorairesVisibles() < FInfoGrille->GetNbHoraires() * FInfoGrille->GetNbPlages());
    return true;
}

// Scrolls as little as possible to show a position, judged by its first slice. Answers false if
// the position has no slice, is excluded from this grid or needs no scrolling.
bool TSXGrille::RendreVisiblePosition(const TypePosition& APosition)
{
    if (APosition.Tranches.EstVide())
        return false;
    TypeRectGrille r;
    const TypePresenceBlocGrille p = FInfoGrille->ConcerneRect(APosition, PremiereTranche(APosition), r, true);
    if (p.Contient(TypePresence::cBlocExclu))
        return false;
    const TGeometrieGrille& g = FGeometrie;
    // A slice before the view becomes the first one shown, a slice after it the last: with 3
    // slices shown from 0, slice 5 gives 0 + 5 - 3 + 1 = 3, so 3, 4 and 5 are visible.
    int32_t tranche = g.TrancheScroll();
    if (r.TrancheGrille < g.TrancheScroll())
        tranche = r.TrancheGrille;
    else if (r.TrancheGrille >= g.TrancheScroll() + g.NbTranchesScroll())
        tranche = g.TrancheScroll() + r.TrancheGrille - (g.TrancheScroll() + g.NbTranchesScroll()) + 1;
    // At least 1, because the row number is divided by it below and an empty model has no rows.
    const int32_t nH = std::max(FInfoGrille->GetNbHoraires(), 1);
    // Days and rows are joined into one running row number so that the view may span two days.
    // With 10 rows a day, 8 visible from 0 and a block of 3 rows at the start of day 1, the block
    // runs from 10 to 13; the first row becomes 13 - 8 = 5, that is day 0, row 5.
    const int32_t premiere = g.PlageScroll() * nH + g.HoraireScroll();
    const int32_t debut = r.PlageGrille * nH + r.HoraireDebutGrille;
    int32_t ligne = premiere;
    if (debut < premiere)
        ligne = debut;
    else if (debut + r.Duree >= premiere + g.NbHorairesVisibles())
        ligne = debut + r.Duree - g.NbHorairesVisibles();
    ligne = std::max(ligne, 0);
    return DefilerVers(tranche, ligne / nH, ligne % nH);
}

bool TSXGrille::RendreVisibleBloc(const TSXBloc* ABloc)
{
    if (!ABloc)
        return false;
    const auto& blocs = FInfoGrille->Blocs();
    // Only addresses are compared here. The block is read after it has been found among the
    // model's current blocks, as the control may point to one that a recalculation has removed.
    if (std::find(blocs.begin(), blocs.end(), ABloc->InfoBloc()) == blocs.end())
        return false;
    return RendreVisiblePosition(ABloc->InfoBloc()->InfoCours->Position);
}

// A null argument means whichever marker is being moved; a marker other than that one is refused.
bool TSXGrille::RecentrerSurGabarit(const TMarqueur* AMarqueur)
{
    const TMarqueur* m = FInfoGrille->InfoCommune()->MarqueurDeplacement();
    if (!m || (AMarqueur && AMarqueur != m))
        return false;
    return RendreVisiblePosition(m->PositionSelectionnee());
}

// An axis that needs no bar is passed with a count of 0. The row count covers all days plus the
// geometry's margin for the bands between them, so that the last row can be scrolled into view.
void TSXGrille::MettreAJourAscenseurs(bool AAvecTranches, bool AAvecHoraires)
{
    const TGeometrieGrille& g = FGeometrie;
    TypeAscenseursGrille a;
    a.TrancheScroll = g.TrancheScroll();
    a.NbTranches = AAvecTranches ? FInfoGrille->GetNbTranches() : 0;
    a.Epaisseur = FOptions->Taille.SCROLLBAR_SIZE;
    a.NbHoraires = AAvecHoraires ? FInfoGrille->GetNbHoraires() * FInfoGrille->GetNbPlages() + g.MargeScrollSeparateurs() : 0;
    a.HoraireScroll = g.HoraireScroll();
    a.PlageScroll = g.PlageScroll();
    AjusterAscenseurs(a);
}

bool TSXGrille::RendreVisibleBlocsMarques(TypeMarquesBloc AMarques)
{
    TypeInfosBlocs blocs;
    // An empty set of marks stands for every block. The scroll then aims at one position enclosing
    // all the blocks found, not at each in turn.
    for (TInfoBloc* b : FInfoGrille->Blocs())
        if (AMarques.EstVide() || AMarques.Contient(b->Marque()))
            blocs.push_back(b);
    if (blocs.empty())
        return false;
    TypePosition p;
    PositionEnglobante(blocs, p);
    return RendreVisiblePosition(p);
}

// ---- interaction

QString TSXGrille::ProposerHint(TypeEtatShift, const TypeCelluleMaster& ACellule) const
{
    return CelluleMasterEnTexte(ACellule);
}

// The notice goes just to subscribers that support the hover interface. An empty cell tells them
// that the pointer is no longer over any cell.
void TSXGrille::NotifierSurvolCellule(TypeEtatShift AShift, const TypeCelluleMaster& ACellule)
{
    if (!FOptions->Comportement.AvecNotifSurvolSouris)
        return;
    for (const auto& a : FInfoGrille->InfoCommune()->Abonnes())
        if (IPtr<IAbonneSurvolSouris> abonne = Supports<IAbonneSurvolSouris>(a.get()))
            abonne->NotifierSurvol(FInfoGrille.get(), AShift, ACellule);
}

void TSXGrille::AfficherHintImmediat(const QString& ATexte)
{
    // The previous hint goes first, so an empty text is the way to hide it.
    FHintImmediat.reset();
    if (ATexte.isEmpty())
        return;
    // A text with a line break shows its first line as a title.
    if (ATexte.contains(QLatin1Char('\n')))
        FHintImmediat = FairePossede<TSXHintArrondiBlancAvecTitre>();
    else
        FHintImmediat = FairePossede<TSXHintArrondiBlanc>();
    QPalette palette = FHintImmediat->palette();
    palette.setColor(QPalette::Window, QToolTip::palette().color(QPalette::ToolTipBase));
    FHintImmediat->setPalette(palette);
    // Set off to the right and below the pointer so that the hint does not cover the spot being
    // pressed.
    const QRect r = FHintImmediat->CalcHintRect(250, ATexte, nullptr).translated(QCursor::pos() + QPoint(8, 8));
    FHintImmediat->ActivateHint(r, ATexte);
}

// Counts requests rather than storing a flag, so users may overlap: two calls with true need two
// with false before the grid takes the focus again. A surplus false is ignored, and the count
// stays at 0 or above.
void TSXGrille::LaisserFocusOnEnter(bool AValeur)
{
    if (AValeur)
        ++FFocusOnEnter;
    else if (FFocusOnEnter > 0)
        --FFocusOnEnter;
}

void TSXGrille::enterEvent(QEnterEvent*)
{
    // Without an active window the application is in the background, and passing the pointer over
    // the grid must not change its focus.
    if (FFocusOnEnter <= 0 && QApplication::activeWindow())
        setFocus();
}

// AExcepte spares one placer from making its labels again, for example while it is the one at
// work; its rectangle is updated all the same. Both rectangles are set and adapted before either
// placer is laid out.
void TSXGrille::CreerLegendes(const TPlaceurLegende* AExcepte)
{
    const TGeometrieGrille& g = FGeometrie;
    FPlaceurHoraire->oRectLegende = g.oRectLegendeHoraire();
    FPlaceurTranche->oRectLegende = g.oRectLegendeTranche();
    FPlaceurHoraire->AdapterRect();
    FPlaceurTranche->AdapterRect();
    for (TPlaceurLegende* placeur : {static_cast<TPlaceurLegende*>(FPlaceurHoraire.get()), static_cast<TPlaceurLegende*>(FPlaceurTranche.get())})
        if (placeur != AExcepte)
            placeur->Retailler();
}

void TSXGrille::RetaillerLegendes(const TPlaceurLegende* AExcepte)
{
    ++FNbRecreationsLegendes;
    CreerLegendes(AExcepte);
}

// Answers null when the rows are grouped by day, and when there is no label for the row asked for.
TSaisieHeure* TSXGrille::EditerLibelleHoraire(int32_t AHoraire)
{
    if (FPlaceurHoraire->HorairesParPlages())
        return nullptr;
    TLibelleLegende* l = FPlaceurHoraire->Libelle(AHoraire);
    return l ? l->Editer() : nullptr;
}

TSaisieHeure* TSXGrille::EditeurHoraire() const
{
    return findChild<TSaisieHeure*>(QString(), Qt::FindDirectChildrenOnly);
}

void TSXGrille::PosterValiderLibelle(const TPlaceurLegendeActive* APlaceur)
{
    // The placer is named by its rank, never by its address.
    const intptr_t rang = APlaceur == FPlaceurHoraire.get() ? 1 : APlaceur == FPlaceurTranche.get() ? 2 : 0;
    // Rank 0 means an unknown placer, and nothing is posted. Qt takes ownership of a posted event,
    // hence release(); the handler in event() turns ranks 1 and 2 back into a placer.
    if (rang != 0)
        QCoreApplication::postEvent(this, FairePossede<TEvenementMessageGrille>(WM_GRILLE_VALIDER_LIBELLE, 0, rang).release());
}

// Placing can rebuild the grid and free the template being dragged, so it is posted and runs once
// the mouse handler has returned. The controls removed up to now go to the waiting list, which
// ServirPlacer empties.
void TSXGrille::PosterPlacer(int32_t ATranche, bool AConfirmationObligatoire)
{
    PreparerDestructionDifferee();
    QCoreApplication::postEvent(this, FairePossede<TEvenementMessageGrille>(WM_GRILLE_PLACER, intptr_t(ATranche),
                                                                                 intptr_t(AConfirmationObligatoire ? 1 : 0))
                                          .release());
}

// Runs from the event loop, when the drag no longer uses the postponed controls, so they are freed
// first. After placing, a course number of 0 means nothing to select again; an unplaced course is
// evaluated afresh and a placed one is selected across the grids.
void TSXGrille::ServirPlacer(int32_t ATranche, bool AConfirmationObligatoire)
{
    FAttenteDestruction.reset();
    TActionneurGrilleDiagno* d = ActionneurDiagno();
    if (!d)
        return;
    TypeReselectionCours reselection;
    TSXMultiGrille* multi = FMultiGrille;
    multi->Actualiser(d->PlacerMarqueur(ATranche, AConfirmationObligatoire, reselection), this, nullptr);
    if (reselection.NumeroCours == 0)
        return;
    if (reselection.EstNonPlace) {
        std::vector<TSXGrille*> grilles;
        multi->EvaluerNonPlace(reselection.NumeroCours, grilles);
    } else {
        multi->SetSelectionExterne({reselection.NumeroCours});
    }
}

// The sender travels as its number, and 0 means that the grid itself asks. Controls removed so far
// are handed to the waiting list before the message is posted.
void TSXGrille::PosterActualiser(TypeMajGrille AMaj, uint64_t ANumeroSender)
{
    PreparerDestructionDifferee();
    QCoreApplication::postEvent(this, FairePossede<TEvenementMessageGrille>(WM_GRILLE_ACTUALISER, intptr_t(AMaj),
                                                                                 intptr_t(ANumeroSender))
                                          .release());
}

// The origin is named either as the grid or as a control, not both: the grid is passed only if no
// control is given.
void TSXGrille::Actualiser(TypeMajGrille AMaj, TSXControleGrille* ASender)
{
    FMultiGrille->Actualiser(AMaj, ASender ? nullptr : this, ASender);
}

bool TSXGrille::event(QEvent* AEvenement)
{
    if (AEvenement->type() == TEvenementMessageGrille::Type()) {
        auto* m = static_cast<TEvenementMessageGrille*>(AEvenement);
        if (m->Msg() == WM_GRILLE_ACTUALISER) {
            // The sender is looked up by number among the grid's controls: one freed or waiting to be
            // freed since the message was posted is not found and the update runs without sender.
            TSXControleGrille* sender = m->LParam() != 0 ? ControleParNumero(uint64_t(m->LParam())) : nullptr;
            // The sender was searched among the live controls alone, so emptying the waiting list
            // cannot free it.
            FAttenteDestruction.reset();
            // Three cases: a sender found is passed as a control, number 0 passes this grid, and a
            // number no longer found passes neither.
            FMultiGrille->Actualiser(TypeMajGrille(m->WParam()), sender ? nullptr : (m->LParam() == 0 ? this : nullptr), sender);
        } else if (m->Msg() == WM_GRILLE_PLACER) {
            ServirPlacer(int32_t(m->WParam()), m->LParam() != 0);
        } else if (m->Msg() == WM_GRILLE_VALIDER_LIBELLE && (m->LParam() == 1 || m->LParam() == 2)) {
            // The label is stored where the model keeps it, then every grid makes its legends again.
            (m->LParam() == 1 ? FPlaceurHoraire : FPlaceurTranche)->DoCommitEdit();
            FMultiGrille->Actualiser(TypeMajGrille::cMajLegendes, this, nullptr);
        }
        // Messages of this type end here even when their code or rank matches no case; they are
        // not handed on to QWidget.
        return true;
    }
    return QWidget::event(AEvenement);
}

// ---- dragging a move template

namespace {

// Gives the list a form that can be compared with !=. Order counts in that comparison, so the same
// slices in another order are taken as a change.
std::vector<int32_t> EnTableau(const ListeInteger& AListe)
{
    std::vector<int32_t> r;
    for (int32_t t : AListe)
        r.push_back(t);
    return r;
}

} // namespace

// Just notes the press. The number is kept instead of the pointer because the template may be
// freed before the pointer moves, and mouseMoveEvent starts the drag once the pointer has
// travelled far enough.
void TSXGrille::PreparerGlisserGabarit(TSXGabaritDeplacement* AGabarit, QPoint APoint)
{
    FGabaritPresse = AGabarit->Numero();
    FPointPresse = APoint;
}

// One step of a template drag: moves or stretches the marker, has it diagnosed again if it
// changed, then scrolls if the pointer is past the visible cells. The result tells the caller how
// much to refresh.
TypeMajGrille TSXGrille::GlisserGabarit(TSXGabaritDeplacement* AGabarit, QPoint APoint)
{
    if (!AGabarit->NouvellePosition(APoint))
        return TypeMajGrille::cMajAucune;
    TMarqueur* m = AGabarit->GetMarqueur();
    if (!m)
        return TypeMajGrille::cMajAucune;
    // Copies, because the marker is changed in place below and both states are needed for the
    // comparison.
    const TypePosition avant = m->PositionSelectionnee();
    const std::vector<int32_t> tranchesAvant = EnTableau(m->TranchesSelectionnees);
    // The cursor tells the screen sides toward which the pointer may pull the stretched edge.
    Qt::Edges libres;
    switch (AGabarit->Curseur()) {
    case cCurseurFlecheAvecPoigneeVersLeBas: libres = Qt::BottomEdge; break;
    case cCurseurFlecheAvecPoigneeVersLeHaut: libres = Qt::TopEdge; break;
    case cCurseurFlecheAvecPoigneeDoubleVerticale: libres = Qt::TopEdge | Qt::BottomEdge; break;
    case cCurseurFlecheAvecPoigneeVersLaDroite: libres = Qt::RightEdge; break;
    case cCurseurFlecheAvecPoigneeVersLaGauche: libres = Qt::LeftEdge; break;
    case cCurseurFlecheAvecPoigneeDoubleHorizontale: libres = Qt::LeftEdge | Qt::RightEdge; break;
    default: break;
    }
    // No free side means that the cursor is not a stretching one, and the template is moved as a
    // whole.
    const bool retaille = libres != Qt::Edges();
    int32_t trancheQuittee = -1;
    const TypeDebordement d = retaille ? RetaillerMarqueur(AGabarit, libres, APoint) : DeplacerMarqueur(AGabarit, APoint, trancheQuittee);
    TypeMajGrille maj = TypeMajGrille::cMajGabarits;
    if (d.AucuneCellule())
        return maj;
    // A step that leaves position and slices as they were keeps the cheaper refresh of the
    // templates; a new diagnosis is run only on a real change.
    if (!m->CoincideAvec(avant) || EnTableau(m->TranchesSelectionnees) != tranchesAvant)
        if (TActionneurGrilleDiagno* diag = ActionneurDiagno())
            maj = diag->RediagnostiquerMarqueur(retaille ? TypeRediagnostic::cRediagnosticRetaillage : TypeRediagnostic::cRediagnosticInchange,
                                                trancheQuittee);
    // Scrolling comes after the marker has changed, because DefilerDe lays the templates out again
    // from the marker.
    if (!d.EstDedans())
        DefilerDe(d.DeltaTranches, d.DeltaHoraires);
    return maj;
}

TypeDebordement TSXGrille::DeplacerMarqueur(TSXGabaritDeplacement* AGabarit, QPoint APoint, int32_t& ATrancheQuittee)
{
    ATrancheQuittee = -1;
    TMarqueur* m = AGabarit->GetMarqueur();
    TypeCelluleGrille c;
    // The offset of the grip inside the template is taken off, so the cell is that of the
    // template's own corner and not the one under the pointer. The marker's duration is passed so
    // that the whole block is taken into account.
    TypeDebordement d = PixelsEnCellule(APoint - QPoint(AGabarit->DeltaX(), AGabarit->DeltaY()), c, m->PositionFixe.Duree);
    if (d.AucuneCellule())
        return d;
    // Worked out on a copy and written to the marker only once the model accepts it, so a refusal
    // leaves nothing half changed.
    TypePosition p = m->PositionFixe;
    int32_t tranche = -1;
    FInfoGrille->DeplacerRect(c, p.Duree, p.Couloirs, tranche, p.HoraireDebut, p.Plage);
    if (!FInfoGrille->ValiderPosition(p, m->InfoCours)) {
        // Refused: nothing changes and nothing scrolls.
        return {DebordementAucuneCellule, DebordementAucuneCellule, false};
    }
    m->PositionFixe = p;
    const int32_t ancienne = AGabarit->Tranche();
    // The new row and day are kept even if the change of slice is blocked. Otherwise the old slice
    // is replaced by the new one, without doubling it: moving from 1 to 3 with {1, 3} selected
    // leaves {3}. ATrancheQuittee stays at -1 unless the model asks for a new diagnosis.
    if (tranche != ancienne && AGabarit->EstSelectionne()) {
        const TypeChangementTranche r = FInfoGrille->ValiderChangementTranche(p, ancienne, m, tranche);
        if (r != TypeChangementTranche::cTrancheBloquer) {
            m->TranchesSelectionnees.Enlever(ancienne);
            if (!m->TranchesSelectionnees.Contient(tranche))
                m->TranchesSelectionnees.Ajouter(tranche);
            AGabarit->ChangerTranche(tranche);
            if (r == TypeChangementTranche::cTrancheRediagnostiquer)
                ATrancheQuittee = ancienne;
        }
    }
    return d;
}

// Stretches the marker by the edge being pulled, within the template's own slice and day. The
// debordement is returned even when the new size is refused, so that, unlike a refused move, the
// drag can go on scrolling.
TypeDebordement TSXGrille::RetaillerMarqueur(TSXGabaritDeplacement* AGabarit, Qt::Edges ALibres, QPoint APoint)
{
    TMarqueur* m = AGabarit->GetMarqueur();
    const QRect r = AGabarit->RectReferenceCurseur();
    int32_t x = APoint.x(), y = APoint.y();
    // On the sides that are not free the pointer is held inside the reference rectangle, so that
    // overshooting there cannot act on the marker. An empty rectangle sets no limit.
    if (!r.isEmpty()) {
        if (!(ALibres & Qt::TopEdge))
            y = std::max(y, r.top());
        if (!(ALibres & Qt::BottomEdge))
            y = std::min(y, r.bottom());
        if (!(ALibres & Qt::LeftEdge))
            x = std::max(x, r.left());
        if (!(ALibres & Qt::RightEdge))
            x = std::min(x, r.right());
    }
    TypeCelluleGrille c;
    const TypeDebordement d = PixelsEnCellule(QPoint(x, y), c, 1);
    if (d.AucuneCellule())
        return d;
    TypeCelluleMaster cm;
    FInfoGrille->CelluleGrilleEnCelluleMaster(c, cm);
    // Past the template's slice or the marker's day the pointer stretches nothing.
    if (cm.Tranche != AGabarit->Tranche() || cm.Plage != m->PositionFixe.Plage)
        return d;
    TypePosition p = m->PositionFixe;
    const TypeListeCouloirs& couloirs = FInfoGrille->ListeCouloirs();
    const auto rang = size_t(c.CouloirGrille);
    switch (AGabarit->oBordRetaille()) {
    case Qt::LeftEdge:
        // The lane under the pointer is added and its left neighbour taken away, so one rule
        // serves both directions. With lanes 0, 1, 2 and the marker on {1, 2}, pulling to 0 gives
        // {0, 1, 2}, and coming back to 1 gives {1, 2}. The first lane has no neighbour to remove.
        if (rang < couloirs.size()) {
            p.Couloirs |= Couloir(couloirs[rang]);
            if (rang > 0)
                p.Couloirs &= ~Couloir(couloirs[rang - 1]);
        }
        break;
    case Qt::RightEdge:
        if (rang < couloirs.size()) {
            p.Couloirs |= Couloir(couloirs[rang]);
            if (rang + 1 < couloirs.size())
                p.Couloirs &= ~Couloir(couloirs[rang + 1]);
        }
        break;
    case Qt::TopEdge: {
        // The last row stays fixed while the start moves: from start 4 and duration 3 the end is
        // 6, and pulling to row 2 gives start 2, duration 5. A row past the end is ignored, so the
        // duration stays at 1 or more.
        const TypeHoraire fin = p.HoraireDebut + p.Duree - 1;
        if (cm.Horaire <= fin) {
            p.HoraireDebut = cm.Horaire;
            p.Duree = fin - cm.Horaire + 1;
        }
        break;
    }
    case Qt::BottomEdge:
        // The start stays fixed: with start 4, a pointer on row 6 gives duration 3. Rows above the
        // start are ignored, which keeps the duration at 1 or more.
        if (cm.Horaire >= p.HoraireDebut)
            p.Duree = cm.Horaire - p.HoraireDebut + 1;
        break;
    }
    // The resize check gets the new size with the slices now selected, while the marker keeps its
    // own fixed slices. Both checks must agree before the marker is touched.
    TypePosition selection = p;
    selection.Tranches = m->PositionSelectionnee().Tranches;
    if (FInfoGrille->ValiderPosition(p, m->InfoCours) && FInfoGrille->ValiderRetaillage(selection, m))
        m->PositionFixe = p;
    return d;
}

void TSXGrille::FinirGlisserGabarit(QPoint APoint)
{
    // The press and the drag are taken out of the members before the template is told, so that
    // anything run by FinirGlisser finds no drag in progress. If no drag had started, the press
    // was a simple click and nothing more is done.
    FGabaritPresse = 0;
    Possede<TDragGabarit> drag = std::move(FDragGabarit);
    if (!drag)
        return;
    // A template freed under the drag ends it as cancelled.
    if (TSXGabaritDeplacement* g = drag->Gabarit()) {
        g->FinirGlisser();
        ActualiserCurseur(ControleEn(APoint));
    }
}

// Makes this the privileged grid and, if the marker's day is not shown here, moves the marker to
// the first day that is: a marker on day 4 in a grid showing 0 and 1 goes to 0. With no day shown,
// the marker stays where it is.
void TSXGrille::ForcerPlageGabaritDeplacement()
{
    FMultiGrille->SetGrillePrivilegiee(this);
    TypeMajGrille maj = TypeMajGrille::cMajGabarits;
    if (TMarqueur* m = FInfoGrille->InfoCommune()->MarqueurDeplacement()) {
        const TypePlages& plages = FInfoGrille->Plages();
        if (!plages.empty() && std::find(plages.begin(), plages.end(), m->PositionFixe.Plage) == plages.end()) {
            m->PositionFixe.Plage = plages.front();
            if (TActionneurGrilleDiagno* d = ActionneurDiagno())
                maj = d->RediagnostiquerMarqueur(TypeRediagnostic::cRediagnosticInchange, -1);
        }
    }
    // The refresh is sent in the name of the first template when there is one, otherwise in the
    // name of the grid.
    TSXGabaritDeplacement* premier = FGabaritsDeplacement.empty() ? nullptr : FGabaritsDeplacement.front();
    FMultiGrille->Actualiser(maj, premier ? nullptr : this, premier);
}

void TSXGrille::ActualiserCurseur(const TSXControleGrille* AControle)
{
    const TypeCurseur n = AControle ? AControle->Curseur() : crDefaut;
    // Positive numbers are looked up among the shared cursors; the cross is Qt's own, and anything
    // else, such as having no control at all, returns to the inherited cursor.
    if (n > 0)
        setCursor(CurseurPartage(n));
    else if (n == crCroix)
        setCursor(Qt::CrossCursor);
    else
        unsetCursor();
}

void TSXGrille::Survoler(QPoint APoint, TypeEtatShift AShift)
{
    TEtatSourisGrilles& etat = EtatSouris();
    TypeCelluleGrille c;
    // Asks the geometry directly, so that hovering does not disturb the cell remembered for drags.
    const TypeDebordement d = FGeometrie.PixelsEnCellule(FGeometrie.oToggle(APoint), c, 0);
    if (FInfoGrille->EstVide() || d.AucuneCellule() || !d.EstDedans()) {
        FHint.clear();
        // Leaving the cells is reported once: the shared cell is emptied, and further moves
        // outside find it empty.
        if (!EstCelluleGrilleVide(etat.CelluleSurvolee)) {
            etat.CelluleSurvolee = CelluleGrilleVide();
            NotifierSurvolCellule(AShift, CelluleMasterVide());
        }
    } else if (!CellulesGrilleEgales(c, etat.CelluleSurvolee)) {
        // Subscribers are told and the hint is worked out only on entering another cell; within
        // the cell FHint is kept and simply shown at the new place.
        etat.CelluleSurvolee = c;
        TypeCelluleMaster m;
        FInfoGrille->CelluleGrilleEnCelluleMaster(c, m);
        NotifierSurvolCellule(AShift, m);
        FHint = ProposerHint(AShift, m);
    }
    if (!FHint.isEmpty())
        QToolTip::showText(mapToGlobal(APoint), FHint, this);
}

// Starts a zone selection and runs its first step at once, which decides whether the actor wants
// one. ADepart is the block under the press, or null on the bare grid.
void TSXGrille::CommencerSelectionZone(QPoint APoint, TypeEtatShift AShift, TInfoBloc* ADepart)
{
    FDepartSelectionZone = ADepart;
    // Shift and Alt together cancel each other, so the actor sees neither. The keys are kept as
    // they were at the press, and changing them during the drag has no effect.
    if ((AShift & ssShift) && (AShift & ssAlt))
        AShift &= TypeEtatShift(~(ssShift | ssAlt));
    FDragShiftState = AShift;
    FDragStart = APoint;
    FDragSeuil = 0;
    FCacheCelluleDrag = CelluleGrilleVide();
    FBoutonEnfonce = true;
    FDragging = TypeEtatZone::cZoneStart;
    Actualiser(GererSelectionZone(APoint, FDragShiftState), nullptr);
}

// Moves the second cell out of the band between two days, recognised by a row past the last one.
// Dragging from day 3 back into the band below day 1 gives the first row of day 2; dragging down
// into the band below the starting day gives that day's last row. The zone thus ends on a real
// row.
void TSXGrille::EnleverInterPlage(TypeCelluleMaster& ACellule1, TypeCelluleMaster& ACellule2) const
{
    if (ACellule2.Horaire <= FInfoGrille->HoraireFinGrille())
        return;
    if (ACellule2.Plage < ACellule1.Plage) {
        const auto& plages = FInfoGrille->Plages();
        const auto it = std::find(plages.begin(), plages.end(), ACellule2.Plage);
        if (it != plages.end() && it + 1 != plages.end())
            ACellule2.Plage = *(it + 1);
        ACellule2.Horaire = FInfoGrille->HoraireDebut();
    } else {
        ACellule2.Horaire = FInfoGrille->HoraireFinGrille();
    }
}

// One step of the zone selection, driven by FDragging. The start state asks the actor and becomes
// abort, extend, framed extend or end; the extend states follow the pointer, and the release sets
// one of the two end states for a last, final call. In the abort state every step does nothing
// until the release.
TypeMajGrille TSXGrille::GererSelectionZone(QPoint APoint, TypeEtatShift AShift)
{
    TActionneurGrille* a = Actionneur();
    if (!a)
        return TypeMajGrille::cMajAucune;
    if (FDragging == TypeEtatZone::cZoneAbort || FDragging == TypeEtatZone::cZoneAucune)
        return TypeMajGrille::cMajAucune;
    if (FDragging == TypeEtatZone::cZoneStart) {
        TypeCelluleGrille c;
        const TypeDebordement d = PixelsEnCellule(APoint, c, 1);
        if (d.AucuneCellule())
            return TypeMajGrille::cMajAucune;
        FInfoGrille->CelluleGrilleEnCelluleMaster(c, FCelluleZone1);
        // A press in the band between two days selects nothing, and the whole gesture is dropped.
        if (FCelluleZone1.Horaire > FInfoGrille->HoraireFinGrille()) {
            FCacheCelluleDrag = CelluleGrilleVide();
            FDragging = TypeEtatZone::cZoneAbort;
            return TypeMajGrille::cMajAucune;
        }
        FCelluleZone2 = FCelluleZone1;
        TypeModeSelectionZone mode = TypeModeSelectionZone::cZoneInactive;
        // If the press is not inside the cells, the mode stays inactive and the gesture is aborted
        // below without asking the actor.
        if (d.EstDedans()) {
            // The pointer must travel at least half a row, or the set threshold if larger: rows of
            // 30 pixels and a setting of 5 give 15.
            FDragSeuil = std::max(FOptions->Comportement.SeuilCoursManuel, FGeometrie.PixelsParHoraire() / 2);
            TypeCurseur curseur{};
            QString texte;
            mode = a->DemandeSelectionZone(AShift, FCelluleZone1, FDepartSelectionZone, curseur, FDragSeuil, texte);
            if (!texte.isEmpty())
                AfficherHintImmediat(texte);
        }
        switch (mode) {
        case TypeModeSelectionZone::cZoneInactive: FDragging = TypeEtatZone::cZoneAbort; return TypeMajGrille::cMajAucune;
        case TypeModeSelectionZone::cZoneActive: FDragging = TypeEtatZone::cZoneExtend; break;
        case TypeModeSelectionZone::cZoneActiveCadre: FDragging = TypeEtatZone::cZoneExtendCadre; break;
        // This mode goes directly to the end state, so the first step to pass the threshold is
        // already reported as final.
        case TypeModeSelectionZone::cZoneOnce: FDragging = TypeEtatZone::cZoneEnd; break;
        }
        return TypeMajGrille::cMajAucune;
    }
    // Released outside the grid: the point gives no usable cell, so the zone ends on the last one
    // reached, provided the threshold had been passed.
    if (FDragging == TypeEtatZone::cZoneEndAilleurs) {
        if (FDragSeuil != -1)
            return TypeMajGrille::cMajAucune;
    } else {
        // Until the threshold is passed, and for the last step, the remembered cell is dropped;
        // otherwise a move within the first cell, or a release in the cell last reported, would be
        // skipped as unchanged.
        if (FDragSeuil != -1 || FDragging == TypeEtatZone::cZoneEnd)
            FCacheCelluleDrag = CelluleGrilleVide();
        TypeCelluleGrille c;
        const TypeDebordement d = PixelsEnCellule(APoint, c, 1);
        if (d.AucuneCellule() || d.MemeCellule)
            return TypeMajGrille::cMajAucune;
        FInfoGrille->CelluleGrilleEnCelluleMaster(c, FCelluleZone2);
        FInfoGrille->InfoCommune()->NotifierEviterRect(QRect(mapToGlobal(FDragStart), mapToGlobal(APoint)).normalized());
        if (!d.EstDedans())
            DefilerDe(d.DeltaTranches, d.DeltaHoraires);
    }
    // The larger of the two distances counts: with a threshold of 15, a move of (10, 12) is still
    // a click and (3, 15) starts the zone. Then -1 marks it as passed, so coming back near the
    // start does not stop the selection.
    if (FDragSeuil != -1) {
        const QPoint delta = APoint - FDragStart;
        if (std::max(std::abs(delta.x()), std::abs(delta.y())) < FDragSeuil)
            return TypeMajGrille::cMajAucune;
        FDragSeuil = -1;
    }
    // The direction is taken after transposing, so the left and right bits refer to slices and the
    // top and bottom bits to rows in both orientations. An axis without movement sets no bit.
    const QPoint o = FGeometrie.oToggle(APoint - FDragStart);
    int32_t sens = 0;
    if (o.x() < 0)
        sens |= Qt::LeftEdge;
    if (o.x() > 0)
        sens |= Qt::RightEdge;
    if (o.y() < 0)
        sens |= Qt::TopEdge;
    if (o.y() > 0)
        sens |= Qt::BottomEdge;
    // Copies are corrected, so the members keep the cells as they were pointed at.
    TypeCelluleMaster c1 = FCelluleZone1, c2 = FCelluleZone2;
    EnleverInterPlage(c1, c2);
    const bool final = FDragging == TypeEtatZone::cZoneEnd || FDragging == TypeEtatZone::cZoneEndAilleurs;
    if (FDragging == TypeEtatZone::cZoneExtendCadre)
        update();
    return a->SelectionZone(final, c1, c2, sens);
}

// Ends the gesture on release. An aborted gesture just returns to the idle state; otherwise one
// final step is run with the keys held at the press.
void TSXGrille::FinirSelectionZone(QPoint APoint, bool ASurGrille)
{
    FBoutonEnfonce = false;
    FDepartSelectionZone = nullptr;
    FHintImmediat.reset();
    if (FDragging == TypeEtatZone::cZoneAbort || FDragging == TypeEtatZone::cZoneAucune) {
        FDragging = TypeEtatZone::cZoneAucune;
        return;
    }
    FDragging = ASurGrille ? TypeEtatZone::cZoneEnd : TypeEtatZone::cZoneEndAilleurs;
    const TypeMajGrille maj = GererSelectionZone(APoint, FDragShiftState);
    // Back to idle before the refresh, so that a repaint caused by it no longer draws the zone's
    // frame.
    FDragging = TypeEtatZone::cZoneAucune;
    update();
    FMultiGrille->Actualiser(maj, nullptr, nullptr);
}

void TSXGrille::mouseDoubleClickEvent(QMouseEvent* AEvenement)
{
    // A control hears the double-click as a press marked double; the bare grid as a press.
    const QPoint p = AEvenement->position().toPoint();
    const TypeEtatShift shift = EtatShift(AEvenement->modifiers(), AEvenement->buttons()) | ssDouble;
    if (TSXControleGrille* c = ControleEn(p))
        if (c->SourisEnfoncee(AEvenement->button(), TypeEtatShift(shift), p - c->Rect().topLeft()))
            return;
    mousePressEvent(AEvenement);
}

// The control under the pointer is asked first, with the point relative to its corner, and the
// press ends there if it accepts. On the bare grid a left press clears the selection. Alt without
// Shift marks exchangeable places if the actor can diagnose; any other left press starts a zone.
void TSXGrille::mousePressEvent(QMouseEvent* AEvenement)
{
    const QPoint p = AEvenement->position().toPoint();
    const TypeEtatShift shift = EtatShift(AEvenement->modifiers(), AEvenement->buttons());
    if (TSXControleGrille* c = ControleEn(p))
        if (c->SourisEnfoncee(AEvenement->button(), shift, p - c->Rect().topLeft()))
            return;
    setFocus();
    if (AEvenement->button() == Qt::LeftButton) {
        if (TActionneurGrilleSelec* s = ActionneurSelec()) {
            Actualiser(s->SelectionnerBloc(nullptr, false), nullptr);
            FMultiGrille->ViderExterne(false);
        }
    }
    if ((shift & ssAlt) && !(shift & ssShift) && ActionneurDiagno()) {
        TypeCelluleGrille c;
        if (FGeometrie.PixelsEnCellule(FGeometrie.oToggle(p), c, 0).EstDedans()) {
            TypeCelluleMaster m;
            FInfoGrille->CelluleGrilleEnCelluleMaster(c, m);
            FMultiGrille->MarquerPermutablesPlace(this, m, true);
        }
    } else if (AEvenement->button() == Qt::LeftButton) {
        CommencerSelectionZone(p, shift, nullptr);
    }
}

void TSXGrille::mouseMoveEvent(QMouseEvent* AEvenement)
{
    const QPoint p = AEvenement->position().toPoint();
    TEtatSourisGrilles& etat = EtatSouris();
    const QPoint global = mapToGlobal(p);
    // A move event at an unchanged screen point is dropped; without this, a repeated event would
    // run a drag or hover step again. The position is compared on screen because the grids share
    // it.
    if (global == etat.DernierePositionGrille)
        return;
    etat.DernierePositionGrille = global;
    const TypeEtatShift shift = EtatShift(AEvenement->modifiers(), AEvenement->buttons());
    if (FGabaritPresse != 0 && (AEvenement->buttons() & Qt::LeftButton)) {
        if (!FDragGabarit) {
            // Below Qt's drag distance the press may still turn out to be a click, so the template
            // is not picked up yet.
            if ((p - FPointPresse).manhattanLength() < QApplication::startDragDistance())
                return;
            auto* g = dynamic_cast<TSXGabaritDeplacement*>(ControleParNumero(FGabaritPresse));
            // The template was freed between press and move, so the press is forgotten.
            if (!g) {
                FGabaritPresse = 0;
                return;
            }
            g->CommencerGlisser();
            FDragGabarit = FairePossede<TDragGabarit>(this, FGabaritPresse);
        }
        // A refused step ends the drag here, and the later release then finds no press to finish.
        if (!FDragGabarit->Deplacer(p)) {
            FDragGabarit.reset();
            FGabaritPresse = 0;
            unsetCursor();
            return;
        }
        // The drag is tested again in case the step itself ended it.
        if (TSXControleGrille* g = FDragGabarit ? FDragGabarit->Gabarit() : nullptr)
            ActualiserCurseur(g);
        return;
    }
    if (FBoutonEnfonce && FDragging != TypeEtatZone::cZoneAucune) {
        FMultiGrille->Actualiser(GererSelectionZone(p, FDragShiftState), this, nullptr);
        return;
    }
    TSXControleGrille* c = ControleEn(p);
    if (c && AEvenement->buttons() == Qt::NoButton)
        c->SourisDeplacee(shift, p - c->Rect().topLeft());
    ActualiserCurseur(c);
    if (c) {
        const QString h = c->ProposerHint(shift, p - c->Rect().topLeft());
        // A control's hint takes precedence over the hint of the cell beneath it, and the hover
        // notice is then not run.
        if (!h.isEmpty()) {
            FHint = h;
            QToolTip::showText(global, FHint, this);
            return;
        }
    }
    Survoler(p, shift);
}

// A pressed template is dealt with before any zone. For a zone, a release outside the widget still
// ends it, but on the last cell reached instead of the one under the pointer.
void TSXGrille::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    if (AEvenement->button() == Qt::LeftButton && FGabaritPresse != 0) {
        FinirGlisserGabarit(AEvenement->position().toPoint());
        return;
    }
    if (AEvenement->button() != Qt::LeftButton || !FBoutonEnfonce)
        return;
    const QPoint p = AEvenement->position().toPoint();
    FinirSelectionZone(p, rect().contains(p));
}

void TSXGrille::wheelEvent(QWheelEvent* AEvenement)
{
    const Qt::KeyboardModifiers autres = AEvenement->modifiers() & ~Qt::ShiftModifier;
    // With another modifier or a button held the event is ignored, which lets Qt offer it to the
    // parent widget.
    if (autres != Qt::NoModifier || AEvenement->buttons() != Qt::NoButton) {
        AEvenement->ignore();
        return;
    }
    TEtatSourisGrilles& etat = EtatSouris();
    const int64_t maintenant = etat.Horloge ? etat.Horloge() : HorlogeGrilleMonotone();
    // Accepted before the delay is checked, so a step dropped for coming too soon does not scroll
    // the parent instead.
    AEvenement->accept();
    if (maintenant < etat.ProchaineMolette)
        return;
    const QPoint angle = AEvenement->angleDelta();
    // The horizontal angle is used when the vertical one is 0, as some platforms turn the wheel
    // sideways while Shift is held.
    const int32_t delta = angle.y() != 0 ? angle.y() : angle.x();
    if (std::abs(delta) < CranMolette)
        return;
    etat.ProchaineMolette = maintenant + IntervalleMolette;
    const bool shift = AEvenement->modifiers() & Qt::ShiftModifier;
    // A positive angle goes back towards the start: 120 gives -1 and -240 gives 2. Angles short of
    // a full notch were dropped above and are not added up.
    const int32_t crans = -delta / CranMolette;
    // Without Shift the wheel moves whatever runs down the screen: rows when slices are columns,
    // slices when slices are rows. Shift moves the other axis.
    if (shift == FGeometrie.TranchesVerticales())
        DefilerDe(crans, 0);
    else
        DefilerDe(0, crans);
}

// The menu is offered only on a cell. A control there has the last word, even if it has no menu;
// on the bare cell SurMenuContextuel may answer false to stop here, otherwise the provider is
// asked.
void TSXGrille::contextMenuEvent(QContextMenuEvent* AEvenement)
{
    TypeCelluleGrille c;
    const TypeDebordement d = FGeometrie.PixelsEnCellule(FGeometrie.oToggle(AEvenement->pos()), c, 0);
    if (FInfoGrille->EstVide() || d.AucuneCellule() || !d.EstDedans()) {
        AEvenement->accept();
        return;
    }
    AEvenement->accept();
    // A control under the pointer shows its own menu.
    if (TSXControleGrille* controle = ControleEn(AEvenement->pos())) {
        if (TSXPopupMenu* menu = controle->GetPopupMenu())
            menu->popup(AEvenement->globalPos());
        return;
    }
    FInfoGrille->CelluleGrilleEnCelluleMaster(c, FCellulePopup);
    if (SurMenuContextuel && !SurMenuContextuel(this, FCellulePopup, AEvenement->globalPos()))
        return;
    if (FFournisseurPopup)
        if (TSXPopupMenu* menu = FFournisseurPopup->GetPopupGrille(this, FCellulePopup))
            menu->popup(AEvenement->globalPos());
}

void TSXGrille::dragEnterEvent(QDragEnterEvent* AEvenement)
{
    // Qt sends moves and the drop only after the entry has been accepted, so entry applies the
    // same test as a move.
    dragMoveEvent(AEvenement);
}

void TSXGrille::dragMoveEvent(QDragMoveEvent* AEvenement)
{
    // The object travels as a pointer inside this application's own data class; a drag from
    // elsewhere fails the cast and is refused.
    const auto* donnees = dynamic_cast<const TMimeObjetGrille*>(AEvenement->mimeData());
    if (donnees && donnees->Objet() && FInfoGrille->EstAffectable(donnees->Objet()))
        AEvenement->acceptProposedAction();
    else
        AEvenement->ignore();
}

void TSXGrille::dropEvent(QDropEvent* AEvenement)
{
    const auto* donnees = dynamic_cast<const TMimeObjetGrille*>(AEvenement->mimeData());
    // Tested again at the drop, since the model may have changed since the last move.
    if (!donnees || !donnees->Objet() || !FInfoGrille->EstAffectable(donnees->Objet())) {
        AEvenement->ignore();
        return;
    }
    AEvenement->acceptProposedAction();
    FInfoGrille->Affecter(donnees->Objet());
    Actualiser(TypeMajGrille::cMajComplete, nullptr);
}

void TSXGrille::leaveEvent(QEvent*)
{
    TEtatSourisGrilles& etat = EtatSouris();
    // The shared cell is emptied so that coming back to the same cell is reported as a new entry.
    etat.CelluleSurvolee = CelluleGrilleVide();
    NotifierSurvolCellule(0, CelluleMasterVide());
}

// ---- painting

QColor TSXGrille::Couleur(TypeCouleurGrille ACouleur) const
{
    if (EstCouleurSysteme(ACouleur)) {
        // Highlight and button face follow this widget's palette, so they match its style; other
        // system codes are converted to a fixed colour.
        if (ACouleur == CouleurSystemeSurbrillance)
            return palette().color(QPalette::Highlight);
        if (ACouleur == CouleurSystemeFaceBouton)
            return palette().color(QPalette::Button);
        return QColorDeCouleur(CouleurVersRGB(ACouleur));
    }
    return QColorDeCouleur(ACouleur);
}

// Like the other drawing helpers here, takes a rectangle in the geometry's own orientation and
// transposes it just before painting. Callers therefore need no case for slices shown as rows.
void TSXGrille::oFillRect(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur) const
{
    const TypeRectPixels r = FGeometrie.oToggle(AoRect);
    if (!r.EstVide())
        APainter.fillRect(r.EnQRect(), Couleur(ACouleur));
}

void TSXGrille::oRectangleAplat(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur,
                                Qt::BrushStyle AStyle) const
{
    // Grown by one pixel on the far sides, before transposing so that the result is the same in
    // both orientations; a fill of a cell thus reaches under its closing lines.
    const TypeRectPixels r = FGeometrie.oToggle(TypeRectPixels{AoRect.Left, AoRect.Top, AoRect.Right + 1, AoRect.Bottom + 1});
    if (!r.EstVide())
        APainter.fillRect(r.EnQRect(), QBrush(Couleur(ACouleur), AStyle));
}

void TSXGrille::oCadre(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur, Qt::PenStyle AStyle) const
{
    APainter.save();
    QPen crayon(Couleur(ACouleur));
    crayon.setStyle(AStyle);
    APainter.setPen(crayon);
    APainter.setBrush(Qt::NoBrush);
    const TypeRectPixels r = FGeometrie.oToggle(AoRect);
    // A one-pixel pen draws the right and bottom sides of a QRect just outside it, so both sizes
    // are reduced by one to keep the frame within the rectangle.
    APainter.drawRect(QRect(r.Left, r.Top, r.Largeur() - 1, r.Hauteur() - 1));
    APainter.restore();
}

void TSXGrille::oLigne(QPainter& APainter, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2) const
{
    APainter.drawLine(FGeometrie.oToggle(QPoint(AX1, AY1)), FGeometrie.oToggle(QPoint(AX2, AY2)));
}

// AoRect shrinks by a pixel on each side per pass, and the caller gets back the inside of the
// frame: a thickness of 2 turns {0, 0, 20, 10} into {2, 2, 18, 8}. Drawing stops early if nothing
// is left.
void TSXGrille::oFrame3D(QPainter& APainter, TypeRectPixels& AoRect, TypeCouleurGrille AHaut, int32_t AEpaisseur,
                         TypeCouleurGrille ABas) const
{
    // On screen the top and left sides take the top colour; transposing keeps them together.
    for (int32_t i = 0; i < AEpaisseur && !AoRect.EstVide(); ++i) {
        const TypeRectPixels e = FGeometrie.oToggle(AoRect);
        APainter.fillRect(QRect(e.Left, e.Top, e.Largeur(), 1), Couleur(AHaut));
        APainter.fillRect(QRect(e.Left, e.Top, 1, e.Hauteur()), Couleur(AHaut));
        APainter.fillRect(QRect(e.Left, e.Bottom - 1, e.Largeur(), 1), Couleur(ABas));
        APainter.fillRect(QRect(e.Right - 1, e.Top, 1, e.Hauteur()), Couleur(ABas));
        AoRect = {AoRect.Left + 1, AoRect.Top + 1, AoRect.Right - 1, AoRect.Bottom - 1};
    }
}

// Draws one line of text, shrunk to fit if asked, and returns the point size used so that the
// caller can reuse it. The painter's font is the same after the call as before.
int32_t TSXGrille::oTextRect(QPainter& APainter, const TypeRectPixels& AoRect, const QString& ATexte, bool AAdapterPolice,
                             int32_t AMarge, Qt::Alignment AAlignV, Qt::Alignment AAlignH) const
{
    const TypeRectPixels r = FGeometrie.oToggle(AoRect);
    QFont police = APainter.font();
    const QFont avant = police;
    if (AAdapterPolice) {
        TypeOptionsGrillePaint p;
        FOptions->Paint(p);
        const QFontMetrics fm(police);
        const QSize texte(fm.horizontalAdvance(ATexte), fm.height());
        const QSize place(r.Largeur() - 2 * AMarge, r.Hauteur() - 2 * AMarge);
        const int32_t taille = TaillePoliceAdaptee(place, texte, police.pointSize(), p.MIN_TAILLE_POLICE_GRILLE);
        if (taille != police.pointSize() && taille > 0)
            police.setPointSize(taille);
        APainter.setFont(police);
    }
    const QFontMetrics fm(APainter.font());
    const int32_t l = fm.horizontalAdvance(ATexte), h = fm.height();
    int32_t x = r.Left, y = r.Top;
    // A text too long for its place starts at the near edge instead of running out on both sides:
    // 60 pixels centred in 40 would start at -10 and are moved to 0, so the beginning stays
    // readable and the clip cuts the end.
    if (AAlignH & Qt::AlignRight)
        x = std::max(r.Right - l, r.Left);
    else if (AAlignH & Qt::AlignHCenter)
        x = std::max((r.Left + r.Right - l) / 2, r.Left);
    if (AAlignV & Qt::AlignBottom)
        y = std::max(r.Bottom - h, r.Top);
    else if (AAlignV & Qt::AlignVCenter)
        y = std::max((r.Top + r.Bottom - h) / 2, r.Top);
    APainter.save();
    APainter.setClipRect(r.EnQRect(), Qt::IntersectClip);
    // drawText expects the baseline, not the top of the text, hence the ascent.
    APainter.drawText(QPoint(x, y + fm.ascent()), ATexte);
    APainter.restore();
    // Read before the old font is put back, otherwise the answer would be the caller's own size.
    const int32_t utilisee = APainter.font().pointSize();
    APainter.setFont(avant);
    return utilisee;
}

void TSXGrille::GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const
{
    ACouleurs.clear();
    TypeOptionsGrillePaint p;
    FOptions->Paint(p);
    // A code of -1, or one beyond the configured fills, leaves the list empty and the cell
    // unmarked; with a single fill, only code 0 paints.
    if (ACodeIndispo >= 0 && ACodeIndispo < int32_t(p.COULEURS_INDISPOS.size()))
        ACouleurs.push_back(p.COULEURS_INDISPOS[size_t(ACodeIndispo)]);
}

void TSXGrille::oPaintCellule(QPainter& APainter, const TypeRectPixels& AoRect, const TypeCelluleMaster& ACellule)
{
    TypeCouleursIndispo aplats;
    GetCouleurIndispo(FInfoGrille->GetIndispo(ACellule), aplats);
    for (const TypeAplat& a : aplats)
        oRectangleAplat(APainter, AoRect, a.Couleur, a.Style);
    TypeOptionsGrillePaint p;
    FOptions->Paint(p);
    // The dotted frame is drawn for the one cell recorded in the multi-grid, and left out if it
    // would have the colour of the background. The theme is read from FOptions, not Options(), so
    // it cannot change halfway through the cells.
    if (FOptions->Theme() == TypeThemeGrille::cThemePermutation && FMultiGrille
        && CellulesMasterEgales(ACellule, FMultiGrille->CellulePermutable) && p.CELLULE_PERMUTABLE != p.COULEUR_FOND_GRILLE)
        oCadre(APainter, {AoRect.Left + 2, AoRect.Top + 2, AoRect.Right - 2, AoRect.Bottom - 2}, p.CELLULE_PERMUTABLE, Qt::DotLine);
}

void TSXGrille::resizeEvent(QResizeEvent*)
{
    // A resize changes places only; blocks and controls are kept and laid out anew.
    Disposer();
}

void TSXGrille::paintEvent(QPaintEvent*)
{
    // A pending rebuild is served before any painter is opened, because it destroys and makes the
    // controls that would be painted. This event then draws nothing, and the refresh asked for
    // during the rebuild brings the next one.
    if (FMarqueeAReconstruire != TypeReconstruction::cReconstruireInutile) {
        ServirReconstruction();
        return;
    }
    QPainter painter(this);
    PeindreGrille(painter);
    for (auto& c : FControles)
        c->Peindre(painter);
}

void TSXGrille::PeindreGrille(QPainter& APainter)
{
    TypeOptionsGrillePaint p;
    // Options() and not FOptions: this brings the theme in line with the move state before colours
    // are read for the whole picture.
    Options().Paint(p);
    const TGeometrieGrille& g = FGeometrie;
    const TypeRectPixels zone = g.oRectGrille();
    APainter.fillRect(rect(), Couleur(p.COULEUR_FOND_PANEL));
    oFillRect(APainter, zone, p.COULEUR_FOND_GRILLE);
    PeindreLegendes(APainter);
    const int32_t nH = FInfoGrille->GetNbHoraires();
    // Without usable slices or rows only backgrounds and legends are drawn; the divisions by the
    // row count below depend on this exit.
    if (g.PixelsParTranche() <= 0 || nH <= 0)
        return;

    bool partielHaut = false, partielBas = false;
    FInfoGrille->HorairesSontPartiels(partielHaut, partielBas);
    int32_t m = 0;
    QPoint marges;
    // With margins on, the diagnosis is drawn inside a border of m pixels: for m = 4 the offsets
    // are 10 and 2. With margins off, m stays 0 and the diagnosis fills the cell.
    if (FOptions->Diagnostic.AVEC_MARGE_DIAGNOSTIC) {
        m = g.MargeDiagnostic();
        marges = QPoint(2 * m + m / 2, m / 2);
    }
    AvantPeindreCellules(APainter);
    const int32_t premiere = g.PlageScroll() * nH + g.HoraireScroll();
    const int32_t derniereTranche = g.DerniereTrancheVisible();
    const int32_t nbCouloirs = int32_t(FInfoGrille->ListeCouloirs().size());
    for (int32_t i = 0; i < g.NbHorairesVisibles(); ++i) {
        // The running row number is split back into day and row: with 10 rows a day and a first
        // row of 8, step 3 is 11, that is day 1, row 1.
        const int32_t plage = (premiere + i) / nH, horaire = (premiere + i) % nH;
        if (plage >= FInfoGrille->GetNbPlages())
            break;
        for (int32_t t = g.TrancheScroll(); t <= derniereTranche; ++t)
            for (int32_t c = 0; c < nbCouloirs; ++c) {
                const TypeCelluleGrille cg = CelluleGrille(t, plage, c, horaire);
                TypeRectPixels r = g.CelluleEnPixels(cg, true);
                TypeCelluleMaster cm;
                FInfoGrille->CelluleGrilleEnCelluleMaster(cg, cm);
                PreparerCellule(cm, cg, r);
                oPaintCellule(APainter, r, cm);
                if (EstEnDeplacement() && FInfoGrille->TrancheConcerneeDiagnostic(cm.Tranche)) {
                    r = {r.Left + m, r.Top + m, r.Right - m, r.Bottom - m};
                    PeindreDiagnosticCellule(APainter, r, marges, cm);
                }
            }
    }
    // One closing call with an empty rectangle and an empty cell follows the last cell, even if no
    // cell was diagnosed, so an implementation must accept both.
    PeindreDiagnosticCellule(APainter, {}, marges, CelluleMasterVide());
    ApresPeindreCellules(APainter);

    // Slice lines.
    APainter.setPen(Couleur(p.COULEUR_LIGNES_GRILLE));
    // One more than the last visible slice, to draw the line that closes it.
    for (int32_t t = g.TrancheScroll(); t <= derniereTranche + 1; ++t) {
        const int32_t x = g.TrancheEnPixels(t);
        oLigne(APainter, x, zone.Top, x, zone.Bottom - 1);
    }
    // During a move without margins the minor lines take the main line colour; otherwise they keep
    // their own.
    const TypeCouleurGrille secondaire = EstEnDeplacement() && m == 0 ? p.COULEUR_LIGNES_GRILLE : p.COULEUR_LIGNES_GRILLE_SECONDAIRE;

    // Row lines by their role in the day.
    int32_t basDerniere = zone.Top;
    for (int32_t i = 0; i < g.NbHorairesVisibles(); ++i) {
        const int32_t plage = (premiere + i) / nH, horaire = (premiere + i) % nH;
        if (plage >= FInfoGrille->GetNbPlages())
            break;
        const int32_t y = g.HoraireEnPixels(plage, horaire);
        if (y > zone.Bottom)
            break;
        // Remembers where the last drawn row ends, for the empty strip filled after the loop.
        basDerniere = y + g.PixelsParHoraire();
        const TypeInfoHoraire info = FInfoGrille->GetInfoHoraireGrille(horaire);
        switch (info.RoleSequence) {
        // A day starts with a band in the panel colour above its first row, cut to the grid area:
        // a row at 200 with a band of 6 fills from 194 to 200.
        case TypeRoleSequence::cSequenceDebutPlage: {
            const int32_t haut = std::max(zone.Top, y - g.EpaisseurSeparateur());
            const int32_t bas = std::min(y, zone.Bottom);
            if (bas > haut)
                oFillRect(APainter, {zone.Left - 1, haut, zone.Right + 1, bas}, p.COULEUR_FOND_PANEL);
            QPen crayon(Couleur(p.COULEUR_LIGNES_GRILLE));
            // The line above the band closes the previous day, so the first visible row has none.
            // Dashes show that a day is cut: at this line if rows are missing at the end, at the
            // next one if they are missing at the start.
            if (i > 0) {
                crayon.setStyle(partielBas ? Qt::DashLine : Qt::SolidLine);
                APainter.setPen(crayon);
                oLigne(APainter, zone.Left, haut, zone.Right - 1, haut);
            }
            crayon.setStyle(partielHaut ? Qt::DashLine : Qt::SolidLine);
            APainter.setPen(crayon);
            oLigne(APainter, zone.Left, y, zone.Right - 1, y);
            APainter.setPen(Couleur(p.COULEUR_LIGNES_GRILLE));
            break;
        }
        case TypeRoleSequence::cSequenceDebut:
            APainter.setPen(Couleur(p.COULEUR_LIGNES_GRILLE));
            oLigne(APainter, zone.Left, y, zone.Right - 1, y);
            break;
        case TypeRoleSequence::cSequenceMoitie:
        case TypeRoleSequence::cSequenceAutre: {
            const bool moitie = info.RoleSequence == TypeRoleSequence::cSequenceMoitie;
            const int32_t proportion = moitie ? FOptions->Taille.PROPORTION_LIGNES_GRILLE : FOptions->Taille.PROPORTION_LIGNES_GRILLE_SECONDAIRE;
            APainter.setPen(Couleur(moitie ? p.COULEUR_LIGNES_GRILLE : secondaire));
            // Half of what the line leaves free, on each side: a slice of 200 pixels and a
            // proportion of 60 give 20 percent, or 40 pixels, so the line runs from x + 40 to x +
            // 159. The halving is in whole numbers, so 75 gives 12 percent.
            const int32_t libre = int32_t(std::lround(g.PixelsParTranche() * ((100 - proportion) / 2) / 100.0));
            for (int32_t t = g.TrancheScroll(); t <= derniereTranche; ++t) {
                const int32_t x = g.TrancheEnPixels(t);
                oLigne(APainter, x + libre, y, x + g.PixelsParTranche() - libre - 1, y);
            }
            break;
        }
        }
    }
    // When the rows end above the bottom of the area, the rest is covered in the panel colour,
    // which also hides the slice lines drawn across it, and a line closes the last row.
    if (basDerniere < zone.Bottom) {
        oFillRect(APainter, {zone.Left, basDerniere, zone.Right + 1, zone.Bottom}, p.COULEUR_FOND_PANEL);
        oLigne(APainter, zone.Left, basDerniere, zone.Right - 1, basDerniere);
    }

    // The frame appears once the pointer has passed the threshold, when FDragSeuil is -1, so a
    // simple click shows none.
    if (FDragging == TypeEtatZone::cZoneExtendCadre && FDragSeuil <= 0) {
        TypeCelluleGrille c1, c2;
        if (FInfoGrille->CelluleMasterEnCelluleGrille(FCelluleZone1, c1) && FInfoGrille->CelluleMasterEnCelluleGrille(FCelluleZone2, c2)) {
            const TypeRectPixels r1 = g.CelluleEnPixels(c1, true), r2 = g.CelluleEnPixels(c2, true);
            // The smallest rectangle around both cells, taken side by side with min and max
            // because the zone may have been drawn in any direction.
            const TypeRectPixels r{std::min(r1.Left, r2.Left), std::min(r1.Top, r2.Top), std::max(r1.Right, r2.Right),
                                   std::max(r1.Bottom, r2.Bottom)};
            oCadre(APainter, r, 0x0000FF, Qt::DotLine);
        }
    }
}

} // namespace orv
