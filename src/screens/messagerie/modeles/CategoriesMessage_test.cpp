// The category pick-list's rows by recipient kind.

#include "screens/messagerie/modeles/CategoriesMessage.h"

#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;

// Each row as text, a title between brackets.
std::vector<QString> Textes(const std::vector<TypeCategorieLettre>& ALignes)
{
    std::vector<QString> r;
    for (const TypeCategorieLettre& l : ALignes)
        r.push_back(l.EstTitre ? QStringLiteral("[%1]").arg(l.LibelleCategorie) : l.LibelleCategorie);
    return r;
}

TEST(CategoriesMessage, ParGenreEtSelonLaGestionParEleves)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")}}));
    using V = std::vector<QString>;
    struct Cas
    {
        std::optional<G> Genre;
        bool ParEleves;
        V Attendu;
    };
    const Cas cas[] = {
        {std::nullopt, false, {QStringLiteral("[Enseignant]"), QStringLiteral("Divers")}},
        {std::nullopt,
         true,
         {QStringLiteral("[Enseignant]"), QStringLiteral("Divers"), QStringLiteral("[Etudiant]"), QStringLiteral("Divers"),
          QStringLiteral("Absence"), QStringLiteral("[Parent]"), QStringLiteral("Absence")}},
        // A kind given is listed whatever the setting.
        {G::GIM_Parent, false, {QStringLiteral("[Parent]"), QStringLiteral("Absence")}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Textes(ConstruireCategoriesMessage(c.Genre, c.ParEleves)), c.Attendu);
    // The parents' absence letters are created as such.
    const std::vector<TypeCategorieLettre> parents = ConstruireCategoriesMessage(G::GIM_Parent, false);
    EXPECT_EQ(parents.back().Genre, G::GIM_Parent);
    EXPECT_EQ(parents.back().Categorie, TypeCategorieMessage::CM_Absence);
}

} // namespace
} // namespace orv
