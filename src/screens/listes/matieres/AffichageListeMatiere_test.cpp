// The subject list's rows on a base built in the test, the families, the visibility and the
// unfolded headings answered by the test: the heading of the subjects of no sub-family, a
// subject under two headings, folding and the selection, a subject moved to another sub-family,
// the frozen order of an edit, the sorts and the type-ahead.

#include "screens/listes/matieres/AffichageListeMatiere.h"

#include "business/testing/BaseEssaiRelations.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace orv {
namespace {

using Col = TypeColonneMatiere;

// These sub-family numbers double as heading numbers: Memo and PloyerOuDeployerLaRubriqueNumero
// take the same values, and 0 is left to the heading of no sub-family.
constexpr uint32_t Sciences = 1;
constexpr uint32_t Lettres = 2;

// The list keeps its own copy of Contexte, but the copied closures still point at this fixture and
// read its sets and maps at each call. A test therefore moves, hides or filters a subject by
// changing SousFamilles, Cachees or Filtrees, then has the list rebuild or update its rows.
class AffichageListeMatiere : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // "Sans rubrique" is the title expected on the last heading; "h" is what
        // TexteMaxHeuresMatiere puts between hours and minutes when it is given no separator.
        ASSERT_TRUE(Traductions.Charger({{"SupConstSans_rubrique2", "Sans rubrique"}, {"SupConstH", "h"}}));
        Contexte.MatiereVisible = [this](uint32_t M) { return Cachees.count(M) == 0; };
        // An ident is its own family number here: 0 stands for no family, and the 7 of the grouped
        // tests gives family 7.
        Contexte.NumeroFamilleDIdent = [](uint32_t AIdent) { return AIdent; };
        // Every family except 0 answers with the same list. Looking up a subject that SousFamilles
        // lacks inserts an empty list, and an empty list is what sends a subject to the heading of
        // no sub-family.
        Contexte.SousFamillesDElement = [this](uint32_t AFamille, uint32_t AMatiere) {
            return AFamille == 0 ? std::vector<uint32_t>{} : SousFamilles[AMatiere];
        };
        Contexte.NomSousFamille = [this](uint32_t S) { return NomsSousFamilles[S]; };
        // The names are joined in the order stored, without sorting or looking at the family:
        // {Sciences, Lettres} gives "Sciences, Lettres".
        Contexte.TexteSousFamilles = [this](uint32_t, uint32_t AMatiere) {
            QStringList noms;
            for (uint32_t s : SousFamilles[AMatiere])
                noms << NomsSousFamilles[s];
            return noms.join(QStringLiteral(", "));
        };
        Contexte.CopieUtilisateurExiste = [](uint32_t) { return true; };
        Contexte.CopieGroupeExiste = [](uint32_t) { return true; };
        // The folding state is read through this closure and written through the pointer below.
        // Both must reach the same Memo, or a rebuild would not find the headings the user folded.
        Contexte.RubriqueDeployee = [this](uint32_t R) { return Memo.EstDeployee(R); };
        Contexte.Rubriques = &Memo;
    }
    // Creates the subject in the base and returns its number. The record starts from the table's
    // own defaults, so a test gives only the fields it cares about.
    uint32_t MatiereEssai(const QString& ALibelle, const QString& ACode, uint32_t ACoeff = 0, TColor ACouleur = 0)
    {
        TypeMatiere m;
        F.Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACode;
        m.CoeffCCCA = ACoeff;
        m.CouleurMatiere = ACouleur;
        const uint32_t n = F.Base->XiMatiere()->CreerCS(m);
        // Extraction is held in the user's settings, not in the subject's record. Without this
        // mark, Initialiser called with AAvecNonExtrait false would leave the subject out.
        P.MarquerExtrait(TypeEnsembleExtraits::Matieres, n, true);
        return n;
    }
    // Maths under the sub-family Sciences and Latin under Lettres, in that order.
    std::pair<uint32_t, uint32_t> MathsEnSciencesLatinEnLettres()
    {
        const uint32_t maths = MatiereEssai(QStringLiteral("Maths"), QStringLiteral("MAT"));
        const uint32_t latin = MatiereEssai(QStringLiteral("Latin"), QStringLiteral("LAT"));
        SousFamilles[maths] = {Sciences};
        SousFamilles[latin] = {Lettres};
        return {maths, latin};
    }
    // The shown rows: a heading as its title, a subject as its name.
    QStringList Lignes(TAffichageListeMatiere& L)
    {
        QStringList r;
        // Ranks start at 1 and cover only the shown rows, so the subjects of a folded heading do
        // not appear. Asking with true has the row's texts computed, as drawing it would.
        for (uint32_t rang = 1; rang <= L.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeMatiere ligne;
            if (!L.GetElementDeRang(rang, true, ligne))
                r << QStringLiteral("?");
            else
                r << (ligne.FNiveauCumul == NiveauEnteteRubrique ? QLatin1Char('#') + ligne.Rubriques
                                                                  : ligne.Matiere.Libelle);
        }
        return r;
    }
    // Gives the first row with that text, or 0 when none shows it, since indexOf then returns -1.
    // A heading must be asked for with its '#', and a subject under two headings gives only the
    // upper one.
    uint32_t RangDe(TAffichageListeMatiere& L, const QString& ATexte)
    {
        const QStringList l = Lignes(L);
        return uint32_t(l.indexOf(ATexte) + 1);
    }

    // Members are built in the order declared: F and P must come before Matieres, which refers to
    // both, and Matieres before Contexte, which keeps a reference to it.
    test::TBaseEssaiVide F;
    test::TParametresUtilisateurEssai P;
    test::TTraductionsEssai Traductions;
    std::set<uint32_t> Filtrees;
    // An empty Filtrees lets every subject through. The set is read at each call, so it can be
    // filled after the subjects are created, as long as that is before the list is built.
    TContexteMatieres Matieres{*F.Base, P, [this](uint32_t M) { return Filtrees.count(M) == 0; }};
    TContexteAffichageListeMatiere Contexte{Matieres};
    // Headings 0 to 2 unfolded at first.
    TRubriquesDeployeesEnMemoire Memo{{0, 1, 2}};
    std::set<uint32_t> Cachees;
    std::map<uint32_t, std::vector<uint32_t>> SousFamilles;
    std::map<uint32_t, QString> NomsSousFamilles{{Sciences, QStringLiteral("Sciences")}, {Lettres, QStringLiteral("Lettres")}};
    // The coefficient and colour columns are left out, yet two tests sort on them: the sort column
    // need not be one of the visible ones.
    const TEnsembleColonnesLignes Visibles{Col::ColMatiereCode, Col::ColMatiereLibelle, Col::ColMatiereFamille,
                                           Col::ColMatiereMHJ, Col::ColMatiereVisible};
};

