#pragma once
// The shared selection dialog as the course sheet's edit commands open and read it, over the
// program's dialog (FicheSelection) and the columns of the sheet edited in the current context
// (FicheEditeeChoix): the rows built for the sheet, the rows chosen, the dialog's per-genre
// options and the subject choice. Without the dialog (before start-up made it, after it went)
// every opening answers "cancelled".
//
// Threads: the user-interface thread only.

#include "editing/commandes/ContexteCommandesFiche.h"

#include <functional>
#include <utility>

namespace orv {

class TBaseXiOV;
class TSelectionCommandesFicheProgramme : public ISelectionCommandesFiche
{
public:
    // ABase answers the open base (null between bases: a partition has no resources).
    explicit TSelectionCommandesFicheProgramme(std::function<TBaseXiOV*()> ABase) : FBase(std::move(ABase)) {}
    int32_t Ouvrir(const TParametresOuvertureFiche& AParametres) override;
    std::vector<TypeSelection> LignesChoisies() const override;
    std::vector<uint32_t> RessourcesDePartition(uint32_t APartition, TypeGenreRessource AGenre) const override;
    bool UniquementLibres(TypeGenreRessource AGenre) const override;
    std::vector<uint32_t> FamillesChoisies(TypeGenreRessource AGenre) const override;
    void DefinirOptionsSalles(bool ABoutonTotalementEtPartiellementLibre, std::optional<bool> AUniquementLibres) override;
    uint32_t ChoisirMatiere() override;
    void Masquer() override;

private:
    std::function<TBaseXiOV*()> FBase;
};

} // namespace orv
