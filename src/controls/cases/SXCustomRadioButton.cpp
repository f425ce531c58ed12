/*
 * Draws a radio button and keeps at most one checked among siblings when the change is notified.
 * Checking one, by a click or by code, leads to NotifierChangement, which unchecks the others
 * before firing OnClick. The tab stop follows the checked button, so Tab enters a group at its
 * current choice. Each button also listens to the application's focus changes, through which
 * moving the focus can itself click.
 */
#include "controls/cases/SXCustomRadioButton.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <typeinfo>

namespace orv {

TSXCustomRadioButton::TSXCustomRadioButton(QWidget* AParent) : TSXCustomCBRB(AParent)
{
    if (qApp)
        FSuiviFocus = QObject::connect(qApp, &QApplication::focusChanged, this,
                                       [this](QWidget* AAncien, QWidget* ANouveau) { FocusChange(AAncien, ANouveau); });
}

TSXCustomRadioButton::~TSXCustomRadioButton()
{
    // Cut before the base destructors run: a focus change during them would otherwise call
    // FocusChange on an object whose radio part is gone.
    QObject::disconnect(FSuiviFocus);
}

void TSXCustomRadioButton::SetDiametreCadre(int AValeur)
{
    // The value given is limited and the dot is left as it is. To go from a circle of 12 to one of
    // 20 with a dot of 14, set the circle first; otherwise the dot is held at 12.
    FDiametreCadre = qMax(qMax(AValeur, 0), FDiametreCoche);
    update();
}

void TSXCustomRadioButton::SetDiametreCoche(int AValeur)
{
    FDiametreCoche = qMin(qMax(AValeur, 0), FDiametreCadre);
    update();
}

void TSXCustomRadioButton::NotifierChangement()
{
    // Unchecking stops here, so the siblings unchecked below neither fire OnClick nor start
    // another round. InitialiserChecked does not pass this way and leaves siblings and tab stops
    // as they are.
    if (!Checked())
        return;
    SetTabStop(true);
    DecocherAutresBoutons();
    FireOnClick();
}

void TSXCustomRadioButton::DecocherAutresBoutons()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    // A group is the direct children of one parent that share FGroupeIndex; other widgets fail the
    // cast and are skipped. Buttons already unchecked still lose their tab stop.
    for (QObject* enfant : parent->children()) {
        auto* bouton = dynamic_cast<TSXCustomRadioButton*>(enfant);
        if (!bouton || bouton == this || bouton->FGroupeIndex != FGroupeIndex)
            continue;
        bouton->SetChecked(false);
        bouton->SetTabStop(false);
    }
}

void TSXCustomRadioButton::ActionClic()
{
    // A click on a checked button changes nothing and fires nothing; it is unchecked through a
    // sibling or by code.
    if (!Checked())
        SetChecked(true);
    update();
}

void TSXCustomRadioButton::FocusChange(QWidget* AAncien, QWidget* ANouveau)
{
    // Only the plain class: moving between skinned radio buttons moves the focus alone.
    if (ANouveau != this || !AAncien || AAncien == this || EnDestruction())
        return;
    // typeid compares the exact class, so a derived button that loses the focus does not match,
    // where dynamic_cast would accept it. The null test above must come first, as typeid on a null
    // pointer's target throws.
    if (typeid(*AAncien) == typeid(TSXCustomRadioButton))
        Click();
}

void TSXCustomRadioButton::AjusterTaille()
{
    int largeurTexte = LargeurLegende();
    int hauteurTexte = HauteurLigne();
    if (WordWrap()) {
        // The same width as the one measured when painting, so the lines break at the same places.
        // The gap is counted even for an empty caption.
        largeurTexte = width() - FDiametreCadre - KEcartLegende;
        hauteurTexte = qMax(HauteurLegendeSurLargeur(largeurTexte), hauteurTexte);
    }
    resize(largeurTexte + FDiametreCadre + KEcartLegende, qMax(FDiametreCadre, hauteurTexte + 2) + 4);
}

void TSXCustomRadioButton::paintEvent(QPaintEvent*)
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the painter on the image before the image is copied to the widget.
        const int d = FDiametreCadre;
        const int dc = FDiametreCoche;
        const int th = HauteurLigne();
        const int y0 = (th + 6 - d) / 2;
        const bool actif = isEnabled();
        const bool rtl = DroiteAGauche();
        const int w = width();

        QPainter p(&image);
        PeindreFond(p);

        // The button: filled while pressed or enabled, a bare circle when disabled.
        const QRect contour = rtl ? RectBords(w - d - 1, y0, w - 1, y0 + d) : RectBords(1, y0, d + 1, y0 + d);
        const int32_t couleurCadre = actif ? CouleurCadre() : CouleurInactive();
        p.setPen(CouleurQt(couleurCadre));
        if (CliqueGauche())
            p.setBrush(CouleurQt(CouleurClick()));
        else if (actif)
            p.setBrush(CouleurQt(CouleurFondcadre()));
        else
            p.setBrush(Qt::NoBrush);
        // The outline adds a pixel to the width and height, hence the -1: a diameter of 12 covers
        // exactly 12 columns.
        p.drawEllipse(contour.adjusted(0, 0, -1, -1));

        // The dot, for the checked state only.
        if (State() == TCheckBoxState::cbChecked) {
            // One margin serves both directions: a circle of 12 and a dot of 6 give 3, so the dot
            // takes columns 4 to 9 in a circle on 1 to 12.
            const int ecart = (d - dc) / 2;
            const int x = rtl ? w - d - 1 + ecart : ecart + 1;
            const int32_t couleur = actif ? CouleurCoche() : CouleurInactive();
            p.setPen(CouleurQt(rtl ? couleurCadre : couleur));
            p.setBrush(CouleurQt(couleur));
            p.drawEllipse(QRect(x, y0 + ecart, dc, dc).adjusted(0, 0, -1, -1));
        }

        // The caption.
        int th2 = th;
        if (WordWrap())
            th2 = qMax(th2, HauteurLegendeSurLargeur(w - d - KEcartLegende));
        const int haut = th2 < height() ? (height() - th2) / 2 : 1;
        int32_t couleurTexte = CouleurPolice();
        if (!actif)
            couleurTexte = rtl ? CouleurInactive() : CouleurCadre();
        if (rtl)
            DessinerLegende(p, RectBords(6, haut, w - d - 6, height() - 1), true, couleurTexte);
        else
            DessinerLegende(p, RectBords(d + 6, haut, w - 6, height() - 1), false, couleurTexte);

        if (AfficherFocus()) {
            const int largeurTexte = WordWrap() ? w - d - KEcartLegende : LargeurLegende();
            const int hi = qMax(d, th2 + 2) + 4;
            const int wi = largeurTexte + d + KEcartLegende;
            // When the control is lower than the ideal height, the frame keeps one row from its
            // top and bottom; otherwise it is centred, 2 rows inside that height.
            const int haute = height() < hi ? 1 : (height() - hi) / 2 + 2;
            const int basse = height() < hi ? height() - 1 : (height() + hi) / 2 - 2;
            const int etendue = qMin(w, wi);
            DessinerFocus(p, rtl ? RectBords(w - etendue + 5, haute, w, basse) : RectBords(0, haute, etendue - 5, basse));
        }
    }
    QPainter(this).drawImage(0, 0, image);
}

} // namespace orv
