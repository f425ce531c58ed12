/*
 * Converts letter templates and sent letters between their stored records and the articles of the
 * base, for the current format and two older ones. Each record type has a TypeInfo describing its
 * fields, and EnregistrerDispositionsLettres registers the layouts with their sizes. The reader
 * classes turn a record into an article, replacing stored idents by table numbers; the current
 * classes also have the way back. The two Enregistrement functions tie each table to its readers
 * by version, and the template table also gets a handler that creates the predefined letters from
 * files in a configurable folder.
 */
#include "storage/messages/NetLettres.h"

#include "core/serialisation/FluxSerialisable.h"
#include "core/serialisation/NetException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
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

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace orv {

using namespace detail;

// --- layouts -------------------------------------------------------------------------------------

namespace {

// Shared by the current template record and the one before 9.0, whose fields have the same names
// and order. The caller passes the description of _OptionsVisibilite, the field whose type
// differs: unsigned now, signed before.
template <class T, class TVisibilite>
TTypeInfo DescriptionLettreType(const char* ANom, const TTypeInfo* AVisibilite)
{
    // The size is that of the packed record, and the sum fits when a string counts as 4 bytes: ten
    // 4-byte fields make 40, the date adds 8 and the three byte fields 3, so 51. Adding or
    // widening a field changes this number and the one given at registration.
    TTypeInfo ti = DecrireRecord(QString::fromLatin1(ANom), 51, {ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, _OrigineCreation, TypeInfoInteger()),
        ORV_CHAMP(T, Libelle, TypeInfoString()), ORV_CHAMP(T, _Categorie, TypeInfoInteger()),
        ORV_CHAMP(T, IdentLettreTypeSuivante, TypeInfoCardinal()), ORV_CHAMP(T, DelaiLettreTypeSuivante, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentFichierExterne, TypeInfoCardinal()), ORV_CHAMP(T, DateCreation, TypeInfoDouble()),
        ORV_CHAMP(T, _GenreDestinataire, TypeInfoInteger()), ORV_CHAMP(T, _GenreCible, TypeInfoInteger()),
        ORV_CHAMP(T, ProposeeParDefaut, TypeInfoByte()), ORV_CHAMP(T, ProduitsUtilisateurs, TypeInfoByte()),
        ORV_CHAMP(T, _OptionsVisibilite, AVisibilite), ORV_CHAMP(T, FichierPresent, TypeInfoByte())});
    ti.Nom = QString::fromLatin1(ANom);
    return ti;
}

// Same scheme for sent letters, where ProduitEnvoyeur is the field that differs, so the size comes
// from the caller too. Twelve 4-byte fields and an 8-byte date make 56; a one-byte product gives
// 57, a 4-byte one gives 60.
template <class T>
TTypeInfo DescriptionLettreEnvoyee(const char* ANom, int32_t ATaille, const TTypeInfo* AProduit)
{
    TTypeInfo ti = DecrireRecord(QString::fromLatin1(ANom), ATaille, {ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, _GenreDestinataire, TypeInfoInteger()),
        ORV_CHAMP(T, NomDestinataire, TypeInfoString()), ORV_CHAMP(T, IdentDestinataire, TypeInfoCardinal()),
        ORV_CHAMP(T, _GenreCible, TypeInfoInteger()), ORV_CHAMP(T, NomCible, TypeInfoString()),
        ORV_CHAMP(T, NomClasseCible, TypeInfoString()), ORV_CHAMP(T, IdentCible, TypeInfoCardinal()),
        ORV_CHAMP(T, _Categorie, TypeInfoInteger()), ORV_CHAMP(T, DateEnvoi, TypeInfoDouble()),
        ORV_CHAMP(T, IdentFichierExterne, TypeInfoCardinal()), ORV_CHAMP(T, LibelleLettreType, TypeInfoString()),
        ORV_CHAMP(T, IdentLettreType, TypeInfoCardinal()), ORV_CHAMP(T, ProduitEnvoyeur, AProduit)});
    ti.Nom = QString::fromLatin1(ANom);
    return ti;
}

} // namespace

const TTypeInfo* TypeNetLettreType::TypeInfo()
{
    // Built on the first call and then kept, so callers get the same address for the rest of the
    // process.
    static const TTypeInfo ti =
        DescriptionLettreType<TypeNetLettreType, uint32_t>("TypeNetLettreType", TypeInfoCardinal());
    return &ti;
}

const TTypeInfo* TypeNetLettreTypeAvant9_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        DescriptionLettreType<TypeNetLettreTypeAvant9_0_0, int32_t>("TypeNetLettreTypeAvant9_0_0", TypeInfoInteger());
    return &ti;
}

const TTypeInfo* TypeNetLettreTypeAvant8_0_0::TypeInfo()
{
    using T = TypeNetLettreTypeAvant8_0_0;
    // The label is an ANSI short string of 40 characters, stored with its length byte, hence 41
    // bytes: 4 + 41 + 4 + 4 + 4 + 8 + 1 + 1 = 67.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetLettreTypeAvant8_0_0, 67, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, Libelle, TypeInfoChaineCourteAnsi<40>()), ORV_CHAMP(T, Categorie, TypeInfoInteger()),
        ORV_CHAMP(T, Destinataire, TypeInfoInteger()), ORV_CHAMP(T, IdentFichierExterne, TypeInfoCardinal()),
        ORV_CHAMP(T, DateCreation, TypeInfoDouble()), ORV_CHAMP(T, EstModifiable, TypeInfoByte()),
        ORV_CHAMP(T, EstDefaut, TypeInfoByte()));
    return &ti;
}

