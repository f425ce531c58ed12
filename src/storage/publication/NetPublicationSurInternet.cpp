/*
 * Converts the publication settings between their stored records and TypePublicationSurInternet,
 * and tells the storage layer which layout belongs to which version.
 * EnregistrementPublicationSurInternet ties the table to three reading classes chosen by version;
 * the two older ones share one copy routine because their records are identical.
 * EnregistrerDispositionsPublicationSurInternet registers the record layouts separately, and its
 * sizes must agree with those given in the type descriptions. A hook on the registration gives the
 * base the manager that later declares the initial tree. The export is split between the method
 * that declares the columns and the one that fills them, so the two must change together.
 */
#include "storage/publication/NetPublicationSurInternet.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "storage/personnes/ConstructionStructure.h"
#include "storage/publication/GestionnaireArticlesInitiauxPublicationSurInternet.h"
#include "values/types/DescripteurType.h"

namespace orv {

namespace {

// Builds the description common to both old records. The fields follow memory order: 8 bytes of
// idents, 31 for the name with its length byte, 1 of padding so that Indice starts at 40, then 256
// for each of the two values, three single bytes from 556 and 1 of padding, which makes 560.
template <class T>
TTypeInfo DescriptionPublicationAncienne(const char* ANom)
{
    TTypeInfo ti = ORV_RECORD(T, 560, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentPere, TypeInfoCardinal()),
                              ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()),
                              ORV_CHAMP(T, Indice, TypeInfoCardinal()),
                              ORV_CHAMP(T, Valeur, TypeInfoChaineCourteAnsi<255>()),
                              ORV_CHAMP(T, ValeurParDefaut, TypeInfoChaineCourteAnsi<255>()),
                              ORV_CHAMP(T, TypeVariable, TypeInfoByte()), ORV_CHAMP(T, Publie, TypeInfoByte()),
                              ORV_CHAMP(T, Modifie, TypeInfoByte()));
    // The macro is handed only the template parameter T, so the name of the real record has to
    // come from the caller.
    ti.Nom = QString::fromLatin1(ANom);
    return ti;
}

// An Avant7_0_0 record binds to this parameter as a derived type, so one copy routine serves both
// old layouts.
void LireAncienArticle(const TypeNetPublicationSurInternetAvant8_0_0& N, TypePublicationSurInternet& X)
{
    X.Ident = N.Ident;
    X.IdentPere = N.IdentPere;
    X.Nom = N.Nom.EnChaine();
    X.Indice = N.Indice;
    X.Valeur = N.Valeur.EnChaine();
    X.ValeurParDefaut = N.ValeurParDefaut.EnChaine();
    X.TypeVariable = static_cast<TypeHttpVariable>(N.TypeVariable);
    // Any non-zero byte counts as true: a stored 255 reads the same as 1.
    X.Publie = N.Publie != 0;
    X.Modifie = N.Modifie != 0;
}

// The manager of the initial settings, with the version read from the file and the program's.
void EnregistrerGestionnairePublication(TNetBaseMonoFichier& ANetBase, TNetXi*)
{
    TBaseXi* baseXi = ANetBase.BaseXi();
    // Without a TBaseXi there is nowhere to put the manager, and the hook leaves without reporting
    // anything.
    if (!baseXi)
        return;
    // The meta-class is the key under which GererArticlesInitiaux is later asked for this table.
    // The manager needs both versions because a base older or newer than the program is not
    // treated like one of the same version.
    baseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiPublicationSurInternet>(),
        CreerPartage<TGestionnaireArticlesInitiauxPublicationSurInternet>(baseXi, ANetBase.GetVersionLue(),
                                                                           ANetBase.GetVersionEcriture()));
}

} // namespace

