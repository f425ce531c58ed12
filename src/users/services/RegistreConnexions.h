#pragma once
// IRegistreConnexions: the connections of a process that serves plannings, as the server-profile
// service asks them: who sent a call (the network address of its connection), and what became
// of a profile. It is an extension of the serving process; this program serves no planning and
// registers none, so DonnerRegistreConnexions answers nothing and no sender can be identified.
//
//   std::vector<uint8_t> adresse;
//   if (IPtr<IRegistreConnexions> r = DonnerRegistreConnexions(); r && r->AdresseConnexion(ident, adresse))
//       ...   // adresse: family, port, IPv4 address, eight zero bytes
//
// A connection is named by its ident; IServiceProfilServeur::IdentConnexionLocale is the caller
// inside the process. Threads: the user-interface thread, like the services.

#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <cstdint>
#include <vector>

namespace orv {

struct IRegistreConnexions : virtual IInterface
{
    ORV_INTERFACE("{3664B9AB-A81E-49F6-9AD8-741086A630E2}")
    // The IPv4 socket address of the connection, 16 bytes: the family (two bytes, little-endian),
    // the port and the address (network order), eight zero bytes. False when the connection is
    // not known.
    virtual bool AdresseConnexion(int32_t AIdentConnexion, std::vector<uint8_t>& AAdresse) = 0;
    // The connection loaded the profile (its Ident).
    virtual void ProfilCharge(int32_t AIdentConnexion, uint32_t AIdentProfil) = 0;
    // The profile (its Ident) was put in service or out of it.
    virtual void EtatServiceProfilModifie(uint32_t AIdentProfil) = 0;
};

// The registry of the serving process; nothing in this program.
inline IPtr<IRegistreConnexions> DonnerRegistreConnexions()
{
    return DonnerExtension<IRegistreConnexions>();
}

} // namespace orv
