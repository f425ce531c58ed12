/*
 * Checks the rows of the students print against a small set of students held in memory. The
 * fixture's Lignes runs RemplirTableImpression on that set and reduces the table to one string a
 * row, so a case is just a list of names and headings; it also keeps the last row in Derniere for
 * checks on its other fields. The last two tests need no students: they exercise the emptying of a
 * row record and of the table's window directly.
 */
#include "screens/impression/listes/TableImpressionEleve.h"

#include "printing/listes/DecompteImp.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/MondeImpressionEleves.h"
#include "screens/listes/etudiants/MondeListesEtudiantsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Col = TypeColonneEleve;
using TD = TypeChoixDonneesImp;
using VS = std::vector<QString>;

// Four students of the family 77 with two sub-families, Sciences (11) and Arts (12); Petit is
// not extracted and belongs to no promotion.
class TableImpressionEleve : public ::testing::Test
{
protected:
    TableImpressionEleve()
    {
        Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}});
        Martin = Ajouter("Martin", "Léa", {11});
        Bernard = Ajouter("Bernard", "Hugo", {12});
        Dupont = Ajouter("Dupont", "Zoé", {11});
        Petit = Ajouter("Petit", "Marc", {});
        // These two settings make Petit appear only under impTout, as a row with BAvecDiplome
        // false.
        Monde.Eleves[Petit].Eleve.EstExtrait = false;
        Monde.Eleves[Petit].Classes = 0;
        Monde.SousFamilles = {{11, QStringLiteral("Sciences")}, {12, QStringLiteral("Arts")}};
        // An empty set means that the user has every heading folded, which the headings case
        // relies on.
        Monde.Deployees = {};
    }
    // The number returned is the student's key in Monde.Eleves, also used to write selections.
    uint32_t Ajouter(const char* ANom, const char* APrenom, std::vector<uint32_t> ASousFamilles)
    {
        const uint32_t e = Monde.AjouterEleve(QString::fromUtf8(ANom), QString::fromUtf8(APrenom));
        Monde.Eleves[e].SousFamilles = std::move(ASousFamilles);
        return e;
    }
    // The rows: "#<heading>" for a heading, the student's name otherwise.
    VS Lignes(TD AChoix, bool AParCumul, const std::vector<uint32_t>& ASelection = {})
    {
        TTableImpressionEleve table;
        // Sorted by name, then first name; AParCumul turns on the grouping by family 77.
        RemplirTableImpression(table, Monde, TReglagesFamilleEleves{77, 1, AParCumul}, ASelection, AChoix, Col::ColEleveNom,
                               Col::ColElevePrenom, {Col::ColEleveNom, Col::ColElevePrenom});
        VS r;
        for (int32_t rang = 1; rang <= table.Nombre(); ++rang) {
            const TypeImpressionEleveListe& l = table.Ligne(rang);
            // Line numbers follow the ranks without a gap, headings included.
            EXPECT_EQ(l.NumeroLigne, rang);
            r.push_back(l.Marqueur == TypeMarqueurImpression::LigneRubrique ? u'#' + l.StrRubrique
                                                                             : l.Eleve.Affiche().Etudiant.Nom);
        }
        // Copied because the table is destroyed on return; an empty table gives a default row, so
        // nothing stays from an earlier call.
        Derniere = table.Nombre() > 0 ? table.Ligne(table.Nombre()) : TypeImpressionEleveListe{};
        return r;
    }

    test::TTraductionsEssai Traductions;
    test::TMondeListesEtudiantsEssai Monde;
    uint32_t Martin = 0, Bernard = 0, Dupont = 0, Petit = 0;
    TypeImpressionEleveListe Derniere;
};

