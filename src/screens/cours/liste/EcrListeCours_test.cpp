// The course list screen and its columns, offscreen on the real list control, over the small
// test base with recording course operations, boxes and waiting forms.

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/CanevasEssai.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/liste/InfoColonneOVListeCours.h"
#include "screens/cours/testing/MondeListeCoursEssai.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>

#include <memory>

namespace orv {
namespace {

using KC = TypeColonneCours;

// ---- what a text cell shows

// A frame its owner frees (no display holds it).
void Liberer(QWidget* ACadre)
{
    std::unique_ptr<QWidget> fin(ACadre);
}

TypeAffichageListeCours LigneCours(TypeParenteCours AParente, bool ATousPareils)
{
    TypeAffichageListeCours l;
    l.Numero = 1;
    l.ParenteCours = AParente;
    l.Duree = QStringLiteral("1h00");
    l.Effectif = QStringLiteral("24");
    l.Ponderation = QStringLiteral("P1");
    l.Memo = QStringLiteral("memo");
    l.TousLesFreresOuFilsOntLaMemeDuree = ATousPareils;
    l.TousLesFreresOuFilsOntLeMemeEffectifSaisi = ATousPareils;
    l.TousLesFreresOuFilsOntLaMemePonderation = ATousPareils;
    l.TousLesFreresOuFilsOntLeMemeMemo = ATousPareils;
    return l;
}

TEST(TexteCelluleListeCours, UneValeurPartageeNeSAfficheQuUneFois)
{
    struct Cas
    {
        TypeParenteCours Parente;
        bool TousPareils;
        bool Affiche;
    };
    const Cas cas[] = {
        {TypeParenteCours::CoursPere, true, true},    {TypeParenteCours::CoursFils, true, false},
        {TypeParenteCours::CoursPere, false, false},  {TypeParenteCours::CoursFils, false, true},
        {TypeParenteCours::CoursSimple, true, true},  {TypeParenteCours::CoursSimple, false, true},
    };
    for (const Cas& c : cas)
        for (KC colonne : {KC::ColCoursDuree, KC::ColCoursEff, KC::ColCoursPond, KC::ColCoursMemo}) {
            const QString texte = TexteCelluleListeCours(LigneCours(c.Parente, c.TousPareils), colonne);
            EXPECT_EQ(!texte.isEmpty(), c.Affiche)
                << int(c.Parente) << " " << c.TousPareils << " colonne " << int(colonne);
        }
    // The other columns show their value on every row.
    TypeAffichageListeCours fils = LigneCours(TypeParenteCours::CoursFils, true);
    fils.Professeurs = QStringLiteral("M. Prof");
    EXPECT_EQ(TexteCelluleListeCours(fils, KC::ColCoursProf), QStringLiteral("M. Prof"));
}

TEST(TexteCelluleListeCours, RegroupementEnBlancSeulementQuandLeRegroupementEstLePremierTri)
{
    struct Cas
    {
        TypeParenteCours Parente;
        const char* Nom;
        KC Tri1;
        bool EnCouleur;
    };
    const Cas cas[] = {
        {TypeParenteCours::CoursSimple, "G1", KC::ColCoursRegroupement, true},
        {TypeParenteCours::CoursPere, "G1", KC::ColCoursRegroupement, true},
        {TypeParenteCours::CoursSimple, "G1", KC::ColCoursDuree, false},
        {TypeParenteCours::CoursSimple, "", KC::ColCoursRegroupement, false},
        {TypeParenteCours::CoursFils, "G1", KC::ColCoursRegroupement, false},
    };
    for (const Cas& c : cas) {
        TypeAffichageListeCours l;
        l.ParenteCours = c.Parente;
        l.Regroupement = QString::fromLatin1(c.Nom);
        EXPECT_EQ(RegroupementEnCouleur(l, c.Tri1), c.EnCouleur) << c.Nom << " " << int(c.Tri1);
    }
}

// ---- the screen

class ListeCoursEcran : public ::testing::Test
{
protected:
    ListeCoursEcran() { ReinitialiserInfosListes(); }
    ~ListeCoursEcran() override
    {
        Liberer(Ecran.data());
        ReinitialiserInfosListes();
    }

