// The passes of the whole-base run over the tables beside the courses: the half-day of the
// half-board, family memberships, availability ranges and their overlaps, relations between
// resources, links between parts.

#include "core/serialisation/StatutResultat.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/coherence/ControleCoherence.h"
#include "operations/coherence/VerificationCoherence.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"
#include "rules/ressources/ClientsMatieres.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "runtime/application/AvecPatience.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace orv {

namespace {

// The range of places of an availability record, held beside its owner and kind.
struct TPlage
{
    // Both ends belong to the range: Debut 5 and Fin 5 is one place.
    uint32_t Numero = 0;
    uint32_t Debut = 0;
    uint32_t Fin = 0;
};

// What a table of availabilities gives the overlap pass: its records by owner and kind, and
// how to rewrite, add or delete one.
template <class TTable, class TArticle>
class TDisponibilites
{
public:
    // The pointer to member names the field that holds the owner, so the same template serves the
    // courses' table and the resources' table.
    TDisponibilites(TTable* ATable, uint32_t TArticle::*AProprietaire) : FTable(ATable), FProprietaire(AProprietaire) {}

    // Copies every range out of the table, so the passes can rewrite, add or delete records while
    // walking the result. Within a group the ranges keep the order of NumerosArticles, and that
    // order decides which record counts as the earlier one.
    std::map<std::pair<uint32_t, uint8_t>, std::vector<TPlage>> ParProprietaireEtGenre() const
    {
        std::map<std::pair<uint32_t, uint8_t>, std::vector<TPlage>> r;
        for (uint32_t n : FTable->NumerosArticles()) {
            const TArticle a = FTable->Get(n);
            r[{a.*FProprietaire, uint8_t(a.Genre)}].push_back({n, a.PlaceDebut, a.PlaceFin});
        }
        return r;
    }
    uint32_t Proprietaire(uint32_t ANumero) const { return FTable->Get(ANumero).*FProprietaire; }
    // Rewrites the record's range; false when the table refused.
    bool Ecrire(uint32_t ANumero, uint32_t ADebut, uint32_t AFin)
    {
        // The record is read again just before writing, so its fields other than the two places
        // are preserved.
        return Essayer([&] {
            TArticle a = FTable->Get(ANumero);
            a.PlaceDebut = ADebut;
            a.PlaceFin = AFin;
            FTable->ModifierCS(ANumero, a);
        });
    }
    bool Ajouter(uint32_t AModele, uint32_t ADebut, uint32_t AFin)
    {
        // The new record is a copy of the model and so keeps its owner, its kind and its other
        // fields; Ident is reset so that it does not carry the model's identity.
        return Essayer([&] {
            TArticle a = FTable->Get(AModele);
            a.Ident = 0;
            a.PlaceDebut = ADebut;
            a.PlaceFin = AFin;
            FTable->CreerCS(a);
        });
    }
    bool Supprimer(uint32_t ANumero)
    {
        return Essayer([&] { FTable->DetruireCS(ANumero); });
    }

private:
    // Turns a refusal by the table into a logged false, so one bad record does not end the pass.
    // Only Exception is caught; other exception types go through to the caller.
    template <class F>
    static bool Essayer(F AEcriture)
    {
        try {
            AEcriture();
            return true;
        } catch (const Exception& e) {
            qCWarning(LogCoherence) << "disponibilité non réécrite :" << e.Message();
            return false;
        }
    }

