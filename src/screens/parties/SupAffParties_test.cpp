// The merged tables of the parts of promotions over a small base with the real services: lines
// merged by name (and code) without case, the check state of merged TDs, bold only with several
// promotions, differing head-counts, the creation filter with its confirmation, and deletions
// with their in-use checks and the items the service left.

#include "screens/parties/SupAffParties.h"

#include "business/services/Messages.h"
#include "business/testing/ServicesEssai.h"
#include "rules/ressources/ClientsMatieres.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/parties/testing/PartiesEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBasePartiesEssai;

// Keys shown as themselves, and the formatted ones with their arguments visible.
QHash<QString, QString> TraductionsParties()
{
    // Each key is its own translation, so the tests below compare messages with the bare keys and
    // stay independent of the real wording.
    QHash<QString, QString> t;
    for (const char* cle :
         {"SupAffPartiesSuppressionImpossible", "SupAffPartiesSuppressionImpossible2", "SupAffPartiesSuppressionImpossible3",
          "SupAffPartiesCertainesPartitionsOccupees", "SupAffPartiesCertainsTDsOccupes", "SupConstVoulez-vous_supprimer3",
          "SupAffPartiesVoulezVousSupprimerLesPartitionsSelec", "SupAffPartiesVoulezVousSupprimerLesTdsSelec",
          "EcrAffPartiesNonSupprimes"})
        t.insert(QString::fromLatin1(cle), QString::fromLatin1(cle));
    // The real creation questions carry a name and a number; these short forms keep both visible,
    // so "Partition Groupes : 2" proves which name and which count were passed.
    t.insert(QStringLiteral("EcrAffPartiesConfirmationCreationPartitionMultiSelection"), QStringLiteral("Partition %s : %d"));
    t.insert(QStringLiteral("EcrAffPartiesConfirmationCreationTDMultiSelection"), QStringLiteral("TD %s : %d"));
    return t;
}

// The fixture behind the tests here: translations, a small base and a context reading that base's
// world. gtest builds a new one for each test, so promotions, queued answers and recorded
// questions never pass from one test to the next.
class PartiesPromotions : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no expectation is compared
    // with untranslated texts.
    void SetUp() override { ASSERT_TRUE(Traductions.Charger(TraductionsParties())); }

    // Declaration order matters: Contexte keeps a reference to B.Monde, so B has to be built
    // before it and destroyed after it.
    test::TTraductionsEssai Traductions;
    TBasePartiesEssai B;
    TypeContexteParties Contexte{B.Monde};
};

// ---- the tables, one case a row

struct TCasTablesParties
{
    // Becomes the suffix of the gtest name, so it must be unique in the table and hold only
    // letters and digits.
    const char* Nom;
    // Builds the promotions (selected in that order) and checks the tables.
    std::function<void(TBasePartiesEssai&, TypeContexteParties&)> Verifier;
};

