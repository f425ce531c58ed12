/*
 * Converts establishments and their kinds between stored records and in-memory articles, for the
 * current layouts and the older ones, and creates the articles a base can't do without. The
 * registration functions near the end attach each layout class to its version bound and each
 * manager to its base. An establishment points to its kind by ident in storage and by number in
 * memory, so reading and writing both consult the table of kinds. The two managers are linked as
 * well: a new main establishment receives the empty kind, whose number the manager of kinds leaves
 * in the table.
 */
#include "storage/referentiel/NetEtablissement.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "storage/base/StructuresNet.h"
#include "storage/referentiel/ConfigurationBase.h"
#include "storage/referentiel/EchecsArticlesInitiaux.h"
#include "storage/referentiel/Messages.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "storage/referentiel/StructuresReferentiel.h"
#include "values/types/DescripteurType.h"

namespace orv {

using namespace structuresref;

// The thirteen fields common to the two field-by-field layouts, in stored order. With 4 bytes for
// a text or a number and 1 for the boolean they take 12*4 + 1 = 49 bytes, the whole size of the
// older record.
#define ORV_CHAMPS_ETABLISSEMENT(T)                                                                             \
    ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()),                               \
        ORV_CHAMP(T, RangEtablissement, TypeInfoCardinal()), ORV_CHAMP(T, Adresse, TypeInfoString()),           \
        ORV_CHAMP(T, IdentGenreEtablissement, TypeInfoCardinal()), ORV_CHAMP(T, NumeroRNE, TypeInfoString()),   \
        ORV_CHAMP(T, CP, TypeInfoString()), ORV_CHAMP(T, Ville, TypeInfoString()),                              \
        ORV_CHAMP(T, TelSecretariat, TypeInfoString()), ORV_CHAMP(T, Fax, TypeInfoString()),                    \
        ORV_CHAMP(T, Sensible, TypeInfoBoolean()), ORV_CHAMP(T, OrigineConstruction, TypeInfoCardinal()),       \
        ORV_CHAMP(T, CheminExportationLumerel, TypeInfoString())

