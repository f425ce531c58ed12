// The unplaced-courses window and its two openers, offscreen on the real window and list, over
// the small test base with recording course operations; the window's showing runs the test's
// script instead of a modal loop.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoutonsListeEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrCoursNonPlaces.h"
#include "screens/cours/liste/OuvertureCoursNonPlaces.h"
#include "screens/cours/testing/MondeCoursNonPlacesEssai.h"
#include "users/parametres/InfosListes.h"

#include <QCoreApplication>
#include <QLayout>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using E = TypeEtatCours;

class CoursNonPlaces : public ::testing::Test
{
protected:
    CoursNonPlaces() { ReinitialiserInfosListes(); }
    ~CoursNonPlaces() override { ReinitialiserInfosListes(); }

    test::TBaseEssaiRelations& B() { return M.L.M.Base; }
    void Etat(uint32_t ACours, E AEtat)
    {
        M.L.Modifier(ACours, [AEtat](TypeCours& C) { C.Etat = AEtat; });
    }
    // A course of the resource that only the display tables know.
    uint32_t CoursLocal(uint32_t ARessource)
    {
        const uint32_t c = B().Cours(TypeParenteCours::CoursSimple, E::APoser, 0, 2, test::TBaseEssaiVide::Semaines(1, 52));
        B().RelationCours(c, ARessource, test::TBaseEssaiVide::Semaines(1, 52));
        M.L.Modifier(c, [](TypeCours& C) {
            C.Persistance = TypePersistance::epLocale;
            C.EstExtrait = true;
        });
        return c;
    }
    // The courses of the window's rows.
    static std::set<uint32_t> Lignes(TFicheCoursNonPlaces& AFiche)
    {
        std::set<uint32_t> r;
        TAffichageListeCours& table = *AFiche.TableAffichage();
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeCours L;
            if (table.GetElementDeRang(rang, false, L) && L.Numero != 0)
                r.insert(L.Numero);
        }
        return r;
    }
    // The row of the course in the window clicked; for 0, each selected row Ctrl-clicked out.
    static void Choisir(TFicheCoursNonPlaces& AFiche, uint32_t ACours)
    {
        TSXSkinListe& liste = *AFiche.ListeDetail();
        if (ACours != 0)
            test::CliquerLignesDesNumeros(liste, *AFiche.TableAffichage(), {ACours});
        else
            for (const uint32_t l : test::LignesSelectionnees(liste))
                test::CtrlCliquerLigne(liste, l);
    }
    // The resource's unplaced courses as the window lists them (the window is then cancelled).
    std::set<uint32_t> NonPlacesDe(uint32_t ARessource)
    {
        std::set<uint32_t> r;
        M.PendantFiche = [&](TFicheCoursNonPlaces& F) { r = Lignes(F); };
        AfficherCoursNonPlacesDesRessources(M, {ARessource}, DomainePlein);
        return r;
    }
    TypeFicheCours& Fiche() { return *M.L.M.Ops.Contexte.Fiche; }

    test::TMondeCoursNonPlacesEssai M;
};

TEST_F(CoursNonPlaces, LesCoursNonPlacesDUneRessourceApresUnNouveauTri)
{
    const uint32_t local = CoursLocal(B().Durand);
    const std::set<uint32_t> durand = NonPlacesDe(B().Durand);
    // To place: listed; placed or imposed: not; a course only the display tables know: never.
    EXPECT_TRUE(durand.contains(B().NonPlace));
    for (uint32_t absent : {B().MathsA, B().Impose, B().LanguesCours, local})
        EXPECT_FALSE(durand.contains(absent)) << absent;
    // The base's courses were sorted again on both keys, keeping the sheet; the sort opens its own
    // waiting box, so the window opens none around it (one box for one sort).
    ASSERT_FALSE(M.L.M.Ops.Tri.Tris.empty());
    EXPECT_EQ(M.L.M.Ops.Tri.Tris.front(), std::make_pair(uint8_t(6), true));
    EXPECT_TRUE(M.L.Journal.filter(QStringLiteral("Patience:")).isEmpty()) << M.L.Journal.join(u',').toStdString();
}

