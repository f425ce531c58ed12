#pragma once
// The failure an exception stands for, so that a wrapper answers a TStatut carrying the reason
// (the message of the project's exception, or of a standard one) instead of a bare false. A
// failure with no text of its own reads AParDefaut, a French sentence the caller chooses.
//
//   return StatutDeAppel(MsgEchecSansRaison(), [&] {
//       service->Supprimer(numero);            // a refusal raises with the service's reason
//       return TStatut::Succes();
//   });
//
// Threads: any; nothing is kept.

#include "platform/rtl/Statut.h"

#include <exception>
#include <utility>

namespace orv {

// "L'opération a échoué sans donner de raison."
QString MsgEchecSansRaison();

// The reason AStatut gives: its message, empty for a success or for a failure that gave none
// (MsgEchecSansRaison(), or AAutreSansRaison: a wrapper family's own "no reason" text), so that
// a screen's own line is not followed by a sentence that adds nothing.
QString RaisonDonnee(const TStatut& AStatut, const QString& AAutreSansRaison = QString());

// What a failure says on its own line under a screen's title: its message, else
// MsgEchecSansRaison(), so that a refusal never shows an empty text; empty for a success.
QString MessageOuSansRaison(const TStatut& AStatut);

// The failure of AException: its message, else AParDefaut (an exception that is neither the
// project's nor a standard one, or one with an empty message).
TStatut StatutDeException(std::exception_ptr AException, const QString& AParDefaut);

// What AAppel answers (a TStatut), or the failure of what it raised.
template <class F>
TStatut StatutDeAppel(const QString& AParDefaut, F&& AAppel) noexcept
{
    try {
        return std::forward<F>(AAppel)();
    } catch (...) {
        return StatutDeException(std::current_exception(), AParDefaut);
    }
}

} // namespace orv
