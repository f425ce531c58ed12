#pragma once
// The refusals of the room service when the number of rooms of a room changes, one class per
// refusing room check code (VerifierNombreSalles):
//
//   code  class                                  message
//   5     TResultatBaseRessourceDansGroupe       "La ressource est déjà dans un groupe"
//   6     TResultatBaseRessourceErronnee         "La ressource est érronée"
//   7     TResultatBaseNombreSallesTropFaible    "Le nombre de salles est trop faible"
//   8     TResultatBasePlusDUneSalleUtilisee     "Plus d'une salle est utilisée"
//   9     TResultatBasePlusDUneSalleSimultanee   "Plus d'une salle simultanée"
//   10    TResultatBaseGroupeDeSalleNonVide      "Le groupe de salles est non vide"
//
// Each is an error (never a cancellation), adds nothing to the stored form of TResultatBase and
// is known by name, so that it crosses the client-server boundary inside the raised result.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/base/ResultatsBase.h"

#include <cstdint>

namespace orv {

class TResultatBaseRessourceDansGroupe : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseRessourceDansGroupe, TResultatBase)
    TResultatBaseRessourceDansGroupe() = default;
    QString GetStrMessage() override;
};

class TResultatBaseRessourceErronnee : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseRessourceErronnee, TResultatBase)
    TResultatBaseRessourceErronnee() = default;
    QString GetStrMessage() override;
};

class TResultatBaseNombreSallesTropFaible : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseNombreSallesTropFaible, TResultatBase)
    TResultatBaseNombreSallesTropFaible() = default;
    QString GetStrMessage() override;
};

class TResultatBasePlusDUneSalleUtilisee : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBasePlusDUneSalleUtilisee, TResultatBase)
    TResultatBasePlusDUneSalleUtilisee() = default;
    QString GetStrMessage() override;
};

class TResultatBasePlusDUneSalleSimultanee : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBasePlusDUneSalleSimultanee, TResultatBase)
    TResultatBasePlusDUneSalleSimultanee() = default;
    QString GetStrMessage() override;
};

class TResultatBaseGroupeDeSalleNonVide : public TResultatBase
{
public:
    ORV_META_CLASSE_DECLAREE(TResultatBaseGroupeDeSalleNonVide, TResultatBase)
    TResultatBaseGroupeDeSalleNonVide() = default;
    QString GetStrMessage() override;
};

// The refusal the room service raises for a room check code: none for the codes that allow the
// change (0 to 4), one of the classes above for 5 to 10, and for any other code the refusal of
// an erroneous resource (a code the check never gives cannot allow the change).
[[nodiscard]] IPtr<TResultatBase> ResultatVerificationNombreSalles(int32_t ACode);

// Makes the classes above known by name (the module initialiser calls it).
void InitialiserUnite_ResultatsSalles();

} // namespace orv
