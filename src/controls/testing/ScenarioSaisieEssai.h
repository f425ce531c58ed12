#pragma once
// For tests: drives the small input dialogs and their in-place editors while their modal loops
// wait. The steps of a scenario run in order, each once its condition holds (an in-place editor
// open, a modal form of a class shown without editor); a scenario that does not end within five
// seconds fails and cancels what is open, so that no test waits for ever.
//
//   test::TScenarioSaisie s;
//   s.QuandEditeur([] { test::Taper(QStringLiteral("1h30")); })
//    .QuandFormeSansEditeur<TFicheSaisieDuree>([](TFicheSaisieDuree& f) { f.BtnValider->click(); });

#include "controls/listes/SaisieDynamique.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace orv::test {

inline QWidget* EditeurEnPlace()
{
    QWidget* w = dynamic_cast<QWidget*>(ControleDynamiqueSaisie());
    return w && w->isVisible() ? w : nullptr;
}

template <class F>
F* FormeModale()
{
    return dynamic_cast<F*>(QApplication::activeModalWidget());
}

inline void Taper(const QString& ATexte, bool AValider = true)
{
    QWidget* editeur = EditeurEnPlace();
    ASSERT_NE(editeur, nullptr);
    if (auto* ligne = dynamic_cast<QLineEdit*>(editeur))
        ligne->selectAll();
    QTest::keyClicks(editeur, ATexte);
    if (AValider)
        QTest::keyClick(editeur, Qt::Key_Return);
}

// Steps run in order while a dialog's loops wait, each once its condition holds; a scenario
// that does not end within five seconds fails and cancels what is open.
class TScenarioSaisie
{
public:
    TScenarioSaisie()
    {
        FTimer.setInterval(5);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Examiner(); });
        FGarde.setSingleShot(true);
        QObject::connect(&FGarde, &QTimer::timeout, [this] {
            ADD_FAILURE() << "scenario stuck at step " << FFaites;
            FEtapes.clear();
            IndicateursSaisieDynamique() |= SaisieAnnulee;
            if (QWidget* w = QApplication::activeModalWidget())
                w->hide();
        });
    }
    TScenarioSaisie& Quand(std::function<bool()> ACondition, std::function<void()> AAction)
    {
        FEtapes.push_back({std::move(ACondition), std::move(AAction)});
        FTimer.start();
        FGarde.start(5000);
        return *this;
    }
    TScenarioSaisie& QuandEditeur(std::function<void()> AAction)
    {
        return Quand([] { return EditeurEnPlace() != nullptr; }, std::move(AAction));
    }
    template <class F>
    TScenarioSaisie& QuandFormeSansEditeur(std::function<void(F&)> AAction)
    {
        return Quand([] { return FormeModale<F>() != nullptr && EditeurEnPlace() == nullptr; },
                     [AAction] { AAction(*FormeModale<F>()); });
    }
    bool Fini() const { return FEtapes.empty(); }

private:
    struct TEtape
    {
        std::function<bool()> Condition;
        std::function<void()> Action;
    };
    void Examiner()
    {
        if (FEtapes.empty() || FOccupe || !FEtapes.front().Condition())
            return;
        const TEtape e = FEtapes.front();
        FEtapes.pop_front();
        ++FFaites;
        // An action may open a nested loop in which this timer goes on.
        FOccupe = true;
        e.Action();
        FOccupe = false;
    }

    QTimer FTimer, FGarde;
    std::deque<TEtape> FEtapes;
    int FFaites = 0;
    bool FOccupe = false;
};

} // namespace orv::test
