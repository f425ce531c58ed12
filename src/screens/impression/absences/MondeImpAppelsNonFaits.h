#pragma once
// IMondeImpAppelsNonFaits: what the calls-not-made print asks of the program: the rows of the
// display it is opened over (a table made afresh over the display's period and grouping), the
// report's stamp, the user's rights, the printers, the file dialogs of the targets, the common
// print options and what the print format dialog works on.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/rapport/RapportOV.h"
#include "screens/impression/absences/TableAppelsNonFaits.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv {

class IDialoguesCible;
class IImprimanteCourante;
class TOptionsImpressionCommunOV;

class IMondeImpAppelsNonFaits
{
public:
    IMondeImpAppelsNonFaits() = default;
    virtual ~IMondeImpAppelsNonFaits() = default;
    IMondeImpAppelsNonFaits(const IMondeImpAppelsNonFaits&) = delete;
    IMondeImpAppelsNonFaits& operator=(const IMondeImpAppelsNonFaits&) = delete;

    // The rows of the display's period over the user's display weeks, grouped as the display
    // groups them; null when no display of calls not made is open.
    virtual Possede<ITableAppelsNonFaits> CreerTable() = 0;

    virtual TIdentiteRapportOV IdentiteRapport() const = 0;
    virtual TypeDroitsFonctionnels Droits() const = 0;
    virtual IImprimanteCourante& Imprimante() = 0;
    virtual IDialoguesCible& Dialogues() = 0;
    virtual TOptionsImpressionCommunOV& OptionsCommunes() = 0;
    virtual TContexteFicheFormatImpression ContexteFormatImpression() = 0;
};

} // namespace orv
