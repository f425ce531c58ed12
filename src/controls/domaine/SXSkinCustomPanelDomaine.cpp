/*
 * Draws a row of equal-width week cells and turns mouse input into changes of the editor's
 * selection or period starts. Geometry rests on one cell width, worked out from the widget's width
 * and the number of weeks; hit tests, repaints and drawing all read it, and 0 switches them off. A
 * press saves the selection and sets the anchor, each move to another cell recomputes the
 * selection from that saved set, and the release computes it a last time and raises the
 * post-change event. The results go straight into the editor's fields, so this code also updates
 * the months and repaints the cells itself. Painting gives each cell a background and then at most
 * one mark. The hover hint is a separate window shown by a timer.
 */
#include "controls/domaine/SXSkinCustomPanelDomaine.h"

#include "controls/domaine/MarquesCellulesDomaine.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SelectionDomaine.h"
#include "controls/listes/Fantome.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t NoirMarque = 0x00000000;
constexpr int32_t BlancMarque = 0x00FFFFFF;
constexpr int32_t RougeMarque = 0x000000FF;
constexpr int32_t CouleurBleu = 0x00FF0000;
constexpr int32_t CouleurVoeu = 0x0000CC00;
constexpr int32_t CouleurPlaceLibre = 0x00C9FFC9;
// The desktop's highlight of a raised edge.
constexpr int32_t CouleurEclairage = 0x00FFFFFF;

// Colours here keep red in the low byte, so 0x000000FF is red, while a QRgb would read it as blue.
// Every pen and fill colour has to pass through this conversion.
QColor Qc(int32_t ACouleur)
{
    return QColorDeCouleur(ACouleur);
}

// A frame of width 1 inside the outline: light top-left and dark bottom-right for a raised cell.
void Cadre3D(QPainter& APeintre, const QRect& ARect, int32_t AHautGauche, int32_t ABasDroite)
{
    const QRect R = ARect.adjusted(1, 1, -2, -2);
    // The inset takes 3 pixels off each dimension, so a cell 3 pixels wide or high has no room for
    // a frame and a 4-pixel one is the smallest that gets it.
    if (R.width() <= 0 || R.height() <= 0)
        return;
    APeintre.setPen(Qc(AHautGauche));
    APeintre.drawLine(R.topLeft(), R.topRight());
    APeintre.drawLine(R.topLeft(), R.bottomLeft());
    APeintre.setPen(Qc(ABasDroite));
    APeintre.drawLine(R.bottomLeft(), R.bottomRight());
    APeintre.drawLine(R.topRight(), R.bottomRight());
}

// The cell filled and outlined, its right and bottom edges on the last pixel of the cell.
void Rectangle(QPainter& APeintre, const QRect& ARect, int32_t AFond, int32_t AContour)
{
    APeintre.fillRect(ARect, Qc(AFond));
    APeintre.setPen(Qc(AContour));
    APeintre.setBrush(Qt::NoBrush);
    // With a 1-pixel pen drawRect covers one pixel more than the rectangle's width: a cell 10 wide
    // is passed as 9 and painted on columns 0 to 9. Without the reduction the outline would spill
    // onto the next cell.
    APeintre.drawRect(ARect.adjusted(0, 0, -1, -1));
}

// How long the pointer rests on a cell before its hint shows.
constexpr int DelaiFantomeMs = 400;

// Alt is left out on purpose of the four states: the press handler tests it apart, and only in the
// mode that gives it a meaning.
TypeEtatTouchesDomaine EtatTouches(Qt::KeyboardModifiers AModificateurs)
{
    const bool LShift = AModificateurs & Qt::ShiftModifier;
    const bool LCtrl = AModificateurs & Qt::ControlModifier;
    if (LShift && LCtrl)
        return TypeEtatTouchesDomaine::ShiftCtrl;
    if (LShift)
        return TypeEtatTouchesDomaine::Shift;
    if (LCtrl)
        return TypeEtatTouchesDomaine::Ctrl;
    return TypeEtatTouchesDomaine::Aucune;
}

} // namespace

TSXSkinCustomPanelDomaine::TSXSkinCustomPanelDomaine(TSXSkinCustomDomaine& ADomainePere)
    : TOzMPanel(&ADomainePere), FDomainePere(ADomainePere)
{
    SetDisabledColor(QColor());
    SetBevelOuter(TBevelCut::bvNone);
    QFont LPolice(QStringLiteral("Arial"));
    LPolice.setPointSize(7);
    setFont(LPolice);
    // Without tracking, Qt sends move events only while a button is held, and neither the hover
    // event nor the hint would work.
    setMouseTracking(true);
    // This image is both the fallback when a padlock variant cannot be loaded and the switch that
    // lets padlocks be drawn at all.
    FImageCadenas = DonnerImageDepuisCache(QStringLiteral("VerrouPeriodeActiveGris"));
}

