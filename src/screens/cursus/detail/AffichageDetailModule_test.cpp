// The lines of the module detail on small bases built in the test, as a table of cases: no
// module, equal subject lines of two modules merged or kept apart by a duration or the credits,
// label lines merged by text and credits, labels without subject, the two subject sorts, a 0
// duration kept but not counted, hints, the neighbour tests, and the refresh of the selection.

#include "screens/cursus/detail/AffichageDetailModule.h"

#include "runtime/testing/TraductionsEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/testing/BaseDetailCursusEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

class BaseDetailModule : public test::TBaseDetailCursusEssai
{
public:
    // The second argument is the first three letters in capitals: "Algèbre" gives "ALG" and
    // "Analyse" gives "ANA", so the two modules used here differ in it too.
    uint32_t ModuleSeul(const QString& ANom) { return Module(ANom, ANom.left(3).toUpper(), {}); }
};

// One case: the base it builds (answering the modules shown), the lines expected (label lines as
// "[label]", a label's subjects as "  name") and further checks.
struct TCasDetailModule
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits or underscores.
    const char* Nom;
    TypeParamChampTri Tri;
    // Null in the sort cases, which then share the base of ModuleDesTris.
    std::function<std::vector<uint32_t>(BaseDetailModule&)> Construire;
    QStringList Lignes;
    // Runs after the comparison of the lines, on the same table; null when the order of the lines
    // is all there is to check.
    std::function<void(BaseDetailModule&, const TAffichageDetailModule&)> Verifier;
};

// Flattens the table to text so that order and grouping are checked in one comparison. An optional
// subject is indented by two spaces, which shows a subject that ended up outside its label's
// group.
QStringList LignesDetailModule(const TAffichageDetailModule& T)
{
    QStringList r;
    // Lines count from 1, so the last one is NombreLignes itself.
    for (int32_t l = 1; l <= T.NombreLignes(); ++l) {
        const TypeAffichageDetailModule* L = T.GetElementDeLigne(l);
        r << (L->EstLigneLibelleAuChoix ? QLatin1Char('[') + L->NomEtCouleurMatiere.Nom + QLatin1Char(']')
              : L->EstMatiereAuChoix    ? QStringLiteral("  ") + L->NomEtCouleurMatiere.Nom
                                        : L->NomEtCouleurMatiere.Nom);
    }
    return r;
}

// Two modules with Maths, its credits and hours given per module.
std::vector<uint32_t> MathsDansDeuxModules(BaseDetailModule& B, double AECTS2, int32_t AHeures2)
{
    const uint32_t algebre = B.ModuleSeul(QStringLiteral("Algèbre"));
    const uint32_t analyse = B.ModuleSeul(QStringLiteral("Analyse"));
    const uint32_t cm = B.Typologie(QStringLiteral("CM"));
    const uint32_t maths = B.Matiere(QStringLiteral("Maths"));
    // The first module is fixed at 4 credits and 1500, that is 15 hours. A case that passes 4 and
    // 1500 for the second gets equal lines, and changing either value keeps them apart.
    B.Apport(B.Entree(maths, TypeGenreApport::ApportModule, algebre, 0, 4), cm, 1500);
    B.Apport(B.Entree(maths, TypeGenreApport::ApportModule, analyse, 0, AECTS2), cm, AHeures2);
    // Given in the reverse of the creation order: the merged case still expects "Algèbre,
    // Analyse", so the order of the argument must not show in the hint.
    return {analyse, algebre};
}