// Byte order would put "Physique" before "allemand", since capitals have the lower codes; the
// expected order is the one of collation keys.
TEST_F(AffichageListeMatiere, SansFamilleLaListeEstPlateEtTrieeParNom)
{
    MatiereEssai(QStringLiteral("Physique"), QStringLiteral("PHY"));
    MatiereEssai(QStringLiteral("allemand"), QStringLiteral("ALL"));
    const uint32_t filtree = MatiereEssai(QStringLiteral("Chimie"), QStringLiteral("CHI"));
    Filtrees = {filtree};
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);
    // The empty subject and the filtered one have no row; case does not sort.
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("allemand"), QStringLiteral("Physique")}));
}

TEST_F(AffichageListeMatiere, UneMatiereSansSousFamilleEstSousLaDerniereRubrique)
{
    (void)MathsEnSciencesLatinEnLettres();
    MatiereEssai(QStringLiteral("Arts"), QStringLiteral("ART"));
    // "Sans rubrique" would come before "Sciences" by name: it still goes last.
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    // Ident 7 gives a family and the true asks for the grouping; with no family, the closure above
    // would give no subject a sub-family.
    L.Initialiser(7, 1, true, false);
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("#Lettres"), QStringLiteral("Latin"), QStringLiteral("#Sciences"),
                                      QStringLiteral("Maths"), QStringLiteral("#Sans rubrique"), QStringLiteral("Arts")}));
}

