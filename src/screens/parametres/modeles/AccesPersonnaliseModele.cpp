/*
 * Compares each line's requested operation with the entry's present state and calls AModifier only
 * where the two differ. The order of the lines matters, since a group's operation is carried to
 * the user lines after it.
 */
#include "screens/parametres/modeles/AccesPersonnaliseModele.h"

#include "operations/protection/TablePointeursAffichage.h"

namespace orv {

void AppliquerAccesPersonnalise(const TXiPointeurAffichageUtilisateurOuGroupe& ALignes, uint32_t ACopieProprietaire,
                                const std::function<bool(const TypeAdministre&)>& AEstAdministre,
                                const std::function<void(bool AAjouter, const TypeAdministre&)>& AModifier)
{
    using Op = TypeGenreOperation;
    Op operationGroupe = Op::GORien;
    for (uint32_t n : ALignes.OrdreListe()) {
        const TypeLigneProtection& ligne = ALignes.Ligne(n);
        const Op operation = OperationLigne(ligne);
        const bool administre = AEstAdministre(ligne.Administre);
        if (EstLigneGroupe(ligne)) {
            // Overwritten at each group line, even by GORien, so a ticked group never affects the
            // users of the next one.
            operationGroupe = operation;
            if (operation == Op::GOSupprimer && administre)
                AModifier(false, ligne.Administre);
            else if (operation == Op::GOAjouter && !administre)
                AModifier(true, ligne.Administre);
        } else if (ligne.Administre.NumeroAdministre == ACopieProprietaire) {
            // Tested before the removals, so neither an unticked line nor a ticked group takes the
            // owner out.
            if (!administre)
                AModifier(true, ligne.Administre);
        } else if (operation == Op::GOSupprimer || operationGroupe == Op::GOAjouter) {
            if (administre)
                AModifier(false, ligne.Administre);
        } else if (operation == Op::GOAjouter && !administre) {
            AModifier(true, ligne.Administre);
        }
    }
}

} // namespace orv
