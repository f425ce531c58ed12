/*
 * Moves SMS templates and sent SMS between packed Net records and the in-memory table articles,
 * including records in two older layouts per kind. The layouts described first must agree with the
 * sizes registered for them, and the record classes then copy field by field, turning stored
 * idents into table numbers and back. Older readers fill in what their records lack, partly from
 * other tables of the base. The same records also feed named columns of an exported structure. The
 * registration functions at the end tie these classes to version ranges, and the template one also
 * installs the manager that creates an example template in a new base.
 */
#include "storage/messages/NetSMS.h"

#include "core/serialisation/NetException.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "platform/rtl/Format.h"
#include "storage/cours/TablesNet.h"
#include "storage/messages/Messages.h"
#include "storage/messages/RessourcesMessages.h"
#include "storage/messages/ServicesMessages.h"
#include "storage/messages/internal/OutilsMessages.h"
#include "storage/personnes/ConstructionStructure.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "values/types/DescripteurType.h"

#include <exception>

namespace orv {

using namespace detail;

// --- layouts -------------------------------------------------------------------------------------

namespace {

// Shared by the current and the Avant9_0_0 template layouts, which differ only in how the
// visibility field is described. Both descriptions of that field take four bytes, so the total
// stays 30 in either case.
template <class T>
TTypeInfo DescriptionSMSType(const char* ANom, const TTypeInfo* AVisibilite)
{
    // The fields are packed and a string counts for four bytes: four integers (16), two strings
    // (8), two bytes (2) and the visibility (4) make 30. Adding or resizing a field means changing
    // this total and the size given in EnregistrerDispositionsSMS.
    TTypeInfo ti = DecrireRecord(QString::fromLatin1(ANom), 30, {ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, _OrigineCreation, TypeInfoInteger()),
        ORV_CHAMP(T, _GenreDestinataire, TypeInfoInteger()), ORV_CHAMP(T, _Categorie, TypeInfoInteger()),
        ORV_CHAMP(T, Libelle, TypeInfoString()), ORV_CHAMP(T, Texte, TypeInfoString()),
        ORV_CHAMP(T, ProposeParDefaut, TypeInfoByte()), ORV_CHAMP(T, ProduitsUtilisateurs, TypeInfoByte()),
        ORV_CHAMP(T, _OptionsVisibilite, AVisibilite)});
    ti.Nom = QString::fromLatin1(ANom);
    return ti;
}

// The size is a parameter because the two layouts using it differ in the width of ProduitEnvoyeur:
// one byte now, four bytes in the Avant9_0_0 record.
template <class T>
TTypeInfo DescriptionSMSEnvoye(const char* ANom, int32_t ATaille, const TTypeInfo* AProduit)
{
    // Fifteen four-byte fields (60), two doubles (16), the product and the EstExtrait byte give 60
    // + 16 + 1 + 1 = 78. With a four-byte product the sum is 60 + 16 + 4 + 1 = 81. ATaille must be
    // the one that matches AProduit.
    TTypeInfo ti = DecrireRecord(QString::fromLatin1(ANom), ATaille, {ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, PNSMID, TypeInfoString()),
        ORV_CHAMP(T, DateEnvoi, TypeInfoDouble()), ORV_CHAMP(T, _GenreCible, TypeInfoInteger()),
        ORV_CHAMP(T, NomCible, TypeInfoString()), ORV_CHAMP(T, NomClasseCible, TypeInfoString()),
        ORV_CHAMP(T, IdentCible, TypeInfoCardinal()), ORV_CHAMP(T, _GenreDestinataire, TypeInfoInteger()),
        ORV_CHAMP(T, NomDestinataire, TypeInfoString()), ORV_CHAMP(T, TelDestinataire, TypeInfoString()),
        ORV_CHAMP(T, IdentDestinataire, TypeInfoCardinal()), ORV_CHAMP(T, LibelleSMSType, TypeInfoString()),
        ORV_CHAMP(T, IdentSMSType, TypeInfoCardinal()), ORV_CHAMP(T, Texte, TypeInfoString()),
        ORV_CHAMP(T, CodeStatut, TypeInfoInteger()), ORV_CHAMP(T, Erreur, TypeInfoString()),
        ORV_CHAMP(T, Cout, TypeInfoDouble()), ORV_CHAMP(T, ProduitEnvoyeur, AProduit),
        ORV_CHAMP(T, EstExtrait, TypeInfoByte())});
    ti.Nom = QString::fromLatin1(ANom);
    return ti;
}

} // namespace

