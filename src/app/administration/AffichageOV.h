#pragma once
// TAffichageOV: a display of the program's own windows that names the frame its window makes
// when the display is activated, with the translation keys of its name and description.

#include "display/arbre/SXArbreAffichage.h"

#include <QString>

namespace orv {

class TAffichageOV : public TSXAffichage
{
public:
    TAffichageOV(TAffichages* AParent, const QString& AID);

    // The class of the frame the window makes for the display, empty for none.
    const QString& ClassFrame() const { return ClassAffichage; }
    void SetClassFrame(const QString& AClasse) { ClassAffichage = AClasse; }
};

} // namespace orv
