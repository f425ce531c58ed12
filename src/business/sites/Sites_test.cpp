/*
 * Checks how travel times between sites are read on a single test base: stored numbers are turned
 * into places, days or weeks, each direction of a pair having its own entry. The fixture opens the
 * base, sets the time grid and offers helpers that create sites and trips. The tests then ask
 * TSites for durations and for the presence of a far site.
 */
#include "business/sites/Sites.h"

#include "business/sites/Module.h"
#include "data/basexi/ListeNetBases.h"
#include "domain/referentiel/Site.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/testing/BaseOVEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/testing/GlobalesEssai.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/TrajetSite.h"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

// Opens base 0 through an instantiator for each test and keeps a TSites on it.
class SitesDeLaBase : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_sites(); }
    void SetUp() override
    {
        // Registered before the base is requested, so that it is in place when the base is opened.
        DonnerListeNetBases().DefinirMajGlobalesTablesXi(
            IPtr<IMajGlobalesTablesXi>(CreerPartage<TMajGlobalesTablesXiOV>()));
        // A failed assertion leaves SetUp here and the test body is not run, so FBase is not used
        // while null.
        ASSERT_NE(DonnerListeNetBases().GetNetBase(0, FInstanciateur.get()), nullptr);
        FBase = FInstanciateur->Base(0);
        // 40 places a day over 10 hours: 4 places an hour.
        FBase->ParametresTemps()->FPlacesParJour = 40;
        // One place is thus 15 minutes, the step on which the durations below are rounded.
        FBase->ParametresTemps()->FHeuresParJour = 10;
        test::NumeroterIdents(*FBase->XiSite());
        test::NumeroterIdents(*FBase->XiTrajetSite());
        FSites.emplace(*FBase);
    }

    uint32_t UnSite(const char* ANom)
    {
        TypeSite s;
        FBase->XiSite()->InitialiserArticle(s);
        s.Nom.DepuisChaine(QString::fromUtf8(ANom));
        return FBase->XiSite()->CreerCS(s);
    }
    // Stores the raw number and answers the entry's own number, with which a test can read or
    // change it later.
    uint32_t UnTrajet(uint32_t A, uint32_t B, int32_t ADuree)
    {
        TypeTrajetSite t;
        FBase->XiTrajetSite()->InitialiserArticle(t);
        t.NumeroSiteA = A;
        t.NumeroSiteB = B;
        t.DureeTrajet = ADuree;
        return FBase->XiTrajetSite()->CreerCS(t);
    }

    // Members are destroyed in reverse order: FSites goes first, then the instantiator, and these
    // globals last.
    test::TGlobalesBaseOVEssai FGlobales;
    IPtr<test::TInstanciateurBaseOVEssai> FInstanciateur{CreerPartage<test::TInstanciateurBaseOVEssai>()};
    TBaseXiOV* FBase = nullptr;
    std::optional<TSites> FSites;
};

// One stored number carries three units. Positive values are minutes, converted to places; small
// negative ones count days; those next to the lowest 32-bit value stand for weeks.
TEST_F(SitesDeLaBase, LesDureesSeLisentEnPlacesJoursOuSemaines)
{
    using U = TypeUniteDureeTrajetSite;
    const uint32_t a = UnSite("Nord"), b = UnSite("Sud"), c = UnSite("Est"), d = UnSite("Ouest");
    const uint32_t ab = UnTrajet(a, b, 30);
    const uint32_t ba = UnTrajet(b, a, 45);
    UnTrajet(a, c, 90);
    UnTrajet(c, a, 100);
    UnTrajet(a, d, -3);
    UnTrajet(d, a, -2147483646);
    UnTrajet(b, c, -2147483647);
    // The week values are codes, not a count: 1, 2 and 3 above -2147483648 are read as 1, 2 and 4
    // weeks.
    UnTrajet(c, b, -2147483645);
    UnTrajet(b, d, 0);

    // The two directions of a pair are two entries with durations of their own.
    EXPECT_NE(ab, ba);
    EXPECT_EQ(FSites->GetDureeTrajet(ab), 30);
    EXPECT_EQ(FSites->GetDureeTrajet(ba), 45);
    // Entry ba was created from b to a, so its first site is Sud; the names are not put in a
    // common order for the pair.
    EXPECT_EQ(FSites->GetNomSiteA(ba), QStringLiteral("Sud"));
    EXPECT_EQ(FSites->GetNomSiteB(ba), QStringLiteral("Nord"));

    struct Cas
    {
        uint32_t Depart, Arrivee;
        TypeDureeTrajetSite Attendue;
    };
    // At 15 minutes a place, 90 minutes fill exactly 6 places, while 100 minutes take 6 and a
    // part, hence 7. Cases without a trip expect the default duration.
    const Cas cas[] = {
        {a, b, {U::cDureeEnPlaces, 2}},   // 30 min at 4 places an hour
        {b, a, {U::cDureeEnPlaces, 3}},   // 45 min
        {a, c, {U::cDureeEnPlaces, 6}},   // 90 min
        {c, a, {U::cDureeEnPlaces, 7}},   // 100 min, rounded up
        {a, d, {U::cDureeEnJours, 3}},    // -3
        {d, a, {U::cDureeEnSemaines, 2}}, // -2147483646
        {b, c, {U::cDureeEnSemaines, 1}}, // -2147483647
        {c, b, {U::cDureeEnSemaines, 4}}, // -2147483645
        {b, d, {}},                       // 0: none
        {d, b, {}},                       // no entry in that direction
        {a, 99, {}},                      // no such site
    };
    for (const Cas& c0 : cas) {
        // Names the pair in a failure message, as all cases share one assertion.
        SCOPED_TRACE(testing::Message() << c0.Depart << " -> " << c0.Arrivee);
        EXPECT_EQ(FSites->GetDureeTrajetEntreSites(c0.Depart, c0.Arrivee), c0.Attendue);
    }
    // The entries in days and weeks are enough; those in minutes do not count.
    EXPECT_TRUE(FSites->BaseContientSiteLointain());
}

TEST_F(SitesDeLaBase, UnSiteLointainSeVoitAUneDureeNegative)
{
    const uint32_t a = UnSite("Nord"), b = UnSite("Sud");
    const uint32_t ab = UnTrajet(a, b, 30);
    EXPECT_FALSE(FSites->BaseContientSiteLointain());
    TypeTrajetSite t;
    // The stored entry is read, given a negative duration and written back, so the rest of the
    // record is kept.
    ASSERT_TRUE(FBase->XiTrajetSite()->TryGet(ab, t));
    t.DureeTrajet = -1;
    FBase->XiTrajetSite()->ModifierCS(ab, t);
    // The same TSites object answered false before the change: the answer follows the table.
    EXPECT_TRUE(FSites->BaseContientSiteLointain());
}

} // namespace
} // namespace orv
