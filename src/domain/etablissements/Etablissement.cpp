/*
 * Implements the table of establishments: the description of its record fields, its reference to
 * the table of kinds, two indexed searches, the defaults of a new record and the rule protecting
 * the main establishment. InitialiserReferencement has to run before the kind of a written record
 * can be checked. A new record goes through InitialiserArticle, which takes its kind from the
 * kinds table, so the empty kind must exist there first. FNumeroEtablissementPrincipal drives the
 * deletion rule and is reset by Vider.
 */
#include "domain/etablissements/Etablissement.h"

#include "runtime/traduction/ModulesProcessus.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "values/types/DescripteurType.h"

namespace orv {

void DeclarerResourceStringsEtablissement()
{
    TModulesProcessus::DeclarerResourceStrings({&Etablissement_RS_NomEtablissementParDefaut});
}

// These texts are fixed literals, unlike the default name, which is loaded from a resource string.
QString StrRangEtablissement(uint32_t ARang)
{
    switch (ARang) {
    case 0:
        return QStringLiteral("Principal");
    case 1:
        return QStringLiteral("Secondaire");
    default:
        return QString();
    }
}

const TTypeInfo* TypeEtablissement::TypeInfo()
{
    // Built on the first call and kept for the life of the program, so the returned pointer stays
    // valid and is the same each time.
    static const TTypeInfo ti = ORV_RECORD(
        TypeEtablissement, 50, ORV_CHAMP(TypeEtablissement, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeEtablissement, Nom, TypeInfoString()),
        ORV_CHAMP(TypeEtablissement, RangEtablissement, TypeInfoCardinal()),
        ORV_CHAMP(TypeEtablissement, Adresse, TypeInfoString()),
        ORV_CHAMP(TypeEtablissement, NumeroGenreEtablissement, TypeInfoCardinal()),
        ORV_CHAMP(TypeEtablissement, NumeroRNE, TypeInfoString()), ORV_CHAMP(TypeEtablissement, CP, TypeInfoString()),
        ORV_CHAMP(TypeEtablissement, Ville, TypeInfoString()),
        ORV_CHAMP(TypeEtablissement, TelSecretariat, TypeInfoString()),
        ORV_CHAMP(TypeEtablissement, Fax, TypeInfoString()), ORV_CHAMP(TypeEtablissement, Sensible, TypeInfoBoolean()),
        ORV_CHAMP(TypeEtablissement, OrigineConstruction, TypeInfoOrigineConstruction()),
        ORV_CHAMP(TypeEtablissement, CheminExportationLumerel, TypeInfoString()),
        ORV_CHAMP(TypeEtablissement, NumeroHebergement, TypeInfoString()));
    return &ti;
}

void TXiEtablissement_Base::InitialiserReferencement()
{
    // The inherited references are declared first, then the kind is added to them.
    TXiClientServeur<TypeEtablissement>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroGenreEtablissement"), FTableGenreEtablissement, false);
}

uint32_t TXiEtablissement_Base::NumeroArticleDeRNENumero(const QString& ANumeroRNE)
{
    // The searched value travels in an otherwise default record. The index is built on NumeroRNE
    // alone, so the other fields play no part, and being unique it can match one article at most.
    TypeEtablissement masque;
    masque.NumeroRNE = ANumeroRNE;
    return FIndexParRNE->TrouverNumero(masque);
}

std::vector<uint32_t> TXiEtablissement_Base::NumerosArticlesDeGenreEtablissementNumero(uint32_t ANumero)
{
    TypeEtablissement masque;
    masque.NumeroGenreEtablissement = ANumero;
    return FIndexParGenreEtablissement->TrouverNumeros(masque, 1);
}

void TXiEtablissement::InitialiserArticle(TypeEtablissement& AArticle)
{
    // The base class fills the record first; the assignments below then override whatever it left
    // in these fields.
    TXiEtablissement_Base::InitialiserArticle(AArticle);
    AArticle.RangEtablissement = 0;
    AArticle.Nom = NomEtablissementParDefaut();
    // Without a table of kinds the field falls to 0, and it is also 0 while the empty kind is not
    // set. Writing such a record is then refused by the reference on the kind.
    AArticle.NumeroGenreEtablissement = FTableGenreEtablissement ? FTableGenreEtablissement->FNumeroArticleVide : 0;
    AArticle.Sensible = false;
    AArticle.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
}

bool TXiEtablissement::EstSupprimable(uint32_t ANumero)
{
    // 0 means the main establishment is not known. With 0 stored any number may be deleted; with 7
    // stored, 7 is refused and 8 accepted.
    return FNumeroEtablissementPrincipal == 0 || ANumero != FNumeroEtablissementPrincipal;
}

bool TXiEtablissement::EstModifiable(uint32_t)
{
    return true;
}

void TXiEtablissement::Vider()
{
    TXiEtablissement_Base::Vider();
    // The articles are gone, so a number kept here would go on protecting an establishment that no
    // longer exists.
    FNumeroEtablissementPrincipal = 0;
}

QString TXiEtablissement::NomEtablissementParDefaut()
{
    return LoadResString(Etablissement_RS_NomEtablissementParDefaut);
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeEtablissement, TXiClientServeur_>;
// The header declares these instantiations extern, so other units rely on the ones made here;
// removing them would leave unresolved symbols at link time.
template class TXiClientServeur<TypeEtablissement>;
ORV_TABLE_XI_DEFINIE(TXiEtablissement_Base, TXiClientServeur<TypeEtablissement>)
ORV_TABLE_XI_DEFINIE(TXiEtablissement, TXiEtablissement_Base)

} // namespace orv
