#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/cours/Administre.h"
#include "domain/testing/CoursEssai.h"
#include "timetable/testing/DroitsUtilisateursEssai.h"

#include <gtest/gtest.h>

#include <optional>

using namespace orv;
using namespace orv::test;

namespace {

// A group copy of group 5 and a user copy of user 7 in it; the users base is a stand-in,
// registered only when a test asks for it.
class AdministresDeLaBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TypeCopieGroupeUtilisateur g{0, 5, QStringLiteral("Secrétariat")};
        Groupe = T.CopiesGroupes.CreerCS(g);
        TypeCopieUtilisateur u{0, 7, QStringLiteral("Alice"), Groupe};
        Alice = T.R.Copies->CreerCS(u);
    }

    TTablesCoursEssai T;
    IPtr<TRequetesAdministreUtilisateur> Q =
        CreerPartage<TRequetesAdministreUtilisateur>(T.R.Copies.get(), &T.CopiesGroupes);
    uint32_t Groupe = 0, Alice = 0;
};

} // namespace

TEST_F(AdministresDeLaBase, NomsDesCopies)
{
    EXPECT_EQ(Q->NomAdministre({TypeGenreAdministre::User, Alice}), QStringLiteral("Alice"));
    EXPECT_EQ(Q->NomAdministre({TypeGenreAdministre::Grp, Groupe}), QStringLiteral("Secrétariat"));
    EXPECT_THROW((void)Q->NomAdministre({TypeGenreAdministre::User, 999}), EExceptionArticleInexistant);
    EXPECT_THROW((void)Q->NomAdministre({TypeGenreAdministre::Grp, 999}), EExceptionArticleInexistant);
}

TEST_F(AdministresDeLaBase, OriginauxEtAdministrateurs)
{
    const TypeAdministre alice{TypeGenreAdministre::User, Alice}, groupe{TypeGenreAdministre::Grp, Groupe};
    {
        // No users base: the originals are taken to exist, nobody administers the profile.
        EXPECT_TRUE(Q->AdministreExisteDansTableUtilisateur(alice));
        EXPECT_TRUE(Q->AdministreExisteDansTableUtilisateur(groupe));
        EXPECT_FALSE(Q->LUtilisateurEstAdministrateurDuProfilServeur(7));
    }
    TDroitsUtilisateursEssai droits;
    EXPECT_TRUE(Q->AdministreExisteDansTableUtilisateur(alice));
    droits->UtilisateursDisparus.insert(7);
    EXPECT_FALSE(Q->AdministreExisteDansTableUtilisateur(alice));
    EXPECT_TRUE(Q->AdministreExisteDansTableUtilisateur(groupe));
    droits->GroupesDisparus.insert(5);
    EXPECT_FALSE(Q->AdministreExisteDansTableUtilisateur(groupe));
    EXPECT_THROW((void)Q->AdministreExisteDansTableUtilisateur({TypeGenreAdministre::User, 999}),
                 EExceptionArticleInexistant);

    droits->Administrateurs.insert(7);
    EXPECT_TRUE(Q->LUtilisateurEstAdministrateurDuProfilServeur(7));
    EXPECT_FALSE(Q->LUtilisateurEstAdministrateurDuProfilServeur(8));
}

TEST_F(AdministresDeLaBase, TrouveeParSonInterface)
{
    // The booking-request queries find the users base through the interface of the object
    // they are given.
    TRequetesXi* requetes = Q.get();
    EXPECT_NE(dynamic_cast<IRequetesAdministreUtilisateur*>(requetes), nullptr);
    EXPECT_TRUE(Supports<IRequetesAdministreUtilisateur>(static_cast<IInterface*>(Q.get())));
}
