/*
 * Gives the pages two helpers over their world: a default for an empty translation, and a write
 * whose exception becomes a status, shown to the user and returned.
 */
#include "screens/parametres/temps/MondeParametresTemps.h"

#include "platform/rtl/StatutException.h"
#include "screens/parametres/temps/TextesParametresTemps.h"

namespace orv {

QString TraduireTemps(const IMondeParametresTemps& AMonde, QStringView ACle, const QString& ADefaut)
{
    const QString texte = AMonde.Traduire(ACle);
    return texte.isEmpty() ? ADefaut : texte;
}

TStatut EcrireTemps(IMondeParametresTemps& AMonde, const std::function<void()>& AEcriture)
{
    // AEcriture returns nothing, so getting past the call without an exception is what counts as
    // success.
    TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
        AEcriture();
        return TStatut::Succes();
    });
    if (!statut)
        AMonde.Alerter(textestemps::EcritureRefusee(statut.Message()));
    return statut;
}

} // namespace orv
