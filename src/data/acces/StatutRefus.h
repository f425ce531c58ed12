#pragma once
// TStatutRefus: the answer of a service change some callers tell in their own words when it is
// refused for a known kind of reason. It is a TStatut (success, or failure with the service's
// reason) that also says which kind of refusal it was:
//   Doublon  another article holds the value asked for (a key, a login): the caller tells its own
//            "already in the list" or "already used";
//   Droits   the connected user lacks the right: told by its reason alone, and the edit ends;
//   Aucun    success, or any other refusal (told by its reason).
//
//   const TStatutRefus s = ModifierNomRessourceViaService(base, ressource, nom);
//   if (!s)
//       dire(s.EstDoublon() ? MsgDejaDansLaListe() : s.Message());
//
// A caller that wants the status alone takes it as a TStatut.
// Threads: a status belongs to its caller.

#include "data/base/RefusDoublon.h"
#include "platform/rtl/Statut.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace orv {

enum class TypeRefus : uint8_t { Aucun, Doublon, Droits };

class [[nodiscard]] TStatutRefus : public TStatut
{
public:
    // Success.
    TStatutRefus() = default;
    // AStatut with the kind of its refusal; a success has none.
    // Implicit: a status without a kind is one of these.
    TStatutRefus(TStatut AStatut, TypeRefus AGenre = TypeRefus::Aucun)
        : TStatut(std::move(AStatut)), FGenre(EstSucces() ? TypeRefus::Aucun : AGenre)
    {
    }

    TypeRefus Genre() const { return FGenre; }
    bool EstDoublon() const { return FGenre == TypeRefus::Doublon; }
    bool EstPourDroits() const { return FGenre == TypeRefus::Droits; }

private:
    TypeRefus FGenre = TypeRefus::Aucun;
};

// Runs AAppel; when it raises, ADoublon says whether what it raised is a duplicate refusal, read
// before a wrapper turns the refusal into its reason, and the exception goes on.
template <class F>
void AppelNotantDoublon(bool& ADoublon, F&& AAppel)
{
    try {
        std::forward<F>(AAppel)();
    } catch (...) {
        ADoublon = EstRefusDoublon(std::current_exception());
        throw;
    }
}

} // namespace orv
