// The changes of a resource's unavailabilities and wishes by rectangles of days and places, as
// the screens make them: the checks of the resource, the locked weeks, the rules of rooms and
// room groups, and the array forms with their counters. The records are written through the
// interval algebra (ServiceDonneeIntervalles.cpp).

#include "services/base/ServiceDonnee.h"

#include "business/relations/Protections.h"
#include "business/services/ResultatsServices.h"
#include "data/acces/ServiceRessource.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/IntervallesPlaces.h"
#include "services/base/OperationsService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"

#include <algorithm>

namespace orv {

// A test installed through DefinirTestProtection decides alone; the resource and its protection
// records are then not read.
bool TServiceDonnee::RessourceProtegee(uint32_t ARessource)
{
    if (FRessourceProtegee)
        return FRessourceProtegee(ARessource);
    TypeRessource r;
    // An unknown resource, or one whose access is not marked protected, is answered false before
    // the user's protection records are consulted.
    if (!FBaseXiOV->XiRessource()->TryGet(ARessource, r) || r.Protection != TypeProtectionAcces::AccesProtege)
        return false;
    return RessourceProtegeePourUtilisateurConnecte(*FBaseXiOV, ARessource);
}


// What a change of one resource's availabilities by a rectangle reads first.
struct TServiceDonnee::TRectangleRessource
{
    TypeRessource Ressource;
    // The weeks asked for, less the locked ones.
    TypeDomaine Semaines;
    // Either one continuous range or one per day, both ends included. The removal relies on their
    // ascending order.
    std::vector<TypeIntervallePlaces> Intervalles;
};

// The checks both rectangle changes make (the resource may be changed, a TD or an option never,
// the right of its kind, its protection), then the weeks and the places. A refusal is answered;
// a protected resource is told by RMI_Protege.
IPtr<IResultat> TServiceDonnee::PreparerRectangleRessource(uint32_t ARessource, const TypeDomaine& ASemaines,
                                                           const TypeRectanglePlaces& ARectangle,
                                                           TypeResultatModificationDisponibilite& AResultat,
                                                           TRectangleRessource& APreparation)
{
    // Set before the checks, so a check that raises an exception leaves RMI_OK behind: callers
    // must not read the outcome after an exception.
    AResultat = TypeResultatModificationDisponibilite::RMI_OK;
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ARessource);
    APreparation.Ressource = ressources->Get(ARessource);
    const TypeGenreRessource genre = APreparation.Ressource.Genre;
    // These two genres are refused by genre alone, whatever rights the user holds.
    if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option)
        DeclencherDroitsInsuffisants();
    VerifierDroit(Droits(), DroitRessource(genre, TypeActionArticle::Modification));
    // Unlike the checks above, protection is reported by a returned result, which lets the array
    // forms count it apart from errors.
    if (RessourceProtegee(ARessource)) {
        AResultat = TypeResultatModificationDisponibilite::RMI_Protege;
        return CreerPartage<TResultatBaseDroitsInsuffisants>();
    }
    const TParametresTemps& temps = *FBaseXiOV->ParametresTemps();
    // Locked weeks vanish silently: asking for weeks 3 to 6 with week 5 locked leaves 3, 4 and 6,
    // and the outcome is still measured against those three.
    APreparation.Semaines = SemainesSauf(ASemaines, temps.DomaineVerrouillage());
    APreparation.Intervalles = IntervallesRectangle(ARectangle.PremierJour, ARectangle.DernierJour,
                                                    ARectangle.PlaceJourDebut, ARectangle.PlaceJourFin,
                                                    temps.PlacesParJour());
    // An empty pointer means that the preparation is complete and the caller may go on to write.
    return {};
}

