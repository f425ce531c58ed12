/*
 * Translates the party of a protection, a user copy or a group copy, between its stored ident and
 * its in-memory number. The genre picks which of the two copy tables answers. The two functions
 * mirror each other case by case, so a genre added to one needs its case in the other.
 */
#include "storage/cours/NetAdministre.h"

#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Format.h"
#include "storage/cours/Messages.h"
#include "storage/utilisateurs/Messages.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetAdministre::TypeInfo()
{
    // Built at the first call and kept for the whole run, so the returned pointer stays valid. The
    // 5 is the packed size: one genre byte and a four-byte ident.
    static const TTypeInfo ti = ORV_RECORD(TypeNetAdministre, 5, ORV_CHAMP(TypeNetAdministre, Genre, TypeInfoGenreAdministre()),
                                           ORV_CHAMP(TypeNetAdministre, IdentAdministre, TypeInfoCardinal()));
    return &ti;
}

TStatut NetAdministreEnAdministre(const TypeNetAdministre& ANet, TypeAdministre& AAdministre,
                                  TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes)
{
    AAdministre = TypeAdministre{};
    // Compared as a raw byte, because a stored genre can hold a value outside the enumeration and
    // must then reach the default case.
    const uint8_t genre = uint8_t(ANet.Genre);
    const uint32_t ident = ANet.IdentAdministre;
    switch (genre) {
    case uint8_t(TypeGenreAdministre::Grp):
        AAdministre.Genre = TypeGenreAdministre::Grp;
        AAdministre.NumeroAdministre = ACopiesGroupes && ident ? ACopiesGroupes->IdentEnNumero(ident) : 0;
        break;
    case uint8_t(TypeGenreAdministre::User):
        AAdministre.Genre = TypeGenreAdministre::User;
        AAdministre.NumeroAdministre = ACopies && ident ? ACopies->IdentEnNumero(ident) : 0;
        break;
    default:
        return TStatut::Echec(Format(stockageutilisateurs::MsgGenreAdministreHorsBornes, {int32_t(genre)}));
    }
    return TStatut::Succes();
}

TStatut AdministreEnNetAdministre(const TypeAdministre& AAdministre, TypeNetAdministre& ANet,
                                  TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes)
{
    ANet = TypeNetAdministre{};
    const uint8_t genre = uint8_t(AAdministre.Genre);
    const uint32_t n = AAdministre.NumeroAdministre;
    switch (genre) {
    case uint8_t(TypeGenreAdministre::Grp):
        ANet.Genre = TypeGenreAdministre::Grp;
        ANet.IdentAdministre = ACopiesGroupes && n ? ACopiesGroupes->NumeroEnIdent(n) : 0;
        break;
    case uint8_t(TypeGenreAdministre::User):
        ANet.Genre = TypeGenreAdministre::User;
        // With user number 7 and a null ACopies the ident stays 0, which the check after the
        // switch turns into a failure; with number 0 it is a success.
        ANet.IdentAdministre = ACopies && n ? ACopies->NumeroEnIdent(n) : 0;
        break;
    default:
        return TStatut::Echec(Format(stockageutilisateurs::MsgGenreAdministreHorsBornes, {int32_t(genre)}));
    }
    // No party is written as 0 without a word; a number that names no copy is reported.
    if (n != 0 && ANet.IdentAdministre == 0)
        return TStatut::Echec(stockagecours::MsgNumeroAdministreInvalide);
    return TStatut::Succes();
}

} // namespace orv
