// The availability grid on a base the program opened: the program started on a copy of the
// reference base with the guest connected, one teacher selected in the teachers' list, and the
// grid frame made through the program's frame registry. A rubber-band drag with the
// unavailability pen stores the unavailability in the base through the resource service; in
// planning mode a drag across three weeks of which the middle one is locked stores it on the two
// others and leaves the locked week as it was.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/occupation/Occupation.h"

#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "app/mondes/disponibilites/GrilleAnnuelleDisponibilites.h"
#include "app/mondes/disponibilites/MondeGrilleDisponibilitesProgramme.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/jourshoraires/CustomGrilleZoom.h"
#include "screens/planning/jourshoraires/FicheAffichageDonneeGrilleOzM.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

using namespace orv;

namespace {

TypeDomaine Semaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

// Whether the base holds an unavailability of the resource at the place of the week.
bool IndisponibleEnBase(TBaseXiOV& ABase, uint32_t ARessource, uint32_t ASemaine, uint32_t APlace)
{
    TXiDisponibiliteRessource* table = ABase.XiDisponibiliteRessource();
    for (uint32_t n : table->NumerosArticlesDeRessourceNumero(ARessource)) {
        const TypeDisponibiliteRessource d = table->Get(n);
        if (d.Genre == TypeGenreDisponibilite::GRDisponibilite && !(d.DomaineDisponibilite & Semaine(ASemaine)).EstVide() &&
            d.PlaceDebut <= APlace && APlace <= d.PlaceFin)
            return true;
    }
    return false;
}

// A teacher with no unavailability at the places given over weeks 1 to 3; 0 when the base has none.
uint32_t ProfesseurLibre(TBaseXiOV& ABase, std::initializer_list<uint32_t> APlaces)
{
    for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
        const TypeRessource r = ABase.XiRessource()->Get(n);
        if (r.Genre != TypeGenreRessource::Professeur || r.Nom.isEmpty())
            continue;
        bool libre = true;
        for (uint32_t s = 1; s <= 3 && libre; ++s)
            for (uint32_t p : APlaces)
                libre = libre && !IndisponibleEnBase(ABase, n, s, p);
        if (libre)
            return n;
    }
    return 0;
}

class DisponibilitesBaseOuverte : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(FProgramme.Preparer()); }
    void TearDown() override
    {
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection = {};
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }

    // The teacher selected in the current list, then the frame the program's registry makes.
    Possede<QWidget> Ouvrir(uint32_t AProfesseur, TFicheAffichageDonneeGrilleOzM*& AFiche)
    {
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection = {};
        InfosListes()[size_t(TypeGenreListe::GL_Professeur)].Selection.AjouterValeurs({AProfesseur});
        auto proprietaire = FairePossede<QWidget>();
        proprietaire->resize(700, 600);
        QWidget* cadre = TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageDonneeGrilleOzM::NomClasse), proprietaire.get());
        AFiche = dynamic_cast<TFicheAffichageDonneeGrilleOzM*>(cadre);
        if (AFiche) {
            AFiche->setGeometry(0, 0, 700, 600);
            proprietaire->show();
            AFiche->show();
            (void)QTest::qWaitForWindowExposed(proprietaire.get());
        }
        return proprietaire;
    }

    static void Souris(TFicheAffichageDonneeGrilleOzM& AFiche, QEvent::Type AType, const TCoordonneeGrille& ACellule)
    {
        TCustomGrilleZoom& g = AFiche.Grille();
        QWidget& vue = *g.viewport();
        const QPointF point = g.CoordToRect(ACellule).center();
        QMouseEvent e(AType, point, vue.mapToGlobal(point), AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QCoreApplication::sendEvent(&vue, &e);
    }
    static void Glisser(TFicheAffichageDonneeGrilleOzM& AFiche, const TCoordonneeGrille& ADe,
                        const TCoordonneeGrille& AVers)
    {
        Souris(AFiche, QEvent::MouseButtonPress, ADe);
        Souris(AFiche, QEvent::MouseMove, AVers);
        Souris(AFiche, QEvent::MouseButtonRelease, AVers);
    }

    test::TProgrammeSurBaseEssai FProgramme{mrOk};
};

} // namespace

