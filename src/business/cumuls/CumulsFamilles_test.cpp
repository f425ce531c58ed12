/*
 * Runs the occupation update on a base holding one teacher and one course, then checks the figures
 * left in the cumulation table, through the readers or directly with Trouver. The fixture
 * classifies the course's subject; some tests then change the weightings, the mode, the family's
 * name, the course's state or the holidays. The table must be created before the update, which
 * fills it but does not create it, and the readers need the teacher as the current resource. The
 * last two tests do without the table and spread the current course's minutes directly.
 */
#include "business/cumuls/CumulsFamilles.h"

#include "business/cumuls/MiseAJourOccupation.h"
#include "business/cumuls/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/Ponderation.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using E = TypeEtatCours;
using S = test::TBaseEssaiVide;

// A teacher of the apprenticeship centre: his subject is in the rubric "T1" of the family "CFA"
// with a coefficient of 1.5; his course lasts an hour on Mondays of weeks 1 to 4.
class CumulsFamillesEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_cumuls(); }
    // The order matters: the family comes before its rubrics, which store its number, and the
    // rubric and the subject before the relation that joins them. ModifierCours comes last because
    // it needs the course's number.
    void SetUp() override
    {
        // Without this flag the list of cumulated families is empty and the update adds nothing.
        B().ParametresConfiguration()->FActivationCFA = true;
        TypeFamille f;
        B().XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("CFA");
        f.Genres.Inclure(TypeGenreFamilles::GF_Matieres);
        Cfa = B().XiFamille()->CreerCS(f);
        B().XiFamille()->FNumeroFamilleCFA = Cfa;
        T1 = SousFamille(QStringLiteral("T1"));
        T2 = SousFamille(QStringLiteral("T2"));

        TypeMatiere m;
        B().XiMatiere()->InitialiserArticle(m);
        m.CodeMatiere = QStringLiteral("ANG");
        m.Libelle = QStringLiteral("Anglais");
        // In ten-thousandths: 15000 is 1.5, so an hour of this course counts for 90 minutes in the
        // family's total.
        m.CoeffCCCA = 15000;
        Anglais = B().XiMatiere()->CreerCS(m);
        Classer(Anglais, T1);

        Durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        // The duration is in half hours: 2 gives the 60 minutes a week expected below, and 3 gives
        // 90 in the mobile course's test.
        Cours = F.Cours(TypeParenteCours::CoursSimple, E::Pose, 0, 2, S::Semaines(1, 4));
        F.RelationCours(Cours, Durand, S::Semaines(1, 4));
        ModifierCours([&](TypeCours& c) { c.NumeroMatiere = Anglais; });
    }

    TBaseXiOV& B() { return *F.Base; }
    uint32_t SousFamille(const QString& ANom)
    {
        TypeSousFamille s;
        B().XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = Cfa;
        s.Nom = ANom;
        return B().XiSousFamille()->CreerCS(s);
    }
    void Classer(uint32_t AMatiere, uint32_t ARubrique)
    {
        TypeRelationFamille r;
        r.NumeroElement = AMatiere;
        r.GenreFamille = TypeGenreFamilles::GF_Matieres;
        r.NumeroFamille = Cfa;
        r.NumeroSousFamille = ARubrique;
        B().XiRelationFamille()->CreerCS(r);
    }
    // Changes a copy and writes it back through the table. Figures already cumulated stay as they
    // are until the update runs again.
    void ModifierCours(const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = B().XiCours()->Get(Cours);
        AChangement(c);
        B().XiCours()->ModifierCS(Cours, c);
    }
    // The value is in 36000ths: 45000 is 1.25, 54000 is 1.5 and 53280 is 1.48.
    uint32_t Ponderation(uint32_t AValeur)
    {
        TypePonderation p;
        B().XiPonderation()->InitialiserArticle(p);
        p.Valeur = AValeur;
        return B().XiPonderation()->CreerCS(p);
    }
    // To be called before the readers, which take the teacher from the current resource.
    void SurDurand() { ASSERT_TRUE(B().XiRessource()->_Courant()->Acceder(Durand)); }
    // Goes two weeks past the fixture course's last one, so that minutes spilling over after week
    // 4 would show.
    static std::vector<int32_t> Semaines1A6(const TypeFixedArrayOfValeurHebdomadaire& AValeurs)
    {
        std::vector<int32_t> r;
        for (uint8_t s = 1; s <= 6; ++s)
            r.push_back(AValeurs.GetValeur(s));
        return r;
    }

    S F;
    uint32_t Cfa = 0, T1 = 0, T2 = 0, Anglais = 0, Durand = 0, Cours = 0;
};

