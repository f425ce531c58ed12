// The attendance sheets through the recording target: one sheet a lesson with students, its
// heading, numbered rows as high as asked, the two-column layout, the promotions after the
// names, down to a PDF read back with pdftotext; and the options' keys.

#include "screens/impression/absences/ImprimableFeuillePresence.h"

#include "controls/testing/ImagesReferenceEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/absences/ContenuFeuillesPresence.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"
#include "screens/impression/absences/TextesFeuillePresence.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

constexpr int32_t KPlacesParJour = 24;

// Courses with their students, in the order the sheets print them; a student missing from
// Noms no longer exists.
class TContenuEssai : public IContenuFeuillesPresence
{
public:
    std::map<uint32_t, std::vector<uint32_t>> ElevesDuCours;
    std::map<uint32_t, QString> Noms;
    std::map<uint32_t, QString> Promotions;

    // An unknown course gives an empty list instead of failing. The tests use this for lessons
    // without students: course 2 in the first test and course 7 in SansEleveAucunePage are simply
    // not in the map.
    std::vector<uint32_t> ElevesDeSeance(const TSeanceFeuillePresence& ASeance) const override
    {
        const auto it = ElevesDuCours.find(ASeance.NumeroCours);
        return it == ElevesDuCours.end() ? std::vector<uint32_t>{} : it->second;
    }
    QString TitreSeance(const TSeanceFeuillePresence& ASeance) const override
    {
        return TexteTitreSeance(QStringLiteral("Cours %1").arg(ASeance.NumeroCours), QStringLiteral("lundi"),
                                QStringLiteral("semaine %1").arg(ASeance.DomaineSeance.PremiereSemaine()),
                                QStringLiteral("10h00"), QStringLiteral("12h00"));
    }
    QString RessourcesSeance(const TSeanceFeuillePresence& ASeance) const override
    {
        (void)ASeance;
        return TexteRessourcesSeance({QStringLiteral("DURAND"), QString(), QStringLiteral("Salle 12")});
    }
    bool NomEleve(uint32_t ANumeroEleve, QString& ANom) const override
    {
        const auto it = Noms.find(ANumeroEleve);
        if (it == Noms.end())
            return false;
        ANom = it->second;
        return true;
    }
    QString PromotionsEleve(uint32_t ANumeroEleve, const TSeanceFeuillePresence& ASeance) const override
    {
        (void)ASeance;
        const auto it = Promotions.find(ANumeroEleve);
        return it == Promotions.end() ? QString() : it->second;
    }

    // Students 1..N named "Eleve 01"...
    void AjouterCours(uint32_t ACours, int32_t ANombre)
    {
        for (int32_t i = 1; i <= ANombre; ++i) {
            const uint32_t eleve = ACours * 1000 + uint32_t(i);
            // Students are appended, so a second call for the same course without clearing the map
            // first would list them twice.
            ElevesDuCours[ACours].push_back(eleve);
            Noms[eleve] = QStringLiteral("Eleve %1").arg(i, 2, 10, QLatin1Char('0'));
        }
    }
};

class FeuillesPresence : public ::testing::Test
{
protected:
    // Runs before each test body. The fatal assertion ends SetUp when the fonts can't be loaded,
    // and the body is then skipped, since text positions would mean nothing without them.
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        InitialiserModule_screens_impression_absences();
    }

    // Prints ASeances through the fixture's report and returns the printable, so that a test can
    // ask it about the run. The options are set before Lancer, which produces the pages; when no
    // lesson has students, Lancer throws and nothing is returned. A test that prints twice uses a
    // second TRapportEssai, so that each recording holds one run.
    template <class TImp>
    TImp& Imprimer(std::vector<TSeanceFeuillePresence> ASeances, int32_t AHauteurMm = 10, bool AAvecPromos = false)
    {
        auto& imp = E.Rapport.CreerImprimable<TImp>(Contenu, KPlacesParJour);
        imp.OptionsFeuille().Titre = LoadResString(FicheImpFeuillePresence_RS_TitrePage);
        imp.OptionsFeuille().FHauteurLigneEnMm = AHauteurMm;
        imp.OptionsFeuille().FAvecPromotions = AAvecPromos;
        imp.Init(std::move(ASeances));
        imp.PropagerPolice();
        E.Cible.Lancer();
        return imp;
    }

    // The row numbers of a page, left and right of the page's middle.
    void Numeros(const TPageEnregistree& APage, int32_t AMax, std::vector<int32_t>& AGauche,
                 std::vector<int32_t>& ADroite) const
    {
        // Numbers are looked up one by one in ascending order, so both vectors come out sorted
        // whatever the order of drawing, and the caller must pass them empty. Whole texts have to
        // match: "1" also occurs inside "Eleve 01" and "10h00".
        for (int32_t n = 1; n <= AMax; ++n) {
            for (const QPoint& p : test::PositionsTexte(APage, QString::number(n)))
                (p.x() < E.Cible.PapierPortrait.width() / 2 ? AGauche : ADroite).push_back(n);
        }
    }

    // Declared before E, so destroyed after it: the printables made by E.Rapport keep a reference
    // to this content, which has to outlive them.
    TContenuEssai Contenu;
    test::TRapportEssai E;
};