TEST_F(DisponibilitesBaseOuverte, UnGlissementEnGrilleEcritLIndisponibiliteDansLaBase)
{
    (void)FProgramme.Executer(FProgramme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const uint32_t prof = ProfesseurLibre(ABase, {0, 1, 2});
        ASSERT_NE(prof, 0u) << "aucun enseignant libre dans la base de référence";
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_TRUE(parametres);
        parametres->SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo::svi_EnGrille);
        parametres->ParametreAffectationDispo.SetGenreAffectationDispo(TypeGenreDisponibilite::GRDisponibilite);
        TFicheAffichageDonneeGrilleOzM* fiche = nullptr;
        const Possede<QWidget> proprietaire = Ouvrir(prof, fiche);
        ASSERT_TRUE(fiche) << "le cadre n'est pas enregistré";
        ASSERT_FALSE(fiche->LabelMessageAucuneSelection().isVisible()) << "le cadre n'a pas de monde";
        ASSERT_TRUE(fiche->Active()) << "le cadre est inactif pour l'invité";
        EXPECT_EQ(fiche->MotAffiche(0, 0) & BitIndispo, 0u);

        // Rows are the places of the day, columns the days: places 0 and 1 of the first day.
        Glisser(*fiche, {0, 0}, {0, 1});
        for (uint32_t p : {0u, 1u})
            EXPECT_TRUE(IndisponibleEnBase(ABase, prof, 1, p)) << "place " << p;
        EXPECT_FALSE(IndisponibleEnBase(ABase, prof, 1, 2));
        // The grid shows what the base now holds.
        EXPECT_NE(fiche->MotAffiche(0, 1) & BitIndispo, 0u);
        EXPECT_EQ(fiche->MotAffiche(0, 2) & BitIndispo, 0u);
    });
    EXPECT_TRUE(FProgramme.BaseOuverte);
}

TEST_F(DisponibilitesBaseOuverte, UnGlissementEnPlanningLaisseLaSemaineVerrouillee)
{
    (void)FProgramme.Executer(FProgramme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_TRUE(parametres);
        // Columns are the weeks 1 to 3, rows the places from the first planning day.
        const TTempsJoursHoraires temps = TempsJoursHorairesDeBase(ABase);
        const int32_t jour = std::max(temps.JoursOuvres.IJourOVEnIJourDansLaGrille(
                                          parametres->PremierJourPlanning(),
                                          temps.JoursOuvres.RecupererLePremierJourOuvre()),
                                      0);
        const uint32_t place = uint32_t(jour) * temps.PlacesParJour;
        const uint32_t prof = ProfesseurLibre(ABase, {place});
        ASSERT_NE(prof, 0u);
        TypeDomaine affichage;
        affichage.AjouterIntervalle(1, 3);
        TypeDomaine verrouillee;
        verrouillee.Ajouter(2);
        ABase.ParametresTemps()->SetDomaineVerrouillage(verrouillee);
        parametres->SetDomaineAffichage(affichage);
        parametres->SetChoixSaisieVoeuxIndispo(TypeChoixSaisieVoeuxIndispo::svi_EnPlanning);
        parametres->SetAfficherLesJoursVerticalementPlanning(true);
        parametres->ParametreAffectationDispo.SetGenreAffectationDispo(TypeGenreDisponibilite::GRDisponibilite);
        TFicheAffichageDonneeGrilleOzM* fiche = nullptr;
        const Possede<QWidget> proprietaire = Ouvrir(prof, fiche);
        ASSERT_TRUE(fiche);
        ASSERT_TRUE(fiche->Active());
        ASSERT_EQ(fiche->Grille().ColCount(), 3) << "une colonne par semaine affichée";

        Glisser(*fiche, {0, 0}, {2, 0});
        EXPECT_TRUE(IndisponibleEnBase(ABase, prof, 1, place));
        EXPECT_FALSE(IndisponibleEnBase(ABase, prof, 2, place)) << "la semaine verrouillée a changé";
        EXPECT_TRUE(IndisponibleEnBase(ABase, prof, 3, place));
    });
    EXPECT_TRUE(FProgramme.BaseOuverte);
}