TEST_F(CumulsFamillesEssai, LesLecteursSontVidesAvantLaTable)
{
    SurDurand();
    TypeFixedArrayOfValeurHebdomadaire h;
    // A leftover value: the reader has to clear its output even when there is no table to read.
    h.SetValeur(1, 5);
    CumulHebdomadaireFamille(B(), true, DomainePlein, QStringLiteral("CFA"), h);
    EXPECT_EQ(h.SommeSurDomaine(DomainePlein), 0);
    EXPECT_EQ(
        CumulMensuelRubrique(B(), TousLesMois(), QStringLiteral("CFA"), QStringLiteral("T1")).Cumuler(TousLesMois()),
        0);
    // The update has to run without a table, and must not create one.
    MettreAJourTauxOccupationRessources(B());
    EXPECT_EQ(CumulsFamilles(B()), nullptr);
}

TEST_F(CumulsFamillesEssai, LaRubriqueT1AlimenteLeTotalDeLaFamilleAvecK)
{
    CreerCumulsFamilles(B());
    MettreAJourTauxOccupationRessources(B());
    ASSERT_EQ(FamillesCumulees(B()), std::vector<uint32_t>{Cfa});
    SurDurand();
    TypeFixedArrayOfValeurHebdomadaire h;
    CumulHebdomadaireRubrique(B(), DomainePlein, QStringLiteral("CFA"), QStringLiteral("T1"), h);
    EXPECT_EQ(Semaines1A6(h), (std::vector<int32_t>{60, 60, 60, 60, 0, 0}));
    // The family's total is 60 × 1.5 = 90. The array still holds the rubric's 60 for week 1, so
    // the 0 expected there also proves that the reader clears weeks outside the request.
    CumulHebdomadaireFamille(B(), true, S::Semaines(2, 6), QStringLiteral("CFA"), h);
    EXPECT_EQ(Semaines1A6(h), (std::vector<int32_t>{0, 90, 90, 90, 0, 0})) << "K = 1.5, on the weeks asked";
    // Monday 31 August is in month 1, the Mondays of weeks 2 to 4 in September, month 2.
    const TFixedArrayOfValeurMensuelle famille = CumulMensuelFamille(B(), true, TousLesMois(), QStringLiteral("CFA"));
    // One Monday at 90 minutes in month 1, then three, 3 × 90 = 270, in month 2.
    EXPECT_EQ(famille.GetValeur(1), 90);
    EXPECT_EQ(famille.GetValeur(2), 270);
    TypeDomaineMensuel septembre;
    septembre.Inclure(2);
    const TFixedArrayOfValeurMensuelle rubrique =
        CumulMensuelRubrique(B(), septembre, QStringLiteral("CFA"), QStringLiteral("T1"));
    // The rubric keeps the minutes without K: 3 × 60 = 180 in September, against 270 for the
    // family.
    EXPECT_EQ(rubrique.GetValeur(1), 0) << "outside the filter";
    EXPECT_EQ(rubrique.GetValeur(2), 180);
    const TypeCumulFamille* t1 = CumulsFamilles(B())->Trouver(true, Durand, Cfa, T1);
    ASSERT_NE(t1, nullptr);
    // Four weeks of 60 minutes; the weighted total is the same because the course has no weighting
    // here.
    EXPECT_EQ(t1->CumulAnnuel, 240u);
    EXPECT_EQ(t1->CumulAnnuelPondere, 240u);
    const TypeCumulFamille* total = CumulsFamilles(B())->Trouver(true, Durand, Cfa, 0);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->CumulAnnuel, 0u) << "the family's total has no totals";

    // A recomputation starts the teacher's records again.
    MarquerRessource(B(), Durand);
    // If the old records were kept, the sum below would be 480 instead of 240.
    MettreAJourRessourceSiMarquee(B(), Durand);
    CumulHebdomadaireRubrique(B(), DomainePlein, QStringLiteral("CFA"), QStringLiteral("T1"), h);
    EXPECT_EQ(h.SommeSurDomaine(DomainePlein), 240);

    // Names that designate nothing give nothing.
    CumulHebdomadaireRubrique(B(), DomainePlein, QStringLiteral("CFA"), QStringLiteral("T9"), h);
    EXPECT_EQ(h.SommeSurDomaine(DomainePlein), 0);
    CumulHebdomadaireFamille(B(), true, DomainePlein, QStringLiteral("Autre"), h);
    EXPECT_EQ(h.SommeSurDomaine(DomainePlein), 0);
}

