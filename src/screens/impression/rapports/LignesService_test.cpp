// The service reports' print lists, mobile columns and lines over a display given by hand: the
// holiday setting and the family choice on the teacher list, the diploma, subject and room lists,
// the bands of mobile columns, the vertical and horizontal pages with the totals line and the
// filler lines, the continuation flags of a level-3 group that crosses a page, and what each
// report prints of a row.

#include "screens/impression/rapports/LignesService.h"
#include "screens/impression/rapports/LectureServicesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace orv {

namespace {

using CSP = TypeColonneSP;

TColonneServiceImp& Colonne(TColonnesServiceImp& AImpression, CSP ANumero)
{
    for (TColonneServiceImp& c : AImpression)
        if (c.Nom == NomColonneSP(ANumero))
            return c;
    ADD_FAILURE() << NomColonneSP(ANumero).toStdString();
    return AImpression.front();
}

TColonnesAffichageService AffichageParDefaut()
{
    TColonnesAffichageService a;
    for (int32_t n = 1; n < NombreColonnesSP; ++n)
        a.push_back({NomColonneSP(CSP(n)), n <= int32_t(CSP::DureeEnseignee)});
    return a;
}

TFamilleServiceLue FamilleMatieres(uint32_t ANumero, const QString& ANom, int32_t ASousFamilles)
{
    TFamilleServiceLue f{ANumero, ANom, true, {}};
    for (int32_t i = 1; i <= ASousFamilles; ++i)
        f.SousFamilles.push_back(QStringLiteral("SF%1").arg(i));
    return f;
}

TEST(ColonnesImpressionService, JoursFeriesEtFamillesSurLaListeImprimee)
{
    test::TLectureServicesEssai lecture;
    lecture.ListeFamilles = {FamilleMatieres(4, QStringLiteral("Pôles"), 3), FamilleMatieres(5, QStringLiteral("Vide"), 0),
                             TFamilleServiceLue{6, QStringLiteral("Niveaux"), false, {QStringLiteral("L1")}}};
    TColonnesServiceImp impression = ColonnesServiceEnseignantParDefaut();
    // Holidays counted: the holiday column printed and its taught column titled for working days.
    lecture.Feries = true;
    TColonnesAffichageService affichage = AffichageParDefaut();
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
    lecture.Cles = {CSP::Professeur, CSP::Diplome, CSP::Matiere};
    PreparerColonnesServiceEnseignant(impression, affichage, lecture, TypeFamilleServiceProf::AvecFamilleMatiere);
    EXPECT_EQ(impression.size(), size_t(NombreColonnesSP - 1 + 1));
    PreparerColonnesServiceEnseignant(impression, affichage, lecture, TypeFamilleServiceProf::SansFamille);
    EXPECT_FALSE(Colonne(impression, CSP::DureeSurFeries).Autorisee);
    EXPECT_FALSE(Colonne(impression, CSP::DureeSurFeries).Visible);
    EXPECT_EQ(Colonne(impression, CSP::DureeEnseignee).TitreCourt, QStringLiteral("Placés"));
    EXPECT_EQ(Colonne(impression, CSP::DureeEnseignee).TitreLong, QStringLiteral("Placés"));
    EXPECT_FALSE(ColonneService(impression, QStringLiteral("Pôles"))->Autorisee);
    EXPECT_EQ(Colonne(impression, CSP::Diplome).Rang, 3u);
    EXPECT_EQ(Colonne(impression, CSP::Matiere).Rang, 4u);
    for (const TColonneServiceImp* c : ColonnesImprimees(impression))
        EXPECT_NE(c->NumeroFamille, 4u) << "a family column no longer allowed is not printed";
    EXPECT_TRUE(ColonneObligatoireSP(NomColonneSP(CSP::Professeur), false));
    EXPECT_FALSE(ColonneObligatoireSP(NomColonneSP(CSP::DureeSurFeries), false));
    EXPECT_TRUE(ColonneObligatoireSP(NomColonneSP(CSP::DureeSurFeries), true));
}

TEST(ColonnesImpressionService, ListeDesPromotions)
{
    using RS = TypeRapportService;
    test::TLectureServicesEssai lecture;
    lecture.Cles = {CSP::Diplome, CSP::Professeur, CSP::Matiere};
    TColonnesServiceImp impression = ColonnesServiceParDefaut(RS::Diplome);
    TColonnesAffichageService affichage;
    for (const CSP n : ColonnesDuRapportService(RS::Diplome))
        affichage.push_back({NomColonneSP(n, RS::Diplome), n != CSP::Composante && n != CSP::Type});
    const auto colonne = [&](CSP ARole) -> TColonneServiceImp& {
        for (TColonneServiceImp& c : impression)
            if (c.Nom == NomColonneSP(ARole, RS::Diplome))
                return c;
        ADD_FAILURE() << int(ARole);
        return impression.front();
    };
    // The user once chose the part: it is never printed.
    colonne(CSP::Composante).Visible = true;
    lecture.ListeFamilles = {TFamilleServiceLue{6, QStringLiteral("Niveaux"), false, {QStringLiteral("L1")}}};
    PreparerColonnesServiceDiplome(impression, affichage, lecture);
    EXPECT_FALSE(colonne(CSP::Composante).Autorisee);
    EXPECT_FALSE(colonne(CSP::Composante).Visible);
    EXPECT_EQ(colonne(CSP::Composante).Rang, 0u);
    EXPECT_TRUE(ColonnesImprimees(impression).size() > 0);
    for (const TColonneServiceImp* c : ColonnesImprimees(impression))
        EXPECT_NE(c->Nom, QStringLiteral("ColComposanteSC"));
    // Ranks in the report's number order, the two key columns in the display's level order, the
    // type not shown by the display not placed.
    EXPECT_EQ(colonne(CSP::Famille).Rang, 1u);
    EXPECT_EQ(colonne(CSP::Diplome).Rang, 2u);
    EXPECT_EQ(colonne(CSP::Professeur).Rang, 3u);
    EXPECT_EQ(colonne(CSP::Matiere).Rang, 4u);
    EXPECT_EQ(colonne(CSP::Type).Rang, 0u);
    EXPECT_FALSE(colonne(CSP::Matiere).Supprimable);
    EXPECT_EQ(colonne(CSP::Famille).Largeur, 176);
    EXPECT_EQ(colonne(CSP::DureeTotale).Largeur, 120);
    // No subject family in the base: no family column.
    EXPECT_EQ(ColonneService(impression, QStringLiteral("Niveaux")), nullptr);
    // A subject family with sub-families gets its column, in bands of four.
    lecture.ListeFamilles.push_back(FamilleMatieres(4, QStringLiteral("Pôles"), 6));
    lecture.Cles = {CSP::Diplome, CSP::Matiere, CSP::Professeur};
    PreparerColonnesServiceDiplome(impression, affichage, lecture);
    EXPECT_EQ(colonne(CSP::Matiere).Rang, 3u);
    EXPECT_EQ(colonne(CSP::Professeur).Rang, 4u);
    ASSERT_NE(ColonneService(impression, QStringLiteral("Pôles")), nullptr);
    EXPECT_EQ(ColonneService(impression, QStringLiteral("Pôles"))->Largeur, 120);
    for (TColonneServiceImp& c : impression)
        if (c.NumeroFamille != 0)
            c.Visible = true;
    colonne(CSP::DureeTotale).Visible = true;
    const TColonnesMobilesService m =
        ConstruireColonnesMobiles(impression, lecture.Familles(), false, TailleBandeService(RS::Diplome), RS::Diplome);
    EXPECT_EQ(m.ParPage, (std::vector<int32_t>{4, 3}));
    EXPECT_EQ(m.Colonnes.front().NomColonne, QStringLiteral("ColDureeTotaleSC")) << "the total after the taught duration";
    EXPECT_EQ(TailleBandeService(RS::Enseignant), 5);
    EXPECT_EQ(TailleBandeService(RS::Matiere), 0);
}

TEST(ColonnesImpressionService, ListesDesMatieresEtDesSalles)
{
    using RS = TypeRapportService;
    const auto colonne = [](TColonnesServiceImp& AImpression, CSP ARole, RS ARapport) -> TColonneServiceImp& {
        for (TColonneServiceImp& c : AImpression)
            if (c.Nom == NomColonneSP(ARole, ARapport))
                return c;
        ADD_FAILURE() << int(ARole);
        return AImpression.front();
    };
    test::TLectureServicesEssai lecture;
    lecture.ListeFamilles = {FamilleMatieres(4, QStringLiteral("Pôles"), 3)};
    TColonnesServiceImp matieres = ColonnesServiceParDefaut(RS::Matiere);
    // The display shows the diploma before the teacher, and the unplaced hours.
    TColonnesAffichageService affichage = {{NomColonneSP(CSP::Famille, RS::Matiere), true},
                                           {NomColonneSP(CSP::Diplome, RS::Matiere), true},
                                           {NomColonneSP(CSP::Professeur, RS::Matiere), true},
                                           {NomColonneSP(CSP::DureeEnseignee, RS::Matiere), true},
                                           {NomColonneSP(CSP::DureeNonPlaces, RS::Matiere), true}};
    // Without the subject setting the subject column is not printed.
    lecture.AfficherMatiere = false;
    PreparerColonnesServiceMatiere(matieres, affichage, lecture);
    EXPECT_FALSE(colonne(matieres, CSP::Matiere, RS::Matiere).Autorisee);
    EXPECT_FALSE(colonne(matieres, CSP::Matiere, RS::Matiere).Visible);
    EXPECT_EQ(colonne(matieres, CSP::Diplome, RS::Matiere).Rang, 3u);
    EXPECT_EQ(colonne(matieres, CSP::Professeur, RS::Matiere).Rang, 4u);
    EXPECT_EQ(matieres.size(), ColonnesDuRapportService(RS::Matiere).size()) << "no family column";
    // With it, the column comes back only once allowed before; chosen, it can no longer be removed.
    lecture.AfficherMatiere = true;
    PreparerColonnesServiceMatiere(matieres, affichage, lecture);
    EXPECT_TRUE(colonne(matieres, CSP::Matiere, RS::Matiere).Autorisee);
    EXPECT_FALSE(colonne(matieres, CSP::Matiere, RS::Matiere).Visible);
    PreparerColonnesServiceMatiere(matieres, affichage, lecture);
    EXPECT_TRUE(colonne(matieres, CSP::Matiere, RS::Matiere).Visible);
    EXPECT_FALSE(colonne(matieres, CSP::Matiere, RS::Matiere).Supprimable);
    // Holidays counted: the holiday column right after the taught duration, the unplaced hours
    // the user shows after it.
    lecture.Feries = true;
    colonne(matieres, CSP::DureeNonPlaces, RS::Matiere).Visible = true;
    PreparerColonnesServiceMatiere(matieres, affichage, lecture);
    const uint32_t enseignee = colonne(matieres, CSP::DureeEnseignee, RS::Matiere).Rang;
    EXPECT_EQ(colonne(matieres, CSP::DureeSurFeries, RS::Matiere).Rang, enseignee + 1);
    EXPECT_TRUE(colonne(matieres, CSP::DureeSurFeries, RS::Matiere).Visible);
    EXPECT_EQ(colonne(matieres, CSP::DureeNonPlaces, RS::Matiere).Rang, enseignee + 2);
    EXPECT_EQ(colonne(matieres, CSP::DureeEnseignee, RS::Matiere).TitreCourt, QStringLiteral("Ouvrés"));
    EXPECT_EQ(colonne(matieres, CSP::Type, RS::Matiere).Largeur, 150);

    // Rooms: the five key columns printed, a key column the user may no longer print left out.
    TColonnesServiceImp salles = ColonnesServiceParDefaut(RS::Salle);
    colonne(salles, CSP::Diplome, RS::Salle).Autorisee = false;
    colonne(salles, CSP::Diplome, RS::Salle).Visible = false;
    colonne(salles, CSP::Matiere, RS::Salle).Visible = false;
    PreparerColonnesServiceSalle(salles);
    EXPECT_TRUE(colonne(salles, CSP::Matiere, RS::Salle).Visible);
    EXPECT_FALSE(colonne(salles, CSP::Matiere, RS::Salle).Supprimable);
    EXPECT_FALSE(colonne(salles, CSP::Diplome, RS::Salle).Visible);
    EXPECT_EQ(colonne(salles, CSP::DureeNonPlaces, RS::Salle).Nom, QStringLiteral("ColNonPlacesSS"));
    EXPECT_EQ(colonne(salles, CSP::Salle, RS::Salle).Largeur, 260);
    EXPECT_FALSE(ColonneObligatoireSP(QStringLiteral("ColDureeEnseigneeSS"), true, RS::Salle));
    EXPECT_TRUE(ColonneObligatoireSP(QStringLiteral("ColSalleSS"), false, RS::Salle));
}

struct TCasMobiles
{
    const char* Nom;
    int32_t SousFamilles;      // of the one family column shown (0: no family column)
    bool AvecTotal;            // the total column shown after the taught duration
    int32_t TailleBande;
    int32_t PagesAttendues;
    std::vector<int32_t> ParPage;
    std::vector<int32_t> NbColFamPrec;
};

TEST(ColonnesMobilesService, BandesDeColonnesMobiles)
{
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
        const TColonnesMobilesService m = ConstruireColonnesMobiles(impression, lecture.Familles(), false, c.TailleBande);
        EXPECT_EQ(m.NombrePagesHzt, c.PagesAttendues);
        EXPECT_EQ(m.ParPage, c.ParPage);
        std::vector<int32_t> precedentes;
        for (const TypeImpColMobile& col : m.Colonnes)
            precedentes.push_back(col.NbColFamPrec);
        EXPECT_EQ(precedentes, c.NbColFamPrec);
        if (c.SousFamilles == 7 && c.TailleBande == 5) {
            EXPECT_EQ(m.Colonnes[5].NoPageHzt, 2);
            EXPECT_EQ(m.Colonnes[5].NoCol, 1);
            EXPECT_EQ(m.Colonnes[5].NomColonne, QStringLiteral("Pôles/SF6"));
            EXPECT_EQ(m.Colonnes[5].NoSsFamille, 6u);
        }
    }
}

