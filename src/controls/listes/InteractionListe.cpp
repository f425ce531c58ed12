// The multi-column list under the user's hand: selection by click, Shift-click, Ctrl-click and
// keys, type-ahead search, column sizing and moving, rows dragged out to delete or moved with a
// ghost label, title hints, the wheel and the context menu.

#include "controls/listes/OzMCustomAbstractList.h"

#include "controls/listes/CurseursPartages.h"
#include "controls/listes/Fantome.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/menus/SXPopupMenu.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace orv {

namespace {

constexpr int KDelaiSuppressionMs = 400;
constexpr int KDelaiDeplacementMs = 10;
constexpr int KSeuilGlissement = 5;
constexpr int64_t KDelaiRechercheMs = 1000;
constexpr int32_t KTexteFantome = 0x00FFFFFF;
constexpr int32_t KFondSurListe = 0x00800000;
constexpr int32_t KFondSuppression = 0x000000FF;
constexpr int32_t KFondDeplacement = 0x00008000;

} // namespace

// ---- Hints ----

void TOzMCustomAbstractList::SuspendreHints()
{
    if (FHintsSuspendus)
        return;
    FHintsSuspendus = true;
    FShowHintSauve = !toolTip().isEmpty();
    setAttribute(Qt::WA_AlwaysShowToolTips, false);
}

void TOzMCustomAbstractList::RestaurerHints()
{
    FHintsSuspendus = false;
}

void TOzMCustomAbstractList::FermerFantome()
{
    if (viewport()->mouseGrabber() == viewport())
        viewport()->releaseMouse();
    LibererFantome(FFantome);
    FGlisse = false;
    FHintTitreAffiche = false;
    RestaurerHints();
}

void TOzMCustomAbstractList::AccederCouleursFantomeParDefaut(int32_t& ACouleurFond, int32_t& ACouleurForme) const
{
    ACouleurForme = KTexteFantome;
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(p))
        ACouleurFond = KFondSurListe;
    else
        ACouleurFond = ModeState == AvecSuppression ? KFondSuppression : KFondDeplacement;
}

// ---- Selection by the user ----

void TOzMCustomAbstractList::SelectionnerLigne(const TListCoord& ACellule)
{
    if (ACellule.Y < FFixedRows || !RequeteSelection(ACellule))
        return;
    AppliquerSelection({uint32_t(ACellule.Y - FFixedRows + 1)});
}

void TOzMCustomAbstractList::BasculerLigne(const TListCoord& ACellule)
{
    ModeState = 0;
    ReinitialiserOptionsEdition();
    const uint32_t n = uint32_t(ACellule.Y - FFixedRows + 1);
    std::vector<uint32_t> s = FSelection;
    const auto it = std::lower_bound(s.begin(), s.end(), n);
    if (it != s.end() && *it == n) {
        s.erase(it);
    } else {
        if (!RequeteSelection(ACellule))
            return;
        if (!(FOzMOptions & AvecMultiSelec))
            s.clear();
        s.insert(std::lower_bound(s.begin(), s.end(), n), n);
    }
    AppliquerSelection(std::move(s));
}

void TOzMCustomAbstractList::EtendreSelection(const TListCoord& ACellule)
{
    const uint32_t n = uint32_t(ACellule.Y - FFixedRows + 1);
    if (FSelection.empty() || LaLigneEstSelectionnee(n))
        return;
    const uint32_t debut = n > FSelection.back() ? FSelection.front() : n;
    const uint32_t fin = n > FSelection.back() ? n : FSelection.back();
    std::vector<uint32_t> s;
    for (uint32_t l = debut; l <= fin; ++l)
        if (RequeteSelection({ACellule.X, int32_t(l) + FFixedRows - 1}))
            s.push_back(l);
    AppliquerSelection(std::move(s));
}

void TOzMCustomAbstractList::ReinitialiserOptionsEdition()
{
    FOptions = (FOptions & ~goEditing) | goRangeSelect;
}

