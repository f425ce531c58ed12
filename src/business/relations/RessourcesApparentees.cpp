/*
 * Expands one resource into the resources that are busy or shown along with it, either as a list
 * of numbers or as a walk of the resource cursor. RessourcesApparentees chooses by genre, and for
 * a group it hands each member to RessourcesDePartie, which puts classes first and parts after
 * them. ParcourirRessourceEtRessourcesApparentees makes the same kind of choice but starts from
 * the current resource and calls a delegate instead of filling a vector. The lists leave repeats
 * in, so a caller that needs distinct numbers removes them itself. The walk depends on the cursor
 * being on the starting resource before the call.
 */
#include "business/relations/RessourcesApparentees.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "values/conteneurs/TypeTableauIndices.h"

namespace orv {

namespace {

using G = TypeGenreRessource;

void AjouterTout(std::vector<uint32_t>& ADestination, const std::vector<uint32_t>& ASource)
{
    ADestination.insert(ADestination.end(), ASource.begin(), ASource.end());
}

} // namespace

// Used by RessourcesApparentees on each member of a group. A class opens the list with itself, any
// other genre with the classes it is linked to; the parts are appended after that in both cases.
// An unknown number gives an empty list.
std::vector<uint32_t> RessourcesDePartie(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AElargir)
{
    std::vector<uint32_t> r;
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return r;
    if (ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource) == G::Classe)
        r.push_back(ANumeroRessource);
    else
        r = TRelationRessources::ListeRessourcesDeGenreLieesA(ABase, ANumeroRessource, G::Classe);
    AjouterTout(r, ABase.RequetesRessources()->ListePartiesDeRessourceNumero(ANumeroRessource, AElargir));
    return r;
}

std::vector<uint32_t> RessourcesApparentees(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint8_t AOptions)
{
    std::vector<uint32_t> r;
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return r;
    const bool parties = AOptions & AvecParties;
    const bool elargir = AOptions & ElargirAuxPartiesLieesHorsDiplome;
    TRequetesRessources* requetes = ABase.RequetesRessources();
    switch (ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource)) {
    case G::Professeur:
        r.push_back(ANumeroRessource);
        break;
    case G::Groupe:
        r.push_back(ANumeroRessource);
        // The members are listed without widening; AElargir acts one level down, on the parts of
        // each member. A group holding a class and one of its parts gets the class twice, once
        // from each member.
        if (parties)
            for (uint32_t partie : requetes->ListePartiesDeRessourceNumero(ANumeroRessource, false))
                AjouterTout(r, RessourcesDePartie(ABase, partie, elargir));
        break;
    case G::Classe:
        r.push_back(ANumeroRessource);
        AjouterTout(r, requetes->ListePartiesDeRessourceNumero(ANumeroRessource, elargir));
        break;
    case G::Salle: {
        TRequetesSalles* salles = ABase.RequetesSalles();
        if (salles->EstUnGroupeDeSalles(ANumeroRessource)) {
            r.push_back(ANumeroRessource);
            if (AOptions & AvecSallesDuGroupe)
                AjouterTout(r, salles->ListeSallesDuGroupeDeSalles(ANumeroRessource).CopierVersTableau());
            break;
        }
        // 0 means that the room belongs to no group, and the room is then returned alone even if
        // the caller asked for its group.
        const uint32_t groupe = salles->NumeroGroupeDeSalles(ANumeroRessource);
        if (groupe != 0 && (AOptions & AvecGroupeDeLaSalle)) {
            r.push_back(groupe);
            // The room itself is not pushed here, it comes with the rooms of its group. With room
            // 8 in group 3 made of 8 and 9, the result is 3, 8, 9; without AvecGroupeDeLaSalle it
            // is just 8.
            AjouterTout(r, salles->ListeSallesDuGroupeDeSalles(groupe).CopierVersTableau());
        } else {
            r.push_back(ANumeroRessource);
        }
        break;
    }
    case G::TD:
    case G::Option:
        // The assignment starts the list with the classes, so they precede the parts or the part
        // itself added below.
        r = TRelationRessources::ListeRessourcesDeGenreLieesA(ABase, ANumeroRessource, G::Classe);
        if (parties)
            AjouterTout(r, requetes->ListePartiesDeRessourceNumero(ANumeroRessource, elargir));
        else
            r.push_back(ANumeroRessource);
        break;
    }
    return r;
}

