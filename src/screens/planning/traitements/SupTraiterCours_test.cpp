// The batch treatment of courses over the small test base: the protection refusal (and the
// batch that concerns no course), the summary after the count of changed courses, the sheet
// reloaded with the changed courses only, and the batch taken from the course list's selection
// with parents replaced by their children.
#include "screens/planning/traitements/SupTraiterCours.h"

#include "operations/fiche/FicheCours.h"
#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Fixture shared by the tests below. F and O are references into M, so M has to stay declared
// before them: members are initialised in declaration order. Traiter hands the batch two
// callbacks, one that records each course and answers whether it counts as changed, one that
// counts its calls in Apres.
class TraiterCoursEssai : public ::testing::Test
{
protected:
    // A fatal assertion here makes GoogleTest skip the test body, so no test runs on a world whose
    // Cles did not come up.
    void SetUp() override { ASSERT_TRUE(M.Cles); }

    // Runs the batch; the courses the operation saw, in order.
    std::vector<uint32_t> Traiter(const TOptionsTraiterCours& AOptions, const std::set<uint32_t>& AModifies,
                                  bool* AResultat = nullptr)
    {
        std::vector<uint32_t> vus;
        const bool r = TraiterCours(
            *F.Base, O.Contexte,
            [&](uint32_t c) {
                vus.push_back(c);
                // The answer drives the tally: with AModifies = {FrancaisB} and two courses on the
                // sheet, the summary reads 1 / 2.
                return AModifies.contains(c);
            },
            [&] { ++Apres; }, AOptions);
        if (AResultat)
            *AResultat = r;
        return vus;
    }

    test::TMondeOperationsCoursEssai M;
    test::TBaseEssaiRelations& F = M.Base;
    test::TOperationsCoursEssai& O = M.Ops;
    int Apres = 0;
};

TEST_F(TraiterCoursEssai, UneFicheVideAvecRefusDesProtegesNeFaitRienEtDitQuAucunCoursNEstConcerne)
{
    O.Fiche.Reinitialiser(DomainePlein);
    TOptionsTraiterCours o;
    o.DepuisFiche = true;
    o.Options = KTraiterCoursRefusProteges;
    // Starts true so that the false checked below can only come from the batch.
    bool r = true;
    EXPECT_TRUE(Traiter(o, {}, &r).empty());
    EXPECT_FALSE(r);
    EXPECT_EQ(Apres, 0);
    // Fatal, since the next line indexes the list.
    ASSERT_EQ(O.Dialogues.Textes.size(), 1);
    EXPECT_EQ(O.Dialogues.Textes[0], QStringLiteral("I:Aucun cours n'est concerné par cette opération."));
    EXPECT_TRUE(O.Ecrans.Appels.isEmpty());
}

TEST_F(TraiterCoursEssai, UneFicheDeCoursTousProtegesEstRefusee)
{
    O.Fiche.Reinitialiser(DomainePlein);
    O.Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    // Set by hand to the number of courses on the sheet, 2 of 2, which is the case refused
    // outright.
    O.Fiche.NbCoursProteges = 2;
    TOptionsTraiterCours o;
    o.DepuisFiche = true;
    o.Options = KTraiterCoursRefusProteges;
    EXPECT_TRUE(Traiter(o, {}).empty());
    ASSERT_EQ(O.Dialogues.Textes.size(), 1);
    EXPECT_TRUE(O.Dialogues.Textes[0].contains(QStringLiteral("protégés"))) << O.Dialogues.Textes[0].toStdString();
}

TEST_F(TraiterCoursEssai, LeBilanSelonLeNombreDeCoursModifies)
{
    struct Cas
    {
        const char* Nom;
        std::set<uint32_t> Modifies;
        QStringList Attendus;
    };
    const std::vector<Cas> cas{
        {"tous modifiés: aucune boîte", {F.MathsA, F.FrancaisB}, {}},
        {"aucun modifié: sans chiffres", {}, {QStringLiteral("I:SupAffCoursAucunCoursEtreModifie")}},
        {"un sur deux", {F.FrancaisB}, {QStringLiteral("I:SupAffCoursCoursModifies (1 / 2).")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases share one fixture, so messages left by the previous case would be compared
        // with this one's.
        O.Dialogues.Textes.clear();
        O.Fiche.Reinitialiser(DomainePlein);
        O.Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
        TOptionsTraiterCours o;
        o.DepuisFiche = o.AvecBilan = true;
        const std::vector<uint32_t> vus = Traiter(o, c.Modifies);
        EXPECT_EQ(vus.size(), 2u);
        EXPECT_EQ(O.Dialogues.Textes, c.Attendus);
        // The sheet keeps its courses whatever was changed.
        EXPECT_EQ(O.Fiche.Cours, (std::set<uint32_t>{F.MathsA, F.FrancaisB}));
    }
}

TEST_F(TraiterCoursEssai, SeulementModifiesSansModificationVideLaFiche)
{
    O.Fiche.Reinitialiser(DomainePlein);
    O.Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    TOptionsTraiterCours o;
    o.DepuisFiche = o.SeulementModifies = o.AvecProgression = true;
    EXPECT_EQ(Traiter(o, {}).size(), 2u);
    // The closing callback runs once for the batch, even though neither course was changed.
    EXPECT_EQ(Apres, 1);
    EXPECT_TRUE(O.Fiche.Cours.empty());
    EXPECT_TRUE(O.Ecrans.Appels.contains(QStringLiteral("Patience(2)")));
    EXPECT_EQ(O.Ecrans.Appels.last(), QStringLiteral("Actualiser"));

    // The first run emptied the sheet, so it is filled again; with one course of two changed, only
    // that one stays.
    O.Fiche.Reinitialiser(DomainePlein);
    O.Fiche.AjouterLesCours({F.MathsA, F.FrancaisB});
    (void)Traiter(o, {F.FrancaisB});
    EXPECT_EQ(O.Fiche.Cours, std::set<uint32_t>{F.FrancaisB});
}

TEST_F(TraiterCoursEssai, LaSelectionDeLaListeDonneLesFilsDesPeres)
{
    O.Ecrans.Selection = {F.EPSPere, F.MathsA};
    TOptionsTraiterCours o;
    o.DepuisListe = true;
    std::vector<uint32_t> attendus{F.EPSFils1, F.EPSFils2, F.MathsA};
    // The vectors are compared element by element, so the batch must hand the courses in ascending
    // order, without the parent.
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Traiter(o, {}), attendus);
}

TEST_F(TraiterCoursEssai, SansFicheNiListeToutLaBaseEnOrdreDeCreation)
{
    TOptionsTraiterCours o;
    const std::vector<uint32_t> vus = Traiter(o, {});
    EXPECT_TRUE(std::is_sorted(vus.begin(), vus.end()));
    EXPECT_NE(std::find(vus.begin(), vus.end(), F.Impose), vus.end());
    // Without a sheet or a list the parent itself is treated, whereas a list selection replaces it
    // by its children.
    EXPECT_NE(std::find(vus.begin(), vus.end(), F.EPSPere), vus.end());
}

} // namespace
} // namespace orv