IPtr<IResultat> TServiceDonnee::AjouterRectangleRessource(uint32_t ARessource, TypeGenreDisponibilite AGenre,
                                                          const TypeDomaine& ASemaines,
                                                          const TypeRectanglePlaces& ARectangle,
                                                          TypeResultatModificationDisponibilite& AResultat)
{
    TRectangleRessource prep;
    // A refusal leaves here before any transaction is opened, with AResultat already filled in.
    if (IPtr<IResultat> refus = PreparerRectangleRessource(ARessource, ASemaines, ARectangle, AResultat, prep))
        return refus;
    const TypeRessource& r = prep.Ressource;
    const TypeDomaine& W = prep.Semaines;
    const std::vector<TypeIntervallePlaces>& intervalles = prep.Intervalles;

    ExecuterDansTransaction(*this, true, [&] {
        // Only a single room can belong to a group; 0 stands for no group and leads to the
        // unrestricted path.
        const uint32_t groupe = r.Genre == TypeGenreRessource::Salle && r.NombreSalles == 1
                                    ? FBaseXiOV->RequetesSalles()->NumeroGroupeDeSalles(ARessource)
                                    : 0;
        // Wishes are not bound by the group's records, so they are written as asked even for a
        // room of a group.
        if (groupe == 0 || AGenre != TypeGenreDisponibilite::GRDisponibilite) {
            for (const TypeIntervallePlaces& i : intervalles)
                AjouterIntervalleRessource(ARessource, i, AGenre, W);
            return;
        }
        // A room of a group is unavailable only where its group is: it takes the group's
        // unavailabilities within the rectangle and weeks.
        TXiDisponibiliteRessource* dispos = FBaseXiOV->XiDisponibiliteRessource();
        TypeDisponibiliteRessource masque;
        masque.NumeroRessource = groupe;
        masque.Genre = TypeGenreDisponibilite::GRDisponibilite;
        std::vector<TypeDisponibiliteRessource> duGroupe;
        // The group's records are all read before the first write for the room. Those sharing no
        // week with W are dropped, since their intersection would add nothing.
        for (uint32_t n : dispos->FIndexParNumeroRessourceEtGenre->TrouverNumeros(masque, 2)) {
            TypeDisponibiliteRessource d = dispos->Get(n);
            if (!(d.DomaineDisponibilite & W).EstVide())
                duGroupe.push_back(d);
        }
        if (intervalles.size() == 1) {
            const TypeIntervallePlaces& i = intervalles.front();
            // Starts as partial and becomes RMI_OK only if a group record covers the full range
            // and weeks. With no matching group record nothing is written and the outcome stays
            // partial.
            AResultat = TypeResultatModificationDisponibilite::RMI_Partielle;
            for (const TypeDisponibiliteRessource& d : duGroupe) {
                if (!SeChevauchent(i, {d.PlaceDebut, d.PlaceFin}))
                    continue;
                // For places 10 to 20, a group record on 5 to 25 with all the weeks gives RMI_OK.
                // One on 15 to 30 gives the room 15 to 20 only, and the outcome stays partial.
                if (d.PlaceDebut <= i.Debut && d.PlaceFin >= i.Fin && ContientLesSemaines(d.DomaineDisponibilite, W))
                    AResultat = TypeResultatModificationDisponibilite::RMI_OK;
                // Both places and weeks are cut down to what the request and the group record
                // share, so the room never receives more than its group has.
                AjouterIntervalleRessource(ARessource, {std::max(i.Debut, d.PlaceDebut), std::min(i.Fin, d.PlaceFin)},
                                           AGenre, d.DomaineDisponibilite & W);
            }
            return;
        }
        // One range per day: a day counts when one record of the group covers its whole range
        // with all the weeks.
        uint32_t joursCouverts = 0;
        for (const TypeIntervallePlaces& i : intervalles) {
            for (const TypeDisponibiliteRessource& d : duGroupe) {
                if (!SeChevauchent(i, {d.PlaceDebut, d.PlaceFin}))
                    continue;
                const TypeIntervallePlaces commun{std::max(i.Debut, d.PlaceDebut), std::min(i.Fin, d.PlaceFin)};
                // The common part equals the day's range only when the record spans it entirely.
                // Records of one group do not overlap for one kind, so a day is counted once at
                // most.
                if (commun == i && ContientLesSemaines(d.DomaineDisponibilite, W))
                    ++joursCouverts;
                AjouterIntervalleRessource(ARessource, commun, AGenre, d.DomaineDisponibilite & W);
            }
        }
        // With three days asked for and two covered, 2 < 3 makes the outcome partial, though the
        // common parts of the third day have been written too.
        if (joursCouverts < intervalles.size())
            AResultat = TypeResultatModificationDisponibilite::RMI_Partielle;
    });
    return {};
}

