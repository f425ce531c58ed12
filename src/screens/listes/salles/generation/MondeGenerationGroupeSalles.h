#pragma once
// IMondeGenerationGroupeSalles: what the room-group screen (TFicheGeneration) asks outside
// itself: the rooms selected in the room list and what it shows of a room, the session's access
// and rights, the editing of one room group (its slots and counts, the rooms free for it, the
// moves, the writing of the composition and the spreading of its courses), the boxes and the
// refresh of the current display. The program answers over the open base and the room-group
// logic of rules/extraction (app/mondes/listesalles); tests with a scripted fake.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// What a row of the screen shows of a room.
struct TSalleGeneration
{
    // The room's display name; that of the room group it belongs to (empty: none).
    QString Nom;
    QString NomGroupe;
    // Rooms it stands for (2 or more: a room group).
    uint32_t NombreSalles = 1;
    // Its entered capacity (0: none) and its occupation over the current weeks, as text.
    uint32_t Capacite = 0;
    QString Occupation;
    // Its access is protected; it is protected against the connected user; its owner's name.
    bool AccesProtege = false;
    bool Protegee = false;
    QString Proprietaire;
};

// The editing state of the group: the rows of the group's list (from row 1: a room, or 0 for a
// room still missing, the missing ones first) and its counts.
struct TEtatGroupeSalles
{
    uint32_t NombreSallesDuGroupe = 0;
    std::vector<uint32_t> Emplacements;
    int32_t NbSallesMembres = 0;
    int32_t NbSallesAjoutees = 0;
    int32_t NbSallesManquantes = 0;
    bool AucunCoursARepartir = true;
};

struct IMondeGenerationGroupeSalles : IHoteEcran
{
    // The rooms selected in the room list, the current one first (empty: none).
    virtual std::vector<uint32_t> SallesSelectionnees() = 0;
    virtual TSalleGeneration Salle(uint32_t ASalle) = 0;

    // The session is in consultation; the connected user may change rooms; he may spread a
    // group's courses (the right, or an administrator of the server profile).
    virtual bool Consultation() = 0;
    virtual bool DroitModificationSalle() = 0;
    virtual bool DroitRepartirSalles() = 0;

    // Starts the editing of a room group (its placed courses of the processing period are
    // extracted meanwhile) and ends it (the user's extraction put back).
    virtual void EntrerGestion(uint32_t AGroupe) = 0;
    virtual void SortirGestion() = 0;
    virtual TEtatGroupeSalles Etat() = 0;
    // The rooms totally and partially free for the group, in the room order (the extracted ones
    // only when asked); the rooms visible to the user (the extracted ones only when asked).
    virtual void SallesDisponibles(bool AExtraites, std::vector<uint32_t>& ATotales,
                                   std::vector<uint32_t>& APartielles) = 0;
    virtual uint32_t NombreSallesVisibles(bool AExtraites) = 0;
    // A room goes into the group (the first missing slot, else after the last room) or out of it
    // (slot from 1); false when refused.
    virtual bool AjouterSalle(uint32_t ASalle) = 0;
    virtual bool RetirerSalle(int32_t AEmplacement) = 0;
    // Writes the composition to the base; a service's refusal carries its reason.
    virtual TStatut Enregistrer() = 0;
    // The processing period ("du … au …"), and the spreading of the group's courses over its
    // rooms in that period (the composition written first); a refusal carries its reason.
    virtual QString PeriodeTraitement() = 0;
    virtual TStatut Repartir() = 0;
    // After a spreading: the rooms sorted again (their groups and occupation changed), and the
    // course sheet reloaded (its courses now name the group's rooms).
    virtual void TrierSalles() = 0;
    virtual void ReactualiserFicheCours() = 0;

    // Every current article saved before a list paints its rows and restored after (drawing a
    // row reads its room through the tables' cursors).
    virtual void SauverArticlesCourants() = 0;
    virtual void RestaurerArticlesCourants() = 0;

    // An alert with an OK button; the work run under the simple waiting box.
    virtual void Alerte(const QString& AMessage) = 0;
    virtual void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATravail) = 0;
};

} // namespace orv
