#pragma once
// The enumerations of booking requests, one byte each: who asks (a teacher or a user of the
// base), the state of a request, and whether the rooms asked for were free when it was made.
// Their texts are the value names, written where a value is stored as text.

#include "domain/enums/EnsembleEnum.h"

#include <QString>

#include <cstdint>

namespace orv {

struct TTypeInfo;

enum class TypeDemandeurDemandeReservation : uint8_t { ddrProfesseur, ddrUtilisateur };
enum class TypeEtatDemandeReservation : uint8_t {
    tdrDemandeAttente,
    tdrDemandeAnnulee,
    tdrDemandeValidee,
    tdrDemandeRefusee
};
enum class TypeEtatLorsDemande : uint8_t { eld_Libre, eld_Problemes };

// Bit n for state n, one byte.
using TypeEnsembleEtatDemandeReservation = TEnsembleEnum<TypeEtatDemandeReservation, 1>;

const TTypeInfo* TypeInfoDemandeurDemandeReservation();
const TTypeInfo* TypeInfoEtatDemandeReservation();
const TTypeInfo* TypeInfoEtatLorsDemande();

// The value's name into AChaine; a value outside the enumeration leaves AChaine as it was.
void TypeDemandeurDemandeReservationEnChaine(TypeDemandeurDemandeReservation AValeur, QString& AChaine);
void TypeEtatDemandeReservationEnChaine(TypeEtatDemandeReservation AValeur, QString& AChaine);
void TypeEtatLorsDemandeEnChaine(TypeEtatLorsDemande AValeur, QString& AChaine);

} // namespace orv
