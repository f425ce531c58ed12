#pragma once
// TInfoColonneOVCalendrier: a column of the calendar list, drawn and edited after its name:
// "Nom" (the name typed in place, 30 characters at most, trimmed; the creation row creates the
// calendar), "Defaut" (a green tick; a click makes the calendar the default one when the user
// administers the server profile), "Oeil" (the user's own visibility, switched by a click, even
// in consultation), "Proprio" (the owner dialog) and "Profil" (read only).
//
// A row whose calendar vanished tells so and refreshes the display; nothing else runs on it.
// Threads: the user-interface thread only.

#include "screens/parametres/calendriers/AffichageListeCalendrier.h"
#include "screens/parametres/listesproprietaire/ColonneOVListeProprietaire.h"

#include <cstdint>

namespace orv {

struct IMondeCalendriers;

// Longest name of a calendar.
inline constexpr int32_t LongueurMaxNomCalendrier = 30;

using TParametresColonneCalendrier = TParametresColonneListeProprietaire<TAffichageListeCalendrier, IMondeCalendriers>;

class TInfoColonneOVCalendrier : public TColonneOVListeProprietaire<TAffichageListeCalendrier, IMondeCalendriers>
{
public:
    explicit TInfoColonneOVCalendrier(const TParametresColonneCalendrier& AParametres);

protected:
    QString TitreDuGenre() const override;
    // The default calendar cannot be hidden: its eye stands on the read-only colour.
    bool OeilGrise(const TypeAffichageListeCalendrier& ALigne) const override { return ALigne.Defaut; }
    // The default mark, read-only for a user who does not administer the server profile.
    void DessinerCelluleDuGenre(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                const TypeAffichageListeCalendrier& ALigne, bool ASelectionnee) override;
    void EditerCellule(bool ACreation, uint32_t ACalendrier, int32_t ARang, int32_t ACol, int32_t ARow,
                       TypeInfosEdition& AEdition) override;

private:
    // The name's input; true when editing goes on.
    bool EditerNom(bool ACreation, uint32_t ACalendrier, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    void EditerDefaut(uint32_t ACalendrier);
    void EditerVisibilite(uint32_t ACalendrier);
};

} // namespace orv
