// The cursus list's rows on a base built in the test, the families answered by the test: the
// red name of an empty cursus, the family sort, the owner's hint, columns newly shown, the
// heading of the cursus of no sub-family and the extraction.

#include "screens/cursus/listes/AffichageListeCursus.h"

#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "screens/cursus/listes/testing/TableListeCursusModulesEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

using Col = TypeColonneCursus;

// Google Test builds a new fixture for each test, so no cursus, extraction mark or sub-family set
// by one test reaches the next. The inherited test table supplies the base, the extraction marks
// and the context through which the list under test asks its questions.
class AffichageListeCursus : public ::testing::Test,
                             public test::TTableListeCursusModulesEssai<TContexteAffichageListeCursus>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ChargerTextes());
        RenseignerContexte();
        Contexte.Visible = [](uint32_t) { return true; };
        NomsSousFamilles = {{1, QStringLiteral("Licences")}, {2, QStringLiteral("Masters")}};
    }
    // Creates the cursus in the base, then sets its extraction mark as a separate step. With
    // AExtrait false the cursus therefore exists in the base but is marked as outside the
    // extraction. The code is the first three letters of the name, so "Licence" gets "Lic".
    uint32_t Cursus(const QString& ALibelle, uint32_t AProprietaire = 0, bool AExtrait = true)
    {
        TypeCursus c;
        F.Base->XiCursus()->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Code = ALibelle.left(3);
        c.Proprietaire = AProprietaire;
        const uint32_t n = F.Base->XiCursus()->CreerCS(c);
        P.MarquerExtrait(TypeEnsembleExtraits::Cursus, n, AExtrait);
        return n;
    }
    // ColCursusPromotions is not in this set: the last test adds it to a copy to check a column
    // shown after loading.
    const TEnsembleColonnesLignes Visibles{Col::ColCursusCode, Col::ColCursusLibelle, Col::ColCursusFamille,
                                           Col::ColCursusProprietaire};
};

TEST_F(AffichageListeCursus, UnCursusVideEstEnCouleurJusquAUnModule)
{
    const uint32_t vide = Cursus(QStringLiteral("Licence"));
    TAffichageListeCursus L(Col::ColCursusLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);
    TypeAffichageListeCursus ligne;
    ASSERT_TRUE(L.GetElementDeRang(1, true, ligne));
    EXPECT_TRUE(ligne.AvecCouleur);

    ASSERT_NE(F.LierCursusModule(vide, F.Module(QStringLiteral("Algèbre"), QString())), 0u);
    // The row variable was filled before the module was linked, so the list is handed the changed
    // number and the row is read again.
    L.MettreAJourLignes({vide});
    ASSERT_TRUE(L.GetElementDeRang(1, true, ligne));
    EXPECT_FALSE(ligne.AvecCouleur);
}

TEST_F(AffichageListeCursus, TriParFamilleLesCursusSansSousFamilleEnDernier)
{
    // The expected order is licence, master, aucun. Creation order would give aucun, master,
    // licence, and name order aucun, licence, master, so neither can pass for the family sort.
    const uint32_t aucun = Cursus(QStringLiteral("Aucun"));
    const uint32_t master = Cursus(QStringLiteral("Master"));
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    SousFamilles[master] = {2};
    SousFamilles[licence] = {1};
    TAffichageListeCursus L(Col::ColCursusFamille, Visibles, Contexte);
    L.Initialiser(7, 1, false, false);
    EXPECT_EQ(Ordre(L), (std::vector<uint32_t>{licence, master, aucun}));
    // Type-ahead on the family column.
    EXPECT_EQ(L.GetRangPourParseur(QStringLiteral("mas")), 2);
}

