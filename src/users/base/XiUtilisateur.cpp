/*
 * Describes the user record for the table engine and gives the searches and password tests made on
 * the users table. Searches fill a blank record with the one field that the index compares; plain
 * logins are first put in enciphered form, so both login searches share one path. Readers use
 * TryGet, so an absent user gives false, 0 or an empty login.
 */
#include "users/base/XiUtilisateur.h"

#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeInfoGenreUtilisateur()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeGenreUtilisateur"),
        {QStringLiteral("GU_SuperUtilisateur"), QStringLiteral("GU_Invite"), QStringLiteral("GU_ENT"),
         QStringLiteral("GU_SSO"), QStringLiteral("GU_Standard")},
        1);
    return &ti;
}

const TTypeInfo* TypeUtilisateur::TypeInfo()
{
    using T = TypeUtilisateur;
    // Login and password have descriptors of their own, not the string one, since their fields
    // hold enciphered values.
    static const TTypeInfo ti =
        ORV_RECORD(TypeUtilisateur, 120, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, GenreUtilisateur, TypeInfoGenreUtilisateur()),
                   ORV_CHAMP(T, NomUtilisateur, TypeInfoString()), ORV_CHAMP(T, LoginUtilisateur, TypeInfoLoginCrypte()),
                   ORV_CHAMP(T, MotDePasse, TypeInfoMotDePasseCrypte()), ORV_CHAMP(T, MDPModifiable, TypeInfoBoolean()),
                   ORV_CHAMP(T, AdminPotentiel, TypeInfoBoolean()), ORV_CHAMP(T, Email, TypeInfoString()),
                   ORV_CHAMP(T, IdentifiantLDAP, TypeInfoString()), ORV_CHAMP(T, Synchronise, TypeInfoBoolean()));
    return &ti;
}

bool TXiUtilisateur::EstAdminPotentiel(uint32_t ANumero) const
{
    TypeUtilisateur u;
    // The order matters: u is filled by TryGet, and its default AdminPotentiel is true, so reading
    // it without a successful TryGet would accept an absent user.
    return TryGet(ANumero, u) && u.AdminPotentiel;
}

bool TXiUtilisateur::AuMoinsUnUtilisateurHorsSPRAUnMotDePasse() const
{
    for (uint32_t n : NumerosArticles()) {
        TypeUtilisateur u;
        // With FNumeroSuperUtilisateur at 0 no article is skipped, and a supervisor in the table
        // would count like the others. The emptiness test is made on the text given by EnChaine,
        // not on the enciphered value.
        if (n != FNumeroSuperUtilisateur && TryGet(n, u) && !u.MotDePasse.EnChaine().isEmpty())
            return true;
    }
    return false;
}

bool TXiUtilisateur::LeMotDePasseDuZIREstNonVide() const
{
    TypeUtilisateur u;
    // 0 means that no supervisor has been recorded; the answer is then false without a read.
    return FNumeroSuperUtilisateur != 0 && TryGet(FNumeroSuperUtilisateur, u) && !u.MotDePasse.EnChaine().isEmpty();
}

uint32_t TXiUtilisateur::NumeroDeLogin(const TypeLoginCrypte& ALogin)
{
    TypeUtilisateur masque;
    masque.LoginUtilisateur = ALogin;
    return FIndexParLogin->TrouverNumero(masque);
}

uint32_t TXiUtilisateur::NumeroDeLoginEnClair(const QString& ALogin)
{
    TypeLoginCrypte login;
    login.Affecter(ALogin);
    return NumeroDeLogin(login);
}

uint32_t TXiUtilisateur::IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin)
{
    TypeUtilisateur u;
    const uint32_t n = NumeroDeLogin(ALogin);
    // Returns the Ident, where NumeroDeLogin returns the article number; the two must not be
    // exchanged.
    return n != 0 && TryGet(n, u) ? u.Ident : 0;
}

TypeLoginCrypte TXiUtilisateur::LoginUtilisateurDeNumero(uint32_t ANumero) const
{
    TypeUtilisateur u;
    return TryGet(ANumero, u) ? u.LoginUtilisateur : TypeLoginCrypte();
}

TypeLoginCrypte TXiUtilisateur::LoginUtilisateurDIdent(uint32_t AIdent) const
{
    // The ident is turned into a number first, because articles are read by number.
    return LoginUtilisateurDeNumero(IdentEnNumero(AIdent));
}

uint32_t TXiUtilisateur::NumeroDeNom(const QString& ANom)
{
    TypeUtilisateur masque;
    masque.NomUtilisateur = ANom;
    return FIndexParNom->TrouverNumero(masque);
}

void TXiUtilisateur::Vider()
{
    TXiUtilisateur_Base::Vider();
    // Both numbers go back to 0, meaning none, so that the password tests above do not take a
    // later article for the supervisor.
    FNumeroSuperUtilisateur = 0;
    FNumeroInvite = 0;
    FPreExistants.clear();
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeUtilisateur, TXiClientServeur_>;
template class TXiClientServeur<TypeUtilisateur>;
ORV_TABLE_XI_DEFINIE(TXiUtilisateur_Base, TXiClientServeur<TypeUtilisateur>)
ORV_TABLE_XI_DEFINIE(TXiUtilisateur, TXiUtilisateur_Base)

} // namespace orv
