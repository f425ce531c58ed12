/*
 * Turns a left-button drag into horizontal steps passed to SurDeplacement, then calls SurFin when
 * the button is released.
 */
#include "screens/coursmanques/releve/SeparateurReleve.h"

#include <QMouseEvent>

namespace orv {

TSeparateurReleve::TSeparateurReleve(QWidget* AParent) : QWidget(AParent)
{
    setCursor(Qt::SplitHCursor);
}

void TSeparateurReleve::mousePressEvent(QMouseEvent* AEvenement)
{
    if (AEvenement->button() != Qt::LeftButton)
        return;
    FGlisse = true;
    FDepart = int32_t(AEvenement->globalPosition().x());
}

void TSeparateurReleve::mouseMoveEvent(QMouseEvent* AEvenement)
{
    if (!FGlisse)
        return;
    const int32_t x = int32_t(AEvenement->globalPosition().x());
    if (x != FDepart && SurDeplacement)
        SurDeplacement(x - FDepart);
    // The reference point follows the pointer: a press at 100 then moves to 104 and 110 report 4
    // and 6, not 4 and 10.
    FDepart = x;
}

void TSeparateurReleve::mouseReleaseEvent(QMouseEvent*)
{
    if (!FGlisse)
        return;
    FGlisse = false;
    if (SurFin)
        SurFin();
}

} // namespace orv
