#include "printing/plateforme/PageEnregistree.h"
#include "printing/plateforme/TamponsOperationsPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {

namespace {

class TamponsOperationsPage : public ::testing::Test
{
protected:
    void SetUp() override { LibererTamponsGardes(); }
    void TearDown() override { LibererTamponsGardes(); }

    // A page of ANombre fills, each of its own colour (so that a stale operation would show).
    static std::unique_ptr<TPageEnregistree> PageDeRemplissages(int32_t ANombre, TColor APremiere)
    {
        auto page = std::make_unique<TPageEnregistree>(QSize(4960, 7016), 600);
        for (int32_t i = 0; i < ANombre; ++i)
            page->Ajouter(TOpRemplissage{TRect{i, 0, i + 1, 10}, TColor(APremiere + TColor(i))});
        return page;
    }
};

// The pages of a preview are made one after another: the next page grows into the buffers the
// one before outgrew, and once the pages are freed the next preview's pages take theirs back,
// each page with exactly its own operations.
TEST_F(TamponsOperationsPage, LaPageSuivanteReprendLesTamponsDeLaPrecedente)
{
    constexpr int32_t n = 5000; // 5,000 operations of 128 bytes: five buffers above the pool's floor
    auto premiere = PageDeRemplissages(n, 0);
    const size_t gardesApresPremiere = OctetsTamponsGardes();
    EXPECT_GT(gardesApresPremiere, OctetsTamponPoolMin);
    const void* tamponPremiere = premiere->Operations().data();

    auto seconde = PageDeRemplissages(n, 100000);
    // The second page's growth took the buffers the first one outgrew.
    EXPECT_EQ(OctetsTamponsGardes(), gardesApresPremiere);
    EXPECT_NE(seconde->Operations().data(), tamponPremiere);

    premiere.reset();
    seconde.reset();
    const size_t gardesApresLiberation = OctetsTamponsGardes();
    EXPECT_GT(gardesApresLiberation, gardesApresPremiere);
    auto troisieme = PageDeRemplissages(n - 7, 200000);
    // Its final buffer is one the freed pages gave back.
    EXPECT_LT(OctetsTamponsGardes(), gardesApresLiberation);
    ASSERT_EQ(troisieme->Operations().size(), size_t(n - 7));
    for (int32_t i = 0; i < n - 7; ++i) {
        const auto& op = std::get<TOpRemplissage>(troisieme->Operations()[size_t(i)]);
        ASSERT_EQ(op.Couleur, TColor(200000 + i)) << i;
        ASSERT_EQ(op.Rect, (TRect{i, 0, i + 1, 10})) << i;
    }
}

// However many pages a preview held together, what the pool keeps once they are freed stays
// under its cap; small buffers never enter it.
TEST_F(TamponsOperationsPage, LaMemoireGardeeResteSousLePlafond)
{
    std::vector<void*> tampons;
    constexpr size_t taille = size_t(2) << 20;
    for (size_t i = 0; i < 2 * OctetsTamponsGardesMax / taille + 3; ++i)
        tampons.push_back(AllouerTamponOperations(taille));
    void* petit = AllouerTamponOperations(OctetsTamponPoolMin / 2);
    for (void* t : tampons)
        LibererTamponOperations(t, taille);
    LibererTamponOperations(petit, OctetsTamponPoolMin / 2);
    EXPECT_EQ(OctetsTamponsGardes(), OctetsTamponsGardesMax);

    // A buffer of a size between two classes takes the larger class's kept buffer.
    void* repris = AllouerTamponOperations(taille - 100);
    EXPECT_EQ(OctetsTamponsGardes(), OctetsTamponsGardesMax - taille);
    LibererTamponOperations(repris, taille - 100);
    LibererTamponsGardes();
    EXPECT_EQ(OctetsTamponsGardes(), 0u);
}

} // namespace

} // namespace orv
