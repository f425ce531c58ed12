#pragma once
// TInfoColonneOVModeleCours: a column of the course template list, drawn and edited after its
// name: "Nom" (typed in place, 30 characters at most, trimmed; the creation row creates the
// template; grey for a template the connected user may not apply), "Oeil" (the user's own
// visibility, switched by a click, even in consultation), "Proprietaire" (the owner dialog) and
// "Profil" (read only).
//
// A row whose template vanished tells so, refreshes the display, and nothing else runs on it.
// Threads: the user-interface thread only.

#include "screens/parametres/listesproprietaire/ColonneOVListeProprietaire.h"
#include "screens/parametres/modeles/AffichageListeModeleCours.h"

#include <cstdint>

namespace orv {

struct IMondeModelesCours;

// Longest name of a course template.
inline constexpr int32_t LongueurMaxNomModeleCours = 30;

// The page is told when a cell's edit starts and ends: its detail ignores clicks meanwhile.
using TParametresColonneModeleCours = TParametresColonneListeProprietaire<TAffichageListeModeleCours, IMondeModelesCours>;

class TInfoColonneOVModeleCours : public TColonneOVListeProprietaire<TAffichageListeModeleCours, IMondeModelesCours>
{
public:
    explicit TInfoColonneOVModeleCours(const TParametresColonneModeleCours& AParametres);

protected:
    QString TitreDuGenre() const override;
    // Grey for a template the connected user may not apply.
    bool NomGrise(const TypeAffichageListeModeleCours& ALigne) const override { return !ALigne.Accessible; }
    void EditerCellule(bool ACreation, uint32_t AModele, int32_t ARang, int32_t ACol, int32_t ARow,
                       TypeInfosEdition& AEdition) override;

private:
    // The name's input; true when editing goes on.
    bool EditerNom(bool ACreation, uint32_t AModele, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    // After an owner change of a protected template: the owner's group joins its list (but the
    // supervisor's).
    void AjouterGroupeProprietaire(uint32_t AModele);
};

} // namespace orv
