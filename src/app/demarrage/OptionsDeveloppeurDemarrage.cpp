/*
 * Loads the developer options in one fixed sequence: the libraries' file first, because its debug
 * flag is then passed to the debug and grid initialisers.
 */
#include "app/demarrage/OptionsDeveloppeurDemarrage.h"

#include "display/parametres/OptionsWrapperCommunProduits.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/OptionsLibrairies.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/options/OptionsWrapperLibrairies.h"
#include "screens/planning/grille/OptionsGrilleDebug.h"

namespace orv {

void ChargerOptionsDeveloppeur()
{
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
    // Taken after the load above; read earlier, it would hand both initialisers the value from
    // before the file.
    const bool debug = OptionsLibrairies().debug;
    InitialiserOptionsDebug(debug);
    InitialiserOptionsGrilleDebug(debug);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
    InitialiserOptionsImpressionOV(TCmdLine::Present(QStringLiteral("TestsAutomatiques")));
}

} // namespace orv