    TFicheListeCours2* Creer(bool AAppelOblig = false)
    {
        TFicheListeCours2* e = AAppelOblig ? TImplFrameAffichage::Construire<TFicheListeCoursAppelOblig>(nullptr, M)
                                           : TImplFrameAffichage::Construire<TFicheListeCours2>(nullptr, M);
        Ecran = e;
        e->resize(900, 500);
        QRect r(0, 0, 900, 500);
        e->RetaillerAffichage(nullptr, r);
        e->InitialiserListe();
        e->ActualiserListeCours(false);
        return e;
    }
    TAffichageListeCours& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    // The list row of the course's first line.
    int32_t Ligne(uint32_t ACours) { return int32_t(Table().RangDuNumero(ACours)) + Grille().FixedRows() - 1; }
    int32_t Colonne(KC AGenre)
    {
        const QString nom = QString::fromLatin1(TColonnesCours::Noms[size_t(AGenre)]);
        for (int32_t p = 1; p <= Grille().ColCount(); ++p)
            if (Grille().NomColonneAffichee(p) == nom)
                return p - 1;
        return -1;
    }
    TInfoColonneOVListeCours* InfoColonne(KC AGenre)
    {
        return dynamic_cast<TInfoColonneOVListeCours*>(
            Grille().Colonne(Grille().NumeroColonneParNom(QString::fromLatin1(TColonnesCours::Noms[size_t(AGenre)]))));
    }
    void Editer(KC AGenre, uint32_t ACours)
    {
        TypeToucheDeValidation touche{};
        bool continuer = false;
        InfoColonne(AGenre)->AppliquerProcedureEdition(Colonne(AGenre), Ligne(ACours), touche, continuer);
    }
    void Selectionner(const std::vector<uint32_t>& ACours)
    {
        Ecran->Liste()->DeselectionnerLignes();
        for (uint32_t c : ACours)
            Ecran->Liste()->AjouterSelection(Table().RangDuNumero(c));
        Ecran->ListeCoursSurSelection();
    }
    std::vector<uint32_t> SelectionPartagee()
    {
        return SelectionsDesListes()[size_t(TypeGenreListe::GL_Cours)].Selection.CopierVersTableau();
    }
    test::TBaseEssaiRelations& BaseEssai() { return M.M.Base; }