    TTable* FTable;
    uint32_t TArticle::*FProprietaire;
};

// Brings ranges back within 0 to ADernierePlace, writing only the records that change. A refused
// write is logged by Ecrire and the walk continues.
template <class TTable, class TArticle>
void BornerPlages(TDisponibilites<TTable, TArticle> ADisponibilites, uint32_t ADernierePlace)
{
    for (const auto& [cle, plages] : ADisponibilites.ParProprietaireEtGenre())
        for (const TPlage& p : plages) {
            // The end is bounded first and the start is then bounded by that end, so Debut never
            // exceeds Fin in what is written. With a last place of 99, [95, 120] becomes [95, 99]
            // and [110, 120] becomes [99, 99].
            const uint32_t fin = std::min(p.Fin, ADernierePlace);
            const uint32_t debut = std::min(p.Debut, fin);
            if (debut != p.Debut || fin != p.Fin)
                ADisponibilites.Ecrire(p.Numero, debut, fin);
        }
}

// The places of [ADebut, AFin] that none of the ranges covers, as ranges in ascending order.
std::vector<std::pair<uint32_t, uint32_t>> PlacesNonCouvertes(uint32_t ADebut, uint32_t AFin,
                                                               std::vector<std::pair<uint32_t, uint32_t>> ACouvertes)
{
    // Sorting by start lets one sweep find the gaps, even when covered ranges overlap each other.
    // They must already be clipped to [ADebut, AFin], as the overlap pass does; a range starting
    // beyond AFin would yield places outside the interval.
    std::sort(ACouvertes.begin(), ACouvertes.end());
    std::vector<std::pair<uint32_t, uint32_t>> r;
    // The first place not yet settled. For [10, 30] covered by [12, 15], [14, 20] and [25, 27], it
    // goes 10, 16, 21, 28 and the result is [10, 11], [21, 24], [28, 30].
    uint32_t suivante = ADebut;
    bool fini = false;
    for (const auto& [debut, fin] : ACouvertes) {
        // debut is greater than an unsigned value here, hence at least 1, and debut - 1 cannot
        // wrap.
        if (debut > suivante)
            r.push_back({suivante, debut - 1});
        // Nothing is left after this range. Stopping here also avoids computing fin + 1 on the
        // largest uint32_t, which would wrap to 0; fini then prevents a last, empty run from being
        // added.
        if (fin >= AFin) {
            fini = true;
            break;
        }
        // The maximum matters for a range nested in an earlier one: after [12, 20], [14, 15] must
        // not bring suivante back to 16.
        suivante = std::max(suivante, fin + 1);
    }
    if (!fini)
        r.push_back({suivante, AFin});
    return r;
}

// Each record's places already covered by an earlier record of its owner and kind; ACause
// records the cause on the owner. Without repair the records stay as they are. The repair takes
// out the covered places only: a record covered in several places keeps every place between
// them, cut into as many records as it has uncovered runs.
template <class TTable, class TArticle, class TCause>
void RecouvrementsDisponibilites(TDisponibilites<TTable, TArticle> ADisponibilites, bool AReparer, TCause ACause,
                                 const std::function<bool()>& AArrete)
{
    for (const auto& [cle, plages] : ADisponibilites.ParProprietaireEtGenre()) {
        // The ranges already kept for this owner and kind, against which the next ones are
        // compared. It has to mirror what the table holds after each repair, which is why the
        // branches below treat it differently.
        std::vector<TPlage> vues;
        for (const TPlage& p : plages) {
            // Asked before each record, so a stop takes effect quickly; repairs already written
            // stay.
            if (AArrete())
                return;
            std::vector<std::pair<uint32_t, uint32_t>> couvertes;
            for (const TPlage& v : vues) {
                // The intersection of two inclusive ranges. [5, 12] and [10, 20] share [10, 12];
                // [5, 9] and [10, 20] give 10 and 9, so ranges that merely touch do not overlap.
                const uint32_t debut = std::max(p.Debut, v.Debut), fin = std::min(p.Fin, v.Fin);
                if (debut <= fin)
                    couvertes.push_back({debut, fin});
            }
            if (couvertes.empty()) {
                vues.push_back(p);
                continue;
            }
            // Called once per overlapping record, however many earlier ranges it meets, and before
            // any repair, so the cause is recorded even if the write is refused.
            ACause(cle.first);
            if (!AReparer) {
                // Left as it is, the record still occupies its places, so later ones must be
                // compared with it.
                vues.push_back(p);
                continue;
            }
            const std::vector<std::pair<uint32_t, uint32_t>> restes = PlacesNonCouvertes(p.Debut, p.Fin, couvertes);
            // Every place is already held by earlier records, so the deletion loses none, and vues
            // needs no new entry.
            if (restes.empty()) {
                ADisponibilites.Supprimer(p.Numero);
                continue;
            }
            if (!ADisponibilites.Ecrire(p.Numero, restes.front().first, restes.front().second)) {
                // The table still holds the full range after a refused write, so the full range is
                // what later records are compared with. No extra records are added either, since
                // they would duplicate its places.
                vues.push_back(p);
                continue;
            }
            // The record itself keeps the first uncovered run. With [12, 15] seen earlier, [10,
            // 20] is cut to [10, 11] and a new record takes [16, 20]. New runs enter vues only if
            // the table accepted them; they carry p.Numero there, which does no harm because only
            // the bounds of vues are read.
            vues.push_back({p.Numero, restes.front().first, restes.front().second});
            // The places after each covered run go to a record of their own.
            for (size_t i = 1; i < restes.size(); ++i)
                if (ADisponibilites.Ajouter(p.Numero, restes[i].first, restes[i].second))
                    vues.push_back({p.Numero, restes[i].first, restes[i].second});
        }
    }
}

// Ties the courses' availability table to the field naming its owner; the next function does the
// same for resources.
TDisponibilites<TXiDisponibiliteCours, TypeDisponibiliteCours> DisponibilitesCours(TBaseXiOV& ABase)
{
    return {ABase.XiDisponibiliteCours(), &TypeDisponibiliteCours::NumeroCours};
}

TDisponibilites<TXiDisponibiliteRessource, TypeDisponibiliteRessource> DisponibilitesRessources(TBaseXiOV& ABase)
{
    return {ABase.XiDisponibiliteRessource(), &TypeDisponibiliteRessource::NumeroRessource};
}

} // namespace

