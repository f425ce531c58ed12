#pragma once
// IContenuFichesRenseignement: what the information sheets of students and teachers read of the
// base for one person, as the texts they print: the identity, the address and telephones, and
// for a student the schooling (promotions, TD groups and options, previous training) and the
// guardians in their order; the memberships the history and the assignments are built from, and
// today's date that the majority is counted from. A text the student record does not show (birth
// place, nationality, admission method) is empty. The program answers it over the open base;
// tests hand in fixed records.
//
//   TFicheEleveImp eleve;
//   if (contenu.LireEleve(numero, eleve)) ...
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct IMondeAppartenancesEleve;

struct TAdresseFiche
{
    // The four address lines, as stored.
    QStringList Lignes;
    QString CodePostal;
    QString Ville;
    // Printed after the town in the Italian distribution only.
    QString Province;
    QString Pays;
};

struct TTelephonesFiche
{
    // As stored, digits only or with blanks; printed in pairs counted from the right.
    QString Fixe;
    QString Portable;
    QString Bureau;
    // The person accepts SMS on the mobile number.
    bool DestinataireSMS = false;
    QString Email;
};

struct TResponsableFiche
{
    QString Civilite;
    QString Nom;
    QString Prenom;
    QString Parente;
    TAdresseFiche Adresse;
    TTelephonesFiche Telephones;
    // Receives the letters about absences.
    bool DestinataireCourriers = false;
    QString Profession;
    QString Situation;
};

// A TD group or an option of the student, with its promotion.
struct TPartieFiche
{
    uint32_t Promotion = 0;
    QString NomPromotion;
    // The TD group's partition (empty for an option).
    QString Partition;
    QString Nom;
};

struct TFicheEleveImp
{
    // Empty when the record does not ask for the civility to be shown.
    QString Civilite;
    QString Nom;
    QString Prenom;
    QString NumeroNational;
    bool Feminin = false;
    QString NomJeuneFille;
    // 0: unknown.
    TDateTime DateNaissance;
    QString LieuNaissance;
    QString Nationalite;
    TAdresseFiche Adresse;
    TTelephonesFiche Telephones;
    bool Redoublant = false;
    QString ModaliteAdmission;
    QString Promotions;
    std::vector<TPartieFiche> TDs;
    std::vector<TPartieFiche> Options;
    QString FormationAnterieure;
    // In the base's order; the sheet prints the first two.
    std::vector<TResponsableFiche> Responsables;
};

struct TFicheEnseignantImp
{
    QString Civilite;
    QString Nom;
    QString Prenom;
    QString NomJeuneFille;
    // 0: unknown.
    TDateTime DateNaissance;
    TAdresseFiche Adresse;
    TTelephonesFiche Telephones;
};

class IContenuFichesRenseignement
{
public:
    virtual ~IContenuFichesRenseignement() = default;

    // False when the number is not a student (a teacher).
    virtual bool LireEleve(uint32_t ANumero, TFicheEleveImp& AEleve) = 0;
    virtual bool LireEnseignant(uint32_t ANumero, TFicheEnseignantImp& AEnseignant) = 0;
    // What the history and the assignments of a student are built from; it outlives the sheets.
    virtual IMondeAppartenancesEleve& Appartenances() = 0;
    virtual TDateTime Aujourdhui() = 0;
};

} // namespace orv