// The lines' settings of a report as its dialog gives them.
TParametresLignesService Parametres(TypeRapportService ARapport, int32_t ALignesParPage, int32_t APositionEnseignant,
                                    int32_t APositionDiplome)
{
    TParametresLignesService p;
    p.Rapport = ARapport;
    p.LignesParPage = ALignesParPage;
    p.PositionEnseignant = APositionEnseignant;
    p.PositionDiplome = APositionDiplome;
    p.AvecTotaux = ARapport == TypeRapportService::Enseignant;
    p.AvecLignesVides = ARapport == TypeRapportService::Enseignant || ARapport == TypeRapportService::Diplome;
    p.LibelleTotaux = QStringLiteral("Totaux");
    return p;
}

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
        l.Ressources[3] = QStringLiteral("BTS%1").arg(i);
    }
    lecture.LigneTotaux.DureeTotale = QStringLiteral("40h00");
    lecture.TotauxSousFamilles[QStringLiteral("Pôles/SF6")] = QStringLiteral("10h00");
    TTableImpressionService table;
    // N = 2 × L with H = 2.
    ConstruireLignesService(table, lecture, DeuxBandes(), Parametres(TypeRapportService::Enseignant, 2, 0, 3));
    ASSERT_EQ(table.Nombre(), 12);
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