IPtr<IResultat> TServiceDonnee::EnleverRectangleRessource(uint32_t ARessource, TypeGenreDisponibilite AGenre,
                                                          const TypeDomaine& ASemaines,
                                                          const TypeRectanglePlaces& ARectangle,
                                                          TypeResultatModificationDisponibilite& AResultat)
{
    TRectangleRessource prep;
    if (IPtr<IResultat> refus = PreparerRectangleRessource(ARessource, ASemaines, ARectangle, AResultat, prep))
        return refus;
    const TypeRessource& r = prep.Ressource;
    const TypeDomaine& W = prep.Semaines;
    const std::vector<TypeIntervallePlaces>& intervalles = prep.Intervalles;

    // The transaction is required here: EnleverIntervalleRessource works inside its caller's and
    // opens none itself.
    ExecuterDansTransaction(*this, true, [&] {
        const bool groupeDeSalles = r.Genre == TypeGenreRessource::Salle && r.NombreSalles > 1 &&
                                    AGenre == TypeGenreDisponibilite::GRDisponibilite;
        // A single room can lose an unavailability freely, since that cannot break the rule tying
        // it to its group. Only a group has to look at its rooms first.
        if (!groupeDeSalles) {
            for (const TypeIntervallePlaces& i : intervalles)
                EnleverIntervalleRessource(ARessource, i, AGenre, W);
            return;
        }
        // A room group keeps, at each place, the weeks in which one of its rooms is unavailable
        // there: gather them per place, then remove the rest run by run of equal week sets.
        if (intervalles.empty())
            return;
        // One array spans from the first place of the first range to the last place of the last
        // one. Ranges 10 to 12 and 34 to 36 give 27 entries; those for places 13 to 33 may be
        // filled but are not read below.
        const uint32_t debut = intervalles.front().Debut, fin = intervalles.back().Fin;
        std::vector<TypeDomaine> besoins(size_t(fin - debut) + 1);
        TXiDisponibiliteRessource* dispos = FBaseXiOV->XiDisponibiliteRessource();
        for (uint32_t salle : FBaseXiOV->RequetesSalles()->ListeSallesDuGroupeDeSalles(ARessource)) {
            TypeDisponibiliteRessource masque;
            masque.NumeroRessource = salle;
            masque.Genre = TypeGenreDisponibilite::GRDisponibilite;
            for (uint32_t n : dispos->FIndexParNumeroRessourceEtGenre->TrouverNumeros(masque, 2)) {
                const TypeDisponibiliteRessource d = dispos->Get(n);
                // Limited to the weeks being removed, so a room's needs in other weeks do not make
                // the outcome partial.
                const TypeDomaine semaines = d.DomaineDisponibilite & W;
                if (semaines.EstVide())
                    continue;
                // The record is clipped to the array's bounds; if it lies wholly outside them, the
                // start exceeds the end and the loop does not run. Weeks of several rooms
                // accumulate at the same place.
                for (uint32_t p = std::max(debut, d.PlaceDebut); p <= std::min(fin, d.PlaceFin); ++p)
                    besoins[p - debut].FValeur |= semaines.FValeur;
            }
        }
        for (const TypeIntervallePlaces& i : intervalles) {
            uint32_t p = i.Debut;
            while (p <= i.Fin) {
                // Take range 10 to 13, weeks 3 and 4 to remove, and rooms needing week 3 at places
                // 11 and 12. The runs are 10, 11 to 12, and 13: both weeks go from the outer
                // places, only week 4 from the middle run, and the outcome is partial.
                const TypeDomaine B = besoins[p - debut];
                uint32_t q = p;
                // Stopping at i.Fin keeps a run inside its own day, even if the next day's range
                // needs the same weeks. Grouping equal places means one removal per run instead of
                // one per place.
                while (q < i.Fin && besoins[q + 1 - debut] == B)
                    ++q;
                if (!B.EstVide())
                    AResultat = TypeResultatModificationDisponibilite::RMI_Partielle;
                // Empty when the rooms need all the weeks asked for; the run is then left
                // untouched.
                const TypeDomaine aEnlever = SemainesSauf(W, B);
                if (!aEnlever.EstVide())
                    EnleverIntervalleRessource(ARessource, {p, q}, AGenre, aEnlever);
                p = q + 1;
            }
        }
    });
    return {};
}