const TTypeInfo* TypeNetPublicationSurInternet::TypeInfo()
{
    using T = TypeNetPublicationSurInternet;
    // Built on the first call and kept until the program ends, so the returned pointer stays
    // valid. TypeVariable comes before Indice here, whereas the old records keep it after the
    // values; the order of this list is part of the format.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetPublicationSurInternet, 30, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentPere, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()),
                   ORV_CHAMP(T, TypeVariable, TypeInfoCardinal()), ORV_CHAMP(T, Indice, TypeInfoCardinal()),
                   ORV_CHAMP(T, Valeur, TypeInfoString()), ORV_CHAMP(T, ValeurParDefaut, TypeInfoString()),
                   ORV_CHAMP(T, Publie, TypeInfoByte()), ORV_CHAMP(T, Modifie, TypeInfoByte()));
    return &ti;
}

const TTypeInfo* TypeNetPublicationSurInternetAvant8_0_0::TypeInfo()
{
    static const TTypeInfo ti = DescriptionPublicationAncienne<TypeNetPublicationSurInternetAvant8_0_0>(
        "TypeNetPublicationSurInternetAvant8_0_0");
    return &ti;
}

const TTypeInfo* TypeNetPublicationSurInternetAvant7_0_0::TypeInfo()
{
    static const TTypeInfo ti = DescriptionPublicationAncienne<TypeNetPublicationSurInternetAvant7_0_0>(
        "TypeNetPublicationSurInternetAvant7_0_0");
    return &ti;
}

void EnregistrerDispositionsPublicationSurInternet()
{
    // The current record has QString members and cannot be taken as raw bytes, so it goes field by
    // field. The old ones hold only fixed-size members and are read as blocks of 560 bytes.
    EnregistrerDispositionNet<TypeNetPublicationSurInternet>(TypeEreDisposition::edChampParChamp, 30);
    EnregistrerDispositionNet<TypeNetPublicationSurInternetAvant8_0_0>(TypeEreDisposition::edBrute, 560);
    EnregistrerDispositionNet<TypeNetPublicationSurInternetAvant7_0_0>(TypeEreDisposition::edBrute, 560);
}

IPtr<IErreur> TNetPublicationSurInternet::DeserialiserArticle(const TypeNetPublicationSurInternet& N,
                                                              TypePublicationSurInternet& X, TypeNetCommande)
{
    X.Ident = N.Ident;
    X.IdentPere = N.IdentPere;
    X.Nom = N.Nom;
    // Only the low byte is kept before the cast: a stored 0x101 gives the same kind as 1.
    X.TypeVariable = static_cast<TypeHttpVariable>(uint8_t(N.TypeVariable & 0xFFu));
    X.Indice = N.Indice;
    X.Valeur = N.Valeur;
    X.ValeurParDefaut = N.ValeurParDefaut;
    X.Publie = N.Publie != 0;
    X.Modifie = N.Modifie != 0;
    return {};
}

IPtr<IErreur> TNetPublicationSurInternet::SerialiserArticle(const TypePublicationSurInternet& X,
                                                            TypeNetPublicationSurInternet& N, uint32_t,
                                                            TypeNetCommande)
{
    N.Ident = X.Ident;
    N.IdentPere = X.IdentPere;
    N.Nom = X.Nom;
    N.TypeVariable = uint32_t(X.TypeVariable);
    N.Indice = X.Indice;
    N.Valeur = X.Valeur;
    N.ValeurParDefaut = X.ValeurParDefaut;
    N.Publie = X.Publie ? 1 : 0;
    N.Modifie = X.Modifie ? 1 : 0;
    return {};
}

