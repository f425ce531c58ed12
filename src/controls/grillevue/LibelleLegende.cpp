/*
 * Lays out, paints and edits one label of a grid's legend band. The band first sizes a label with
 * TailleAutomatique or cuts it with oFermerBas, and paintEvent then draws within whatever geometry
 * results, handing the margin-free rectangle to PlacerTexteEtIcone for the text and icon
 * positions. Pointer moves are translated and sent on to the grid, while a double-click goes
 * through Editer to ValiderSaisie, which alone changes the caption after construction. The grid is
 * held through a QPointer, so the handlers test it before use.
 */
#include "controls/grillevue/LibelleLegende.h"

#include "controls/grillevue/SaisieHeure.h"

#include "controls/socle/CacheImages.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace orv {

// Works without a widget or painter, so the result depends on the arguments alone. The
// text-attached alignments expect room on the icon's side: with cIconeGaucheTexte and left-aligned
// text the icon would land left of ARect, which is why DeclarerIcone turns that pair into an edge
// icon beforehand.
TypePlacementTexte PlacerTexteEtIcone(const QRect& ARect, int32_t ALargeurTexte, int32_t AHauteurTexte, QSize AIcone,
                                      QSize AReserve, TypeAlignementIcone AAlignIcone, Qt::Alignment AAlignH,
                                      Qt::Alignment AAlignV)
{
    TypePlacementTexte r;
    int32_t y = ARect.top();
    // QRect::bottom() is the last row inside, hence the + 1. With top 10, height 20 and a text 12
    // high, the bottom case gives 29 + 1 - 12 = 18 and the centred case 10 + 4 = 14; other
    // alignments stay at the top.
    if (AAlignV & Qt::AlignBottom)
        y = ARect.bottom() + 1 - AHauteurTexte;
    else if (AAlignV & Qt::AlignVCenter)
        y = ARect.top() + (ARect.height() - AHauteurTexte) / 2;
    const bool avecIcone = !AIcone.isEmpty();
    // A reserve replaces the icon's own width, so texts beside icons of different widths start at
    // the same place. The 2 is the gap between icon and text: a 16-pixel icon takes 18 without
    // reserve and 22 with a reserve of 20.
    const int32_t slot = !avecIcone ? 0 : (AReserve.isEmpty() ? AIcone.width() : AReserve.width()) + 2;
    // From here on fin is exclusive, one past the last column, so that fin - debut is the free
    // width.
    int32_t debut = ARect.left(), fin = ARect.right() + 1;
    if (avecIcone) {
        // The icon is centred on the rectangle's height whatever AAlignV says; only the text
        // follows that alignment.
        r.Icone.setY(ARect.top() + (ARect.height() - AIcone.height()) / 2);
        if (AAlignIcone == TypeAlignementIcone::cIconeGauche) {
            r.Icone.setX(debut);
            debut += slot;
        } else if (AAlignIcone == TypeAlignementIcone::cIconeDroite) {
            r.Icone.setX(fin - (AReserve.isEmpty() ? AIcone.width() : AReserve.width()));
            fin -= slot;
        }
    }
    int32_t x = debut;
    if (AAlignH & Qt::AlignRight) {
        x = fin - ALargeurTexte;
    } else if (AAlignH & Qt::AlignHCenter) {
        // The slot of an icon beside the text is taken first from its side, so that icon and
        // text together stay centred.
        if (avecIcone && AAlignIcone == TypeAlignementIcone::cIconeGaucheTexte)
            debut += slot;
        else if (avecIcone && AAlignIcone == TypeAlignementIcone::cIconeDroiteTexte)
            fin -= slot;
        // With a rectangle from 0 to 100, a text of 40 and a left-attached icon of 16, debut is 18
        // and x is 18 + 42 / 2 = 39; the icon then goes to 21, leaving 21 pixels free on both
        // sides. The max keeps the start of a text that is too wide visible, letting its end
        // overflow instead.
        x = std::max(debut + (fin - debut - ALargeurTexte) / 2, debut);
    }
    if (avecIcone && AAlignIcone == TypeAlignementIcone::cIconeGaucheTexte)
        r.Icone.setX(x - slot);
    else if (avecIcone && AAlignIcone == TypeAlignementIcone::cIconeDroiteTexte)
        r.Icone.setX(x + ALargeurTexte + 2);
    r.Texte = QRect(x, y, ALargeurTexte, AHauteurTexte);
    return r;
}

