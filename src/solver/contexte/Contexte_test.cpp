/*
 * Checks the master context by itself, then the evaluation context of a course built over it. Each
 * test fills a fresh base with resources, courses and relations, builds a context, and compares
 * the evaluated resources or the cousins found for them with lists worked out by hand. In the
 * cousin tests the order is fixed: extra dependences are added to the evaluated resources first,
 * then CreerCousinages runs, then the lists are read. Most expected weeks are plain intersections
 * of course weeks, relation weeks and evaluated weeks.
 */
#include "solver/contexte/ContexteEval.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace orv {
namespace {

using Dep = TypeDependanceCousinage;
using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;
using test::TBaseEssaiVide;

// Both bounds are included: weeks 5-40 crossed with 1-10 are expected to give 5-10.
TypeDomaine SemContexte(uint32_t ADebut, uint32_t AFin)
{
    return TBaseEssaiVide::Semaines(ADebut, AFin);
}

// Six days of 20 places. The expected coordinates further down depend on the 20: place 23 is day
// 1, place 3, and place 62 is day 3, place 2. The master is returned owned because the evaluation
// context takes it over.
Possede<TContexteMasterOV> MasterEssaiContexte(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    return FairePossede<TContexteMasterOV>(ABase, 6, 20, ADomaine);
}

// Covers the start grid for several durations and the conversion between place numbers and
// coordinates, both ways.
TEST(ContexteMaster, GrillePlacesEtCoordonnees)
{
    TBaseEssaiVide f;
    TContexteMasterOV m(*f.Base, 5, 20, DomainePlein);
    const TypeGrille g = m.GrillePourDuree(3);
    EXPECT_EQ(g.FCoordDebut, TypeCoordGrille::Creer(0, 0));
    // Days run from 0 to 4 and places from 0 to 19; three places starting at 17 fill 17, 18 and
    // 19, hence 18 starts a day.
    EXPECT_EQ(g.FCoordFin, TypeCoordGrille::Creer(4, 17));
    EXPECT_EQ(g.NbPlaces(), 5 * 18);

    // The user grid caps the last start place too.
    TypeGrille user;
    user.Init(TypeCoordGrille::Creer(1, 2), TypeCoordGrille::Creer(3, 10));
    m.SetGrilleUser(user);
    EXPECT_EQ(m.GrillePourDuree(3).FCoordFin, TypeCoordGrille::Creer(3, 10));
    // For 15 places the day itself is the tighter limit: 19 - 15 + 1 = 5, below the user's 10.
    EXPECT_EQ(m.GrillePourDuree(15).FCoordFin, TypeCoordGrille::Creer(3, 5));
    // 47 = 2 × 20 + 7, so the grid shrinks to day 2, place 7.
    m.SetGrillePlaceUnique(47);
    EXPECT_EQ(m.GrillePourDuree(1).FCoordDebut, TypeCoordGrille::Creer(2, 7));
    EXPECT_EQ(m.GrillePourDuree(1).NbPlaces(), 1);

    // The values sit on the edges: 19 and 20 on either side of a day change, 99 and 100 on either
    // side of the end of the week.
    const struct
    {
        uint32_t Place;
        TypeCoordGrille Coord;
    } cas[] = {{0, {0, 0}}, {19, {0, 19}}, {20, {1, 0}}, {99, {4, 19}}, {100, TypeCoordGrille::Nulle()},
               {5000, TypeCoordGrille::Nulle()}};
    for (const auto& c : cas) {
        EXPECT_EQ(m.PlaceEnCoord(c.Place), c.Coord) << c.Place;
        // Places beyond the week all become the null coordinate, so only the others can be
        // converted back to the same number.
        if (!c.Coord.EstNulle()) {
            EXPECT_EQ(m.CoordEnPlace(c.Coord), c.Place);
        }
    }
    // Null turns into the marker 5 × 20 = 100, whichever place it came from; 5000 does not come
    // back.
    EXPECT_EQ(m.CoordEnPlace(TypeCoordGrille::Nulle()), 100u);
    EXPECT_EQ(m.NonPlace(), 100u);

    // A master just built already carries the default weighting, although place values stay off
    // until ActiverValeursPlaces is called.
    const TContexteMasterOV defaut(*f.Base, 5, 20, DomainePlein);
    EXPECT_EQ(defaut.PonderationsCalculateur.FValeurs,
              (std::array<int32_t, 9>{10, 30, -10, -10, 50, 0, 15, 50, -10}));
    EXPECT_FALSE(defaut.FEvaluerValeursPlaces);
}

// The absence of a store is visible from outside as a null PlacementsTmp(), which is what the
// first two calls must preserve.
TEST(ContexteMaster, DeposerSansCoursNiSemainesNeCreeRien)
{
    TBaseEssaiVide f;
    TContexteMasterOV m(*f.Base, 5, 20, DomainePlein);
    m.Deposer({}, DomainePlein);
    m.Deposer({3}, DomaineVide);
    EXPECT_EQ(m.PlacementsTmp(), nullptr);
    // The first call with both a course and some weeks creates the store.
    m.Deposer({3}, SemContexte(1, 2));
    ASSERT_NE(m.PlacementsTmp(), nullptr);
    TypeDomaine np, tmp;
    m.PlacementsTmp()->GetPlacementsExplicites(3, np, tmp);
    EXPECT_EQ(np, SemContexte(1, 2));
    EXPECT_EQ(tmp, SemContexte(1, 2));
    // The variables still hold the weeks of course 3, so this also proves that the outputs are
    // cleared for a course without removals.
    m.PlacementsTmp()->GetPlacementsExplicites(4, np, tmp);
    EXPECT_TRUE(np.EstVide() && tmp.EstVide());
}

// Follows one placed course before and after a temporary removal, next to courses in the three
// unplaced states.
TEST(ContexteMaster, PlacementsDesCoursPlacesEtNonPlaces)
{
    TBaseEssaiVide f;
    const uint32_t pose = f.Cours(P::CoursSimple, E::Pose, 23, 2, SemContexte(1, 30));
    TContexteMasterOV m(*f.Base, 6, 20, DomainePlein);
    // The stored place 0 must not come out as a placement in these states: the state decides, not
    // the place.
    for (E etat : {E::APoser, E::EnEchec, E::NonPlacable}) {
        const uint32_t c = f.Cours(P::CoursSimple, etat, 0, 2, SemContexte(5, 40));
        TypeDomaine np;
        EXPECT_TRUE(m.GetPlacements(c, SemContexte(1, 10), np).empty());
        EXPECT_EQ(np, SemContexte(5, 10));
    }
    TypeDomaine np;
    // The course runs on 1-30 and the question covers 20-52. Weeks 31-52 appear in neither result,
    // because the course does not take place then.
    TypeNumerosEtDomaines p = m.GetPlacements(pose, SemContexte(20, 52), np);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Numero, 23u);
    EXPECT_EQ(p[0].Domaine, SemContexte(20, 30));
    EXPECT_TRUE(np.EstVide());

