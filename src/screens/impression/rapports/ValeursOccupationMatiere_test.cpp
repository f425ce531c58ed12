// The weekly hours by subject over small bases: the spread of an unplaced course and its
// remainder, a placed course on a public holiday, a course shared by two promotions, a parent
// course and a course tied twice to its promotion counted once a week, the
// settings that leave courses out, the subject hidden by the data filter, and the list of a
// promotion without course (its totals row only).

#include "screens/impression/rapports/ValeursOccupationMatiere.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/impression/rapports/ListeOccupationMatiere.h"
#include "screens/impression/rapports/MondeImpressionOccupationMatiere.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using V = test::TBaseEssaiVide;

int32_t Semaine(const TOccupationMatiere& AO, uint32_t AMatiere, uint32_t ASemaine)
{
    const TValeursOccupationMatiere* v = AO.Matieres.Chercher(AMatiere);
    return v ? v->FMatiereHebdo.Valeur(ASemaine) : -1;
}

// The sum of the subjects' totals.
int32_t SommeMatieres(const TOccupationMatiere& AO)
{
    int32_t s = 0;
    for (int32_t i = 0; i < AO.Matieres.Nombre(); ++i)
        s += AO.Matieres.Element(i)->FTotalDomaine;
    return s;
}

int32_t Total(const TOccupationMatiere& AO, uint32_t AMatiere)
{
    const TValeursOccupationMatiere* v = AO.Matieres.Chercher(AMatiere);
    return v ? v->FTotalDomaine : -1;
}

// A grid of 1 place an hour; one promotion and one subject; the courses are made by each case.
class OccupationMatiereNonPlaceEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        F.Base->ParametresTemps()->FPlacesParJour = 10;
        F.Base->ParametresTemps()->FHeuresParJour = 10;
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("3A"));
        Maths = F.Matiere(QStringLiteral("Maths"));
    }
    uint32_t CoursNonPlace(uint32_t ADuree, uint32_t ANombreSemaines, const TypeDomaine& APotentielles)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, ADuree, APotentielles);
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NombreSemaines = ANombreSemaines;
        cours.NumeroMatiere = Maths;
        F.Base->XiCours()->ModifierCS(c, cours);
        F.RelationCours(c, Classe, APotentielles);
        return c;
    }

    V F;
    uint32_t Classe = 0, Maths = 0;
};

TEST_F(OccupationMatiereNonPlaceEssai, LesMinutesSontRepartiesSurLesSemainesPotentiellesLeResteEnTete)
{
    // 120 minutes, 10 weeks to place over 7 potential weeks: 1200 / 7 = 171, remainder 3.
    (void)CoursNonPlace(2, 10, V::Semaines(1, 7));
    struct TCas
    {
        const char* Nom;
        TypeDomaine Periode;
        bool CompterNonPlaces;
        std::vector<std::pair<uint32_t, int32_t>> Semaines;
        int32_t Total;
    };
    const std::vector<TCas> cas = {
        {"whole year", V::Semaines(1, 10), true, {{1, 172}, {2, 172}, {3, 172}, {4, 171}, {7, 171}, {8, 0}}, 3 * 172 + 4 * 171},
        {"a period from week 3", V::Semaines(3, 10), true, {{2, 0}, {3, 172}, {4, 171}}, 172 + 4 * 171},
        // Every week of the period gets the extra minute: the spread stops on its plain weeks.
        {"a period within the first weeks", V::Semaines(1, 3), true, {{1, -1}}, -1},
        {"unplaced courses not counted", V::Semaines(1, 10), false, {{1, -1}}, -1},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TContexteOccupationMatiereImp contexte{*F.Base, {Classe}, c.Periode};
        contexte.CompterCoursNonPlaces = c.CompterNonPlaces;
        const TOccupationMatiere o = CalculerOccupationMatiere(contexte);
        for (const auto& [semaine, minutes] : c.Semaines)
            EXPECT_EQ(Semaine(o, Maths, semaine), minutes) << "week " << semaine;
        EXPECT_EQ(Total(o, Maths), c.Total);
        EXPECT_EQ(o.TotalGeneral, c.Total < 0 ? 0 : c.Total);
        if (c.Total > 0) {
            EXPECT_EQ(o.TotalHebdo.Valeur(c.Semaines.front().first), c.Semaines.front().second);
        }
    }
}

// The relations base: MathsA (6A, Monday, 2 places at 2 places an hour: 60 minutes), FrancaisB
// (6B, Tuesday), the holiday on weeks 8 and 9.
class OccupationMatiereRelationsEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Maths = F.Matiere(QStringLiteral("Maths"));
        Francais = F.Matiere(QStringLiteral("Français"));
        DonnerMatiere(F.MathsA, Maths);
        DonnerMatiere(F.FrancaisB, Francais);
    }
    void DonnerMatiere(uint32_t ACours, uint32_t AMatiere)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        c.NumeroMatiere = AMatiere;
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    TOccupationMatiere Calculer(std::vector<uint32_t> APromotions, bool AFeries = false)
    {
        TContexteOccupationMatiereImp c{*F.Base, std::move(APromotions), V::Semaines(7, 10)};
        c.CompterJoursFeries = AFeries;
        return CalculerOccupationMatiere(c);
    }

    test::TBaseEssaiRelations F;
    uint32_t Maths = 0, Francais = 0;
};

TEST_F(OccupationMatiereRelationsEssai, UnCoursPlaceUnJourFerieNeCompteQueSiLesFeriesComptent)
{
    const TOccupationMatiere sans = Calculer({F.Classe6A});
    EXPECT_EQ(Semaine(sans, Maths, 7), 60);
    EXPECT_EQ(Semaine(sans, Maths, 8), 0);
    EXPECT_EQ(Semaine(sans, Maths, 9), 0);
    EXPECT_EQ(Total(sans, Maths), 2 * 60);
    const TOccupationMatiere avec = Calculer({F.Classe6A}, true);
    EXPECT_EQ(Semaine(avec, Maths, 8), 60);
    EXPECT_EQ(Total(avec, Maths), 4 * 60);
}

