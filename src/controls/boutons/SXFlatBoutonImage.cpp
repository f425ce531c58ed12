/*
 * Keeps a strip of six cells and, from it, a state picture holding the current cell, its caption
 * and its cleared transparent pixels. Mouse, enabling and code changes set flags, then rebuild
 * that picture; painting merely copies it to the widget. Some setters only drop the picture, which
 * the next paint makes again. Buttons under one parent find each other through a notice sent to
 * the direct children, which raises the other down button of the group and spreads AllowAllUp.
 */
#include "controls/boutons/SXFlatBoutonImage.h"

#include "controls/images/GraphiqueRessource.h"
#include "controls/images/SXEcrireTexte.h"
#include "controls/images/SXPngImage.h"
#include "controls/socle/Canevas.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

// Turns 0x00BBGGRR into Qt's opaque 0xFFRRGGBB: 0x000000FF, red, becomes 0xFFFF0000.
QRgb Rgb(int32_t ACouleur)
{
    return qRgb(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

} // namespace

TSXFlatBoutonImage::TSXFlatBoutonImage(QWidget* AParent) : QWidget(AParent)
{
    resize(20, 20);
}

TSXFlatBoutonImage::~TSXFlatBoutonImage() = default;

void TSXFlatBoutonImage::SetGraphic(const QImage& AImage)
{
    if (AImage.isNull()) {
        FBitmap = QImage();
        FBitmapEtat.reset();
    } else {
        // A single picture serves every state: the one place where pictures become strips.
        const QImage bande = BandeDeSixCellules(AImage);
        // Alpha is merged into the strip here with the colour of this moment; a transparent colour
        // set later only affects the pixel test in MettreAJourImageEtat.
        if (bande.hasAlphaChannel() && FTransparent)
            TSXPngImage::InitTransparentBitmap(bande, FBitmap, FTransparentColor);
        else
            FBitmap = bande.convertToFormat(QImage::Format_RGB32);
        // The new strip must be in place before this, as the cell width is read from it: 125
        // columns give cells of 20. The old state picture is then dropped so that the next one
        // takes the new size.
        resize(LargeurCellule(), FBitmap.height());
        FBitmapEtat.reset();
    }
    MettreAJourImageEtat();
}

void TSXFlatBoutonImage::AffecterGlyphDepuisRessourcePng(const QString& ANom)
{
    SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, ANom));
}

void TSXFlatBoutonImage::AffecterGlyphDepuisRessourceBmp(const QString& ANom)
{
    SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, ANom));
}

void TSXFlatBoutonImage::Refresh()
{
    // A separate copy, because SetGraphic takes a reference and overwrites FBitmap.
    const QImage strip = FBitmap;
    SetGraphic(strip);
}

int TSXFlatBoutonImage::LargeurCellule() const
{
    return FBitmap.width() / 6;
}

int TSXFlatBoutonImage::CelluleCourante() const
{
    // The order of the tests is the priority: disabled hides all other states, down comes before
    // pressed, and the mouse counts last.
    if (!isEnabled())
        return 1;
    if (FDown)
        return FSourisDessus ? 5 : 3;
    if (FClick)
        return 2;
    return FSourisDessus ? 4 : 0;
}

