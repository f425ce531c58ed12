/*
 * Fits a print target to the user's rights through tests run once, in order, so that a later test
 * can replace what an earlier one chose.
 */
#include "printing/rapportsliste/CibleAutorisee.h"

#include "printing/moteur/CibleRapport.h"
#include "users/base/DroitsFonctionnels.h"

namespace orv {

TypeCibleRapport CibleAutorisee(TypeCibleRapport ACible, const TypeDroitsFonctionnels& ADroits)
{
    using TC = TypeCibleRapport;
    TC c = ACible;
    if (c == TC::impCibleAucune)
        c = TC::impCibleImprimante;
    // With only the e-mail right, the printer becomes impCibleMail here and the three tests below
    // leave it unchanged.
    if (c == TC::impCibleImprimante && !ADroits.ActivationImpressions)
        c = ADroits.ActivationGenerationPDF ? TC::impCiblePDF : TC::impCibleMail;
    if (c == TC::impCiblePDF && !ADroits.ActivationGenerationPDF)
        c = ADroits.ActivationImpressions ? TC::impCibleImprimante : TC::impCibleMail;
    if (c == TC::impCibleMail && !ADroits.ActivationEnvoiMails)
        c = ADroits.ActivationImpressions ? TC::impCibleImprimante : TC::impCiblePDF;
    if (c == TC::impCibleICAL && !ADroits.ActivationExportOzmEnICal)
        c = ADroits.ActivationImpressions ? TC::impCibleImprimante : TC::impCiblePDF;
    return c;
}

} // namespace orv