TLibelleLegende::TLibelleLegende(QWidget* AGrille, TypeEditLibelle AOnEdit, QSize AReserveIcone, int32_t AMargeCellule,
                                 bool AEcrireVertical, Qt::Alignment AAlignV, Qt::Alignment AAlignH, const QString& AHint,
                                 const QString& ATexte, int32_t AIndiceGrille, const QRect& AClipRect, const QRect& ARect)
    : QLabel(AGrille), FGrille(AGrille), FIndiceGrille(AIndiceGrille), FMarge(AMargeCellule), FAlignV(AAlignV), FAlignH(AAlignH),
      FEcrireVertical(AEcrireVertical), FClipRect(AClipRect), FOnEdit(std::move(AOnEdit)), FReserveIcone(AReserveIcone)
{
    setObjectName(QStringLiteral("TLibelleLegende%1").arg(AIndiceGrille));
    setText(ATexte);
    setAlignment(AAlignH | AAlignV);
    if (!AHint.isEmpty())
        setToolTip(AHint);
    // Without tracking, Qt sends moves only while a button is down, and the grid would lose the
    // pointer as it hovers over the legend.
    setMouseTracking(true);
    setGeometry(ARect);
}

TLibelleLegende::~TLibelleLegende() = default;

void TLibelleLegende::DeclarerIcone(const QString& ANom, TypeAlignementIcone AAlign)
{
    FNomIcone = ANom;
    FAlignIcone = AAlign;
    // The test relies on FAlignH, fixed at construction. An edge icon takes its slot out of the
    // text's room, whereas an attached one is placed outside the text's end and would leave the
    // rectangle here.
    if (AAlign == TypeAlignementIcone::cIconeGaucheTexte && (FAlignH & Qt::AlignLeft))
        FAlignIcone = TypeAlignementIcone::cIconeGauche;
    else if (AAlign == TypeAlignementIcone::cIconeDroiteTexte && (FAlignH & Qt::AlignRight))
        FAlignIcone = TypeAlignementIcone::cIconeDroite;
}

// The label is only ever shortened: an edge at or beyond the present end answers false and leaves
// the geometry alone. The end of the text is worked out on the first unforced call that gets past
// that test and then kept in FFrontiereTexte, INT_MAX meaning not yet known.
bool TLibelleLegende::oFermerBas(int32_t AoBottom, bool ATransposer, bool AForcer)
{
    const QRect g = geometry();
    const int32_t debut = ATransposer ? g.left() : g.top();
    const int32_t fin = ATransposer ? g.right() + 1 : g.bottom() + 1;
    if (AoBottom >= fin)
        return false;
    auto finirA = [&](int32_t AFin) {
        // An edge before the label's start gives an empty label rather than a negative length.
        const int32_t longueur = std::max(AFin - debut, 0);
        if (ATransposer)
            setGeometry(g.left(), g.top(), longueur, g.height());
        else
            setGeometry(g.left(), g.top(), g.width(), longueur);
    };
    // With the frontier still at INT_MAX the min yields AoBottom itself, so a forced end can cut
    // through the text.
    if (AForcer) {
        finirA(std::min(AoBottom, FFrontiereTexte));
        return true;
    }
    if (FFrontiereTexte != INT_MAX) {
        if (AoBottom < FFrontiereTexte)
            return false;
        finirA(FFrontiereTexte);
        return true;
    }
    // The end of the text along the hours axis, and a tenth of its height beyond it.
    const QFontMetrics fm(font());
    const int32_t hauteur = fm.height();
    const int32_t longueurTexte = ATransposer ? fm.horizontalAdvance(text()) : hauteur;
    // For a label at 100 with margin 2 and a font 14 high, the frontier is 100 + 2 + 14 + 1 = 117,
    // the tenth being rounded down. An edge at 110 is then refused and one at 120 accepted.
    FFrontiereTexte = debut + FMarge + longueurTexte + hauteur * 10 / 100;
    if (AoBottom < FFrontiereTexte)
        return false;
    finirA(AoBottom);
    return true;
}

