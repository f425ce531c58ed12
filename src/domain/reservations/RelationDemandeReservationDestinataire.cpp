/*
 * Describes the recipient relations for the table layer, declares what they refer to and answers
 * lookups on them. Most lookups work alike: a blank record, the masque, receives the key fields,
 * and an index finds the numbers of the articles that match it. ListeRelationDestinataires walks
 * its index itself, because it also filters on the recipient's kind, and ListeDestinataire turns
 * the numbers it returns into recipients.
 */
#include "domain/reservations/RelationDemandeReservationDestinataire.h"

#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "values/types/DescripteurType.h"

#include <set>

namespace orv {

const TTypeInfo* TypeRelationDemandeReservationDestinataire::TypeInfo()
{
    using T = TypeRelationDemandeReservationDestinataire;
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationDemandeReservationDestinataire, 13, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, NumeroDemandeReservation, TypeInfoCardinal()),
                   ORV_CHAMP(T, Destinataire, TypeAdministre::TypeInfo()));
    return &ti;
}

// The inherited declarations come first, then the two references of this table. A recipient's
// number does not tell by itself which table it belongs to, so its reference also names the field
// that holds the kind.
void TXiRelationDemandeReservationDestinataire_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeRelationDemandeReservationDestinataire>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroDemandeReservation"), FTableDemandeReservation, false);
    DeclarerReferenceDuGenre(QStringLiteral("Destinataire.NumeroAdministre"), QStringLiteral("Destinataire.Genre"),
                             false);
}

uint32_t TXiRelationDemandeReservationDestinataire_Base::NumeroArticleDeDestinataireEtNumeroDemande(
    const TypeAdministre& ADestinataire, uint32_t ANumeroDemandeReservation)
{
    TypeRelationDemandeReservationDestinataire masque;
    masque.Destinataire = ADestinataire;
    masque.NumeroDemandeReservation = ANumeroDemandeReservation;
    // This index is created as unique, so at most one article can match and a single number is
    // enough for an answer.
    return FIndexParDestinataireEtNumeroDemande->TrouverNumero(masque);
}

std::vector<uint32_t>
TXiRelationDemandeReservationDestinataire_Base::NumerosArticlesDAdministreDestinataireNumeroEtGenre(
    uint32_t ANumero, TypeGenreAdministre AGenre)
{
    TypeRelationDemandeReservationDestinataire masque;
    masque.Destinataire.Genre = AGenre;
    masque.Destinataire.NumeroAdministre = ANumero;
    // The 2 brings both fields of the index into the search, kind then number. The number alone
    // would mix a user and a group that happen to share it.
    return FIndexParGenreEtAdministreDeDestinataire->TrouverNumeros(masque, 2);
}

std::vector<uint32_t>
TXiRelationDemandeReservationDestinataire_Base::NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero)
{
    TypeRelationDemandeReservationDestinataire masque;
    masque.NumeroDemandeReservation = ANumero;
    return FIndexParNumeroDemande->TrouverNumeros(masque, 1);
}

std::vector<uint32_t>
TXiRelationDemandeReservationDestinataire::NumerosArticlesDeDestinataire(const TypeAdministre& AAdministre)
{
    TypeRelationDemandeReservationDestinataire masque;
    masque.Destinataire = AAdministre;
    // The recipient counts as a single field of this index, hence 1 here and 2 in the index that
    // splits it into kind and number.
    return FIndexParDestinataire->TrouverNumeros(masque, 1);
}

uint32_t TXiRelationDemandeReservationDestinataire::NumeroRelationDestinataires(uint32_t ANumeroDemandeReservation,
                                                                               const TypeAdministre& AAdministre)
{
    return NumeroArticleDeDestinataireEtNumeroDemande(AAdministre, ANumeroDemandeReservation);
}

std::vector<uint32_t>
TXiRelationDemandeReservationDestinataire::ListeRelationDestinataires(uint32_t ANumeroDemandeReservation,
                                                                      const TypeEnsembleGenreAdministre& AGenre)
{
    TypeRelationDemandeReservationDestinataire masque;
    masque.NumeroDemandeReservation = ANumeroDemandeReservation;
    // The set puts the numbers in ascending order, whatever order the index yields them in.
    std::set<uint32_t> retenues;
    TypeRelationDemandeReservationDestinataire relation;
    for (TypeIter<TypeRelationDemandeReservationDestinataire> it = FIndexParNumeroDemande->InitSearch(masque);
         it.LireSuivant(relation);) {
        // The walk starts at the request but can run on into the next ones, so it ends at the
        // first relation of another request. The index keeps the relations of one request
        // together, so none is missed.
        if (relation.NumeroDemandeReservation != ANumeroDemandeReservation)
            break;
        if (AGenre.Contient(relation.Destinataire.Genre))
            retenues.insert(it.FSearch.FNumero);
    }
    return {retenues.begin(), retenues.end()};
}

// Reads each relation found and keeps its recipient. None comes twice for a request, since the
// unique index allows one relation per recipient and request; the result is empty when no relation
// has a kind in AGenre.
TypeTableauAdministre
TXiRelationDemandeReservationDestinataire::ListeDestinataire(uint32_t ANumeroDemandeReservation,
                                                             const TypeEnsembleGenreAdministre& AGenre)
{
    TypeTableauAdministre r;
    for (uint32_t n : ListeRelationDestinataires(ANumeroDemandeReservation, AGenre))
        r.push_back(Get(n).Destinataire);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationDemandeReservationDestinataire, TXiClientServeur_>;
template class TXiClientServeur<TypeRelationDemandeReservationDestinataire>;
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationDestinataire_Base,
                     TXiClientServeur<TypeRelationDemandeReservationDestinataire>)
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationDestinataire, TXiRelationDemandeReservationDestinataire_Base)

} // namespace orv
