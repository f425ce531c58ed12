#pragma once
// IMondeImpCoursManques: what the missed-courses print asks of the program: the rows of the
// missed-courses display in view (a table made afresh over the display's period, levels and
// current level) with the texts of its two day boxes, besides what every print dialog without a
// column list asks for its report (IMondeImpressionRapport).
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"

#include <QString>

namespace orv {

struct TTableImpCoursManques
{
    Possede<TAffichageListeCoursManques> Table;
    // The texts of the display's start and end day boxes.
    QString DateDebut;
    QString DateFin;
};

class IMondeImpCoursManques : public IMondeImpressionRapport
{
public:
    IMondeImpCoursManques() = default;
    virtual ~IMondeImpCoursManques() = default;
    IMondeImpCoursManques(const IMondeImpCoursManques&) = delete;
    IMondeImpCoursManques& operator=(const IMondeImpCoursManques&) = delete;

    // No table when no missed-courses display is in view.
    virtual TTableImpCoursManques CreerTable() = 0;
};

} // namespace orv
