#pragma once
// What the identity views and dialogs of teachers and students ask outside themselves, handed to
// their constructors: the connected user's right to change the person, the selection the lists
// published, the stored records and the names of what they point to, the services' changes
// (through the client wrappers in the program), the reference lists the drop-down lists show and
// the editable lists behind their "..." buttons and the mail merges; the access, the refresh of
// the current display, the beep and the boxes are the host's (IHoteEcran). The program answers
// it over the open base (app/mondes/identite); tests with recording fakes.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "screens/hote/HoteEcran.h"
#include "screens/personnes/identite/EnregistrementIdentite.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// One entry of a drop-down list: the article's number and its text.
struct TypeEntreeReference
{
    uint32_t Numero = 0;
    QString Texte;
};
using TListeReferences = std::vector<TypeEntreeReference>;

// The reference lists the identity screens show.
enum class TypeListeReference : uint8_t {
    // Every civility by name, the table's empty civility among them.
    Civilites,
    // Places by label (birth places and towns).
    Lieux,
    // Countries by name.
    PaysParNom,
    // Countries by nationality, showing the nationality.
    Nationalites,
    Provinces,
};

// The editable lists behind the "..." buttons.
enum class TypeListeEditable : uint8_t { Lieux, Villes, Nationalites, Provinces };

// The letters or SMS a view's panels ask for the current list.
enum class TypePublipostageIdentite : uint8_t { SMS, Courrier };

// What both kinds of persons share.
struct IMondeIdentitePersonnes : IHoteEcran
{
    // The application runs as a client of a server (the e-mail consent of teachers shows then).
    virtual bool ApplicationClient() = 0;
    // The distribution is the Italian one (provinces show then).
    virtual bool AvecProvinces() = 0;
    // Ends an in-place input that is open; true when one was (the change handler then does nothing).
    virtual bool TerminerSaisieDynamique() = 0;

    // The texts a record points to (empty for 0 or a vanished article).
    virtual QString TexteCivilite(uint32_t ANumero) = 0;
    virtual QString LibelleLieu(uint32_t ANumero) = 0;
    virtual QString NomPays(uint32_t ANumero) = 0;
    virtual QString Nationalite(uint32_t ANumero) = 0;
    virtual QString NomProvince(uint32_t ANumero) = 0;
    // The base's default prefix of mobile numbers, shown when a person has none.
    virtual QString IndicatifSMSDefaut() = 0;
    // The civility table's empty civility.
    virtual uint32_t CiviliteVide() = 0;

    virtual TListeReferences Liste(TypeListeReference AListe) = 0;
    // Opens the editable list; the entry chosen, or 0 when the user did not validate one.
    virtual uint32_t EditerListe(TypeListeEditable AListe) = 0;

    // The current display's primary list updates the lines of its selection.
    virtual void MettreAJourLignesSelection() = 0;
    virtual void Publipostage(TypePublipostageIdentite AGenre) = 0;
    // The connected user may send SMS and the SMS command applies to the current display (the
    // mobile row then offers it).
    virtual bool EnvoiSMSDisponible() = 0;
};

struct IMondeIdentiteProfesseur : IMondeIdentitePersonnes, IEnregistreurIdentiteProfesseur
{
    // The connected user may change teachers (functional right).
    virtual bool DroitModification() = 0;
    // The teachers selected in the teachers list, the current one first.
    virtual std::vector<uint32_t> ProfesseursSelectionnes() = 0;
    // The name as the user's display settings write it.
    virtual QString NomProfesseur(uint32_t ANumero) = 0;

    // Success, or the service's reason (the view tells it).
    virtual TStatut ModifierReceptionSMS(uint32_t ANumero, bool AValeur) = 0;
    virtual TStatut ModifierReceptionEMAIL(uint32_t ANumero, bool AValeur) = 0;
    // Goes on past a teacher refused; success, or the per-teacher messages, distinct, sorted,
    // each followed by a line break.
    virtual TStatut ModifierReceptionSMSTableau(const std::vector<uint32_t>& AProfesseurs, bool AValeur) = 0;
    // Opens the editing dialog on the current teacher, modal.
    virtual void EditerIdentite() = 0;
    // The e-mail panel's request: the e-mail of the current list's teachers.
    virtual void EnvoyerEmail() = 0;
};

struct IMondeIdentiteEleve : IMondeIdentitePersonnes, IEnregistreurIdentiteEleve
{
    // The connected user may change students (functional right).
    virtual bool DroitModification() = 0;
    // The students selected in the students list, by name, first name and birth date.
    virtual std::vector<uint32_t> ElevesSelectionnes() = 0;
    // The name as the user's display settings write it.
    virtual QString NomEleve(uint32_t ANumero) = 0;
    virtual bool EstMajeur(uint32_t ANumero) = 0;

    // Success, or the service's reason (the view tells it).
    virtual TStatut ModifierReceptionSMS(uint32_t ANumero, bool AValeur) = 0;
    virtual TStatut ModifierDestinataireEnvoiInfo(uint32_t ANumero, bool AValeur) = 0;
    // The array operations go on past a student refused; success, or the refused students'
    // reasons.
    virtual TStatut ModifierSexeTableau(const std::vector<uint32_t>& AEleves, bool AFeminin) = 0;
    virtual TStatut ModifierLieuTableau(const std::vector<uint32_t>& AEleves, uint32_t ALieu) = 0;
    virtual TStatut ModifierPaysTableau(const std::vector<uint32_t>& AEleves, uint32_t APays) = 0;
    virtual TStatut ModifierDestinataireEnvoiInfoTableau(const std::vector<uint32_t>& AEleves, bool AValeur) = 0;
    // Goes on past a student refused; success, or the per-student messages, distinct, sorted,
    // each followed by a line break.
    virtual TStatut ModifierReceptionSMSTableau(const std::vector<uint32_t>& AEleves, bool AValeur) = 0;
    // The current display's primary list is refreshed (its order may have changed).
    virtual void ActualiserListePrimaire() = 0;
    // Opens the editing dialog on the first selected student, modal.
    virtual void EditerIdentite() = 0;
    // The e-mail panel's request: the e-mail of the current list's students.
    virtual void EnvoyerEmail() = 0;
};

} // namespace orv
