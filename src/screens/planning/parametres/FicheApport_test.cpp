// The contribution given to the selected teachers: one call for the whole selection without
// the follow-up, teacher by teacher with it (a weekly quota over the weeks of the status), the
// teachers refused named at the end; and the dialog's in-place input, whose Escape cancels only
// the input and whose number of months stays within 1 to 12.

#include "screens/planning/parametres/FicheApport.h"

#include "screens/planning/parametres/testing/ParametresEtablissementEssai.h"

#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace orv {
namespace {

using G = TypeGenreSaisie;
using test::TMondeApportEssai;

// Once the in-place input opens under AParent, types each text in turn and ends it with
// the matching key.
void RepondreSaisie(QWidget* AParent, QStringList ATextes, QList<Qt::Key> ATouches)
{
    auto* minuterie = new QTimer(AParent);
    minuterie->setInterval(5);
    QObject::connect(minuterie, &QTimer::timeout, minuterie, [=]() mutable {
        QLineEdit* editeur = nullptr;
        for (QLineEdit* e : AParent->findChildren<QLineEdit*>(QStringLiteral("SaisieEnPlace")))
            if (e->isVisible())
                editeur = e;
        if (!editeur || ATextes.isEmpty())
            return;
        // Typed over the editor's text, as a user retypes it.
        const QString texte = ATextes.takeFirst();
        QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
        if (texte.isEmpty())
            QTest::keyClick(editeur, Qt::Key_Delete);
        else
            test::TaperLesTouches(*editeur, texte);
        QTest::keyClick(editeur, ATouches.takeFirst());
        if (ATextes.isEmpty()) {
            minuterie->stop();
            minuterie->deleteLater();
        }
    });
    minuterie->start();
}

TEST(ApportProfesseurs, SansSuiviUnSeulAppelPourLaSelection)
{
    for (G genre : {G::GS_QuotiteProfesseur, G::GS_QuotiteHebdoProfesseur, G::GS_NbMoisProfesseur}) {
        SCOPED_TRACE(int(genre));
        TMondeApportEssai env;
        env.Selection = {1, 2, 3};
        env.Injoignables = {2};
        const TypeResultatApport r = AppliquerApport(env, genre, 120);
        EXPECT_TRUE(r.Applique);
        EXPECT_EQ(env.Appels, QStringList{"ApportAnnuel [1001,1003] 200"});
        EXPECT_TRUE(r.NonModifies.empty());
        EXPECT_EQ(env.Patiences, 1);
        EXPECT_EQ(env.Tris, 1);
    }
}

TEST(ApportProfesseurs, AvecSuiviChaqueEnseignantSelonLeGenre)
{
    const struct
    {
        G Genre;
        int32_t Valeur;
        int32_t Stocke;
    } cas[] = {{G::GS_QuotiteHebdoProfesseur, 120, 6000}, // 2h00 a week on 30 weeks: 60h00
               {G::GS_QuotiteProfesseur, 90, 150},
               {G::GS_NbMoisProfesseur, 10, 10},
               {G::GS_QuotiteT1Professeur, 30, 50}};
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Genre));
        TMondeApportEssai env;
        env.CFA = true;
        env.Selection = {1, 2};
        const TypeResultatApport r = AppliquerApport(env, c.Genre, c.Valeur);
        EXPECT_EQ(env.Appels, (QStringList{QStringLiteral("Quotite %1 1001 %2").arg(int(c.Genre)).arg(c.Stocke),
                                           QStringLiteral("Quotite %1 1002 %2").arg(int(c.Genre)).arg(c.Stocke)}));
        EXPECT_TRUE(r.NonModifies.empty());
    }
}

TEST(ApportProfesseurs, UnRefusNArretePasLesAutresEtEstNomme)
{
    TMondeApportEssai env;
    env.CFA = true;
    env.Selection = {1, 2, 3};
    env.Refuses = {1002};
    TFicheApport fiche(nullptr, env);
    fiche.SetGenreSaisie(G::GS_QuotiteT3Professeur);
    fiche.Preparer();
    fiche.show();
    test::CliquerBouton(*fiche.BtnValider);
    EXPECT_EQ(env.Appels.size(), 3);
    ASSERT_EQ(env.Alertes.size(), 1);
    EXPECT_TRUE(env.Alertes[0].contains("Prof1002"));
    EXPECT_FALSE(env.Alertes[0].contains("Prof1001"));
    EXPECT_TRUE(env.Alertes[0].endsWith(QStringLiteral("\nQuotité refusée"))) << "the service's reason, once";

    // Without the follow-up the one call fails for the whole selection.
    TMondeApportEssai sans;
    sans.Selection = {1, 2};
    sans.RefuserTableau = true;
    const TypeResultatApport r = AppliquerApport(sans, G::GS_QuotiteProfesseur, 60);
    EXPECT_EQ(r.NonModifies, (std::vector<uint32_t>{1001, 1002}));
    EXPECT_EQ(r.Raison, QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(MessageProfesseursNonModifies(sans, r.NonModifies, r.Raison).contains("Prof1002"));
}

TEST(ApportProfesseurs, HorsDesEnseignantsRienNEstDonne)
{
    const struct
    {
        const char* Onglet;
        int Rafraichies;
    } cas[] = {{"MODULESCURSUS", 1}, {"SALLES", 0}};
    for (const auto& c : cas) {
        TMondeApportEssai env;
        env.Onglet = QString::fromLatin1(c.Onglet);
        env.Selection = {1};
        EXPECT_FALSE(AppliquerApport(env, G::GS_QuotiteProfesseur, 60).Applique);
        EXPECT_TRUE(env.Appels.isEmpty());
        EXPECT_EQ(env.ListesRafraichies, c.Rafraichies);
    }
}

TEST(FicheApport, EchapDansLaSaisieNeFermePasLeDialogue)
{
    TMondeApportEssai env;
    env.ValeurDepart = 6000;
    TFicheApport fiche(nullptr, env);
    fiche.Preparer();
    fiche.show();
    EXPECT_EQ(fiche.PanelApport->text(), "100h00");
    RepondreSaisie(fiche.Client(), {QStringLiteral("2h00")}, {Qt::Key_Escape});
    test::CliquerBouton(*fiche.PanelApport);
    EXPECT_TRUE(fiche.isVisible());
    EXPECT_EQ(fiche.ValeurSaisie(), 6000);

    RepondreSaisie(fiche.Client(), {QStringLiteral("2h30")}, {Qt::Key_Return});
    test::CliquerBouton(*fiche.PanelApport);
    EXPECT_EQ(fiche.ValeurSaisie(), 150);
    EXPECT_EQ(fiche.PanelApport->text(), "2h30");
    EXPECT_TRUE(fiche.isVisible());
}

TEST(FicheApport, LeNombreDeMoisVaDeUnADouze)
{
    TMondeApportEssai env;
    env.CFA = true;
    env.ValeurDepart = 10;
    TFicheApport fiche(nullptr, env);
    fiche.SetGenreSaisie(G::GS_NbMoisProfesseur);
    fiche.Preparer();
    fiche.show();
    EXPECT_EQ(fiche.PanelApport->text(), "10");
    // 13 and 0 are refused (the input stays open), then 12 is taken.
    RepondreSaisie(fiche.Client(), {QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("12")},
                   {Qt::Key_Return, Qt::Key_Return, Qt::Key_Return});
    test::CliquerBouton(*fiche.PanelApport);
    EXPECT_EQ(fiche.ValeurSaisie(), 12);
    EXPECT_EQ(fiche.PanelApport->text(), "12");
}

} // namespace
} // namespace orv
