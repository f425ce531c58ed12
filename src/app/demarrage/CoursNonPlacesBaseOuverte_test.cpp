// The unplaced courses of a teacher, from his grid, on a base the program opened: the program
// started on a copy of the reference base with the guest connected, a teacher of the test's own
// with one placed course and one to place; the grid frame's unplaced-courses command opens the
// course list's unplaced-courses window over the program's own world, which lists only the
// course to place, and validating it loads that course alone into the main course sheet.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/EnfantEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/fiche/FicheCours.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/EcrCoursNonPlaces.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <set>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A teacher's week, Monday to Saturday, with the unplaced-courses button of the teachers' grids.
class TFrameSemaineNonPlaces : public TFrameGrille
{
public:
    explicit TFrameSemaineNonPlaces(TFrameEnsembleGrille* AOwner)
        : TFrameGrille(AOwner, TypeGenreElementGrille::geg_Professeur)
    {
        // The button is requested before the grid is created, and the test later fetches it
        // through BoutonCoursNonPlaces().
        AjouterBoutonCoursNonPlaces();
        CreerGrille();
    }
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& AVerticales, bool& AHint) override
    {
        AOptions = CreerOptionsGrille();
        AVerticales = true;
        AHint = false;
    }
    bool JoursVerticaux() const override { return true; }
    // Lays out six days, numbered 0 to 5, with the number of time rows taken from the information
    // shared by the grids.
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t) override
    {
        (void)AModele.Dimensionner({0}, {0}, {0, 1, 2, 3, 4, 5}, AModele.InfoCommune()->FNbHorairesMaster, 0);
    }
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override
    {
        return FairePossede<TInfoGrilleCoursEmploiJourNormal>(AInfoCommune);
    }
};

// Numbers of the records CreerProf makes, 0 until then. The test keeps them outside the callback
// for its final checks.
struct TProfNonPlaces
{
    uint32_t Prof = 0;
    uint32_t Place = 0;
    uint32_t APlacer = 0;
};

// Makes a simple course one place long and ties it to the teacher. AEtat and APlace go together: a
// placed course comes with a real place, a course to place with NONPLACE.
uint32_t CoursDuProf(TBaseXiOV& ABase, uint32_t AProf, TypeEtatCours AEtat, uint32_t APlace)
{
    TypeCours c;
    // Initialising comes first, so that it cannot overwrite the values set below.
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = AEtat;
    c.Place = APlace;
    c.Duree = 1;
    c.DomaineCours = test::Intervalle(10, 12);
    c.DomainePotentiel = test::Intervalle(10, 12);
    // Agrees with the interval above: weeks 10, 11 and 12 make three.
    c.NombreSemaines = 3;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    const uint32_t cours = ABase.XiCours()->CreerCS(c);
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    // The relation is what makes the course the teacher's. It needs the number returned by the
    // creation, so it is made second.
    rel.NumeroCours = cours;
    rel.NumeroRessource = AProf;
    rel.Genre = TypeGenreRessource::Professeur;
    rel.DomaineRelation = test::Intervalle(10, 12);
    (void)ABase.XiRelationCours()->CreerCS(rel);
    return cours;
}

// A teacher no other course names, his course on Tuesday's second row and one to place, weeks
// 10 to 12, made in a committed transaction.
TProfNonPlaces CreerProf(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TProfNonPlaces r;
    // Opened before the first record is created and committed after the last, so the teacher, both
    // courses and their relations enter the base together.
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    TypeRessource prof;
    ABase.XiRessource()->InitialiserRessource(prof, TypeGenreRessource::Professeur);
    prof.Nom = QStringLiteral("NonPlaces Essai");
    r.Prof = ABase.XiRessource()->CreerCS(prof);
    // Places count from 0 through the days in turn. With 20 places a day, Monday holds 0 to 19,
    // Tuesday starts at 20, and 21 is its second row.
    r.Place = CoursDuProf(ABase, r.Prof, TypeEtatCours::Pose, ABase.ParametresTemps()->PlacesParJour() + 1);
    r.APlacer = CoursDuProf(ABase, r.Prof, TypeEtatCours::APoser, ABase.ParametresTemps()->NONPLACE());
    t->Commit();
    return r;
}