// ---- Drag timer and ghosts ----

void TOzMCustomAbstractList::DemarrerMinuterie(int AMs, const QPoint& APointEcran, const TListCoord& ACellule)
{
    ArreterMinuterie();
    FMinuterie = FairePossede<QTimer>();
    FMinuterie->setSingleShot(true);
    FPointInitial = APointEcran;
    FCelluleInitiale = ACellule;
    FCelluleFantome = ACellule;
    QObject::connect(FMinuterie.get(), &QTimer::timeout, this, [this] { AfficherFantome(); });
    FMinuterie->start(AMs);
}

void TOzMCustomAbstractList::ArreterMinuterie()
{
    if (FMinuterie) {
        FMinuterie->stop();
        // The timer may be stopped from its own timeout: Qt frees it once the signal returns.
        FMinuterie.release()->deleteLater();
    }
}

// The ghost without a text of the owner's: in the owner's colours (or the list's) at a point.
void TOzMCustomAbstractList::ColorerEtPlacerFantome(const QPoint& APointEcran)
{
    int32_t fond = FFantome->Couleur();
    int32_t forme = FFantome->CouleurPolice();
    if (SurAccederCouleursFantome)
        SurAccederCouleursFantome(this, fond, forme);
    else
        AccederCouleursFantomeParDefaut(fond, forme);
    FFantome->SetCouleur(fond);
    FFantome->SetCouleurPolice(forme);
    FFantome->Positionner(APointEcran, false);
}

void TOzMCustomAbstractList::AfficherFantome()
{
    ArreterMinuterie();
    const bool accepte = (ModeState == AvecSuppression && RequeteSuppression(FCelluleInitiale)) ||
                         (ModeState == AvecDeplacement && RequeteDeplacement(FCelluleInitiale));
    if (!accepte)
        return;
    SuspendreHints();
    FGlisse = true;
    FFantome = FairePossede<TFantome>();
    FFantome->SurSXSkinListe = EstSXSkinListe;
    FFantome->PourListe = true;
    FFantome->setFont(font());
    FFantome->SetCouleur(ModeState == AvecSuppression ? KFondSuppression : KFondDeplacement);
    FFantome->SetCouleurPolice(KTexteFantome);
    FFantome->resize(EstSXSkinListe ? FDefaultColWidth + 16 : FDefaultColWidth, FDefaultRowHeight);
    QString texte = SurAccederInfoFantome ? SurAccederInfoFantome(this, FCelluleInitiale.X, FCelluleInitiale.Y) : QString();
    if (texte.isEmpty())
        texte = QString(12, QLatin1Char(' '));
    FFantome->SetTexte(texte);
    if (ShowOzmLigne && SurAccederInfoFantome) {
        FCelluleFantome = FCelluleInitiale;
        FFantome->SuivreSouris(FPointInitial, viewport()->mapFromGlobal(FPointInitial), viewport()->width(), viewport()->height());
    } else {
        ColorerEtPlacerFantome(FPointInitial);
    }
    FFantome->show();
    FFantome->raise();
}

// ---- Mouse ----

bool TOzMCustomAbstractList::ZoneRedimensionnement(int32_t AX, int32_t AY, const TListOzMDrawInfo& ADrawInfo)
{
    if (!(FOptions & goColSizing) || AX <= ADrawInfo.FixedBoundaryX || AX >= ADrawInfo.CoinFixeDroitX ||
        AY >= ADrawInfo.FixedBoundaryY)
        return false;
    const int32_t w = ADrawInfo.EffectiveHorzLineWidth;
    const int32_t W = std::max(w, 7);
    const int32_t e = w < 7 ? (7 - w) / 2 : 0;
    int32_t E = ADrawInfo.FixedBoundaryX - FColOffset;
    int32_t c = FTopLeft.X;
    for (; c < FColCount - FRightFixedCols; ++c) {
        E += ColWidths(c);
        if (E > ADrawInfo.CoinFixeDroitX)
            break;
        if (E - e <= AX && AX <= E - e + W) {
            FSizingIndex = c;
            FSizingPos = E;
            FSizingOfs = E - AX;
            return true;
        }
        E += w;
    }
    if (c < FColCount - FRightFixedCols - 1 && AX >= ADrawInfo.CoinFixeDroitX - e) {
        FSizingIndex = c;
        FSizingPos = ADrawInfo.ListWidth;
        FSizingOfs = ADrawInfo.ListWidth - AX;
        return true;
    }
    return false;
}

