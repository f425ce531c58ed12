// The four tables of the users base: logins found whatever their case and blanks, the unique
// keys, what emptying forgets, the merge of another base and the role tests.

#include "users/testing/UtilisateursEssai.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;

// The login is stored in capitals and searched in small letters with blanks and a tab around it;
// both must come down to the same key.
TEST(TablesUtilisateurs, UnLoginTapeEnMinusculesAvecDesBlancsTrouveLUtilisateur)
{
    TBaseUtilisateursEssai b;
    TypeUtilisateur u;
    u.NomUtilisateur = QStringLiteral("Dupont");
    u.LoginUtilisateur.Affecter(QStringLiteral("DUPONT"));
    u.MotDePasse.Affecter(QStringLiteral("Secret"));
    const uint32_t n = b.CreerUtilisateur(u);

    EXPECT_EQ(b.Utilisateurs()->NumeroDeLoginEnClair(QStringLiteral("  dupont \t")), n);
    // The login read back from the table must lead to the same number through the base's own
    // search, which takes the stored form and not the typed text.
    EXPECT_EQ(b.Base->NumeroDeLogin(b.Utilisateurs()->LoginUtilisateurDeNumero(n)), n);
    // One letter differs: the search is tolerant of case and blanks only, and answers 0 when
    // nothing matches.
    EXPECT_EQ(b.Utilisateurs()->NumeroDeLoginEnClair(QStringLiteral("dupond")), 0u);
    TypeMotDePasseCrypte tape;
    // Stored as Secret and typed as secret; the two are compared in their encrypted form.
    tape.Affecter(QStringLiteral("secret"));
    TypeMotDePasseCrypte stocke;
    ASSERT_TRUE(b.Base->MotDePasseStocke(n, stocke));
    EXPECT_TRUE(TypeMotDePasseCrypte::Egal(tape, stocke)) << "passwords ignore case";
    EXPECT_TRUE(b.Utilisateurs()->AuMoinsUnUtilisateurHorsSPRAUnMotDePasse());
    EXPECT_FALSE(b.Utilisateurs()->LeMotDePasseDuZIREstNonVide());
}

// Each case repeats one key and keeps the others new, so the refusal can be put down to that key.
TEST(TablesUtilisateurs, LesClesUniquesRefusentUnSecondArticle)
{
    TBaseUtilisateursEssai b;
    const uint32_t profs = b.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif, {});
    // Already placed in profs for the profile, so the last case, which puts him in the
    // administration group for the same profile, meets the key on profile and user although the
    // group differs.
    const uint32_t u = b.Utilisateur(QStringLiteral("dupont"), profs);
    const struct
    {
        const char* Nom;
        // The lambdas hold references to the base and run only when the loop calls them, so all
        // the cases work on one base, one after the other.
        std::function<void()> Creer;
    } cas[] = {
        {"login", [&] {
             TypeUtilisateur x;
             x.NomUtilisateur = QStringLiteral("Autre");
             // Equals the existing dupont once blanks and case are ignored, while the name Autre
             // is free.
             x.LoginUtilisateur.Affecter(QStringLiteral(" Dupont "));
             b.CreerUtilisateur(x);
         }},
        {"nom", [&] {
             TypeUtilisateur x;
             x.NomUtilisateur = QStringLiteral("dupont");
             // A free login, which leaves the name as the only clash.
             x.LoginUtilisateur.Affecter(QStringLiteral("autre"));
             b.CreerUtilisateur(x);
         }},
        {"nom de groupe", [&] { b.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Consult, {}); }},
        {"port", [&] {
             TypeProfilServeur p;
             // Ident and name are new here, so the port is what must be refused.
             p.Ident = 999;
             p.Nom = QStringLiteral("Second");
             p.PortTcpEcoute = QStringLiteral("49300");
             b.Base->FXiProfilServeur->CreerCS(p);
         }},
        {"profil et utilisateur", [&] { b.Affecter(u, b.Administration, b.Profil); }},
    };
    for (const auto& c : cas) {
        // The sum over the four tables shows a refused article that was nevertheless left in one
        // of them, whichever case is running.
        const uint32_t avant = b.Utilisateurs()->NombreArticles() + b.Groupes()->NombreArticles() +
                               b.Base->FXiProfilServeur->NombreArticles() + b.Affectations()->NombreArticles();
        EXPECT_THROW(c.Creer(), Exception) << c.Nom;
        EXPECT_EQ(b.Utilisateurs()->NombreArticles() + b.Groupes()->NombreArticles() +
                      b.Base->FXiProfilServeur->NombreArticles() + b.Affectations()->NombreArticles(),
                  avant)
            << c.Nom;
    }
}