// The button's command hands back no window, so it is looked for among the visible top-level ones.
// Null means that it is not shown yet.
TFicheCoursNonPlaces* FenetreMontree()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TFicheCoursNonPlaces*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

TEST(CoursNonPlacesBaseOuverte, LeBoutonDeLaGrilleListeLesCoursAPlacerEtLaValidationChargeLaFiche)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    // okSansLigne starts at the value that fails the final check, so it has to be read from the
    // window to pass.
    bool vue = false, okSansLigne = true;
    std::set<uint32_t> lignes;
    TProfNonPlaces p;
    std::vector<uint32_t> surFiche;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        p = CreerProf(ANet, ABase);
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        // The same weeks as the two courses, so both fall within the displayed period and the
        // state alone tells them apart.
        parametres->SetDomaineAffichage(test::Intervalle(10, 12));
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        // Declared before ecran, so it outlives the grids that are handed a reference to it.
        TMondeCadresGrilleProgramme contexte(*operations);
        QWidget ecran;
        ecran.resize(806, 600);
        auto* ensemble = test::CreerEnfant<TFrameEnsembleGrille>(
            &ecran, FairePossede<TInfoCommuneGrilleCoursEmploiJour>(&ABase, TypeAbonnes{}, nullptr), &ABase,
            parametres, contexte);
        ensemble->resize(806, 600);
        auto* frame = test::CreerEnfant<TFrameSemaineNonPlaces>(ensemble);
        // Gives the grid the teacher whose courses the button will look for.
        ensemble->ActualiserRessourcesEtDomaine({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, p.Prof)}, {},
                                                test::Intervalle(10, 12));

        // The planner chooses the course to place in the window and validates.
        QTimer attente;
        attente.setInterval(10);
        int32_t tours = 0;
        // The window is driven from timer ticks because the click that opens it can hold the test
        // until the window closes. The timer is therefore started before that click.
        QObject::connect(&attente, &QTimer::timeout, [&] {
            TFicheCoursNonPlaces* f = FenetreMontree();
            if (!f) {
                // Gives up at the 501st tick without a window, about five seconds at 10 ms each.
                if (++tours > 500)
                    attente.stop();
                return;
            }
            // Stopped before acting on the window, so that no further tick repeats the clicks
            // while they are being handled.
            attente.stop();
            vue = true;
            TAffichageListeCours& table = *f->TableAffichage();
            for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
                TypeAffichageListeCours L;
                // Rows without a course number are left out of the set.
                if (table.GetElementDeRang(rang, false, L) && L.Numero != 0)
                    lignes.insert(L.Numero);
            }
            // Read before a row is chosen, since the button is expected to be disabled until then.
            okSansLigne = f->BoutonOk()->isEnabled();
            // The row is found by course number, so the test does not depend on the list's order.
            test::CliquerLigne(*f->ListeDetail(), table.RangDuNumero(p.APlacer));
            test::CliquerBouton(*f->BoutonOk());
        });
        attente.start();
        ecran.show();
        QApplication::processEvents();
        ASSERT_NE(frame->BoutonCoursNonPlaces(), nullptr);
        test::CliquerBouton(*frame->BoutonCoursNonPlaces());
        // Covers the case where no window opened and the ticks are still running.
        attente.stop();
        // Copied out for the check made after the program has ended. With no sheet the vector
        // stays empty and that check fails.
        if (TypeFicheCours* fiche = operations->FicheCours())
            surFiche.assign(fiche->Cours.begin(), fiche->Cours.end());
        ASSERT_TRUE(ABase.XiCours()->Existe(p.APlacer));
        // Loading a course into the sheet also marks it as extracted in the base.
        EXPECT_TRUE(ABase.XiCours()->Get(p.APlacer).EstExtrait);
    });
    ASSERT_TRUE(programme.BaseOuverte);
    // Checked ahead of the rest, because without the window the set of rows is empty and the
    // absence of the placed course would prove nothing.
    ASSERT_TRUE(vue) << "la fenêtre des cours non placés ne s'est pas ouverte";
    EXPECT_TRUE(lignes.contains(p.APlacer));
    EXPECT_FALSE(lignes.contains(p.Place));
    EXPECT_FALSE(okSansLigne);
    // Comparing whole vectors also rules out any second course on the sheet.
    EXPECT_EQ(surFiche, std::vector<uint32_t>{p.APlacer});
}
