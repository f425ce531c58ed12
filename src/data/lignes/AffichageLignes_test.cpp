/*
 * Tests the sorted, selectable row list TAffichageLignes through a small concrete list fed from a
 * map of articles. Initialiser leads to RemplirLignes, which turns articles into rows; the
 * comparison overrides order them, and the tests read the result back by rank, counted from 1. The
 * tests change the map directly, so a list that is already filled learns of a change through calls
 * such as MettreAJourLignes or SetColonnesVisibles. The later tests cover selection, keyboard
 * search, edit mode, folding of rubrics, a fill requested during a fill, and interruption.
 */
#include "data/lignes/AffichageLignes.h"
#include "data/lignes/CleTriTexte.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace orv {
namespace {

enum class TypeColonneEssai : uint8_t { ColNom, ColValeur, ColAutre, ColNonTriee };
using Col = TypeColonneEssai;

struct TypeLigneAffEssai : TypeLigneAffichage
{
    QString Nom;
    QByteArray CleNom;
    // Sort key built from Nom by CleTriTexte. Ordering and search compare this key and not Nom, so
    // the two must be set together.
    int32_t Valeur = 0;
    QString Autre;
};

struct TArticleMetier
{
    // With a default for each argument this is also the default constructor, which std::map needs
    // for Articles[8] = {...} on a number not there yet.
    TArticleMetier(const QString& ANom = {}, int32_t AValeur = 0, bool AExtrait = true)
        : Nom(ANom), Valeur(AValeur), Extrait(AExtrait)
    {
    }
    QString Nom;
    int32_t Valeur = 0;
    bool Extrait = true;
    // The rubrics the article is filed under (none: a plain row).
    std::vector<uint32_t> Rubriques;
};

class TRubriquesNotees : public IRubriquesDeployees
{
public:
    // Idempotent: inserting a rubric already noted or erasing an absent one changes nothing, so
    // folding a rubric that was never recorded is harmless.
    void DefinirDeployee(uint32_t ARubrique, bool ADeployee) override
    {
        if (ADeployee)
            Deployees.insert(ARubrique);
        else
            Deployees.erase(ARubrique);
    }
    std::set<uint32_t> Deployees;
};

// A list over a map of business articles, sorted on names (case-free) and values; articles with
// rubrics are shown under a heading per rubric.
class TAffichageEssai : public TAffichageLignes<TypeLigneAffEssai, TypeColonneEssai>
{
public:
    TAffichageEssai(Col A1 = Col::ColNom, Col A2 = Col::ColValeur)
        : TAffichageLignes(A1, A2, TEnsembleColonnesLignes{Col::ColNom, Col::ColValeur, Col::ColAutre}, 4)
    {
    }