const TTypeInfo* TypeNetSMSType::TypeInfo()
{
    // The description is built on the first call and kept for the life of the program, so the
    // returned pointer stays valid and callers must not free it.
    static const TTypeInfo ti = DescriptionSMSType<TypeNetSMSType>("TypeNetSMSType", TypeInfoCardinal());
    return &ti;
}

const TTypeInfo* TypeNetSMSTypeAvant9_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        DescriptionSMSType<TypeNetSMSTypeAvant9_0_0>("TypeNetSMSTypeAvant9_0_0", TypeInfoInteger());
    return &ti;
}

const TTypeInfo* TypeNetSMSTypeAvant8_0_0::TypeInfo()
{
    using T = TypeNetSMSTypeAvant8_0_0;
    // The strings lie inside this record as a length byte followed by a fixed area, so Chaine<20>
    // takes 21 bytes and Chaine<160> takes 161. The total is 4 + 4 + 4 + 21 + 161 + 1 = 195.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetSMSTypeAvant8_0_0, 195, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, GenreDestinataire, TypeInfoInteger()), ORV_CHAMP(T, Categorie, TypeInfoInteger()),
        ORV_CHAMP(T, Libelle, TypeInfoChaineCourteAnsi<20>()), ORV_CHAMP(T, Texte, TypeInfoChaineCourteAnsi<160>()),
        ORV_CHAMP(T, EstDefaut, TypeInfoByte()));
    return &ti;
}

const TTypeInfo* TypeNetSMSEnvoye::TypeInfo()
{
    static const TTypeInfo ti = DescriptionSMSEnvoye<TypeNetSMSEnvoye>("TypeNetSMSEnvoye", 78, TypeInfoByte());
    return &ti;
}

const TTypeInfo* TypeNetSMSEnvoyeAvant9_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        DescriptionSMSEnvoye<TypeNetSMSEnvoyeAvant9_0_0>("TypeNetSMSEnvoyeAvant9_0_0", 81, TypeInfoCardinal());
    return &ti;
}

const TTypeInfo* TypeNetSMSEnvoyeAvant8_0_0::TypeInfo()
{
    using T = TypeNetSMSEnvoyeAvant8_0_0;
    // Same inline strings as in the old template record: 15, 20, 100 and 160 characters take 16,
    // 21, 101 and 161 bytes, 299 in all. Five four-byte fields (20) and two doubles (16) bring the
    // record to 335.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetSMSEnvoyeAvant8_0_0, 335, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, PNSMID, TypeInfoChaineCourteAnsi<15>()), ORV_CHAMP(T, DateEnvoi, TypeInfoDouble()),
        ORV_CHAMP(T, GenreDestinataire, TypeInfoInteger()), ORV_CHAMP(T, IdentDestinataire, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentSMSType, TypeInfoCardinal()), ORV_CHAMP(T, Telephone, TypeInfoChaineCourteAnsi<20>()),
        ORV_CHAMP(T, CodeStatut, TypeInfoInteger()), ORV_CHAMP(T, Erreur, TypeInfoChaineCourteAnsi<100>()),
        ORV_CHAMP(T, Cout, TypeInfoDouble()), ORV_CHAMP(T, Texte, TypeInfoChaineCourteAnsi<160>()));
    return &ti;
}

// Repeats the sizes of the TypeInfo functions above, so a layout change has to be made in both
// places. Records with long strings are registered field by field, since their text is not held
// inside the record; the two Avant8_0_0 records have only fixed-size content and are registered as
// raw.
void EnregistrerDispositionsSMS()
{
    EnregistrerDispositionNet<TypeNetSMSType>(TypeEreDisposition::edChampParChamp, 30);
    EnregistrerDispositionNet<TypeNetSMSTypeAvant9_0_0>(TypeEreDisposition::edChampParChamp, 30);
    EnregistrerDispositionNet<TypeNetSMSTypeAvant8_0_0>(TypeEreDisposition::edBrute, 195);
    EnregistrerDispositionNet<TypeNetSMSEnvoye>(TypeEreDisposition::edChampParChamp, 78);
    EnregistrerDispositionNet<TypeNetSMSEnvoyeAvant9_0_0>(TypeEreDisposition::edChampParChamp, 81);
    EnregistrerDispositionNet<TypeNetSMSEnvoyeAvant8_0_0>(TypeEreDisposition::edBrute, 335);
}

// --- templates -----------------------------------------------------------------------------------

