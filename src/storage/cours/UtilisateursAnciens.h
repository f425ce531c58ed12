#pragma once
// Owners, modifiers and protected parties of the stored course tables: the stored form of an
// administered party (a user copy or a user-group copy named by its ident), and the parties of
// older bases, which named users and groups by their names or by their logins in the program's
// older scrambled form. Such a name is looked up among the copies of the base, and a copy is
// made when none bears it (NoOriginal 0: it stands for nobody of the current users file).
//
//   uint32_t proprietaire = CopieUtilisateurDeLoginAncien(copies, n.LoginProprietaire, 36, message);
//
// A login that does not read as printable text gives no copy and a warning message. Each
// conversion answers its error message (empty when none); the stored table records it.

#include "domain/cours/Administre.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TTypeInfo;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;

#pragma pack(push, 1)
// The stored administered party (5 bytes): its genre, then the ident of the group copy (Grp) or
// of the user copy (User).
struct TypeNetAdministre
{
    TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
    uint32_t IdentAdministre = 0;

    static const TTypeInfo* TypeInfo();
};

// The party of the course protections of bases 7.0 (37 bytes): the genre, then 36 bytes holding
// the group's name (an 8-bit short string of capacity 32) or the user's scrambled login.
struct TypeNetAdministreAnsi
{
    TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
    uint8_t Donnees[36] = {};

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAdministre) == 5);
static_assert(sizeof(TypeNetAdministreAnsi) == 37);

// The copy named ANom, made when none bears it; 0 for an empty name (or when it cannot be made:
// AMessage then says why).
uint32_t CopieUtilisateurDeNom(TXiCopieUtilisateur* ATable, const QString& ANom, QString& AMessage);
uint32_t CopieGroupeUtilisateurDeNom(TXiCopieGroupeUtilisateur* ATable, const QString& ANom, QString& AMessage);

// The name held by a login block of an older base, trimmed and upper-cased as a login; false,
// with an empty name, when the block does not read as printable text. A block of zeros is the
// empty name.
[[nodiscard]] bool NomDeLoginAncien(const uint8_t* ABloc, uint32_t ATaille, QString& ANom);
// The user copy of a login block of an older base (0 for none).
uint32_t CopieUtilisateurDeLoginAncien(TXiCopieUtilisateur* ATable, const uint8_t* ABloc, uint32_t ATaille,
                                       QString& AMessage);

// The stored party into the in-memory party: the number of the ident among the group copies or
// the user copies, 0 without error when no copy has that ident; another genre gives no party and
// "Valeur hors bornes TypeGenreAdministre (%d)".
void NetAdministreEnAdministre(const TypeNetAdministre& ANet, TypeAdministre& AAdministre,
                               TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes,
                               QString& AMessage);
// The reverse: no party (number 0) gives ident 0 without error; a number that names no copy
// gives ident 0 and "Numero d'administré invalide !".
void AdministreEnNetAdministre(const TypeAdministre& AAdministre, TypeNetAdministre& ANet,
                               TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes,
                               QString& AMessage);

// The party of an older base named by its genre byte and a name (a user's name, not a login).
void AdministreDeGenreEtNom(uint8_t AGenre, const QString& ANom, TypeAdministre& AAdministre,
                            TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes,
                            QString& AMessage);
// The party of the protections of bases 7.0 (group name or user login).
void AdministreDeNetAdministreAnsi(const TypeNetAdministreAnsi& ANet, TypeAdministre& AAdministre,
                                   TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes,
                                   QString& AMessage);

} // namespace orv
