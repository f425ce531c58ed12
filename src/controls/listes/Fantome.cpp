// The ghost window: its shape, its two looks and its placement on the monitor or the desktop.

#include "controls/listes/Fantome.h"

#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "controls/socle/DessinTexte.h"
#include "platform/rtl/Possede.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QScreen>

#include <algorithm>

namespace orv {

namespace {

// Paints and places a small topmost window that carries a text, as a plain label, a hint or a
// bubble with a tail. The flags SurSXSkinListe, PourListe, PourHint and PourOzMHint select the
// branches in both Positionner and paintEvent, so they must be set before either runs. Positionner
// estimates the size and chooses the place and, when adjusting, the side of the tail; paintEvent
// then fits a hint to its wrapped text. In the SurSXSkinListe look, placing or resizing sets
// NeedCalcRgn, and the next paint rebuilds the mask from it.
constexpr int KRayonCoins = 16;
// Colours hold blue, green and red from high to low byte: yellow is red plus green, 0x0000FFFF.
constexpr int32_t KJaune = 0x0000FFFF;
constexpr int32_t KBlanc = 0x00FFFFFF;
constexpr int32_t KRouge = 0x000000FF;

QRect GeometrieEcranProche(const QPoint& APoint)
{
    // A point outside all screens falls back to the primary one, and a fixed rectangle stands in
    // when there is no screen.
    QScreen* ecran = QGuiApplication::screenAt(APoint);
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
}

QRect GeometrieBureau()
{
    // The virtual geometry spans the screens of the desktop, so its left or top can be negative
    // when a screen lies left of or above the primary one.
    QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->virtualGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

TFantome::TFantome(QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    // Together with the flag that refuses focus, this keeps the keyboard in the window the user is
    // working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(132, 23);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
}

void TFantome::SetTexte(const QString& ATexte)
{
    // The text is kept as the window title; the size is not adapted here but at the next placement
    // or, for a hint, the next paint.
    setWindowTitle(ATexte);
    update();
}

void TFantome::SetCouleur(int32_t ACouleur)
{
    FCouleur = ACouleur;
    update();
}

void TFantome::SetCouleurPolice(int32_t ACouleur)
{
    FCouleurPolice = ACouleur;
    update();
}

int TFantome::Rayon(int ALargeur, int AHauteur)
{
    // A side under 16 limits the corners to the smaller side: 132 by 23 gives 16, 132 by 10 gives
    // 10.
    if (ALargeur < KRayonCoins || AHauteur < KRayonCoins)
        return std::min(ALargeur, AHauteur);
    return KRayonCoins;
}

QRegion TFantome::Region(int ALargeur, int AHauteur, bool APourOzMHint, bool AInverserBulle)
{
    const int r = Rayon(ALargeur, AHauteur);
    auto arrondi = [r](const QRect& ARect) {
        // r is the full width of a corner while addRoundedRect expects radii, so 16 becomes 8.
        QPainterPath p;
        p.addRoundedRect(ARect, r / 2.0, r / 2.0);
        return QRegion(p.toFillPolygon().toPolygon());
    };
    if (!APourOzMHint)
        return arrondi(QRect(QPoint(0, 0), QPoint(ALargeur, AHauteur)));
    const int w = ALargeur;
    const int h = AHauteur;
    // The tail is a triangle whose tip is the bottom right corner when inverted, the bottom left
    // otherwise. Its other two points lie within the body's rectangle, so the union is one shape.
    if (AInverserBulle)
        return arrondi(QRect(QPoint(0, 0), QPoint(w - 4, h - 4)))
            .united(QRegion(QPolygon({QPoint(w - 5, h - 13), QPoint(w, h), QPoint(w - 13, h - 5)})));
    return arrondi(QRect(QPoint(5, 0), QPoint(w + 1, h - 4)))
        .united(QRegion(QPolygon({QPoint(5, h - 13), QPoint(0, h), QPoint(13, h - 5)})));
}

void TFantome::AppliquerRegion()
{
    setMask(Region(width(), height(), PourOzMHint, InverserBulle));
    NeedCalcRgn = false;
}

void TFantome::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // The mask depends on the size, and this look is the one that rebuilds it while painting.
    if (SurSXSkinListe)
        NeedCalcRgn = true;
}

void TFantome::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    TCanevas canevas(peintre);
    canevas.Police = font();
    canevas.CouleurPolice = FCouleurPolice;
    canevas.CouleurPinceau = FCouleur;
    const QString texte = Texte();
    const QFontMetrics m(font());
    const bool bulle = PourHint || PourOzMHint;
    if (bulle) {
        // Wraps at the current width, with a height large enough not to limit the text. A measure
        // of 100 by 16 asks for 127 by 25 in the SurSXSkinListe look and 106 by 20 otherwise.
        const QRect mesure = m.boundingRect(QRect(0, 0, std::max(1, width()), 10000), Qt::TextWordWrap, texte);
        const QSize voulue = SurSXSkinListe ? QSize(mesure.width() + 27, mesure.height() + 9)
                                            : QSize(mesure.width() + 6, mesure.height() + 4);
        if (voulue != size()) {
            // The moves use the old size, so they must come before setSize. An inverted bubble
            // keeps its right edge, where its tail is: left 300, width 150 and a wanted width of
            // 127 give left 323. BottomFixe keeps the bottom edge in the same way.
            QRect g = geometry();
            if (SurSXSkinListe && InverserBulle)
                g.moveLeft(g.left() + g.width() - voulue.width());
            if (SurSXSkinListe && BottomFixe)
                g.moveTop(g.top() + g.height() - voulue.height());
            g.setSize(voulue);
            setGeometry(g);
        }
    }
    canevas.RemplirRectangle(rect());
    peintre.setPen(QColorDeCouleur(FCouleurPolice));
    peintre.setFont(font());
    if (bulle && SurSXSkinListe) {
        // With the tail on the left the body starts 5 pixels further in, so 16 and 11 both leave
        // 11 pixels before the text.
        peintre.drawText(rect().adjusted(InverserBulle ? 11 : 16, 1, 0, 0), Qt::AlignVCenter | Qt::TextWordWrap, texte);
    } else if (bulle) {
        peintre.drawText(QRect(3, 1, width() - 3, height() - 1), Qt::TextWordWrap, texte);
        // With PourHint, white top and left edges against the text colour on the other two give a
        // raised look.
        peintre.setPen(PourHint ? Qt::white : QColorDeCouleur(FCouleurPolice));
        peintre.drawLine(0, 0, width() - 1, 0);
        peintre.drawLine(0, 0, 0, height() - 1);
        peintre.setPen(QColorDeCouleur(FCouleurPolice));
        peintre.drawLine(width() - 1, 0, width() - 1, height() - 1);
        peintre.drawLine(0, height() - 1, width() - 1, height() - 1);
    } else {
        // Centred if at least 2 pixels are to spare; a longer text is aligned left so that its
        // beginning stays visible.
        const uint32_t centre = width() >= m.horizontalAdvance(texte) + 2 ? DT_CENTER : DT_LEFT;
        DessinerTexteDansRect(canevas, rect(), texte, DT_SINGLELINE | DT_VCENTER | centre);
        if (!PourListe) {
            peintre.setPen(QColorDeCouleur(FCouleurPolice));
            peintre.setBrush(Qt::NoBrush);
            peintre.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    if (SurSXSkinListe) {
        // Must precede the outline, which is traced from the mask and would otherwise follow the
        // former shape.
        if (NeedCalcRgn)
            AppliquerRegion();
        peintre.setPen(Qt::black);
        peintre.setBrush(Qt::NoBrush);
        peintre.drawPath([&] {
            QPainterPath p;
            p.addRegion(mask());
            return p;
        }());
    }
}

void TFantome::Positionner(const QPoint& APoint, bool AAjuster)
{
    QPoint p = APoint;
    const QFontMetrics m(font());
    int l = width();
    int h = height();
    int x = 0;
    int y = 0;
    // The distance kept from the point outside lists: a height of 23 gives 17.
    const int q = h * 3 / 4;
    if (SurSXSkinListe) {
        const QRect ecran = GeometrieEcranProche(p);
        if (PourOzMHint)
            p.ry() += 5;
        // Measured per line, since a bubble's text may hold several.
        l = LargeurMaxLignes(m, Texte()) + 26;
        // When adjusting, x stays at the point even if the window overflows on the right, because
        // the inversion below needs it there.
        if (p.x() < ecran.left())
            x = ecran.left() + 3;
        else if (p.x() + l <= ecran.right() - 3 || AAjuster)
            x = p.x();
        else
            x = ecran.right() - l - 3;
        if (PourListe) {
            if (p.y() < ecran.top())
                y = ecran.top() + 3;
            else if (p.y() + h > ecran.bottom())
                y = ecran.bottom() - h - 3;
            else
                y = p.y();
        } else {
            if (p.y() < ecran.top())
                y = ecran.top() + q;
            else if (p.y() + h > ecran.bottom())
                y = ecran.bottom() - h - q;
            else
                y = p.y() - q;
        }
        if (AAjuster) {
            // Puts the bubble on the other side of the point: with a right edge at 1919, x at 1850
            // and a width of 100, 1950 exceeds 1916, so x becomes 1750 and the tail moves to the
            // right.
            if (x + l > ecran.right() - 3) {
                InverserBulle = true;
                x -= l;
            } else {
                InverserBulle = false;
            }
            x = std::max(x, ecran.left() + 3);
            // The top bound is applied last, so a window taller than the screen keeps its top
            // visible.
            y = std::min(y, ecran.bottom() - h - 3);
            y = std::max(y, ecran.top() + 3);
        }
        // The tail may have changed sides without a change of size, which resizeEvent would not
        // notice.
        NeedCalcRgn = true;
    } else {
        // This look is bounded by the whole desktop, so it may lie across two screens.
        const QRect bureau = GeometrieBureau();
        l = m.horizontalAdvance(Texte()) + 10;
        if (p.x() < bureau.left())
            x = bureau.left() + 3;
        else if (p.x() > bureau.width() - l - 3)
            x = bureau.width() - l - 3;
        else
            x = p.x() + 3;
        if (PourListe) {
            if (p.y() < bureau.top())
                y = bureau.top() + 3;
            else if (p.y() > bureau.height() - h - 3)
                y = bureau.height() - h - 3;
            else
                y = p.y() + 3;
        } else {
            if (p.y() < bureau.top())
                y = bureau.top() + q;
            else if (p.y() + h > bureau.bottom())
                y = bureau.bottom() - h - q;
            else
                y = p.y() - q;
        }
        if (AAjuster) {
            // std::clamp needs its upper bound to be no lower than its lower one; the inner max
            // guarantees it when the window is larger than the desktop.
            x = std::clamp(x, bureau.left() + 3, std::max(bureau.left() + 3, bureau.right() - l - 3));
            y = std::clamp(y, bureau.top() + 3, std::max(bureau.top() + 3, bureau.bottom() - h - 3));
        }
    }
    setGeometry(x, y, l, h);
}

void TFantome::SuivreSouris(const QPoint& APointEcran, const QPoint& APointClient, int ALargeur, int AHauteur)
{
    move(APointEcran);
    // The client point is tested against the area from 0 to size minus one: inside gives black on
    // yellow, outside white on red.
    const bool dedans = QRect(0, 0, ALargeur, AHauteur).contains(APointClient);
    SetCouleur(dedans ? KJaune : KRouge);
    SetCouleurPolice(dedans ? 0 : KBlanc);
}

Possede<TFantome> CreerFantomeSelection(int ABas, int AHaut, const QFont& APolice, bool ASurSXSkinListe)
{
    auto f = FairePossede<TFantome>();
    f->SetTexte(QStringLiteral("Sélection"));
    f->SetCouleur(ASurSXSkinListe ? KBlanc : KJaune);
    // As tall as the span from AHaut to ABas; the width stays at the constructor's 132.
    f->resize(f->width(), ABas - AHaut);
    f->setFont(APolice);
    f->SetCouleurPolice(0);
    f->SurSXSkinListe = ASurSXSkinListe;
    return f;
}

void LibererFantome(Possede<TFantome>& AFantome)
{
    if (!AFantome)
        return;
    // The caller's pointer is emptied as well, so a second call returns at the test above.
    AFantome->hide();
    AFantome.reset();
}

int LargeurMaxLignes(const QFontMetrics& AMetriques, const QString& ATexte)
{
    int l = 0;
    // Splits at the CR LF pair alone, so a lone line feed stays within its line. An empty text
    // yields one empty line and a width of 0.
    for (const QString& ligne : ATexte.split(QStringLiteral("\r\n")))
        l = std::max(l, AMetriques.horizontalAdvance(ligne));
    return l;
}

} // namespace orv
