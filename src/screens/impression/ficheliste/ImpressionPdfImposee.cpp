/*
 * Borrows the panel's PDF target for one print: its options and the imposed path are set, the
 * caller's ALancer is run, and a local guard undoes the changes on each way out.
 */
#include "screens/impression/ficheliste/ImpressionPdfImposee.h"

#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"

namespace orv {

bool ImprimerVersPdfImpose(TSXSkinImprimanteListe& APanneau, TDialoguesCibleImposes& ADialogues, const QString& AChemin,
                           const std::function<void()>& ALancer)
{
    TCibleRapportPDF* pdf = APanneau.GetCiblePDF();
    if (!pdf || AChemin.isEmpty())
        return false;
    // The target chosen here is not written back: the dialog is never shown.
    TOptionsCiblePDF& options = pdf->OptionsPDF();
    // Holds references to what is changed and copies of the three old values, so it must be made
    // before the assignments below. The panel's choice of target is not among what it restores.
    struct TRetour
    {
        TOptionsCiblePDF& Options;
        TDialoguesCibleImposes& Dialogues;
        bool Confirmation, Ouverture, UnDocument;
        ~TRetour()
        {
            Options.ConfirmationRepertoire = Confirmation;
            Options.OuvertureDossier = Ouverture;
            Options.UnDocumentParRessource = UnDocument;
            Dialogues.Impose.clear();
        }
    } retour{options, ADialogues, options.ConfirmationRepertoire, options.OuvertureDossier, options.UnDocumentParRessource};
    APanneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
    options.ConfirmationRepertoire = true;
    options.OuvertureDossier = false;
    options.UnDocumentParRessource = false;
    ADialogues.Impose = AChemin;
    try {
        // Other exceptions go on to the caller, after retour has put the options back.
        ALancer();
    } catch (const EExceptionImpression&) {
        // Nothing to print in the data choice, or no room on the page: no file.
        return false;
    }
    // Means that ALancer returned, not that a file exists; ImprimerVersPdf checks that itself.
    return true;
}

} // namespace orv
