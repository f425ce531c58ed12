#pragma once
// The current single-file format of timetable bases: signature 0x0848, strings in UTF-8,
// commands in the default format. New files are always written in it.

#include "data/monofichier/NetDatabaseFormatter.h"

namespace orv {

class TSupFormatterSMPMonoFichier : public TNetDatabaseFormatter
{
public:
    ORV_NET_DATABASE_FORMATTER(TSupFormatterSMPMonoFichier, 0x0848, TypeProduitSarvex::PSX_OV)
};

} // namespace orv