TEST_F(FeuillesPresence, UneFeuilleParSeanceAvecEleves)
{
    Contenu.AjouterCours(1, 3);
    Contenu.AjouterCours(3, 2);
    // Course 2 has no student; the second student of course 3 no longer exists.
    Contenu.Noms.erase(3002);
    Imprimer<TImprimableFeuillePresence>({{1, 5u}, {2, 5u}, {3, 6u}});
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    const QStringList page1 = test::TextesPage(E.Cible.Pages[0]);
    for (const QString& texte : {QStringLiteral("Feuille de présence"), QStringLiteral("Cours 1 du lundi semaine 5 de 10h00 à 12h00"),
                                 QStringLiteral("DURAND - Salle 12"), QStringLiteral("Nom"), QStringLiteral("Signature")})
        EXPECT_EQ(page1.count(texte), 1) << texte.toStdString();
    EXPECT_EQ(page1.filter(QRegularExpression(QStringLiteral("^Eleve"))),
              (QStringList{"Eleve 01", "Eleve 02", "Eleve 03"}));
    const QStringList page2 = test::TextesPage(E.Cible.Pages[1]);
    EXPECT_TRUE(page2.contains(QStringLiteral("Cours 3 du lundi semaine 6 de 10h00 à 12h00")));
    // The missing student takes no row; the others keep their numbers.
    EXPECT_EQ(page2.filter(QRegularExpression(QStringLiteral("^Eleve"))), (QStringList{"Eleve 01"}));
    // No number 2 may be left on the page either: the row of student 3002 is dropped with its
    // number, not printed with an empty name.
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[1], QStringLiteral("2")), 0);
    // The rows stand 10 mm apart at 600 pixels an inch.
    const auto y1 = test::PositionsTexte(E.Cible.Pages[0], QStringLiteral("Eleve 01"));
    const auto y2 = test::PositionsTexte(E.Cible.Pages[0], QStringLiteral("Eleve 02"));
    ASSERT_EQ(y1.size(), 1u);
    ASSERT_EQ(y2.size(), 1u);
    // 10 mm is 1 cm, which at 600 pixels an inch makes 600 / 2.54 = 236.2 pixels; the tolerance of
    // 1 covers the rounding to whole pixels.
    EXPECT_NEAR(y2[0].y() - y1[0].y(), TConvertisseurUnitesImp(QSize(600, 600)).CentimetresEnPixelsY(1.0L), 1);
}

TEST_F(FeuillesPresence, SansEleveAucunePage)
{
    // Only lessons without students: the report has nothing to print and says so.
    EXPECT_THROW(Imprimer<TImprimableFeuillePresence>({{7, 5u}}), EExceptionImpressionAucuneDonnee);
    EXPECT_TRUE(E.Cible.Pages.empty());
}

TEST_F(FeuillesPresence, HauteurDeLigneEnMillimetres)
{
    struct TCas
    {
        int32_t Mm;
    };
    int32_t precedent = 0;
    // The order of the heights matters, as each must be double the one before: 5 mm only sets the
    // base, 10 is compared with 5, and 20 with 10.
    for (const TCas& c : {TCas{5}, TCas{10}, TCas{20}}) {
        test::TRapportEssai e;
        auto& imp = e.Rapport.CreerImprimable<TImprimableFeuillePresence>(Contenu, KPlacesParJour);
        // Without this the course would grow to 120 and then 180 students, because AjouterCours
        // appends.
        Contenu.ElevesDuCours.clear();
        // 60 students have to be more than a page holds even at 5 mm, or the count would measure
        // the class instead of the page; 60 such rows would need 300 mm.
        Contenu.AjouterCours(1, 60);
        imp.OptionsFeuille().FHauteurLigneEnMm = c.Mm;
        imp.Init({{1, 5u}});
        imp.PropagerPolice();
        e.Cible.Lancer();
        ASSERT_FALSE(e.Cible.Pages.empty());
        const int32_t lignes = int32_t(test::TextesPage(e.Cible.Pages[0]).filter(QRegularExpression(QStringLiteral("^Eleve"))).size());
        // The tolerance of 2 allows for the part row lost at the foot of a page: 209 mm of room
        // takes 41 rows of 5 mm but 20 of 10 mm, and 20 * 2 is 40.
        if (precedent > 0) {
            // Twice as high, about half as many rows.
            EXPECT_NEAR(lignes * 2, precedent, 2) << c.Mm;
        }
        precedent = lignes;
    }
}