// The key button at the top of the list's right bar opens the column customisation of the
// non-placed courses' list.
TEST_F(CoursNonPlaces, LeBoutonClePersonnaliseLesColonnes)
{
    M.PendantFiche = [](TFicheCoursNonPlaces& F) {
        QCoreApplication::processEvents();
        test::CliquerCle(*F.ListeDetail());
    };
    M.L.Journal.clear();
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    EXPECT_EQ(M.L.Journal.filter(QStringLiteral("Personnaliser:")).size(), 1) << M.L.Journal.join(u',').toStdString();
}

TEST_F(CoursNonPlaces, UnPereNApparaitQuAvecUnDeSesFilsNonPlace)
{
    struct Cas
    {
        const char* Nom;
        E Fils2;
        bool PereListe;
        bool Fils2Liste;
    };
    const Cas cas[] = {
        {"fils tous places", E::Pose, false, false},
        {"un fils a poser", E::APoser, true, true},
        {"un fils en echec", E::EnEchec, true, true},
    };
    for (const Cas& c : cas) {
        Etat(B().EPSPere, E::APoser);
        Etat(B().EPSFils2, c.Fils2);
        const std::set<uint32_t> petit = NonPlacesDe(B().Petit);
        EXPECT_EQ(petit.contains(B().EPSPere), c.PereListe) << c.Nom;
        EXPECT_EQ(petit.contains(B().EPSFils2), c.Fils2Liste) << c.Nom;
        EXPECT_FALSE(petit.contains(B().TPLabo)) << c.Nom;
    }
}

TEST_F(CoursNonPlaces, LaFenetreSOuvreMemeSansCoursEtSonTitreNommeLaRessource)
{
    QString titre;
    std::set<uint32_t> lignes = {1};
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) {
        titre = F.Caption();
        lignes = Lignes(F);
    };
    AfficherCoursNonPlacesDesRessources(M, {B().Petit}, DomainePlein);
    EXPECT_EQ(M.Montrees, 1);
    EXPECT_TRUE(lignes.empty());
    EXPECT_EQ(titre, QStringLiteral("EcrCoursNonPlacesDe R%1").arg(B().Petit));
}

TEST_F(CoursNonPlaces, SeulesLesSemainesDemandeesComptent)
{
    // The course is on the whole year: weeks that meet it list it, none does not.
    std::set<uint32_t> lignes;
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) { lignes = Lignes(F); };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, test::TBaseEssaiVide::Semaines(3, 4));
    EXPECT_TRUE(lignes.contains(B().NonPlace));
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomaineVide);
    EXPECT_FALSE(lignes.contains(B().NonPlace));
}

TEST_F(CoursNonPlaces, OkNEstPossibleQuAvecUneLigneEtCharge)
{
    bool okAuDepart = true, okAvecLigne = false, okSansLigne = true;
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) {
        okAuDepart = F.BoutonOk()->isEnabled();
        Choisir(F, B().NonPlace);
        okAvecLigne = F.BoutonOk()->isEnabled();
        Choisir(F, 0);
        okSansLigne = F.BoutonOk()->isEnabled();
        Choisir(F, B().NonPlace);
        test::CliquerBouton(*F.BoutonOk());
    };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    EXPECT_FALSE(okAuDepart);
    EXPECT_TRUE(okAvecLigne);
    EXPECT_FALSE(okSansLigne);
    // Validated: the course extracted with its family, the processing weeks emptied, the course
    // alone on the sheet, the primary list refreshed and the sheet shown.
    EXPECT_TRUE(M.L.Journal.contains(QStringLiteral("Extraire:%1").arg(B().NonPlace)));
    EXPECT_TRUE(M.L.Journal.contains(QStringLiteral("SemainesTraitement:vide")));
    EXPECT_TRUE(M.L.Journal.contains(QStringLiteral("Rafraichir+liste")));
    EXPECT_EQ(std::vector<uint32_t>(Fiche().Cours.begin(), Fiche().Cours.end()), std::vector<uint32_t>{B().NonPlace});
    EXPECT_TRUE(M.L.M.Ops.Ecrans.Appels.contains(QStringLiteral("AfficherFiche")));
}