const TCasDetailModule CasDetailModule[] = {
    {"AucunModule", TypeParamChampTri::CT_Nom, [](BaseDetailModule&) { return std::vector<uint32_t>{}; }, {},
     [](BaseDetailModule&, const TAffichageDetailModule& T) {
         EXPECT_FALSE(T.SurMultiSelection());
         EXPECT_EQ(T.GetElementDeLigne(1), nullptr);
         EXPECT_FALSE(T.LaLigneSuivanteALaMemeMatiere(1));
     }},
    {"MemeMatiereFusionnee", TypeParamChampTri::CT_Nom,
     [](BaseDetailModule& B) { return MathsDansDeuxModules(B, 4, 1500); }, {QStringLiteral("Maths")},
     [](BaseDetailModule&, const TAffichageDetailModule& T) {
         // Follows from the number of modules, not of lines: two modules are shown although one
         // line is left.
         EXPECT_TRUE(T.SurMultiSelection());
         const TypeAffichageDetailModule* L = T.GetElementDeLigne(1);
         EXPECT_EQ(L->Modules.size(), 2u);
         // The line keeps both entries it stands for, so that selecting it reaches the entry of
         // each module.
         EXPECT_EQ(L->NumerosMatiereCursus.size(), 2u);
         EXPECT_TRUE(L->EstCommunATsModules);
         EXPECT_EQ(T.GetHint(1), QStringLiteral("Algèbre, Analyse"));
         EXPECT_FALSE(T.LaLignePrecedenteALaMemeMatiere(1));
         EXPECT_FALSE(T.LaLigneSuivanteALaMemeMatiere(1));
     }},
    {"UneDureeDifferenteDonneDeuxLignesVoisines", TypeParamChampTri::CT_Nom,
     [](BaseDetailModule& B) { return MathsDansDeuxModules(B, 4, 3000); }, {QStringLiteral("Maths"), QStringLiteral("Maths")},
     [](BaseDetailModule&, const TAffichageDetailModule& T) {
         // The durations 1500 and 3000 keep the lines apart, but a merged cell compares subject
         // and nature alone, so the two are still neighbours of one cell.
         EXPECT_TRUE(T.LaLigneSuivanteALaMemeMatiere(1));
         EXPECT_TRUE(T.LaLignePrecedenteALaMemeMatiere(2));
         EXPECT_FALSE(T.LaLignePrecedenteALaMemeMatiere(1));
         EXPECT_FALSE(T.LaLigneSuivanteALaMemeMatiere(2));
         EXPECT_EQ(T.GetHint(1).isEmpty(), false);
         // Each line stands for one module here, so each hint names a different one.
         EXPECT_NE(T.GetHint(1), T.GetHint(2));
     }},
    {"DesCreditsDifferentsDonnentDeuxLignes", TypeParamChampTri::CT_Nom,
     [](BaseDetailModule& B) { return MathsDansDeuxModules(B, 4.5, 1500); }, {QStringLiteral("Maths"), QStringLiteral("Maths")},
     [](BaseDetailModule&, const TAffichageDetailModule& T) {
         // 4 against 4.5 credits with equal hours: the credits alone are enough to split the line.
         EXPECT_NE(T.GetElementDeLigne(1)->ECTS, T.GetElementDeLigne(2)->ECTS);
         EXPECT_TRUE(T.LaLigneSuivanteALaMemeMatiere(1));
     }},
    {"DeuxLibellesDeMemeTexteEtCreditsUneLigne", TypeParamChampTri::CT_Nom,
     [](BaseDetailModule& B) {
         const uint32_t m1 = B.ModuleSeul(QStringLiteral("Algèbre"));
         const uint32_t m2 = B.ModuleSeul(QStringLiteral("Analyse"));
         // The two labels are separate records that differ in case; folded and joined with their 3
         // credits they give the same key. Each subject sits in its own module, so the label line
         // has to gather the modules as well.
         B.Entree(B.Matiere(QStringLiteral("Anglais")), TypeGenreApport::ApportModule, m1, B.Libelle(QStringLiteral("Langues"), 3));
         B.Entree(B.Matiere(QStringLiteral("Russe")), TypeGenreApport::ApportModule, m2, B.Libelle(QStringLiteral("LANGUES"), 3));
         // A label no subject of the shown modules carries has no line.
         B.Libelle(QStringLiteral("Sports"), 1);
         return std::vector<uint32_t>{m1, m2};
     },
     {QStringLiteral("[Langues]"), QStringLiteral("  Anglais"), QStringLiteral("  Russe")},
     [](BaseDetailModule&, const TAffichageDetailModule& T) {
         // One line carries the numbers of both labels, and its hint names the modules of both
         // subjects.
         EXPECT_EQ(T.GetElementDeLigne(1)->NumerosLibelles.size(), 2u);
         EXPECT_EQ(T.GetElementDeLigne(1)->ECTS, QStringLiteral("3"));
         EXPECT_EQ(T.GetHint(1), QStringLiteral("Algèbre, Analyse"));
     }},
    {"DeuxLibellesDeCreditsDifferentsDeuxLignes", TypeParamChampTri::CT_Nom,
     [](BaseDetailModule& B) {
         const uint32_t m1 = B.ModuleSeul(QStringLiteral("Algèbre"));
         const uint32_t m2 = B.ModuleSeul(QStringLiteral("Analyse"));
         B.Entree(B.Matiere(QStringLiteral("Anglais")), TypeGenreApport::ApportModule, m1, B.Libelle(QStringLiteral("Langues"), 3));
         // Same folded text but 6 credits instead of 3, so this label has its own line while
         // borrowing the spelling "Langues".
         B.Entree(B.Matiere(QStringLiteral("Russe")), TypeGenreApport::ApportModule, m2, B.Libelle(QStringLiteral("langues"), 6));
         return std::vector<uint32_t>{m1, m2};
     },
     // The second label line reads the first spelling met.
     {QStringLiteral("[Langues]"), QStringLiteral("[Langues]"), QStringLiteral("  Anglais"), QStringLiteral("  Russe")},
     [](BaseDetailModule&, const TAffichageDetailModule& T) {
         // Each label line keeps its own label number: the shared spelling does not join them.
         EXPECT_EQ(T.GetElementDeLigne(1)->NumerosLibelles.size(), 1u);
         EXPECT_NE(T.GetElementDeLigne(1)->ECTS, T.GetElementDeLigne(2)->ECTS);
         // Two label lines in a row read as one merged cell.
         EXPECT_TRUE(T.LaLigneSuivanteALaMemeMatiere(1));
     }},
    {"TriParNom", TypeParamChampTri::CT_Nom, nullptr,
     {QStringLiteral("Biologie"), QStringLiteral("[Langues]"), QStringLiteral("  Allemand"), QStringLiteral("  Anglais"),
      QStringLiteral("Zoologie")},
     nullptr},
    {"TriParCode", TypeParamChampTri::CT_Code, nullptr,
     {QStringLiteral("Zoologie"), QStringLiteral("Biologie"), QStringLiteral("[Langues]"), QStringLiteral("  Anglais"),
      QStringLiteral("  Allemand")},
     nullptr},
    {"TriParCouleur", TypeParamChampTri::CT_Couleur, nullptr,
     {QStringLiteral("Biologie"), QStringLiteral("Zoologie"), QStringLiteral("[Langues]"), QStringLiteral("  Anglais"),
      QStringLiteral("  Allemand")},
     nullptr},
    {"UneDureeNulleGardeeMaisPasComptee", TypeParamChampTri::CT_Nom,
     [](BaseDetailModule& B) {
         const uint32_t m = B.ModuleSeul(QStringLiteral("Algèbre"));
         const uint32_t cm = B.Typologie(QStringLiteral("CM"));
         const uint32_t td = B.Typologie(QStringLiteral("TD"));
         const uint32_t e = B.Entree(B.Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, m);
         // A recorded duration of 0 differs from no duration: it must still give the line an
         // element to show.
         B.Apport(e, cm, 0);
         B.Apport(e, td, 150);
         return std::vector<uint32_t>{m};
     },
     {QStringLiteral("Maths")},
     [](BaseDetailModule& B, const TAffichageDetailModule& T) {
         // The numbers made while building are local to that function, so the types are found
         // again by name.
         const uint32_t cm = B.F.Base->XiTypologieCours()->NumeroArticleDeNom(QStringLiteral("CM"));
         const uint32_t td = B.F.Base->XiTypologieCours()->NumeroArticleDeNom(QStringLiteral("TD"));
         const TypeAffichageDetailModule& L = *T.GetElementDeLigne(1);
         EXPECT_EQ(L.Apports.size(), 2u);
         // The text of the 0 duration is present, yet the type is not counted below because that
         // test wants a value above 0. The 150 of TD passes it.
         EXPECT_FALSE(TAffichageDetailModule::ApportDeTypologie(L, cm).isEmpty());
         EXPECT_EQ(TAffichageDetailModule::ValeurApportDeTypologie(L, td), 150);
         EXPECT_FALSE(T.ContientDesElementsDeType(cm));
         EXPECT_TRUE(T.ContientDesElementsDeType(td));
         // One module: no hint, no multi-selection.
         EXPECT_FALSE(T.SurMultiSelection());
         EXPECT_TRUE(T.GetHint(1).isEmpty());
     }},
};

