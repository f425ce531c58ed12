#include "solver/placement/AnalyseEchec.h"

#include "domain/cours/Cours.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/testing/BaseSolveurEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class TEnvironnementAnalyseEssai : public TEnvironnementSolveurParDefaut
{
public:
    TypeDomaine DomaineTraitement() override { return Traitement; }
    bool FractionnerCoursFixes() override { return Fractionner; }
    TypeDomaine Traitement = DomainePlein;
    bool Fractionner = false;
};

class AnalyseEchecEssai : public ::testing::Test
{
protected:
    void SetUp() override { DefinirEnvironnementSolveur(&Environnement); }
    void TearDown() override { DefinirEnvironnementSolveur(nullptr); }

    uint32_t EnEchec(uint32_t ADuree, const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = F.CoursAPoser(ADuree, ASemaines, ARessources);
        F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::EnEchec; });
        return c;
    }
    TypeCours Lire(uint32_t ACours) const { return F.Base->XiCours()->Get(ACours); }
    uint32_t NbJours() const { return uint32_t(F.Base->ParametresTemps()->JoursOuvres().Count()); }

    test::TBaseFamillesEssai F;
    TEnvironnementAnalyseEssai Environnement;
};

TEST_F(AnalyseEchecEssai, LesLimitesHorairesDuProfesseurRendentLeCoursIrremediable)
{
    // 18 places of fixed courses in week 1; a course of 3 places does not fit under a daily
    // limit that gives fewer than 21 places a week, nor under a weekly limit of 18.
    const uint32_t parJour = (18 + NbJours() - 1) / NbJours();
    ASSERT_LT(parJour * NbJours(), 21u);
    const TypeDomaine s1 = test::TBaseFamillesEssai::Semaines(1, 1);
    for (int32_t j = 0; j < 6; ++j)
        F.CoursPose(test::TBaseFamillesEssai::Place(j % int32_t(NbJours()), 10 + 3 * (j / int32_t(NbJours()))), 3, s1,
                    {F.Prof});
    struct Cas
    {
        uint32_t MaxJour;
        uint32_t MaxHebdo;
        bool Irremediable;
        TypeRaisonEchec Raison;
    };
    const Cas cas[] = {
        {parJour, 0, true, TypeRaisonEchec::DebordementMHJ},
        {parJour, 18, true, TypeRaisonEchec::DebordementMHH},
        {0, 21, false, TypeRaisonEchec::Indetermine},
        {0, 0, false, TypeRaisonEchec::Indetermine},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << k.MaxJour << " " << k.MaxHebdo);
        F.ModifierRessource(F.Prof, [&](TypeRessource& r) {
            r.MaxHeuresJour = k.MaxJour;
            r.MaxHeuresHebdo = k.MaxHebdo;
        });
        const uint32_t c = EnEchec(3, s1, {F.Prof});
        EXPECT_EQ(AnalyserEchecCours(c), k.Irremediable);
        EXPECT_EQ(Lire(c).RaisonEchec, k.Raison);
        EXPECT_EQ(Lire(c).NumeroRessourceEchec, k.Irremediable ? F.Prof : 0u);
        F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::NonPlacable; });
    }
}

TEST_F(AnalyseEchecEssai, UneSemaineSansDepartPossibleDependDuFractionnementDesCoursFixes)
{
    const uint32_t c = EnEchec(2, test::TBaseFamillesEssai::Semaines(1, 10), {F.Prof});
    F.IndispoCours(c, 0, F.Base->ParametresTemps()->NONPLACE() - 1, test::TBaseFamillesEssai::Semaines(3, 3));
    Environnement.Fractionner = true;
    EXPECT_FALSE(AnalyserEchecCours(c));
    EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::Indetermine);
    Environnement.Fractionner = false;
    EXPECT_TRUE(AnalyserEchecCours(c));
    EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::TropDIndisponibilites);
    EXPECT_EQ(Lire(c).NumeroRessourceEchec, 0u);
}

TEST_F(AnalyseEchecEssai, SansSemaineATraiterLeCoursNEstPasAnalysable)
{
    const uint32_t c = EnEchec(2, test::TBaseFamillesEssai::Semaines(1, 10), {F.Prof});
    F.IndispoCours(c, 0, F.Base->ParametresTemps()->NONPLACE() - 1, DomainePlein);
    Environnement.Traitement = test::TBaseFamillesEssai::Semaines(20, 30);
    EXPECT_FALSE(AnalyserEchecCours(c));
    EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::Indetermine);
}

TEST_F(AnalyseEchecEssai, UnGroupeDeSallesNeDecideJamais)
{
    const TypeDomaine s1 = test::TBaseFamillesEssai::Semaines(1, 1);
    F.ModifierRessource(F.Labo, [](TypeRessource& r) { r.MaxHeuresHebdo = 1; });
    for (int32_t j = 0; j < 3; ++j)
        F.CoursPose(test::TBaseFamillesEssai::Place(j, 0), 3, s1, {F.Labo});
    const uint32_t c = EnEchec(3, s1, {F.Labo});
    EXPECT_FALSE(AnalyserEchecCours(c));
    EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::Indetermine);
}

} // namespace
} // namespace orv
