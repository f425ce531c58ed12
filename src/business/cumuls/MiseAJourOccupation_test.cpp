#include "business/cumuls/MiseAJourOccupation.h"

#include "business/cumuls/Module.h"
#include "business/cumuls/ParametresOccupation.h"
#include "business/cumuls/TauxOccupation.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/DialoguesEssai.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/PatienceEnregistreeEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

namespace orv {
namespace {

using E = TypeEtatCours;
using P = TypeParenteCours;

// Grid of the test base: 2 places an hour. Durand has a course of 2 hours every week.
class MiseAJourOccupationEssai : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_cumuls(); }
    void SetUp() override
    {
        Durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        Maths = CoursDe(Durand, P::CoursSimple, E::Pose, 0, 4, DomainePlein);
    }

    TBaseXiOV& B() { return *F.Base; }
    uint32_t CoursDe(uint32_t ARessource, P AParente, E AEtat, uint32_t APlace, uint32_t ADuree,
                     const TypeDomaine& ASemaines)
    {
        const uint32_t c = F.Cours(AParente, AEtat, APlace, ADuree, ASemaines);
        F.RelationCours(c, ARessource, ASemaines);
        return c;
    }
    void ModifierCours(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = B().XiCours()->Get(ACours);
        AChangement(c);
        B().XiCours()->ModifierCS(ACours, c);
    }
    uint32_t Ponderation(uint32_t AValeur)
    {
        TypePonderation p;
        B().XiPonderation()->InitialiserArticle(p);
        p.Valeur = AValeur;
        return B().XiPonderation()->CreerCS(p);
    }
    TypeRessource Lire(uint32_t ARessource) { return B().XiRessource()->Get(ARessource); }
    void Recalculer(uint32_t ARessource)
    {
        MarquerRessource(B(), ARessource);
        MettreAJourRessourceSiMarquee(B(), ARessource);
    }
    std::vector<uint32_t> Marquees()
    {
        return TableauIndicesVersCardinaux(MiseAJourOccupations(B()).Ressources);
    }

    test::TBaseEssaiVide F;
    uint32_t Durand = 0, Maths = 0;
};

TEST_F(MiseAJourOccupationEssai, UneRessourceMarqueeDeuxFoisEstRecalculeeUneFois)
{
    MarquerRessource(B(), Durand);
    MarquerRessource(B(), Durand);
    EXPECT_EQ(Marquees(), std::vector<uint32_t>{Durand});
    MettreAJourRessourceSiMarquee(B(), Durand);
    EXPECT_TRUE(Marquees().empty());
    EXPECT_EQ(Lire(Durand).TauxOccupation1, 52 * 120);

    // No longer marked: a change of its courses shows only once it is marked again.
    ModifierCours(Maths, [](TypeCours& c) { c.Duree = 2; });
    MettreAJourRessourceSiMarquee(B(), Durand);
    EXPECT_EQ(Lire(Durand).TauxOccupation1, 52 * 120);
    Recalculer(Durand);
    EXPECT_EQ(Lire(Durand).TauxOccupation1, 52 * 60);
}

TEST_F(MiseAJourOccupationEssai, LeMarquageAjouteLaMereEtLesRessourcesDesCours)
{
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    const uint32_t g1 = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
    F.Relier(classe, g1);
    F.Partition(classe, QStringLiteral("Groupes"), {g1});
    MarquerRessources(B(), {g1});
    std::vector<uint32_t> attendu{classe, g1};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Marquees(), attendu);

    ViderRessourcesAMettreAJour(B());
    EXPECT_TRUE(Marquees().empty());
    MarquerToutesLesRessources(B());
    EXPECT_EQ(Marquees().size(), B().XiRessource()->NombreArticles());

    // The processing of every marked resource empties the set, the last first.
    MettreAJourRessourcesMarquees(B(), MiseAJourOccupations(B()), {});
    EXPECT_TRUE(Marquees().empty());
    EXPECT_EQ(Lire(Durand).TauxOccupation1, 52 * 120);
    EXPECT_EQ(B().XiRessource()->_Courant()->Numero(), 0u) << "the cursor is put back";
}