// The sorts share one module: two compulsory subjects and a label with two subjects, codes and
// colours in other orders than the names.
std::vector<uint32_t> ModuleDesTris(BaseDetailModule& B)
{
    // By name the label sorts among the subjects, as Biologie, Langues, Zoologie. By code, A and Y
    // put Zoologie before Biologie; by colour, 5 and 10 put Biologie first. In both of these the
    // label group comes last, with its own subjects sorted inside it: Anglais (B, 20) before
    // Allemand (D, 30).
    const uint32_t m = B.ModuleSeul(QStringLiteral("Algèbre"));
    const uint32_t langues = B.Libelle(QStringLiteral("Langues"), 3);
    B.Entree(B.Matiere(QStringLiteral("Zoologie"), QStringLiteral("A"), 10), TypeGenreApport::ApportModule, m);
    // Created before Anglais, so the code and colour cases cannot pass by creation order alone.
    B.Entree(B.Matiere(QStringLiteral("Allemand"), QStringLiteral("D"), 30), TypeGenreApport::ApportModule, m, langues);
    B.Entree(B.Matiere(QStringLiteral("Anglais"), QStringLiteral("B"), 20), TypeGenreApport::ApportModule, m, langues);
    B.Entree(B.Matiere(QStringLiteral("Biologie"), QStringLiteral("Y"), 5), TypeGenreApport::ApportModule, m);
    return {m};
}

