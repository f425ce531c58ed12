#pragma once
// What the common resource-list columns ask of the program while they edit a cell: the current
// list's kinds and state, the connected user's rights and the resources' protection, the records
// and settings they read, the in-place inputs over the edited cell, the shared selection dialog
// and a question under a title; the access, the alert and the beep are the host's (IHoteEcran). The dialogs
// of other screens come as entries of TDialoguesColonnesRessource. The program answers over
// the open base and the list; tests with a script.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "screens/hote/HoteEcran.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

struct TypeInfosEdition;
struct TypeRessource;

// The functional rights the column edits ask (rule of the TD, promotion, teacher and room rows).
enum class TypeDroitColonne : uint8_t { ModificationDeTD, ModificationDeDiplome, ModificationDeProf, ModificationDeSalle };

// How an in-place input ended: validated (a value was typed and kept) or abandoned (the input
// was left without a value, the list stops editing).
struct TSaisieCellule
{
    bool Validee = false;
    bool Abandonnee = false;
};

// A numbered choice of the shared selection dialog: none when cancelled, -1 when closed without
// a row, else the row from 0.
using TChoixSelection = std::optional<int32_t>;

struct IMondeColonnesRessource : IHoteEcran
{
    // ---- state
    virtual TypeGenreListe GenreListe() = 0;
    virtual TypeGenreRessource GenreRessource() = 0;
    // The creation row is being edited; the user started the edit on the cell itself.
    virtual bool AvecCreation() = 0;
    virtual bool EnEditionDirecte() = 0;
    virtual bool Droit(TypeDroitColonne ADroit) = 0;
    virtual bool RessourceProtegee(uint32_t ARessource) = 0;
    virtual QString NomRessource(uint32_t ARessource) = 0;
    virtual QString NomProprietaire(uint32_t ARessource) = 0;
    virtual bool LireRessource(uint32_t ARessource, TypeRessource& ALu) = 0;
    // A room that belongs to a room group, and the capacity of its group (0: none).
    virtual bool EstSalleDeGroupe(uint32_t ASalle) = 0;
    virtual uint32_t CapaciteGroupeDeSalle(uint32_t ASalle) = 0;
    virtual bool RessourceUtiliseeParCursus(uint32_t ARessource) = 0;
    // The long label of a room or of a class-like resource.
    virtual QString LibelleLong(uint32_t ARessource) = 0;
    // The display "COMPOSANTE" of the tabs "CLASSES" or "GROUPES" is shown.
    virtual bool AffichageComposante() = 0;
    virtual uint32_t NombreSelectionnes() = 0;

    // ---- settings
    virtual uint32_t PlacesParJour() = 0;
    virtual uint32_t PlacesParHeure() = 0;
    virtual uint32_t PlacesParSemaine() = 0;
    virtual uint32_t JoursOuvres() = 0;
    // The publication settings' teacher password length; 0 when none is set.
    virtual int32_t LongueurMotDePasseProfesseur() = 0;
    // The text of a duration of that many places.
    virtual QString TexteDuree(uint32_t APlaces) = 0;
    // (number, label) in the order shown.
    virtual std::vector<std::pair<uint32_t, QString>> Calendriers() = 0;
    virtual std::vector<std::pair<uint32_t, QString>> Sites() = 0;
    virtual std::vector<std::pair<uint32_t, QString>> Civilites() = 0;

    // ---- the visibility of data filtering: toggles the resource's flag (false, nothing done,
    // when it has no record), then the refresh after a change of visibility.
    virtual bool BasculerVisibilite(uint32_t ARessource) = 0;
    virtual void ActualiserApresVisibilite() = 0;
    // The course sheet is refreshed when it holds exactly one course.
    virtual void RafraichirFicheCoursUnique() = 0;

    // ---- inputs over the edited cell
    virtual TSaisieCellule SaisirTexteCellule(const TypeInfosEdition& AEdition, int32_t ALongueurMax,
                                              bool AObligatoire, bool AMotDePasse, QString& ATexte) = 0;
    virtual TSaisieCellule SaisirEntier(const TypeInfosEdition& AEdition, int32_t AMin, int32_t AMax,
                                        const QString& AMessage, int32_t& AValeur) = 0;
    virtual TSaisieCellule SaisirDuree(const TypeInfosEdition& AEdition, int32_t AMaxMinutes, int32_t& AMinutes) = 0;
    // The shared selection dialog over the list, single choice, one column.
    virtual TChoixSelection Choisir(const QString& ATitre, const QStringList& ALignes, int32_t ALargeurColonne) = 0;

    // ---- a yes/no question under a title, always asked
    virtual bool ConfirmerAvecTitre(const QString& AMessage, const QString& ATitre) = 0;
};

// The dialogs of other screens the columns open; an entry left empty does nothing.
struct TDialoguesColonnesRessource
{
    // The owner dialog for the current list's selection.
    std::function<void()> ChoisirProprietaire;
    // The access-rights dialog of that resource; whether it was validated.
    std::function<bool(uint32_t ARessource)> EditerDroitsAcces;
    // The family choice of the current list's family genre over the cell; whether editing goes on.
    std::function<bool(uint32_t ARessource, const TypeInfosEdition& AEdition)> ChoisirFamille;
    // The subject tick dialog for this one resource.
    std::function<void(uint32_t ARessource)> ModifierMatieresRessources;
    // The teachers' tick-and-expand dialog of preferred diplomas, told the selected rows' count.
    std::function<void(uint32_t ANombreSelectionnes)> EditerDiplomes;
    // The rows refresh and the teachers re-sort by "ColProfSMS".
    std::function<void()> ActualiserApresReceptionSMS;
    // The course detail of the family named AColonne in the genre "CFA" for the resource; false
    // when the genre or the family is missing.
    std::function<void(uint32_t ARessource, const QString& AColonne, const TypeInfosEdition& AEdition)> DetailCoursTx;
};

} // namespace orv
