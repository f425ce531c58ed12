#pragma once
// The main menu's commands that change one field on every selected resource of the current
// list: civility of teachers, head-count or capacity, number of rooms, site of rooms, maximum hours per day or per
// week, presence maxima of teachers, calendar, family, password and generated passwords, the
// links of classes with or without their students, and the subjects of teachers. Each asks for the value,
// filters the selected resources as its rule says, sends them to the service through the
// world's wrappers, re-sorts the list sorted on the changed column and refreshes the rows.
// What the services refuse is counted and named in one information box; the others keep their
// change.
//
//   TMondeCommandesSelectionProgramme monde(...);
//   AffecterEffectifSelection(monde, monde.RessourcesSelectionnees());
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"

#include "platform/rtl/Statut.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

// The field a command changes (the column the lists re-sort on).
enum class TypeChampCommandeSelection : uint8_t {
    Effectif, NombreSalles, Site, MaxHeuresJour, MaxHeuresHebdo, JoursParAnMaximum, JoursParSemaineMaximum,
    DemiJoursParSemaineMaximum, MotDePasse, Calendrier, Civilite
};

// The rights the commands check themselves.
enum class TypeDroitCommandeSelection : uint8_t { ModificationDeTD, ModificationDeDiplome, ModificationDeProf };

// Limits of the inputs, in one record.
struct TLimitesCommandesSelection
{
    int32_t EffectifMaximum = 99999;
    int32_t NombreSallesMaximum = 99999;
    int32_t JoursParAnMaximum = 364;
    int32_t LongueurMotDePasseSaisie = 30;
    int32_t LongueurMotDePasseParDefaut = 8;
    // A room-count check's verdict below this keeps the room.
    int32_t VerdictNombreSallesAccepte = 5;
};

// The resources a change refused, and the first refusal (a success when none gave a reason).
struct TRefusCommandeSelection
{
    std::vector<uint32_t> Ressources;
    TStatut Raison;
};

struct IMondeCommandesSelection
{
    virtual ~IMondeCommandesSelection() = default;

    // ---- the current list
    virtual TypeGenreListe GenreListe() = 0;
    // The selection of the current list as distinct existing resources (relations turned into
    // the resources at their second end; student numbers as they are).
    virtual std::vector<uint32_t> RessourcesSelectionnees() = 0;
    virtual bool LireRessource(uint32_t ARessource, TypeRessource& ALu) = 0;
    virtual QString NomRessource(uint32_t ARessource) = 0;
    // The current resource's genre (the rights warning).
    virtual TypeGenreRessource GenreRessourceCourante() = 0;
    virtual bool Droit(TypeDroitCommandeSelection ADroit) = 0;
    virtual bool Protegee(uint32_t ARessource) = 0;
    // The room group a room belongs to (0: none).
    virtual uint32_t GroupeDeSalle(uint32_t ASalle) = 0;
    // The room-count check of the room for that number of rooms: below the accepted verdict the
    // room may take it.
    virtual int32_t VerifierNombreSalles(uint32_t ASalle, uint32_t ANombre) = 0;

    // ---- settings
    virtual uint32_t PlacesParJour() = 0;
    virtual uint32_t PlacesParSemaine() = 0;
    virtual uint32_t PlacesParHeure() = 0;
    virtual uint32_t JoursOuvres() = 0;
    // The web publication's password length (0: none set), and its storage.
    virtual int32_t LongueurMotDePasse() = 0;
    virtual void DefinirLongueurMotDePasse(int32_t ALongueur) = 0;

    // ---- inputs (none: not validated)
    // The shared selection dialog, single choice: the row from 0, -1 closed without a row.
    virtual std::optional<int32_t> Choisir(const QString& ATitre, const QStringList& ALignes) = 0;
    virtual std::optional<int32_t> SaisirNombre(const QString& ATitre, const QString& ALibelle, int32_t AInitiale,
                                                int32_t AMin, int32_t AMax) = 0;
    virtual std::optional<QString> SaisirMotDePasse(const QString& ATitre, const QString& ALibelle,
                                                    int32_t ALongueurMax) = 0;
    virtual std::optional<int32_t> ChoisirLongueurMotDePasse(int32_t AInitiale) = 0;
    // The site choice without a no-site row: the site's number, 0 for none.
    virtual std::optional<uint32_t> ChoisirSite() = 0;
    // The civility choice in the civility table's display order: the civility's number; none when
    // the dialog was closed or validated without a row.
    virtual std::optional<uint32_t> ChoisirCivilite() = 0;
    // The text of a duration of that many places.
    virtual QString TexteDuree(uint32_t APlaces) = 0;