void TLibelleLegende::TailleAutomatique(bool ATransposer)
{
    // Only the length along the hours axis follows the text: the label keeps its place across
    // the band, so that its alignment there holds.
    const QFontMetrics fm(font());
    if (ATransposer)
        resize(fm.horizontalAdvance(text()) + 2 * FMarge + 1, height());
    else
        resize(width(), fm.height() + 2 * FMarge);
}

TSaisieHeure* TLibelleLegende::Editer()
{
    if (!FOnEdit || !FGrille)
        return nullptr;
    auto editeur = FairePossede<TSaisieHeure>(FGrille.data());
    TSaisieHeure* e = editeur.release(); // the grid, its parent, frees it; it also frees itself once closed
    // The editor is at least 17 pixels high: over a label of 12 it reaches 5 pixels further down,
    // over a taller one it has the label's size.
    e->setGeometry(geometry().adjusted(0, 0, 0, std::max(0, 17 - height())));
    // The label may be made again while the editor is open: the commit then finds no label.
    QPointer<TLibelleLegende> soi(this);
    e->Declencher(FGrille.data(), text(), [soi](const QString& ATexte) { return soi ? soi->ValiderSaisie(ATexte) : true; });
    return e;
}

bool TLibelleLegende::ValiderSaisie(const QString& ATexte)
{
    if (!FOnEdit)
        return true;
    const bool accepte = FOnEdit(FIndiceGrille, ATexte);
    if (accepte)
        setText(ATexte);
    return accepte;
}

void TLibelleLegende::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // FClipRect is in grid coordinates, the painter in the label's own. For a band starting at 30
    // and a label at 20, the clip starts at row 10, so the part above the band stays unpainted.
    p.setClipRect(FClipRect.translated(-pos()));
    // The background is filled here, within the band, rather than by the widget.
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    const QFontMetrics fm(font());
    QRect r = rect().adjusted(FMarge, FMarge, -FMarge - 1, -FMarge);
    const int32_t longueur = fm.horizontalAdvance(text());
    if (FEcrireVertical) {
        // Written upward from the bottom-left corner; a centred text starts half the free room up.
        if (FAlignV & Qt::AlignVCenter)
            r.setBottom(r.bottom() - (r.height() - longueur) / 2);
        // After the turn the painter's x axis runs up the screen and its y axis to the right, so
        // the ascent below sets the baseline in from the left edge. This branch returns before any
        // icon is looked up.
        p.translate(r.left(), r.bottom() + 1);
        p.rotate(-90);
        p.drawText(QPoint(0, fm.ascent()), text());
        return;
    }
    // A null image has an empty size, which PlacerTexteEtIcone takes as no icon, so no slot is set
    // aside.
    QImage icone;
    if (!FNomIcone.isEmpty())
        icone = DonnerImageDepuisCache(FNomIcone);
    const TypePlacementTexte place =
        PlacerTexteEtIcone(r, longueur, fm.height(), icone.size(), FReserveIcone, FAlignIcone, FAlignH, FAlignV);
    if (!icone.isNull())
        p.drawImage(place.Icone, icone);
    p.drawText(QPoint(place.Texte.left(), place.Texte.top() + fm.ascent()), text());
}

void TLibelleLegende::mousePressEvent(QMouseEvent* AEvenement)
{
    // The press stays with the label: a legend starts no zone selection.
    AEvenement->accept();
    if (FGrille)
        FGrille->setFocus();
}

void TLibelleLegende::mouseMoveEvent(QMouseEvent* AEvenement)
{
    if (!FGrille)
        return;
    // The event's position is relative to the label; adding pos() gives the same point in the
    // grid, its parent.
    const QPointF p = AEvenement->position() + QPointF(pos());
    QMouseEvent e(QEvent::MouseMove, p, AEvenement->globalPosition(), Qt::NoButton, AEvenement->buttons(), AEvenement->modifiers());
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QApplication::sendEvent(FGrille.data(), &e);
}

void TLibelleLegende::mouseDoubleClickEvent(QMouseEvent* AEvenement)
{
    AEvenement->accept();
    Editer();
}

} // namespace orv