const TTypeInfo* TypeNetLettreEnvoyee::TypeInfo()
{
    static const TTypeInfo ti =
        DescriptionLettreEnvoyee<TypeNetLettreEnvoyee>("TypeNetLettreEnvoyee", 57, TypeInfoByte());
    return &ti;
}

const TTypeInfo* TypeNetLettreEnvoyeeAvant9_0_0::TypeInfo()
{
    static const TTypeInfo ti =
        DescriptionLettreEnvoyee<TypeNetLettreEnvoyeeAvant9_0_0>("TypeNetLettreEnvoyeeAvant9_0_0", 60, TypeInfoCardinal());
    return &ti;
}

const TTypeInfo* TypeNetLettreEnvoyeeAvant8_0_0::TypeInfo()
{
    using T = TypeNetLettreEnvoyeeAvant8_0_0;
    // 4 + 4 + 4 + 8 + 51 + 4 + 4 = 79, the 50-character comment taking one more byte for its
    // length. There is one person per letter and no name, label or category, so the reader has to
    // find those elsewhere.
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetLettreEnvoyeeAvant8_0_0, 79, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, GenreDestinataire, TypeInfoInteger()), ORV_CHAMP(T, IdentRessource, TypeInfoCardinal()),
        ORV_CHAMP(T, Date, TypeInfoDouble()), ORV_CHAMP(T, Commentaire, TypeInfoChaineCourteAnsi<50>()),
        ORV_CHAMP(T, IdentFichierExterne, TypeInfoCardinal()), ORV_CHAMP(T, IdentLettreType, TypeInfoCardinal()));
    return &ti;
}

// The sizes repeat those of the TypeInfo functions and must change together with them.
void EnregistrerDispositionsLettres()
{
    // Records that hold strings are laid out field by field, as a string has no fixed length in
    // the stream.
    EnregistrerDispositionNet<TypeNetLettreType>(TypeEreDisposition::edChampParChamp, 51);
    EnregistrerDispositionNet<TypeNetLettreTypeAvant9_0_0>(TypeEreDisposition::edChampParChamp, 51);
    // The records before 8.0 have fixed-length texts and no string field, so they can be taken as
    // one block of bytes.
    EnregistrerDispositionNet<TypeNetLettreTypeAvant8_0_0>(TypeEreDisposition::edBrute, 67);
    EnregistrerDispositionNet<TypeNetLettreEnvoyee>(TypeEreDisposition::edChampParChamp, 57);
    EnregistrerDispositionNet<TypeNetLettreEnvoyeeAvant9_0_0>(TypeEreDisposition::edChampParChamp, 60);
    EnregistrerDispositionNet<TypeNetLettreEnvoyeeAvant8_0_0>(TypeEreDisposition::edBrute, 79);
}

// --- templates -----------------------------------------------------------------------------------

namespace {

// Copies the fields that mean the same in the current record and in the one before 9.0.
// _OptionsVisibilite and the external file are left to the caller: the first is encoded
// differently, the second needs a table lookup that can give an error.
template <class TNet>
void LireLettreType(const TNet& N, TypeLettreType& X)
{
    X.Ident = N.Ident;
    X._OrigineCreation = N._OrigineCreation;
    X.Libelle = N.Libelle;
    X._Categorie = N._Categorie;
    // The next template stays an ident in the article; unlike the external file it isn't turned
    // into a table number, so code that follows the chain has to do that lookup.
    X.IdentLettreTypeSuivante = N.IdentLettreTypeSuivante;
    X.DelaiLettreTypeSuivante = N.DelaiLettreTypeSuivante;
    X.DateCreation = N.DateCreation;
    X._GenreDestinataire = N._GenreDestinataire;
    X._GenreCible = N._GenreCible;
    // The stored byte may hold any nonzero value for true; writing it back gives 1.
    X.ProposeeParDefaut = N.ProposeeParDefaut != 0;
    // The set of products travels as its first byte alone, in both directions.
    X.ProduitsUtilisateurs.Octets[0] = N.ProduitsUtilisateurs;
    X.FichierPresent = N.FichierPresent != 0;
    X.EstExtrait = true;
}

} // namespace

// Fills the whole article even when the file lookup reports an error, and returns that error at
// the end.
IPtr<IErreur> TNetLettreType::DeserialiserArticle(const TypeNetLettreType& N, TypeLettreType& X,
                                                  TypeNetCommande)
{
    IPtr<IErreur> erreur;
    LireLettreType(N, X);
    X._OptionsVisibilite = N._OptionsVisibilite;
    // The stored ident is replaced by the number the file has in this base. The true marks the
    // reference as required, as opposed to the false used for the template of a sent letter.
    X.NumeroFichierExterne =
        IdentEnNumero(TableDeBase<TXiFichierExterne>(BaseXi()), N.IdentFichierExterne, true, erreur);
    return erreur;
}

