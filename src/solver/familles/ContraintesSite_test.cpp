#include "solver/familles/ContraintesSite.h"

#include "business/sites/Module.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/tables/TrajetSite.h"

#include "business/parcours/OperationsDomaine.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using S = TypeSymptome;
using test::TBaseEssaiVide;
using test::TypeElementVu;
using Vus = std::vector<TypeElementVu>;

TypeDomaine SemSite(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

// The test base has 20 places a day over 10 hours: 30 minutes a place. Three sites A, B, C;
// sites in use at any time.
class SitesEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }

    SitesEssai()
    {
        Parametres().FActivation = TypeGenreActivation::ToutMoment;
        Parametres().FMaxChangementProf = 20;
        Parametres().FMaxChangementEleves = 20;
    }

    TParametresSite& Parametres() { return *F.Base->ParametresSite(); }
    uint32_t UnSite(const char* ANom)
    {
        TypeSite s;
        F.Base->XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(QString::fromUtf8(ANom));
        return F.Base->XiSite()->CreerCS(s);
    }
    void UnTrajet(uint32_t ADepart, uint32_t AArrivee, int32_t ADuree)
    {
        TypeTrajetSite t;
        F.Base->XiTrajetSite()->InitialiserArticle(t);
        t.NumeroSiteA = ADepart;
        t.NumeroSiteB = AArrivee;
        t.DureeTrajet = ADuree;
        F.Base->XiTrajetSite()->CreerCS(t);
    }
    uint32_t ASite(uint32_t ACours, uint32_t ASite)
    {
        F.ModifierCours(ACours, [&](TypeCours& C) { C.NumeroSite = ASite; });
        return ACours;
    }
    // A one-place course of the class at the site, on Monday at the place.
    uint32_t CoursClasse(int32_t AHoraire, uint32_t ASite, int32_t ADuree = 1, const TypeDomaine& ASemaines = DomainePlein)
    {
        return this->ASite(F.CoursPose(F.Place(0, AHoraire), uint32_t(ADuree), ASemaines, {F.Classe}), ASite);
    }

    test::TBaseFamillesEssai F;
    uint32_t A = UnSite("A"), B = UnSite("B"), C = UnSite("C");
    TMetaContrainteClassDynArray Changements{&TMetaContrainteSiteNbChangements::Classe()};
    TMetaContrainteClassDynArray Pauses{&TMetaContrainteSitePauses::Classe()};
    TMetaContrainteClassDynArray Trajet{&TMetaContrainteSiteTrajet::Classe()};
    TMetaContrainteClassDynArray TrajetLong{&TMetaContrainteSiteTrajetLong::Classe()};
};

// The weeks of a diagnosis's elements, all of the symptom.
TypeDomaine SemainesDuSymptome(const Vus& AVus, S ASymptome)
{
    TypeDomaine d;
    for (const TypeElementVu& v : AVus) {
        EXPECT_EQ(v.Symptome, ASymptome);
        d = UnionDomaines(d, v.Semaines);
    }
    return d;
}

TEST_F(SitesEssai, NombreDeChangementsDeSiteDansLaJournee)
{
    Parametres().FMaxChangementEleves = 1;
    // A room at site A that the evaluated course uses in week 4 only.
    const uint32_t salleA = F.TBaseEssaiVide::Salle(QStringLiteral("A1"));
    F.ModifierRessource(salleA, [&](TypeRessource& R) { R.NumeroSite = A; });
    // The evaluated course at site B (and A as well in week 4), one place; each week its own
    // Monday of one-place class courses.
    struct Cas
    {
        uint32_t Semaine;
        std::vector<std::pair<int32_t, uint32_t>> Cousins; // place, site
        bool ExcedeA4, ExcedeA10;                         // the course at place 4, at place 10
    };
    const Cas cas[] = {
        {1, {{0, A}, {2, A}, {6, A}}, true, false},  // A A B A; A A A B
        {2, {{0, A}, {2, A}, {6, B}}, false, false}, // A A B B
        {3, {{0, B}, {4, A}, {6, B}}, false, true},  // the A course under the course leaves the day
        {4, {{0, B}, {6, B}}, true, false},          // B, two sites, B; B B two sites
    };
    TypeDomaine excedeA4, excedeA10;
    for (const Cas& c : cas) {
        for (const auto& [h, site] : c.Cousins)
            CoursClasse(h, site, 1, TBaseEssaiVide::SemainesDe({c.Semaine}));
        if (c.ExcedeA4)
            excedeA4.Ajouter(c.Semaine);
        if (c.ExcedeA10)
            excedeA10.Ajouter(c.Semaine);
    }
    const uint32_t evalue = ASite(F.CoursAPoser(1, DomainePlein, {F.Classe, F.Prof}), B);
    F.RelationCours(evalue, salleA, TBaseEssaiVide::SemainesDe({4}));
    Possede<TEvaluation> e = F.Evaluer(evalue, Changements);
    ASSERT_EQ(e->NombreContraintes(), 1); // the teachers' maximum is the whole day
    EXPECT_EQ(F.Diagnostic(*e, 0, 4), (Vus{{S::DSitesNbTransitions, excedeA4, F.Classe, {}}}));
    EXPECT_EQ(F.Diagnostic(*e, 0, 10), (Vus{{S::DSitesNbTransitions, excedeA10, F.Classe, {}}}));
    EXPECT_TRUE(F.Diagnostic(*e, 1, 4).empty());

    // Teachers below the places of a day get one too; sites not in use: none.
    Parametres().FMaxChangementProf = 19;
    EXPECT_EQ(F.Evaluer(evalue, Changements)->NombreContraintes(), 2);
    Parametres().FActivation = TypeGenreActivation::Aucune;
    EXPECT_EQ(F.Evaluer(evalue, Changements)->NombreContraintes(), 0);
}

