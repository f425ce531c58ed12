// Start-up of the time values library: explicit, in dependency order, once.

#include "values/temps/Module.h"

#include "core/objet/MetaInfo.h"
#include "core/serialisation/Module.h"
#include "platform/rtl/FormatSettings.h"
#include "values/numerique/DeclarationTypeValeur.h"
#include "values/numerique/Module.h"
#include "values/temps/CustomTime.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/temps/Duree.h"
#include "values/temps/FormateurDuree.h"

namespace orv {

void InitialiserModule_values_temps()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_core_serialisation();
    InitialiserModule_values_numerique();

    // CustomTime: centi-hours are written with the decimal separator of the program's own
    // number settings, never the machine's.
    TCustomTime::DefinirReglages(QLatin1Char('h'), FormatSettingsFrancais().DecimalSeparator);
    // Domaine (DomaineCompagnons)
    DeclarerTypeValeur(TypeInfoDomaine());
    // Duree
    DeclarerTypeValeur(TypeInfoDuree());
    // FormateurDuree: its errors are read back by class name.
    EnregistrerClasse<TErreurChaineEnDuree>();
}

} // namespace orv