TSXSkinCustomPanelDomaine::~TSXSkinCustomPanelDomaine()
{
    CacherFantome();
}

// The width depends on the widget's width and on the number of weeks, so a change of either must
// run this again. One pixel is set aside because week 1 starts at x = 1. For 52 weeks, a width of
// 521 gives 520 / 52 = 10; a width of 500 gives 499 / 52 = 9 and leaves the remainder blank on the
// right.
void TSXSkinCustomPanelDomaine::RecalculerLargeurRectangle()
{
    // A row narrower than its weeks gives 0: no cell, no week under the pointer.
    FLargeurRectangle = std::max(0, (width() - 1) / FDomainePere.NombreSemaines());
    update();
}

void TSXSkinCustomPanelDomaine::resizeEvent(QResizeEvent* AEvenement)
{
    TOzMPanel::resizeEvent(AEvenement);
    RecalculerLargeurRectangle();
}

// Gives -1 only when no cell exists; otherwise an abscissa beyond either end is brought back to
// week 1 or to the last week. A caller that must tell inside from outside asks DansCellules first.
// With cells 10 wide, x = 25 gives 25 / 10 + 1 = 3.
int32_t TSXSkinCustomPanelDomaine::SemaineEnX(int32_t AX) const
{
    if (FLargeurRectangle <= 0)
        return -1;
    // Division truncates toward zero as the cells count from 1; a negative abscissa gives week 1.
    return std::clamp(AX / FLargeurRectangle + 1, 1, FDomainePere.NombreSemaines());
}

// With cells 10 wide, week 3 covers x = 21 to 30 over the full height. A week out of range gives
// the nearest end cell, and without cells the rectangle is empty, which leaves a union unchanged.
QRect TSXSkinCustomPanelDomaine::RectSemaine(int32_t ASemaine) const
{
    if (FLargeurRectangle <= 0)
        return {};
    const int32_t LSemaine = std::clamp(ASemaine, 1, FDomainePere.NombreSemaines());
    return QRect((LSemaine - 1) * FLargeurRectangle + 1, 0, FLargeurRectangle, height());
}

bool TSXSkinCustomPanelDomaine::DansCellules(const QPoint& APoint) const
{
    return FLargeurRectangle > 0 && APoint.x() >= 1 &&
           APoint.x() <= FDomainePere.NombreSemaines() * FLargeurRectangle + 1 && APoint.y() >= 0 &&
           APoint.y() <= height();
}

// Repaints one span from the first to the last week of the set, gaps included: weeks 3 and 40
// repaint everything between them. An empty set has no ends to span and is turned away first.
void TSXSkinCustomPanelDomaine::InvaliderSemaines(const TypeDomaine& ADomaine)
{
    if (ADomaine.EstVide() || FLargeurRectangle <= 0)
        return;
    update(RectSemaine(int32_t(ADomaine.PremiereSemaine())).united(RectSemaine(int32_t(ADomaine.DerniereSemaine()))));
}

// Outside a drag the abscissa passes unchanged. The inner max keeps the bounds in order, as
// std::clamp requires: a 1-pixel cell would otherwise have a right limit one below its left limit.
int32_t TSXSkinCustomPanelDomaine::XConfine(int32_t AX) const
{
    return FDragging ? std::clamp(AX, FConfinementGauche, std::max(FConfinementGauche, FConfinementDroite)) : AX;
}

