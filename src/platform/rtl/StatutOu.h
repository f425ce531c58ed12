#pragma once
// TStatutOu<T>: what a function answers when it makes or finds a value and may be refused: the
// value, or the failure with the message that says why (French, for the user). Like TStatut it
// is [[nodiscard]]; a caller looks at the answer before taking the value, and taking the value of
// a failure raises (EInvalidOperation, with the failure's reason): a refusal never passes for a
// value.
//
//   TStatutOu<uint32_t> cree = CreerCoursViaService(...);
//   if (!cree)
//       return cree.Statut();             // the service's reason, passed up
//   const uint32_t cours = cree.Valeur();
//
// Threads: an answer belongs to its caller; nothing is kept per thread or per process.

#include "platform/rtl/Statut.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace orv {

// Raises EInvalidOperation for the value of a failure; AMessage is the failure's reason.
[[noreturn]] void LeverValeurDeEchec(const QString& AMessage);
// The reason a failure built from a success carries (a caller's fault): MsgEchecSansRaison().
QString MsgEchecSansValeur();

template <class T>
class [[nodiscard]] TStatutOu
{
    static_assert(!std::is_reference_v<T> && !std::is_same_v<std::decay_t<T>, TStatut>);

public:
    // Success with the value.
    TStatutOu(T AValeur) : FValeur(std::move(AValeur)) {}
    // Failure with the status's reason; a success given here is no value and becomes a failure.
    TStatutOu(TStatut AEchec)
        : FStatut(AEchec ? TStatut::Echec(MsgEchecSansValeur()) : std::move(AEchec))
    {
    }
    static TStatutOu Echec(QString AMessage) { return TStatutOu(TStatut::Echec(std::move(AMessage))); }

    bool EstSucces() const { return FValeur.has_value(); }
    explicit operator bool() const { return FValeur.has_value(); }
    // Why it failed; empty on success.
    const QString& Message() const { return FStatut.Message(); }
    // The outcome without the value, to pass a failure up.
    const TStatut& Statut() const& { return FStatut; }
    TStatut Statut() && { return std::move(FStatut); }

    // The value; raises for a failure.
    const T& Valeur() const&
    {
        if (!FValeur)
            LeverValeurDeEchec(FStatut.Message());
        return *FValeur;
    }
    T& Valeur() &
    {
        if (!FValeur)
            LeverValeurDeEchec(FStatut.Message());
        return *FValeur;
    }
    // Moves the value out.
    T Valeur() &&
    {
        if (!FValeur)
            LeverValeurDeEchec(FStatut.Message());
        return std::move(*FValeur);
    }
    // The value, or AParDefaut for a failure.
    T ValeurOu(T AParDefaut) const&
    {
        return FValeur ? *FValeur : std::move(AParDefaut);
    }

private:
    std::optional<T> FValeur;
    TStatut FStatut;
};

} // namespace orv
