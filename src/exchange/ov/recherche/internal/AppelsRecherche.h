#pragma once
// What every look-up shares: texts compared as the base's sorted keys compare them, a service
// call turned into a status carrying the service's reason, and the creation of a missing article
// through its service, searched again when the service gives no number.

#include "exchange/ov/recherche/ReponseRecherche.h"
#include "platform/rtl/StatutException.h"

#include <QString>

#include <cstdint>
#include <utility>

namespace orv::recherche {

// Equal by the French collation without regard to case, blanks around ignored: what the base's
// keys find equal.
bool MemeTexte(const QString& A, const QString& B);

// "Le service n'a créé aucun article." (a creation that answered no number and left none).
QString MsgAucunArticleCree();

// Success, or the failure with the reason of what the call raised.
template <class F>
TStatut Appeler(F&& AAppel)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        std::forward<F>(AAppel)();
        return TStatut::Succes();
    });
}

// Creates the article through ACreer (which receives the number to fill), then, when the service
// gave no number, searches it again with ARetrouver. The answer is created under ACle, or 0 with
// the reason.
template <class FCreer, class FRetrouver>
TypeReponseRecherche CreerParService(const QString& ACle, FCreer&& ACreer, FRetrouver&& ARetrouver)
{
    TypeReponseRecherche reponse;
    uint32_t numero = 0;
    reponse.Statut = Appeler([&] { ACreer(numero); });
    if (!reponse.Statut)
        return reponse;
    if (numero == 0)
        numero = ARetrouver();
    if (numero == 0) {
        reponse.Statut = TStatut::Echec(MsgAucunArticleCree());
        return reponse;
    }
    reponse.Numero = numero;
    reponse.Cree = true;
    reponse.CleRapport = ACle;
    return reponse;
}

// An article found: its number, nothing created.
inline TypeReponseRecherche Trouve(uint32_t ANumero)
{
    TypeReponseRecherche reponse;
    reponse.Numero = ANumero;
    return reponse;
}

} // namespace orv::recherche
