/*
 * Exercises the occupancy grid of rooms, classes and teachers, its settings dialog, the grid of
 * excluded places and the occupancy by subject, over one small base of related resources. The
 * common fixture links the user's settings to the business layer's copy and makes the screen at
 * its first use, from a world of hooks that tests replace to observe or steer it. Two derived
 * fixtures add the dialog and the subject screen. A typical test changes settings, refreshes, then
 * reads cell texts, widths or the number of computations; modal dialogs are answered by a pilot
 * prepared before they open.
 */
#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"
#include "screens/occupation/ecran/FicheAffichageParametreTauxOccupation.h"
#include "screens/occupation/ecran/FicheParametreOccupationMatiere.h"
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"
#include "screens/occupation/ecran/InfoColonneSemaines.h"
#include "screens/occupation/ecran/MondeOccupation.h"
#include "screens/occupation/ecran/PanelMois.h"

#include "business/cumuls/ParametresOccupation.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "domain/cours/Cours.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/principal/BoutonOeil.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"
#include "users/parametres/ParametresUtilisateur.h"

#include "runtime/traduction/TxtOuDefaut.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv {
namespace {

// The relations base (rooms 101 and 102 with courses on Mondays and Tuesdays, the room group
// Labo), the user's settings over it copied into the business layer as the program does.
class EcransOccupationEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same reset runs in TearDown, so what it clears cannot pass from one test to the
        // next.
        ReinitialiserInfosListes();
        Parametres.emplace(*F.Base);
        // The computation reads ParametresOccupation, not the user's settings, so these four
        // values have to be copied across. The excluded places are a plain field: a test that
        // writes bits into it directly must have this hook run afterwards for the business layer
        // to see them.
        Parametres->SurChangementCopies = [](const TParametresUtilisateur& P) {
            TParametresOccupation& o = ParametresOccupation(P.Base());
            o.FOccupationCompterJoursFeries = P.OccupationCompterJoursFeries();
            o.FOccupationCompterCoursNonPlaces = P.OccupationCompterCoursNonPlaces();
            o.FOccupationTotale = P.OccupationTotale();
            o.FDisponibiliteTauxOccupationSalle = P.DisponibiliteTauxOccupationSalle;
        };
        // Run once by hand so that the business layer starts from the user's values before any
        // setting changes.
        Parametres->SurChangementCopies(*Parametres);
        TypeDomaine semaines;
        // Weeks 1 to 4 are the period of each test that sets no other, hence the four week columns
        // expected below.
        semaines.AjouterIntervalle(1, 4);
        Parametres->SetDomaineAffichage(semaines);
    }
    void TearDown() override
    {
        // The screen is freed while the world, settings and model it was built on still exist.
        Fiche.reset();
        ReinitialiserInfosListes();
    }

    TMondeOccupation& Monde()
    {
        // Most hooks start empty, and a test fills in those it needs through the returned
        // reference, even once the screen exists. The tab is read through a lambda, so changing
        // Onglet is enough to change the kind of resource. The waiting hook runs the work at once
        // with a null progress, which means no box and no interruption.
        if (!FMonde)
            FMonde.emplace(TMondeOccupation{*F.Base, *Parametres, Modele, [this] { return Onglet; }, {}, {},
                                            [](const TTravailProgression& ATravail) { ATravail(nullptr); }, [] {},
                                            {}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
        return *FMonde;
    }
    TFicheListeSallesTauxOccupation& Ecran()
    {
        // Made at the first call, so a test can choose its tab and settings before the screen
        // reads them.
        if (!Fiche) {
            // Made without a Qt owner: the test frees it.
            Fiche.reset(TImplFrameAffichage::Construire<TFicheListeSallesTauxOccupation>(nullptr, Monde()));
            Fiche->resize(900, 500);
        }
        return *Fiche;
    }
    // The room's row clicked in the screen on show, as a user selects it.
    void CliquerSalle(uint32_t ASalle)
    {
        // Shown and its pending events handled first, so that the rows have their final place when
        // the click is aimed at them.
        Ecran().show();
        QApplication::processEvents();
        test::CliquerLignes(*Ecran().ListeSemaines(), {RangDe(ASalle)});
    }
    uint32_t RangDe(uint32_t ARessource)
    {
        // Ranks start at 1 and follow the current sort, so a rank has to be asked for again after
        // a refresh or a sort. The 0 returned for an absent resource is also the rank of the
        // weekly totals, which is why tests assert on it before reading a cell.
        for (uint32_t r = 1; r <= Ecran().NombreLignes(); ++r)
            if (Ecran().RessourceDeRang(r) == ARessource)
                return r;
        return 0;
    }

    // The declaration order matters: the settings and the model are built on the base, and the
    // screen, declared last, would be destroyed first.
    test::TBaseEssaiRelations F;
    QString Onglet = QStringLiteral("SALLES");
    std::optional<TParametresUtilisateur> Parametres;
    TModeleOccupation Modele{*F.Base};
    std::optional<TMondeOccupation> FMonde;
    Possede<TFicheListeSallesTauxOccupation> Fiche;
};

TEST_F(EcransOccupationEssai, LesColonnesDesSemainesSuiventLeMode)
{
    struct Cas
    {
        const char* Nom;
        bool EnTaux, DureeBrute;
        int32_t Largeur;
    };
    // The width follows the text of a cell: 44 pixels for a percentage, twice that for a duration
    // alone, three times for a duration followed by " / " and the capacity.
    for (const Cas& c : {Cas{"taux", true, false, 44}, Cas{"duree brute", false, true, 88}, Cas{"duree", false, false, 132}}) {
        SCOPED_TRACE(c.Nom);
        Parametres->SetOccupationAffichageEnTaux(c.EnTaux);
        Parametres->SetOccupationDureeBrute(c.DureeBrute);
        Ecran().ActualiserListe();
        TSXSkinListe* semaines = Ecran().ListeSemaines();
        ASSERT_EQ(semaines->Liste()->ColCount(), 4);
        // Week columns are named by their position in the period, Occ1 to Occ4, and not by week
        // number.
        for (int32_t i = 1; i <= 4; ++i)
            EXPECT_EQ(semaines->LargeurColonne(semaines->NumeroColonneParNom(QStringLiteral("Occ%1").arg(i))), c.Largeur);
        EXPECT_EQ(Ecran().ListeTotaux()->Liste()->ColCount(), 4);
        EXPECT_TRUE(semaines->Liste()->LaColonneAUnHint(2)) << "a week's title hint: its dates";
        EXPECT_FALSE(Ecran().PanelListes()->isHidden());
    }
}

TEST_F(EcransOccupationEssai, UnePeriodeVideDonneUneSeuleColonneTotalDeLargeurNulle)
{
    // With no week to show, the list still keeps one column, so the test checks that it is the
    // total and that it takes no room on screen.
    Parametres->SetDomaineAffichage(DomaineVide);
    Ecran().ActualiserListe();
    TSXSkinListe* semaines = Ecran().ListeSemaines();
    ASSERT_EQ(semaines->Liste()->ColCount(), 1);
    const int32_t total = semaines->NumeroColonneParNom(QStringLiteral("Total"));
    // A column that is not found has a negative number, as the Occ1 check below relies on;
    // asserting here avoids asking the width of a column that does not exist.
    ASSERT_GT(total, 0);
    EXPECT_EQ(semaines->LargeurColonne(total), 0);
    EXPECT_LT(semaines->NumeroColonneParNom(QStringLiteral("Occ1")), 0) << "no week column";
    EXPECT_TRUE(Ecran().PanelMois()->isHidden()) << "no month band";
}

// A paint stands the resource table on each painted row's resource, between a save and a restore
// of the program's current articles: the current resource is the same after the paint.
TEST_F(EcransOccupationEssai, UnePeintureRendLesArticlesCourantsCommeElleLesATrouves)
{
    Ecran().ActualiserListe();
    ASSERT_GE(Ecran().NombreLignes(), 2u);
    auto* courant = F.Base->XiRessource()->_Courant();
    const uint32_t premier = Ecran().RessourceDeRang(1);
    const uint32_t dernier = Ecran().RessourceDeRang(Ecran().NombreLignes());
    // The cursor is stood on the first row while the paint ends elsewhere: a paint that forgot to
    // restore it would leave another resource current and fail the last check.
    ASSERT_TRUE(courant->Acceder(premier));
    int sauvegardes = 0;
    std::vector<uint32_t> pendant;
    // The hooks do the real save and restore on the resource table besides counting, since the
    // test checks the cursor itself and not only the calls.
    Monde().SauverArticlesCourants = [&] {
        ++sauvegardes;
        courant->Sauver();
    };
    Monde().RestaurerArticlesCourants = [&] {
        // The number is read before the restore, so the list holds where the painting had left the
        // cursor. Finding the last row's resource there proves that the paint really moved it.
        pendant.push_back(courant->Numero());
        (void)courant->Restaurer();
    };
    (void)Ecran().grab();
    EXPECT_GT(sauvegardes, 0);
    EXPECT_EQ(pendant.size(), size_t(sauvegardes)) << "each save restored";
    EXPECT_NE(std::find(pendant.begin(), pendant.end(), dernier), pendant.end()) << "the rows' resources were reached";
    EXPECT_EQ(courant->Numero(), premier);
    // Without the program's hooks the resource table keeps its own article.
    Monde().SauverArticlesCourants = {};
    // The hooks refer to local variables of this test, so they are emptied before those go out of
    // scope; the second paint then checks the screen's own protection of the cursor.
    Monde().RestaurerArticlesCourants = {};
    (void)Ecran().grab();
    EXPECT_EQ(courant->Numero(), premier);
    // No save is left pending, so the paint without hooks is balanced too.
    EXPECT_EQ(courant->NombreSauvegardes(), 0);
}

// The names column takes the catalogue's title, long when its width allows, and the width the
// catalogue keeps for the display's size class; without the catalogue, no title and 92 pixels.
TEST_F(EcransOccupationEssai, LaColonneDesNomsSuitLeCatalogue)
{
    // Gives the title and the width of the names column together. A missing column, or one of
    // another type, gives "?", which cannot be confused with the empty title expected without a
    // catalogue.
    const auto titreNom = [this] {
        TSXSkinListe* noms = Ecran().ListeNoms();
        const int32_t n = noms->NumeroColonneParNom(QStringLiteral("Nom"));
        auto* c = n >= 0 ? dynamic_cast<TInfoColonneSemaines*>(noms->Liste()->Colonne(n)) : nullptr;
        return std::pair{c ? c->Titre() : QStringLiteral("?"), n >= 0 ? noms->LargeurColonne(n) : -1};
    };
    Ecran().ActualiserListe();
    EXPECT_EQ(titreNom(), std::pair(QString(), 92));

    // Long enough not to fit in 92 pixels and short enough to fit in 600, the two widths the test
    // goes through.
    const QString titreLong = QStringLiteral("Nom de la salle tel que l'établissement le donne dans toutes ses listes");
    std::vector<TypeGenreListe> genres;
    Monde().ColonneNom = [&](TypeGenreListe AGenre) -> std::optional<TColonneNomCatalogue> {
        genres.push_back(AGenre);
        // The three widths go by size class, 0 to 2, and 0 means that none is kept. Here only
        // class 1 has one, 600 pixels.
        return TColonneNomCatalogue{QStringLiteral("Nom"), titreLong, {0, 600, 0}};
    };
    Ecran().ActualiserListe();
    EXPECT_EQ(titreNom(), std::pair(QStringLiteral("Nom"), 92)) << "the long title does not fit";
    ASSERT_FALSE(genres.empty());
    // The kind asked of the catalogue must follow the tab, rooms in this fixture.
    EXPECT_EQ(genres.back(), TypeGenreListe::GL_Salle);

    TypeInfoRetaillage info;
    info.GenreTailleColonne = 1;
    QRect rect(0, 0, 1400, 500);
    // A resize carries the size class, so it alone, with no refresh, has to change both the width
    // and the title that now fits.
    Ecran().RetaillerAffichage(&info, rect);
    EXPECT_EQ(titreNom(), std::pair(titreLong, 600));
    Ecran().ActualiserListe();
    EXPECT_EQ(titreNom().second, 600) << "kept when the columns are built again";
    // A size class the catalogue keeps no width for leaves the width as it is.
    info.GenreTailleColonne = 2;
    Ecran().RetaillerAffichage(&info, rect);
    EXPECT_EQ(titreNom().second, 600);
    // The catalogue changed: the screen's columns follow it.
    Monde().ColonneNom = [&](TypeGenreListe) -> std::optional<TColonneNomCatalogue> {
        // Only class 2 has a width this time. It is the class left by the last resize, so 300 must
        // apply with no new resize.
        return TColonneNomCatalogue{QStringLiteral("Salle"), QStringLiteral("Salle de cours"), {0, 0, 300}};
    };
    // This updates the columns only, without ActualiserListe, so the new title and width cannot
    // come from a refresh of the list.
    Ecran().MettreAJourColonnes();
    EXPECT_EQ(titreNom(), std::pair(QStringLiteral("Salle de cours"), 300));
    Monde().ColonneNom = {};
}

// Weeks 1 to 4 run from Monday 31 August to Sunday 27 September 2026: one day of August, then
// September.
TEST_F(EcransOccupationEssai, LaBandeDesMoisSuitLesSemaines)
{
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 4);
    Parametres->SetDomaineAffichage(semaines);
    Ecran().ActualiserListe();
    const TPanelMois* bande = Ecran().PanelMois();
    EXPECT_FALSE(bande->isHidden());
    // Each week takes 45 pixels of the band, 180 for the four.
    EXPECT_EQ(bande->LargeurBande(), 4 * 45);
    const std::vector<TPanelMois::TMoisBande> mois = bande->Mois();
    ASSERT_EQ(mois.size(), 2u);
    EXPECT_EQ(mois[0].Mois, 8);
    EXPECT_EQ(mois[0].Debut, 0);
    // In whole numbers 45 / 7 is 6, so the single day of August covers pixels 0 to 5. Both ends of
    // a month are inclusive, which is why the last one ends at 179.
    EXPECT_EQ(mois[0].Fin, 45 / 7 - 1) << "one day of the first week";
    EXPECT_EQ(mois[1].Mois, 9);
    EXPECT_EQ(mois[1].Fin, 4 * 45 - 1);
    EXPECT_EQ(bande->NomMois(mois[0]), QString()) << "no room for a name";
    EXPECT_FALSE(bande->NomMois(mois[1]).isEmpty());
}

