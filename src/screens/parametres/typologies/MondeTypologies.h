#pragma once
// What the course-type screens need outside themselves: the screens' host (the base they work
// on, Base(), and the boxes), whether the connected user only consults, the program's colour
// dialog, the duration chooser over the shared selection dialog, the weighting entry dialog of
// the small editor, and the main window's display to show again when the types changed. The
// program answers it over the base open at each call (app/mondes/typologies); the tests with a
// fake over their own base.
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "screens/hote/HoteEcran.h"

#include <cstdint>

class QWidget;

namespace orv {

class IDialogueSaisiePonderation;

class IMondeTypologies : public IHoteEcran
{
public:
    // The connected user works on a read-only connection: nothing may be changed.
    virtual bool EnConsultation() = 0;
    // The colour dialog on ACouleur; true when validated, ACouleur then holding the choice.
    virtual bool ChoisirCouleur(TColor& ACouleur) = 0;
    // A duration in two-place steps chosen next to the control; false when none was chosen.
    virtual bool ChoisirDuree(QWidget* AControle, uint32_t& ADuree) = 0;
    // The entry dialog a weighting's creation or change of value opens; lives as long as the world.
    virtual IDialogueSaisiePonderation& SaisiePonderation() = 0;
    // The main window's current display shown again when it shows course types (the subjects'
    // contributions, the modules, the cursus), so that it shows the changed types.
    virtual void ReafficherAffichageDesTypes() = 0;
};

} // namespace orv
