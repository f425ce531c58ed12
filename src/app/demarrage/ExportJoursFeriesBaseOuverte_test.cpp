// The export status and the holiday extraction on a base the program opened (a copy of the
// reference base, the guest connected), through the menu form's handlers:
// - "Statut de l'export" on two courses of the sheet, "Ne pas exporter" picked in the selection
//   dialog, changes their status in the base;
// - "Extraire les cours sur jours fériés" marks the placed course taught on a holiday by a class
//   and leaves the one that only has a room that day, and the one on another day.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "app/demarrage/testing/LigneSelectionEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "data/base/NetBaseTrans.h"
#include "data/selection/ListeSelection.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "operations/fiche/FicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "timetable/base/BaseXiOV.h"

#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Runs two menu commands inside a live program and judges them by what the base holds afterwards.
// Each test prepares a program, then hands Executer a lambda that seeds courses, fires the command
// through the menu form found by this helper, and reads the courses back into locals captured by
// reference. The expectations on those locals come after Executer returns. An ASSERT inside a
// lambda leaves only that lambda, so the locals start with values that make the later checks fail.
// The helper gives null when the application has another type, which both tests assert against.
TFicheMenus* MenusExportFeries()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// A placed course at APlace on weeks 1 to 52 with each resource on those weeks; the caller holds
// the transaction.
uint32_t CreerCoursPlaceFeries(TBaseXiOV& ABase, uint32_t AMatiere, uint32_t APlace,
                               const std::vector<std::pair<uint32_t, TypeGenreRessource>>& ARessources)
{
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    c.NumeroMatiere = AMatiere;
    c.Place = APlace;
    c.Duree = 1;
    // The placed weeks and the potential weeks get the same full domain, in line with the 52 weeks
    // set next.
    c.DomaineCours = c.DomainePotentiel = DomainePlein;
    c.NombreSemaines = 52;
    c.EstVisualisable = c.DansDomaine = true;
    // The course is created before its relations because each relation stores the number returned
    // here.
    const uint32_t n = ABase.XiCours()->CreerCS(c);
    // One relation per resource, tagged with its kind; an empty list would leave a course without
    // any resource.
    for (const auto& [ressource, genre] : ARessources) {
        TypeRelationCours r;
        ABase.XiRelationCours()->InitialiserArticle(r);
        r.NumeroCours = n;
        r.NumeroRessource = ressource;
        r.Genre = genre;
        r.DomaineRelation = DomainePlein;
        (void)ABase.XiRelationCours()->CreerCS(r);
    }
    return n;
}

} // namespace

TEST(ExportJoursFeriesBaseOuverte, StatutDeLExportDeDeuxCoursDeLaFiche)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    QStringList ecarts;
    bool dialogueVu = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusExportFeries();
        ASSERT_NE(menus, nullptr);
        TContexteOperationsCoursProgramme* operations = programme.Operations();
        ASSERT_NE(operations, nullptr);
        uint32_t matiere = 0, classe = 0;
        {
            // The block bounds the transaction: the subject and class are committed before the
            // course creations below, which run outside it.
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Matière de l'export"));
            classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe de l'export"));
            t->Commit();
        }
        const TypeDomaine semaines = operations->Contexte().Parametres.DomaineTraitement();
        // A failed creation becomes 0, which the assertions below reject, so 0 is never put on the
        // sheet as a course number.
        const uint32_t a = CreerCoursExtrait(ABase, matiere, 1, {classe}, semaines).ValeurOu(0);
        const uint32_t b = CreerCoursExtrait(ABase, matiere, 2, {classe}, semaines).ValeurOu(0);
        ASSERT_NE(a, 0u);
        ASSERT_NE(b, 0u);
        TypeFicheCours* fiche = operations->FicheCours();
        ASSERT_NE(fiche, nullptr);
        // The numbers are copied into a vector first, so the sheet is not handed its own list
        // while it removes from it. Once a and b are added, they are its only courses.
        fiche->SoustraireLesCours(std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()));
        fiche->AjouterLesCours({a, b});

        // The third line, "Ne pas exporter", picked once the dialog shows.
        QTimer choix;
        choix.setInterval(10);
        // The timer is started before the command because the dialog is answered while Executer is
        // still running; the polling has to happen from within that call.
        QObject::connect(&choix, &QTimer::timeout, [&] {
            TFicheSelection* f = programme.Selection();
            // Ticks that come before the dialog exists or is visible do nothing, and the next one
            // tries again 10 ms later.
            if (!f || !f->Fenetre()->isVisible())
                return;
            // Stopped before the clicks, so that a tick handled during them cannot answer the
            // dialog a second time.
            choix.stop();
            dialogueVu = f->ListeSelection()->NombreLignes() == 3;
            // Lines count from 0, so index 2 is the third of the three lines expected above.
            test::CliquerLigneSelection(*f, 2);
            test::CliquerBouton(*f->BoutonValider());
            // If validating left the dialog open, cancelling closes it so the command can return;
            // the status check then reports the courses.
            if (f->Fenetre()->isVisible())
                test::CliquerBouton(*f->BoutonAnnuler());
        });
        choix.start();
        menus->Executer(TypeCommandeMenu::CmdModifierStatusExportationLumerelClick);
        // Needed when the dialog never appeared, as the timer would otherwise still be ticking.
        choix.stop();
        for (uint32_t c : {a, b}) {
            TypeCours cours;
            // A course that cannot be read back counts as a discrepancy, just like one with
            // another status.
            if (!ABase.XiCours()->TryGet(c, cours) || cours.StatusExportationLumerel != TypeStatusExportationLumerel::SLM_NonExporte)
                ecarts << QString::number(c);
        }
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(dialogueVu);
    EXPECT_TRUE(ecarts.isEmpty()) << ecarts.join(QLatin1Char(' ')).toStdString() << "\n" << messages;
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}