// The shown ranks are 1 Lettres, 2 Physique, 3 Sciences, 4 Physique. Selecting 2 and 4 therefore
// takes two rows of one subject, which the row count and the list of numbers must report
// differently.
TEST_F(AffichageListeMatiere, UneMatiereDeDeuxSousFamillesADeuxLignesEtUnNumero)
{
    const uint32_t physique = MatiereEssai(QStringLiteral("Physique"), QStringLiteral("PHY"));
    SousFamilles[physique] = {Sciences, Lettres};
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(7, 1, true, false);
    ASSERT_EQ(Lignes(L), (QStringList{QStringLiteral("#Lettres"), QStringLiteral("Physique"),
                                      QStringLiteral("#Sciences"), QStringLiteral("Physique")}));
    // The row table's own selection: no list is on show in this test.
    L.SetSelection({2, 4});
    EXPECT_EQ(L.NombreMatieresSelectionnees(), 2u);
    EXPECT_EQ(L.GetMatieresSelectionnees(), (std::vector<uint32_t>{physique}));
    EXPECT_EQ(L.NumeroPremiereMatiereSelectionnee(), physique);
    // The selection survives a change of the sort column.
    L.SetColTri(Col::ColMatiereCode);
    // Each heading holds a single subject, so sorting by code leaves both rows at ranks 2 and 4;
    // only a selection lost in the re-sort could change the result.
    EXPECT_EQ(L.GetSelection(), (std::vector<uint32_t>{2, 4}));
}

// Before folding, the ranks are 1 Lettres, 2 Latin, 3 Sciences, 4 Maths, with both subjects
// selected under different headings, so that folding one shows the other's selection is left
// alone.
TEST_F(AffichageListeMatiere, PlierEnleveLaSelectionEtDeplierNeLaRendPas)
{
    const auto [maths, latin] = MathsEnSciencesLatinEnLettres();
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(7, 1, true, false);
    // The row table's own selection: no list is on show in this test.
    L.SetSelection({RangDe(L, QStringLiteral("Maths")), RangDe(L, QStringLiteral("Latin"))});
    ASSERT_EQ(L.NombreMatieresSelectionnees(), 2u);

    // Folding hides Maths but keeps its heading, takes Maths out of the selection and removes
    // Sciences from the remembered unfolded headings.
    L.PloyerOuDeployerLaRubriqueNumero(Sciences, false);
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("#Lettres"), QStringLiteral("Latin"), QStringLiteral("#Sciences")}));
    EXPECT_EQ(L.GetMatieresSelectionnees(), (std::vector<uint32_t>{latin}));
    EXPECT_EQ(Memo.Numeros().count(Sciences), 0u);

    // Maths returns to rank 4 but stays unselected: the selection dropped by folding is not
    // remembered anywhere.
    L.PloyerOuDeployerLaRubriqueNumero(Sciences, true);
    EXPECT_EQ(RangDe(L, QStringLiteral("Maths")), 4u);
    EXPECT_EQ(L.GetMatieresSelectionnees(), (std::vector<uint32_t>{latin}));
    EXPECT_EQ(Memo.Numeros().count(Sciences), 1u);

    // A rebuild keeps the user's folding.
    L.PloyerOuDeployerLaRubriqueNumero(Lettres, false);
    // Memo now holds 0 and Sciences only, so the rebuilt Lettres heading comes back folded and
    // Latin has no shown row.
    L.Initialiser(7, 1, true, false);
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("#Lettres"), QStringLiteral("#Sciences"), QStringLiteral("Maths")}));
}

TEST_F(AffichageListeMatiere, UneMatiereDeplaceeDeSousFamilleEstReselectionneeSousLaNouvelle)
{
    const auto [maths, latin] = MathsEnSciencesLatinEnLettres();
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(7, 1, true, false);
    // The row table's own selection: no list is on show in this test.
    L.SetSelection({RangDe(L, QStringLiteral("Maths"))});

    // Maths goes from Sciences to Lettres: Sciences loses its last subject and its heading.
    SousFamilles[maths] = {Lettres};
    // The update asks for the sub-families again, so SousFamilles has to be changed before this
    // call. The selected row goes from rank 4 under Sciences to rank 3 under Lettres, after Latin.
    L.MettreAJourLignes({maths});
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("#Lettres"), QStringLiteral("Latin"), QStringLiteral("Maths")}));
    EXPECT_EQ(L.GetSelection(), (std::vector<uint32_t>{3}));
    EXPECT_EQ(L.GetMatieresSelectionnees(), (std::vector<uint32_t>{maths}));
}