// The numbers kept beside the articles must go back to 0 with them; otherwise a later article
// could be taken for the supervisor, the guest or the administration group.
TEST(TablesUtilisateurs, ViderOublieLeSuperviseurEtLInvite)
{
    TBaseUtilisateursEssai b;
    // Establishes the protected state first, so that the opposite answer after emptying proves a
    // change.
    EXPECT_FALSE(b.Utilisateurs()->EstModifiable(b.Superviseur));
    EXPECT_FALSE(b.Groupes()->EstSupprimable(b.Administration));
    b.Base->Vider();
    EXPECT_EQ(b.Utilisateurs()->FNumeroSuperUtilisateur, 0u);
    EXPECT_EQ(b.Utilisateurs()->FNumeroInvite, 0u);
    EXPECT_EQ(b.Groupes()->FNumeroGroupeAdministration, 0u);
    EXPECT_EQ(b.Base->FXiProfilServeur->NumeroMonoProfil(), 0u);
    EXPECT_TRUE(b.Utilisateurs()->EstModifiable(b.Superviseur)) << "the pre-existing set is forgotten too";
}

// The search by name returns the profile's ident, not its article number, hence the conversion on
// the expected side; an unknown name gives 0.
TEST(TablesUtilisateurs, LeNomDUnProfilDonneSonIdent)
{
    TBaseUtilisateursEssai b;
    EXPECT_EQ(b.Base->FXiProfilServeur->NumeroDeNom(QStringLiteral("MonoProfil")),
              b.Base->FXiProfilServeur->NumeroEnIdent(b.Profil));
    EXPECT_EQ(b.Base->FXiProfilServeur->NumeroDeNom(QStringLiteral("Inconnu")), 0u);
}

// Articles are matched by ident: dupont keeps his and takes the other base's name, while martin,
// who has no counterpart, disappears.
TEST(TablesUtilisateurs, LaFusionSupprimeCeQueLAutreBaseNaPlusEtGardeLesIdents)
{
    TBaseUtilisateursEssai ici;
    const uint32_t profs = ici.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif, {});
    const uint32_t dupont = ici.Utilisateur(QStringLiteral("dupont"), profs);
    const uint32_t martin = ici.Utilisateur(QStringLiteral("martin"), profs);
    const uint32_t identDupont = ici.IdentUtilisateur(dupont);

    // The other base: the same articles, without martin, dupont renamed.
    TBaseUtilisateursEssai autre;
    // Created in the same order as in the first base, which is what gives both dupont articles the
    // same ident; the assertion below stops the test if that no longer holds.
    const uint32_t profsAutre = autre.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif, {});
    const uint32_t dupontAutre = autre.Utilisateur(QStringLiteral("dupont"), profsAutre);
    TypeUtilisateur d = autre.Utilisateurs()->Get(dupontAutre);
    d.NomUtilisateur = QStringLiteral("Dupont Jean");
    autre.Utilisateurs()->ModifierCS(dupontAutre, d);
    ASSERT_EQ(autre.IdentUtilisateur(dupontAutre), identDupont) << "same idents in both bases";

    // The three calls belong together and in this order; the result is examined only after the
    // last one.
    ici.Base->Desynchroniser();
    ici.Base->FusionnerAvec(autre.Base.get());
    ici.Base->Synchroniser();

    // d serves only as a buffer to receive the article here; its earlier content no longer
    // matters.
    EXPECT_FALSE(ici.Utilisateurs()->TryGet(martin, d)) << "martin is not in the other base";
    // Found again by ident, since that is what the merge keeps; the test does not assume that the
    // article number is unchanged.
    const uint32_t n = ici.Utilisateurs()->IdentEnNumero(identDupont);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(ici.Utilisateurs()->Get(n).NomUtilisateur, QStringLiteral("Dupont Jean"));
    EXPECT_EQ(ici.Affectations()->NumeroGroupeDeLUtilisateurPourLeProfil(n, ici.Profil), profs);
    // Of the two users placed in profs only dupont remains, so martin's assignment must have gone
    // with him.
    EXPECT_EQ(ici.Affectations()->NombreArticles(), 1u);
}