TEST_F(EcransOccupationEssai, LaSalleMontreSonCoursPlace)
{
    Ecran().ActualiserListe();
    const uint32_t rang = RangDe(F.Salle101);
    // Rank 0 would read the weekly totals instead of the room, and the checks below could pass on
    // the wrong row.
    ASSERT_GT(rang, 0u);
    bool rouge = false;
    EXPECT_FALSE(Ecran().TexteCellule(QStringLiteral("Occ1"), rang, rouge).isEmpty()) << "MathsA on Monday";
    EXPECT_FALSE(Ecran().TexteCellule(QStringLiteral("Total"), rang, rouge).isEmpty());
    // The period text of a group is its largest weekly count over its number of rooms, each padded
    // to two characters, hence the spaces in " 3/ 3".
    EXPECT_EQ(Ecran().TexteCellule(QStringLiteral("Total"), RangDe(F.Labo), rouge), QStringLiteral(" 3/ 3"));
}

// Typing a name's first letters finds its row; selecting a row makes its room the current one.
TEST_F(EcransOccupationEssai, LaFrappeTrouveLaSalleEtLaSelectionLaRendCourante)
{
    Ecran().ActualiserListe();
    // Typed in lower case, the letters must still find the room.
    EXPECT_EQ(Ecran().RangDuNomCommencantPar(QStringLiteral("labo 2")), int32_t(RangDe(F.Labo2)));
    // Both 101 and 102 begin with "10"; the first of them in the displayed order is the one found.
    EXPECT_EQ(Ecran().RangDuNomCommencantPar(QStringLiteral("10")), int32_t(RangDe(F.Salle101)));
    // Nothing found gives -1, not the 0 that stands for the totals.
    EXPECT_EQ(Ecran().RangDuNomCommencantPar(QStringLiteral("Z")), -1);

    CliquerSalle(F.Salle102);
    // The selection has moved the cursor of the base itself, which other users of the resource
    // table read.
    EXPECT_EQ(F.Base->XiRessource()->_Courant()->Numero(), F.Salle102);
}

