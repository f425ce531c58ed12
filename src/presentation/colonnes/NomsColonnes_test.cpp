// A kind's column names read as one table: the name of a column within and past the table, and
// the column of a name, the placeholder found only when the search starts at it.

#include "presentation/colonnes/NomsColonnes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orv {
namespace {

enum class TypeColonneEssai : uint8_t { Bidon, Nom, Date, Hors };

constexpr const char* Noms[] = {"ColEssaiBidon", "ColEssaiNom", "ColEssaiDate"};

TEST(NomsColonnes, LeNomDUneColonneEstCeluiDeSonRangAucunAuDelaDeLaTable)
{
    EXPECT_EQ(NomDeColonne(Noms, TypeColonneEssai::Bidon), QStringLiteral("ColEssaiBidon"));
    EXPECT_EQ(NomDeColonne(Noms, TypeColonneEssai::Date), QStringLiteral("ColEssaiDate"));
    EXPECT_TRUE(NomDeColonne(Noms, TypeColonneEssai::Hors).isEmpty());
}

TEST(NomsColonnes, LaColonneDUnNomSeChercheDepuisLaPremiereDemandee)
{
    struct Cas
    {
        const char* Nom;
        size_t Premiere;
        bool Trouvee;
        TypeColonneEssai Colonne;
    };
    const Cas cas[] = {
        {"ColEssaiDate", 1, true, TypeColonneEssai::Date},
        {"ColEssaiNom", 1, true, TypeColonneEssai::Nom},
        // The placeholder is passed over unless the search starts at it.
        {"ColEssaiBidon", 1, false, TypeColonneEssai::Hors},
        {"ColEssaiBidon", 0, true, TypeColonneEssai::Bidon},
        // The exact name only: neither another case nor a prefix.
        {"colessainom", 1, false, TypeColonneEssai::Hors},
        {"ColEssai", 0, false, TypeColonneEssai::Hors},
        {"", 0, false, TypeColonneEssai::Hors},
    };
    for (const Cas& c : cas) {
        TypeColonneEssai colonne = TypeColonneEssai::Hors;
        EXPECT_EQ(ColonneDeNomDans(Noms, QString::fromLatin1(c.Nom), colonne, c.Premiere), c.Trouvee) << c.Nom;
        // A name not found leaves the column as it was.
        EXPECT_EQ(colonne, c.Colonne) << c.Nom;
    }
}

} // namespace
} // namespace orv