// Each row fills the base itself, and the lambdas capture nothing: what a row needs comes through
// its two parameters. Within a row the order of steps counts, since the selection is changed
// between expectations.
const TCasTablesParties KCasTablesParties[] = {
    {"PartitionsDeMemeNomSansCasse",
     [](TBasePartiesEssai& b, TypeContexteParties& c) {
         const uint32_t a = b.Promotion(QStringLiteral("6A")), bb = b.Promotion(QStringLiteral("6B"));
         const uint32_t ga = b.Partition(a, QStringLiteral("Groupe A"));
         b.Partition(bb, QStringLiteral("groupe a"));
         b.Partition(bb, QStringLiteral("Langues"));
         // The context asks the world for the selection at each call, so this assignment must come
         // before the filling.
         b.Monde.Promotions = {a, bb};
         c.RemplirTablePartitions();
         // Three partitions give two lines: "Groupe A" and "groupe a" share a key, "Langues"
         // stands alone. The merged line keeps the spelling of 6A, the first promotion selected.
         ASSERT_EQ(c.TablePartitions().size(), 2u);
         EXPECT_EQ(c.TablePartitions()[0].ValeurTri, QStringLiteral("Groupe A"));
         EXPECT_EQ(c.TablePartitions()[0].NumeroPartition, ga); // the earliest promotion's
         EXPECT_EQ(c.TablePartitions()[1].ValeurTri, QStringLiteral("Langues"));
         EXPECT_TRUE(c.PartitionDansToutesLesPromotions(QStringLiteral("GROUPE A")));
         // Only 6B has "Langues", so one of the two selected promotions lacks it.
         EXPECT_FALSE(c.PartitionDansToutesLesPromotions(QStringLiteral("Langues")));
         EXPECT_EQ(c.PartitionsDeNom(QStringLiteral("groupe A")).size(), 2u);
     }},
    {"TDCompteEtHorsDecompteMixte",
     [](TBasePartiesEssai& b, TypeContexteParties& c) {
         const uint32_t a = b.Promotion(QStringLiteral("6A"));
         const uint32_t p1 = b.Partition(a, QStringLiteral("Groupes")), p2 = b.Partition(a, QStringLiteral("Langues"));
         const uint32_t t1 = b.TD(p1, QStringLiteral("T1"), QStringLiteral("TD1"));
         // Same name and code as t1 apart from case, but the last argument puts it outside the
         // teaching hours. The pair therefore merges into one line whose members disagree.
         const uint32_t t2 = b.TD(p2, QStringLiteral("t1"), QStringLiteral("td1"), 0, true);
         b.TD(p2, QStringLiteral("T2"), QStringLiteral("TD2"), 0, true);
         b.Monde.Promotions = {a};
         // Three TDs give two lines: t1 (counted) with t2 (not counted) is Mixte, while T2, alone
         // on its line and not counted, is Coche.
         c.RemplirTableTD({p1, p2});
         ASSERT_EQ(c.TableTD().size(), 2u);
         EXPECT_EQ(c.TableTD()[0].PremiereRessource, t1);
         EXPECT_EQ(c.TableTD()[0].NumerosRessources.CopierVersTableau(), (std::vector<uint32_t>{t1, t2}));
         EXPECT_EQ(c.TableTD()[0].HorsEnseignement, TypeEtatCocheParties::Mixte);
         EXPECT_EQ(c.TableTD()[1].HorsEnseignement, TypeEtatCocheParties::Coche);
         // A partition alone: the line is not merged.
         c.RemplirTableTD({p1});
         // One line, not three: a filling replaces the former lines instead of adding to them.
         // Without t2 nothing disagrees, and t1 is counted, hence Decoche.
         ASSERT_EQ(c.TableTD().size(), 1u);
         EXPECT_EQ(c.TableTD()[0].HorsEnseignement, TypeEtatCocheParties::Decoche);
     }},
    {"UneSeulePromotionSansGras",
     [](TBasePartiesEssai& b, TypeContexteParties& c) {
         const uint32_t a = b.Promotion(QStringLiteral("6A")), bb = b.Promotion(QStringLiteral("6B"));
         b.Partition(a, QStringLiteral("Groupes"));
         b.Partition(bb, QStringLiteral("Groupes"));
         b.Option(a, QStringLiteral("LAT"), QStringLiteral("Latin"));
         b.Option(bb, QStringLiteral("LAT"), QStringLiteral("Latin"));
         // With one promotion selected the test would hold for every item it has, so bold would
         // tell nothing; the answer is false even though 6A has both items.
         b.Monde.Promotions = {a};
         EXPECT_FALSE(c.PartitionDansToutesLesPromotions(QStringLiteral("Groupes")));
         EXPECT_FALSE(c.OptionDansToutesLesPromotions(QStringLiteral("Latin"), QStringLiteral("LAT")));
         // The same context answers differently as soon as the selection changes, with no
         // refilling in between: these tests read the base, not the tables.
         b.Monde.Promotions = {a, bb};
         EXPECT_TRUE(c.PartitionDansToutesLesPromotions(QStringLiteral("Groupes")));
         EXPECT_TRUE(c.OptionDansToutesLesPromotions(QStringLiteral("latin"), QStringLiteral("lat")));
         c.RemplirTableOptions(b.Monde.Promotions);
         ASSERT_EQ(c.TableOptions().size(), 1u);
         // The single line stands for both Latin options, one from each promotion.
         EXPECT_EQ(c.TableOptions()[0].NumerosRessources.Count(), 2);
     }},
    {"EffectifsSaisisDifferents",
     [](TBasePartiesEssai& b, TypeContexteParties& c) {
         std::vector<uint32_t> promotions;
         // The head-counts are 10, 10 and 12, so that shortening the selection from the end goes
         // from differing values to equal ones.
         for (const auto& [nom, effectif] : {std::pair{"6A", 10u}, {"6B", 10u}, {"6C", 12u}}) {
             promotions.push_back(b.Promotion(QString::fromLatin1(nom)));
             b.Option(promotions.back(), QStringLiteral("LAT"), QStringLiteral("Latin"), effectif);
         }
         b.Monde.Promotions = promotions;
         EXPECT_EQ(c.OptionsDeNomEtCode(QStringLiteral("Latin"), QStringLiteral("LAT")).size(), 3u);
         EXPECT_TRUE(c.EffectifsSaisisOptionsDifferents(QStringLiteral("Latin"), QStringLiteral("LAT")));
         // Without 6C the values left are 10 and 10, which agree.
         b.Monde.Promotions.pop_back();
         EXPECT_FALSE(c.EffectifsSaisisOptionsDifferents(QStringLiteral("Latin"), QStringLiteral("LAT")));
         // A single option has nothing to differ from.
         b.Monde.Promotions.resize(1);
         EXPECT_FALSE(c.EffectifsSaisisOptionsDifferents(QStringLiteral("Latin"), QStringLiteral("LAT")));
     }},
};

