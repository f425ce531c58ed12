// The e-mail recipient lists: pairs without repeats, counts by kind, and which people have an
// address (blank addresses counted as the kinds store them).

#include "mail/publipostage/ListeDestinataires.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/testing/UtilisateursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using D = TGenreDestinataire;

// Exercises the pair (kind, number) as the list's unit of identity: each add goes through the
// duplicate check, whether it brings one number, an array or another list. Indexes are zero-based
// and follow the order of insertion.
TEST(ListeDestinataires, PairesSansDoublonEtGenreParDefaut)
{
    // The kind given here serves the one-argument adds below and is also the answer for an index
    // outside the list.
    TListeDestinataires l(D::DestEleve);
    EXPECT_TRUE(l.AjouterDestinataire(4));
    EXPECT_FALSE(l.AjouterDestinataire(4)) << "the same pair twice";
    EXPECT_TRUE(l.AjouterDestinataire(D::DestParent, 4)) << "one number under two kinds";
    // The second 1 is dropped, so the list now holds pupil 4, parent 4, teacher 1 and teacher 2,
    // at indexes 0 to 3.
    l.AjouterListeDestinataires(D::DestProfesseur, {1, 2, 1});
    EXPECT_EQ(l.NombreDestinataire(), 4);
    EXPECT_EQ(l.NombreDestinataire(BitGenreDestinataire(D::DestProfesseur)), 2);
    // Four entries less the one parent.
    EXPECT_EQ(l.NombreDestinataire(GenresDestinataireSansParents), 3);
    EXPECT_EQ(l.NombreDestinataire(TousGenresDestinataire), 4);
    EXPECT_EQ(l.GenreDuDestinataire(1), D::DestParent);
    EXPECT_EQ(l.NumeroDestinataire(3), 2u);
    // Index 4 is one past the end, and 0 stands for no recipient.
    EXPECT_EQ(l.NumeroDestinataire(4), 0u);
    EXPECT_EQ(l.GenreDuDestinataire(4), D::DestEleve) << "beyond the list: the default kind";

    TListeDestinataires autre(D::DestUtilisateur);
    autre.AjouterDestinataire(D::DestParent, 4);
    autre.AjouterDestinataire(7);
    // The parent 4 of the other list is already here, so just its user 7 comes over, landing at
    // index 4 and raising the count from 4 to 5.
    l.AjouterListeDestinataires(autre);
    EXPECT_EQ(l.NombreDestinataire(), 5);
    EXPECT_EQ(l.GenreDuDestinataire(4), D::DestUtilisateur) << "the other list's kinds are kept";
    // Merging a list into itself must end and add nothing, since each of its pairs is already
    // present.
    l.AjouterListeDestinataires(l);
    EXPECT_EQ(l.NombreDestinataire(), 5);
    l.ReinitialiserListe();
    EXPECT_EQ(l.NombreDestinataire(), 0);
}

// Builds one recipient per case, each with a filled, blank or empty address, then counts them
// under several kind filters. The expected totals depend on the whole set, so a recipient added
// here changes the figures at the end.
TEST(ListeDestinataires, AdressesPresentesParGenre)
{
    test::TBaseEssaiVide f;
    test::TBaseUtilisateursEssai u;
    TBaseXiOV& b = *f.Base;
    auto ressource = [&](TypeGenreRessource AGenre, const QString& AEmail, const QString& AEmailResponsable) {
        TypeRessource r;
        b.XiRessource()->InitialiserRessource(r, AGenre);
        // The article count grows with each creation, which gives each resource a distinct name
        // and code.
        r.Nom = QStringLiteral("R%1").arg(b.XiRessource()->NombreArticles());
        r.Code = r.Nom;
        r.Email = AEmail;
        r.EmailResponsable = AEmailResponsable;
        return b.XiRessource()->CreerCS(r);
    };
    auto eleve = [&](const QString& AEmail) {
        TypeEleve e;
        b.XiEleve()->InitialiserArticle(e);
        e.Nom = QStringLiteral("E%1").arg(b.XiEleve()->NombreArticles());
        e.Email = AEmail;
        return b.XiEleve()->CreerCS(e);
    };
    auto parent = [&](const QString& AEmail) {
        TypeResponsable p;
        b.XiResponsable()->InitialiserArticle(p);
        p.Nom = QStringLiteral("P%1").arg(b.XiResponsable()->NombreArticles());
        p.EMail = AEmail;
        return b.XiResponsable()->CreerCS(p);
    };
    auto utilisateur = [&](const QString& AEmail) {
        TypeUtilisateur x;
        x.NomUtilisateur = QStringLiteral("U%1").arg(u.Utilisateurs()->NombreArticles());
        x.LoginUtilisateur.Affecter(x.NomUtilisateur);
        x.Email = AEmail;
        TypeCopieUtilisateur c;
        b.XiCopieUtilisateur()->InitialiserArticle(c);
        // The recipient is the copy's number, but the address is set on the original user, which
        // the copy reaches through NoOriginal. That is why the count needs the users file as well
        // as the base.
        c.NoOriginal = u.CreerUtilisateur(x);
        c.Nom = x.NomUtilisateur;
        return b.XiCopieUtilisateur()->CreerCS(c);
    };

    TListeDestinataires l(D::DestProfesseur);
    l.AjouterDestinataire(ressource(TypeGenreRessource::Professeur, QStringLiteral("  "), QString()));  // as stored: present
    l.AjouterDestinataire(ressource(TypeGenreRessource::Professeur, QString(), QString()));
    // The room's own address is empty; it counts through the address of its person in charge.
    l.AjouterDestinataire(D::DestResponsableSalle, ressource(TypeGenreRessource::Salle, QString(), QStringLiteral("r@e.fr")));
    l.AjouterDestinataire(D::DestEquipePedagogique, ressource(TypeGenreRessource::Professeur, QStringLiteral("e@e.fr"), QString()));
    l.AjouterDestinataire(D::DestEleve, eleve(QStringLiteral(" \t ")));  // trimmed: absent
    l.AjouterDestinataire(D::DestEleve, eleve(QStringLiteral("a@e.fr")));
    l.AjouterDestinataire(D::DestUtilisateur, utilisateur(QStringLiteral("u@e.fr")));
    l.AjouterDestinataire(D::DestUtilisateur, utilisateur(QStringLiteral("  ")));
    l.AjouterDestinataire(D::DestParent, parent(QStringLiteral("p@e.fr")));
    l.AjouterDestinataire(D::DestParent, parent(QStringLiteral(" ")));
    l.AjouterDestinataire(D::DestParent, 999);  // no article
    l.AjouterDestinataire(D::DestEleve, 999);

    // The blank teacher, the room, the teaching team, one pupil and one user make 5; the parent
    // with an address brings the next total to 6.
    EXPECT_EQ(l.NombreAdresseEmailPresente(b, u.Utilisateurs()), 5) << "parents left out";
    EXPECT_EQ(l.NombreAdresseEmailPresente(b, u.Utilisateurs(), TousGenresDestinataire), 6);
    EXPECT_EQ(l.NombreAdresseEmailPresente(b, nullptr), 4) << "without the users file users have none";
    EXPECT_EQ(l.NombreAdresseEmailPresente(b, u.Utilisateurs(), BitGenreDestinataire(D::DestEleve)), 1);
    // The blank address is the one counted. The teaching team also points at a teacher, but has
    // its own kind and stays out.
    EXPECT_EQ(l.NombreAdresseEmailPresente(b, u.Utilisateurs(), BitGenreDestinataire(D::DestProfesseur)), 1);
}

} // namespace
} // namespace orv