TEST_F(EcransOccupationEssai, LeTitreDitLaGrilleEtCeQuiEstCompte)
{
    test::TTraductionsEssai t;
    // Known words are loaded so that the expected titles do not depend on the program's
    // dictionary. The object is kept in a local variable for the whole test.
    ASSERT_TRUE(t.Charger({{"EcrSalleTauxOccupationTitreTauxOccupation", "Salles"},
                           {"EcrSalleTauxOccupationTouteLaGrille", "grille"},
                           {"EcrSalleTauxOccupationPersonalise", "perso"},
                           {"EcrSalleTauxOccupationNonPlace", "non placés"}}));
    // Both options are turned off so that the first title holds the base words alone.
    Parametres->SetOccupationCompterJoursFeries(false);
    Parametres->SetOccupationCompterCoursNonPlaces(false);
    Ecran().ActualiserListe();
    EXPECT_EQ(Ecran().Titre(), QStringLiteral("Salles - grille"));

    TypeOccupation& places = Parametres->DisponibiliteTauxOccupationSalle;
    // One excluded place is enough for the title to say that the grid is customised instead of
    // whole. The bit is written straight into the settings field, without a setter.
    TMethodesBitSet::IncludeBit(places, 3);
    Parametres->SetOccupationCompterCoursNonPlaces(true);
    Ecran().ActualiserListe();
    EXPECT_EQ(Ecran().Titre(), QStringLiteral("Salles - perso - non placés"));
}

TEST_F(EcransOccupationEssai, LeBoutonValiderRecalculeAnnulerNon)
{
    Ecran().ActualiserListe();
    // Computations are counted rather than compared by content: an identical result computed twice
    // would otherwise go unnoticed.
    const int avant = Ecran().NombreCalculs();
    // The screen on show for the click on its settings button; the dialog then shown modally
    // as the program shows it, the pilot clicking its buttons.
    Ecran().show();
    QApplication::processEvents();
    // The answer to a dialog must be queued before the click that opens it, because that click
    // does not return until the modal dialog is closed.
    test::TPiloteBoites pilote;
    pilote.PuisBoite<TFicheAffichageParametreTauxOccupation>(
        [](TFicheAffichageParametreTauxOccupation& AFiche) { test::CliquerBouton(*AFiche.BtnAnnuler()); });
    test::CliquerBouton(*Ecran().BoutonParametres());
    // Cancel leaves the count unchanged.
    EXPECT_EQ(Ecran().NombreCalculs(), avant);
    pilote.PuisBoite<TFicheAffichageParametreTauxOccupation>(
        [](TFicheAffichageParametreTauxOccupation& AFiche) { test::CliquerBouton(*AFiche.BtnValider()); });
    test::CliquerBouton(*Ecran().BoutonParametres());
    EXPECT_EQ(pilote.NombreBoitesVues(), 2);
    // Two dialogs were seen and a single computation was added, so it comes from Validate.
    EXPECT_EQ(Ecran().NombreCalculs(), avant + 1);
}

TEST_F(EcransOccupationEssai, UnCalculInterrompuLaisseLesListesCachees)
{
    int interruptions = 0;
    Monde().SignalerInterruption = [&] { ++interruptions; };
    // This waiting hook hands the work a progress that asks to stop at the first question, which
    // makes the interruption certain whatever the speed of the machine.
    Monde().Attente = [](const TTravailProgression& ATravail) {
        // Only Interruption matters here; the other methods are empty because the interface
        // requires them.
        struct TToujours : TObjetInterfacable, virtual IProgression
        {
            ORV_INTERFACES(TObjetInterfacable, IProgression)
            bool Interruption() override { return true; }
            void SetChangeTitre(const QString&) override {}
            void SetTexteInfo(const QString&) override {}
            void SetValeur(uint32_t) override {}
            void SetValeurMin(uint32_t) override {}
            void SetValeurMax(uint32_t) override {}
            void Progresser(uint32_t) override {}
            void SetOptions(TSXPatienceOptions) override {}
            TSXPatienceOptions GetOptions() override { return 0; }
            void Afficher() override {}
            void Masquer() override {}
        };
        // The shared pointer keeps the progress alive for the whole of the work, which receives
        // only a bare pointer to it.
        IPtr<TToujours> p = CreerPartage<TToujours>();
        ATravail(p.get());
    };
    Ecran().ActualiserListe();
    EXPECT_TRUE(Ecran().PanelListes()->isHidden());
    // One refresh signals one interruption, however many times the progress was asked.
    EXPECT_EQ(interruptions, 1);

    // Back to the null progress. The hidden lists must come back with the next complete
    // computation, so an interruption leaves no lasting state.
    Monde().Attente = [](const TTravailProgression& ATravail) { ATravail(nullptr); };
    Ecran().ActualiserListe();
    EXPECT_FALSE(Ecran().PanelListes()->isHidden()) << "the next refresh computes again";
}

TEST_F(EcransOccupationEssai, TrierSurTotalGardeLaSelection)
{
    Ecran().ActualiserListe();
    TEMPLATE_ENSEMBLE<uint32_t> voulue;
    // The selection holds relation numbers, not resource numbers. The relation of a room with
    // itself stands for the room alone.
    voulue.Ajouter(F.Base->RequetesRessources()->NumeroRelationRessources(F.Salle102, F.Salle102));
    CliquerSalle(F.Salle102);
    // The selection is checked before the sort, so that a click that selected nothing is not taken
    // for a selection lost by sorting.
    ASSERT_EQ(Ecran().GetSelection().Count(), 1u);
    Ecran().TrierSur(QStringLiteral("Total"));
    EXPECT_EQ(Ecran().GetSelection().Count(), 1u);
    EXPECT_TRUE(Ecran().GetSelection().Contient(*voulue.begin()));
    // By totals: ascending, the room group after the single rooms that are under it.
    int32_t precedent = INT32_MIN;
    // The order is checked on the rows that stand for themselves. The rooms of a group are skipped
    // because they are placed with their group and not by their own total.
    for (uint32_t r = 1; r <= Ecran().NombreLignes(); ++r) {
        const uint32_t ressource = Ecran().RessourceDeRang(r);
        const TypeAffOccupation* l = Modele.Affichage()->GetArticleDeNumeroRessource(ressource);
        if (l->NumeroRessourceMere != ressource)
            continue;
        // The smallest integer as the starting value lets the first row through, even with a total
        // of -1.
        EXPECT_GE(l->TotalRessourceMere, precedent);
        precedent = l->TotalRessourceMere;
    }
}

