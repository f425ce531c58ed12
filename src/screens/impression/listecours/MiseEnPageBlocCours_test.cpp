/*
 * Checks where a block's lines fall on the page and which frame, span and values they carry. A
 * small filler writes recognisable teachers and a room, and RemplirAvantMiseEnPage first brings
 * the table to a chosen line so that the block meets the page end where the test wants it. The
 * tests then cover a plain block with and without redundancy, a block moved or cut at the page
 * end, and the frame codes of detailed blocks.
 */
#include "screens/impression/listecours/MiseEnPageBlocCours.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A course of several teachers and one room: the course's values and room belong to the first line.
class TRemplisseurEssaiMiseEnPage : public IRemplisseurBlocCours
{
public:
    void RemplirPremiereLigne(TypeImpressionCours& ALigne, int32_t AIndice) override
    {
        ALigne.Ligne = std::make_shared<TypeAffichageListeCours>();
        ALigne.ParLigne.Prof = QStringLiteral("P%1").arg(AIndice);
        // Index 1 alone gets the room, so a first line repeated at index 41 shows P41 and no room.
        ALigne.ParLigne.Salle = AIndice == 1 ? QStringLiteral("S1") : QString();
        ALigne.Cours = TypeFamilleLigneCours::Pere;
    }
    // Writes the teacher alone, so anything else found on a further line comes from the layout
    // code.
    void RemplirLigneSuivante(TypeImpressionCours& ALigne, int32_t AIndice) override
    {
        ALigne.ParLigne.Prof = QStringLiteral("P%1").arg(AIndice);
    }
};

// ANombre blank lines already in the table.
void RemplirAvantMiseEnPage(TTableImpressionCours& ATable, int32_t ANombre, uint8_t ACodeDerniere)
{
    // Goes through the window as Ajouter does. Ajouter reads its place on the page from
    // NumeroLigne, so a line added without counting it would shift the page ends.
    for (int32_t i = 0; i < ANombre; ++i) {
        ViderLigneImpressionCours(ATable.Fenetre(), false);
        ATable.Fenetre().NumeroLigne += 1;
        ATable.Fenetre().Marqueur = TypeMarqueurLigneCours::LIGNE_COURS;
        ATable.Fenetre().TraitCours = ACodeDerniere;
        ATable.Creer();
    }
}

} // namespace

TEST(MiseEnPageBlocCours, TroisProfesseursUneSalleAvecEtSansRedondance)
{
    for (bool redondance : {false, true}) {
        TTableImpressionCours table;
        TRemplisseurEssaiMiseEnPage remplisseur;
        TMiseEnPageBlocCours mise(table, {40, redondance, false});
        mise.Ajouter(3, 15, remplisseur);
        ASSERT_EQ(table.Nombre(), 3);
        const TypeImpressionCours& premiere = table.Ligne(1);
        EXPECT_EQ(premiere.Marqueur, TypeMarqueurLigneCours::LIGNE_COURS);
        EXPECT_EQ(premiere.NbMaxRessources, 3);
        EXPECT_EQ(premiere.ParLigne.Salle, QStringLiteral("S1"));
        for (int32_t i = 2; i <= 3; ++i) {
            const TypeImpressionCours& l = table.Ligne(i);
            EXPECT_EQ(l.NumeroLigne, uint32_t(i));
            EXPECT_EQ(l.Marqueur, TypeMarqueurLigneCours::LIGNE_COURS_SUB);
            EXPECT_EQ(l.ParLigne.Prof, QStringLiteral("P%1").arg(i));
            // The room belongs to the single line and is empty even when redundancy repeats the
            // course's row.
            EXPECT_TRUE(l.ParLigne.Salle.isEmpty()) << redondance;
            // The filler sets this pointer on the first line only; finding it here means it was
            // carried over.
            EXPECT_EQ(l.Ligne != nullptr, redondance);
            // The first line was marked Pere, yet the further ones are Simple in both modes.
            EXPECT_EQ(l.Cours, TypeFamilleLigneCours::Simple);
            EXPECT_EQ(l.TraitCours, 15);
        }
    }
}

