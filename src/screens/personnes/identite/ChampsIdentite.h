#pragma once
// The fields of a person's identity that the editing dialogs save one by one, in the order the
// dialogs send them, each with the service operation that stores it and the label the user reads
// when it was not saved.
//
//   for (TypeChampIdentiteEleve c : ChampsIdentiteEleve())
//       if (ChampEleveDiffere(c, copie, stocke)) ...

#include <QString>

#include <cstdint>
#include <span>

namespace orv {

struct TypeEleve;
struct TypeRessource;

// A student's fields, in the order "Valider" sends them.
enum class TypeChampIdentiteEleve : uint8_t {
    Nom,
    NomJF,
    Prenom,
    Email,
    NumeroNational,
    Adresse1,
    Adresse2,
    Adresse3,
    Adresse4,
    CodePostal,
    TelephoneFixe,
    TelephonePortable,
    IndicatifPortable,
    ReceptionSMS,
    DestinataireEnvoiInfo,
    Sexe,
    LieuNaissance,
    Civilite,
    DateNaissance,
    Ville,
    Province,
    PaysAdresse,
    Nationalite,
};

// A teacher's fields, in the order "Valider" sends them; the name goes to the resource service,
// the others to the teacher service.
enum class TypeChampIdentiteProfesseur : uint8_t {
    Nom,
    Prenom,
    NomJF,
    Civilite,
    Email,
    DateNaissance,
    Adresse1,
    Adresse2,
    Adresse3,
    Adresse4,
    CodePostal,
    TelephoneFixe,
    Pays,
    TelephonePortable,
    IndicatifPortable,
    ReceptionSMS,
    ReceptionEMAIL,
    Ville,
    Province,
};

std::span<const TypeChampIdentiteEleve> ChampsIdentiteEleve();
std::span<const TypeChampIdentiteProfesseur> ChampsIdentiteProfesseur();

// The service operation that stores the field ("ModifierPrenom", "ModifierPaysAdresse" …).
QString OperationChamp(TypeChampIdentiteEleve AChamp);
QString OperationChamp(TypeChampIdentiteProfesseur AChamp);
// What the user reads for the field (the dialog's label).
QString LibelleChamp(TypeChampIdentiteEleve AChamp);
QString LibelleChamp(TypeChampIdentiteProfesseur AChamp);

// The copy differs from the stored record on that field: texts compared exactly (case counts),
// the date as a number, the consents as the boxes hold them.
bool ChampDiffere(TypeChampIdentiteEleve AChamp, const TypeEleve& ACopie, const TypeEleve& AStocke);
bool ChampDiffere(TypeChampIdentiteProfesseur AChamp, const TypeRessource& ACopie, const TypeRessource& AStocke);

// The value sent for the two consents: asked and possible.
bool ReceptionSMSEnvoyee(const TypeEleve& ACopie);
bool ReceptionSMSEnvoyee(const TypeRessource& ACopie);
bool ReceptionEMAILEnvoyee(const TypeRessource& ACopie);

} // namespace orv
