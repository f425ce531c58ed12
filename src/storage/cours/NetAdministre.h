#pragma once
// The stored administered party of the protections (a user copy or a user-group copy named by
// its ident) and its translation to and from the in-memory party.

#include "domain/cours/Administre.h"
#include "platform/rtl/Statut.h"


#include <cstdint>

namespace orv {

struct TTypeInfo;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;

#pragma pack(push, 1)
// The stored party (5 bytes): its genre, then the ident of the group copy (Grp) or of the user
// copy (User).
struct TypeNetAdministre
{
    TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
    uint32_t IdentAdministre = 0;

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAdministre) == 5);

// The stored party into the in-memory party: the number of the ident among the group copies or
// the user copies, 0 without error when no copy has that ident; another genre gives no party and
// the failure "Valeur hors bornes TypeGenreAdministre (%d)". Cheap on success: it runs for every
// protection read.
TStatut NetAdministreEnAdministre(const TypeNetAdministre& ANet, TypeAdministre& AAdministre,
                                  TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes);
// The reverse: no party (number 0) gives ident 0 without error; a number that names no copy
// gives ident 0 and the failure "Numero d'administré invalide !". ANet is written in every case.
TStatut AdministreEnNetAdministre(const TypeAdministre& AAdministre, TypeNetAdministre& ANet,
                                  TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes);

} // namespace orv