TEST(MiseEnPageBlocCours, BlocDeplaceOuCoupeEnFinDePage)
{
    // Four lines with two left on a page of 40: blank lines, the line before closed.
    {
        TTableImpressionCours table;
        RemplirAvantMiseEnPage(table, 38, 13);
        TRemplisseurEssaiMiseEnPage remplisseur;
        TMiseEnPageBlocCours(table, {40, false, false}).Ajouter(4, 15, remplisseur);
        // 38 lines before, 2 blank ones, then the 4 of the block.
        ASSERT_EQ(table.Nombre(), 44);
        // The last line before the blanks gains its bottom side: 13 | 2 = 15.
        EXPECT_EQ(table.Ligne(38).TraitCours, 15);
        EXPECT_EQ(table.Ligne(39).Marqueur, TypeMarqueurLigneCours::VIDE);
        EXPECT_EQ(table.Ligne(40).Marqueur, TypeMarqueurLigneCours::VIDE);
        EXPECT_EQ(table.Ligne(41).Marqueur, TypeMarqueurLigneCours::LIGNE_COURS);
        EXPECT_EQ(table.Ligne(41).NbMaxRessources, 4);
    }
    // A line fits wherever it falls.
    {
        TTableImpressionCours table;
        RemplirAvantMiseEnPage(table, 39, 13);
        TRemplisseurEssaiMiseEnPage remplisseur;
        TMiseEnPageBlocCours(table, {40, false, false}).Ajouter(1, 15, remplisseur);
        EXPECT_EQ(table.Nombre(), 40);
        EXPECT_EQ(table.Ligne(39).TraitCours, 13);
    }
    // 45 lines on pages of 40: cut, the first line repeated at the top of the next page.
    {
        TTableImpressionCours table;
        TRemplisseurEssaiMiseEnPage remplisseur;
        TMiseEnPageBlocCours(table, {40, false, false}).Ajouter(45, 15, remplisseur);
        ASSERT_EQ(table.Nombre(), 45);
        // The span stops at the page end: min(45, 40) = 40.
        EXPECT_EQ(table.Ligne(1).NbMaxRessources, 40);
        EXPECT_EQ(table.Ligne(40).Marqueur, TypeMarqueurLigneCours::LIGNE_COURS_SUB);
        const TypeImpressionCours& reprise = table.Ligne(41);
        EXPECT_EQ(reprise.Marqueur, TypeMarqueurLigneCours::LIGNE_COURS);
        EXPECT_EQ(reprise.NbMaxRessources, 5);
        EXPECT_NE(reprise.Ligne, nullptr);
        EXPECT_EQ(reprise.ParLigne.Prof, QStringLiteral("P41"));
        EXPECT_EQ(table.Ligne(45).Marqueur, TypeMarqueurLigneCours::LIGNE_COURS_SUB);
        EXPECT_TRUE(table.Ligne(45).BEstDerniereLigneSub);
        EXPECT_FALSE(table.Ligne(44).BEstDerniereLigneSub);
    }
}

TEST(MiseEnPageBlocCours, CadreDUnBlocDetailleFermeAuxBordsDePage)
{
    // Avant lines come before a block of Lignes lines framed Code; Attendu is the frame expected
    // on both its first and last lines.
    struct Cas {
        const char* Nom;
        int32_t Avant;
        int32_t Lignes;
        uint8_t Code;
        bool Detail;
        uint8_t Attendu;
    };
    // With 37 lines before, 37 + 3 = 40 ends the page, so 13 | 2 = 15. With 40 before, the block
    // opens a page, so 7 | 8 = 15 and 5 | 8 = 13. After 10 lines neither edge is touched, and
    // without detail the code passes unchanged.
    const Cas cas[] = {
        {"premier bloc finissant la page", 37, 3, 13, true, 15},
        {"bloc du milieu finissant la page", 38, 2, 5, true, 7},
        {"dernier bloc commencant la page", 40, 2, 7, true, 15},
        {"bloc du milieu commencant la page", 40, 2, 5, true, 13},
        {"bloc du milieu en pleine page", 10, 2, 5, true, 5},
        {"sans detail rien ne change", 37, 3, 13, false, 13},
    };
    for (const Cas& c : cas) {
        TTableImpressionCours table;
        RemplirAvantMiseEnPage(table, c.Avant, 15);
        TRemplisseurEssaiMiseEnPage remplisseur;
        TMiseEnPageBlocCours(table, {40, false, c.Detail}).Ajouter(c.Lignes, c.Code, remplisseur);
        // An exact fit stays where it is: 3 lines left for 3 needed add no blank line.
        ASSERT_EQ(table.Nombre(), c.Avant + c.Lignes) << c.Nom;
        EXPECT_EQ(table.Ligne(c.Avant + 1).TraitCours, c.Attendu) << c.Nom;
        EXPECT_EQ(table.Ligne(c.Avant + c.Lignes).TraitCours, c.Attendu) << c.Nom;
    }
}