TEST(ExportJoursFeriesBaseOuverte, ExtraireLesCoursSurJoursFeries)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    // Each flag starts at the opposite of its expected value, so leaving the lambda early fails
    // all three expectations.
    bool ferieExtrait = false, salleSeuleExtraite = true, autreJourExtrait = true;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusExportFeries();
        ASSERT_NE(menus, nullptr);
        uint32_t ferie = 0, salleSeule = 0, autreJour = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            const uint32_t matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Matière des fériés"));
            const uint32_t classe =
                test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe des fériés"));
            const uint32_t salle = test::CreerRessourceEssai(ABase, TypeGenreRessource::Salle, QStringLiteral("Salle des fériés"));
            // The first day of a week without any holiday of the base becomes one; the courses
            // sit on day 0 or day 3 of every week.
            const TParametresTemps& temps = *ABase.ParametresTemps();
            // Dates are numbers of days with a fractional time; floor keeps whole days, so the
            // comparisons below are between integers.
            const int64_t d0 = int64_t(std::floor(temps.PremiereDate().Valeur()));
            std::vector<std::pair<int64_t, int64_t>> periodes;
            for (uint32_t n : ABase.XiJourFerie()->NumerosArticles()) {
                const TypeJourFerie f = ABase.XiJourFerie()->Get(n);
                periodes.emplace_back(int64_t(std::floor(f.DateDebut.Valeur())), int64_t(std::floor(f.DateFin.Valeur())));
            }
            int64_t jour = -1;
            // Stops at the first free week. Week 1 starts at d0 and week 3 at d0 + 14, covering d0
            // + 14 to d0 + 20.
            for (int64_t semaine = 1; semaine <= 52 && jour < 0; ++semaine) {
                const int64_t debut = d0 + 7 * (semaine - 1);
                bool libre = true;
                // A holiday period misses the week only if it ends before its first day or starts
                // after its seventh. With debut 100, a period 98 to 100 overlaps, while 107 to 110
                // does not.
                for (const auto& [premier, dernier] : periodes)
                    libre = libre && (dernier < debut || premier > debut + 6);
                if (libre)
                    jour = debut;
            }
            // Still -1 when all 52 weeks touch a holiday, in which case the test cannot set up its
            // case.
            ASSERT_GE(jour, 0);
            TypeJourFerie j;
            ABase.XiJourFerie()->InitialiserArticle(j);
            // Equal start and end dates make a holiday of a single day.
            j.DateDebut = j.DateFin = TDateTime(double(jour));
            ASSERT_NE(ABase.XiJourFerie()->CreerCS(j), 0u);
            const uint32_t places = temps.PlacesParJour();
            // Place 0 is the first slot of day 0. This course and the one on day 3 share the
            // class, so only the day tells them apart.
            ferie = CreerCoursPlaceFeries(ABase, matiere, 0, {{classe, TypeGenreRessource::Classe}});
            salleSeule = CreerCoursPlaceFeries(ABase, matiere, 1, {{salle, TypeGenreRessource::Salle}});
            // Places run on from day to day: with 10 places a day, day 3 would start at place 30.
            autreJour = CreerCoursPlaceFeries(ABase, matiere, 3 * places, {{classe, TypeGenreRessource::Classe}});
            // Holiday and courses are committed together before the command runs.
            t->Commit();
        }
        menus->Executer(TypeCommandeMenu::CmdExtraireCoursSurFeriesClick);
        // Reads the course afresh from the base after the command; an unreadable course counts as
        // not extracted.
        const auto extrait = [&](uint32_t ACours) {
            TypeCours c;
            return ABase.XiCours()->TryGet(ACours, c) && c.EstExtrait;
        };
        ferieExtrait = extrait(ferie);
        salleSeuleExtraite = extrait(salleSeule);
        autreJourExtrait = extrait(autreJour);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(ferieExtrait);
    EXPECT_FALSE(salleSeuleExtraite);
    EXPECT_FALSE(autreJourExtrait);
}
