#pragma once
// TErreurStatut: an error result that carries a set of flags telling what kind of failure it is
// (an error, a warning, a cancellation, a stop) and who should read it (a trace for the
// developer, a trace for the user). It stays a result class that a stream may carry (the module
// registers it for reading); no function of the exchange floor answers it (they answer TStatut).
// None stands for success.
//
//   IPtr<IErreurStatut> s = CreerPartage<TErreurStatut>(message, TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
//   if (s->EstErreur() && s->EstTraceUtilisateur()) ...

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Erreur.h"

#include <cstdint>
#include <initializer_list>

namespace orv {

// The flags of an error status; a set of them is stored as one byte, bit n for the n-th value.
enum TypeErreurStatut : uint8_t {
    TS_AUCUN,
    TS_OK,
    TS_ERREUR,
    TS_WARNING,
    TS_ANNULATION,
    TS_STOP,
    TS_TRACEDEBUG,
    TS_TRACEUSER,
};

class TypeErreurStatuts
{
public:
    constexpr TypeErreurStatuts() = default;
    constexpr TypeErreurStatuts(std::initializer_list<TypeErreurStatut> AStatuts)
    {
        for (TypeErreurStatut s : AStatuts)
            FOctet = static_cast<uint8_t>(FOctet | (1u << s));
    }
    static constexpr TypeErreurStatuts DepuisOctet(uint8_t AOctet)
    {
        TypeErreurStatuts r;
        r.FOctet = AOctet;
        return r;
    }

    constexpr bool Contient(TypeErreurStatut AStatut) const { return (FOctet >> AStatut) & 1u; }
    constexpr uint8_t Octet() const { return FOctet; }
    friend constexpr bool operator==(TypeErreurStatuts A, TypeErreurStatuts B) { return A.FOctet == B.FOctet; }

private:
    uint8_t FOctet = 0;
};

struct IErreurStatut : virtual IErreur
{
    ORV_INTERFACE("{EDED4606-67B7-4C97-AA7C-A96194223A5A}")
    virtual bool EstErreur() = 0;
    virtual bool EstAvertissement() = 0;
    // A trace for the developer or for the user.
    virtual bool EstTrace() = 0;
    virtual bool EstTraceUtilisateur() = 0;
    virtual bool EstArret() = 0;
};

class TErreurStatut : public TErreur, public virtual IErreurStatut
{
public:
    ORV_META_CLASSE_DECLAREE(TErreurStatut, TErreur)
    explicit TErreurStatut(const QString& AMessage = QString(), TypeErreurStatuts AErreurStatuts = {});
    ORV_INTERFACES(TErreur, IErreurStatut)

    // None without AErreur. Otherwise a new status whose message says that the failure came
    // from the database system (translated), with the flags given; AErreur becomes its child,
    // so that its own message stays readable under it.
    static IPtr<IErreurStatut> FactoryFromIErreur(IErreur* AErreur, TypeErreurStatuts AErreurStatuts);

    TypeErreurStatuts ErreurStatut() const { return FErreurStatut; }

    bool EstErreur() override { return FErreurStatut.Contient(TS_ERREUR); }
    bool EstAvertissement() override { return FErreurStatut.Contient(TS_WARNING); }
    bool EstTrace() override { return FErreurStatut.Contient(TS_TRACEDEBUG) || FErreurStatut.Contient(TS_TRACEUSER); }
    bool EstTraceUtilisateur() override { return FErreurStatut.Contient(TS_TRACEUSER); }
    bool EstArret() override { return FErreurStatut.Contient(TS_STOP); }
    bool GetEstAnnulation() override { return FErreurStatut.Contient(TS_ANNULATION); }

    // The error's part, then the flags as one byte.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

private:
    TypeErreurStatuts FErreurStatut;
};

} // namespace orv
