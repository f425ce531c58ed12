/*
 * Passes SplitAdresse itself to the application object; no address is split during this call.
 */
#include "display/arbre/SeparateurAdresse.h"

#include "controls/objetsaffichage/CollectionAffichage.h"
#include "runtime/application/ApplicationOV.h"

namespace orv {

void InstallerSeparateurAdresse()
{
    TApplicationOV::DefinirSeparateurAdresse(&TCollectionAffichage::SplitAdresse);
}

} // namespace orv