namespace {

// Copies the fields that mean the same in the current and the Avant9_0_0 record.
// _OptionsVisibilite is deliberately left out because its encoding differs between the two, so a
// caller has to set it itself after this call.
template <class TNet>
void LireSMSType(const TNet& N, TypeSMSType& X)
{
    X.Ident = N.Ident;
    X._OrigineCreation = N._OrigineCreation;
    X._GenreDestinataire = N._GenreDestinataire;
    X._Categorie = N._Categorie;
    X.Libelle = N.Libelle;
    X.Texte = N.Texte;
    X.ProposeParDefaut = N.ProposeParDefaut != 0;
    // The record keeps the product set in a single byte, which is the first byte of the in-memory
    // set; SerialiserArticle writes back that same byte.
    X.ProduitsUtilisateurs.Octets[0] = N.ProduitsUtilisateurs;
}

QString TexteOrigineSMSType(int32_t AOrigine)
{
    switch (AOrigine) {
    case int32_t(TypeOrigineCreationSMSType::OCSMST_Utilisateur):
        return LoadResString(StockageMessages_RS_OrigineUtilisateur);
    case int32_t(TypeOrigineCreationSMSType::OCSMST_Expl_EnsBonneRentree):
        return LoadResString(StockageMessages_RS_OrigineBonneRentree);
    // An origin with no text of its own gives an empty column value and does not stop the export.
    default:
        return QString();
    }
}

} // namespace

IPtr<IErreur> TNetSMSType::DeserialiserArticle(const TypeNetSMSType& N, TypeSMSType& X, TypeNetCommande)
{
    LireSMSType(N, X);
    // Current records already hold the visibility in the in-memory form, so the bits are taken
    // over unchanged.
    X._OptionsVisibilite = N._OptionsVisibilite;
    return {};
}

// Mirror of DeserialiserArticle: every field read there is written here, and a field added to one
// must be added to the other or it is lost on a save and reload. Booleans go out as 1 or 0, while
// reading accepts any non-zero byte as true.
IPtr<IErreur> TNetSMSType::SerialiserArticle(const TypeSMSType& X, TypeNetSMSType& N, uint32_t, TypeNetCommande)
{
    N.Ident = X.Ident;
    N._OrigineCreation = X._OrigineCreation;
    N._GenreDestinataire = X._GenreDestinataire;
    N._Categorie = X._Categorie;
    N.Libelle = X.Libelle;
    N.Texte = X.Texte;
    N.ProposeParDefaut = X.ProposeParDefaut ? 1 : 0;
    N.ProduitsUtilisateurs = X.ProduitsUtilisateurs.Octets[0];
    N._OptionsVisibilite = X._OptionsVisibilite;
    return {};
}

bool TNetSMSTypeOV::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // The column names declared here are the keys that GetValeursStructureNet looks up, so a
    // rename must be done in both. The widths of LIBELLE (20) and TEXTE (160) equal the capacities
    // of the strings in the Avant8_0_0 record.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_SMSTYPE"), QStringLiteral("ORV_SMSTYPE"));
    s.Chaine(QStringLiteral("ORIGINECREATION"), 255);
    s.Chaine(QStringLiteral("GENREDESTINATAIRE"), 255, true);
    s.Chaine(QStringLiteral("CATEGORIE"), 255, true);
    s.Chaine(QStringLiteral("LIBELLE"), 20, true);
    s.Chaine(QStringLiteral("TEXTE"), 160);
    s.Booleen(QStringLiteral("PROPOSEPARDEFAUT"));
    s.Chaine(QStringLiteral("OPTIONSVISIBILITE"), 255);
    s.Index(QStringLiteral("IX_ORV_SMSTYPE"), true, {"GENREDESTINATAIRE", "LIBELLE", "CATEGORIE"});
    return true;
}

// Fills one row of the structure from a record. Enumerations and the visibility set go out as
// readable text, not as their stored numbers. ProduitsUtilisateurs is not exported: no column is
// declared for it.
void TNetSMSTypeOV::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetSMSType& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("ORIGINECREATION"))->SetValeur(TexteOrigineSMSType(N._OrigineCreation));
    AChamps.GetChamp(QStringLiteral("GENREDESTINATAIRE"))->SetValeur(TexteGenreIndividuStructure(N._GenreDestinataire));
    AChamps.GetChamp(QStringLiteral("CATEGORIE"))->SetValeur(TexteCategorieStructure(N._Categorie));
    AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(N.Libelle);
    AChamps.GetChamp(QStringLiteral("TEXTE"))->SetValeur(N.Texte);
    AChamps.GetChamp(QStringLiteral("PROPOSEPARDEFAUT"))->SetValeur(N.ProposeParDefaut != 0);
    AChamps.GetChamp(QStringLiteral("OPTIONSVISIBILITE"))->SetValeur(TexteVisibiliteStructure(N._OptionsVisibilite));
}

