#include "screens/planning/config/ElargissementsColonnes.h"

#include <gtest/gtest.h>

#include <QMap>

#include <cmath>

#include <vector>

namespace orv {
namespace {

// A list's columns by name: width 50 each, shown unless listed as hidden.
class TColonnesEssai final : public IColonnesElargissables
{
public:
    QMap<QString, int32_t> Largeurs;
    QStringList Masquees;
    bool ColonneAfficheeParNom(const QString& ANom) const override
    {
        return Largeurs.contains(ANom) && !Masquees.contains(ANom);
    }
    int32_t LargeurColonneParNom(const QString& ANom) const override { return Largeurs.value(ANom); }
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override
    {
        if (Largeurs.contains(ANom))
            Largeurs[ANom] = ALargeur;
    }
};

struct TypeDefinition
{
    const char* Nom;
    int32_t Coeff;
    int32_t Maximum;
};

struct TypeCasElargissement
{
    const char* Titre;
    std::vector<TypeDefinition> Definitions;
    QStringList Masquees;
    int32_t Disponible;
    std::vector<int32_t> Gains; // per column "a", "b", "c", "d"
    int32_t Resultat;
};

TEST(ElargissementsColonnes, RepartitLaLargeurSelonLesParts)
{
    const std::vector<TypeCasElargissement> cas = {
        {"parts 3, 2, 2, 2 sans limite", {{"a", 3, 0}, {"b", 2, 0}, {"c", 2, 0}, {"d", 2, 0}}, {}, 100, {33, 22, 22, 23}, 100},
        {"colonne masquée sautée", {{"a", 3, 0}, {"b", 2, 0}, {"c", 2, 0}, {"d", 2, 0}}, {"b"}, 70, {30, 0, 20, 20}, 70},
        {"colonne plafonnée servie d'abord", {{"a", 1, 0}, {"b", 1, 10}}, {}, 100, {90, 10, 0, 0}, 100},
        {"plafonds sous la largeur", {{"a", 1, 5}, {"b", 2, 8}}, {}, 100, {5, 8, 0, 0}, 13},
        {"plafond atteint seulement par une part", {{"a", 1, 40}, {"b", 1, 0}, {"c", 1, 0}}, {}, 90, {30, 30, 30, 0}, 90},
        {"aucune colonne affichée", {{"a", 1, 0}}, {"a"}, 100, {0, 0, 0, 0}, 0},
        {"table vide", {}, {}, 100, {0, 0, 0, 0}, 0},
    };
    for (const TypeCasElargissement& c : cas) {
        SCOPED_TRACE(c.Titre);
        TTableElargissementsColonnes table;
        for (const TypeDefinition& d : c.Definitions)
            table.DefinirElargissement(QString::fromLatin1(d.Nom), d.Coeff, d.Maximum);
        TColonnesEssai colonnes;
        for (const char* n : {"a", "b", "c", "d"})
            colonnes.Largeurs[QString::fromLatin1(n)] = 50;
        colonnes.Masquees = c.Masquees;
        EXPECT_EQ(table.Elargir(colonnes, c.Disponible), c.Resultat);
        const char* noms[] = {"a", "b", "c", "d"};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(colonnes.Largeurs[QString::fromLatin1(noms[i])], 50 + c.Gains[i]) << noms[i];
    }
}

TEST(ElargissementsColonnes, OrdreDesEntrees)
{
    TTableElargissementsColonnes table;
    table.DefinirElargissement(QStringLiteral("libre1"), 1, 0);
    table.DefinirElargissement(QStringLiteral("large"), 1, 50);
    table.DefinirElargissement(QStringLiteral("zero"), 0, 10); // a share of 0 adds nothing
    table.DefinirElargissement(QStringLiteral("serre"), 2, 10);
    table.DefinirElargissement(QStringLiteral("libre2"), 3, 0);
    table.DefinirElargissement(QStringLiteral("egal"), 4, 20); // same priority as "serre": first
    QStringList ordre;
    for (const TypeElargissementColonne& e : table.Colonnes())
        ordre << e.Nom;
    EXPECT_EQ(ordre, (QStringList{"egal", "serre", "large", "libre1", "libre2"}));
    EXPECT_EQ(table.Count(), 5);
    EXPECT_DOUBLE_EQ(table.Colonnes()[0].Priorite, 5.0);
    EXPECT_TRUE(std::isinf(table.Colonnes()[4].Priorite));
}

} // namespace
} // namespace orv
