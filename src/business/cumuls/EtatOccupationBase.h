#pragma once
// What the occupation figures keep for one base, attached to that base (made on first use, freed
// with it): the table of family cumulations and the list of the families cumulated, and the
// update record of the resources' occupations with its set of marked resources. Each base counts
// with its own: a base read or recomputed while another is open leaves the open one's figures,
// families and marks as they were.
//
//   TEtatOccupationBase& etat = TEtatOccupationBase::De(base);
//   etat.CreerCumuls();
//
// The base's graphical globals (TGlobalesGraphiquesBase) keep a counted reference to it, so that
// freeing them after the base is gone touches nothing freed.
// Threads: the user-interface thread only.

#include "business/cumuls/MiseAJourOccupation.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;
class TXiCumulFamille;

struct IEtatOccupationBase : virtual IInterface
{
    ORV_INTERFACE("{9B083B61-E92B-46D1-8101-4A130CE62923}")
};

class TEtatOccupationBase : public TObjetInterfacable, public virtual IEtatOccupationBase
{
public:
    ORV_INTERFACES(TObjetInterfacable, IEtatOccupationBase)

    TEtatOccupationBase();
    ~TEtatOccupationBase() override;
    TEtatOccupationBase(const TEtatOccupationBase&) = delete;
    TEtatOccupationBase& operator=(const TEtatOccupationBase&) = delete;

    // The state of the base, made and attached to it on first use.
    static TEtatOccupationBase& De(TBaseXiOV& ABase);
    // The same, counted: for whoever may outlive the base.
    static IPtr<TEtatOccupationBase> PartageDe(TBaseXiOV& ABase);

    // The table, none until CreerCumuls.
    TXiCumulFamille* Cumuls() const { return FCumuls.get(); }
    std::vector<uint32_t>& Familles() { return FFamilles; }
    // Frees the table, then creates an empty one and an empty list of families.
    void CreerCumuls();
    // Frees the table and the list of families.
    void LibererCumuls();

    // The update record, its name and recomputation set on first use.
    TypeEnregistrementMiseAJour& Enregistrement();
    // Empties the set of marked resources.
    void ViderRessources();
    // The record being processed by MettreAJourRessourcesMarquees, none outside it.
    TypeEnregistrementMiseAJour* EnCours = nullptr;
    // The lists of this base sorted by occupation are told to sort a genre again.
    std::function<void(TypeGenreRessource)> SignalementTri;

private:
    Possede<TXiCumulFamille> FCumuls;
    std::vector<uint32_t> FFamilles;
    TypeEnregistrementMiseAJour FEnregistrement;
    bool FEnregistrementInitialise = false;
};

} // namespace orv
