// The calls not made on paper through the recording target, over fixed rows: one list with the
// teachers in bands, one list per teacher (no teacher column, the continuation heading, one
// document per teacher), the grouping by day with its six columns, the period under the title,
// down to a PDF read back with pdftotext; and the options' key.

#include "screens/impression/absences/ImprimableAppelsNonFaits.h"

#include "core/proprietes/Proprietes.h"
#include "printing/options/OptionsCible.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/absences/ListeAppelsNonFaits.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/OptionsAppelsNonFaits.h"
#include "screens/impression/absences/TableAppelsNonFaits.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace orv {

namespace {

// Rows as the display lists them: a group line, then its course rows.
class TTableEssai : public ITableAppelsNonFaits
{
public:
    TypeColonCumulAppelsNonFaits Cumul = TypeColonCumulAppelsNonFaits::ccEnseignant;
    // A rank counts from 1, so rank r is Lignes[r - 1]. Tests also change the rows directly,
    // without going through Groupe and Cours.
    std::vector<TypeAffichageAppelsNonFaits> Lignes;

    void Groupe(const QString& ATexte)
    {
        TypeAffichageAppelsNonFaits l;
        l.EstLigneCumul = true;
        l.StrCumul = ATexte;
        Lignes.push_back(l);
    }
    void Cours(const QString& AEnseignant, const QString& AJour, const QString& APromotion = QStringLiteral("TS1"),
               const QString& AMatiere = QStringLiteral("Maths"), const QString& ASalle = QStringLiteral("S12"))
    {
        TypeAffichageAppelsNonFaits l;
        // The number equals the rank the row is about to get: the first course after one group
        // line gets 2.
        l.NumeroCours = uint32_t(Lignes.size() + 1);
        l.Enseignant = AEnseignant;
        l.DateEtHeureStr = AJour;
        l.Promotion = APromotion;
        l.NomEtCouleurMatiere.Nom = AMatiere;
        l.NomEtCouleurTypologie.Nom = QStringLiteral("TD");
        l.Salle = ASalle;
        Lignes.push_back(l);
    }
    // Ranks of the group lines, as Init takes them: for the fixture's five rows, 1 and 4.
    std::vector<int32_t> RangsCumul() const
    {
        std::vector<int32_t> r;
        for (size_t i = 0; i < Lignes.size(); ++i)
            if (Lignes[i].EstLigneCumul)
                r.push_back(int32_t(i) + 1);
        return r;
    }

