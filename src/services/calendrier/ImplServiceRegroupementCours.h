#pragma once
// TServiceRegroupementCours: the named course groupings that courses point to. A name is cut to
// its first 8 characters; a grouping some course still points to is refused deletion (the
// course service relies on that refusal when a course leaves a grouping). Each change is one
// write, committed at once; no right is checked.
//
//   DonnerServiceRegroupementCours(base->ListeProxies())->Creer("TP-Chimie", n);   // "TP-Chimi"
//
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TServiceRegroupementCours : public TServiceOV, public virtual IServiceRegroupementCours
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceRegroupementCours)

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroRegroupementCours) override;

protected:
    void DefinirProxies() override;
};

} // namespace orv
