#pragma once
// IMondeImpAppelsNonFaits: what the calls-not-made print asks of the program: the rows of the
// display it is opened over (a table made afresh over the display's period and grouping), with
// what every print dialog's report asks (IMondeImpressionRapport).
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "screens/impression/absences/TableAppelsNonFaits.h"

namespace orv {

class IMondeImpAppelsNonFaits : public IMondeImpressionRapport
{
public:
    // The rows of the display's period over the user's display weeks, grouped as the display
    // groups them; null when no display of calls not made is open.
    virtual Possede<ITableAppelsNonFaits> CreerTable() = 0;
};

} // namespace orv