// What a person sees of a two-column sheet: the heading, the titles over both columns, the
// numbered framed rows at left and the following ones at right.
TEST_F(FeuillesPresence, ImageDUneFeuilleSurDeuxColonnes)
{
    Contenu.AjouterCours(1, 40);
    Imprimer<TImprimableFeuillePresenceSur2Colonnes>({{1, 5u}}, 12);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    EXPECT_TRUE(test::ComparerAvecReference(test::ImagePage(E.Cible.Pages[0], E.Cible.PapierPortrait),
                                            test::DossierReferencesEssai(), QStringLiteral("feuille-presence-deux-colonnes")));
}

TEST_F(FeuillesPresence, DeuxColonnesLaSuiteADroite)
{
    Contenu.AjouterCours(1, 50);
    auto& imp = Imprimer<TImprimableFeuillePresenceSur2Colonnes>({{1, 5u}});
    ASSERT_FALSE(E.Cible.Pages.empty());
    std::vector<int32_t> gauche;
    std::vector<int32_t> droite;
    Numeros(E.Cible.Pages[0], 50, gauche, droite);
    ASSERT_FALSE(gauche.empty());
    const int32_t n = int32_t(gauche.size());
    // The left column from 1, the right one carrying on from n + 1.
    for (int32_t i = 0; i < n; ++i)
        EXPECT_EQ(gauche[size_t(i)], i + 1);
    for (size_t i = 0; i < droite.size(); ++i)
        EXPECT_EQ(droite[i], n + 1 + int32_t(i));
    // The right column is full or takes what is left: with n = 22 it holds 22 students, with n =
    // 30 it would hold 20.
    EXPECT_EQ(int32_t(droite.size()), std::min(n, 50 - n));
    // Titles over both columns: a student stands at right.
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages[0], QStringLiteral("Signature")), 2);
    // Every student once, on as many pages as the columns need.
    int32_t total = 0;
    for (const TPageEnregistree& page : E.Cible.Pages)
        total += int32_t(test::TextesPage(page).filter(QRegularExpression(QStringLiteral("^Eleve"))).size());
    EXPECT_EQ(total, 50);
    // Division rounded up, with 2 * n students a page: for n = 22, (50 + 43) / 44 = 2 pages.
    const size_t pages = size_t((50 + 2 * n - 1) / (2 * n));
    ASSERT_EQ(E.Cible.Pages.size(), pages);
    // For n = 22 the second page has 50 - 44 = 6 students. The check below holds for n from 17 to
    // 24; with n = 16, 18 students would remain and spill into the right column, so a new row
    // height or student count must be checked against this.
    if (pages > 1) {
        // The last page's students fit the left column: no titles at right.
        EXPECT_EQ(test::CompterTexte(E.Cible.Pages.back(), QStringLiteral("Signature")), 1);
    }
    EXPECT_GT(imp.NombreElevesParPage(), 0);
}

TEST_F(FeuillesPresence, TrenteLignesParColonne)
{
    // 50 students in columns of 30: 1-30 at left, 31-50 at right, one page.
    Contenu.AjouterCours(1, 50);
    // 7 mm has to keep the column between 25 and 49 rows: with fewer than 25 the 50 students
    // wouldn't fit on one page, and with 50 the right column would be empty. The two assertions on
    // n guard this.
    const int32_t hauteur = 7;
    auto& imp = Imprimer<TImprimableFeuillePresenceSur2Colonnes>({{1, 5u}}, hauteur);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    std::vector<int32_t> gauche;
    std::vector<int32_t> droite;
    Numeros(E.Cible.Pages[0], 50, gauche, droite);
    const int32_t n = imp.NombreElevesParPage();
    ASSERT_GE(n, 25);
    ASSERT_LT(n, 50);
    EXPECT_EQ(int32_t(gauche.size()), n);
    EXPECT_EQ(int32_t(droite.size()), 50 - n);
    ASSERT_FALSE(droite.empty());
    EXPECT_EQ(droite.front(), n + 1);
    // Numeros gives ascending numbers, so 50 - n of them running from n + 1 to 50 leave no gap,
    // provided none is printed twice.
    EXPECT_EQ(droite.back(), 50);
}

