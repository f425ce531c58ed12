// The SMS-template lines: products, titles per kind and category, the hidden absence templates,
// the ranks and the default selection.

#include "screens/messagerie/modeles/TableAffSMSType.h"

#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;
using P = TypeProduitSarvex;

// Fixture: a test adds templates with Modele, passes them to Table.Construire with the program's
// products, then compares Lignes or the counters. Traductions is declared before Table, so it is
// ready before the table is made and destroyed after it.
class TableSMSTypes : public ::testing::Test
{
protected:
    TableSMSTypes()
    {
        // Titles expected between brackets, and {Divers}, come from these entries. The absence
        // category has none here, although the tests expect its title as {Absence}.
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupAffSMSTypePourEnseignants"), QStringLiteral("Enseignants")},
                                         {QStringLiteral("SupAffSMSTypePourEtudiants"), QStringLiteral("Etudiants")},
                                         {QStringLiteral("SupAffSMSTypePourParents"), QStringLiteral("Parents")},
                                         {QStringLiteral("SupCourrierModeleDivers"), QStringLiteral("Divers")}}));
    }
    // Templates are numbered from 1 in call order. The numbers the tests expect from
    // NumeroSelection, or pass to NumeroLigneExtraite, depend on that order.
    void Modele(const char* ALibelle, G AGenre, CM ACategorie, bool ADefaut = false, P AProduit = P::PSX_OV)
    {
        TypeSMSType s;
        s.Libelle = QString::fromUtf8(ALibelle);
        s._GenreDestinataire = EnumEnEntierStocke(AGenre);
        s._Categorie = EnumEnEntierStocke(ACategorie);
        s.ProposeParDefaut = ADefaut;
        s.ProduitsUtilisateurs = {AProduit};
        Modeles.emplace_back(uint32_t(Modeles.size() + 1), s);
    }
    // The shown lines, kind titles between brackets, category titles between braces.
    std::vector<QString> Lignes() const
    {
        std::vector<QString> r;
        TypeAffSMSType l;
        // Ranks start at 1 and the walk ends at the first rank the table refuses. It also meets
        // lines that are not shown, hence the test on EstExtrait.
        for (uint32_t i = 1; Table.TryGetSMSTypeDeLigne(i, l); ++i)
            if (l.EstExtrait)
                r.push_back(l.LigneCumul         ? QStringLiteral("[%1]").arg(l.Libelle)
                            : l.LigneCumulModele ? QStringLiteral("{%1}").arg(l.Libelle)
                                                 : l.Libelle);
        return r;
    }

    test::TTraductionsEssai Traductions;
    std::vector<std::pair<uint32_t, TypeSMSType>> Modeles;
    TTableAffSMSType Table;
};

using V = std::vector<QString>;

TEST_F(TableSMSTypes, AutresProduitsListeVideSansDefaut)
{
    // The only template is for another product than the one Construire gets, so even its default
    // flag must not lead to a selection.
    Modele("Rentrée", G::GIM_Enseignant, CM::CM_Divers, true, P::PSX_OZM);
    Table.Construire(Modeles, {P::PSX_OV});
    EXPECT_TRUE(Lignes().empty());
    EXPECT_EQ(Table.NombreSMSTypeTotal(), 0u);
    Table.InitSelectionSelonDefaut();
    EXPECT_EQ(Table.NumeroSelection(), 0u);
}

TEST_F(TableSMSTypes, ParentsSeulsUnTitreDeGenreEtSesCategories)
{
    Modele("Absence", G::GIM_Parent, CM::CM_Absence);
    Modele("Retard", G::GIM_Parent, CM::CM_Absence, true);
    Modele("Réunion", G::GIM_Parent, CM::CM_Divers);
    Table.Construire(Modeles, {P::PSX_OV});
    // Divers comes before Absence although the absence templates were added first: the order of
    // categories is the table's, not that of the calls.
    EXPECT_EQ(Lignes(), (V{QStringLiteral("[Parents]"), QStringLiteral("{Divers}"), QStringLiteral("Réunion"),
                           QStringLiteral("{Absence}"), QStringLiteral("Absence"), QStringLiteral("Retard")}));
    // One kind title, two category titles and three templates make 6 lines.
    EXPECT_EQ(Table.NombreExtraits(), 6u);
    EXPECT_EQ(Table.NombreSMSTypeExtraits(), 3u) << "titles are not templates";
    // Réunion is template 3 of kind 2 (parents) and stands third, after the kind title and
    // {Divers}. Number 99 does not exist and gives 0.
    EXPECT_EQ(Table.NumeroLigneExtraite(2, 3), 3u);
    EXPECT_EQ(Table.NumeroLigneExtraite(2, 99), 0u);
    Table.InitSelectionSelonDefaut();
    // Retard was added second and is the only template flagged as default.
    EXPECT_EQ(Table.NumeroSelection(), 2u);
    EXPECT_EQ(Table.GenreDestSelection(), 2);
}

TEST_F(TableSMSTypes, SansSMSAbsenceCacheMaisCompte)
{
    Modele("Rentrée", G::GIM_Enseignant, CM::CM_Divers);
    Modele("Absence", G::GIM_Etudiant, CM::CM_Absence, true);
    Modele("Info", G::GIM_Etudiant, CM::CM_Divers);
    Table.Construire(Modeles, {P::PSX_OV});
    Table.SetSansSMSAbsence(true);
    // Hiding the absences also removes their category title, while [Etudiants] stays because Info
    // is still shown under it.
    EXPECT_EQ(Lignes(), (V{QStringLiteral("[Enseignants]"), QStringLiteral("{Divers}"), QStringLiteral("Rentrée"),
                           QStringLiteral("[Etudiants]"), QStringLiteral("{Divers}"), QStringLiteral("Info")}));
    EXPECT_EQ(Table.NombreSMSTypeExtraits(), 2u);
    EXPECT_EQ(Table.NombreSMSTypeTotal(), 3u);
    EXPECT_EQ(Table.NumeroLigneExtraite(1, 2), 0u) << "a hidden template has no rank";
    Table.InitSelectionSelonDefaut();
    EXPECT_EQ(Table.NumeroSelection(), 0u) << "the hidden default is not selected";
    // The kinds shown.
    Table.SetSansSMSAbsence(false);
    // The absences are shown again before the kinds are narrowed, so the students' absence
    // template must come back. Both settings act on the lines already built, without another
    // Construire.
    Table.SetGenresExtraits({G::GIM_Etudiant});
    EXPECT_EQ(Lignes(), (V{QStringLiteral("[Etudiants]"), QStringLiteral("{Divers}"), QStringLiteral("Info"),
                           QStringLiteral("{Absence}"), QStringLiteral("Absence")}));
}

} // namespace
} // namespace orv
