#pragma once
// The selection dialog as the course sheet's edit commands open and read it, over the program's
// dialog (handed in) and the columns of the sheet edited in the current context
// (FicheEditeeChoix): the rows built for the sheet, the rows chosen, the dialog's per-genre
// options and the subject choice. Without the dialog (before start-up handed it in, after it
// took it back) every opening answers "cancelled" and the options read are the defaults.
//
// Threads: the user-interface thread only.

#include "editing/commandes/ContexteCommandesFiche.h"

#include <functional>
#include <utility>

namespace orv {

class TBaseXiOV;
class TFicheSelection;

class TSelectionCommandesFicheProgramme : public ISelectionCommandesFiche
{
public:
    // ABase answers the open base (null between bases: a partition has no resources), ADialogue
    // the program's selection dialog (null while there is none).
    TSelectionCommandesFicheProgramme(std::function<TBaseXiOV*()> ABase, std::function<TFicheSelection*()> ADialogue);
    int32_t Ouvrir(const TParametresOuvertureFiche& AParametres) override;
    std::vector<TypeSelection> LignesChoisies() const override;
    std::vector<uint32_t> RessourcesDePartition(uint32_t APartition, TypeGenreRessource AGenre) const override;
    bool UniquementLibres(TypeGenreRessource AGenre) const override;
    std::vector<uint32_t> FamillesChoisies(TypeGenreRessource AGenre) const override;
    void DefinirOptionsSalles(bool ABoutonTotalementEtPartiellementLibre, std::optional<bool> AUniquementLibres) override;
    uint32_t ChoisirMatiere() override;
    void Masquer() override;

private:
    TFicheSelection* Dialogue() const { return FDialogue ? FDialogue() : nullptr; }
    // The options of the genre in the dialog's state (none: this object's own, from the defaults).
    TypeSelectionDuGenre& OptionsDuGenre(TypeGenreRessource AGenre) const;

    std::function<TBaseXiOV*()> FBase;
    std::function<TFicheSelection*()> FDialogue;
    mutable TypeOptionsSelectionParGenre FOptionsSansDialogue{};
};

} // namespace orv
