// The owner dialog's world over a users file: who may modify in the current profile, the guest,
// the connected user's role, and the base's copies of users.

#include "screens/listes/dialogues/MondeFicheProprioBase.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/testing/ReferentielEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "users/testing/UtilisateursEssai.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orv {
namespace {

// The order of the members matters: Monde is built from Hote and F.Base, so both have to be
// declared before it.
class MondeFicheProprioBase : public testing::Test
{
protected:
    // The pointer leads into AListe and is good only while that vector lives; null means that no
    // user has the name.
    const TypeUtilisateurProprio* Trouver(const std::vector<TypeUtilisateurProprio>& AListe, const QString& ANom)
    {
        const auto it = std::find_if(AListe.begin(), AListe.end(),
                                     [&](const TypeUtilisateurProprio& u) { return u.Nom == ANom; });
        return it == AListe.end() ? nullptr : &*it;
    }
    // The user logs in: the users file's connected user, and the one the base was opened for.
    void Connecter(uint32_t AUtilisateur)
    {
        Env.Connecter(AUtilisateur);
        // The world takes the Ident from the base and then looks it up in the users file. Both
        // sides must hold the same one, or the connected user would not be found.
        F.Connecte->Ident = Env.Connecte->Ident;
    }

    test::TBaseEssaiRelations F;
    test::TEnvironnementUtilisateursEssai Env;
    // The host of the screen that opens the dialog, over the fixture's base.
    static IHoteEcran& Sur(test::THoteEcranEssai<>& AHote, TBaseXiOV* ABase)
    {
        // The base is set before the host is returned, so a world built in the same expression
        // already has it.
        AHote.BaseOuverte = ABase;
        return AHote;
    }
    test::THoteEcranEssai<> Hote;
    TMondeFicheProprioBase Monde{Sur(Hote, F.Base), {}};
};

TEST_F(MondeFicheProprioBase, LesModifiantsLInviteEtLeRoleDuConnecte)
{
    // Two groups that differ by their kind of authorisation: a member of the first may modify in
    // the current profile, a member of the second only consults.
    const uint32_t profs = Env.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif,
                                      DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
    const uint32_t lecteurs = Env.Groupe(QStringLiteral("Lecteurs"), TypeGenreAutorisation::GA_Consult,
                                         DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Consult));
    const uint32_t dupont = Env.Utilisateur(QStringLiteral("dupont"), profs);
    (void)Env.Utilisateur(QStringLiteral("lecteur"), lecteurs);
    const uint32_t chef = Env.Utilisateur(QStringLiteral("chef"), Env.Administration);

    const std::vector<TypeUtilisateurProprio> liste = Monde.Utilisateurs();
    ASSERT_NE(Trouver(liste, QStringLiteral("dupont")), nullptr);
    EXPECT_TRUE(Trouver(liste, QStringLiteral("dupont"))->EstModifiant);
    EXPECT_FALSE(Trouver(liste, QStringLiteral("lecteur"))->EstModifiant);
    // The test never creates this user: the guest is already in the users file.
    ASSERT_NE(Trouver(liste, QStringLiteral("Invité")), nullptr);
    EXPECT_TRUE(Trouver(liste, QStringLiteral("Invité"))->EstInvite);
    EXPECT_FALSE(Trouver(liste, QStringLiteral("dupont"))->EstInvite);
    // The order is that of ListeArticlesParIdent, which Utilisateurs walks without sorting again.
    EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end(),
                               [](const TypeUtilisateurProprio& a, const TypeUtilisateurProprio& b) {
                                   return a.Ident < b.Ident;
                               }));

    // Being able to modify is not enough to be administrator: dupont is refused and chef, from the
    // administration group, accepted. The last step disconnects right after chef, which shows that
    // the role is worked out anew at each call.
    Connecter(dupont);
    EXPECT_FALSE(Monde.ConnecteAdministrateur());
    Connecter(chef);
    EXPECT_TRUE(Monde.ConnecteAdministrateur());
    Connecter(0);
    EXPECT_FALSE(Monde.ConnecteAdministrateur());
}

TEST_F(MondeFicheProprioBase, UneCopieDonneLIdentDeSonUtilisateur)
{
    const uint32_t dupont = Env.Utilisateur(QStringLiteral("dupont"));
    TXiCopieUtilisateur* copies = F.Base->XiCopieUtilisateur();
    // Creates a copy of a user in the base and returns its number. AOriginal is the user's number
    // in the users file, not the Ident, and 0 makes a copy tied to nobody.
    const auto copie = [&](const QString& ANom, uint32_t AOriginal) {
        TypeCopieUtilisateur c;
        copies->InitialiserArticle(c);
        c.Nom = ANom;
        c.NoOriginal = AOriginal;
        return copies->CreerCS(c);
    };
    const uint32_t deDupont = copie(QStringLiteral("dupont"), dupont);
    const uint32_t orpheline = copie(QStringLiteral("ancien"), 0);
    // Goes the whole way: from the copy to its NoOriginal, then to that user's article, then to
    // its Ident.
    EXPECT_EQ(Monde.IdentDeCopie(deDupont), Env.IdentUtilisateur(dupont));
    EXPECT_EQ(Monde.IdentDeCopie(orpheline), 0u) << "a copy that names nobody shows no owner";
    EXPECT_EQ(Monde.CopieDeNom(QStringLiteral("dupont")), deDupont);
    EXPECT_EQ(Monde.CopieDeNom(QStringLiteral("personne")), 0u);
    // Monde was built without any source function, so the list kind and the selection fall back to
    // their defaults.
    EXPECT_EQ(Monde.GenreListe(), TypeGenreListe::GL_Aucune);
    EXPECT_TRUE(Monde.Selection().empty());
}

// Opened from a screen over another base than the current one, the dialog reads the copies of
// its host's base and leaves the current base as it was.
TEST_F(MondeFicheProprioBase, LesCopiesSontCellesDeLaBaseDeLHote)
{
    test::TBaseEssaiSeconde seconde(F);
    test::THoteEcranEssai<> hote;
    TMondeFicheProprioBase surSeconde{Sur(hote, seconde.Base), {}};
    const uint32_t dupont = Env.Utilisateur(QStringLiteral("dupont"));
    TXiCopieUtilisateur* copies = seconde.Base->XiCopieUtilisateur();
    TypeCopieUtilisateur c;
    copies->InitialiserArticle(c);
    c.Nom = QStringLiteral("dupont");
    c.NoOriginal = dupont;
    const uint32_t deDupont = copies->CreerCS(c);
    // Counted after the copy was created in the second base, so the equality at the end shows that
    // the lookups added nothing to the current one.
    const uint32_t avant = F.Base->XiCopieUtilisateur()->NombreArticles();

    EXPECT_EQ(surSeconde.CopieDeNom(QStringLiteral("dupont")), deDupont);
    // Both worlds share one users file and only the copies differ by base, so the copy found in
    // the second base still leads to the same dupont.
    EXPECT_EQ(surSeconde.IdentDeCopie(deDupont), Env.IdentUtilisateur(dupont));
    EXPECT_EQ(Monde.CopieDeNom(QStringLiteral("dupont")), 0u) << "the current base holds no such copy";
    EXPECT_EQ(F.Base->XiCopieUtilisateur()->NombreArticles(), avant);
}

} // namespace
} // namespace orv
