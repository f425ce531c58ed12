// The n-th selected student follows the order of name, first name and date of birth, not the
// order of selection.

#include "screens/listes/eleves/SelectionEleves.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/eleves/Eleve.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The students are created and selected in orders that both differ from the alphabetical one, so
// neither could pass for the expected result.
TEST(SelectionEleves, LeNiemeSelectionneSuitLOrdreAlphabetique)
{
    test::TBaseEssaiRelations f;
    // Creates the student from the name alone, then writes the first name and birth date back, as
    // the order under test depends on all three.
    const auto eleve = [&](const char* ANom, const char* APrenom, double ANaissance) {
        const uint32_t n = f.Eleve(QString::fromUtf8(ANom));
        TypeEleve e = f.Base->XiEleve()->Get(n);
        e.Prenom = QString::fromUtf8(APrenom);
        e.InfoNaissance.Date = TDateTime(ANaissance);
        f.Base->XiEleve()->ModifierArticle(n, e);
        return n;
    };
    const uint32_t zoe = eleve("Martin", "Zoé", 36000);
    const uint32_t adamJeune = eleve("Durand", "Adam", 37000);
    // Same name and first name as adamJeune, but 33000 is an earlier date than 37000, so this one
    // ranks first.
    const uint32_t adamAine = eleve("Durand", "Adam", 33000);
    const uint32_t bruno = eleve("Durand", "Bruno", 30000);
    const std::vector<uint32_t> selection{zoe, bruno, adamJeune, adamAine};
    // Four students are selected, so the fifth rank expects 0.
    const uint32_t attendus[] = {adamAine, adamJeune, bruno, zoe, 0};
    for (uint32_t rang = 1; rang <= 5; ++rang)
        EXPECT_EQ(NumeroEleveSelectionneDeRang(*f.Base, selection, rang), attendus[rang - 1]) << "rank " << rang;
    EXPECT_EQ(NumeroEleveSelectionneDeRang(*f.Base, selection, 0), 0u);
    EXPECT_EQ(NumeroEleveSelectionneDeRang(*f.Base, {}, 1), 0u);

    // Rank 2 is adamJeune, although he stands third in the selection.
    ASSERT_TRUE(AccederEleveSelectionneDeRang(*f.Base, selection, 2));
    EXPECT_EQ(f.Base->XiEleve()->_Courant()->Numero(), adamJeune);
    EXPECT_FALSE(AccederEleveSelectionneDeRang(*f.Base, selection, 5));
}

} // namespace
} // namespace orv