IPtr<IErreur> TNetSMSTypeAvant9_0_0::DeserialiserArticle(const TypeNetSMSTypeAvant9_0_0& N, TypeSMSType& X,
                                                         TypeNetCommande)
{
    LireSMSType(N, X);
    // The integer of these records uses the earlier visibility encoding, so it is converted before
    // being stored; copying it as it stands would put old bits in a field read with the current
    // meaning.
    X._OptionsVisibilite = VisibiliteAvant9(N._OptionsVisibilite);
    return {};
}

// This record has no origin, product set or visibility, so the three are worked out from the
// label, the OV product constant and the recipient kind. Its kind and category also use older
// codes, which are converted before use.
IPtr<IErreur> TNetSMSTypeAvant8_0_0::DeserialiserArticle(const TypeNetSMSTypeAvant8_0_0& N, TypeSMSType& X,
                                                         TypeNetCommande)
{
    X.Ident = N.Ident;
    X.Libelle = N.Libelle.EnChaine();
    X.Texte = N.Texte.EnChaine();
    // The example of those bases is recognised by its translated label.
    const QString exemple = TGestionnaireArticlesInitiauxSMSType::LibelleExemple();
    // The non-empty test matters: without it, a missing translation would make a template with an
    // empty label pass for the example. The comparison is exact, so an example the user renamed,
    // or one created under another language's label, is read as a user template.
    X._OrigineCreation = int32_t(!exemple.isEmpty() && X.Libelle == exemple
                                     ? TypeOrigineCreationSMSType::OCSMST_Expl_EnsBonneRentree
                                     : TypeOrigineCreationSMSType::OCSMST_Utilisateur);
    // The converted kind is kept because it serves twice: as the stored recipient kind and,
    // further down, as the source of the default visibility.
    const TypeGenreIndividuMessage genre = GenreIndividuAvant8(N.GenreDestinataire);
    X._GenreDestinataire = int32_t(genre);
    X._Categorie = int32_t(CategorieAvant8(N.Categorie));
    X.ProposeParDefaut = N.EstDefaut != 0;
    X.ProduitsUtilisateurs.Octets[0] = ProduitsOV();
    X._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(VisibiliteDuGenre(genre));
    return {};
}

// --- sent SMS ------------------------------------------------------------------------------------

namespace {

// Copies what the current and the Avant9_0_0 sent records share. It does not touch
// NumeroDestinataire, NumeroCible or NumeroSMSType, since these come from idents that need a
// lookup in the base; both callers resolve them separately.
template <class TNet>
void LireSMSEnvoye(const TNet& N, TypeSMSEnvoye& X)
{
    X.Ident = N.Ident;
    X.PNSMID = N.PNSMID;
    X.DateEnvoi = N.DateEnvoi;
    X._GenreCible = N._GenreCible;
    X.NomCible = N.NomCible;
    X.NomClasseCible = N.NomClasseCible;
    X._GenreDestinataire = N._GenreDestinataire;
    X.NomDestinataire = N.NomDestinataire;
    X.TelDestinataire = N.TelDestinataire;
    X.LibelleSMSType = N.LibelleSMSType;
    X.Texte = N.Texte;
    X.CodeStatut = N.CodeStatut;
    X.Erreur = N.Erreur;
    X.Cout = N.Cout;
    // Reduces the one-byte and the four-byte product to the same low byte before the cast. A
    // stored 0x00000102, for example, would give 2.
    X.ProduitEnvoyeur = static_cast<TypeProduitMessage>(uint8_t(uint32_t(N.ProduitEnvoyeur) & 0xFFu));
    X.EstExtrait = N.EstExtrait != 0;
}

} // namespace

IPtr<IErreur> TNetSMSEnvoye::DeserialiserArticle(const TypeNetSMSEnvoye& N, TypeSMSEnvoye& X,
                                                 TypeNetCommande)
{
    // The step that resolves people depends on the base, and TNetSMSEnvoyeOV supplies it. Its
    // error object is then handed on to the template lookup, so one result covers both.
    IPtr<IErreur> erreur = DeserialiserDestinataireEtCible(N, X);
    LireSMSEnvoye(N, X);
    // The record refers to its template by ident, the in-memory article by number. The template
    // table therefore has to be in place before sent SMS are read.
    X.NumeroSMSType = IdentEnNumero(TableDeBase<TXiSMSType>(BaseXi()), N.IdentSMSType, false, erreur);
    return erreur;
}

