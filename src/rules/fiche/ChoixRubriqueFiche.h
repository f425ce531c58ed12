#pragma once
// Choosing the resources of one rubric of the edited course sheet: the selection form the sheet
// hands in (ISelectionRessourcesFiche) opens for the rubric's genre (several rows when adding),
// then the chosen rows replace the rubric or are added to the sheet with the weeks each still has
// to take; the sheet's availabilities are computed again (except on an extraction form) and the
// form that shows the sheet is refreshed. A subject rubric takes the subject choice instead.
//
//   ChoisirRessourcesRubrique(TypeGenreRubrique::RubSalle, 0, bouton, OptionAjouterRubrique);
//   ChoisirRessourcesRubrique(TypeGenreRubrique::RubSalle, 0, liste, OptionAjouterRubrique, u"B2"_s);
//
// What the choice reads of the sheet being edited, and the form it asks, come through
// IFicheEditeeChoix, which the start-up installs over the open base's sheets. Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class IInfosColonnesSelection;
class IRessourcesChoixFiche;
class ISelectionRessourcesFiche;
class TListeRubriques;
class TRubrique;
enum class TypeGenreRubrique : uint8_t;

// The sheet being edited in the current context (the creation form's, an extraction form's or
// the shared course sheet) and what the choice does around it.
class IFicheEditeeChoix
{
public:
    virtual ~IFicheEditeeChoix() = default;
    // The editing context (ModeFicheCoursExistants, ModeFicheCreation, ModeFicheExtraction).
    virtual int32_t Mode() = 0;
    // The sheet's rubrics; none when no sheet is open.
    virtual TListeRubriques* Rubriques() = 0;
    virtual TypeDomaine DomaineTraitement() = 0;
    virtual TypeDomaine DomainePotentiel() = 0;
    virtual uint32_t NombreCours() = 0;
    virtual IRessourcesChoixFiche& Ressources() = 0;
    virtual std::vector<uint32_t> PartiesDePartition(uint32_t APartition) = 0;
    // Whether a subject exists (its label is not empty).
    virtual bool MatiereExiste(uint32_t AMatiere) = 0;
    // The sheet's availabilities of its rubrics, computed again after a change.
    virtual void MAJDisponibilitesDesRubriques() = 0;
    // The form that shows the sheet shows it again.
    virtual void Actualiser() = 0;
    // What the dialog's columns show of each row (none: the names only).
    virtual IInfosColonnesSelection* InfosColonnes() { return nullptr; }
    // The selection form the choice opens (none: nothing can be chosen).
    virtual ISelectionRessourcesFiche* Selection() = 0;
};

// The entry the start-up installs (not owned; none: nothing is edited).
void DefinirFicheEditeeChoix(IFicheEditeeChoix* AFiche);
IFicheEditeeChoix* FicheEditeeChoix();

// Bit of the choice's options: add a new rubric instead of replacing the one at the position.
inline constexpr uint32_t OptionAjouterRubrique = 2;

// AGenre's rubric at APosition (from 0, the genre's heading first) is replaced by the chosen
// resources, or, with OptionAjouterRubrique, they are added. The form opens next to AControle
// from the creation and extraction forms, over the sheet otherwise. A name the user typed into
// the line (ATexteSaisi) starts the form on the line its type-ahead search reaches. A chosen row
// that cannot be applied (a group without components) answers a failure with its reason, the
// other rows being applied; the command or screen that started the choice tells it once, since
// this opens no box. Cancelled or nothing to edit: success.
TStatut ChoisirRessourcesRubrique(ISelectionRessourcesFiche& ASelection, IFicheEditeeChoix& AFiche,
                                  TypeGenreRubrique AGenre, int32_t APosition, QWidget* AControle, uint32_t AOptions,
                                  const QString& ATexteSaisi = QString());
// The same on the installed entry and the form it hands in; success without them.
TStatut ChoisirRessourcesRubrique(TypeGenreRubrique AGenre, int32_t APosition, QWidget* AControle, uint32_t AOptions,
                                  const QString& ATexteSaisi = QString());

// The subject replaces rubric AARemplacer (none: it is added) when it exists; the sheet keeps a
// single rubric per subject.
void AjouterMatiereFiche(IFicheEditeeChoix& AFiche, TRubrique* AARemplacer, uint32_t AMatiere);

} // namespace orv