    // The base is not changed, yet the same master gives another answer from the next query on.
    m.Deposer({pose}, SemContexte(1, 25));
    p = m.GetPlacements(pose, SemContexte(20, 52), np);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Domaine, SemContexte(26, 30));
    // Weeks 1-19 are removed as well, but they were not asked for.
    EXPECT_EQ(np, SemContexte(20, 25));
    // Removed on every week asked: no entry, all of them not placed.
    p = m.GetPlacements(pose, SemContexte(1, 10), np);
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(np, SemContexte(1, 10));
}

// Resources shared by the evaluation tests: two teachers, a class with one part, a group, and a
// room group with its three rooms.
class ContexteEvalCoursEssai : public ::testing::Test
{
protected:
    // Must stay the first member: the initialisers that follow create their resources in this
    // base.
    TBaseEssaiVide F;
    uint32_t Prof = F.Ressource(G::Professeur, QStringLiteral("Durand"));
    uint32_t Autre = F.Ressource(G::Professeur, QStringLiteral("Martin"));
    uint32_t Classe = F.Ressource(G::Classe, QStringLiteral("6A"));
    uint32_t TD1 = F.Ressource(G::TD, QStringLiteral("6A G1"));
    uint32_t Groupe = F.Ressource(G::Groupe, QStringLiteral("Langues"));
    // Created with 3 and linked to three rooms in SetUp. The test with a group created with 1
    // expects another category.
    uint32_t Labo = F.Salle(QStringLiteral("Labo"), 3);
    uint32_t Labo1 = F.Salle(QStringLiteral("Labo 1"));
    uint32_t Labo2 = F.Salle(QStringLiteral("Labo 2"));
    uint32_t Labo3 = F.Salle(QStringLiteral("Labo 3"));