// Reverse of DeserialiserArticle, turning the recipient, target and template numbers into idents.
// Names, phone number and template label are saved as text alongside the idents, so a sent SMS
// keeps them even when the person or template changes later.
IPtr<IErreur> TNetSMSEnvoye::SerialiserArticle(const TypeSMSEnvoye& X, TypeNetSMSEnvoye& N, uint32_t,
                                               TypeNetCommande)
{
    IPtr<IErreur> erreur = SerialiserDestinataireEtCible(X, N);
    N.Ident = X.Ident;
    N.PNSMID = X.PNSMID;
    N.DateEnvoi = X.DateEnvoi;
    N._GenreCible = X._GenreCible;
    N.NomCible = X.NomCible;
    N.NomClasseCible = X.NomClasseCible;
    N._GenreDestinataire = X._GenreDestinataire;
    N.NomDestinataire = X.NomDestinataire;
    N.TelDestinataire = X.TelDestinataire;
    N.LibelleSMSType = X.LibelleSMSType;
    N.IdentSMSType = NumeroEnIdent(TableDeBase<TXiSMSType>(BaseXi()), X.NumeroSMSType, false, erreur);
    N.Texte = X.Texte;
    N.CodeStatut = X.CodeStatut;
    N.Erreur = X.Erreur;
    N.Cout = X.Cout;
    N.ProduitEnvoyeur = uint8_t(X.ProduitEnvoyeur);
    N.EstExtrait = X.EstExtrait ? 1 : 0;
    return erreur;
}

// The kind decides which table an ident belongs to, so the same ident value can mean different
// people under two kinds. Recipient and target are resolved independently, for instance when a
// message about a student goes to someone else.
IPtr<IErreur> TNetSMSEnvoyeOV::DeserialiserDestinataireEtCible(const TypeNetSMSEnvoye& N, TypeSMSEnvoye& X)
{
    IPtr<IErreur> erreur;
    TXiClientServeur_* destinataires = TableDuGenreIndividu(BaseXi(), N._GenreDestinataire);
    // A kind without a table leaves the number at 0, meaning no linked person; the copied name and
    // phone still describe the recipient.
    X.NumeroDestinataire = destinataires ? IdentEnNumero(destinataires, N.IdentDestinataire, false, erreur) : 0;
    TXiClientServeur_* cibles = TableDuGenreIndividu(BaseXi(), N._GenreCible);
    X.NumeroCible = cibles ? IdentEnNumero(cibles, N.IdentCible, false, erreur) : 0;
    return erreur;
}

IPtr<IErreur> TNetSMSEnvoyeOV::SerialiserDestinataireEtCible(const TypeSMSEnvoye& X, TypeNetSMSEnvoye& N)
{
    IPtr<IErreur> erreur;
    TXiClientServeur_* destinataires = TableDuGenreIndividu(BaseXi(), X._GenreDestinataire);
    // Same rule as on reading: no table for the kind gives ident 0. The kind is taken from X here
    // because N has not been filled yet when SerialiserArticle calls this method.
    N.IdentDestinataire = destinataires ? NumeroEnIdent(destinataires, X.NumeroDestinataire, false, erreur) : 0;
    TXiClientServeur_* cibles = TableDuGenreIndividu(BaseXi(), X._GenreCible);
    N.IdentCible = cibles ? NumeroEnIdent(cibles, X.NumeroCible, false, erreur) : 0;
    return erreur;
}