// What a double-click on a cell opens: the row's courses with their weeks in the cell's week
// or over the period; the weekly total gathers the courses of every row with a value that week.
TEST_F(EcransOccupationEssai, LeDoubleClicOuvreLeDetailDesCoursDeLaCellule)
{
    // The two vectors go together by index: Domaines[i] holds the weeks of Cours[i].
    struct Ouverture
    {
        std::vector<uint32_t> Cours;
        std::vector<TypeDomaine> Domaines;
    };
    std::vector<Ouverture> ouvertures;
    // The hook takes the place of the detail window and records what it would have been given. The
    // two flags are ignored.
    Monde().DetailCours = [&](const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines, bool, bool) {
        ouvertures.push_back({ACours, ADomaines});
    };
    Ecran().ActualiserListe();
    const TypeDomaine semaine1 = test::TBaseEssaiVide::SemainesDe({1});
    const TypeDomaine periode = test::TBaseEssaiVide::Semaines(1, 4);
    struct Cas
    {
        const char* Nom;
        QString Colonne;
        uint32_t Ressource; // 0: the weekly totals
        bool Ouvre;
        // These are the courses that must be found, not the full list; those that must not appear
        // are named apart.
        std::vector<uint32_t> Attendus;
        std::vector<uint32_t> Absents;
        TypeDomaine Semaines;
    };
    // The cases cover a room's week, a room's period, the totals of a week, a room group and the
    // name column. The last opens nothing, so its lists stay empty.
    const std::vector<Cas> cas{
        {"semaine de la salle", "Occ1", F.Salle101, true, {F.MathsA, F.LatinCours, F.Impose}, {F.FrancaisB}, semaine1},
        {"total de la salle", "Total", F.Salle101, true, {F.MathsA, F.LatinCours, F.Impose}, {}, periode},
        {"total de la semaine", "Occ1", 0, true, {F.MathsA, F.FrancaisB, F.LatinCours}, {F.AllemandCours}, semaine1},
        {"semaine du groupe de salles", "Occ1", F.Labo, true, {F.TPLabo}, {F.MathsA}, semaine1},
        {"nom", "Nom", F.Salle101, false, {}, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ouvertures.clear();
        // Rank 0 is given on purpose for the totals; the assertion that follows tells it from the
        // 0 of a resource that was not found.
        const uint32_t rang = c.Ressource == 0 ? 0 : RangDe(c.Ressource);
        ASSERT_TRUE(c.Ressource == 0 || rang > 0);
        // Read afresh in each case, since each opening adds a computation.
        const int calculs = Ecran().NombreCalculs();
        EXPECT_EQ(Ecran().CelluleOuvreDetail(c.Colonne, rang), c.Ouvre);
        // The question and the action must agree: a cell announced as opening the detail has to
        // open it.
        EXPECT_EQ(Ecran().OuvrirDetail(c.Colonne, rang), c.Ouvre);
        if (!c.Ouvre) {
            EXPECT_TRUE(ouvertures.empty());
            continue;
        }
        ASSERT_EQ(ouvertures.size(), 1u);
        EXPECT_EQ(Ecran().NombreCalculs(), calculs + 1) << "the display is computed again after the window";
        const Ouverture& o = ouvertures.front();
        ASSERT_EQ(o.Cours.size(), o.Domaines.size());
        for (uint32_t attendu : c.Attendus) {
            const auto it = std::find(o.Cours.begin(), o.Cours.end(), attendu);
            ASSERT_NE(it, o.Cours.end()) << attendu;
            // The place of the course in the first vector gives its weeks in the second: the
            // single week of the cell, or the four of the period.
            EXPECT_EQ(o.Domaines[size_t(it - o.Cours.begin())], c.Semaines) << attendu;
        }
        for (uint32_t absent : c.Absents)
            EXPECT_EQ(std::find(o.Cours.begin(), o.Cours.end(), absent), o.Cours.end()) << absent;
    }
}

// The double-click reaches the detail through the week list itself.
TEST_F(EcransOccupationEssai, LeDoubleClicSurLaListeDesSemaines)
{
    std::vector<uint32_t> cours;
    Monde().DetailCours = [&](const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>&, bool, bool) {
        cours = ACours;
    };
    // The screen is put inside a real parent window because the double-click goes through the list
    // widget and not through a direct call.
    QWidget parent;
    parent.resize(900, 500);
    Ecran().setGeometry(parent.rect());
    static_cast<TImplFrameAffichage&>(Ecran()).AfficherDansParent(&parent);
    parent.show();
    Ecran().ActualiserListe();
    const uint32_t rang = RangDe(F.Salle101);
    ASSERT_GT(rang, 0u);
    TOzMStringList* liste = Ecran().ListeSemaines()->Liste();
    // Ranks count from 1 and grid rows from 0 with the title rows included: with one fixed row,
    // rank 1 is row 1 + 1 - 1 = 1.
    const QPoint centre = liste->CellRect(0, int32_t(rang) + liste->FixedRows() - 1).center();
    // A user's double-click: a press and release, then the second press the system reports as double.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_NE(std::find(cours.begin(), cours.end(), F.MathsA), cours.end());
    // The screen leaves the parent before that local widget is destroyed. A Qt widget deletes its
    // children, and this screen belongs to the fixture.
    static_cast<TImplFrameAffichage&>(Ecran()).Retirer();
}

// Holiday weeks, room groups and unavailable weeks: their marks, hints and set-out.
TEST_F(EcransOccupationEssai, LesSemainesFerieesIndisponiblesEtLesGroupes)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{"EcrSalleTauxOccupationConventionFerie", "férié"},
                           {"EcrSalleTauxOccupationConventionIndisponible", "indisponible"},
                           {"EcrSalleTauxOccupationHintGroupeSalle", "groupe"}}));
    // Weeks 7 to 10: the holiday covers weeks 8 and 9.
    Parametres->SetDomaineAffichage(test::TBaseEssaiVide::Semaines(7, 10));
    // Holiday weeks are marked "F" only when they are not counted, so the option is set here
    // explicitly.
    Parametres->SetOccupationCompterJoursFeries(false);
    Ecran().ActualiserListe();
    const uint32_t salle = RangDe(F.Salle101);
    bool rouge = false;
    // The second displayed week is week 8, the first of the holiday.
    EXPECT_EQ(Ecran().TexteCellule(QStringLiteral("Occ2"), salle, rouge), QStringLiteral("F"));
    EXPECT_EQ(Ecran().HintCellule(QStringLiteral("Occ2"), salle), QStringLiteral("férié"));
    // At rank 0 the weekly totals carry the same holiday hint as the room's cell, and below they
    // refuse the detail in the same way.
    EXPECT_EQ(Ecran().HintCellule(QStringLiteral("Occ2"), 0), QStringLiteral("férié"));
    EXPECT_FALSE(Ecran().CelluleOuvreDetail(QStringLiteral("Occ2"), salle));
    EXPECT_FALSE(Ecran().CelluleOuvreDetail(QStringLiteral("Occ2"), 0));
    EXPECT_TRUE(Ecran().HintCellule(QStringLiteral("Occ1"), salle).isEmpty()) << "an ordinary cell has no hint";
    // The model gives the number of rooms in use alone; the "/3" checked here comes on top of it
    // in the screen's own cell text.
    const QString groupe = Ecran().TexteCellule(QStringLiteral("Occ1"), RangDe(F.Labo), rouge);
    EXPECT_TRUE(groupe.endsWith(QStringLiteral("/3"))) << groupe.toStdString();
    EXPECT_EQ(Ecran().HintCellule(QStringLiteral("Occ1"), RangDe(F.Labo)), QStringLiteral("groupe"));
    EXPECT_EQ(Ecran().TexteCellule(QStringLiteral("Nom"), RangDe(F.Labo), rouge), QStringLiteral("Labo (3)"));
    EXPECT_TRUE(Ecran().MiseEnForme(QStringLiteral("Nom"), RangDe(F.Labo1)).Italique) << "a room of the group";
    EXPECT_FALSE(Ecran().MiseEnForme(QStringLiteral("Nom"), RangDe(F.Labo)).Italique);
    EXPECT_FALSE(Ecran().MiseEnForme(QStringLiteral("Nom"), salle).Italique);

    // Partial rates with every place excluded: every week of every room is unavailable.
    Parametres->SetOccupationTotale(false);
    // Six days of 20 places make bits 0 to 119, numbered day by day.
    for (uint16_t place = 0; place < 6 * 20; ++place)
        TMethodesBitSet::IncludeBit(Parametres->DisponibiliteTauxOccupationSalle, place);
    // The bits went straight into the field, so the copy to the business layer is made by hand.
    // Without it the computation would still see the earlier grid.
    Parametres->SurChangementCopies(*Parametres);
    Ecran().ActualiserListe();
    // Asked again because the rows have been computed anew.
    const uint32_t salle2 = RangDe(F.Salle101);
    // "I" appears only in partial mode: with the total occupation, a fully excluded week is not
    // marked unavailable.
    EXPECT_EQ(Ecran().TexteCellule(QStringLiteral("Occ1"), salle2, rouge), QStringLiteral("I"));
    EXPECT_TRUE(Ecran().MiseEnForme(QStringLiteral("Occ1"), salle2).Indisponible);
    EXPECT_EQ(Ecran().HintCellule(QStringLiteral("Occ1"), salle2), QStringLiteral("indisponible"));
    EXPECT_FALSE(Ecran().CelluleOuvreDetail(QStringLiteral("Occ1"), salle2));
}

