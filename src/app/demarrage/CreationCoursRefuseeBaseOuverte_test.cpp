// "Créer un cours" from the main menu refused by the course service, on a base the program opened
// (a copy of the reference base, a guest connected): the course service of the open base's list
// stands replaced by a fake that refuses for lack of rights while the planner fills the creation
// form and clicks "Créer". Nothing is made, and the planner reads, once, that no course was made
// and the service's reason on its own line: a refusal never ends in silence.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"
#include "app/testing/ServiceRemplaceEssai.h"

#include "business/services/ServiceCours.h"
#include "business/testing/ServicesEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/MenusEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/XiSelection.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "controls/testing/ClicsEssai.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

QAction* ItemDuMenuPourCreationRefusee(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

void CliquerTitreListeCreationRefusee(QWidget& AFiche, int ANoListe)
{
    if (QWidget* liste = AFiche.findChild<QWidget*>(QStringLiteral("MultiListesCreation%1").arg(ANoListe)))
        QTest::mouseClick(liste, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

uint32_t NombreCoursDeLaBase(TBaseXiOV& ABase)
{
    return ABase.XiCours()->NombreArticles();
}

} // namespace

TEST(CreationCoursRefuseeBaseOuverte, LeMenuDitLaRaisonDuServiceQuiRefuseLeCours)
{
    test::TFauxDialogues dialogues;
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool verifie = false, creerActif = false;
    uint32_t avant = 0, apres = 0;
    test::TChoixSelectionEssai choixMatiere, choixClasse;
    QStringList dits;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
        const uint32_t matiere = test::CreerMatiereEssai(ABase, QStringLiteral("Création refusée"));
        const uint32_t classe = test::CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe refusée"));
        t->Commit();
        // Items made here are in no extraction: the planner unticks "only the extracted ones".
        for (TypeGenreSelection g : {TypeGenreSelection::SelectionMatieres, TypeGenreSelection::SelectionClasses})
            programme.Selection()->Etat().OptionsSelectionParGenre[size_t(g)].UniquementExtraites = false;
        avant = NombreCoursDeLaBase(ABase);

        test::TServicesEssai faux;
        faux.Cours->Levee = test::TypeLevee::RefusDroits;
        const test::TServiceRemplaceEssai remplace(ABase, IServiceCours::IID, *faux.Cours);
        programme.Messages.clear();
        dialogues.Messages.clear();

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000); // the form stays up while the course is asked for
        pilote.Puis([&](QWidget& AFiche) {
            choixMatiere.Article = matiere;
            choixMatiere.Programmer();
            CliquerTitreListeCreationRefusee(AFiche, 1);
            choixClasse.Article = classe;
            choixClasse.Programmer();
            CliquerTitreListeCreationRefusee(AFiche, 4);
            auto* creer = AFiche.findChild<TSXbsSkinButton*>(QStringLiteral("BtnCreer"));
            creerActif = creer != nullptr && creer->isEnabled();
            if (creerActif)
                test::CliquerBouton(*creer);
            else if (auto* annuler = AFiche.findChild<TSXbsSkinButton*>(QStringLiteral("BtnAnnuler")))
                test::CliquerBouton(*annuler);
        });
        QAction* item = ItemDuMenuPourCreationRefusee(QStringLiteral("CmdNouveauCours"));
        ASSERT_NE(item, nullptr);
        test::ChoisirItemDesBarres(QStringLiteral("CmdNouveauCours"));
        apres = NombreCoursDeLaBase(ABase);
        // What the planner read, through the program's message boxes or its dialogues.
        dits = programme.Messages;
        for (const test::TMessageVu& m : dialogues.Messages)
            dits << m.Message;
        verifie = true;
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    ASSERT_TRUE(verifie);
    EXPECT_TRUE(choixMatiere.Propose && choixMatiere.Valide);
    EXPECT_TRUE(choixClasse.Propose && choixClasse.Valide);
    ASSERT_TRUE(creerActif);
    EXPECT_EQ(apres, avant) << "the refused course is not in the base";
    // Told once: that no course was made, then the service's reason on its own line.
    ASSERT_EQ(dits.size(), 1) << dits.join(QLatin1Char('|')).toStdString();
    const QStringList lignes = dits.first().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 2) << dits.first().toStdString();
    EXPECT_EQ(lignes[0], Txt_(u"EcrCreatAucunCoursCree"));
    EXPECT_EQ(lignes[1], QStringLiteral("Droits insuffisants"));
}
