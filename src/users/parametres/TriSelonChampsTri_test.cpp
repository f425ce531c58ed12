/*
 * Sorts rooms, subjects and a teacher of a small base and compares orders, column texts and ranks
 * with values worked out by hand. The fixture creates the articles by name, then gives them codes,
 * first names, full names and colours chosen so that sorting by one field gives a different result
 * from sorting by another. A mix-up between fields therefore shows up as a wrong order.
 */
#include "users/parametres/TriSelonChampsTri.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

using CR = TypeCategorieRessource;
using GA = TypeGenreAffichage;
using CT = TypeParamChampTri;
using G = TypeGenreRessource;

class TriSelonChampsTriEssai : public ::testing::Test
{
protected:
    TriSelonChampsTriEssai()
    {
        // Codes run against names, so that the two orders differ.
        Nommer(Amphi, "Z1", "Grand amphi");
        // The empty first name serves the check that no separator is left after the name alone.
        Nommer(Bureau, "A1", "");
        Nommer(Cave, "M1", "Petite cave");
        // The subjects have a different order for each field. Labels give Anglais, Dessin, Maths;
        // codes Dessin, Maths, Anglais; full names Dessin, Anglais, Maths; colours, as the numbers
        // 1, 255 and 65280, Anglais, Maths, Dessin.
        NommerMatiere(Maths, "MA", "Mathématiques", 0x0000FF);
        NommerMatiere(Anglais, "ZA", "Langue anglaise", 0x000001);
        NommerMatiere(Dessin, "BD", "Arts plastiques", 0x00FF00);
    }

    void Nommer(uint32_t ANumero, const char* ACode, const char* APrenom)
    {
        // The record is read, changed and written back whole, so the fields not set here keep the
        // values the base gave them.
        TypeRessource r = F.Base->XiRessource()->Get(ANumero);
        r.Code = QString::fromUtf8(ACode);
        r.Prenom = QString::fromUtf8(APrenom);
        F.Base->XiRessource()->ModifierCS(ANumero, r);
    }
    void NommerMatiere(uint32_t ANumero, const char* ACode, const char* ANomComplet, TColor ACouleur)
    {
        TypeMatiere m = F.Base->XiMatiere()->Get(ANumero);
        // The source texts are UTF-8 and one of them has an accent, which a Latin-1 conversion
        // would split into two characters.
        m.CodeMatiere = QString::fromUtf8(ACode);
        m.NomComplet = QString::fromUtf8(ANomComplet);
        m.CouleurMatiere = ACouleur;
        F.Base->XiMatiere()->ModifierCS(ANumero, m);
    }

    // Must stay declared before the numbers: members are initialised in declaration order, and
    // each number comes from a call on F. The constructor's body, which fills in the codes, runs
    // after all of them.
    test::TBaseEssaiVide F;
    uint32_t Amphi = F.Salle(QStringLiteral("Amphi"));
    uint32_t Bureau = F.Salle(QStringLiteral("Bureau"));
    uint32_t Cave = F.Salle(QStringLiteral("Cave"));
    uint32_t Maths = F.Matiere(QStringLiteral("Maths"));
    uint32_t Anglais = F.Matiere(QStringLiteral("Anglais"));
    uint32_t Dessin = F.Matiere(QStringLiteral("Dessin"));
    uint32_t Zoe = F.Ressource(G::Professeur, QStringLiteral("Zoé"));
};