TEST(LignesService, GroupeDeNiveau3SurDeuxPages)
{
    test::TLectureServicesEssai lecture;
    lecture.Ajouter(1, QStringLiteral("Durand"));
    lecture.Ajouter(2, QStringLiteral("Durand"));
    for (int32_t i = 0; i < 4; ++i)
        lecture.Ajouter(3, QStringLiteral("Durand"));
    TTableImpressionService table;
    TColonnesMobilesService une;
    une.ParPage = {0};
    ConstruireLignesService(table, lecture, une, Parametres(TypeRapportService::Enseignant, 3, 0, 3));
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
    EXPECT_TRUE(table.Ligne(7).B_Niv3SurPremiereLigneDUnePage);
}

struct TCasSansLigne
{
    TypeRapportService Rapport;
    int32_t LignesAttendues;
};

TEST(LignesService, SansLigneLesTotauxSeulsOuRien)
{
    // The teacher report still prints its totals and fills the page; the others print nothing.
    for (const TCasSansLigne& c : {TCasSansLigne{TypeRapportService::Enseignant, 4}, {TypeRapportService::Diplome, 0},
                                   {TypeRapportService::Matiere, 0}, {TypeRapportService::Salle, 0}}) {
        SCOPED_TRACE(int(c.Rapport));
        test::TLectureServicesEssai lecture;
        TColonnesMobilesService une;
        une.ParPage = {0};
        TTableImpressionService table;
        ConstruireLignesService(table, lecture, une, Parametres(c.Rapport, 4, 2, 3));
        ASSERT_EQ(table.Nombre(), c.LignesAttendues);
        if (c.LignesAttendues > 0) {
            EXPECT_EQ(table.Ligne(1).NiveauAffichage, NiveauTotauxService);
            EXPECT_EQ(table.Ligne(4).Marqueur, TypeMarqueurService::Vide);
        }
    }
}

