#pragma once
// TTestRechercheSalles: the calculation tests of the room occupation by local simulation
// (OccupationSalles.h), nine scenarios on the empty test base: no room, a free room, a room
// taken by a course, a number that is no resource, a room on part of a course's weeks, a room
// group and its rooms taken by two courses, the rooms of a saturated group, the free rooms per
// place, and a course moved between sites. The occupation each computes is FSallesOqp, made for
// the test over the base's week.
//
//   Possede<TTestSuite> s = TTestSuite::DeClasse<TTestRechercheSalles>();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "selftest/calcul/TestCalcul.h"

#include <cstdint>
#include <vector>

namespace orv {

class TDomaineParIdParPlace;

class TTestRechercheSalles : public TTestCalcul
{
    ORV_TESTS_PUBLIES(TTestRechercheSalles, TestVide, TestUneSalleAucunCours, TestUneSalleUnCours, TestSalleInvalide,
                      TestDeuxSallesDontPartielleUnCours, TestTroisOccurrencesDeuxCours, TestOccurencesImplicites,
                      TestFormeSimplifiee, TestAvecSites)

    TTestRechercheSalles();
    ~TTestRechercheSalles() override;

    void TestVide();
    void TestUneSalleAucunCours();
    void TestUneSalleUnCours();
    void TestSalleInvalide();
    void TestDeuxSallesDontPartielleUnCours();
    void TestTroisOccurrencesDeuxCours();
    void TestOccurencesImplicites();
    void TestFormeSimplifiee();
    void TestAvecSites();

protected:
    void SetUp() override;
    void TearDown() override;

    // At each place of APlaces of day AJour, the weeks recorded for ASalle are ADomaineAttendu.
    void VerifierOccupation(uint32_t AJour, const std::vector<uint32_t>& APlaces, const TypeDomaine& ADomaineAttendu,
                            uint32_t ASalle);

    Possede<TDomaineParIdParPlace> FSallesOqp;

private:
    uint32_t PlacesParJour() const;
};

} // namespace orv
