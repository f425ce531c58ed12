// The query editor offscreen: the query follows the memo, validating hands it back, cancelling
// (the button or the title's close button) does not, the window keeps its least size and its
// placement goes to the world.

#include "exchange/dialogues/sql/FicheEditerSQL.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "exchange/dialogues/sql/Module.h"
#include "exchange/dialogues/testing/MondeImportEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// Runs the same edit three times, once for each way of closing, with a new world and a new editor
// each time so that neither the placement nor the text of one case reaches the next.
TEST(FicheEditerSQL, ValiderRendLaRequeteAnnulerNon)
{
    InitialiserModule_exchange_dialogues_sql();
    struct TCas
    {
        const char* Nom;
        std::function<void(TFicheEditerSQL&)> Fermer;
        int32_t Resultat;
    };
    const TCas cas[] = {
        {"Valider", [](TFicheEditerSQL& F) { test::CliquerBouton(*F.BtnValider); }, mrOk},
        {"Annuler", [](TFicheEditerSQL& F) { test::CliquerBouton(*F.BtnFermer); }, mrCancel},
        {"fermeture du titre", [](TFicheEditerSQL& F) { test::CliquerBouton(*F.Titre()->ControleBouton(EnumBoutonTitre::Fermer)); }, mrCancel},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TMondeImportEssai monde;
        TFicheEditerSQL fiche(monde);
        EXPECT_EQ(fiche.Caption(), QStringLiteral("Editer une Requête SQL"));
        EXPECT_EQ(fiche.BtnValider->Caption(), QStringLiteral("Valider"));
        EXPECT_EQ(fiche.BtnFermer->Caption(), QStringLiteral("Annuler"));
        EXPECT_TRUE(fiche.RequeteSql().isEmpty());
        fiche.SetRequeteSql(QStringLiteral("SELECT nom\nFROM profs"));
        EXPECT_EQ(fiche.EditRequeteSQL->toPlainText(), QStringLiteral("SELECT nom\nFROM profs"));
        // Queued before Executer, which does not return until the editor is closed: the callback
        // runs inside its event loop, types the text and closes the window. With fiche as context,
        // the timer is dropped if the editor is destroyed first.
        QTimer::singleShot(0, &fiche, [&] {
            // A line typed at the end of the query.
            if (test::CliquerPourRetaper(*fiche.EditRequeteSQL, *fiche.EditRequeteSQL->viewport())) {
                // Ctrl+End moves the cursor behind "FROM profs", wherever the click left it, so
                // the new line is added at the end.
                QTest::keyClick(fiche.EditRequeteSQL, Qt::Key_End, Qt::ControlModifier);
                test::TaperLesTouches(*fiche.EditRequeteSQL, QStringLiteral("\nWHERE age < 40"));
            }
            // Checked before closing, and in the two cancelling cases too: the copy follows the
            // typing, and it is the result that tells the caller to ignore it.
            EXPECT_EQ(fiche.RequeteSql(), QStringLiteral("SELECT nom\nFROM profs\nWHERE age < 40"));
            EXPECT_GE(fiche.Client()->width(), 650);
            EXPECT_GE(fiche.Client()->height(), 300);
            // Without this call Executer would keep waiting and the test would hang.
            c.Fermer(fiche);
        });
        EXPECT_EQ(fiche.Executer(), c.Resultat);
        EXPECT_FALSE(fiche.isVisible());
        EXPECT_TRUE(monde.Placement.has_value()) << "the window's placement is kept";
    }
}

} // namespace
} // namespace orv
