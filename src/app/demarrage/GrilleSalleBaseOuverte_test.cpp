// The rooms tab's timetable display on a base the program opened: a room of the test's own with
// a placed course, the rooms tab's "GRILLEOZMNG" made current through the display engine; the
// room selected in the room list the display shows becomes the grid's resource, with its course.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/testing/CoursProgrammeEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "domain/cours/RelationCours.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The frames declare no meta-object of their own, so the search is by dynamic type.
template <typename T>
T* VisibleSousFenetre(QWidget* AFenetre)
{
    if (!AFenetre)
        return nullptr;
    // findChildren searches the whole tree under the window, and the first match that is visible
    // wins. isVisible is true only when the widget's ancestors are shown too, so a frame of the
    // right type kept in a hidden screen is passed over.
    for (QWidget* w : AFenetre->findChildren<QWidget*>())
        if (auto* t = dynamic_cast<T*>(w); t && w->isVisible())
            return t;
    return nullptr;
}

} // namespace

// The callback only gathers what it saw into the locals captured by reference; the judgement comes
// after Executer has returned. An ASSERT inside the lambda leaves the lambda alone, so the flags
// keep their false start values and the checks at the end still fail the test.
TEST(GrilleSalleBaseOuverte, LaSalleChoisieDansLaListeEstMontreeParLaGrille)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool listeVue = false, grilleVue = false, ligneTrouvee = false, bloc = false;
    std::vector<TypeRessourceEx> montrees;
    TypeRessourceEx attendue;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const uint32_t salle = CreerSalleViaService(ABase, QStringLiteral("GRS1"), QStringLiteral("Salle grille essai"), 25).Valeur();
        ASSERT_NE(salle, 0u);
        // Declared outside the transaction's block because the search through the grid's blocks
        // needs the number later.
        uint32_t cours = 0;
        {
            // Teacher, course and room relation are made in one transaction, committed before any
            // display is opened; the block then releases the transaction.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            const uint32_t prof = test::CreerProfesseurEssai(ABase, QStringLiteral("Prof grille salle"));
            cours = test::CreerCoursPoseEssai(ABase, prof, test::Intervalle(10, 12), std::nullopt, true);
            TypeRelationCours rel;
            // The course helper is given the teacher but not the room, so the room is tied to the
            // course here, over the course's own weeks 10 to 12.
            ABase.XiRelationCours()->InitialiserArticle(rel);
            rel.NumeroCours = cours;
            rel.NumeroRessource = salle;
            rel.Genre = TypeGenreRessource::Salle;
            rel.DomaineRelation = test::Intervalle(10, 12);
            (void)ABase.XiRelationCours()->CreerCS(rel);
            t->Commit();
        }
        attendue = CreerRessourceEx(TypeGenreRessourceEx::SalleEx, salle);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        // The displayed weeks match the course's weeks, so the course falls inside the period the
        // grid shows.
        parametres->SetDomaineAffichage(test::Intervalle(10, 12));

        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        QWidget* fenetre = app->EcranPrincipal();
        ASSERT_NE(fenetre, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        programme.Operations()->Ecrans().RendreAffichageCourant(QStringLiteral("PLANNINGS"), QStringLiteral("SALLES"),
                                                                QStringLiteral("GRILLEOZMNG"));
        // Lets the events pending after the switch run before the window is searched for its
        // frames.
        QApplication::processEvents();
        TFicheListeSalle* liste = VisibleSousFenetre<TFicheListeSalle>(fenetre);
        auto* grille = VisibleSousFenetre<TFicheAffichageGrilleOZM>(fenetre);
        listeVue = liste != nullptr;
        grilleVue = grille != nullptr;
        if (!liste || !grille)
            return;

        // The room's row, selected as a click selects it.
        TAffichageListeSalle& table = *liste->TableAffichage();
        TypeAffichageListeSalle ligne;
        // Ranks start at 1. With three rows and the room on the second, the loop stops at 2; with
        // the room absent it runs on to 4, past the count, and the row is reported as not found.
        uint32_t rang = 1;
        // The order of the conditions matters: the rank is checked against the count first, then
        // the row is read into ligne, and only then is its number compared.
        while (rang <= table.NombreArticlesAffiches() && table.GetElementDeRang(rang, false, ligne)
               && ligne.Numero != salle)
            ++rang;
        ligneTrouvee = rang <= table.NombreArticlesAffiches();
        if (!ligneTrouvee)
            return;
        test::CliquerLigne(*liste->Liste(), rang);
        QApplication::processEvents();

        montrees = grille->GetRessources();
        if (TSXGrilleCours* vue = grille->EnsembleFrameGrille()->Frame(0)->Grille())
            for (const TInfoBloc* b : vue->InfoGrille().Blocs())
                bloc |= b->InfoCours != nullptr && b->InfoCours->NumeroRef == cours;
        // The selection and the current list kind are reached through free functions, not through
        // this test's objects, so they are emptied before the callback ends.
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Salle)].Selection.Vider();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(listeVue) << "the rooms tab's timetable display shows the room list";
    EXPECT_TRUE(grilleVue) << "the rooms tab's timetable display shows a grid";
    EXPECT_TRUE(ligneTrouvee);
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(montrees.empty());
    EXPECT_EQ(montrees.front(), attendue);
    EXPECT_TRUE(bloc) << "the room's course is drawn in the grid";
}