void TControleCoherence::ControlerDemiPension()
{
    const TParametresDemiPension* dp = B.DemiPension();
    // Nothing to align when the half-board is missing or inactive, or when the half-day already
    // starts at its beginning.
    if (!dp || !dp->Activation() || dp->PlaceDemiJournee() == dp->Debut())
        return;
    // The half-day starts where the half-board does, repaired or not.
    try {
        DonnerServiceDemiPension(B.ListeProxies())->ModifierPlaceDemiJournee(dp->Debut());
    } catch (const std::exception& e) {
        // A failure is only logged: it neither stops the run nor reaches E.Refus.
        qCWarning(LogCoherence) << "place de la demi-journée non corrigée :" << e.what();
    }
}

// Removes family memberships that do not fit, and does so only when repairing; without repair it
// returns at once and records no cause. Relations meeting the exclusion test are deleted directly
// in the table, one by one, while the others whose kind the family does not admit are collected
// and handed to the service in a single call.
void TControleCoherence::ControlerRelationsFamilles()
{
    if (!E.Reparer)
        return;
    using G = TypeGenreFamilles;
    TXiRelationFamille* relations = B.XiRelationFamille();
    // False for a missing resource as well as for one of another kind.
    const auto genreRessource = [&](uint32_t ANumero, TypeGenreRessource AGenre) {
        TypeRessource r;
        return B.XiRessource()->TryGet(ANumero, r) && r.Genre == AGenre;
    };
    std::vector<uint32_t> horsGenres;
    for (uint32_t n : relations->NumerosArticles()) {
        const TypeRelationFamille r = relations->Get(n);
        TypeFamille f;
        // A relation whose family does not exist is left untouched by this pass.
        if (!B.XiFamille()->TryGet(r.NumeroFamille, f))
            continue;
        // The subject test differs from the other three: a subject relation goes if the family
        // does not admit subjects or if the subject is missing. For teachers, classes and rooms,
        // the family must refuse the kind and the element must really be a resource of that kind.
        const bool exclue =
            (r.GenreFamille == G::GF_Matieres &&
             (!f.Genres.Contient(G::GF_Matieres) || !B.XiMatiere()->Existe(r.NumeroElement))) ||
            (r.GenreFamille == G::GF_Professeurs && !f.Genres.Contient(G::GF_Professeurs) &&
             genreRessource(r.NumeroElement, TypeGenreRessource::Professeur)) ||
            (r.GenreFamille == G::GF_Classes && !f.Genres.Contient(G::GF_Classes) &&
             genreRessource(r.NumeroElement, TypeGenreRessource::Classe)) ||
            (r.GenreFamille == G::GF_Salles && !f.Genres.Contient(G::GF_Salles) &&
             genreRessource(r.NumeroElement, TypeGenreRessource::Salle));
        if (exclue) {
            try {
                relations->DetruireCS(n);
            } catch (const Exception& e) {
                qCWarning(LogCoherence) << "relation de famille" << n << "non supprimée :" << e.Message();
            }
        } else if (!f.Genres.Contient(r.GenreFamille)) {
            // Reached, for example, by a GF_Classes relation whose family does not admit classes
            // and whose element turns out to be a teacher: the exclusion test fails on the
            // element's kind, but the family still refuses the relation's.
            horsGenres.push_back(n);
        }
    }
    if (horsGenres.empty())
        return;
    // The service may be long over many relations: behind the box the run's caller handed in.
    TStatut refus;
    ExecuterSousPatience(E.Patience, Txt_(u"SupConstTraitement_en_cours_...7"), [&] {
        refus = StatutDeAppel(MsgEchecSansRaison(), [&] {
            const IPtr<IResultat> r = DonnerServiceOV<IServiceFamille>(B.ListeProxies())
                                          ->SupprimerTableauRelationsFamille(
                                              horsGenres, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
            return StatutDeResultat(r.get(), MsgEchecSansRaison());
        });
    });
    // A TStatut is true on success, so the lines below handle the refusal only.
    if (refus)
        return;
    qCWarning(LogCoherence) << "relations de famille hors genres non toutes supprimées :" << refus.Message();
    // E.Refus keeps the run's first refusal: it is replaced only while it still stands for
    // success.
    if (E.Refus)
        E.Refus = TStatut::Echec(Txt_(u"SupCoherenceRelationsFamilleNonSupprimees") + QLatin1Char('\n') + refus.Message());
}

void TControleCoherence::ControlerPlagesDisponibilites()
{
    // The bound is the place just below NONPLACE(), so neither end of a range can equal that
    // value. Both tables are bounded whatever E.Reparer says, and no cause is recorded.
    const uint32_t derniere = B.ParametresTemps()->NONPLACE() - 1;
    BornerPlages(DisponibilitesRessources(B), derniere);
    BornerPlages(DisponibilitesCours(B), derniere);
}

void TControleCoherence::ControlerRecouvrementsDisponibilitesCours()
{
    // The pass knows nothing of courses or causes; these two functions supply the recording on the
    // course and the stop request.
    RecouvrementsDisponibilites(
        DisponibilitesCours(B), E.Reparer,
        [this](uint32_t ACours) { CauseCours(ACours, TypeCauseReparation::IndisponibiliteInvalide); },
        [this] { return Arrete(); });
}

void TControleCoherence::ControlerRecouvrementsDisponibilitesRessources()
{
    // Same pass as for courses, with the cause recorded on the resource instead.
    RecouvrementsDisponibilites(
        DisponibilitesRessources(B), E.Reparer,
        [this](uint32_t ARessource) { CauseRessource(ARessource, TypeCauseReparation::IndisponibiliteInvalide); },
        [this] { return Arrete(); });
}

void TControleCoherence::ControlerRelationsRessources()
{
    using G = TypeGenreRessource;
    TXiRelationRessources* relations = B.XiRelationRessources();
    for (uint32_t n : relations->NumerosArticles()) {
        if (Arrete())
            return;
        TArticle<TypeRelationRessources>* a = nullptr;
        TArticle<TypeRessource>* a1 = nullptr;
        TArticle<TypeRessource>* a2 = nullptr;
        if (!relations->TryGetArticle(n, a))
            continue;
        // The numbers are copied out of the record, so the calls and the log below do not depend
        // on it once the relation has been deleted.
        const uint32_t r1 = a->Contenu.NumeroRessource1, r2 = a->Contenu.NumeroRessource2;
        // A relation to a missing resource is the references' business.
        if (!B.XiRessource()->TryGetArticle(r1, a1) || !B.XiRessource()->TryGetArticle(r2, a2))
            continue;
        const G g1 = a1->Contenu.Genre, g2 = a2->Contenu.Genre;
        // TD and Option count alike as parts wherever they appear as the second resource.
        const bool partie2 = g2 == G::TD || g2 == G::Option;
        // Stays false for a kind the switch does not list, so such a relation is treated as
        // invalid.
        bool permise = false;
        // The rules depend on the direction. A group may point to a class, but a class pointing to
        // a group matches nothing and is refused. Teachers, groups and classes may point to
        // themselves, and a room may point to any room.
        switch (g1) {
        case G::Professeur: permise = r2 == r1; break;
        case G::Groupe: permise = (g2 == G::Groupe && r2 == r1) || g2 == G::Classe || partie2; break;
        case G::Classe: permise = (g2 == G::Classe && r2 == r1) || partie2; break;
        case G::Salle: permise = g2 == G::Salle; break;
        case G::TD:
        case G::Option: permise = partie2; break;
        }
        if (permise)
            continue;
        // The cause goes to the first resource only, and is recorded with or without repair.
        CauseRessource(r1, TypeCauseReparation::RelationRessourceInvalide);
        if (!E.Reparer)
            continue;
        try {
            DonnerServiceRessource(B.ListeProxies())->SupprimerRelationsEntreLesRessources(r1, r2);
        } catch (const std::exception& e) {
            // The relation stays in place when the service fails, and the walk moves on to the
            // next one.
            qCWarning(LogCoherence) << "relation entre les ressources" << r1 << r2 << "non supprimée :" << e.what();
        }
    }
}

void TControleCoherence::ControlerLiensPartie()
{
    TXiLiensPartie* liens = B.XiLiensPartie();
    // Without configuration parameters this is false, so shared students then excuse no link.
    const bool parEleves = B.ParametresConfiguration() && B.ParametresConfiguration()->FGestionParEleves;
    for (uint32_t n : liens->NumerosArticles()) {
        if (Arrete())
            return;
        TypeLiensPartie l;
        TypeRessource r1, r2;
        // A link with a missing end is skipped without recording a cause.
        if (!liens->TryGet(n, l) || !B.XiRessource()->TryGet(l.NumeroRessource1, r1) ||
            !B.XiRessource()->TryGet(l.NumeroRessource2, r2))
            continue;
        const uint32_t mere1 = B.RequetesRessources()->NumeroMere(l.NumeroRessource1);
        const uint32_t mere2 = B.RequetesRessources()->NumeroMere(l.NumeroRessource2);
        // A class linked to its own part is invalid, and since a link may store its ends in either
        // order, both are tested.
        const bool classeEtSaPartie = (r1.Genre == TypeGenreRessource::Classe && mere2 == l.NumeroRessource1) ||
                                      (r2.Genre == TypeGenreRessource::Classe && mere1 == l.NumeroRessource2);
        // Two resources that are not classes may be linked when they have the same mother. With
        // mothers 4 and 7 the link is invalid, unless management is by students and the two have
        // students in common. The student query comes last, so it runs only when the cheaper tests
        // have not already settled the matter.
        const bool deuxClasses = r1.Genre != TypeGenreRessource::Classe && r2.Genre != TypeGenreRessource::Classe &&
                                 mere1 != mere2 &&
                                 !(parEleves && B.RequetesEleves()->IlYADesEtudiantsEnCommun(l.NumeroRessource1,
                                                                                            l.NumeroRessource2, 0));
        if (!classeEtSaPartie && !deuxClasses)
            continue;
        // Recorded for the run as a whole, not against either resource, and before the repair, so
        // it remains even if the deletion below fails.
        E.CausesTrouvees.Inclure(TypeCauseReparation::LiensPartieInvalide);
        if (E.Reparer)
            if (const TStatut s = SupprimerLienRessources(B, l.NumeroRessource1, l.NumeroRessource2, true); !s)
                qCWarning(LogCoherence) << "lien entre parties" << n << "non supprimé :" << s.Message();
    }
}

} // namespace orv
