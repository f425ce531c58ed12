/*
 * Lays out and paints a title row: a bullet, the caption on the bottom edge and a line over the
 * remaining width. Disposition() stores nothing and works from the current size, font, caption and
 * bullet, so whatever changes the height must run before it. Setters that can alter the height
 * call AjusterHauteur(); the others only repaint.
 */
#include "controls/mobilier/SXPuceTitre.h"

#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace orv {

TSXCustomPuceTitre::TSXCustomPuceTitre(QWidget* AParent)
    : QWidget(AParent), FColor(CouleurDeQColor(palette().color(QPalette::Window))),
      FCouleurTraitTitre(JeuxCouleursGris().CouleurMoyen1)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
}

void TSXCustomPuceTitre::SetCaption(const QString& ACaption)
{
    if (ACaption == FCaption)
        return;
    FCaption = ACaption;
    update();
}

void TSXCustomPuceTitre::SetVertAutoSize(bool AValeur)
{
    // Turning this on resizes at once; turning it off keeps the present height.
    FVerticalAutoSize = AValeur;
    AjusterHauteur();
    update();
}

void TSXCustomPuceTitre::SetTransparent(bool AValeur)
{
    FTransparent = AValeur;
    update();
}

void TSXCustomPuceTitre::SetColor(int32_t ACouleur)
{
    if (ACouleur == FColor)
        return;
    FColor = ACouleur;
    update();
}

void TSXCustomPuceTitre::SetCouleurPolice(int32_t ACouleur)
{
    if (ACouleur == FCouleurPolice)
        return;
    FCouleurPolice = ACouleur;
    update();
}

void TSXCustomPuceTitre::SetCouleurTraitTitre(int32_t ACouleur)
{
    FCouleurTraitTitre = ACouleur;
    update();
}

void TSXCustomPuceTitre::SetLargeurTraitTitre(int ALargeur)
{
    FLargeurTraitTitre = ALargeur;
    update();
}

void TSXCustomPuceTitre::SetPictureTitre(const QImage& AImage)
{
    FPicture = AImage;
    AjusterHauteur();
    update();
}

int TSXCustomPuceTitre::HauteurAuto() const
{
    return std::max(HauteurPuce(), fontMetrics().height()) + 3;
}

void TSXCustomPuceTitre::AjusterHauteur()
{
    // paintEvent calls this too, so the comparison keeps a paint from resizing a widget that
    // already fits.
    if (FVerticalAutoSize && height() != HauteurAuto())
        resize(width(), HauteurAuto());
}

TDispositionPuceTitre TSXCustomPuceTitre::Disposition() const
{
    const int H = height(), W = width();
    const int h = fontMetrics().height();
    const int tw = fontMetrics().horizontalAdvance(FCaption);
    const int bw = LargeurPuce(), bh = HauteurPuce();
    // Middle of the caption's line, on which the bullet is centred: H = 30, h = 14 and bh = 10
    // give e = 23 and a bullet on rows 18 to 27.
    const int e = H - h / 2;
    const int epaisseur = FLargeurTraitTitre;
    TDispositionPuceTitre d;
    if (layoutDirection() == Qt::RightToLeft) {
        d.Puce = QRect(QPoint(W - bw - 6, e - bh / 2), QPoint(W - 1, e + bh / 2));
        // A caption wider than the room left of the bullet starts at 0 instead of at a negative
        // column.
        const int gauche = std::max(0, d.Puce.left() - tw);
        d.Texte = QRect(QPoint(gauche, H - h), QPoint(d.Puce.left(), H));
        d.Trait = QRect(QPoint(0, H - epaisseur - 3), QPoint(d.Texte.left() - 5, H));
    } else {
        d.Puce = QRect(QPoint(0, e - bh / 2), QPoint(bw + 6, e + bh / 2));
        d.Texte = QRect(QPoint(bw + 6, H - h), QPoint(bw + 6 + tw, H));
        // Texte.right() is still an exclusive bound here, so the loop that shifts the corners must
        // stay last. With bw = 10 and tw = 30 the text takes columns 16 to 45 and the line starts
        // at 48.
        d.Trait = QRect(QPoint(d.Texte.right() + 2, H - epaisseur - 3), QPoint(W, H - 3));
    }
    // The corners above are bounds, right and bottom exclusive.
    for (QRect* r : {&d.Puce, &d.Texte, &d.Trait})
        r->adjust(0, 0, -1, -1);
    return d;
}

void TSXCustomPuceTitre::changeEvent(QEvent* AEvenement)
{
    QWidget::changeEvent(AEvenement);
    if (AEvenement->type() == QEvent::FontChange || AEvenement->type() == QEvent::LayoutDirectionChange) {
        AjusterHauteur();
        update();
    }
}

void TSXCustomPuceTitre::paintEvent(QPaintEvent*)
{
    if (width() == 0 || height() == 0)
        return;
    // Comes before the height and the layout are taken: the skinned title looks up its bullet
    // element during the paint, and the bullet's width and height follow from what it finds.
    AvantPeinture();
    AjusterHauteur();
    const TDispositionPuceTitre d = Disposition();
    QPainter p(this);
    if (!FTransparent)
        p.fillRect(rect(), QColorDeCouleur(FColor));
    const QImage puce = GraphiquePuce();
    if (!puce.isNull())
        p.drawImage(d.Puce.topLeft(), puce);
    p.fillRect(d.Trait, QColorDeCouleur(FCouleurTraitTitre));
    p.setPen(QColorDeCouleur(FCouleurPolice));
    const Qt::Alignment alignement = layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    p.drawText(d.Texte, int(alignement | Qt::AlignBottom) | Qt::TextSingleLine, FCaption);
}

} // namespace orv
