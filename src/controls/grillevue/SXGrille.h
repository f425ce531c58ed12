#pragma once
// TSXGrille: the widget that shows one timetable grid: a legend band along each axis, the cells
// (one column or row per slice, one row per hour step of each day, each cell split in lanes),
// and over them the light controls it owns (course blocks, break lines) painted in its own pass.
// It keeps no timetable data: it reads its model (TInfoGrille, owned), hands clicks and zones to
// the model's controller and passes the refresh code the controller answers to its multi-grid,
// which refreshes every grid of the screen. Geometry is computed in oriented terms and
// transposed at the canvas when slices are rows (the o... drawing operations).
//
// Actions started in a mouse handler end in a posted message (TEvenementMessageGrille 2035),
// handled once the handler returned, so that no control is freed inside its own handler.
//
//   auto* g = test::CreerEnfant<TSXGrille>(parent, true, FairePossede<TRangeurBlocsParCliques>(),
//                                          FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
//   g->Reconstruire();
//
// Threads: the user-interface thread only.
//
// Working on the grid:
// The grid view's interactive pieces in `controls/grillevue`, and the decisions behind them:
//
// - **Dragging a template stays in the program.** No system drag and drop: the grid that received
//   the press keeps the pointer (Qt's implicit grab while a button is held), and once the pointer
//   has moved `QApplication::startDragDistance()` the drag (`TDragGabarit`) begins; every move is
//   then a drag step of the template's own grid (`GlisserGabarit`), even over the template or the
//   grid's scroll bars. A click that does not move never starts a drag, so a click on a stretch edge
//   does not place the course. The drag names its template by serial number: a template freed under
//   it ends the drag as cancelled.
//
// - **Cursors** are the numbers of `CurseursApplication.h`; the grid shows a positive number as the
//   shared registered cursor of that index (`CurseurPartage`, `controls/listes`), which is why the
//   grid view links the list library.
//
// - **The template refresh codes** (`cMajGabarits`, `cMajGabaritsEtFond`) lay the templates out
//   again in every grid of the multi-grid (`ActualiserGabarits`), so a template follows its marker
//   at each drag step.
//
// - **Skinned scroll bars** are child `QScrollBar`s made and freed with the need (and made again
//   across when the orientation turns). Qt counts the page inside the range, so a bar's maximum is
//   the rows (or slices) less the page: its end is the last allowed first row. Positions set by the
//   grid are set with the bar's signals blocked, so that they never scroll a second time.
//
// - **The expanded view's model class** is the source model's factory
//   (`GetClasseInfoGrilleVueOnglets`, a `TFabriqueInfoGrille`) called on the expanded view's common
//   information; an answer that is not a `TInfoGrilleVueOnglets` is refused. The model owns that
//   common information through a base laid before `TInfoGrille`, so the common information outlives
//   the model's own teardown. The grid is of the source grid's class through the virtual
//   `CreerGrilleSemblable`. The popup supplier's expanding item uses `CreerGrilleVueOnglets` unless
//   given a factory of its own.

#include "controls/grillevue/ControleGrille.h"
#include "controls/grillevue/GeometrieGrille.h"

#include "controls/grillemodele/ActionneurGrille.h"
#include "controls/grillemodele/CelluleGrille.h"
#include "controls/grillemodele/MajGrille.h"
#include "controls/grillemodele/OptionsGrille.h"

#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TActionneurGrilleDiagno;
class TDragGabarit;
class TActionneurGrilleSelec;
class TInfoBloc;
class TInfoGrille;
class TMarqueur;
class TSXHint;
class TPlaceurLegende;
class TPlaceurLegendeActive;
class TRangeurBlocs;
class TSXBloc;
class TSXGabarit;
class TSXGabaritDeplacement;
class TSXGabaritMeilleurePlace;
class TSXGroupeOnglets;
struct IFournisseurPopupGrille;
class TSXMultiGrille;
class TSaisieHeure;
struct TEtatSourisGrilles;
struct TypePosition;