TEST_F(MiseAJourOccupationEssai, LesCoursComptesSontLesFilsStockesPlacesOuSelonLeReglage)
{
    const uint32_t pere = CoursDe(Durand, P::CoursPere, E::Pose, 20, 2, DomainePlein);
    CoursDe(Durand, P::CoursFils, E::Pose, 20, 2, test::TBaseEssaiVide::Semaines(1, 26));
    CoursDe(Durand, P::CoursFils, E::Pose, 40, 2, test::TBaseEssaiVide::Semaines(27, 52));
    (void)pere;
    const uint32_t local = CoursDe(Durand, P::CoursSimple, E::Pose, 60, 2, DomainePlein);
    ModifierCours(local, [](TypeCours& c) { c.Persistance = TypePersistance::epLocale; });
    const uint32_t aPoser = CoursDe(Durand, P::CoursSimple, E::APoser, 0, 2, test::TBaseEssaiVide::Semaines(1, 10));

    ParametresOccupation(B()).FOccupationCompterCoursNonPlaces = false;
    ParametresOccupation(B()).FDomaineAffichage = test::TBaseEssaiVide::Semaines(1, 10);
    Recalculer(Durand);
    TypeRessource r = Lire(Durand);
    EXPECT_EQ(r.TauxOccupation1, 52 * 120 + 52 * 60) << "the children, not their parent nor the local course";
    EXPECT_EQ(r.TauxOccupation2, 10 * 120 + 10 * 60);
    EXPECT_EQ(r.OccupationPondere1, r.TauxOccupation1) << "the unplaced course adds nothing weighted either";

    ParametresOccupation(B()).FOccupationCompterCoursNonPlaces = true;
    Recalculer(Durand);
    EXPECT_EQ(Lire(Durand).TauxOccupation1, 52 * 120 + 52 * 60 + 10 * 60);
    (void)aPoser;
}

TEST_F(MiseAJourOccupationEssai, LaPonderationDUnProfesseur)
{
    const uint32_t uneEtDemie = Ponderation(54000);
    ModifierCours(Maths, [&](TypeCours& c) { c.NumeroPonderation = uneEtDemie; });
    Recalculer(Durand);
    TypeRessource r = Lire(Durand);
    EXPECT_EQ(r.TauxOccupation1, 52 * 120);
    EXPECT_EQ(r.OccupationPondere1, 52 * 180);
    EXPECT_EQ(r.OccupationPondere2, 52 * 180);
    EXPECT_EQ(TexteEcartOccupationPonderee(B(), Durand, false, false, QString()), QStringLiteral("52h00"));
    EXPECT_EQ(TexteOccupationPonderee(B(), Durand, false, false, QString()), QStringLiteral("156h00"));

    ModifierCours(Maths, [&](TypeCours& c) { c.NumeroPonderation = B().XiPonderation()->FNumeroArticleDefaut; });
    MarquerRessource(B(), Durand);
    EXPECT_EQ(TexteEcartOccupationPonderee(B(), Durand, false, false, QString()), QString())
        << "every course at a coefficient of 1";

    // A class is not weighted.
    const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    F.RelationCours(Maths, classe, DomainePlein);
    Recalculer(classe);
    EXPECT_EQ(Lire(classe).TauxOccupation1, 52 * 120);
    EXPECT_EQ(Lire(classe).OccupationPondere1, 0);
}

TEST_F(MiseAJourOccupationEssai, UnGroupeDeSallesRecoitSesPics)
{
    const uint32_t labo = F.Salle(QStringLiteral("Labo"), 3);
    const uint32_t labo1 = F.Salle(QStringLiteral("Labo 1"));
    const uint32_t labo2 = F.Salle(QStringLiteral("Labo 2"));
    F.Relier(labo, labo1);
    F.Relier(labo, labo2);
    F.RelationCours(Maths, labo1, DomainePlein);
    CoursDe(labo2, P::CoursSimple, E::Pose, 1, 2, test::TBaseEssaiVide::Semaines(20, 20));
    TypeRessource r = Lire(labo);
    r.OccupationPondere1 = 77;
    B().XiRessource()->ModifierCS(labo, r);
    ParametresOccupation(B()).FDomaineAffichage = test::TBaseEssaiVide::Semaines(1, 10);

    MarquerRessourceEtMere(B(), labo2);
    EXPECT_TRUE(std::find(Marquees().begin(), Marquees().end(), labo) != Marquees().end()) << "its room group";
    Recalculer(labo);
    r = Lire(labo);
    EXPECT_EQ(r.TauxOccupation1, 2);
    EXPECT_EQ(r.TauxOccupation2, 1);
    EXPECT_EQ(r.OccupationPondere1, 77) << "the weighted fields keep their values";
}

