/*
 * Gives export targets a finalising step that does nothing unless overridden.
 */
#include "exchange/moteur/CibleExport.h"

namespace orv {

TCibleExport::TCibleExport() = default;

TCibleExport::~TCibleExport() = default;

void TCibleExport::FinaliserCible() {}

} // namespace orv
