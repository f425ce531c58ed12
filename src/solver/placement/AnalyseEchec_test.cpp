#include "solver/placement/AnalyseEchec.h"

#include "domain/cours/Cours.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "solver/placement/EnvironnementSolveur.h"
#include "solver/placement/RessourcesConcernees.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/tables/RelationMatieres.h"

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
    void TearDown() override
    {
        DefinirEnvironnementSolveur(nullptr);
        LibererTableRessourcesConcernees();
    }

    uint32_t EnEchec(uint32_t ADuree, const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = F.CoursAPoser(ADuree, ASemaines, ARessources);
        F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::EnEchec; });
        return c;
    }
    TypeCours Lire(uint32_t ACours) const { return F.Base->XiCours()->Get(ACours); }
    uint32_t NbJours() const { return uint32_t(F.Base->ParametresTemps()->JoursOuvres().Count()); }
    uint32_t PPS() const { return F.Base->ParametresTemps()->PlacesParSemaine(); }
    // Fixed courses of the resource in week 1 over APlaces places from ADebut, 10 places each
    // (two a day), the last one shorter.
    void Remplir(uint32_t ARessource, uint32_t ADebut, uint32_t APlaces)
    {
        for (uint32_t p = ADebut; p < ADebut + APlaces; p += 10)
            F.CoursPose(p, std::min(10u, ADebut + APlaces - p), test::TBaseFamillesEssai::Semaines(1, 1), {ARessource});
    }
    // A subject linked with itself: its courses count as the same day's linked subject.
    uint32_t MatiereLiee()
    {
        const uint32_t m = F.Matiere(QStringLiteral("Maths"));
        TypeRelationMatieres r;
        F.Base->XiRelationMatieres()->InitialiserArticle(r);
        r.NumeroMatiere1 = m;
        r.NumeroMatiere2 = m;
        F.Base->XiRelationMatieres()->CreerCS(r);
        return m;
    }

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
    const uint32_t groupe = F.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Langues"));
    F.Relier(groupe, F.TD1);
    const TypeDomaine s1 = test::TBaseFamillesEssai::Semaines(1, 1);
    // A room standing for two rooms, a group of students: over their hour limit and with the
    // week full, they still decide nothing.
    for (uint32_t ressource : {F.Labo, groupe}) {
        SCOPED_TRACE(ressource);
        F.ModifierRessource(ressource, [](TypeRessource& r) { r.MaxHeuresHebdo = 1; });
        for (int32_t j = 0; j < 3; ++j)
            F.CoursPose(test::TBaseFamillesEssai::Place(j, 0), 3, s1, {ressource});
        Remplir(ressource, 60, PPS() - 60);
        const uint32_t c = EnEchec(3, s1, {ressource});
        EXPECT_FALSE(AnalyserEchecCours(c));
        EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::Indetermine);
        F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::NonPlacable; });
    }
}

// TD1 and TD2 each fill about half the week with fixed courses. Linked, they share their
// students, so together they leave no room for the course; unlinked, they may run in parallel
// and each alone leaves room. The same with the class's weekly hour limit. The class's own
// courses always count for its parts.
struct TypeCasPartiesAnalyse
{
    const char* Nom;
    bool SurLaClasse; // the course is the class's, else TD1's
    bool Lien;
    bool SecondeEstLaClasse; // the second half is filled by the class, else by TD2
    uint32_t MaxHebdoClasse;
    uint32_t PlacesTD1, PlacesTD2; // 0: half the week, one place less for TD2
    bool Irremediable;
    TypeRaisonEchec Raison;
};

std::ostream& operator<<(std::ostream& AFlux, const TypeCasPartiesAnalyse& ACas)
{
    return AFlux << ACas.Nom;
}

class AnalyseEchecPartiesEssai : public AnalyseEchecEssai, public testing::WithParamInterface<TypeCasPartiesAnalyse>
{
};

TEST_P(AnalyseEchecPartiesEssai, LesPartiesLieesAdditionnentLeursCours)
{
    const TypeCasPartiesAnalyse& k = GetParam();
    const uint32_t td1 = k.PlacesTD1 != 0 ? k.PlacesTD1 : PPS() / 2;
    const uint32_t td2 = k.PlacesTD2 != 0 ? k.PlacesTD2 : PPS() / 2 - 1;
    if (k.Lien)
        F.LienPartie(F.TD1, F.TD2);
    F.ModifierRessource(F.Classe, [&](TypeRessource& r) { r.MaxHeuresHebdo = k.MaxHebdoClasse; });
    Remplir(F.TD1, 0, td1);
    Remplir(k.SecondeEstLaClasse ? F.Classe : F.TD2, td1, td2);
    const uint32_t q = k.SurLaClasse ? F.Classe : F.TD1;
    const uint32_t c = EnEchec(2, test::TBaseFamillesEssai::Semaines(1, 1), {q});
    EXPECT_EQ(AnalyserEchecCours(c), k.Irremediable);
    EXPECT_EQ(Lire(c).RaisonEchec, k.Raison);
    EXPECT_EQ(Lire(c).NumeroRessourceEchec, k.Irremediable ? q : 0u);
    EXPECT_EQ(TableRessourcesConcernees(), nullptr);
}

constexpr TypeRaisonEchec PasDePlaceAnalyse = TypeRaisonEchec::PasAssezPlacesDisponibles;
constexpr TypeRaisonEchec AucuneRaisonAnalyse = TypeRaisonEchec::Indetermine;

INSTANTIATE_TEST_SUITE_P(
    Cas, AnalyseEchecPartiesEssai,
    testing::Values(
        TypeCasPartiesAnalyse{"TD1 lie", false, true, false, 0, 0, 0, true, PasDePlaceAnalyse},
        TypeCasPartiesAnalyse{"TD1 non lie", false, false, false, 0, 0, 0, false, AucuneRaisonAnalyse},
        TypeCasPartiesAnalyse{"classe, parties liees", true, true, false, 0, 0, 0, true, PasDePlaceAnalyse},
        TypeCasPartiesAnalyse{"classe, parties non liees", true, false, false, 0, 0, 0, false, AucuneRaisonAnalyse},
        TypeCasPartiesAnalyse{"limite de la classe, parties liees", true, true, false, 70, 40, 30, true,
                              TypeRaisonEchec::DebordementMHH},
        TypeCasPartiesAnalyse{"limite de la classe, parties non liees", true, false, false, 70, 40, 30, false,
                              AucuneRaisonAnalyse},
        TypeCasPartiesAnalyse{"limite de la classe, place pour le cours", true, true, false, 72, 40, 30, false,
                              AucuneRaisonAnalyse},
        TypeCasPartiesAnalyse{"TD1 et sa classe", false, false, true, 0, 0, 0, true, PasDePlaceAnalyse}));

} // namespace
} // namespace orv