TEST_F(AffichageListeMatiere, LesMisesAJourSuiventLaBase)
{
    const uint32_t maths = MatiereEssai(QStringLiteral("Maths"), QStringLiteral("MAT"));
    const uint32_t latin = MatiereEssai(QStringLiteral("Latin"), QStringLiteral("LAT"));
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);
    // Selects by subject number, so no rank has to be worked out; Latin is at rank 1 at this
    // point, before Maths.
    L.SetSelectionSelonMatieres({latin});

    // Renamed: it moves and stays selected; a new extracted subject gets its row; a deleted
    // one and a subject no longer extracted lose theirs.
    TypeMatiere m;
    // ModifierCS is handed a whole record, so the stored one is read first and only its name is
    // changed.
    ASSERT_TRUE(F.Base->XiMatiere()->TryGet(latin, m));
    m.Libelle = QStringLiteral("Zoologie");
    F.Base->XiMatiere()->ModifierCS(latin, m);
    const uint32_t arts = MatiereEssai(QStringLiteral("Arts"), QStringLiteral("ART"));
    // One call carries a changed subject and a new one. Latin, now Zoologie, goes from rank 1 to
    // rank 3 and its selection follows the row, not the rank.
    L.MettreAJourLignes({latin, arts});
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("Arts"), QStringLiteral("Maths"), QStringLiteral("Zoologie")}));
    EXPECT_EQ(L.GetSelection(), (std::vector<uint32_t>{3}));

    P.MarquerExtrait(TypeEnsembleExtraits::Matieres, arts, false);
    F.Base->XiMatiere()->DetruireCS(maths);
    // Both numbers lose their rows for different reasons: arts still exists but is no longer
    // extracted, while maths is gone from the base and is known only by its number.
    L.MettreAJourLignes({arts, maths});
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("Zoologie")}));
}

TEST_F(AffichageListeMatiere, PendantUneEditionLesRangsRestentFiges)
{
    MatiereEssai(QStringLiteral("Maths"), QStringLiteral("MAT"));
    const uint32_t latin = MatiereEssai(QStringLiteral("Latin"), QStringLiteral("LAT"));
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);
    // From here on the ranks are fixed at 1 Latin and 2 Maths, whatever the updates below bring.
    L.SetModeEdition(true);

    // A new subject and a renamed one: the ranks are those of the start of the edit.
    const uint32_t arts = MatiereEssai(QStringLiteral("Arts"), QStringLiteral("ART"));
    TypeMatiere m;
    ASSERT_TRUE(F.Base->XiMatiere()->TryGet(latin, m));
    m.Libelle = QStringLiteral("Zoologie");
    F.Base->XiMatiere()->ModifierCS(latin, m);
    L.MettreAJourLignes({arts, latin});
    // Arts is already in the base and has been announced, but has no rank until the edit ends,
    // hence 2 rows and not 3.
    EXPECT_EQ(L.NombreArticlesVisibles(), 2u);
    EXPECT_EQ(L.NumeroDuRang(1), latin);
    // Only the order is frozen, not the contents: rank 1 is still the same subject and already
    // shows its new name, out of alphabetical place.
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("Zoologie"), QStringLiteral("Maths")}));

    // Leaving the mode drops the frozen order, so the new row and the renamed one take their
    // sorted places without another update.
    L.SetModeEdition(false);
    EXPECT_EQ(Lignes(L), (QStringList{QStringLiteral("Arts"), QStringLiteral("Maths"), QStringLiteral("Zoologie")}));
}

// The three subjects are chosen so that name, code, colour and coefficient do not all agree.
// Colours compare as numbers: 0xFF, then 0xFF00, then 0xFF0000, hence red, green, blue;
// coefficients run 0, 150, 300.
TEST_F(AffichageListeMatiere, LesColonnesTrientSelonLeurGenre)
{
    const uint32_t rouge = MatiereEssai(QStringLiteral("Rouge"), QStringLiteral("B"), 300, 0xFF);
    const uint32_t bleu = MatiereEssai(QStringLiteral("Bleu"), QStringLiteral("C"), 150, 0xFF0000);
    const uint32_t vert = MatiereEssai(QStringLiteral("Vert"), QStringLiteral("A"), 0, 0xFF00);
    Cachees = {vert};
    struct Cas
    {
        Col Colonne;
        std::vector<uint32_t> Ordre;
    };
    const Cas cas[] = {
        {Col::ColMatiereLibelle, {bleu, rouge, vert}},
        {Col::ColMatiereCode, {vert, rouge, bleu}},
        {Col::ColMatiereCouleur, {rouge, vert, bleu}},
        {Col::ColMatiereCoeff, {vert, bleu, rouge}},
        // The hidden subjects first, then by name.
        {Col::ColMatiereVisible, {vert, bleu, rouge}},
        // No comparison: by name then code.
        {Col::ColMatiereBidon, {bleu, rouge, vert}},
    };
    // The same list goes through all the cases, so each sort starts from the order the previous
    // one left and must not depend on it.
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);
    for (const Cas& c : cas) {
        SCOPED_TRACE(NomColonneMatiere(c.Colonne));
        L.SetColTri(c.Colonne);
        std::vector<uint32_t> ordre;
        for (uint32_t r = 1; r <= L.NombreArticlesVisibles(); ++r)
            ordre.push_back(L.NumeroDuRang(r));
        EXPECT_EQ(ordre, c.Ordre);
    }
}