// Mirror of DeserialiserArticle: a field added to one must be added to the other, or it is lost on
// the next write and read.
IPtr<IErreur> TNetLettreType::SerialiserArticle(const TypeLettreType& X, TypeNetLettreType& N, uint32_t,
                                                TypeNetCommande)
{
    IPtr<IErreur> erreur;
    N.Ident = X.Ident;
    N._OrigineCreation = X._OrigineCreation;
    N.Libelle = X.Libelle;
    N._Categorie = X._Categorie;
    N.IdentLettreTypeSuivante = X.IdentLettreTypeSuivante;
    N.DelaiLettreTypeSuivante = X.DelaiLettreTypeSuivante;
    // Numbers belong to the base in memory, so the ident is what goes into the record.
    N.IdentFichierExterne =
        NumeroEnIdent(TableDeBase<TXiFichierExterne>(BaseXi()), X.NumeroFichierExterne, true, erreur);
    N.DateCreation = X.DateCreation;
    N._GenreDestinataire = X._GenreDestinataire;
    N._GenreCible = X._GenreCible;
    N.ProposeeParDefaut = X.ProposeeParDefaut ? 1 : 0;
    N.ProduitsUtilisateurs = X.ProduitsUtilisateurs.Octets[0];
    N._OptionsVisibilite = X._OptionsVisibilite;
    N.FichierPresent = X.FichierPresent ? 1 : 0;
    return erreur;
}

namespace {

// Several origins share one text: the two password letters have the same one, and so do the two
// absence statements. The text therefore can't be turned back into an origin.
// GererArticlesPreExistants also passes it to the creation of the predefined letters.
QString TexteOrigineLettreType(int32_t AOrigine)
{
    switch (AOrigine) {
    case int32_t(TypeOrigineCreationLettreType::OCLT_Utilisateur):
        return LoadResString(StockageMessages_RS_OrigineUtilisateur);
    case int32_t(TypeOrigineCreationLettreType::OCLT_Pre_EnsMotDePasse):
    case int32_t(TypeOrigineCreationLettreType::OCLT_Pre_EtuMotDePasse):
        return LoadResString(StockageMessages_RS_OrigineMotDePasse);
    case int32_t(TypeOrigineCreationLettreType::OCLT_Pre_EtuReleveAbs):
    case int32_t(TypeOrigineCreationLettreType::OCLT_Pre_ParReleveAbs):
        return LoadResString(StockageMessages_RS_OrigineReleveAbsences);
    default:
        // An unknown code, for instance from a newer base, gives an empty text rather than an
        // error.
        return QString();
    }
}

} // namespace

// Declares the columns under which templates are described. GetValeursStructureNet looks columns
// up by these same names, so a renamed or added column has to be changed in both methods.
bool TNetLettreTypeOV::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_LETTRETYPE"), QStringLiteral("ORV_LETTRETYPE"));
    // Coded values such as the origin, category and genres are text columns, because
    // GetValeursStructureNet gives their wording and not the number.
    s.Chaine(QStringLiteral("ORIGINECREATION"), 255);
    s.Chaine(QStringLiteral("LIBELLE"), 40, true);
    s.Chaine(QStringLiteral("CATEGORIE"), 255);
    s.Cardinal(QStringLiteral("IDENTLETTRETYPESUIVANTE"));
    s.Cardinal(QStringLiteral("DELAILETTRETYPESUIVANTE"));
    s.Reference(QStringLiteral("IDENTFICHIEREXTERNE"), true, QStringLiteral("FK_LETTRETYPEFICHIEREXTERNE"),
                QStringLiteral("TXiFichierExterne"));
    s.Date(QStringLiteral("DATECREATION"));
    s.Chaine(QStringLiteral("GENREDESTINATAIRE"), 255, true);
    s.Chaine(QStringLiteral("GENRECIBLE"), 255);
    s.Booleen(QStringLiteral("PROPOSEEPARDEFAUT"));
    s.Chaine(QStringLiteral("OPTIONSVISIBILITE"), 255);
    s.Booleen(QStringLiteral("FICHIERPRESENT"));
    // The label alone doesn't identify a template: the student and parent absence statements share
    // their text and differ by recipient genre.
    s.Index(QStringLiteral("IX_ORV_LETTRETYPE"), true, {"LIBELLE", "GENREDESTINATAIRE"});
    return true;
}

// Works from the stored record, not the article, so references come out as idents.
// ProduitsUtilisateurs has no column here.
void TNetLettreTypeOV::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLettreType& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("ORIGINECREATION"))->SetValeur(TexteOrigineLettreType(N._OrigineCreation));
    AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(N.Libelle);
    AChamps.GetChamp(QStringLiteral("CATEGORIE"))->SetValeur(TexteCategorieStructure(N._Categorie));
    AChamps.GetChamp(QStringLiteral("IDENTLETTRETYPESUIVANTE"))->SetValeur(N.IdentLettreTypeSuivante);
    AChamps.GetChamp(QStringLiteral("DELAILETTRETYPESUIVANTE"))->SetValeur(N.DelaiLettreTypeSuivante);
    AChamps.GetChamp(QStringLiteral("IDENTFICHIEREXTERNE"))->SetValeur(N.IdentFichierExterne);
    AChamps.GetChamp(QStringLiteral("DATECREATION"))->SetValeur(N.DateCreation);
    AChamps.GetChamp(QStringLiteral("GENREDESTINATAIRE"))->SetValeur(TexteGenreIndividuStructure(N._GenreDestinataire));
    AChamps.GetChamp(QStringLiteral("GENRECIBLE"))->SetValeur(TexteGenreIndividuStructure(N._GenreCible));
    AChamps.GetChamp(QStringLiteral("PROPOSEEPARDEFAUT"))->SetValeur(N.ProposeeParDefaut != 0);
    AChamps.GetChamp(QStringLiteral("OPTIONSVISIBILITE"))->SetValeur(TexteVisibiliteStructure(N._OptionsVisibilite));
    AChamps.GetChamp(QStringLiteral("FICHIERPRESENT"))->SetValeur(N.FichierPresent != 0);
}

