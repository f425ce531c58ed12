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

TEST_F(AdministresDeLaBase, ConversionsVersLaFormeStockee)
{
    uint8_t genre = 9;
    uint32_t ident = 9;
    EXPECT_EQ(Q->AdministreEnNetAdministre({TypeGenreAdministre::User, Alice}, genre, ident), QString());
    EXPECT_EQ(genre, uint8_t(TypeGenreAdministre::User));
    EXPECT_NE(ident, 0u);
    TypeAdministre retour;
    EXPECT_EQ(Q->NetAdministreEnAdministre(genre, ident, retour), QString());
    EXPECT_EQ(retour.Genre, TypeGenreAdministre::User);
    EXPECT_EQ(retour.NumeroAdministre, Alice);

    // A number that names no copy, 0 included, is an error; the stored form stays cleared.
    for (uint32_t numero : {0u, 999u}) {
        SCOPED_TRACE(numero);
        for (TypeGenreAdministre g : {TypeGenreAdministre::Grp, TypeGenreAdministre::User}) {
            genre = 9;
            ident = 9;
            EXPECT_EQ(Q->AdministreEnNetAdministre({g, numero}, genre, ident),
                      QStringLiteral("Numero d'administré invalide !"));
            EXPECT_EQ(ident, 0u);
        }
    }
    EXPECT_EQ(Q->AdministreEnNetAdministre({TypeGenreAdministre(7), Alice}, genre, ident),
              QStringLiteral("Valeur hors bornes TypeGenreAdministre (7)"));
    EXPECT_EQ(genre, 0);
    EXPECT_EQ(ident, 0u);

    // An unknown ident is no copy, without error; an unknown genre is an error.
    retour = {TypeGenreAdministre::User, 5};
    EXPECT_EQ(Q->NetAdministreEnAdministre(uint8_t(TypeGenreAdministre::Grp), 123456, retour), QString());
    EXPECT_EQ(retour.Genre, TypeGenreAdministre::Grp);
    EXPECT_EQ(retour.NumeroAdministre, 0u);
    EXPECT_EQ(Q->NetAdministreEnAdministre(2, ident, retour), QStringLiteral("Valeur hors bornes TypeGenreAdministre (2)"));
}

TEST_F(AdministresDeLaBase, CopieDuSuperviseurEtGroupes)
{
    // Without a users base nobody is the supervisor and nobody has a group.
    EXPECT_EQ(Q->GetNumeroCopieUtilisateurDeZIR(), 0u);
    EXPECT_FALSE(Q->EstCopieUtilisateurDeZIR(Alice));
    EXPECT_EQ(Q->GetGroupeUtilisateurDUtilisateur(7), 0u);

    TDroitsUtilisateursEssai droits;
    TypeCopieUtilisateur z{0, 1, QStringLiteral("Superviseur"), 0};
    const uint32_t copieZ = T.R.Copies->CreerCS(z);
    droits->SuperUtilisateur = 1;
    droits->Groupes[1] = 5;
    droits->Groupes[7] = 5;
    EXPECT_TRUE(Q->EstCopieUtilisateurDeZIR(copieZ));
    EXPECT_FALSE(Q->EstCopieUtilisateurDeZIR(Alice));
    EXPECT_EQ(Q->GetNumeroCopieUtilisateurDeZIR(), copieZ);
    // The supervisor has no group, whatever his assignment says.
    EXPECT_EQ(Q->GetGroupeUtilisateurDUtilisateur(1), 0u);
    EXPECT_EQ(Q->GetGroupeUtilisateurDUtilisateur(7), 5u);
    EXPECT_EQ(Q->GetGroupeUtilisateurDUtilisateur(8), 0u);
    // A supervisor removed from the users base has no copy any more.
    droits->UtilisateursDisparus.insert(1);
    EXPECT_FALSE(Q->EstCopieUtilisateurDeZIR(copieZ));
    EXPECT_EQ(Q->GetNumeroCopieUtilisateurDeZIR(), 0u);

    EXPECT_TRUE(TRequetesAdministreUtilisateur::AdministreEtCopieUtilisateurSontLesMemes({TypeGenreAdministre::User, Alice}, Alice));
    EXPECT_FALSE(TRequetesAdministreUtilisateur::AdministreEtCopieUtilisateurSontLesMemes({TypeGenreAdministre::Grp, Alice}, Alice));
}
