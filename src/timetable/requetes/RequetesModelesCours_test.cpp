/*
 * Checks who may apply a course template, with four users: two in one group, one in another and
 * one in none. The first test builds five templates, one for each way of being open or closed, and
 * compares the answers with a table of expected results. The second removes the rights extension
 * and checks that the administrator loses access. Rights are given by original user number while
 * the queries take copy numbers, so the passage from one to the other is tested too.
 */
#include "timetable/requetes/RequetesModelesCours.h"

#include "domain/cours/ModeleCours.h"
#include "domain/cours/Module.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/testing/CoursEssai.h"
#include "timetable/testing/DroitsUtilisateursEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Templates, user copies and group copies; the users base's rights are a stand-in.
class ModelesAccessibles : public ::testing::Test
{
protected:
    // The module and the tables must be ready before the first article is created, and the groups
    // come before the users because a user copy stores its group's number. Admin has group 0, so
    // access to a closed template can come only from the administrator right.
    void SetUp() override
    {
        InitialiserModule_domain_cours();
        T.Preparer({&Modeles, &Protections});
        Profs = CopieGroupe("Profs");
        Secretariat = CopieGroupe("Secrétariat");
        Alice = CopieUtilisateur("Alice", 101, Profs);
        Bruno = CopieUtilisateur("Bruno", 102, Profs);
        Chloe = CopieUtilisateur("Chloé", 103, Secretariat);
        Admin = CopieUtilisateur("Denis", 104, 0);
    }

    uint32_t CopieGroupe(const char* ANom)
    {
        // The second field follows the article count, so each new group gets a different value.
        TypeCopieGroupeUtilisateur g{0, T.CopiesGroupes.NombreArticles() + 1, QString::fromUtf8(ANom)};
        return T.CopiesGroupes.CreerCS(g);
    }
    // The number returned is the copy's, which the queries expect; AOriginal is the separate
    // number by which the rights know the user.
    uint32_t CopieUtilisateur(const char* ANom, uint32_t AOriginal, uint32_t AGroupe)
    {
        TypeCopieUtilisateur c{0, AOriginal, QString::fromUtf8(ANom), AGroupe};
        return T.R.Copies->CreerCS(c);
    }
    uint32_t Modele(const char* ANom, TypeProtectionAcces AProtection, bool ALimiteAuProfil = false)
    {
        TypeModeleCours m;
        // The defaults are set first so that they cannot overwrite the three fields assigned next.
        Modeles.InitialiserArticle(m);
        m.Nom = QString::fromUtf8(ANom);
        m.ProtectionCours = AProtection;
        m.AccesLimiteUtilProfil = ALimiteAuProfil;
        return Modeles.CreerCS(m);
    }
    // Adds one protection article per call; ANumero is a user copy's number with User and a group
    // copy's number with Grp.
    void Autoriser(uint32_t AModele, TypeGenreAdministre AGenre, uint32_t ANumero)
    {
        TypeProtectionModeleCours p;
        p.NumeroModeleCours = AModele;
        p.Administre = TypeAdministre{AGenre, ANumero};
        Protections.CreerCS(p);
    }

    // The declaration order is the construction order: T comes first because the tables below take
    // pointers into it, and Q follows the tables it queries.
    TTablesCoursEssai T;
    TXiModeleCours Modeles{T.R.Copies.get(), &T.Ponderations, &T.R.Sites, T.Types.get()};
    TXiProtectionModeleCours Protections{&T.CopiesGroupes, T.R.Copies.get(), &Modeles};
    TRequetesModelesCours Q{&Modeles, &T.CopiesGroupes, T.R.Copies.get(), &Protections};
    TDroitsUtilisateursEssai Droits;
    uint32_t Profs = 0, Secretariat = 0, Alice = 0, Bruno = 0, Chloe = 0, Admin = 0;
};

} // namespace

TEST_F(ModelesAccessibles, SelonLaProtection)
{
    // This is the original number given to Admin in SetUp, not the value held in Admin.
    Droits->Administrateurs.insert(104);
    const uint32_t libre = Modele("Libre", TypeProtectionAcces::AccesLibre);
    // Protected, but open through its profile flag, so it needs no protection article.
    const uint32_t duProfil = Modele("Du profil", TypeProtectionAcces::AccesProtege, true);
    const uint32_t deGroupe = Modele("Des profs", TypeProtectionAcces::AccesProtege);
    Autoriser(deGroupe, TypeGenreAdministre::Grp, Profs);
    const uint32_t personnel = Modele("De Chloé", TypeProtectionAcces::AccesProtege);
    Autoriser(personnel, TypeGenreAdministre::User, Chloe);
    // Protected with nobody named, which leaves the administrator right as the only way in.
    const uint32_t ferme = Modele("Fermé", TypeProtectionAcces::AccesProtege);

    // The fields hold the expected answers: in the loop x.Alice is a result, while Alice alone is
    // the fixture's copy number.
    struct Cas
    {
        uint32_t Modele;
        bool Alice, Bruno, Chloe, Admin;
    };
    const Cas cas[] = {
        {libre, true, true, true, true},
        {duProfil, true, true, true, true},
        // A template naming only a group: its members and the administrators, nobody else.
        {deGroupe, true, true, false, true},
        {personnel, false, false, true, true},
        {ferme, false, false, false, true},
    };
    for (const Cas& x : cas) {
        // The template's name is added to any failure message, since the loop's line number alone
        // would not tell which row failed.
        SCOPED_TRACE(Modeles.Get(x.Modele).Nom.toStdString());
        EXPECT_EQ(Q.LeModeleEstAccessibleA(x.Modele, Alice), x.Alice);
        EXPECT_EQ(Q.LeModeleEstAccessibleA(x.Modele, Bruno), x.Bruno);
        EXPECT_EQ(Q.LeModeleEstAccessibleA(x.Modele, Chloe), x.Chloe);
        EXPECT_EQ(Q.LeModeleEstAccessibleA(x.Modele, Admin), x.Admin);
    }
    // Either number missing is enough for a refusal, even on the free template.
    EXPECT_FALSE(Q.LeModeleEstAccessibleA(libre, 999));
    EXPECT_FALSE(Q.LeModeleEstAccessibleA(999, Alice));

    // By name.
    EXPECT_EQ(Q.ListeModelesApplicablesParLUtilisateur(Alice), (std::vector<uint32_t>{deGroupe, duProfil, libre}));
    // The names in order are De Chloé, Des profs, Du profil, Fermé, Libre, which is not the order
    // of creation.
    EXPECT_EQ(Q.ListeModelesApplicablesParLUtilisateur(Admin),
              (std::vector<uint32_t>{personnel, deGroupe, duProfil, ferme, libre}));
    EXPECT_TRUE(Q.ListeModelesApplicablesParLUtilisateur(999).empty());
}

TEST_F(ModelesAccessibles, SansBaseUtilisateursPersonneNAdministre)
{
    const uint32_t ferme = Modele("Fermé", TypeProtectionAcces::AccesProtege);
    Droits->Administrateurs.insert(104);
    // The access is confirmed first, so the refusal after the removal can be due only to the
    // missing extension.
    EXPECT_TRUE(Q.LeModeleEstAccessibleA(ferme, Admin));
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsBaseUtilisateurs::IID);
    EXPECT_FALSE(Q.LeModeleEstAccessibleA(ferme, Admin));
}
