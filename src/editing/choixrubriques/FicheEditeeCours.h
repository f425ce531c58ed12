#pragma once
// The resource choice and the selection dialog over the open base's course sheets: the sheet
// edited in the current context (the creation form's while that form uses it, the extraction
// form's while it uses it, the shared course sheet otherwise), the base's resources behind the
// choice, and what the dialog's rows read of that sheet (which courses a resource is free for,
// the sheet's single public, teacher and subject); the selection form the choice opens is the one
// the program hands in.
//
//   TFicheEditeeCours fiche([&](TypeFicheBaseChargee f) { return gestion->Fiche(f); }, selection, etat);
//   DefinirFicheEditeeChoix(&fiche);
//   dialogue.DefinirEntreeFiche(&fiche.EntreeSelection());
//
// The sheets are looked up at each call: a base load rebuilds them. Threads: the user-interface
// thread only.
//
// `editing/choixrubriques`, listed after `editing/semaines`, answers `IFicheEditeeChoix` and the
// rows' `IEntreeFicheSelection` over the open base's course sheets (the creation or extraction
// form's while they use theirs, the shared one otherwise); the start-up installs both.

#include "platform/rtl/Possede.h"
#include "rules/fiche/ChoixRubriqueFiche.h"

#include <functional>
#include <memory>

namespace orv {

class IEntreeFicheSelection;
class TypeFicheCours;
struct TCrochetsSourceSelection;
struct TEtatSelection;
enum class TypeFicheBaseChargee : uint8_t;

class TFicheEditeeCours : public IFicheEditeeChoix
{
public:
    // The sheet of each kind of the loaded base (null while none is loaded).
    using TFonctionFiche = std::function<TypeFicheCours*(TypeFicheBaseChargee AFiche)>;

    // ASelection and AEtat (the selection dialog's rows and options, which its columns read; not
    // owned) outlive the object.
    TFicheEditeeCours(TFonctionFiche AFiches, ISelectionRessourcesFiche& ASelection, TEtatSelection& AEtat);
    ~TFicheEditeeCours() override;
    TFicheEditeeCours(const TFicheEditeeCours&) = delete;
    TFicheEditeeCours& operator=(const TFicheEditeeCours&) = delete;

    // The form that shows the edited sheet shows it again (none yet: nothing to refresh).
    std::function<void()> SurActualisation;

    // The sheet of the current context; null while no base is loaded.
    TypeFicheCours* FicheCourante();
    IEntreeFicheSelection& EntreeSelection();
    // What the rows of the dialog's columns ask of the user's settings and of the teaching teams
    // (none filled: every subject visible and extracted, no resource hidden, no team).
    TCrochetsSourceSelection& CrochetsSource();

    int32_t Mode() override;
    TListeRubriques* Rubriques() override;
    TypeDomaine DomaineTraitement() override;
    TypeDomaine DomainePotentiel() override;
    uint32_t NombreCours() override;
    IRessourcesChoixFiche& Ressources() override;
    std::vector<uint32_t> PartiesDePartition(uint32_t APartition) override;
    bool MatiereExiste(uint32_t AMatiere) override;
    void MAJDisponibilitesDesRubriques() override;
    void Actualiser() override;
    IInfosColonnesSelection* InfosColonnes() override;
    ISelectionRessourcesFiche* Selection() override { return &FSelection; }

private:
    class TRessources;
    class TEntree;
    class TColonnes;

    TFonctionFiche FFiches;
    ISelectionRessourcesFiche& FSelection;
    Possede<TRessources> FRessources;
    Possede<TEntree> FEntree;
    Possede<TColonnes> FColonnes;
};

} // namespace orv
