#pragma once
// The shapes of the client-side wrappers. A wrapper performs one service operation for a screen:
// it takes the service of the base handed in (the one the screen shows), calls the operation,
// catches any exception and answers a TStatut: success, or failure with the service's reason
// (the message of what was raised, else of the result that is an error). Nothing is shown and
// nothing is kept: the screen or command that asked tells a failure once, with its reason. An
// operation that answers a result succeeds when there is none or it is not an error.
//
//   if (const TStatut s = enveloppes::Modifier<IServiceEleve>(monde.Base(), [&](IServiceEleve& e) {
//           e.ModifierNom(n, nom); }); !s)
//       monde.Alerter(s.Message(), titre);
//   TStatutOu<uint32_t> cree = enveloppes::Creer<IServiceEleve>(ABase, [&](IServiceEleve& e, uint32_t& n) {
//       e.Creer(nom, prenom, naissance, sexe, n); });
//   TStatut s = enveloppes::Tableau<IServiceEleve>(ABase, eleves, [&](IServiceEleve& e, TypeOptionOperationTableau o) {
//       return e.ModifierSexeTableau(eleves, true, o); });
//
// A creation answers the new article's number and leaves every table cursor where it was: a
// caller that wants the new article current makes it so (RendreCourant). An array operation is
// not called for an empty array.

#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/Messages.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "platform/rtl/StatutException.h"
#include "values/conteneurs/ResultatOperationTableau.h"
#include "values/conteneurs/StatutTableau.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv::enveloppes {

// The option the wrappers give to operations on arrays.
inline constexpr TypeOptionOperationTableau KOptionTableau = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// Raises EInvalidOperation: no base is open. Out of line, so that its text stays in the
// library's source.
[[noreturn]] void LeverAucuneBaseOuverte();

// The service I of the base handed in; raises when the base has no service list or no such
// service.
template <class I>
IPtr<I> ServiceDe(TBaseXi& ABase)
{
    return DonnerServiceOV<I>(ABase.ListeProxies());
}

// An operation's outcome: none or not an error.
inline bool ResultatAccepte(IResultat* AResultat)
{
    return !AResultat || !AResultat->GetEstUneErreur();
}

// Makes article n the current article of the base's table of that class; the cursor's answer
// (false without such a table).
[[nodiscard]] bool RendreCourant(TBaseXi& ABase, const QString& ANomTable, uint32_t ANumero);
// The current article of the base's table of that class (0 when none).
uint32_t NumeroCourant(TBaseXi& ABase, const QString& ANomTable);
// A creation's number checked in its table: ANumero when ATable holds that article, else the
// failure MsgCreeIntrouvable() (0 included).
TStatutOu<uint32_t> NumeroCreeDansTable(const TXi& ATable, uint32_t ANumero);

// Change: AAppel(service) answers nothing or a result. A failure carries the service's reason:
// the message of what the look-up or the call raised, else of the result that is an error (its
// own, else its first child's: an array's account keeps each article's refusal as a child).
template <class I, class F>
[[nodiscard]] TStatut Modifier(TBaseXi& ABase, F&& AAppel) noexcept
{
    try {
        const IPtr<I> service = ServiceDe<I>(ABase);
        if constexpr (std::is_void_v<std::invoke_result_t<F, I&>>) {
            AAppel(*service);
            return TStatut::Succes();
        } else {
            const IPtr<IResultat> r = AAppel(*service);
            return StatutDeResultat(r.get(), MsgEchecSansRaison());
        }
    } catch (...) {
        return StatutDeException(std::current_exception(), MsgEchecSansRaison());
    }
}

// Creation: AAppel(service, out number). The new article's number, or why there is none: the
// message of what the look-up or the call raised, else that the service gave no number. No table
// cursor moves.
template <class I, class F>
TStatutOu<uint32_t> Creer(TBaseXi& ABase, F&& AAppel) noexcept
{
    try {
        const IPtr<I> service = ServiceDe<I>(ABase);
        uint32_t numero = 0;
        AAppel(*service, numero);
        if (numero == 0)
            return TStatutOu<uint32_t>::Echec(MsgEchecSansRaison());
        return numero;
    } catch (...) {
        return StatutDeException(std::current_exception(), MsgEchecSansRaison());
    }
}

// Array: AAppel(service, option) answers the operation's account; an empty array calls nothing
// and succeeds. A failure carries the message of what the look-up or the call raised, else the
// reasons of the refused articles (StatutDeTableau), also when the others went through.
template <class I, class F>
[[nodiscard]] TStatut Tableau(TBaseXi& ABase, const std::vector<uint32_t>& ATableau, F&& AAppel) noexcept
{
    if (ATableau.empty())
        return TStatut::Succes();
    try {
        const IPtr<I> service = ServiceDe<I>(ABase);
        const IPtr<IResultat> r = AAppel(*service, KOptionTableau);
        return StatutDeTableau(r.get(), MsgEchecSansRaison());
    } catch (...) {
        return StatutDeException(std::current_exception(), MsgEchecSansRaison());
    }
}

// The messages of every descendant of a result, distinct and sorted, each followed by a line
// break.
QString MessagesDesDescendants(IResultat* AResultat);

} // namespace orv::enveloppes
