/*
 * Checks how spare width is shared among named columns, first against hand-worked cases and an
 * expected order, then against a plain second implementation of the same rule. The fixed cases run
 * on a map standing in for a list. The larger tables are generated by index arithmetic, so
 * building one twice gives identical columns: the table widens one copy, the reference the other,
 * and widths and totals must agree. The last test repeats this over a real list, which also
 * exercises the adapter that holds new widths back until they are applied together.
 */
#include "screens/planning/config/ElargissementsColonnes.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"

#include <gtest/gtest.h>

#include <QMap>

#include <algorithm>
#include <cmath>
#include <limits>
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
        // QMap's operator[] would insert an unknown name, so the guard keeps the map to the
        // columns it was given.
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
    // Width used, which is the sum of Gains: 5 + 8 = 13 when both caps bind, although 100 was
    // available.
    int32_t Resultat;
};

TEST(ElargissementsColonnes, RepartitLaLargeurSelonLesParts)
{
    // Each share is taken from what is left, over the coefficients still to serve, so rounding
    // losses move on to the last column. With 100 over 3, 2, 2, 2: 100*3/9 = 33, 67*2/6 = 22,
    // 45*2/4 = 22, then the last takes the remaining 23. In the third case "b" is defined second
    // but served first: its half of 100 is cut to 10 and "a" receives 90.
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
        // All four columns exist in every case, so one the table does not define must keep its 50.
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
    // Caps per share are 20/4 = 5 for "egal", 10/2 = 5 for "serre" and 50/1 = 50 for "large". The
    // uncapped pair follows in definition order, although "libre1" was defined before everything
    // else.
    EXPECT_EQ(ordre, (QStringList{"egal", "serre", "large", "libre1", "libre2"}));
    EXPECT_EQ(table.Count(), 5);
    EXPECT_DOUBLE_EQ(table.Colonnes()[0].Priorite, 5.0);
    EXPECT_TRUE(std::isinf(table.Colonnes()[4].Priorite));
}

// The widening as the rule states it, entry by entry: each capped entry inserted before the first
// one of a priority not lower, the uncapped ones appended; the shown entries served in that
// order, each its share of what is left, within its cap. The reference for the table.
struct TElargissementDeReference
{
    struct Entree
    {
        QString Nom;
        int32_t Coeff, Maximum;
        double Priorite;
    };
    std::vector<Entree> Entrees;

    void Definir(const QString& ANom, int32_t ACoeff, int32_t AMaximum)
    {
        if (ACoeff <= 0)
            return;
        const double priorite =
            AMaximum == 0 ? std::numeric_limits<double>::infinity() : double(AMaximum) / double(ACoeff);
        size_t position = Entrees.size();
        // An uncapped entry stays at the end. A capped one stops at the first priority not lower;
        // the strict comparison puts it ahead of its equals, and an infinite priority always stops
        // it, so capped entries never land behind uncapped ones.
        if (AMaximum != 0) {
            position = 0;
            while (position < Entrees.size() && Entrees[position].Priorite < priorite)
                ++position;
        }
        Entrees.insert(Entrees.begin() + std::ptrdiff_t(position), Entree{ANom, ACoeff, AMaximum, priorite});
    }
    int32_t Elargir(IColonnesElargissables& AColonnes, int32_t ADisponible) const
    {
        int64_t somme = 0;
        for (const Entree& e : Entrees)
            if (AColonnes.ColonneAfficheeParNom(e.Nom))
                somme += e.Coeff;
        if (somme == 0)
            return 0;
        int64_t reste = ADisponible;
        for (const Entree& e : Entrees) {
            if (!AColonnes.ColonneAfficheeParNom(e.Nom))
                continue;
            // No division by zero: Definir keeps only positive coefficients, so the sum still
            // includes this entry's own. For the last shown entry the two are equal and its share
            // is all that is left, before any cap.
            int64_t a = reste * e.Coeff / somme;
            if (e.Maximum != 0 && a > e.Maximum)
                a = e.Maximum;
            AColonnes.ModifierLargeurColonneParNom(e.Nom, AColonnes.LargeurColonneParNom(e.Nom) + int32_t(a));
            reste -= a;
            somme -= e.Coeff;
        }
        return ADisponible - int32_t(reste);
    }
};

