/*
 * Checks the teacher-status block through its defaults, its edit commands and its SQL description,
 * then the behaviour a block inherits from TParametresBaseOV when it describes no table. The
 * command test makes a full trip: a setter on one block records a command in a fake persistence,
 * and that command is replayed on a second block, which must end with the same value. DecrireEnSQL
 * gives the table, columns and values as text for comparison.
 */
#include "domain/parametres/ParametresStatutProfesseur.h"

#include "domain/testing/ParametresEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;
using namespace orv::test;

TEST(ParametresStatutProfesseur, ValeursParDefaut)
{
    Possede<TParametresStatutProfesseur> b(Creer<TParametresStatutProfesseur>());
    // Two fields are moved off their defaults first; otherwise the member initialisers alone would
    // satisfy the checks and Initialiser would go untested.
    b->FNbMoisParDefaut = 1;
    b->FAncienApportEnAnnuel = false;
    b->Initialiser();
    EXPECT_EQ(b->NbMoisParDefaut(), 12);
    EXPECT_EQ(b->T3MinParDefaut(), 18450);
    EXPECT_EQ(b->CycleT1(), 3);
    EXPECT_EQ(b->SeuilHSS(), 3500);
    EXPECT_EQ(b->MaxHSS(), 300);
    EXPECT_EQ(b->SeuilHSA(), 143500);
    EXPECT_EQ(b->MaxHSA(), 13000);
    EXPECT_TRUE(b->AncienApportEnAnnuel());
    EXPECT_EQ(b->AncienApportParDefautProfesseur(), 0);
}

TEST(ParametresStatutProfesseur, ModificationsEnvoyeesEtRejouees)
{
    using B = TParametresStatutProfesseur;
    // One row per setter: the identifier its command must carry, the setter, and the getter that
    // reads the same field. std::function accepts the member pointers and takes the block as first
    // argument.
    struct Cas
    {
        int32_t Identifiant;
        std::function<void(B&, int32_t)> Modifier;
        std::function<int32_t(const B&)> Lire;
    };
    // Identifiers are written as plain numbers rather than through the enum, so renumbering the
    // enum makes this test fail.
    const Cas cas[] = {
        {2, &B::SetNbMoisParDefaut, &B::NbMoisParDefaut}, {3, &B::SetT3MinParDefaut, &B::T3MinParDefaut},
        {4, &B::SetCycleT1, &B::CycleT1},                 {5, &B::SetSeuilHSS, &B::SeuilHSS},
        {6, &B::SetMaxHSS, &B::MaxHSS},                   {7, &B::SetSeuilHSA, &B::SeuilHSA},
        {8, &B::SetMaxHSA, &B::MaxHSA},
    };
    Possede<B> bloc(Creer<B>());
    bloc->Initialiser();
    auto* persistance = LierPersistanceFactice(*bloc);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Identifiant);
        // Emptied for each row, so that the size check below counts the commands of this setter
        // alone.
        persistance->Commandes.clear();
        // The held value sends nothing.
        c.Modifier(*bloc, c.Lire(*bloc));
        EXPECT_TRUE(persistance->Commandes.isEmpty());

        // 4242 differs from all seven defaults, so each setter sees a real change and must send
        // exactly one command.
        c.Modifier(*bloc, 4242);
        EXPECT_EQ(c.Lire(*bloc), 4242);
        ASSERT_EQ(persistance->Commandes.size(), 1);
        EXPECT_EQ(persistance->Commandes.at(0).Identifiant, c.Identifiant);

        // A fresh block still holds the default, so reading 4242 from it proves that the replayed
        // command did the work.
        Possede<B> autre(Creer<B>());
        autre->Initialiser();
        EXPECT_TRUE(autre->TraiterCommandeModification(c.Identifiant,
                                           TPersistanceParametresFactice::Dictionnaire(persistance->Commandes.at(0))));
        EXPECT_EQ(c.Lire(*autre), 4242);
    }
    // Identifiers 0, 1 and 9 belong to no setter of this block.
    Possede<B> autre(Creer<B>());
    autre->Initialiser();
    TDictionnaireParametres d;
    // The value 1 differs from both defaults checked below, so a command applied by mistake to
    // either field would show.
    d.AjouterParametres({TParametresBase::MakeInteger(1, QString())});
    for (int32_t id : {0, 1, 9})
        EXPECT_FALSE(autre->TraiterCommandeModification(id, d));
    EXPECT_EQ(autre->NbMoisParDefaut(), 12);
    EXPECT_EQ(autre->MaxHSA(), 13000);
    // The fake persistence is detached while the block is still alive.
    bloc->SetPersistanceParametresBase(nullptr);
}

TEST(ParametresStatutProfesseur, StructureSQL)
{
    Possede<TParametresStatutProfesseur> b(Creer<TParametresStatutProfesseur>());
    b->Initialiser();
    const TDescriptionSQL d = DecrireEnSQL(*b);
    EXPECT_EQ(d.Table, QStringLiteral("ORV_PARAM_BASES_STATUTENS"));
    // List equality also checks the order, which must follow ColonnesStatutEns.
    EXPECT_EQ(d.Colonnes,
              (QStringList{QStringLiteral("NBMOISPARDEFAUT INTEGER"), QStringLiteral("T3MIN INTEGER"),
                           QStringLiteral("CYCLET1 INTEGER"), QStringLiteral("SEUILHSS INTEGER"),
                           QStringLiteral("MAXHSS INTEGER"), QStringLiteral("SEUILHSA INTEGER"),
                           QStringLiteral("MAXHSA INTEGER")}));
    // Seven distinct values: swapping two entries of the value array would pair a column with the
    // wrong number and fail here.
    EXPECT_EQ(d.Valeurs,
              (QStringList{QStringLiteral("NBMOISPARDEFAUT=12"), QStringLiteral("T3MIN=18450"),
                           QStringLiteral("CYCLET1=3"), QStringLiteral("SEUILHSS=3500"), QStringLiteral("MAXHSS=300"),
                           QStringLiteral("SEUILHSA=143500"), QStringLiteral("MAXHSA=13000")}));
}

TEST(ParametresBaseOV, SansTableSQLParDefaut)
{
    // A block that describes nothing is left out of the export.
    class TBlocSansSQL : public TParametresBaseOV
    {
    public:
        void Initialiser() override {}
        bool TraiterCommandeModification(int32_t, const TDictionnaireParametres&) override { return false; }
    };
    // TBlocSansSQL overrides neither structure method, so the inherited answers are what is
    // tested.
    Possede<TBlocSansSQL> b(Creer<TBlocSansSQL>());
    EXPECT_TRUE(DecrireEnSQL(*b).Table.isEmpty());
    // The record count stays 1 even without a table; the empty table name is what marks the block
    // as having nothing to export.
    EXPECT_EQ(b->NombreEnregistrements(), 1);
    // The block is first converted to IGestionStructureParam, then to IInterface, so the query
    // starts from that interface.
    EXPECT_TRUE(Supports<IGestionStructureParam>(static_cast<IInterface*>(static_cast<IGestionStructureParam*>(b.get()))));
}
