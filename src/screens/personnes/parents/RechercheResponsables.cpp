/*
 * Collects the stored parents that match a typed identity in one forward walk of the name index.
 */
#include "screens/personnes/parents/RechercheResponsables.h"

#include "data/xi/IndexXi.h"
#include "timetable/tables/Responsable.h"

namespace orv {

std::vector<uint32_t> ChercherCandidatsResponsables(TXiResponsable& ATable, const TypeResponsable& ATape,
                                                    uint32_t AAutreResponsable)
{
    std::vector<uint32_t> candidats;
    // Without a name there is nothing to bound the walk, so no parent is proposed.
    if (ATape.Nom.isEmpty())
        return candidats;
    // The typed record has no address: its empty first line sorts before every stored one.
    TypeResponsable masque;
    masque.Nom = ATape.Nom;
    masque.Prenoms = ATape.Prenoms;
    masque.NumeroCivilite = ATape.NumeroCivilite;
    const QString nom = ATape.Nom.toUpper();
    TypeXiSearch_ recherche;
    recherche.InitialiserRecherche(ATable.IndexParNomPrenomAdresseEtCivilite(), &masque, 0);
    TypeResponsable r;
    while (recherche.LireSuivant(&r)) {
        // The index groups equal names, so another name ends the walk: after DUPONT, DUPONTEL
        // stops it. The tests below only skip, because a match may still follow.
        if (r.Nom.toUpper() != nom)
            break;
        if (recherche.FNumero == AAutreResponsable)
            continue;
        if (ATape.NumeroCivilite != 0 && r.NumeroCivilite != ATape.NumeroCivilite)
            continue;
        if (!ATape.Prenoms.isEmpty() && r.Prenoms != ATape.Prenoms)
            continue;
        candidats.push_back(recherche.FNumero);
    }
    return candidats;
}

} // namespace orv
