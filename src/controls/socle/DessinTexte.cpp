/*
 * Draws cell texts and hatching on a TCanevas, either through the canvas's own text call or
 * straight on its painter. The filling routines paint the whole rectangle before applying margins,
 * so the margins carry the background too. The margin variants end in DessinerTexteDansRect, which
 * settles the flags. The routines that use the painter directly set font, pen and clip themselves,
 * between a save and a restore.
 */
#include "controls/socle/DessinTexte.h"

#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>

namespace orv {

namespace {
// The desktop's button highlight and button shadow: the two colours of an embossed text.
constexpr int32_t CouleurReliefClair = CouleurSysteme | 20;
// CouleurVersRGB resolves these two indexes to the palette's Light and Mid roles.
constexpr int32_t CouleurReliefOmbre = CouleurSysteme | 16;
} // namespace

void DessinerTexteCentreMultiligne(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte, bool AActif)
{
    ACanevas.RemplirRectangle(ARect);
    if (ATexte.isEmpty())
        return;
    // The text's extent word-wrapped in the rectangle's width, then the rectangle narrowed
    // around it (a disabled text half a pixel further, for its embossed shadow).
    const QRect etendue =
        ACanevas.Metriques().boundingRect(QRect(0, 0, ARect.width(), 100000), Qt::AlignHCenter | Qt::TextWordWrap, ATexte);
    QRect r = ARect;
    // With a width of 100 and a text 60 wide, 36 pixels are free: each side loses 17 when enabled
    // and 18 when disabled. The 4 pixels held back keep the narrowed rectangle from wrapping the
    // text differently from the measurement.
    if (const int libre = ARect.width() - etendue.width() - 4; libre > 0) {
        const int m = AActif ? (libre - 1) / 2 : libre / 2;
        r.adjust(m, 0, -m, 0);
    }
    if (const int libre = ARect.height() - etendue.height(); libre > 0) {
        const int m = AActif ? (libre - 1) / 2 : libre / 2;
        r.adjust(0, m, 0, -m);
    }
    constexpr uint32_t format = DT_CENTER | DT_VCENTER | DT_WORDBREAK;
    const int32_t couleur = ACanevas.CouleurPolice;
    if (AActif) {
        ACanevas.DessinerTexte(r, format, ATexte);
        return;
    }
    // The light copy goes first so that the shadow copy covers it, leaving just its offset edge
    // visible. The indexes are resolved beforehand because QColorDeCouleur ignores the high byte
    // and would turn index 20 into a near-black red.
    ACanevas.CouleurPolice = CouleurVersRGB(CouleurReliefClair);
    ACanevas.DessinerTexte(r.translated(1, 1), format, ATexte);
    ACanevas.CouleurPolice = CouleurVersRGB(CouleurReliefOmbre);
    ACanevas.DessinerTexte(r, format, ATexte);
    ACanevas.CouleurPolice = couleur;
}

int HauteurTexteMultiligne(const TCanevas& ACanevas, int ALargeur, const QString& ATexte)
{
    // Measured with the same flags and the same 100000-pixel height limit as
    // DessinerTexteCentreMultiligne, so a row sized from this result wraps as that routine
    // measures.
    return ACanevas.Metriques()
        .boundingRect(QRect(0, 0, ALargeur, 100000), Qt::AlignHCenter | Qt::TextWordWrap, ATexte)
        .height();
}

void DessinerTexteCelluleAvecMarges(TCanevas& ACanevas, const QRect& ARect, int AMargeHorizontale, uint32_t AFlags,
                                    const QString& ATexte, int AMargeHaut)
{
    ACanevas.RemplirRectangle(ARect);
    DessinerTexteDansRect(ACanevas, ARect.adjusted(AMargeHorizontale, AMargeHaut, -AMargeHorizontale, 0), ATexte,
                          AFlags);
}

void DessinerTexteDansRect(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte, uint32_t AFlags)
{
    QRect r = ARect;
    // In a rectangle 100 pixels wide, a text of 97 stays as it is, while one of 98 is drawn in the
    // 94 pixels left. Without word breaking it also loses its centring, so its beginning stays
    // visible.
    if ((AFlags & DT_CENTER) && ACanevas.Metriques().horizontalAdvance(ATexte) + 4 > ARect.width() + 1) {
        r.adjust(3, 0, -3, 0);
        if (!(AFlags & DT_WORDBREAK))
            AFlags &= ~DT_CENTER;
    }
    if (!(AFlags & DT_WORDBREAK))
        AFlags |= DT_SINGLELINE;
    // The canvas draws with a transparent background and shows "&" as itself.
    ACanevas.DessinerTexte(r, AFlags, ATexte);
}

void DessinerTexteAvecMarges(TCanevas& ACanevas, const QRect& ARect, int AMarge, int AMargeHaut, const QString& ATexte,
                             uint32_t AFlags)
{
    DessinerTexteDansRect(ACanevas, ARect.adjusted(AMarge, AMargeHaut, -AMarge, 0), ATexte, AFlags);
}

void DessinerTexteIncline(TCanevas& ACanevas, const QRect& ARect, int ADecalageX, int ADecalageBas, double AAngle,
                          const QString& ATexte)
{
    QPainter& p = ACanevas.Peintre();
    p.save();
    // Intersecting keeps a clip already set on the painter in force.
    p.setClipRect(ARect, Qt::IntersectClip);
    p.setFont(ACanevas.Police);
    p.setPen(QColorDeCouleur(ACanevas.CouleurPolice));
    // Translating before rotating makes the text turn about its own baseline start.
    // QRect::bottom() is the last row inside, hence the + 1, and Qt turns clockwise for positive
    // angles, hence the minus sign below.
    p.translate(ARect.left() + ADecalageX, ARect.bottom() + 1 - ADecalageBas);
    p.rotate(-AAngle);
    p.drawText(0, 0, ATexte.left(255));
    p.restore();
}

void HachurerRectangle(TCanevas& ACanevas, const QRect& ARect, int APas, int32_t ACouleur1, int32_t ACouleur2)
{
    // A step of 0 would never advance the loop below.
    if (APas < 1 || ARect.isEmpty())
        return;
    QPainter& p = ACanevas.Peintre();
    p.save();
    p.setClipRect(ARect, Qt::IntersectClip);
    int32_t couleur = ACouleur1;
    const int largeur = ARect.width();
    const int hauteur = ARect.height();
    // Each line starts on the top edge (or the right edge past the corner) and goes down-left,
    // one pixel beyond the left edge.
    for (int depart = 0; depart < largeur + hauteur; depart += APas) {
        p.setPen(QColorDeCouleur(couleur));
        p.drawLine(ARect.left() + depart, ARect.top(), ARect.left() + depart - hauteur - 1, ARect.top() + hauteur + 1);
        couleur = couleur == ACouleur1 ? ACouleur2 : ACouleur1;
    }
    p.restore();
}

} // namespace orv