TEST_F(SitesEssai, UnChangementDeSiteSeFaitSurUnePause)
{
    Parametres().FActivation = TypeGenreActivation::SurPauses;
    Parametres().FPauseActivation[0] = true;
    Parametres().FPausePosition[0] = 6; // between places 5 and 6
    Parametres().FPauseActivation[1] = false;
    Parametres().FPauseActivation[2] = false;
    // Each week its own class course on Monday: place, duration, site.
    CoursClasse(6, B, 1, TBaseEssaiVide::SemainesDe({1}));
    CoursClasse(8, B, 1, TBaseEssaiVide::SemainesDe({2}));
    CoursClasse(8, A, 1, TBaseEssaiVide::SemainesDe({3}));
    CoursClasse(6, B, 2, TBaseEssaiVide::SemainesDe({4}));
    CoursClasse(3, B, 1, TBaseEssaiVide::SemainesDe({5}));
    const uint32_t evalue = ASite(F.CoursAPoser(1, DomainePlein, {F.Classe}), A);
    Possede<TEvaluation> e = F.Evaluer(evalue, Pauses);
    ASSERT_EQ(e->NombreContraintes(), 1);
    struct Cas
    {
        int32_t Debut;
        TypeDomaine Refusees;
    };
    const Cas cas[] = {
        // Ending at 5, before the pause: B at 6 and 8 are reachable; after B at 3 the course has
        // no pause between.
        {5, TBaseEssaiVide::SemainesDe({5})},
        // Ending at 6, B at 8 has no pause before it; B at 3 has the pause after it.
        {6, TBaseEssaiVide::SemainesDe({2})},
        {7, TBaseEssaiVide::SemainesDe({1, 2})},
        {9, TBaseEssaiVide::SemainesDe({1, 2, 4})},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SemainesDuSymptome(F.Diagnostic(*e, 0, c.Debut), S::DSitesHeureTransition), c.Refusees) << c.Debut;

    // Changes at any time: no pause constraint.
    Parametres().FActivation = TypeGenreActivation::ToutMoment;
    EXPECT_EQ(F.Evaluer(evalue, Pauses)->NombreContraintes(), 0);
}

TEST_F(SitesEssai, LeTrajetEnPlacesSeparedeuxCours)
{
    UnTrajet(A, B, 60); // 2 places
    UnTrajet(B, A, 30); // 1 place
    const uint32_t versB = CoursClasse(7, B, 1, SemSite(1, 10));
    CoursClasse(7, A, 1, SemSite(11, 20));
    CoursClasse(7, C, 1, SemSite(21, 30)); // no travel entry between A and C
    const uint32_t evalue = ASite(F.CoursAPoser(1, DomainePlein, {F.Classe, F.Prof}), A);
    Possede<TEvaluation> e = F.Evaluer(evalue, Trajet);
    ASSERT_EQ(e->NombreContraintes(), 2); // the class and the teacher
    const Vus refuse{{S::DSitesDureeTrajet, SemSite(1, 10), F.Classe, {versB}}};
    struct Cas
    {
        int32_t Debut;
        bool Refuse;
    };
    // Two places to go to B before 7: the course may end at 4, not at 5 or 6; one place back.
    for (const Cas& c : {Cas{4, false}, {5, true}, {6, true}, {8, true}, {9, false}})
        EXPECT_EQ(F.Diagnostic(*e, 0, c.Debut), c.Refuse ? refuse : Vus{}) << c.Debut;
    EXPECT_TRUE(F.Diagnostic(*e, 0, 5, SemSite(11, 52)).empty());
    // No distant site: no long travel.
    EXPECT_EQ(F.Evaluer(evalue, TrajetLong)->NombreContraintes(), 0);
}

