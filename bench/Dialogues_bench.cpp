// Building a confirmation box as the program's message routine does, offscreen and not shown:
// a 40-line message with 10 choices, the box laid out around them. Compared with a plain
// QMessageBox holding the same text and the same three buttons, built and laid out alike.
//
// Reported: time per box; the ratio of the two times is the cost of the skinned box.

#include "controls/dialogues/BoitesNCheckBox.h"
#include "controls/dialogues/NCheckBoxable.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QStringList>

namespace {

using namespace orv;

QString Message()
{
    QStringList lignes;
    for (int i = 1; i <= 40; ++i)
        lignes << QStringLiteral("Ligne %1 du message : le cours de mathématiques du lundi sera déplacé.").arg(i);
    return lignes.join(QStringLiteral("\r\n"));
}

void ConfirmationAvecChoix(benchmark::State& AEtat)
{
    const QString message = Message();
    for (auto _ : AEtat) {
        TSXConfirmationNCheckBox boite(nullptr, nullptr,
                                       BitBouton(TSXBDBouton::SXBYes) | BitBouton(TSXBDBouton::SXBNo) |
                                           BitBouton(TSXBDBouton::SXBCancel));
        INCheckBoxable& choix = boite.NCheckBox();
        choix.SetTitreMessage(QStringLiteral("Déplacement des cours"));
        choix.SetTexteMessage(message);
        for (int i = 0; i < 10; ++i)
            choix.AjouterUneCheckBox(QStringLiteral("Choix numéro %1").arg(i), i % 3, {}, i % 2 == 0, -1, QString());
        boite.ensurePolished();
        benchmark::DoNotOptimize(boite.sizeHint());
    }
}
BENCHMARK(ConfirmationAvecChoix)->Unit(benchmark::kMillisecond);

void QMessageBoxMemeTexte(benchmark::State& AEtat)
{
    const QString message = Message();
    for (auto _ : AEtat) {
        QMessageBox boite(QMessageBox::Question, QStringLiteral("Déplacement des cours"), message,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        boite.ensurePolished();
        if (boite.layout())
            boite.layout()->activate();
        benchmark::DoNotOptimize(boite.sizeHint());
    }
}
BENCHMARK(QMessageBoxMemeTexte)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
