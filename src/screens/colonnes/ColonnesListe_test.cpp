// The columns of a list: unique identifiers, the walk, the saved tree both ways (with damaged
// and partial trees), the copy.

#include "screens/colonnes/ColonnesListe.h"

#include "core/proprietes/Proprietes.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// Three columns: A (rank 1, shown, 40), B (rank 2, hidden, 50), C (rank 3, shown, hidden by the
// screen, 60).
struct ColonnesEssai : ::testing::Test
{
    ColonnesEssai()
    {
        C.AjouterColonne(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("a"), 1, true, false, 40);
        C.AjouterColonne(QStringLiteral("B"), QStringLiteral("Bravo"), QString(), 2, false, false, 50);
        C.AjouterColonne(QStringLiteral("C"), QStringLiteral("Charlie"), QString(), 3, true, true, 60);
    }
    // Collects the identifiers with the loop the screens use, so it covers both the start of the
    // walk and its end.
    std::vector<QString> Parcours() const
    {
        std::vector<QString> r;
        TColonne* c = nullptr;
        for (bool ok = C.GetPremiereColonne(c); ok; ok = C.GetColonneSuivante(c))
            r.push_back(c->NomIdent);
        return r;
    }
    TColonnes C;
};

TEST_F(ColonnesEssai, IdentifiantUniqueEtIndex)
{
    // The title, rank and width all differ from the first B, so an overwrite instead of a refusal
    // would show in the title checked below.
    EXPECT_FALSE(C.AjouterColonne(QStringLiteral("B"), QStringLiteral("Autre"), QString(), 9, true, false, 1));
    EXPECT_EQ(C.NombreColonnes(), 3);
    EXPECT_EQ(C.GetColonneDIndex(2)->NomLong, QStringLiteral("Bravo")) << "the first B unchanged";
    // This fourth column moves the upper bound: position 5, tested below, is the first one outside
    // the list.
    EXPECT_TRUE(C.AjouterColonne(QStringLiteral("b"), QString(), QString(), 4, true, false, 1))
        << "identifiers compare with case";
    EXPECT_EQ(C.GetIndexDeColonne(QStringLiteral("C")), 3);
    EXPECT_EQ(C.GetIndexDeColonne(QStringLiteral("Z")), 0);
    EXPECT_EQ(C.GetColonneDIndex(0), nullptr);
    EXPECT_EQ(C.GetColonneDIndex(5), nullptr);
}

TEST_F(ColonnesEssai, ParcoursEtFinDeListe)
{
    EXPECT_EQ(Parcours(), (std::vector<QString>{"A", "B", "C"}));
    // Starting from the last column reaches the end of the walk directly, where the position
    // equals the count.
    TColonne* derniere = C.GetColonneDIndex(3);
    TColonne* c = derniere;
    EXPECT_FALSE(C.GetColonneSuivante(c));
    EXPECT_EQ(c, derniere) << "the reference is left as it was";

    TColonnes vide;
    TColonne* rien = nullptr;
    EXPECT_FALSE(vide.GetPremiereColonne(rien));
    EXPECT_EQ(rien, nullptr);
}

TEST_F(ColonnesEssai, SauvegardeEtRelecture)
{
    TProprietes arbre;
    // The dotted path creates a sub-tree for a column that C lacks, standing for a leftover of an
    // earlier save.
    arbre.Affecter(QStringLiteral("Ancienne.Rang"), TypeValeurProp::DepuisCardinal(7));
    C.GetTProprietesPourSauvegarde(arbre);
    EXPECT_FALSE(arbre.ProprieteExiste(QStringLiteral("Ancienne"))) << "the tree is emptied first";
    // Only the top-level entries count here, one per column; the three values under each are not
    // included.
    EXPECT_EQ(arbre.NbProprietes(), 3);
    // The defaults passed to Get differ from the expected values (0 against 2, true against
    // false), so a missing entry fails the test instead of passing by chance.
    EXPECT_EQ(arbre.Get(QStringLiteral("B.Rang"), uint32_t(0)), 2u);
    EXPECT_FALSE(arbre.Get(QStringLiteral("B.Visible"), true));
    EXPECT_EQ(arbre.Get(QStringLiteral("C.Largeur"), uint32_t(0)), 60u);
    EXPECT_FALSE(arbre.ProprieteExiste(QStringLiteral("C.Cachee"))) << "titles and the hidden flag are not saved";

    TColonnes relue;
    // With B left out, C sits at position 2 here but was third when saved, so the checks show that
    // values are matched by identifier and not by position. The starting 9 and false differ from
    // what is expected back.
    relue.AjouterColonne(QStringLiteral("A"), QString(), QString(), 9, false, false, 9);
    relue.AjouterColonne(QStringLiteral("C"), QString(), QString(), 9, false, false, 9);
    relue.SetTProprietesPourSauvegarde(arbre);
    EXPECT_EQ(relue.GetColonneDIndex(1)->Rang, 1u);
    EXPECT_TRUE(relue.GetColonneDIndex(1)->Visible);
    EXPECT_EQ(relue.GetColonneDIndex(2)->Largeur, 60u);

    // The tree still holds the three entries saved above, so a count of 0 shows that they were
    // removed.
    TColonnes vide;
    vide.GetTProprietesPourSauvegarde(arbre);
    EXPECT_EQ(arbre.NbProprietes(), 0) << "an empty list leaves an empty tree";
}

