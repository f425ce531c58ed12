/*
 * Checks the TCours operations on small bases built inside each test: a course's weeks, its
 * public, the overflow of its rooms and the marking of changed weeks. The fixture's helpers write
 * resources and courses into the base, and the tests then put questions about them, by course
 * number or through the course cursor. Marking is observed in two ways: through an installed
 * double that gathers the weeks per resource, or through test services that count the calls sent.
 * The last test builds a second base beside the fixture's own, so that the base marked and the
 * current one can be set differently.
 */
#include "business/effectifs/CoursSemaines.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/effectifs/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "core/trace/PublisherStd.h"
#include "business/parcours/OperationsDomaine.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;

// Gathers the weeks marked per resource. The double installs itself for its own lifetime and puts
// the default wrapper back at the end, so two living at once would undo each other's installation.
class TMarquageEssai : public IMarquageDomaineModifie
{
public:
    TMarquageEssai() { DefinirMarquageDomaineModifie(this); }
    ~TMarquageEssai() override { DefinirMarquageDomaineModifie(nullptr); }
    bool MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override
    {
        EXPECT_TRUE(AAjout);
        // Several calls may concern one resource, so their weeks add up; the first call for a
        // number starts from the empty set that operator[] creates.
        Marquees[ANumeroRessource] = UnionDomaines(Marquees[ANumeroRessource], ADomaine);
        return false; // a refusal changes nothing for the marking
    }
    std::map<uint32_t, TypeDomaine> Marquees;
};

class CoursSemaines : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_effectifs(); }
    void SetUp() override
    {
        // With this setting off, an entered head-count other than 0 is taken as it stands, for a
        // resource as for a group's component. The figures given to Ressource() therefore count
        // without creating any student relation.
        B.ParametresConfiguration()->FGestionEffectifSaisi = false;
        // Recomputes a table the base already holds; when it holds none this does nothing, and the
        // first question makes the table.
        TCacheEffectifCalcule::SurOuvertureFermetureBase(F.Base, TypeOperationOuverture::cNotifApresOuverture);
    }

    test::TBaseEssaiVide F;
    // Bound to the base of F, which must therefore be declared before it.
    TBaseXiOV& B = *F.Base;
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return test::TBaseEssaiVide::Semaines(ADebut, AFin); }

    // AEffectif goes into the entered head-count, which for a room is its number of seats.
    uint32_t Ressource(G AGenre, const QString& ANom, uint32_t AEffectif)
    {
        const uint32_t n = AGenre == G::Salle ? F.Salle(ANom) : F.Ressource(AGenre, ANom);
        TypeRessource r = B.XiRessource()->Get(n);
        r.EffectifSaisi = AEffectif;
        B.XiRessource()->ModifierArticle(n, r);
        return n;
    }
    // Every entry of ARessources makes its own relation over all the course's weeks. A number
    // given twice makes two relations, which is how the capacity test books the same room group
    // several times.
    uint32_t Cours(E AEtat, const TypeDomaine& ASemaines, uint32_t AEffectifCours,
                   std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = F.Cours(P::CoursSimple, AEtat, 5, 2, ASemaines);
        TypeCours cours = B.XiCours()->Get(c);
        cours.EffectifCours = AEffectifCours;
        B.XiCours()->ModifierArticle(c, cours);
        for (uint32_t r : ARessources)
            F.RelationCours(c, r, ASemaines);
        return c;
    }
};

