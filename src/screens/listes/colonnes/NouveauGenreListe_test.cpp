// A list kind made from a descriptor table alone (meeting rooms: code, name, seats), on the
// shared list model over a real skinned list: it shows the columns its visibility rules keep,
// in their titles and widths, sorts when the user clicks in the sort band above a column's title
// (numbers as numbers, a second click turning the order round), and prints its rows in the
// list's order through the printed-list engine.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "presentation/cellules/ModeleListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimablesTableauEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <array>

namespace orv {
namespace {

struct TSalleReunion
{
    QString Code;
    QString Nom;
    int32_t Places = 0;
    bool Reservee = false;
};

struct TSallesReunion
{
    bool AvecCodes = true;
};

using D = TDescripteurColonne<TSalleReunion, TSallesReunion>;

// The whole kind: its columns.
const std::array<D, 3> ColonnesSallesReunion = {{
    {QStringLiteral("ColReunionCode"), u"EssaiReunionCode", 50, DT_LEFT,
     [](const TSalleReunion& S, const TSallesReunion&) { return S.Code; }, nullptr, nullptr, nullptr, nullptr,
     [](const TSallesReunion& M) { return M.AvecCodes; }},
    {QStringLiteral("ColReunionNom"), u"EssaiReunionNom", 140, DT_LEFT,
     [](const TSalleReunion& S, const TSallesReunion&) { return S.Nom; }},
    {QStringLiteral("ColReunionPlaces"), u"EssaiReunionPlaces", 70, DT_RIGHT,
     [](const TSalleReunion& S, const TSallesReunion&) { return QString::number(S.Places); },
     [](const TSalleReunion& S, const TSallesReunion&) { return TCleTriColonne{double(S.Places), S.Nom}; }, nullptr,
     [](const TSalleReunion& S, const TSallesReunion&) { return S.Reservee; }},
}};

struct NouveauGenreListe : ::testing::Test
{
    // The printed pages and the list on screen measured with the pinned fonts, whichever test ran
    // before; the substitution they set is taken back after.
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("EssaiReunionCode"), QStringLiteral("Code")},
                                         {QStringLiteral("EssaiReunionNom"), QStringLiteral("Salle")},
                                         {QStringLiteral("EssaiReunionPlaces"), QStringLiteral("Places")}}));
        Modele.DefinirLignes({{QStringLiteral("R2"), QStringLiteral("Volta"), 100, false},
                              {QStringLiteral("R1"), QStringLiteral("Ampère"), 9, true},
                              {QStringLiteral("R3"), QStringLiteral("Écluse"), 12, false}});
        Liste.resize(400, 160);
        Liste.show();
    }
    void TearDown() override { QFont::removeSubstitutions(QStringLiteral("Arial")); }

    // The names in the list's order, as the rows read.
    QStringList Noms() const
    {
        QStringList noms;
        for (int32_t r = 1; r <= int32_t(Modele.NombreLignes()); ++r)
            noms.append(Modele.LigneDeRang(r)->Nom);
        return noms;
    }

    // A click in the sort band over the middle of that column's title.
    void CliquerTri(const QString& ANom)
    {
        TOzMStringList& grille = *Liste.Liste();
        const int32_t c = Liste.NumeroColonneParNom(ANom);
        ASSERT_GE(c, 1) << ANom.toStdString();
        int32_t x = 0;
        for (int32_t i = 0; i < grille.ColCount(); ++i)
            if (grille.NomColonneAffichee(i + 1) == ANom) {
                const QRect r = grille.CellRect(i, 0);
                x = Liste.XListeVersXVisible(r.left() + r.width() / 2);
            }
        QTest::mouseClick(Liste.PanelTri(), Qt::LeftButton, {}, QPoint(x, Liste.PanelTri()->height() / 2));
    }

    test::TTraductionsEssai Traductions;
    TSallesReunion Monde;
    TSXSkinListe Liste;
    TModeleListe<TSalleReunion, TSallesReunion> Modele{ColonnesSallesReunion, Monde};
};

TEST_F(NouveauGenreListe, MontreSesColonnesSelonLeursRegles)
{
    Modele.Poser(Liste);
    TOzMStringList& grille = *Liste.Liste();
    ASSERT_EQ(grille.ColCount(), 3);
    EXPECT_EQ(grille.NomColonneAffichee(1), QStringLiteral("ColReunionCode"));
    EXPECT_EQ(Liste.LargeurColonne(Liste.NumeroColonneParNom(QStringLiteral("ColReunionNom"))), 140);
    EXPECT_EQ(Liste.RowCount() - Liste.FixedRows(), 3);
    EXPECT_TRUE(test::ComparerAvecReference(Liste.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("nouveau_genre_liste")));

    // The code column's rule hides it: the list is laid again without it.
    Monde.AvecCodes = false;
    Modele.Poser(Liste);
    EXPECT_EQ(Modele.ColonnesMontrees(), (QStringList{QStringLiteral("ColReunionNom"), QStringLiteral("ColReunionPlaces")}));
    EXPECT_EQ(grille.ColCount(), 2);
    EXPECT_EQ(Liste.NumeroColonneParNom(QStringLiteral("ColReunionCode")), -1);
}

