// The input controls as the screens use them. A list's context menu is rebuilt from its commands
// at every pop-up (sorted by group, rank and caption, copied with their state): with 10, 100 and
// 1,000 commands the time should grow a little faster than the commands for the sort (x10
// commands: about x14 time at most). A combo box drops its list down after measuring every item
// to widen the list: with 100 and 10,000 items the measure is linear (x100 items: about x110
// time at most).
//
// A memo limited in lines and characters per line checks every typed key against its caret's
// line, which must add nothing that grows with the text: typing into 1,000 and 10,000 lines should
// grow no faster than in a plain text field holding the same text (the plain field itself grows
// about x3 there, from its layout), and cost about the same per character.
//
// An in-place editor opened over a rectangle and validated by Enter, the routine waiting in its
// nested loop, is one cycle: creating the editor, registering it, placing and focusing it, the
// loop's messages and freeing it; it should take well under a millisecond.
//
// Reported: commands copied, items measured, characters typed, cycles per second.

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/saisie/SXbsPopupListBox.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "core/objet/ObjetInterfacable.h"
#include "ExecutionBancs.h"
#include "platform/rtl/Possede.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QMenu>
#include <QRandomGenerator>
#include <QRect>
#include <QTimer>

namespace {

using namespace orv;

// A caption among many, as the commands of the screens read.
QString Legende(QRandomGenerator& AHasard)
{
    static const char* const mots[] = {"Modifier", "imprimer", "Exporter", "supprimer", "Copier",
                                       "Affecter", "Retirer", "Déplacer", "Envoyer", "Éditer"};
    return QString::fromUtf8(mots[AHasard.bounded(10)]) + QLatin1Char(' ') + QString::number(AHasard.bounded(1000));
}

void BM_ReconstruireMenuContextuel(benchmark::State& state)
{
    const int nombre = int(state.range(0));
    QRandomGenerator hasard(55);
    QMenu source;
    TSXPopupMenu menu;
    Possede<TMenuContextuel> modele = Creer<TMenuContextuel>(&menu);
    for (int i = 0; i < nombre; ++i)
        modele->AjouterMenuItem(source.addAction(Legende(hasard)), hasard.bounded(8u), hasard.bounded(1u, 4u));
    for (auto _ : state) {
        modele->Reconstruire();
        benchmark::DoNotOptimize(menu.actions().size());
    }
    state.SetItemsProcessed(state.iterations() * nombre);
}
BENCHMARK(BM_ReconstruireMenuContextuel)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_OuvrirListeCombo(benchmark::State& state)
{
    const int nombre = int(state.range(0));
    QRandomGenerator hasard(55);
    QWidget fiche;
    fiche.resize(400, 100);
    TSXbsSkinComboBox boite(&fiche);
    boite.setGeometry(10, 10, 100, 17);
    for (int i = 0; i < nombre; ++i)
        boite.InitAddStrComboBox(Legende(hasard) + QStringLiteral(" et sa suite"));
    fiche.show();
    for (auto _ : state) {
        boite.showPopup();
        benchmark::DoNotOptimize(boite.ListBox().window()->width());
        boite.hidePopup();
    }
    state.SetItemsProcessed(state.iterations() * nombre);
}
BENCHMARK(BM_OuvrirListeCombo)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// A text of the given number of lines of 40 characters.
QString TexteDeLignes(int ANombre)
{
    QStringList lignes;
    for (int i = 0; i < ANombre; ++i)
        lignes << QStringLiteral("ligne %1 ").arg(i, 6).leftJustified(40, QLatin1Char('.'));
    return lignes.join(QLatin1Char('\n'));
}

// Types a character then erases it, the caret in the middle of the text.
void TaperEtEffacer(benchmark::State& state, QPlainTextEdit& AMemo)
{
    const int nombre = int(state.range(0));
    AMemo.setPlainText(TexteDeLignes(nombre));
    QTextCursor curseur(AMemo.document()->findBlockByNumber(nombre / 2));
    curseur.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 20);
    AMemo.setTextCursor(curseur);
    for (auto _ : state) {
        QKeyEvent frappe(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&AMemo, &frappe);
        QKeyEvent effacement(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
        QApplication::sendEvent(&AMemo, &effacement);
    }
    benchmark::DoNotOptimize(AMemo.document()->characterCount());
    state.SetItemsProcessed(state.iterations() * 2);
}

void BM_TaperDansMemoLimite(benchmark::State& state)
{
    TSXSkinMemoScrollBars memo;
    memo.resize(300, 200);
    memo.SetScrollBars(TScrollStyle::ssBoth);
    memo.SetNombreMaxLignes(20000);
    memo.SetNombreMaxCaracteresParLigne(80);
    memo.show();
    TaperEtEffacer(state, *memo.Memo());
}
BENCHMARK(BM_TaperDansMemoLimite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TaperDansTexteSimple(benchmark::State& state)
{
    QPlainTextEdit memo;
    memo.resize(300, 200);
    memo.show();
    TaperEtEffacer(state, memo);
}
BENCHMARK(BM_TaperDansTexteSimple)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_OuvrirEtValiderSaisieEntier(benchmark::State& state)
{
    QWidget fenetre;
    fenetre.resize(300, 200);
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    int32_t valeur = 12;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    for (auto _ : state) {
        // Enter reaches the editor once the routine waits.
        QTimer::singleShot(0, [] {
            if (auto* editeur = dynamic_cast<QWidget*>(ControleDynamiqueSaisie())) {
                QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QApplication::sendEvent(editeur, &entree);
            }
        });
        const bool valide = SaisirEntier(&fenetre, QRect(10, 10, 80, 22), false, 0, 999, true, false, nullptr, touche,
                                         valeur, false, QString());
        benchmark::DoNotOptimize(valide);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OuvrirEtValiderSaisieEntier)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ReconstruireMenuContextuel", 14, 10},
                                                  {"BM_OuvrirListeCombo", 110, 100}});
}
