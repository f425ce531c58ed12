// The general planning on a base the program opened: the program started on a copy of the
// reference base with the guest connected, two teachers of the test's own with a course each, the
// display form the program registered for the courses' general planning made and refreshed, both
// teachers ticked in the selection box its "Enseignants" button opens (by clicks), then both
// shown with their courses (compared with a reference picture); made again, the display shows
// them again, from the user's settings.
// The resource planning of the teachers' tab shows the list's current teacher with his course.

#include "app/demarrage/LangueProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/CoursProgrammeEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/tables/RelationRessources.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/plannings/ContenuSelecPlanningGeneral.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"
#include "screens/planning/plannings/FrameGrillePlanningRessource.h"
#include "screens/planning/plannings/FrameGrillePlanningGeneral.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Two teachers of the test's own, each with one course placed on Tuesday's second row in weeks
// 10 to 12, made in a committed transaction; the teachers' relations that name them too.
std::vector<uint32_t> DeuxProfesseursAvecCours(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    std::vector<uint32_t> r;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    for (const char* nom : {"Zénon Planning", "Adèle Planning"}) {
        const uint32_t p = test::CreerProfesseurEssai(ABase, QString::fromUtf8(nom));
        (void)test::CreerCoursPoseEssai(ABase, p, test::Intervalle(10, 12));
        r.push_back(p);
    }
    t->Commit();
    return r;
}

// Once the teachers' box shows, ticks the two teachers and validates, by clicks.
struct TChoixProfesseursEssai
{
    std::vector<uint32_t> Profs;
    bool Vu = false;
    int Coches = 0;
    QObject Garde;

    void Programmer(int32_t AEssais = 400)
    {
        QTimer::singleShot(5, &Garde, [this, AEssais] {
            TSXSelec* boite = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = dynamic_cast<TSXSelec*>(w); s && s->isVisible())
                    boite = s;
            if (boite == nullptr) {
                if (AEssais > 0)
                    Programmer(AEssais - 1);
                return;
            }
            Vu = true;
            if (auto* contenu = dynamic_cast<TContenuSelecPlanningGeneral*>(boite->Contenu())) {
                const std::vector<uint32_t>& offertes = contenu->NumerosRessources();
                for (uint32_t prof : Profs) {
                    const auto it = std::find(offertes.begin(), offertes.end(), prof);
                    if (it != offertes.end()) {
                        // The row brought into view by the list's wheel, then ticked by a click.
                        const auto item = int32_t(it - offertes.begin());
                        if (!test::AmenerLigneEnVue(*boite->ListeChoix(), uint32_t(item) + 1))
                            continue;
                        test::CliquerItem(boite, item);
                        ++Coches;
                    }
                }
            }
            test::CliquerBouton(*boite->BoutonValider());
        });
    }
};

int BlocsDeLaRessource(const TSXGrilleCours& AVue, uint32_t ARessource)
{
    const int32_t tranche = TInfoCommuneGrilleCoursPlanning::CleTranche(CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, ARessource));
    int n = 0;
    for (const TInfoBloc* b : AVue.InfoGrille().Blocs())
        n += b->Tranche == tranche;
    return n;
}

} // namespace