// The list and the model may go in either order: a model gone (or laid on another list) takes its
// columns and its events off the list, a list gone leaves the model alone.
TEST_F(NouveauGenreListe, LaListeEtLeModelePartentDansLOrdreQuIlsVeulent)
{
    {
        TModeleListe<TSalleReunion, TSallesReunion> modele{ColonnesSallesReunion, Monde};
        modele.DefinirLignes(Modele.Lignes());
        modele.Poser(Liste);
        EXPECT_EQ(Liste.ColCount(), 3);
    }
    EXPECT_EQ(Liste.NumeroColonneParNom(QStringLiteral("ColReunionNom")), -1);
    EXPECT_FALSE(Liste.SurTrierColonnes);
    Liste.repaint();

    // Laid on another list, the model leaves the first one.
    TModeleListe<TSalleReunion, TSallesReunion> modele{ColonnesSallesReunion, Monde};
    modele.Poser(Liste);
    {
        TSXSkinListe autre;
        modele.Poser(autre);
        EXPECT_EQ(modele.Liste(), &autre);
        EXPECT_EQ(Liste.NumeroColonneParNom(QStringLiteral("ColReunionNom")), -1);
        EXPECT_FALSE(Liste.SurInverserTri);
    }
    EXPECT_EQ(modele.Liste(), nullptr);
    modele.Trier(QStringLiteral("ColReunionNom"), true);
    EXPECT_EQ(modele.ColonneTri(), QStringLiteral("ColReunionNom"));
}

TEST_F(NouveauGenreListe, TrieSurUnClicAuDessusDuTitre)
{
    Modele.Poser(Liste);
    // Sorted on its first column to begin with.
    EXPECT_EQ(Modele.ColonneTri(), QStringLiteral("ColReunionCode"));
    EXPECT_EQ(Noms(), (QStringList{QStringLiteral("Ampère"), QStringLiteral("Volta"), QStringLiteral("Écluse")}));

    CliquerTri(QStringLiteral("ColReunionPlaces"));
    EXPECT_EQ(Modele.ColonneTri(), QStringLiteral("ColReunionPlaces"));
    EXPECT_EQ(Liste.NomColonneTri(1), QStringLiteral("ColReunionPlaces"));
    // 9 before 12 before 100: the key is the number, not its text.
    EXPECT_EQ(Noms(), (QStringList{QStringLiteral("Ampère"), QStringLiteral("Écluse"), QStringLiteral("Volta")}));

    CliquerTri(QStringLiteral("ColReunionPlaces"));
    EXPECT_TRUE(Modele.TriDecroissant());
    EXPECT_EQ(Noms(), (QStringList{QStringLiteral("Volta"), QStringLiteral("Écluse"), QStringLiteral("Ampère")}));

    // Names in the French collation: "Écluse" between "Ampère" and "Volta".
    CliquerTri(QStringLiteral("ColReunionNom"));
    EXPECT_FALSE(Modele.TriDecroissant());
    EXPECT_EQ(Noms(), (QStringList{QStringLiteral("Ampère"), QStringLiteral("Écluse"), QStringLiteral("Volta")}));
}

TEST_F(NouveauGenreListe, ImprimeSesLignesDansLOrdreDeLaListe)
{
    Modele.Poser(Liste);
    CliquerTri(QStringLiteral("ColReunionPlaces"));
    const TTableauListe tableau = Modele.Tableau();
    EXPECT_EQ(tableau.Titres, (QStringList{QStringLiteral("Code"), QStringLiteral("Salle"), QStringLiteral("Places")}));
    EXPECT_EQ(tableau.Largeurs, (std::vector<int32_t>{50, 140, 70}));
    EXPECT_EQ(tableau.Alignements, (std::vector<uint32_t>{DT_LEFT, DT_LEFT, DT_RIGHT}));

    test::TRapportEssai e;
    auto& imprimable = e.Rapport.CreerImprimable<test::TImprimableTableau>();
    imprimable.Tableaux.push_back({QStringLiteral("Salles de réunion"), tableau.Titres, tableau.Lignes});
    e.Cible.Lancer();
    ASSERT_EQ(e.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(e.Cible.Pages[0]);
    for (const QString& titre : tableau.Titres)
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[0], titre), 1) << titre.toStdString();
    // The rows printed in the list's order, each cell once.
    const qsizetype ampere = textes.indexOf(QStringLiteral("Ampère"));
    const qsizetype ecluse = textes.indexOf(QStringLiteral("Écluse"));
    const qsizetype volta = textes.indexOf(QStringLiteral("Volta"));
    ASSERT_GE(ampere, 0);
    EXPECT_LT(ampere, ecluse);
    EXPECT_LT(ecluse, volta);
    for (const char* cellule : {"R1", "R2", "R3", "9", "12", "100"})
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[0], QString::fromLatin1(cellule)), 1) << cellule;
}

} // namespace
} // namespace orv
