#pragma once
// How many copies of a page fit on one sheet for cutting: columns and rows of copies.
//
//   TRepartiteurBloc().RepartirBlocs(5, TPrinterOrientation::poLandscape);   // 3 columns x 2 rows

#include "printing/plateforme/Imprimantes.h"

#include <QSize>

#include <cstdint>
#include <vector>

namespace orv {

class TRepartiteurBloc
{
public:
    virtual ~TRepartiteurBloc() = default;
    // Columns (width) and rows (height) of ANbBlocTotal copies; 1 x 1 for 0, 1 or more than 64.
    // Landscape exchanges columns and rows.
    virtual QSize RepartirBlocs(int32_t ANbBlocTotal, TPrinterOrientation AOrientation) const;
    // The copy counts that fill their grid exactly, which the print dialogs offer.
    virtual std::vector<int32_t> NbExactsPourRepartirBlocs() const;
};

} // namespace orv