// The messages a grid posts to itself.
inline constexpr uint32_t WM_GRILLE_ACTUALISER = 2035;
inline constexpr uint32_t WM_GRILLE_PLACER = 2057;
inline constexpr uint32_t WM_GRILLE_VALIDER_LIBELLE = 2068;

// More blocks than this to arrange show the wait cursor.
inline constexpr int32_t SeuilCurseurAttenteRangement = 500;

enum class TypeReconstruction : uint8_t {
    cReconstruireInutile,
    cReconstruireSimple,
    cReconstruireSortirDiag,
    cReconstruireEtRediagnostiquer
};

// What the scroll bars show, handed to a derived grid that has them: the first slice and the
// number of slices (0: no bar), the bar's thickness, the rows of every day with the separators'
// allowance (0: no bar), and the first row shown (day and row of the day).
struct TypeAscenseursGrille
{
    int32_t TrancheScroll = 0;
    int32_t NbTranches = 0;
    int32_t Epaisseur = 0;
    int32_t NbHoraires = 0;
    int32_t HoraireScroll = 0;
    int32_t PlageScroll = 0;
    friend bool operator==(const TypeAscenseursGrille&, const TypeAscenseursGrille&) = default;
};

enum class TypeEtatZone : uint8_t { cZoneAucune, cZoneStart, cZoneExtend, cZoneExtendCadre, cZoneEnd, cZoneEndAilleurs, cZoneAbort };

class TSXGrille : public QWidget
{
public:
    TSXGrille(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
              Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille, Possede<TInfoGrille> AInfoGrille);
    ~TSXGrille() override;

    // A grid of this grid's own class (the expanded view of a tab group is made so), a child of
    // AParent that owns it.
    virtual TSXGrille* CreerGrilleSemblable(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                                            Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                            Possede<TInfoGrille> AInfoGrille) const;

    // The serial number of the next grid control.
    static uint64_t NumeroSuivant();

    TInfoGrille& InfoGrille() const { return *FInfoGrille; }
    TRangeurBlocs& Rangeur() const { return *FRangeur; }
    // The options with their theme settled (a permutation theme without permutable blocks left
    // goes back to the standard theme).
    TOptionsGrille& Options();
    void SetOptions(Possede<TOptionsGrille> AOptions);
    TSXMultiGrille* MultiGrille() const { return FMultiGrille; }
    // Called by the multi-grid only.
    void SetMultiGrille(TSXMultiGrille* AMultiGrille) { FMultiGrille = AMultiGrille; }
    void OublierMultiGrille();
    const TGeometrieGrille& Geometrie() const { return FGeometrie; }
    TEtatSourisGrilles& EtatSouris() const;

    TActionneurGrille* Actionneur() const;
    TActionneurGrilleSelec* ActionneurSelec() const;
    TActionneurGrilleDiagno* ActionneurDiagno() const;
    // A course is being moved: its common information holds a move marker.
    bool EstEnDeplacement() const;
    // This grid shows a move template.
    bool AvecGabaritDeplacement() const { return !FGabaritsDeplacement.empty(); }
    bool PresenceBlocsPermutables() const;
    int64_t MarquesPermutationTouchees() const { return FMarquesPermutationTouchees; }
    void SetMarquesPermutationTouchees(int64_t AValeur) { FMarquesPermutationTouchees = AValeur; }

    bool TranchesVerticales() const { return FGeometrie.TranchesVerticales(); }
    void SetTranchesVerticales(bool AValeur);

    // ---- layout and geometry
    void Disposer();
    // The cell area in client coordinates.
    QRect RectGrilleEcran() const;
    QRect oEcran(const TypeRectPixels& AoRect) const { return FGeometrie.oToggle(AoRect).EnQRect(); }
    // The display cell under a client point.
    TypeDebordement PixelsEnCellule(QPoint APoint, TypeCelluleGrille& ACellule, int32_t ADuree);
    TypeRectPixels oBlocEnPixels(const TypePosition& APosition, int32_t ATranche, TypePresenceBlocGrille& APresence) const;

