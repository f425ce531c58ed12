#pragma once
// The shapes of the client-side wrappers. A wrapper performs one service operation for a screen:
// it takes the service of the open timetable base through its accessor, calls the operation,
// catches any exception and turns the outcome into a success flag; nothing is shown. An
// operation that answers a result succeeds when there is none or it is not an error.
//
//   bool ok = enveloppes::Modifier<IServiceEleve>([&](IServiceEleve& s) { s.ModifierNom(n, nom); });
//   bool ok = enveloppes::Creer<IServiceProvince>(QStringLiteral("TXiProvince"), numero,
//                                                 [&](IServiceProvince& s, uint32_t& n) { s.Creer(nom, n); });
//   bool ok = enveloppes::Tableau<IServiceEleve>(eleves, [&](IServiceEleve& s, TypeOptionOperationTableau o) {
//       return s.ModifierSexeTableau(eleves, true, o); });
//
// A creation makes the new article the current article of its table's cursor and answers the
// cursor's answer; an array operation is not called for an empty array.

#include "core/serialisation/Resultat.h"
#include "data/acces/BaseOuverte.h"
#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "platform/rtl/Exception.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <QString>

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv::enveloppes {

// The option the wrappers give to operations on arrays.
inline constexpr TypeOptionOperationTableau KOptionTableau = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// Raises EInvalidOperation: no base is open. Out of line, so that its text stays in the
// library's source.
[[noreturn]] void LeverAucuneBaseOuverte();

// The service I of the open base; raises when no base is open.
template <class I>
IPtr<I> ServiceOuvert()
{
    TBaseXi* base = BaseXiOV();
    if (!base)
        LeverAucuneBaseOuverte();
    return DonnerServiceOV<I>(base->ListeProxies());
}

// An operation's outcome: none or not an error.
inline bool ResultatAccepte(IResultat* AResultat)
{
    return !AResultat || !AResultat->GetEstUneErreur();
}

// Makes article n the current article of the open base's table of that class; the cursor's
// answer (false without such a table).
[[nodiscard]] bool RendreCourant(const QString& ANomTable, uint32_t ANumero);
// The current article of the open base's table of that class (0 when none).
uint32_t NumeroCourant(const QString& ANomTable);

// Change: AAppel(service) answers nothing or a result.
template <class I, class F>
[[nodiscard]] bool Modifier(F&& AAppel) noexcept
{
    try {
        const IPtr<I> service = ServiceOuvert<I>();
        if constexpr (std::is_void_v<std::invoke_result_t<F, I&>>) {
            AAppel(*service);
            return true;
        } else {
            const IPtr<IResultat> r = AAppel(*service);
            return ResultatAccepte(r.get());
        }
    } catch (...) {
        return false;
    }
}

// Change that also gives the result's message (empty without result).
template <class I, class F>
[[nodiscard]] bool ModifierAvecMessage(QString& AMessage, F&& AAppel) noexcept
{
    AMessage.clear();
    try {
        const IPtr<I> service = ServiceOuvert<I>();
        const IPtr<IResultat> r = AAppel(*service);
        if (r)
            AMessage = r->GetStrMessage();
        return ResultatAccepte(r.get());
    } catch (...) {
        return false;
    }
}

// Change that also gives the reason of a refusal: the message of the exception the service
// raised, or of the result it answered in error (empty when it gave none).
template <class I, class F>
[[nodiscard]] bool ModifierAvecRaison(QString& ARaison, F&& AAppel) noexcept
{
    ARaison.clear();
    try {
        const IPtr<I> service = ServiceOuvert<I>();
        if constexpr (std::is_void_v<std::invoke_result_t<F, I&>>) {
            AAppel(*service);
            return true;
        } else {
            const IPtr<IResultat> r = AAppel(*service);
            if (!ResultatAccepte(r.get())) {
                ARaison = r->GetStrMessage();
                return false;
            }
            return true;
        }
    } catch (const Exception& E) {
        ARaison = E.Message();
        return false;
    } catch (...) {
        return false;
    }
}

// Creation: AAppel(service, out number); the new article becomes the current article of the
// table named ANomTable (no table name: nothing is made current). ANumero is 0 on failure.
template <class I, class F>
[[nodiscard]] bool Creer(const QString& ANomTable, uint32_t& ANumero, F&& AAppel) noexcept
{
    ANumero = 0;
    try {
        const IPtr<I> service = ServiceOuvert<I>();
        uint32_t numero = 0;
        AAppel(*service, numero);
        if (!ANomTable.isEmpty() && !RendreCourant(ANomTable, numero))
            return false;
        ANumero = numero;
        return true;
    } catch (...) {
        ANumero = 0;
        return false;
    }
}

// Array: AAppel(service, option) answers the operation's result; an empty array calls nothing.
template <class I, class F>
[[nodiscard]] bool Tableau(const std::vector<uint32_t>& ATableau, F&& AAppel) noexcept
{
    if (ATableau.empty())
        return true;
    return Modifier<I>([&](I& s) { return AAppel(s, KOptionTableau); });
}

// The messages of every descendant of a result, distinct and sorted, each followed by a line
// break.
QString MessagesDesDescendants(IResultat* AResultat);

} // namespace orv::enveloppes