TEST_F(CoursNonPlaces, LaFinDUneEditionDeCelluleValideAvecLePremierCoursChoisi)
{
    Etat(B().Impose, E::EnEchec);
    uint32_t premier = 0;
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) {
        TSXSkinListe& liste = *F.ListeDetail();
        // The list holds one row at a time: the second click takes the place of the first.
        test::CliquerLignesDesNumeros(liste, *F.TableAffichage(), {B().Impose});
        test::CliquerLignesDesNumeros(liste, *F.TableAffichage(), {B().NonPlace});
        premier = F.NumeroCoursSelectionne();
        ASSERT_TRUE(liste.SurTerminerEdition);
        liste.SurTerminerEdition(liste.Liste());
        EXPECT_FALSE(F.isVisible());
    };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    EXPECT_TRUE(premier == B().Impose || premier == B().NonPlace) << premier;
    EXPECT_EQ(std::vector<uint32_t>(Fiche().Cours.begin(), Fiche().Cours.end()), std::vector<uint32_t>{premier});
}

TEST_F(CoursNonPlaces, FermerNeChangeRien)
{
    Fiche().Reinitialiser(DomainePlein);
    SelectionsDesListes()[size_t(TypeGenreListe::GL_Cours)].Selection.AffecterValeurs({B().MathsA});
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) {
        Choisir(F, B().NonPlace);
        test::CliquerBouton(*F.BoutonFermer());
    };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    EXPECT_TRUE(Fiche().Cours.empty());
    EXPECT_FALSE(M.L.Journal.contains(QStringLiteral("Extraire:%1").arg(B().NonPlace)));
    EXPECT_TRUE(SelectionsDesListes()[size_t(TypeGenreListe::GL_Cours)].Selection.Contient(B().MathsA));
}

TEST_F(CoursNonPlaces, LaZoneClienteNeDescendJamaisSousCinquantePixels)
{
    QSize client;
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) {
        F.resize(10, 10);
        client = F.Client()->size();
    };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    EXPECT_GE(client.width(), KClientMinimalCoursNonPlaces);
    EXPECT_GE(client.height(), KClientMinimalCoursNonPlaces);
}

// The buttons are reachable: laid out with a size of their own inside the client area, under the
// list, as the window opens and when it is made lower.
// Whatever size the window is given, even narrower than its columns or than its buttons, the
// list takes the client width and scrolls its columns, and the two buttons stay whole under it.
TEST_F(CoursNonPlaces, LesBoutonsFermerEtValiderSontVisiblesSousLaListe)
{
    struct TDisposition
    {
        QSize Demandee;
        QRect Client, Liste;
        int32_t LargeurColonnes = 0;
        std::vector<QRect> Boutons;
    };
    std::vector<TDisposition> vues;
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) {
        for (const QSize taille : {F.size(), QSize(F.width(), 200), QSize(300, 200), QSize(120, 120), QSize(10, 10)}) {
            F.resize(taille);
            QCoreApplication::sendPostedEvents();
            F.Client()->layout()->activate();
            TDisposition& d = vues.emplace_back();
            d.Demandee = taille;
            d.Client = F.Client()->rect();
            d.Liste = QRect(F.ListeDetail()->mapTo(F.Client(), QPoint()), F.ListeDetail()->size());
            d.LargeurColonnes = F.ListeDetail()->LargeurTotale();
            for (TSXbsSkinButton* b : {F.BoutonFermer(), F.BoutonOk()})
                d.Boutons.push_back(QRect(b->mapTo(F.Client(), QPoint()), b->size()));
        }
    };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    ASSERT_EQ(vues.size(), 5u);
    for (const TDisposition& d : vues) {
        const std::string cas = std::to_string(d.Demandee.width()) + "x" + std::to_string(d.Demandee.height());
        EXPECT_GE(d.Client.width(), KClientMinimalCoursNonPlaces) << cas;
        EXPECT_GE(d.Client.height(), KClientMinimalCoursNonPlaces) << cas;
        EXPECT_EQ(d.Liste.left(), d.Client.left()) << cas;
        EXPECT_EQ(d.Liste.width(), d.Client.width()) << cas;
        for (const QRect& b : d.Boutons) {
            EXPECT_GE(b.width(), KLargeurBoutonCoursNonPlaces) << cas;
            EXPECT_GE(b.height(), KHauteurBoutonCoursNonPlaces) << cas;
            EXPECT_TRUE(d.Client.contains(b)) << cas << ": " << b.x() << "," << b.y() << " dans "
                                              << d.Client.width() << "x" << d.Client.height();
            EXPECT_GT(b.top(), d.Liste.bottom()) << cas;
        }
    }
    // Narrower than its columns, the list keeps the client width and scrolls them.
    EXPECT_GT(vues[2].LargeurColonnes, vues[2].Liste.width());
}