TEST_F(CumulsFamillesEssai, LesDeuxPonderationsEtLArrondiAuPair)
{
    // 60 minutes × 1.25 (T1) = 75, × 1.5 (T2) = 112.5 → 113 (mulDiv, half away from zero);
    // × K 1.5 = 169.5 → 170 (halves to even).
    const uint32_t p1 = Ponderation(45000), p2 = Ponderation(54000);
    ModifierCours([&](TypeCours& c) {
        c.NumeroPonderation = p1;
        c.NumeroPonderationT2 = p2;
    });
    CreerCumulsFamilles(B());
    MettreAJourTauxOccupationRessources(B());
    const TypeCumulFamille* t1 = CumulsFamilles(B())->Trouver(true, Durand, Cfa, T1);
    ASSERT_NE(t1, nullptr);
    EXPECT_EQ(t1->CumulHebdomadaire.GetValeur(1), 75);
    EXPECT_EQ(t1->CumulHebdomadairePondere.GetValeur(1), 113);
    // The annual weighted total follows the first weighting alone: 4 × 75 = 300, where both
    // weightings would give 4 × 113 = 452.
    EXPECT_EQ(t1->CumulAnnuelPondere, 300u);
    const TypeCumulFamille* total = CumulsFamilles(B())->Trouver(true, Durand, Cfa, 0);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->CumulHebdomadaire.GetValeur(1), 170);

    // 113 × 1.5 = 169.5 rounds to 170 (even); with 111 × 1.5 = 166.5 → 166.
    const uint32_t p3 = Ponderation(53280); // 75 × 1.48 = 111
    ModifierCours([&](TypeCours& c) { c.NumeroPonderationT2 = p3; });
    MettreAJourTauxOccupationRessources(B());
    EXPECT_EQ(CumulsFamilles(B())->Trouver(true, Durand, Cfa, T1)->CumulHebdomadairePondere.GetValeur(1), 111);
    EXPECT_EQ(CumulsFamilles(B())->Trouver(true, Durand, Cfa, 0)->CumulHebdomadaire.GetValeur(1), 166);
}

TEST_F(CumulsFamillesEssai, SansModeCFAOuSansFamilleRienNEstCumule)
{
    CreerCumulsFamilles(B());
    // The table already exists when the mode goes off: it stays, but receives no record.
    B().ParametresConfiguration()->FActivationCFA = false;
    MettreAJourTauxOccupationRessources(B());
    EXPECT_TRUE(FamillesCumulees(B()).empty());
    EXPECT_EQ(CumulsFamilles(B())->NombreArticles(), 0u);

    // The mode is on again and FNumeroFamilleCFA still designates the family, so only its new name
    // can keep it out of the cumulation.
    B().ParametresConfiguration()->FActivationCFA = true;
    TypeFamille f = B().XiFamille()->Get(Cfa);
    f.Nom = QStringLiteral("Apprentis");
    B().XiFamille()->ModifierCS(Cfa, f);
    MettreAJourTauxOccupationRessources(B());
    EXPECT_EQ(CumulsFamilles(B())->NombreArticles(), 0u);
}

TEST_F(CumulsFamillesEssai, UnCoursMobileSeRepartitAvecSesMinutesEnPlus)
{
    // 90 minutes on 5 of 7 potential weeks: 450 minutes, 64 a week and one more on 2 weeks.
    ModifierCours([](TypeCours& c) {
        c.Etat = E::APoser;
        c.Place = 120;
        c.Duree = 3;
        c.CoursMobile = true;
        c.DomainePotentiel = S::Semaines(1, 7);
        c.DomaineCours = S::Semaines(1, 7);
        c.NombreSemaines = 5;
    });
    // The spreading works on the current course, so it needs neither the table nor a current
    // teacher.
    ASSERT_TRUE(B().XiCours()->_Courant()->Acceder(Cours));
    TypeFixedArrayOfValeurHebdomadaire h1, h2;
    TFixedArrayOfValeurMensuelle m1, m2;
    RepartirServiceCoursCourant(B(), DomainePlein, h1, h2, m1, m2);
    std::vector<int32_t> semaines;
    for (uint8_t s = 1; s <= 8; ++s)
        semaines.push_back(h1.GetValeur(s));
    // 450 = 7 × 64 + 2, and the two minutes left over go one each to the first weeks.
    EXPECT_EQ(semaines, (std::vector<int32_t>{65, 65, 64, 64, 64, 64, 64, 0}));
    EXPECT_EQ(h1.SommeSurDomaine(DomainePlein), 450);
    EXPECT_EQ(h2, h1);
    EXPECT_EQ(m1.Cumuler(TousLesMois()), 0) << "a course not placed has no monthly values";
}

TEST_F(CumulsFamillesEssai, UnJourFerieRetireSaSemaine)
{
    F.Ferie(EncodeDate(2026, 9, 14), EncodeDate(2026, 9, 14)); // Monday of week 3
    ASSERT_TRUE(B().XiCours()->_Courant()->Acceder(Cours));
    TypeFixedArrayOfValeurHebdomadaire h1, h2;
    TFixedArrayOfValeurMensuelle m1, m2;
    RepartirServiceCoursCourant(B(), DomainePlein, h1, h2, m1, m2);
    // The holiday's hour is lost, not moved to another week: 180 minutes remain of the 240.
    EXPECT_EQ(Semaines1A6(h1), (std::vector<int32_t>{60, 60, 0, 60, 0, 0}));
    EXPECT_EQ(m1.GetValeur(1), 60) << "31 August";
    EXPECT_EQ(m1.GetValeur(2), 120);
}

} // namespace
} // namespace orv
