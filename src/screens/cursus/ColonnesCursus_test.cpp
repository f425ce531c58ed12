// The cursus list's visible columns follow the column catalogue: a column hidden there loses its
// bit, an unknown catalogue shows nothing.

#include "screens/cursus/ColonnesCursus.h"

#include "business/relations/AccesUtilisateur.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <gtest/gtest.h>

#include <QString>

using namespace orv;

namespace {

// Restates the layout of the mask apart from the code under test: ColCursusCode has the value 1,
// so its bit is 1 << 1 = 2.
constexpr uint16_t BitColonneCursus(TypeColonneCursus AColonne)
{
    return uint16_t(1u << unsigned(AColonne));
}

} // namespace

TEST(ColonnesCursusVisibles, SuiventLeCatalogue)
{
    TCatalogueColonnes catalogue;
    EXPECT_EQ(ColonnesCursusVisibles(catalogue), 0u) << "an empty catalogue shows no column";

    catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
    const uint16_t avant = ColonnesCursusVisibles(catalogue);
    EXPECT_NE(avant & BitColonneCursus(TypeColonneCursus::ColCursusLibelle), 0u);
    // The code's bit must be set at this point. Otherwise hiding the column below would change
    // nothing and the last comparison would hold without proving anything.
    EXPECT_NE(avant & BitColonneCursus(TypeColonneCursus::ColCursusCode), 0u);

    catalogue.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageCursus,
                                       QString::fromLatin1(NomColonneCursus(TypeColonneCursus::ColCursusCode)),
                                       {TypeAttributColonne::ColVisible}, false);
    // The whole masks are compared, not just the code's bit, so a neighbouring column that appears
    // or disappears also fails the test.
    const uint16_t apres = ColonnesCursusVisibles(catalogue);
    EXPECT_EQ(apres, uint16_t(avant & ~BitColonneCursus(TypeColonneCursus::ColCursusCode)))
        << "only the hidden column changes";
}
