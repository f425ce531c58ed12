// The module list's rows on a base built in the test, the families and the visibility answered
// by the test: the red name of a module without subject, the family and eye sorts, the owner's
// hint, the filter of hidden modules, the heading of the modules of no sub-family and the
// type-ahead.

#include "screens/cursus/modules/AffichageListeModule.h"

#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "screens/cursus/listes/testing/TableListeCursusModulesEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/ModulesSelonExtraction.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using Col = TypeColonneModule;

// Joins the shared table fixture, which holds the base, the context and the sub-families, to a set
// of hidden modules. The context's functions read these members when called, so a test can change
// them after building its table.
class AffichageListeModule : public ::testing::Test,
                             public test::TTableListeCursusModulesEssai<TContexteAffichageListeModule>
{
protected:
    void SetUp() override
    {
        // The texts come first: the heading of no sub-family and the owner's hint are compared
        // word for word below.
        ASSERT_TRUE(ChargerTextes());
        RenseignerContexte();
        // Hidden modules are filtered out only while Filtrage is on. The eye's answer on the next
        // line ignores Filtrage, so with it off a hidden module keeps its row and merely sorts as
        // hidden.
        Contexte.ModuleVisibleSelonFiltrage = [this](uint32_t M) { return !Filtrage || Caches.count(M) == 0; };
        Contexte.Visible = [this](uint32_t M) { return Caches.count(M) == 0; };
        NomsSousFamilles = {{1, QStringLiteral("Sciences")}, {2, QStringLiteral("Lettres")}};
    }
    // Creates a module and returns its number. AExtrait decides whether it belongs to the user's
    // extracted records; an owner of 0 means none.
    uint32_t Module(const QString& ALibelle, const QString& ACode, uint32_t AProprietaire = 0, bool AExtrait = true)
    {
        TypeModule m;
        // The record is initialised before its fields are set, otherwise the call would come after
        // them and could undo them.
        F.Base->XiModule()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        m.Proprietaire = AProprietaire;
        const uint32_t n = F.Base->XiModule()->CreerCS(m);
        P.MarquerExtrait(TypeEnsembleExtraits::Modules, n, AExtrait);
        return n;
    }
    bool Filtrage = false;
    std::set<uint32_t> Caches;
    const TEnsembleColonnesLignes Visibles{Col::ColModuleCode, Col::ColModuleLibelle, Col::ColModuleFamille,
                                           Col::ColModuleProprietaire, Col::ColModuleVisible};
};

TEST_F(AffichageListeModule, UnModuleSansMatiereEstEnCouleurJusquAUneMatiere)
{
    const uint32_t algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"));
    TAffichageListeModule L(Col::ColModuleLibelle, Visibles, Contexte);
    // Family 0 gives no sub-families and the third argument leaves the rows ungrouped, so the only
    // module is at rank 1.
    L.Initialiser(0, 1, false, false);
    TypeAffichageListeModule ligne;
    ASSERT_TRUE(L.GetElementDeRang(1, true, ligne));
    EXPECT_TRUE(ligne.AvecCouleur);

    // A subject of a cursus does not count: only the module's own.
    ASSERT_NE(F.EntreeMatiere(F.Matiere(QStringLiteral("Maths")), TypeGenreApport::ApportModule, algebre), 0u);
    // The row was already read above, with its colour worked out then; the update makes the table
    // work it out again from the base.
    L.MettreAJourLignes({algebre});
    ASSERT_TRUE(L.GetElementDeRang(1, true, ligne));
    EXPECT_FALSE(ligne.AvecCouleur);
}

// The sorts by family and by eye, as a table: each with its ties on name then code.
TEST_F(AffichageListeModule, TrisParFamilleEtParOeil)
{
    const uint32_t aucun = Module(QStringLiteral("Aucun"), QStringLiteral("A"));
    // O2 is created before O1, so rows left in creation order would fail the tie on code.
    const uint32_t optique2 = Module(QStringLiteral("Optique"), QStringLiteral("O2"));
    const uint32_t optique1 = Module(QStringLiteral("Optique"), QStringLiteral("O1"));
    const uint32_t roman = Module(QStringLiteral("Roman"), QStringLiteral("R"));
    const uint32_t algebre = Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"));
    SousFamilles[optique1] = {1};
    SousFamilles[optique2] = {1};
    SousFamilles[algebre] = {1};
    SousFamilles[roman] = {2};
    // Filtrage stays off, so these two keep their rows and the three sorts all list five modules.
    Caches = {roman, aucun};
    const struct
    {
        Col colonne;
        std::vector<uint32_t> ordre;
    } cas[] = {
        // "Lettres" < "Sciences"; no sub-family last; within "Sciences" by name, then code.
        {Col::ColModuleFamille, {roman, algebre, optique1, optique2, aucun}},
        // Hidden first, each part by name then code.
        {Col::ColModuleVisible, {aucun, roman, algebre, optique1, optique2}},
        {Col::ColModuleLibelle, {algebre, aucun, optique1, optique2, roman}},
    };
    for (const auto& c : cas) {
        TAffichageListeModule L(c.colonne, Visibles, Contexte);
        // Any family but 0 would do: the test context returns the same sub-families for each
        // non-zero family, and none for 0, which would leave the family sort nothing to compare.
        L.Initialiser(7, 1, false, false);
        EXPECT_EQ(Ordre(L), c.ordre) << NomColonneModule(c.colonne);
    }
}

