/*
 * Gives the abstract family its virtual destructor, defaulted out of line.
 */
#include "app/mondes/ecrans/FamilleEcrans.h"

namespace orv {

TFamilleEcrans::~TFamilleEcrans() = default;

} // namespace orv