bool TOzMCustomAbstractList::PrendreFocusAuClic()
{
    // A list that cannot take the focus goes on; one whose form hands the focus elsewhere (a
    // proxy, a refusing form) stops the press there.
    if (!(focusPolicy() & Qt::ClickFocus) || !isEnabled())
        return true;
    setFocus(Qt::MouseFocusReason);
    return window()->focusWidget() == this;
}

void TOzMCustomAbstractList::ActualiserCurseur(int32_t AX, int32_t AY, bool AZone, const TListOzMDrawInfo& ADrawInfo)
{
    if (AZone) {
        viewport()->setCursor(QCursor(Qt::SplitHCursor));
        return;
    }
    bool avecHint = false;
    if (ShowOzMHint && !FHintTitreAffiche) {
        const TListCoord c = CalcCoordFromPoint(AX, AY, ADrawInfo);
        avecHint = c.X >= 0 && c.Y >= 0 && c.Y < FFixedRows && !HintColonne(c.X).trimmed().isEmpty();
    }
    if (avecHint) {
        if (!FCurseurHintActif) {
            FCurseurNormal = viewport()->cursor();
            FCurseurHintActif = true;
        }
        viewport()->setCursor(CurseurPartage(HintCursor));
    } else if (FCurseurHintActif) {
        FCurseurHintActif = false;
        viewport()->setCursor(FCurseurNormal);
    } else {
        viewport()->setCursor(cursor());
    }
}

