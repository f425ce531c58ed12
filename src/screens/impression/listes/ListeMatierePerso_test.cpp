// The lists of the personalised subjects print over a context answered in code: promotions A and
// B, subjects Maths (A calls it Algèbre, B Calcul), Histoire (both call it Histoire-Géo), Anglais
// (none personalised, only A has courses in it), Latin (only B names it Langues anciennes, no
// course at all) and Chimie (hidden by the user's filtering): "XXX" where the promotions
// disagree, the subjects kept by the two options, the heading's names and continuation text, and
// the options saved with the print.

#include "screens/impression/listes/ListeMatierePerso.h"

#include "core/proprietes/Proprietes.h"
#include "screens/impression/listes/OptionsMatierePerso.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace orv {

namespace {

constexpr uint32_t KPromoA = 10, KPromoB = 11, KPromoDisparue = 12;
constexpr uint32_t KMpMaths = 1, KMpHistoire = 2, KMpAnglais = 3, KMpLatin = 4, KMpChimie = 5;
constexpr uint32_t KMpAlgebre = 21, KMpCalcul = 22, KMpHistoireGeo = 23, KMpLanguesAnciennes = 24;

struct ListeMatierePersoEssai : ::testing::Test
{
    ListeMatierePersoEssai()
    {
        Contexte.MatieresOrdonnees = [] { return std::vector<uint32_t>{KMpMaths, KMpHistoire, KMpAnglais, KMpLatin, KMpChimie}; };
        Contexte.MatiereVisible = [](uint32_t M) { return M != KMpChimie; };
        Contexte.ACoursDansMatiere = [](uint32_t P, uint32_t M) {
            return M == KMpMaths || M == KMpHistoire || (M == KMpAnglais && P == KPromoA);
        };
        Contexte.MatierePerso = [this](uint32_t P, uint32_t M) {
            const auto it = Perso.find({P, M});
            return it == Perso.end() ? 0u : it->second;
        };
        Contexte.NomPromotion = [](uint32_t P) {
            return P == KPromoA ? QStringLiteral("2nde A") : P == KPromoB ? QStringLiteral("2nde B") : QString();
        };
        Contexte.NomDocument = [](uint32_t P) { return QStringLiteral("Promotion %1").arg(P); };
    }

    std::map<std::pair<uint32_t, uint32_t>, uint32_t> Perso{{{KPromoA, KMpMaths}, KMpAlgebre},
                                                            {{KPromoB, KMpMaths}, KMpCalcul},
                                                            {{KPromoA, KMpHistoire}, KMpHistoireGeo},
                                                            {{KPromoB, KMpHistoire}, KMpHistoireGeo},
                                                            {{KPromoB, KMpLatin}, KMpLanguesAnciennes}};
    TContexteMatieresPerso Contexte;
    TOptionsMatierePerso Options;
};

using TLignesMatierePerso = std::vector<std::pair<uint32_t, int64_t>>;

TLignesMatierePerso LignesMatierePerso(const TListeMatierePerso& AListe)
{
    TLignesMatierePerso r;
    for (size_t i = 0; i < AListe.ListeMatieres().size(); ++i)
        r.emplace_back(AListe.ListeMatieres()[i], AListe.ListeMatieresPerso()[i]);
    return r;
}

} // namespace

