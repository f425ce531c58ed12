/*
 * Turns exceptions into failed statuses and picks the text to show for a status. The sentence for
 * a missing reason is compared by its exact text, so code that builds such a failure must take it
 * from MsgEchecSansRaison() for RaisonDonnee to recognise it.
 */
#include "platform/rtl/StatutException.h"

#include "platform/rtl/Exception.h"

namespace orv {

QString MsgEchecSansRaison()
{
    return QStringLiteral("L'opération a échoué sans donner de raison.");
}

QString RaisonDonnee(const TStatut& AStatut, const QString& AAutreSansRaison)
{
    if (AStatut)
        return {};
    const QString& message = AStatut.Message();
    if (message == MsgEchecSansRaison() || (!AAutreSansRaison.isEmpty() && message == AAutreSansRaison))
        return {};
    return message;
}

QString MessageOuSansRaison(const TStatut& AStatut)
{
    if (AStatut)
        return {};
    return AStatut.Message().isEmpty() ? MsgEchecSansRaison() : AStatut.Message();
}

TStatut StatutDeException(std::exception_ptr AException, const QString& AParDefaut)
{
    QString message;
    try {
        // Rethrowing a null pointer is undefined, so it is skipped; message stays empty and
        // AParDefaut is used.
        if (AException)
            std::rethrow_exception(AException);
    } catch (const Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        // Neither ours nor a standard one: nothing to read, the caller's sentence says it.
    }
    // Trimming only decides whether the text is blank; a real message keeps its own spaces.
    return TStatut::Echec(message.trimmed().isEmpty() ? AParDefaut : message);
}

} // namespace orv
