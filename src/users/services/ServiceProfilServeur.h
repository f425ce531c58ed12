#pragma once
// TServiceProfilServeur: the server profiles of the users base. A single-profile table holds one
// profile at most. The operations that name the connection a call came from (AIdentConnexion)
// identify its sender through the connections registry of a serving process
// (RegistreConnexions.h), which gives the connection's socket address; the sender is the
// profile's host when its port is the host's and its address is the host's, or it is a
// loopback address and one of this machine's addresses is the host's. This program registers
// no registry, so only the local caller (IdentConnexionLocale) gets through: it loads a profile
// that has no host yet and unloads any loaded profile; nothing else passes those checks.
// Deleting a profile deletes its assignments through the assignment service, then the profile,
// in one transaction.
//
// The users file and the users-base services:
// The services (`users/services`) check no functional right; every check comes before the write.
// The deletions of a user, a group and a server profile each run in one transaction (the profile's
// too: a failure half-way puts back the assignments already deleted). The four change lists are one
// object (`TChangementsBaseUtilisateurs`) handed to the services, the program's by default. The
// import answers the reading's error for an unreadable stream and merges nothing; each element it
// could not merge is a child of its answer. The server-profile operations that name a connection
// identify its sender through the connections registry of a serving process (`IRegistreConnexions`,
// `users/services/RegistreConnexions.h`, an extension giving each connection's IPv4 socket address
// and told of loadings and service changes); the sender is the profile's host when its port and
// address are the host's, a loopback address standing for the machine's own addresses
// (`AdressesIPv4PosteLocal`, looked up from the host name only then, and replaceable by tests).
// This program serves no planning and registers no registry, so every sender other than the local
// caller is unknown; the users-base built-in tests on a client workstation's base register one of
// their own that names their connection.

#include "data/acces/ServicesOV.h"
#include "users/services/ServiceBaseUtilisateurs.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TypeProfilServeur;

class TServiceProfilServeur : public TServiceBaseUtilisateurs, public virtual IServiceProfilServeur
{
public:
    using TServiceBaseUtilisateurs::TServiceBaseUtilisateurs;
    ORV_INTERFACES(TServiceBaseUtilisateurs, IServiceProfilServeur)

    // This machine's IPv4 addresses, first the machine's own (AdressesIPv4PosteLocal unless
    // another source is given, as tests do).
    using TypeAdressesPosteLocal = std::function<std::vector<uint32_t>()>;
    void DefinirAdressesPosteLocal(TypeAdressesPosteLocal AAdresses) { FAdressesPosteLocal = std::move(AAdresses); }

    void Creer(const QString& ANom, const QString& APortTcp, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroProfilServeur, const QString& ANom) override;
    void ModifierPortTcp(uint32_t ANumeroProfilServeur, const QString& APortTcp) override;
    void SupprimerAssociationPosteHote(uint32_t ANumeroProfilServeur) override;
    void ModifierBaseAssociee(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, const QString& ANomBase,
                              bool APourCopiePlanning) override;
    void ModifierPlanningCharge(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, bool ACharge,
                                const QString& ANomPosteHote) override;
    void ModifierPlanningEnService(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, bool AEnService) override;
    void Supprimer(uint32_t ANumeroProfilServeur) override;

protected:
    void DefinirProxies() override { EnregistrerService(IServiceProfilServeur::IID); }

private:
    // AChangement changes the profile and answers whether it changed; a change is written, then
    // AApresEcriture runs, then the change notice is fired.
    template <class F, class G>
    void Modifier(uint32_t ANumero, F AChangement, G AApresEcriture);
    template <class F>
    void Modifier(uint32_t ANumero, F AChangement);
    // The sender's socket address (16 bytes) from the connections registry; false when there is
    // no registry or it does not know the connection.
    static bool IdentifierEmetteur(int32_t AIdentConnexion, std::vector<uint8_t>& AAdresse);
    // The address a sender stands for: its own, or this machine's first one for a loopback
    // address (kept as is when the machine's name gives no address).
    uint32_t AdresseReelle(uint32_t AAdresse) const;
    bool EstHote(const std::vector<uint8_t>& AEmetteur, const TypeProfilServeur& AProfil) const;

    TypeAdressesPosteLocal FAdressesPosteLocal;
};

} // namespace orv
