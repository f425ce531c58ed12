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
        EXPECT_EQ(AnalyserEchecCours(*F.Base, c), k.Irremediable);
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
    EXPECT_FALSE(AnalyserEchecCours(*F.Base, c));
    EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::Indetermine);
    Environnement.Fractionner = false;
    EXPECT_TRUE(AnalyserEchecCours(*F.Base, c));
    EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::TropDIndisponibilites);
    EXPECT_EQ(Lire(c).NumeroRessourceEchec, 0u);
}

TEST_F(AnalyseEchecEssai, SansSemaineATraiterLeCoursNEstPasAnalysable)
{
    const uint32_t c = EnEchec(2, test::TBaseFamillesEssai::Semaines(1, 10), {F.Prof});
    F.IndispoCours(c, 0, F.Base->ParametresTemps()->NONPLACE() - 1, DomainePlein);
    Environnement.Traitement = test::TBaseFamillesEssai::Semaines(20, 30);
    EXPECT_FALSE(AnalyserEchecCours(*F.Base, c));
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
        EXPECT_FALSE(AnalyserEchecCours(*F.Base, c));
        EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::Indetermine);
        F.ModifierCours(c, [](TypeCours& x) { x.Etat = TypeEtatCours::NonPlacable; });
    }
}

TEST_F(AnalyseEchecEssai, UneSalleDeLaClasseNeCompteQuePourElleMeme)
{
    // A class made after a room and linked to it: the room's courses fill the week, the class
    // has none of its own.
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6B"));
    F.Relier(classe, F.Salle);
    Remplir(F.Salle, 0, PPS() - 1);
    const uint32_t c = EnEchec(2, test::TBaseFamillesEssai::Semaines(1, 1), {classe});
    EXPECT_FALSE(AnalyserEchecCours(*F.Base, c));
    EXPECT_EQ(Lire(c).RaisonEchec, TypeRaisonEchec::Indetermine);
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

template <class T>
class AnalyseEchecCasEssai : public AnalyseEchecEssai, public testing::WithParamInterface<T>
{
};

using AnalyseEchecPartiesEssai = AnalyseEchecCasEssai<TypeCasPartiesAnalyse>;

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
    EXPECT_EQ(AnalyserEchecCours(*F.Base, c), k.Irremediable);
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

TEST_F(AnalyseEchecEssai, LesCoursMobilesDesPartiesLieesSAdditionnentSousLaLimiteDeLaClasse)
{
    // Under a weekly limit of 20 places, the class's course of 2 places and one mobile course of
    // 10 places in each part that must take week 1: linked parts need 22 places, unlinked ones
    // may run in parallel and need 12.
    const TypeDomaine s1 = test::TBaseFamillesEssai::Semaines(1, 1);
    for (bool lien : {false, true}) {
        SCOPED_TRACE(lien);
        if (lien)
            F.LienPartie(F.TD1, F.TD2);
        F.ModifierRessource(F.Classe, [](TypeRessource& r) { r.MaxHeuresHebdo = 20; });
        for (uint32_t td : {F.TD1, F.TD2})
            F.ModifierCours(F.CoursPose(td == F.TD1 ? 0 : 40, 10, s1, {td}), [](TypeCours& x) {
                x.CoursMobile = true;
                x.NombreSemaines = 1;
            });
        const uint32_t c = EnEchec(2, s1, {F.Classe});
        EXPECT_EQ(AnalyserEchecCours(*F.Base, c), lien);
        EXPECT_EQ(Lire(c).RaisonEchec, lien ? TypeRaisonEchec::DebordementMHH : TypeRaisonEchec::Indetermine);
        // The next round starts from courses that no longer count.
        for (uint32_t n : F.Base->XiCours()->NumerosArticles())
            F.ModifierCours(n, [](TypeCours& x) { x.Etat = TypeEtatCours::NonPlacable; });
    }
}

// A day where the class is unavailable for so long that no course of the shortest duration
// fits beside it counts as a day already holding a course of a linked subject; with linked
// courses on every other day, the course has no day left. A day counts once a week.
struct TypeCasMatiereLieeAnalyse
{
    const char* Nom;
    bool SurTD1;          // the course and the linked courses are TD1's, else the class's
    bool Indispo;
    uint32_t FinIndispo;  // the class is unavailable on places 0 to FinIndispo of one day
    uint32_t JourIndispo; // that day (the linked courses are on the days 1 to NbJours - 1)
    bool Irremediable;
};

std::ostream& operator<<(std::ostream& AFlux, const TypeCasMatiereLieeAnalyse& ACas)
{
    return AFlux << ACas.Nom;
}

using AnalyseEchecMatiereLieeEssai = AnalyseEchecCasEssai<TypeCasMatiereLieeAnalyse>;

TEST_P(AnalyseEchecMatiereLieeEssai, UneJourneeIndisponibleDeLaClasseCompteCommeUnJourDeMatiereLiee)
{
    const TypeCasMatiereLieeAnalyse& k = GetParam();
    const TypeDomaine s1 = test::TBaseFamillesEssai::Semaines(1, 1);
    const uint32_t m = MatiereLiee();
    const uint32_t q = k.SurTD1 ? F.TD1 : F.Classe;
    if (k.Indispo)
        F.IndispoRessource(F.Classe, test::TBaseFamillesEssai::Place(int32_t(k.JourIndispo), 0),
                           test::TBaseFamillesEssai::Place(int32_t(k.JourIndispo), int32_t(k.FinIndispo)), s1);
    for (uint32_t j = 1; j < NbJours(); ++j)
        F.ModifierCours(F.CoursPose(test::TBaseFamillesEssai::Place(int32_t(j), 0), 2, s1, {q}),
                        [&](TypeCours& x) { x.NumeroMatiere = m; });
    const uint32_t c = EnEchec(2, s1, {q});
    F.ModifierCours(c, [&](TypeCours& x) { x.NumeroMatiere = m; });
    EXPECT_EQ(AnalyserEchecCours(*F.Base, c), k.Irremediable);
    EXPECT_EQ(Lire(c).RaisonEchec,
              k.Irremediable ? TypeRaisonEchec::TropDeCoursMemeMatiere : TypeRaisonEchec::Indetermine);
    EXPECT_EQ(Lire(c).NumeroRessourceEchec, k.Irremediable ? q : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cas, AnalyseEchecMatiereLieeEssai,
                         testing::Values(TypeCasMatiereLieeAnalyse{"journee entiere", false, true, 19, 0, true},
                                         TypeCasMatiereLieeAnalyse{"plus de place pour le cours le plus court", false,
                                                                   true, 18, 0, true},
                                         TypeCasMatiereLieeAnalyse{"place pour le cours le plus court", false, true,
                                                                   17, 0, false},
                                         TypeCasMatiereLieeAnalyse{"sans indisponibilite", false, false, 0, 0, false},
                                         TypeCasMatiereLieeAnalyse{"un jour qui a deja son cours", false, true, 19, 1,
                                                                   false},
                                         TypeCasMatiereLieeAnalyse{"la classe de la partie", true, true, 19, 0,
                                                                   true}));

// Unavailable places count once a week, whether the mother's unavailability or holidays that
// overlap, and the fixed courses on the other places fill the week: one place too many and
// the course has no room.
struct TypeCasIndisponiblesAnalyse
{
    const char* Nom;
    uint32_t JoursIndisponibles; // the teacher is unavailable on the first days
    uint32_t Feries;             // holidays, all ending on the first day (each begins a day earlier)
    uint32_t PlacesLibres;       // places of the other days left free by fixed courses
    bool Irremediable;
};

std::ostream& operator<<(std::ostream& AFlux, const TypeCasIndisponiblesAnalyse& ACas)
{
    return AFlux << ACas.Nom;
}

using AnalyseEchecIndisponiblesEssai = AnalyseEchecCasEssai<TypeCasIndisponiblesAnalyse>;

TEST_P(AnalyseEchecIndisponiblesEssai, LesPlacesIndisponiblesComptentUneFoisParSemaine)
{
    const TypeCasIndisponiblesAnalyse& k = GetParam();
    const TypeDomaine s1 = test::TBaseFamillesEssai::Semaines(1, 1);
    const uint32_t jours = std::max(k.JoursIndisponibles, k.Feries != 0 ? 1u : 0u);
    if (k.JoursIndisponibles != 0)
        F.IndispoRessource(F.Prof, 0, k.JoursIndisponibles * 20 - 1, s1);
    for (uint32_t i = 0; i < k.Feries; ++i)
        F.Ferie(EncodeDate(2026, 8, 31 - int(i)), EncodeDate(2026, 8, 31));
    Remplir(F.Prof, jours * 20, PPS() - jours * 20 - k.PlacesLibres);
    const uint32_t c = EnEchec(2, s1, {F.Prof});
    EXPECT_EQ(AnalyserEchecCours(*F.Base, c), k.Irremediable);
    EXPECT_EQ(Lire(c).RaisonEchec,
              k.Irremediable ? TypeRaisonEchec::PasAssezPlacesDisponibles : TypeRaisonEchec::Indetermine);
    EXPECT_EQ(Lire(c).NumeroRessourceEchec, k.Irremediable ? F.Prof : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, AnalyseEchecIndisponiblesEssai,
    testing::Values(TypeCasIndisponiblesAnalyse{"professeur indisponible, une place de trop", 2, 0, 1, true},
                    TypeCasIndisponiblesAnalyse{"professeur indisponible, place pour le cours", 2, 0, 2, false},
                    TypeCasIndisponiblesAnalyse{"un ferie, une place de trop", 0, 1, 1, true},
                    TypeCasIndisponiblesAnalyse{"deux feries le meme jour, place pour le cours", 0, 2, 2, false},
                    TypeCasIndisponiblesAnalyse{"ferie et indisponibilite le meme jour", 1, 1, 2, false}));

} // namespace
} // namespace orv