std::vector<uint32_t> RessourcesApparenteesSelon(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AAvecParties,
                                                 bool AElargir)
{
    // Only the two part flags can be set from here: true and true give 1 | 2 = 3. A room or a room
    // group therefore comes back alone through this entry.
    return RessourcesApparentees(ABase, ANumeroRessource, uint8_t((AAvecParties ? AvecParties : 0) |
                                                           (AElargir ? ElargirAuxPartiesLieesHorsDiplome : 0)));
}

bool ParcourirRessourceEtRessourcesApparentees(TBaseXiOV& ABase, bool AAvecParties, bool AElargir,
                                               const TMethodeParcours& AMethode,
                                              void* AObjet)
{
    TXiRessource* ressources = ABase.XiRessource();
    TGestionCourant_* curseur = ressources->_Courant();
    // Every walk below moves the cursor; the guard puts it back on each way out, including the
    // early returns after a call that answered true.
    TGardeCurseur garde{curseur};
    // This walk's own visited set: a nested walk started by the callback has its own.
    TypeTableauIndices visitees;
    // Filter for the linked-resource walks: it reads the cursor, which the walk has already placed
    // on the linked resource. Answering false for a resource seen before means "go on", not
    // "stop", so a repeat never ends the walk.
    const auto siNouvelle = [&](void*) {
        if (!AjouterDansTableauIndices(curseur->Numero(), visitees))
            return false;
        return AppelerParcours(AMethode, AObjet);
    };
    // Expects the cursor on the class: the class is handed to the delegate first, then its linked
    // resources through the filter.
    const auto classe = [&](bool AElargirClasse) {
        if (AppelerParcours(AMethode, AObjet))
            return true;
        return TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(ABase, AElargirClasse, siNouvelle,
                                                                                nullptr);
    };
    // Expects the cursor on the part: its classes come first, then its linked resources.
    const auto partie = [&]() {
        if (ParcourirRessourcesLieesDeGenre(ABase, G::Classe, AMethode, AObjet))
            return true;
        return TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(ABase, AElargir, siNouvelle, nullptr);
    };
    const uint32_t r = curseur->Numero();
    if (!ressources->Existe(r))
        return false;
    switch (ressources->GenreRessourceNumero(r)) {
    case G::Groupe:
        if (!AAvecParties)
            return AppelerParcours(AMethode, AObjet);
        if (AppelerParcours(AMethode, AObjet))
            return true;
        // The members are taken without widening, and each one is then expanded according to its
        // own genre. Both helpers start from the cursor, which this walk has just set on the
        // member; members of other genres are passed over.
        return TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(ABase,
            false,
            [&](void*) {
                switch (ressources->GenreRessourceNumero(curseur->Numero())) {
                case G::Classe:
                    return classe(AElargir);
                case G::TD:
                case G::Option:
                    return partie();
                default:
                    return false;
                }
            },
            nullptr);
    case G::Classe:
        return classe(AElargir);
    case G::TD:
    case G::Option:
        if (ParcourirRessourcesLieesDeGenre(ABase, G::Classe, AMethode, AObjet))
            return true;
        if (AAvecParties)
            return TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(ABase, AElargir, siNouvelle,
                                                                                    nullptr);
        return AppelerParcours(AMethode, AObjet);
    case G::Professeur:
    case G::Salle:
        return AppelerParcours(AMethode, AObjet);
    }
    return false;
}

} // namespace orv