// The new selection comes from the saved set, the anchor, the mask and the target week, never from
// the selection now shown, so successive moves of a drag do not pile up. It raises no event; the
// mouse handlers do that around it.
void TSXSkinCustomPanelDomaine::ModifierSelection(int32_t ASemaine, TypeEtatTouchesDomaine ATouches)
{
    // The previous target is read before it is overwritten, because its cell has to be repainted
    // too when the drag turns back.
    const int32_t LAncienneDrag = FSemaineDrag;
    FSemaineDrag = ASemaine;
    TypeEntreeSelectionDomaine LEntree;
    LEntree.Mode = FDomainePere.FModeEdition;
    LEntree.Touches = ATouches;
    LEntree.Sauve = FDomaineSauve;
    LEntree.Masque = FDomainePere.FMaskDomaine;
    // The weeks become unsigned here; a negative one would turn into a huge number, so it is
    // raised to 0 first.
    LEntree.Ancre = uint32_t(std::max(0, FSemaine0));
    LEntree.Semaine = uint32_t(std::max(0, ASemaine));
    LEntree.ParRemplacement = FDomainePere.FClicAvecAltSurDomaine;
    const TypeResultatSelectionDomaine LResultat = CalculerSelectionDomaine(LEntree);
    FDomainePere.FDomaineSaisi = LResultat.Selection;
    // The fields are written directly, so the months must be derived here to stay in step with the
    // weeks. The first day is needed because it decides which month each week belongs to.
    FDomainePere.FMoisSaisi = LResultat.Selection.MoisComplets(FDomainePere.FPremierJour);

    QRect LZone;
    if (LResultat.Premiere > 0)
        LZone = RectSemaine(int32_t(LResultat.Premiere)).united(RectSemaine(int32_t(LResultat.Derniere)));
    if (LAncienneDrag > 0)
        LZone = LZone.united(RectSemaine(LAncienneDrag));
    // A replacing change can clear weeks far from the pointer, so the whole span of the saved
    // selection is repainted as well.
    if (FDomainePere.FClicAvecAltSurDomaine && !FDomaineSauve.EstVide())
        LZone = LZone.united(RectSemaine(int32_t(FDomaineSauve.PremiereSemaine())))
                    .united(RectSemaine(int32_t(FDomaineSauve.DerniereSemaine())));
    if (!LZone.isEmpty())
        update(LZone);
}

void TSXSkinCustomPanelDomaine::mousePressEvent(QMouseEvent* AEvenement)
{
    // A press first ends the in-place input in progress anywhere, and does nothing else.
    if (TerminerSaisieDynamique(false))
        return;
    const TypeModeEditionCustomDomaine LMode = FDomainePere.FModeEdition;
    // Period, frequency and month modes have no selection to drag. Period mode acts on release and
    // on double-click, frequency mode on double-click.
    if (LMode == TypeModeEditionCustomDomaine::mePeriode || LMode == TypeModeEditionCustomDomaine::meFrequence ||
        LMode == TypeModeEditionCustomDomaine::meMois)
        return;
    TOzMPanel::mousePressEvent(AEvenement);
    if (AEvenement->button() != Qt::LeftButton)
        return;
    const Qt::KeyboardModifiers LModificateurs = AEvenement->modifiers();
    // Both flags stay set through the whole drag and are cleared at the end of the release, so
    // every recomputation in between treats the change as a replacement.
    if (LMode == TypeModeEditionCustomDomaine::meDomainePlusAlt && (LModificateurs & Qt::AltModifier)) {
        FDomainePere.FClicAvecAltSurDomaine = true;
        FDomainePere.FModifDomaineParRemplacement = true;
    }
    const TypeEtatTouchesDomaine LTouches = EtatTouches(LModificateurs);
    const bool LShiftSeul = LTouches == TypeEtatTouchesDomaine::Shift;
    // Consecutive Shift-clicks of a list re-apply to the set saved at the first of them.
    if (!LShiftSeul || (LMode == TypeModeEditionCustomDomaine::meDomaineCommeListe && !FAncienShift))
        FDomaineSauve = FDomainePere.FDomaineSaisi;
    // Unlike LShiftSeul this is also true for Shift with Ctrl. It limits the drag to one cell and
    // is what the next press finds in FAncienShift.
    const bool LShift = LModificateurs & Qt::ShiftModifier;
    const int32_t LSemaine = SemaineEnX(int32_t(AEvenement->position().x()));
    if (LSemaine >= 1) {
        // Shift alone keeps the anchor: a click on week 5 and then a Shift-click on week 9 pass
        // anchor 5 and target 9.
        if (!LShiftSeul)
            FSemaine0 = LSemaine;
        // A press on a week outside the mask moves the anchor but raises no event and starts no
        // drag.
        if (SemaineDans(FDomainePere.FMaskDomaine, LSemaine)) {
            if (FDomainePere.OnClick)
                FDomainePere.OnClick(FDomainePere);
            // Raised before the selection is touched, so the handler still reads the old one.
            if (FDomainePere.SurPreModificationDomaine)
                FDomainePere.SurPreModificationDomaine(FDomainePere);
            FDragging = true;
            if (!FDomainePere.FWithDrag || LShift) {
                const QRect LCellule = RectSemaine(LSemaine);
                FConfinementGauche = LCellule.left();
                // The 2 is taken off so that SemaineEnX stays in the cell. With cells 10 wide,
                // week 2 starts at 11 and the limit is 11 + 10 - 2 = 19, which gives week 2, while
                // 20 would give week 3.
                FConfinementDroite = LCellule.left() + LCellule.width() - 2;
            } else {
                FConfinementGauche = 1;
                // The same margin at the end of the row: 52 cells of 10 give 519, and 519 / 10 + 1
                // = 52.
                FConfinementDroite = FDomainePere.NombreSemaines() * FLargeurRectangle + 1 - 2;
            }
            ModifierSelection(LSemaine, LTouches);
        }
    }
    FAncienShift = LShift;
}

