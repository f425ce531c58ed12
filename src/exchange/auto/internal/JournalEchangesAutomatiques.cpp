/*
 * Turns the outcome of a scheduled exchange into one journal entry, either for a run that took
 * place or for a slot refused before running. Both paths build a source, a priority, a subject and
 * a detail, then hand them to the context's journal, and both do nothing when the context has
 * none. MessageException stands apart: it reduces a caught exception to a text that a caller can
 * pass on as the complement or reason.
 */
#include "exchange/auto/internal/JournalEchangesAutomatiques.h"

#include "exchange/auto/ContexteEchangesAutomatiques.h"
#include "exchange/auto/Messages.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv::echangesauto {

namespace {

QString Source(Sens ASens)
{
    return ASens == Sens::Export ? QStringLiteral("Export") : QStringLiteral("Import");
}

QString Echec()
{
    return TxtOuDefaut(u"SupConstEchecOperation", QStringLiteral("Échec de l'opération"));
}

} // namespace

void JournaliserExecution(const TContexteEchangesAutomatiques& AContexte, Sens ASens, const QString& ATitre,
                          bool ASucces, const QString& AComplement)
{
    if (!AContexte.Journaux)
        return;
    QString sujet = LoadResString(ASens == Sens::Export ? SupImportExportAutomatique_RS_TitreExportAuto
                                                        : SupImportExportAutomatique_RS_TitreImportAuto);
    // Filled in after loading, so a translated text must keep its %s or the title is lost: with
    // the title "Notes", "Export automatique : %s" becomes "Export automatique : Notes".
    sujet.replace(QStringLiteral("%s"), ATitre);
    QString detail = ASucces ? TxtOuDefaut(u"SupConstSuccesOperation", QStringLiteral("Opération réussie")) : Echec();
    if (!AComplement.isEmpty())
        detail += QStringLiteral(" : ") + AComplement;
    AContexte.Journaux->TracerEvenement(Source(ASens),
                                        ASucces ? QStringLiteral("Informations") : QStringLiteral("Anomalie"), sujet,
                                        detail, 1);
}

void JournaliserRefus(const TContexteEchangesAutomatiques& AContexte, Sens ASens, const QString& ARaison)
{
    if (!AContexte.Journaux)
        return;
    const QString sujet = ASens == Sens::Export
                              ? TxtOuDefaut(u"SupConstExportAutomatique", QStringLiteral("Export automatique"))
                              : TxtOuDefaut(u"SupConstImportAutomatique", QStringLiteral("Import automatique"));
    // An empty reason leaves a trailing space after the colon, which trimmed() takes off: the
    // detail then reads "Échec de l'opération :".
    AContexte.Journaux->TracerEvenement(Source(ASens), QStringLiteral("Anomalie"), sujet,
                                        (Echec() + QStringLiteral(" : ") + ARaison).trimmed(), 1);
}

// Rethrows the stored exception just to sort it by type, and lets nothing escape. AException must
// hold an exception, as rethrowing a null pointer is undefined.
QString MessageException(const std::exception_ptr& AException)
{
    QString message;
    try {
        std::rethrow_exception(AException);
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        // No text of its own: the journal reads the unknown error's text below.
    }
    return message.isEmpty() ? LoadResString(SupImportExportAutomatique_RS_ErreurInconnue) : message;
}

} // namespace orv::echangesauto