TEST_F(CoursNonPlaces, LaLargeurSuitLesColonnesSansDepasserLaFenetrePrincipale)
{
    int32_t large = 0, limitee = 0;
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) { large = F.Client()->width(); };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    M.LargeurPrincipale = 400;
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) { limitee = F.Client()->width(); };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    EXPECT_GT(large, 400);
    EXPECT_EQ(limitee, 400 - KMargeLargeurCoursNonPlaces);
}

TEST_F(CoursNonPlaces, LeCatalogueDeLaFenetreEstLeSienEtLeTriGardeSesCles)
{
    M.PendantFiche = [&](TFicheCoursNonPlaces& F) {
        F.ListeDetail()->DefinirColonneTri(1, QStringLiteral("ColCoursMatiere"));
        F.ListeDetailSurTrierColonnes(2);
    };
    AfficherCoursNonPlacesDesRessources(M, {B().Durand}, DomainePlein);
    EXPECT_TRUE(M.L.GenresColonnes.contains(int(TypeEnumereListe::ListeAffichageCoursNonPlaces)));
    EXPECT_FALSE(M.L.GenresColonnes.contains(int(TypeEnumereListe::ListeAffichageCours)));
    EXPECT_EQ(M.Tri1, TypeColonneCours::ColCoursMatiere);
    // The course list's own keys are not touched.
    EXPECT_EQ(M.L.Tri1, TypeColonneCours::ColCoursJourHeure);
}

TEST_F(CoursNonPlaces, ALaPlaceUnFilsVientAvecSonPereEtUnPereSeulEstLaisse)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Trouves;
        std::vector<uint32_t> Listes;
        std::vector<uint32_t> Absents;
    };
    const uint32_t local = CoursLocal(B().Petit);
    const Cas cas[] = {
        {"un fils", {B().EPSFils2}, {B().EPSPere, B().EPSFils2}, {}},
        {"un simple", {B().TPLabo}, {B().TPLabo}, {B().EPSPere}},
        {"un pere seul et un simple", {B().EPSPere, B().TPLabo}, {B().TPLabo}, {B().EPSPere}},
        {"un cours local et un simple", {local, B().TPLabo}, {B().TPLabo}, {local}},
    };
    for (const Cas& c : cas) {
        M.Placables = c.Trouves;
        M.Montrees = 0;
        std::set<uint32_t> lignes;
        M.PendantFiche = [&](TFicheCoursNonPlaces& F) { lignes = Lignes(F); };
        AfficherCoursNonPlacesALaPlace(M, {B().Petit}, 44, DomainePlein);
        EXPECT_EQ(M.Montrees, 1) << c.Nom;
        for (uint32_t l : c.Listes)
            EXPECT_TRUE(lignes.contains(l)) << c.Nom << " " << l;
        for (uint32_t a : c.Absents)
            EXPECT_FALSE(lignes.contains(a)) << c.Nom << " " << a;
    }
    // The search looks at the failed, to-place and not placeable courses.
    EXPECT_EQ(M.EtatsCherches, TypeEnsembleEtatCours({E::EnEchec, E::APoser, E::NonPlacable}));
    EXPECT_TRUE(M.L.Journal.contains(QStringLiteral("Permutations:1:44")));
}

TEST_F(CoursNonPlaces, AucunCoursPourLaPlaceDonneLAlerteEtAucuneFenetre)
{
    const uint32_t local = CoursLocal(B().Petit);
    for (const std::vector<uint32_t>& trouves : {std::vector<uint32_t>{}, std::vector<uint32_t>{B().EPSPere},
                                                 std::vector<uint32_t>{local}}) {
        M.L.Journal.clear();
        M.Placables = trouves;
        AfficherCoursNonPlacesALaPlace(M, {B().Petit}, 44, DomainePlein);
        EXPECT_TRUE(M.L.Journal.contains(QStringLiteral("Alerte:EcrListeCoursAucunCoursPourCetteplace")))
            << trouves.size();
    }
    EXPECT_EQ(M.Montrees, 0);
}

} // namespace
} // namespace orv
