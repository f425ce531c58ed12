#pragma once
// The conversion of the users named by bases older than 8.0: user names, group names and
// scrambled logins become user copies and user-group copies of the base, found by name or
// created (CreerCS of the copy tables). A creation that fails raises to the reader of the
// table being converted.
//
//   uint32_t c = CopieUtilisateurDeLoginAncien(baseXi, net.LoginProprietaire);
//   TypeAdministre a = AdministreDeNetAdministreAnsi(baseXi, net.NetAdministre, erreur);

#include "core/objet/IPtr.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/TypeInfo.h"
#include "domain/cours/Administre.h"
#include "values/numerique/ChaineCourte.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXi;

// The width of a scrambled login of bases before 8.0.
inline constexpr int TailleLoginAncien = 36;

// An administered party of bases before 8.0 (37 bytes packed): its genre (0 a group, 1 a user),
// then 36 bytes holding the group's name as an 8-bit short string of capacity 32 (three bytes
// unused) or the user's scrambled login.
#pragma pack(push, 1)
struct TypeNetAdministreAnsi
{
    uint8_t Genre = 0;
    uint8_t Donnees[TailleLoginAncien] = {};

    TypeChaineCourteAnsi<32> NomGroupeUtilisateurs() const;
    const uint8_t* LoginUtilisateur() const { return Donnees; }

    static const TTypeInfo* TypeInfo();
};
#pragma pack(pop)
static_assert(sizeof(TypeNetAdministreAnsi) == 37);

// The copy of that name, created when absent; 0 for an empty name.
uint32_t CopieUtilisateurDeNom(TBaseXi* ABaseXi, const QString& ANom);
uint32_t CopieGroupeUtilisateurDeNom(TBaseXi* ABaseXi, const QString& ANom);

// The user copy named by an old scrambled login (36 bytes), created when absent; 0 when the
// login is empty. A login that does not decode to printable characters gives 0 too, and sets
// *AIllisible when given (the caller keeps the article without owner and reports it).
uint32_t CopieUtilisateurDeLoginAncien(TBaseXi* ABaseXi, const uint8_t* ALogin, bool* AIllisible = nullptr);

// The party of that genre and name: a group copy (genre 0) or a user copy (genre 1). Another
// genre gives an empty party and the error "Valeur hors bornes TypeGenreAdministre (<genre>)".
TypeAdministre AdministreDeGenreEtNom(TBaseXi* ABaseXi, uint8_t AGenre, const QString& ANom, IPtr<IErreur>& AErreur);

// The same for an old stored party: the group's name, or the user's scrambled login.
TypeAdministre AdministreDeNetAdministreAnsi(TBaseXi* ABaseXi, const TypeNetAdministreAnsi& ANetAdministre,
                                             IPtr<IErreur>& AErreur, bool* AIllisible = nullptr);

} // namespace orv
