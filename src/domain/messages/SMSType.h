#pragma once
// SMS templates: a short text with a label, a category and the kind of person it is for. The
// predefined templates of a new base are marked pre-existing and are then neither modified nor
// deleted. Both the recipient kind with the label and the category with the label are unique.

#include "data/xi/XiClientServeurType.h"
#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <set>
#include <vector>

namespace orv {

struct TypeSMSType
{
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _GenreDestinataire = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Texte;
    bool ProposeParDefaut = false;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeSMSType, TXiClientServeur_>;
extern template class TXiClientServeur<TypeSMSType>;
class TXiSMSType_Base : public TXiClientServeur<TypeSMSType>
{
public:
    ORV_TABLE_XI(TXiSMSType_Base, TXiClientServeur<TypeSMSType>)

    uint32_t NumeroArticleDeDestinataireEtLibelle(int32_t A_GenreDestinataire, const QString& ALibelle);
    uint32_t NumeroArticleDeCategorieEtLibelle(int32_t A_Categorie, const QString& ALibelle);

    TIndexComparaison<TypeSMSType>* FIndexParDestinataireEtLibelle =
        CreerIndex(true, {QStringLiteral("_GenreDestinataire"), QStringLiteral("Libelle")});
    TIndexComparaison<TypeSMSType>* FIndexParCategorieEtLibelle =
        CreerIndex(true, {QStringLiteral("_Categorie"), QStringLiteral("Libelle")});
    TIndexComparaison<TypeSMSType>* FIndexParDestinataireCategorieEtLibelle = CreerIndex(
        false, {QStringLiteral("_GenreDestinataire"), QStringLiteral("_Categorie"), QStringLiteral("Libelle")});
};

class TXiSMSType : public TXiSMSType_Base
{
public:
    ORV_TABLE_XI(TXiSMSType, TXiSMSType_Base)

    // Empties the table and forgets the pre-existing rows.
    void Vider() override;
    void AjouterPreExistants(uint32_t ANumero) { FArticlesPreExistants.insert(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return FArticlesPreExistants.count(ANumero) == 0; }
    bool EstModifiable(uint32_t ANumero) override { return FArticlesPreExistants.count(ANumero) == 0; }

    // The row with the article's recipient kind and label; 0 when none, or when the two labels
    // differ ignoring case and accents once trimmed.
    uint32_t NumeroDeArticle(const TypeSMSType& AArticle);
    // The rows of the stored recipient kind and category, in label order.
    std::vector<uint32_t> NumerosArticlesDeGenreDestinataireEtCategorie(int32_t A_GenreDestinataire,
                                                                        int32_t A_Categorie);
    // Whether one of them is offered by default (the first one found ends the search).
    bool AvecUnArticleProposeParDefautDeGenreDestinataireEtCategorie(int32_t A_GenreDestinataire, int32_t A_Categorie);

private:
    std::set<uint32_t> FArticlesPreExistants;
};

// The SMS templates of this application: the recipient kinds and categories are
// TypeGenreIndividuMessage and TypeCategorieMessage.
class TXiSMSTypeOV : public TXiSMSType
{
public:
    ORV_TABLE_XI(TXiSMSTypeOV, TXiSMSType)

    // The rows of the recipient kind and category, in label order.
    std::vector<uint32_t> NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                      TypeCategorieMessage ACategorie);
    bool AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                   TypeCategorieMessage ACategorie);
    // The values of the row's stored integers (their low byte).
    TypeCategorieMessage Categorie(const TypeSMSType& ASMSType) const;
    TypeGenreIndividuMessage GenreDestinataire(const TypeSMSType& ASMSType) const;
};

} // namespace orv