    test::TMondeListeCoursEssai M;
    QPointer<TFicheListeCours2> Ecran;
};

TEST_F(ListeCoursEcran, MontreLesCoursDeLaBaseEtEnEstLaListeCourante)
{
    ASSERT_TRUE(M.Cles);
    Creer();
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Cours);
    EXPECT_EQ(Table().NombreArticlesVisibles(), M.TousLesCours().size());
    EXPECT_EQ(Ecran->Liste()->RowCount() - Grille().FixedRows(), int32_t(M.TousLesCours().size()));
    EXPECT_GE(Colonne(KC::ColCoursCursus), 0);
    Liberer(Ecran.data());
    EXPECT_EQ(GenreListeCourante(), TypeGenreListe::GL_Aucune);
}

TEST_F(ListeCoursEcran, SansFamilleDeCoursLeCumulEstDesactiveEtLeReglageEfface)
{
    M.Cumul = true;
    Creer();
    EXPECT_FALSE(Ecran->BoutonCumul()->isEnabled());
    EXPECT_FALSE(Ecran->BoutonCumul()->Down());
    EXPECT_FALSE(M.Cumul);
    EXPECT_FALSE(Ecran->SurAffichageCumulRubriques());
}

TEST_F(ListeCoursEcran, LeGroupeDeTravailChoisitLeGenreDeCatalogue)
{
    const struct
    {
        const char* Groupe;
        TypeEnumereListe Genre;
    } cas[] = {{"PLANNINGS", TypeEnumereListe::ListeAffichageCours},
               {"ABSENCES", TypeEnumereListe::ListeAffichageCoursPourAbsences}};
    for (const auto& c : cas) {
        M.Groupe = QString::fromLatin1(c.Groupe);
        M.GenresColonnes.clear();
        Creer();
        EXPECT_EQ(Ecran->ListeAffichageCours(), c.Genre) << c.Groupe;
        ASSERT_FALSE(M.GenresColonnes.isEmpty());
        EXPECT_EQ(M.GenresColonnes.back(), int(c.Genre)) << c.Groupe;
        Liberer(Ecran.data());
    }
    EXPECT_EQ(int(TypeEnumereListe::ListeAffichageCours), 18);
    EXPECT_EQ(int(TypeEnumereListe::ListeAffichageCoursPourAbsences), 20);
}

TEST_F(ListeCoursEcran, LaSelectionChargeLaFicheDirectementJusquACinquanteLignesDEcart)
{
    Creer();
    TypeFicheCours& fiche = M.M.Ops.Fiche;
    const struct
    {
        uint32_t SurFiche;
        bool Patience;
    } cas[] = {{51, false}, {52, true}};
    for (const auto& c : cas) {
        fiche.Cours.clear();
        for (uint32_t i = 0; i < c.SurFiche; ++i)
            fiche.Cours.insert(10000 + i);
        M.Journal.clear();
        Selectionner({BaseEssai().MathsA});
        EXPECT_EQ(M.Journal.contains(QStringLiteral("Patience:EcrCoursSelectionEnCours")), c.Patience) << c.SurFiche;
        EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
        EXPECT_TRUE(fiche.Cours.contains(BaseEssai().MathsA));
    }
}

TEST_F(ListeCoursEcran, UneLigneDeFamilleSelectionneeAvecDesCoursEstDeselectionnee)
{
    M.IdentFamille = M.FamilleAvecCours(BaseEssai().MathsA);
    M.Cumul = true;
    Creer();
    ASSERT_TRUE(Ecran->SurAffichageCumulRubriques());
    // The heading of the rubric is the first line; unfolded, the course under it is the second.
    TypeAffichageListeCours entete;
    ASSERT_TRUE(Table().GetElementDeRang(1, false, entete));
    ASSERT_EQ(entete.FNiveauCumul, NiveauEnteteRubrique);
    if (!entete.FRubriqueDeployee)
        Ecran->ListeCoursMouseUp(Grille().FixedRows(), false);
    ASSERT_EQ(Table().NumeroDuRang(2), BaseEssai().MathsA);
    Ecran->Liste()->DeselectionnerLignes();
    Ecran->Liste()->AjouterSelection(1);
    Ecran->Liste()->AjouterSelection(2);
    Ecran->ListeCoursSurSelection();
    EXPECT_FALSE(Grille().LaLigneEstSelectionnee(1));
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
}

TEST_F(ListeCoursEcran, UnClicSurUneLigneDeFamilleLaPlieOuLaDeplieEtUnDoubleClicNeBasculeQuUneFois)
{
    M.IdentFamille = M.FamilleAvecCours(BaseEssai().MathsA);
    M.Cumul = true;
    Creer();
    const uint32_t avant = Table().NombreArticlesVisibles();
    const int32_t ligneEntete = Grille().FixedRows();
    Ecran->ListeCoursMouseUp(ligneEntete, false);
    const uint32_t apres = Table().NombreArticlesVisibles();
    EXPECT_NE(apres, avant);
    EXPECT_EQ(Ecran->Liste()->RowCount() - Grille().FixedRows(), int32_t(apres));
    // The release that ends a double click does not toggle it back.
    Ecran->ListeCoursMouseUp(ligneEntete, true);
    EXPECT_EQ(Table().NombreArticlesVisibles(), apres);
    Ecran->ListeCoursMouseUp(ligneEntete, false);
    EXPECT_EQ(Table().NombreArticlesVisibles(), avant);
}

TEST_F(ListeCoursEcran, LesReglesDuCtrlClicSurLesPeresEtLesFils)
{
    Creer();
    TypeFicheCours& fiche = M.M.Ops.Fiche;
    const uint32_t pere = BaseEssai().EPSPere, fils1 = BaseEssai().EPSFils1, fils2 = BaseEssai().EPSFils2;
    // Rule 1: one child of a fully selected block clicked away takes the parent with it.
    fiche.Cours = {pere, fils1, fils2};
    Ecran->DefinirCtrlEnfonce(true);
    Selectionner({pere, fils1});
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{fils1});
    // Rule 2: the parent clicked away while more than one line stays takes its children.
    fiche.Cours = {pere, fils1, fils2};
    Selectionner({fils1, fils2, BaseEssai().MathsA});
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
    // Rule 3: a non-compactable child clicked away takes its parent.
    M.Modifier(fils2, [](TypeCours& C) { C.Compactabilite.Inclure(TypeGenreCompactabilite::NonCompactable); });
    fiche.Cours = {fils2, BaseEssai().MathsA};
    Selectionner({pere, BaseEssai().MathsA});
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
    // Without Ctrl nothing is taken away.
    Ecran->DefinirCtrlEnfonce(false);
    fiche.Cours = {pere, fils1, fils2};
    Selectionner({pere, fils1});
    EXPECT_EQ(SelectionPartagee(), (std::vector<uint32_t>{pere, fils1, fils2}));
}

