#pragma once
// TNetChargeurNetBases: the bases a comparison reads, by name, each in a rank of the list of
// open bases that is free when it is asked for, never rank 0 (the user's base, open or not: a
// base there is read with the user's settings and view), made through the instantiator given
// (none: the list's own). The loader changes the current base
// rank while it works; when it goes, the ranks it took are freed from the list (closing what is
// still open) and the current rank is the one it found.
//
//   TNetChargeurNetBases chargeur(instanciateur);
//   chargeur.AjouterNetBase(QStringLiteral("Base0"));
//   TNetBase* net = chargeur.ChoisirNetBase(QStringLiteral("Base0"));   // now the current base
//
// Threads: the user-interface thread only (the list of open bases is its own).

#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

class TNetBase;
struct IInstanciateurBase;

class TNetChargeurNetBases
{
public:
    explicit TNetChargeurNetBases(IInstanciateurBase* AInstanciateur = nullptr);
    ~TNetChargeurNetBases();
    TNetChargeurNetBases(const TNetChargeurNetBases&) = delete;
    TNetChargeurNetBases& operator=(const TNetChargeurNetBases&) = delete;

    // A new base in the lowest free rank above 0, registered under the name; none when the list could
    // not make one.
    TNetBase* AjouterNetBase(const QString& ANomNetBase);
    // The name forgotten (its rank is still freed at the end).
    void RetirerNetBase(const QString& ANomNetBase);
    // The base registered under the name, none when none; when there is one, its rank becomes
    // the current one.
    TNetBase* ChoisirNetBase(const QString& ANomNetBase);
    // Closes every registered base, in registration order, each as the current one.
    void FermerNetBases();
    // The rank of a registered base; -1 when none.
    int64_t Rang(const QString& ANomNetBase) const;

private:
    static void Fermer(TNetBase* ANetBase);

    IInstanciateurBase* FInstanciateur;
    uint32_t FRangInitial;
    std::vector<std::pair<QString, uint32_t>> FNetBases;
    std::vector<uint32_t> FRangsPris;
};

} // namespace orv