// A drag and a plain hover take separate paths, and both act only when the week changes, not at
// every pixel. The hover reports -1 once when the pointer leaves the cells.
void TSXSkinCustomPanelDomaine::mouseMoveEvent(QMouseEvent* AEvenement)
{
    TOzMPanel::mouseMoveEvent(AEvenement);
    if (AEvenement->buttons() & Qt::RightButton)
        return;
    const QPoint LPoint = AEvenement->position().toPoint();
    if (FDragging && (AEvenement->buttons() & Qt::LeftButton)) {
        const int32_t LSemaine = SemaineEnX(XConfine(LPoint.x()));
        if (LSemaine >= 1 && LSemaine != FSemaineDrag) {
            ModifierSelection(LSemaine, EtatTouches(AEvenement->modifiers()));
            if (FDomainePere.SurCelluleMouseMove)
                FDomainePere.SurCelluleMouseMove(FDomainePere, LSemaine);
            if (FDomainePere.FCellHint && FDomainePere.SurAccederInfoFantome)
                AfficherFantome(LSemaine);
        }
        return;
    }
    if (FDragging)
        return;
    const int32_t LSemaine = DansCellules(LPoint) ? SemaineEnX(LPoint.x()) : -1;
    if (LSemaine == FSemaineMove)
        return;
    FSemaineMove = LSemaine;
    if (FDomainePere.SurCelluleMouseMove)
        FDomainePere.SurCelluleMouseMove(FDomainePere, LSemaine);
    if (FDomainePere.FCellHint && FDomainePere.SurAccederInfoFantome) {
        if (LSemaine == -1)
            CacherFantome();
        else
            AfficherFantome(LSemaine);
    }
}

void TSXSkinCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    // The limits apply only while FDragging is set, so the week must be worked out before the drag
    // is ended below.
    const int32_t LSemaine = SemaineEnX(XConfine(int32_t(AEvenement->position().x())));
    if (FDomainePere.FModeEdition == TypeModeEditionCustomDomaine::mePeriode && LSemaine >= 1 &&
        FDomainePere.SurSelectionPeriode)
        FDomainePere.SurSelectionPeriode(FDomainePere, LSemaine);
    // Forgetting the hovered week makes the next move report its cell and prepare its hint again,
    // even if the pointer has not left it.
    FSemaineMove = -1;
    CacherFantome();
    if (FDragging) {
        FDomainePere.FDomaineSaisi = FDomaineSauve;
        FDomainePere.FMoisSaisi = FDomaineSauve.MoisComplets(FDomainePere.FPremierJour);
        // The final result uses the keys held at release, which may differ from those of the press
        // or of the last move.
        ModifierSelection(LSemaine, EtatTouches(AEvenement->modifiers()));
        // Cleared before the handler runs: if it opens a window, moves that reach the row
        // meanwhile count as hovering and do not extend the finished drag.
        FDragging = false;
        // The handler may open a window that changes the hint switch; it is put back after.
        const bool LCellHint = FDomainePere.FCellHint;
        if (FDomainePere.SurPostModificationDomaine)
            FDomainePere.SurPostModificationDomaine(FDomainePere);
        FDomainePere.FCellHint = LCellHint;
    }
    // Cleared only after the handler, which can therefore still tell that Alt was held and that
    // the change is a replacement.
    FDomainePere.FClicAvecAltSurDomaine = false;
    FDomainePere.FModifDomaineParRemplacement = false;
    TOzMPanel::mouseReleaseEvent(AEvenement);
}

