#pragma once
// TSuiviDomaineAffichage: runs a handler after each change of the user's display weeks
// ("DomaineAffichage") of a base, subscribed to the base's publisher while a handler is set and
// unsubscribed when it is taken off or this object goes. The lists of absences, calls and missed
// courses refill themselves through it when the period changes.
//
//   FSuiviPeriode.Definir([this] { Remplir(); });   // {} takes it off
//
// Threads: the user-interface thread only.

#include <QStringList>

#include <functional>

namespace orv {

class TBaseXiOV;
class TPublisher;

class TSuiviDomaineAffichage
{
public:
    // ABase outlives this object.
    explicit TSuiviDomaineAffichage(TBaseXiOV& ABase) : FBase(ABase) {}
    ~TSuiviDomaineAffichage();
    TSuiviDomaineAffichage(const TSuiviDomaineAffichage&) = delete;
    TSuiviDomaineAffichage& operator=(const TSuiviDomaineAffichage&) = delete;

    void Definir(std::function<void()> AGestionnaire);

private:
    void Abonner(bool AAbonner);
    void SurParametre(TPublisher* ASender, const QStringList& AEvenement, void* AArg);

    TBaseXiOV& FBase;
    std::function<void()> FGestionnaire;
    bool FAbonne = false;
};

} // namespace orv