TEST_F(SitesEssai, LesTrajetsEnJoursEtSemainesInterdisentDesIntervalles)
{
    const uint32_t d = UnSite("D"), e2 = UnSite("E"), f = UnSite("F"), g = UnSite("G");
    UnTrajet(A, d, -1);                     // 1 day there, no entry back
    UnTrajet(A, e2, -2);                    // 2 days there
    UnTrajet(A, f, cDureeTrajetUneSemaine); // 1 week there
    UnTrajet(g, A, -6);                     // 6 days back
    // Each cousin on Wednesday (day 2) at place 10, in a week of its own.
    const uint32_t cd = ASite(F.CoursPose(F.Place(2, 10), 1, TBaseEssaiVide::SemainesDe({5}), {F.Classe}), d);
    const uint32_t ce = ASite(F.CoursPose(F.Place(2, 10), 1, TBaseEssaiVide::SemainesDe({10}), {F.Classe}), e2);
    const uint32_t cg = ASite(F.CoursPose(F.Place(2, 10), 1, TBaseEssaiVide::SemainesDe({15}), {F.Classe}), g);
    const uint32_t cf = ASite(F.CoursPose(F.Place(2, 10), 1, TBaseEssaiVide::SemainesDe({20}), {F.Classe}), f);
    const uint32_t evalue = ASite(F.CoursAPoser(1, DomainePlein, {F.Classe}), A);
    Possede<TEvaluation> e = F.Evaluer(evalue, TrajetLong);
    ASSERT_EQ(e->NombreContraintes(), 1);
    struct Cas
    {
        int32_t Jour, Horaire;
        std::initializer_list<uint32_t> Semaines;
    };
    const Cas cas[] = {
        {2, 0, {5, 10, 20}},  // 1 day: Wednesday from its first place; 2 days: from Tuesday; 1 week: from Monday
        {2, 9, {5, 10, 20}},  // up to the place before the cousin
        {2, 10, {15}},        // 6 days back: from the cousin's start
        {1, 0, {10, 20}},
        {1, 19, {10, 20}},
        {0, 0, {16, 20}},     // 6 days back reach the Monday of the next week
        {0, 19, {16, 20}},
        {5, 19, {15}},        // to the end of the cousin's week
        {3, 0, {15}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "<" << c.Jour << ", " << c.Horaire << ">");
        const Vus vus = F.Diagnostic(*e, c.Jour, c.Horaire);
        EXPECT_EQ(SemainesDuSymptome(vus, S::DSitesDureeTrajet), TBaseEssaiVide::SemainesDe(c.Semaines));
        for (const TypeElementVu& v : vus) {
            const uint32_t semaine = v.Semaines.PremiereSemaine();
            const uint32_t attendu = semaine == 5 ? cd : semaine == 10 ? ce : semaine == 20 ? cf : cg;
            EXPECT_EQ(v.Genants, std::vector<uint32_t>{attendu}) << semaine;
        }
    }
}

TEST_F(SitesEssai, DecalageDeJoursParDivisionEntiere)
{
    // Monday to Saturday worked. Forward, a Sunday is pulled back onto Saturday; a Sunday of an
    // earlier week stays after the grid's last day (nothing of that week is reached).
    struct Cas
    {
        int32_t JourOV, Decalage, Semaine, JourGrille;
    };
    const Cas cas[] = {
        {3, 0, 0, 2}, {3, -1, 0, 1}, {3, -2, 0, 0}, {1, -1, -1, 6}, {1, -8, -2, 6}, {4, -10, -1, 0},
        {3, 3, 0, 5}, {3, 4, 0, 5}, {3, 5, 1, 0}, {6, 1, 0, 5}, {3, 12, 2, 0},
    };
    for (const Cas& c : cas) {
        int32_t semaine = 99, jour = 99;
        TContrainteSiteTrajetLong::DecalerJour(*F.Base, c.JourOV, c.Decalage, semaine, jour);
        EXPECT_EQ(std::pair(semaine, jour), std::pair(c.Semaine, c.JourGrille)) << c.JourOV << " " << c.Decalage;
    }
}

} // namespace
} // namespace orv
