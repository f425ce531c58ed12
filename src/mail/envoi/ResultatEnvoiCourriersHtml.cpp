#include "mail/envoi/ResultatEnvoiCourriersHtml.h"

#include "core/serialisation/Erreur.h"
#include "mail/envoi/Messages.h"

namespace orv {

using namespace envoi;

void TResultatEnvoiCourriersHtml::NouvelEchec(const QString& AMessage, const QStringList& ADestinataires)
{
    ++FNombreEchecs;
    FDernierEchec = AMessage;
    Add(IPtr<IResultat>(CreerPartage<TErreur>(AMessage)).get());
    FDestinatairesConcernes.insert(ADestinataires.begin(), ADestinataires.end());
}

QString TResultatEnvoiCourriersHtml::GetStrMessage()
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

} // namespace orv