TEST(PlanningGeneralBaseOuverte, DeuxEnseignantsChoisisDansLaBoiteEtRetrouves)
{
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // The captions of the buttons, the words of the title and the days' names are the module's.
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    bool verifie = false;
    TChoixProfesseursEssai choix;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        choix.Profs = DeuxProfesseursAvecCours(ANet, ABase);
        ASSERT_EQ(choix.Profs.size(), 2u);
        const std::vector<TypeRessourceEx> attendues{ABase.XiRessource()->GetRessourceEx(choix.Profs[0]),
                                                     ABase.XiRessource()->GetRessourceEx(choix.Profs[1])};
        // The whole week, every week of the year.
        parametres->SetAfficherPlanningEnJourEnSemaine(-1);
        parametres->SetDomaineAffichage(test::Intervalle(1, 52));
        DefinirGenreListeCourant(TypeGenreListe::GL_Cours);

        QWidget ecran;
        ecran.resize(1000, 700);
        const auto afficher = [&] {
            Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
                QString::fromLatin1(TFicheAffichageGrillePlanningGeneral::NomClasse), &ecran));
            if (auto* fiche = dynamic_cast<TFicheAffichageGrillePlanningGeneral*>(cadre.get())) {
                fiche->setGeometry(ecran.rect());
                fiche->ActualiserCadre(false);
            }
            return cadre;
        };
        {
            Possede<QWidget> cadre = afficher();
            auto* fiche = dynamic_cast<TFicheAffichageGrillePlanningGeneral*>(cadre.get());
            ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
            TFrameGrillePlanningGeneral& frame = *fiche->Frame();
            frame.SetTableauRelations({});
            // On show, as the program's window shows it, for the click to reach the button.
            ecran.show();
            fiche->AfficherDansParent(&ecran);
            choix.Programmer();
            test::CliquerBouton(*frame.BtnProfs);
            EXPECT_TRUE(choix.Vu);
            EXPECT_EQ(choix.Coches, 2);
            std::vector<TypeRessourceEx> montrees = frame.GetRessources();
            for (const TypeRessourceEx& r : attendues)
                EXPECT_NE(std::find(montrees.begin(), montrees.end(), r), montrees.end()) << r.Numero;
            ASSERT_NE(frame.Grille(), nullptr);
            for (uint32_t prof : choix.Profs)
                EXPECT_GT(BlocsDeLaRessource(*frame.Grille(), prof), 0) << prof;
            QImage image(fiche->size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            fiche->render(&image);
            EXPECT_TRUE(test::ComparerAvecReference(image, test::DossierReferencesEssai(),
                                                    QStringLiteral("planning_general_deux_enseignants")));
        }
        // Made again, the display shows the same teachers, per week.
        {
            Possede<QWidget> cadre = afficher();
            auto* fiche = dynamic_cast<TFicheAffichageGrillePlanningGeneral*>(cadre.get());
            ASSERT_NE(fiche, nullptr);
            EXPECT_EQ(fiche->GetBoutonCheck(), TypeFrameRadioBouton::frb_ParSemaine);
            const std::vector<TypeRessourceEx> montrees = fiche->Frame()->GetRessources();
            EXPECT_EQ(montrees.size(), 2u);
            for (const TypeRessourceEx& r : attendues)
                EXPECT_NE(std::find(montrees.begin(), montrees.end(), r), montrees.end()) << r.Numero;
        }
        ReinitialiserInfosListes();
        verifie = true;
    });
    test::ReinitialiserLangueProgrammeEssai();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}

TEST(PlanningGeneralBaseOuverte, LePlanningDesRessourcesMontreLEnseignantCourantDeLaListe)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        const std::vector<uint32_t> profs = DeuxProfesseursAvecCours(ANet, ABase);
        parametres->SetAfficherPlanningEnJourEnSemaine(-1);
        parametres->SetDomaineAffichage(test::Intervalle(1, 52));
        // The teacher is the current element of the teachers' list, the current list.
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = profs[0];

        QWidget ecran;
        ecran.resize(1000, 700);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageGrillePlanningRessource::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageGrillePlanningRessource*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
        fiche->setGeometry(ecran.rect());
        fiche->ActualiserCadre(false);
        EXPECT_EQ(fiche->Frame()->GetRessources(),
                  (std::vector<TypeRessourceEx>{ABase.XiRessource()->GetRessourceEx(profs[0])}));
        ASSERT_NE(fiche->Frame()->Grille(), nullptr);
        EXPECT_GT(BlocsDeLaRessource(*fiche->Frame()->Grille(), profs[0]), 0);
        cadre.reset();
        ReinitialiserInfosListes();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