TEST_F(TriSelonChampsTriEssai, OrdreSelonLesChamps)
{
    struct Cas
    {
        const char* Nom;
        CR Categorie;
        GA Genre;
        TypeParamsChampTri Champs;
        std::vector<uint32_t> Numeros;
        std::vector<uint32_t> Attendu;
    };
    // Where an order is to change, the numbers are given in another order than the expected one,
    // so returning the input untouched would fail. The mixed case lists a room under teachers: by
    // name Amphi would come before Zoé, so only the kind can put Zoé first.
    const Cas cas[] = {
        {"salles par nom", CR::CR_Salles, GA::GA_Liste, {CT::CT_Nom}, {Cave, Amphi, Bureau}, {Amphi, Bureau, Cave}},
        {"salles par code", CR::CR_Salles, GA::GA_FicheCours, {CT::CT_Code}, {Cave, Amphi, Bureau}, {Bureau, Cave, Amphi}},
        {"la grille garde l'ordre", CR::CR_Salles, GA::GA_Grille, {CT::CT_Code}, {Cave, Amphi, Bureau},
         {Cave, Amphi, Bureau}},
        {"genres melanges: le genre d'abord", CR::CR_Enseignants, GA::GA_Liste, {CT::CT_Nom}, {Amphi, Zoe},
         {Zoe, Amphi}},
        {"un seul numero", CR::CR_Salles, GA::GA_Liste, {CT::CT_Code}, {Cave}, {Cave}},
        {"matieres par libelle", CR::CR_Matieres, GA::GA_Liste, {CT::CT_Nom}, {Maths, Anglais, Dessin},
         {Anglais, Dessin, Maths}},
        {"matieres par code", CR::CR_Matieres, GA::GA_Liste, {CT::CT_Code}, {Maths, Anglais, Dessin},
         {Dessin, Maths, Anglais}},
        {"matieres par nom complet", CR::CR_Matieres, GA::GA_Liste, {CT::CT_LibelleLong}, {Maths, Anglais, Dessin},
         {Dessin, Anglais, Maths}},
        {"matieres par couleur", CR::CR_Matieres, GA::GA_Liste, {CT::CT_Couleur}, {Maths, Anglais, Dessin},
         {Anglais, Maths, Dessin}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TrierNumerosSelonChampsTri(*F.Base, c.Categorie, c.Genre, c.Numeros, c.Champs), c.Attendu) << c.Nom;
}

TEST_F(TriSelonChampsTriEssai, TextesDesColonnes)
{
    struct Cas
    {
        CT Champ;
        QString Premiere;
        QString Seconde;
    };
    // Codes and names swap columns between CT_Code and CT_Nom, and the TDOpt variant must give the
    // same texts as the plain field.
    const Cas cas[] = {
        {CT::CT_Code, QStringLiteral("Z1"), QStringLiteral("Amphi  Grand amphi")},
        {CT::CT_CodeTDOpt, QStringLiteral("Z1"), QStringLiteral("Amphi  Grand amphi")},
        {CT::CT_Nom, QStringLiteral("Amphi  Grand amphi"), QStringLiteral("Z1")},
        {CT::CT_Couleur, QString(), QString()},
    };
    for (const Cas& c : cas) {
        const auto [premiere, seconde] = TextesRessourceSelonChampTri(*F.Base, Amphi, c.Champ);
        EXPECT_EQ(premiere, c.Premiere) << int(c.Champ);
        EXPECT_EQ(seconde, c.Seconde) << int(c.Champ);
    }
    // A number the table lacks must give two empty texts, not a separator standing alone.
    const auto [p, s] = TextesRessourceSelonChampTri(*F.Base, 999999, CT::CT_Nom);
    EXPECT_TRUE(p.isEmpty() && s.isEmpty());
    EXPECT_EQ(TextesRessourceSelonChampTri(*F.Base, Bureau, CT::CT_Nom).first, QStringLiteral("Bureau"));
}

TEST_F(TriSelonChampsTriEssai, RangsDesMatieres)
{
    const uint32_t rangMaths = RangMatiereSelonChampTri(*F.Base, Maths, CT::CT_Code);
    // Rank 0 means "no rank", and the checks below count from this one, so the test stops here if
    // it is missing.
    ASSERT_NE(rangMaths, 0u);
    EXPECT_EQ(MatiereDeRangSelonChampTri(*F.Base, rangMaths, CT::CT_Code), Maths);
    // The codes BD, MA and ZA put Dessin just before Maths and Anglais just after. The ranks are
    // compared with that of Maths, so the test does not depend on its exact position.
    EXPECT_EQ(RangMatiereSelonChampTri(*F.Base, Anglais, CT::CT_Code), rangMaths + 1);
    EXPECT_EQ(RangMatiereSelonChampTri(*F.Base, Dessin, CT::CT_Code) + 1, rangMaths);
    EXPECT_EQ(RangMatiereSelonChampTri(*F.Base, Maths, CT::CT_Site), 0u);
    // Ranks start at 1, so 0 lies just below the range and 10000 far above it; both must give 0
    // instead of reading outside the order.
    EXPECT_EQ(MatiereDeRangSelonChampTri(*F.Base, 0, CT::CT_Nom), 0u);
    EXPECT_EQ(MatiereDeRangSelonChampTri(*F.Base, 10000, CT::CT_Nom), 0u);
    // Colour is turned away before the module table is read, so it does not matter whether module
    // 1 exists.
    EXPECT_EQ(RangModuleSelonChampTri(*F.Base, 1, CT::CT_Couleur), 0u);
}

} // namespace