// Same path as the current reader, except that the visibility goes through VisibiliteAvant9
// because its signed value used another encoding.
IPtr<IErreur> TNetLettreTypeAvant9_0_0::DeserialiserArticle(const TypeNetLettreTypeAvant9_0_0& N, TypeLettreType& X,
                                                            TypeNetCommande)
{
    IPtr<IErreur> erreur;
    LireLettreType(N, X);
    X._OptionsVisibilite = VisibiliteAvant9(N._OptionsVisibilite);
    X.NumeroFichierExterne =
        IdentEnNumero(TableDeBase<TXiFichierExterne>(BaseXi()), N.IdentFichierExterne, true, erreur);
    return erreur;
}

// Builds a full article from the much shorter record before 8.0. What the record lacks is deduced
// from the label, the single genre and the external files table, or set to a default. That table
// has to be filled before the templates are read.
IPtr<IErreur> TNetLettreTypeAvant8_0_0::DeserialiserArticle(const TypeNetLettreTypeAvant8_0_0& N, TypeLettreType& X,
                                                            TypeNetCommande)
{
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.Libelle = N.Libelle.EnChaine();
    // The default password template of those bases is recognised by its translated label.
    const QString motDePasse = Txt_(u"SupLettreTypeDefautMotDePasse");
    // The isEmpty test matters: without it, a missing translation would make each template with an
    // empty label count as the password letter. A template renamed by a user doesn't match either
    // and becomes a user template.
    X._OrigineCreation = int32_t(!motDePasse.isEmpty() && X.Libelle == motDePasse
                                     ? TypeOrigineCreationLettreType::OCLT_Pre_EnsMotDePasse
                                     : TypeOrigineCreationLettreType::OCLT_Utilisateur);
    X._Categorie = int32_t(CategorieAvant8(N.Categorie));
    // These templates had no follow-up letter, so 0 stands for none.
    X.IdentLettreTypeSuivante = 0;
    X.DelaiLettreTypeSuivante = 0;
    auto* fichiers = TableDeBase<TXiFichierExterne>(BaseXi());
    X.NumeroFichierExterne = IdentEnNumero(fichiers, N.IdentFichierExterne, true, erreur);
    X.DateCreation = N.DateCreation;
    // The record holds one genre, used for both recipient and target; the visibility below is
    // deduced from it as well.
    const TypeGenreIndividuMessage genre = GenreIndividuAvant8(N.Destinataire);
    X._GenreDestinataire = int32_t(genre);
    X._GenreCible = int32_t(genre);
    X.ProposeeParDefaut = N.EstDefaut != 0;
    X.ProduitsUtilisateurs.Octets[0] = ProduitsOV();
    X._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(VisibiliteDuGenre(genre));
    // The record has no presence flag, so it is worked out: the file must be listed among those of
    // the templates' genre and must not be among the obsolete ones. With no file table, or with an
    // ident that gave 0, the flag stays false.
    X.FichierPresent = false;
    if (fichiers && X.NumeroFichierExterne != 0) {
        const uint32_t genreFichier = TXiLettreType::GenreFichierExterne;
        const std::vector<uint32_t> presents = fichiers->GetListeFichiersExternesDuGenre(genreFichier);
        if (std::find(presents.begin(), presents.end(), X.NumeroFichierExterne) != presents.end())
            X.FichierPresent =
                fichiers->GetListeFichiersExternesObsoletesDuGenre(genreFichier).count(X.NumeroFichierExterne) == 0;
    }
    X.EstExtrait = true;
    return erreur;
}

// --- sent letters --------------------------------------------------------------------------------

IPtr<IErreur> TNetLettreEnvoyee::DeserialiserArticle(const TypeNetLettreEnvoyee& N, TypeLettreEnvoyee& X,
                                                     TypeNetCommande)
{
    // The recipient and target come first, and their error, if any, is the one the later lookups
    // are given. The fields are copied whatever happened, so the article is complete even when an
    // error is returned.
    IPtr<IErreur> erreur = DeserialiserDestinataireEtCible(N, X);
    X.Ident = N.Ident;
    X._GenreDestinataire = N._GenreDestinataire;
    X.NomDestinataire = N.NomDestinataire;
    X._GenreCible = N._GenreCible;
    X.NomCible = N.NomCible;
    X.NomClasseCible = N.NomClasseCible;
    X._Categorie = N._Categorie;
    X.DateEnvoi = N.DateEnvoi;
    X.LibelleLettreType = N.LibelleLettreType;
    X.ProduitEnvoyeur = static_cast<TypeProduitMessage>(N.ProduitEnvoyeur);
    // The file is a required reference, while the template below isn't: the letter carries its own
    // copy of the template's label and category and can do without it.
    X.NumeroFichierExterne =
        IdentEnNumero(TableDeBase<TXiFichierExterne>(BaseXi()), N.IdentFichierExterne, true, erreur);
    X.NumeroLettreType = IdentEnNumero(TableDeBase<TXiLettreType>(BaseXi()), N.IdentLettreType, false, erreur);
    return erreur;
}