    void SetUp() override
    {
        // The link and the partition make TD1 a part of the class. The coverage test and the
        // cousins found for the class through its part rest on it.
        F.Relier(Classe, TD1);
        F.Partition(Classe, QStringLiteral("Groupes"), {TD1});
        for (uint32_t s : {Labo1, Labo2, Labo3})
            F.Relier(Labo, s);
    }

    // What a test compares of a cousin, copied out by value so that expected lists can be written
    // without pointers. Equality covers all four fields.
    struct TypeVu
    {
        Dep Dependance;
        uint32_t Cousin;
        TypeDomaine Semaines;
        TypeCoordGrille Coord;
        friend bool operator==(const TypeVu&, const TypeVu&) = default;
    };

    // Walks the dependences in numeric order, so the result is grouped by dependence; within a
    // group it keeps the order of the resource's own list.
    static std::vector<TypeVu> Vus(const TRessourceEvaluee& AR)
    {
        std::vector<TypeVu> r;
        for (int32_t d = 0; d < NombreDependancesCousinage; ++d)
            for (TCousinage* c : AR.Cousinages(Dep(d)))
                r.push_back({Dep(d), c->NumeroCousin, c->DomaineCousinage, c->CoordCousin});
        return r;
    }

    // Returns nullptr when the context has no evaluated resource with this number. The cast relies
    // on these contexts holding TRessourceEvalueeOV objects.
    static TRessourceEvalueeOV* RessourceDe(TContexteEvalCours& AC, uint32_t ANumero)
    {
        for (TRessourceEvaluee* r : AC.FRessourcesEvaluees)
            if (static_cast<TRessourceEvalueeOV*>(r)->FNumero == ANumero)
                return static_cast<TRessourceEvalueeOV*>(r);
        return nullptr;
    }
};

