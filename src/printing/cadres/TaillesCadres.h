#pragma once
// The room the skinned check boxes, radio buttons and buttons of a frame need: they give no size
// of their own to the layouts, so each is given its caption's width and a line's height once its
// caption is known.
//
//   TaillerControles(this);      // at the end of the frame's Init
//
// The print dialogs' button "Gestion des paramètres d'impression" stands at the left of their
// button row: PlacerBoutonAGauche puts it at AGauche with its caption's width, stopping short of
// ADroite (the first button at its right); a row too narrow shortens the caption, whole in the
// button's hint. The button no longer sizes itself by its caption (which widened it leftwards,
// off the dialog).
//
//   PlacerBoutonAGauche(*ButtonFormatImp, libelle, 8, ButtonImprimer->x() - 8);

class QString;
class QWidget;

namespace orv {

class TSXbsSkinButton;

void TaillerControles(QWidget* ARacine);
void PlacerBoutonAGauche(TSXbsSkinButton& ABouton, const QString& ALibelle, int AGauche, int ADroite);

} // namespace orv
