/*
 * Checks the waiting routines from inside the works they run: a work looks for the visible form,
 * reads its state, and the test then checks that the form is gone. The first tests use the plain
 * forms, directly or through the default hooks; the last two install the skinned window and read
 * it through ProgressionCourante. Hooks, memo menu and current progression are global, so the
 * fixture resets them around each test.
 */
#include "runtime/patience/MenuMemo.h"
#include "runtime/patience/PatienceCompteur.h"
#include "runtime/patience/PatienterImp.h"
#include "runtime/patience/Patience2.h"
#include "runtime/patience/RoutinesPatience.h"
#include "runtime/patience/SXSkinPatience.h"

#include "runtime/application/ProceduresAttente.h"
#include "runtime/controles/ControlesProduit.h"

#include "controls/testing/MessagesEssai.h"
#include "core/objet/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace orv {

namespace {

// The routines' hooks back to their defaults around each test.
class RoutinesPatience : public ::testing::Test
{
protected:
    // An empty table makes each routine pick up its default again, so a hook replaced by one test
    // cannot serve the next.
    void SetUp() override { CrochetsPatience() = {}; }
    void TearDown() override
    {
        // Undoes the menu registration made by InstallerProceduresAttenteSkinnees, which emptying
        // the hooks would leave in place.
        RetirerMenuMemo();
        CrochetsPatience() = {};
        ProgressionCourante() = nullptr;
    }