// What a room group's occupancy reads, in the lists and the exports (the rate, the volume and the
// duration, over the year and over the weeks shown): the most of its rooms in use at once, "%2d",
// whatever the kind; a single room reads its rate and times. A group of three rooms whose courses
// never meet, as the rooms "Labo" of the school-size base, reads " 1" in every column.
TEST_F(MiseAJourOccupationEssai, UnGroupeDeSallesSeLitEnSallesOccupeesALaFois)
{
    const uint32_t labo = F.Salle(QStringLiteral("Labo 00000"), 3);
    for (int32_t k = 1; k <= 3; ++k)
        F.Relier(labo, F.Salle(QStringLiteral("Labo 00000 - %1").arg(k)));
    const uint32_t salle = F.Salle(QStringLiteral("Salle 00000"));
    const TypeDomaine annee = test::TBaseEssaiVide::Semaines(1, 52);
    ParametresOccupation(B()).FDomaineAffichage = test::TBaseEssaiVide::Semaines(1, 10);
    // Two courses on the group at two places, one on the single room: one hour every week.
    CoursDe(labo, P::CoursSimple, E::Pose, 0, 2, annee);
    CoursDe(labo, P::CoursSimple, E::Pose, 4, 2, annee);
    CoursDe(salle, P::CoursSimple, E::Pose, 0, 2, annee);
    const auto textes = [&](uint32_t ARessource) {
        Recalculer(ARessource);
        const TypeRessource r = Lire(ARessource);
        QStringList t;
        for (const auto& [valeur, semaines] :
             {std::pair{r.TauxOccupation1, DomainePlein}, std::pair{r.TauxOccupation2, ParametresOccupation(B()).FDomaineAffichage}})
            for (const int32_t mode : {ModeTaux, ModeValeurSurDisponible, ModeTaux + 1})
                t << FormaterValeurPonderee(B(), ARessource, valeur, semaines, QStringLiteral("h"), false, false, mode);
        return t;
    };
    EXPECT_EQ(textes(labo), QStringList(6, QStringLiteral(" 1"))) << "one room of three at most";
    const QStringList simple = textes(salle);
    ASSERT_EQ(simple.size(), 6);
    EXPECT_TRUE(simple[0].endsWith(QStringLiteral(" %"))) << simple[0].toStdString();
    EXPECT_TRUE(simple[1].startsWith(QStringLiteral("52h00/"))) << simple[1].toStdString();
    EXPECT_EQ(simple[2], QStringLiteral("52h00"));
    EXPECT_EQ(simple[5], QStringLiteral("10h00"));
    // A third course meeting the first: two rooms in use at once.
    CoursDe(labo, P::CoursSimple, E::Pose, 1, 2, test::TBaseEssaiVide::Semaines(3, 3));
    const QStringList deux = textes(labo);
    EXPECT_EQ(deux.mid(0, 3), QStringList(3, QStringLiteral(" 2")));
    EXPECT_EQ(deux.mid(3, 3), QStringList(3, QStringLiteral(" 2"))) << "week 3 is shown";
}

TEST_F(MiseAJourOccupationEssai, UnNumeroQuiNeDesigneRienEstRetireSansCalcul)
{
    int appels = 0;
    static int* compteur = nullptr;
    compteur = &appels;
    TypeEnregistrementMiseAJour e;
    e.Traitement = [](TBaseXiOV&) { ++*compteur; };
    AjouterDansTableauIndices(99999, e.Ressources);
    AjouterDansTableauIndices(Durand, e.Ressources);
    MettreAJourRessourcesMarquees(B(), e, {});
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(e.Ressources.NombreElements, 0u);
}