    // ---- controls
    const std::vector<Possede<TSXControleGrille>>& Controles() const { return FControles; }
    TSXControleGrille* ControleParNumero(uint64_t ANumero) const;
    // The control on top at a client point, none when the point is on bare cells.
    TSXControleGrille* ControleEn(QPoint APoint) const;
    TSXControleGrille* AjouterControle(Possede<TSXControleGrille> AControle);
    // A block control, inside a tab group or alone (AGroupe none).
    virtual Possede<TSXBloc> CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe);
    // The control of a group of tabs of the layout.
    virtual Possede<TSXGroupeOnglets> CreerGroupeOnglets(int32_t ANumeroGroupe);
    // Brings the move and best-place templates in step with the markers of the common part:
    // one template per slice concerned, made, moved or removed.
    virtual void ActualiserGabarits();
    // A move template for a slice.
    virtual Possede<TSXGabaritDeplacement> CreerGabaritDeplacement(int32_t ATranche, TypeCouleurGrille ACouleurActif,
                                                                         TypeCouleurGrille ACouleurPassif);
    virtual TypeCouleurGrille GetCouleurMeilleurePlace(const TMarqueur* AMarqueur) const;
    // Puts a control on top of the others.
    void AmenerDevant(const TSXControleGrille* AControle);
    const std::vector<TSXGabaritDeplacement*>& GabaritsDeplacement() const { return FGabaritsDeplacement; }
    const std::vector<TSXGabaritMeilleurePlace*>& GabaritsMeilleurePlace() const { return FGabaritsMeilleurePlace; }
    // Brings the tabs holding marked blocks to the front; every group makes its blocks again when
    // that changed something. Answers whether it did.
    bool MontrerSelectionOnglets();
    virtual void CreerLignesHoraires();
    void DetruireControles();
    // Takes a control off the grid: freed at once, or, while a drag postpones destructions,
    // kept (no longer painted nor hit) until the next deferred refresh frees it.
    void RetirerControle(const TSXControleGrille* AControle);
    // A template drag begins: removed controls wait until its refreshes are handled.
    void CommencerDestructionDifferee();
    bool DestructionDiffereeEnCours() const { return FDestructionDifferee != nullptr; }
    // The postponed controls go to the list that the next deferred refresh or placing frees.
    void PreparerDestructionDifferee();
    // Controls waiting to be freed, in both lists.
    int32_t NbControlesEnAttenteDeDestruction() const;
    void CreerControles();
    void RetaillerControles(bool ATous);
    void InvalidateAvecEnfants() { update(); }

    // ---- rebuilding
    void RangerBlocs();
    void Reconstruire();
    // Called by screens once their size changed: a move that started on this grid is left (an
    // unplaced course is evaluated again everywhere), otherwise the grid is rebuilt.
    void ApresRedimensionnement();
    // Asks a rebuild at the next paint: a plain one, or with a moved course shown, leaving the
    // diagnosis, or diagnosing the moved course again when another existing course changed.
    void MarquerAReconstruire(uint32_t ACoursModifie = 0);
    TypeReconstruction AReconstruire() const { return FMarqueeAReconstruire; }
    void AnnulerReconstruction() { FMarqueeAReconstruire = TypeReconstruction::cReconstruireInutile; }
    void PreparerGrilleVide();
    std::function<void(TSXGrille*)> SurReconstruire;

    // ---- scrolling
    virtual bool DefilerVers(int32_t ATranche, int32_t APlage, int32_t AHoraire);
    bool DefilerDe(int32_t ADeltaTranches, int32_t ADeltaHoraires);
    bool RendreVisiblePosition(const TypePosition& APosition);
    bool RendreVisibleBlocsMarques(TypeMarquesBloc AMarques);
    // Shows a block control's position, when its block is still in the model.
    bool RendreVisibleBloc(const TSXBloc* ABloc);
    // Shows the move marker's selected position when the model has one and AMarqueur is none or
    // that marker.
    bool RecentrerSurGabarit(const TMarqueur* AMarqueur);
    // Hands the scroll bars their values (none on an axis not asked).
    void MettreAJourAscenseurs(bool AAvecTranches, bool AAvecHoraires);

    // ---- interaction
    virtual QString ProposerHint(TypeEtatShift AShift, const TypeCelluleMaster& ACellule) const;
    virtual void NotifierSurvolCellule(TypeEtatShift AShift, const TypeCelluleMaster& ACellule);
    QString HintCourant() const { return FHint; }
    // Shows a rounded hint at once beside the pointer, in place of the former one.
    void AfficherHintImmediat(const QString& ATexte);
    TSXHint* HintImmediat() const { return FHintImmediat.get(); }
    // While above zero the grid does not take the focus when the pointer enters it.
    void LaisserFocusOnEnter(bool AValeur);
    int32_t FocusOnEnter() const { return FFocusOnEnter; }

    // ---- legends
    // Both legend placers make their labels again, but AExcepte; counted for the tests.
    void RetaillerLegendes(const TPlaceurLegende* AExcepte = nullptr);
    int32_t NbRecreationsLegendes() const { return FNbRecreationsLegendes; }
    TPlaceurLegendeActive& PlaceurHoraire() const { return *FPlaceurHoraire; }
    TPlaceurLegendeActive& PlaceurTranche() const { return *FPlaceurTranche; }
    // Opens the time editor over the label of an hour boundary, as a double-click on the label
    // does; none when that label is not made or cannot be edited.
    TSaisieHeure* EditerLibelleHoraire(int32_t AHoraire);
    // The time editor open on the grid, none.
    TSaisieHeure* EditeurHoraire() const;
    // Posts the commit of an edited label (WM_GRILLE_VALIDER_LIBELLE) for a placer of this grid.
    void PosterValiderLibelle(const TPlaceurLegendeActive* APlaceur);
    // Posts WM_GRILLE_ACTUALISER for a control (0: the grid itself).
    void PosterActualiser(TypeMajGrille AMaj, uint64_t ANumeroSender);
    // Posts WM_GRILLE_PLACER: the moved course is placed on that slice of its template (-1: on
    // every selected slice), asking a confirmation when told.
    void PosterPlacer(int32_t ATranche, bool AConfirmationObligatoire);
    // ---- dragging a move template
    // A press grabbed a template: its drag begins once the pointer moves past the drag distance.
    void PreparerGlisserGabarit(TSXGabaritDeplacement* AGabarit, QPoint APoint);
    // The drag in progress, none.
    TDragGabarit* DragGabarit() const { return FDragGabarit.get(); }
    // One step of a template's drag to a client point: stretches the marker's edge when the
    // template shows a stretch cursor, moves it otherwise, diagnoses it again when it changed and
    // scrolls when the point left the cells; answers the refresh code.
    TypeMajGrille GlisserGabarit(TSXGabaritDeplacement* AGabarit, QPoint APoint);
    // The grid becomes the privileged one; a moved course on a day this grid does not show is
    // brought to its first day, and every grid is refreshed.
    void ForcerPlageGabaritDeplacement();
    // Forgets the last cell hit while dragging, so that the next one counts as new.
    void ViderCacheDrag() { FCacheCelluleDrag = CelluleGrilleVide(); }
    // A press passed on by a control: starts a zone from the block the press fell on.
    void CommencerSelectionZone(QPoint APoint, TypeEtatShift AShift, TInfoBloc* ADepart);
    TypeEtatZone EtatZone() const { return FDragging; }
    int32_t SeuilDrag() const { return FDragSeuil; }
    const TypeCelluleMaster& CelluleZone1() const { return FCelluleZone1; }
    const TypeCelluleMaster& CelluleZone2() const { return FCelluleZone2; }
    const TypeCelluleMaster& CellulePopup() const { return FCellulePopup; }
    // The supplier of the context menus of cells, tab groups, selections and templates; none.
    IFournisseurPopupGrille* FournisseurPopup() const { return FFournisseurPopup.get(); }
    void SetFournisseurPopup(IPtr<IFournisseurPopupGrille> AFournisseur);
    // Asked before a context menu opens on a cell; the menu stays closed when it answers false.
    std::function<bool(TSXGrille*, const TypeCelluleMaster&, QPoint)> SurMenuContextuel;

    // ---- painting (oriented rectangles)
    QColor Couleur(TypeCouleurGrille ACouleur) const;
    void oFillRect(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur) const;
    void oRectangleAplat(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur, Qt::BrushStyle AStyle) const;
    void oCadre(QPainter& APainter, const TypeRectPixels& AoRect, TypeCouleurGrille ACouleur, Qt::PenStyle AStyle) const;
    void oLigne(QPainter& APainter, int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2) const;
    // A 3-D frame of AEpaisseur pixels inside the rectangle, which it shrinks.
    void oFrame3D(QPainter& APainter, TypeRectPixels& AoRect, TypeCouleurGrille AHaut, int32_t AEpaisseur, TypeCouleurGrille ABas) const;
    // Writes a text in an oriented rectangle, fitting the font when asked; answers the point size used.
    int32_t oTextRect(QPainter& APainter, const TypeRectPixels& AoRect, const QString& ATexte, bool AAdapterPolice,
                      int32_t AMarge, Qt::Alignment AAlignV, Qt::Alignment AAlignH) const;
    virtual void GetCouleurIndispo(int32_t ACodeIndispo, TypeCouleursIndispo& ACouleurs) const;
    virtual void oPaintCellule(QPainter& APainter, const TypeRectPixels& AoRect, const TypeCelluleMaster& ACellule);

