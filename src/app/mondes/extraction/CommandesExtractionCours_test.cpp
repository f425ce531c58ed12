// The Extract menu's item that defines an extraction reaches the course extraction dialog.

#include "app/mondes/extraction/CommandesExtractionCours.h"

#include "display/menus/EcrMenus.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Checks both halves of the binding: the item has no handler until the commands are built, and
// running it without a base stops early.
TEST(CommandesExtractionCours, LItemDefinirUneExtractionEstLie)
{
    TContexteFicheMenus contexte;
    contexte.MenuSarvexVisible = [] { return false; };
    TMulticastEvent<TNotifyEvent> run;
    // The menus receive the address of this event, so it is declared before them and destroyed
    // after them.
    contexte.EvenementRun = &run;
    contexte.BasesRecentes.Nombre = [] { return 0; };
    contexte.BasesRecentes.Lire = [](int32_t) { return QString(); };
    contexte.BasesRecentes.Ecrire = [](int32_t, const QString&) {};
    contexte.BasesRecentes.Accessible = [](const QString&) { return true; };
    TFicheMenus menus(contexte);
    const TypeCommandeMenu nom = TypeCommandeMenu::CmdDefinirExtractionClick;
    EXPECT_FALSE(menus.GestionnaireRempli(nom));
    int demandes = 0;
    // The values follow the declaration order of the context's fields: no window, the counting
    // extraction, LierItem true, then four empty functions, the last being Base.
    TCommandesExtractionCours commandes(menus, {{}, [&]() -> IExtractionCoursSelonCriteres* {
                                                    ++demandes;
                                                    return nullptr;
                                                },
                                                true, {}, {}, {}, {}});
    EXPECT_TRUE(menus.GestionnaireRempli(nom));
    // Without an open base the command opens nothing.
    ASSERT_EQ(DonnerBaseXiOVCourante(), nullptr);
    // Ouvrir returns on the empty Base function before it asks for the extraction, so the counter
    // stays at 0.
    menus.Executer(nom);
    EXPECT_EQ(demandes, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
