#include "data/testing/OutilsXiEssai.h"
#include "data/xi/XiType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace orv {
namespace {

using namespace test;

// Four people "a".."d" aged 1..4, with a cursor; "b" is a child, left out of the index of
// adults, so that index holds three articles of four.
class CurseurXi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ParNom = t.CreerIndex(true, {QStringLiteral("Nom")});
        Adultes = t.CreerIndexNonUniforme({QStringLiteral("Nom")}, [](const TypePersonneEssai& p) {
            return p.Age != 2 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonIndexe;
        });
        for (int i = 0; i < 4; ++i)
            t.CreerArticle(Personne(QString(QChar(u'a' + i)), i + 1));
        c = t._Courant();
    }

    TXiC<TypePersonneEssai> t;
    TIndexComparaison<TypePersonneEssai>* ParNom = nullptr;
    TIndexComparaison<TypePersonneEssai>* Adultes = nullptr;
    TGestionCourant<TypePersonneEssai>* c = nullptr;
};

TEST_F(CurseurXi, LaFenetreEstLaCopieDuCurseur)
{
    TXiC<TypePersonneEssai> neuve;
    EXPECT_EQ(neuve._Courant()->Fenetre(), &neuve._Courant()->Contenu);
    EXPECT_EQ(neuve._Courant()->NombreSauvegardes(), 0);
    EXPECT_EQ(neuve._Courant()->Numero(), 0u);
}

TEST_F(CurseurXi, ParcoursDansLesDeuxSensJusquAuxBouts)
{
    ASSERT_TRUE(c->AccederAuPremier(ParNom));
    EXPECT_EQ(c->Contenu.Nom, QStringLiteral("a"));
    EXPECT_EQ(c->Resultat(), 2); // the empty window held another key
    QStringList vus{c->Contenu.Nom};
    while (c->Avancer(ParNom))
        vus.append(c->Contenu.Nom);
    EXPECT_EQ(vus, (QStringList{"a", "b", "c", "d"}));
    // Past the last: not positioned, window emptied.
    EXPECT_EQ(c->Numero(), 0u);
    EXPECT_TRUE(c->Contenu.Nom.isEmpty());
    EXPECT_EQ(c->Resultat(), 0);

    ASSERT_TRUE(c->AccederAuDernier(ParNom));
    EXPECT_EQ(c->Contenu.Nom, QStringLiteral("d"));
    vus = {c->Contenu.Nom};
    while (c->Reculer(ParNom))
        vus.append(c->Contenu.Nom);
    EXPECT_EQ(vus, (QStringList{"d", "c", "b", "a"}));
    EXPECT_EQ(c->Numero(), 0u);
    EXPECT_EQ(c->Contenu.Age, 0);
}

TEST_F(CurseurXi, UnIndexPartielSeParcourtJusquASonPropreDernier)
{
    // The index of adults holds three articles: its last rank is 3, not the table's 4.
    ASSERT_TRUE(c->AccederAuDernier(Adultes));
    EXPECT_EQ(c->Contenu.Nom, QStringLiteral("d"));
    ASSERT_TRUE(c->Reculer(Adultes));
    EXPECT_EQ(c->Contenu.Nom, QStringLiteral("c"));
    ASSERT_TRUE(c->Reculer(Adultes));
    EXPECT_EQ(c->Contenu.Nom, QStringLiteral("a"));
    // From an article the index does not hold, Reculer goes to the index's last one.
    ASSERT_TRUE(c->Acceder(2));
    ASSERT_TRUE(c->Reculer(Adultes));
    EXPECT_EQ(c->Contenu.Nom, QStringLiteral("d"));
    // And Avancer from such an article goes to its first.
    ASSERT_TRUE(c->Acceder(2));
    ASSERT_TRUE(c->Avancer(Adultes));
    EXPECT_EQ(c->Contenu.Nom, QStringLiteral("a"));
}

TEST_F(CurseurXi, ChercherAvecLaFenetre)
{
    struct Cas
    {
        const char* Fenetre;
        const char* Trouve; // "" for none
        int32_t Resultat;
    };
    const Cas cas[] = {{"c", "c", 1}, {"C", "c", 1}, {"bb", "c", 2}, {"e", "", 0}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Fenetre);
        c->Contenu = Personne(QString::fromUtf8(k.Fenetre));
        c->Chercher(ParNom);
        EXPECT_EQ(c->Contenu.Nom, QString::fromUtf8(k.Trouve));
        EXPECT_EQ(c->Resultat(), k.Resultat);
    }
}

TEST_F(CurseurXi, SuppressionDeLArticleCourant)
{
    ASSERT_TRUE(c->Acceder(3));
    EXPECT_EQ(c->Resultat(), 1);
    EXPECT_TRUE(t.DetruireArticle(3));
    EXPECT_EQ(c->Numero(), 0u);
    EXPECT_TRUE(c->Contenu.Nom.isEmpty());
    EXPECT_FALSE(t.DetruireArticle(3));
    EXPECT_EQ(c->Resultat(), -3);
}