TEST_F(FeuillesPresence, PromotionsApresLeNomSurUneColonneSeulement)
{
    Contenu.AjouterCours(1, 2);
    Contenu.Promotions[1001] = QStringLiteral("1A - G1");
    Imprimer<TImprimableFeuillePresence>({{1, 5u}}, 10, true);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    EXPECT_EQ(test::TextesPage(E.Cible.Pages[0]).filter(QRegularExpression(QStringLiteral("^Eleve"))),
              (QStringList{"Eleve 01 - 1A - G1", "Eleve 02"}));

    test::TRapportEssai e;
    auto& imp2 = e.Rapport.CreerImprimable<TImprimableFeuillePresenceSur2Colonnes>(Contenu, KPlacesParJour);
    // The option is on here too, yet the names must stay bare: the two-column sheet leaves
    // promotions out whatever the options say.
    imp2.OptionsFeuille().FAvecPromotions = true;
    imp2.Init({{1, 5u}});
    imp2.PropagerPolice();
    e.Cible.Lancer();
    ASSERT_EQ(e.Cible.Pages.size(), 1u);
    EXPECT_EQ(test::TextesPage(e.Cible.Pages[0]).filter(QRegularExpression(QStringLiteral("^Eleve"))),
              (QStringList{"Eleve 01", "Eleve 02"}));
}

TEST_F(FeuillesPresence, PdfLuParPdftotext)
{
    Contenu.AjouterCours(1, 4);
    Contenu.AjouterCours(2, 1);
    Imprimer<TImprimableFeuillePresence>({{1, 5u}, {2, 5u}});
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("feuilles.pdf"));
    ASSERT_TRUE(test::EcrirePdf(E.Cible.Pages, chemin));
    EXPECT_EQ(test::NombrePagesPdf(chemin), 2);
    const QString texte = test::TexteDuPdf(chemin);
    const qsizetype premier = texte.indexOf(QStringLiteral("Cours 1 du lundi"));
    const qsizetype second = texte.indexOf(QStringLiteral("Cours 2 du lundi"));
    ASSERT_GE(premier, 0);
    ASSERT_GT(second, premier);
    // Each name is searched from the place of the last one, which checks the order of the rows
    // too. Course 2 also has an "Eleve 01", so a match past its heading doesn't count; a name not
    // found gives -1 and fails the first comparison.
    qsizetype avant = premier;
    for (const QString& nom : {QStringLiteral("Eleve 01"), QStringLiteral("Eleve 02"), QStringLiteral("Eleve 03"),
                               QStringLiteral("Eleve 04")}) {
        const qsizetype ici = texte.indexOf(nom, avant);
        EXPECT_GT(ici, avant) << nom.toStdString();
        EXPECT_LT(ici, second) << nom.toStdString();
        avant = ici;
    }
    EXPECT_TRUE(texte.contains(QStringLiteral("Signature")));
}