// Type-ahead per sort column: the family and the name are searched, the profile never.
TEST_F(AffichageListeModule, RechercheTapeeSelonLaColonneDeTri)
{
    Module(QStringLiteral("Algèbre"), QStringLiteral("ALG"));
    const uint32_t roman = Module(QStringLiteral("Roman"), QStringLiteral("R"));
    SousFamilles[roman] = {2};
    // Ranks start at 1. By name, Algèbre is 1 and Roman 2, so "rom" gives 2; by family, Roman
    // under "Lettres" comes before Algèbre, which has no sub-family, so "let" gives 1. "a" begins
    // a module's name, yet gives -1 when the sort is on the profile or the owner.
    const struct
    {
        Col colonne;
        const char* texte;
        int32_t rang;
    } cas[] = {
        {Col::ColModuleLibelle, "rom", 2},
        {Col::ColModuleFamille, "let", 1},
        {Col::ColModuleProfil, "a", -1},
        {Col::ColModuleProprietaire, "a", -1},
    };
    for (const auto& c : cas) {
        TAffichageListeModule L(c.colonne, Visibles, Contexte);
        L.Initialiser(7, 1, false, false);
        EXPECT_EQ(L.GetRangPourParseur(QString::fromUtf8(c.texte)), c.rang) << NomColonneModule(c.colonne);
    }
}

// With data filtering on and every module hidden, no module is listed, extracted or not.
TEST_F(AffichageListeModule, FiltrageDesModulesCaches)
{
    const uint32_t extrait = Module(QStringLiteral("Extrait"), QStringLiteral("E"));
    const uint32_t autre = Module(QStringLiteral("Autre"), QStringLiteral("X"), 0, false);
    // The last argument picks the records: 0 the extracted ones, 1 the others, 2 both.
    EXPECT_EQ(NumerosModulesSelonExtraction(C, Contexte.ModuleVisibleSelonFiltrage, 0),
              (std::vector<uint32_t>{extrait}));
    EXPECT_EQ(NumerosModulesSelonExtraction(C, Contexte.ModuleVisibleSelonFiltrage, 1), (std::vector<uint32_t>{autre}));
    EXPECT_EQ(NumerosModulesSelonExtraction(C, Contexte.ModuleVisibleSelonFiltrage, 2),
              (std::vector<uint32_t>{extrait, autre}));
    // Hiding alone changes nothing in the extraction; the filter takes effect once Filtrage is set
    // on the next line.
    Caches = {extrait, autre};
    Filtrage = true;
    for (int32_t genre : {0, 1, 2})
        EXPECT_TRUE(NumerosModulesSelonExtraction(C, Contexte.ModuleVisibleSelonFiltrage, genre).empty()) << genre;
    TAffichageListeModule L(Col::ColModuleLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, true);
    EXPECT_EQ(L.NombreArticlesVisibles(), 0u);
    Filtrage = false;
    // Caches still holds both modules, so switching the filter off is enough. The table was built
    // empty, hence the update must add a row for a number it did not have, not just refresh one.
    L.MettreAJourLignes({extrait});
    EXPECT_EQ(Ordre(L), (std::vector<uint32_t>{extrait})) << "filtering off: the module comes back";
}

// Groups one module under two sub-families and leaves another without any, then checks the owner's
// hint on a heading, on an owner still in the users base and on one no longer there.
TEST_F(AffichageListeModule, GroupementRubriqueZeroEtIndicationDuProprietaire)
{
    const uint32_t present = CopieUtilisateur(QStringLiteral("Dupont"));
    const uint32_t parti = CopieUtilisateur(QStringLiteral("Durand"));
    // Only the first owner counts as still present; the second keeps its copy in the base, from
    // which the hint takes the name.
    UtilisateursPresents = {present};
    const uint32_t aucun = Module(QStringLiteral("Aucun"), QStringLiteral("A"), parti);
    const uint32_t optique = Module(QStringLiteral("Optique"), QStringLiteral("O"), present);
    SousFamilles[optique] = {1, 2};
    TAffichageListeModule L(Col::ColModuleLibelle, Visibles, Contexte);
    L.Initialiser(7, 1, true, false);
    // A module has a row under each of its sub-families: ranks 1 and 3 are headings over the same
    // module, rank 5 the heading of no sub-family and rank 6 its module. These rows show because
    // the memo starts with headings 0 to 2 unfolded.
    EXPECT_EQ(Ordre(L), (std::vector<uint32_t>{0, optique, 0, optique, 0, aucun}));
    TypeAffichageListeModule ligne;
    ASSERT_TRUE(L.GetElementDeRang(5, true, ligne));
    EXPECT_EQ(ligne.Rubriques, QStringLiteral("Sans rubrique"));

    // Rank 5 is a heading and has no hint. Rank 2 gives just the owner's name, with the flag
    // false; at rank 6 the name replaces the %s of the loaded text and the flag becomes true.
    const struct
    {
        uint32_t rang;
        QString attendu;
        bool toujours;
    } cas[] = {
        {5, QString(), false},
        {2, QStringLiteral("Dupont"), false},
        {6, QStringLiteral("Durand n'est plus un utilisateur ou un profil du réseau"), true},
    };
    for (const auto& c : cas) {
        // Reset for each case, so that a true left by one rank cannot pass for the answer of the
        // next.
        bool toujours = false;
        EXPECT_EQ(L.GetHint(QStringLiteral("ColModuleProprietaire"), c.rang, toujours), c.attendu) << c.rang;
        EXPECT_EQ(toujours, c.toujours) << c.rang;
    }
}

} // namespace
} // namespace orv
