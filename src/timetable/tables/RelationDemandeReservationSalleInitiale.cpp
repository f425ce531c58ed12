/*
 * Describes the record that links a booking request to a room, declares its references and answers
 * searches on it. Searches by request or by room each go through their own index; the search by
 * weeks starts from the room's articles and then reads each one's request.
 */
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"

#include "domain/reservations/DemandeReservation.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeRelationDemandeReservationSalleInitiale::TypeInfo()
{
    using T = TypeRelationDemandeReservationSalleInitiale;
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationDemandeReservationSalleInitiale, 13, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, NumeroDemandeReservation, TypeInfoCardinal()),
                   ORV_CHAMP(T, NumeroRessource, TypeInfoCardinal()),
                   ORV_CHAMP(T, EtatRessourceDemande, TypeInfoEtatRessourceDemande()));
    return &ti;
}

void TXiRelationDemandeReservationSalleInitiale_Base::InitialiserReferencement()
{
    // The base class declares its own references first. The fields are named by text, so the
    // compiler will not notice a name left behind when a field is renamed.
    TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroDemandeReservation"), FTableDemandeReservation, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

std::vector<uint32_t> TXiRelationDemandeReservationSalleInitiale_Base::NumerosArticlesDeDemandeReservationNumero(
    uint32_t ANumero)
{
    // The search takes a model record; only the request number is filled in, the one field this
    // index is built on.
    TypeRelationDemandeReservationSalleInitiale masque;
    masque.NumeroDemandeReservation = ANumero;
    return FIndexParNumeroDemande->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationDemandeReservationSalleInitiale_Base::NumerosArticlesDeRessourceNumero(
    uint32_t ANumero)
{
    TypeRelationDemandeReservationSalleInitiale masque;
    masque.NumeroRessource = ANumero;
    return FIndexParNumeroRessource->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiRelationDemandeReservationSalleInitiale::NumerosArticlesDeRessourceNumeroEtDomaine(
    uint32_t ANoRessource, const TypeDomaine& ADomaine, TypeEtatDemandeReservation ATypeEtatDemandeReservation)
{
    std::vector<uint32_t> r;
    // An empty week set can meet no request, so the index search is spared.
    if (ADomaine.EstVide())
        return r;
    TypeRelationDemandeReservationSalleInitiale salle;
    TArticle<TypeDemandeReservation>* demande = nullptr;
    // The order of the conditions matters: demande may be read only once its request has been
    // found, and an article whose request cannot be read is passed over. A request for weeks 3 to
    // 5 is kept for 5 to 8, which share week 5, and dropped for 6 to 8. A room named twice by one
    // request gives both articles.
    for (uint32_t n : NumerosArticlesDeRessourceNumero(ANoRessource))
        if (TryGet(n, salle) && FTableDemandeReservation->TryGetArticle(salle.NumeroDemandeReservation, demande) &&
            demande->Contenu.EtatDemande == ATypeEtatDemandeReservation &&
            !(demande->Contenu.DomaineDemande & ADomaine).EstVide())
            r.push_back(n);
    return r;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeRelationDemandeReservationSalleInitiale, TXiClientServeur_>;
// The header declares these instances extern, so the files that include it rely on the definitions
// made here when linking.
template class TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>;
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationSalleInitiale_Base,
                     TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>)
ORV_TABLE_XI_DEFINIE(TXiRelationDemandeReservationSalleInitiale, TXiRelationDemandeReservationSalleInitiale_Base)

} // namespace orv
