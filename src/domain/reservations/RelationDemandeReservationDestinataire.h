#pragma once
// The recipients of booking requests: users or groups of users (through their copies) who may
// process a request; a recipient appears at most once per request. A recipient's number is
// checked against the group copies for a group and the user copies for a user.

#include "data/xi/XiClientServeurType.h"
#include "domain/cours/Administre.h"

#include <vector>

namespace orv {

class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiDemandeReservation;

struct TypeRelationDemandeReservationDestinataire
{
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservation = 0;
    TypeAdministre Destinataire;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeRelationDemandeReservationDestinataire, TXiClientServeur_>;
extern template class TXiClientServeur<TypeRelationDemandeReservationDestinataire>;
class TXiRelationDemandeReservationDestinataire_Base
    : public TXiClientServeur<TypeRelationDemandeReservationDestinataire>
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationDestinataire_Base,
                 TXiClientServeur<TypeRelationDemandeReservationDestinataire>)

    TXiRelationDemandeReservationDestinataire_Base(TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur,
                                                   TXiCopieUtilisateur* ATableCopieUtilisateur,
                                                   TXiDemandeReservation* ATableDemandeReservation)
        : FTableCopieGroupeUtilisateur(ATableCopieGroupeUtilisateur), FTableCopieUtilisateur(ATableCopieUtilisateur),
          FTableDemandeReservation(ATableDemandeReservation)
    {
    }

    // The request, and the recipient through the table the base associates with its kind; 0
    // refused for both.
    void InitialiserReferencement() override;

    // The relation of that recipient and request; 0 when none.
    uint32_t NumeroArticleDeDestinataireEtNumeroDemande(const TypeAdministre& ADestinataire,
                                                        uint32_t ANumeroDemandeReservation);
    std::vector<uint32_t> NumerosArticlesDAdministreDestinataireNumeroEtGenre(uint32_t ANumero,
                                                                              TypeGenreAdministre AGenre);
    std::vector<uint32_t> NumerosArticlesDeDemandeReservationNumero(uint32_t ANumero);

    TIndexComparaison<TypeRelationDemandeReservationDestinataire>* FIndexParNumeroDemande =
        CreerIndex(false, {QStringLiteral("NumeroDemandeReservation")});
    TIndexComparaison<TypeRelationDemandeReservationDestinataire>* FIndexParDestinataireEtNumeroDemande =
        CreerIndex(true, {QStringLiteral("Destinataire"), QStringLiteral("NumeroDemandeReservation")});
    TIndexComparaison<TypeRelationDemandeReservationDestinataire>* FIndexParDestinataire =
        CreerIndex(false, {QStringLiteral("Destinataire")});
    TIndexComparaison<TypeRelationDemandeReservationDestinataire>* FIndexParGenreEtAdministreDeDestinataire =
        CreerIndex(false, {QStringLiteral("Destinataire.Genre"), QStringLiteral("Destinataire.NumeroAdministre")});

protected:
    TXiCopieGroupeUtilisateur* FTableCopieGroupeUtilisateur;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiDemandeReservation* FTableDemandeReservation;
};

class TXiRelationDemandeReservationDestinataire : public TXiRelationDemandeReservationDestinataire_Base
{
public:
    ORV_TABLE_XI(TXiRelationDemandeReservationDestinataire, TXiRelationDemandeReservationDestinataire_Base)
    using TXiRelationDemandeReservationDestinataire_Base::TXiRelationDemandeReservationDestinataire_Base;

    // The relations of that recipient, any request.
    std::vector<uint32_t> NumerosArticlesDeDestinataire(const TypeAdministre& AAdministre);
    // The relation of that request and recipient; 0 when none.
    uint32_t NumeroRelationDestinataires(uint32_t ANumeroDemandeReservation, const TypeAdministre& AAdministre);
    // The relations of the request whose recipient's kind is in AGenre, ascending.
    std::vector<uint32_t> ListeRelationDestinataires(uint32_t ANumeroDemandeReservation,
                                                     const TypeEnsembleGenreAdministre& AGenre);
    // The recipients of those relations, in the same order.
    TypeTableauAdministre ListeDestinataire(uint32_t ANumeroDemandeReservation,
                                            const TypeEnsembleGenreAdministre& AGenre);
};

} // namespace orv