// The names of the classes tab: a class after its deploy button, its TD groups and options
// indented in italics behind their partition's colour; a click on the button folds the class.
TEST_F(EcransOccupationEssai, LesNomsDesClassesEtDeLeursParties)
{
    Onglet = QStringLiteral("CLASSES");
    // Without the parts, classes have no deploy button, as the end of the test shows.
    Parametres->SetAvecComposantes(TypeGenreRessource::Classe, true);
    std::vector<uint32_t> basculees;
    // The hook only records the class and changes nothing in the base; EstDeployee goes on
    // answering true, so the rows stay the same after the click.
    Monde().BasculerDeploiement = [&](uint32_t AClasse) { basculees.push_back(AClasse); };
    Monde().EstDeployee = [](uint32_t) { return true; };
    Ecran().ActualiserListe();
    const uint32_t classe = RangDe(F.Classe6A);
    const uint32_t partie = RangDe(F.TD6AG1);
    ASSERT_GT(classe, 0u);
    ASSERT_GT(partie, 0u);
    const TypeMiseEnFormeSemaine c = Ecran().MiseEnForme(QStringLiteral("Nom"), classe);
    EXPECT_TRUE(c.AvecBouton);
    EXPECT_TRUE(c.Deploye);
    EXPECT_FALSE(c.Italique);
    EXPECT_EQ(c.Retrait, Ecran().Disposition.RetraitClasse);
    // A part differs from its class on three points: no button, italics and a deeper layout offset
    // of its own.
    const TypeMiseEnFormeSemaine p = Ecran().MiseEnForme(QStringLiteral("Nom"), partie);
    EXPECT_FALSE(p.AvecBouton);
    EXPECT_TRUE(p.Italique);
    EXPECT_EQ(p.Retrait, Ecran().Disposition.RetraitPartie);
    TypePartition partition;
    ASSERT_TRUE(F.Base->XiPartition()->TryGet(F.PartitionGroupes6A, partition));
    // The colour of the square is read from the partition, so the test holds if the colours of the
    // base change.
    EXPECT_EQ(p.CouleurCarre, int32_t(partition.CouleurParties));

    const int calculs = Ecran().NombreCalculs();
    // Called on a part, the same method must do nothing: no hook, no computation.
    Ecran().BasculerDeploiement(partie);
    EXPECT_TRUE(basculees.empty()) << "a part has no button";
    Ecran().BasculerDeploiement(RangDe(F.Classe6A));
    EXPECT_EQ(basculees, std::vector<uint32_t>{F.Classe6A});
    // One computation for two calls: the refused one on the part did not count.
    EXPECT_EQ(Ecran().NombreCalculs(), calculs + 1);

    EXPECT_EQ(Ecran().ListeNoms()->LibelleExtraction().Caption(), QStringLiteral("2 / 2 - 4 / 4 - 2 / 2"))
        << "classes, TD groups and options extracted out of those shown";

    // The week list's deploy button hides the parts: no class has a button then.
    ASSERT_TRUE(Ecran().ListeSemaines()->BoutonActive(TBoutonListe::Deploiement));
    Ecran().show();
    QApplication::processEvents();
    // The real button is clicked here, to check the path from the list to the setting, where the
    // lines above called the screen directly.
    test::CliquerBouton(*Ecran().ListeSemaines()->PanelDroite()->Bouton(TBoutonListe::Deploiement));
    EXPECT_FALSE(Parametres->GetAvecComposantes(TypeGenreRessource::Classe));
    EXPECT_FALSE(Ecran().ListeSemaines()->BoutonActive(TBoutonListe::Deploiement));
    EXPECT_EQ(Ecran().NombreCalculs(), calculs + 2) << "computed again";
    EXPECT_FALSE(Ecran().MiseEnForme(QStringLiteral("Nom"), RangDe(F.Classe6A)).AvecBouton);
}

TEST_F(EcransOccupationEssai, LesEnseignantsNOntPasDeBoutonDeDeploiement)
{
    Onglet = QStringLiteral("PROFESSEURS");
    TSXSkinListe* listeOeil = nullptr;
    Monde().CreerBoutonOeil = [&](TSXSkinListe& AListe) {
        listeOeil = &AListe;
        // A null button is a valid answer, which the screen has to accept. The test only notes
        // which list the hook was given.
        return Possede<TBoutonOeil>();
    };
    Ecran().ActualiserListe();
    EXPECT_EQ(listeOeil, Ecran().ListeNoms()) << "the eye of the data filter sits in the names list";
    // The fixture leaves the parts setting alone: on this tab the button itself is absent, not
    // merely inactive.
    EXPECT_FALSE(Ecran().ListeSemaines()->AvecBouton(TBoutonListe::Deploiement));
    EXPECT_GT(RangDe(F.Durand), 0u);
}

// The room list's sort follows the screen while it is open and gets its own column back after.
TEST_F(EcransOccupationEssai, LeTriDeLaListeDesSallesSuitLEcranPuisRevient)
{
    using C = TypeColonneSalle;
    struct Cas
    {
        const char* Nom;
        C Avant;
        const char* ColonneEcran;
        C PendantEcran;
    };
    // The code has no column in the grid, so the screen falls back on the name. The two occupancy
    // columns, period and year, both correspond to its total and stay as they were.
    for (const Cas& c : {Cas{"sur le code", C::ColSalleCode, "Nom", C::ColSalleNomComplet},
                         Cas{"sur l'occupation", C::ColSalleOccPeriode, "Total", C::ColSalleOccPeriode},
                         Cas{"sur l'occupation annuelle", C::ColSalleOccAnnuelle, "Total", C::ColSalleOccAnnuelle}}) {
        SCOPED_TRACE(c.Nom);
        // A reference into the user's settings: the checks below read what the screen has written
        // there, with no need to fetch it again.
        uint8_t& champ = Parametres->TriAffichage.ChampsListeSalle;
        champ = uint8_t(c.Avant);
        Ecran().InitialiserListe();
        EXPECT_EQ(Ecran().ColonneTri(), QLatin1String(c.ColonneEcran));
        EXPECT_EQ(champ, uint8_t(c.PendantEcran));
        Ecran().TrierSur(QStringLiteral("Total"));
        // Either occupancy column is accepted, since the one in use depends on the case the loop
        // is in.
        EXPECT_TRUE(champ == uint8_t(C::ColSalleOccPeriode) || champ == uint8_t(C::ColSalleOccAnnuelle));
        // Weeks are not a sort column: asking for one sends both the screen and the setting back
        // to the name.
        Ecran().TrierSur(QStringLiteral("Occ1"));
        EXPECT_EQ(Ecran().ColonneTri(), QStringLiteral("Nom"));
        EXPECT_EQ(champ, uint8_t(C::ColSalleNomComplet));
        // Closing the list is what gives the borrowed setting back; until then the value in the
        // settings is the screen's.
        Ecran().DesactiverListe();
        EXPECT_EQ(champ, uint8_t(c.Avant)) << "the list's own column is back";
    }
}

// The rooms' grid as a user sees it: names and totals on the left, four weeks of rates, the
// weekly totals under them.
TEST_F(EcransOccupationEssai, LaGrilleDesSalles)
{
    test::TTraductionsEssai t;
    // The words are fixed because they are drawn in the image; another dictionary would change its
    // pixels.
    ASSERT_TRUE(t.Charger({{"EcrSalleTauxOccupationTitreTauxOccupation", "Taux d'occupation des salles"},
                           {"EcrSalleTauxOccupationTouteLaGrille", "toute la grille"},
                           {"EcrSalleTauxOccupationNonPlace", "cours non placés comptabilisés"},
                           {"EcrSalleTauxOccupationTotal", "Total"},
                           {"EcrAffServicesLabelTotaux", "Totaux :"}}));
    QWidget parent;
    // The size belongs to the reference image: changing it here requires a new image.
    parent.resize(900, 500);
    Ecran().setGeometry(parent.rect());
    static_cast<TImplFrameAffichage&>(Ecran()).AfficherDansParent(&parent);
    Ecran().ActualiserListe();
    EXPECT_TRUE(test::ComparerAvecReference(Ecran().grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("grille_occupation_salles")));
    // Taken out of the local parent before that one is destroyed, since the fixture still owns the
    // screen.
    static_cast<TImplFrameAffichage&>(Ecran()).Retirer();
}

// ---- the settings dialog

class ParametreTauxOccupationEssai : public EcransOccupationEssai
{
protected:
    TFicheAffichageParametreTauxOccupation& Dialogue()
    {
        if (!FDialogue) {
            // The same six days of 20 places as the indexes used in these tests: the place of a
            // day is day * 20 + place.
            TDispositionGrillePlacesExclues d;
            d.NombreJours = 6;
            d.PlacesParJour = 20;
            FDialogue = FairePossede<TFicheAffichageParametreTauxOccupation>(
                TContexteParametreTauxOccupation{*Parametres, d});
        }
        return *FDialogue;
    }
    void Glisser(int32_t AC1, int32_t AL1, int32_t AC2, int32_t AL2)
    {
        TGrillePlacesExclues* g = Dialogue().Grille();
        QTest::mousePress(g, Qt::LeftButton, {}, g->RectangleCellule(AC1, AL1).center());
        // The drag needs a move with the left button held. The event built by hand states it
        // explicitly and is sent directly, so it is handled before the release.
        QTest::mouseMove(g, g->RectangleCellule(AC2, AL2).center());
        QMouseEvent deplacement(QEvent::MouseMove, g->RectangleCellule(AC2, AL2).center(),
                                g->mapToGlobal(g->RectangleCellule(AC2, AL2).center()), Qt::NoButton, Qt::LeftButton,
                                Qt::NoModifier);
        QApplication::sendEvent(g, &deplacement);
        QTest::mouseRelease(g, Qt::LeftButton, {}, g->RectangleCellule(AC2, AL2).center());
    }
    void TearDown() override
    {
        // The dialog works on the settings of the base fixture, so it goes before they do.
        FDialogue.reset();
        EcransOccupationEssai::TearDown();
    }

