#pragma once
// For tests: acts on the pick box (TSXSelec) a screen opens. The box runs its own loop, so the
// action is queued first, on a timer owned by AGarde (gone with it), and tried again every 5 ms
// until a box is on screen (400 times at the most: then nothing is done, and the test's own check
// that the box showed fails).
//
//   test::QuandLaBoiteDeSelectionSAffiche(Garde, [&](TSXSelec& ABoite) { ABoite.Annuler(); });
//   ChoisirRessourcesPlanningGeneral(...);

#include "controls/selection/SXSelec.h"

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace orv::test {

inline void QuandLaBoiteDeSelectionSAffiche(QObject& AGarde, std::function<void(TSXSelec&)> AAction,
                                            int32_t AEssais = 400)
{
    QTimer::singleShot(5, &AGarde, [&AGarde, AAction, AEssais] {
        TSXSelec* boite = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = dynamic_cast<TSXSelec*>(w); s && s->isVisible())
                boite = s;
        if (boite == nullptr) {
            if (AEssais > 0)
                QuandLaBoiteDeSelectionSAffiche(AGarde, AAction, AEssais - 1);
            return;
        }
        AAction(*boite);
    });
}

// The next pick box answered: the row ARow validated, or the box cancelled when ARow is negative;
// AVue set once it showed.
inline void RepondreALaBoiteDeSelection(QObject& AGarde, int32_t ARow, bool& AVue)
{
    QuandLaBoiteDeSelectionSAffiche(AGarde, [ARow, &AVue](TSXSelec& ABoite) {
        AVue = true;
        if (ARow < 0) {
            ABoite.Annuler();
            return;
        }
        ABoite.SetSelectionAbsolue({ARow});
        ABoite.Valider();
    });
}

} // namespace orv::test