void TSXFlatBoutonImage::MettreAJourImageEtat()
{
    if (FBitmap.isNull())
        return;
    // The size is taken at creation. Resizing the widget alone keeps the old picture until
    // SetGraphic, SetTransparent or SetTransparentColor drops it.
    if (!FBitmapEtat)
        FBitmapEtat = QImage(width(), height(), QImage::Format_ARGB32);
    QImage& etat = *FBitmapEtat;
    const int cellule = CelluleCourante();
    // A button laid out at no size has no state picture to draw on.
    if (!etat.isNull()) {
        // The cell is taken at its own width from the strip, whatever size the button was given:
        // a wider button shows no part of the next cell, a narrower one cuts its own cell.
        etat.fill(Qt::transparent);
        const int largeur = std::min(LargeurCellule(), etat.width());
        const int hauteur = std::min(FBitmap.height(), etat.height());
        QPainter peintre(&etat);
        peintre.setCompositionMode(QPainter::CompositionMode_Source);
        peintre.drawImage(QPoint(0, 0), FBitmap, QRect(cellule * LargeurCellule(), 0, largeur, hauteur));
        // Back to blending before the caption, so that smoothed glyph edges mix with the cell
        // instead of replacing it.
        peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!FCaption.isEmpty()) {
            TCanevas canevas(peintre);
            canevas.Police = FFont;
            canevas.CouleurPolice = 0;
            const QRect zone = CaptionRect.width() > 0 && CaptionRect.height() > 0 ? CaptionRect : etat.rect();
            TSXEcrireTexte::AfficherChaineDansCanvas(canevas, zone, FCaption, DT_CENTER | DT_VCENTER);
        }
    }
    // The strip's transparent colour lets the parent show through.
    if (FTransparent) {
        // Rgb gives full alpha, so the pixels are compared with their alpha forced to full too.
        // This runs after the caption, whose pixels of exactly that colour are cleared as well.
        const QRgb transparente = Rgb(FTransparentColor);
        for (int y = 0; y < etat.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(etat.scanLine(y));
            for (int x = 0; x < etat.width(); ++x)
                if ((ligne[x] | 0xFF000000u) == transparente)
                    ligne[x] = 0;
        }
    }
    // The hint follows FDown at each rebuild, so a text assigned to HintDown or HintUp waits for
    // the next one, and without a strip this point is not reached.
    if (!HintDown.isEmpty() || !HintUp.isEmpty())
        setToolTip(FDown ? HintDown : HintUp);
    update();
}

void TSXFlatBoutonImage::paintEvent(QPaintEvent*)
{
    // Needed after SetTransparent and SetTransparentColor, which leave no state picture. Without a
    // strip there is still none afterwards, and nothing is painted.
    if (!FBitmapEtat)
        MettreAJourImageEtat();
    if (!FBitmapEtat)
        return;
    QPainter peintre(this);
    peintre.drawImage(0, 0, *FBitmapEtat);
}

void TSXFlatBoutonImage::SetDown(bool AValeur)
{
    // Without a group, a request to go down takes the other branch and so leaves the button up.
    // Going up sends no notice, since the neighbours need not change.
    if (FGroupIndex != 0 && AValeur) {
        if (FDown)
            return;
        FDown = true;
        MettreAJourImageEtat();
        NotifierGroupe();
    } else if (FDown) {
        FDown = false;
        MettreAJourImageEtat();
    }
}

void TSXFlatBoutonImage::SetSourisDessus(bool AValeur)
{
    if (AValeur) {
        if (FSourisDessus)
            return;
        FSourisDessus = true;
        MettreAJourImageEtat();
        NotifierGroupe();
    } else if (FSourisDessus) {
        FSourisDessus = false;
        MettreAJourImageEtat();
    }
}

void TSXFlatBoutonImage::SetAllowAllUp(bool AValeur)
{
    if (FAllowAllUp == AValeur)
        return;
    FAllowAllUp = AValeur;
    NotifierGroupe();
}

void TSXFlatBoutonImage::SetCaption(const QString& ACaption)
{
    if (FCaption == ACaption)
        return;
    FCaption = ACaption;
    MettreAJourImageEtat();
}

void TSXFlatBoutonImage::SetTransparentColor(int32_t ACouleur)
{
    FTransparentColor = ACouleur;
    FBitmapEtat.reset();
    update();
}

void TSXFlatBoutonImage::SetTransparent(bool AValeur)
{
    if (FTransparent == AValeur)
        return;
    FTransparent = AValeur;
    FBitmapEtat.reset();
    update();
}

void TSXFlatBoutonImage::enterEvent(QEnterEvent* AEvent)
{
    QWidget::enterEvent(AEvent);
    if (FModeImage)
        return;
    FSourisDessus = true;
    MettreAJourImageEtat();
    if (OnMouseEnter)
        OnMouseEnter();
}

void TSXFlatBoutonImage::leaveEvent(QEvent* AEvent)
{
    QWidget::leaveEvent(AEvent);
    if (FModeImage)
        return;
    FSourisDessus = false;
    MettreAJourImageEtat();
    if (OnMouseLeave)
        OnMouseLeave();
}