    Possede<TFicheAffichageParametreTauxOccupation> FDialogue;
};

// The grid of the dialog, shown at the dialog's own size: titled by its days and hours, with the
// lime lines of the lunch window when the lunch break concerns the list, else the fuchsia line of
// the half-day.
TEST(GrillePlacesExcluesDessin, TitresEtLignesDeLaGrille)
{
    // Counts the pixels of the exact colour in a strip of two rows on each side of the expected
    // height, cut at the edges of the image. The margin accepts a line drawn just above or below
    // the top of the cell.
    const auto couleurSurLigne = [](const QImage& AImage, int AY, QColor ACouleur) {
        int n = 0;
        for (int y = std::max(0, AY - 2); y <= std::min(AImage.height() - 1, AY + 2); ++y)
            for (int x = 0; x < AImage.width(); ++x)
                n += AImage.pixelColor(x, y) == ACouleur;
        return n;
    };
    struct Cas
    {
        const char* Nom;
        int32_t DebutDP, FinDP;
        bool Vert, Fuchsia;
    };
    // The value -1 means no lunch window. Each case also checks that the line of the other is
    // absent, so that the two are not drawn together.
    const Cas cas[] = {{"fenêtre du déjeuner", 8, 11, true, false}, {"demi-journée", -1, -1, false, true}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Nom);
        TDispositionGrillePlacesExclues d;
        d.NombreJours = 5;
        d.PlacesParJour = 20;
        d.PlaceDemiJournee = 10;
        d.PremierePlaceDemiPension = k.DebutDP;
        d.DernierePlaceDemiPension = k.FinDP;
        d.TitresJours = {QStringLiteral("Lun."), QStringLiteral("Mar."), QStringLiteral("Mer."), QStringLiteral("Jeu."),
                         QStringLiteral("Ven.")};
        // Two places an hour from 8: place 0 is titled 8h00 and place 10 is 13h00, while odd
        // places stay untitled.
        for (int h = 0; h < 20; ++h)
            d.TitresHeures << (h % 2 == 0 ? QStringLiteral("%1h00").arg(8 + h / 2) : QString());
        TGrillePlacesExclues grille(d, TypeOccupation{});
        // Twenty rows of 18 pixels under the title band, with no window around the grid: grab
        // paints the widget without showing it.
        grille.resize(400, 20 * 18 + d.HauteurTitreColonnes);
        const QImage image = grille.grab().toImage();
        // Places 8 and 10 are the start of the lunch window and the half-day set above; the two
        // must change together with them.
        const int hautDP = grille.RectangleCellule(0, 8).top();
        const int hautMidi = grille.RectangleCellule(0, 10).top();
        EXPECT_EQ(couleurSurLigne(image, hautDP, QColor(0x00, 0xFF, 0x00)) > 0, k.Vert);
        EXPECT_EQ(couleurSurLigne(image, hautMidi, QColor(Qt::magenta)) > 0, k.Fuchsia);
        // Dark text in the title band over the days and in the hours' column.
        int titres = 0, heures = 0;
        // Text is recognised by its dark pixels, which avoids depending on a font or on an exact
        // image. The two loops look at separate bands, so one title cannot make up for the other.
        for (int y = 0; y < d.HauteurTitreColonnes; ++y)
            for (int x = d.LargeurTitreLignes; x < image.width(); ++x)
                titres += image.pixelColor(x, y).lightness() < 100;
        for (int y = d.HauteurTitreColonnes; y < image.height(); ++y)
            for (int x = 0; x < d.LargeurTitreLignes; ++x)
                heures += image.pixelColor(x, y).lightness() < 100;
        EXPECT_GT(titres, 0);
        EXPECT_GT(heures, 0);
    }
}

TEST_F(ParametreTauxOccupationEssai, LaDureeBruteDesactiveLesDenominateurs)
{
    // On show for the clicks on its radios.
    Dialogue().show();
    QApplication::processEvents();
    // A raw duration is shown without any capacity, so the choice between total and partial has no
    // effect and its two radios are disabled.
    test::CocherCase(*Dialogue().RadioBtnOccupationDureeBrute(), true);
    EXPECT_TRUE(Parametres->OccupationDureeBrute());
    EXPECT_FALSE(Dialogue().RadioBtnOccupationTotale()->isEnabled());
    EXPECT_FALSE(Dialogue().RadioBtnOccupationPartielle()->isEnabled());
    // Both ways out of the raw duration are tried. The second starts from the first and not from
    // the raw duration, so it checks that the radios stay enabled.
    for (TSXSkinRadioButton* r : {Dialogue().RadioBtnTauxOccup(), Dialogue().RadioBtnVolHoraire()}) {
        test::CocherCase(*r, true);
        EXPECT_FALSE(Parametres->OccupationDureeBrute());
        EXPECT_TRUE(Dialogue().RadioBtnOccupationTotale()->isEnabled());
        EXPECT_TRUE(Dialogue().RadioBtnOccupationPartielle()->isEnabled());
    }
    // The hourly volume was ticked last; it is the mode where both settings are false.
    EXPECT_FALSE(Parametres->OccupationAffichageEnTaux()) << "volume: neither rate nor raw duration";
}

TEST_F(ParametreTauxOccupationEssai, AnnulerRemetLeModeMaisGardeLesCases)
{
    // The starting mode is set explicitly so that the return to it can be told from a default
    // value.
    Parametres->SetOccupationAffichageEnTaux(true);
    Parametres->SetOccupationTotale(true);
    // The box is flipped from its current value, whatever the default, so that it really changes.
    const bool extrait = Parametres->OccupationCompterCoursExtrait();
    // Shown modally as the program shows it: the partial occupation is chosen before the raw
    // duration, which disables it, then the box, a drag on the grid and Annuler.
    test::TPiloteBoites pilote;
    pilote.PuisBoite<TFicheAffichageParametreTauxOccupation>([&](TFicheAffichageParametreTauxOccupation& AFiche) {
        test::CocherCase(*AFiche.RadioBtnOccupationPartielle(), true);
        test::CocherCase(*AFiche.RadioBtnOccupationDureeBrute(), true);
        test::CocherCase(*AFiche.CheckBoxOccupationCoursExtrait(), !extrait);
        // Glisser goes through Dialogue(), which is the dialog already open here: the drag acts on
        // the grid the user would see.
        Glisser(0, 0, 0, 1);
        test::CliquerBouton(*AFiche.BtnAnnuler());
    });
    // Blocks until the pilot has clicked Annuler, so the checks that follow read the final state.
    Dialogue().Afficher();
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_FALSE(Dialogue().Valide());
    EXPECT_TRUE(Parametres->OccupationAffichageEnTaux());
    EXPECT_FALSE(Parametres->OccupationDureeBrute());
    EXPECT_TRUE(Parametres->OccupationTotale());
    EXPECT_EQ(Parametres->OccupationCompterCoursExtrait(), !extrait) << "the box keeps its new value";
    // Bit 0 is the first place of the first day, covered by the drag. The grid works on its own
    // copy until validation, unlike the box, which writes at once.
    EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(Parametres->DisponibiliteTauxOccupationSalle, 0)) << "grid dropped";
}

