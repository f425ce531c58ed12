// The call sheet's one-day grid frame over the calls test base (year from Monday 31 August 2026,
// 20 places a day): the one column of the chosen week-day with every place of the day, the
// blocks of that day only, a block selecting its whole course, no pop-up menu, the title kept when
// there is nothing to show, the hidden arrows, and a set whose grids are not by day refused.

#include "screens/appels/ecran/FrameGrilleAvecFleche.h"

#include "screens/appels/testing/BaseAppelsEssai.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/cadres/MondeCadresGrille.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillevue/Bloc.h"
#include "controls/testing/EnfantEssai.h"
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QLabel>

#include <limits>
#include <set>

namespace orv {
namespace {

// The interface leaves nothing to implement, so an empty class is enough to give the set a world
// with its default answers.
class TCadresJourEssai : public IMondeCadresGrille
{
};

// Gives each test two courses of one teacher on neighbouring days and a set holding the frame
// under test. The order of the members matters: Ecran is declared after ParametresGrille and
// Cadres, so it is destroyed before them, and the widgets built under it go while the objects they
// were given still exist.
class FrameGrilleAvecFlecheEssai : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        BaseAppelsEssai::SetUp();
        // Tuesday places 22 to 25 and Wednesday places 42 to 43, weeks 3 and 4.
        CoursMardi = Cours(Prof, Classe, E::Pose, 22, 4, Semaines(3, 4));
        // Places are numbered through the week from 0, 20 to a day: 42 = 2 * 20 + 2 is the third
        // place of Wednesday, as 22 = 20 + 2 is the third of Tuesday.
        CoursMercredi = Cours(Prof, 0, E::Pose, 42, 2, Semaines(3, 4));
        // Grids show something only while the user has display weeks.
        ParametresGrille.SetDomaineAffichage(Semaines(3, 4));
        Ecran.resize(300, 600);
        Ensemble = test::CreerEnfant<TFrameEnsembleGrille>(
            &Ecran, FairePossede<TInfoCommuneGrilleCoursEmploiJour>(&B, TypeAbonnes{}, nullptr), &B,
            &ParametresGrille, Cadres);
        Ensemble->resize(300, 600);
        Frame = test::CreerEnfant<TFrameGrilleAvecFleche>(Ensemble, TypeGenreElementGrille::geg_Professeur);
    }
    // The day goes to the frame and the resource to the set. Only week 3 is displayed, one of the
    // two weeks in which the courses are held. Without the teacher the list is empty, which is how
    // the tests obtain a grid with nothing to show.
    void Montrer(int32_t AJour, bool AAvecProf = true)
    {
        Frame->SetJour(AJour);
        std::vector<TypeRessourceEx> ressources;
        if (AAvecProf)
            ressources.push_back(CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, Prof));
        Ensemble->ActualiserRessourcesEtDomaine(ressources, {}, Semaines(3, 3));
    }
    // The courses of the grid's blocks.
    std::set<uint32_t> CoursDesBlocs() const
    {
        // A course may be drawn in several blocks; the set keeps its number once, so the tests
        // compare courses and not numbers of blocks. Children of the grid that are not blocks fail
        // the cast and are passed over.
        std::set<uint32_t> r;
        for (const auto& c : Frame->Grille()->Controles())
            if (auto* b = dynamic_cast<TSXBloc*>(c.get()))
                r.insert(b->InfoBloc()->InfoCours->NumeroRef);
        return r;
    }

    uint32_t CoursMardi = 0, CoursMercredi = 0;
    TParametresUtilisateur ParametresGrille{B};
    TCadresJourEssai Cadres;
    QWidget Ecran;
    TFrameEnsembleGrille* Ensemble = nullptr;
    TFrameGrilleAvecFleche* Frame = nullptr;
};