TEST_F(CoursSemaines, SemainesEtEffectifCalcule)
{
    const uint32_t a = Ressource(G::Classe, QStringLiteral("6A"), 20);
    const uint32_t b = Ressource(G::Classe, QStringLiteral("6B"), 15);
    const uint32_t groupe = Ressource(G::Groupe, QStringLiteral("6AB"), 0);
    F.Relier(groupe, a);
    F.Relier(groupe, b);
    const uint32_t prof = Ressource(G::Professeur, QStringLiteral("Durand"), 0);

    // The group met first: the class it holds is not counted again.
    const uint32_t c = Cours(E::Pose, S(1, 10), 0, {prof, groupe, a});
    // 20 + 15 through the group, and nothing for the teacher; counting 6A a second time would give
    // 55.
    EXPECT_EQ(TCours::EffectifCalculeCours(B, c, DomainePlein), 35u);
    // Weeks 20 to 30 do not meet weeks 1 to 10, so no public is left to add.
    EXPECT_EQ(TCours::EffectifCalculeCours(B, c, S(20, 30)), 0u);
    EXPECT_EQ(TCours::DomaineDuCours(B, c), S(1, 10));
    EXPECT_EQ(TCours::DomaineDuCours(B, 9999), TypeDomaine());
    const uint32_t deuxClasses = Cours(E::Pose, S(1, 10), 0, {a, b});
    EXPECT_EQ(TCours::EffectifCalculeCours(B, deuxClasses, DomainePlein), 35u);
    // Only some weeks of a class: the largest week.
    const uint32_t partiel = Cours(E::Pose, S(1, 10), 0, {a});
    // 6B comes in week 3 alone: that week totals 20 + 15 = 35, the others 20. A request that
    // leaves week 3 out must fall back to 20.
    F.RelationCours(partiel, b, S(3, 3));
    EXPECT_EQ(TCours::EffectifCalculeCours(B, partiel, DomainePlein), 35u);
    EXPECT_EQ(TCours::EffectifCalculeCours(B, partiel, S(4, 10)), 20u);

    // An unplaced course without potential weeks has none.
    const uint32_t sansSemaines = Cours(E::APoser, TypeDomaine(), 0, {a});
    // The operations on the current course take no number, so the cursor has to be placed first.
    B.XiCours()->_Courant()->Acceder(sansSemaines);
    EXPECT_EQ(TCours::DomaineDuCoursCourant(B), TypeDomaine());
    EXPECT_EQ(TCours::TexteEffectifCalculeCoursCourant(B, DomainePlein), QStringLiteral("-"));
    EXPECT_EQ(TCours::TexteEffectifCoursCourant(B, DomainePlein), QStringLiteral("-"));
    // An empty week set meets nothing, not even the full year.
    EXPECT_FALSE(TCours::CoursCourantSurDomaine(B, DomainePlein));
    // The entered head-count comes first.
    const uint32_t saisi = Cours(E::Pose, S(1, 10), 28, {a});
    B.XiCours()->_Courant()->Acceder(saisi);
    EXPECT_EQ(TCours::TexteEffectifCoursCourant(B, DomainePlein), QStringLiteral("28"));
    EXPECT_EQ(TCours::TexteEffectifCalculeCoursCourant(B, DomainePlein), QStringLiteral("20"));
    // Week 10 alone is common to both sets, and one shared week is enough.
    EXPECT_TRUE(TCours::CoursCourantSurDomaine(B, S(10, 12)));
    // The questions asked since have left the cursor where it was put.
    EXPECT_EQ(B.XiCours()->_Courant()->Numero(), saisi);
}

TEST_F(CoursSemaines, DepassementDeCapacite)
{
    const uint32_t salle25 = Ressource(G::Salle, QStringLiteral("25 places"), 25);
    const uint32_t salleSansPlaces = Ressource(G::Salle, QStringLiteral("Sans places"), 0);
    const uint32_t classe = Ressource(G::Classe, QStringLiteral("6A"), 40);
    const uint32_t c = Cours(E::Pose, S(1, 10), 30, {classe, salle25});

    TypeDomaine semaines;
    TypeIntegerParSemaine valeurs{};
    // The entered 30 is used, not the class's 40: 30 - 25 = 5 students without a seat. The weeks
    // are those common to 1 to 10 and 5 to 20.
    EXPECT_TRUE(TCours::DepassementCapaciteCours(B, c, S(5, 20), 0, semaines, valeurs));
    EXPECT_EQ(semaines, S(5, 10));
    // Week w is at position w - 1, so positions 4, 9 and 10 are weeks 5, 10 and 11; the last lies
    // outside the course.
    EXPECT_EQ(valeurs[4], 5);
    EXPECT_EQ(valeurs[9], 5);
    EXPECT_EQ(valeurs[10], 0);
    // Five seats are missing in weeks 5 to 10: 4 are too few, 5 are enough. From week 11 nothing
    // is missing, so even 0 seats will do.
    EXPECT_FALSE(TCours::CapaciteSuffisante(4, valeurs, DomainePlein));
    EXPECT_TRUE(TCours::CapaciteSuffisante(5, valeurs, DomainePlein));
    EXPECT_TRUE(TCours::CapaciteSuffisante(0, valeurs, S(11, 52)));

    // Without its only room the whole public overflows.
    EXPECT_TRUE(TCours::DepassementCapaciteCours(B, c, DomainePlein, salle25, semaines, valeurs));
    EXPECT_EQ(valeurs[0], 30);
    // Without an entered head-count, the public is counted.
    const uint32_t sansSaisie = Cours(E::Pose, S(1, 2), 0, {classe, salle25});
    // The class's 40 minus 25 seats leaves 15.
    EXPECT_TRUE(TCours::DepassementCapaciteCours(B, sansSaisie, DomainePlein, 0, semaines, valeurs));
    EXPECT_EQ(valeurs[1], 15);
    // A room of 0 seats: undetermined, never overflowing.
    const uint32_t indetermine = Cours(E::Pose, S(1, 10), 30, {classe, salleSansPlaces, salle25});
    // 30 students against 25 seats would overflow by 5 if the room without seats were merely added
    // as 0.
    EXPECT_FALSE(TCours::CoursDepasseCapacite(B, indetermine, DomainePlein, 0));
    EXPECT_FALSE(TCours::DepassementCapaciteCours(B, indetermine, DomainePlein, 0, semaines, valeurs));
    // The output still held 15 from the call before; these two checks show that an answer of false
    // also clears the values and the weeks.
    EXPECT_TRUE(TCours::CapaciteSuffisante(0, valeurs, DomainePlein));
    EXPECT_EQ(semaines, TypeDomaine());

    // A room group of rooms of 20 seats booked three times seats 60, in the weeks of each booking.
    const uint32_t groupe = F.Salle(QStringLiteral("Salles de TD"), 3);
    TypeRessource g = B.XiRessource()->Get(groupe);
    g.EffectifSaisi = 20;
    B.XiRessource()->ModifierArticle(groupe, g);
    const uint32_t troisSalles = Cours(E::Pose, S(1, 10), 50, {groupe, groupe, groupe});
    EXPECT_FALSE(TCours::DepassementCapaciteCours(B, troisSalles, DomainePlein, 0, semaines, valeurs));
    // Two bookings last weeks 1 to 10 and a third weeks 1 to 5. That gives 60 seats up to week 5,
    // then 40, so 50 students lack 10 seats from week 6 on.
    const uint32_t troisPuisDeux = Cours(E::Pose, S(1, 10), 50, {groupe, groupe});
    F.RelationCours(troisPuisDeux, groupe, S(1, 5));
    EXPECT_TRUE(TCours::DepassementCapaciteCours(B, troisPuisDeux, DomainePlein, 0, semaines, valeurs));
    EXPECT_EQ(semaines, S(6, 10));
    EXPECT_EQ(valeurs[5], 10);
    EXPECT_EQ(valeurs[4], 0);
}

