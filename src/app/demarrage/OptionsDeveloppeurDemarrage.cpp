#include "app/demarrage/OptionsDeveloppeurDemarrage.h"

#include "display/parametres/OptionsWrapperCommunProduits.h"
#include "runtime/application/OptionsLibrairies.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "runtime/options/OptionsWrapperLibrairies.h"
#include "screens/planning/grille/OptionsGrilleDebug.h"

namespace orv {

void ChargerOptionsDeveloppeur()
{
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
    const bool debug = OptionsLibrairies().debug;
    InitialiserOptionsDebug(debug);
    InitialiserOptionsGrilleDebug(debug);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
}

} // namespace orv
