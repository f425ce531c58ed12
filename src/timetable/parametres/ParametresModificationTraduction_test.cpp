/*
 * Checks the dictionary of customised texts from two sides: the commands recorded by a fake
 * persistence and the keys received by a subscriber. The two counts differ on purpose, since
 * SetTraduction publishes at each call but sends a command only for a change. Other tests replay
 * commands into a second block, roll back a transaction and read the SQL description.
 */
#include "timetable/parametres/ParametresModificationTraduction.h"

#include "domain/testing/ParametresEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// The subscriber is connected after Initialiser, so FAbonne sees only what the test itself
// triggers.
class ParametresModificationTraduction : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FBloc = Creer<TParametresModificationTraduction>();
        FPersistance = LierPersistanceFactice(*FBloc);
        FBloc->Initialiser();
        FBloc->SetPublisher(&FPublisher);
        FPublisher.AbonnerATout(FAbonne.Callback());
    }
    // Members are destroyed in reverse order, FAbonne before FPublisher, so the subscription is
    // dropped here, while both exist.
    void TearDown() override
    {
        FPublisher.ViderAbonnes();
        FBloc->SetPersistanceParametresBase(nullptr);
    }

    Possede<TParametresModificationTraduction> FBloc;
    TPersistanceParametresFactice* FPersistance = nullptr;
    TPublisherParametresBase FPublisher;
    TAbonneParametresBase FAbonne;
};

} // namespace

TEST_F(ParametresModificationTraduction, ChaqueAppelPublieMaisSeulUnChangementEstEnvoye)
{
    // A first setting, a repeat and the removal of an absent key: three publications, but only the
    // first changes anything.
    FBloc->SetTraduction(QStringLiteral("Salle"), QStringLiteral("Local"));
    FBloc->SetTraduction(QStringLiteral("Salle"), QStringLiteral("Local"));
    FBloc->SetTraduction(QStringLiteral("Absente"), QString());
    EXPECT_EQ(FPersistance->Commandes.size(), 1);
    EXPECT_EQ(FAbonne.Cles, QStringList(3, QStringLiteral("TRADUCTION")));
    EXPECT_EQ(FBloc->GetTraduction(QStringLiteral("Salle")), QStringLiteral("Local"));
    EXPECT_TRUE(FBloc->GetTraduction(QStringLiteral("Absente")).isEmpty());

    // Initialiser already set true, so this call must neither publish nor send; the count stays at
    // 3.
    FBloc->SetAvecRemplacement(true);
    EXPECT_EQ(FAbonne.Cles.size(), 3);
    FBloc->SetAvecRemplacement(false);
    EXPECT_EQ(FAbonne.Cles.last(), QStringLiteral("AVECREMPLA"));
    EXPECT_EQ(FPersistance->Commandes.size(), 2);
}

TEST_F(ParametresModificationTraduction, SuppressionEnvoyeeEtRejouee)
{
    FBloc->SetTraduction(QStringLiteral("Salle"), QStringLiteral("Local"));
    FBloc->SetTraduction(QStringLiteral("Classe"), QStringLiteral("Division"));
    auto autre = Creer<TParametresModificationTraduction>();
    autre->Initialiser();
    for (const auto& c : FPersistance->Commandes)
        EXPECT_TRUE(autre->TraiterCommandeModification(c.Identifiant, TPersistanceParametresFactice::Dictionnaire(c)));
    EXPECT_EQ(autre->Traductions().size(), 2u);

    FBloc->SetTraduction(QStringLiteral("Salle"), QString());
    ASSERT_EQ(FPersistance->Commandes.size(), 3);
    // The third command is the removal: it names the key and carries an empty text. Replayed, it
    // takes the second block from two entries to one.
    const auto d = TPersistanceParametresFactice::Dictionnaire(FPersistance->Commandes[2]);
    EXPECT_EQ(d.GetChaine(QStringLiteral("AClef")), QStringLiteral("Salle"));
    EXPECT_TRUE(d.GetChaine(QStringLiteral("ATraduction")).isEmpty());
    EXPECT_TRUE(autre->TraiterCommandeModification(1, d));
    EXPECT_EQ(autre->Traductions().size(), 1u);
    EXPECT_TRUE(autre->GetTraduction(QStringLiteral("Salle")).isEmpty());
}

TEST_F(ParametresModificationTraduction, AnnulationRendLeDictionnaire)
{
    // Set before the transaction opens, so the rollback must return to "Local" and not to an empty
    // dictionary.
    FBloc->SetTraduction(QStringLiteral("Salle"), QStringLiteral("Local"));
    FPersistance->EnTransaction = true;
    FBloc->SetTraduction(QStringLiteral("Salle"), QStringLiteral("Pièce"));
    FBloc->SetTraduction(QStringLiteral("Cours"), QStringLiteral("Séance"));
    FPersistance->AnnulerTransaction();
    EXPECT_EQ(FBloc->GetTraduction(QStringLiteral("Salle")), QStringLiteral("Local"));
    // "Cours" was added inside the transaction and must disappear with it.
    EXPECT_EQ(FBloc->Traductions().size(), 1u);
}

// Keys differing by case are two entries but one column name.
TEST_F(ParametresModificationTraduction, DescriptionSQLParClef)
{
    FBloc->SetTraduction(QStringLiteral("salle"), QStringLiteral("local"));
    FBloc->SetTraduction(QStringLiteral("Salle"), QStringLiteral("Local"));
    EXPECT_EQ(FBloc->Traductions().size(), 2u);
    const TDescriptionSQL d = DecrireEnSQL(*FBloc);
    EXPECT_EQ(d.Table, QStringLiteral("ORV_PARAM_BASES_MODIFTRADUC"));
    // One column for the switch and one per key. The trailing space in the prefixes below checks
    // that the column name ends there.
    ASSERT_EQ(d.Colonnes.size(), 3);
    EXPECT_TRUE(d.Colonnes[1].startsWith(QStringLiteral("SALLE ")));
    EXPECT_TRUE(d.Colonnes[2].startsWith(QStringLiteral("SALLE ")));
}