// Four relations give four evaluated resources, but not one for one: the group gives none, and the
// room group is added once on behalf of its two rooms.
TEST_F(ContexteEvalCoursEssai, UneRessourceEvalueeParRelationEtLeGroupeDeSallesUneFois)
{
    const uint32_t c = F.Cours(P::CoursSimple, E::APoser, 0, 2, DomainePlein);
    const uint32_t rProf = F.RelationCours(c, Prof, DomainePlein);
    F.RelationCours(c, Groupe, DomainePlein);
    // The two rooms are used in separate weeks, which lets the presence of their group show a gap
    // between 10 and 20.
    const uint32_t r1 = F.RelationCours(c, Labo1, SemContexte(1, 10));
    const uint32_t r2 = F.RelationCours(c, Labo2, SemContexte(20, 30));
    TContexteEvalCours ctx(MasterEssaiContexte(*F.Base, DomainePlein), c, 2);

    ASSERT_EQ(ctx.FRessourcesEvaluees.size(), 4u);
    std::vector<uint32_t> numeros;
    for (TRessourceEvaluee* r : ctx.FRessourcesEvaluees)
        numeros.push_back(static_cast<TRessourceEvalueeOV*>(r)->FNumero);
    // The relations come in the order they were made, and the room group follows them.
    EXPECT_EQ(numeros, (std::vector<uint32_t>{Prof, Labo1, Labo2, Labo}));
    EXPECT_EQ(RessourceDe(ctx, Prof)->RelationsAssociees, std::vector<uint32_t>{rProf});
    TRessourceEvalueeOV* groupe = RessourceDe(ctx, Labo);
    // The group collects the relations of both rooms, and its presence is the union of their
    // weeks.
    EXPECT_EQ(groupe->RelationsAssociees, (std::vector<uint32_t>{r1, r2}));
    EXPECT_EQ(groupe->DomainePresence, UnionDomaines(SemContexte(1, 10), SemContexte(20, 30)));
    // A group of several rooms is judged by the number of simultaneous uses, while one of its
    // rooms is judged by overlap.
    EXPECT_EQ(groupe->GetCategorie(), TypeCategorieCousinage::cParOccurrences);
    EXPECT_EQ(RessourceDe(ctx, Labo1)->GetCategorie(), TypeCategorieCousinage::cParSuperposition);
    // Day 5 is the last of six, and 19 - 2 + 1 = 18 is the last start for two places.
    EXPECT_EQ(ctx.FGrilleEval.FCoordFin, TypeCoordGrille::Creer(5, 18));
    // Asking twice must give the same object, so pointers to a resource can be compared within one
    // context.
    EXPECT_EQ(ctx.GetRessourceOV(Prof), ctx.GetRessourceOV(Prof));
    EXPECT_EQ(ctx.GetRessourceOV(9999), nullptr);
}

// A room group created with 1 has nothing to count and is expected to behave like a single room.
TEST_F(ContexteEvalCoursEssai, UnGroupeDeSallesDUneSeuleSalleSeSuperpose)
{
    const uint32_t petit = F.Salle(QStringLiteral("Petit"), 1);
    const uint32_t c = F.Cours(P::CoursSimple, E::APoser, 0, 2, DomainePlein);
    F.RelationCours(c, petit, DomainePlein);
    TContexteEvalCours ctx(MasterEssaiContexte(*F.Base, DomainePlein), c, 2);
    ASSERT_EQ(ctx.FRessourcesEvaluees.size(), 1u);
    EXPECT_EQ(ctx.FRessourcesEvaluees[0]->GetCategorie(), TypeCategorieCousinage::cParSuperposition);
}

// Coverage goes one way: the class covers its part and itself, but the part does not cover the
// class.
TEST_F(ContexteEvalCoursEssai, CouverturesDesRessources)
{
    const uint32_t c = F.Cours(P::CoursSimple, E::APoser, 0, 2, DomainePlein);
    F.RelationCours(c, TD1, DomainePlein);
    F.RelationCours(c, Classe, DomainePlein);
    TContexteEvalCours ctx(MasterEssaiContexte(*F.Base, DomainePlein), c, 2);
    TRessourceOV* classe = ctx.GetRessourceOV(Classe);
    TRessourceOV* td = ctx.GetRessourceOV(TD1);
    TRessourceOV* prof = ctx.GetRessourceOV(Prof);
    EXPECT_TRUE(RessourceDe(ctx, TD1)->CouvertePar(classe));
    EXPECT_TRUE(RessourceDe(ctx, TD1)->CouvertePar(td));
    EXPECT_FALSE(RessourceDe(ctx, TD1)->CouvertePar(prof));
    // Null is an accepted argument and covers nothing.
    EXPECT_FALSE(RessourceDe(ctx, TD1)->CouvertePar(nullptr));
    EXPECT_TRUE(RessourceDe(ctx, Classe)->CouvertePar(classe));
    EXPECT_FALSE(RessourceDe(ctx, Classe)->CouvertePar(td));
}