TEST(OptionsFeuillePresence, CleesLuesEtEcrites)
{
    struct TCas
    {
        const char* Nom;
        int32_t TriSauve; // -1: no key
        TypeTriFeuillePresence Tri;
    };
    // The negative case uses -3, as -1 is taken for the missing key. Stored values 1 and 2 are
    // read as hour and room; unknown ones fall back to the order by promotion, just as a missing
    // key does.
    for (const TCas& c : {TCas{"absent", -1, TypeTriFeuillePresence::tfpParPromotion},
                          TCas{"salle", 2, TypeTriFeuillePresence::tfpParSalle},
                          TCas{"heure", 1, TypeTriFeuillePresence::tfpParHeure},
                          TCas{"inconnu", 5, TypeTriFeuillePresence::tfpParPromotion},
                          TCas{"negatif", -3, TypeTriFeuillePresence::tfpParPromotion}}) {
        TProprietes p;
        if (c.TriSauve != -1)
            p.Affecter(QStringLiteral("TriDesFeuilles"), TypeValeurProp::DepuisInteger(c.TriSauve));
        TOptionsFeuillePresence o(KPlacesParJour);
        // Set to values other than the defaults, to prove that LireProps overwrites a field whose
        // key is absent: FPlaceFin must go from 3 to 23.
        o.FTri = TypeTriFeuillePresence::tfpParHeure;
        o.FPlaceFin = 3;
        o.LireProps(p);
        EXPECT_EQ(o.FTri, c.Tri) << c.Nom;
        // Absent keys give their defaults.
        EXPECT_EQ(o.FPlaceDebut, 0) << c.Nom;
        EXPECT_EQ(o.FPlaceFin, KPlacesParJour - 1) << c.Nom;
        EXPECT_TRUE(o.FCoursDuCreneau) << c.Nom;
        // Reading without the key gives true, while new options start with false, as
        // NouvellesOptions checks. Both defaults are pinned, so replacing them with a shared one
        // would fail a test.
        EXPECT_TRUE(o.FCoursAvecAppel) << c.Nom;
        EXPECT_EQ(o.FHauteurLigneEnMm, 10) << c.Nom;
        EXPECT_FALSE(o.FAvecPromotions) << c.Nom;
    }

    TOptionsFeuillePresence ecrit(KPlacesParJour);
    // From FPlaceDebut to FAvecPromotions, each value differs from what LireProps gives for an
    // absent key, so a field that is not written or not read back shows up. FCoursAvecAppel has to
    // be false for this, as its absent key reads true.
    ecrit.FPlaceDebut = 4;
    ecrit.FPlaceFin = 8;
    ecrit.FTri = TypeTriFeuillePresence::tfpParSalle;
    ecrit.FCoursDuCreneau = false;
    ecrit.FCoursAvecAppel = false;
    ecrit.FHauteurLigneEnMm = 17;
    ecrit.FAvecPromotions = true;
    ecrit.Titre = QStringLiteral("Feuille");
    TProprietes p;
    ecrit.EcrireProps(p);
    TOptionsFeuillePresence lu(KPlacesParJour);
    lu.LireProps(p);
    EXPECT_EQ(lu.FPlaceDebut, 4);
    EXPECT_EQ(lu.FPlaceFin, 8);
    EXPECT_EQ(lu.FTri, TypeTriFeuillePresence::tfpParSalle);
    EXPECT_FALSE(lu.FCoursDuCreneau);
    EXPECT_FALSE(lu.FCoursAvecAppel);
    EXPECT_EQ(lu.FHauteurLigneEnMm, 17);
    EXPECT_TRUE(lu.FAvecPromotions);
    EXPECT_EQ(lu.Titre, QStringLiteral("Feuille"));
}

TEST(OptionsFeuillePresence, NouvellesOptions)
{
    const TOptionsFeuillePresence o(KPlacesParJour);
    EXPECT_EQ(o.FPlaceDebut, 0);
    EXPECT_EQ(o.FPlaceFin, KPlacesParJour - 1);
    EXPECT_EQ(o.FTri, TypeTriFeuillePresence::tfpParPromotion);
    EXPECT_TRUE(o.FCoursDuCreneau);
    EXPECT_FALSE(o.FCoursAvecAppel);
    EXPECT_EQ(o.FHauteurLigneEnMm, 10);
    EXPECT_FALSE(o.FAvecPromotions);
}

TEST(TextesFeuillePresence, EnTete)
{
    // A "%" in a subject stays as it is.
    EXPECT_EQ(TexteTitreSeance(QStringLiteral("Maths 100%"), QStringLiteral("lundi"), QStringLiteral("au 7 septembre"),
                               QStringLiteral("08h00"), QStringLiteral("10h00")),
              QStringLiteral("Maths 100% du lundi au 7 septembre de 08h00 à 10h00"));
    struct TCas
    {
        QStringList Parties;
        QString Texte;
    };
    // Separators stand only between parts that aren't empty, wherever the gap is: at both ends, in
    // the middle, or everywhere, which gives an empty text.
    for (const TCas& c : {TCas{{"DURAND", "1A", "S12"}, "DURAND - 1A - S12"}, TCas{{"", "1A", ""}, "1A"},
                          TCas{{"", "", ""}, ""}, TCas{{"DURAND", "", "S12"}, "DURAND - S12"}})
        EXPECT_EQ(TexteRessourcesSeance(c.Parties), c.Texte) << c.Texte.toStdString();
}

TEST(SeanceFeuillePresence, SemaineHorsAnnee)
{
    EXPECT_EQ(TSeanceFeuillePresence(1, 7u).DomaineSeance.EnTableau(), (std::vector<uint32_t>{7}));
    // Week 56 is dropped without an error and leaves an empty domain, so code that uses the domain
    // has to expect one.
    EXPECT_TRUE(TSeanceFeuillePresence(1, 56u).DomaineSeance.EstVide());
}

} // namespace

} // namespace orv
