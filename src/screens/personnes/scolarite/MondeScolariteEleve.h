#pragma once
// What the schooling screens of a student ask outside themselves, handed to their constructors:
// the student's memberships of promotions, TD groups and options with their dates and texts, the
// school year's bounds, the user's sort of promotions and parts, the student service's changes
// (through the client wrappers in the program), the selection the students list published, the
// schooling values of a student and the admission methods; the access, the refresh of the
// current display, the beep, the boxes and the questions are the host's (IHoteEcran). The program
// answers it over the open base (app/mondes/scolarite); tests with a recording fake
// (testing/MondeScolariteEleveEssai.h).
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TOzMStringList;
enum class TypeGenreRessource : uint8_t;
enum class TypeToucheDeValidation : uint8_t;

// One membership of a student (a relation article) as the history and the assignments show it.
struct TypeAppartenanceEleve
{
    uint32_t NumeroRelation = 0;
    uint32_t NumeroRessource = 0;
    // The promotion of a part; the promotion itself for a promotion.
    uint32_t NumeroRessourceMere = 0;
    TypeGenreRessource Genre{};
    QString Nom;
    QString Code;
    QString LibelleLong;
    // The text of the resource after the user's labels of promotions: with its promotion (a part
    // shown alone), and without it (a part drawn under its promotion).
    QString TexteAvecPromotion;
    QString TexteSousPromotion;
    // 0: from the start (until the end) of the year.
    TDateTime DateEntree;
    TDateTime DateSortie;
};

// The field the user sorts promotions (parts) by.
enum class TypeChampTriAppartenance : uint8_t { Nom, Code, LibelleLong, Aucun };

// What the history and the assignment tables read.
struct IMondeAppartenancesEleve
{
    virtual ~IMondeAppartenancesEleve() = default;

    // The student's relation articles, in the base's order.
    virtual std::vector<uint32_t> RelationsDEleve(uint32_t AEleve) = 0;
    // False when the relation no longer exists (or its resource cannot be read).
    virtual bool LireRelation(uint32_t ARelation, TypeAppartenanceEleve& AAppartenance) = 0;
    // The school year's first and last dates.
    virtual TDateTime PremiereDate() = 0;
    virtual TDateTime DerniereDate() = 0;
    virtual TypeChampTriAppartenance TriPromotions() = 0;
    virtual TypeChampTriAppartenance TriParties() = 0;
};

// What the assignment list asks besides: the session, the student service and, from the host,
// the boxes.
struct IMondeAffectationsEleve : IMondeAppartenancesEleve, IHoteEcran
{
    // Ends an in-place input that is open; true when one was.
    virtual bool TerminerSaisieDynamique() = 0;
    virtual TDateTime Aujourdhui() = 0;

    // One relation's date; success, or the service's reason.
    virtual TStatut ModifierDateEntree(uint32_t ARelation, TDateTime ADate) = 0;
    virtual TStatut ModifierDateSortie(uint32_t ARelation, TDateTime ADate) = 0;
    // Several relations at once; success, or the service's refusal (it may have changed the
    // others).
    virtual TStatut ModifierDatesEntree(const std::vector<uint32_t>& ARelations, TDateTime ADate) = 0;
    virtual TStatut ModifierDatesSortie(const std::vector<uint32_t>& ARelations, TDateTime ADate) = 0;
    // Those of ARelations whose entry (AEntree) or leaving date is not ADate: after a change of
    // several, the ones the service left as they were.
    virtual std::vector<uint32_t> DatesInchangees(const std::vector<uint32_t>& ARelations, TDateTime ADate,
                                                  bool AEntree) = 0;
    // Success, or the service's reason.
    virtual TStatut SupprimerRelations(const std::vector<uint32_t>& ARelations) = 0;

    // The in-place date input over a cell of the list, bounded above by ADateMax; true when
    // validated (ADate holds the day, 0 when emptied), ATouche the key that ended it.
    virtual bool SaisirDateCellule(TOzMStringList* AListe, int32_t ACol, int32_t ARow, TDateTime ADateMax,
                                   TypeToucheDeValidation& ATouche, TDateTime& ADate) = 0;
    // The date window of the selection's dates (title, label, initial date); false when cancelled.
    virtual bool SaisirDate(const QString& ATitre, const QString& ALibelle, TDateTime& ADate) = 0;
};

// A student's schooling values.
struct TypeScolariteEleve
{
    bool Redoublant = false;
    QString Cursus;
    uint32_t NumeroModaliteAdmission = 0;
};

// One admission method of the pick lists.
struct TypeEntreeModaliteAdmission
{
    uint32_t Numero = 0;
    QString Libelle;
};

// What the schooling view and its dialog ask besides.
struct IMondeScolariteEleve : IMondeAffectationsEleve
{
    // The connected user may change students (functional right).
    virtual bool DroitModification() = 0;
    // The students selected in the students list, first the one the student table shows first.
    virtual std::vector<uint32_t> ElevesSelectionnes() = 0;
    // The name as the user's display settings write it.
    virtual QString NomEleve(uint32_t AEleve) = 0;
    virtual bool LireScolarite(uint32_t AEleve, TypeScolariteEleve& AScolarite) = 0;
    // The student's promotions; his TD groups and options, one a line.
    virtual QString TextePromotions(uint32_t AEleve) = 0;
    virtual QString TexteTDs(uint32_t AEleve) = 0;
    virtual QString TexteOptions(uint32_t AEleve) = 0;

    // The admission methods in the table's order.
    virtual std::vector<TypeEntreeModaliteAdmission> ModalitesAdmission() = 0;
    // The editable pick list of admission methods; the method it leaves current, 0 when the
    // user did not validate one.
    virtual uint32_t EditerModalitesAdmission() = 0;

    // Array operations, going on past a refused student; success, or the refused students'
    // reasons.
    virtual TStatut ModifierRedoublantTableau(const std::vector<uint32_t>& AEleves, bool ARedoublant) = 0;
    virtual TStatut ModifierModaliteAdmissionTableau(const std::vector<uint32_t>& AEleves, uint32_t AModalite) = 0;
    // One student's value; success, or the service's reason (empty when it gave none).
    virtual TStatut ModifierCursus(uint32_t AEleve, const QString& ACursus) = 0;
    virtual TStatut ModifierRedoublant(uint32_t AEleve, bool ARedoublant) = 0;
    virtual TStatut ModifierModaliteAdmission(uint32_t AEleve, uint32_t AModalite) = 0;

    // Opens the schooling dialog of the first selected student, modal.
    virtual void EditerScolarite() = 0;
    // Opens the dialog of the student's promotions, TD groups and options at a date.
    virtual void EditerPromotions(uint32_t AEleve) = 0;
    // The primary list alone refreshed (the display's frame, RafraichirAffichageCourant).
    virtual void ActualiserListePrimaire() = 0;
};

} // namespace orv
