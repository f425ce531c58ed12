#pragma once
// The place of an exchange dialog. IPlacementFicheEchange: what the dialog asks its world of it
// (the one saved under its class name put back, the one it was closed at saved); where it opens
// when its world has none remembered for it: centred on the monitor of the main window it was
// opened from (the primary monitor without one).
//
//   if (!FMonde.RestaurerPlacement(*this))
//       CentrerFicheEchange(*this);
//
// Threads: the user-interface thread only.

class QWidget;

namespace orv {

class IPlacementFicheEchange
{
public:
    virtual ~IPlacementFicheEchange() = default;
    // The dialog's placement saved under its class name, and put back (false when none was
    // saved: the form then stands on the main form's monitor).
    virtual bool RestaurerPlacement(QWidget& AFenetre) = 0;
    virtual void SauverPlacement(const QWidget& AFenetre) = 0;
};

void CentrerFicheEchange(QWidget& AFiche);

} // namespace orv
