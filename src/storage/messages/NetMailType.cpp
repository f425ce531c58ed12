/*
 * Copies mail templates between the domain record and the stored record in both directions and
 * supplies their SQL export. The stored side is driven by TypeInfo, which lists the fields in
 * storage order. The two copy methods have nothing to look up, so they return no error. For the
 * export, GetInfosStructure declares the columns and GetValeursStructureNet fills them by name, so
 * the two must stay in step.
 */
#include "storage/messages/NetMailType.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "storage/messages/RessourcesMessages.h"
#include "storage/messages/internal/OutilsMessages.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetMailType::TypeInfo()
{
    using T = TypeNetMailType;
    // Built on the first call and kept for the life of the program, so the address handed out
    // stays valid. The fields follow the order of the struct, with _Categorie before the three
    // texts; moving one changes the stored layout.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetMailType, 29, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, _OrigineCreation, TypeInfoInteger()), ORV_CHAMP(T, _Categorie, TypeInfoInteger()),
                   ORV_CHAMP(T, Libelle, TypeInfoString()), ORV_CHAMP(T, Objet, TypeInfoString()),
                   ORV_CHAMP(T, Texte, TypeInfoString()), ORV_CHAMP(T, ProduitsUtilisateurs, TypeInfoByte()),
                   ORV_CHAMP(T, _OptionsVisibilite, TypeInfoCardinal()));
    return &ti;
}

void EnregistrerDispositionsMailType()
{
    // The 29 is also given to ORV_RECORD in TypeInfo; the two must agree.
    EnregistrerDispositionNet<TypeNetMailType>(TypeEreDisposition::edChampParChamp, 29);
}

IPtr<IErreur> TNetMailType::DeserialiserArticle(const TypeNetMailType& N, TypeMailType& X, TypeNetCommande)
{
    X.Ident = N.Ident;
    X._OrigineCreation = N._OrigineCreation;
    X._Categorie = N._Categorie;
    X.Libelle = N.Libelle;
    X.Objet = N.Objet;
    X.Texte = N.Texte;
    // The product set travels as its first byte, here and in SerialiserArticle.
    X.ProduitsUtilisateurs.Octets[0] = N.ProduitsUtilisateurs;
    X._OptionsVisibilite = N._OptionsVisibilite;
    return {};
}

IPtr<IErreur> TNetMailType::SerialiserArticle(const TypeMailType& X, TypeNetMailType& N, uint32_t,
                                              TypeNetCommande)
{
    N.Ident = X.Ident;
    N._OrigineCreation = X._OrigineCreation;
    N._Categorie = X._Categorie;
    N.Libelle = X.Libelle;
    N.Objet = X.Objet;
    N.Texte = X.Texte;
    N.ProduitsUtilisateurs = X.ProduitsUtilisateurs.Octets[0];
    N._OptionsVisibilite = X._OptionsVisibilite;
    return {};
}

bool TNetMailTypeOV::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // IDENT and the primary key are not declared below, yet the finished table has both, with
    // IDENT as its first column.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_MAILTYPE"), QStringLiteral("ORV_MAILTYPE"));
    s.Chaine(QStringLiteral("ORIGINECREATION"), 255);
    // The third argument true makes the column NOT NULL, which both columns of the unique index
    // are.
    s.Chaine(QStringLiteral("LIBELLE"), 50, true);
    s.Chaine(QStringLiteral("CATEGORIE"), 25, true);
    s.Chaine(QStringLiteral("OBJET"), 255);
    s.Chaine(QStringLiteral("TEXTE"), 255);
    s.Chaine(QStringLiteral("PRODUITS"), 25);
    s.Chaine(QStringLiteral("OPTIONSVISIBILITE"), 255);
    s.Index(QStringLiteral("IX_ORV_MAILTYPE"), true, {"CATEGORIE", "LIBELLE"});
    return true;
}

void TNetMailTypeOV::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetMailType& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    // An origin other than the user's gives an empty text, not an error.
    AChamps.GetChamp(QStringLiteral("ORIGINECREATION"))
        ->SetValeur(N._OrigineCreation == int32_t(TypeOrigineCreationMailType::OCMT_Utilisateur)
                        ? LoadResString(StockageMessages_RS_OrigineUtilisateur)
                        : QString());
    AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(N.Libelle);
    QString categorie;
    switch (N._Categorie) {
    case int32_t(TypeCategorieModeleMail::CMM_FicheCours):
        categorie = QStringLiteral("Fiche Cours");
        break;
    case int32_t(TypeCategorieModeleMail::CMM_DemandeResa):
        categorie = QStringLiteral("Demande Réservation");
        break;
    case int32_t(TypeCategorieModeleMail::CMM_Divers):
        categorie = QStringLiteral("Divers");
        break;
    // An unknown category, such as 7, is exported as an empty text, so the NOT NULL column still
    // gets a value.
    default:
        break;
    }
    AChamps.GetChamp(QStringLiteral("CATEGORIE"))->SetValeur(categorie);
    AChamps.GetChamp(QStringLiteral("OBJET"))->SetValeur(N.Objet);
    AChamps.GetChamp(QStringLiteral("TEXTE"))->SetValeur(N.Texte);
    // A constant: the stored product byte plays no part in this column.
    AChamps.GetChamp(QStringLiteral("PRODUITS"))->SetValeur(QStringLiteral("OV"));
    AChamps.GetChamp(QStringLiteral("OPTIONSVISIBILITE"))->SetValeur(detail::TexteVisibiliteStructure(N._OptionsVisibilite));
}

TypeEnregistrementNetXi EnregistrementMailType()
{
    // A base of 8.0.99 has no such table; one of 9.0.0 has. The factory makes the OV class, the
    // one that carries the SQL methods.
    return {QStringLiteral("MAILTYPE"), QString(), true, MetaClasseDe<TXiMailTypeOV>(), {9, 0, 0, 0}, {},
            &FabriqueNetXi<TNetMailTypeOV>, nullptr};
}

// The meta-classes of the classes of NetMailType.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetMailType, TNetXiCommunProduitsType)
ORV_META_CLASSE_DEFINIE(TNetMailTypeOV, TNetMailType)

} // namespace orv