bool TNetSMSEnvoyeOV::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // As for templates, these names must stay in step with GetValeursStructureNet. PNSMID (15),
    // TELDESTINATAIRE (20), TEXTE (160) and ERREUR (100) have the capacities of the matching
    // strings in the Avant8_0_0 record.
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_SMSENVOYE"), QStringLiteral("ORV_SMSENVOYE"));
    s.Chaine(QStringLiteral("PNSMID"), 15, true);
    s.Date(QStringLiteral("DATEENVOI"));
    s.Chaine(QStringLiteral("GENRECIBLE"), 50);
    s.Chaine(QStringLiteral("NOMCIBLE"), 30);
    s.Chaine(QStringLiteral("NOMCLASSECIBLE"), 73);
    s.Reference(QStringLiteral("IDENTCIBLE"), false);
    s.Chaine(QStringLiteral("GENREDESTINATAIRE"), 50);
    s.Chaine(QStringLiteral("NOMDESTINATAIRE"), 30);
    s.Chaine(QStringLiteral("TELDESTINATAIRE"), 20);
    s.Reference(QStringLiteral("IDENTDESTINATAIRE"), true);
    s.Chaine(QStringLiteral("LIBELLESMSTYPE"), 20);
    s.Reference(QStringLiteral("IDENTSMSTYPE"), true, QStringLiteral("FK_SMSSMSType"), QStringLiteral("TXiSMSTypeOV"));
    s.Chaine(QStringLiteral("TEXTE"), 160);
    s.Integer(QStringLiteral("CODESTATUT"));
    s.Chaine(QStringLiteral("ERREUR"), 100);
    s.Double(QStringLiteral("COUT"));
    s.Booleen(QStringLiteral("ESTEXTRAIT"));
    s.Index(QStringLiteral("IX_ORV_SMSENVOYE"), true, {"PNSMID"});
    return true;
}

// Exports the names stored in the record and does not look them up again, so the row shows what
// was saved with the message. The two kinds are turned into text, and ProduitEnvoyeur is left out
// as it has no column.
void TNetSMSEnvoyeOV::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetSMSEnvoye& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("PNSMID"))->SetValeur(N.PNSMID);
    AChamps.GetChamp(QStringLiteral("DATEENVOI"))->SetValeur(N.DateEnvoi);
    AChamps.GetChamp(QStringLiteral("GENRECIBLE"))->SetValeur(TexteGenreIndividuStructure(N._GenreCible));
    AChamps.GetChamp(QStringLiteral("NOMCIBLE"))->SetValeur(N.NomCible);
    AChamps.GetChamp(QStringLiteral("NOMCLASSECIBLE"))->SetValeur(N.NomClasseCible);
    AChamps.GetChamp(QStringLiteral("IDENTCIBLE"))->SetValeur(N.IdentCible);
    AChamps.GetChamp(QStringLiteral("GENREDESTINATAIRE"))->SetValeur(TexteGenreIndividuStructure(N._GenreDestinataire));
    AChamps.GetChamp(QStringLiteral("NOMDESTINATAIRE"))->SetValeur(N.NomDestinataire);
    AChamps.GetChamp(QStringLiteral("TELDESTINATAIRE"))->SetValeur(N.TelDestinataire);
    AChamps.GetChamp(QStringLiteral("IDENTDESTINATAIRE"))->SetValeur(N.IdentDestinataire);
    AChamps.GetChamp(QStringLiteral("LIBELLESMSTYPE"))->SetValeur(N.LibelleSMSType);
    AChamps.GetChamp(QStringLiteral("IDENTSMSTYPE"))->SetValeur(N.IdentSMSType);
    AChamps.GetChamp(QStringLiteral("TEXTE"))->SetValeur(N.Texte);
    AChamps.GetChamp(QStringLiteral("CODESTATUT"))->SetValeur(N.CodeStatut);
    AChamps.GetChamp(QStringLiteral("ERREUR"))->SetValeur(N.Erreur);
    AChamps.GetChamp(QStringLiteral("COUT"))->SetValeur(N.Cout);
    AChamps.GetChamp(QStringLiteral("ESTEXTRAIT"))->SetValeur(N.EstExtrait != 0);
}

IPtr<IErreur> TNetSMSEnvoyeAvant9_0_0::DeserialiserArticle(const TypeNetSMSEnvoyeAvant9_0_0& N, TypeSMSEnvoye& X,
                                                           TypeNetCommande)
{
    // The current hook takes a TypeNetSMSEnvoye, which this record is not, so the same two lookups
    // are repeated here. A change in how people are resolved has to be carried over to both
    // places.
    IPtr<IErreur> erreur;
    TXiClientServeur_* destinataires = TableDuGenreIndividu(BaseXi(), N._GenreDestinataire);
    X.NumeroDestinataire = destinataires ? IdentEnNumero(destinataires, N.IdentDestinataire, false, erreur) : 0;
    TXiClientServeur_* cibles = TableDuGenreIndividu(BaseXi(), N._GenreCible);
    X.NumeroCible = cibles ? IdentEnNumero(cibles, N.IdentCible, false, erreur) : 0;
    LireSMSEnvoye(N, X);
    X.NumeroSMSType = IdentEnNumero(TableDeBase<TXiSMSType>(BaseXi()), N.IdentSMSType, false, erreur);
    return erreur;
}

