/*
 * Turns the input events Qt delivers into one process-wide flag, which the application's event
 * filter raises and a check can peek at, take or clear. The flag does not count: ten key presses
 * before a take are taken as one.
 */
#include "data/verification/EntreeUtilisateur.h"
#include "platform/rtl/Possede.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>

namespace orv {

namespace {

// The flag publishes no other data, so its loads and stores can be relaxed.
std::atomic<bool> GEntreeUtilisateur{false};

class TFiltreEntreeUtilisateur : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        switch (AEvenement->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            SignalerEntreeUtilisateur();
            break;
        default:
            break;
        }
        // The event is only observed: the base filter returns false, so it still reaches its
        // target.
        return QObject::eventFilter(AObjet, AEvenement);
    }
};

// The filter belongs to the Qt application (freed with it); a new application gets a new one.
QPointer<TFiltreEntreeUtilisateur>& FiltreEntreeUtilisateur()
{
    // A QPointer turns null when the application destroys the filter, which lets a later
    // application install its own.
    static QPointer<TFiltreEntreeUtilisateur> f;
    return f;
}

} // namespace

bool EntreeUtilisateurEnAttente()
{
    return GEntreeUtilisateur.load(std::memory_order_relaxed);
}

bool PrendreEntreeUtilisateur()
{
    // Read and cleared in one step, so input signalled from another thread between a load and a
    // store cannot be lost.
    return GEntreeUtilisateur.exchange(false, std::memory_order_relaxed);
}

void EffacerEntreeUtilisateur()
{
    GEntreeUtilisateur.store(false, std::memory_order_relaxed);
}

void SignalerEntreeUtilisateur()
{
    GEntreeUtilisateur.store(true, std::memory_order_relaxed);
}

void InstallerFiltreEntreeUtilisateur()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || FiltreEntreeUtilisateur())
        return;
    auto filtre = FairePossede<TFiltreEntreeUtilisateur>(app);
    app->installEventFilter(filtre.get());
    // Its parent, the application, frees it.
    FiltreEntreeUtilisateur() = filtre.release();
}

} // namespace orv