// The same base is evaluated twice, first with the dependences an evaluated resource has from the
// start, then with some added. The evaluation runs on weeks 1-20, and several courses cross that
// limit on purpose so that the cut shows.
TEST_F(ContexteEvalCoursEssai, CousinagesParDependance)
{
    const TypeDomaine de = SemContexte(1, 20);
    const uint32_t evalue = F.Cours(P::CoursSimple, E::APoser, 0, 2, DomainePlein);
    F.RelationCours(evalue, Prof, DomainePlein);
    F.RelationCours(evalue, Classe, DomainePlein);
    // A cousin of the teacher inside and outside the evaluated weeks.
    const uint32_t fixe = F.Cours(P::CoursSimple, E::Pose, 23, 2, UnionDomaines(SemContexte(5, 10), SemContexte(30, 40)));
    F.RelationCours(fixe, Prof, DomainePlein);
    // A parent course and its placed child: the child only is a cousin.
    const uint32_t pere = F.Cours(P::CoursPere, E::Pose, 40, 1, SemContexte(1, 20));
    // The parent is placed on weeks 1-20 and shares the teacher, so it would show up in the
    // expected list if parents counted.
    F.RelationCours(pere, Prof, DomainePlein);
    const uint32_t fils = F.Cours(P::CoursFils, E::Impose, 41, 1, SemContexte(1, 4));
    F.RelationCours(fils, Prof, DomainePlein);
    F.Parente(pere, fils);
    // A course of the class not placed, and a placed course of its part.
    const uint32_t nonPlace = F.Cours(P::CoursSimple, E::APoser, 0, 3, SemContexte(15, 25));
    F.RelationCours(nonPlace, Classe, DomainePlein);
    const uint32_t partie = F.Cours(P::CoursSimple, E::Pose, 62, 1, SemContexte(1, 52));
    // The relation is narrower than the course. What remains is 1-52 crossed with 18-30 and with
    // the evaluated 1-20, that is 18-20.
    F.RelationCours(partie, TD1, SemContexte(18, 30));

    for (const bool avecDependances : {false, true}) {
        SCOPED_TRACE(avecDependances);
        // A new context for each pass, so that cousins and dependences of the first do not carry
        // over into the second.
        TContexteEvalCours ctx(MasterEssaiContexte(*F.Base, de), evalue, 2);
        TRessourceEvalueeOV* prof = RessourceDe(ctx, Prof);
        TRessourceEvalueeOV* classe = RessourceDe(ctx, Classe);
        if (avecDependances) {
            prof->AjouterDependanceCousinage(Dep::cHorsDomaine);
            classe->AjouterDependanceCousinage(Dep::cNonPlace);
            prof->AjouterDependanceCousinage(Dep(9));
        }
        // Comes after the dependences are added, since they decide what is searched and listed.
        ctx.CreerCousinages();

        // Places 23 and 41 become (1, 3) and (2, 1). The evaluated course has no place, hence null
        // coordinates. Its entry outside the evaluated weeks exists even without the added
        // dependence, but with no week in it; the weeks 30-40 of the fixed course are not
        // reported.
        std::vector<TypeVu> attenduProf = {
            {Dep::cFixe, fixe, SemContexte(5, 10), {1, 3}},
            {Dep::cFixe, fils, SemContexte(1, 4), {2, 1}},
            {Dep::cSynchroneSelf, evalue, de, TypeCoordGrille::Nulle()},
            {Dep::cHorsDomaineSelf, evalue, DomaineVide, TypeCoordGrille::Nulle()},
        };
        if (avecDependances) {
            // Weeks not evaluated are searched too: the evaluated course outside them.
            attenduProf = {
                {Dep::cFixe, fixe, SemContexte(5, 10), {1, 3}},
                {Dep::cFixe, fils, SemContexte(1, 4), {2, 1}},
                {Dep::cSynchroneSelf, evalue, de, TypeCoordGrille::Nulle()},
                {Dep::cHorsDomaine, fixe, SemContexte(30, 40), {1, 3}},
                {Dep::cHorsDomaineSelf, evalue, SemContexte(21, 52), TypeCoordGrille::Nulle()},
            };
        }
        std::vector<TypeVu> vusProf = Vus(*prof);
        // Sorted by dependence and then by course number, so the test does not depend on the order
        // in which cousins are created.
        std::sort(vusProf.begin(), vusProf.end(), [](const TypeVu& A, const TypeVu& B) {
            return std::tie(A.Dependance, A.Cousin) < std::tie(B.Dependance, B.Cousin);
        });
        EXPECT_EQ(vusProf, attenduProf);

        // The course of the part reaches the class through TD1; place 62 is (3, 2).
        std::vector<TypeVu> attenduClasse = {
            {Dep::cFixe, partie, SemContexte(18, 20), {3, 2}},
            {Dep::cSynchroneSelf, evalue, de, TypeCoordGrille::Nulle()},
            {Dep::cHorsDomaineSelf, evalue, DomaineVide, TypeCoordGrille::Nulle()},
        };
        // Added at the end, which matches the sorted order because this dependence comes after the
        // others. Weeks 15-25 are cut to 15-20.
        if (avecDependances)
            attenduClasse.push_back({Dep::cNonPlace, nonPlace, SemContexte(15, 20), TypeCoordGrille::Nulle()});
        std::vector<TypeVu> vusClasse = Vus(*classe);
        std::sort(vusClasse.begin(), vusClasse.end(), [](const TypeVu& A, const TypeVu& B) {
            return std::tie(A.Dependance, A.Cousin) < std::tie(B.Dependance, B.Cousin);
        });
        EXPECT_EQ(vusClasse, attenduClasse);
    }
}

