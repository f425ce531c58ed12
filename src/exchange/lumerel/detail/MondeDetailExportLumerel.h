#pragma once
// IMondeDetailExportLumerel: what the frame of a course's export detail asks of the program,
// the rows of one course.
//
// Threads: the user-interface thread only.

#include "exchange/lumerel/DetailExportLumerel.h"

#include <cstdint>

namespace orv {

class TAffichageDetailExportLumerel;

struct IMondeDetailExportLumerel
{
    virtual ~IMondeDetailExportLumerel() = default;
    // Empties the table and fills it with the rows of the course, the base left as it was.
    virtual TResultatDetailExportLumerel RemplirDetail(uint32_t ACours, TAffichageDetailExportLumerel& ATable) = 0;
};

} // namespace orv
