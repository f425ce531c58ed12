/*
 * Finds letter template rows through the table's indexes and tells whether their documents are
 * registered among the external files. Most lookups fill a blank row with just the key fields and
 * hand it to the index that holds those fields, so the other fields of that row play no part. The
 * base class holds the references and the basic lookups, TXiLettreType adds the protected rows and
 * the document checks, and TXiLettreTypeOV turns enumerations into stored integers before calling
 * the same indexes. Row number 0 means that nothing was found.
 */
#include "domain/messages/LettreType.h"

#include "core/serialisation/TypeInfo.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "values/types/DescripteurType.h"

#include <QCoreApplication>

namespace orv {

const TTypeInfo* TypeLettreType::TypeInfo()
{
    // Built on the first call and shared afterwards, so callers can keep the returned pointer. The
    // fields are listed in the order of the struct, and CreerIndex and DeclarerReference spell
    // these names as strings: renaming a field means changing them together.
    static const TTypeInfo ti = ORV_RECORD(
        TypeLettreType, 58, ORV_CHAMP(TypeLettreType, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreType, _OrigineCreation, TypeInfoInteger()), ORV_CHAMP(TypeLettreType, Libelle, TypeInfoString()),
        ORV_CHAMP(TypeLettreType, _Categorie, TypeInfoInteger()),
        ORV_CHAMP(TypeLettreType, IdentLettreTypeSuivante, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreType, DelaiLettreTypeSuivante, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreType, NumeroFichierExterne, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreType, DateCreation, TypeInfoTDateTime()),
        ORV_CHAMP(TypeLettreType, _GenreDestinataire, TypeInfoInteger()),
        ORV_CHAMP(TypeLettreType, _GenreCible, TypeInfoInteger()),
        ORV_CHAMP(TypeLettreType, ProposeeParDefaut, TypeInfoBoolean()),
        ORV_CHAMP(TypeLettreType, ProduitsUtilisateurs, TypeInfoProduitsMessage()),
        ORV_CHAMP(TypeLettreType, _OptionsVisibilite, TypeInfoCardinal()),
        ORV_CHAMP(TypeLettreType, FichierPresent, TypeInfoBoolean()),
        ORV_CHAMP(TypeLettreType, EstExtrait, TypeInfoBoolean()));
    return &ti;
}

void TXiLettreType_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeLettreType>::InitialiserReferencement();
    // The last argument says whether 0 is accepted: a template must name an external file, but may
    // have no follow-up.
    DeclarerReference(QStringLiteral("NumeroFichierExterne"), FTableFichierExterne, false);
    // The follow-up is another row of this same table, named by its Ident and not by its row
    // number, hence `this` as the target.
    DeclarerReferenceParIdent(QStringLiteral("IdentLettreTypeSuivante"), this, true);
}

// The label and recipient kind index is created as unique, so at most one row can match; the same
// label may still serve another recipient kind.
uint32_t TXiLettreType_Base::NumeroArticleDeLibelleEtDestinataire(const QString& ALibelle, int32_t A_GenreDestinataire)
{
    TypeLettreType masque;
    masque.Libelle = ALibelle;
    masque._GenreDestinataire = A_GenreDestinataire;
    return FIndexParLibelleEtDestinataire->TrouverNumero(masque);
}

// This index is not unique: several templates may share one external file, so the result is a
// list.
std::vector<uint32_t> TXiLettreType_Base::NumerosArticlesDeFichierExterneNumero(uint32_t ANumero)
{
    TypeLettreType masque;
    masque.NumeroFichierExterne = ANumero;
    return FIndexParFichierExterne->TrouverNumeros(masque);
}

void TXiLettreType::Vider()
{
    TXiLettreType_Base::Vider();
    // EstSupprimable and EstModifiable look only at this set of row numbers. A number left here
    // after emptying would lock a later row that received it.
    FArticlesPreExistants.clear();
}