// In period mode a double-click toggles a period start; in frequency mode it is handed to the
// owner. In the selection modes neither branch applies and it counts only as a second press.
void TSXSkinCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* AEvenement)
{
    const int32_t LSemaine = SemaineEnX(int32_t(AEvenement->position().x()));
    TSXSkinCustomDomaine& LPere = FDomainePere;
    if (LSemaine >= 1 && LPere.FModeEdition == TypeModeEditionCustomDomaine::mePeriode) {
        CacherFantome();
        FSemaineMove = -1;
        // Week 1 always starts the first period: it is neither created nor removed.
        if (LSemaine != 1) {
            // The change is made on a copy because the writer ignores a value equal to the current
            // one; altering the field first would lose the repaint.
            TypeDomaine LPeriodes = LPere.FDomainePeriodes;
            if (SemaineDans(LPeriodes, LSemaine)) {
                if (LPere.FSuppressionPeriodeSurDblClick &&
                    (!LPere.SurRequeteSuppressionPeriode || LPere.SurRequeteSuppressionPeriode(LPere, LSemaine))) {
                    // The removal event comes before the set changes, so the handler still finds
                    // the period there. The creation event below comes after, when the new period
                    // is already in the set.
                    if (LPere.SurSuppressionPeriode)
                        LPere.SurSuppressionPeriode(LPere, LSemaine, true);
                    // A week's bit has the week's own number: week 5 is 1 << 5 = 32, with no shift
                    // by one.
                    LPeriodes.FValeur &= ~(uint64_t(1) << LSemaine);
                    LPere.SetDomainePeriodes(LPeriodes);
                }
            } else if (!LPere.SurRequeteCreationPeriode || LPere.SurRequeteCreationPeriode(LPere, LSemaine)) {
                LPeriodes.Ajouter(uint32_t(LSemaine));
                LPere.SetDomainePeriodes(LPeriodes);
                if (LPere.SurCreationPeriode)
                    LPere.SurCreationPeriode(LPere, LSemaine);
            }
            LPere.update();
            update();
            if (LPere.SurPostModificationDomaine)
                LPere.SurPostModificationDomaine(LPere);
        }
    } else if (LSemaine >= 1 && LPere.FModeEdition == TypeModeEditionCustomDomaine::meFrequence && LPere.OnDblClick) {
        LPere.OnDblClick(LPere, LSemaine);
    }
    // The second press of a double-click is a press as well.
    mousePressEvent(AEvenement);
}

void TSXSkinCustomPanelDomaine::leaveEvent(QEvent* AEvenement)
{
    TOzMPanel::leaveEvent(AEvenement);
    CacherFantome();
    // A drag goes on while the pointer is outside the widget, so it must not be reset here. The
    // second test avoids reporting -1 twice when the pointer had already left the cells.
    if (!FDragging && FSemaineMove != -1) {
        FSemaineMove = -1;
        if (FDomainePere.SurCelluleMouseMove)
            FDomainePere.SurCelluleMouseMove(FDomainePere, -1);
    }
}

bool TSXSkinCustomPanelDomaine::CadenasAAfficher(int32_t ASemaine) const
{
    return FDomainePere.GetSouhaiteAfficherCadenas() && !FImageCadenas.isNull() &&
           SemaineDans(FDomainePere.FDomaineVerrouille, ASemaine);
}

void TSXSkinCustomPanelDomaine::DessinerCadenas(QPainter& APeintre, const QRect& ARect, bool AAuCoin, bool AGris)
{
    const QImage& LRessource = DonnerImageDepuisCache(AGris ? QStringLiteral("VerrouPeriodeActiveGris")
                                                            : QStringLiteral("VerrouPeriodeActiveBlanc"));
    const QImage& LImage = LRessource.isNull() ? FImageCadenas : LRessource;
    QPoint LPosition = ARect.topLeft();
    // In the corner the padlock leaves room for a number or a letter. Otherwise it is centred
    // along each dimension where it fits: an image 8 wide in a cell 12 wide moves 2 to the right,
    // and a larger one stays at the edge.
    if (AAuCoin) {
        const int LDecalage = ARect.height() > 20 ? 2 : 1;
        LPosition += QPoint(LDecalage, LDecalage);
    } else {
        if (LImage.width() < ARect.width())
            LPosition.rx() += (ARect.width() - LImage.width()) / 2;
        if (LImage.height() < ARect.height())
            LPosition.ry() += (ARect.height() - LImage.height()) / 2;
    }
    APeintre.drawImage(LPosition, LImage);
}

void TSXSkinCustomPanelDomaine::paintEvent(QPaintEvent* AEvenement)
{
    TOzMPanel::paintEvent(AEvenement);
    if (FLargeurRectangle <= 0)
        return;
    QPainter LPeintre(this);
    // The colours are worked out once per paint for the whole row and indexed by the week number
    // itself, so the list needs an entry for the last week and its entry 0 is not read here.
    const std::vector<int32_t> LCouleursPeriodes = CouleursPeriodesDomaine(FDomainePere);
    for (int32_t LSemaine = 1; LSemaine <= FDomainePere.NombreSemaines(); ++LSemaine) {
        const QRect LRect = RectSemaine(LSemaine);
        // The test is one pixel wider than the cell because text marks are laid out in a rectangle
        // extended by that pixel.
        if (!AEvenement->region().intersects(LRect.adjusted(0, 0, 1, 1)))
            continue;
        int32_t LCouleurPeriode = LCouleursPeriodes[size_t(LSemaine)];
        DessinerCellule(LPeintre, LSemaine, LRect, LCouleurPeriode);
    }
}

