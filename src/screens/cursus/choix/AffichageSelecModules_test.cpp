// The rows of the module choice on a base built in the test: a module already in every cursus
// not offered, one label row for the optional subjects of one label, marks and folding on module
// rows only, modules of one sort value ordered by name, and the typed search by name.

#include "screens/cursus/choix/AffichageSelecModules.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class AffichageSelecModules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        P.Libelles.FPreferences[size_t(TypeCategorieRessource::CR_Modules)][size_t(TypeGenreAffichage::GA_Liste)] =
            ParametresAffichageEnCardinal(TypeParametresAffichage{TypeParametreAffichage::PAI_Nom});
    }
    uint32_t CursusModules(const QString& ALibelle) { return F.Cursus(ALibelle, QString()); }
    uint32_t ModuleChoix(const QString& ALibelle, const QString& ACode, std::initializer_list<uint32_t> ACursus)
    {
        const uint32_t n = F.Module(ALibelle, ACode);
        P.MarquerExtrait(TypeEnsembleExtraits::Modules, n, true);
        for (const uint32_t c : ACursus)
            EXPECT_NE(F.LierCursusModule(c, n), 0u);
        return n;
    }
    void DansModule(uint32_t AModule, const QString& AMatiere, uint32_t ALibelle = 0)
    {
        EXPECT_NE(F.EntreeMatiere(F.Matiere(AMatiere), TypeGenreApport::ApportModule, AModule, ALibelle), 0u);
    }
    QStringList Rangs(const TAffichageSelecModules& T) const
    {
        QStringList r;
        TypeAffichageSelecModule L;
        for (int32_t rang = 1; T.GetElementDeRang(rang, L); ++rang)
            r << (L.EstLigneMatiereDuModule ? QStringLiteral("  ") + L.NomEtCouleurMatiere.Nom : L.NomModule);
        return r;
    }

    test::TBaseEssaiVide F;
    test::TParametresUtilisateurEssai P;
    TContexteCursus C{*F.Base, P, {}};
};

TEST_F(AffichageSelecModules, ModulesProposesEtLibelleUneFois)
{
    const uint32_t licence = CursusModules(QStringLiteral("Licence"));
    const uint32_t master = CursusModules(QStringLiteral("Master"));
    ModuleChoix(QStringLiteral("Commun"), QStringLiteral("C"), {licence, master});
    const uint32_t langues = ModuleChoix(QStringLiteral("Langues"), QStringLiteral("L"), {licence});
    const uint32_t physique = ModuleChoix(QStringLiteral("Physique"), QStringLiteral("P"), {});
    const uint32_t libelle = F.LibelleAuChoix(QStringLiteral("Au choix LV2"));
    DansModule(langues, QStringLiteral("Allemand"), libelle);
    DansModule(langues, QStringLiteral("Russe"), libelle);
    DansModule(langues, QStringLiteral("Anglais"));

    TAffichageSelecModules T(C, {});
    T.Initialiser({licence, master}, false);
    EXPECT_EQ(Rangs(T), (QStringList{QStringLiteral("Langues"), QStringLiteral("Physique")}));
    // A subject row neither folds nor checks; the module row does both.
    T.PloyerOuDeployerLaRubriqueDeRang(1);
    EXPECT_EQ(Rangs(T), (QStringList{QStringLiteral("Langues"), QStringLiteral("  Anglais"),
                                     QStringLiteral("  Au choix LV2"), QStringLiteral("Physique")}));
    T.CocherOuDecocherLElementDeRang(2);
    T.PloyerOuDeployerLaRubriqueDeRang(2);
    EXPECT_TRUE(T.NumerosModulesCochees().empty());
    EXPECT_EQ(T.NombreArticlesVisibles(), 4);
    T.CocherOuDecocherLElementDeRang(4);
    EXPECT_EQ(T.NumerosModulesCochees(), std::vector<uint32_t>{physique});
    EXPECT_EQ(T.GetRangElementsCoches(), std::vector<int32_t>{3});
}

// With a module sort other than name or code every module has one sort value: they go by name,
// and the typed search lands on the first name that begins with the text.
TEST_F(AffichageSelecModules, MemeValeurDeTriParNomEtRechercheTapee)
{
    const uint32_t licence = CursusModules(QStringLiteral("Licence"));
    ModuleChoix(QStringLiteral("Zoologie"), QStringLiteral("A"), {});
    ModuleChoix(QStringLiteral("Algèbre"), QStringLiteral("Z"), {});
    ModuleChoix(QStringLiteral("Analyse"), QStringLiteral("M"), {});
    const struct
    {
        TypeParamChampTri champ;
        QStringList ordre;
    } cas[] = {
        {TypeParamChampTri::CT_Code, {QStringLiteral("Zoologie"), QStringLiteral("Analyse"), QStringLiteral("Algèbre")}},
        {TypeParamChampTri::CT_Couleur, {QStringLiteral("Algèbre"), QStringLiteral("Analyse"), QStringLiteral("Zoologie")}},
    };
    for (const auto& c : cas) {
        P.Tri.FPreferences[size_t(TypeCategorieRessource::CR_Modules)][size_t(TypeGenreAffichage::GA_Liste)] =
            TypeParamsChampTri{c.champ};
        TAffichageSelecModules T(C, {});
        T.Initialiser({licence}, false);
        EXPECT_EQ(Rangs(T), c.ordre) << int(c.champ);
    }
    TAffichageSelecModules T(C, {});
    T.Initialiser({licence}, false);
    EXPECT_EQ(T.GetRangPourParseur(QStringLiteral("ana")), 2);
    EXPECT_EQ(T.GetRangPourParseur(QStringLiteral("zo")), 3);
    EXPECT_EQ(T.GetRangPourParseur(QStringLiteral("x")), 3);
}

} // namespace
} // namespace orv