TEST_F(OccupationMatiereRelationsEssai, UnCoursPartageParDeuxPromotionsCompteUneFoisParPromotion)
{
    F.RelationCours(F.MathsA, F.Classe6B, DomainePlein);
    const TOccupationMatiere une = Calculer({F.Classe6A});
    const TOccupationMatiere deux = Calculer({F.Classe6A, F.Classe6B});
    EXPECT_EQ(Total(deux, Maths), 2 * Total(une, Maths));
    EXPECT_EQ(Semaine(deux, Maths, 7), 120);
    ASSERT_NE(deux.Matieres.Chercher(Francais), nullptr) << "6B's own course";
    EXPECT_EQ(deux.TotalGeneral, SommeMatieres(deux));
}

// A promotion's course counts once a week, however its rows repeat: a parent course leaves its
// hours to its children, and a course tied to the promotion by two relations is one course.
TEST_F(OccupationMatiereRelationsEssai, UnCoursDeLaPromotionCompteUneFoisParSemaine)
{
    const uint32_t sport = F.Matiere(QStringLiteral("Sport"));
    for (const uint32_t c : {F.EPSPere, F.EPSFils1, F.EPSFils2})
        DonnerMatiere(c, sport);
    F.RelationCours(F.MathsA, F.Classe6A, V::Semaines(9, 10));
    const TOccupationMatiere o = Calculer({F.Classe6A}, true);
    for (uint32_t s = 7; s <= 10; ++s) {
        SCOPED_TRACE(s);
        // The first child's 4 places at 2 places an hour; the Monday hour of maths.
        EXPECT_EQ(Semaine(o, sport, s), 120);
        EXPECT_EQ(Semaine(o, Maths, s), 60);
    }
    EXPECT_EQ(Total(o, sport), 4 * 120);
    EXPECT_EQ(Total(o, Maths), 4 * 60);
    EXPECT_EQ(o.TotalGeneral, SommeMatieres(o));
}

TEST_F(OccupationMatiereRelationsEssai, LesReglagesEtLeFiltrageEcartentDesCours)
{
    TContexteOccupationMatiereImp c{*F.Base, {F.Classe6A, F.Classe6B}, V::Semaines(7, 10)};
    // Only extracted courses: MathsA is not extracted any more.
    TypeCours maths = F.Base->XiCours()->Get(F.MathsA);
    maths.EstExtrait = false;
    F.Base->XiCours()->ModifierCS(F.MathsA, maths);
    c.CompterCoursExtrait = true;
    TOccupationMatiere o = CalculerOccupationMatiere(c);
    const TOccupationMatiere tous = CalculerOccupationMatiere({*F.Base, {F.Classe6A, F.Classe6B}, V::Semaines(7, 10)});
    EXPECT_EQ(o.Matieres.Chercher(Maths), nullptr);
    EXPECT_NE(o.Matieres.Chercher(Francais), nullptr);
    // French hidden by the data filter: neither printed nor counted.
    c.CompterCoursExtrait = false;
    c.FiltrageDonneesActif = true;
    c.MatiereVisible = [this](uint32_t AMatiere) { return AMatiere != Francais; };
    o = CalculerOccupationMatiere(c);
    EXPECT_EQ(o.Matieres.Chercher(Francais), nullptr);
    ASSERT_NE(o.Matieres.Chercher(Maths), nullptr);
    EXPECT_EQ(o.TotalGeneral, tous.TotalGeneral - Total(tous, Francais));
    EXPECT_EQ(o.TotalGeneral, SommeMatieres(o));
    // Subjects in label order: "Français" before "Maths".
    c.FiltrageDonneesActif = false;
    o = CalculerOccupationMatiere(c);
    ASSERT_GE(o.Matieres.Nombre(), 2);
    const auto rang = [&o](uint32_t AMatiere) {
        for (int32_t i = 0; i < o.Matieres.Nombre(); ++i)
            if (o.Matieres.Element(i)->FMatiere == AMatiere)
                return i;
        return -1;
    };
    EXPECT_LT(rang(Francais), rang(Maths));
    EXPECT_EQ(o.Matieres.Element(o.Matieres.Nombre()), nullptr);
}

TEST_F(OccupationMatiereRelationsEssai, UnePromotionSansCoursNaQueSaLigneDeTotaux)
{
    const uint32_t vide = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("5C"));
    TSourceOccupationMatiere source;
    source.Calculer = [this](const std::vector<uint32_t>& APromotions, const TypeDomaine& ADomaine) {
        return CalculerOccupationMatiere({*F.Base, APromotions, ADomaine});
    };
    source.NomPromotion = [](uint32_t) { return QStringLiteral("5C"); };
    const TListeOccupationMatiere liste({vide}, V::Semaines(7, 10), source, true);
    EXPECT_EQ(liste.Valeurs().Matieres.Nombre(), 0);
    EXPECT_EQ(liste.NombreElementsVertical, 1) << "the totals row";
    EXPECT_EQ(liste.MatiereCourante(), nullptr);
    EXPECT_EQ(liste.Semaines(), (std::vector<uint32_t>{7, 8, 9, 10}));
    EXPECT_EQ(liste.TexteTotalGeneral(), TexteMinutesOccupationMatiere(0));
    EXPECT_EQ(TexteMinutesOccupationMatiere(171), QStringLiteral("2h51"));
}

} // namespace
} // namespace orv
