// The holiday weeks and days of a set of weeks, and the walk over the courses taught on a
// holiday, on small bases built here (week 1 starts on Monday 31 August 2026).

#include "business/feries/CoursSurJoursFeries.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using E = TypeEtatCours;
using P = TypeParenteCours;
using B = test::TBaseEssaiVide;

class CoursSurJoursFeries : public ::testing::Test
{
protected:
    // Day j (0 the first) of week k.
    TDateTime JourSemaine(uint32_t ASemaine, int32_t AJour) const
    {
        return TDateTime(F.Base->ParametresTemps()->PremiereDate().Valeur() + 7.0 * (ASemaine - 1) + AJour);
    }
    uint32_t Ferie(uint32_t ASemaine, int32_t ADebut, int32_t AFin)
    {
        return F.Ferie(JourSemaine(ASemaine, ADebut), JourSemaine(ASemaine, AFin));
    }
    int32_t JoursOuvres() const { return F.Base->ParametresTemps()->JoursOuvres().Count(); }
    // A course on day AJour of the week with a teacher on AProf weeks and a room on the year.
    uint32_t CoursAvecProf(int32_t AJour, const TypeDomaine& AProf, E AEtat = E::Pose, P AParente = P::CoursSimple)
    {
        const uint32_t c = F.Cours(AParente, AEtat, uint32_t(AJour) * F.Base->ParametresTemps()->PlacesParJour(), 2,
                                   B::Semaines(1, 52));
        if (!AProf.EstVide())
            F.RelationCours(c, Prof, AProf);
        F.RelationCours(c, Salle, B::Semaines(1, 52));
        return c;
    }
    // The courses the walk hands over, in order (the cursor's course at each call).
    std::vector<uint32_t> Trouves(const TypeDomaine& ADomaine = DomainePlein, bool AExtraitsSeulement = false,
                                  int32_t AReponse = 0)
    {
        std::vector<uint32_t> r;
        Resultat = ParcourirCoursSurJoursFeries(
            *F.Base,
            [&](int32_t AValeur) {
                EXPECT_EQ(AValeur, 7);
                r.push_back(F.Base->XiCours()->_Courant()->Numero());
                return AReponse;
            },
            7, ADomaine, AExtraitsSeulement);
        return r;
    }

    B F;
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Salle = F.Salle(QStringLiteral("101"));
    int32_t Resultat = -1;
};

TEST_F(CoursSurJoursFeries, SemainesEtJoursDesPeriodes)
{
    // Days 0 to 2 of week 10.
    Ferie(10, 0, 2);
    struct Cas
    {
        int32_t Jour; // -1: any day
        uint8_t Octet;
    };
    for (const Cas& cas : {Cas{-1, 0b111}, Cas{1, 0b010}, Cas{5, 0}}) {
        SCOPED_TRACE(cas.Jour);
        TypeJoursFeriesParSemaine jours;
        jours.fill(0xFF);
        TypeDomaine r;
        SemainesFerieesDuDomaine(*F.Base, cas.Jour < 0 ? JoursOuvres() : cas.Jour, DomainePlein, &jours, r);
        EXPECT_EQ(r, cas.Octet ? B::SemainesDe({10}) : DomaineVide);
        for (size_t k = 0; k < jours.size(); ++k)
            EXPECT_EQ(jours[k], k == 9 ? cas.Octet : 0) << k;
    }
    // Outside the domain: nothing.
    TypeDomaine r = DomainePlein;
    SemainesFerieesDuDomaine(*F.Base, JoursOuvres(), B::Semaines(11, 20), nullptr, r);
    EXPECT_EQ(r, DomaineVide);
}

