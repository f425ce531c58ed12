/*
 * Checks the course walk over a table of resources, and the services object beneath it, on a
 * hand-built base. The fixture registers its services before each test and clears them afterwards,
 * one helper builds the table and another gathers the course numbers seen by the callback. The
 * tests compare those courses, the boolean answer and the place of the resource cursor once the
 * walk is over.
 */
#include "business/parcours/Module.h"
#include "business/parcours/ServicesParcoursCours.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/Interface.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;

// The course walk of the value containers, reached through services registered over the
// hand-built base.
class ParcoursCoursDuTableau : public ::testing::Test
{
protected:
    // Runs once, before the first fixture of the suite is constructed.
    static void SetUpTestSuite() { InitialiserModule_business_parcours(); }
    // The registration holds the address of a fixture member; TearDown runs before the members are
    // destroyed, so it is cleared while Services still exists.
    void SetUp() override { FixerServicesParcoursCours(&Services); }
    // A test may clear the registration; none is left behind for the next.
    void TearDown() override { FixerServicesParcoursCours(nullptr); }

    // The order of the list matters: the first case expects Labo's course before Durand's.
    Possede<TTableauIndices> Tableau(std::initializer_list<uint32_t> AIndices)
    {
        Possede<TTableauIndices> t = Creer<TTableauIndices>(16);
        for (uint32_t i : AIndices)
            t->AjouterUnIndiceNonTrie(i);
        return t;
    }
    // The walk over the table, noting the course of each relation passed to the callback.
    Numeros CoursVus(const TTableauIndices& ATable, const TypeDomaine& ADomaine, bool& AResultat)
    {
        Numeros vus;
        AResultat = ParcourirCoursDesRessourcesDuTableau(ATable, ADomaine, &Proprietaire,
                                                         [&](TObject* AProprietaire, uint32_t ARelation) {
                                                             EXPECT_EQ(AProprietaire, &Proprietaire);
                                                             // The callback receives a relation number, not a
                                                             // course number, so the course is read from the
                                                             // relation.
                                                             vus.push_back(B.XiRelationCours()->Get(ARelation).NumeroCours);
                                                             // False lets the walk go on to the next relation.
                                                             return false;
                                                         });
        return vus;
    }

    // The declaration order counts: B refers to the base held by F, and Services is built over B.
    // Destruction runs the other way, so the services go before their base.
    test::TBaseEssaiRelations F;
    TBaseXiOV& B = *F.Base;
    TServicesParcoursCoursOV Services{B};
    TObject Proprietaire;
};

TEST_F(ParcoursCoursDuTableau, LesCoursDesRessourcesDUnTableau)
{
    EXPECT_EQ(ServicesParcoursCours(), &Services);
    const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 52);
    struct Cas
    {
        const char* Nom;
        std::initializer_list<uint32_t> Ressources;
        TypeDomaine Domaine;
        Numeros Attendu;
    };
    const Cas cas[] = {
        {"deux ressources dans l'ordre du tableau", {F.Labo, F.Durand}, annee,
         {F.TPLabo, F.MathsA, F.LanguesCours, F.Impose, F.NonPlace}},
        {"un article absent est sauté", {9999, F.Labo}, annee, {F.TPLabo}},
        {"le filtre des semaines", {F.Martin}, test::TBaseEssaiVide::Semaines(27, 52), {F.FrancaisB, F.Mobile}},
        {"des semaines vides", {F.Durand}, TypeDomaine(), {}},
        {"un tableau vide", {}, annee, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cursor is parked on Petit, which no case lists, so finding it there at the end shows
        // that the walk put it back.
        ASSERT_TRUE(B.XiRessource()->_Courant()->Acceder(F.Petit));
        bool resultat = false;
        EXPECT_EQ(CoursVus(*Tableau(c.Ressources), c.Domaine, resultat), c.Attendu);
        // True does not mean that a course was seen: the empty weeks and the empty table give it
        // too.
        EXPECT_TRUE(resultat);
        EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), F.Petit);
    }
}

TEST_F(ParcoursCoursDuTableau, OptionsArretEtAbsenceDeServices)
{
    const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 52);
    // The services' own walk takes no resource number, so the cursor has to stand on Labo before
    // the loop.
    ASSERT_TRUE(B.XiRessource()->_Courant()->Acceder(F.Labo));
    struct Cas
    {
        uint32_t Options;
        TypeDomaine Domaine;
        Numeros Attendu;
    };
    // A multi-room booked three times: once grouped, three times detailed; empty weeks without
    // the filter still visit.
    for (const Cas& c : {Cas{0, annee, {F.TPLabo}},
                         Cas{cParcoursCoursSansRegroupementMultiSalle, annee, {F.TPLabo, F.TPLabo, F.TPLabo}},
                         Cas{cParcoursCoursSansFiltre, TypeDomaine(), {F.TPLabo}}}) {
        SCOPED_TRACE(c.Options);
        Numeros vus;
        ServicesParcoursCours()->ParcourirCoursDeRessourceCourante(
            &Proprietaire, c.Options, c.Domaine, [&](TObject*, uint32_t ARelation) {
                EXPECT_EQ(B.XiRelationCours()->Get(ARelation).NumeroRessource, F.Labo);
                vus.push_back(B.XiRelationCours()->Get(ARelation).NumeroCours);
                return false;
            });
        EXPECT_EQ(vus, c.Attendu);
    }

    // A callback answering true stops the walk of that resource only.
    ASSERT_TRUE(B.XiRessource()->_Courant()->Acceder(F.Petit));
    Numeros vus;
    // Both resources are still visited, each giving one course: MathsA for Durand, then FrancaisB
    // for Martin.
    EXPECT_TRUE(ParcourirCoursDesRessourcesDuTableau(*Tableau({F.Durand, F.Martin}), annee, nullptr,
                                                     [&](TObject*, uint32_t ARelation) {
                                                         vus.push_back(B.XiRelationCours()->Get(ARelation).NumeroCours);
                                                         return true;
                                                     }));
    EXPECT_EQ(vus, (Numeros{F.MathsA, F.FrancaisB}));
    EXPECT_EQ(B.XiRessource()->_Courant()->Numero(), F.Petit);

    // Without registered services the walk answers false and calls nothing.
    FixerServicesParcoursCours(nullptr);
    // Starts at true, so the false expected below can come only from the walk.
    bool resultat = true;
    EXPECT_TRUE(CoursVus(*Tableau({F.Durand}), annee, resultat).empty());
    EXPECT_FALSE(resultat);
}

} // namespace
} // namespace orv
