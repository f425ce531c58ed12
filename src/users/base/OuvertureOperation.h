#pragma once
// Opening a user operation on the courses table and naming it. The notifier returned keeps the
// operation open until its last reference goes (normally after the transaction's commit or
// rollback); while it is open, every course the stored courses table writes is stamped with the
// operation, the modifier and the date. An operation opened inside another leaves the outer one
// in force:
//
//   IPtr<INotifieurDebutFinOperationCours> n = TOuvertureOperation::SetOperation(
//       TypeOperationUtilisateur::TO_CoursDuree, cours, copie, TypeGenreModifiant::dmUtilisateur);
//   ... changes ...
//   n = {};                                          // the operation ends
//
// The conversion of old stored codes (TOperationUtilisateur::Convertir) stays with the stored
// courses' reader below.

#include "core/objet/IPtr.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>

namespace orv {

class TXiCopieUtilisateur;
class TXiCours;

class TOuvertureOperation
{
public:
    TOuvertureOperation() = delete;

    [[nodiscard]] static IPtr<INotifieurDebutFinOperationCours>
    SetOperation(TypeOperationUtilisateur AOperation, TXiCours* ACours, uint32_t ANumeroModifiant,
                 TypeGenreModifiant AGenreModifiant = TypeGenreModifiant::dmUtilisateur);
    // The modifier is the connected user's copy in the base (0 when he has none).
    [[nodiscard]] static IPtr<INotifieurDebutFinOperationCours>
    SetOperationUtilisateurConnecte(TypeOperationUtilisateur AOperation, TXiCours* ACours,
                                    TXiCopieUtilisateur* ACopies);

    // The label in the current language; an operation without its own gives the unknown one's.
    static QString IntituleOperation(TypeOperationUtilisateur AOperation);
};

} // namespace orv