TEST_F(AffichageListeCursus, GroupementRubriqueZeroNommeeEtEnDernier)
{
    const uint32_t aucun = Cursus(QStringLiteral("Aucun"));
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    // Belonging to two sub-families gives this cursus two rows, one under each heading.
    SousFamilles[licence] = {1, 2};
    TAffichageListeCursus L(Col::ColCursusLibelle, Visibles, Contexte);
    L.Initialiser(7, 1, true, false);
    // Headings carry number 0. Ranks start at 1: heading 1, licence 2, heading 3, licence 4, then
    // the heading of the cursus without sub-family at 5 and aucun at 6. The checks below use rank
    // 5 for that reason.
    EXPECT_EQ(Ordre(L), (std::vector<uint32_t>{0, licence, 0, licence, 0, aucun}));
    TypeAffichageListeCursus ligne;
    ASSERT_TRUE(L.GetElementDeRang(5, true, ligne));
    EXPECT_EQ(ligne.FNiveauCumul, NiveauEnteteRubrique);
    EXPECT_EQ(ligne.Rubriques, QStringLiteral("Sans rubrique"));
    bool toujours = false;
    EXPECT_EQ(L.GetHint(QStringLiteral("ColCursusLibelle"), 5, toujours), QString());
}

TEST_F(AffichageListeCursus, IndicationDuProprietaire)
{
    // Both owners have a user copy in the base, but only Dupont is listed as present. Durand's
    // name can thus still be shown, together with the notice that he is gone.
    const uint32_t present = CopieUtilisateur(QStringLiteral("Dupont"));
    const uint32_t parti = CopieUtilisateur(QStringLiteral("Durand"));
    UtilisateursPresents = {present};
    // The initials A, B and C fix the order of the name sort, so these three cursus stand at ranks
    // 1, 2 and 3 of the cases below.
    Cursus(QStringLiteral("A sans"), 0);
    Cursus(QStringLiteral("B présent"), present);
    Cursus(QStringLiteral("C parti"), parti);
    TAffichageListeCursus L(Col::ColCursusLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);

    struct Cas
    {
        uint32_t Rang;
        QString Attendu;
        bool Toujours;
    };
    for (const Cas& cas : {Cas{1, QString(), false}, Cas{2, QStringLiteral("Dupont"), false},
                           Cas{3, QStringLiteral("Durand n'est plus un utilisateur ou un profil du réseau"), true}}) {
        // Reset for each case, so a true left by one rank cannot satisfy the next.
        bool toujours = false;
        EXPECT_EQ(L.GetHint(QStringLiteral("ColCursusProprietaire"), cas.Rang, toujours), cas.Attendu) << cas.Rang;
        EXPECT_EQ(toujours, cas.Toujours) << cas.Rang;
    }
}

TEST_F(AffichageListeCursus, UneColonneAfficheeSeRemplitPartoutEtLExtractionCompte)
{
    const uint32_t licence = Cursus(QStringLiteral("Licence"));
    const uint32_t master = Cursus(QStringLiteral("Master"));
    // Sorts before "Licence" by name, which is why it is expected at rank 1 once extracted. Until
    // then it counts among the three cursus of the total but not among the two rows.
    const uint32_t cache = Cursus(QStringLiteral("Caché"), 0, false);
    for (uint32_t c : {licence, master})
        ASSERT_NE(F.SuivreCursus(F.Ressource(TypeGenreRessource::Classe, QStringLiteral("P%1").arg(c)), c), 0u);
    TAffichageListeCursus L(Col::ColCursusLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);
    EXPECT_EQ(Ordre(L), (std::vector<uint32_t>{licence, master}));
    EXPECT_EQ(L.NombreExtraitEtNonExtrait(), 3u);

    TEnsembleColonnesLignes avecPromotions = Visibles;
    avecPromotions.Inclure(Col::ColCursusPromotions);
    L.SetColonnesVisibles(avecPromotions);
    // These rows were loaded while the promotions column was hidden. Each must now hold its text,
    // not just those read since. The unextracted cursus follows no class and has no row yet, so it
    // does not enter this loop.
    for (uint32_t n : L.NumerosArticles())
        EXPECT_FALSE(L.GetArticle(n)->Contenu.PromotionsDuCursus.isEmpty()) << n;

    // A cursus that is not extracted gets no row on update; once extracted it does.
    L.MettreAJourLignes({cache});
    // Rank 0 means that the number has no row.
    EXPECT_EQ(L.RangDuNumero(cache), 0u);
    P.MarquerExtrait(TypeEnsembleExtraits::Cursus, cache, true);
    L.MettreAJourLignes({cache});
    EXPECT_EQ(L.RangDuNumero(cache), 1u);
}

} // namespace
} // namespace orv
