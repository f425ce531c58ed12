#pragma once
// For the program's tests: the developer menus of the main window ("Menu SARVEX" on the bar of a
// loaded base and on the start bar), as a developer's machine shows them. The main menu shows them
// only where the machine's settings hold the internal-use value, read once when the menu is made:
// the settings store is moved to a folder of the test's own and the value written there before
// the program starts; both are put back when the object goes. A command of those menus is then
// chosen as the developer does: its title clicked on the window's bar, each sub-menu on the way
// opened by a click, the item clicked. Run in code instead, a command hidden with its menu would
// pass unseen.
//
//   test::TMenuDeveloppeurEssai developpeur(Programme.Dossier.filePath(QStringLiteral("reglages")));
//   ASSERT_TRUE(developpeur.Ecrit);
//   ... Programme.Executer(...): test::ChoisirItemDesBarres(QStringLiteral("CmdOptionsDebug"));

#include "controls/testing/MenusEssai.h"
#include "display/parametres/MenuSarvex.h"
#include "platform/system/MagasinReglages.h"

#include <QString>

namespace orv::test {

class TMenuDeveloppeurEssai
{
public:
    explicit TMenuDeveloppeurEssai(const QString& ADossier)
    {
        TMagasinReglages::DefinirRacines(ADossier + QStringLiteral("/machine"), ADossier + QStringLiteral("/utilisateur"));
        Ecrit = TMagasinReglages::Ecrire(TypeRacineReglages::Machine, TMenuSarvex::CleUsageInterne(),
                                         TMenuSarvex::NomValeurMenuSarvex(), TMenuSarvex::ValeurActivation())
                    .EstSucces();
    }
    TMenuDeveloppeurEssai(const TMenuDeveloppeurEssai&) = delete;
    TMenuDeveloppeurEssai& operator=(const TMenuDeveloppeurEssai&) = delete;
    ~TMenuDeveloppeurEssai() { TMagasinReglages::DefinirRacines(QString(), QString()); }

    // False when the value could not be written: the menus would stay hidden.
    bool Ecrit = false;
};

} // namespace orv::test
