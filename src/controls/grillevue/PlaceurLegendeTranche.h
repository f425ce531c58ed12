#pragma once
// The slice legend of a grid: one label per slice shown, with the slice's icon and style. When
// slices are columns and every long text fits a column the labels show the long texts;
// otherwise they show the short texts with the long one as hint.

#include "controls/grillevue/PlaceurLegende.h"

namespace orv {

class TPlaceurLegendeTranche : public TPlaceurLegendeActive
{
public:
    using TPlaceurLegendeActive::TPlaceurLegendeActive;

    QSize TextExtentLegende() override;
    void Retailler() override;
    void ReplacerLibelle(TLibelleLegende& ALibelle) override;

private:
    // The extent measured last, before the margins (screen terms of the columns layout).
    QSize FExtent;
};

} // namespace orv
