#pragma once
// IMondeImpressionRapport: what a print dialog without a column list asks of the program for its
// report (TFicheImpressionSansColonnes reads it): the report's stamp, the user's rights, the
// printers, the file dialogs of the targets, the common print options and what the print format
// dialog works on. The worlds of the attendance sheets and of the calls not made add their data
// to it.
//
// Threads: the user-interface thread only.

#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/rapport/RapportOV.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv {

class IDialoguesCible;
class IImprimanteCourante;
class TOptionsImpressionCommunOV;

class IMondeImpressionRapport
{
public:
    IMondeImpressionRapport() = default;
    virtual ~IMondeImpressionRapport() = default;
    IMondeImpressionRapport(const IMondeImpressionRapport&) = delete;
    IMondeImpressionRapport& operator=(const IMondeImpressionRapport&) = delete;

    virtual TIdentiteRapportOV IdentiteRapport() const = 0;
    virtual TypeDroitsFonctionnels Droits() const = 0;
    virtual IImprimanteCourante& Imprimante() = 0;
    virtual IDialoguesCible& Dialogues() = 0;
    virtual TOptionsImpressionCommunOV& OptionsCommunes() = 0;
    virtual TContexteFicheFormatImpression ContexteFormatImpression() = 0;
};

} // namespace orv
