/*
 * Gives the pages their two common helpers: a text lookup that falls back on French, and a guarded
 * write that turns a raised refusal into a message and a failed status.
 */
#include "screens/parametres/securite/MondeParametresSecurite.h"

#include "platform/rtl/StatutException.h"

namespace orv {

QString TraduireSecurite(const IMondeParametresSecurite& AMonde, QStringView ACle, const QString& ADefaut)
{
    const QString texte = AMonde.Traduire(ACle);
    return texte.isEmpty() ? ADefaut : texte;
}

TStatut EcrireSecurite(IMondeParametresSecurite& AMonde, const std::function<void()>& AEcriture)
{
    // AEcriture returns nothing, so reaching Succes() simply means that it did not raise.
    TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
        AEcriture();
        return TStatut::Succes();
    });
    if (!statut)
        AMonde.Alerter(QStringLiteral("La modification n'a pas été enregistrée.") + QLatin1Char('\n') + statut.Message());
    return statut;
}

} // namespace orv
