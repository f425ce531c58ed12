/*
 * Looks up mail templates by category and label through a single unique index on these two fields.
 * The full key gives one row, the category alone gives a list. TXiMailTypeOV only converts between
 * the enumeration and the stored integer, leaving the search to its parent class.
 */
#include "domain/messages/MailType.h"

#include "core/serialisation/TypeInfo.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeMailType::TypeInfo()
{
    // Built once, on the first call. "_Categorie" and "Libelle" are also spelled as strings for
    // the index in the header and must stay the same in both places.
    static const TTypeInfo ti =
        ORV_RECORD(TypeMailType, 29, ORV_CHAMP(TypeMailType, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeMailType, _OrigineCreation, TypeInfoInteger()),
                   ORV_CHAMP(TypeMailType, _Categorie, TypeInfoInteger()), ORV_CHAMP(TypeMailType, Libelle, TypeInfoString()),
                   ORV_CHAMP(TypeMailType, Objet, TypeInfoString()), ORV_CHAMP(TypeMailType, Texte, TypeInfoString()),
                   ORV_CHAMP(TypeMailType, ProduitsUtilisateurs, TypeInfoProduitsMessage()),
                   ORV_CHAMP(TypeMailType, _OptionsVisibilite, TypeInfoCardinal()));
    return &ti;
}

uint32_t TXiMailType_Base::NumeroArticleDeCategorieEtLibelle(int32_t A_Categorie, const QString& ALibelle)
{
    TypeMailType masque;
    masque._Categorie = A_Categorie;
    masque.Libelle = ALibelle;
    return FIndexParCategorieEtLibelle->TrouverNumero(masque);
}

std::vector<uint32_t> TXiMailType::_NumerosModeleMailDeCategorie(int32_t ACategorie)
{
    TypeMailType masque;
    masque._Categorie = ACategorie;
    // Only the first index field, the category, is compared; the blank label of the key therefore
    // excludes no row.
    return FIndexParCategorieEtLibelle->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiMailTypeOV::NumerosModeleMailDeCategorie(TypeCategorieModeleMail ACategorie)
{
    return _NumerosModeleMailDeCategorie(EnumEnEntierStocke(ACategorie));
}

// Reads the article passed in and not the table, so it also works on a row not yet added.
TypeCategorieModeleMail TXiMailTypeOV::Categorie(const TypeMailType& AArticle) const
{
    return EntierStockeEnEnum<TypeCategorieModeleMail>(AArticle._Categorie);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeMailType, TXiClientServeur_>;
// The header declares this instance `extern`, so the other units link to the one made here.
template class TXiClientServeur<TypeMailType>;
ORV_TABLE_XI_DEFINIE(TXiMailType_Base, TXiClientServeur<TypeMailType>)
ORV_TABLE_XI_DEFINIE(TXiMailType, TXiMailType_Base)
ORV_TABLE_XI_DEFINIE(TXiMailTypeOV, TXiMailType)

} // namespace orv