// When the parent itself is evaluated, its children must not count as cousins of it.
TEST_F(ContexteEvalCoursEssai, LesFilsDuPereEvalueNeSontPasCousins)
{
    const uint32_t pere = F.Cours(P::CoursPere, E::APoser, 0, 1, DomainePlein);
    F.RelationCours(pere, Prof, DomainePlein);
    const uint32_t fils = F.Cours(P::CoursFils, E::Pose, 5, 1, SemContexte(1, 4));
    F.RelationCours(fils, Prof, DomainePlein);
    F.Parente(pere, fils);
    // Also a child course by kind and on the same weeks, but not linked to this parent. It must
    // remain a cousin: the link excludes, not the kind.
    const uint32_t autre = F.Cours(P::CoursFils, E::Pose, 6, 1, SemContexte(1, 4));
    F.RelationCours(autre, Prof, DomainePlein);
    TContexteEvalCours ctx(MasterEssaiContexte(*F.Base, DomainePlein), pere, 1);
    ctx.CreerCousinages();
    const TCousinages fixes = RessourceDe(ctx, Prof)->GetCousinages(Dep::cFixe);
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes[0]->NumeroCousin, autre);
}

// An evaluated course whose teacher is absent from all the evaluated weeks.
TEST_F(ContexteEvalCoursEssai, PresenceHorsDesSemainesModeles)
{
    // The teacher takes part in weeks 30-40 only, the evaluation runs on weeks 1-20.
    const uint32_t evalue = F.Cours(P::CoursSimple, E::Pose, 0, 1, DomainePlein);
    F.RelationCours(evalue, Prof, SemContexte(30, 40));
    // Weeks 1-5 fall inside the evaluation and 45-50 outside, so each half tests one side.
    const uint32_t cousin = F.Cours(P::CoursSimple, E::Pose, 3, 1, UnionDomaines(SemContexte(1, 5), SemContexte(45, 50)));
    F.RelationCours(cousin, Prof, DomainePlein);
    for (const bool horsDomaine : {false, true}) {
        TContexteEvalCours ctx(MasterEssaiContexte(*F.Base, SemContexte(1, 20)), evalue, 1);
        TRessourceEvaluee* r = ctx.FRessourcesEvaluees.at(0);
        if (horsDomaine)
            r->AjouterDependanceCousinage(Dep::cHorsDomaine);
        ctx.CreerCousinages();
        // The cousin does use the teacher on weeks 1-5, but the evaluated course does not, so
        // there is nothing to compare.
        EXPECT_TRUE(r->Cousinages(Dep::cFixe).empty());
        EXPECT_TRUE(r->Cousinages(Dep::cSynchroneSelf).empty());
        if (!horsDomaine) {
            // Not even the entries of the evaluated course itself are created here.
            EXPECT_EQ(ctx.NombreCousinages(), 0);
            continue;
        }
        // Only the weeks not evaluated are searched.
        ASSERT_EQ(r->Cousinages(Dep::cHorsDomaine).size(), 1u);
        // The cousin is kept on 45-50 although the teacher's presence is 30-40: the search covers
        // the weeks not evaluated, not just those of presence.
        EXPECT_EQ(r->Cousinages(Dep::cHorsDomaine)[0]->DomaineCousinage, SemContexte(45, 50));
        ASSERT_EQ(r->Cousinages(Dep::cHorsDomaineSelf).size(), 1u);
        // The evaluated course, on the other hand, is limited to the weeks of its relation.
        EXPECT_EQ(r->Cousinages(Dep::cHorsDomaineSelf)[0]->DomaineCousinage, SemContexte(30, 40));
    }
}