bool TNetPublicationSurInternet::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_PUBLICATIONSURINTERNET"),
                             QStringLiteral("ORV_PUBLICATIONSURINTERNET"));
    s.Reference(QStringLiteral("IDENTPERE"), false);
    s.Chaine(QStringLiteral("NOM"), 30, true);
    s.Cardinal(QStringLiteral("INDICE"), true);
    s.Chaine(QStringLiteral("VALEUR"), 255);
    s.Chaine(QStringLiteral("VALEURPARDEFAUT"), 255);
    // The kind is exported as a text, not as the stored number, hence a string column.
    s.Chaine(QStringLiteral("TYPEVARIABLE"), 50);
    s.Booleen(QStringLiteral("PUBLIE"));
    s.Booleen(QStringLiteral("MODIFIE"));
    // A name alone does not identify a setting: the same name occurs under several parents, and
    // siblings can share it too, as the "Espace" nodes 0, 1 and 7 do at the top of the tree. The
    // three columns together form the key.
    s.Index(QStringLiteral("IX_ORV_PUBLICATIONSURINTERNET"), true, {"NOM", "IDENTPERE", "INDICE"});
    return true;
}

void TNetPublicationSurInternet::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                        const TypeNetPublicationSurInternet& N)
{
    // The result of GetChamp is used at once, so each name written here must be a field of the
    // structure being filled.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTPERE"))->SetValeur(N.IdentPere);
    AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(N.Nom);
    AChamps.GetChamp(QStringLiteral("INDICE"))->SetValeur(N.Indice);
    AChamps.GetChamp(QStringLiteral("VALEUR"))->SetValeur(N.Valeur);
    AChamps.GetChamp(QStringLiteral("VALEURPARDEFAUT"))->SetValeur(N.ValeurParDefaut);
    // The kinds of the web addresses have no text in the export.
    const auto type = static_cast<TypeHttpVariable>(uint8_t(N.TypeVariable & 0xFFu));
    // The test is on the whole cardinal, not on the masked byte: 0x101 gets no text although its
    // low byte is 1. It also depends on the order of the enumeration, where the kinds that have a
    // text must come up to TypeHttpEnsemble.
    if (N.TypeVariable <= uint32_t(TypeHttpVariable::TypeHttpEnsemble))
        AChamps.GetChamp(QStringLiteral("TYPEVARIABLE"))->SetValeur(NomTypeHttpVariable(type));
    AChamps.GetChamp(QStringLiteral("PUBLIE"))->SetValeur(N.Publie != 0);
    AChamps.GetChamp(QStringLiteral("MODIFIE"))->SetValeur(N.Modifie != 0);
}

IPtr<IErreur> TNetPublicationSurInternetAvant8_0_0::DeserialiserArticle(const TypeNetPublicationSurInternetAvant8_0_0& N,
                                                                        TypePublicationSurInternet& X,
                                                                        TypeNetCommande)
{
    // No ident is looked up during the copy, so there is no conversion error to report and the
    // empty pointer is the only result.
    LireAncienArticle(N, X);
    return {};
}

IPtr<IErreur> TNetPublicationSurInternetAvant7_0_0::DeserialiserArticle(const TypeNetPublicationSurInternetAvant7_0_0& N,
                                                                        TypePublicationSurInternet& X,
                                                                        TypeNetCommande)
{
    LireAncienArticle(N, X);
    return {};
}

TypeEnregistrementNetXi EnregistrementPublicationSurInternet()
{
    // The limits are upper bounds in ascending order: 6.0.5 is below 6.0.99 and gets the first
    // class, 7.0.5 passes it but is below 7.0.99 and gets the second, and 8.0.0 passes both and
    // gets the current class.
    TypeEnregistrementNetXi e{QStringLiteral("PUBLICATIONSURINTERNET"),
                              QStringLiteral(".PSI"),
                              false,
                              MetaClasseDe<TXiPublicationSurInternet>(),
                              {0, 0, 0, 0},
                              {{6, 0, 99, &FabriqueNetXi<TNetPublicationSurInternetAvant7_0_0>},
                               {7, 0, 99, &FabriqueNetXi<TNetPublicationSurInternetAvant8_0_0>}},
                              &FabriqueNetXi<TNetPublicationSurInternet>,
                              nullptr};
    e.ApresInstanciation = &EnregistrerGestionnairePublication;
    return e;
}

// The meta-classes of the classes of NetPublicationSurInternet.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetPublicationSurInternet, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetPublicationSurInternetAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetPublicationSurInternetAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv
