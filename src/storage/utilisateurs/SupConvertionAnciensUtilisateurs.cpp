/*
 * Turns plain names, old scrambled logins and 37-byte party records into row numbers of the
 * user-copy and group-copy tables, creating a row when no row has the name. The two party
 * functions pick the table from the genre; both paths end in the same find-or-create functions, a
 * login being decoded first and then treated as a name. Number 0 stands for "no copy" throughout,
 * so an unknown genre is told apart by the error object and an undecodable login by the AIllisible
 * flag.
 */
#include "storage/utilisateurs/SupConvertionAnciensUtilisateurs.h"

#include "core/outils/CryptageBuffer.h"
#include "data/basexi/BaseXi.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Format.h"
#include "storage/utilisateurs/Messages.h"
#include "values/numerique/LoginCrypte.h"
#include "values/types/DescripteurType.h"

#include <QByteArrayView>

#include <cstring>

namespace orv {

namespace {

// Finds the table by its meta-class. The cast is unchecked and relies on the base answering with a
// T, or null, for that class. A null base also gives null, so callers test a single pointer.
template <class T>
T* TableCopies(TBaseXi* ABaseXi)
{
    return ABaseXi ? static_cast<T*>(ABaseXi->DonnerTableDeClasse(MetaClasseDe<T>())) : nullptr;
}

// An empty text counts as printable, so an empty login is not flagged as unreadable and ends as an
// empty name.
bool EstImprimable(const QString& ATexte)
{
    for (const QChar c : ATexte)
        if (!c.isPrint())
            return false;
    return true;
}

} // namespace

TypeChaineCourteAnsi<32> TypeNetAdministreAnsi::NomGroupeUtilisateurs() const
{
    TypeChaineCourteAnsi<32> nom;
    // 33 bytes are one length byte and 32 characters. The assertion ties the raw copy below to
    // that layout and keeps it inside the 36 bytes of Donnees, whose last three are ignored.
    static_assert(sizeof(nom) == 33);
    std::memcpy(static_cast<void*>(&nom), Donnees, sizeof(nom));
    return nom;
}

const TTypeInfo* TypeNetAdministreAnsi::TypeInfo()
{
    // 37 is the genre byte plus the 36 data bytes. Donnees is declared without a type descriptor;
    // how it reads depends on Genre.
    static const TTypeInfo ti = ORV_RECORD(TypeNetAdministreAnsi, 37,
                                           ORV_CHAMP(TypeNetAdministreAnsi, Genre, TypeInfoByte()),
                                           ORV_CHAMP(TypeNetAdministreAnsi, Donnees, nullptr));
    return &ti;
}

uint32_t CopieUtilisateurDeNom(TBaseXi* ABaseXi, const QString& ANom)
{
    auto* table = TableCopies<TXiCopieUtilisateur>(ABaseXi);
    if (ANom.isEmpty() || !table)
        return 0;
    // Searching before creating keeps one row per name: a second article naming the same user gets
    // the number made for the first.
    if (const uint32_t n = table->GetCopieUtilisateurDeNom(ANom))
        return n;
    TypeCopieUtilisateur copie;
    table->InitialiserArticle(copie);
    copie.Nom = ANom;
    copie.NoOriginal = 0;
    copie.NoCopieGroupe = 0;
    return table->CreerCS(copie);
}

// Works as CopieUtilisateurDeNom does, on the group table, whose new row has no group number to
// clear.
uint32_t CopieGroupeUtilisateurDeNom(TBaseXi* ABaseXi, const QString& ANom)
{
    auto* table = TableCopies<TXiCopieGroupeUtilisateur>(ABaseXi);
    if (ANom.isEmpty() || !table)
        return 0;
    if (const uint32_t n = table->GetCopieGroupeUtilisateurDeNom(ANom))
        return n;
    TypeCopieGroupeUtilisateur copie;
    table->InitialiserArticle(copie);
    copie.Nom = ANom;
    copie.NoOriginal = 0;
    return table->CreerCS(copie);
}

uint32_t CopieUtilisateurDeLoginAncien(TBaseXi* ABaseXi, const uint8_t* ALogin, bool* AIllisible)
{
    // Cleared before anything else, so a flag left true by a previous article is not read as
    // belonging to this one.
    if (AIllisible)
        *AIllisible = false;
    const QByteArrayView bloc(ALogin, TailleLoginAncien);
    // The text as it was stored, before the login's normalisation drops what it cannot hold.
    QByteArray octets;
    // The login is decoded twice: here as raw characters for the printable test, then by
    // TypeLoginCrypte for the name. Testing only the second result would miss characters that the
    // normalisation had already dropped.
    DecrypterChaineAnsi(ALogin, TailleLoginAncien, octets);
    const bool imprimable = EstImprimable(DepuisCp1252(octets));
    // Must stay after the test: zero bytes are not printable, so filling earlier would make every
    // non-empty login unreadable.
    octets.fill('\0');
    if (!imprimable) {
        if (AIllisible)
            *AIllisible = true;
        return 0;
    }
    TypeLoginCrypte login;
    login.DepuisAncienneForme(bloc);
    // An empty name gives 0 here with the flag still false, unlike the unreadable case above.
    return CopieUtilisateurDeNom(ABaseXi, login.EnChaine());
}

TypeAdministre AdministreDeGenreEtNom(TBaseXi* ABaseXi, uint8_t AGenre, const QString& ANom, IPtr<IErreur>& AErreur)
{
    AErreur = nullptr;
    TypeAdministre administre;
    administre.NumeroAdministre = 0;
    // The switch works on the raw byte, since a stored value may match no enumerator. Genre 0 with
    // a name leads to a group copy, genre 1 to a user copy, and genre 7 to the error whose text
    // carries 7. An empty name under a known genre gives number 0 without an error.
    switch (AGenre) {
    case uint8_t(TypeGenreAdministre::Grp):
        administre.Genre = TypeGenreAdministre::Grp;
        administre.NumeroAdministre = CopieGroupeUtilisateurDeNom(ABaseXi, ANom);
        break;
    case uint8_t(TypeGenreAdministre::User):
        administre.Genre = TypeGenreAdministre::User;
        administre.NumeroAdministre = CopieUtilisateurDeNom(ABaseXi, ANom);
        break;
    default:
        AErreur = CreerPartage<TErreur>(Format(stockageutilisateurs::MsgGenreAdministreHorsBornes, {int32_t(AGenre)}));
        break;
    }
    return administre;
}

TypeAdministre AdministreDeNetAdministreAnsi(TBaseXi* ABaseXi, const TypeNetAdministreAnsi& ANetAdministre,
                                             IPtr<IErreur>& AErreur, bool* AIllisible)
{
    // Reset here as well because the group and unknown-genre branches never reach the login
    // function that clears it.
    if (AIllisible)
        *AIllisible = false;
    AErreur = nullptr;
    TypeAdministre administre;
    switch (ANetAdministre.Genre) {
    case uint8_t(TypeGenreAdministre::Grp):
        administre.Genre = TypeGenreAdministre::Grp;
        administre.NumeroAdministre = CopieGroupeUtilisateurDeNom(ABaseXi, ANetAdministre.NomGroupeUtilisateurs().EnChaine());
        break;
    case uint8_t(TypeGenreAdministre::User):
        administre.Genre = TypeGenreAdministre::User;
        // An unreadable login leaves AErreur null: the result is a User party numbered 0, and only
        // the flag reports it.
        administre.NumeroAdministre = CopieUtilisateurDeLoginAncien(ABaseXi, ANetAdministre.LoginUtilisateur(), AIllisible);
        break;
    default:
        AErreur = CreerPartage<TErreur>(
            Format(stockageutilisateurs::MsgGenreAdministreHorsBornes, {int32_t(ANetAdministre.Genre)}));
        break;
    }
    return administre;
}

} // namespace orv