// The cases share one frame and their order counts: day 8 is ignored, so that case expects the
// Wednesday chosen just before it. Monday comes last to show that the blocks of the previous day
// are gone.
TEST_F(FrameGrilleAvecFlecheEssai, UneColonneDuJourChoisiAvecToutesSesPlaces)
{
    enum class Bloc { Aucun, Mardi, Mercredi };
    struct Cas
    {
        const char* Nom;
        int32_t Jour;
        int32_t JourMontre;
        Bloc Attendu;
    };
    const Cas cas[] = {
        {"mardi", 2, 2, Bloc::Mardi},
        {"mercredi", 3, 3, Bloc::Mercredi},
        // Outside the week the day stays as it was.
        {"jour 8", 8, 3, Bloc::Mercredi},
        {"lundi", 1, 1, Bloc::Aucun},
    };
    for (const Cas& c : cas) {
        Montrer(c.Jour);
        EXPECT_EQ(Frame->Jour(), c.JourMontre) << c.Nom;
        const TInfoGrille& modele = Frame->Grille()->InfoGrille();
        // The single column carries the number of the day itself: Wednesday gives {3}, not an
        // index counted from 0.
        EXPECT_EQ(modele.Tranches(), std::vector<int32_t>{c.JourMontre}) << c.Nom;
        EXPECT_EQ(modele.GetNbHoraires(), int32_t(B.ParametresTemps()->PlacesParJour())) << c.Nom;
        // Stays empty for Bloc::Aucun, so Monday passes only when the grid has no block at all.
        std::set<uint32_t> attendus;
        if (c.Attendu == Bloc::Mardi)
            attendus = {CoursMardi};
        if (c.Attendu == Bloc::Mercredi)
            attendus = {CoursMercredi};
        EXPECT_EQ(CoursDesBlocs(), attendus) << c.Nom;
    }
}

TEST_F(FrameGrilleAvecFlecheEssai, LaGrilleMontreLesAppelsSansMenuEtSelectionneParCours)
{
    Montrer(2);
    TSXGrilleCours* vue = Frame->Grille();
    ASSERT_NE(vue, nullptr);
    EXPECT_TRUE(vue->TranchesVerticales());
    EXPECT_EQ(vue->FournisseurPopup(), nullptr);
    const auto* contexte = dynamic_cast<const IContexteGrilleCours*>(&vue->InfoGrille());
    // A fatal check, because the next line goes through the pointer.
    ASSERT_NE(contexte, nullptr);
    EXPECT_TRUE(contexte->EstAffichageAppels());
    EXPECT_TRUE(vue->InfoGrille().GetInfoTrancheGrille(0).TexteLong.isEmpty());
    EXPECT_EQ(vue->Options().Taille.MAX_TAILLE_HORAIRE, std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(vue->Options().Comportement.AutoriserMultiMarques);
    auto* actionneur = dynamic_cast<TActionneurGrilleSelec*>(vue->InfoGrille().Actionneur());
    ASSERT_NE(actionneur, nullptr);
    EXPECT_EQ(actionneur->ModeSelection(), TypeModeSelection::cSelecCours);

    // The arrows sit on the grid, hidden.
    ASSERT_NE(Frame->FlecheGauche(), nullptr);
    ASSERT_NE(Frame->FlecheDroite(), nullptr);
    EXPECT_EQ(Frame->FlecheGauche()->parentWidget(), vue);
    // isHidden reads the widget's own state, whatever its parents do. The fixture does not show
    // Ecran, so isVisible would be false for the other widgets as well and would prove nothing.
    EXPECT_TRUE(Frame->FlecheGauche()->isHidden());
    EXPECT_TRUE(Frame->FlecheDroite()->isHidden());
}

// One frame goes from no resource to a teacher: the title stays in both states, while the message
// and the grid take each other's place.
TEST_F(FrameGrilleAvecFlecheEssai, LeTitreResteQuandIlNYARienAMontrer)
{
    Frame->SetMessageAucuneSelection(QStringLiteral("Sélectionnez un enseignant"));
    Montrer(2, false);
    EXPECT_FALSE(Frame->TitrePlanning()->isHidden());
    EXPECT_TRUE(Frame->TitrePlanning()->Caption().isEmpty()) << "no resource: no name in the title";
    EXPECT_FALSE(Frame->LabelMessageAucuneSelection()->isHidden());
    EXPECT_EQ(Frame->LabelMessageAucuneSelection()->text(), QStringLiteral("Sélectionnez un enseignant"));
    EXPECT_TRUE(Frame->Grille()->isHidden());
    // The same frame is used again, to check that the message goes away and that the name comes
    // back into the title.
    Montrer(2);
    EXPECT_FALSE(Frame->TitrePlanning()->isHidden());
    EXPECT_TRUE(Frame->TitrePlanning()->Caption().startsWith(QStringLiteral("Durand")));
    EXPECT_TRUE(Frame->LabelMessageAucuneSelection()->isHidden());
}

TEST_F(FrameGrilleAvecFlecheEssai, DesGrillesQuiNeSontPasParJourSontRefusees)
{
    // The fixture's set holds information by day, so the hook is called directly with information
    // by date, which its cast rejects.
    TInfoCommuneGrilleCoursEmploiDate datee(&B, TypeAbonnes{}, nullptr);
    EXPECT_THROW((void)Frame->CreerInfoGrille(&datee), Exception);
}

} // namespace
} // namespace orv
