// The teacher service report's print list, mobile columns and lines over a display given by
// hand: the holiday setting and the family choice on the print list, the bands of mobile
// columns, the vertical and horizontal pages with the totals line and the filler lines, and the
// continuation flags of a level-3 group that crosses a page.

#include "printing/rapports/LignesService.h"
#include "printing/rapports/LectureServicesEssai.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using CSP = TypeColonneSP;

// Finds a column by the name of its number and not by its place, since the prepared list can also
// hold family columns. A missing name records a test failure and hands back the first column, so
// the reference stays valid and the test runs on. The list must not be empty.
TColonneServiceImp& Colonne(TColonnesServiceImp& AImpression, CSP ANumero)
{
    for (TColonneServiceImp& c : AImpression)
        if (c.Nom == NomColonneSP(ANumero))
            return c;
    ADD_FAILURE() << NomColonneSP(ANumero).toStdString();
    return AImpression.front();
}

// Builds one entry for each column number from 1 to NombreColonnesSP - 1, so column n sits at
// index n - 1. The tests count on this when they write affichage[size_t(CSP::X) - 1]. Columns
// after DureeEnseignee start hidden, and a test turns on the ones it needs.
TColonnesAffichageService AffichageParDefaut()
{
    TColonnesAffichageService a;
    for (int32_t n = 1; n < NombreColonnesSP; ++n)
        a.push_back({NomColonneSP(CSP(n)), n <= int32_t(CSP::DureeEnseignee)});
    return a;
}

// Builds a family with the subject flag set to true and sub-families named SF1, SF2 and so on. A
// count of 0 gives a family without sub-families, which the first test needs as a case of its own.
TFamilleServiceLue FamilleMatieres(uint32_t ANumero, const QString& ANom, int32_t ASousFamilles)
{
    TFamilleServiceLue f{ANumero, ANom, true, {}};
    for (int32_t i = 1; i <= ASousFamilles; ++i)
        f.SousFamilles.push_back(QStringLiteral("SF%1").arg(i));
    return f;
}

