#pragma once
// The image of an open base in a stream, to keep it in memory and read it back later without its
// files: the base's file name, then either the whole base (TNetBase::SerialiserBase) or, when
// table names are given, only those tables.
//
// EcrireTablesBase writes the listed tables as one stream item: the part of the base file that
// holds them (headers, parameters and those tables' sections, copied byte for byte by the
// single-file formatter); when the base's format cannot copy part of a file, or the copy fails,
// it writes the whole base instead. A reader of a partial image accepts both forms.
//
// EcrireImageBase answers its failure: a caller must not keep what a failed writing left in the
// stream.
//
//   TMemoryStream flux;
//   if (TStatut s = EcrireImageBase(net, {}, &flux); !s) ... s.Message() ...

#include "platform/rtl/Statut.h"

#include <QStringList>

namespace orv {

struct IBinaryFormatter;
class TNetBase;
class TStream;

// No table names: the whole base.
TStatut EcrireImageBase(TNetBase* ABase, const QStringList& ANomsTables, TStream* AFlux);
// Raises EExceptionFormatFichierInconnu when the base's format list knows no format for its
// parameters file; the fallback to the whole base raises what SerialiserBase raises.
void EcrireTablesBase(TNetBase* ABase, const QStringList& ANomsTables, IBinaryFormatter* AFormatter);

} // namespace orv