struct TCasLignesRapport
{
    TypeRapportService Rapport;
    // The texts of the main resource and of the two resources read at positions 2 and 3.
    QString TypeImpressionService::*Principale;
    QString TypeImpressionService::*Position2;
    QString TypeImpressionService::*Position3;
    // Lines for three rows at two a page (the diploma fills its last page).
    int32_t Lignes;
    // The taught duration printed: the row's, or the taught and holiday hours together.
    QString DureeEnseignee;
};

TEST(LignesService, CeQueChaqueRapportImprimeDUneLigne)
{
    using L = TypeImpressionService;
    const std::vector<TCasLignesRapport> cas = {
        {TypeRapportService::Enseignant, &L::Enseignant, &L::Matiere, &L::Diplome, 4, QStringLiteral("8h00")},
        {TypeRapportService::Diplome, &L::Diplome, &L::Matiere, &L::Enseignant, 4, QStringLiteral("8h00")},
        {TypeRapportService::Matiere, &L::Matiere, &L::Enseignant, &L::Diplome, 3, QStringLiteral("8h00")},
        {TypeRapportService::Salle, &L::Salle, &L::Enseignant, &L::Diplome, 3, QStringLiteral("9h30")},
    };
    for (const TCasLignesRapport& c : cas) {
        SCOPED_TRACE(int(c.Rapport));
        test::TLectureServicesEssai lecture;
        for (int32_t i = 1; i <= 3; ++i) {
            auto& l = lecture.Ajouter(3, QStringLiteral("Ressource%1").arg(i));
            l.Textes.Matiere = QStringLiteral("Anglais");
            l.Textes.DureeEnseignee = QStringLiteral("8h00");
            l.Textes.DureePlacee = QStringLiteral("9h30");
            l.Ressources[2] = QStringLiteral("Deux%1").arg(i);
            l.Ressources[3] = QStringLiteral("Trois%1").arg(i);
        }
        TColonnesMobilesService une;
        une.ParPage = {0};
        // The position-2 resource into the second text (the subject of teachers and diplomas is the
        // row's own), the position-3 one into the third.
        const bool cleMatiere = c.Rapport == TypeRapportService::Enseignant || c.Rapport == TypeRapportService::Diplome;
        const int32_t positionEnseignant = c.Position2 == &L::Enseignant ? 2 : c.Position3 == &L::Enseignant ? 3 : 0;
        const int32_t positionDiplome = c.Position3 == &L::Diplome ? 3 : 0;
        TTableImpressionService table;
        ConstruireLignesService(table, lecture, une, Parametres(c.Rapport, 2, positionEnseignant, positionDiplome));
        ASSERT_EQ(table.Nombre(), c.Lignes);
        const L& premiere = table.Ligne(1);
        EXPECT_EQ(premiere.*c.Principale, QStringLiteral("Ressource1"));
        EXPECT_EQ(premiere.*c.Position2, cleMatiere ? QStringLiteral("Anglais") : QStringLiteral("Deux1"));
        EXPECT_EQ(premiere.*c.Position3, QStringLiteral("Trois1"));
        EXPECT_EQ(premiere.DureeEnseignee, c.DureeEnseignee);
        // The third row ends its page, whatever follows it.
        EXPECT_TRUE(table.Ligne(3).BLigneBasDePage);
        EXPECT_FALSE(table.Ligne(1).BLigneBasDePage);
        EXPECT_EQ(table.Ligne(3).NoLigne, 3);
    }
}