// The same print list is prepared three times while the settings of the reading change. The checks
// thus cover what a preparation adds and also what it must undo from the one before.
TEST(ColonnesImpressionService, JoursFeriesEtFamillesSurLaListeImprimee)
{
    test::TLectureServicesEssai lecture;
    lecture.ListeFamilles = {FamilleMatieres(4, QStringLiteral("Pôles"), 3), FamilleMatieres(5, QStringLiteral("Vide"), 0),
                             TFamilleServiceLue{6, QStringLiteral("Niveaux"), false, {QStringLiteral("L1")}}};
    TColonnesServiceImp impression = ColonnesServiceEnseignantParDefaut();
    // Holidays counted: the holiday column printed and its taught column titled for working days.
    lecture.Feries = true;
    TColonnesAffichageService affichage = AffichageParDefaut();
    // This display entry stays visible for the whole test. When the holiday column disappears
    // further down, the cause is therefore lecture.Feries and not the display.
    affichage[size_t(CSP::DureeSurFeries) - 1].Visible = true;
    PreparerColonnesServiceEnseignant(impression, affichage, lecture, TypeFamilleServiceProf::AvecFamilleMatiere);
    EXPECT_TRUE(Colonne(impression, CSP::DureeSurFeries).Autorisee);
    EXPECT_TRUE(Colonne(impression, CSP::DureeSurFeries).Visible);
    EXPECT_EQ(Colonne(impression, CSP::DureeEnseignee).TitreCourt, QStringLiteral("Ouvrés"));
    // A subject family with sub-families gets a column, one without none, a class family none.
    ASSERT_NE(ColonneService(impression, QStringLiteral("Pôles")), nullptr);
    EXPECT_EQ(ColonneService(impression, QStringLiteral("Pôles"))->NumeroFamille, 4u);
    EXPECT_EQ(ColonneService(impression, QStringLiteral("Pôles"))->TitreCourt, QStringLiteral("Pôles"));
    EXPECT_EQ(ColonneService(impression, QStringLiteral("Pôles"))->Largeur, 120);
    EXPECT_EQ(ColonneService(impression, QStringLiteral("Vide")), nullptr);
    EXPECT_EQ(ColonneService(impression, QStringLiteral("Niveaux")), nullptr);
    // The key columns in the display's level order.
    EXPECT_EQ(Colonne(impression, CSP::Matiere).Rang, 3u);
    EXPECT_EQ(Colonne(impression, CSP::Diplome).Rang, 4u);

    // Holidays no longer counted: the holiday column goes, the taught column is "Placés" again;
    // without families the family column is no longer allowed; prepared twice, no second column.
    lecture.Feries = false;
    // Swaps the order of two key columns: the subject had rank 3 and the diploma rank 4, and the
    // checks below expect the diploma at 3 and the subject at 4.
    lecture.MatiereEnNiveau2 = false;
    PreparerColonnesServiceEnseignant(impression, affichage, lecture, TypeFamilleServiceProf::AvecFamilleMatiere);
    // Number 0 has no column, hence the - 1; the + 1 is the single "Pôles" column, which the
    // second preparation must not add again.
    EXPECT_EQ(impression.size(), size_t(NombreColonnesSP - 1 + 1));
    PreparerColonnesServiceEnseignant(impression, affichage, lecture, TypeFamilleServiceProf::SansFamille);
    EXPECT_FALSE(Colonne(impression, CSP::DureeSurFeries).Autorisee);
    EXPECT_FALSE(Colonne(impression, CSP::DureeSurFeries).Visible);
    EXPECT_EQ(Colonne(impression, CSP::DureeEnseignee).TitreCourt, QStringLiteral("Placés"));
    EXPECT_EQ(Colonne(impression, CSP::DureeEnseignee).TitreLong, QStringLiteral("Placés"));
    // The family column stays in the list and only loses its permission, so it can still be looked
    // up by name here.
    EXPECT_FALSE(ColonneService(impression, QStringLiteral("Pôles"))->Autorisee);
    EXPECT_EQ(Colonne(impression, CSP::Diplome).Rang, 3u);
    EXPECT_EQ(Colonne(impression, CSP::Matiere).Rang, 4u);
    for (const TColonneServiceImp* c : ColonnesImprimees(impression))
        EXPECT_NE(c->NumeroFamille, 4u) << "a family column no longer allowed is not printed";
    // The teacher column is mandatory even when the second argument is false, whereas the answer
    // for the holiday column follows that argument.
    EXPECT_TRUE(ColonneObligatoireSP(NomColonneSP(CSP::Professeur), false));
    EXPECT_FALSE(ColonneObligatoireSP(NomColonneSP(CSP::DureeSurFeries), false));
    EXPECT_TRUE(ColonneObligatoireSP(NomColonneSP(CSP::DureeSurFeries), true));
}

// One row of the band table: the display to set up, then the layout expected from it. ParPage has
// one count per horizontal page, NbColFamPrec one value per mobile column across all pages.
struct TCasMobiles
{
    const char* Nom;
    int32_t SousFamilles;      // of the one family column shown (0: no family column)
    bool AvecTotal;            // the total column shown after the taught duration
    // The largest number of mobile columns that one horizontal page takes.
    int32_t TailleBande;
    int32_t PagesAttendues;
    std::vector<int32_t> ParPage;
    // How many columns of the same family stand before this one on the same page. It goes back to
    // 0 when a new page starts.
    std::vector<int32_t> NbColFamPrec;
};