// One placed course must split into two cousins, a fixed one and an unplaced one, when part of its
// weeks is removed.
TEST_F(ContexteEvalCoursEssai, CousinRetireTemporairementEstNonPlace)
{
    const uint32_t evalue = F.Cours(P::CoursSimple, E::APoser, 0, 1, DomainePlein);
    F.RelationCours(evalue, Prof, DomainePlein);
    const uint32_t cousin = F.Cours(P::CoursSimple, E::Pose, 3, 1, SemContexte(1, 10));
    F.RelationCours(cousin, Prof, DomainePlein);
    auto master = MasterEssaiContexte(*F.Base, DomainePlein);
    // Done before the master is moved into the context, after which this variable no longer holds
    // it.
    master->Deposer({cousin}, SemContexte(1, 6));
    TContexteEvalCours ctx(std::move(master), evalue, 1);
    TRessourceEvaluee* r = ctx.FRessourcesEvaluees.at(0);
    r->AjouterDependanceCousinage(Dep::cNonPlace);
    ctx.CreerCousinages();
    ASSERT_EQ(r->Cousinages(Dep::cFixe).size(), 1u);
    // The course runs on 1-10, and 1-6 are removed.
    EXPECT_EQ(r->Cousinages(Dep::cFixe)[0]->DomaineCousinage, SemContexte(7, 10));
    ASSERT_EQ(r->Cousinages(Dep::cNonPlace).size(), 1u);
    EXPECT_EQ(r->Cousinages(Dep::cNonPlace)[0]->DomaineCousinage, SemContexte(1, 6));
    const auto* np = static_cast<const TCousinageOV*>(r->Cousinages(Dep::cNonPlace)[0]);
    // The cousin's own copy of the course says it is to be placed, although the course was created
    // as placed in the base.
    EXPECT_EQ(np->FContenuCours.Etat, TypeEtatCours::APoser);
    EXPECT_TRUE(np->CoordCousin.EstNulle());
}

// Calls DeclarerCousinage directly on objects built by hand, without an evaluation context.
TEST_F(ContexteEvalCoursEssai, DeclarationSelonLaDependanceEtLesSemaines)
{
    TRessourceEvalueeOV r;
    TRessourceOV q;
    TypeRessource contenu;
    contenu.Genre = G::Groupe;
    q.Initialiser(Groupe, contenu);
    r.Initialiser(q, {}, DomainePlein);
    TCousinageOV c;
    r.DeclarerCousinage(&c, Dep::cFixe);
    EXPECT_TRUE(r.Cousinages(Dep::cFixe).empty()); // no week: not listed
    // The same cousin, still without weeks, is listed under this dependence. That agrees with the
    // entries with no week expected for the evaluated course above.
    r.DeclarerCousinage(&c, Dep::cHorsDomaine);
    EXPECT_EQ(r.Cousinages(Dep::cHorsDomaine).size(), 1u);
    r.ClearCousinages();
    EXPECT_TRUE(r.Cousinages(Dep::cHorsDomaine).empty());
}

} // namespace
} // namespace orv