void TOzMCustomAbstractList::mousePressEvent(QMouseEvent* AEvent)
{
    const int32_t X = int32_t(AEvent->position().x());
    const int32_t Y = int32_t(AEvent->position().y());
    if (IControleDynamiqueSaisie* editeur = ControleDynamiqueSaisie()) {
        editeur->TerminerSaisie(true);
        return;
    }
    if (SaisieDynamiqueEnCours() || EnEdition) {
        setFocus();
        return;
    }
    if (AEvent->button() == Qt::LeftButton && FHintTitreAffiche)
        return;
    FRecherche.clear();
    DefinirDernierShiftListe(AEvent->modifiers());
    if (!PrendreFocusAuClic()) {
        if (QWidget::mouseGrabber() == viewport())
            viewport()->releaseMouse();
        return;
    }
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    const TListCoord cellule = CalcCoordFromPoint(X, Y, d);
    if (AEvent->button() == Qt::RightButton) {
        const int32_t dernierTitre = (FOzMOptions & AvecCreation) ? FFixedRows - 1 : FFixedRows;
        if (ShowOzMHint && cellule.X >= 0 && cellule.Y >= 0 && (cellule.Y < dernierTitre || cellule.Y == 0)) {
            QString texte = OnOzMHint ? OnOzMHint(this, cellule.X, cellule.Y) : QString();
            if (texte.isEmpty())
                texte = HintColonne(cellule.X);
            if (!texte.trimmed().isEmpty()) {
                SuspendreHints();
                FFantome = FairePossede<TFantome>();
                FFantome->PourOzMHint = true;
                FFantome->BottomFixe = true;
                FFantome->PourListe = true;
                FFantome->SurSXSkinListe = EstSXSkinListe;
                FFantome->SetCouleur(EstSXSkinListe ? KTexteFantome : 0x00E1FFFF);
                FFantome->resize(EstSXSkinListe ? FDefaultColWidth + 21 : FDefaultColWidth,
                                 EstSXSkinListe ? FDefaultRowHeight + 5 : FDefaultRowHeight);
                FFantome->SetTexte(texte);
                const QRect rc = CellRect(cellule.X, cellule.Y);
                const QPoint p = EstSXSkinListe ? QPoint(rc.center().x(), rc.top() - FFantome->height()) : rc.topLeft();
                FFantome->Positionner(viewport()->mapToGlobal(p), true);
                FFantome->show();
                FHintTitreAffiche = true;
            }
        }
        return;
    }
    if (AEvent->button() != Qt::LeftButton)
        return;
    if (ZoneRedimensionnement(X, Y, d)) {
        FEtat = TListState::gsColSizing;
        viewport()->update();
        return;
    }
    if (cellule.X < 0 || Y >= d.ListBoundaryY)
        return;
    if (cellule.X < FFixedCols || cellule.Y < FFixedRows) {
        if ((FOzMOptions & AvecCreation) && Editable && cellule.Y == FFixedRows - 1) {
            EditerCreation(cellule);
        } else if (cellule.X < FFixedCols && cellule.Y >= FFixedRows && (FOptions & goRowMoving)) {
            FEtat = TListState::gsRowMoving;
            FMoveIndex = FMovePos = cellule.Y;
        } else if (cellule.Y < FFixedRows && cellule.X >= FFixedCols && (FOptions & goColMoving)) {
            FEtat = TListState::gsColMoving;
            FMoveIndex = FMovePos = cellule.X;
        }
        return;
    }
    ModeState = 0;
    ReinitialiserOptionsEdition();
    const Qt::KeyboardModifiers m = AEvent->modifiers();
    const bool selectionnee = LaLigneEstSelectionnee(uint32_t(cellule.Y - FFixedRows + 1));
    if ((m & Qt::ControlModifier) && (m & Qt::AltModifier) && (FOzMOptions & AvecDeplacement)) {
        ModeState = AvecDeplacement;
        DemarrerMinuterie(KDelaiDeplacementMs, AEvent->globalPosition().toPoint(), cellule);
    } else if ((m & Qt::ShiftModifier) && (FOzMOptions & AvecMultiSelec)) {
        EtendreSelection(cellule);
    } else if (((m & Qt::ControlModifier) || (FOzMOptions & AvecToggle)) && ((FOzMOptions & AvecMultiSelec) || selectionnee)) {
        BasculerLigne(cellule);
    } else {
        SelectionnerLigne(cellule);
        if (Editable && (FOzMOptions & AvecSuppression)) {
            ModeState = AvecSuppression;
            DemarrerMinuterie(KDelaiSuppressionMs, AEvent->globalPosition().toPoint(), cellule);
        }
    }
    if (OnClick)
        OnClick(this);
}

