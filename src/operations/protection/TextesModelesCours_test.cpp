// The course templates' texts over a small test base.

#include "operations/protection/TextesModelesCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/ModeleCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The helpers create one record each in the fixture's base and return its number, so that calls
// can be nested: a copy's number goes straight in as a template's owner. GoogleTest builds a new
// fixture for each test, so records do not carry over.
class TextesModelesCoursEssai : public ::testing::Test
{
protected:
    uint32_t Modele(const QString& ANom, uint32_t AProprietaire)
    {
        TypeModeleCours m;
        // Initialised before the fields are set, so that the test's values are the ones handed to
        // CreerCS.
        B().XiModeleCours()->InitialiserArticle(m);
        m.Nom = ANom;
        m.ProprietaireModele = AProprietaire;
        return B().XiModeleCours()->CreerCS(m);
    }
    uint32_t Copie(const QString& ANom, uint32_t AGroupe)
    {
        TypeCopieUtilisateur c;
        B().XiCopieUtilisateur()->InitialiserArticle(c);
        c.Nom = ANom;
        c.NoOriginal = 1;
        // 0 gives a user copy without a group.
        c.NoCopieGroupe = AGroupe;
        return B().XiCopieUtilisateur()->CreerCS(c);
    }
    TBaseXiOV& B() { return *F.Base; }

    test::TBaseEssaiRelations F;
};

TEST_F(TextesModelesCoursEssai, NameAndOwnersProfile)
{
    TypeCopieGroupeUtilisateur g;
    B().XiCopieGroupeUtilisateur()->InitialiserArticle(g);
    g.Nom = QStringLiteral("Enseignants");
    g.NoOriginal = 1;
    // Created first because the copy of Anne needs its number.
    const uint32_t groupe = B().XiCopieGroupeUtilisateur()->CreerCS(g);
    const uint32_t avecGroupe = Modele(QStringLiteral("Amphi"), Copie(QStringLiteral("Anne"), groupe));
    const uint32_t sansGroupe = Modele(QStringLiteral("TD"), Copie(QStringLiteral("Bruno"), 0));
    const uint32_t sansProprietaire = Modele(QStringLiteral("TP"), 0);
    // Each row breaks the chain from template to group at another point: nowhere, no group, no
    // owner, number 0, and a number that no template here has. The name survives the second and
    // third breaks, while the profile is empty from the second row on.
    struct Cas
    {
        uint32_t modele;
        QString nom, profil;
    };
    const Cas cas[] = {
        {avecGroupe, QStringLiteral("Amphi"), QStringLiteral("Enseignants")},
        {sansGroupe, QStringLiteral("TD"), QString()},
        {sansProprietaire, QStringLiteral("TP"), QString()},
        {0, QString(), QString()},
        {9999, QString(), QString()},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TStrModeleCours::StrNomModeleCoursNumero(B(), c.modele), c.nom) << c.modele;
        EXPECT_EQ(TStrModeleCours::StrProfilUtilisateurDeModeleCoursNumero(B(), c.modele), c.profil) << c.modele;
    }
    // Passing a predicate keeps the connected user's filter out of the test.
    const std::vector<uint32_t> visibles =
        ListerModelesCoursVisibles(B(), [&](uint32_t AModele) { return AModele != sansGroupe; });
    // The result is sorted by number; min and max spare the test from assuming which template was
    // numbered first.
    EXPECT_EQ(visibles, (std::vector<uint32_t>{std::min(avecGroupe, sansProprietaire), std::max(avecGroupe, sansProprietaire)}));
}

} // namespace
} // namespace orv