// Writes what DeserialiserArticle reads, with the recipient and target again handled by the method
// that chooses their tables.
IPtr<IErreur> TNetLettreEnvoyee::SerialiserArticle(const TypeLettreEnvoyee& X, TypeNetLettreEnvoyee& N,
                                                   uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur = SerialiserDestinataireEtCible(X, N);
    N.Ident = X.Ident;
    N._GenreDestinataire = X._GenreDestinataire;
    N.NomDestinataire = X.NomDestinataire;
    N._GenreCible = X._GenreCible;
    N.NomCible = X.NomCible;
    N.NomClasseCible = X.NomClasseCible;
    N._Categorie = X._Categorie;
    N.DateEnvoi = X.DateEnvoi;
    N.IdentFichierExterne =
        NumeroEnIdent(TableDeBase<TXiFichierExterne>(BaseXi()), X.NumeroFichierExterne, true, erreur);
    N.LibelleLettreType = X.LibelleLettreType;
    N.IdentLettreType = NumeroEnIdent(TableDeBase<TXiLettreType>(BaseXi()), X.NumeroLettreType, false, erreur);
    // The product is stored on one byte, as the 57-byte layout requires.
    N.ProduitEnvoyeur = uint8_t(X.ProduitEnvoyeur);
    return erreur;
}

// The table an ident belongs to depends on the genre stored beside it, so each person is looked up
// in the table of their own genre. A letter to a parent about a student uses two different tables.
IPtr<IErreur> TNetLettreEnvoyeeOV::DeserialiserDestinataireEtCible(const TypeNetLettreEnvoyee& N, TypeLettreEnvoyee& X)
{
    IPtr<IErreur> erreur;
    // The genre is read from the record because the caller hasn't yet copied it into the article.
    TXiClientServeur_* destinataires = TableDuGenreIndividu(BaseXi(), N._GenreDestinataire);
    // A genre without a table gives 0, meaning nobody, and no error. The lookup isn't required
    // either, since the letter keeps the names it was sent with.
    X.NumeroDestinataire = destinataires ? IdentEnNumero(destinataires, N.IdentDestinataire, false, erreur) : 0;
    TXiClientServeur_* cibles = TableDuGenreIndividu(BaseXi(), N._GenreCible);
    X.NumeroCible = cibles ? IdentEnNumero(cibles, N.IdentCible, false, erreur) : 0;
    return erreur;
}

// The way back, with the genres taken from the article this time, as the record isn't filled yet
// when this is called.
IPtr<IErreur> TNetLettreEnvoyeeOV::SerialiserDestinataireEtCible(const TypeLettreEnvoyee& X, TypeNetLettreEnvoyee& N)
{
    IPtr<IErreur> erreur;
    TXiClientServeur_* destinataires = TableDuGenreIndividu(BaseXi(), X._GenreDestinataire);
    N.IdentDestinataire = destinataires ? NumeroEnIdent(destinataires, X.NumeroDestinataire, false, erreur) : 0;
    TXiClientServeur_* cibles = TableDuGenreIndividu(BaseXi(), X._GenreCible);
    N.IdentCible = cibles ? NumeroEnIdent(cibles, X.NumeroCible, false, erreur) : 0;
    return erreur;
}

// Columns of the sent letters, under the same naming agreement with GetValeursStructureNet as for
// the templates.
bool TNetLettreEnvoyeeOV::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_LETTREENVOYEE"),
                             QStringLiteral("ORV_LETTREENVOYEE"));
    s.Chaine(QStringLiteral("GENREDESTINATAIRE"), 50);
    s.Chaine(QStringLiteral("NOMDESTINATAIRE"), 30);
    // No foreign key is named for this column or for IDENTCIBLE: the table they point to changes
    // with the genre of the row.
    s.Reference(QStringLiteral("IDENTDESTINATAIRE"), false);
    s.Chaine(QStringLiteral("GENRECIBLE"), 50);
    s.Chaine(QStringLiteral("NOMCIBLE"), 30);
    s.Chaine(QStringLiteral("NOMCLASSECIBLE"), 73);
    s.Reference(QStringLiteral("IDENTCIBLE"), false);
    s.Chaine(QStringLiteral("CATEGORIE"), 50);
    s.Date(QStringLiteral("DATEENVOI"));
    s.Reference(QStringLiteral("IDENTFICHIEREXTERNE"), true, QStringLiteral("FK_LETTREENVOYEEFICHIEREXT"),
                QStringLiteral("TXiFichierExterne"));
    s.Chaine(QStringLiteral("LIBELLELETTRETYPE"), 40);
    s.Reference(QStringLiteral("IDENTLETTRETYPE"), true, QStringLiteral("FK_LETTREENVOYEELETTRETYPE"),
                QStringLiteral("TXiLettreTypeOV"));
    return true;
}