void TOzMCustomAbstractList::mouseDoubleClickEvent(QMouseEvent* AEvent)
{
    const TListCoord cellule = MouseCoord(int32_t(AEvent->position().x()), int32_t(AEvent->position().y()));
    if (AEvent->button() == Qt::LeftButton && cellule.Y >= FFixedRows && cellule.X >= 0 && (FOzMOptions & AvecModification) &&
        Editable && !(AEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        if (!LaLigneEstSelectionnee(uint32_t(cellule.Y - FFixedRows + 1)))
            SelectionnerLigne(cellule);
        EditerModification(cellule);
        return;
    }
    if (OnDblClick)
        OnDblClick(this);
}

void TOzMCustomAbstractList::mouseMoveEvent(QMouseEvent* AEvent)
{
    DefinirDernierShiftListe(AEvent->modifiers());
    const int32_t X = int32_t(AEvent->position().x());
    const int32_t Y = int32_t(AEvent->position().y());
    const QPoint ecran = AEvent->globalPosition().toPoint();
    if (FGlisse && FFantome) {
        if (ShowOzmLigne && SurAccederInfoFantome) {
            const TListCoord c = MouseCoord(X, Y);
            if (!(c == FCelluleFantome)) {
                FCelluleFantome = c;
                QString t = SurAccederInfoFantome(this, c.X, c.Y);
                FFantome->SetTexte(t.isEmpty() ? QString(12, QLatin1Char(' ')) : t);
            }
            FFantome->SuivreSouris(ecran, QPoint(X, Y), viewport()->width(), viewport()->height());
        } else {
            ColorerEtPlacerFantome(ecran);
        }
        return;
    }
    if (FMinuterie && ((ecran - FPointInitial).manhattanLength() > 0) &&
        (std::abs(ecran.x() - FPointInitial.x()) > KSeuilGlissement || std::abs(ecran.y() - FPointInitial.y()) > KSeuilGlissement)) {
        AfficherFantome();
        return;
    }
    if (FEtat == TListState::gsColSizing) {
        FSizingPos = X + FSizingOfs;
        viewport()->update();
    } else if (FEtat == TListState::gsColMoving || FEtat == TListState::gsRowMoving) {
        const TListCoord c = MouseCoord(std::clamp(X, 0, viewport()->width() - 1), std::clamp(Y, 0, viewport()->height() - 1));
        const int32_t avant = FMovePos;
        if (FEtat == TListState::gsColMoving && c.X >= FFixedCols)
            FMovePos = c.X;
        if (FEtat == TListState::gsRowMoving && c.Y >= FFixedRows)
            FMovePos = c.Y;
        if (FMovePos != avant)
            viewport()->update();
    } else {
        TListOzMDrawInfo d;
        CalcDrawInfo(d);
        const int32_t sauveIndex = FSizingIndex;
        const bool zone = ZoneRedimensionnement(X, Y, d);
        FSizingIndex = sauveIndex;
        ActualiserCurseur(X, Y, zone, d);
        if (ShowOzMHint && FHintTitreAffiche && FFantome) {
            // While the right button is held the hint follows the title cells.
            const TListCoord c = CalcCoordFromPoint(X, Y, d);
            QString texte = c.Y >= 0 && c.Y < FFixedRows && OnOzMHint ? OnOzMHint(this, c.X, c.Y) : QString();
            if (texte.isEmpty() && c.Y >= 0 && c.Y < FFixedRows)
                texte = HintColonne(c.X);
            if (!texte.isEmpty() && texte != FFantome->Texte()) {
                FFantome->SetTexte(texte);
                const QRect rc = CellRect(c.X, c.Y);
                const QPoint p = EstSXSkinListe ? QPoint(rc.center().x(), rc.top() - FFantome->height()) : rc.topLeft();
                FFantome->Positionner(viewport()->mapToGlobal(p), true);
            }
        }
    }
}

void TOzMCustomAbstractList::mouseReleaseEvent(QMouseEvent* AEvent)
{
    ArreterMinuterie();
    if (AEvent->button() == Qt::RightButton && FHintTitreAffiche) {
        FermerFantome();
        return;
    }
    if (FGlisse) {
        const TListOzMModeState mode = ModeState;
        FermerFantome();
        const QPoint p = AEvent->position().toPoint();
        if (mode == AvecSuppression) {
            if (SuppressionSimple || !QRect(0, 0, width(), height()).contains(mapFromGlobal(viewport()->mapToGlobal(p))))
                DeclencherSuppression();
        } else if (mode == AvecDeplacement) {
            DeclencherDeplacement(AEvent->button(), AEvent->modifiers(), p.x(), p.y());
        }
        ModeState = 0;
        return;
    }
    if (FEtat == TListState::gsColSizing) {
        TListOzMDrawInfo d;
        CalcDrawInfo(d);
        int32_t gauche = d.FixedBoundaryX - FColOffset;
        for (int32_t c = FTopLeft.X; c < FSizingIndex; ++c)
            gauche += ColWidths(c) + d.EffectiveHorzLineWidth;
        const int32_t largeur = FSizingPos - gauche;
        FEtat = TListState::gsNormal;
        if (largeur > 1)
            SetColWidths(FSizingIndex, largeur);
        viewport()->update();
    } else if (FEtat == TListState::gsColMoving || FEtat == TListState::gsRowMoving) {
        const bool colonnes = FEtat == TListState::gsColMoving;
        FEtat = TListState::gsNormal;
        if (FMovePos != FMoveIndex) {
            std::vector<int32_t>& table = colonnes ? FLargeurs : FHauteurs;
            auto deplacer = [&](std::vector<int32_t>& T) {
                if (T.empty())
                    return;
                const int32_t v = T[size_t(FMoveIndex)];
                T.erase(T.begin() + FMoveIndex);
                T.insert(T.begin() + FMovePos, v);
            };
            deplacer(table);
            if (colonnes)
                deplacer(FTabStops);
            auto suivre = [&](int32_t& AC) {
                if (AC == FMoveIndex)
                    AC = FMovePos;
                else if (FMoveIndex < FMovePos && AC > FMoveIndex && AC <= FMovePos)
                    --AC;
                else if (FMoveIndex > FMovePos && AC < FMoveIndex && AC >= FMovePos)
                    ++AC;
            };
            suivre(colonnes ? FCurrent.X : FCurrent.Y);
            suivre(colonnes ? FAnchor.X : FAnchor.Y);
            if (colonnes) {
                ColumnMoved(FMoveIndex, FMovePos);
                ColWidthsChanged();
            } else {
                if (!FHauteurs.empty())
                    RowHeightsChanged();
                RowMoved(FMoveIndex, FMovePos);
            }
        }
        viewport()->update();
    }
    FEtat = TListState::gsNormal;
}

void TOzMCustomAbstractList::focusInEvent(QFocusEvent* AEvent)
{
    viewport()->update();
    QAbstractScrollArea::focusInEvent(AEvent);
}

void TOzMCustomAbstractList::focusOutEvent(QFocusEvent* AEvent)
{
    if (FFantome && FFantome->isVisible() && !FFantome->hasFocus() && !FGlisse)
        FermerFantome();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(AEvent);
}

void TOzMCustomAbstractList::enterEvent(QEnterEvent* AEvent)
{
    QAbstractScrollArea::enterEvent(AEvent);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TOzMCustomAbstractList::leaveEvent(QEvent* AEvent)
{
    if (FFantome && !FGlisse)
        FermerFantome();
    FHintTitreAffiche = false;
    QAbstractScrollArea::leaveEvent(AEvent);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

bool TOzMCustomAbstractList::viewportEvent(QEvent* AEvent)
{
    // The scroll area hands the viewport's context-menu request on as it stands, at a point of the
    // viewport; the handler takes points of the list itself (a click on the border comes so), so
    // the request is handed on at the same place in the list's own terms.
    if (AEvent->type() == QEvent::ContextMenu) {
        auto* demande = static_cast<QContextMenuEvent*>(AEvent);
        QContextMenuEvent relais(demande->reason(), viewport()->mapTo(this, demande->pos()), demande->globalPos(),
                                 demande->modifiers());
        contextMenuEvent(&relais);
        AEvent->setAccepted(relais.isAccepted());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(AEvent);
}

bool TOzMCustomAbstractList::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ParentChange) {
        FOwnerForm = ChercherOwnerForm(parentWidget());
    } else if (AEvent->type() == QEvent::ShortcutOverride && (FOptions & goEditing)) {
        // While cells are edited Enter is the list's own key: no shortcut of the form takes it.
        const auto* touche = static_cast<QKeyEvent*>(AEvent);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            AEvent->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(AEvent);
}

bool TOzMCustomAbstractList::focusNextPrevChild(bool ASuivant)
{
    // With goTabs, Tab and Shift+Tab come to the list instead of moving the focus.
    if (FOptions & goTabs)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(ASuivant);
}

// ---- Wheel and context menu ----

void TOzMCustomAbstractList::wheelEvent(QWheelEvent* AEvent)
{
    AEvent->accept();
    if (EnEdition || CellEnEdition.X >= 0)
        return;
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    if (AEvent->angleDelta().y() < 0) {
        if (d.LastFullVisibleRow < FRowCount - 1)
            MoveTopLeft(FTopLeft.X, FTopLeft.Y + 1);
    } else if (AEvent->angleDelta().y() > 0) {
        if (FTopLeft.Y > FFixedRows)
            MoveTopLeft(FTopLeft.X, FTopLeft.Y - 1);
    }
}

void TOzMCustomAbstractList::contextMenuEvent(QContextMenuEvent* AEvent)
{
    AEvent->accept();
    if (!PopupMenu || AEvent->reason() == QContextMenuEvent::Keyboard)
        return;
    const QPoint p = viewport()->mapFrom(this, AEvent->pos());
    if (!viewport()->rect().contains(p))
        return;
    const TListCoord c = MouseCoord(p.x(), p.y());
    if (c.Y < FFixedRows || !LaLigneEstSelectionnee(uint32_t(c.Y - FFixedRows + 1)))
        return;
    FEtat = TListState::gsNormal;
    PopupMenu->SetControle(this);
    PopupMenu->Popup(AEvent->globalPos());
}

// ---- Keys ----

void TOzMCustomAbstractList::AppliquerDeplacementVertical(int32_t ANouvelleLigne, bool AAvecSelection, Qt::KeyboardModifiers AShift)
{
    if (FRowCount <= FFixedRows)
        return;
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    const int32_t page = std::max(1, d.LastFullVisibleRow - FTopLeft.Y + 1);
    TListCoord haut = FTopLeft;
    const int32_t ligne = std::clamp(ANouvelleLigne, FFixedRows, FRowCount - 1);
    if (AAvecSelection) {
        FRecherche.clear();
        SelectionnerLigne({std::max(FCurrent.X, FFixedCols), ligne});
        if (ligne < haut.Y || ligne > haut.Y + page - 1)
            haut.Y = ligne < haut.Y ? ligne : CalcMaxTopLeft({haut.X, ligne}, d).Y;
    }
    const TListCoord max = CalcMaxTopLeft({FColCount - FRightFixedCols - 1, FRowCount - 1}, d);
    haut.X = std::clamp(haut.X, FFixedCols, std::max(FFixedCols, max.X));
    haut.Y = std::clamp(haut.Y, FFixedRows, std::max(FFixedRows, max.Y));
    MoveTopLeft(haut.X, haut.Y);
    const int32_t col = std::clamp(FCurrent.X, FFixedCols, std::max(FFixedCols, FColCount - 1));
    if (FColCount > FFixedCols && (col != FCurrent.X || (ligne != FCurrent.Y && !AvecEdition())))
        MoveCurrent(col, ligne, !(AShift & Qt::ShiftModifier), true);
}

void TOzMCustomAbstractList::keyPressEvent(QKeyEvent* AEvent)
{
    DefinirDernierShiftListe(AEvent->modifiers());
    int key = AEvent->key();
    const Qt::KeyboardModifiers m = AEvent->modifiers();
    if (!ToucheListeAcceptee(key, m))
        key = 0;
    TListOzMDrawInfo d;
    CalcDrawInfo(d);
    const int32_t page = std::max(1, d.LastFullVisibleRow - FTopLeft.Y + 1);
    if (m & Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_PageUp: MoveCurrent(std::max(FCurrent.X, 0), FTopLeft.Y, true, true); return;
        case Qt::Key_PageDown: MoveCurrent(std::max(FCurrent.X, 0), d.LastFullVisibleRow, true, true); return;
        case Qt::Key_End: MoveCurrent(FColCount - 1, FRowCount - 1, true, true); return;
        case Qt::Key_Home: MoveCurrent(FFixedCols, FFixedRows, true, true); return;
        case Qt::Key_Up: ModifyScrollBar(Qt::Vertical, TScrollCode::LineUp, 0); return;
        case Qt::Key_Down: ModifyScrollBar(Qt::Vertical, TScrollCode::LineDown, 0); return;
        default: break;
        }
    } else {
        const int32_t reference = FSelection.empty() ? FCurrent.Y : int32_t(FSelection.front()) + FFixedRows - 1;
        switch (key) {
        case Qt::Key_Escape:
            // Otherwise Escape is the window's: its cancel button, or its own closing.
            if (AvecEdition() && (ModeState & AvecCreation))
                NotifierSelection();
            else
                AEvent->ignore();
            return;
        case Qt::Key_PageUp: AppliquerDeplacementVertical(std::max(FFixedRows, reference - page), true, m); return;
        case Qt::Key_PageDown: AppliquerDeplacementVertical(std::min(FRowCount - 1, reference + page), true, m); return;
        case Qt::Key_End: AppliquerDeplacementVertical(FRowCount - 1, true, m); return;
        case Qt::Key_Home: AppliquerDeplacementVertical(FFixedRows, true, m); return;
        case Qt::Key_Up:
            AppliquerDeplacementVertical(reference > FFixedRows ? reference - 1 : reference, true, m);
            return;
        case Qt::Key_Down: {
            // With nothing selected the current row is selected where it is.
            int32_t l = std::max(reference, FFixedRows);
            if (!FSelection.empty() && l < FRowCount - 1)
                ++l;
            AppliquerDeplacementVertical(l, true, m);
            return;
        }
        case Qt::Key_Delete:
            if (!FSelection.empty()) {
                SuppressionClavier = true;
                if (RequeteSuppression({FFixedCols, int32_t(FSelection.front()) + FFixedRows - 1}))
                    DeclencherSuppression();
                SuppressionClavier = false;
            }
            return;
        default: break;
        }
    }
    const QString texte = AEvent->text();
    if (texte.size() == 1) {
        const QChar c = texte.front();
        if ((c == u'\r' || c == u'\n') && AvecEdition())
            return;
        if (SurParseur && (c.isLetterOrNumber() || c.isPunct() || c.isSymbol() || c == u' ' || c == u'\b')) {
            RechercherEnTapant(c);
            return;
        }
    }
    // Keys the list claims go no further up: Enter while cells are edited (not the form's default
    // button), Tab with goTabs.
    const bool entree = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if ((entree && (FOptions & goEditing)) || (tab && (FOptions & goTabs))) {
        AEvent->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(AEvent);
}

void TOzMCustomAbstractList::RechercherEnTapant(QChar ACaractere)
{
    const int32_t reference = FSelection.empty() ? FCurrent.Y : int32_t(FSelection.front()) + FFixedRows - 1;
    const int64_t maintenant = Horloge();
    if (maintenant - FDerniereRecherche > KDelaiRechercheMs)
        FRecherche.clear();
    if (ACaractere == u'\b')
        FRecherche.chop(1);
    else
        FRecherche.append(ACaractere);
    FDerniereRecherche = maintenant;
    const int32_t trouve = SurParseur(this, FRecherche);
    if (trouve < 0 || FRowCount <= FFixedRows)
        return;
    const int32_t ligne = std::clamp(trouve + FFixedRows - 1, FFixedRows, FRowCount - 1);
    const QString garde = FRecherche;
    if (ligne == reference && !FSelection.empty())
        return;
    AppliquerDeplacementVertical(ligne, true, Qt::NoModifier);
    FRecherche = garde;
}

} // namespace orv
