/*
 * Checks that a walk over a resource and its related resources hands its datum and rubric to each
 * call, visits the resources in the expected order and leaves the resource cursor where it stood.
 * One test runs full walks, plain and widened; the other stops a walk early, then nests one walk
 * in another. Both read the visited resource from the base's shared cursor.
 */
#include "business/rubriques/ParcoursRubrique.h"

#include "business/relations/Module.h"
#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Numeros = std::vector<uint32_t>;

class ParcoursRubrique : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }

    // Inside a callback this gives the resource being visited; after the walk, the one the cursor
    // was put back on.
    uint32_t Courante() { return B.XiRessource()->_Courant()->Numero(); }

    test::TBaseEssaiRelations F;
    // Bound to the base that F holds, so F must stay declared first: members are initialised in
    // declaration order.
    TBaseXiOV& B = *F.Base;
};

TEST_F(ParcoursRubrique, LaRubriqueAccompagneChaqueRessourceApparentee)
{
    TRubrique classe(F.Classe6A, TypeGenreRubrique::RubClasse);
    int objet = 0;
    Numeros vues;
    const auto noter = [&](void* AObjet, TRubrique* ARubrique) {
        EXPECT_EQ(AObjet, &objet);
        EXPECT_EQ(ARubrique, &classe);
        ++ARubrique->NombreCoursAssocies;
        vues.push_back(Courante());
        return false;
    };
    B.XiRessource()->_Courant()->Acceder(F.Classe6A);
    EXPECT_FALSE(ParcourirRessourceEtRessourcesApparenteesPourRubrique(B, false, false, noter, &objet, &classe));
    EXPECT_EQ(vues, (Numeros{F.Classe6A, F.TD6AG1, F.TD6AG2, F.Latin6A}));
    // Each of the four visits added one through the pointer it received, so the test's own rubric
    // was passed.
    EXPECT_EQ(classe.NombreCoursAssocies, 4);
    EXPECT_EQ(Courante(), F.Classe6A);

    // A part with its parts, widened: its class, itself and the part linked outside the class.
    vues.clear();
    B.XiRessource()->_Courant()->Acceder(F.Latin6A);
    ParcourirRessourceEtRessourcesApparenteesPourRubrique(B, true, true, noter, &objet, &classe);
    EXPECT_EQ(vues, (Numeros{F.Classe6A, F.Latin6A, F.Allemand6B}));
    EXPECT_EQ(Courante(), F.Latin6A);

    // No callback: nothing stops.
    EXPECT_FALSE(ParcourirRessourceEtRessourcesApparenteesPourRubrique(B, true, true, nullptr, nullptr, &classe));
}

TEST_F(ParcoursRubrique, UnArretOuUnParcoursImbriqueGardeChacunSaRubrique)
{
    TRubrique exterieure(F.Classe6A, TypeGenreRubrique::RubClasse);
    TRubrique interieure(F.Classe6A, TypeGenreRubrique::RubTD);
    B.XiRessource()->_Courant()->Acceder(F.Classe6A);
    int appels = 0;
    EXPECT_TRUE(ParcourirRessourceEtRessourcesApparenteesPourRubrique(B,
        false, false,
        [&](void*, TRubrique* ARubrique) {
            ++appels;
            // The class comes first and TD6AG1 second, so the second call answers true and the
            // other two parts are not visited.
            return Courante() == F.TD6AG1 && ARubrique == &exterieure;
        },
        nullptr, &exterieure));
    EXPECT_EQ(appels, 2) << "stopped on the first part";
    EXPECT_EQ(Courante(), F.Classe6A);

    // Each nested walk calls back with its own rubric.
    ParcourirRessourceEtRessourcesApparenteesPourRubrique(B,
        false, false,
        [&](void*, TRubrique* AExterieure) {
            ++AExterieure->NombreCoursAssocies;
            // The inner walk answers false, and passing that on lets the outer walk reach all its
            // resources.
            return ParcourirRessourceEtRessourcesApparenteesPourRubrique(B,
                false, false,
                [](void*, TRubrique* AInterieure) {
                    ++AInterieure->NombreCoursAssocies;
                    return false;
                },
                nullptr, &interieure);
        },
        nullptr, &exterieure);
    // From the class: the class and its three parts; from each part: its class and itself.
    EXPECT_EQ(exterieure.NombreCoursAssocies, 4);
    EXPECT_EQ(interieure.NombreCoursAssocies, 4 + 3 * 2);
}

} // namespace
} // namespace orv