namespace {

// Applies a one-resource change to a list, in an order that respects the dependence between groups
// and rooms. Adding to a room reads its group's stored records, and removing from a group reads
// its rooms' records, so whichever is read must be up to date first. Each change has its own
// transaction; none is opened around the loop. A number listed twice is handled and counted twice.
template <class Unitaire>
IPtr<IResultat> RectangleSurTableau(TXiRessource* ARessources,
                                    const std::vector<uint32_t>& ANumeros, bool AGroupesDAbord,
                                    TypeCompteursDisponibilites& ACompteurs, TypeOptionOperationTableau AOption,
                                    Unitaire&& AUnitaire)
{
    ACompteurs = {};
    // First pass: adding, every resource but single rooms (groups before their rooms);
    // removing, every resource but room groups (rooms before their groups).
    std::vector<uint32_t> premiers, seconds;
    for (uint32_t n : ANumeros) {
        TypeRessource r;
        // An unknown number goes into the first list rather than being skipped, so the
        // one-resource change gets to answer for it.
        const bool existe = ARessources->TryGet(n, r);
        const bool differe = existe && (AGroupesDAbord ? r.NombreSalles == 1 : r.NombreSalles > 1);
        (differe ? seconds : premiers).push_back(n);
    }
    // Only the deferred numbers are sorted; the others keep the caller's order. With rooms 5 and 3
    // and group 7 given as 5, 7, 3, adding handles 7, 3, 5 and removing handles 5, 3, 7.
    std::sort(seconds.begin(), seconds.end());
    premiers.insert(premiers.end(), seconds.begin(), seconds.end());

    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Modification, ARessources);
    for (uint32_t n : premiers) {
        // Belongs to no counter, so a change that ends without setting an outcome is not counted
        // as done.
        auto resultat = TypeResultatModificationDisponibilite::RMI_Erreur;
        try {
            const IPtr<IResultat> r = AUnitaire(n, resultat);
            // A returned refusal is collected and then still reaches the switch, which is how
            // protected resources are counted.
            collecteur->TraiterResultat(r.get(), n, AOption);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            // Skips the counters: the outcome may already read RMI_OK from the preparation
            // although the change failed afterwards. The loop then goes on with the next resource.
            continue;
        }
        switch (resultat) {
        case TypeResultatModificationDisponibilite::RMI_OK: ++ACompteurs.TotalementTraites; break;
        case TypeResultatModificationDisponibilite::RMI_Partielle: ++ACompteurs.TraitesPartiellement; break;
        case TypeResultatModificationDisponibilite::RMI_Protege: ++ACompteurs.Proteges; break;
        case TypeResultatModificationDisponibilite::RMI_Erreur: break;
        }
    }
    IPtr<IResultat> resultat;
    // The collector turns what it gathered over the loop into the single answer, according to the
    // same option as each step.
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

} // namespace

IPtr<IResultat> TServiceDonnee::AjouterRectangleRessources(const std::vector<uint32_t>& ARessources,
                                                           TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines,
                                                           const TypeRectanglePlaces& ARectangle,
                                                           TypeCompteursDisponibilites& ACompteurs,
                                                           TypeOptionOperationTableau AOption)
{
    // True puts the groups first, so that a room listed with its group already finds the group's
    // new unavailability.
    return RectangleSurTableau(FBaseXiOV->XiRessource(), ARessources, true, ACompteurs, AOption,
                               [&](uint32_t n, TypeResultatModificationDisponibilite& r) {
                                   return AjouterRectangleRessource(n, AGenre, ASemaines, ARectangle, r);
                               });
}

IPtr<IResultat> TServiceDonnee::EnleverRectangleRessources(const std::vector<uint32_t>& ARessources,
                                                           TypeGenreDisponibilite AGenre, const TypeDomaine& ASemaines,
                                                           const TypeRectanglePlaces& ARectangle,
                                                           TypeCompteursDisponibilites& ACompteurs,
                                                           TypeOptionOperationTableau AOption)
{
    // False puts the rooms first, so that a group listed with its rooms no longer keeps weeks that
    // only their former unavailabilities required.
    return RectangleSurTableau(FBaseXiOV->XiRessource(), ARessources, false, ACompteurs, AOption,
                               [&](uint32_t n, TypeResultatModificationDisponibilite& r) {
                                   return EnleverRectangleRessource(n, AGenre, ASemaines, ARectangle, r);
                               });
}

} // namespace orv
