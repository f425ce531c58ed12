/*
 * Draws a check box and moves its state on at each click. A click reaches ActionClic, which picks
 * the next state and sets it through SetState; that comes back to NotifierChangement and fires
 * OnClick. Painting builds the whole control in an image, then copies it to the widget in one go.
 * AjusterTaille and Dessiner rest on the same measures and margins, so a change to one layout must
 * be carried to the other.
 */
#include "controls/cases/SXCustomCheckBox.h"

#include "controls/images/SXDessinerObjet.h"

#include <QImage>
#include <QPainter>

namespace orv {

TSXCustomCheckBox::TSXCustomCheckBox(QWidget* AParent) : TSXCustomCBRB(AParent)
{
}

void TSXCustomCheckBox::SetHauteurDessinCadre(int AValeur)
{
    // The minimum of 4 leaves a shrunken tick at its own minimum of 2. A box of 5 with a tick of 7
    // brings the tick down to 3; a tick equal to the box is left alone.
    FHauteurDessinCadre = qMax(AValeur, 4);
    if (FHauteurDessinCadre < FHauteurDessinCoche)
        FHauteurDessinCoche = FHauteurDessinCadre - 2;
    update();
}

void TSXCustomCheckBox::SetLargeurDessinCadre(int AValeur)
{
    // Same rule for the width, with 5 and 3 as the minimums.
    FLargeurDessinCadre = qMax(AValeur, 5);
    if (FLargeurDessinCadre < FLargeurDessinCoche)
        FLargeurDessinCoche = FLargeurDessinCadre - 2;
    update();
}

void TSXCustomCheckBox::SetHauteurDessinCoche(int AValeur)
{
    // Here the box gives way: a tick of 12 in a box of 11 makes the box 14.
    FHauteurDessinCoche = qMax(AValeur, 2);
    if (FHauteurDessinCoche > FHauteurDessinCadre)
        FHauteurDessinCadre = FHauteurDessinCoche + 2;
    update();
}

void TSXCustomCheckBox::SetLargeurDessinCoche(int AValeur)
{
    FLargeurDessinCoche = qMax(AValeur, 3);
    if (FLargeurDessinCoche > FLargeurDessinCadre)
        FLargeurDessinCadre = FLargeurDessinCoche + 2;
    update();
}

void TSXCustomCheckBox::NotifierChangement()
{
    FireOnClick();
}

void TSXCustomCheckBox::ActionClic()
{
    if (!isEnabled())
        return;
    switch (State()) {
    case TCheckBoxState::cbUnchecked:
        SetState(AllowGrayed() ? TCheckBoxState::cbGrayed : TCheckBoxState::cbChecked);
        break;
    case TCheckBoxState::cbChecked:
        SetState(TCheckBoxState::cbUnchecked);
        break;
    case TCheckBoxState::cbGrayed:
        SetState(TCheckBoxState::cbChecked);
        break;
    }
    update();
}

void TSXCustomCheckBox::AjusterTaille()
{
    const int ecart = Caption().isEmpty() ? 0 : KEcartLegende;
    int largeurTexte = LargeurLegende();
    int hauteurTexte = HauteurLigne();
    if (WordWrap()) {
        // With wrapping, the width is an input: what is subtracted here is added back in the
        // resize, so only the height follows the caption. Without it, a caption 40 wide beside a
        // box of 11 gives 40 + 11 + 12 + 2 = 65.
        largeurTexte = width() - FLargeurDessinCadre - ecart - 2;
        hauteurTexte = qMax(HauteurLegendeSurLargeur(largeurTexte), hauteurTexte);
    }
    resize(largeurTexte + FLargeurDessinCadre + ecart + 2, qMax(FHauteurDessinCadre, hauteurTexte + 2) + 4);
}

void TSXCustomCheckBox::paintEvent(QPaintEvent*)
{
    // A paint that arrives while one is under way is dropped; the flag covers both the drawing and
    // the copy.
    if (FDessinEnCours)
        return;
    FDessinEnCours = true;
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    Dessiner(image);
    QPainter(this).drawImage(0, 0, image);
    FDessinEnCours = false;
}

void TSXCustomCheckBox::Dessiner(QImage& AImage)
{
    const int h = FHauteurDessinCadre;
    const int l = FLargeurDessinCadre;
    const int hc = FHauteurDessinCoche;
    const int lc = FLargeurDessinCoche;
    const int th = HauteurLigne();
    // Centres the box on one line of text plus 6, whatever the control's height, so it stays by
    // the first line of a wrapped caption. A line of 14 and a box of 11 give (14 + 6 - 11) / 2 =
    // 4.
    const int y0 = (th + 6 - h) / 2;
    const bool actif = isEnabled();
    const bool rtl = DroiteAGauche();
    const int w = width();

    QPainter p(&AImage);
    PeindreFond(p);

    // The box.
    const QRect contour = rtl ? RectBords(w - l - 1, y0, w - 1, y0 + h) : RectBords(1, y0, l + 1, y0 + h);
    Cadrer(p, contour, actif ? CouleurCadre() : CouleurInactive());
    const QRect interieur = rtl ? RectBords(w - l, y0 + 1, w - 2, y0 + h - 1) : RectBords(2, y0 + 1, l, y0 + h - 1);
    if (CliqueGauche())
        p.fillRect(interieur, CouleurQt(CouleurClick()));
    else if (actif)
        p.fillRect(interieur, CouleurQt(CouleurFondcadre()));

    // The tick.
    if (State() != TCheckBoxState::cbUnchecked) {
        // A tick of 7 in a box of 11 starts at column 3 and ends at 9, inside a frame on columns 1
        // and 11.
        const int x = rtl ? w - l - 1 + (l - lc) / 2 : (l - lc) / 2 + 1;
        const QRect coche(x, y0 + (h - hc) / 2, lc, hc);
        const int32_t couleur = actif ? CouleurCoche() : CouleurInactive();
        if (State() == TCheckBoxState::cbChecked)
            p.fillRect(coche, CouleurQt(couleur));
        else {
            // An image takes one painter at a time, and DessinerHachures works on the image
            // itself, so p is closed around the call. Reopening resets its settings, which is
            // harmless as the caption and focus helpers set their own.
            p.end();
            TSXDessinerObjet::DessinerHachures(AImage, coche, 3, 1, couleur);
            p.begin(&AImage);
        }
    }

    // The caption.
    const int ecart = Caption().isEmpty() ? 0 : KEcartLegende;
    int th2 = th;
    if (WordWrap())
        th2 = qMax(th2, HauteurLegendeSurLargeur(w - l - KEcartLegende));
    // Centred when the text fits, else started at row 1 so that the first line stays visible.
    const int haut = th2 < height() ? (height() - th2) / 2 : 1;
    int32_t couleurTexte = CouleurPolice();
    if (!actif)
        couleurTexte = rtl ? CouleurCadre() : CouleurInactive();
    if (rtl)
        DessinerLegende(p, RectBords(6, haut, w - l - 6, height() - 1), true, couleurTexte);
    else
        DessinerLegende(p, RectBords(l + 6, haut, w - 6, height() - 1), false, couleurTexte);

    // The focus rectangle around the box and its caption at their ideal size.
    if (AfficherFocus()) {
        // For the 65-wide example the frame stops at 65 - 5 = 60, just past the text, which runs
        // from 17 to 57. Without a caption the width is 13, and taking 5 off would cut through the
        // box, so 1 is added instead.
        const int largeurTexte = WordWrap() ? w - l - ecart - 2 : LargeurLegende();
        const int hi = qMax(h, th2 + 2) + 4;
        const int wi = largeurTexte + l + ecart + 2;
        const int haute = height() < hi ? 1 : (height() - hi) / 2 + 2;
        const int basse = height() < hi ? height() - 1 : (height() + hi) / 2 - 2;
        const int etendue = qMin(w, wi);
        const QRect focus = rtl ? RectBords(w - etendue + 5, haute, w, basse)
                                : RectBords(0, haute, etendue + (Caption().isEmpty() ? 1 : -5), basse);
        DessinerFocus(p, focus);
    }
}

} // namespace orv
