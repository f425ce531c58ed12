#pragma once
// Sent letters: every letter the letter merge sends is archived with whom it went to (kind, row
// and name at sending time), whom it was about, its category, its date, the template it came
// from and the external file of kind 3 holding the document made for the recipient.
//
// The recipient and the target are rows of the table of their kind (teachers, students,
// parents): the references are declared by genre, and the base associates each value of
// TypeGenreIndividuMessage with its table (TAssocParGenreValeurEtTable).

#include "data/xi/XiClientServeurType.h"
#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <vector>

namespace orv {

class TXiFichierExterne;
class TXiLettreType;

struct TypeLettreEnvoyee
{
    uint32_t Ident = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    uint32_t NumeroDestinataire = 0;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t NumeroCible = 0;
    int32_t _Categorie = 0;
    double DateEnvoi = 0;
    uint32_t NumeroFichierExterne = 0;
    QString LibelleLettreType;
    uint32_t NumeroLettreType = 0;
    TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::PSX_NONASSIGNE;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeLettreEnvoyee, TXiClientServeur_>;
extern template class TXiClientServeur<TypeLettreEnvoyee>;
class TXiLettreEnvoyee_Base : public TXiClientServeur<TypeLettreEnvoyee>
{
public:
    ORV_TABLE_XI(TXiLettreEnvoyee_Base, TXiClientServeur<TypeLettreEnvoyee>)

    TXiLettreEnvoyee_Base(TXiFichierExterne* ATableFichierExterne, TXiLettreType* ATableLettreType)
        : FTableFichierExterne(ATableFichierExterne), FTableLettreType(ATableLettreType)
    {
    }

    // NumeroFichierExterne refers to the external files, NumeroLettreType to the letter
    // templates, both 0 allowed.
    void InitialiserReferencement() override;

    std::vector<uint32_t> NumerosArticlesDeFichierExterneNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeLettreTypeNumero(uint32_t ANumero);

    TIndexComparaison<TypeLettreEnvoyee>* FIndexParLettreType = CreerIndex(false, {QStringLiteral("NumeroLettreType")});
    TIndexComparaison<TypeLettreEnvoyee>* FIndexParGenreDestinataireEtDateEnvoi =
        CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("DateEnvoi")});
    TIndexComparaison<TypeLettreEnvoyee>* FIndexParGenreDestinataireEtDestinataire =
        CreerIndex(false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("NumeroDestinataire")});
    TIndexComparaison<TypeLettreEnvoyee>* FIndexParProduitEnvoyeurEtDateEnvoi =
        CreerIndex(false, {QStringLiteral("ProduitEnvoyeur"), QStringLiteral("DateEnvoi")});
    TIndexComparaison<TypeLettreEnvoyee>* FIndexParDestinataireEtGenre =
        CreerIndex(false, {QStringLiteral("NumeroDestinataire"), QStringLiteral("_GenreDestinataire")});
    TIndexComparaison<TypeLettreEnvoyee>* FIndexParCibleEtGenre =
        CreerIndex(false, {QStringLiteral("NumeroCible"), QStringLiteral("_GenreCible")});
    TIndexComparaison<TypeLettreEnvoyee>* FIndexParFichierExterne =
        CreerIndex(false, {QStringLiteral("NumeroFichierExterne")});

protected:
    TXiFichierExterne* FTableFichierExterne;
    TXiLettreType* FTableLettreType;
};

class TXiLettreEnvoyee : public TXiLettreEnvoyee_Base
{
public:
    ORV_TABLE_XI(TXiLettreEnvoyee, TXiLettreEnvoyee_Base)
    using TXiLettreEnvoyee_Base::TXiLettreEnvoyee_Base;

    static QString MakePathRelatifFichier(const QString& ANomFichier) { return ANomFichier; }
    // Whether the row exists and a file of kind 3 is registered under its document's name.
    bool AvecArticleNumero(uint32_t ANumero);
    // The stored values; empty and 0 for a missing row.
    QString GetLibelle(uint32_t ANumero) const;
    int32_t GetCategorie(uint32_t ANumero) const;
    int32_t GetGenreDestinataire(uint32_t ANumero) const;

    static constexpr uint32_t GenreFichierExterne = 3;
};

class TXiLettreEnvoyeeOV : public TXiLettreEnvoyee
{
public:
    ORV_TABLE_XI(TXiLettreEnvoyeeOV, TXiLettreEnvoyee)
    using TXiLettreEnvoyee::TXiLettreEnvoyee;

    // Also NumeroDestinataire by the kind in _GenreDestinataire and NumeroCible by the kind in
    // _GenreCible (TypeGenreIndividuMessage), 0 allowed.
    void InitialiserReferencement() override;

    // The letters to that kind sent between the two dates, both included, by increasing number.
    std::vector<uint32_t> NumerosArticlesGenreDestinataireEntreDeuxDates(TypeGenreIndividuMessage AGenreDestinataire,
                                                                         double ADateDebut, double ADateFin);
    // The letters to that kind, in date order.
    std::vector<uint32_t> NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire);
    // The letters sent to that person, respectively about that person.
    std::vector<uint32_t> NumerosArticlesDestinataireNumeroEtGenre(uint32_t ANumeroDestinataire,
                                                                   TypeGenreIndividuMessage AGenreDestinataire);
    std::vector<uint32_t> NumerosArticlesCibleNumeroEtGenre(uint32_t ANumeroCible, TypeGenreIndividuMessage AGenreCible);
    TypeCategorieMessage Categorie(const TypeLettreEnvoyee& AArticle) const;
    TypeGenreIndividuMessage GenreDestinataire(const TypeLettreEnvoyee& AArticle) const;
    TypeGenreIndividuMessage GenreCible(const TypeLettreEnvoyee& AArticle) const;
};

} // namespace orv