// The names, class and template label come from the letter itself, so a row can be read without
// the tables it refers to. ProduitEnvoyeur has no column.
void TNetLettreEnvoyeeOV::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLettreEnvoyee& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("GENREDESTINATAIRE"))->SetValeur(TexteGenreIndividuStructure(N._GenreDestinataire));
    AChamps.GetChamp(QStringLiteral("NOMDESTINATAIRE"))->SetValeur(N.NomDestinataire);
    AChamps.GetChamp(QStringLiteral("IDENTDESTINATAIRE"))->SetValeur(N.IdentDestinataire);
    AChamps.GetChamp(QStringLiteral("GENRECIBLE"))->SetValeur(TexteGenreIndividuStructure(N._GenreCible));
    AChamps.GetChamp(QStringLiteral("NOMCIBLE"))->SetValeur(N.NomCible);
    AChamps.GetChamp(QStringLiteral("NOMCLASSECIBLE"))->SetValeur(N.NomClasseCible);
    AChamps.GetChamp(QStringLiteral("IDENTCIBLE"))->SetValeur(N.IdentCible);
    AChamps.GetChamp(QStringLiteral("CATEGORIE"))->SetValeur(TexteCategorieStructure(N._Categorie));
    AChamps.GetChamp(QStringLiteral("DATEENVOI"))->SetValeur(N.DateEnvoi);
    AChamps.GetChamp(QStringLiteral("IDENTFICHIEREXTERNE"))->SetValeur(N.IdentFichierExterne);
    AChamps.GetChamp(QStringLiteral("LIBELLELETTRETYPE"))->SetValeur(N.LibelleLettreType);
    AChamps.GetChamp(QStringLiteral("IDENTLETTRETYPE"))->SetValeur(N.IdentLettreType);
}

IPtr<IErreur> TNetLettreEnvoyeeAvant9_0_0::DeserialiserArticle(const TypeNetLettreEnvoyeeAvant9_0_0& N,
                                                               TypeLettreEnvoyee& X,
                                                               TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // The recipient and the target were required in those bases.
    TXiClientServeur_* destinataires = TableDuGenreIndividu(BaseXi(), N._GenreDestinataire);
    // The true is what separates this reader from the current one, which passes false for both
    // people; this is why it doesn't go through DeserialiserDestinataireEtCible.
    X.NumeroDestinataire = destinataires ? IdentEnNumero(destinataires, N.IdentDestinataire, true, erreur) : 0;
    TXiClientServeur_* cibles = TableDuGenreIndividu(BaseXi(), N._GenreCible);
    X.NumeroCible = cibles ? IdentEnNumero(cibles, N.IdentCible, true, erreur) : 0;
    X.Ident = N.Ident;
    X._GenreDestinataire = N._GenreDestinataire;
    X.NomDestinataire = N.NomDestinataire;
    X._GenreCible = N._GenreCible;
    X.NomCible = N.NomCible;
    X.NomClasseCible = N.NomClasseCible;
    X._Categorie = N._Categorie;
    X.DateEnvoi = N.DateEnvoi;
    X.LibelleLettreType = N.LibelleLettreType;
    // The product took 4 bytes here and the low one is kept: 0x00000102 would give 0x02.
    X.ProduitEnvoyeur = static_cast<TypeProduitMessage>(uint8_t(N.ProduitEnvoyeur & 0xFFu));
    X.NumeroFichierExterne =
        IdentEnNumero(TableDeBase<TXiFichierExterne>(BaseXi()), N.IdentFichierExterne, true, erreur);
    X.NumeroLettreType = IdentEnNumero(TableDeBase<TXiLettreType>(BaseXi()), N.IdentLettreType, false, erreur);
    return erreur;
}

// Rebuilds the details the record doesn't hold: names from the base's display queries, label and
// category from the template. The person and template tables therefore have to be filled before
// this one. Commentaire isn't carried over.
IPtr<IErreur> TNetLettreEnvoyeeAvant8_0_0::DeserialiserArticle(const TypeNetLettreEnvoyeeAvant8_0_0& N,
                                                               TypeLettreEnvoyee& X,
                                                               TypeNetCommande)
{
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    const TypeGenreIndividuMessage genre = GenreIndividuAvant8(N.GenreDestinataire);
    X._GenreDestinataire = int32_t(genre);
    auto* baseOV = dynamic_cast<TBaseXiOV*>(BaseXi());
    X.NumeroDestinataire = IdentEnNumero(TableDuGenreIndividu(BaseXi(), int32_t(genre)), N.IdentRessource, true, erreur);
    // Cleared first because the lookups below may be skipped; the article then has empty names
    // instead of those left from an earlier use of X.
    X.NomDestinataire.clear();
    X.NomClasseCible.clear();
    // The display queries exist on TBaseXiOV alone. On another kind of base, or when the recipient
    // wasn't found, the names stay empty and the letter is still read.
    if (baseOV && X.NumeroDestinataire != 0) {
        if (genre == TypeGenreIndividuMessage::GIM_Etudiant) {
            if (baseOV->RequetesVisuEleve()) {
                X.NomDestinataire = baseOV->RequetesVisuEleve()->StrNom(X.NumeroDestinataire);
                // The class text is filled for students; for other genres it stays empty.
                X.NomClasseCible = baseOV->RequetesVisuEleve()->StrDiplomesEleveNumero(X.NumeroDestinataire, false);
            }
        } else if (baseOV->RequetesVisuRessources()) {
            X.NomDestinataire = baseOV->RequetesVisuRessources()->StrNomRessource(X.NumeroDestinataire);
        }
    }
    // One person was stored, so the target is a copy of the recipient. These lines must stay after
    // the name lookup, or the target would get an empty name.
    X._GenreCible = X._GenreDestinataire;
    X.NomCible = X.NomDestinataire;
    X.NumeroCible = X.NumeroDestinataire;
    X.DateEnvoi = N.Date;
    X.NumeroFichierExterne =
        IdentEnNumero(TableDeBase<TXiFichierExterne>(BaseXi()), N.IdentFichierExterne, true, erreur);
    auto* modeles = TableDeBase<TXiLettreType>(BaseXi());
    X.NumeroLettreType = IdentEnNumero(modeles, N.IdentLettreType, false, erreur);
    TypeLettreType modele;
    // The label and category are those the template has now, not those of the day of sending. If
    // the template is gone, the label is empty and the category becomes CM_Divers.
    if (modeles && X.NumeroLettreType != 0 && modeles->TryGet(X.NumeroLettreType, modele)) {
        X.LibelleLettreType = modele.Libelle;
        X._Categorie = modele._Categorie;
    } else {
        X.LibelleLettreType.clear();
        X._Categorie = int32_t(TypeCategorieMessage::CM_Divers);
    }
    // The record names no sending product, so PSX_OV is set for all these letters.
    X.ProduitEnvoyeur = TypeProduitMessage::PSX_OV;
    return erreur;
}