    TypeColonCumulAppelsNonFaits ColonCumul() const override { return Cumul; }
    int32_t NombreArticlesVisibles() const override { return int32_t(Lignes.size()); }
    bool GetElementDeRang(int32_t ARang, TypeAffichageAppelsNonFaits& AResultat) override
    {
        // Ranks outside 1 to the row count are refused and AResultat is left as it was.
        if (ARang < 1 || ARang > int32_t(Lignes.size()))
            return false;
        AResultat = Lignes[size_t(ARang) - 1];
        return true;
    }
    std::vector<int32_t> RangsArticlesDuCumul(int32_t ARang) const override
    {
        std::vector<int32_t> r;
        // Walks down from the row after the group line to the next group line or the end, so the
        // fixture's group 1 gives 2 and 3. The bound is tested before the row is read. A group
        // line followed at once by another gives an empty result.
        for (int32_t i = ARang + 1; i <= int32_t(Lignes.size()) && !Lignes[size_t(i) - 1].EstLigneCumul; ++i)
            r.push_back(i);
        return r;
    }
    QString TexteDateDebut() const override { return QStringLiteral("lundi 7 septembre 2026"); }
    QString TexteDateFin() const override { return QStringLiteral("vendredi 11 septembre 2026"); }
};

// Rows 1 to 3 are DURAND's group line and courses, rows 4 and 5 MARTIN's. The rows are rebuilt for
// each test, so a test may rearrange them before it calls Imprimer.
class AppelsNonFaitsImprimes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        InitialiserModule_screens_impression_absences();
        // Two teachers: DURAND with two calls not made, MARTIN with one.
        Table.Groupe(QStringLiteral("DURAND Paul"));
        Table.Cours(QStringLiteral("DURAND Paul"), QStringLiteral("lundi 7 à 08h00"));
        Table.Cours(QStringLiteral("DURAND Paul"), QStringLiteral("mardi 8 à 10h00"));
        Table.Groupe(QStringLiteral("MARTIN Anne"));
        // Values unlike the defaults, so that this course can be told from DURAND's by its room or
        // subject.
        Table.Cours(QStringLiteral("MARTIN Anne"), QStringLiteral("jeudi 10 à 14h00"), QStringLiteral("TS2"),
                    QStringLiteral("Physique"), QStringLiteral("Labo"));
    }

    TImprimableAppelsNonFaits& Imprimer(bool AUneListeParRessource = false, bool ASautPage = false)
    {
        return Imprimer(E, AUneListeParRessource, ASautPage);
    }
    // Takes the report as an argument so that a test with several cases can give each a fresh one;
    // printing twice into E would put two printables in one report.
    TImprimableAppelsNonFaits& Imprimer(test::TRapportEssai& AE, bool AUneListeParRessource, bool ASautPage)
    {
        auto& imp = AE.Rapport.CreerImprimable<TImprimableAppelsNonFaits>();
        imp.OptionsAppels().Titre = LoadResString(EcrImpAppelsNonFaits_RS_TitrePage);
        imp.OptionsAppels().FUneListeParRessource = AUneListeParRessource;
        imp.OptionsAppels().AutoriserSautPageAnticipe = ASautPage;
        // The ranks are worked out here, after the test has changed the rows, so they match the
        // table as it prints.
        imp.Init(Table.RangsCumul(), Table);
        imp.PropagerPolice();
        AE.Cible.Lancer();
        return imp;
    }

    // The column titles of a page from left to right.
    static QStringList TitresColonnes(const TPageEnregistree& APage)
    {
        // Titles are searched for by text and ordered by their horizontal position, so the result
        // shows the printed order and not the order of the search. A title found twice, as with
        // two lists on a page, appears twice in the result.
        std::vector<std::pair<int32_t, QString>> titres;
        for (const char* t : {"Enseignant", "Jour", "Promotion", "Matière", "Type", "Salle"})
            for (const QPoint& p : test::PositionsTexte(APage, t))
                titres.emplace_back(p.x(), t);
        std::sort(titres.begin(), titres.end());
        QStringList r;
        for (const auto& t : titres)
            r << t.second;
        return r;
    }

    // Declared before E so that it outlives the report, whose printable points to it.
    TTableEssai Table;
    test::TRapportEssai E;
};

TEST_F(AppelsNonFaitsImprimes, UneListeParEnseignantsEnBandes)
{
    Imprimer();
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const TPageEnregistree& page = E.Cible.Pages[0];
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Liste des appels non faits")), 1);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Du lundi 7 septembre 2026 au vendredi 11 septembre 2026")), 1);
    EXPECT_EQ(TitresColonnes(page), (QStringList{"Enseignant", "Jour", "Promotion", "Matière", "Type", "Salle"}));
    // The teacher stands in his band only, the column left empty on his rows.
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("DURAND Paul")), 1);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("MARTIN Anne")), 1);
    const QStringList textes = test::TextesPage(page);
    const auto indice = [&](const char* ATexte) { return textes.indexOf(QString::fromUtf8(ATexte)); };
    EXPECT_LT(indice("DURAND Paul"), indice("lundi 7 à 08h00"));
    EXPECT_LT(indice("mardi 8 à 10h00"), indice("MARTIN Anne"));
    EXPECT_LT(indice("MARTIN Anne"), indice("jeudi 10 à 14h00"));
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Labo")), 1);
    ASSERT_EQ(E.Cible.Documents.size(), 1u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("AppelsNonFaits"));
}

