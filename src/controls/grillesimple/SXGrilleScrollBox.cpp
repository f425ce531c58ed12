/*
 * Turns free thumb movement into moves by whole cells, taking each bar's single step as the cell
 * size. During a drag, sliderMoved leads to Changement, which sets the value and calls the
 * movement callback only when another cell is reached. On release, actionTriggered leads to
 * DernierChangement, which only computes the snapped position.
 */
#include "controls/grillesimple/SXGrilleScrollBox.h"

#include "controls/boutons/SXbsSkinScrollBar.h"
#include "platform/rtl/Possede.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <memory>

namespace orv {

TSXGrilleScrollBox::TSXGrilleScrollBox(QAbstractScrollArea& AZone, std::function<void()> AMouvement)
    : QObject(&AZone), FHorzScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Horizontal).release()),
      FVertScrollBar(FairePossede<TSXbsSkinScrollBar>(Qt::Vertical).release()), FMouvement(std::move(AMouvement))
{
    // The scroll area takes the bars over (and frees its former ones).
    AZone.setHorizontalScrollBar(FHorzScrollBar);
    AZone.setVerticalScrollBar(FVertScrollBar);
    Brancher(true);
    Brancher(false);
}

void TSXGrilleScrollBox::Brancher(bool AHorz)
{
    TSXbsSkinScrollBar* barre = &Barre(AHorz);
    barre->setFocusPolicy(Qt::NoFocus);
    // The value follows the thumb only by the rule below.
    barre->setTracking(false);
    connect(barre, &QAbstractSlider::sliderMoved, this, [this, AHorz](int AP) {
        int ramenee = -1;
        Changement(AHorz, AP, ramenee);
    });
    connect(barre, &QAbstractSlider::actionTriggered, this, [this, AHorz, barre](int AAction) {
        // Qt emits actionTriggered before it takes the slider position as the value, so correcting
        // the position here decides the final value.
        if (AAction == QAbstractSlider::SliderMove && !barre->isSliderDown())
            barre->setSliderPosition(DernierChangement(AHorz, barre->sliderPosition()));
    });
}

int TSXGrilleScrollBox::GetLargeurScrollBar(bool AHorz) const
{
    // The size hint does not depend on the bar being laid out or shown.
    const QSize taille = Barre(AHorz).sizeHint();
    return AHorz ? taille.height() : taille.width();
}

int TSXGrilleScrollBox::GetHauteurScrollBar(bool AHorz) const
{
    return GetLargeurScrollBar(AHorz);
}

bool TSXGrilleScrollBox::Changement(bool AHorz, int AP, int& APositionRamenee)
{
    QScrollBar& barre = Barre(AHorz);
    // A zero step would make the divisions below fail.
    const int pas = std::max(1, barre.singleStep());
    const int actuelle = barre.value();
    if (AP / pas == actuelle / pas)
        return false;
    // Computed before setValue replaces the former position; when the cell is unchanged, the
    // output is left untouched.
    APositionRamenee = actuelle % pas == 0 ? -1 : actuelle - actuelle % pas;
    // During a drag this emits sliderMoved again, but the value is already in the new cell, so the
    // nested call returns false and the recursion ends.
    barre.setValue(AP / pas * pas);
    if (FMouvement)
        FMouvement();
    return true;
}

int TSXGrilleScrollBox::DernierChangement(bool AHorz, int AP) const
{
    const int pas = std::max(1, Barre(AHorz).singleStep());
    return AP - AP % pas;
}

} // namespace orv