TEST_F(ColonnesEssai, ArbreIncompletOuEndommage)
{
    // Each case puts a single entry in the tree. The integer 1 under "B.Visible" is not converted
    // to true: B stays not shown. The cardinal under "C" makes the whole column be skipped.
    const struct
    {
        const char* Nom;
        const char* Chemin;
        TypeValeurProp Valeur;
    } cas[] = {
        {"a column the screen no longer has", "Disparue.Rang", TypeValeurProp::DepuisCardinal(5)},
        {"only the width", "A.Largeur", TypeValeurProp::DepuisCardinal(99)},
        {"a string under the rank", "B.Rang", TypeValeurProp::DepuisChaine(QStringLiteral("deux"))},
        {"an integer under the visibility", "B.Visible", TypeValeurProp::DepuisInteger(1)},
        {"a value where a sub-tree belongs", "C", TypeValeurProp::DepuisCardinal(3)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TColonnes colonnes;
        // A fresh copy for each case keeps one case's values from reaching the next, while C
        // remains the reference to compare with.
        C.CopierVers(colonnes);
        TProprietes arbre;
        arbre.Affecter(QString::fromLatin1(c.Chemin), c.Valeur);
        ASSERT_NO_THROW(colonnes.SetTProprietesPourSauvegarde(arbre));
        for (int32_t i = 1; i <= 3; ++i) {
            const TColonne& avant = *C.GetColonneDIndex(i);
            const TColonne& apres = *colonnes.GetColonneDIndex(i);
            // Only the width-only case changes anything, and only in column 1, from 40 to 99;
            // everywhere else the values must equal those before the read.
            const bool largeurLue = QString::fromLatin1(c.Chemin) == QStringLiteral("A.Largeur") && i == 1;
            EXPECT_EQ(apres.Largeur, largeurLue ? 99u : avant.Largeur);
            EXPECT_EQ(apres.Rang, avant.Rang);
            EXPECT_EQ(apres.Visible, avant.Visible);
        }
    }
}

TEST_F(ColonnesEssai, CopieGardeLIdentiteDeLaCible)
{
    TColonnes copie;
    // X must be gone after the copy: the count checked below would be 4 if the columns were
    // appended to the old ones.
    copie.AjouterColonne(QStringLiteral("X"), QString(), QString(), 1, true, false, 1);
    C.CopierVers(copie);
    ASSERT_EQ(copie.NombreColonnes(), 3);
    const TColonne& c = *copie.GetColonneDIndex(3);
    EXPECT_EQ(c.NomIdent, QStringLiteral("C"));
    EXPECT_EQ(c.NomLong, QStringLiteral("Charlie"));
    EXPECT_TRUE(c.Cachee);
    EXPECT_EQ(copie.GetColonneDIndex(1)->NomCourt, QStringLiteral("a"));
    EXPECT_NE(copie.GetColonneDIndex(1), C.GetColonneDIndex(1)) << "copies, not shared columns";
    // The target is its own source here, so emptying it first would lose the three columns.
    C.CopierVers(C);
    EXPECT_EQ(C.NombreColonnes(), 3) << "a copy onto itself changes nothing";
}

} // namespace
} // namespace orv
