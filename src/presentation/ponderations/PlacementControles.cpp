/*
 * Moves controls horizontally within their parent and posts simulated clicks. Each placement
 * computes a left edge in the parent's coordinates and ends in PlacerAGauche, which keeps the top.
 * A reference must therefore share the control's parent, and widths must be final before the call,
 * since nothing is recomputed later.
 */
#include "presentation/ponderations/PlacementControles.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace orv {

namespace {

int LargeurClientParent(const QWidget& AControle)
{
    const QWidget* parent = AControle.parentWidget();
    return parent ? parent->contentsRect().width() : 0;
}

void PlacerAGauche(QWidget& AControle, int AGauche)
{
    AControle.move(AGauche, AControle.y());
}

void PosterBouton(QWidget& APanneau, QEvent::Type AType, Qt::MouseButtons AEtat)
{
    const QPointF centre(APanneau.width() / 2, APanneau.height() / 2);
    // The event is allocated with new because postEvent takes ownership and the queue deletes it
    // after delivery.
    QCoreApplication::postEvent(&APanneau, new QMouseEvent(AType, centre, APanneau.mapToGlobal(centre),
                                                           Qt::LeftButton, AEtat, Qt::NoModifier));
}

} // namespace

void PlacerApres(QWidget& AControle, const QWidget* AReference, int AMarge)
{
    PlacerAGauche(AControle, AMarge + (AReference ? AReference->x() + AReference->width() : 0));
}

void AlignerAGaucheDe(QWidget& ABouton, const QWidget* AReference, int AMarge)
{
    const int bord = AReference ? AReference->x() : LargeurClientParent(ABouton);
    PlacerAGauche(ABouton, bord - ABouton.width() - AMarge);
}

void AlignerSurBordDroit(QWidget& ABouton, const QWidget* AZone, int AMarge)
{
    const int bord = AZone ? AZone->x() + AZone->width() : LargeurClientParent(ABouton);
    PlacerAGauche(ABouton, bord - ABouton.width() - AMarge);
}

void CentrerLibelle(QWidget& ALibelle, const QWidget* AZone)
{
    if (AZone)
        PlacerAGauche(ALibelle, AZone->x() + (AZone->width() - ALibelle.width()) / 2);
    else
        PlacerAGauche(ALibelle, (LargeurClientParent(ALibelle) - ALibelle.width()) / 2);
}

void SimulerClic(QWidget& APanneau)
{
    // The queue keeps this order. The last argument is the button state after the event: left held
    // for the press, none for the release.
    PosterBouton(APanneau, QEvent::MouseButtonPress, Qt::LeftButton);
    PosterBouton(APanneau, QEvent::MouseButtonRelease, Qt::NoButton);
}

} // namespace orv