TEST_F(AppelsNonFaitsImprimes, UneListeParEnseignantSansColonneEnseignant)
{
    struct TCas
    {
        const char* Nom;
        bool SautPage;
        size_t Pages;
    };
    // The same two lists share one page, or take one each when the page break is asked for.
    for (const TCas& cas : {TCas{"à la suite", false, 1u}, TCas{"une par page", true, 2u}}) {
        SCOPED_TRACE(cas.Nom);
        test::TRapportEssai e;
        Imprimer(e, true, cas.SautPage);
        ASSERT_EQ(e.Cible.Pages.size(), cas.Pages);
        // On a shared page the titles of both lists are gathered, Jour twice at the same place, so
        // just the leftmost is compared: it is Jour when the teacher column is gone.
        EXPECT_EQ(TitresColonnes(e.Cible.Pages.back()).first(1), (QStringList{"Jour"}));
        QStringList textes;
        for (const TPageEnregistree& p : e.Cible.Pages)
            textes << test::TextesPage(p);
        // Both lists print their column titles.
        EXPECT_EQ(textes.count(QStringLiteral("Salle")), 2);
        // Each list under its teacher's heading; the teacher's column is gone.
        EXPECT_EQ(textes.count(QStringLiteral("DURAND Paul")), 1);
        EXPECT_EQ(textes.count(QStringLiteral("MARTIN Anne")), 1);
        EXPECT_FALSE(textes.contains(QStringLiteral("Enseignant")));
        EXPECT_LT(textes.indexOf(QStringLiteral("DURAND Paul")), textes.indexOf(QStringLiteral("lundi 7 à 08h00")));
    }
}

TEST_F(AppelsNonFaitsImprimes, SuiteEtUnDocumentParEnseignant)
{
    // DURAND's list runs over two pages.
    for (int32_t i = 0; i < 120; ++i)
        Table.Lignes.insert(Table.Lignes.begin() + 1, Table.Lignes[1]);
    // DURAND now has 122 courses and MARTIN's group line has moved from rank 4 to 124. The option
    // is set on the target, not on the list options, which stay off: it alone must bring separate
    // lists, page breaks and no teacher column.
    E.Cible.Options().UnDocumentParRessource = true;
    Imprimer();
    ASSERT_GE(E.Cible.Pages.size(), 3u);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("DURAND Paul")), 1);
    // The page opens with the list already advanced, which is what adds the ending to the heading.
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[1], QStringLiteral("DURAND Paul (suite)")), 1);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages.back(), QStringLiteral("MARTIN Anne")), 1);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages.back(), QStringLiteral("MARTIN Anne (suite)")), 0);
    // One document a teacher (so without the teacher column), named after him.
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("DURAND Paul"));
    EXPECT_EQ(E.Cible.Documents[1].Nom, QStringLiteral("MARTIN Anne"));
    EXPECT_FALSE(test::TextesPage(E.Cible.Pages[0]).contains(QStringLiteral("Enseignant")));
}

// A group folded on the display hands no course row: with one list per teacher its heading and
// column titles still print, and the next teacher follows.
TEST_F(AppelsNonFaitsImprimes, UnGroupeSansLigneImprimeSonEnTeteSeul)
{
    // Removes rows 2 and 3, DURAND's courses. Two group lines then follow each other, at ranks 1
    // and 2, and rank 1 hands no course.
    Table.Lignes.erase(Table.Lignes.begin() + 1, Table.Lignes.begin() + 3);
    Imprimer(true, false);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    EXPECT_EQ(textes.count(QStringLiteral("DURAND Paul")), 1);
    EXPECT_EQ(textes.count(QStringLiteral("Salle")), 2) << "both lists print their column titles";
    EXPECT_FALSE(textes.contains(QStringLiteral("lundi 7 à 08h00")));
    EXPECT_LT(textes.indexOf(QStringLiteral("DURAND Paul")), textes.indexOf(QStringLiteral("MARTIN Anne")));
    EXPECT_EQ(textes.count(QStringLiteral("jeudi 10 à 14h00")), 1);
}