// Works from back to front: background, hatching, free-place fill, frame, then a single mark.
// LFond must hold the colour really painted when the mark is drawn, since text and crosses take
// their contrast from it.
void TSXSkinCustomPanelDomaine::DessinerCellule(QPainter& APeintre, int32_t ASemaine, const QRect& ARect,
                                                 int32_t& ACouleurPeriode)
{
    const TSXSkinCustomDomaine& P = FDomainePere;
    const TypeModeEditionCustomDomaine LMode = P.FModeEdition;
    const bool LPeriodes =
        LMode == TypeModeEditionCustomDomaine::mePeriode || LMode == TypeModeEditionCustomDomaine::meFrequence;
    const bool LMois = LMode == TypeModeEditionCustomDomaine::meMois;
    const bool LActif = P.isEnabled();
    const bool LMasquee = SemaineDans(P.FMaskDomaine, ASemaine);
    // A cell is dimmed when its week is outside the mask, when the editor is disabled or in month
    // mode, but only if GriserSiInerte is on. Gr then lightens each colour given to it.
    const bool LInerte = P.FGriserSiInerte && !(LMasquee && LActif && !LMois);
    auto Gr = [LInerte](int32_t ACouleur) { return EclaircirCouleur(LInerte, CouleurVersRGB(ACouleur)); };
    const bool LSelectionnee = SemaineDans(P.FDomaineSaisi, ASemaine) && !LMois;
    const bool LRect3d = (P.FOptions & Ocd_Rect3d) && !LMois;
    const int32_t LContour = Gr(NoirMarque);
    const bool LCadenasDu = CadenasAAfficher(ASemaine);
    int32_t LFond = 0;

    if (P.FAvecCouleursParametrables) {
        if (LPeriodes)
            LFond = ACouleurPeriode;
        else if (LSelectionnee)
            LFond = P.SurCouleurCelluleActive ? P.SurCouleurCelluleActive(*this, ASemaine) : P.FCouleurSelection;
        else
            LFond = P.SurCouleurCelluleInerte ? P.SurCouleurCelluleInerte(*this, ASemaine) : Gr(P.FCouleurNonSelection);
        Rectangle(APeintre, ARect, CouleurVersRGB(LFond), LContour);
        if (LSelectionnee && LRect3d)
            Cadre3D(APeintre, ARect, Gr(CouleurEclairage), Gr(NoirMarque));
        if (LCadenasDu)
            DessinerCadenas(APeintre, ARect, false, false);
        // With owner colours the cell ends here: it shows no number and no mark, only its fill,
        // frame and padlock.
        return;
    }

    if (LActif) {
        int32_t LHautGauche = BlancMarque;
        int32_t LBasDroite = BlancMarque;
        // Period and selected cells get a light top-left edge and look raised; the others get the
        // two colours swapped and look sunken.
        if (LPeriodes || LSelectionnee) {
            LFond = LPeriodes ? ACouleurPeriode : CouleurVersRGB(P.FCouleurSelection);
            LHautGauche = Gr(CouleurEclairage);
            LBasDroite = Gr(NoirMarque);
        } else {
            LFond = SemaineDans(P.FDomaineFond, ASemaine) ? Gr(P.FCouleurFond) : Gr(P.FCouleurNonSelection);
            LHautGauche = Gr(NoirMarque);
            LBasDroite = Gr(CouleurEclairage);
        }
        Rectangle(APeintre, ARect, LFond, LContour);
        if (SemaineDans(P.FDomaineGrise, ASemaine)) {
            // 45-degree hatching every 4 pixels, kept inside the cell.
            APeintre.save();
            APeintre.setClipRect(ARect);
            APeintre.setPen(Qc(LContour));
            // Starting one height to the left lets the first strokes reach the upper left corner.
            // The clip set above cuts what falls outside the cell.
            for (int LDecalage = -ARect.height(); LDecalage < ARect.width(); LDecalage += 4)
                APeintre.drawLine(ARect.left() + LDecalage, ARect.bottom(),
                                  ARect.left() + LDecalage + ARect.height(), ARect.top());
            APeintre.restore();
        }
        // Drawn after the hatching and so covers it, one pixel in to spare the outline. A selected
        // week keeps its selection colour instead.
        if (!LSelectionnee && SemaineDans(P.FDomainePlaceLibre, ASemaine))
            Rectangle(APeintre, ARect.adjusted(1, 1, -1, -1), CouleurPlaceLibre, CouleurPlaceLibre);
        if (LMasquee && LRect3d)
            Cadre3D(APeintre, ARect, LHautGauche, LBasDroite);
    } else {
        // A disabled editor shows every cell in the unselected colour, without selection or frame;
        // marks are still drawn over it.
        LFond = Gr(P.FCouleurNonSelection);
        Rectangle(APeintre, ARect, LFond, LContour);
    }

    const TypeDescriptionMarque LMarque = DecrireMarqueCellule(FDomainePere, ASemaine, LCadenasDu, ARect.width(),
                                                               QFontMetrics(font()));
    const QRect LEtendue = ARect.adjusted(0, 0, 1, 1);
    const QFont LPolice = font();
    switch (LMarque.Marque) {
    case TypeMarqueCellule::Aucune:
        break;
    case TypeMarqueCellule::Ferie: {
        if (LCadenasDu)
            DessinerCadenas(APeintre, ARect, true, LSelectionnee);
        QFont LFerie = LPolice;
        // The letter's font follows the cell width: Arial Black from 10 pixels, plain Arial at the
        // row's size at exactly 9, and one point smaller, but at least 1, below that.
        if (ARect.width() >= 10) {
            LFerie.setFamily(QStringLiteral("Arial Black"));
        } else {
            LFerie.setFamily(QStringLiteral("Arial"));
            if (ARect.width() != 9)
                LFerie.setPointSize(std::max(1, LPolice.pointSize() - 1));
        }
        LFerie.setBold(LFerie.bold() || P.FFerieGrasBarre);
        LFerie.setStrikeOut(P.FFerieGrasBarre);
        int32_t LCouleur = P.FCouleurPoliceFerie;
        // The contrast treatment adjusts the chosen colour to the background, the matching one
        // ignores it and takes the background's text colour, and any other value leaves it as set.
        if (P.FTraitementCouleurPoliceFerie == TTraitementCouleur::Tc_Contrastee)
            LCouleur = CouleurContrastee(LCouleur, LFond);
        else if (P.FTraitementCouleurPoliceFerie == TTraitementCouleur::Tc_Correspondante)
            LCouleur = CouleurTexteSurFond(LFond);
        APeintre.setFont(LFerie);
        APeintre.setPen(Qc(LCouleur));
        APeintre.drawText(ARect.adjusted(-1, -1, 1, 1), P.FStylePoliceFerie, LMarque.Texte);
        break;
    }
    case TypeMarqueCellule::ProblemeSalle: {
        QFont LGras = LPolice;
        LGras.setBold(true);
        LGras.setPointSize(LPolice.pointSize() + 1);
        APeintre.setFont(LGras);
        APeintre.setPen(Qc(CouleurContrastee(RougeMarque, LFond)));
        APeintre.drawText(LEtendue, Qt::AlignCenter, LMarque.Texte);
        break;
    }
    case TypeMarqueCellule::CroixDure:
    case TypeMarqueCellule::CroixSouple: {
        const bool LDure = LMarque.Marque == TypeMarqueCellule::CroixDure;
        // The larger margins make the soft cross smaller. In a cell 15 wide the hard cross has a
        // margin of 5 and spans 6 pixels, while the soft one has a margin of 6 and spans 4.
        const int LDx = LDure ? ARect.width() / 3 : ARect.width() * 2 / 5;
        const int LDy = LDure ? ARect.height() / 3 : ARect.height() * 2 / 5;
        const QRect LCroix = ARect.adjusted(LDx - 1, LDy - 1, -LDx, -LDy);
        APeintre.setPen(QPen(Qc(CouleurContrastee(LDure ? RougeMarque : CouleurBleu, LFond)), 1));
        // Each diagonal is drawn twice, the second time one pixel lower, to thicken it.
        for (int LBas = 0; LBas <= 1; ++LBas) {
            APeintre.drawLine(LCroix.left(), LCroix.top() + LBas, LCroix.right(), LCroix.bottom() + LBas);
            APeintre.drawLine(LCroix.left(), LCroix.bottom() + LBas, LCroix.right(), LCroix.top() + LBas);
        }
        break;
    }
    case TypeMarqueCellule::Voeu: {
        const QRect LCoche = ARect.adjusted(ARect.width() / 3, ARect.height() / 3 - 1, -ARect.width() / 3,
                                            -(ARect.height() / 3 - 1));
        // Taking two thirds of the bottom coordinate works because cells start at y = 0. At a
        // height of 20 the tick goes from y = 9 down to 14 and up to 5.
        const QPoint LPoints[3] = {QPoint(LCoche.left(), LCoche.bottom() * 2 / 3),
                                   QPoint(LCoche.left() + LCoche.width() / 3, LCoche.bottom()),
                                   QPoint(LCoche.right(), LCoche.top())};
        APeintre.setPen(QPen(Qc(CouleurVoeu), 2));
        APeintre.drawPolyline(LPoints, 3);
        break;
    }
    case TypeMarqueCellule::Rang:
        APeintre.setPen(Qc(BlancMarque));
        APeintre.drawText(LEtendue, Qt::AlignCenter, LMarque.Texte);
        break;
    case TypeMarqueCellule::Nombre: {
        const int32_t LCouleurTexte = CouleurTexteSurFond(LFond);
        const bool LNombres = P.FOptions & Ocd_Nombres;
        // The padlock is drawn first so that the number stays on top. It takes the corner when a
        // number shares the cell or the week is selected, and its grey variant goes with black
        // text.
        if (LCadenasDu)
            DessinerCadenas(APeintre, ARect, LNombres || LSelectionnee, LCouleurTexte == NoirMarque);
        if (LNombres) {
            QRect LZone = LEtendue;
            LZone.setBottom(LZone.bottom() - (LZone.height() > 20 ? 2 : 1));
            APeintre.setPen(Qc(LCouleurTexte));
            APeintre.drawText(LZone, Qt::AlignHCenter | Qt::AlignBottom, LMarque.Texte);
        }
        break;
    }
    case TypeMarqueCellule::Texte:
        APeintre.setPen(Qc(CouleurTexteSurFond(LFond)));
        APeintre.drawText(LEtendue, Qt::AlignCenter, LMarque.Texte);
        break;
    }
    // The same painter serves the next cells, which would otherwise inherit the holiday or
    // room-problem font.
    APeintre.setFont(LPolice);
}