// N columns of mixed shares and caps, many of equal priority, one in ten hidden, a few named
// twice or with a share of 0; what the list shows is its own business.
struct TableDeColonnes
{
    // Everything derives from the index, with no randomness. Equal priorities arise early: column
    // 0 has 4/1 and column 3 has 16/4, both 4, so column 3 must be served first.
    explicit TableDeColonnes(int32_t ANombre)
    {
        for (int32_t i = 0; i < ANombre; ++i) {
            const QString nom = QStringLiteral("col%1").arg(i % 97 == 96 ? i - 1 : i); // a few twice
            const int32_t coeff = i % 13 == 5 ? 0 : 1 + i % 4;
            const int32_t maximum = i % 3 == 0 ? 4 * (1 + i % 5) : (i % 3 == 1 ? 60 + i % 11 : 0);
            Definitions.push_back({nom, coeff, maximum});
            // A repeated name overwrites the width set before it, so the map holds one column
            // while Definitions keeps both entries. At 640 columns, "col192" has two entries with
            // positive shares, and the second must add to the width left by the first.
            Colonnes.Largeurs[nom] = 20 + i % 30;
            if (i % 10 == 9)
                Colonnes.Masquees << nom;
        }
    }
    struct Definition
    {
        QString Nom;
        int32_t Coeff, Maximum;
    };
    std::vector<Definition> Definitions;
    TColonnesEssai Colonnes;
};

TEST(ElargissementsColonnes, LesMemesLargeursQueLaRegleSurDesTablesDe10A640Colonnes)
{
    for (int32_t n : {10, 100, 640})
        for (int32_t disponible : {0, 7, 2000, 40000}) {
            SCOPED_TRACE(QStringLiteral("%1 colonnes, %2 pixels").arg(n).arg(disponible).toStdString());
            // Two copies, because widening changes the widths in place.
            TableDeColonnes observee(n), attendue(n);
            TTableElargissementsColonnes table;
            TElargissementDeReference reference;
            for (const auto& d : observee.Definitions) {
                table.DefinirElargissement(d.Nom, d.Coeff, d.Maximum);
                reference.Definir(d.Nom, d.Coeff, d.Maximum);
            }
            // Must hold before the loop below, which indexes the table's entries by the
            // reference's count. Order is checked before widths, so a sorting error shows up by
            // name.
            ASSERT_EQ(table.Count(), int32_t(reference.Entrees.size()));
            for (size_t i = 0; i < reference.Entrees.size(); ++i)
                ASSERT_EQ(table.Colonnes()[i].Nom, reference.Entrees[i].Nom) << "entree " << i;
            EXPECT_EQ(table.Elargir(observee.Colonnes, disponible), reference.Elargir(attendue.Colonnes, disponible));
            EXPECT_EQ(observee.Colonnes.Largeurs, attendue.Colonnes.Largeurs);
        }
}

TEST(ElargissementsColonnes, LaListeMulticolonneSElargitCommeLaRegle)
{
    // The same table over a real list: its columns by name, the hidden ones hidden.
    for (int32_t n : {10, 100, 640}) {
        SCOPED_TRACE(n);
        TableDeColonnes attendue(n);
        TOzMStringList liste;
        // Going through the map adds each name once, even where two definitions share it.
        for (const auto& [nom, largeur] : attendue.Colonnes.Largeurs.asKeyValueRange())
            liste.AjouterColonne(liste.CreerColonne(nom, largeur));
        for (const QString& nom : attendue.Colonnes.Masquees)
            liste.AfficherColonneParNom(nom, false);
        TTableElargissementsColonnes table;
        TElargissementDeReference reference;
        for (const auto& d : attendue.Definitions) {
            table.DefinirElargissement(d.Nom, d.Coeff, d.Maximum);
            reference.Definir(d.Nom, d.Coeff, d.Maximum);
        }
        EXPECT_EQ(table.Elargir(liste, 3000), reference.Elargir(attendue.Colonnes, 3000));
        // The reference has by now widened this map, so it holds the expected widths; hidden
        // columns are compared too and must be unchanged.
        for (const auto& [nom, largeur] : attendue.Colonnes.Largeurs.asKeyValueRange())
            ASSERT_EQ(liste.LargeurColonneParNom(nom), largeur) << nom.toStdString();
    }
}

} // namespace
} // namespace orv
