/*
 * Inspects modal windows from a timer, because the call that opens one returns only after it
 * closes. SurveillerModale polls inside that nested event loop, where its callback can run
 * VerifierEnVue and Photographier while the window is still up. Failures are appended to the
 * caller's list and do not stop the run.
 */
#include "VisiteModale.h"

#include "controls/testing/BoutonsSansPlaceEssai.h"

#include <QAction>
#include <QDir>
#include <QTimer>

namespace orv {

namespace {

constexpr int KPeriodeSurveillanceMs = 20;
// Enough rounds of events for a window just shown to lay out its frames and paint once.
constexpr int KToursPeinture = 4;

} // namespace

QAction* CommandeDuMenu(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

void SurveillerModale(int AAttenteMs, const std::function<bool()>& AEssayer, const std::function<void()>& ALancer)
{
    QTimer attente;
    attente.setInterval(KPeriodeSurveillanceMs);
    int tours = 0;
    QObject::connect(&attente, &QTimer::timeout, [&] {
        // Ticks are counted, not elapsed time: with a wait of 100 ms, the fifth failed try gives
        // 100, which is not above it, so the sixth ends the polling.
        if (AEssayer() || ++tours * KPeriodeSurveillanceMs > AAttenteMs)
            attente.stop();
    });
    attente.start();
    ALancer();
    // Stopped before the remaining events are processed, so AEssayer is not called again after
    // ALancer returns.
    attente.stop();
    QApplication::processEvents();
}

void VerifierEnVue(const QString& AEtape, std::initializer_list<std::pair<QWidget*, const char*>> AControles,
                   QStringList& AEchecs)
{
    for (int i = 0; i < KToursPeinture; ++i)
        QApplication::processEvents();
    for (const auto& [controle, nom] : AControles)
        if (!controle || controle->visibleRegion().isEmpty())
            AEchecs << QStringLiteral("%1 : %2 ne se voit pas").arg(AEtape, QString::fromUtf8(nom));
    for (const QString& l : test::BoutonsSansPlaceMontres(QApplication::topLevelWidgets()))
        AEchecs << QStringLiteral("%1 : %2").arg(AEtape, l);
}

QString Photographier(QWidget& AFenetre, const QString& ADossier, const QString& ANomFichier, const QString& AEtape,
                      QStringList& AEchecs)
{
    if (ADossier.isEmpty())
        return {};
    const QString photo = QDir(ADossier).filePath(ANomFichier);
    // A failed save still returns the path; only AEchecs tells the caller.
    if (!AFenetre.grab().save(photo))
        AEchecs << QStringLiteral("%1 : photo impossible dans %2").arg(AEtape, photo);
    return photo;
}

} // namespace orv
