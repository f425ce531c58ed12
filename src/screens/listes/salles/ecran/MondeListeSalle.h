#pragma once
// IMondeListeSalle: what the room list screen and its columns ask outside themselves, handed to
// the screen's constructor: the open base, the common columns' world and service wrappers, the
// row table's context, the user's settings of the room list (sort column, listing by families,
// the family used, the default capacity, the components of groups), the rights, the current
// display, the column catalogue, the room services the list calls itself (creation, booking
// flag, deletion), and the dialogs and pop-ups it opens. The program answers over the open base
// (app/mondes/listesalles); tests with MondeListeSalleEssai.h.
//
// Threads: the user-interface thread only.
//
// The room list on screen:
// `TFicheListeSalle` is the primary list of the rooms tab's displays, registered as
// "TFicheListeSalle" by `TEcransListeSalles` while a base is open; its rows are a
// `TAffichageListeSalle`, its columns `TInfoColonneOVListeSalle` (the common resource columns'
// editors, the room's own booking-flag and attached-documents edits, the creation cell). Decisions:
//
// - **A world handed in.** The screen and its columns ask `IMondeListeSalle`: the base, the common
//   columns' world and wrappers (`IMondeColonnesRessource`, `IEnveloppesColonnesRessource`), the row
//   table's context, the user's room-list settings, rights, the current display, the column
//   catalogue, the room services (creation, booking flag, deletion) and the pop-ups. The program's
//   answer is `TMondeListeSalleProgramme`, with `TMondeColonnesSallesProgramme` (the common columns'
//   world over the room list shown: inputs over its cells, the selection dialog through
//   `ChoisirTexteDansFicheSelection`, the boxes); tests use `screens/listes/salles/testing`.
//
// - **The catalogue is the user's, applied by the shared routine** (`AppliquerCatalogueColonnes`); a
//   width dragged or a column moved is written back at once, so the next screen shows it.
//
// - **A refused booking flag is read again and told**: the service's refusal or exception leaves the
//   base as it was; the line update that follows every edit re-reads the row, and the user hears a
//   beep and reads the service's message.
//
// - **The selection is published as relations** in the `GL_Salle` entry of `SelectionsDesListes`;
//   header rows never stay selected; the base's current relation and room follow the first selected
//   row, and the current display is refreshed in place.
//
// - **Not built yet**: the attached-documents dialog (the program says so), the list-customisation
//   dialog (its key button does nothing more), the drag ghost's colours, the grey of a profile whose
//   user group is gone.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/StatutOu.h"
#include "screens/hote/HoteEcran.h"
#include "screens/listes/fiche/MondeListeRessources.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace orv {

// The rights of the room list's requests.
enum class TypeDroitListeSalle : uint8_t { Creation, Modification, Suppression };

// The common columns, the list, the sort column, the rights, the current display and family, the
// catalogue, the grid and the pop-ups: IMondeListeRessourcesParFamilles.
struct IMondeListeSalle : IHoteEcran,
                          TParametresListeHote<IMondeListeSalle, TypeGenreFamilles::GF_Salles>,
                          IMondeListeRessourcesParFamilles<TypeColonneSalle, TypeDroitListeSalle>
{
    // ---- the user's settings of the room list
    virtual uint32_t EffectifSallesParDefaut() = 0;
    // The components of room groups are listed (the unfold button), and its switch.
    virtual bool AvecComposantes() = 0;
    virtual void BasculerAvecComposantes() = 0;

    // ---- the base's set-up
    // The families of rooms in their display order: (ident, name).
    virtual std::vector<std::pair<uint32_t, QString>> FamillesDeSalles() = 0;
    virtual bool SitesAffiches() = 0;
    // The occupancy columns' title hint.
    virtual QString HintOccupation() = 0;
    // The room's name per the user's display labels (the drag ghost).
    virtual QString NomSalleSelonLibelles(uint32_t ASalle) = 0;
    // The user's sort column of room printouts, repaired like the list's.
    virtual void ReparerTriImpression(const std::vector<QString>& AColonnesAffichees) = 0;

    // ---- the room services the list calls itself
    // A new room with that code, name and capacity, marked extracted: its number, or why it was
    // refused (the service's reason).
    virtual TStatutOu<uint32_t> CreerSalle(const QString& ACode, const QString& ANom, uint32_t AEffectif) = 0;
    // The room's booking flag set; success, or the service's reason.
    virtual TStatut ModifierAccessibleALaReservation(uint32_t ASalle, bool AValeur) = 0;
    // The attached-documents dialog of the room.
    virtual void EditerDocumentsJoints(uint32_t ASalle) = 0;
    // The rooms of those relations deleted after the user's confirmation; whether anything was.
    virtual bool SupprimerSalles(const std::vector<uint32_t>& ARelations) = 0;
};

} // namespace orv
