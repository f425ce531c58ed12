/*
 * Draws a text in a window shaped as a rounded rectangle, with a variant that splits it into a
 * bold title and a body. CalcHintRect stores the radius that the mask, the border and the text
 * rectangle share, so it comes before the window is shown; otherwise the radius stays 8.
 * ActivateHintData only marks the mask as out of date, and the next paintEvent builds it from the
 * final size. The variants override the background colour or DessinerTexte and keep the rest of
 * the painting.
 */
#include "controls/bulles/SXHintArrondi.h"

#include "controls/bulles/SXHintBulle.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace orv {

namespace {

// Where the first line break starts and how long it is; -1 when there is none.
qsizetype DebutSaut(const QString& ATexte, qsizetype& ALongueur)
{
    const qsizetype crlf = ATexte.indexOf(QStringLiteral("\r\n"));
    const qsizetype lf = ATexte.indexOf(QLatin1Char('\n'));
    // The earlier break wins. In "a\r\nb" the pair is at 1 and its LF at 2, so the break is two
    // characters long. In "a\nb\r\nc" the pair is at 3 but a lone LF is at 1, so the break is that
    // one character.
    if (crlf >= 0 && crlf < lf) {
        ALongueur = 2;
        return crlf;
    }
    ALongueur = 1;
    return lf;
}

QFont EnGras(QFont APolice)
{
    APolice.setBold(true);
    return APolice;
}

} // namespace

QRect TSXHintArrondi::CalcHintRect(int ALargeurMax, const QString& ATexte, const TSXHintData*)
{
    QRect r = RectangleTexte(ALargeurMax, ATexte);
    FRayon = TSXHintBulle::RayonPour(r);
    // A text rectangle of 40 x 10 gives a radius of 5 and so a width of 50; the height does not
    // change.
    r.setWidth(r.width() + 2 * FRayon);
    return r;
}

void TSXHintArrondi::ActivateHintData(const QRect& ARect, const QString& ATexte, Possede<TSXHintData> AData)
{
    TSXHintSansAnimation::ActivateHintData(ARect, ATexte, std::move(AData));
    FRegionAConstruire = true;
    update();
}

QColor TSXHintArrondi::CouleurFond() const
{
    return palette().toolTipBase().color();
}

QColor TSXHintArrondiBlanc::CouleurFond() const
{
    return Qt::white;
}

QRect TSXHintArrondi::RectangleDuTexte() const
{
    return rect().adjusted(FRayon, 2, -FRayon, -1);
}

void TSXHintArrondi::paintEvent(QPaintEvent*)
{
    if (FRegionAConstruire) {
        QPainterPath chemin;
        chemin.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), FRayon, FRayon);
        setMask(QRegion(chemin.toFillPolygon().toPolygon()));
        FRegionAConstruire = false;
    }
    QPainter peintre(this);
    peintre.fillRect(rect(), CouleurFond());
    QPainterPath bord;
    // The half-pixel inset keeps the outline within the window, from 0.5 to width - 0.5.
    bord.addRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), FRayon, FRayon);
    peintre.setPen(Qt::black);
    peintre.drawPath(bord);
    TCanevas canevas(peintre);
    canevas.Police = font();
    canevas.CouleurPolice = 0;
    DessinerTexte(canevas, RectangleDuTexte());
}

void TSXHintArrondi::DessinerTexte(TCanevas& ACanevas, const QRect& ARect)
{
    ACanevas.DessinerTexte(ARect, DT_CENTER | DT_WORDBREAK, FTexte);
}

QString TSXHintArrondiBlancAvecTitre::Titre(const QString& ATexte)
{
    qsizetype longueur = 0;
    const qsizetype saut = DebutSaut(ATexte, longueur);
    return saut < 0 ? ATexte : ATexte.left(saut);
}

QString TSXHintArrondiBlancAvecTitre::Corps(const QString& ATexte)
{
    qsizetype longueur = 0;
    const qsizetype saut = DebutSaut(ATexte, longueur);
    return saut < 0 ? QString() : ATexte.mid(saut + longueur);
}

QRect TSXHintArrondiBlancAvecTitre::CalcHintRect(int ALargeurMax, const QString& ATexte, const TSXHintData* AData)
{
    const QString titre = Titre(ATexte);
    const QString corps = Corps(ATexte);
    const QFontMetrics gras(EnGras(font()));
    // Equal only when the text has no line break, as Titre then returns it whole.
    if (titre == ATexte) {
        // A title alone: measured bold.
        const QRect t = gras.boundingRect(QRect(0, 0, ALargeurMax, 0), Qt::TextWordWrap, ATexte);
        QRect r(0, 0, t.width() + 6, t.height() + 2);
        FRayon = TSXHintBulle::RayonPour(r);
        r.setWidth(r.width() + 2 * FRayon);
        return r;
    }
    // This call also sets FRayon, from the rectangle in the regular font; the widening below
    // leaves the radius as it is.
    QRect r = TSXHintArrondi::CalcHintRect(ALargeurMax, ATexte, AData);
    const QRect t = gras.boundingRect(QRect(0, 0, ALargeurMax, 0), Qt::TextWordWrap, titre);
    const QRect c = fontMetrics().boundingRect(QRect(0, 0, ALargeurMax, 0), Qt::TextWordWrap, corps);
    // The rectangle of the whole text in the regular font, widened when the bold title is the wider.
    if (c.width() < t.width())
        r.setWidth(r.width() + 50);
    return r;
}

void TSXHintArrondiBlancAvecTitre::DessinerTexte(TCanevas& ACanevas, const QRect& ARect)
{
    const QFont regulier = ACanevas.Police;
    const QString titre = Titre(FTexte);
    const QString corps = Corps(FTexte);
    ACanevas.Police = EnGras(regulier);
    ACanevas.DessinerTexte(ARect, DT_WORDBREAK, titre);
    // Measured while the bold font is still set, because the body starts below a line drawn in
    // that font.
    const int hauteurLigne = QFontMetrics(ACanevas.Police).height();
    ACanevas.Police = regulier;
    if (!corps.isEmpty())
        ACanevas.DessinerTexte(ARect.adjusted(0, hauteurLigne, 0, 0), DT_WORDBREAK, corps);
}

} // namespace orv
