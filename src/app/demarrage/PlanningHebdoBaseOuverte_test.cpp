// The weekly planning on a base the program opened: the program started on a copy of the
// reference base with the guest connected, a teacher of the test's own with one course on weeks 10
// to 12 made in a committed transaction, the teacher selected in the teachers' list, then the
// display form the program registered for the weekly planning is made and refreshed: one slice a
// display week, the course in each of its weeks; a block of week 12 dropped on week 13 moves the
// course's week in the base when every question is answered Yes.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/CoursProgrammeEssai.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/testing/EnfantEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/cours/InfoGrilleCours.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/grille/ActionneurGrilleCours.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/hebdo/FicheAffichageGrillePlanningHebdomadaire.h"
#include "screens/planning/hebdo/FrameGrillePlanningHebdomadaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct TCoursPlanningHebdo
{
    uint32_t Prof = 0;
    uint32_t Cours = 0;
};

// A teacher no other course names, and his one course on Tuesday's second row, weeks 10 to 12,
// which may also go to week 13.
TCoursPlanningHebdo CreerCoursPlanningHebdo(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TCoursPlanningHebdo r;
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    r.Prof = test::CreerProfesseurEssai(ABase, QStringLiteral("Hebdo Essai"));
    r.Cours = test::CreerCoursPoseEssai(ABase, r.Prof, test::Intervalle(10, 12), test::Intervalle(10, 13));
    t->Commit();
    return r;
}

TInfoBloc* BlocHebdo(TSXGrilleCours& AVue, uint32_t ACours, int32_t ASemaine)
{
    for (TInfoBloc* b : AVue.InfoGrille().Blocs())
        if (b->InfoCours != nullptr && b->InfoCours->NumeroRef == ACours && b->Tranche == ASemaine)
            return b;
    return nullptr;
}

} // namespace

TEST(PlanningHebdoBaseOuverte, LePlanningDuProfesseurEtLeDeplacementDUneSemaine)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TCoursPlanningHebdo c = CreerCoursPlanningHebdo(ANet, ABase);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(test::Intervalle(10, 13));
        // The teacher is the element selected in the teachers' list, the current list.
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = c.Prof;

        QWidget ecran;
        ecran.resize(1000, 700);
        Possede<QWidget> cadre(TRegistreClassesCadres::Programme().Creer(
            QString::fromLatin1(TFicheAffichageGrillePlanningHebdomadaire::NomClasse), &ecran));
        auto* fiche = dynamic_cast<TFicheAffichageGrillePlanningHebdomadaire*>(cadre.get());
        ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
        fiche->setGeometry(ecran.rect());
        fiche->ActualiserCadre(false);
        TSXGrilleCours* vue = fiche->Frame() ? fiche->Frame()->Grille() : nullptr;
        ASSERT_NE(vue, nullptr);
        EXPECT_EQ(vue->InfoGrille().Tranches(), (std::vector<int32_t>{10, 11, 12, 13}));
        for (int32_t s : {10, 11, 12})
            EXPECT_NE(BlocHebdo(*vue, c.Cours, s), nullptr) << s;
        EXPECT_EQ(BlocHebdo(*vue, c.Cours, 13), nullptr);
        // The grids read the connected user's preferences as they are at the time.
        auto* modele = dynamic_cast<TInfoGrilleCours*>(&vue->InfoGrille());
        ASSERT_NE(modele, nullptr);
        ASSERT_NE(modele->InfoCommuneCours(), nullptr);
        const bool ferie = parametres->PlacementSurJourFerie();
        parametres->SetPlacementSurJourFerie(!ferie);
        EXPECT_EQ(modele->InfoCommuneCours()->ParametresUtilisateur().PlacementSurJourFerie, !ferie);
        parametres->SetPlacementSurJourFerie(ferie);

        auto* actionneur = dynamic_cast<TActionneurGrilleCours*>(vue->InfoGrille().Actionneur());
        ASSERT_NE(actionneur, nullptr);
        TInfoBloc* bloc = BlocHebdo(*vue, c.Cours, 12);
        ASSERT_NE(bloc, nullptr);
        TypePosition source = bloc->InfoCours->Position;
        source.Tranches.Vider();
        source.Tranches.Ajouter(12);
        TypePosition cible = source;
        cible.Tranches.Vider();
        cible.Tranches.Ajouter(13);
        const uint32_t resultat =
            actionneur->PlacerCoursSurCible(c.Cours, source, TypePlacabiliteInfoCours::cInfoCoursPlace, cible);
        ASSERT_NE(resultat, 0u) << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        TypeCours apres;
        ASSERT_TRUE(ABase.XiCours()->TryGet(resultat, apres));
        EXPECT_TRUE(apres.DomaineCours.EnTableau() == (std::vector<uint32_t>{10, 11, 13})
                    || apres.DomaineCours.EnTableau() == (std::vector<uint32_t>{13}))
            << apres.DomaineCours.EnChaine().toStdString();
        TypeCours origine;
        ASSERT_TRUE(ABase.XiCours()->TryGet(c.Cours, origine));
        EXPECT_EQ((origine.DomaineCours & test::Intervalle(12, 12)).NombreSemaines(), 0u)
            << origine.DomaineCours.EnChaine().toStdString();
        cadre.reset();
        ReinitialiserInfosListes();
        verifie = true;
    });
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(verifie);
}