TEST(ColonnesMobilesService, BandesDeColonnesMobiles)
{
    // Seven columns in bands of five give pages of 5 and 2, and in bands of four pages of 4 and 3.
    // With no mobile column there is still one page, holding 0. The total column belongs to no
    // family, so it counts 0 and the first sub-family after it starts at 0 too; 1 + 4 columns just
    // fill a band of five.
    const std::vector<TCasMobiles> cas = {
        {"sept sous-familles en bandes de cinq", 7, false, 5, 2, {5, 2}, {0, 1, 2, 3, 4, 0, 1}},
        {"rien après la durée enseignée", 0, false, 5, 1, {0}, {}},
        {"le total puis quatre sous-familles", 4, true, 5, 1, {5}, {0, 0, 1, 2, 3}},
        {"bandes de quatre", 7, false, 4, 2, {4, 3}, {0, 1, 2, 3, 0, 1, 2}},
    };
    for (const TCasMobiles& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TLectureServicesEssai lecture;
        TColonnesServiceImp impression = ColonnesServiceEnseignantParDefaut();
        TColonnesAffichageService affichage = AffichageParDefaut();
        affichage[size_t(CSP::DureeTotale) - 1].Visible = c.AvecTotal;
        if (c.SousFamilles > 0)
            lecture.ListeFamilles = {FamilleMatieres(9, QStringLiteral("Pôles"), c.SousFamilles)};
        PreparerColonnesServiceEnseignant(impression, affichage, lecture, TypeFamilleServiceProf::AvecFamilleMatiere);
        // The user's choice in the print list: the family, and the total when the display shows it.
        for (TColonneServiceImp& col : impression)
            if (col.Nom == QStringLiteral("Pôles") || (c.AvecTotal && col.Nom == NomColonneSP(CSP::DureeTotale)))
                col.Visible = true;
        // Must come after the loop that sets Visible, because the bands are made from the columns
        // shown.
        const TColonnesMobilesService m = ConstruireColonnesMobiles(impression, lecture.Familles(), false, c.TailleBande);
        EXPECT_EQ(m.NombrePagesHzt, c.PagesAttendues);
        EXPECT_EQ(m.ParPage, c.ParPage);
        std::vector<int32_t> precedentes;
        for (const TypeImpColMobile& col : m.Colonnes)
            precedentes.push_back(col.NbColFamPrec);
        EXPECT_EQ(precedentes, c.NbColFamPrec);
        // Index 5 is the sixth column, the first of the second band: its column number restarts at
        // 1 while its sub-family number stays 6.
        if (c.SousFamilles == 7 && c.TailleBande == 5) {
            EXPECT_EQ(m.Colonnes[5].NoPageHzt, 2);
            EXPECT_EQ(m.Colonnes[5].NoCol, 1);
            EXPECT_EQ(m.Colonnes[5].NomColonne, QStringLiteral("Pôles/SF6"));
            EXPECT_EQ(m.Colonnes[5].NoSsFamille, 6u);
        }
    }
}

// Writes out by hand seven sub-families of family 9 in bands of five, so the line test does not
// depend on ConstruireColonnesMobiles. For example i = 6 gives page 2, column 1.
TColonnesMobilesService DeuxBandes()
{
    TColonnesMobilesService m;
    for (int32_t i = 1; i <= 7; ++i)
        m.Colonnes.push_back({i <= 5 ? 1 : 2, 9, uint32_t(i), i <= 5 ? i : i - 5, 0, QStringLiteral("Pôles/SF%1").arg(i)});
    m.NombrePagesHzt = 2;
    m.ParPage = {5, 2};
    return m;
}

TEST(LignesService, PagesVerticalesEtHorizontalesAvecTotaux)
{
    test::TLectureServicesEssai lecture;
    for (int32_t i = 1; i <= 4; ++i) {
        auto& l = lecture.Ajouter(1, QStringLiteral("Prof%1").arg(i));
        l.SousFamilles[QStringLiteral("Pôles/SF6")] = QStringLiteral("%1h00").arg(i);
        // Resource 3 is expected back as Diplome on the printed line.
        l.Ressources[3] = QStringLiteral("BTS%1").arg(i);
    }
    // Totals are supplied apart from the lines. The 10h00 equals the 1h00 to 4h00 of the four
    // teachers, but no line here sets a total duration that would add up to 40h00.
    lecture.LigneTotaux.DureeTotale = QStringLiteral("40h00");
    lecture.TotauxSousFamilles[QStringLiteral("Pôles/SF6")] = QStringLiteral("10h00");
    TTableImpressionService table;
    // N = 2 × L with H = 2.
    ConstruireLignesService(table, lecture, DeuxBandes(), {2, 3, true, QStringLiteral("Totaux")});
    // Four teachers at two lines a page fill two vertical pages exactly, so the totals open a
    // third: 3 vertical pages × 2 horizontal pages × 2 lines = 12.
    ASSERT_EQ(table.Nombre(), 12);
    // Each vertical page is repeated for every horizontal page before the next one starts, which
    // is why Prof1 and Prof2 come twice before Prof3.
    const std::vector<QString> attendus = {"Prof1", "Prof2", "Prof1", "Prof2", "Prof3", "Prof4",
                                           "Prof3", "Prof4", "",      "",      "",      ""};
    for (int32_t i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table.Ligne(i).NoLigne, i);
        EXPECT_EQ(table.Ligne(i).Enseignant, attendus[size_t(i - 1)]);
    }
    // Pages 5 and 6: the totals line then a filler line each.
    for (const int32_t i : {9, 11}) {
        EXPECT_EQ(table.Ligne(i).NiveauAffichage, NiveauTotauxService);
        EXPECT_EQ(table.Ligne(i).Famille, QStringLiteral("Totaux"));
        EXPECT_EQ(table.Ligne(i).DureeTotale, QStringLiteral("40h00"));
        EXPECT_EQ(table.Ligne(i).TabStrSsFamille.value(5), QStringLiteral("10h00"));
        EXPECT_EQ(table.Ligne(i + 1).Marqueur, TypeMarqueurService::Vide);
        EXPECT_TRUE(table.Ligne(i + 1).TabStrSsFamille.isEmpty());
    }
    EXPECT_EQ(table.Ligne(3).TabStrSsFamille.value(5), QStringLiteral("1h00"));
    EXPECT_EQ(table.Ligne(3).Diplome, QStringLiteral("BTS1"));
    EXPECT_TRUE(table.Ligne(2).BLigneBasDePage);
    EXPECT_FALSE(table.Ligne(1).BLigneBasDePage);
}