// The year grid of a teacher read from the base: an unavailability over weeks 1 and 2 and a wish
// over weeks 1 to 3 at one place each keep their own flags week by week (a wish is no
// unavailability), and the view over weeks 1 to 3 sets the "every week" flag of the wish only.
TEST_F(DisponibilitesBaseOuverte, GrilleAnnuelleDesIndisponibilitesEtDesVoeux)
{
    (void)FProgramme.Executer(FProgramme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t place = 3;
        TypeDomaine semaines12, semaines123;
        semaines12.AjouterIntervalle(1, 2);
        semaines123.AjouterIntervalle(1, 3);
        uint32_t prof = 0;
        {
            // A teacher of its own, without records nor courses.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeRessource r;
            ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Professeur);
            r.Nom = QStringLiteral("Essai disponibilités");
            prof = ABase.XiRessource()->CreerCS(r);
            ASSERT_NE(prof, 0u);
            TypeDisponibiliteRessource d;
            d.NumeroRessource = prof;
            d.PlaceDebut = d.PlaceFin = place;
            d.Genre = TypeGenreDisponibilite::GRDisponibilite;
            d.DomaineDisponibilite = semaines12;
            (void)ABase.XiDisponibiliteRessource()->CreerCS(d);
            d.Genre = TypeGenreDisponibilite::GRVoeu;
            d.DomaineDisponibilite = semaines123;
            (void)ABase.XiDisponibiliteRessource()->CreerCS(d);
            t->Commit();
        }
        const uint32_t indispo = BitIndispo | BitIndispoToutesSemaines;
        const uint32_t voeu = BitVoeu | BitVoeuToutesSemaines;
        const TypePtrGrilleOzMSurLAnnee semaine = GrilleAnnuelleDisponibilitesRessource(ABase, prof, semaines123, false);
        ASSERT_TRUE(semaine);
        EXPECT_EQ(semaine->OzM[1][place] & ~MasqueNumeroOccupation, indispo | voeu);
        EXPECT_EQ(semaine->OzM[2][place] & ~MasqueNumeroOccupation, indispo | voeu);
        EXPECT_EQ(semaine->OzM[3][place] & ~MasqueNumeroOccupation, voeu);
        EXPECT_EQ(semaine->OzM[3][place + 1], 0u);
        const TypePtrGrilleOzMSurLAnnee vue = GrilleAnnuelleDisponibilitesRessource(ABase, prof, semaines123, true);
        ASSERT_TRUE(vue);
        EXPECT_EQ(vue->OzM[1][place] & ~MasqueNumeroOccupation, BitIndispo | voeu);
        EXPECT_EQ(vue->OzM[1][place + 1] & (BitIndispo | BitVoeu), 0u);
    });
    EXPECT_TRUE(FProgramme.BaseOuverte);
}

// The courses tab's world marks the places the one selected course covers, where the frame draws
// the course sheet; an unplaced course (its old place means nothing) and two courses mark none.
TEST_F(DisponibilitesBaseOuverte, PlacesDuCoursSelectionneSeulEtPlace)
{
    (void)FProgramme.Executer(FProgramme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        uint32_t place = 0, nonPlace = 0;
        for (uint32_t n : ABase.XiCours()->NumerosArticles()) {
            if (ABase.XiCours()->EstPlace(n) && ABase.XiCours()->Get(n).Duree > 0) {
                if (!place)
                    place = n;
            } else if (!nonPlace) {
                nonPlace = n;
            }
        }
        ASSERT_NE(place, 0u) << "aucun cours placé dans la base de référence";
        DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
        std::vector<uint32_t> selection;
        TContexteMondeDisponibilites contexte;
        contexte.CoursSelectionnes = [&selection] { return selection; };
        contexte.Base = [&ABase] { return &ABase; };
        TMondeGrilleDisponibilitesProgramme monde(contexte);

        selection = {place};
        const TypeCours c = ABase.XiCours()->Get(place);
        const std::vector<bool> places = monde.PlacesOccupeesCours();
        ASSERT_EQ(places.size(), size_t(ABase.ParametresTemps()->PlacesParSemaine()));
        for (uint32_t p = 0; p < places.size(); ++p)
            EXPECT_EQ(places[p], p >= c.Place && p < c.Place + c.Duree) << "place " << p;

        selection = {place, place};
        EXPECT_TRUE(monde.PlacesOccupeesCours().empty());
        if (nonPlace) {
            selection = {nonPlace};
            EXPECT_TRUE(monde.PlacesOccupeesCours().empty());
        }
    });
    EXPECT_TRUE(FProgramme.BaseOuverte);
}