// The marked resources are processed inside the caller's box, titled with the record's name,
// which ends with the work even when a processing raises; the update opens no box of the
// application's.
TEST_F(MiseAJourOccupationEssai, LaBoiteDAttenteEstCelleDeLAppelant)
{
    test::TDialoguesEssai dialogues;
    static QStringList* journal = nullptr;
    QStringList boites;
    journal = &boites;
    const TAvecPatience patience = test::PatienceEnregistree(boites);
    TypeEnregistrementMiseAJour e;
    e.Libelle = QStringLiteral("des taux");
    e.Traitement = [](TBaseXiOV&) { *journal << QStringLiteral("traitement"); };
    AjouterDansTableauIndices(Durand, e.Ressources);
    MettreAJourRessourcesMarquees(B(), e, patience);
    const QString titre = Txt_(u"SupMAJRessourceA") + QStringLiteral(" des taux");
    EXPECT_EQ(boites, (QStringList{titre, QStringLiteral("traitement"), QStringLiteral("fin")}));
    EXPECT_TRUE(dialogues.Patience.isEmpty()) << dialogues.Patience.join(u'|').toStdString();

    boites.clear();
    MettreAJourRessourcesMarquees(B(), e, patience);
    EXPECT_TRUE(boites.isEmpty()) << "nothing marked, no box";

    e.Traitement = [](TBaseXiOV&) { throw std::runtime_error("traitement en panne"); };
    AjouterDansTableauIndices(Durand, e.Ressources);
    EXPECT_THROW(MettreAJourRessourcesMarquees(B(), e, patience), std::runtime_error);
    EXPECT_EQ(boites, (QStringList{titre, QStringLiteral("fin")}));
    EXPECT_EQ(B().XiRessource()->_Courant()->Numero(), 0u) << "the cursor is put back";
    journal = nullptr;
}

TEST_F(MiseAJourOccupationEssai, RecalculerToutesLesRessources)
{
    const uint32_t martin = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    CoursDe(martin, P::CoursSimple, E::Pose, 20, 2, test::TBaseEssaiVide::Semaines(1, 4));
    MettreAJourTauxOccupationRessources(B());
    EXPECT_EQ(Lire(Durand).TauxOccupation1, 52 * 120);
    EXPECT_EQ(Lire(martin).TauxOccupation1, 4 * 60);
}

// The load of one week: the resource's courses of that week only (a course of weeks 1 to 10
// counts on week 3, not on week 20); a week with nothing, a week out of the year or a missing
// resource give nothing; the text writes the time over the time available.
TEST_F(MiseAJourOccupationEssai, LaChargeDUneSemaineNeCompteQueSesCours)
{
    TypeDomaine debut;
    debut.AjouterIntervalle(1, 10);
    (void)CoursDe(Durand, P::CoursSimple, E::Pose, 10, 2, debut);
    const struct
    {
        uint32_t Ressource;
        uint32_t Semaine;
        int32_t Minutes;
    } cas[] = {
        {Durand, 3, 120 + 60}, {Durand, 20, 120}, {Durand, 0, 0}, {Durand, 53, 0}, {9999, 3, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DureeRessourceSurSemaine(B(), c.Ressource, c.Semaine), c.Minutes) << c.Ressource << " " << c.Semaine;
    const QString texte = TexteChargeRessourceSemaine(B(), 3, Durand);
    EXPECT_TRUE(texte.startsWith(QStringLiteral("3h"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QLatin1Char('/'))) << texte.toStdString();
    const uint32_t libre = F.Ressource(TypeGenreRessource::Salle, QStringLiteral("Libre"));
    EXPECT_TRUE(TexteChargeRessourceSemaine(B(), 3, libre).isEmpty());

    // A room group booked for two rooms in weeks 1 to 5 and one in weeks 6 to 10 holds the course
    // in each of those weeks, whichever booking comes last.
    const uint32_t groupe = F.Salle(QStringLiteral("Ateliers"), 3);
    const uint32_t ateliers = CoursDe(groupe, P::CoursSimple, E::Pose, 30, 2, debut);
    TypeDomaine deuxSalles;
    deuxSalles.AjouterIntervalle(1, 5);
    F.RelationCours(ateliers, groupe, deuxSalles);
    EXPECT_EQ(DureeRessourceSurSemaine(B(), groupe, 3), 60);
    EXPECT_EQ(DureeRessourceSurSemaine(B(), groupe, 8), 60);
    EXPECT_EQ(DureeRessourceSurSemaine(B(), groupe, 12), 0);
}

} // namespace
} // namespace orv