TEST_F(CoursSurJoursFeries, UnePeriodeCommenceeAvantLeDomaineNEstPasLue)
{
    // From the last day of week 9 to day 1 of week 10, then a period inside week 12.
    F.Ferie(JourSemaine(9, 6), JourSemaine(10, 1));
    Ferie(12, 3, 3);
    TypeJoursFeriesParSemaine jours;
    TypeDomaine r;
    SemainesFerieesDuDomaine(*F.Base, JoursOuvres(), B::Semaines(10, 12), &jours, r);
    EXPECT_EQ(r, B::SemainesDe({12}));
    EXPECT_EQ(jours[9], 0);
    EXPECT_EQ(jours[11], 0b1000);
    // The same period read from a domain that starts a week earlier.
    SemainesFerieesDuDomaine(*F.Base, JoursOuvres(), B::Semaines(9, 12), &jours, r);
    EXPECT_EQ(r, B::SemainesDe({9, 10, 12}));
    EXPECT_EQ(jours[9], 0b11);
}

TEST_F(CoursSurJoursFeries, SansJourFerieLaFonctionNEstJamaisAppelee)
{
    CoursAvecProf(0, B::Semaines(1, 52));
    EXPECT_TRUE(Trouves().empty());
    EXPECT_EQ(Resultat, 0);
}

TEST_F(CoursSurJoursFeries, SeulsLesCoursPlacesEnseignesLeJourFerieSontTrouves)
{
    Ferie(10, 0, 2);
    const uint32_t lundi = CoursAvecProf(0, B::Semaines(1, 52));
    const uint32_t mercredi = CoursAvecProf(2, B::SemainesDe({10}), E::Impose);
    const uint32_t jeudi = CoursAvecProf(3, B::Semaines(1, 52));
    const uint32_t profAbsent = CoursAvecProf(1, B::Semaines(11, 52));
    const uint32_t salleSeule = CoursAvecProf(1, DomaineVide);
    std::vector<uint32_t> jamais{jeudi, profAbsent, salleSeule};
    for (E etat : {E::APoser, E::EnEchec, E::NonPlacable})
        jamais.push_back(CoursAvecProf(0, B::Semaines(1, 52), etat));
    const uint32_t pere = CoursAvecProf(0, B::Semaines(1, 52), E::Pose, P::CoursPere);
    jamais.push_back(pere);
    const std::vector<uint32_t> trouves = Trouves();
    EXPECT_EQ(trouves, (std::vector<uint32_t>{lundi, mercredi}));
    EXPECT_EQ(Resultat, 0);
    // Week 10 outside the domain: none.
    EXPECT_TRUE(Trouves(B::Semaines(11, 52)).empty());
}

TEST_F(CoursSurJoursFeries, AvecLesExtraitsSeulementUnCoursCacheEstPasse)
{
    Ferie(10, 0, 0);
    const uint32_t visible = CoursAvecProf(0, B::Semaines(1, 52));
    const uint32_t cache = CoursAvecProf(0, B::Semaines(1, 52));
    const uint32_t nonExtrait = CoursAvecProf(0, B::Semaines(1, 52));
    for (uint32_t c : {visible, cache, nonExtrait}) {
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.EstExtrait = c != nonExtrait;
        cours.EstVisualisable = c != cache;
        (void)F.Base->XiCours()->ModifierArticle(c, cours);
    }
    EXPECT_EQ(Trouves(DomainePlein, true), std::vector<uint32_t>{visible});
    EXPECT_EQ(Trouves(DomainePlein, false), (std::vector<uint32_t>{visible, cache, nonExtrait}));
}

TEST_F(CoursSurJoursFeries, LaPremiereReponseNonNulleArreteEtLeCurseurRevient)
{
    Ferie(10, 0, 0);
    const uint32_t premier = CoursAvecProf(0, B::Semaines(1, 52));
    CoursAvecProf(0, B::Semaines(1, 52));
    const uint32_t ailleurs = CoursAvecProf(4, B::Semaines(1, 52));
    F.Base->XiCours()->_Courant()->Acceder(ailleurs);
    EXPECT_EQ(Trouves(DomainePlein, false, 5), std::vector<uint32_t>{premier});
    EXPECT_EQ(Resultat, 5);
    EXPECT_EQ(F.Base->XiCours()->_Courant()->Numero(), ailleurs);
}

} // namespace
} // namespace orv