// This record stores one person and no names, so the missing fields are rebuilt from the base
// while reading. Order matters: the recipient's number gives the name, the name and number are
// then copied to the target, and the template number gives the label.
IPtr<IErreur> TNetSMSEnvoyeAvant8_0_0::DeserialiserArticle(const TypeNetSMSEnvoyeAvant8_0_0& N, TypeSMSEnvoye& X,
                                                           TypeNetCommande)
{
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.DateEnvoi = N.DateEnvoi;
    X.CodeStatut = N.CodeStatut;
    X.Cout = N.Cout;
    X.PNSMID = N.PNSMID.EnChaine();
    X.TelDestinataire = N.Telephone.EnChaine();
    X.Erreur = N.Erreur.EnChaine();
    X.Texte = N.Texte.EnChaine();
    const TypeGenreIndividuMessage genre = GenreIndividuAvant8(N.GenreDestinataire);
    X._GenreDestinataire = int32_t(genre);
    X.NumeroDestinataire =
        IdentEnNumero(TableDuGenreIndividu(BaseXi(), int32_t(genre)), N.IdentDestinataire, false, erreur);
    // Emptied first so that nothing already in X survives when the lookups below are skipped: a
    // base of another class, an unresolved recipient or an absent query object.
    X.NomDestinataire.clear();
    X.NomClasseCible.clear();
    auto* baseOV = dynamic_cast<TBaseXiOV*>(BaseXi());
    if (baseOV && X.NumeroDestinataire != 0) {
        // Students have their own query object, which also gives the class text; other kinds go
        // through the resource queries and keep an empty class name. The names are those the base
        // holds at reading time, since the record has none.
        if (genre == TypeGenreIndividuMessage::GIM_Etudiant) {
            if (baseOV->RequetesVisuEleve()) {
                X.NomDestinataire = baseOV->RequetesVisuEleve()->StrNom(X.NumeroDestinataire);
                X.NomClasseCible = baseOV->RequetesVisuEleve()->StrDiplomesEleveNumero(X.NumeroDestinataire, false);
            }
        } else if (baseOV->RequetesVisuRessources()) {
            X.NomDestinataire = baseOV->RequetesVisuRessources()->StrNomRessource(X.NumeroDestinataire);
        }
    }
    // With a single person in the record, target and recipient are the same. These copies must
    // stay after the name lookup, or NomCible would be taken while still empty.
    X._GenreCible = X._GenreDestinataire;
    X.NomCible = X.NomDestinataire;
    X.NumeroCible = X.NumeroDestinataire;
    auto* modeles = TableDeBase<TXiSMSType>(BaseXi());
    X.NumeroSMSType = IdentEnNumero(modeles, N.IdentSMSType, false, erreur);
    TypeSMSType modele;
    // The label is read from the template itself. With no template table, a number of 0 or a
    // template that cannot be fetched, it is left empty and the message is still loaded.
    X.LibelleSMSType =
        modeles && X.NumeroSMSType != 0 && modeles->TryGet(X.NumeroSMSType, modele) ? modele.Libelle : QString();
    // The record has no field for either value, so both are fixed here for every message in this
    // layout.
    X.ProduitEnvoyeur = TypeProduitMessage::PSX_OV;
    X.EstExtrait = true;
    return erreur;
}

// --- the example template ------------------------------------------------------------------------

QString TGestionnaireArticlesInitiauxSMSType::LibelleExemple()
{
    return TexteTraduit(u"SupSMSTypeExemple", "Bonne rentrée");
}

QString TGestionnaireArticlesInitiauxSMSType::TexteExemple()
{
    // Builds a tag between guillemets, a line break, then the sentence. With the default texts the
    // result is «CivNomProf» on the first line and the greeting on the second. The tag name is
    // translated too, so it follows the language in use.
    return QStringLiteral("«") + TexteTraduit(u"RubriqueCourrierOV_BaliseCivNomProf", "CivNomProf") +
           QStringLiteral("»\r\n") +
           TexteTraduit(u"SupSMSTypeExempleTexte", "Toute l'équipe vous souhaite une bonne rentrée.");
}

