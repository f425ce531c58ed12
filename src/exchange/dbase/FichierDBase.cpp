/*
 * Builds, writes and reads back dBase tables whose records are fixed-size byte buffers. Declaring
 * a field or reading its descriptor gives it an offset in the one shared buffer, FArticle, which
 * EcrireArticleDB and LireArticleDB move whole to or from a stream. When writing, EcrireEntete
 * comes first, then for each record ViderArticleDB, the values and EcrireArticleDB, and Finaliser
 * last, since only then is the record count known. RemplirContenu runs that whole sequence, and
 * CreateFromStream rebuilds the model from existing bytes.
 */
#include "exchange/dbase/FichierDBase.h"

#include "core/serialisation/Stream.h"
#include "exchange/dbase/ExceptionsDBase.h"
#include "exchange/dbase/Messages.h"
#include "platform/rtl/Encodage.h"
#include "platform/rtl/Format.h"

#include <QFileInfo>
#include <QtEndian>

#include <cstring>
#include <exception>

namespace orv {

namespace {

[[noreturn]] void Refuser(const QString& ANom, const QString& ARaison)
{
    throw EDBError(Format(QString::fromUtf8(MessagesDBase::FichierIllisible), {ANom, ARaison}));
}

QString Texte(const char* AMessage) { return QString::fromUtf8(AMessage); }

// The kind's word in a flow's description.
QString MotGenre(TypeChampDBase AGenre)
{
    switch (AGenre) {
    case TypeChampDBase::DBDATE: return QStringLiteral("Date");
    case TypeChampDBase::DBBOOL: return QStringLiteral("Boolean");
    case TypeChampDBase::DBMEMO: return QStringLiteral("Mémo");
    case TypeChampDBase::DBCHAINE: return QStringLiteral("Chaîne de Caractère");
    case TypeChampDBase::DBNUM: return QStringLiteral("Numérique");
    }
    return {};
}

QString LigneDescription(const QString& A, const QString& B, const QString& C, const QString& D)
{
    return Format(QStringLiteral("%s; %s; %s; %s"), {A, B, C, D}) + QStringLiteral("\r\n");
}

} // namespace

char LettreChampDBase(TypeChampDBase AGenre)
{
    switch (AGenre) {
    case TypeChampDBase::DBDATE: return 'D';
    case TypeChampDBase::DBBOOL: return 'L';
    case TypeChampDBase::DBMEMO: return 'M';
    case TypeChampDBase::DBCHAINE: return 'C';
    case TypeChampDBase::DBNUM: return 'N';
    }
    return 'C';
}

// The reverse of LettreChampDBase for the five kinds; with any other letter it answers false and
// leaves AGenre as it was.
bool GenreDeLettreDBase(char ALettre, TypeChampDBase& AGenre)
{
    switch (ALettre) {
    case 'D': AGenre = TypeChampDBase::DBDATE; return true;
    case 'L': AGenre = TypeChampDBase::DBBOOL; return true;
    case 'M': AGenre = TypeChampDBase::DBMEMO; return true;
    case 'C': AGenre = TypeChampDBase::DBCHAINE; return true;
    case 'N': AGenre = TypeChampDBase::DBNUM; return true;
    default: return false;
    }
}

TFichierDBase::TFichierDBase(const QString& ANom)
    : FOffsetArticles(dbase::TailleEntete + dbase::TailleSequence), FArticle(1, ' '), FNom(ANom)
{
}

TFichierDBase::~TFichierDBase() = default;

Possede<TInfoChampDBase> TFichierDBase::CreerChamp(TypeChampDBase AGenre, const TypeInfoDBChamp& AInfo, uint32_t AOffset)
{
    switch (AGenre) {
    case TypeChampDBase::DBDATE: return FairePossede<TChampDBaseDate>(*this, AInfo, AOffset);
    case TypeChampDBase::DBBOOL: return FairePossede<TChampDBaseBool>(*this, AInfo, AOffset);
    case TypeChampDBase::DBMEMO: return FairePossede<TChampDBaseMemo>(*this, AInfo, AOffset);
    case TypeChampDBase::DBCHAINE: return FairePossede<TChampDBaseChaine>(*this, AInfo, AOffset);
    case TypeChampDBase::DBNUM: return FairePossede<TChampDBaseNum>(*this, AInfo, AOffset);
    }
    return nullptr;
}

// Adds a field at the end of the record. The checks all come before the first change, so a refused
// declaration leaves the file as it was. With a record of 11 bytes, a field of 30 starts at offset
// 11 and the record grows to 41.
template <class T>
T* TFichierDBase::Declarer(const QString& ANom, TypeChampDBase AGenre, int32_t ATaille, int32_t ADont,
                           const QString& ADescription)
{
    if (ATaille < 1 || ATaille > dbase::LongueurChampMax)
        throw EDBError(Format(Texte(MessagesDBase::LongueurChampHorsLimites), {ANom}));
    // The header stores the record size and the start of the records in 16 bits each, so growth
    // past that would be cut when written.
    if (FTailleArticle + uint32_t(ATaille) > uint32_t(dbase::TailleMax16))
        throw EDBError(Format(Texte(MessagesDBase::ArticleTropLong), {ANom}));
    if (FOffsetArticles + uint32_t(dbase::TailleDescripteur) > uint32_t(dbase::TailleMax16))
        throw EDBError(Format(Texte(MessagesDBase::TropDeChamps), {ANom}));
    // Kept to one byte: -1 becomes 0 and 300 becomes 255.
    const uint8_t dont = uint8_t(ADont < 0 ? 0 : (ADont > 255 ? 255 : ADont));
    Possede<T> champ = FairePossede<T>(*this, ANom, ADescription, FTailleArticle, dont, uint8_t(ATaille),
                                       LettreChampDBase(AGenre));
    T* resultat = champ.get();
    FListeChamps.push_back(std::move(champ));
    FOffsetArticles += dbase::TailleDescripteur;
    FTailleArticle += uint32_t(ATaille);
    // QByteArray leaves the bytes it adds undefined, so ViderArticleDB must run before a record's
    // values are written.
    FArticle.resize(qsizetype(FTailleArticle));
    // The cache also remembers names that were not found, and this field may bear one of them.
    FCacheLookup.clear();
    return resultat;
}

TChampDBaseDate* TFichierDBase::AjouterChampDate(const QString& ANom, const QString& ADescription)
{
    return Declarer<TChampDBaseDate>(ANom, TypeChampDBase::DBDATE, dbase::LongueurDate, 0, ADescription);
}

TChampDBaseBool* TFichierDBase::AjouterChampBool(const QString& ANom, const QString& ADescription)
{
    return Declarer<TChampDBaseBool>(ANom, TypeChampDBase::DBBOOL, dbase::LongueurBool, 0, ADescription);
}

TChampDBaseMemo* TFichierDBase::AjouterChampMemo(const QString& ANom, const QString& ADescription)
{
    return Declarer<TChampDBaseMemo>(ANom, TypeChampDBase::DBMEMO, dbase::LongueurMemo, 0, ADescription);
}

TChampDBaseChaine* TFichierDBase::AjouterChampChaine(const QString& ANom, int32_t ATaille, const QString& ADescription)
{
    return Declarer<TChampDBaseChaine>(ANom, TypeChampDBase::DBCHAINE, ATaille, 0, ADescription);
}

TChampDBaseNum* TFichierDBase::AjouterChampNum(const QString& ANom, int32_t ATaille, const QString& ADescription,
                                               int32_t ADont)
{
    return Declarer<TChampDBaseNum>(ANom, TypeChampDBase::DBNUM, ATaille, ADont, ADescription);
}

TInfoChampDBase* TFichierDBase::DefinirChamp(const QString& ANom, TypeChampDBase AGenre, int32_t ATaille, int32_t ADont,
                                             const QString& ADescription)
{
    switch (AGenre) {
    case TypeChampDBase::DBDATE: return Declarer<TChampDBaseDate>(ANom, AGenre, ATaille, ADont, ADescription);
    case TypeChampDBase::DBBOOL: return Declarer<TChampDBaseBool>(ANom, AGenre, ATaille, ADont, ADescription);
    case TypeChampDBase::DBMEMO: return Declarer<TChampDBaseMemo>(ANom, AGenre, ATaille, ADont, ADescription);
    case TypeChampDBase::DBCHAINE: return Declarer<TChampDBaseChaine>(ANom, AGenre, ATaille, ADont, ADescription);
    case TypeChampDBase::DBNUM: return Declarer<TChampDBaseNum>(ANom, AGenre, ATaille, ADont, ADescription);
    }
    return nullptr;
}

// Rebuilt from the current counters at each call: version in byte 0, date in 1 to 3, record count
// from 4, start of the records from 8, record size from 10, the rest zero. The numbers are
// little-endian on every platform, and CreateFromStream reads them at the same places.
QByteArray TFichierDBase::OctetsEntete() const
{
    QByteArray entete(dbase::TailleEntete, '\0');
    char* p = entete.data();
    p[0] = char(dbase::Version);
    std::memcpy(p + 1, dbase::DateMaj, 3);
    qToLittleEndian<int32_t>(FNombreArticles, p + 4);
    qToLittleEndian<uint16_t>(uint16_t(FOffsetArticles), p + 8);
    qToLittleEndian<uint16_t>(uint16_t(FTailleArticle), p + 10);
    return entete;
}

void TFichierDBase::Ecrire(TStream& AStream, const void* AOctets, int64_t ANombre) const
{
    // A short write, as on a full disk, raises EWriteError instead of leaving a truncated file
    // unnoticed.
    if (AStream.Write(AOctets, ANombre) != ANombre)
        throw EWriteError(Format(Texte(MessagesDBase::FichierNonEcrit), {FNom}));
}

void TFichierDBase::EcrireEntete(TStream& AStream) const
{
    QByteArray octets = OctetsEntete();
    for (const Possede<TInfoChampDBase>& champ : FListeChamps) {
        QByteArray descripteur(dbase::TailleDescripteur, '\0');
        const TypeInfoDBChamp& info = champ->InfoChamp();
        // At most LongueurNom bytes are copied into a zeroed descriptor, so a longer name is cut
        // and the bytes after a shorter one stay zero.
        std::memcpy(descripteur.data(), info.Nom.constData(), size_t(qMin<qsizetype>(info.Nom.size(), dbase::LongueurNom)));
        descripteur[11] = info.Genre;
        descripteur[16] = char(info.TailleChamp);
        descripteur[17] = char(info.Dont);
        octets += descripteur;
    }
    octets.append(char(dbase::Sequence[0])).append(char(dbase::Sequence[1]));
    Ecrire(AStream, octets.constData(), octets.size());
}

void TFichierDBase::ViderArticleDB() { FArticle.fill(' '); }

void TFichierDBase::EcrireArticleDB(TStream& AStream)
{
    FArticle[0] = char(dbase::ArticleActif);
    Ecrire(AStream, FArticle.constData(), FArticle.size());
    // Counted only once the write succeeded, so the final header does not claim a record that
    // failed.
    ++FNombreArticles;
}

// Needs the stream just after the last record, where the end byte goes. The header is then written
// again over the first one, whose count dated from before the records: in a new file of three
// records, 0 becomes 3. The descriptors stay as they are.
void TFichierDBase::Finaliser(TStream& AStream) const
{
    const char fin = char(dbase::FinDeFichier);
    Ecrire(AStream, &fin, 1);
    AStream.SetPosition(0);
    const QByteArray entete = OctetsEntete();
    Ecrire(AStream, entete.constData(), entete.size());
}

// False at the end of the stream or on a partial record; FArticle may then hold a mix of old and
// new bytes.
bool TFichierDBase::LireArticleDB(TStream& AStream)
{
    return AStream.Read(FArticle.data(), FArticle.size()) == FArticle.size();
}

// Takes ownership of the stream: a refused file destroys it as the exception leaves, an accepted
// one keeps it in FStream, placed on the first record for LireArticleDB.
IPtr<TFichierDBase> TFichierDBase::CreateFromStream(const QString& ANomComplet, Possede<TStream> AStream)
{
    TStream& flux = *AStream;
    const int64_t taille = flux.GetSize();
    flux.SetPosition(0);
    char entete[dbase::TailleEntete];
    if (flux.Read(entete, dbase::TailleEntete) != dbase::TailleEntete)
        Refuser(ANomComplet, Texte(MessagesDBase::EnteteIncomplet));
    IPtr<TFichierDBase> fichier = CreerPartage<TFichierDBase>(ANomComplet);
    const int32_t nombre = qFromLittleEndian<int32_t>(entete + 4);
    const uint32_t offsetArticles = qFromLittleEndian<uint16_t>(entete + 8);
    const uint32_t tailleArticle = qFromLittleEndian<uint16_t>(entete + 10);
    if (tailleArticle == 0)
        Refuser(ANomComplet, Texte(MessagesDBase::TailleArticleNulle));
    // The descriptors follow while the fields they describe do not fill the record: each takes
    // at least one byte of it, so there are at most 65,534 of them, and each is read whole.
    uint32_t offset = 1;
    // With a record of 41 bytes and fields of 10 and 30, offset goes 1, 11, 41 and the loop ends;
    // a second field of 31 would reach 42 and be refused. A record of 1 byte has no fields.
    while (offset < tailleArticle) {
        char d[dbase::TailleDescripteur];
        if (flux.Read(d, dbase::TailleDescripteur) != dbase::TailleDescripteur)
            Refuser(ANomComplet, Texte(MessagesDBase::DescripteurIncomplet));
        TypeInfoDBChamp info;
        info.Nom = QByteArray(d, qsizetype(qstrnlen(d, dbase::LongueurNom + 1)));
        info.Genre = d[11];
        info.TailleChamp = uint8_t(d[16]);
        info.Dont = uint8_t(d[17]);
        const QString nom = TEncodage::ANSI().Decoder(info.Nom);
        TypeChampDBase genre = TypeChampDBase::DBCHAINE;
        if (!GenreDeLettreDBase(info.Genre, genre))
            Refuser(ANomComplet, Format(Texte(MessagesDBase::GenreInconnu),
                                        {TEncodage::ANSI().Decoder(QByteArray(1, info.Genre)), nom}));
        // A zero length would leave offset where it is, and descriptors would be read on until the
        // stream ran out.
        if (info.TailleChamp == 0)
            Refuser(ANomComplet, Format(Texte(MessagesDBase::LongueurChampNulle), {nom}));
        if (offset + info.TailleChamp > tailleArticle)
            Refuser(ANomComplet, Texte(MessagesDBase::ChampsHorsArticle));
        fichier->FListeChamps.push_back(fichier->CreerChamp(genre, info, offset));
        offset += info.TailleChamp;
    }
    char sequence[dbase::TailleSequence];
    (void)flux.Read(sequence, dbase::TailleSequence);
    // At least the descriptors and their terminator come before the records.
    const int64_t finDescripteurs =
        dbase::TailleEntete + int64_t(dbase::TailleDescripteur) * int64_t(fichier->FListeChamps.size()) + 1;
    // A start equal to the stream's size is allowed: a table with no records may end there.
    if (offsetArticles < finDescripteurs || offsetArticles > taille)
        Refuser(ANomComplet, Texte(MessagesDBase::DebutArticlesInvalide));
    // Computed in 64 bits, since the product can exceed 32. Three records of 41 bytes need 123
    // bytes from offsetArticles on; more is accepted, as an end byte may follow.
    if (nombre < 0 || int64_t(nombre) * int64_t(tailleArticle) > taille - int64_t(offsetArticles))
        Refuser(ANomComplet, Format(Texte(MessagesDBase::ArticlesManquants), {nombre}));
    fichier->FNombreArticles = nombre;
    fichier->FOffsetArticles = offsetArticles;
    fichier->FTailleArticle = tailleArticle;
    fichier->FArticle = QByteArray(qsizetype(tailleArticle), ' ');
    flux.SetPosition(offsetArticles);
    fichier->FStream = std::move(AStream);
    return fichier;
}

TStatutOu<IPtr<TFichierDBase>> TFichierDBase::OpenFile(const QString& ANomComplet)
{
    // Errors become a failed status instead of leaving the method. An Exception's message is
    // passed on as it is; a standard exception's text gets the file name added.
    try {
        Possede<TStream> flux = FairePossede<TFileStream>(ANomComplet, fmOpenRead);
        return CreateFromStream(ANomComplet, std::move(flux));
    } catch (const Exception& e) {
        return TStatut::Echec(e.Message());
    } catch (const std::exception& e) {
        return TStatut::Echec(
            Format(Texte(MessagesDBase::OuvertureImpossible), {ANomComplet, QString::fromLocal8Bit(e.what())}));
    }
}

// Answers the first field of that name, compared with case, or null. The outcome is cached under
// the name as asked, null included, so a missing name is searched once until a field is declared.
TInfoChampDBase* TFichierDBase::GetChampDuNom(const QString& ANom, bool ALeverSiAbsent)
{
    TInfoChampDBase* trouve = nullptr;
    if (const auto i = FCacheLookup.constFind(ANom); i != FCacheLookup.constEnd()) {
        trouve = i.value();
    } else {
        // The name as the file can hold it.
        const QString cherche = TEncodage::ANSI().Decoder(TEncodage::ANSI().Encoder(ANom));
        for (const Possede<TInfoChampDBase>& champ : FListeChamps)
            if (champ->NomChamp() == cherche) {
                trouve = champ.get();
                break;
            }
        FCacheLookup.insert(ANom, trouve);
    }
    if (trouve == nullptr && ALeverSiAbsent)
        throw EDBError(Format(LoadResString(DBase_RS_ChampManquant_SS), {ANom, FNom}));
    return trouve;
}

// A missing field gives null, but a field of another kind raises EDBError, so a caller can treat a
// column as optional yet not misread it.
TInfoChampDBase* TFichierDBase::GetChampDuNomDeType(const QString& ANom, TypeChampDBase AGenre)
{
    TInfoChampDBase* champ = GetChampDuNom(ANom, false);
    if (champ == nullptr || champ->GenreChamp() == AGenre)
        return champ;
    QString message;
    switch (AGenre) {
    case TypeChampDBase::DBDATE: message = LoadResString(DBase_RS_ErreurConversionEnDate); break;
    case TypeChampDBase::DBBOOL: message = LoadResString(DBase_RS_ErreurConversionEnBouleen); break;
    case TypeChampDBase::DBCHAINE: message = LoadResString(DBase_RS_ErreurConversionEnChaine); break;
    case TypeChampDBase::DBNUM: message = LoadResString(DBase_RS_ErreurConversionEnNombre); break;
    case TypeChampDBase::DBMEMO: break;
    }
    throw EDBError(message + QLatin1Char('\n') + Format(LoadResString(DBase_RS_NomFichierNomDuChamp_SS), {FNom, ANom}));
}

void TFichierDBase::SetStream(Possede<TStream> AStream) { FStream = std::move(AStream); }

// AAction fills one record per call and answers true to stop; the record in hand is then dropped.
// Answers of false, false, true give two records, and a null AAction gives none.
IPtr<IFluxImportExport> TFichierDBase::RemplirContenu(const TypeActionDBase& APreAction, const TypeActionDBase& AAction,
                                                      const TypeActionDBase& APostAction)
{
    FStream = FairePossede<TMemoryStream>();
    FNombreArticles = 0;
    EcrireEntete(*FStream);
    FStream->SetPosition(FOffsetArticles);
    // The descriptors are already written here, so APreAction comes too late to declare fields.
    if (APreAction)
        APreAction(*this);
    while (AAction) {
        ViderArticleDB();
        if (AAction(*this))
            break;
        EcrireArticleDB(*FStream);
    }
    Finaliser(*FStream);
    if (APostAction)
        APostAction(*this);
    return IPtr<IFluxImportExport>(this);
}

QString TFichierDBase::GetDescription()
{
    // "OZM_SALLE.dbf" gives "SALLE": the extension goes, then all up to the first underscore; a
    // name without one is kept whole.
    QString titre = QFileInfo(FNom).completeBaseName();
    if (const qsizetype souligne = titre.indexOf(QLatin1Char('_')); souligne >= 0)
        titre = titre.mid(souligne + 1);
    QString description =
        LigneDescription(titre, QStringLiteral("Nom"), QStringLiteral("Genre"), QStringLiteral("Description"));
    for (const Possede<TInfoChampDBase>& champ : FListeChamps)
        description += LigneDescription(QString(), champ->NomChamp(), MotGenre(champ->GenreChamp()), champ->Description());
    return description;
}

} // namespace orv
