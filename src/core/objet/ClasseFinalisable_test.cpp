#include "core/objet/ClasseFinalisable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace orv;

namespace {

// The finalisers below record their runs here; the list under test is the fixture's own.
std::string GJournal;
TListeClassesFinalisables* GListe = nullptr;
int GRepetitions = 0;

void FinA() { GJournal += 'A'; }
void FinB() { GJournal += 'B'; }
void FinC() { GJournal += 'C'; }
void FinEchec()
{
    GJournal += 'E';
    throw std::runtime_error("échec");
}
// Re-creates a singleton while being released: it must be released in the same loop.
void FinQuiEnregistreC()
{
    GJournal += 'R';
    GListe->Ajouter(&FinC);
}
void FinQuiEnleveA()
{
    GJournal += 'X';
    GListe->Enlever(&FinA);
}
void FinSansFin()
{
    ++GRepetitions;
    GListe->Ajouter(&FinSansFin);
}

class ClasseFinalisableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GJournal.clear();
        GRepetitions = 0;
        GListe = &FListe;
    }
    void TearDown() override { GListe = nullptr; }
    TListeClassesFinalisables FListe;
};

TEST_F(ClasseFinalisableTest, LesDerniersEnregistresSontFinalisesLesPremiers)
{
    FListe.Ajouter(&FinA);
    FListe.Ajouter(&FinB);
    FListe.Ajouter(&FinA); // already there: not added again, order unchanged
    FListe.Ajouter(&FinC);
    EXPECT_EQ(FListe.Nombre(), 3);
    EXPECT_EQ(FListe.Finaliser(), 3);
    EXPECT_EQ(GJournal, "CBA");
    EXPECT_EQ(FListe.Nombre(), 0);
    // The list starts again afterwards.
    FListe.Ajouter(&FinB);
    EXPECT_EQ(FListe.Finaliser(), 1);
    EXPECT_EQ(GJournal, "CBAB");
}

TEST_F(ClasseFinalisableTest, EnleverUneClasseAbsenteOuEnregistree)
{
    FListe.Enlever(&FinA); // before any registration: nothing happens
    FListe.Ajouter(&FinA);
    FListe.Ajouter(&FinB);
    FListe.Enlever(&FinC);
    FListe.Enlever(&FinA);
    EXPECT_FALSE(FListe.Contient(&FinA));
    FListe.Finaliser();
    EXPECT_EQ(GJournal, "B");
}

TEST_F(ClasseFinalisableTest, UnEchecNEmpechePasLesAutres)
{
    FListe.Ajouter(&FinA);
    FListe.Ajouter(&FinEchec);
    FListe.Ajouter(&FinB);
    EXPECT_NO_THROW(FListe.Finaliser());
    EXPECT_EQ(GJournal, "BEA");
}

TEST_F(ClasseFinalisableTest, UnFinaliseurPeutEnregistrerOuEnleverDesClasses)
{
    FListe.Ajouter(&FinA);
    FListe.Ajouter(&FinB);
    FListe.Ajouter(&FinQuiEnregistreC);
    FListe.Finaliser();
    EXPECT_EQ(GJournal, "RCBA"); // C, registered last, is released next, in the same loop

    GJournal.clear();
    FListe.Ajouter(&FinA);
    FListe.Ajouter(&FinB);
    FListe.Ajouter(&FinQuiEnleveA);
    FListe.Finaliser();
    EXPECT_EQ(GJournal, "XB");
}

TEST_F(ClasseFinalisableTest, UnFinaliseurQuiSeReenregistreSansCesseArreteLaBoucle)
{
    FListe.Ajouter(&FinA);
    FListe.Ajouter(&FinSansFin);
    // C = 2 registered: the loop takes at most 103 finalisers, then drops what is left.
    EXPECT_EQ(FListe.Finaliser(), 103);
    EXPECT_EQ(GRepetitions, 103);
    EXPECT_EQ(GJournal, "");
    EXPECT_EQ(FListe.Nombre(), 0);
}

// A class-level singleton written as the header describes: its state is created on first use
// and released by the process-wide finalisation.
class TSingletonDeTest : public TClasseFinalisable
{
public:
    static int& Valeur()
    {
        if (!FEtat) {
            FEtat = new int(7);
            AjouterClasse<TSingletonDeTest>();
        }
        return *FEtat;
    }
    static void FinaliserClasse()
    {
        delete FEtat;
        FEtat = nullptr;
    }
    static bool Existe() { return FEtat != nullptr; }

private:
    static inline int* FEtat = nullptr;
};

TEST(ClasseFinalisable, LeSingletonSEnregistreASaPremiereUtilisation)
{
    EXPECT_FALSE(TClasseFinalisable::EstClasseEnregistree<TSingletonDeTest>());
    EXPECT_EQ(TSingletonDeTest::Valeur(), 7);
    EXPECT_TRUE(TClasseFinalisable::EstClasseEnregistree<TSingletonDeTest>());
    // Released by the process-wide loop at exit; removed here to leave the others alone.
    TClasseFinalisable::EnleverClasse<TSingletonDeTest>();
    TSingletonDeTest::FinaliserClasse();
    EXPECT_FALSE(TSingletonDeTest::Existe());
    static_assert(!std::is_default_constructible_v<TSingletonDeTest>, "static classes are never instantiated");
}

} // namespace
