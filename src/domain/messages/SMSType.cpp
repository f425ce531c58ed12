/*
 * Finds SMS templates by filling a blank record with key values and handing it to one of the
 * table's three indexes, two of which accept a single row per key. The methods taking enumerations
 * convert them to stored integers and pass them on to the integer methods, so each search is
 * written once. A set of row numbers, kept beside the rows, locks the pre-existing templates until
 * the table is emptied.
 */
#include "domain/messages/SMSType.h"

#include "core/serialisation/TypeInfo.h"
#include "values/types/DescripteurType.h"

namespace orv {

// The description is built at the first call and lives until the program ends, so the returned
// pointer stays valid. The indexes name their key fields by string, so renaming a member means
// changing those strings too.
const TTypeInfo* TypeSMSType::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeSMSType, 30, ORV_CHAMP(TypeSMSType, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeSMSType, _OrigineCreation, TypeInfoInteger()),
                   ORV_CHAMP(TypeSMSType, _GenreDestinataire, TypeInfoInteger()),
                   ORV_CHAMP(TypeSMSType, _Categorie, TypeInfoInteger()), ORV_CHAMP(TypeSMSType, Libelle, TypeInfoString()),
                   ORV_CHAMP(TypeSMSType, Texte, TypeInfoString()),
                   ORV_CHAMP(TypeSMSType, ProposeParDefaut, TypeInfoBoolean()),
                   ORV_CHAMP(TypeSMSType, ProduitsUtilisateurs, TypeInfoProduitsMessage()),
                   ORV_CHAMP(TypeSMSType, _OptionsVisibilite, TypeInfoCardinal()));
    return &ti;
}

uint32_t TXiSMSType_Base::NumeroArticleDeDestinataireEtLibelle(int32_t A_GenreDestinataire, const QString& ALibelle)
{
    // The index compares only its key fields, so the rest of the blank record does not matter.
    // Searching kind 2 with "rappel" finds the parents' "Rappel", as case is ignored; 0 means no
    // row.
    TypeSMSType masque;
    masque._GenreDestinataire = A_GenreDestinataire;
    masque.Libelle = ALibelle;
    return FIndexParDestinataireEtLibelle->TrouverNumero(masque);
}

uint32_t TXiSMSType_Base::NumeroArticleDeCategorieEtLibelle(int32_t A_Categorie, const QString& ALibelle)
{
    TypeSMSType masque;
    masque._Categorie = A_Categorie;
    masque.Libelle = ALibelle;
    return FIndexParCategorieEtLibelle->TrouverNumero(masque);
}

void TXiSMSType::Vider()
{
    TXiSMSType_Base::Vider();
    // The set holds bare row numbers, so one left here would lock whichever new row later received
    // that number.
    FArticlesPreExistants.clear();
}

uint32_t TXiSMSType::NumeroDeArticle(const TypeSMSType& AArticle)
{
    const uint32_t n = FIndexParDestinataireEtLibelle->TrouverNumero(AArticle);
    // The zero test comes first so that Get is not asked for a row that was not found.
    if (n == 0 || !MemeLibelleMessage(Get(n).Libelle, AArticle.Libelle))
        return 0;
    return n;
}

std::vector<uint32_t> TXiSMSType::NumerosArticlesDeGenreDestinataireEtCategorie(int32_t A_GenreDestinataire,
                                                                                int32_t A_Categorie)
{
    TypeSMSType masque;
    masque._GenreDestinataire = A_GenreDestinataire;
    masque._Categorie = A_Categorie;
    // The 2 limits the comparison to the first two key fields, kind and category; the label, third
    // in the index, then only orders the result. It must be kept in step with the field order of
    // that index.
    return FIndexParDestinataireCategorieEtLibelle->TrouverNumeros(masque, 2);
}

bool TXiSMSType::AvecUnArticleProposeParDefautDeGenreDestinataireEtCategorie(int32_t A_GenreDestinataire,
                                                                            int32_t A_Categorie)
{
    TypeSMSType s;
    for (uint32_t n : NumerosArticlesDeGenreDestinataireEtCategorie(A_GenreDestinataire, A_Categorie))
        if (TryGet(n, s) && s.ProposeParDefaut)
            return true;
    return false;
}

std::vector<uint32_t> TXiSMSTypeOV::NumerosArticlesGenreDestinataireEtCategorie(
    TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie)
{
    // A value outside its enumeration raises ERangeError, for example category 3, instead of
    // giving an empty list.
    return NumerosArticlesDeGenreDestinataireEtCategorie(EnumEnEntierStocke(AGenreDestinataire),
                                                         EnumEnEntierStocke(ACategorie));
}

bool TXiSMSTypeOV::AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                            TypeCategorieMessage ACategorie)
{
    return AvecUnArticleProposeParDefautDeGenreDestinataireEtCategorie(EnumEnEntierStocke(AGenreDestinataire),
                                                                        EnumEnEntierStocke(ACategorie));
}

TypeCategorieMessage TXiSMSTypeOV::Categorie(const TypeSMSType& ASMSType) const
{
    return EntierStockeEnEnum<TypeCategorieMessage>(ASMSType._Categorie);
}

TypeGenreIndividuMessage TXiSMSTypeOV::GenreDestinataire(const TypeSMSType& ASMSType) const
{
    return EntierStockeEnEnum<TypeGenreIndividuMessage>(ASMSType._GenreDestinataire);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeSMSType, TXiClientServeur_>;
// The header declares these instances extern, so other sources rely on the ones generated here to
// link.
template class TXiClientServeur<TypeSMSType>;
ORV_TABLE_XI_DEFINIE(TXiSMSType_Base, TXiClientServeur<TypeSMSType>)
ORV_TABLE_XI_DEFINIE(TXiSMSType, TXiSMSType_Base)
ORV_TABLE_XI_DEFINIE(TXiSMSTypeOV, TXiSMSType)

} // namespace orv
