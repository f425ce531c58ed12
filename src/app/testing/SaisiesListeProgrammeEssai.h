#pragma once
// For the program tests of a list screen made from the frame registry over the program's world:
// an answer to every in-place input of the list (the next text, then Return), and the guard that
// lets the test's references to the frame go before the frame itself (a deferred deletion the
// direct one removes), even when an assertion ends the test early.
//
//   QTimer sonde;
//   test::RepondreSaisiesListe(sonde, {QStringLiteral("Salle A")});
//   test::TFinListeProgramme fin{cadre, {}};

#include "controls/listes/SaisieDynamique.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace orv::test {

inline void RepondreSaisiesListe(QTimer& ASonde, QStringList ATextes)
{
    ASonde.setInterval(5);
    QObject::connect(&ASonde, &QTimer::timeout, [ATextes]() mutable {
        auto* e = dynamic_cast<QLineEdit*>(dynamic_cast<QWidget*>(ControleDynamiqueSaisie()));
        if (!e || !e->isVisible() || IndicateursSaisieDynamique() != 0 || ATextes.isEmpty())
            return;
        e->selectAll();
        QTest::keyClicks(e, ATextes.takeFirst());
        QTest::keyClick(e, Qt::Key_Return);
    });
    ASonde.start();
}

struct TFinListeProgramme
{
    std::unique_ptr<QWidget>& Cadre;
    IPtr<IAffichageListeOV> Garde;
    ~TFinListeProgramme()
    {
        ReinitialiserInfosListes();
        Garde = nullptr;
        Cadre.reset();
    }
};

} // namespace orv::test
