#include "storage/cours/UtilisateursAnciens.h"

#include "data/base/OutilsErreurs.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Format.h"
#include "storage/cours/Messages.h"
#include "values/numerique/ChaineCourte.h"
#include "values/numerique/LoginCrypte.h"
#include "values/types/DescripteurType.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace orv {

const TTypeInfo* TypeNetAdministre::TypeInfo()
{
    static const TTypeInfo ti = ORV_RECORD(TypeNetAdministre, 5, ORV_CHAMP(TypeNetAdministre, Genre, TypeInfoGenreAdministre()),
                                           ORV_CHAMP(TypeNetAdministre, IdentAdministre, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetAdministreAnsi::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetAdministreAnsi, 37, ORV_CHAMP(TypeNetAdministreAnsi, Genre, TypeInfoGenreAdministre()),
                   ORV_CHAMP(TypeNetAdministreAnsi, Donnees, nullptr));
    return &ti;
}

namespace {

QString MessageDeExceptionCourante()
{
    return base::MessageDeException(std::current_exception());
}

QString GenreHorsBornes(uint8_t AGenre)
{
    return Format(stockagecours::MsgGenreAdministreHorsBornes, {int32_t(AGenre)});
}

} // namespace

uint32_t CopieUtilisateurDeNom(TXiCopieUtilisateur* ATable, const QString& ANom, QString& AMessage)
{
    if (!ATable || ANom.isEmpty())
        return 0;
    if (const uint32_t n = ATable->GetCopieUtilisateurDeNom(ANom))
        return n;
    try {
        TypeCopieUtilisateur copie{0, 0, ANom, 0};
        return ATable->CreerCS(copie);
    } catch (...) {
        AMessage = MessageDeExceptionCourante();
        return 0;
    }
}

uint32_t CopieGroupeUtilisateurDeNom(TXiCopieGroupeUtilisateur* ATable, const QString& ANom, QString& AMessage)
{
    if (!ATable || ANom.isEmpty())
        return 0;
    if (const uint32_t n = ATable->GetCopieGroupeUtilisateurDeNom(ANom))
        return n;
    try {
        TypeCopieGroupeUtilisateur copie{0, 0, ANom};
        return ATable->CreerCS(copie);
    } catch (...) {
        AMessage = MessageDeExceptionCourante();
        return 0;
    }
}

bool NomDeLoginAncien(const uint8_t* ABloc, uint32_t ATaille, QString& ANom)
{
    ANom.clear();
    if (std::all_of(ABloc, ABloc + ATaille, [](uint8_t o) { return o == 0; }))
        return true;
    TypeLoginCrypte login;
    login.DepuisAncienneForme(QByteArrayView(reinterpret_cast<const char*>(ABloc), qsizetype(ATaille)));
    const QString nom = login.EnChaine();
    if (!std::all_of(nom.begin(), nom.end(), [](QChar c) { return c.isPrint(); }))
        return false;
    ANom = nom;
    return true;
}

uint32_t CopieUtilisateurDeLoginAncien(TXiCopieUtilisateur* ATable, const uint8_t* ABloc, uint32_t ATaille,
                                       QString& AMessage)
{
    QString nom;
    if (!NomDeLoginAncien(ABloc, ATaille, nom)) {
        AMessage = stockagecours::MsgLoginIlisible;
        return 0;
    }
    return CopieUtilisateurDeNom(ATable, nom, AMessage);
}

void NetAdministreEnAdministre(const TypeNetAdministre& ANet, TypeAdministre& AAdministre,
                               TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes,
                               QString& AMessage)
{
    AAdministre = TypeAdministre{};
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
        AMessage = GenreHorsBornes(genre);
        break;
    }
}

void AdministreEnNetAdministre(const TypeAdministre& AAdministre, TypeNetAdministre& ANet,
                               TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes,
                               QString& AMessage)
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
        ANet.IdentAdministre = ACopies && n ? ACopies->NumeroEnIdent(n) : 0;
        break;
    default:
        AMessage = GenreHorsBornes(genre);
        return;
    }
    // No party is written as 0 without a word; a number that names no copy is reported.
    if (n != 0 && ANet.IdentAdministre == 0)
        AMessage = stockagecours::MsgNumeroAdministreInvalide;
}

void AdministreDeGenreEtNom(uint8_t AGenre, const QString& ANom, TypeAdministre& AAdministre,
                            TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes,
                            QString& AMessage)
{
    AAdministre = TypeAdministre{};
    switch (AGenre) {
    case uint8_t(TypeGenreAdministre::Grp):
        AAdministre.Genre = TypeGenreAdministre::Grp;
        AAdministre.NumeroAdministre = CopieGroupeUtilisateurDeNom(ACopiesGroupes, ANom.trimmed(), AMessage);
        break;
    case uint8_t(TypeGenreAdministre::User):
        AAdministre.Genre = TypeGenreAdministre::User;
        AAdministre.NumeroAdministre = CopieUtilisateurDeNom(ACopies, ANom.trimmed(), AMessage);
        break;
    default:
        AMessage = GenreHorsBornes(AGenre);
        break;
    }
}

void AdministreDeNetAdministreAnsi(const TypeNetAdministreAnsi& ANet, TypeAdministre& AAdministre,
                                   TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes,
                                   QString& AMessage)
{
    AAdministre = TypeAdministre{};
    const uint8_t genre = uint8_t(ANet.Genre);
    if (genre == uint8_t(TypeGenreAdministre::Grp)) {
        TypeChaineCourteAnsi<32> nom;
        nom.DepuisImage(QByteArrayView(reinterpret_cast<const char*>(ANet.Donnees), 33));
        AdministreDeGenreEtNom(genre, nom.EnChaine(), AAdministre, ACopies, ACopiesGroupes, AMessage);
    } else if (genre == uint8_t(TypeGenreAdministre::User)) {
        AAdministre.Genre = TypeGenreAdministre::User;
        AAdministre.NumeroAdministre = CopieUtilisateurDeLoginAncien(ACopies, ANet.Donnees, 36, AMessage);
    } else {
        AMessage = GenreHorsBornes(genre);
    }
}

} // namespace orv