std::vector<uint32_t> TXiLettreType::NumerosArticlesDeIdentLettreTypeSuivante(uint32_t ANumeroIdent)
{
    TypeLettreType masque;
    masque.IdentLettreTypeSuivante = ANumeroIdent;
    return FIndexParIdentLettreTypeSuivante->TrouverNumeros(masque);
}

uint32_t TXiLettreType::NumeroDeArticle(const TypeLettreType& AArticle)
{
    // The article itself serves as the search key; the index compares its Libelle alone, so its
    // Ident or category has no influence on the row found.
    const uint32_t n = FIndexParLibelle->TrouverNumero(AArticle);
    // The test for 0 must come first, since Get(n) is to be called only with a row that was found.
    if (n == 0 || !MemeLibelleMessage(Get(n).Libelle, AArticle.Libelle))
        return 0;
    return n;
}

std::vector<uint32_t> TXiLettreType::NumerosArticlesDeLibelle(const QString& ALibelle)
{
    TypeLettreType masque;
    masque.Libelle = ALibelle;
    return FIndexParLibelle->TrouverNumeros(masque);
}

// Goes from row to file number, then to file name, then back to the external files by kind and
// name. It is the name that decides, not the number held by the row. A missing row or an empty
// name gives false.
bool TXiLettreType::AvecArticleNumero(uint32_t ANumero)
{
    TypeLettreType l;
    if (!TryGet(ANumero, l))
        return false;
    const QString nom = FTableFichierExterne->NomFichier(l.NumeroFichierExterne);
    return !nom.isEmpty() && AvecNomFichier(nom);
}

bool TXiLettreType::AvecNomFichier(const QString& ANomFichier)
{
    return FTableFichierExterne->FichierExisteDejaEnBase(GenreFichierExterne, MakePathRelatifFichier(ANomFichier));
}

// Same test as the overload above; the file's number comes back through the reference, which this
// method never writes itself.
bool TXiLettreType::AvecNomFichier(const QString& ANomFichier, uint32_t& ANumeroFichierExterne)
{
    return FTableFichierExterne->FichierExisteDejaEnBase(GenreFichierExterne, MakePathRelatifFichier(ANomFichier),
                                                         ANumeroFichierExterne);
}

// Reads the flag stored in the row without asking the external file table, so its answer can
// differ from that of AvecArticleNumero for the same row.
bool TXiLettreType::AvecFichierPresentArticleNumero(uint32_t ANumero) const
{
    TypeLettreType l;
    return TryGet(ANumero, l) && l.FichierPresent;
}

QString TXiLettreType::GetLibelle(uint32_t ANumero) const
{
    TypeLettreType l;
    return TryGet(ANumero, l) ? l.Libelle : QString();
}

// A result of 0 does not tell a missing row from a row that stores 0; the same holds for
// GetGenreDestinataire.
int32_t TXiLettreType::GetCategorie(uint32_t ANumero) const
{
    TypeLettreType l;
    return TryGet(ANumero, l) ? l._Categorie : 0;
}

int32_t TXiLettreType::GetGenreDestinataire(uint32_t ANumero) const
{
    TypeLettreType l;
    return TryGet(ANumero, l) ? l._GenreDestinataire : 0;
}

std::vector<uint32_t> TXiLettreTypeOV::NumerosArticlesGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire)
{
    TypeLettreType masque;
    masque._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
    // The 1 limits the comparison to the first field of the index, the recipient kind; category
    // and label then only order the rows.
    return FIndexParDestinataireCategorieEtLibelle->TrouverNumeros(masque, 1);
}

std::vector<uint32_t> TXiLettreTypeOV::NumerosArticlesGenreDestinataireEtCategorie(
    TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie)
{
    TypeLettreType masque;
    masque._GenreDestinataire = EnumEnEntierStocke(AGenreDestinataire);
    masque._Categorie = EnumEnEntierStocke(ACategorie);
    // Two leading fields are compared here, kind and category. With 1, the category set in the key
    // would be ignored.
    return FIndexParDestinataireCategorieEtLibelle->TrouverNumeros(masque, 2);
}

