// The zoom and page-field rules of the print preview.
#include "screens/impression/apercu/ZoomApercu.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Covers the steps at both ends of the range and the matching "possible" answers.
TEST(ZoomApercu, PasEtBornes)
{
    struct Cas
    {
        int32_t Zoom, Plus, Moins;
        bool PlusPossible, MoinsPossible;
    };
    // 220 and 40 are the last values from which a full step fits. From 230 and 30 the step is cut
    // short at the bound while the answer is already false.
    const Cas cas[] = {
        {100, 120, 80, true, true}, {220, 240, 200, true, true}, {230, 240, 210, false, true},
        {240, 240, 220, false, true}, {40, 60, 20, true, true},  {30, 50, 20, true, false},
        {20, 40, 20, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Zoom);
        EXPECT_EQ(ZoomPlus(c.Zoom), c.Plus);
        EXPECT_EQ(ZoomMoins(c.Zoom), c.Moins);
        EXPECT_EQ(ZoomPlusPossible(c.Zoom), c.PlusPossible);
        EXPECT_EQ(ZoomMoinsPossible(c.Zoom), c.MoinsPossible);
    }
}

TEST(ZoomApercu, ChampZoom)
{
    struct Cas
    {
        const char* Texte;
        std::optional<int32_t> Zoom;
    };
    // "100%%" is cut at its first sign, while "%80" leaves an empty text and gives nothing. "-30"
    // is a valid whole number and is raised to 20; "12,5%" is not one.
    const Cas cas[] = {
        {"250%", 240}, {"250", 240}, {" 80 % ", 80}, {"100%%", 100}, {"5", 20}, {"-30", 20},
        {"abc", std::nullopt}, {"", std::nullopt}, {"12,5%", std::nullopt}, {"%80", std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        EXPECT_EQ(LireZoomSaisi(QString::fromUtf8(c.Texte)), c.Zoom);
    }
}

TEST(ZoomApercu, ChampPage)
{
    struct Cas
    {
        const char* Texte;
        int32_t Pages;
        std::optional<int32_t> Page;
    };
    // The word is matched with its capital, so "page 2" is refused. "9999999999" exceeds 32 bits
    // and still ends at the last page, 5.
    const Cas cas[] = {
        {"Page 7", 5, 5}, {"Page 3", 5, 3}, {"3", 5, 3}, {"Page 0", 5, 1}, {" Page  2 ", 5, 2},
        {"Page", 5, std::nullopt}, {"Page x", 5, std::nullopt}, {"page 2", 5, std::nullopt}, {"9999999999", 5, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte);
        EXPECT_EQ(LirePageSaisie(QString::fromUtf8(c.Texte), c.Pages), c.Page);
    }
    EXPECT_EQ(TextePage(3), QStringLiteral("Page 3"));
    EXPECT_EQ(TexteZoom(240), QStringLiteral("240%"));
}

TEST(ZoomApercu, Ajustement)
{
    const QSizeF a4(210, 297);
    // 148.5 mm of height for 297: half, less one; the width alone would allow more.
    EXPECT_EQ(ZoomAjuste(QSizeF(300, 148.5), a4, false), 49);
    // Equal widths give 100, less one; the height is not considered.
    EXPECT_EQ(ZoomAjuste(QSizeF(210, 1000), a4, true), 99);
    // Bounded at both ends; a page without size gives the real size.
    EXPECT_EQ(ZoomAjuste(QSizeF(10, 10), a4, false), 20);
    // The smaller ratio is 5000 / 297, far above the range, hence the upper bound.
    EXPECT_EQ(ZoomAjuste(QSizeF(5000, 5000), a4, false), 240);
    // One missing dimension is enough to count as a page without size.
    EXPECT_EQ(ZoomAjuste(QSizeF(300, 300), QSizeF(0, 297), false), 100);
}

} // namespace
} // namespace orv