// Joins the common fixture with the row parameter, so that the plain TEST_F cases can go on using
// PartiesPromotions without one.
class TablesParties : public PartiesPromotions, public ::testing::WithParamInterface<TCasTablesParties>
{
};

TEST_P(TablesParties, Cas)
{
    GetParam().Verifier(B, Contexte);
}

INSTANTIATE_TEST_SUITE_P(Cas, TablesParties, ::testing::ValuesIn(KCasTablesParties),
                         [](const ::testing::TestParamInfo<TCasTablesParties>& AInfo) {
                             // Names each case after its row, so a failure reads as
                             // Cas/TablesParties.Cas/TDCompteEtHorsDecompteMixte instead of ending
                             // in an index.
                             return std::string(AInfo.param.Nom);
                         });

// ---- creation filter

TEST_F(PartiesPromotions, CreationPartitionDemandeEtNeCreeQuePourLaTroisieme)
{
    const uint32_t a = B.Promotion(QStringLiteral("6A")), b = B.Promotion(QStringLiteral("6B")),
                   c = B.Promotion(QStringLiteral("6C"));
    B.Partition(a, QStringLiteral("Groupes"));
    B.Partition(b, QStringLiteral("groupes"));
    B.Monde.Promotions = {a, b, c};
    std::vector<uint32_t> restantes;

    // Queues a single No. The next call finds no answer left, and the fake world then lets the
    // question pass as a Yes.
    B.Monde.Reponses = {false};
    EXPECT_TRUE(Contexte.PromotionsSansPartition(QStringLiteral("Groupes"), B.Monde.Promotions, restantes));
    EXPECT_TRUE(restantes.empty()); // declined: nothing to create
    // The number counts the promotions that already have the partition (6A and 6B), not the one
    // still to be created.
    ASSERT_EQ(B.Monde.Questions, QStringList{QStringLiteral("Partition Groupes : 2")});

    EXPECT_TRUE(Contexte.PromotionsSansPartition(QStringLiteral("Groupes"), B.Monde.Promotions, restantes));
    // Only 6C is left, as 6B's "groupes" counts as the same name.
    EXPECT_EQ(restantes, std::vector<uint32_t>{c});
    ASSERT_TRUE(CreerPartitionPourClasses(*B.Base, QStringLiteral("Groupes"), restantes));
    EXPECT_EQ(Contexte.PartitionsDeNom(QStringLiteral("GROUPES")).size(), 3u);

    // Every promotion has it now: refused without a question.
    B.Monde.Questions.clear();
    // False means that no target is left at all, unlike the declined call above, which returned
    // true with an empty list. The caller needs both results to tell a name already used from a
    // change of mind.
    EXPECT_FALSE(Contexte.PromotionsSansPartition(QStringLiteral("Groupes"), B.Monde.Promotions, restantes));
    EXPECT_TRUE(B.Monde.Questions.isEmpty());
}