const TTypeInfo* TypeNetEtablissement::TypeInfo()
{
    using T = TypeNetEtablissement;
    // NumeroHebergement comes last and adds 4 bytes to the shared 49, hence 53.
    static const TTypeInfo ti = ORV_RECORD(TypeNetEtablissement, 53, ORV_CHAMPS_ETABLISSEMENT(T),
                                           ORV_CHAMP(T, NumeroHebergement, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetEtablissementAvant9_0_0::TypeInfo()
{
    using T = TypeNetEtablissementAvant9_0_0;
    static const TTypeInfo ti = ORV_RECORD(TypeNetEtablissementAvant9_0_0, 49, ORV_CHAMPS_ETABLISSEMENT(T));
    return &ti;
}

#undef ORV_CHAMPS_ETABLISSEMENT

const TTypeInfo* TypeNetEtablissementAvant8_0_0::TypeInfo()
{
    using T = TypeNetEtablissementAvant8_0_0;
    // Texts are short strings here, each taking one byte more than its capacity: 4 + 256 + 4 + 256
    // + 4 + 9 + 6 + 31 + 21 + 21 + 1 + 1 + 256 = 870. The origin takes a single byte, while the
    // later layouts give it 4.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetEtablissementAvant8_0_0, 870, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<255>()), ORV_CHAMP(T, RangEtablissement, TypeInfoCardinal()),
        ORV_CHAMP(T, Adresse, TypeInfoChaineCourteAnsi<255>()),
        ORV_CHAMP(T, IdentGenreEtablissement, TypeInfoCardinal()),
        ORV_CHAMP(T, NumeroRNE, TypeInfoChaineCourteAnsi<8>()), ORV_CHAMP(T, CP, TypeInfoChaineCourteAnsi<5>()),
        ORV_CHAMP(T, Ville, TypeInfoChaineCourteAnsi<30>()),
        ORV_CHAMP(T, TelSecretariat, TypeInfoChaineCourteAnsi<20>()), ORV_CHAMP(T, Fax, TypeInfoChaineCourteAnsi<20>()),
        ORV_CHAMP(T, Sensible, TypeInfoByte()), ORV_CHAMP(T, OrigineConstruction, TypeInfoByte()),
        ORV_CHAMP(T, CheminExportationLumerel, TypeInfoChaineCourteAnsi<255>()));
    return &ti;
}

const TTypeInfo* TypeNetGenreEtablissement::TypeInfo()
{
    using T = TypeNetGenreEtablissement;
    // The label keeps a fixed size even in the current layout: 56 less the 4 bytes of the ident
    // leaves 52 for its 25 characters, twice the 26 of the older 8-bit form.
    static const TTypeInfo ti = ORV_RECORD(TypeNetGenreEtablissement, 56, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, Libelle, TypeInfoChaineCourte<25>()));
    return &ti;
}

const TTypeInfo* TypeNetGenreEtablissementAvant8_0_0::TypeInfo()
{
    using T = TypeNetGenreEtablissementAvant8_0_0;
    // 4 bytes of ident and 26 of label, which holds up to 25 characters of 8 bits.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetGenreEtablissementAvant8_0_0, 30, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Libelle, TypeInfoChaineCourteAnsi<25>()));
    return &ti;
}

// The figures have to equal those in the TypeInfo methods above. The two records from before
// 8.0.99 are registered as raw blocks and the others field by field, which the QString members
// require.
void EnregistrerDispositionsEtablissements()
{
    using E = TypeEreDisposition;
    EnregistrerDispositionNet<TypeNetEtablissement>(E::edChampParChamp, 53);
    EnregistrerDispositionNet<TypeNetEtablissementAvant9_0_0>(E::edChampParChamp, 49);
    EnregistrerDispositionNet<TypeNetEtablissementAvant8_0_0>(E::edBrute, 870);
    EnregistrerDispositionNet<TypeNetGenreEtablissement>(E::edChampParChamp, 56);
    EnregistrerDispositionNet<TypeNetGenreEtablissementAvant8_0_0>(E::edBrute, 30);
}

// Gives the text placed in the RANGETABLISSEMENT column. A rank other than 0 or 1 gives a null
// string rather than an error, so an unexpected value leaves the column without text.
QString TexteRangEtablissement(uint32_t ARang)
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

// Counterpart of TexteRangEtablissement for the ORIGINECONSTRUCTION column: 0 has its own text and
// any other number shares the second one.
QString TexteOrigineConstruction(uint32_t AOrigine)
{
    return AOrigine == 0 ? QStringLiteral("NouvelleBase") : QStringLiteral("Autre");
}

namespace {

// The origin from the low byte of its stored ordinal; an unknown value is another origin.
TypeOrigineConstruction OrigineLue(uint32_t AValeur)
{
    // Only the low byte counts, so the 1-byte field of the old record and the 4-byte field of the
    // later ones follow the same rule. A stored 0 gives OC_NouvelleBase; 1 or 7 gives OC_AUTRE.
    return (AValeur & 0xFF) == 0 ? TypeOrigineConstruction::OC_NouvelleBase : TypeOrigineConstruction::OC_AUTRE;
}

// The fields of the two field-by-field layouts; the kind through AGenre.
template <class N>
void LireEtablissement(const N& ANet, TypeEtablissement& AXi, uint32_t AGenre)
{
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    AXi.RangEtablissement = ANet.RangEtablissement;
    AXi.Adresse = ANet.Adresse;
    // The caller has already turned the ident into a number, because that step needs the base and
    // may produce an error, neither of which this free function has access to.
    AXi.NumeroGenreEtablissement = AGenre;
    AXi.NumeroRNE = ANet.NumeroRNE;
    AXi.CP = ANet.CP;
    AXi.Ville = ANet.Ville;
    AXi.TelSecretariat = ANet.TelSecretariat;
    AXi.Fax = ANet.Fax;
    AXi.Sensible = ANet.Sensible;
    AXi.OrigineConstruction = OrigineLue(ANet.OrigineConstruction);
    AXi.CheminExportationLumerel = ANet.CheminExportationLumerel;
    // Cleared because the older layout has no such field, and an article being reused would
    // otherwise keep its former value.
    AXi.NumeroHebergement.clear();
}

} // namespace

// --- establishments -----------------------------------------------------------------------------

IPtr<IErreur> TNetEtablissement::DeserialiserArticle(const TypeNetEtablissement& ANet, TypeEtablissement& AXi,
                                                     TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // The kind is looked up while the arguments are evaluated, so erreur is set before the fields
    // are copied. The article is filled in any case and the error is returned at the end.
    LireEtablissement(ANet, AXi,
                      IdentEnNumero(BaseXi()->DonnerTable<TXiGenreEtablissement>(), ANet.IdentGenreEtablissement,
                                    false, erreur));
    // Has to follow LireEtablissement, which empties this field.
    AXi.NumeroHebergement = ANet.NumeroHebergement;
    return erreur;
}

// Writes the fields that DeserialiserArticle reads back. A field added to the record has to be
// added in both methods, in the shared macro or the descriptor, and in the two methods that
// describe the database table.
IPtr<IErreur> TNetEtablissement::SerialiserArticle(const TypeEtablissement& AXi, TypeNetEtablissement& ANet,
                                                   uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    ANet.RangEtablissement = AXi.RangEtablissement;
    ANet.Adresse = AXi.Adresse;
    // The number is valid only in memory, so the record receives the ident of the kind; a failed
    // translation is returned through erreur after the remaining fields are written.
    ANet.IdentGenreEtablissement =
        NumeroEnIdent(BaseXi()->DonnerTable<TXiGenreEtablissement>(), AXi.NumeroGenreEtablissement, false, erreur);
    ANet.NumeroRNE = AXi.NumeroRNE;
    ANet.CP = AXi.CP;
    ANet.Ville = AXi.Ville;
    ANet.TelSecretariat = AXi.TelSecretariat;
    ANet.Fax = AXi.Fax;
    ANet.Sensible = AXi.Sensible;
    // Stored as the ordinal of the enumeration, which OrigineLue interprets on reading.
    // OC_NouvelleBase has to keep the value 0 for the two to agree.
    ANet.OrigineConstruction = uint32_t(AXi.OrigineConstruction);
    ANet.CheminExportationLumerel = AXi.CheminExportationLumerel;
    ANet.NumeroHebergement = AXi.NumeroHebergement;
    return erreur;
}

// Describes the database table of establishments. Each name given here is used again as a key in
// GetValeursStructureNet, and the two lists must stay the same.
bool TNetEtablissement::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_ETABLISSEMENT"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_ETABLISSEMENT"));
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("NOM"), 255);
    // A text column although the record holds a number: the values come from
    // TexteRangEtablissement. ORIGINECONSTRUCTION below works the same way.
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("RANGETABLISSEMENT"), 50);
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("ADRESSE"), 255);
    auto* genre = Colonne<TStructureChampReference>(AInfos, false, QStringLiteral("IDENTGENREETABLISSEMENT"));
    auto* rne = Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("NUMERORNE"), 8);
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("CP"), 5);
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("VILLE"), 30);
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("TELSECRETARIAT"), 20);
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("FAX"), 20);
    Colonne<TStructureChampBoolean>(AInfos, false, QStringLiteral("SENSIBLE"));
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("ORIGINECONSTRUCTION"), 50);
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("CHEMINEXPORTATIONLUMEREL"), 255);
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("NUMEROHEBERGEMENT"), 255);
    // Links the column kept in genre to the table of kinds; the value supplied for it is the
    // ident, not the in-memory number.
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_ETABLISSEMENTGENREETABL"), genre,
                        QStringLiteral("TXiGenreEtablissement"));
    // Only the RNE number is unique; several establishments may share a name or a town.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_NUMERORNE"), {rne});
    return true;
}

