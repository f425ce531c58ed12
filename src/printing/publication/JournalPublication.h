#pragma once
// The publication's anomalies in the program's event journal: a file skipped, a name refused.

#include <QString>

namespace orv {

void JournaliserAnomaliePublication(const QString& ADetail);

} // namespace orv