std::vector<uint32_t> TXiLettreTypeOV::NumerosArticlesGenreDestinataireEtCategories(
    TypeGenreIndividuMessage AGenreDestinataire, const TypeCategoriesMessage& ACategories)
{
    std::vector<uint32_t> r;
    for (uint32_t c = 0; c < TypeCategoriesMessage::NombreBits; ++c) {
        const auto categorie = static_cast<TypeCategorieMessage>(c);
        // The set has room for NombreBits values, which may exceed the enumeration; a bit past
        // MaxValue is skipped before it reaches the conversion to a stored integer.
        if (!ACategories.Contient(categorie) || c > uint32_t(TypeInfoCategorieMessage()->MaxValue))
            continue;
        const std::vector<uint32_t> n = NumerosArticlesGenreDestinataireEtCategorie(AGenreDestinataire, categorie);
        r.insert(r.end(), n.begin(), n.end());
    }
    return r;
}

// Kinds form the outer loop. With kinds {1, 3} and categories {0, 2}, the rows come as (1,0),
// (1,2), (3,0), (3,2). A row has one kind and one category, so none appears twice; an empty set on
// either side gives an empty list.
std::vector<uint32_t> TXiLettreTypeOV::NumerosArticlesGenresDestinataireEtCategories(
    const TypeGenresIndividuMessage& AGenres, const TypeCategoriesMessage& ACategories)
{
    std::vector<uint32_t> r;
    for (uint32_t g = 0; g < TypeGenresIndividuMessage::NombreBits; ++g) {
        const auto genre = static_cast<TypeGenreIndividuMessage>(g);
        if (!AGenres.Contient(genre) || g > uint32_t(TypeInfoGenreIndividuMessage()->MaxValue))
            continue;
        const std::vector<uint32_t> n = NumerosArticlesGenreDestinataireEtCategories(genre, ACategories);
        r.insert(r.end(), n.begin(), n.end());
    }
    return r;
}

bool TXiLettreTypeOV::AvecUnArticleProposeParDefautGenreDestinataireEtCategorie(
    TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie)
{
    for (uint32_t n : NumerosArticlesGenreDestinataireEtCategorie(AGenreDestinataire, ACategorie))
        if (Get(n).ProposeeParDefaut && AvecArticleNumero(n))
            return true;
    return false;
}

TypeCategorieMessage TXiLettreTypeOV::Categorie(const TypeLettreType& AArticle) const
{
    return EntierStockeEnEnum<TypeCategorieMessage>(AArticle._Categorie);
}

TypeGenreIndividuMessage TXiLettreTypeOV::GenreDestinataire(const TypeLettreType& AArticle) const
{
    return EntierStockeEnEnum<TypeGenreIndividuMessage>(AArticle._GenreDestinataire);
}

TypeOptionsVisibiliteMessage TXiLettreTypeOV::OptionsVisibilite(const TypeLettreType& AArticle) const
{
    return TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(AArticle._OptionsVisibilite);
}

// Qt needs the QCoreApplication object to exist before it can give this folder. The result has no
// trailing slash, and the folder is neither created nor checked here.
QString TXiLettreTypeOV::CheminCourrierApplication()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Courrier");
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeLettreType, TXiClientServeur_>;
// Pairs with the `extern template` lines of the header, which keep other units from instantiating
// these classes; without the definitions here they would fail to link.
template class TXiClientServeur<TypeLettreType>;
ORV_TABLE_XI_DEFINIE(TXiLettreType_Base, TXiClientServeur<TypeLettreType>)
ORV_TABLE_XI_DEFINIE(TXiLettreType, TXiLettreType_Base)
ORV_TABLE_XI_DEFINIE(TXiLettreTypeOV, TXiLettreType)

} // namespace orv
