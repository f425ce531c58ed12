// The timetable display on a base the program opened: the program started on a copy of the
// reference base with the guest connected, a teacher of the test's own with one course made in a
// committed transaction and loaded into the main course sheet as the course list does. The frame
// the registry makes under "TFicheAffichageGrilleOZM" beside the course list shows the sheet's
// resource with the course's block, and choosing two grids shows two.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/CoursProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillevue/MultiGrille.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

TEST(EmploiDuTempsBaseOuverte, LaGrilleDuCoursDeLaListeEtDeuxGrilles)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool ecran = false, bloc = false;
    TypeRessourceEx montree, attendue;
    uint32_t cours = 0;
    int32_t grilles = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t p = test::CreerProfesseurEssai(ABase, QStringLiteral("Emploi Essai"));
        cours = test::CreerCoursPoseEssai(ABase, p, test::Intervalle(10, 12), std::nullopt, true);
        t->Commit();
        attendue = CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, p);

        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        parametres->SetDomaineAffichage(test::Intervalle(10, 12));
        TypeFicheCours* fiche = programme.Operations()->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->Reinitialiser(parametres->DomaineAffichage());
        fiche->AjouterLesCours({cours});
        DefinirGenreListeCourant(TypeGenreListe::GL_Cours);
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = 0;

        // The display goes with its panel, before the program closes the base.
        auto panneau = FairePossede<QWidget>();
        panneau->resize(1000, 700);
        auto* affichage = dynamic_cast<TFicheAffichageGrilleOZM*>(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageGrilleOZM::NomClasse), panneau.get()));
        ecran = affichage != nullptr;
        ASSERT_TRUE(ecran);
        affichage->setGeometry(0, 0, 1000, 700);
        affichage->Actualiser();
        montree = affichage->GetRessources().front();
        if (TSXGrilleCours* vue = affichage->EnsembleFrameGrille()->Frame(0)->Grille())
            for (const TInfoBloc* b : vue->InfoGrille().Blocs())
                bloc |= b->InfoCours != nullptr && b->InfoCours->NumeroRef == cours;
        affichage->EnsembleFrameGrille()->SetNombreGrille(2);
        grilles = affichage->EnsembleFrameGrille()->NombreGrille();
        Possede<TFicheAffichageGrilleOZM>(affichage).reset();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ecran);
    EXPECT_EQ(montree, attendue);
    EXPECT_TRUE(bloc);
    EXPECT_EQ(grilles, 2);
}
