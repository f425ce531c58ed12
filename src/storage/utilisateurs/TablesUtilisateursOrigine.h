#pragma once
// What the stored copies of users and user groups need of the users base: the groups and the
// users by ident and number, and their names. The users layer declares the open users base
// here (DefinirTablesUtilisateursOrigine); while none is declared the copies have no source.
// Threads: process-wide, one thread (the one that opens the bases); tests reset it.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"

#include <QString>

#include <cstdint>

namespace orv {

struct ITablesUtilisateursOrigine : virtual IInterface
{
    ORV_INTERFACE("{41181726-FC69-4EB6-9C3D-C63F4920D411}")
    // The number of the group / user of that ident, 0 when there is none.
    virtual uint32_t NumeroGroupeDIdent(uint32_t AIdent) = 0;
    virtual uint32_t NumeroUtilisateurDIdent(uint32_t AIdent) = 0;
    // The ident of the group / user of that number, 0 when there is none.
    virtual uint32_t IdentGroupeDeNumero(uint32_t ANumero) = 0;
    virtual uint32_t IdentUtilisateurDeNumero(uint32_t ANumero) = 0;
    // The name of the group / user (NomUtilisateur) of that number; false when there is none.
    virtual bool NomGroupe(uint32_t ANumero, QString& ANom) = 0;
    virtual bool NomUtilisateur(uint32_t ANumero, QString& ANom) = 0;
};

// The open users base, or null.
ITablesUtilisateursOrigine* TablesUtilisateursOrigine();
void DefinirTablesUtilisateursOrigine(const IPtr<ITablesUtilisateursOrigine>& ATables);

} // namespace orv