void TNetEtablissement::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetEtablissement& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("NOM"), ANet.Nom);
    // The number is replaced by its text, so rank 0 appears as Principal and rank 1 as Secondaire.
    Valeur(AChamps, QStringLiteral("RANGETABLISSEMENT"), TexteRangEtablissement(ANet.RangEtablissement));
    Valeur(AChamps, QStringLiteral("ADRESSE"), ANet.Adresse);
    Valeur(AChamps, QStringLiteral("IDENTGENREETABLISSEMENT"), ANet.IdentGenreEtablissement);
    Valeur(AChamps, QStringLiteral("NUMERORNE"), ANet.NumeroRNE);
    Valeur(AChamps, QStringLiteral("CP"), ANet.CP);
    Valeur(AChamps, QStringLiteral("VILLE"), ANet.Ville);
    Valeur(AChamps, QStringLiteral("TELSECRETARIAT"), ANet.TelSecretariat);
    Valeur(AChamps, QStringLiteral("FAX"), ANet.Fax);
    Valeur(AChamps, QStringLiteral("SENSIBLE"), ANet.Sensible);
    Valeur(AChamps, QStringLiteral("ORIGINECONSTRUCTION"), TexteOrigineConstruction(ANet.OrigineConstruction));
    Valeur(AChamps, QStringLiteral("CHEMINEXPORTATIONLUMEREL"), ANet.CheminExportationLumerel);
    Valeur(AChamps, QStringLiteral("NUMEROHEBERGEMENT"), ANet.NumeroHebergement);
}

