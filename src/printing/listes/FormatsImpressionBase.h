#pragma once
// The print formats of an open base as the program reaches them: the base's print-format table,
// its print-format service, and the connected user whose personal format it is (the user the base
// holds as connected).
//
//   TFormatsImpression formats(ContexteFormatsImpressionDeBase(base));
//
// Threads: the user-interface thread only.

#include "printing/listes/FormatsImpression.h"

namespace orv {

class TBaseXiOV;

// ABase outlives what is made over the context.
TContexteFormatsImpression ContexteFormatsImpressionDeBase(TBaseXiOV& ABase);

} // namespace orv
