/*
 * Forwards caption, state, colours and sizes to a child check box that stands in for the title, so
 * that data lives there and the group box keeps only a cached rectangle and two re-entry guards.
 * Changes of caption, frame size, font, layout direction or box size run PlacerCheckBox, which
 * resets the margins and that rectangle; the mouse handlers test against it before passing a click
 * on. Colour, size and state setters post an event that event() turns into an update of the title
 * strip.
 */
#include "display/controles/SXCheckBoxGroupBox.h"

#include "controls/cases/SXCustomCheckBox.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>

#include <memory>

namespace orv {

TSXCustomCheckBoxGroupBox::TSXCustomCheckBoxGroupBox(QWidget* AParent)
    : TSXCustomGroupBox(AParent), FCheckBox(FairePossede<TSXCustomCheckBox>(this).release())
{
    // Qualified so that the base caption is emptied; the unqualified name would write to the check
    // box instead.
    TSXCustomGroupBox::SetCaption(QString());
    FCheckBox->SetTabStop(false);
    FCheckBox->SetTransparent(false);
    FCheckBox->SetParentColor(true);
    FCheckBox->SetAutoSize(true);
    // The group box hit-tests the title strip and hands the clicks on.
    FCheckBox->setAttribute(Qt::WA_TransparentForMouseEvents);
    FCheckBox->SetCaption(objectName());
    PlacerCheckBox();
}

QString TSXCustomCheckBoxGroupBox::Caption() const
{
    return FCheckBox->Caption();
}

void TSXCustomCheckBoxGroupBox::SetCaption(const QString& ACaption)
{
    FCheckBox->SetCaption(ACaption);
    // A new text changes the check box's width, so the hit rectangle, and in right-to-left layout
    // the left edge too, must be worked out again.
    PlacerCheckBox();
}

bool TSXCustomCheckBoxGroupBox::CBChecked() const
{
    return FCheckBox->Checked();
}

void TSXCustomCheckBoxGroupBox::SetCBChecked(bool AValeur)
{
    FCheckBox->SetChecked(AValeur);
    DemanderPeintureTitre();
}

TCheckBoxState TSXCustomCheckBoxGroupBox::CBState() const
{
    return FCheckBox->State();
}

void TSXCustomCheckBoxGroupBox::SetCBState(TCheckBoxState AValeur)
{
    FCheckBox->SetState(AValeur);
    DemanderPeintureTitre();
}

bool TSXCustomCheckBoxGroupBox::CBAllowGrayed() const
{
    return FCheckBox->AllowGrayed();
}

void TSXCustomCheckBoxGroupBox::SetCBAllowGrayed(bool AValeur)
{
    FCheckBox->SetAllowGrayed(AValeur);
}

bool TSXCustomCheckBoxGroupBox::CBEnabled() const
{
    return FCheckBox->isEnabled();
}

void TSXCustomCheckBoxGroupBox::SetCBEnabled(bool AValeur)
{
    FCheckBox->setEnabled(AValeur);
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::SetOnCBClick(TEvenementCBRB AEvenement)
{
    FCheckBox->OnClick = std::move(AEvenement);
}

void TSXCustomCheckBoxGroupBox::InitialiserChecked(bool AChecked)
{
    FCheckBox->InitialiserChecked(AChecked);
}

void TSXCustomCheckBoxGroupBox::SetCouleurCocheCB(int32_t AValeur)
{
    FCheckBox->SetCouleurCoche(AValeur);
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::SetCouleurCadreCB(int32_t AValeur)
{
    FCheckBox->SetCouleurCadre(AValeur);
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::SetCouleurFondCB(int32_t AValeur)
{
    FCheckBox->SetCouleurFondcadre(AValeur);
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::SetCouleurInactiveCB(int32_t AValeur)
{
    FCheckBox->SetCouleurInactive(AValeur);
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::SetCouleurClickCB(int32_t AValeur)
{
    FCheckBox->SetCouleurClick(AValeur);
    DemanderPeintureTitre();
}

int TSXCustomCheckBoxGroupBox::HauteurCadreCB() const
{
    return FCheckBox->HauteurDessinCadre();
}

void TSXCustomCheckBoxGroupBox::SetLargeurCadreCB(int AValeur)
{
    FCheckBox->SetLargeurDessinCadre(AValeur);
    PlacerCheckBox();
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::SetHauteurCadreCB(int AValeur)
{
    FCheckBox->SetHauteurDessinCadre(AValeur);
    // The frame's height enters the top margin, so the strip is laid out again; the tick's size
    // does not, and its setters only ask for a repaint.
    PlacerCheckBox();
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::SetLargeurCocheCB(int AValeur)
{
    FCheckBox->SetLargeurDessinCoche(AValeur);
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::SetHauteurCocheCB(int AValeur)
{
    FCheckBox->SetHauteurDessinCoche(AValeur);
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::DemanderPeintureTitre()
{
    // Qt's queue owns the event and deletes it after delivery, so it must come from the heap.
    // Changes made in one go are all in place when event() runs.
    QCoreApplication::postEvent(this, new QEvent(EvenementPeintureTitre));
}

void TSXCustomCheckBoxGroupBox::PlacerCheckBox()
{
    // Setting margins, size or position can send events that lead back here; a nested call returns
    // at once and leaves the outer one to finish.
    if (FPlacementEnCours)
        return;
    FPlacementEnCours = true;
    // The strip holds the taller of the title line and the check box's frame.
    const int ecart = std::max(0, HauteurCadreCB() - HauteurTitre());
    // With a title line of 16, a frame of 20 and a border of 2, ecart is 4 and the top margin 22;
    // with a frame of 12, ecart is 0 and the margin 18.
    setContentsMargins(BorderWidth(), HauteurTitre() + BorderWidth() + ecart, BorderWidth(), BorderWidth());
    FCheckBox->adjustSize();
    const int largeurBordure = Arrondi().LargeurBordure();
    // The size must be settled by adjustSize() first, as the right-to-left case measures back from
    // the right edge: width 200, outline 1, border 2 and a check box of 80 give 117, against 3
    // left to right.
    const int gauche = layoutDirection() == Qt::RightToLeft ? width() - largeurBordure - BorderWidth() - FCheckBox->width()
                                                             : largeurBordure + BorderWidth();
    FCheckBox->move(gauche, 0);
    FRectangleCB = FCheckBox->geometry();
    FPlacementEnCours = false;
}

bool TSXCustomCheckBoxGroupBox::event(QEvent* AEvenement)
{
    if (AEvenement->type() == EvenementPeintureTitre) {
        FCheckBox->update();
        update(QRect(0, 0, width(), contentsMargins().top()));
        return true;
    }
    return TSXCustomGroupBox::event(AEvenement);
}

void TSXCustomCheckBoxGroupBox::changeEvent(QEvent* AEvenement)
{
    TSXCustomGroupBox::changeEvent(AEvenement);
    if (AEvenement->type() == QEvent::FontChange || AEvenement->type() == QEvent::LayoutDirectionChange) {
        FCheckBox->setFont(font());
        PlacerCheckBox();
    }
}

void TSXCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* AEvenement)
{
    TSXCustomGroupBox::resizeEvent(AEvenement);
    PlacerCheckBox();
}

bool TSXCustomCheckBoxGroupBox::DansTitre(const QPointF& APosition) const
{
    // QRect includes its last pixel and toPoint() rounds: for a check box at 3 and 80 wide, x =
    // 82.4 is inside and 82.6 outside.
    return FRectangleCB.contains(APosition.toPoint());
}

void TSXCustomCheckBoxGroupBox::TransmettreSouris(QMouseEvent* AEvenement)
{
    // The copy carries the check box's own coordinates: with it at (3, 0), a press at (10, 5)
    // arrives as (7, 5).
    const QPointF local = AEvenement->position() - QPointF(FCheckBox->pos());
    QMouseEvent copie(AEvenement->type(), local, AEvenement->globalPosition(), AEvenement->button(),
                      AEvenement->buttons(), AEvenement->modifiers());
    // The check box leaves the event ignored, and Qt hands an ignored mouse event back to the
    // parent: the guard keeps that from coming round again.
    if (FTransmissionEnCours)
        return;
    FTransmissionEnCours = true;
    QCoreApplication::sendEvent(FCheckBox, &copie);
    FTransmissionEnCours = false;
    DemanderPeintureTitre();
}

void TSXCustomCheckBoxGroupBox::mousePressEvent(QMouseEvent* AEvenement)
{
    TSXCustomGroupBox::mousePressEvent(AEvenement);
    if (DansTitre(AEvenement->position())) {
        TransmettreSouris(AEvenement);
        // The check box answered a copy, so the original is accepted here to keep Qt from offering
        // it to the parent.
        AEvenement->accept();
    }
}

void TSXCustomCheckBoxGroupBox::mouseReleaseEvent(QMouseEvent* AEvenement)
{
    TSXCustomGroupBox::mouseReleaseEvent(AEvenement);
    if (DansTitre(AEvenement->position())) {
        TransmettreSouris(AEvenement);
        AEvenement->accept();
    }
}

void TSXCustomCheckBoxGroupBox::mouseDoubleClickEvent(QMouseEvent* AEvenement)
{
    // On the title a double click is swallowed: it neither toggles twice nor reaches the parent.
    if (DansTitre(AEvenement->position())) {
        AEvenement->accept();
        return;
    }
    TSXCustomGroupBox::mouseDoubleClickEvent(AEvenement);
}

} // namespace orv
