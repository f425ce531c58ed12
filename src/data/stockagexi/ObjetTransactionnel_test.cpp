/*
 * Checks the transactional objects through a small counter whose setter announces each change
 * before making it. The tests open levels, change the value, then commit or roll back, comparing
 * the value and the level count at each stage. The last test drives the same calls through the
 * registry.
 */
#include "data/stockagexi/ObjetTransactionnel.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct EtatCompteurTransactionnel
{
    int32_t Valeur = 0;
    QString Texte;
};

class CompteurTransactionnel : public TObjetTransactionnelValeur<EtatCompteurTransactionnel>
{
public:
    void Fixer(int32_t AValeur)
    {
        // Must come before the writes: called after them, the backup would hold the new value.
        AvantModification();
        EtatModifiable().Valeur = AValeur;
        EtatModifiable().Texte = QString::number(AValeur);
    }
    // Going through Fixer makes the reset a change like another, which a rollback undoes.
    void Initialiser() override { Fixer(0); }
    int32_t Reinitialisations = 0;

protected:
    void Reinitialiser() override { ++Reinitialisations; }
};

TEST(ObjetTransactionnel, RollbackRemetLEtatDuDebutDuNiveau)
{
    CompteurTransactionnel c;
    c.Fixer(1);
    c.InitTransaction();
    EXPECT_TRUE(c.EnTransaction());
    c.Fixer(2);
    // The begin was used up by the first change, so this one saves nothing and the copy still
    // holds 1.
    c.Fixer(3);
    c.Rollback();
    EXPECT_EQ(c.Etat().Valeur, 1);
    EXPECT_EQ(c.Etat().Texte, QStringLiteral("1"));
    EXPECT_FALSE(c.EnTransaction());

    // Begin, no change, rollback: nothing saved, nothing reset.
    c.InitTransaction();
    c.Rollback();
    EXPECT_EQ(c.Reinitialisations, 0);
    // A rollback with nothing to undo runs the reset.
    c.Rollback();
    EXPECT_EQ(c.Reinitialisations, 1);
}

TEST(ObjetTransactionnel, NiveauxImbriques)
{
    CompteurTransactionnel c;
    c.InitTransaction(); // A
    c.Fixer(10);
    c.InitTransaction(); // B
    c.InitTransaction(); // C, merged with B: nothing changed in between
    c.Fixer(20);
    // No begin pending, 2 for the newest backup (itself plus the merged begin) and 1 for A's: 3.
    EXPECT_EQ(c.NiveauTransaction(), 3);
    c.Commit(); // C: B's level stays open
    EXPECT_EQ(c.NiveauTransaction(), 2);
    c.Rollback(); // B
    EXPECT_EQ(c.Etat().Valeur, 10);
    EXPECT_EQ(c.NiveauTransaction(), 1);
    c.Commit(); // A
    EXPECT_EQ(c.Etat().Valeur, 10);
    EXPECT_FALSE(c.EnTransaction());

    c.InitTransaction();
    c.Fixer(30);
    c.InitTransaction();
    c.Fixer(40);
    c.Commit();
    // The inner commit dropped the copy holding 30; the outer copy, holding 10, is the one
    // restored.
    c.Rollback();
    EXPECT_EQ(c.Etat().Valeur, 10);
}

TEST(CollectionSingletonsTransactionnels, PasseLesTransactionsATousSesObjets)
{
    TCollectionSingletonsTransactionnels registre;
    CompteurTransactionnel* c = registre.Enregistrer(FairePossede<CompteurTransactionnel>());
    EXPECT_EQ(registre.Get<CompteurTransactionnel>(), c);
    c->Fixer(5);
    registre.InitTransaction();
    c->Fixer(6);
    registre.Rollback();
    EXPECT_EQ(c->Etat().Valeur, 5);
    registre.Initialiser();
    EXPECT_EQ(c->Etat().Valeur, 0);
    // Registering a second object of the same class replaces the first.
    CompteurTransactionnel* d = registre.Enregistrer(FairePossede<CompteurTransactionnel>());
    // The first object was freed by the replacement, so c must not be used from here on.
    EXPECT_EQ(registre.Nombre(), 1);
    EXPECT_EQ(registre.Get<CompteurTransactionnel>(), d);
}

} // namespace
} // namespace orv