class LignesDetailModuleCas : public ::testing::TestWithParam<TCasDetailModule>, public BaseDetailModule
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so a failed load is not
        // reported as wrong lines.
        ASSERT_TRUE(Traductions.Charger({{"SupConstAuChoix", "Au choix"}, {"SupConstObligatoire", "Obligatoire"}}));
    }
    test::TTraductionsEssai Traductions;
};

TEST_P(LignesDetailModuleCas, Lignes)
{
    const TCasDetailModule& c = GetParam();
    // Set before the table is filled, because Initialiser reads the sort preference once and sorts
    // with it.
    P.Tri.FPreferences[size_t(TypeCategorieRessource::CR_Matieres)][size_t(TypeGenreAffichage::GA_Liste)] =
        TypeParamsChampTri{c.Tri};
    const std::vector<uint32_t> modules = c.Construire ? c.Construire(*this) : ModuleDesTris(*this);
    // Declared before the table, which keeps a reference to it, so that it is destroyed after the
    // table.
    const TContexteCursus contexte{*F.Base, P, {}};
    TAffichageDetailModule T(contexte);
    T.Initialiser(modules);
    // A non-fatal check, so the further checks of the case still run and report when the order is
    // wrong.
    EXPECT_EQ(LignesDetailModule(T), c.Lignes);
    if (c.Verifier)
        c.Verifier(*this, T);
}

INSTANTIATE_TEST_SUITE_P(DetailModule, LignesDetailModuleCas, ::testing::ValuesIn(CasDetailModule),
                         [](const ::testing::TestParamInfo<TCasDetailModule>& AInfo) { return std::string(AInfo.param.Nom); });

class AffichageDetailModule : public ::testing::Test, public BaseDetailModule
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Traductions.Charger({{"SupConstAuChoix", "Au choix"}, {"SupConstObligatoire", "Obligatoire"}}));
    }
    test::TTraductionsEssai Traductions;
    // Bases are constructed before members, so the base and the settings bound here already exist.
    TContexteCursus C{*F.Base, P, {}};
};

// After a change made by the screen the merges follow the base: the selected line, once two
// modules hold equal durations, becomes the merged line and stays selected; a deleted entry
// loses its line and its selection.
TEST_F(AffichageDetailModule, LaSelectionSuitLesLignesReconstruites)
{
    const std::vector<uint32_t> modules = MathsDansDeuxModules(*this, 4, 3000);
    // Added to one of the two modules as an unrelated line: it shows that a refresh leaves the
    // others in place, and serves later as the entry to delete.
    const uint32_t physique = Entree(Matiere(QStringLiteral("Physique")), TypeGenreApport::ApportModule, modules.front());
    TAffichageDetailModule T(C);
    T.Initialiser(modules);
    // Two Maths lines, kept apart by 1500 and 3000, then Physique. Fatal, because the selection
    // below assumes these positions.
    ASSERT_EQ(T.NombreLignes(), 3);
    // The row table's own selection: no list is on show in this test.
    T.SetSelection({1, 2});
    // Kept to compare after the refresh: the line numbers will change, the entries must not.
    const std::vector<uint32_t> entrees = T.GetMatiereCursusSelectionnes();
    ASSERT_EQ(entrees.size(), 2u);
    // Gives the second selected entry the 1500 of the first, which removes the one difference
    // between the two Maths lines.
    for (const uint32_t a : F.Base->XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(entrees.back())) {
        TypeApportCursus apport = F.Base->XiApportCursus()->Get(a);
        apport.QuotiteMatiere = 1500;
        F.Base->XiApportCursus()->ModifierCS(a, apport);
    }
    T.MettreAJourAffichageSelection();
    EXPECT_EQ(LignesDetailModule(T), (QStringList{QStringLiteral("Maths"), QStringLiteral("Physique")}));
    EXPECT_EQ(T.GetSelection(), std::vector<int32_t>{1});
    EXPECT_EQ(T.GetMatiereCursusSelectionnes(), entrees);

    T.SetSelection({1, 2});
    // Physique is selected when its entry is destroyed, so the refresh has to drop it and keep
    // Maths selected.
    F.Base->XiMatiereCursus()->DetruireCS(physique);
    T.MettreAJourAffichageSelection();
    EXPECT_EQ(LignesDetailModule(T), QStringList{QStringLiteral("Maths")});
    EXPECT_EQ(T.GetSelection(), std::vector<int32_t>{1});
    // No entry of this test carries a label, so none may appear in the selection after two
    // rebuilds.
    EXPECT_TRUE(T.GetLibellesMatiereCursusSelectionnes().empty());
}

} // namespace
} // namespace orv