void TGestionnaireArticlesInitiauxSMSType::GererArticlesExemples(uint32_t)
{
    auto* table = TableDeBase<TXiSMSType>(BaseXi());
    // The example is created only in a new base whose template table exists and is empty. A user
    // who deletes every template from an existing base therefore does not see it come back.
    if (!FNouvelleBase || !table || table->NombreArticles() != 0)
        return;
    const QString libelle = LibelleExemple();
    try {
        uint32_t numero = 0;
        // Creation goes through the service of the base, not straight into the table. The template
        // is for teachers, in the Divers category, with an empty visibility set; the number
        // returned in numero is not needed afterwards.
        DonnerServiceSMSTypeOV(BaseXi()->ListeProxies())
            ->Creer(TypeOrigineCreationSMSType::OCSMST_Expl_EnsBonneRentree, TypeGenreIndividuMessage::GIM_Enseignant,
                    TypeCategorieMessage::CM_Divers, libelle, TexteExemple(), TypeOptionsVisibiliteMessage{}, numero);
    } catch (...) {
        // Whatever was thrown becomes an EExceptionNet. The inner message joins the template's
        // label to the original error text, and the outer one wraps it, so the caller sees which
        // template failed and why.
        throw EExceptionNet(Format(
            stockagemessages::MsgModelesNonCrees,
            {Format(stockagemessages::MsgModeleNonCree,
                    {libelle, base::MessageDeException(std::current_exception())})}));
    }
}

namespace {

// Runs as the ApresInstanciation callback set in EnregistrementSMSType. The new-base flag is
// worked out once here and given to the manager, which tests it later in GererArticlesExemples.
void EnregistrerGestionnaireSMSType(TNetBaseMonoFichier& ANetBase, TNetXi*)
{
    TBaseXi* baseXi = ANetBase.BaseXi();
    if (!baseXi)
        return;
    // A new base has no version read.
    const TypeVersion lue = ANetBase.GetVersionLue();
    const bool nouvelle = lue.NoVersion == 0 && lue.NoSousVersion == 0 && lue.NoRelease == 0 && lue.NoSousRelease == 0;
    baseXi->AjouterGestionnaireArticlesInitiaux(MetaClasseDe<TXiSMSTypeOV>(),
                                                CreerPartage<TGestionnaireArticlesInitiauxSMSType>(baseXi, nouvelle));
}

} // namespace

TypeEnregistrementNetXi EnregistrementSMSType()
{
    // The rows pair major version 7 with the Avant8_0_0 reader and 8 with the Avant9_0_0 reader,
    // both for minor versions 0 to 99; the factory after them makes the current class. A new
    // layout needs its own row here, along with its TypeInfo and its registered size.
    TypeEnregistrementNetXi e{
        QStringLiteral("SMSTYPE"),
        QString(),
        true,
        MetaClasseDe<TXiSMSTypeOV>(),
        {7, 0, 0, 0},
        {{7, 0, 99, &FabriqueNetXi<TNetSMSTypeAvant8_0_0>}, {8, 0, 99, &FabriqueNetXi<TNetSMSTypeAvant9_0_0>}},
        &FabriqueNetXi<TNetSMSTypeOV>,
        nullptr};
    e.ApresInstanciation = &EnregistrerGestionnaireSMSType;
    return e;
}

TypeEnregistrementNetXi EnregistrementSMSEnvoye()
{
    // Follows the same version split as the templates, so the two must move together when a layout
    // changes. No callback is attached, because sent SMS have no initial articles to create.
    return {QStringLiteral("SMSENVOYE"),
            QString(),
            true,
            MetaClasseDe<TXiSMSEnvoyeOV>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetSMSEnvoyeAvant8_0_0>}, {8, 0, 99, &FabriqueNetXi<TNetSMSEnvoyeAvant9_0_0>}},
            &FabriqueNetXi<TNetSMSEnvoyeOV>,
            nullptr};
}

// The meta-classes of the classes of NetSMS.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetSMSType, TNetXiCommunProduitsType)
ORV_META_CLASSE_DEFINIE(TNetSMSTypeOV, TNetSMSType)
ORV_META_CLASSE_DEFINIE(TNetSMSTypeAvant9_0_0, TNetXiCommunProduitsTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetSMSTypeAvant8_0_0, TNetXiCommunProduitsTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetSMSEnvoye, TNetXiCommunProduitsType)
ORV_META_CLASSE_DEFINIE(TNetSMSEnvoyeOV, TNetSMSEnvoye)
ORV_META_CLASSE_DEFINIE(TNetSMSEnvoyeAvant9_0_0, TNetXiCommunProduitsTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetSMSEnvoyeAvant8_0_0, TNetXiCommunProduitsTypeAncien)

} // namespace orv