IPtr<IErreur> TNetEtablissementAvant9_0_0::DeserialiserArticle(const TypeNetEtablissementAvant9_0_0& ANet,
                                                               TypeEtablissement& AXi, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // Nothing has to be added after this call: the accommodation number, absent from the record,
    // is already emptied by LireEtablissement.
    LireEtablissement(ANet, AXi,
                      IdentEnNumero(BaseXi()->DonnerTable<TXiGenreEtablissement>(), ANet.IdentGenreEtablissement,
                                    false, erreur));
    return erreur;
}

IPtr<IErreur> TNetEtablissementAvant8_0_0::DeserialiserArticle(const TypeNetEtablissementAvant8_0_0& ANet,
                                                               TypeEtablissement& AXi, TypeNetCommande)
{
    // This record can't go through LireEtablissement, since its texts are short strings that need
    // EnChaine() and its flag is a byte. A field added to the article therefore needs a value here
    // as well.
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom.EnChaine();
    AXi.RangEtablissement = ANet.RangEtablissement;
    AXi.Adresse = ANet.Adresse.EnChaine();
    AXi.NumeroGenreEtablissement = IdentEnNumero(BaseXi()->DonnerTable<TXiGenreEtablissement>(),
                                                 ANet.IdentGenreEtablissement, false, erreur);
    AXi.NumeroRNE = ANet.NumeroRNE.EnChaine();
    AXi.CP = ANet.CP.EnChaine();
    AXi.Ville = ANet.Ville.EnChaine();
    AXi.TelSecretariat = ANet.TelSecretariat.EnChaine();
    AXi.Fax = ANet.Fax.EnChaine();
    // Any byte other than 0 counts as true, not just 1.
    AXi.Sensible = ANet.Sensible != 0;
    AXi.OrigineConstruction = OrigineLue(ANet.OrigineConstruction);
    AXi.CheminExportationLumerel = ANet.CheminExportationLumerel.EnChaine();
    // No such field in the 870-byte record, so the article gets an empty text instead of a
    // leftover one.
    AXi.NumeroHebergement.clear();
    return erreur;
}

// --- establishment kinds ------------------------------------------------------------------------

IPtr<IErreur> TNetGenreEtablissement::DeserialiserArticle(const TypeNetGenreEtablissement& ANet,
                                                          TypeGenreEtablissement& AXi,
                                                          TypeNetCommande)
{
    // Ident and label are copied without consulting another table, so there is no error to return.
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    return {};
}

IPtr<IErreur> TNetGenreEtablissement::SerialiserArticle(const TypeGenreEtablissement& AXi,
                                                        TypeNetGenreEtablissement& ANet,
                                                        uint32_t, TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.Libelle = AXi.Libelle;
    return {};
}

// Describes the table that the foreign key of the establishments refers to; its two columns match
// the keys of GetValeursStructureNet.
bool TNetGenreEtablissement::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_GENREETABLISSEMENT"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_GENREETABLISSEMENT"));
    auto* libelle = Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("LIBELLE"), 25);
    // Labels of kinds are unique in the database, in line with TrouverOuCreer, which looks for a
    // label before creating it.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_LIBELLE"), {libelle});
    return true;
}

