/*
 * Draws a text in a framed panel that looks like an edit field, and reports the release of the
 * left button to its host through OnRelachement. SetTexte stores the text and asks for a repaint;
 * paintEvent then draws it over the base panel's painting.
 */
#include "screens/personnes/panneaux/internal/ChampTexteAdresse.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

TChampTexteAdresse::TChampTexteAdresse(QWidget* AParent) : TSXbsSkinPanelEdit(AParent)
{
    setFrameShape(QFrame::StyledPanel);
    setCursor(Qt::IBeamCursor);
}

void TChampTexteAdresse::SetTexte(const QString& ATexte)
{
    FTexte = ATexte;
    update();
}

void TChampTexteAdresse::paintEvent(QPaintEvent* AEvent)
{
    TSXbsSkinPanelEdit::paintEvent(AEvent);
    QPainter p(this);
    p.setFont(font());
    p.drawText(ClientRectEdit(EnumTypeEdition::TE_CHAINE), int(Qt::AlignLeft | Qt::AlignTop), FTexte);
}

void TChampTexteAdresse::mouseReleaseEvent(QMouseEvent* AEvent)
{
    AEvent->accept();
    // The handler is copied before the call, so it may replace or clear OnRelachement while it
    // runs.
    if (AEvent->button() == Qt::LeftButton)
        if (const auto onRelachement = OnRelachement)
            onRelachement(*this);
}

} // namespace orv
