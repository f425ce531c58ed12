/*
 * Finds the form assistant by its interface in the registry of extensions.
 */
#include "controls/formes/MonsieurFiche.h"

#include "core/objet/DictionnaireExtensions.h"

namespace orv {

IPtr<IMonsieurFiche> DonnerMonsieurFiche()
{
    return DonnerExtension<IMonsieurFiche>();
}

} // namespace orv