    // The waiting form shown while the work runs.
    template <class F>
    static F* FormeVisible()
    {
        // The routines build their forms without a parent, so these are found among the top-level
        // widgets. Hidden forms are skipped, and the result is null when none of that type is
        // showing.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<F*>(w); f && f->isVisible())
                return f;
        return nullptr;
    }
};

TEST_F(RoutinesPatience, LeTexteLongElargitLaFormeSinon172)
{
    TPatienterImp courte(nullptr, {}, "Patientez");
    EXPECT_EQ(courte.width(), 172);
    TPatienterImp longue(nullptr, {}, "Génération des fichiers de publication de toutes les semaines");
    EXPECT_GT(longue.width(), 172);
    EXPECT_EQ(longue.Interrompre()->text(), "  Interrompre");
    // A long text sets the form's width: the label's width plus 12 pixels.
    EXPECT_EQ(longue.Texte()->width() + 12, longue.width());
}

TEST_F(RoutinesPatience, LaQuestionDInterruptionNonPuisOui)
{
    // Captured by reference below, so the same recorder answers No to the first click and Yes to
    // the second.
    int reponse = mrNo;
    int questions = 0;
    test::TEnregistreurMessages messages;
    messages.Reponse = [&](const test::TMessageEnregistre& AMessage) {
        ++questions;
        EXPECT_EQ(AMessage.Message, "Voulez-vous vraiment l'interrompre ?");
        EXPECT_EQ(AMessage.Type, TOzMMsgDlgType::MDTConfirmation);
        EXPECT_EQ(AMessage.Boutons, MDBYes | MDBNo);
        return int32_t(reponse);
    };
    int evenements = 0;
    QObject* emetteur = nullptr;
    // The callback counts its calls and keeps the sender, which must be the form and not the
    // button.
    TPatienterImp forme(nullptr, [&](QObject* ASender) { ++evenements, emetteur = ASender; }, "Publication");
    forme.Interrompre()->click();
    EXPECT_FALSE(forme.InterrompreDemandee());
    EXPECT_EQ(evenements, 0);
    reponse = mrYes;
    forme.Interrompre()->click();
    EXPECT_TRUE(forme.InterrompreDemandee());
    EXPECT_EQ(evenements, 1);
    EXPECT_EQ(emetteur, &forme);
    // Once the interruption is accepted, a further click neither asks again nor fires the event:
    // the counts stay at 2 questions and 1 event.
    forme.Interrompre()->click();
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(evenements, 1);
}

TEST_F(RoutinesPatience, JaugeOuTexte)
{
    TPatienterImp forme(nullptr, {}, "Publication");
    forme.AfficherJauge(true, false);
    // The form is never shown here, so isVisible would be false for its children whatever the
    // layout. isHidden tells whether a child was itself hidden.
    EXPECT_FALSE(forme.PanelJauge()->isHidden());
    EXPECT_TRUE(forme.Texte()->isHidden());
    EXPECT_TRUE(forme.Interrompre()->isHidden());
    forme.AfficherJauge(true, true);
    EXPECT_FALSE(forme.Interrompre()->isHidden());
    // Without the gauge the text comes back and the button is not hidden, even though the
    // interruption flag is false.
    forme.AfficherJauge(false, false);
    EXPECT_FALSE(forme.Texte()->isHidden());
    EXPECT_FALSE(forme.Interrompre()->isHidden());
    EXPECT_EQ(forme.Jauge()->maximum(), 10);
}

TEST_F(RoutinesPatience, ExecuterAvecCompteur)
{
    int appels = 0;
    QPointer<TPatienceCompteur> forme;
    QStringList montres;
    // A count of zero must not run the work at all.
    ExecuterAvecCompteur("Import", [&] { ++appels; }, 0);
    EXPECT_EQ(appels, 0);
    ExecuterAvecCompteur("Import", [&] {
        forme = FormeVisible<TPatienceCompteur>();
        // An ASSERT inside the lambda leaves only the lambda, not the test.
        ASSERT_TRUE(forme);
        montres << forme->Compteur()->text();
        // Checked in the last pass, while the form still exists; the routine has freed it by the
        // time it returns.
        if (++appels == 25) {
            EXPECT_EQ(forme->NombreRepeints(), 3); // at the start, at 20 and at 10
        }
    }, 25);
    EXPECT_EQ(appels, 25);
    EXPECT_EQ(montres.first(), "25");
    EXPECT_EQ(montres.last(), "1");
    EXPECT_TRUE(forme.isNull()); // freed after the work
}

TEST_F(RoutinesPatience, UnTravailQuiLeveLibereQuandMemeLaForme)
{
    // A second window shows that the waiting form disables the others while the work runs, and
    // that they are enabled again even when the work throws.
    QWidget autre;
    autre.show();
    // QPointer turns null when the form is destroyed, so the form can be checked after the call
    // without touching freed memory.
    QPointer<TPatience2> forme;
    EXPECT_THROW(ExecuterAvecPatience2("Calcul", [&] {
        forme = FormeVisible<TPatience2>();
        EXPECT_FALSE(autre.isEnabled());
        throw std::runtime_error("échec");
    }), std::runtime_error);
    EXPECT_TRUE(forme.isNull());
    EXPECT_TRUE(autre.isEnabled());
}

TEST_F(RoutinesPatience, ChaqueRoutinePrendSonDefautPuisSonCrochet)
{
    struct TAction : IActionPatience
    {
        int Appels = 0;
        void Executer() override { ++Appels; }
    } action;
    ExecuterAvecPatience("Sauvegarde", action);
    EXPECT_EQ(action.Appels, 1);
    // The call above found the hook empty and stored the default in it.
    EXPECT_TRUE(CrochetsPatience().Patience);
    int donnee = 0;
    // The two data variants must pass the caller's pointer on unchanged: 1 from this call and 10
    // from the next make 11.
    ExecuterAvecPatience2Donnee("Calcul", [](void* d) { *static_cast<int*>(d) += 1; }, &donnee);
    ExecuterAvecPatienceImp2("Publication", true, true, {}, [](void* d) { *static_cast<int*>(d) += 10; }, &donnee);
    EXPECT_EQ(donnee, 11);

    QStringList appels;
    // A hook that is already set is called as it is. The text is logged before the work, which
    // proves that the replacement ran the method itself.
    CrochetsPatience().Patience2Methode = [&](const QString& t, const TProcedurePatience& m) {
        appels << t;
        m();
    };
    ExecuterAvecPatience2Methode("Tri", [&] { appels << "methode"; });
    EXPECT_EQ(appels, (QStringList{"Tri", "methode"}));
}

TEST_F(RoutinesPatience, LInstallateurMetLaFenetreSkinneePartout)
{
    TControlesProduit controles;
    InstallerProceduresAttenteSkinnees(controles);
    EXPECT_TRUE(DonnerExtension<IMenuMemo>()) << "the memos' menu is registered too";
    IPtr<IProgression> boite = controles.CreerBoitePatience();
    ASSERT_TRUE(boite);
    EXPECT_EQ(boite->GetOptions(), SXPOInfinie);
    boite = nullptr;

    int appels = 0;
    ExecuterAvecPatience2("Calcul", [&] {
        ++appels;
        EXPECT_TRUE(ProgressionCourante());
    });
    ExecuterAvecCompteur("Import", [&] {
        ++appels;
        EXPECT_TRUE(ProgressionCourante()->GetOptions() & SXPOChiffreProgression);
    }, 3);
    // One pass from the text routine and three from the counter.
    EXPECT_EQ(appels, 4);
    EXPECT_FALSE(ProgressionCourante());
}

// A computation behind the skinned box is handed the box, captioned with its text: a click on its
// interrupt button is what the computation's next poll reads; without the button asked for, the
// box offers none.
TEST_F(RoutinesPatience, LeCalculRecoitLaBoiteQuIlInterroge)
{
    TControlesProduit controles;
    InstallerProceduresAttenteSkinnees(controles);
    for (const bool interruptible : {true, false}) {
        QString titre;
        bool boutonVisible = false, interrompu = false;
        // Compared with null after the call but never dereferenced there, since the box is gone by
        // then.
        IProgression* recue = nullptr;
        ExecuterAvecPatienceProgression(QStringLiteral("Calcul des services en cours..."), interruptible,
                                        [&](IProgression* AProgression) {
                                            recue = AProgression;
                                            auto* boite = FormeVisible<TSXSkinPatience>();
                                            ASSERT_NE(boite, nullptr);
                                            // The cast gives the box's IProgression part, so both
                                            // sides compare the same interface pointer.
                                            EXPECT_EQ(static_cast<IProgression*>(boite), AProgression);
                                            titre = boite->Caption();
                                            QWidget* bouton = boite->BoutonInterrompre();
                                            boutonVisible = bouton && bouton->isVisible();
                                            // The click is delivered at once, so the poll just
                                            // below already sees it. Without a visible button
                                            // nothing is clicked and the poll must answer false.
                                            if (boutonVisible)
                                                QTest::mouseClick(bouton, Qt::LeftButton);
                                            interrompu = AProgression->Interruption();
                                        });
        // Proves that the work ran and was given a box; otherwise the checks below would only
        // compare initial values.
        ASSERT_NE(recue, nullptr);
        EXPECT_EQ(titre, QStringLiteral("Calcul des services en cours..."));
        EXPECT_EQ(boutonVisible, interruptible);
        EXPECT_EQ(interrompu, interruptible);
        EXPECT_EQ(FormeVisible<TSXSkinPatience>(), nullptr) << "hidden once the work ends";
        EXPECT_FALSE(ProgressionCourante());
    }
}

} // namespace

} // namespace orv