    // ---- messages and waiting
    virtual void Informer(const QString& AMessage, const QString& ATitre) = 0;
    virtual void ExecuterAvecAttente(const QString& ATexte, const std::function<void()>& AAction) = 0;

    // ---- the services: each answers the resources it refused and the first refusal's reason
    virtual TRefusCommandeSelection Modifier(TypeChampCommandeSelection AChamp, const std::vector<uint32_t>& ARessources,
                                             uint32_t AValeur) = 0;
    virtual TRefusCommandeSelection ModifierMotDePasse(const std::vector<uint32_t>& ARessources,
                                                       const QString& AMotDePasse) = 0;
    // The number of resources the generator processed.
    virtual uint32_t GenererMotsDePasse(const std::vector<uint32_t>& ARessources, int32_t ALongueur) = 0;

    // The calendars in their table's order: number and label.
    virtual std::vector<std::pair<uint32_t, QString>> Calendriers() = 0;
    // The family choice dialog for the current list's family genre; true when validated.
    virtual bool ChoisirFamilles() = 0;
    // The links of the classes follow their students or not. With students, the check of shared
    // students must accept the classes first. Answers the classes refused (none when the user
    // turned the check down).
    virtual TRefusCommandeSelection ModifierLiensSelonEleves(const std::vector<uint32_t>& AClasses, bool AAvecEleves) = 0;
    // The subject tick dialog over the teachers, applied when validated.
    virtual void ModifierMatieres(const std::vector<uint32_t>& AProfesseurs) = 0;
    // Each teacher teaches the subjects of his courses; a refusal carries the service's reason.
    virtual TStatut AffecterMatieresEnseignees(const std::vector<uint32_t>& AProfesseurs) = 0;

    // ---- the lists
    // The list of that kind re-sorted when sorted on the field's column.
    virtual void Retrier(TypeChampCommandeSelection AChamp) = 0;
    virtual void ActualiserLignes() = 0;
    // The current display has a primary list.
    virtual bool AffichageAvecListe() = 0;
    // The whole current display refreshed with its list.
    virtual void RafraichirAffichage() = 0;
    // The courses on the course sheet, and its rubrics made again from them (a calendar the
    // sheet shows may have changed).
    virtual int32_t NombreCoursFicheCours() = 0;
    virtual void ActualiserRubriquesFicheCours() = 0;
};

// The rows of the maximum-hours dialog and the places of a chosen row (from 1).
int32_t NombreLignesMaxHeures(bool AJournalier, uint32_t APlacesParJour, uint32_t APlacesParSemaine,
                              uint32_t APlacesParHeure);
uint32_t PlacesMaxHeuresDeLigne(bool AJournalier, int32_t ALigne, uint32_t APlacesParHeure);

void AffecterCiviliteSelection(IMondeCommandesSelection& AMonde);
void AffecterEffectifSelection(IMondeCommandesSelection& AMonde, const std::vector<uint32_t>& ASelection,
                               const TLimitesCommandesSelection& ALimites = {});
void AffecterNombreSallesSelection(IMondeCommandesSelection& AMonde, const TLimitesCommandesSelection& ALimites = {});
void AffecterSiteSallesSelection(IMondeCommandesSelection& AMonde);
void AffecterMaxHeuresSelection(IMondeCommandesSelection& AMonde, bool AJournalier);
void AffecterPresenceMaximumSelection(IMondeCommandesSelection& AMonde, TypeChampCommandeSelection AChamp,
                                      const TLimitesCommandesSelection& ALimites = {});
void AffecterMotDePasseSelection(IMondeCommandesSelection& AMonde, const TLimitesCommandesSelection& ALimites = {});
void GenererMotsDePasseSelection(IMondeCommandesSelection& AMonde, const TLimitesCommandesSelection& ALimites = {});
void AffecterCalendrierSelection(IMondeCommandesSelection& AMonde);
void AffecterFamilleSelection(IMondeCommandesSelection& AMonde);
void PrendreEnCompteElevesSelection(IMondeCommandesSelection& AMonde, bool AAvecEleves);
void ModifierMatieresProfesseursSelectionnes(IMondeCommandesSelection& AMonde);
void AffecterMatieresEnseigneesSelection(IMondeCommandesSelection& AMonde);

} // namespace orv
