/*
 * Paints and runs a push button that can stay down within a group of siblings, answer Enter or
 * Escape for its window, and take its look from a QAction. Mouse events move FState between up,
 * down and exclusive, while FDown holds the lasting pressed state; paintEvent switches to and from
 * the disabled state and draws everything from these fields. A release inside, or a dialog key,
 * ends in Click, which closes the dialog and then runs the handler or the action. Buttons of one
 * group keep in step through NotifyGroup and BoutonPresse, which reach only children of the same
 * parent.
 */
#include "controls/anciens/OzmSpeedButton.h"

#include "controls/anciens/internal/Cadre3D.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QDialog>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

namespace orv {

TOzmSpeedButton::TOzmSpeedButton(QWidget* AParent)
    : QWidget(AParent), BevelInnerLightColor(palette().color(QPalette::Light)),
      BevelInnerShadowColor(palette().color(QPalette::Dark)), BevelOuterLightColor(palette().color(QPalette::Light)),
      BevelOuterShadowColor(palette().color(QPalette::Dark)), FGlyph(FairePossede<TButtonGlyph>())
{
    FGlyph->OnChange = [this] { update(); };
    // One background colour per state, all alike to begin with; paintEvent picks one by FState.
    ColorBtn.fill(palette().color(QPalette::Button));
    setGeometry(0, 0, 23, 22);
    // Enter and Escape reach the button wherever the focus is in its window.
    for (const auto touche : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // InstallerRaccourcis relies on this order: Return, Enter, Escape. They stay disabled
        // until the button becomes the default or cancel one, so that an ordinary button does not
        // take these keys from its window.
        auto* raccourci = new QShortcut(QKeySequence(touche), this);
        raccourci->setContext(Qt::WindowShortcut);
        raccourci->setEnabled(false);
        connect(raccourci, &QShortcut::activated, this, [this, touche] { DialogKey(touche, Qt::NoModifier); });
        FRaccourcis.push_back(raccourci);
    }
}

TOzmSpeedButton::~TOzmSpeedButton() = default;

void TOzmSpeedButton::SetCaption(const QString& ACaption)
{
    if (ACaption != FCaption) {
        FCaption = ACaption;
        update();
    }
}

void TOzmSpeedButton::SetAllowAllUp(bool AValeur)
{
    if (AValeur != FAllowAllUp) {
        FAllowAllUp = AValeur;
        // The group shares this setting: each sibling with the same index copies it.
        NotifyGroup();
    }
}

void TOzmSpeedButton::SetGroupIndex(int AValeur)
{
    if (AValeur != FGroupIndex) {
        FGroupIndex = AValeur;
        // On joining a group, a button that is down releases the one down there, and its
        // AllowAllUp spreads to the group. Index 0 means no group and notifies nobody.
        NotifyGroup();
    }
}

void TOzmSpeedButton::SetDown(bool AValeur)
{
    // Outside a group a button cannot stay down.
    if (FGroupIndex == 0)
        AValeur = false;
    // With AllowAllUp false a button that is down refuses to come up here; it is released only
    // when another of its group goes down.
    if (AValeur == FDown || (FDown && !FAllowAllUp))
        return;
    // Set before the group is told, because BoutonPresse reads the sender's FDown.
    FDown = AValeur;
    if (AValeur) {
        FState = TOzMButtonState::bsExclusive;
        update();
        NotifyGroup();
    } else {
        FState = TOzMButtonState::bsUp;
        repaint();
    }
}

void TOzmSpeedButton::SetFlat(bool AValeur)
{
    FFlat = AValeur;
    update();
}

void TOzmSpeedButton::SetTransparent(bool AValeur)
{
    if (AValeur != FTransparent) {
        FTransparent = AValeur;
        // A transparent button leaves its background unfilled, so Qt has to draw what lies behind
        // it first.
        setAttribute(Qt::WA_OpaquePaintEvent, !AValeur);
        update();
    }
}

void TOzmSpeedButton::SetGlyph(const QImage& AStrip)
{
    FGlyph->SetGlyph(AStrip);
    update();
}

void TOzmSpeedButton::SetNumGlyphs(int ANombre)
{
    const int avant = FGlyph->NumGlyphs();
    // At most 4, so 6 becomes 4. The count is read back, and only one that really changed causes a
    // repaint.
    FGlyph->SetNumGlyphs(std::min(ANombre, 4));
    if (FGlyph->NumGlyphs() != avant)
        update();
}

void TOzmSpeedButton::SetGlyphTransparentColor(const QColor& ACouleur)
{
    FGlyph->SetTransparentColor(ACouleur);
}

void TOzmSpeedButton::SetMarge(int AIndex, int AMarge)
{
    // -1 is the lowest value accepted; anything below is ignored.
    if (AMarge < -1)
        return;
    // Index 0 and 1 are the caption's horizontal and vertical margins, 2 and 3 the glyph's, as
    // paintEvent reads them.
    FMarges[size_t(AIndex)] = AMarge;
    update();
}

void TOzmSpeedButton::InstallerRaccourcis()
{
    // One default and one cancel button per window: when two enabled shortcuts share a key, Qt
    // reports it as ambiguous and emits activated for neither.
    FRaccourcis[0]->setEnabled(FDefault);
    FRaccourcis[1]->setEnabled(FDefault);
    FRaccourcis[2]->setEnabled(FCancel);
}

void TOzmSpeedButton::SetDefault(bool AValeur)
{
    FDefault = AValeur;
    InstallerRaccourcis();
    // The default button carries a dotted frame, so it is redrawn; the cancel role has no visible
    // mark.
    update();
}

void TOzmSpeedButton::SetCancel(bool AValeur)
{
    FCancel = AValeur;
    InstallerRaccourcis();
}

// Returns true only when the key led to a click. The keypad modifier is not among those refused,
// so the keypad's Enter counts as well.
bool TOzmSpeedButton::DialogKey(int AKey, Qt::KeyboardModifiers AModificateurs)
{
    const bool entree = (AKey == Qt::Key_Return || AKey == Qt::Key_Enter) && FDefault;
    const bool echap = AKey == Qt::Key_Escape && FCancel;
    const Qt::KeyboardModifiers interdits = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (!(entree || echap) || (AModificateurs & interdits) || !isEnabled())
        return false;
    Click();
    return true;
}

void TOzmSpeedButton::Click()
{
    // The dialog gets its result before the handler runs: with a non-zero ModalResult, OnClick
    // finds it already finished. A zero ModalResult clears the result and leaves the dialog open.
    if (auto* dialogue = qobject_cast<QDialog*>(window())) {
        if (ModalResult != 0)
            dialogue->done(ModalResult);
        else
            dialogue->setResult(0);
    }
    // A handler takes precedence; the action is triggered only when there is none.
    if (OnClick)
        OnClick(*this);
    else if (FAction)
        FAction->trigger();
}

void TOzmSpeedButton::SetAction(QAction* AAction)
{
    // The previous action must be let go first, or its changes would still call ActionChange.
    // Setting null keeps the last caption, tip and enabled state.
    disconnect(FConnexionAction);
    FAction = AAction;
    if (FAction) {
        FConnexionAction = connect(FAction, &QAction::changed, this, [this] { ActionChange(); });
        ActionChange();
    }
}

void TOzmSpeedButton::ActionChange()
{
    SetCaption(FAction->text());
    setEnabled(FAction->isEnabled());
    setToolTip(FAction->toolTip());
    const QIcon icone = FAction->icon();
    // The icon is used only while the glyph has no picture, so one set through SetGlyph is not
    // replaced.
    if (!FGlyph->Original().isNull() || icone.isNull())
        return;
    // The picture on the strip's transparent colour, so that only the picture shows.
    const QList<QSize> tailles = icone.availableSizes();
    // An icon without fixed sizes lists none; 16 x 16 is then asked for.
    const QSize taille = tailles.isEmpty() ? QSize(16, 16) : tailles.first();
    QImage bande(taille, QImage::Format_RGB32);
    bande.fill(FGlyph->TransparentColor());
    // The painter is a temporary and ends with this statement, so the image is finished before
    // SetGlyph receives it.
    QPainter(&bande).drawPixmap(0, 0, icone.pixmap(taille));
    SetGlyph(bande);
}

void TOzmSpeedButton::ConstruireImageEtat()
{
    FGlyph->CreateStateImage(isEnabled() ? TOzMButtonState::bsUp : TOzMButtonState::bsDisabled,
                             TCouleursSysteme::De(palette()));
}

void TOzmSpeedButton::NotifyGroup()
{
    if (FGroupIndex == 0 || !parentWidget())
        return;
    for (QObject* o : parentWidget()->children())
        if (auto* bouton = dynamic_cast<TOzmSpeedButton*>(o); bouton && bouton != this)
            bouton->BoutonPresse(FGroupIndex, *this);
}

void TOzmSpeedButton::BoutonPresse(int AGroupe, TOzmSpeedButton& AEmetteur)
{
    if (AGroupe != FGroupIndex)
        return;
    // Only a sender that is down releases this button. The fields are set directly because SetDown
    // would refuse to raise it while AllowAllUp is false.
    if (AEmetteur.FDown && FDown) {
        FDown = false;
        FState = TOzMButtonState::bsUp;
        update();
    }
    FAllowAllUp = AEmetteur.FAllowAllUp;
}

void TOzmSpeedButton::paintEvent(QPaintEvent*)
{
    // The disabled state is taken up and left here, at painting time. Dropping the drag means that
    // a release after the button was disabled no longer clicks; once enabled again, a grouped
    // button that was down returns to exclusive.
    if (!isEnabled()) {
        FState = TOzMButtonState::bsDisabled;
        FDragging = false;
    } else if (FState == TOzMButtonState::bsDisabled) {
        FState = FDown && FGroupIndex != 0 ? TOzMButtonState::bsExclusive : TOzMButtonState::bsUp;
    }
    QPainter p(this);
    p.setFont(font());
    const QRect r = rect();
    if (!FTransparent)
        p.fillRect(r, ColorBtn[size_t(FState)]);
    const bool presse = FState == TOzMButtonState::bsDown || FState == TOzMButtonState::bsExclusive;
    // Pressed contents move right and down by the bevels: widths of 1 and 1 give 2 pixels.
    const int decalage = presse ? BevelInnerWidth + BevelOuterWidth : 0;

    TParametresDisposition parametres;
    parametres.Client = FFlat ? r.adjusted(1, 1, -1, -1) : r;
    parametres.Decalage = QPoint(decalage, decalage);
    parametres.Legende = FCaption;
    parametres.Cellule = FGlyph->TailleCellule();
    parametres.Layout = Layout;
    parametres.WordWrap = WordWrap;
    parametres.GlyphAlign = GlyphAlign;
    parametres.CaptionAlign = CaptionAlign;
    parametres.CaptionAlignment = CaptionAlignment;
    parametres.CaptionHorizMargin = FMarges[0];
    parametres.CaptionVertMargin = FMarges[1];
    parametres.GlyphHorizMargin = FMarges[2];
    parametres.GlyphVertMargin = FMarges[3];
    parametres.Spacing = Spacing;
    parametres.DroiteAGauche = layoutDirection() == Qt::RightToLeft;
    const TDispositionBouton disposition = CalculerDisposition(parametres, fontMetrics());
    FDernierGlyphe = disposition.Glyphe;
    FDerniereLegende = disposition.Legende;
    // Stays invalid, and so undrawn, unless this is the default button; the frame then goes round
    // the caption, or round the glyph when there is no caption.
    FDernierFocus = QRect();

    const QSize cellule = FGlyph->TailleCellule();
    if (cellule.width() > 0 && cellule.height() > 0) {
        const QPixmap image = FGlyph->ImageEtat(FState, TCouleursSysteme::De(palette()));
        p.drawPixmap(disposition.Glyphe, image);
        if (FCaption.isEmpty() && FDefault)
            FDernierFocus = QRect(disposition.Glyphe, cellule);
    }
    int drapeaux = (WordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine)) | int(Qt::AlignVCenter) |
                   CaptionAlignment | int(Qt::TextShowMnemonic);
    if (FState == TOzMButtonState::bsDisabled && WithFontDisabled) {
        // The light copy one pixel lower right goes first, so that the dark text covers it and
        // looks engraved.
        p.setPen(palette().color(QPalette::Light));
        p.drawText(disposition.Legende.translated(1, 1), drapeaux, FCaption);
        p.setPen(palette().color(QPalette::Dark));
        p.drawText(disposition.Legende, drapeaux, FCaption);
    } else {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(disposition.Legende, drapeaux, FCaption);
        if (!FCaption.isEmpty() && FDefault)
            FDernierFocus = disposition.Legende.adjusted(1, 0, -1, 0);
    }
    if (FDernierFocus.isValid()) {
        p.setPen(QPen(palette().color(QPalette::ButtonText), 0, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // drawRect outlines one pixel beyond the width and height given, hence the - 1 on both.
        p.drawRect(FDernierFocus.adjusted(0, 0, -1, -1));
    }

    // A flat button shows its frame only while pressed, or while enabled with the mouse over it.
    if (FFlat && !presse && !(FMouseInControl && isEnabled()))
        return;
    // Rings from the outside in: the border, the outer bevel, the inner bevel; a pressed button
    // swaps the colours of each pair.
    QRect cadre = r;
    const auto anneau = [&](const QColor& AHaut, const QColor& ABas, int ALargeur) {
        if (presse)
            detail::DessinerCadre3D(p, cadre, ABas, AHaut, ALargeur);
        else
            detail::DessinerCadre3D(p, cadre, AHaut, ABas, ALargeur);
    };
    if (BorderStyle == TStyleBordure::bsSingle)
        anneau(Qt::white, Qt::black, 1);
    if (BevelOuterWidth > 0)
        anneau(BevelOuterLightColor, BevelOuterShadowColor, BevelOuterWidth);
    if (BevelInnerWidth > 0)
        anneau(BevelInnerLightColor, BevelInnerShadowColor, BevelInnerWidth);
}

void TOzmSpeedButton::mousePressEvent(QMouseEvent* AEvenement)
{
    QWidget::mousePressEvent(AEvenement);
    if (AEvenement->button() != Qt::LeftButton || !isEnabled())
        return;
    // A button already down keeps its exclusive look while held.
    if (!FDown) {
        FState = TOzMButtonState::bsDown;
        repaint();
    }
    FDragging = true;
}

void TOzmSpeedButton::mouseMoveEvent(QMouseEvent* AEvenement)
{
    QWidget::mouseMoveEvent(AEvenement);
    if (FDragging) {
        const bool dedans = rect().contains(AEvenement->position().toPoint());
        // Dragged outside, the button shows its resting state; back inside, it looks pressed
        // again. FDown itself changes only on release.
        TOzMButtonState etat = FDown ? TOzMButtonState::bsExclusive : TOzMButtonState::bsUp;
        if (dedans)
            etat = FDown ? TOzMButtonState::bsExclusive : TOzMButtonState::bsDown;
        if (etat != FState) {
            FState = etat;
            update();
        }
    } else if (!FMouseInControl) {
        // Catches up on an entry that EntreeSouris refused, for instance while the mouse was
        // grabbed.
        UpdateMouseInside();
    }
}

void TOzmSpeedButton::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    QWidget::mouseReleaseEvent(AEvenement);
    if (!FDragging)
        return;
    FDragging = false;
    const bool dedans = rect().contains(AEvenement->position().toPoint());
    if (FGroupIndex == 0) {
        FState = TOzMButtonState::bsUp;
        FMouseInControl = false;
        if (dedans)
            update();
    } else if (dedans) {
        // With AllowAllUp false, clicking the button that is down changes nothing here, but Click
        // still runs below.
        SetDown(!FDown);
        if (FDown)
            repaint();
    } else if (FDown) {
        FState = TOzMButtonState::bsExclusive;
        repaint();
    }
    // Run after the state has settled, so the handler sees the new FDown. The button is used again
    // afterwards: a handler must not delete it directly.
    if (dedans)
        Click();
    UpdateMouseInside();
}

void TOzmSpeedButton::mouseDoubleClickEvent(QMouseEvent* AEvenement)
{
    // QWidget's version calls mousePressEvent, so the second press also starts a drag and ends in
    // its own click.
    QWidget::mouseDoubleClickEvent(AEvenement);
    if (FDown && OnDblClick)
        OnDblClick(*this);
}

void TOzmSpeedButton::UpdateMouseInside()
{
    if (!FFlat || !isEnabled())
        return;
    // The cursor can be within the rectangle while another widget covers the button; underMouse
    // rules that out.
    if (rect().contains(mapFromGlobal(QCursor::pos())) && underMouse())
        EntreeSouris();
    else
        SortieSouris();
}

void TOzmSpeedButton::EntreeSouris()
{
    if (FFlat && !FMouseInControl && isEnabled() && !QWidget::mouseGrabber()) {
        FMouseInControl = true;
        repaint();
    }
}

void TOzmSpeedButton::SortieSouris()
{
    // The highlight is kept during a drag; the release settles it through UpdateMouseInside.
    if (FFlat && FMouseInControl && isEnabled() && !FDragging) {
        FMouseInControl = false;
        update();
    }
}

void TOzmSpeedButton::enterEvent(QEnterEvent* AEvenement)
{
    QWidget::enterEvent(AEvenement);
    EntreeSouris();
}

void TOzmSpeedButton::leaveEvent(QEvent* AEvenement)
{
    QWidget::leaveEvent(AEvenement);
    SortieSouris();
}

void TOzmSpeedButton::changeEvent(QEvent* AEvenement)
{
    QWidget::changeEvent(AEvenement);
    switch (AEvenement->type()) {
    case QEvent::EnabledChange:
        ConstruireImageEtat();
        // The highlight flag is left alone while the button is disabled, so it is worked out again
        // on enabling.
        UpdateMouseInside();
        repaint();
        break;
    case QEvent::PaletteChange:
        // The state images were built with the old palette's colours and have to go before a new
        // one is made.
        FGlyph->ReleaseImages();
        FGlyph->CreateStateImage(FState, TCouleursSysteme::De(palette()));
        break;
    case QEvent::FontChange:
        update();
        break;
    default:
        break;
    }
}

} // namespace orv