// Name, code and coefficient all rise from Arts to Physique, so a rank means the same subject
// whichever of these columns is sorted. A search goes to the first row not before the text: 200
// falls between 100 and 250 and gives rank 2.
TEST_F(AffichageListeMatiere, LaRechercheTapeeSuitLaColonneDeTri)
{
    MatiereEssai(QStringLiteral("Arts"), QStringLiteral("ART"), 100);
    MatiereEssai(QStringLiteral("Maths"), QStringLiteral("MAT"), 250);
    MatiereEssai(QStringLiteral("Physique"), QStringLiteral("PHY"), 400);
    struct Cas
    {
        Col Colonne;
        QString Texte;
        int32_t Rang;
    };
    const Cas cas[] = {
        {Col::ColMatiereLibelle, QStringLiteral("ma"), 2},
        {Col::ColMatiereLibelle, QStringLiteral("zz"), 3},   // beyond every row: the last one
        {Col::ColMatiereCode, QStringLiteral("PH"), 3},
        {Col::ColMatiereCouleur, QStringLiteral("12"), -1},  // the colour is not searched
        {Col::ColMatiereCoeff, QStringLiteral("200"), 2},    // the coefficient as stored (x 100)
        // Not a whole number: no match, and nothing is thrown.
        {Col::ColMatiereCoeff, QStringLiteral("1,5"), -1},
        {Col::ColMatiereCoeff, QStringLiteral("abc"), -1},
        {Col::ColMatiereCoeff, QString(), -1},
    };
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte.toStdString());
        L.SetColTri(c.Colonne);
        // 0 is neither a rank nor the -1 of no match, so a case that threw could not pass on a
        // leftover value.
        int32_t rang = 0;
        EXPECT_NO_THROW(rang = L.GetRangPourParseur(c.Texte));
        EXPECT_EQ(rang, c.Rang);
    }
}

TEST_F(AffichageListeMatiere, LesTextesSeCalculentAuPremierAffichage)
{
    const uint32_t maths = MatiereEssai(QStringLiteral("Maths"), QStringLiteral("MAT"));
    SousFamilles[maths] = {Sciences, Lettres};
    TypeMatiere m;
    ASSERT_TRUE(F.Base->XiMatiere()->TryGet(maths, m));
    // The limit is stored in places, not hours. The 1h30 expected below is 5400 seconds, that is 3
    // * 3600 / 2, so the test base has two places per hour.
    m.MaxHeuresJour = 3;
    F.Base->XiMatiere()->ModifierCS(maths, m);
    TAffichageListeMatiere L(Col::ColMatiereLibelle, Visibles, Contexte);
    L.Initialiser(0, 1, false, false);
    TypeAffichageListeMatiere ligne;
    // With false the row is handed over as it stands, which shows that Initialiser computed no
    // display text; the same call with true then fills them.
    ASSERT_TRUE(L.GetElementDeRang(1, false, ligne));
    EXPECT_FALSE(ligne.EstCalcule);
    EXPECT_TRUE(ligne.MaxHeuresJour.isEmpty());
    ASSERT_TRUE(L.GetElementDeRang(1, true, ligne));
    EXPECT_EQ(ligne.MaxHeuresJour, QStringLiteral(" 1h30"));
    EXPECT_EQ(ligne.Rubriques, QStringLiteral("Sciences, Lettres"));
    EXPECT_TRUE(ligne.Visible);
    // Starts at true so that the check below proves GetHint clears the flag itself for an ordinary
    // column.
    bool toujours = true;
    EXPECT_EQ(L.GetHint(QStringLiteral("ColMatiereLibelle"), 1, toujours), QStringLiteral("Maths"));
    EXPECT_FALSE(toujours);
    // The colour column has no text, so its hint is empty.
    EXPECT_EQ(L.GetHint(QStringLiteral("ColMatiereCouleur"), 1, toujours), QString());
}

} // namespace
} // namespace orv