TEST_F(AppelsNonFaitsImprimes, ParJourSixColonnesEtPdf)
{
    // By day the band names the date, so the teacher has to come from the rows.
    Table.Cumul = TypeColonCumulAppelsNonFaits::ccJour;
    Table.Lignes.clear();
    Table.Groupe(QStringLiteral("lundi 7 septembre"));
    Table.Cours(QStringLiteral("DURAND Paul"), QStringLiteral("lundi 7 à 08h00"));
    Table.Cours(QStringLiteral("MARTIN Anne"), QStringLiteral("lundi 7 à 14h00"));
    Imprimer();
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const TPageEnregistree& page = E.Cible.Pages[0];
    EXPECT_EQ(TitresColonnes(page), (QStringList{"Jour", "Enseignant", "Promotion", "Matière", "Type", "Salle"}));
    // Grouped by day, the teacher is written on each row.
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("DURAND Paul")), 1);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("MARTIN Anne")), 1);
    // The period line also contains these words, so the count of 1 depends on whole texts being
    // compared.
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("lundi 7 septembre")), 1);

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString pdf = QDir(dossier.path()).filePath(QStringLiteral("AppelsNonFaits.pdf"));
    // Writes the recorded pages themselves to a PDF, then reads the text back, so the same layout
    // is checked a second time as a file.
    ASSERT_TRUE(test::EcrirePdf(E.Cible.Pages, pdf));
    const QString texte = test::TexteDuPdf(pdf);
    for (const char* attendu : {"Liste des appels non faits", "lundi 7 septembre", "DURAND Paul", "lundi 7 à 14h00",
                                "Enseignant"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu;
}

TEST(ListeAppelsNonFaits, RangsNomEtDocument)
{
    TTableEssai table;
    table.Groupe(QStringLiteral("DURAND Paul"));
    table.Cours(QStringLiteral("DURAND Paul"), QStringLiteral("lundi"));
    table.Groupe(QStringLiteral("MARTIN Anne"));
    table.Cours(QStringLiteral("MARTIN Anne"), QStringLiteral("mardi"));
    table.Cours(QStringLiteral("MARTIN Anne"), QStringLiteral("jeudi"));

    // Over several groups the group lines stay among the ranks, because they print as bands.
    const TListeAppelsNonFaits toutes({1, 3}, false, table);
    EXPECT_EQ(toutes.Rangs(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(toutes.StrRessource().isEmpty());
    EXPECT_EQ(toutes.GetNomDocument(), QStringLiteral("AppelsNonFaits"));
    EXPECT_EQ(toutes.PositionnementBloc, TypePositionnementBloc(impActionForcerAGauche));

    // For a single group its own line, rank 3, is left out: the heading carries its text. The page
    // break changes the positioning. Not const, since Avancer moves its position.
    TListeAppelsNonFaits martin({3}, true, table);
    EXPECT_EQ(martin.Rangs(), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(martin.NombreElementsVertical, 2);
    EXPECT_EQ(martin.GetNomDocument(), QStringLiteral("MARTIN Anne"));
    EXPECT_EQ(martin.PositionnementBloc, TypePositionnementBloc(impActionForcerUtilisationTotalBloc));
    int32_t rang = 0;
    ASSERT_TRUE(martin.AccederLigneCourante(rang));
    EXPECT_EQ(rang, 4);
    EXPECT_EQ(martin.StrRessourcesEnChaine(), QStringLiteral("MARTIN Anne"));
    // Moving past the first row is enough to turn the heading into a continuation.
    martin.Avancer();
    EXPECT_EQ(martin.StrRessourcesEnChaine(), QStringLiteral("MARTIN Anne (suite)"));
    // There are two rows, so the second step exhausts the list and no row is current.
    martin.Avancer();
    EXPECT_FALSE(martin.AccederLigneCourante(rang));

    // The same group means the same document, whatever the page break setting; another group means
    // another document.
    EXPECT_TRUE(martin.ListeDeDocumentIdentique(TListeAppelsNonFaits({3}, false, table)));
    EXPECT_FALSE(martin.ListeDeDocumentIdentique(TListeAppelsNonFaits({1}, false, table)));
}

TEST(OptionsAppelsNonFaits, UneListeParRessourceLueSeulementPresente)
{
    TOptionsAppelsNonFaits o;
    EXPECT_FALSE(o.FUneListeParRessource);
    o.FUneListeParRessource = true;
    o.AutoriserSautPageAnticipe = true;
    TProprietes props;
    o.EcrireProps(props);
    // The fallback is false, so true proves the key was written.
    EXPECT_TRUE(props.Get(QStringLiteral("UneListeParRessource"), false));

    // FUneListeParRessource starts at false here, so true has to come from props.
    TOptionsAppelsNonFaits relue;
    relue.LireProps(props);
    EXPECT_TRUE(relue.FUneListeParRessource);
    EXPECT_TRUE(relue.AutoriserSautPageAnticipe);

    // Settings saved before the option keep the value in place.
    TOptionsAppelsNonFaits ancienne;
    // The value is set against its default: after reading empty properties, true shows that a
    // missing key does not reset it.
    ancienne.FUneListeParRessource = true;
    ancienne.LireProps(TProprietes());
    EXPECT_TRUE(ancienne.FUneListeParRessource);
}

} // namespace

} // namespace orv