// Three lines a page: page 1 takes the level-1 line, the level-2 line and the first level-3 line,
// page 2 the other three level-3 lines, and page 3 the totals with two fillers, hence 9 lines.
TEST(LignesService, GroupeDeNiveau3SurDeuxPages)
{
    test::TLectureServicesEssai lecture;
    lecture.Ajouter(1, QStringLiteral("Durand"));
    lecture.Ajouter(2, QStringLiteral("Durand"));
    for (int32_t i = 0; i < 4; ++i)
        lecture.Ajouter(3, QStringLiteral("Durand"));
    TTableImpressionService table;
    TColonnesMobilesService une;
    // A single horizontal page without mobile columns, the same ParPage that the band table
    // expects when nothing follows the taught duration.
    une.ParPage = {0};
    ConstruireLignesService(table, lecture, une, {3, 3, true, QStringLiteral("Totaux")});
    ASSERT_EQ(table.Nombre(), 9);
    // Lines 4..6: the level-3 group continued on page 2, its counter restarted.
    EXPECT_TRUE(table.Ligne(4).B_Niv3SurPremiereLigneDUnePage);
    EXPECT_TRUE(table.Ligne(4).B_Niv3SuiteSurPageSuivante);
    EXPECT_EQ(table.Ligne(4).NbSsLignesNiv3, 1);
    EXPECT_FALSE(table.Ligne(5).B_Niv3SurPremiereLigneDUnePage);
    EXPECT_TRUE(table.Ligne(5).B_Niv3SuiteSurPageSuivante);
    EXPECT_EQ(table.Ligne(5).NbSsLignesNiv3, 2);
    EXPECT_EQ(table.Ligne(3).NbSsLignesNiv3, 1);
    EXPECT_FALSE(table.Ligne(3).B_Niv3SuiteSurPageSuivante);
    // The totals line on the last page after the group.
    EXPECT_EQ(table.Ligne(7).NiveauAffichage, NiveauTotauxService);
    // The totals line has another level, yet it carries this flag too because it opens page 3.
    EXPECT_TRUE(table.Ligne(7).B_Niv3SurPremiereLigneDUnePage);
}

// With no data line, totals still produce one full page of four lines, the totals and then
// fillers. Without totals the table stays empty, with no blank page.
TEST(LignesService, SansLigneLesTotauxSeulsOuRien)
{
    test::TLectureServicesEssai lecture;
    TColonnesMobilesService une;
    une.ParPage = {0};
    TTableImpressionService enseignants;
    ConstruireLignesService(enseignants, lecture, une, {4, 2, true, QStringLiteral("Totaux")});
    ASSERT_EQ(enseignants.Nombre(), 4);
    EXPECT_EQ(enseignants.Ligne(1).NiveauAffichage, NiveauTotauxService);
    EXPECT_EQ(enseignants.Ligne(4).Marqueur, TypeMarqueurService::Vide);
    TTableImpressionService sansTotaux;
    ConstruireLignesService(sansTotaux, lecture, une, {4, 2, false, QString()});
    EXPECT_EQ(sansTotaux.Nombre(), 0);
}

} // namespace

} // namespace orv
