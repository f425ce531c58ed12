#pragma once
// The libraries' debugging options (OptionsLibrairies(), runtime/application) bound to the
// option set "Options Librairies": each field of the record an option under its dotted path,
// described by DescriptionsOptionsLibrairies(), kept in "Options Librairies.xml" in the options
// folder.
//
//   TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();   // at start-up, first
//
// Threads: the user-interface thread only.

#include "runtime/application/OptionsLibrairies.h"
#include "runtime/options/OptionsWrapperRTTI.h"

namespace orv {

// The descriptors of the record and of its assertion enumeration, with the option declarations.
const TTypeInfo* TypeInfoOptionsLibrairies();
const TTypeInfo* TypeInfoTypeOptionAssert();

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies>
{
public:
    // Over the process-wide record, its defaults those of a new record.
    TOptionsWrapperLibrairies();
    QString ClassName() const override { return QStringLiteral("TOptionsWrapperLibrairies"); }
};

} // namespace orv
