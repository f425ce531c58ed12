#pragma once
// The hour legend of a grid: with several days one label per day, written at 90 degrees when
// slices are columns; with one day one label per hour boundary that has a start label, standing
// across the boundary's line (the band reaches past the cells for the last one), editable in
// place when the options allow it. An edited label is stored through the model's common
// information.

#include "controls/grillevue/PlaceurLegende.h"

namespace orv {

class TPlaceurLegendeHoraire : public TPlaceurLegendeActive
{
public:
    using TPlaceurLegendeActive::TPlaceurLegendeActive;

    QSize TextExtentLegende() override;
    void AdapterRect() override;
    void Retailler() override;
    void ReplacerLibelle(TLibelleLegende& ALibelle) override;
    void DoCommitEdit() override;
};

} // namespace orv
