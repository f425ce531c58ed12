#pragma once
// The users table of the users base. A login is kept enciphered and compared on its deciphered
// text, trimmed and case-folded, so " abc " finds the stored "ABC"; logins and names are unique.
// The table remembers the supervisor (login "ZIR"), the guest ("INV") and the pre-existing
// users, which can be neither modified nor deleted; emptying the table forgets them until the
// initial articles are handled again.

#include "data/utilisateurs/BaseUtilisateurs.h"
#include "data/xi/XiClientServeurType.h"
#include "values/numerique/LoginCrypte.h"
#include "values/numerique/MotDePasseCrypte.h"

#include <QSet>
#include <QString>

#include <cstdint>

namespace orv {

const TTypeInfo* TypeInfoGenreUtilisateur();

struct TypeUtilisateur
{
    uint32_t Ident = 0;
    TypeGenreUtilisateur GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
    QString NomUtilisateur;
    TypeLoginCrypte LoginUtilisateur;
    TypeMotDePasseCrypte MotDePasse;
    bool MDPModifiable = false;
    bool AdminPotentiel = true;
    QString Email;
    QString IdentifiantLDAP;
    bool Synchronise = true;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeUtilisateur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeUtilisateur>;
class TXiUtilisateur_Base : public TXiClientServeur<TypeUtilisateur>
{
public:
    ORV_TABLE_XI(TXiUtilisateur_Base, TXiClientServeur<TypeUtilisateur>)

    TIndexComparaison<TypeUtilisateur>* FIndexParLogin = CreerIndex(true, {QStringLiteral("LoginUtilisateur")});
    TIndexComparaison<TypeUtilisateur>* FIndexParNom = CreerIndex(true, {QStringLiteral("NomUtilisateur")});
    TIndexComparaison<TypeUtilisateur>* FIndexParGenre = CreerIndex(false, {QStringLiteral("GenreUtilisateur")});
};

class TXiUtilisateur : public TXiUtilisateur_Base
{
public:
    ORV_TABLE_XI(TXiUtilisateur, TXiUtilisateur_Base)

    static bool EstSuperUtilisateur(const TypeUtilisateur& AUtilisateur)
    {
        return AUtilisateur.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur;
    }
    // The user exists and may be made administrator of a planning.
    bool EstAdminPotentiel(uint32_t ANumero) const;
    // Some user other than the supervisor has a non-empty password.
    bool AuMoinsUnUtilisateurHorsSPRAUnMotDePasse() const;
    bool LeMotDePasseDuZIREstNonVide() const;

    // 0 when no user has that login.
    uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin);
    // The plain text normalised (trimmed, upper-cased) and enciphered first.
    uint32_t NumeroDeLoginEnClair(const QString& ALogin);
    uint32_t IdentUtilisateurDeLogin(const TypeLoginCrypte& ALogin);
    // The enciphered empty login when the user does not exist.
    TypeLoginCrypte LoginUtilisateurDeNumero(uint32_t ANumero) const;
    TypeLoginCrypte LoginUtilisateurDIdent(uint32_t AIdent) const;
    uint32_t NumeroDeNom(const QString& ANom);

    void AjouterPreExistant(uint32_t ANumero) { FPreExistants.insert(ANumero); }
    bool EstModifiable(uint32_t ANumero) override { return !FPreExistants.contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FPreExistants.contains(ANumero); }
    // Forgets the supervisor, the guest and the pre-existing users with the articles.
    void Vider() override;

    // Set by the initial articles' management (0: none).
    uint32_t FNumeroSuperUtilisateur = 0;
    uint32_t FNumeroInvite = 0;

private:
    QSet<uint32_t> FPreExistants;
};

} // namespace orv