TEST_F(CurseurXi, SauverEtRestaurer)
{
    c->Acceder(2);
    c->Sauver();
    c->Acceder(4);
    c->Sauver();
    c->AccederAuPremier(ParNom);
    ASSERT_TRUE(c->Restaurer());
    EXPECT_EQ(c->Numero(), 4u);
    EXPECT_EQ(c->IndexCourant(), nullptr);
    t.DetruireArticle(2);
    EXPECT_FALSE(c->Restaurer()); // the saved article is gone
    EXPECT_EQ(c->Numero(), 0u);
    EXPECT_FALSE(c->Restaurer()); // empty stack
    EXPECT_EQ(c->NombreSauvegardes(), 0);
}

TEST_F(CurseurXi, LaFenetreSuitLesModificationsEtLesRollbacks)
{
    c->Acceder(1);
    c->Contenu.Age = 40;
    // An edit of the window reaches the table only through a modification.
    EXPECT_EQ(t.Get(1).Age, 1);
    t.InitTransaction();
    ASSERT_TRUE(t.ModifierArticle(1, c->Contenu));
    EXPECT_EQ(t.Get(1).Age, 40);
    // A modification through another record reloads the window of the current article.
    t.ModifierArticle(1, Personne(QStringLiteral("a"), 50));
    EXPECT_EQ(c->Contenu.Age, 50);
    t.Rollback();
    EXPECT_EQ(c->Numero(), 1u);
    EXPECT_EQ(c->Contenu.Age, 1);

    // A rollback that removes the current article empties the window.
    t.InitTransaction();
    c->Contenu = Personne(QStringLiteral("e"), 5);
    const uint32_t n = c->CreerEtAcceder();
    ASSERT_EQ(n, 5u);
    EXPECT_EQ(c->Numero(), 5u);
    t.Rollback();
    EXPECT_EQ(c->Numero(), 0u);
    EXPECT_TRUE(c->Contenu.Nom.isEmpty());

    // Emptying the table empties the window.
    c->Acceder(2);
    t.Vider();
    EXPECT_EQ(c->Numero(), 0u);
}

TEST_F(CurseurXi, NonModifieSurDemande)
{
    TRestaurationOptionsXiEssai options;
    c->Acceder(1);
    c->Contenu.Age = 99;
    OptionsLibrairies().xi.verifximodifie = false;
    EXPECT_TRUE(c->NonModifie());
    OptionsLibrairies().xi.verifximodifie = true;
    EXPECT_FALSE(c->NonModifie());
    EXPECT_TRUE(c->AnnulerModifications());
    EXPECT_EQ(c->Contenu.Age, 1);
    EXPECT_TRUE(c->NonModifie());
}

// The window of a record with a text is copied field by field: the padding after the ident is
// whatever the window held before, and only the fields tell whether it was changed.
TEST_F(CurseurXi, NonModifieIgnoreLeRemplissageEntreLesChamps)
{
    TRestaurationOptionsXiEssai options;
    OptionsLibrairies().xi.verifximodifie = true;
    c->Acceder(2);
    unsigned char* const finIdent = reinterpret_cast<unsigned char*>(&c->Contenu.ident) + sizeof c->Contenu.ident;
    unsigned char* const debutNom = reinterpret_cast<unsigned char*>(&c->Contenu.Nom);
    ASSERT_LT(finIdent, debutNom) << "the record has no padding after its ident";
    std::fill(finIdent, debutNom, static_cast<unsigned char>(0xA5));
    EXPECT_TRUE(c->NonModifie());
    c->Contenu.NumeroVille = 7;
    EXPECT_FALSE(c->NonModifie());
    c->Contenu.NumeroVille = 0;
    c->Contenu.Nom = QStringLiteral("z");
    EXPECT_FALSE(c->NonModifie());
}

TEST_F(CurseurXi, ChaqueCurseurRepondDeSonPropreResultat)
{
    TXiC<TypePersonneEssai> autre;
    autre.CreerArticle(Personne(QStringLiteral("z"), 9));
    ASSERT_TRUE(c->Acceder(1));
    // A move of another table's cursor, here or in another thread, leaves this one's result.
    EXPECT_FALSE(autre._Courant()->Acceder(7));
    EXPECT_EQ(autre._Courant()->Resultat(), 0);
    std::thread th([&] { autre._Courant()->Acceder(1); });
    th.join();
    EXPECT_EQ(autre._Courant()->Resultat(), 1);
    EXPECT_EQ(c->Resultat(), 1);
    // A refused change of its own table is the cursor's result.
    EXPECT_FALSE(t.DetruireArticle(42));
    EXPECT_LT(c->Resultat(), 0);
    EXPECT_EQ(autre._Courant()->Resultat(), 1);
}

} // namespace
} // namespace orv
