#pragma once
// The display tests' watchdog: while a run goes on it wakes up regularly and, when the user-
// interface thread has not been idle for too long (a dialog the tool could not close keeps it
// busy), asks that thread to close the foreground dialog with Escape. It only reads the last
// idle time, which is atomic, and queues calls; it is stopped between runs.

#include <QThread>

#include <atomic>
#include <cstdint>

class QObject;

namespace orv {

class TThreadCancel : public QThread
{
public:
    // ADernierIdle: milliseconds since the epoch, 0 while unset; must outlive the thread.
    // ADestinataire receives the queued calls (the tests window).
    TThreadCancel(const std::atomic<int64_t>& ADernierIdle, QObject* ADestinataire, int ASommeilMs, int ADelaiMs);
    ~TThreadCancel() override;

    // Asks the loop to end and waits for it.
    void Arreter();

    // Posts the application's activation to the application, then Escape to the active modal
    // or popup window, else to the active window.
    static void FermerFenetreAuPremierPlan();

protected:
    void run() override;

private:
    const std::atomic<int64_t>& FDernierIdle;
    QObject* FDestinataire;
    int FSommeilMs;
    int FDelaiMs;
};

} // namespace orv
