// Start-up of the time values library: explicit, once.

#include "values/temps/Module.h"

#include "platform/rtl/FormatSettings.h"
#include "values/temps/CustomTime.h"

namespace orv {

void InitialiserModule_values_temps()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    // Centi-hours are written with the decimal separator of the program's own number settings,
    // never the machine's.
    TCustomTime::DefinirReglages(QLatin1Char('h'), FormatSettingsFrancais().DecimalSeparator);
}

} // namespace orv