void TNetGenreEtablissement::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                    const TypeNetGenreEtablissement& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    // The fixed-size label is converted to a text for the column through TexteStocke().
    Valeur(AChamps, QStringLiteral("LIBELLE"), ANet.Libelle.TexteStocke());
}

IPtr<IErreur> TNetGenreEtablissementAvant8_0_0::DeserialiserArticle(const TypeNetGenreEtablissementAvant8_0_0& ANet,
                                                                    TypeGenreEtablissement& AXi,
                                                                    TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    // The 8-bit label goes through a text on its way to the form the article uses.
    AXi.Libelle = ANet.Libelle.EnChaine();
    return {};
}

// --- initial articles ---------------------------------------------------------------------------

void TGestionnaireArticlesInitiauxEtablissement::GererArticlesPreExistants(bool AChercherSeulement)
{
    auto* etablissements = BaseXi()->DonnerTable<TXiEtablissement>();
    // Without the table there is neither anything to search nor a place to keep the result.
    if (!etablissements)
        return;
    TypeEtablissement masque;
    // The index search is given an article in which the rank is the value that matters: 0, the
    // main establishment. The result is its number, or 0 when there is none.
    masque.RangEtablissement = 0;
    uint32_t principal = etablissements->FIndexParRangEtablissement->TrouverNumero(masque);
    TEchecsArticlesInitiaux echecs;
    // In search-only mode nothing is created, and the number stays 0 if the search found nothing.
    if (principal == 0 && !AChercherSeulement) {
        TypeEtablissement e;
        // Fills the usual starting values first; the assignments that follow then override some of
        // them and would be lost if the order were reversed.
        etablissements->InitialiserArticle(e);
        const TParametresConfiguration* configuration = ConfigurationDeBase(BaseXi());
        // The name comes from the configuration of the base when there is one and it isn't empty;
        // otherwise the default name is used. The null test comes first, as the configuration may
        // be missing.
        e.Nom = configuration && !configuration->FNomEtablissementZIR.isEmpty()
                    ? configuration->FNomEtablissementZIR
                    : TXiEtablissement::NomEtablissementParDefaut();
        auto* genres = BaseXi()->DonnerTable<TXiGenreEtablissement>();
        // Takes the number of the empty kind, which GererArticleVide of the other manager stores
        // in the table of kinds, so that step has to run before this one. Without the table the
        // number is 0.
        e.NumeroGenreEtablissement = genres ? genres->FNumeroArticleVide : 0;
        e.Sensible = false;
        e.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
        try {
            // The service receives principal to hand back the number of the new article.
            DonnerServiceEtablissement(BaseXi()->ListeProxies())->Creer(e, principal);
        } catch (...) {
            // Back to 0 in case the service had already written a number before failing, so the
            // table never keeps the number of an article whose creation failed.
            principal = 0;
            echecs.Noter(e.Nom);
        }
    }
    // Assigned on each path that reaches this point: number found, number created, or 0 when the
    // search or the creation gave nothing. Other code can then find the main establishment without
    // searching the index again.
    etablissements->FNumeroEtablissementPrincipal = principal;
    echecs.Signaler();
}

