#pragma once
// The journal of the SMS a base has sent: one row per message and recipient, with the
// identifier the SMS gateway gave the message (PNSMID, unique: its status reports are matched by
// it), the status reported since (CodeStatut 0: received), the cost and copies, taken when the
// message was sent, of the names, the telephone number and the template's label. The persons
// are not referenced: a sent SMS outlives its recipient and its target. The template is
// referenced (0 allowed): a template still named by a sent SMS cannot be deleted.
//
// The recipient and target kinds are kept as integers (_GenreDestinataire, _GenreCible): in this
// application the ordinals of TypeGenreIndividuMessage, which TXiSMSEnvoyeOV converts.

#include "data/xi/XiClientServeurType.h"
#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <vector>

namespace orv {

class TXiSMSType;

struct TypeSMSEnvoye
{
    uint32_t Ident = 0;
    QString PNSMID;
    double DateEnvoi = 0;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t NumeroCible = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    QString TelDestinataire;
    uint32_t NumeroDestinataire = 0;
    QString LibelleSMSType;
    uint32_t NumeroSMSType = 0;
    QString Texte;
    int32_t CodeStatut = 0;
    QString Erreur;
    double Cout = 0;
    TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::PSX_NONASSIGNE;
    bool EstExtrait = false;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeSMSEnvoye, TXiClientServeur_>;
extern template class TXiClientServeur<TypeSMSEnvoye>;
class TXiSMSEnvoye_Base : public TXiClientServeur<TypeSMSEnvoye>
{
public:
    ORV_TABLE_XI(TXiSMSEnvoye_Base, TXiClientServeur<TypeSMSEnvoye>)

    using TIndex = TIndexComparaison<TypeSMSEnvoye>;

    explicit TXiSMSEnvoye_Base(TXiSMSType* ATableSMSType) : FTableSMSType(ATableSMSType) {}

    // NumeroSMSType refers to the SMS templates, 0 allowed.
    void InitialiserReferencement() override;

    // The row of that gateway identifier, 0 when none.
    uint32_t NumeroArticleDePNSMID(const QString& APNSMID);
    // The rows sent with that template, ascending.
    std::vector<uint32_t> NumerosArticlesDeSMSTypeNumero(uint32_t ANumero);

    TIndex* IndexParPNSMID() const { return FIndexParPNSMID; }
    TIndex* IndexParDateEnvoi() const { return FIndexParDateEnvoi; }
    TIndex* IndexParCodeStatutEtErreur() const { return FIndexParCodeStatutEtErreur; }
    TIndex* IndexParGenreDestinataireEtDateEnvoi() const { return FIndexParGenreDestinataireEtDateEnvoi; }
    TIndex* IndexParGenreDestinataireEtDestinataire() const { return FIndexParGenreDestinataireEtDestinataire; }
    TIndex* IndexParProduitEnvoyeurEtDateEnvoi() const { return FIndexParProduitEnvoyeurEtDateEnvoi; }
    TIndex* IndexParDestinataireEtGenre() const { return FIndexParDestinataireEtGenre; }
    TIndex* IndexParCibleEtGenre() const { return FIndexParCibleEtGenre; }
    TIndex* IndexParSMSType() const { return FIndexParSMSType; }

protected:
    TXiSMSType* FTableSMSType;
    TIndex* FIndexParPNSMID = CreerIndex(true, {QStringLiteral("PNSMID")});
    TIndex* FIndexParDateEnvoi = CreerIndex(false, {QStringLiteral("DateEnvoi")});
    TIndex* FIndexParCodeStatutEtErreur = CreerIndex(false, {QStringLiteral("CodeStatut"), QStringLiteral("Erreur")});
    TIndex* FIndexParGenreDestinataireEtDateEnvoi =
        CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("DateEnvoi")});
    TIndex* FIndexParGenreDestinataireEtDestinataire =
        CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("NumeroDestinataire")});
    TIndex* FIndexParProduitEnvoyeurEtDateEnvoi =
        CreerIndex(false, {QStringLiteral("ProduitEnvoyeur"), QStringLiteral("DateEnvoi")});
    TIndex* FIndexParDestinataireEtGenre =
        CreerIndex(false, {QStringLiteral("NumeroDestinataire"), QStringLiteral("_GenreDestinataire")});
    TIndex* FIndexParCibleEtGenre = CreerIndex(false, {QStringLiteral("NumeroCible"), QStringLiteral("_GenreCible")});
    TIndex* FIndexParSMSType = CreerIndex(false, {QStringLiteral("NumeroSMSType")});
};

class TXiSMSEnvoye : public TXiSMSEnvoye_Base
{
public:
    ORV_TABLE_XI(TXiSMSEnvoye, TXiSMSEnvoye_Base)
    using TXiSMSEnvoye_Base::TXiSMSEnvoye_Base;

    // The rows whose status is not "received" (CodeStatut not 0), ascending: those whose status
    // the gateway is asked again for.
    std::vector<uint32_t> NumerosArticlesNonRecus();

protected:
    // The rows of that stored recipient kind sent between the two dates, both included, by date.
    std::vector<uint32_t> NumerosArticlesDeGenreDestinataireEntreDeuxDates(int32_t A_GenreDestinataire,
                                                                           double ADateDebut, double ADateFin);
    // The rows of that stored recipient kind, by date.
    std::vector<uint32_t> NumerosArticlesDeGenreDestinataire(int32_t A_GenreDestinataire);
    // The rows sent to that person, respectively about that person, ascending.
    std::vector<uint32_t> NumerosArticlesDeDestinataireEtGenre(uint32_t ANumeroDestinataire,
                                                               int32_t A_GenreDestinataire);
    std::vector<uint32_t> NumerosArticlesDeCibleEtGenre(uint32_t ANumeroCible, int32_t A_GenreCible);
};

// The sent SMS of this application: the kinds are TypeGenreIndividuMessage.
class TXiSMSEnvoyeOV : public TXiSMSEnvoye
{
public:
    ORV_TABLE_XI(TXiSMSEnvoyeOV, TXiSMSEnvoye)
    using TXiSMSEnvoye::TXiSMSEnvoye;

    std::vector<uint32_t> NumerosArticlesGenreDestinataireEntreDeuxDates(TypeGenreIndividuMessage AGenreDestinataire,
                                                                         double ADateDebut, double ADateFin);
    std::vector<uint32_t> NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire);
    std::vector<uint32_t> NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                                   TypeGenreIndividuMessage AGenreDestinataire);
    std::vector<uint32_t> NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenreCible);
    // The values of the row's stored integers (their low byte).
    TypeGenreIndividuMessage GenreDestinataire(const TypeSMSEnvoye& ASMSEnvoye) const;
    TypeGenreIndividuMessage GenreCible(const TypeSMSEnvoye& ASMSEnvoye) const;
};

} // namespace orv