TEST_F(ListeCoursEcran, SeuleLaColonneJourHeureSEditeSansLeDroitDeModifier)
{
    Creer();
    const int32_t ligne = Ligne(BaseEssai().MathsA);
    M.Modification = false;
    EXPECT_TRUE(Ecran->ListeCoursSurRequeteModification(Colonne(KC::ColCoursJourHeure), ligne));
    EXPECT_FALSE(Ecran->ListeCoursSurRequeteModification(Colonne(KC::ColCoursDuree), ligne));
    M.Modification = true;
    EXPECT_TRUE(Ecran->ListeCoursSurRequeteModification(Colonne(KC::ColCoursDuree), ligne));
}

TEST_F(ListeCoursEcran, UnCoursNonExporteNAJamaisLeCurseurDeClicLong)
{
    const struct
    {
        TypeStatusExportationLumerel Statut;
        int32_t Curseur;
    } cas[] = {{TypeStatusExportationLumerel::SLM_NonExporte, 0},
               {TypeStatusExportationLumerel::SLM_ExporterOZM, 24},
               {TypeStatusExportationLumerel::SLM_ExporterNotation, 24}};
    for (const auto& c : cas) {
        M.Modifier(BaseEssai().MathsA, [&](TypeCours& C) { C.StatusExportationLumerel = c.Statut; });
        Creer();
        EXPECT_EQ(Ecran->CurseurSurCellule(Colonne(KC::ColCoursStatusExportLumerel), Ligne(BaseEssai().MathsA), true),
                  c.Curseur);
        EXPECT_EQ(Ecran->CurseurSurCellule(Colonne(KC::ColCoursJourHeure), Ligne(BaseEssai().MathsA), false), 1);
        Liberer(Ecran.data());
    }
}

TEST_F(ListeCoursEcran, LaListeDesAppelsObligatoiresCacheLaFicheEtNeLaMontreJamais)
{
    Creer(true);
    QStringList& appels = M.M.Ops.Ecrans.Appels;
    ASSERT_FALSE(appels.isEmpty());
    EXPECT_EQ(appels.back(), QStringLiteral("MasquerFiche"));
    appels.clear();
    Selectionner({BaseEssai().MathsA});
    EXPECT_FALSE(appels.contains(QStringLiteral("AfficherFiche")));
    EXPECT_EQ(SelectionPartagee(), std::vector<uint32_t>{BaseEssai().MathsA});
}

TEST_F(ListeCoursEcran, UnTriChangeLaColonneDeLUtilisateurEtMarqueLeRetri)
{
    Creer();
    Ecran->Liste()->DefinirColonneTri(1, QStringLiteral("ColCoursDuree"));
    Ecran->ListeCoursSurTrierColonnes(2);
    EXPECT_EQ(M.Tri1, KC::ColCoursDuree);
    EXPECT_EQ(Table().ColTri1(), KC::ColCoursDuree);
    EXPECT_EQ(Ecran->DrapeauxRetriCours(), 2);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Patience:SupTriEnCours")));
}

