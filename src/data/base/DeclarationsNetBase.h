#pragma once
// The database object by name: what a header needs to name TNetBase and the factories of its
// stored tables without the whole class (NetBase.h), which brings the base's files, formatters,
// work session and in-memory base with it. Include NetBase.h where the object itself is used.

#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

class QString;

namespace orv {

class TBaseXi;
class TNetBase;
class TNetXi;
class TXiClientServeur_;

// How a stored table of a base is made: the stored class of one layout, over the in-memory
// table AXi, in the base's version V.SV.R.SR.
using TFabriqueNetXi = Possede<TNetXi> (*)(TNetBase* ANetBase, uint32_t ANoSousRelease, uint32_t ANoRelease,
                                           uint32_t ANoSousVersion, uint32_t ANoVersion, const QString& ANom,
                                           TXiClientServeur_* AXi, TBaseXi* ABaseXi);

} // namespace orv