TEST(TablesUtilisateurs, LesRolesDUnUtilisateurPourUnProfil)
{
    TBaseUtilisateursEssai b;
    // A second group of kind GA_Admin, distinct from the built-in administration group, so that an
    // administrator by assignment is tested as well as the supervisor.
    const uint32_t admins = b.Groupe(QStringLiteral("Admins"), TypeGenreAutorisation::GA_Admin, {});
    const uint32_t consult = b.Groupe(QStringLiteral("Consult"), TypeGenreAutorisation::GA_Consult, {});
    const uint32_t admin = b.Utilisateur(QStringLiteral("admin"), admins);
    const uint32_t lecteur = b.Utilisateur(QStringLiteral("lecteur"), consult);
    // No group is given, so he exists in the users table without any assignment.
    const uint32_t libre = b.Utilisateur(QStringLiteral("libre"));
    const uint32_t p = b.Profil;
    TXiAffectationUtilisateur* a = b.Affectations();

    // The columns differ most for the guest: known to the profile, yet neither assigned nor
    // modifier. The user without assignment and the absent number 999 give the same answers
    // throughout.
    const struct
    {
        const char* Nom;
        uint32_t Utilisateur;
        TypeGenreAutorisation Genre;
        bool Administrateur, Modifiant, Connu, Affecte, AdminDUnServeur;
    } cas[] = {
        {"invité", b.Invite, TypeGenreAutorisation::GA_Consult, false, false, true, false, false},
        {"superviseur", b.Superviseur, TypeGenreAutorisation::GA_Admin, true, true, true, true, true},
        {"sans affectation", libre, TypeGenreAutorisation::GA_Consult, false, false, false, false, false},
        {"GA_Admin", admin, TypeGenreAutorisation::GA_Admin, true, true, true, true, true},
        {"GA_Consult", lecteur, TypeGenreAutorisation::GA_Consult, false, false, true, true, false},
        {"inexistant", 999, TypeGenreAutorisation::GA_Consult, false, false, false, false, false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(a->AutorisationsDeLUtilisateurPourLeProfil(c.Utilisateur, p), c.Genre) << c.Nom;
        EXPECT_EQ(a->LUtilisateurEstAdministrateurDuProfilServeur(c.Utilisateur, p), c.Administrateur) << c.Nom;
        EXPECT_EQ(a->LUtilisateurEstModifiantDuProfilServeur(c.Utilisateur, p), c.Modifiant) << c.Nom;
        EXPECT_EQ(a->LUtilisateurEstConnuDuProfilServeur(c.Utilisateur, p), c.Connu) << c.Nom;
        EXPECT_EQ(a->LUtilisateurEstAffecte(c.Utilisateur), c.Affecte) << c.Nom;
        EXPECT_EQ(a->UtilisateurEstAdministrateurDAuMoinsUnServeur(c.Utilisateur), c.AdminDUnServeur) << c.Nom;
    }
    EXPECT_EQ(a->NumeroGroupeDeLUtilisateurPourLeProfil(b.Superviseur, p), b.Administration)
        << "the supervisor needs no assignment";
    EXPECT_EQ(a->NumerosUtilisateursDeGroupeEtDeProfilNumero(consult, p), (std::vector<uint32_t>{lecteur}));
    // The group is occupied because lecteur's assignment names it; the administration group counts
    // as free, since the supervisor belongs to it without any assignment.
    EXPECT_FALSE(a->GroupeUtilisateurEstLibre(consult));
    EXPECT_TRUE(a->GroupeUtilisateurEstLibre(b.Administration));
    EXPECT_THROW(b.Groupes()->EstSuperGroupe(999), Exception) << "an absent group raises";
}

} // namespace
} // namespace orv
