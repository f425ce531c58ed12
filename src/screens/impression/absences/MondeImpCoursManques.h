#pragma once
// IMondeImpCoursManques: what the missed-courses print asks of the program: the rows of the
// missed-courses display in view (a table made afresh over the display's period, levels and
// current level) with the texts of its two day boxes, the report's stamp, the user's rights, the
// printers, the file dialogs of the targets, the common print options and what the print format
// dialog works on.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/rapport/RapportOV.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

namespace orv {

class IDialoguesCible;
class IImprimanteCourante;
class TOptionsImpressionCommunOV;

struct TTableImpCoursManques
{
    Possede<TAffichageListeCoursManques> Table;
    // The texts of the display's start and end day boxes.
    QString DateDebut;
    QString DateFin;
};

class IMondeImpCoursManques
{
public:
    IMondeImpCoursManques() = default;
    virtual ~IMondeImpCoursManques() = default;
    IMondeImpCoursManques(const IMondeImpCoursManques&) = delete;
    IMondeImpCoursManques& operator=(const IMondeImpCoursManques&) = delete;

    // No table when no missed-courses display is in view.
    virtual TTableImpCoursManques CreerTable() = 0;

    virtual TIdentiteRapportOV IdentiteRapport() const = 0;
    virtual TypeDroitsFonctionnels Droits() const = 0;
    virtual IImprimanteCourante& Imprimante() = 0;
    virtual IDialoguesCible& Dialogues() = 0;
    virtual TOptionsImpressionCommunOV& OptionsCommunes() = 0;
    virtual TContexteFicheFormatImpression ContexteFormatImpression() = 0;
};

} // namespace orv
