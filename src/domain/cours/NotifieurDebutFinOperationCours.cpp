/*
 * Opens a user operation on the courses table in the constructor and closes it in the destructor,
 * with FPrimaire carrying the outcome of the opening to the closing.
 */
#include "domain/cours/NotifieurDebutFinOperationCours.h"

#include "domain/cours/Cours.h"

namespace orv {

TNotifieurDebutFinOperationCours::TNotifieurDebutFinOperationCours(TXiCours* ATableCours,
                                                                   TypeOperationUtilisateur AOperation,
                                                                   TypeGenreModifiant AGenreModifiant,
                                                                   uint32_t ANumeroModifiant)
    : FTableCours(ATableCours), FOperation(AOperation)
{
    // The call sets FPrimaire. With a null table it stays false and neither end notifies.
    if (FTableCours)
        FTableCours->NotifierDebutOperation(AOperation, AGenreModifiant, ANumeroModifiant, FPrimaire);
}

TNotifieurDebutFinOperationCours::~TNotifieurDebutFinOperationCours()
{
    if (FTableCours)
        FTableCours->NotifierFinOperation(FOperation, FPrimaire);
}

} // namespace orv