// The display drops its last reference to the list while a sort's waiting form lets the window
// events through: the list outlives its handler and goes once it has returned.
TEST_F(ListeCoursEcran, LaListeSurvitASonTraitementQuandLAffichageLaLache)
{
    Creer();
    IPtr<IAffichageListeOV> reference(static_cast<IAffichageListeOV*>(Ecran.data()));
    bool vivantePendant = false;
    // Placing the sort marker sorts already; the display lets go during the next sort.
    Ecran->Liste()->DefinirColonneTri(1, QStringLiteral("ColCoursDuree"));
    M.PendantPatience = [&] {
        reference.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        vivantePendant = !Ecran.isNull();
    };
    Ecran->ListeCoursSurTrierColonnes(2);
    M.PendantPatience = {};
    EXPECT_TRUE(vivantePendant);
    EXPECT_EQ(M.Tri1, KC::ColCoursDuree);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Ecran.isNull());
}

TEST_F(ListeCoursEcran, LInterruptionDuRafraichissementEstTransmiseALaComposition)
{
    Creer();
    M.Interrompre = true;
    Ecran->ActualiserListeCours(true);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("Interrompue")));
}

// The texts a column draws on the lines of these courses, in that order.
QStringList TextesDessines(TInfoColonneOVListeCours& AColonne, int32_t ACol, const std::vector<int32_t>& ALignes,
                           TOzMStringList& AGrille)
{
    QImage image(400, 100, QImage::Format_RGB32);
    QPainter peintre(&image);
    test::TCanevasEnregistre canevas(peintre);
    QStringList r;
    for (int32_t ligne : ALignes) {
        canevas.Textes.clear();
        TypeInfosCelluleListe cellule;
        cellule.Col = ACol;
        cellule.Row = ligne;
        cellule.Rect = AGrille.CellRect(ACol, ligne);
        AColonne.DessinerCelluleSur(canevas, cellule);
        r << (canevas.Textes.empty() ? QString() : canevas.Textes.front().Texte);
    }
    return r;
}

TEST_F(ListeCoursEcran, UneDureePartageeSeDessineSurLePereSinonSurChaqueFils)
{
    const uint32_t pere = BaseEssai().EPSPere, fils1 = BaseEssai().EPSFils1, fils2 = BaseEssai().EPSFils2;
    const uint32_t duree = M.Base().XiCours()->Get(fils1).Duree;
    M.Modifier(fils2, [&](TypeCours& C) { C.Duree = duree; });
    Creer();
    TInfoColonneOVListeCours& colonne = *InfoColonne(KC::ColCoursDuree);
    const int32_t col = Colonne(KC::ColCoursDuree);
    QStringList textes = TextesDessines(colonne, col, {Ligne(pere), Ligne(fils1), Ligne(fils2)}, Grille());
    ASSERT_EQ(textes.size(), 3);
    EXPECT_FALSE(textes[0].isEmpty());
    EXPECT_TRUE(textes[1].isEmpty());
    EXPECT_TRUE(textes[2].isEmpty());

    // Children of different durations make a block that cannot be evaluated as one.
    M.Modifier(fils2, [&](TypeCours& C) { C.Duree = duree + 2; });
    for (uint32_t c : {pere, fils1, fils2})
        M.Modifier(c, [](TypeCours& C) { C.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable); });
    Ecran->MettreAJourLignesDe({pere, fils1, fils2}, false);
    textes = TextesDessines(colonne, col, {Ligne(pere), Ligne(fils1), Ligne(fils2)}, Grille());
    EXPECT_TRUE(textes[0].isEmpty());
    EXPECT_FALSE(textes[1].isEmpty());
    EXPECT_FALSE(textes[2].isEmpty());
    EXPECT_NE(textes[1], textes[2]);
}

// ---- in-place edits

TEST_F(ListeCoursEcran, LeRegroupementDUnCoursProtegeEstRefuseAvecLeNomDuProprietaire)
{
    M.Proteges = {BaseEssai().MathsA};
    Creer();
    Selectionner({BaseEssai().MathsA});
    M.Journal.clear();
    TypeAffichageListeCours l;
    ASSERT_TRUE(Table().GetElementDeRang(Table().RangDuNumero(BaseEssai().MathsA), true, l));
    Editer(KC::ColCoursRegroupement, BaseEssai().MathsA);
    ASSERT_FALSE(M.Journal.isEmpty());
    EXPECT_EQ(M.Journal.front(), QStringLiteral("Alerte:EcrCoursAccesProtege ") + l.NomProprietaire +
                                     QStringLiteral(" SupConstPeut_léditer_!4"));
    EXPECT_FALSE(M.Journal.contains(QStringLiteral("SaisirGroupement")));
    EXPECT_EQ(M.M.Services.Cours->Journal.filter(QStringLiteral("Regroupement")).size(), 0);
}

