#pragma once
// A timer that fires once at a date: it waits in steps (at most PasMaximal at a time) and reads
// the clock again at each step, so that a long wait (a week) survives a change of the clock or a
// sleep of the machine, and never overflows a timer's interval. While the program is busy (a
// long operation runs in exclusive mode) the timer waits and tries again a little later: a save
// or a lock never starts inside another operation.
//
//   TMinuterieEcheance m(limites, [] { return THorloge::Maintenant(); }, [] { return occupe(); });
//   m.SurEcheance = [] { sauvegarder(); };
//   m.Armer(dateProchaine);          // Arreter() to stop
//
// Threads: the user-interface thread (its QTimer).

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace orv {

// The steps of the scheduled tasks' timers.
struct TLimitesMinuterie
{
    // The longest single wait before the clock is read again.
    int32_t PasMaximalMs = 3600 * 1000;
    // The wait before trying again while the program is busy.
    int32_t AttenteOccupeMs = 5000;
};

class TMinuterieEcheance
{
public:
    using THorlogeProc = std::function<TDateTime()>;
    using TOccupeProc = std::function<bool()>;

    TMinuterieEcheance(TLimitesMinuterie ALimites, THorlogeProc AHorloge, TOccupeProc AOccupe);
    ~TMinuterieEcheance();
    TMinuterieEcheance(const TMinuterieEcheance&) = delete;
    TMinuterieEcheance& operator=(const TMinuterieEcheance&) = delete;

    // Called once the date has come and the program is free; the timer is stopped first.
    std::function<void()> SurEcheance;

    void Armer(TDateTime AEcheance);
    void Arreter();
    bool Active() const;
    TDateTime Echeance() const { return FEcheance; }
    // The wait of the current step, in milliseconds (0 when stopped).
    int32_t IntervalleCourant() const;
    // One step as the timer's tick runs it: fires when due and free, else arms the next step.
    void Verifier();

    QTimer& Timer() const { return *FTimer; }

private:
    void ArmerPas(int32_t AMs);

    TLimitesMinuterie FLimites;
    THorlogeProc FHorloge;
    TOccupeProc FOccupe;
    Possede<QTimer> FTimer;
    TDateTime FEcheance;
};

} // namespace orv
