#pragma once
// The bracket of a user operation on the courses table: making it opens the operation
// (TXiCours::NotifierDebutOperation), releasing its last reference closes it when it was the
// one that opened it. A nested bracket leaves the outer operation in force. The bracket must be
// released before the table goes.
//
//   IPtr<INotifieurDebutFinOperationCours> n = CreerPartage<TNotifieurDebutFinOperationCours>(
//       cours, TypeOperationUtilisateur::TO_CoursDuree, TypeGenreModifiant::dmUtilisateur, copie);

#include "core/objet/ObjetInterfacable.h"
#include "domain/enums/Enumerations.h"

namespace orv {

class TXiCours;

class TNotifieurDebutFinOperationCours : public TObjetInterfacable, public virtual INotifieurDebutFinOperationCours
{
public:
    ORV_INTERFACES(TObjetInterfacable, INotifieurDebutFinOperationCours)

    TNotifieurDebutFinOperationCours(TXiCours* ATableCours, TypeOperationUtilisateur AOperation,
                                     TypeGenreModifiant AGenreModifiant, uint32_t ANumeroModifiant);
    ~TNotifieurDebutFinOperationCours() override;

    // Whether this bracket opened the operation (no other one was open).
    bool Primaire() const { return FPrimaire; }

private:
    TXiCours* FTableCours;
    TypeOperationUtilisateur FOperation;
    bool FPrimaire = false;
};

} // namespace orv
