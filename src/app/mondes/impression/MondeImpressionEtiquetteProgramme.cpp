/*
 * Answers the label print dialog by forwarding the printer, the report's identity and the format
 * context to the timetable print world, while fonts come from Qt and questions go to the
 * application's message boxes.
 */
#include "app/mondes/impression/MondeImpressionEtiquetteProgramme.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "screens/impression/emplois/MondeImpressionEmploi.h"
#include "runtime/application/Dialogues.h"

#include <QFontDatabase>

namespace orv {

IImprimanteCourante& TMondeImpressionEtiquetteProgramme::Imprimante()
{
    return FImpression.Imprimante();
}

TIdentiteRapportOV TMondeImpressionEtiquetteProgramme::IdentiteRapport() const
{
    return FImpression.IdentiteRapport();
}

TContexteFicheFormatImpression TMondeImpressionEtiquetteProgramme::ContexteFormatImpression()
{
    return FImpression.ContexteFormatImpression();
}

QStringList TMondeImpressionEtiquetteProgramme::PolicesImprimante()
{
    // Every family Qt knows on the system is listed, without filtering by the current printer.
    return QFontDatabase::families();
}

void TMondeImpressionEtiquetteProgramme::Alerte(const QString& ATitre, const QString& ATexte)
{
    // OzmMessage takes the text before the title, the reverse of this method's own order.
    DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTAlerte, MDBOK);
}

bool TMondeImpressionEtiquetteProgramme::ConfirmerPlanches(const QString& ATitre, const QString& ATexte)
{
    // Only mrYes counts as agreement.
    return DonnerDialoguesApplication().OzmMessage(ATexte, ATitre, TOzMMsgDlgType::MDTConfirmation, TOzMMsgDlgButtons(MDBYes | MDBNo)) ==
           mrYes;
}

} // namespace orv
