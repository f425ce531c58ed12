#pragma once
// TServiceLibelleHeure: the hour labels at the start and end of each place of the day, and
// whether each is shown on screen grids and on printouts. Each change goes to the base's label
// block, which stores and publishes a value that differs from the held one; no transaction, no
// right checked (a label is a setting of the grid, not a timetable change).
//
//   service->ModifierTableauHoraire({0, 1}, {"08h00", "09h00"}, {"09h00", "10h00"});
//
// The array forms take parallel arrays: one shorter than the places is refused before anything
// changes (EArgumentException). The flags' array holds the start flags of the places, then
// their end flags (twice as many as the places).
// Threads: the user-interface thread, one call at a time.

#include "data/acces/ServicesOV.h"
#include "services/base/ServiceOV.h"

namespace orv {

class TParametresLibelleHeure;

class TServiceLibelleHeure : public TServiceOV, public virtual IServiceLibelleHeure
{
public:
    using TServiceOV::TServiceOV;
    ORV_INTERFACES(TServiceOV, IServiceLibelleHeure)

    void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const QString& AHoraire) override;
    void ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) override;
    void ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) override;
    void ModifierTableauHoraire(const std::vector<uint32_t>& APlaces, const QStringList& AHorairesDebut,
                                const QStringList& AHorairesFin) override;
    void ModifierTableauVisibleEcran(const std::vector<uint32_t>& APlaces, const std::vector<bool>& AVisibles) override;
    void ModifierTableauVisibleImpression(const std::vector<uint32_t>& APlaces,
                                          const std::vector<bool>& AVisibles) override;

    // The same with the start and end flags apart. For each place in order: its start flag;
    // from the second on, the end flag of the place before it, unless the place is the day's
    // last: AVisiblesFin[i - 1] when place 0 is among the places, AVisiblesFin[i] otherwise.
    // The end of the day's last place is never set here.
    void ModifierTableauVisible(bool AImpression, const std::vector<uint32_t>& APlaces,
                                const std::vector<bool>& AVisiblesDebut, const std::vector<bool>& AVisiblesFin);

protected:
    void DefinirProxies() override;

private:
    TParametresLibelleHeure* Libelles() const;
    void ModifierVisible(bool AImpression, TypePositionPlage APosition, uint32_t APlace, bool AVisible);
};

} // namespace orv