// Any earlier hint and its timer are dropped first, so moving to another cell restarts the delay.
// The text is asked for at once, not when the hint appears.
void TSXSkinCustomPanelDomaine::AfficherFantome(int32_t ASemaine)
{
    CacherFantome();
    if (FLargeurRectangle <= 0 || !FDomainePere.SurAccederInfoFantome)
        return;
    FFantome = FairePossede<TFantome>();
    FFantome->PourHint = true;
    FFantome->SetCouleur(0x00FFFFFF);
    FFantome->SetCouleurPolice(0);
    FFantome->setFont(FDomainePere.font());
    // pointSize() is -1 for a font sized in pixels; the max keeps the height positive.
    FFantome->resize(FFantome->width(), 2 * std::max(1, FDomainePere.font().pointSize()));
    FFantome->SetTexte(FDomainePere.SurAccederInfoFantome(FDomainePere, ASemaine));
    const QRect LCellule = RectSemaine(ASemaine);
    const QPoint LCoin = FDomainePere.FModeEdition == TypeModeEditionCustomDomaine::mePeriode
                             ? LCellule.bottomRight() + QPoint(1, 1)
                             : LCellule.topLeft();
    FFantome->Positionner(mapToGlobal(LCoin), true);
    FFantome->update();
    // The timer repeats until the hint may show: while it is blocked, the test is made again every
    // 400 ms, and the first success stops it.
    FTimerFantome = FairePossede<QTimer>();
    FTimerFantome->setInterval(DelaiFantomeMs);
    QObject::connect(FTimerFantome.get(), &QTimer::timeout, this, [this] {
        // The hint stays hidden while an in-place input runs or another application is active.
        if (SaisieDynamiqueEnCours() || QGuiApplication::applicationState() != Qt::ApplicationActive)
            return;
        FTimerFantome->stop();
        if (FFantome)
            FFantome->show();
    });
    FTimerFantome->start();
}

void TSXSkinCustomPanelDomaine::CacherFantome()
{
    // The timer goes first, so that no timeout can come for a hint that is being released.
    FTimerFantome.reset();
    LibererFantome(FFantome);
}

// False during the delay too, when the hint exists but is not shown yet.
bool TSXSkinCustomPanelDomaine::FantomeVisible() const
{
    return FFantome && FFantome->isVisible();
}

} // namespace orv
