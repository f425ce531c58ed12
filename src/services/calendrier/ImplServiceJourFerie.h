#pragma once
// TServiceJourFerie: the public holidays, kept as disjoint ranges of whole days. Adding joins the
// new range with every holiday it overlaps or touches (each compared with the range as given);
// removing a range cuts the holidays around it; SupprimerHorsDates clips every holiday to the
// school year and deletes those wholly outside it. Each of these three runs in one transaction;
// Supprimer deletes one holiday, a single write.
//
//   DonnerServiceJourFerie(base->ListeProxies())->Ajouter(EncodeDate(2027, 5, 1), EncodeDate(2027, 5, 3), n);
//
// The changes are computed from the holidays of the service's own base and written there, whichever
// base is current. Adding, removing a range and clipping are refused as a wrong context when the
// service has no timetable base or when its base is no longer one of the process's bases (freed or
// replaced while a caller still held the service): nothing is read from a base that is gone.
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiJourFerie;
struct TypeModifJours;

class TServiceJourFerie : public TServiceOV, public virtual IServiceJourFerie
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceJourFerie)

    void Ajouter(const TDateTime& ADebut, const TDateTime& AFin, uint32_t& ANumeroCree) override;
    void Supprimer(uint32_t ANumeroJourFerie) override;
    void SupprimerPeriode(const TDateTime& ADebut, const TDateTime& AFin) override;
    void SupprimerHorsDates(const TDateTime& ADebut, const TDateTime& AFin) override;

protected:
    void DefinirProxies() override;

private:
    TXiJourFerie* Feries() const;
    void VerifierBaseTenue() const;
    // Deletes the listed holidays, then writes the changes in order (number 0: a new holiday);
    // answers the number of the last one written.
    uint32_t Appliquer(const std::vector<uint32_t>& ASupprimer, const std::vector<TypeModifJours>& AModifs);
};

} // namespace orv
