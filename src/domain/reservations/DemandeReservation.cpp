/*
 * Describes the reservation request record, ties it to the tables it references and answers the
 * queries on requests. The lookups by reference fill a mask and ask the matching index for the
 * numbers. The list queries walk an index from the mask's key, stop at the first request with
 * another key and keep those that DemandeRetenue accepts. The last two queries take a list of
 * request numbers, such as those lists return, and read each request again by its number.
 */
#include "domain/reservations/DemandeReservation.h"

#include "domain/cours/Cours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/ressources/Ressource.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <set>

namespace orv {

namespace {

// The request is kept by the list queries: its weeks meet ADomaine and its state is in AEtats.
bool DemandeRetenue(const TypeDemandeReservation& ADemande, const TypeEnsembleEtatDemandeReservation& AEtats,
                    const TypeDomaine& ADomaine)
{
    // Requests for weeks 3 to 5 meet a domain of weeks 5 to 9 through week 5, but not one of weeks
    // 6 to 9. An empty domain on either side, or an empty set of states, retains nothing.
    return !(ADemande.DomaineDemande & ADomaine).EstVide() && AEtats.Contient(ADemande.EtatDemande);
}

} // namespace

const TTypeInfo* TypeDemandeReservation::TypeInfo()
{
    using T = TypeDemandeReservation;
    // A field added to the record stays out of this description until it gets an entry here, with
    // the descriptor of its own type.
    static const TTypeInfo ti = ORV_RECORD(
        TypeDemandeReservation, 73, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, GenreDemandeur, TypeInfoDemandeurDemandeReservation()),
        ORV_CHAMP(T, NumeroDemandeur, TypeInfoCardinal()), ORV_CHAMP(T, DomaineDemande, TypeInfoDomaine()),
        ORV_CHAMP(T, Effectif, TypeInfoCardinal()), ORV_CHAMP(T, NumeroSite, TypeInfoCardinal()),
        ORV_CHAMP(T, NumeroCalendrier, TypeInfoCardinal()),
        ORV_CHAMP(T, PeriodeCalendrier, TypeInfoGenreCalendrier()),
        ORV_CHAMP(T, EtatLorsDemande, TypeInfoEtatLorsDemande()), ORV_CHAMP(T, DateDemande, TypeInfoTDateTime()),
        ORV_CHAMP(T, EtatDemande, TypeInfoEtatDemandeReservation()), ORV_CHAMP(T, DateReponse, TypeInfoTDateTime()),
        ORV_CHAMP(T, TraiteePar, TypeInfoCardinal()), ORV_CHAMP(T, NumeroCours, TypeInfoCardinal()),
        ORV_CHAMP(T, CommentaireDemandeur, TypeInfoString()), ORV_CHAMP(T, MotifTransfert, TypeInfoString()),
        ORV_CHAMP(T, TransfererPar, TypeInfoCardinal()), ORV_CHAMP(T, HistoriqueCours, TypeInfoCardinal()),
        ORV_CHAMP(T, EstExtrait, TypeInfoBoolean()));
    return &ti;
}

void TXiDemandeReservation_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeDemandeReservation>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroCalendrier"), FTableCalendrier, true);
    // This column and the next both point into the copies of users, so each is declared under its
    // own name and has its own index and lookup.
    DeclarerReference(QStringLiteral("TraiteePar"), FTableCopieUtilisateur, true);
    DeclarerReference(QStringLiteral("TransfererPar"), FTableCopieUtilisateur, true);
    DeclarerReference(QStringLiteral("NumeroCours"), FTableCours, true);
    DeclarerReference(QStringLiteral("HistoriqueCours"), FTableDemandeReservationHistoriqueCours, true);
    DeclarerReference(QStringLiteral("NumeroSite"), FTableSite, true);
    // The requester's number has no fixed target table: GenreDemandeur says what kind of requester
    // it names, so the two columns are declared together and must be changed together.
    DeclarerReferenceDuGenre(QStringLiteral("NumeroDemandeur"), QStringLiteral("GenreDemandeur"), false);
}

std::vector<uint32_t> TXiDemandeReservation_Base::NumerosArticlesDeCalendrierNumero(uint32_t ANumero)
{
    TypeDemandeReservation masque;
    masque.NumeroCalendrier = ANumero;
    // The 1 goes with the single field set in the mask, as in the other lookups by one reference.
    return FIndexParCalendrier->TrouverNumeros(masque, 1);
}

