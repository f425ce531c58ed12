// "Choisir les cursus" on a base the program opened: two courses of the test's own on the main
// sheet, a new cursus ticked in the real selection box, and the base read back: both courses are
// in the cursus.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/ItemSelecEnVueEssai.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "controls/selection/ContenuEssai.h"
#include "controls/selection/SXSelec.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/ClicsEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QApplication>
#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Runs the menu command for real and answers its box from a timer. The test body is the callback
// given to Executer: it creates the records, puts the two courses on the sheet, arms the poll,
// then sends the command. The poll can only fire while events are processed, so it does its
// clicking inside the command, and the base is read as soon as the command returns. What the
// callback and the poll find is kept in variables declared outside the callback and checked after
// the program has ended.
TFicheMenus* MenusCursusCours()
{
    auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
    return app ? app->FicheMenus() : nullptr;
}

// Once the cursus box shows, unfolds the heading of the test's cursus, ticks it and validates.
struct TChoixCursusEssai
{
    QString Libelle;
    bool Vu = false;
    bool Coche = false;
    // Context object of the timers: a shot still pending when the struct is destroyed is dropped
    // with it, so the captured "this" is never used too late.
    QObject Garde;

    // Each call arms one shot of 5 ms and a miss arms the next with one try less. From 400 down to
    // 0 that makes 401 looks, at least two seconds.
    void Programmer(int32_t AEssais = 400)
    {
        QTimer::singleShot(5, &Garde, [this, AEssais] {
            TSXSelec* boite = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* s = dynamic_cast<TSXSelec*>(w); s && s->isVisible())
                    boite = s;
            if (boite == nullptr) {
                // Out of tries, the poll stops without a word: Vu stays false and the check on it
                // at the end of the test tells the failure.
                if (AEssais > 0)
                    Programmer(AEssais - 1);
                return;
            }
            Vu = true;
            // Its heading is the first letter of its name: "Ω" stands alone at the end.
            const int32_t rubrique = boite->NbChoix() - 1;
            test::CliquerItemEnVue(boite, rubrique);
            // Unfolding adds rows under the heading, so the cursus is the row just after it. With
            // 5 rows the heading is index 4; a sixth row appears and index 5 is ticked. Without a
            // new row nothing is ticked and Coche stays false.
            if (boite->NbChoix() > rubrique + 1) {
                test::CliquerItemEnVue(boite, rubrique + 1);
                Coche = boite->EtatCoche(rubrique + 1) == TypeEtatCoche::cEtatCoche;
            }
            // Pressed even when nothing could be ticked, so that the box still gets an answer.
            test::CliquerBouton(*boite->BoutonValider());
        });
    }
};

} // namespace

TEST(CursusCoursBaseOuverte, ChoisirLesCursusLesAjouteAuxCoursDeLaFiche)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t cursus = 0;
    std::vector<uint32_t> cours;
    bool dansTous = false;
    TChoixCursusEssai choix;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        TFicheMenus* menus = MenusCursusCours();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(programme.Operations(), nullptr);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            TypeCursus c;
            ABase.XiCursus()->InitialiserArticle(c);
            // The first letter matters: the poll takes the last heading of the box, so a name
            // sorted elsewhere would make it tick another cursus.
            c.Libelle = QStringLiteral("Ωméga des cours");
            c.Code = QStringLiteral("OMEGA");
            cursus = ABase.XiCursus()->CreerCS(c);
            TypeMatiere m;
            ABase.XiMatiere()->InitialiserArticle(m);
            m.Libelle = QStringLiteral("Matière des cursus");
            const uint32_t matiere = ABase.XiMatiere()->CreerCS(m);
            TypeRessource r;
            ABase.XiRessource()->InitialiserRessource(r, TypeGenreRessource::Classe);
            r.Nom = QStringLiteral("Classe des cursus");
            r.NombreSalles = 1;
            const uint32_t classe = ABase.XiRessource()->CreerCS(r);
            // The cursus, subject and class are committed before the courses that refer to them
            // are made.
            t->Commit();
            const TypeDomaine semaines = programme.Operations()->Contexte().Parametres.DomaineTraitement();
            for (int i = 0; i < 2; ++i)
                cours.push_back(CreerCoursExtrait(ABase, matiere, 1, {classe}, semaines).ValeurOu(0));
        }
        ASSERT_NE(cursus, 0u);
        // A course that could not be created was stored as 0, so the vector has two entries in
        // either case and both can be read here.
        ASSERT_TRUE(cours[0] != 0 && cours[1] != 0);
        TypeFicheCours* fiche = programme.Operations()->FicheCours();
        ASSERT_NE(fiche, nullptr);
        fiche->AjouterLesCours(cours);
        // Armed before the command is sent: placed after it, nothing would answer the box while
        // the command runs.
        choix.Programmer();
        menus->Executer(TypeCommandeMenu::CmdModifierCursusAssociesClick);
        dansTous = ABase.XiRelationCoursCursus()->LeCursusEstDansTousLesCours(cursus, cours);
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    // Without an open base the callback's results are only their initial values, so the checks
    // below would mean nothing.
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(choix.Vu);
    EXPECT_TRUE(choix.Coche);
    EXPECT_TRUE(dansTous) << messages;
    for (const QString& m : programme.Messages)
        EXPECT_FALSE(m.contains(QStringLiteral("pas encore disponible"))) << m.toStdString();
}