protected:
    // The skinned grid sets its scroll bars here; the base has none.
    virtual void AjusterAscenseurs(const TypeAscenseursGrille&) {}
    virtual void AvantPeindreCellules(QPainter&) {}
    virtual void PreparerCellule(const TypeCelluleMaster&, const TypeCelluleGrille&, const TypeRectPixels&) {}
    virtual void ApresPeindreCellules(QPainter&) {}
    virtual void PeindreDiagnosticCellule(QPainter&, const TypeRectPixels&, QPoint, const TypeCelluleMaster&) {}
    // The extents the legends ask for, in oriented terms.
    virtual void TextExtentLegendes(QSize& AoTranche, QSize& AoHoraire);
    // The labels draw the legends' texts; derived grids may paint more in the bands.
    virtual void PeindreLegendes(QPainter&) {}

    bool event(QEvent* AEvenement) override;
    void paintEvent(QPaintEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseDoubleClickEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;
    void wheelEvent(QWheelEvent* AEvenement) override;
    void contextMenuEvent(QContextMenuEvent* AEvenement) override;
    // An object dragged from elsewhere (TMimeObjetGrille) is accepted when the model can take
    // it, and handed to the model on the drop.
    void dragEnterEvent(QDragEnterEvent* AEvenement) override;
    void dragMoveEvent(QDragMoveEvent* AEvenement) override;
    void dropEvent(QDropEvent* AEvenement) override;
    void leaveEvent(QEvent* AEvenement) override;
    void enterEvent(QEnterEvent* AEvenement) override;

private:
    // Keeps the templates of a list that still show the marker, lays them out again, removes the
    // others; answers the slices that have none yet.
    template<typename T>
    std::vector<int32_t> SynchroniserGabarits(const TMarqueur* AMarqueur, std::vector<T*>& AListe);
    void PeindreGrille(QPainter& APainter);
    void ServirReconstruction();
    TypeMajGrille GererSelectionZone(QPoint APoint, TypeEtatShift AShift);
    void EnleverInterPlage(TypeCelluleMaster& ACellule1, TypeCelluleMaster& ACellule2) const;
    void FinirSelectionZone(QPoint APoint, bool ASurGrille);
    void Actualiser(TypeMajGrille AMaj, TSXControleGrille* ASender);
    void ServirPlacer(int32_t ATranche, bool AConfirmationObligatoire);
    void Survoler(QPoint APoint, TypeEtatShift AShift);
    void CreerLegendes(const TPlaceurLegende* AExcepte);
    // The marker follows the pointer (less the grab offset) to a cell the model accepts.
    // ATrancheQuittee receives a slice the selection left when the model asks for a new diagnosis.
    TypeDebordement DeplacerMarqueur(TSXGabaritDeplacement* AGabarit, QPoint APoint, int32_t& ATrancheQuittee);
    // The marker's edge being stretched follows the pointer, held inside the template's bounds
    // but toward the free screen sides, within the template's slice and the marker's day.
    TypeDebordement RetaillerMarqueur(TSXGabaritDeplacement* AGabarit, Qt::Edges ALibres, QPoint APoint);
    void FinirGlisserGabarit(QPoint APoint);
    // Shows the cursor of the control under a point.
    void ActualiserCurseur(const TSXControleGrille* AControle);

    Possede<TInfoGrille> FInfoGrille;
    Possede<TOptionsGrille> FOptions;
    Possede<TRangeurBlocs> FRangeur;
    Possede<TSXMultiGrille> FMultiGrillePrivee;
    TSXMultiGrille* FMultiGrille = nullptr;
    TGeometrieGrille FGeometrie;
    std::vector<Possede<TSXControleGrille>> FControles;
    // The templates among the controls.
    std::vector<TSXGabaritDeplacement*> FGabaritsDeplacement;
    std::vector<TSXGabaritMeilleurePlace*> FGabaritsMeilleurePlace;
    using TypeListeControles = std::vector<Possede<TSXControleGrille>>;
    // Controls removed during a template drag, and those handed to the next deferred refresh.
    Possede<TypeListeControles> FDestructionDifferee;
    Possede<TypeListeControles> FAttenteDestruction;
    TypeReconstruction FMarqueeAReconstruire = TypeReconstruction::cReconstruireInutile;
    int64_t FMarquesPermutationTouchees = 0;
    QString FHint;
    int32_t FFocusOnEnter = 0;
    int32_t FNbRecreationsLegendes = 0;
    Possede<TSXHint> FHintImmediat;
    IPtr<IFournisseurPopupGrille> FFournisseurPopup;
    Possede<TPlaceurLegendeActive> FPlaceurHoraire;
    Possede<TPlaceurLegendeActive> FPlaceurTranche;

    // template drag: the template pressed (by number), where, and the drag once begun
    uint64_t FGabaritPresse = 0;
    QPoint FPointPresse;
    Possede<TDragGabarit> FDragGabarit;

    // zone selection
    TypeEtatZone FDragging = TypeEtatZone::cZoneAucune;
    TypeEtatShift FDragShiftState = 0;
    QPoint FDragStart;
    int32_t FDragSeuil = 0;
    bool FBoutonEnfonce = false;
    TInfoBloc* FDepartSelectionZone = nullptr;
    TypeCelluleGrille FCacheCelluleDrag = CelluleGrilleVide();
    TypeCelluleMaster FCelluleZone1 = CelluleMasterVide();
    TypeCelluleMaster FCelluleZone2 = CelluleMasterVide();
    TypeCelluleMaster FCellulePopup = CelluleMasterVide();
};

// The keys of a mouse or wheel event as the controllers read them.
TypeEtatShift EtatShift(Qt::KeyboardModifiers AModificateurs, Qt::MouseButtons ABoutons);

} // namespace orv