TEST_F(ListeMatierePersoEssai, SubjectsAndTheirPersonalisedSubjectByOptions)
{
    const struct
    {
        const char* Nom;
        std::vector<uint32_t> Promotions;
        bool UniquementPerso;
        bool DesDiplomes;
        TLignesMatierePerso Attendu;
    } cas[] = {
        // KPromoA and KPromoB disagree on KMpMaths, and on KMpLatin (KPromoB names it, KPromoA does not).
        {"common list", {KPromoA, KPromoB}, false, false,
         {{KMpMaths, MatierePersoDisputee}, {KMpHistoire, KMpHistoireGeo}, {KMpAnglais, 0}, {KMpLatin, MatierePersoDisputee}}},
        {"A alone", {KPromoA}, false, false, {{KMpMaths, KMpAlgebre}, {KMpHistoire, KMpHistoireGeo}, {KMpAnglais, 0}, {KMpLatin, 0}}},
        {"B alone", {KPromoB}, false, false, {{KMpMaths, KMpCalcul}, {KMpHistoire, KMpHistoireGeo}, {KMpAnglais, 0}, {KMpLatin, KMpLanguesAnciennes}}},
        // KPromoA disputed subject stays, one without any goes.
        {"only personalised", {KPromoA, KPromoB}, true, false,
         {{KMpMaths, MatierePersoDisputee}, {KMpHistoire, KMpHistoireGeo}, {KMpLatin, MatierePersoDisputee}}},
        {"only personalised, A alone", {KPromoA}, true, false, {{KMpMaths, KMpAlgebre}, {KMpHistoire, KMpHistoireGeo}}},
        // KMpLatin has no course; only KPromoA has a say on KMpAnglais.
        {"only the promotions' subjects", {KPromoA, KPromoB}, false, true,
         {{KMpMaths, MatierePersoDisputee}, {KMpHistoire, KMpHistoireGeo}, {KMpAnglais, 0}}},
        {"only the promotions' subjects, B alone", {KPromoB}, false, true, {{KMpMaths, KMpCalcul}, {KMpHistoire, KMpHistoireGeo}}},
        {"no promotion", {}, false, true, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Options.FUniquementMatieresPerso = c.UniquementPerso;
        Options.FUniquementMatieresDesDiplomes = c.DesDiplomes;
        const TListeMatierePerso liste(c.Promotions, false, Options, Contexte);
        EXPECT_EQ(LignesMatierePerso(liste), c.Attendu);
        EXPECT_EQ(liste.NombreElementsVertical, int32_t(c.Attendu.size()));
    }
}

TEST_F(ListeMatierePersoEssai, TheWalkGivesEachLineThenStops)
{
    TListeMatierePerso liste({KPromoA, KPromoB}, true, Options, Contexte);
    EXPECT_EQ(liste.PositionnementBloc, impActionForcerUtilisationTotalBloc);
    EXPECT_EQ(TListeMatierePerso({KPromoA}, false, Options, Contexte).PositionnementBloc, impActionForcerAGauche);
    liste.InitialiserParcours(0, 0);
    uint32_t matiere = 0;
    int64_t perso = 0;
    ASSERT_TRUE(liste.AccederLigneCourante(matiere, perso));
    EXPECT_EQ(matiere, KMpMaths);
    EXPECT_EQ(perso, MatierePersoDisputee);
    EXPECT_EQ(liste.StrRessourcesEnChaine(), QStringLiteral("2nde A, 2nde B"));
    liste.AvancerVertical();
    ASSERT_TRUE(liste.AccederLigneCourante(matiere, perso));
    EXPECT_EQ(matiere, KMpHistoire);
    // KPromoA list continued: its heading says so.
    EXPECT_EQ(liste.StrRessourcesEnChaine(), QStringLiteral("2nde A, 2nde B (suite)"));
    for (int i = 0; i < 3; ++i)
        liste.AvancerVertical();
    EXPECT_FALSE(liste.AccederLigneCourante(matiere, perso));
}

TEST_F(ListeMatierePersoEssai, NamesAndDocuments)
{
    const TListeMatierePerso tous({KPromoA, KPromoDisparue, KPromoB}, false, Options, Contexte);
    // KPromoA promotion gone is not named.
    EXPECT_EQ(tous.StrRessourcesEnChaine(), QStringLiteral("2nde A, 2nde B"));
    EXPECT_EQ(tous.GetNomDocument(), QStringLiteral("Promotion 10"));
    EXPECT_TRUE(tous.ListeDeDocumentIdentique(TListeMatierePerso({KPromoA, KPromoDisparue, KPromoB}, true, Options, Contexte)));
    EXPECT_FALSE(tous.ListeDeDocumentIdentique(TListeMatierePerso({KPromoB, KPromoDisparue, KPromoA}, false, Options, Contexte)));
    EXPECT_FALSE(tous.ListeDeDocumentIdentique(TListe(3)));
    EXPECT_TRUE(TListeMatierePerso({}, false, Options, Contexte).GetNomDocument().isEmpty());
}

TEST(OptionsMatierePerso, SavedWithThePrintButTheUsersSetting)
{
    TOptionsMatierePerso lues;
    TProprietes vides;
    lues.LireProps(vides);
    EXPECT_FALSE(lues.FUneListeParDiplome);
    EXPECT_FALSE(lues.FUniquementMatieresPerso);

    TOptionsMatierePerso ecrites;
    ecrites.FUneListeParDiplome = true;
    ecrites.FUniquementMatieresPerso = true;
    ecrites.FUniquementMatieresDesDiplomes = true;
    TProprietes reglages;
    ecrites.EcrireProps(reglages);
    lues.LireProps(reglages);
    EXPECT_TRUE(lues.FUneListeParDiplome);
    EXPECT_TRUE(lues.FUniquementMatieresPerso);
    EXPECT_FALSE(lues.FUniquementMatieresDesDiplomes) << "the user's setting is not saved with the print";
}

} // namespace orv
