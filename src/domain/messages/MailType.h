#pragma once
// Mail templates: a subject and a body with a label and a category of mail templates; a label is
// unique within its category.

#include "data/xi/XiClientServeurType.h"
#include "domain/messages/EnumerationsMessages.h"

#include <QString>

#include <vector>

namespace orv {

struct TypeMailType
{
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Objet;
    QString Texte;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeMailType, TXiClientServeur_>;
extern template class TXiClientServeur<TypeMailType>;
class TXiMailType_Base : public TXiClientServeur<TypeMailType>
{
public:
    ORV_TABLE_XI(TXiMailType_Base, TXiClientServeur<TypeMailType>)

    uint32_t NumeroArticleDeCategorieEtLibelle(int32_t A_Categorie, const QString& ALibelle);

    TIndexComparaison<TypeMailType>* FIndexParCategorieEtLibelle =
        CreerIndex(true, {QStringLiteral("_Categorie"), QStringLiteral("Libelle")});
};

class TXiMailType : public TXiMailType_Base
{
public:
    ORV_TABLE_XI(TXiMailType, TXiMailType_Base)

    // The rows of the stored category, in label order.
    std::vector<uint32_t> _NumerosModeleMailDeCategorie(int32_t ACategorie);
};

class TXiMailTypeOV : public TXiMailType
{
public:
    ORV_TABLE_XI(TXiMailTypeOV, TXiMailType)

    std::vector<uint32_t> NumerosModeleMailDeCategorie(TypeCategorieModeleMail ACategorie);
    TypeCategorieModeleMail Categorie(const TypeMailType& AArticle) const;
};

} // namespace orv
