#pragma once
// TFrameGrilleImplementIndispos: what every unavailability frame (by day, of courses, weekly)
// hands over: the message of a grid without selection, the painting controller (none for a
// group, whose grid cannot be painted), the options (hover notifications on), the linked-resource
// buttons of the title (never the room ones), the way occupation blocks show their content, and
// the layout of the background panel (brush panel on top, grid below).
//
// Threads: the user-interface thread only.

#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

#include "domain/enums/GenreElementGrille.h"
#include "values/conteneurs/RessourceEx.h"

#include <QString>

#include <cstdint>
#include <vector>

class QObject;
class QRect;
class QWidget;

namespace orv {

class TBaseXiOV;
class TInfoGrille;
class TOptionsGrille;

class TFrameGrilleImplementIndispos
{
public:
    // The message by element kind; AMessage is left as it is for the other kinds.
    void GetMessageSiRessourceVide(TypeGenreElementGrille AGenre, QString& AMessage) const;
    // A painting controller with the unavailability code active, for every kind but groups.
    void CreerActionneur(TInfoGrille& AModele, TypeGenreElementGrille AGenre) const;
    void AdapterOptions(TOptionsGrille& AOptions) const;
    // The room and room-group buttons taken out of both sets.
    void GetGroupeBoutonSelectionCours(uint8_t& AActifs, uint8_t& AVisibles) const;
    // Counts for a room group shown alone, the course-sheet picture otherwise.
    TypeAffichageIndispo GetTypeAffichageIndispo(TBaseXiOV& ABase, const std::vector<TypeRessourceEx>& ARessources) const;
};

// The brush panel at the top of the background panel, the grid under it, the background panel
// over AZone of its frame.
void DisposerFondIndispo(QWidget& AFond, const QRect& AZone, QWidget* APanelBouton, QWidget* AGrille);
// The display the grid-kind changes are posted to: the first parent that answers
// IChangementSaisieIndispo; none.
QObject* AffichageSaisieIndispo(QWidget* AWidget);

} // namespace orv
