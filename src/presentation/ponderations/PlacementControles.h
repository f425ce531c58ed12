#pragma once
// Placement of controls on a form (the weighting entry dialog and other forms): each routine
// sets the control's left edge; a missing reference stands for the parent's client area.
// SimulerClic posts a left-button press and release at the centre of a panel, as a click of the
// user would arrive.

class QWidget;

namespace orv {

// left = margin + (reference's right edge, or 0).
void PlacerApres(QWidget& AControle, const QWidget* AReference, int AMarge);
// left = (reference's left, or the parent's client width) − button width − margin.
void AlignerAGaucheDe(QWidget& ABouton, const QWidget* AReference, int AMarge);
// left = (zone's right edge, or the parent's client width) − button width − margin.
void AlignerSurBordDroit(QWidget& ABouton, const QWidget* AZone, int AMarge);
// Centred horizontally in the zone, or in the parent's client area.
void CentrerLibelle(QWidget& ALibelle, const QWidget* AZone);
void SimulerClic(QWidget& APanneau);

} // namespace orv