TEST_F(PartiesPromotions, CreationTDSurLesPartitionsQuiNeLOntPas)
{
    const uint32_t a = B.Promotion(QStringLiteral("6A")), b = B.Promotion(QStringLiteral("6B"));
    const uint32_t pa = B.Partition(a, QStringLiteral("Groupes")), pb = B.Partition(b, QStringLiteral("Groupes"));
    // The helper takes the code before the name, whereas the context's methods take the name
    // first; swapping them would make the match below fail.
    B.TD(pa, QStringLiteral("G1"), QStringLiteral("Gr 1"));
    std::vector<uint32_t> restantes;
    EXPECT_TRUE(Contexte.PartitionsSansTD(QStringLiteral("GR 1"), QStringLiteral("g1"), {pa, pb}, restantes));
    EXPECT_EQ(restantes, std::vector<uint32_t>{pb});
    EXPECT_EQ(B.Monde.Questions, QStringList{QStringLiteral("TD GR 1 : 1")});
    // Another code is another TD: no question.
    EXPECT_TRUE(Contexte.PartitionsSansTD(QStringLiteral("Gr 1"), QStringLiteral("G2"), {pa, pb}, restantes));
    // The list held pb from the previous call and now holds exactly pa and pb: the output is
    // replaced, not extended.
    EXPECT_EQ(restantes, (std::vector<uint32_t>{pa, pb}));
    EXPECT_EQ(B.Monde.Questions.size(), 1);
}

// A promotion of an older base has no options partition: it gets one before its options are
// made, instead of a creation that makes nothing.
TEST_F(PartiesPromotions, PartitionOptionsCreeeAuBesoin)
{
    const uint32_t a = B.Promotion(QStringLiteral("6A"));
    // Made as a bare class resource, without the options partition that the Promotion helper
    // provides; the next assertion checks that starting point.
    const uint32_t ancienne = B.Ressource(TypeGenreRessource::Classe, QStringLiteral("5A"));
    ASSERT_EQ(B.PartitionOptions(ancienne), 0u);
    B.Monde.Promotions = {a, ancienne};
    const std::vector<uint32_t> partitions = Contexte.PartitionsOptionsDesPromotions();
    ASSERT_NE(B.PartitionOptions(ancienne), 0u);
    // One partition for each promotion, in the order of the selection.
    EXPECT_EQ(partitions, (std::vector<uint32_t>{B.PartitionOptions(a), B.PartitionOptions(ancienne)}));
    EXPECT_EQ(Contexte.PartitionsOptionsDesPromotions(), partitions); // made once
}

// ---- deletions

TEST_F(PartiesPromotions, SuppressionPartitionsDontUneOccupee)
{
    std::vector<uint32_t> partitions;
    std::vector<uint32_t> tds;
    for (const char* nom : {"6A", "6B", "6C"}) {
        const uint32_t p = B.Promotion(QString::fromLatin1(nom));
        partitions.push_back(B.Partition(p, QStringLiteral("Groupes")));
        tds.push_back(B.TD(partitions.back(), QStringLiteral("G1"), QStringLiteral("G1")));
    }
    // Occupying a TD is enough to hold back the partition that contains it, here the one of 6B.
    B.Occuper(tds[1]);
    TEMPLATE_ENSEMBLE<uint32_t> ensemble;
    ensemble.AffecterValeurs(partitions);

    B.Monde.Reponses = {false};
    // Declining sends nothing, so the free partitions remain too.
    EXPECT_FALSE(Contexte.SupprimerPartitions(ensemble, false).Effectuee);
    EXPECT_TRUE(B.PartitionExiste(partitions[0]));

    const TypeBilanSuppressionParties bilan = Contexte.SupprimerPartitions(ensemble, false);
    EXPECT_TRUE(bilan.Effectuee);
    // The occupied partition still exists but is not listed: it was held back before the sending,
    // and the list names only items that were sent and survived.
    EXPECT_TRUE(bilan.NonSupprimes.empty());
    ASSERT_EQ(B.Monde.Questions.size(), 2);
    // The first question belongs to the declined call. When only some partitions are in use, the
    // note comes first and the question follows on the next line.
    EXPECT_EQ(B.Monde.Questions[1], QStringLiteral("SupAffPartiesCertainesPartitionsOccupees\nSupConstVoulez-vous_supprimer3 "
                                                   "SupAffPartiesVoulezVousSupprimerLesPartitionsSelec"));
    // Two calls but one wait: the declined one stops before it.
    EXPECT_EQ(B.Monde.Attentes, 1);
    EXPECT_FALSE(B.PartitionExiste(partitions[0]));
    EXPECT_TRUE(B.PartitionExiste(partitions[1]));
    EXPECT_FALSE(B.PartitionExiste(partitions[2]));
    EXPECT_TRUE(B.Monde.Messages.isEmpty());

    // Already confirmed by the promotions list: the note alone, as an alert.
    ensemble.AffecterValeurs({partitions[1]});
    // With its only partition in use there is nothing to send, so the result is not Effectuee even
    // though the confirmation was already given.
    EXPECT_FALSE(Contexte.SupprimerPartitions(ensemble, true).Effectuee);
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("SupAffPartiesSuppressionImpossible")});
}

