/*
 * Drives a timetable dialog through one PDF run and records its footnote option before, at the
 * start of and after the run.
 */
#include "screens/impression/plannings/testing/FicheGrilleEssai.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImprimable.h"
#include "screens/impression/emplois/FicheImpressionGrilleEmploi.h"

namespace orv::test {

TRenvoisLancement RenvoisUnPdfParRessource(TFicheImpressionGrilleEmploi& AFiche)
{
    CocherCase(*AFiche.FrameCible()->RBCiblePDF, true);
    AFiche.Cibles()->GetCible(TypeCibleRapport::impCiblePDF)->Options().UnDocumentParRessource = true;
    CocherCase(*AFiche.RadioButtonRenvoisCumules, true);
    // The first value is read after the click, so it is the option the click left. The two others
    // hold the enum's zero value until the hook and the end of the run fill them.
    TRenvoisLancement renvois{AFiche.OptionsEmploi().GestionRenvois, {}, {}};
    AFiche.PendantLancement = [&] {
        renvois.PendantLancement = AFiche.OptionsEmploi().GestionRenvois;
        throw EExceptionImpressionInterruption(QStringLiteral("Interrompu"));
    };
    AFiche.ApercuOuImprimer(false);
    // The hook holds a reference to the local renvois, so it is removed before that variable goes
    // out of scope.
    AFiche.PendantLancement = nullptr;
    renvois.Apres = AFiche.OptionsEmploi().GestionRenvois;
    return renvois;
}

} // namespace orv::test
