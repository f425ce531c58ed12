#pragma once
// What an iCalendar writer exports: the abstract list, and the list of ranks of the grid sources
// of a print (ranks in the current order of the resource relations; for the students'
// calendars, student numbers).

#include <cstdint>
#include <vector>

namespace orv {

class TListeExportIcal
{
public:
    virtual ~TListeExportIcal() = default;
};

class TListeExportIcalOV : public TListeExportIcal
{
public:
    TListeExportIcalOV() = default;
    explicit TListeExportIcalOV(std::vector<uint32_t> AListe) : FListeAExporter(std::move(AListe)) {}

    std::vector<uint32_t> FListeAExporter;
};

} // namespace orv