TEST_F(ListeCoursEcran, UnCoursDetruitEntreLeClicEtLEditionEstSignale)
{
    Creer();
    const int32_t ligne = Ligne(BaseEssai().MathsA);
    ASSERT_TRUE(BaseEssai().Base->XiCours()->DetruireArticle(BaseEssai().MathsA));
    M.Journal.clear();
    TypeToucheDeValidation touche{};
    bool continuer = false;
    InfoColonne(KC::ColCoursRegroupement)
        ->AppliquerProcedureEdition(Colonne(KC::ColCoursRegroupement), ligne, touche, continuer);
    EXPECT_EQ(M.Journal, QStringList{QStringLiteral("Alerte:SupConstArticleNExistePlus")});
}

TEST_F(ListeCoursEcran, UneLigneGardeSaPlacePendantLEditionPuisLEditionSeTermine)
{
    Creer();
    Selectionner({BaseEssai().MathsA});
    bool enEdition = false;
    M.PendantSaisie = [&] { enEdition = Table().EnEdition(); };
    M.SaisieAcceptee = false;
    Editer(KC::ColCoursRegroupement, BaseEssai().MathsA);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("SaisirGroupement")));
    EXPECT_TRUE(enEdition);
    EXPECT_FALSE(Table().EnEdition());
}

TEST_F(ListeCoursEcran, LesEditionsRefusentLesLignesQuiNeLesAdmettentPas)
{
    Creer();
    const struct
    {
        KC Colonne;
        uint32_t Cours;
        const char* Attendu;
        const char* Interdit;
    } cas[] = {
        {KC::ColCoursRegroupement, BaseEssai().EPSFils1, "Alerte:EcrCoursPasEditerCoursFils", "SaisirGroupement"},
        {KC::ColCoursStatusExportLumerel, BaseEssai().EPSFils1, "Alerte:EcrCoursPasEditerCoursFils", "Statut:1"},
        {KC::ColCoursCursus, BaseEssai().EPSPere, nullptr, "Cursus:1"},
        {KC::ColCoursStatusExportLumerel, BaseEssai().MathsA, "Statut:1", nullptr},
        {KC::ColCoursCursus, BaseEssai().MathsA, "Cursus:1", nullptr},
    };
    for (const auto& c : cas) {
        Selectionner({c.Cours});
        M.Journal.clear();
        Editer(c.Colonne, c.Cours);
        if (c.Attendu) {
            EXPECT_TRUE(M.Journal.contains(QString::fromUtf8(c.Attendu)))
                << c.Attendu << " " << M.Journal.join(u'|').toStdString();
        }
        if (c.Interdit) {
            EXPECT_FALSE(M.Journal.contains(QString::fromUtf8(c.Interdit))) << c.Interdit;
        }
    }
}

TEST_F(ListeCoursEcran, LEffectifSaisiDansLaCelluleVaAuService)
{
    Creer();
    Selectionner({BaseEssai().MathsA});
    M.Effectif = 31;
    Editer(KC::ColCoursEff, BaseEssai().MathsA);
    EXPECT_TRUE(M.Journal.contains(QStringLiteral("SaisirEffectif:%1").arg(M.M.Base.Base->XiCours()->Get(BaseEssai().MathsA).EffectifCours)));
    EXPECT_EQ(M.M.Services.Cours->Journal.filter(QStringLiteral("ModifierEffectif")).size(), 1);
}

TEST_F(ListeCoursEcran, LaSuppressionPasseParLaSuppressionDesCours)
{
    Creer();
    Selectionner({BaseEssai().MathsA});
    M.M.Ops.Dialogues.Reponse = 6;
    Ecran->SupprimerSelection();
    EXPECT_EQ(M.M.Services.Cours->Journal.filter(QStringLiteral("Supprimer")).size(), 1);
}

} // namespace
} // namespace orv