    std::map<uint32_t, TArticleMetier> Articles;
    int Remplissages = 0;
    // Called at the start of each fill, before any row is created; lets a test act on the list in
    // the middle of RemplirLignes.
    std::function<void()> PendantRemplissage;

protected:
    // Numbers come out ascending because the map iterates in key order.
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override
    {
        std::vector<uint32_t> r;
        for (const auto& [n, a] : Articles)
            if (a.Extrait == AExtraits)
                r.push_back(n);
        return r;
    }
    bool ArticleExiste(uint32_t ANumero) override { return Articles.count(ANumero) != 0; }
    void InitialiserValeurNecessairePourColTri(TypeLigneAffEssai& L, Col C) override
    {
        // at() throws for a number that is not in the map, so a heading row, whose number is 0,
        // must not get here.
        const TArticleMetier& a = Articles.at(L.Numero);
        if (C == Col::ColNom) {
            L.Nom = a.Nom;
            L.CleNom = CleTriTexte(a.Nom);
        } else if (C == Col::ColValeur)
            L.Valeur = a.Valeur;
    }
    // Reuses the sort values, then adds ColAutre. Autre is filled here and not in the sort step,
    // which lets a test tell a completed row from one that only has its sort values.
    void InitialiserValeursNecessairesPourAffichage(TypeLigneAffEssai& L, Col C) override
    {
        InitialiserValeurNecessairePourColTri(L, C);
        if (C == Col::ColAutre)
            L.Autre = QStringLiteral("autre %1").arg(L.Numero);
    }
    int32_t CompareIndexTriSelonColonne(const TypeLigneAffEssai& A, const TypeLigneAffEssai& B, Col C) const override
    {
        switch (C) {
        case Col::ColNom:
            return ComparerClesTri(A.CleNom, B.CleNom);
        case Col::ColValeur:
            // Two comparisons and not a subtraction, which could overflow int32_t for values far
            // apart.
            return A.Valeur < B.Valeur ? -1 : (A.Valeur > B.Valeur ? 1 : 0);
        default:
            // Zero means no preference, so the decision passes to the next criterion and finally
            // to article order.
            return 0;
        }
    }
    // Headings before their rows, rubrics in number order.
    int32_t CompareIndexTri(const TypeLigneAffEssai& A, const TypeLigneAffEssai& B) const override
    {
        // Plain rows keep rubric 0 and so come before all the headed groups.
        if (A.FNumeroRubrique != B.FNumeroRubrique)
            return A.FNumeroRubrique < B.FNumeroRubrique ? -1 : 1;
        // Within one rubric the heading wins over its rows whatever the sort columns say. For
        // rubric 20, heading against the row of article 2 gives -1, and the reverse gives 1.
        if (A.FNiveauCumul != B.FNiveauCumul)
            return A.FNiveauCumul == NiveauEnteteRubrique ? -1 : (B.FNiveauCumul == NiveauEnteteRubrique ? 1 : 0);
        // The qualified name calls the base comparison on the sort columns; an unqualified call
        // would recurse into this override.
        return TAffichageLignes::CompareIndexTri(A, B);
    }
    bool ColonneDeNom(const QString& ANom, Col& C) const override
    {
        const std::map<QString, Col> noms{{QStringLiteral("ColNom"), Col::ColNom},
                                          {QStringLiteral("ColValeur"), Col::ColValeur},
                                          {QStringLiteral("ColAutre"), Col::ColAutre}};
        const auto it = noms.find(ANom);
        // On an unknown name C is left as it was, so the caller must test the result before using
        // it.
        if (it == noms.end())
            return false;
        C = it->second;
        return true;
    }
    QString TexteColonne(const TypeLigneAffEssai& L, Col C) const override
    {
        switch (C) {
        case Col::ColNom:
            return L.Nom;
        case Col::ColValeur:
            return QString::number(L.Valeur);
        case Col::ColAutre:
            return L.Autre;
        default:
            return {};
        }
    }
    bool MasqueRecherche(const QString& AChaine, Col C, TypeLigneAffEssai& M) const override
    {
        if (C == Col::ColNom) {
            // The typed text goes through the same key function as the names, so "DUP" can match
            // "Dupont".
            M.CleNom = CleTriTexte(AChaine);
            return true;
        }
        bool ok = false;
        M.Valeur = AChaine.toInt(&ok);
        // The mask is usable only for a value column and text that parses: "x" fails on ok, and
        // "1" under ColAutre fails on the column. M.Valeur has been written in either case, so
        // only the result tells whether it counts.
        return C == Col::ColValeur && ok;
    }
    void RemplirLignes() override
    {
        ++Remplissages;
        if (PendantRemplissage)
            PendantRemplissage();
        // Counts the whole map, including articles left out below: the fixture gives 6 even when 5
        // rows are shown.
        DefinirNombreExtraitEtNonExtrait(uint32_t(Articles.size()));
        std::set<uint32_t> rubriques;
        for (const auto& [n, a] : Articles) {
            if (!a.Extrait && !AvecNonExtrait())
                continue;
            // Asked before a row is made, so rows already created stay in the list. Returning here
            // also skips the headings.
            if (Interrompu())
                return;
            if (a.Rubriques.empty()) {
                AjouterLigne(n);
                continue;
            }
            // One row per rubric: an article under 10 and 20 gets two rows with the same number,
            // told apart by FNumeroRubrique.
            for (uint32_t r : a.Rubriques) {
                TypeLigneAffEssai ligne;
                if (!PreparerLigne(n, ligne))
                    continue;
                ligne.FNiveauCumul = NiveauLigneDeRubrique;
                ligne.FNumeroRubrique = r;
                CreerArticle(ligne);
                // Noted only after a row was created, so a rubric whose rows were all refused gets
                // no heading; the set keeps one entry however many articles share it.
                rubriques.insert(r);
            }
        }
        // Headings are created after the rows; CompareIndexTri, not creation order, puts them in
        // front.
        for (uint32_t r : rubriques) {
            TypeLigneAffEssai entete;
            entete.FNiveauCumul = NiveauEnteteRubrique;
            entete.FNumeroRubrique = r;
            CreerArticle(entete);
        }
    }
};

// Reads the list in display order as article numbers. Headings appear as 0, and an article filed
// under several rubrics appears once per visible row.
std::vector<uint32_t> NumerosAffiches(TAffichageEssai& AListe)
{
    std::vector<uint32_t> r;
    for (uint32_t rang = 1; rang <= AListe.NombreArticlesVisibles(); ++rang)
        r.push_back(AListe.NumeroDuRang(rang));
    return r;
}

using V = std::vector<uint32_t>;

// The data hold one case per sorting rule: 2 and 3 differ in name only by case, 4 starts with an
// accent, 1 and 6 are equal in name and value, and 5 is not extracted. The list is not filled
// here; each test calls Initialiser after its own preparation.
class AffichageLignesEssai : public ::testing::Test
{
protected:
    AffichageLignesEssai()
    {
        Liste.Articles = {{1, {QStringLiteral("Dupont"), 3}},
                          {2, {QStringLiteral("bernard"), 5}},
                          {3, {QStringLiteral("Bernard"), 1}},
                          {4, {QStringLiteral("Élise"), 2}},
                          {5, {QStringLiteral("Martin"), 9, false}},
                          {6, {QStringLiteral("Dupont"), 3}}};
    }
    TAffichageEssai Liste;
};

TEST(AffichageLignes, UneListeVideNeDonneRien)
{
    TAffichageEssai liste;
    liste.Initialiser(true);
    TypeLigneAffEssai l;
    // Leftover text, to check that a failed read clears the caller's row instead of leaving old
    // content in it.
    l.Nom = QStringLiteral("reste");
    EXPECT_EQ(liste.NombreArticlesVisibles(), 0u);
    EXPECT_FALSE(liste.GetElementDeRang(1, true, l));
    EXPECT_TRUE(l.Nom.isEmpty());
    EXPECT_EQ(liste.NumeroDuRang(1), 0u);
    EXPECT_EQ(liste.RangDuNumero(1), 0u);
    EXPECT_TRUE(liste.GetSelection().empty());
    EXPECT_EQ(liste.NumeroPremierSelectionne(), 0u);
    EXPECT_EQ(liste.GetRangPourParseur(QStringLiteral("a")), -1);
    EXPECT_TRUE(liste.GetHint(QStringLiteral("ColNom"), 1).isEmpty());
}

TEST_F(AffichageLignesEssai, TriSurDeuxColonnesPuisOrdreDesArticles)
{
    Liste.Initialiser(false);
    // Names without regard to case or accents, then values; equal rows by article order.
    EXPECT_EQ(NumerosAffiches(Liste), (V{3, 2, 1, 6, 4}));
    EXPECT_EQ(Liste.NombreExtraitEtNonExtrait(), 6u);
    Liste.Initialiser(true);
    EXPECT_EQ(NumerosAffiches(Liste), (V{3, 2, 1, 6, 4, 5}));

    // A new first sort column: every row gets its value, the index sorts again.
    Liste.SetColTri1(Col::ColValeur);
    EXPECT_EQ(NumerosAffiches(Liste), (V{3, 4, 1, 6, 2, 5}));
    EXPECT_EQ(Liste.ColTri1(), Col::ColValeur);
    // A column the list does not sort on compares equal: article order.
    Liste.SetColTri1(Col::ColNonTriee);
    Liste.SetColTri2(Col::ColNonTriee);
    EXPECT_EQ(NumerosAffiches(Liste), (V{1, 2, 3, 4, 5, 6}));

    // Switched off the list shows nothing; on, every row sorted again.
    Liste.SetColTri1(Col::ColNom);
    Liste.IndexTri->SetEnabled(false);
    EXPECT_EQ(Liste.NombreArticlesVisibles(), 0u);
    EXPECT_EQ(Liste.NumeroDuRang(1), 0u);
    Liste.IndexTri->SetEnabled(true);
    // The second sort column is still ColNonTriee, so values no longer separate the two Bernards:
    // 2 now precedes 3 by article order, where the first check had 3 before 2.
    EXPECT_EQ(NumerosAffiches(Liste), (V{2, 3, 1, 6, 4, 5}));
}

TEST_F(AffichageLignesEssai, LignesCompleteesAuPremierAffichage)
{
    Liste.Initialiser(false);
    const uint32_t rang = Liste.RangDuNumero(4);
    ASSERT_NE(rang, 0u);
    TypeLigneAffEssai brute;
    ASSERT_TRUE(Liste.GetElementDeRang(rang, false, brute));
    EXPECT_FALSE(brute.EstCalcule);
    EXPECT_TRUE(brute.Autre.isEmpty()) << "only the sort values at first";
    TypeLigneAffEssai complete;
    ASSERT_TRUE(Liste.GetElementDeRang(rang, true, complete));
    EXPECT_TRUE(complete.EstCalcule);
    EXPECT_EQ(complete.Autre, QStringLiteral("autre 4"));
    EXPECT_EQ(Liste.RangDuNumero(4), rang) << "completing a row does not move it";

    // A column shown later reaches the rows already complete.
    Liste.SetColonnesVisibles(TEnsembleColonnesLignes{Col::ColNom});
    // Changed in the map alone, without MettreAJourLignes, while the column is hidden. The read
    // below passes false, so the 40 must come from showing the column again.
    Liste.Articles[4].Valeur = 40;
    Liste.SetColonnesVisibles(TEnsembleColonnesLignes{Col::ColNom, Col::ColValeur, Col::ColAutre});
    ASSERT_TRUE(Liste.GetElementDeRang(rang, false, complete));
    EXPECT_EQ(complete.Valeur, 40);

    // Hints by column name.
    EXPECT_EQ(Liste.GetHint(QStringLiteral("ColAutre"), Liste.RangDuNumero(1)), QStringLiteral("autre 1"));
    EXPECT_TRUE(Liste.GetHint(QStringLiteral("ColInconnue"), 1).isEmpty());
    EXPECT_TRUE(Liste.GetHint(QStringLiteral("ColNom"), 99).isEmpty());
}

TEST_F(AffichageLignesEssai, SelectionQuiSuitLesLignes)
{
    Liste.Initialiser(false);
    // Ranks: 1 -> 3, 2 -> 2, 3 -> 1, 4 -> 6, 5 -> 4.
    // The row table's own selection: no list is on show in this test.
    Liste.SetSelection({4, 2, 9, 2});
    // Ranks come back sorted, the duplicate 2 merged and rank 9 dropped, since the list has five
    // rows.
    EXPECT_EQ(Liste.GetSelection(), (V{2, 4}));
    EXPECT_EQ(Liste.GetNumerosSelectionnes(), (V{2, 6}));
    EXPECT_EQ(Liste.NumeroPremierSelectionne(), 2u);

    // An article gone: its row leaves the selection.
    Liste.Articles.erase(2);
    Liste.MettreAJourLignes({2});
    EXPECT_EQ(Liste.NombreSelectionnes(), 1u);
    EXPECT_EQ(Liste.GetNumerosSelectionnes(), (V{6}));
    EXPECT_EQ(NumerosAffiches(Liste), (V{3, 1, 6, 4}));

    // A rolled-back change of the table brings the selection back.
    Liste.SetSelectionSelonNumeros({4, 1, 77});
    EXPECT_EQ(Liste.GetNumerosSelectionnes(), (V{1, 4}));
    Liste.InitTransaction();
    Liste.DetruireArticle(Liste.GetArticleDeRang(Liste.RangDuNumero(4)));
    EXPECT_EQ(Liste.GetNumerosSelectionnes(), (V{1}));
    Liste.Rollback();
    EXPECT_EQ(Liste.GetNumerosSelectionnes(), (V{1, 4}));

    // A changed article is placed again; a new one that qualifies gets a row.
    Liste.Articles[1].Nom = QStringLiteral("Zola");
    Liste.Articles[8] = {QStringLiteral("Adam"), 0};
    Liste.MettreAJourLignes({1, 8});
    EXPECT_EQ(NumerosAffiches(Liste), (V{8, 3, 6, 4, 1}));
    // Numbers come back ascending, not in display order: article 4 is now at rank 4 and article 1
    // at rank 5. The selection followed article 1 from rank 2 to its new place.
    EXPECT_EQ(Liste.GetNumerosSelectionnes(), (V{1, 4}));
}

TEST_F(AffichageLignesEssai, RechercheAuClavier)
{
    Liste.Initialiser(false);
    // The expected rank is that of the first row not below the typed text, or the last row if all
    // are below. By value the rows read 1, 2, 3, 3, 5, so "4" lands on rank 5; by name "zz" also
    // gives 5. -1 means no mask could be built.
    const struct
    {
        const char* Texte;
        Col Tri;
        int32_t Rang;
    } cas[] = {
        {"b", Col::ColNom, 1},       {"DUP", Col::ColNom, 3},   {"e", Col::ColNom, 5},
        {"zz", Col::ColNom, 5},      {"2", Col::ColValeur, 2},  {"3", Col::ColValeur, 3},  {"4", Col::ColValeur, 5},
        {"x", Col::ColValeur, -1},   {"1", Col::ColAutre, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        // Must precede the search, which works on the first sort column and returns a rank in that
        // order.
        Liste.SetColTri1(c.Tri);
        EXPECT_EQ(Liste.GetRangPourParseur(QString::fromUtf8(c.Texte)), c.Rang);
    }
}

TEST_F(AffichageLignesEssai, LeModeEditionGardeLesLignesEnPlace)
{
    Liste.Initialiser(false);
    const V avant = NumerosAffiches(Liste);
    Liste.SetModeEdition(true);
    Liste.Articles[3].Nom = QStringLiteral("Zoé");
    Liste.Articles[9] = {QStringLiteral("Aaron"), 0};
    Liste.MettreAJourLignes({3, 9});
    V attendu = avant;
    attendu.push_back(9);
    EXPECT_EQ(NumerosAffiches(Liste), attendu) << "the edited line stays, a new one comes last";
    // Leaving edit mode sorts again: "Aaron" goes from last to first and "Zoé" from first to last.
    Liste.SetModeEdition(false);
    EXPECT_EQ(NumerosAffiches(Liste), (V{9, 2, 1, 6, 4, 3}));
}

TEST_F(AffichageLignesEssai, RubriquesPlieesEtDepliees)
{
    Liste.Articles[2].Rubriques = {10, 20};
    Liste.Articles[4].Rubriques = {20};
    TRubriquesNotees notees;
    Liste.RubriquesDeployees = &notees;
    Liste.Initialiser(false);
    // Plain rows (rubric 0), then each heading (number 0) with its rows.
    EXPECT_EQ(NumerosAffiches(Liste), (V{3, 1, 6, 0, 2, 0, 2, 4}));
    // The heading's hint is empty.
    EXPECT_TRUE(Liste.GetHint(QStringLiteral("ColNom"), 4).isEmpty());

    // Article 2 under rubric 20 selected: folding 20 drops that copy only.
    // The row table's own selection: no list is on show in this test.
    Liste.SetSelection({5, 7, 8});
    Liste.PloyerOuDeployerLaRubriqueNumero(20, false);
    EXPECT_EQ(NumerosAffiches(Liste), (V{3, 1, 6, 0, 2, 0}));
    EXPECT_EQ(Liste.GetNumerosSelectionnes(), (V{2}));
    EXPECT_EQ(Liste.GetSelection(), (V{5}));
    EXPECT_EQ(notees.Deployees, (std::set<uint32_t>{}));
    Liste.PloyerOuDeployerLaRubriqueNumero(10, false);
    Liste.PloyerOuDeployerLaRubriqueNumero(10, true);
    EXPECT_EQ(notees.Deployees, (std::set<uint32_t>{10}));

    // Unfolding everything without recording it.
    notees.Deployees.clear();
    Liste.DeployerToutesLesRubriques(false);
    EXPECT_EQ(NumerosAffiches(Liste), (V{3, 1, 6, 0, 2, 0, 2, 4}));
    EXPECT_TRUE(notees.Deployees.empty());
    Liste.PloyerOuDeployerLaRubriqueNumero(20, false);
    Liste.DeployerToutesLesRubriques(true);
    // Only 20 was folded when everything was unfolded, so 10, already open, is not recorded.
    EXPECT_EQ(notees.Deployees, (std::set<uint32_t>{20}));
}

TEST_F(AffichageLignesEssai, ReconstructionDemandeePendantLeRemplissage)
{
    // The fill processes events; one of them asks the same list to fill again.
    bool demandee = false;
    // Starts at a value the list cannot give here, so the 0 checked below proves that the hook
    // ran.
    uint32_t lignesVuesParLaDemande = 99;
    Liste.PendantRemplissage = [&] {
        if (demandee)
            return;
        // Set before the nested request, because the second fill calls the hook again and would
        // otherwise ask for yet another.
        demandee = true;
        Liste.Initialiser(true);
        lignesVuesParLaDemande = Liste.NombreArticlesVisibles();
    };
    Liste.Initialiser(false);
    EXPECT_EQ(Liste.Remplissages, 2) << "the request ran once the first fill ended";
    EXPECT_EQ(lignesVuesParLaDemande, 0u) << "the request did not run inside the fill";
    EXPECT_EQ(NumerosAffiches(Liste), (V{3, 2, 1, 6, 4, 5}));
    EXPECT_TRUE(Liste.AvecNonExtrait());
}

TEST_F(AffichageLignesEssai, UneInterruptionGardeLesLignesDejaFaites)
{
    uint32_t appels = 0;
    // The third question answers true: articles 1 and 2 already have their rows when the fill
    // stops at article 3.
    Liste.Interrompre = [&] { return ++appels > 2; };
    Liste.Initialiser(false);
    EXPECT_EQ(Liste.NombreArticlesVisibles(), 2u);
}

} // namespace
} // namespace orv
