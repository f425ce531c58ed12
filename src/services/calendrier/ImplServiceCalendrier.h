#pragma once
// TServiceCalendrier: the calendars, each cutting the school year into five named periods; one
// of them is the default calendar. Every operation but the owner changes asks the connected
// user's calendar right; moving the default calendar is also an administrator's of the current
// server profile, who comes from the collaborator given to DefinirAdministrateur (by default the
// users base's rights over the connected user).
//
//   IPtr<IServiceCalendrier> s = DonnerServiceCalendrier(base->ListeProxies());
//   IPtr<IResultat> r = s->ModifierParDefaut(n);   // answered, not raised, when n is already the default
//
// A base without default calendar takes the one given as its default. A calendar that a
// resource or a resource's curriculum uses, and the default calendar, are never deleted.
// Threads: the user-interface thread, one call at a time.

#include "domain/referentiel/ServiceCalendrier.h"
#include "services/base/ServiceOV.h"

#include <functional>

namespace orv {

class TXiCalendrier;

class TServiceCalendrier : public TServiceOV, public virtual IServiceCalendrier
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceCalendrier)

    // Whether the connected user administers the current server profile.
    void DefinirAdministrateur(std::function<bool()> ATest) { FEstAdministrateur = std::move(ATest); }

    void Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) override;
    // The stored calendar keeps its number and whether it is the default.
    void Modifier(uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier) override;
    void ModifierLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) override;
    IPtr<IResultat> ModifierParDefaut(uint32_t ANumeroCalendrier) override;
    IPtr<IResultat> ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire) override;
    IPtr<IResultat> ModifierProprietaireTableau(const TNumeros& ATableauCalendriers, uint32_t ANumeroProprietaire,
                                                TOption AOption) override;
    void Supprimer(uint32_t ANumeroCalendrier) override;
    IPtr<IResultat> SupprimerTableau(const TNumeros& ATableauCalendriers, TOption AOption) override;

protected:
    void DefinirProxies() override;

private:
    TXiCalendrier* Calendriers() const;
    void VerifierDroitCalendrier() const;
    bool EstAdministrateur() const;

    std::function<bool()> FEstAdministrateur;
};

} // namespace orv
