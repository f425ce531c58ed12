#pragma once
// The title of a list's family column with the family button before it: the button placed at
// the left of the title on the first title row when the cell is wide enough for it (hidden
// otherwise), then the shown family's name, "Famille" when no family is shown.
// Threads: the user-interface thread only.

class QRect;
class QString;
class QWidget;

namespace orv {

class TCanevas;
class TSXInfoColonneClientGraphique;

// APanelBouton (may be null): the family button's panel, a child of a widget over the list.
void DessinerTitreFamilleAvecBouton(const TSXInfoColonneClientGraphique& AColonne, TCanevas& ACanevas,
                                    const QRect& ARect, int ARow, QWidget* APanelBouton, const QString& ANomFamille);

} // namespace orv