TEST_F(CoursSemaines, MarquageDesSemainesModifiees)
{
    TMarquageEssai marquage;
    const uint32_t classe = Ressource(G::Classe, QStringLiteral("6A"), 0);
    const uint32_t td = Ressource(G::TD, QStringLiteral("6A G1"), 0);
    F.Relier(classe, td);
    F.Partition(classe, QStringLiteral("Groupes"), {td});
    const uint32_t salle = Ressource(G::Salle, QStringLiteral("101"), 0);
    const uint32_t nonPlace = Cours(E::APoser, S(1, 10), 0, {classe, salle});

    // The course is neither placed nor imposed, and this call never forces, so nothing may be
    // marked.
    TCours::MarquerRessourcesDesCours(B, {nonPlace});
    EXPECT_TRUE(marquage.Marquees.empty());
    const uint32_t place = Cours(E::Pose, S(1, 10), 0, {classe, salle});
    // Mode 0 keeps the weeks common to the relation (1 to 10) and the request (5 to 20).
    TCours::MarquerRessourcesDuCours(B, place, {0, S(5, 20)}, false);
    // The class brings its parts.
    EXPECT_EQ(marquage.Marquees[classe], S(5, 10));
    EXPECT_EQ(marquage.Marquees[td], S(5, 10));
    EXPECT_EQ(marquage.Marquees[salle], S(5, 10));

    marquage.Marquees.clear();
    // The room's relation in the course that is not placed, so that the two calls below differ by
    // AForcer alone.
    const uint32_t relation = B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(nonPlace, salle).front();
    TCours::MarquerRessourcesDeRelation(B, relation, {1, TypeDomaine()}, false);
    EXPECT_TRUE(marquage.Marquees.empty());
    TCours::MarquerRessourcesDeRelation(B, relation, {1, TypeDomaine()}, true);
    // Mode 1 ignores the empty Domaine of the request and takes the relation's own weeks. The
    // class of the same course stays unmarked, since a single relation was given.
    EXPECT_EQ(marquage.Marquees[salle], S(1, 10));
    EXPECT_EQ(marquage.Marquees.size(), 1u);
}

// Without a hook installed the marking goes through the resource service's wrapper over the base
// it marks: whether the weeks are sent at all is that base's publication tracking, not the current
// base's.
TEST_F(CoursSemaines, LeMarquageParDefautSuitLaBaseMarquee)
{
    // Exactly one of the two bases tracks modifications in each case, so that the number of calls
    // tells which setting was read.
    const struct
    {
        const char* Nom;
        bool SuiviCourante, SuiviSeconde;
        int32_t Appels;
    } cas[] = {
        {"suivi sur la base marquée seule", false, true, 1},
        {"suivi sur la base courante seule", true, false, 0},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Nom);
        test::TBaseEssaiSeconde seconde(F);
        TBaseXiOV& s = *seconde.Base;
        test::TServicesEssai servicesCourante, servicesSeconde;
        servicesCourante.EnregistrerTout();
        servicesCourante.Attacher(F.Base);
        servicesSeconde.EnregistrerTout();
        servicesSeconde.Attacher(&s);
        B.ParametresConfiguration()->FSuiviModificationPageHTML = k.SuiviCourante;
        s.ParametresConfiguration()->FSuiviModificationPageHTML = k.SuiviSeconde;
        const uint32_t salle = seconde.Salle(QStringLiteral("101"));
        const uint32_t cours = seconde.Cours(P::CoursSimple, E::Pose, 5, 2, S(1, 10));
        seconde.RelationCours(cours, salle, S(1, 10));

        // No double is installed in this test, so the call takes the default path.
        TCours::MarquerRessourcesDuCours(s, cours, {0, S(5, 20)}, false);
        // The calls of both services are added up, so a call sent through the current base would
        // show in the second case too.
        EXPECT_EQ(servicesCourante.NombreAppels() + servicesSeconde.NombreAppels(), k.Appels);
    }
}

} // namespace
} // namespace orv