std::vector<uint32_t>
TXiDemandeReservation_Base::NumerosArticlesDeDemandeurNumeroEtGenre(uint32_t ANumero,
                                                                    TypeDemandeurDemandeReservation AGenre)
{
    TypeDemandeReservation masque;
    // The kind is part of the key, because the same number under another kind is another
    // requester. Both fields are set, hence the 2 in the search.
    masque.GenreDemandeur = AGenre;
    masque.NumeroDemandeur = ANumero;
    return FIndexParDemandeur->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiDemandeReservation_Base::NumerosArticlesDeTraiteeParNumero(uint32_t ANumero)
{
    TypeDemandeReservation masque;
    masque.TraiteePar = ANumero;
    return FIndexParTraiteePar->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiDemandeReservation_Base::NumerosArticlesDeTransfererParNumero(uint32_t ANumero)
{
    TypeDemandeReservation masque;
    masque.TransfererPar = ANumero;
    return FIndexParTransfererPar->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiDemandeReservation_Base::NumerosArticlesDeCoursNumero(uint32_t ANumero)
{
    TypeDemandeReservation masque;
    masque.NumeroCours = ANumero;
    return FIndexParCours->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiDemandeReservation_Base::NumerosArticlesDHistoriqueCoursNumero(uint32_t ANumero)
{
    TypeDemandeReservation masque;
    masque.HistoriqueCours = ANumero;
    return FIndexParHistoriqueCours->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiDemandeReservation_Base::NumerosArticlesDeSiteNumero(uint32_t ANumero)
{
    TypeDemandeReservation masque;
    masque.NumeroSite = ANumero;
    return FIndexParSite->TrouverNumeros(masque, 1);
}

void TXiDemandeReservation::InitialiserArticle(TypeDemandeReservation& AArticle)
{
    // The base call comes first, so that the starting values below hold whatever it wrote.
    TXiDemandeReservation_Base::InitialiserArticle(AArticle);
    AArticle.EtatDemande = TypeEtatDemandeReservation::tdrDemandeAttente;
    // The date is the moment of this call, so an article prepared ahead carries the time of its
    // preparation unless the caller sets it again.
    AArticle.DateDemande = Now();
    // A new request therefore belongs to the list asked for with AExtrait true until the flag is
    // changed.
    AArticle.EstExtrait = true;
    AArticle.PeriodeCalendrier = TypeGenreCalendrier::P1;
}

std::vector<uint32_t> TXiDemandeReservation::ListeDemandeReservation(bool AExtrait,
                                                                     const TypeEnsembleEtatDemandeReservation& AEtats,
                                                                     const TypeDomaine& ADomaine)
{
    TypeDemandeReservation masque;
    masque.EstExtrait = AExtrait;
    // The walk follows the index, not the article numbers; the set puts the numbers in ascending
    // order for the result.
    std::set<uint32_t> retenues;
    TypeDemandeReservation demande;
    for (TypeIter<TypeDemandeReservation> it = FIndexParExtrait->InitSearch(masque); it.LireSuivant(demande);) {
        // Requests with the same flag are neighbours in the index, so the first one with the other
        // flag ends the group. Without this test the walk could go on into requests that were not
        // asked for.
        if (demande.EstExtrait != AExtrait)
            break;
        if (DemandeRetenue(demande, AEtats, ADomaine))
            retenues.insert(it.FSearch.FNumero);
    }
    return {retenues.begin(), retenues.end()};
}

std::vector<uint32_t> TXiDemandeReservation::ListeDemandeReservation(const TypeEnsembleEtatDemandeReservation& AEtats,
                                                                     const TypeDomaine& ADomaine)
{
    std::set<uint32_t> toutes;
    // The flag splits the requests into two groups, so asking for both covers the whole table. The
    // set then merges the two lists into one ascending list: 2, 7 and 3, 5 become 2, 3, 5, 7.
    for (bool extrait : {true, false})
        for (uint32_t n : ListeDemandeReservation(extrait, AEtats, ADomaine))
            toutes.insert(n);
    return {toutes.begin(), toutes.end()};
}

std::vector<uint32_t> TXiDemandeReservation::ListeDemandeReservationParDemandeur(
    TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur,
    const TypeEnsembleEtatDemandeReservation& AEtats, const TypeDomaine& ADomaine)
{
    TypeDemandeReservation masque;
    masque.GenreDemandeur = AGenreDemandeur;
    masque.NumeroDemandeur = ANumeroDemandeur;
    std::set<uint32_t> retenues;
    TypeDemandeReservation demande;
    // The search starts on both key fields, so the walk begins at this requester's requests and
    // not at the first of its kind.
    for (TypeIter<TypeDemandeReservation> it = FIndexParDemandeur->InitSearch(masque, 2); it.LireSuivant(demande);) {
        // A change in either field ends the group: the next requester of the same kind, or the
        // first of another kind.
        if (demande.GenreDemandeur != AGenreDemandeur || demande.NumeroDemandeur != ANumeroDemandeur)
            break;
        if (DemandeRetenue(demande, AEtats, ADomaine))
            retenues.insert(it.FSearch.FNumero);
    }
    return {retenues.begin(), retenues.end()};
}

std::vector<uint32_t> TXiDemandeReservation::ListeCoursDeDemandeReservation(const std::vector<uint32_t>& ATableau)
{
    std::set<uint32_t> cours;
    for (uint32_t n : ATableau) {
        // Read without a prior check that the request exists, so the caller should pass numbers of
        // existing requests.
        const uint32_t numeroCours = Get(n).NumeroCours;
        // 0 stands for a request without a course and is left out. Requests with courses 12, 0, 12
        // and 4 give 4, 12.
        if (numeroCours != 0)
            cours.insert(numeroCours);
    }
    return {cours.begin(), cours.end()};
}

int32_t TXiDemandeReservation::NombreDemandeEnAttente(const std::vector<uint32_t>& ATableau, bool AToutes,
                                                      bool ASansCours)
{
    int32_t nombre = 0;
    // Nothing removes duplicates here, so a number present twice in the array counts twice.
    for (uint32_t n : ATableau) {
        const TypeDemandeReservation demande = Get(n);
        // AToutes makes ASansCours irrelevant, and with both false nothing is counted. For three
        // waiting requests of which one has a course, AToutes gives 3, ASansCours alone 2 and
        // neither 0.
        if (demande.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAttente &&
            (AToutes || (ASansCours && demande.NumeroCours == 0)))
            ++nombre;
    }
    return nombre;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeDemandeReservation, TXiClientServeur_>;
template class TXiClientServeur<TypeDemandeReservation>;
ORV_TABLE_XI_DEFINIE(TXiDemandeReservation_Base, TXiClientServeur<TypeDemandeReservation>)
ORV_TABLE_XI_DEFINIE(TXiDemandeReservation, TXiDemandeReservation_Base)

} // namespace orv