// --- predefined templates ------------------------------------------------------------------------

namespace {

// Holds the folder shared by the two public functions below. As a local static it is built on
// first use, so it can be set or read during start-up whatever the order of initialisation.
QString& DossierLettresTypesDefini()
{
    static QString dossier;
    return dossier;
}

// One predefined letter. Origine and Destinataire together identify it in the table; the rest
// serves to create it.
struct TypeLettreTypePredefinie
{
    // File name without folder, in characters Latin-1 can hold, as it is converted with
    // fromLatin1.
    const char* Fichier;
    TypeOrigineCreationLettreType Origine;
    TypeCategorieMessage Categorie;
    TypeGenreIndividuMessage Destinataire;
    TypeGenreIndividuMessage Cible;
};

// GererArticlesPreExistants goes through these rows in order and registers one number per row, so
// moving a row changes the order of the registered numbers. In the last row the recipient is a
// parent and the target a student: the letter goes to the one and is about the other.
const TypeLettreTypePredefinie LettresTypesPredefinies[] = {
    {"ENS_MOTDEPASSE.COU", TypeOrigineCreationLettreType::OCLT_Pre_EnsMotDePasse, TypeCategorieMessage::CM_MotDePasse,
     TypeGenreIndividuMessage::GIM_Enseignant, TypeGenreIndividuMessage::GIM_Enseignant},
    {"ETU_MOTDEPASSE.COU", TypeOrigineCreationLettreType::OCLT_Pre_EtuMotDePasse, TypeCategorieMessage::CM_MotDePasse,
     TypeGenreIndividuMessage::GIM_Etudiant, TypeGenreIndividuMessage::GIM_Etudiant},
    {"ETU_RELEVEABS.COU", TypeOrigineCreationLettreType::OCLT_Pre_EtuReleveAbs, TypeCategorieMessage::CM_Absence,
     TypeGenreIndividuMessage::GIM_Etudiant, TypeGenreIndividuMessage::GIM_Etudiant},
    {"PAR_RELEVEABS.COU", TypeOrigineCreationLettreType::OCLT_Pre_ParReleveAbs, TypeCategorieMessage::CM_Absence,
     TypeGenreIndividuMessage::GIM_Parent, TypeGenreIndividuMessage::GIM_Etudiant},
};

// Recognises a predefined letter by origin and recipient genre, not by label, so one that a user
// has renamed is found and isn't created twice. Returns the first match, or 0 when there is none.
uint32_t TrouverLettreTypePredefinie(TXiLettreType* ATable, const TypeLettreTypePredefinie& APredefinie)
{
    for (uint32_t n : ATable->NumerosArticles()) {
        TypeLettreType l;
        if (ATable->TryGet(n, l) && l._GenreDestinataire == int32_t(APredefinie.Destinataire) &&
            l._OrigineCreation == int32_t(APredefinie.Origine))
            return n;
    }
    return 0;
}

} // namespace

// The folder that was set, or the application's mail folder when none was. The choice is made at
// each call, so a later change takes effect at once.
QString DossierLettresTypesPredefinies()
{
    const QString& defini = DossierLettresTypesDefini();
    return defini.isEmpty() ? TXiLettreTypeOV::CheminCourrierApplication() : defini;
}

// Must be called before the predefined letters are handled to have an effect on them. An empty
// folder name brings back the default.
void DefinirDossierLettresTypesPredefinies(const QString& ADossier)
{
    DossierLettresTypesDefini() = ADossier;
}