TEST_F(PartiesPromotions, SuppressionTDsTousOccupes)
{
    const uint32_t a = B.Promotion(QStringLiteral("6A"));
    const uint32_t p = B.Partition(a, QStringLiteral("Groupes"));
    const uint32_t g1 = B.TD(p, QStringLiteral("G1"), QStringLiteral("G1")), g2 = B.TD(p, QStringLiteral("G2"), QStringLiteral("G2"));
    B.Occuper(g1);
    B.Occuper(g2);
    // When every TD is in use there is nothing to confirm, so an alert replaces the question.
    EXPECT_FALSE(Contexte.SupprimerTDs({g1, g2}).Effectuee);
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("SupAffPartiesSuppressionImpossible2")});
    EXPECT_TRUE(B.Monde.Questions.isEmpty());
    EXPECT_TRUE(B.Existe(g1));
    EXPECT_TRUE(B.Existe(g2));
}

TEST_F(PartiesPromotions, SuppressionTDsPartielleDemandeAvecLaNote)
{
    const uint32_t a = B.Promotion(QStringLiteral("6A"));
    const uint32_t p = B.Partition(a, QStringLiteral("Groupes"));
    const uint32_t g1 = B.TD(p, QStringLiteral("G1"), QStringLiteral("G1")), g2 = B.TD(p, QStringLiteral("G2"), QStringLiteral("G2"));
    B.Occuper(g1);
    const TypeBilanSuppressionParties bilan = Contexte.SupprimerTDs({g1, g2});
    EXPECT_TRUE(bilan.Effectuee);
    // One question covers both the note about g1 and the deletion of g2.
    EXPECT_EQ(B.Monde.Questions, QStringList{QStringLiteral("SupAffPartiesCertainsTDsOccupes")});
    EXPECT_TRUE(B.Existe(g1));
    EXPECT_FALSE(B.Existe(g2));
}

// A service that refuses leaves its items: the deletion names them once instead of letting them
// vanish from nobody's sight.
TEST_F(PartiesPromotions, SuppressionRefuseeParLeServiceNommee)
{
    const uint32_t a = B.Promotion(QStringLiteral("6A"));
    const uint32_t p = B.Partition(a, QStringLiteral("Groupes"));
    const uint32_t g1 = B.TD(p, QStringLiteral("G1"), QStringLiteral("Gr 1")), g2 = B.TD(p, QStringLiteral("G2"), QStringLiteral("Gr 2"));
    // A second set of services takes the place of the fixture's on the same base, and refuses the
    // two TDs listed in Refuses.
    test::TServicesEssai refus;
    refus.EnregistrerTout();
    refus.Attacher(B.Base);
    refus.Ressource->Refuses = {g1, g2};

    const TypeBilanSuppressionParties bilan = Contexte.SupprimerTDs({g1, g2});
    // Effectuee says that the deletion was confirmed and sent, not that it succeeded; NonSupprimes
    // carries the outcome.
    EXPECT_TRUE(bilan.Effectuee);
    EXPECT_EQ(bilan.NonSupprimes, (std::vector<uint32_t>{g1, g2}));
    Contexte.SignalerNonSupprimes(bilan, false);
    // The names, then the service's reason on its own line.
    ASSERT_EQ(B.Monde.Messages.size(), 1);
    EXPECT_EQ(B.Monde.Messages, QStringList{QStringLiteral("EcrAffPartiesNonSupprimes\nGr 1 (G1)\nGr 2 (G2)\r\n") +
                                           services::MsgModificationTableauPartielle()}); // the fake's account
    // Gives the base its usual services back before refus, a local, is destroyed at the end of the
    // test; the fixture's base outlives it.
    TSetupBaseXi::SetListeProxies(B.Base, &B.Liste);
}

} // namespace
} // namespace orv