// Returns the number of the kind with this label and creates it if needed, so asking twice for one
// label doesn't add a second article. The result is 0 when the table is missing, when a
// search-only call finds nothing, or when the creation fails; failures are added to the caller's
// list, which the caller reports.
uint32_t TGestionnaireArticlesInitiauxGenreEtablissement::TrouverOuCreer(const QString& ALibelle,
                                                                         bool AChercherSeulement,
                                                                         TEchecsArticlesInitiaux& AEchecs)
{
    auto* genres = BaseXi()->DonnerTable<TXiGenreEtablissement>();
    if (!genres)
        return 0;
    // The label is put in its 25-character form first, so that the search and the creation work
    // with the same text. Searching with one form and creating with another could miss an existing
    // article.
    const TypeChaineCourte<25> libelle(ALibelle);
    uint32_t numero = genres->NumeroArticleDeLibelle(libelle);
    // Either the article exists already, or the caller only wanted to know; in the second case the
    // number may be 0.
    if (numero != 0 || AChercherSeulement)
        return numero;
    try {
        DonnerServiceGenreEtablissement(BaseXi()->ListeProxies())->Creer(libelle.EnChaine(), numero);
    } catch (...) {
        // Discards any number the service may have set before throwing, so that 0 means failure
        // for the caller.
        numero = 0;
        AEchecs.Noter(ALibelle);
    }
    return numero;
}

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticleVide(bool AChercherSeulement)
{
    TEchecsArticlesInitiaux echecs;
    // The kind without a label is handled like any other, through a null QString as its label.
    const uint32_t vide = TrouverOuCreer(QString(), AChercherSeulement, echecs);
    // The number is kept in the table, where the creation of the main establishment picks it up.
    // It is overwritten even with 0, so a failed or fruitless search leaves no outdated number.
    // The table is fetched again because TrouverOuCreer accepts its absence.
    if (auto* genres = BaseXi()->DonnerTable<TXiGenreEtablissement>())
        genres->FNumeroArticleVide = vide;
    echecs.Signaler();
}

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticlesExemples(uint32_t ANombreArticlesInitiaux)
{
    // The sample kinds are added only when the count given is 0; with one article or more, the
    // kinds are left as they are.
    if (ANombreArticlesInitiaux != 0)
        return;
    TEchecsArticlesInitiaux echecs;
    // The returned numbers are dropped, as no code here refers to the samples later. A failure on
    // one label is recorded and the loop goes on to the next, so a single report at the end covers
    // all three.
    for (const QString& libelle :
         {stockagereferentiel::GenreEtablissementCentreFormation, stockagereferentiel::GenreEtablissementUniversite,
          stockagereferentiel::GenreEtablissementLycee})
        (void)TrouverOuCreer(libelle, false, echecs);
    echecs.Signaler();
}

namespace {

// Called with a base through the pointer in EnregistrementEtablissement. The manager is created
// for that base and handed to it as a shared object.
void EnregistrerGestionnaireEtablissement(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiEtablissement>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxEtablissement>(ABaseXi)));
}

// Same arrangement for the table of kinds, so each of the two tables has its own manager in the
// base.
void EnregistrerGestionnaireGenreEtablissement(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiGenreEtablissement>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxGenreEtablissement>(ABaseXi)));
}

} // namespace

TypeEnregistrementNetXi EnregistrementEtablissement()
{
    // The table starts at version 7.0.0.0. Below 7.0.99 the raw record applies, then the 49-byte
    // one below 8.0.99, then the current class: a base at 8.0.20 fails the first bound and matches
    // the second. The bounds must stay in rising order.
    return {QStringLiteral("ETABLISSEMENT"),
            QStringLiteral("ETABLISSEMENT"),
            false,
            MetaClasseDe<TXiEtablissement>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetEtablissementAvant8_0_0>},
             {8, 0, 99, &FabriqueNetXi<TNetEtablissementAvant9_0_0>}},
            &FabriqueNetXi<TNetEtablissement>,
            &EnregistrerGestionnaireEtablissement};
}

TypeEnregistrementNetXi EnregistrementGenreEtablissement()
{
    // Kinds start at the same version as establishments but changed layout once only, so a base at
    // 8.0.20 already uses the current class here while its establishments still need an older one.
    return {QStringLiteral("GENREETABLISSEMENT"),
            QStringLiteral("GENREETABLISSEMENT"),
            false,
            MetaClasseDe<TXiGenreEtablissement>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetGenreEtablissementAvant8_0_0>}},
            &FabriqueNetXi<TNetGenreEtablissement>,
            &EnregistrerGestionnaireGenreEtablissement};
}

// The meta-classes of the classes of NetEtablissement.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetEtablissement, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetEtablissementAvant9_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetEtablissementAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetGenreEtablissement, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetGenreEtablissementAvant8_0_0, TNetXiOVTypeAncien)

} // namespace orv
