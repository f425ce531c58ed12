/*
 * Counts the outcome of a batch and words it for the user. NouvelEchec gathers messages and
 * recipients, Message turns the counts into sentences, and TexteEnvoiCourriers adds the details,
 * taking a failed connection down the same path with the status's own message.
 */
#include "mail/envoi/ResultatEnvoiCourriersHtml.h"

#include "mail/envoi/Messages.h"

namespace orv {

using namespace envoi;

void TResultatEnvoiCourriersHtml::NouvelEchec(const QString& AMessage, const QStringList& ADestinataires)
{
    ++FNombreEchecs;
    FEchecs << AMessage;
    // The set keeps a recipient once, however many mails to that address failed, and sorts the
    // list that Message shows.
    FDestinatairesConcernes.insert(ADestinataires.begin(), ADestinataires.end());
}

QString TResultatEnvoiCourriersHtml::Message() const
{
    const int32_t total = FNombreSucces + FNombreEchecs;
    if (total == 0)
        return MsgAucunEnvoye();
    QStringList lignes;
    if (FNombreEchecs == 0)
        return total == 1 ? MsgUnEnvoye() : MsgTousEnvoyes(total);
    if (FNombreSucces == 0)
        lignes << (total == 1 ? MsgUnNonEnvoye() : MsgAucunSur(total));
    else {
        // With 1 success and 2 failures this gives MsgUnSucces(3), then MsgEchecs(2, 3): both
        // lines count against the same total.
        lignes << (FNombreSucces == 1 ? MsgUnSucces(total) : MsgSucces(FNombreSucces, total));
        lignes << (FNombreEchecs == 1 ? MsgUnEchec(total) : MsgEchecs(FNombreEchecs, total));
    }
    if (FDestinatairesConcernes.size() == 1)
        lignes << MsgDestinataireConcerne(*FDestinatairesConcernes.begin());
    else if (!FDestinatairesConcernes.empty()) {
        lignes << MsgDestinatairesConcernes();
        for (const QString& d : FDestinatairesConcernes)
            lignes << QLatin1Char('\t') + d;
    }
    return lignes.join(QStringLiteral("\r\n"));
}

QString TexteEnvoiCourriers(const TStatutOu<TResultatEnvoiCourriersHtml>& AEnvoi, const QString& ASeparateur)
{
    const QString message = AEnvoi ? AEnvoi.Valeur().Message() : AEnvoi.Message();
    const QStringList details = AEnvoi ? AEnvoi.Valeur().Echecs() : QStringList{MsgAucunEnvoye()};
    // Empty only when the batch ran without a failure, as a failed connection has one detail.
    if (details.isEmpty())
        return message;
    QString texte = message + ASeparateur + ASeparateur + MsgDetail();
    if (ASeparateur == QStringLiteral("\r\n"))
        texte += ASeparateur;
    for (const QString& d : details)
        texte += ASeparateur + d;
    return texte;
}

bool EnvoiCourriersEnErreur(const TStatutOu<TResultatEnvoiCourriersHtml>& AEnvoi)
{
    // The left test must come first: a failed status is not asked for its value.
    return !AEnvoi || AEnvoi.Valeur().EstUneErreur();
}

} // namespace orv