TEST_F(ParametreTauxOccupationEssai, GlisserExclutOuInclutLeRectangle)
{
    // From a free cell: the rectangle of days 0-1 and places 2-4 is excluded.
    Glisser(0, 2, 1, 4);
    TGrillePlacesExclues* g = Dialogue().Grille();
    // Bits 2 to 4 for the first day and 22 to 24 for the second.
    for (uint32_t jour : {0u, 1u})
        for (uint32_t place = 2; place <= 4; ++place)
            EXPECT_TRUE(g->EstExclue(jour * 20 + place)) << jour << " " << place;
    // Place 5 lies just under the rectangle and bit 42 just to its right, which checks both of its
    // edges.
    EXPECT_FALSE(g->EstExclue(5));
    EXPECT_FALSE(g->EstExclue(2 * 20 + 2));
    // From an excluded cell: the rectangle is included back, whatever it held.
    Glisser(1, 3, 2, 3);
    // The cell where the drag starts decides for all: 23 was excluded, so 23 and 43 end up
    // included, although 43 was already free. Cell 22, outside the drag, stays excluded.
    EXPECT_FALSE(g->EstExclue(20 + 3));
    EXPECT_FALSE(g->EstExclue(2 * 20 + 3));
    EXPECT_TRUE(g->EstExclue(20 + 2));

    test::TPiloteBoites pilote;
    // The drags above were made before the dialog was shown modally; validating must still keep
    // them.
    pilote.PuisBoite<TFicheAffichageParametreTauxOccupation>(
        [](TFicheAffichageParametreTauxOccupation& AFiche) { test::CliquerBouton(*AFiche.BtnValider()); });
    Dialogue().Afficher();
    EXPECT_EQ(pilote.NombreBoitesVues(), 1);
    EXPECT_TRUE(Dialogue().Valide());
    // The counterpart of the cancel test: the grid reaches the settings on validation, then the
    // business layer through the copy hook.
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(Parametres->DisponibiliteTauxOccupationSalle, 2));
    EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(ParametresOccupation(*F.Base).FDisponibiliteTauxOccupationSalle, 2))
        << "the business layer's copy follows";
}

// ---- the occupancy by subject

class OccupationMatiereEcranEssai : public EcransOccupationEssai
{
protected:
    TFicheAffichageOccupationMatiere& Matieres()
    {
        if (!FMatieres) {
            // The selection is read through a lambda at each use, so a test changes it by
            // assigning Selection and refreshing.
            FMondeMatiere.emplace(TMondeOccupationMatiere{*F.Base, *Parametres, [this] { return Selection; }, {}, {}, {}, {}, {}, {}, {}, {}, {}});
            // Made without a Qt owner: the test frees it.
            FMatieres.reset(TImplFrameAffichage::Construire<TFicheAffichageOccupationMatiere>(nullptr, *FMondeMatiere));
            FMatieres->resize(900, 500);
        }
        return *FMatieres;
    }
    void TearDown() override
    {
        // The subject screen is freed first, because it was built on the base and settings that
        // the parent fixture holds.
        FMatieres.reset();
        EcransOccupationEssai::TearDown();
    }

    std::vector<uint32_t> Selection;
    std::optional<TMondeOccupationMatiere> FMondeMatiere;
    Possede<TFicheAffichageOccupationMatiere> FMatieres;
};

TEST_F(OccupationMatiereEcranEssai, SansSelectionSeulLeMessageSeMontre)
{
    Matieres().Actualiser();
    EXPECT_FALSE(Matieres().MessageAucuneSelection()->isHidden());
    EXPECT_TRUE(Matieres().PanelListes()->isHidden());
    // An empty selection stops before the computation, not merely before the display.
    EXPECT_EQ(Matieres().NombreCalculs(), 0);

    // The selection is made of relation numbers; the class related to itself stands for the class.
    Selection = {F.Base->RequetesRessources()->NumeroRelationRessources(F.Classe6A, F.Classe6A)};
    Matieres().Actualiser();
    EXPECT_TRUE(Matieres().MessageAucuneSelection()->isHidden());
    EXPECT_FALSE(Matieres().PanelListes()->isHidden());
    EXPECT_GT(Matieres().NombreLignes(), 0u);
    bool rouge = false;
    // As in the room grid, rank 0 addresses the totals.
    EXPECT_FALSE(Matieres().TexteCellule(QStringLiteral("TotalGeneral"), 0, rouge).isEmpty());
    EXPECT_EQ(Matieres().ListeVolume()->Liste()->ColCount(), 4) << "one column a displayed week";
    EXPECT_FALSE(Matieres().PanelMois()->isHidden()) << "the month band over the weeks";
    EXPECT_EQ(Matieres().PanelMois()->LargeurBande(), 4 * 45);
}

// The computation runs inside the program's waiting box, captioned with its text; with nothing
// selected there is nothing to compute and no box.
TEST_F(OccupationMatiereEcranEssai, LeCalculSeFaitSousLaBoiteDAttente)
{
    QStringList legendes;
    uint32_t lignesDansLaBoite = 0;
    // Called for its effect: it creates FMondeMatiere, which is empty until then and could not
    // receive a hook.
    Matieres();
    // The hook has to run the work itself. Reading the row count just after the work, still inside
    // the hook, shows that the rows do not come from a computation made outside the box.
    FMondeMatiere->Attente = [&](const QString& ALegende, const std::function<void()>& ATravail) {
        legendes << ALegende;
        ATravail();
        lignesDansLaBoite = Matieres().NombreLignes();
    };
    Matieres().Actualiser();
    EXPECT_TRUE(legendes.isEmpty());

    Selection = {F.Base->RequetesRessources()->NumeroRelationRessources(F.Classe6A, F.Classe6A)};
    Matieres().Actualiser();
    // The caption is looked up here with a fallback text, so the check holds with or without a
    // loaded dictionary.
    EXPECT_EQ(legendes, QStringList{TxtOuDefaut(u"SupConstCalculDesOccupationMatiereEnCours",
                                                QStringLiteral("Calcul des occupations par matière en cours..."))});
    EXPECT_GT(lignesDansLaBoite, 0u) << "the rows are computed inside the box";
    EXPECT_EQ(Matieres().NombreLignes(), lignesDansLaBoite);
    EXPECT_FALSE(Matieres().PanelListes()->isHidden());
}

// The frame asks for the width of the main window's width class and leaves the rest to the
// promotions list beside it, which would otherwise get no width at all.
TEST_F(OccupationMatiereEcranEssai, LaLargeurDemandeeLaisseSaPlaceALaListe)
{
    for (const auto& [classe, largeur] : {std::pair{1, 400}, std::pair{4, 850}, std::pair{7, 1300}}) {
        // The starting width of 1270 must be replaced and not taken as a limit: the last case asks
        // for 1300, which is more.
        QPoint taille(1270, 900);
        // The class lies in the low bits beside 0x0500, so the screen has to separate it before
        // choosing a width.
        Matieres().CalculerTailleNecessaire(uint16_t(0x0500 | classe), taille);
        EXPECT_EQ(taille.x(), largeur) << "width class " << classe;
    }
}

TEST_F(OccupationMatiereEcranEssai, AnnulerLesParametresLaisseLAffichage)
{
    Selection = {F.Base->RequetesRessources()->NumeroRelationRessources(F.Classe6A, F.Classe6A)};
    Matieres().Actualiser();
    const bool nonPlaces = Parametres->OccupationMatiereCompterCoursNonPlaces();
    // The screen on show for the click on its settings button; the dialog then shown modally
    // as the program shows it, the pilot ticking its box and clicking.
    Matieres().show();
    QApplication::processEvents();
    test::TPiloteBoites pilote;
    // The box is flipped rather than set, so there is a change to cancel whatever value the
    // settings start with.
    pilote.PuisBoite<TFicheParametreOccupationMatiere>([](TFicheParametreOccupationMatiere& AFiche) {
        test::CocherCase(*AFiche.CheckBoxOccupationCoursNonPlaces(), !AFiche.CheckBoxOccupationCoursNonPlaces()->Checked());
        test::CliquerBouton(*AFiche.BtnAnnuler());
    });
    test::CliquerBouton(*Matieres().BoutonParametres());
    // The count still stands at the first refresh, so closing the dialog by Cancel started
    // nothing.
    EXPECT_EQ(Matieres().NombreCalculs(), 1);
    EXPECT_EQ(Parametres->OccupationMatiereCompterCoursNonPlaces(), nonPlaces) << "cancel writes nothing";
    // The same change is made again, because the dialog opens on the unchanged setting; this time
    // it is validated, and must be both written and computed.
    pilote.PuisBoite<TFicheParametreOccupationMatiere>([](TFicheParametreOccupationMatiere& AFiche) {
        test::CocherCase(*AFiche.CheckBoxOccupationCoursNonPlaces(), !AFiche.CheckBoxOccupationCoursNonPlaces()->Checked());
        test::CliquerBouton(*AFiche.BtnValider());
    });
    test::CliquerBouton(*Matieres().BoutonParametres());
    EXPECT_EQ(pilote.NombreBoitesVues(), 2);
    EXPECT_EQ(Matieres().NombreCalculs(), 2);
    EXPECT_EQ(Parametres->OccupationMatiereCompterCoursNonPlaces(), !nonPlaces);
}

