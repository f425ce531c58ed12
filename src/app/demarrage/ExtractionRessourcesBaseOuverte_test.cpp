// "Définir l'extraction" on the room list of a base the program opened: the command opens the
// resource extraction dialog; ticking one site and pressing "Extraire" leaves extracted the room
// of that site and takes out the room of another site.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SelectionProgrammeEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "business/sites/Sites.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "display/menus/EcrMenus.h"
#include "domain/referentiel/Site.h"
#include "screens/listes/extraction/FicheExtractionRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The extracted mark is read from the room's row in the relation table, not from the room itself.
// A row number of 0 means that no row was found and counts as not extracted.
bool SalleExtraiteEssai(TBaseXiOV& ABase, uint32_t ASalle)
{
    TypeRelationRessources r;
    const uint32_t ligne = test::RelationDeRessourceEssai(ABase, ASalle);
    return ligne != 0 && ABase.XiRelationRessources()->TryGet(ligne, r) && r.EstExtrait;
}

} // namespace

// One room per site, with only the north site ticked: the north room must end up marked and the
// south room unmarked. The two together tell a real restriction from a command that marks
// everything or nothing.
TEST(ExtractionRessourcesBaseOuverte, ExtraireParSiteRestreintLaListeDesSalles)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool dialogueVu = false, siteOffert = false;
    // Both start opposite to what is expected, so a command that never ran fails both checks.
    bool nordExtraite = false, sudExtraite = true;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        TFicheMenus* menus = app ? app->FicheMenus() : nullptr;
        ASSERT_NE(menus, nullptr);
        // Two sites and a room on each, made in a committed transaction; sites shown.
        uint32_t nord = 0, sud = 0, salleNord = 0, salleSud = 0;
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // Each name is paired with the address of the variable that receives the new number,
            // so one loop body fills both nord and sud.
            for (auto [nom, numero] : {std::pair{"Site essai nord", &nord}, std::pair{"Site essai sud", &sud}}) {
                TypeSite s;
                ABase.XiSite()->InitialiserArticle(s);
                s.Nom = QString::fromUtf8(nom);
                *numero = ABase.XiSite()->CreerCS(s);
            }
            t->Commit();
        }
        // The rooms through the room service, with their own rows in the room list.
        salleNord = CreerSalleViaService(ABase, QStringLiteral("EXN"), QStringLiteral("Salle essai nord"), 20).Valeur();
        salleSud = CreerSalleViaService(ABase, QStringLiteral("EXS"), QStringLiteral("Salle essai sud"), 20).Valeur();
        // The site is set in a second step, on the number the creation returned.
        ASSERT_TRUE(ModifierSiteViaService(ABase, salleNord, nord));
        ASSERT_TRUE(ModifierSiteViaService(ABase, salleSud, sud));
        ASSERT_NE(salleNord, 0u);
        ASSERT_NE(salleSud, 0u);
        ASSERT_NE(test::RelationDeRessourceEssai(ABase, salleNord), 0u);
        // Sites are activated only if the room list does not already show its site column; a base
        // that shows it keeps its setting.
        if (TSites sites(ABase); !sites.GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeSalle)) {
            ASSERT_TRUE(sites.SetGenreActivation(TypeGenreActivation::ToutMoment, false));
        }
        // Makes the command open the resource dialog rather than the course one.
        DefinirGenreListeCourant(TypeGenreListe::GL_Salle);

        // Probes until the dialog shows (any other modal box is answered by the test's hook).
        QTimer sonde;
        sonde.setInterval(20);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            TFicheExtractionRessource* fiche = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == QLatin1String("FicheExtractionRessource"))
                    fiche = dynamic_cast<TFicheExtractionRessource*>(w);
            if (!fiche)
                return;
            // Stopped first, since the wait below processes events and could let the probe run
            // again.
            sonde.stop();
            dialogueVu = QTest::qWaitForWindowExposed(fiche);
            auto& liste = static_cast<QTreeWidget&>(fiche->Controle("ListeSite"));
            // Column 1 holds the site's name and column 0 its check box. The site is searched by
            // name because the base may hold sites of its own, at any position.
            for (int i = 0; i < liste.topLevelItemCount(); ++i)
                if (liste.topLevelItem(i)->text(1) == QStringLiteral("Site essai nord")) {
                    liste.topLevelItem(i)->setCheckState(0, Qt::Checked);
                    siteOffert = true;
                }
            // If the site is not listed the dialog is cancelled, which lets the command return;
            // siteOffert stays false and names the cause.
            QTest::mouseClick(&fiche->Bouton(siteOffert ? "BtnExtraire" : "BtnAnnuler"), Qt::LeftButton);
        });
        sonde.start();
        menus->Executer(TypeCommandeMenu::CmdDefinirExtractionClick);
        sonde.stop();
        // Read after the command has returned, hence after the dialog has closed.
        nordExtraite = SalleExtraiteEssai(ABase, salleNord);
        sudExtraite = SalleExtraiteEssai(ABase, salleSud);
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(dialogueVu) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(siteOffert);
    EXPECT_TRUE(nordExtraite);
    EXPECT_FALSE(sudExtraite);
}