// Every shown row is printed once a band of its vertical page, in the display's order, on whole
// pages: the k-th page holds the rows of vertical page ceil(k / H), whatever the number of rows,
// lines a page and bands; the teacher totals come once a band after the last row, and only the
// teacher and diploma reports fill their last page.
TEST(LignesService, ChaqueLigneUneFoisParBandeSurDesPagesEntieres)
{
    using L = TypeImpressionService;
    struct TCas
    {
        TypeRapportService Rapport;
        QString L::*Principale;
        int32_t BandesMax;
    };
    const TCas rapports[] = {{TypeRapportService::Enseignant, &L::Enseignant, 3},
                             {TypeRapportService::Diplome, &L::Diplome, 3},
                             {TypeRapportService::Matiere, &L::Matiere, 1},
                             {TypeRapportService::Salle, &L::Salle, 1}};
    for (const TCas& c : rapports)
        for (int32_t n = 0; n <= 7; ++n)
            for (int32_t lignesParPage = 1; lignesParPage <= 4; ++lignesParPage)
                for (int32_t h = 1; h <= c.BandesMax; ++h) {
                    SCOPED_TRACE(testing::Message() << "report " << int(c.Rapport) << ", " << n << " rows, "
                                                    << lignesParPage << " a page, " << h << " bands");
                    test::TLectureServicesEssai lecture;
                    for (int32_t i = 1; i <= n; ++i)
                        lecture.Ajouter(uint32_t(1 + i % 3), QStringLiteral("R%1").arg(i));
                    TColonnesMobilesService bandes;
                    bandes.NombrePagesHzt = h;
                    bandes.ParPage.assign(size_t(h), 0);
                    TTableImpressionService table;
                    ConstruireLignesService(table, lecture, bandes, Parametres(c.Rapport, lignesParPage, 0, 0));
                    const bool totaux = c.Rapport == TypeRapportService::Enseignant;
                    const bool pagesEntieres = totaux || c.Rapport == TypeRapportService::Diplome;
                    if (pagesEntieres) {
                        EXPECT_EQ(table.Nombre() % lignesParPage, 0);
                    }
                    const int32_t pages = (table.Nombre() + lignesParPage - 1) / lignesParPage;
                    std::map<int32_t, int32_t> fois;
                    int32_t lignesTotaux = 0;
                    for (int32_t k = 1; k <= pages; ++k) {
                        // The rows this page must hold, in order.
                        const int32_t premiere = ((k - 1) / h) * lignesParPage + 1;
                        const int32_t derniere = std::min(n, premiere + lignesParPage - 1);
                        int32_t attendue = premiere;
                        for (int32_t i = (k - 1) * lignesParPage + 1; i <= std::min(k * lignesParPage, table.Nombre()); ++i) {
                            const L& l = table.Ligne(i);
                            EXPECT_EQ(l.NoLigne, i);
                            if (l.Marqueur == TypeMarqueurService::Vide)
                                continue;
                            if (l.NiveauAffichage == NiveauTotauxService) {
                                ++lignesTotaux;
                                EXPECT_EQ(attendue, n + 1) << "totals before the last row, line " << i;
                                continue;
                            }
                            ASSERT_LE(attendue, derniere) << "line " << i;
                            EXPECT_EQ(l.*c.Principale, QStringLiteral("R%1").arg(attendue)) << "line " << i;
                            EXPECT_EQ(l.BLigneBasDePage, attendue == derniere) << "line " << i;
                            ++fois[attendue];
                            ++attendue;
                        }
                        if (premiere <= n) {
                            EXPECT_EQ(attendue, derniere + 1) << "page " << k;
                        }
                    }
                    for (int32_t i = 1; i <= n; ++i)
                        EXPECT_EQ(fois[i], h) << "row " << i;
                    EXPECT_EQ(lignesTotaux, totaux ? h : 0);
                }
}

} // namespace

} // namespace orv
