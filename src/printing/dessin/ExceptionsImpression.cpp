/*
 * Turns a caught print exception into a message box, or into silence, and tells the caller whether
 * it was dealt with. Traiter tests the dynamic type through a chain of casts and sends its texts
 * through AfficherMessage to the application's dialogs. Because the exception classes inherit from
 * one another, the order of the tests decides the outcome.
 */
#include "printing/dessin/ExceptionsImpression.h"

#include "printing/dessin/Messages.h"

#include "runtime/application/Dialogues.h"

namespace orv {

EExceptionImpressionAucuneDonnee::EExceptionImpressionAucuneDonnee()
    : EExceptionImpressionAnnoncee(LoadResString(ImpressionExceptions_RS_AucuneDonnee))
{
}

namespace TExceptionImpression {

void AfficherMessage(const QString& AMessage, const QString& ATitre)
{
    DonnerDialoguesApplication().OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTInformation, MDBOK);
}

bool Traiter(const std::exception& E)
{
    if (dynamic_cast<const EExceptionImpressionInterruption*>(&E))
        return true;
    if (const auto* e = dynamic_cast<const EExceptionImpressionAucuneDonnee*>(&E)) {
        AfficherMessage(e->Message());
        return true;
    }
    if (const auto* e = dynamic_cast<const EExceptionImpressionImpossibleEspace*>(&E)) {
        QString texte = LoadResString(ImpressionExceptions_RS_EspaceTropRestreint);
        if (!e->Message().isEmpty())
            texte += QStringLiteral("\r\n") + e->Message();
        AfficherMessage(texte, LoadResString(ImpressionExceptions_RS_ImpressionImpossible));
        return true;
    }
    // Must stay before the EExceptionImpressionAnnoncee test: this class derives from it, so
    // placed after, it would show its message instead of staying silent.
    if (dynamic_cast<const EExceptionImpressionErreur*>(&E))
        return true;
    if (const auto* e = dynamic_cast<const EExceptionImpressionAnnoncee*>(&E)) {
        AfficherMessage(e->Message());
        return true;
    }
    return false;
}

} // namespace TExceptionImpression

} // namespace orv