TEST_F(OccupationMatiereEcranEssai, LeTitreNommeLaClasseOuCompteLaSelection)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{"SupAffCoursDeRessourceEtSesParties", "et ses parties"},
                           {"SupConstOccupationMatiere", "Occupation par matière"}}));
    TRequetesRessources* requetes = F.Base->RequetesRessources();
    const uint32_t classe6A = requetes->NumeroRelationRessources(F.Classe6A, F.Classe6A);
    const uint32_t classe6B = requetes->NumeroRelationRessources(F.Classe6B, F.Classe6B);
    bool deployee = false;
    // Set before the first use: the world is copied into the screen's making.
    Matieres();
    // The lambda reads the local variable, so setting deployee to true below changes its answer
    // without replacing the hook.
    FMondeMatiere->EstDeployee = [&](uint32_t) { return deployee; };
    FMondeMatiere->NomRessource = [](uint32_t) { return QStringLiteral("Sixième"); };

    Selection = {classe6A};
    Matieres().Actualiser();
    EXPECT_EQ(Matieres().Titre(), QStringLiteral("Sixième et ses parties - Occupation par matière")) << "folded";
    deployee = true;
    Matieres().Actualiser();
    EXPECT_EQ(Matieres().Titre(), QStringLiteral("Sixième - Occupation par matière")) << "deployed";
    Selection = {classe6A, classe6B};
    Matieres().Actualiser();
    // With several classes selected the title gives their number instead of a name, although the
    // name hook is still set.
    EXPECT_TRUE(Matieres().Titre().startsWith(QStringLiteral("2 "))) << Matieres().Titre().toStdString();
    EXPECT_TRUE(Matieres().Titre().endsWith(QStringLiteral(" - Occupation par matière")));
}

// What a double-click opens: the row's courses in the week or over the period, every row's for
// the totals, each over the weeks the first selected class (with its parts, folded) takes it.
TEST_F(OccupationMatiereEcranEssai, LeDoubleClicOuvreLeDetailDesCours)
{
    Selection = {F.Base->RequetesRessources()->NumeroRelationRessources(F.Classe6A, F.Classe6A)};
    std::vector<uint32_t> cours;
    std::vector<TypeDomaine> domaines;
    Matieres();
    // Each opening overwrites both vectors, so they describe the last one only.
    FMondeMatiere->DetailCours = [&](const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines, bool,
                                     bool) {
        cours = ACours;
        domaines = ADomaines;
    };
    Matieres().Actualiser();
    ASSERT_GT(Matieres().NombreLignes(), 0u);
    // The row that counts MathsA.
    uint32_t rang = 0;
    // Finds the row by opening the detail of each in turn. OuvrirDetail has to come first in the
    // condition, since it fills the list that find then searches; the loop stops at the first row
    // with the course.
    for (uint32_t r = 1; r <= Matieres().NombreLignes() && rang == 0; ++r)
        if (Matieres().OuvrirDetail(QStringLiteral("TotalPrMat"), r)
            && std::find(cours.begin(), cours.end(), F.MathsA) != cours.end())
            rang = r;
    ASSERT_GT(rang, 0u);

    struct Cas
    {
        const char* Nom;
        QString Colonne;
        uint32_t Rang;
        bool Ouvre;
        TypeDomaine Semaines;
    };
    // Unlike the room grid, the weekly totals have column names of their own: TotalHebdo2 is the
    // second week, and rank 0 goes with it.
    const std::vector<Cas> cas{
        {"semaine", "Occ1", rang, true, test::TBaseEssaiVide::SemainesDe({1})},
        {"total de la matière", "TotalPrMat", rang, true, test::TBaseEssaiVide::Semaines(1, 4)},
        {"total de la semaine", "TotalHebdo2", 0, true, test::TBaseEssaiVide::SemainesDe({2})},
        {"total général", "TotalGeneral", 0, true, test::TBaseEssaiVide::Semaines(1, 4)},
        {"nom de la matière", "Matiere", rang, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Emptied in each case, so that courses left by the search above or by the previous case
        // cannot satisfy the checks.
        cours.clear();
        domaines.clear();
        EXPECT_EQ(Matieres().CelluleOuvreDetail(c.Colonne, c.Rang), c.Ouvre);
        EXPECT_EQ(Matieres().OuvrirDetail(c.Colonne, c.Rang), c.Ouvre);
        if (!c.Ouvre) {
            EXPECT_TRUE(cours.empty());
            continue;
        }
        ASSERT_EQ(cours.size(), domaines.size());
        const auto it = std::find(cours.begin(), cours.end(), F.MathsA);
        ASSERT_NE(it, cours.end());
        EXPECT_EQ(domaines[size_t(it - cours.begin())], c.Semaines);
        EXPECT_FALSE(Matieres().HintCellule(c.Colonne, c.Rang).isEmpty()) << "a duration as hint";
    }
}

// The subjects of class 6A as a user sees them: names with their colour mark, bold totals, the
// weeks' minutes, the weekly totals and the grand total.
// Each list's paint is framed by a save and a restore of the program's current articles.
TEST_F(OccupationMatiereEcranEssai, UnePeintureSauveEtRestaureLesArticlesCourants)
{
    Selection = {F.Base->RequetesRessources()->NumeroRelationRessources(F.Classe6A, F.Classe6A)};
    Matieres();
    int sauvegardes = 0, restaurations = 0;
    // The hooks only count here: the test is about their pairing, not about the cursor's position.
    FMondeMatiere->SauverArticlesCourants = [&] { ++sauvegardes; };
    FMondeMatiere->RestaurerArticlesCourants = [&] { ++restaurations; };
    QWidget parent;
    parent.resize(700, 300);
    Matieres().setGeometry(parent.rect());
    static_cast<TImplFrameAffichage&>(Matieres()).AfficherDansParent(&parent);
    Matieres().Actualiser();
    ASSERT_GT(Matieres().NombreLignes(), 0u);
    // Reset after the refresh, so that only the saves and restores of the paint below are
    // compared.
    sauvegardes = restaurations = 0;
    (void)Matieres().grab();
    EXPECT_GT(sauvegardes, 0);
    EXPECT_EQ(restaurations, sauvegardes);
    static_cast<TImplFrameAffichage&>(Matieres()).Retirer();
    // The hooks refer to local counters, so they are removed before those disappear; the screen
    // itself lives until TearDown.
    FMondeMatiere->SauverArticlesCourants = {};
    FMondeMatiere->RestaurerArticlesCourants = {};
}

TEST_F(OccupationMatiereEcranEssai, LaGrilleDesMatieres)
{
    test::TTraductionsEssai t;
    ASSERT_TRUE(t.Charger({{"SupConstMatieres1", "Matières"},
                           {"SupConstTotal1", "Total"},
                           {"SupConstOccupationMatiere", "Occupation par matière"},
                           {"SupAffCoursDeRessourceEtSesParties", "et ses parties"},
                           {"EcrAffServicesLabelTotaux", "Totaux :"}}));
    Selection = {F.Base->RequetesRessources()->NumeroRelationRessources(F.Classe6A, F.Classe6A)};
    // A subject of its own for the TD group's course, so that two rows show.
    const uint32_t physique = F.Matiere(QStringLiteral("Physique"));
    // The course is copied, changed, then written back through ModifierArticle; changing the copy
    // alone would leave the base as it was. It is done before the refresh, so that the computation
    // sees two subjects.
    TypeCours tp = F.Base->XiCours()->Get(F.TPLabo);
    tp.NumeroMatiere = physique;
    F.Base->XiCours()->ModifierArticle(F.TPLabo, tp);
    QWidget parent;
    parent.resize(700, 300);
    // As with the rooms, the image is compared at this size, so the geometry is part of the
    // reference.
    Matieres().setGeometry(parent.rect());
    static_cast<TImplFrameAffichage&>(Matieres()).AfficherDansParent(&parent);
    Matieres().Actualiser();
    EXPECT_TRUE(test::ComparerAvecReference(Matieres().grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("grille_occupation_matieres")));
    static_cast<TImplFrameAffichage&>(Matieres()).Retirer();
}

} // namespace
} // namespace orv