void TSXFlatBoutonImage::mousePressEvent(QMouseEvent* AEvent)
{
    QWidget::mousePressEvent(AEvent);
    AEvent->accept();
    if (FModeImage)
        return;
    // A button already down gets no pressed cell, yet its release still clicks: mouseReleaseEvent
    // tests the mouse button and the position for that, not FDragging.
    if (AEvent->button() == Qt::LeftButton && isEnabled() && !FDown) {
        FClick = true;
        // Pressed outranks mouse over anyway; clearing this matters after the release, when the
        // button shows cell 0 or 3 until the mouse enters again.
        FSourisDessus = false;
        MettreAJourImageEtat();
        FDragging = true;
    }
    if (OnMouseDown)
        OnMouseDown(*AEvent);
}

void TSXFlatBoutonImage::mouseReleaseEvent(QMouseEvent* AEvent)
{
    AEvent->accept();
    // A click is a left release inside the button, as for any button.
    const bool clic = AEvent->button() == Qt::LeftButton && isEnabled() && rect().contains(AEvent->position().toPoint());
    // The pressed state ends even when the release falls outside, and before Click, so that
    // OnClick finds it already gone.
    if (!FModeImage && FDragging) {
        FDragging = false;
        FClick = false;
        MettreAJourImageEtat();
    }
    if (clic)
        Click();
}

void TSXFlatBoutonImage::Click()
{
    if (FModeImage)
        return;
    // In a group, a click lowers an up button, and raises a down one only if all may be up.
    // OnClick runs last, once the neighbours are settled, even when the state did not change.
    if (FGroupIndex == 0)
        FDown = false;
    else if (!FDown)
        FDown = true;
    else if (FAllowAllUp)
        FDown = false;
    MettreAJourImageEtat();
    NotifierGroupe();
    if (OnClick)
        OnClick();
}

void TSXFlatBoutonImage::NotifierGroupe()
{
    if (FGroupIndex == 0 || !parentWidget())
        return;
    // By dynamic_cast: the class has no meta-object of its own, so a search of the children by
    // this class would answer every widget.
    const QList<QWidget*> voisins = parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* voisin : voisins)
        if (auto* bouton = dynamic_cast<TSXFlatBoutonImage*>(voisin))
            bouton->BoutonPresse(FGroupIndex, *this);
}

void TSXFlatBoutonImage::BoutonPresse(int AGroupe, const TSXFlatBoutonImage& AEmetteur)
{
    // The sender is among the children notified and must be passed over, or it would raise itself.
    // Nothing here sends a notice in turn, so one change cannot set off a loop.
    if (AGroupe != FGroupIndex || &AEmetteur == this)
        return;
    if (AEmetteur.FDown && FDown) {
        FDown = false;
        MettreAJourImageEtat();
    }
    FAllowAllUp = AEmetteur.FAllowAllUp;
}

void TSXFlatBoutonImage::changeEvent(QEvent* AEvent)
{
    QWidget::changeEvent(AEvent);
    // Qt also sends this event when a parent is enabled or disabled, so the disabled cell follows
    // the parent too.
    if (AEvent->type() == QEvent::EnabledChange)
        MettreAJourImageEtat();
}

bool EstBandeDeSixCellules(const QImage& AImage)
{
    // A 96 × 16 picture is a strip, as 96 is at least 48; a 16 × 16 one is not.
    return !AImage.isNull() && AImage.width() >= 3 * AImage.height();
}

QImage BandeDeSixCellules(const QImage& AImage)
{
    if (AImage.isNull() || EstBandeDeSixCellules(AImage))
        return AImage;
    QImage bande(AImage.width() * 6, AImage.height(), AImage.format());
    // A new QImage holds undefined pixels, and copies with alpha would blend with them.
    bande.fill(Qt::transparent);
    QPainter peintre(&bande);
    for (int i = 0; i < 6; ++i)
        peintre.drawImage(i * AImage.width(), 0, AImage);
    return bande;
}

} // namespace orv