TEST_F(TableImpressionEleve, LesLignesDeChaqueChoixDeDonnees)
{
    struct Cas
    {
        const char* Nom;
        TD Choix;
        bool ParCumul;
        std::vector<uint32_t> Selection;
        VS Attendu;
    };
    // In the grouped case Arts comes before Sciences although its number is higher, and the name
    // sort applies inside each heading: Bernard under Arts (12), then Dupont and Martin under
    // Sciences (11).
    const std::vector<Cas> cas = {
        {"extraction sorted by name", TD::impExtraction, false, {}, {"Bernard", "Dupont", "Martin"}},
        {"all adds the students not extracted", TD::impTout, false, {}, {"Bernard", "Dupont", "Martin", "Petit"}},
        // Every heading unfolded, though the user's set folds them all.
        {"headings between the students", TD::impExtraction, true, {}, {"#Arts", "Bernard", "#Sciences", "Dupont", "Martin"}},
        {"a selection in its own order", TD::impSelection, false, {Martin, Bernard, Dupont}, {"Martin", "Bernard", "Dupont"}},
        {"a selection has no heading", TD::impSelection, true, {Dupont, Bernard}, {"Dupont", "Bernard"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Reset so that each case starts with every heading folded, whatever the one before did.
        Monde.Deployees = {};
        const VS attendu(c.Attendu.begin(), c.Attendu.end());
        EXPECT_EQ(Lignes(c.Choix, c.ParCumul, c.Selection), attendu);
        EXPECT_TRUE(Monde.Deployees.empty()) << "the user's folded headings stay folded";
    }
}

TEST_F(TableImpressionEleve, UnEleveSansPromotionEstMarque)
{
    // Petit comes last in name order, so Derniere holds his row; the ASSERT stops the test
    // otherwise, as the next check would read another student.
    ASSERT_EQ(Lignes(TD::impTout, false).back(), QStringLiteral("Petit"));
    EXPECT_FALSE(Derniere.BAvecDiplome);
    // This second call replaces Derniere with Martin's row, which the two checks below read.
    EXPECT_EQ(Lignes(TD::impSelection, false, {Martin}), VS{QStringLiteral("Martin")});
    EXPECT_TRUE(Derniere.BAvecDiplome);
    EXPECT_EQ(Derniere.Eleve.Affiche().Etudiant.Prenom, QStringLiteral("Léa"));
}

TEST(LigneImpressionEleve, ViderGardeLeNumeroDeLigne)
{
    // The values set here lie both in the base struct and in the derived one, so emptying only one
    // of the two would fail.
    TypeImpressionEleve l;
    l.NumeroLigne = 7;
    l.Marqueur = TypeMarqueurImpression::LigneRessource;
    l.StrNom = QStringLiteral("Martin");
    l.BAvecSMS = true;
    ViderLigneImpression(l);
    EXPECT_EQ(l.NumeroLigne, 7);
    EXPECT_EQ(l.Marqueur, TypeMarqueurImpression::Vide);
    EXPECT_TRUE(l.StrNom.isEmpty());
    EXPECT_FALSE(l.BAvecSMS);
    EXPECT_EQ(l.Couleur, 0x00FFFFFFu);
}

// The window record is emptied for each new row: a heading after a student keeps nothing of
// the student but counts on from its line number.
TEST(LigneImpressionEleve, UneRubriqueApresUnEleveNeGardeQueLaSuiteDesNumeros)
{
    // The row type with texts is used here, so that anything left from the student would show in
    // StrNom or BAvecSMS.
    TTableLignesImpression<TypeImpressionEleve> table;
    TypeImpressionEleve& eleve = table.NouvelleLigne(TypeMarqueurImpression::LigneRessource);
    eleve.StrNom = QStringLiteral("Martin");
    eleve.BAvecSMS = true;
    table.Creer();
    table.CreerRubrique(TypeMarqueurImpression::LigneRubrique, 0x00C0C0C0u, QStringLiteral("Sciences"));
    ASSERT_EQ(table.Nombre(), 2);
    EXPECT_EQ(table.Ligne(1).NumeroLigne, 1);
    // The first row must survive the reuse of the window, so what the table stores is a copy.
    EXPECT_EQ(table.Ligne(1).StrNom, QStringLiteral("Martin"));
    const TypeImpressionEleve& rubrique = table.Ligne(2);
    EXPECT_EQ(rubrique.NumeroLigne, 2);
    EXPECT_EQ(rubrique.Marqueur, TypeMarqueurImpression::LigneRubrique);
    EXPECT_EQ(rubrique.StrRubrique, QStringLiteral("Sciences"));
    EXPECT_EQ(rubrique.Couleur, 0x00C0C0C0u);
    EXPECT_TRUE(rubrique.StrNom.isEmpty());
    EXPECT_FALSE(rubrique.BAvecSMS);
}

} // namespace
} // namespace orv
