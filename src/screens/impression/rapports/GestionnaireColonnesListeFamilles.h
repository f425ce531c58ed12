#pragma once
// TGestionnaireColonnesListeFamilles: the column manager of a printed family-headed list (the
// modules, the cursus). Every column of the list may be printed; the placeholder column only
// when the base runs the apprenticeship centre (it prints an empty cell there). The label stays
// printed. A list is its print kind and how its columns read from their catalogue names.
//
//   class TGestionnaireColonnesModuleListe : public TGestionnaireColonnesListeFamilles { ... };
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orv {

// What tells one family-headed list's columns from another's.
struct TColonnesListeFamilles
{
    TypeEnumereListe Liste{};
    // The list's column of a catalogue name; none for a name of another list.
    std::optional<int32_t> (*ColonneDeNom)(const QString& ANom) = nullptr;
    int32_t Bidon = 0;
    int32_t Libelle = 0;
};

class TGestionnaireColonnesListeFamilles : public TGestionnaireColonnes
{
protected:
    // AActivationCFA: the base's configuration runs the apprenticeship centre.
    TGestionnaireColonnesListeFamilles(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                       TSXSkinListeParametrable* AListe, const TColonnesListeFamilles& AColonnes,
                                       bool AActivationCFA);

    bool ColonneAutorisee(const TypeInfosColonne& AInfosColonne) override;
    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;

private:
    TColonnesListeFamilles FColonnes;
    bool FActivationCFA;
};

} // namespace orv