// For each predefined letter, finds its number in the table or, unless AChercherSeulement is set,
// creates it from its file. With an empty table and a folder holding ETU_MOTDEPASSE.COU alone, the
// numbers registered are 0, the new letter's, 0 and 0, and nothing is raised.
void TGestionnaireArticlesInitiauxLettreType::GererArticlesPreExistants(bool AChercherSeulement)
{
    auto* table = TableDeBase<TXiLettreType>(BaseXi());
    if (!table)
        return;
    QStringList echecs;
    const QString dossier = DossierLettresTypesPredefinies();
    for (const TypeLettreTypePredefinie& p : LettresTypesPredefinies) {
        uint32_t numero = TrouverLettreTypePredefinie(table, p);
        const QString nomFichier = QString::fromLatin1(p.Fichier);
        // Files are touched only for a letter that is absent, when creation is allowed and the
        // folder exists. This keeps existing letters, and the changes made to them, from being
        // overwritten.
        if (numero == 0 && !AChercherSeulement && !dossier.isEmpty() && QFileInfo(dossier).isDir()) {
            const QString chemin = QDir(dossier).filePath(nomFichier);
            QFile fichier(chemin);
            // A missing file isn't a failure: the letter is skipped without a message and keeps
            // the number 0.
            if (QFileInfo(chemin).isFile()) {
                try {
                    if (!fichier.open(QIODevice::ReadOnly))
                        throw Exception(fichier.errorString());
                    const QByteArray contenu = fichier.readAll();
                    TFluxSerialisable flux;
                    // A short write would store a truncated letter, so it is treated as a failure
                    // of this file.
                    if (flux.Write(contenu.constData(), contenu.size()) != contenu.size())
                        throw Exception(QStringLiteral("copie incomplète"));
                    // Writing left the position at the end of the stream; without going back to
                    // the start, the service would find nothing to read.
                    flux.SetPosition(0);
                    const TypeGenreIndividuMessage destinataire = p.Destinataire;
                    // The teachers' password letter gets no visibility option; the other three get
                    // OVM_Etudiants. The number of the new letter comes back through the last
                    // argument.
                    DonnerServiceLettreTypeOV(BaseXi()->ListeProxies())
                        ->Creer(nomFichier, &flux, p.Origine, TexteOrigineLettreType(int32_t(p.Origine)), p.Categorie,
                                double(Now()), destinataire, p.Cible,
                                p.Origine == TypeOrigineCreationLettreType::OCLT_Pre_EnsMotDePasse
                                    ? TypeOptionsVisibiliteMessage{}
                                    : TypeOptionsVisibiliteMessage{TypeOptionVisibiliteMessage::OVM_Etudiants},
                                numero);
                } catch (...) {
                    // The number is put back to 0 because the creation may have set it before
                    // failing. The loop goes on, so one bad file doesn't stop the other letters.
                    numero = 0;
                    echecs.append(Format(stockagemessages::MsgModeleNonCree,
                                         {nomFichier, base::MessageDeException(std::current_exception())}));
                }
            }
        }
        // Called for each row whatever happened, with 0 for a letter neither found nor created.
        table->AjouterPreExistants(numero);
    }
    // Raised after the loop, so the numbers are registered before the caller sees the failure. Two
    // failed files give one message of the form "Modèles prédéfinis non créés : A.COU (reason) ;
    // B.COU (reason)".
    if (!echecs.isEmpty())
        throw EExceptionNet(Format(stockagemessages::MsgModelesNonCrees, {echecs.join(QStringLiteral(" ; "))}));
}

namespace {

// Called through the last member of EnregistrementLettreType; attaches the handler to the template
// class of the given base.
void EnregistrerGestionnaireLettreType(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(MetaClasseDe<TXiLettreTypeOV>(),
                                                 CreerPartage<TGestionnaireArticlesInitiauxLettreType>(ABaseXi));
}

} // namespace

// The 7.0 entry reads the 67-byte records and the 8.0 entry the 51-byte ones with signed
// visibility; TNetLettreTypeOV reads and writes the current layout. A reader under the wrong
// version would cut the data at the wrong places.
TypeEnregistrementNetXi EnregistrementLettreType()
{
    return {QStringLiteral("LETTRETYPE"),
            QString(),
            true,
            MetaClasseDe<TXiLettreTypeOV>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetLettreTypeAvant8_0_0>}, {8, 0, 99, &FabriqueNetXi<TNetLettreTypeAvant9_0_0>}},
            &FabriqueNetXi<TNetLettreTypeOV>,
            &EnregistrerGestionnaireLettreType};
}

// Same arrangement for sent letters, with records of 79 and 60 bytes before the current 57. The
// last member is null because this table has no initial articles to create.
TypeEnregistrementNetXi EnregistrementLettreEnvoyee()
{
    return {QStringLiteral("LETTREENVOYEE"),
            QString(),
            true,
            MetaClasseDe<TXiLettreEnvoyeeOV>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetLettreEnvoyeeAvant8_0_0>},
             {8, 0, 99, &FabriqueNetXi<TNetLettreEnvoyeeAvant9_0_0>}},
            &FabriqueNetXi<TNetLettreEnvoyeeOV>,
            nullptr};
}

// The meta-classes of the classes of NetLettres.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetLettreType, TNetXiCommunProduitsType)
ORV_META_CLASSE_DEFINIE(TNetLettreTypeOV, TNetLettreType)
ORV_META_CLASSE_DEFINIE(TNetLettreTypeAvant9_0_0, TNetXiCommunProduitsTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLettreTypeAvant8_0_0, TNetXiCommunProduitsTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLettreEnvoyee, TNetXiCommunProduitsType)
ORV_META_CLASSE_DEFINIE(TNetLettreEnvoyeeOV, TNetLettreEnvoyee)
ORV_META_CLASSE_DEFINIE(TNetLettreEnvoyeeAvant9_0_0, TNetXiCommunProduitsTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLettreEnvoyeeAvant8_0_0, TNetXiCommunProduitsTypeAncien)

} // namespace orv
