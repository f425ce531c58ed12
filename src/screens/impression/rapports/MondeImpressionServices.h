#pragma once
// IMondeImpressionServices: what the service report dialogs ask of the program beside the
// services of every print dialog without a column list (IMondeImpressionRapport): the services
// display they print (ILectureServices; null away from it), the columns it shows, the print list
// the user's column choice keeps between dialogs (in the user's column catalogue when it has one), the user's family choice and the skin's colour
// set. The program answers over the open services display (app/mondes/services); tests hand in a
// table of rows.
//
// Threads: the user-interface thread only.

#include "controls/skin/JeuxCouleurs.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "screens/impression/rapports/ColonnesImpressionService.h"

namespace orv {

class ILectureServices;
class TCatalogueColonnes;

class IMondeImpressionServices : public IMondeImpressionRapport
{
public:
    // The services display of the report's genre; null when it is not the one shown.
    virtual const ILectureServices* Lecture() = 0;
    virtual TColonnesAffichageService ColonnesAffichage() = 0;
    // The print list; it outlives every dialog made over this world.
    virtual TColonnesServiceImp& ColonnesImpression() = 0;
    // The user's column catalogue, where the print list is kept with the user's other list
    // settings and chosen in the dialog's column selector; null: no column choice, the print
    // list stays ColonnesImpression's alone.
    virtual TCatalogueColonnes* Catalogue() { return nullptr; }
    virtual TypeFamilleServiceProf FamilleServiceProf() = 0;
    virtual TJeuxCouleurs Couleurs() = 0;
};

} // namespace orv
