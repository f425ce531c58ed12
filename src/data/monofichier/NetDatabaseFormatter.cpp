/*
 * Reads and writes a base file as tagged sections: headers, parameters, data items, then a journal
 * of commands. Reading goes in file order: LireEntete loads the headers and resets the section
 * count, DonneeSuivante and LireDonnee alternate until the data runs out, and LireCommit takes the
 * journal one commit at a time. The tag tests consume a tag only when it matches, so the matching
 * read starts just after it. Sections are written through EcrireAvecTaille, which fills in their
 * size once the content is known. CreerSquelette walks the same layout with a builder in place of
 * the base, and EcrireSquelette copies chosen elements of the result into another stream.
 */
#include "data/monofichier/NetDatabaseFormatter.h"

#include "core/serialisation/FSComplet.h"
#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBase.h"
#include "data/base/NetFichier.h"
#include "data/base/OutilsErreurs.h"
#include "data/monofichier/Messages.h"
#include "data/reseau/CommandeModification.h"
#include "data/reseau/ModesSerialisation.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/SauvegardeAutomatique.h"

#include <QFileInfo>
#include <QtEndian>

#include <QSet>

#include <zlib.h>

namespace orv {

namespace {

// These strings are part of the file format, so changing one makes existing files unreadable.
// "CMD" is also the beginning of "CMDS", but tags are stored with their byte count, which keeps
// the two distinct.
const QString KTagParametres = QStringLiteral("PARAM");
const QString KTagDonnee = QStringLiteral("DATA");
const QString KTagCommande = QStringLiteral("CMD");
// The frame of one commit's records.
const QString KTagCommit = QStringLiteral("CMDS");
// The longest tag of a record: anything longer is not a tag.
constexpr int32_t KTailleMaxTag = 16;

// The inner call yields zlib's starting value, so an empty array gives 0. The checksum of a commit
// without commands is therefore 0.
uint32_t Crc32(const QByteArray& AOctets)
{
    return uint32_t(::crc32_z(::crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(AOctets.constData()),
                              size_t(AOctets.size())));
}

// The whole frames found in the stream after ADebut (the first byte of a damage): each the
// frame's tag (ATag: its length and bytes), a size within the stream, a checksum that matches.
int32_t CadresEntiersApres(TStream* AFlux, int64_t ADebut, const QByteArray& ATag)
{
    // The search starts at offset 1, so a rest of one byte or less has nothing to look at. The
    // position is left moved; the caller puts it back.
    const int64_t taille = AFlux->GetSize() - ADebut;
    if (taille <= 1)
        return 0;
    QByteArray reste(qsizetype(taille), Qt::Uninitialized);
    AFlux->SetPosition(ADebut);
    if (AFlux->Read(reste.data(), taille) != taille)
        return 0;
    // Offset of the checksum from the start of a frame: the tag, then the 4 bytes of the size.
    // With "CMDS" in one byte per letter the tag takes 8 bytes, the size is at 8, the checksum at
    // 12 and the body at 16.
    const qsizetype entete = ATag.size() + 4;
    int32_t entiers = 0;
    // Offset 0 is the place already found damaged, so a tag there must not count as a later frame.
    qsizetype depuis = 1;
    for (;;) {
        const qsizetype p = reste.indexOf(ATag, depuis);
        if (p < 0 || reste.size() - p < entete + 4)
            break;
        const int32_t tailleCadre = qFromLittleEndian<int32_t>(reste.constData() + p + ATag.size());
        const uint32_t somme = qFromLittleEndian<uint32_t>(reste.constData() + p + entete);
        // The size is tested before the checksum is computed, because the computation reads that
        // many bytes of the buffer. The size includes the 4 checksum bytes, hence the minimum of 4
        // and the body of tailleCadre - 4.
        if (tailleCadre >= 4 && tailleCadre <= reste.size() - p - entete
            && Crc32(QByteArray::fromRawData(reste.constData() + p + entete + 4, tailleCadre - 4)) == somme) {
            ++entiers;
            // Jumping over the whole frame keeps tag-like bytes inside its body from being counted
            // as another frame.
            depuis = p + entete + tailleCadre;
        } else {
            // These bytes only looked like a frame. The search moves on by a single byte, since a
            // real frame may begin inside the span they claimed.
            depuis = p + 1;
        }
    }
    return entiers;
}

// Switches a formatter's exceptions off for a scope.
class TSansExceptionsFormatter
{
public:
    explicit TSansExceptionsFormatter(IFormatter* AFormatter) : FFormatter(AFormatter)
    {
        // The destructor turns exceptions on whatever the state was before, so these scopes must
        // not be nested: the end of the inner one would switch them on again for the rest of the
        // outer one.
        FFormatter->SetWithExceptions(false);
    }
    ~TSansExceptionsFormatter() { FFormatter->SetWithExceptions(true); }
    TSansExceptionsFormatter(const TSansExceptionsFormatter&) = delete;
    TSansExceptionsFormatter& operator=(const TSansExceptionsFormatter&) = delete;

private:
    IFormatter* FFormatter;
};

} // namespace

TNetDatabaseFormatter::TNetDatabaseFormatter(INetFichier* ANetFichier, TEncodage AEncodageFichier)
    : TNetFormatter(ANetFichier, AEncodageFichier)
{
}

TNetDatabaseFormatter::TNetDatabaseFormatter(TDepuisStream ATag, IFormatter* AFormatter) : TNetFormatter(ATag, AFormatter)
{
}

TypeClasseFormatSerialisation TNetDatabaseFormatter::FormatCommandes() const
{
    return TFSFichierCommandes::Classe();
}

TNetFichier* TNetDatabaseFormatter::Fichier() const
{
    // Gives null when there is no file or when it is of another class; Base and NomFichier pass
    // this on as a null base and an empty name.
    return dynamic_cast<TNetFichier*>(GetNetFichier());
}

TNetBase* TNetDatabaseFormatter::Base() const
{
    TNetFichier* f = Fichier();
    return f ? f->GetNetBase() : nullptr;
}

QString TNetDatabaseFormatter::NomFichier() const
{
    TNetFichier* f = Fichier();
    return f ? f->GetNomFichier() : QString();
}

// ---------------------------------------------------------------------------------------------
// Aliases of command classes

int32_t TNetDatabaseFormatter::WriteMetaInfo(IMetaInfo* AMetaInfo)
{
    // A class without an alias, or whose alias comes back null, is written under its own
    // description.
    if (IPtr<IAvecAliasCommande> avecAlias = Supports<IAvecAliasCommande>(static_cast<IInterface*>(AMetaInfo))) {
        IPtr<IMetaInfo> alias;
        avecAlias->DonnerAlias(alias);
        if (alias)
            return TNetFormatter::WriteMetaInfo(alias.get());
    }
    return TNetFormatter::WriteMetaInfo(AMetaInfo);
}

int32_t TNetDatabaseFormatter::ReadMetaInfo(IPtr<IMetaInfo>& AMetaInfo)
{
    const int32_t r = TNetFormatter::ReadMetaInfo(AMetaInfo);
    // The reverse of WriteMetaInfo: an alias read from the stream is replaced by the command class
    // it stands for, so callers get the real class. The result code stays that of the inherited
    // read.
    if (IPtr<IAliasCommande> alias = Supports<IAliasCommande>(static_cast<IInterface*>(AMetaInfo.get()))) {
        IPtr<IMetaInfo> commande;
        alias->DonnerCommande(commande);
        AMetaInfo = commande;
    }
    return r;
}

// ---------------------------------------------------------------------------------------------
// Sections

bool TNetDatabaseFormatter::TagSuivant(const QString& ATag)
{
    TStream* flux = GetStream();
    // Remembered so that a mismatch leaves the stream untouched and the same place can be tested
    // for another tag. With fewer than 4 bytes left there is no room for a string's length, r
    // stays at -1 and the answer is false, as at the end of the stream.
    const int64_t position = flux->GetPosition();
    QString tag;
    int32_t r = -1;
    {
        TSansExceptionsFormatter sansExceptions(this);
        // A tag is short: anything longer is not one, and is not read.
        if (flux->TailleRestante() >= 4)
            r = ReadString(tag);
    }
    if (r >= 0 && tag == ATag)
        return true;
    flux->SetPosition(position);
    return false;
}

int32_t TNetDatabaseFormatter::LireTailleSection(const QString& AMessage)
{
    int32_t taille = 0;
    ReadInteger(taille);
    // Zero is accepted, and so is a size that ends exactly at the end of the stream. Callers add
    // the result to a position, so it must be checked here first.
    if (taille < 0 || taille > GetStream()->TailleRestante())
        base::LeverAvecErreur<EExceptionLectureStream>(AMessage);
    return taille;
}

void TNetDatabaseFormatter::VerifierTailleConsommee(int64_t AFin, const QString& AMessage)
{
    if (GetStream()->GetPosition() != AFin)
        base::LeverAvecErreur<EExceptionLectureStream>(AMessage);
}

// Writes a zero size, runs the content, then returns to put the real size in its place. The
// content must leave the stream at its own end, since the size is measured from the position found
// there. Calls may be nested, as EcrireCommit does.
template <class F>
void TNetDatabaseFormatter::EcrireAvecTaille(F AContenu)
{
    TStream* flux = GetStream();
    const int64_t debut = flux->GetPosition();
    try {
        WriteInteger(0);
    } catch (...) {
        base::LeverAvecErreur<EExceptionEcritureFichier>(monofichier::MsgEcritureTailleSection);
    }
    // A failure of the content is held back so that the size can still be filled in and the
    // position returned to the end before it is raised again.
    std::exception_ptr echec;
    try {
        AContenu();
    } catch (...) {
        echec = std::current_exception();
    }
    // The size is written back whatever the content did.
    const int64_t fin = flux->GetPosition();
    // The 4 bytes of the size itself are not counted: a section starting at 100 whose content ends
    // at 130 gets the size 26.
    const int64_t taille = fin - debut - 4;
    bool ecrit = taille >= 0 && taille <= INT32_MAX && flux->SetPosition(debut);
    if (ecrit) {
        try {
            ecrit = WriteInteger(int32_t(taille)) >= 0;
        } catch (...) {
            ecrit = false;
        }
    }
    // SetPosition comes first in the expression so that the stream returns to the end even when
    // writing the size failed; in the other order it would be skipped.
    ecrit = flux->SetPosition(fin) && ecrit;
    // The content's own failure wins over a failure to write the size, as it is the first cause.
    if (echec)
        std::rethrow_exception(echec);
    if (!ecrit)
        base::LeverAvecErreur<EExceptionEcritureFichier>(monofichier::MsgEcritureTailleSection);
}

// ---------------------------------------------------------------------------------------------
// Reading

IPtr<IErreur> TNetDatabaseFormatter::LireEntete(TConstructeurSquelette* AConstructeur)
{
    // DonneeSuivante compares this count with the header's, so it has to restart with each reading
    // of a file.
    FNbNetDonneesLues = 0;
    const QString message = Format(monofichier::MsgLireEnteteFichier, {NomFichier()});
    try {
        QByteArray octets(TypeEnteteNetFichier::Taille, Qt::Uninitialized);
        ReadBuffer(octets.data(), TypeEnteteNetFichier::Taille);
        if (!FEnteteNetFichier.DepuisOctets(octets))
            base::LeverAvecErreur<EExceptionLectureStream>(message);
        if (GestionEnteteNetBase()) {
            if (FEnteteNetFichier.VersionFichier != 1 || FEnteteNetFichier.SousVersionFichier != 0) {
                QByteArray octetsBase(TypeEnteteNetBase::Taille, Qt::Uninitialized);
                ReadBuffer(octetsBase.data(), TypeEnteteNetBase::Taille);
                if (!FEnteteNetBase.DepuisOctets(octetsBase))
                    base::LeverAvecErreur<EExceptionLectureStream>(message);
            } else {
                // Layout 1.0 stores only the number of data items. The header is reset first so
                // that no other field keeps a value from an earlier reading.
                FEnteteNetBase = TypeEnteteNetBase();
                ReadInteger(FEnteteNetBase.NombreNetDonnees);
            }
        }
    } catch (const EReadError&) {
        throw;
    } catch (const EExceptionLectureStream&) {
        throw;
    } catch (...) {
        base::LeverAvecErreur<EExceptionLectureStream>(message);
    }

    // With a builder the base is left alone: identifier, version and opening concern only a real
    // load. They are set in that order, before the parameters are read.
    TNetBase* netBase = Base();
    if (AConstructeur) {
        AConstructeur->GererEnteteFichier(FEnteteNetFichier, GestionEnteteNetBase(), FEnteteNetBase);
    } else if (netBase) {
        if (GestionEnteteNetBase())
            netBase->SetIdentifiantBase(FEnteteNetBase.Identifiant());
        netBase->SetVersion(FEnteteNetFichier.VersionBase, true);
        if (netBase->EtatActif(TypeEtatBase::ebEnChargementDepuisStream))
            netBase->OuvrirBase();
    }

    // A file of the base other than its parameters file has no parameters section (it is
    // written without one).
    IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(static_cast<IInterface*>(GetNetFichier()));
    // Past this test the section is mandatory: with a builder, or with no file attached, a missing
    // "PARAM" tag raises.
    if (!AConstructeur && GetNetFichier() && !parametres)
        return {};
    const int64_t debut = GetStream()->GetPosition();
    if (!TagSuivant(KTagParametres))
        base::LeverAvecErreur<EExceptionLectureStream>(message);
    const int32_t taille = LireTailleSection(message);
    const int64_t apresTaille = GetStream()->GetPosition();
    IPtr<IErreur> erreur;
    if (AConstructeur) {
        // The builder also gets the length of the tag and size together, and where they start. In
        // one byte per letter that length is 4 + 5 + 4 = 13 bytes.
        AConstructeur->GererParametresBase(this, taille, apresTaille - debut, debut);
    } else if (parametres) {
        erreur = parametres->LireParametres(this);
    }
    // When there is neither a builder nor a parameters reader nothing has been consumed, so only
    // an empty section passes.
    VerifierTailleConsommee(apresTaille + taille, message);
    return erreur;
}

bool TNetDatabaseFormatter::DonneeSuivante()
{
    if (TagSuivant(KTagDonnee))
        return true;
    // Reached when the next thing is not a data section, which is taken as the end of the data.
    // Each section found must have gone through LireDonnee, which does the counting; a file
    // announcing 5 items with only 4 read is refused here.
    if (GestionEnteteNetBase() && FEnteteNetBase.NombreNetDonnees != FNbNetDonneesLues)
        base::LeverAvecErreur<EExceptionLectureStream>(monofichier::MsgNombreTablesLues);
    return false;
}

bool TNetDatabaseFormatter::CommandeSuivante()
{
    return TagSuivant(KTagCommande);
}

// Expects the "DATA" tag to have been consumed by DonneeSuivante. Problems with one item come back
// as an error and let the load continue, while a section of the wrong length raises.
IPtr<IErreur> TNetDatabaseFormatter::LireDonnee(TConstructeurSquelette* AConstructeur, IPtr<IInterface>& ADonnee)
{
    ADonnee = nullptr;
    IPtr<IErreur> erreur;
    QString nom;
    QString classe;
    ReadString(nom);
    // The item is looked up by name alone; the class name has to be read to reach the size behind
    // it.
    ReadString(classe);
    const QString message = Format(monofichier::MsgDifferenceTailleNetDonnee, {nom});
    const int32_t taille = LireTailleSection(message);
    const int64_t apresTaille = GetStream()->GetPosition();
    if (AConstructeur) {
        AConstructeur->GererNetDonnee(this, nom, taille);
    } else {
        TNetBase* netBase = Base();
        TCustomNetDonnee* donnee = netBase ? netBase->ChercherNetDonnee(nom) : nullptr;
        if (donnee) {
            ADonnee = static_cast<IFSComplet*>(donnee);
            // The data item's steps answer their failures as errors, which go up as they are.
            erreur = donnee->DeserialiserDonnee(this, TFSComplet::Classe());
        } else {
            // The body of an unknown item is stepped over so that the length check below holds and
            // the next section can be read. ADonnee stays null.
            GetStream()->SetPosition(apresTaille + taille);
            erreur = base::NouvelleErreur(Format(monofichier::MsgNetDonneeInconnue, {nom}));
        }
    }
    // Unknown items count too, because the header's number covers all the data sections of the
    // file.
    ++FNbNetDonneesLues;
    VerifierTailleConsommee(apresTaille + taille, message);
    return erreur;
}

// The returned error is always null: a failure to read a command is raised by the other overload.
IPtr<IErreur> TNetDatabaseFormatter::LireCommande(IPtr<IInterface>& ACommande)
{
    LireCommande(nullptr, ACommande);
    return {};
}

void TNetDatabaseFormatter::LireCommande(TConstructeurSquelette* AConstructeur, IPtr<IInterface>& ACommande)
{
    ACommande = nullptr;
    const QString message = Format(monofichier::MsgLireCommande, {NomFichier()});
    const int32_t taille = LireTailleSection(message);
    const int64_t apresTaille = GetStream()->GetPosition();
    if (AConstructeur)
        AConstructeur->GererCommande(this, taille);
    else
        ACommande = DeserialiserInterface(FormatCommandes());
    // Checked here instead of through VerifierTailleConsommee because the command must be dropped
    // before raising, so the caller does not keep one read from a section of the wrong length.
    if (GetStream()->GetPosition() != apresTaille + taille) {
        ACommande = nullptr;
        base::LeverAvecErreur<EExceptionLectureStream>(message);
    }
}

// Reads through the stream directly, so that damaged bytes give false and not a formatter
// exception. On success the position is at the first byte of the body. On false the two outputs
// may already have been changed and must not be used.
bool TNetDatabaseFormatter::LireEnteteEnregistrement(QString& ATag, int32_t& ATaille)
{
    TStream* flux = GetStream();
    const int64_t debut = flux->GetPosition();
    const auto refuser = [&] {
        flux->SetPosition(debut);
        return false;
    };
    int32_t longueur = 0;
    // The length is bounded before any buffer is made from it, and there must be room for the tag
    // and the 4 bytes of size. A "CMD" header in one byte per letter takes 4 + 3 + 4 = 11 bytes.
    if (flux->TailleRestante() < 4 || flux->Read(&longueur, 4) != 4 || longueur < 1 || longueur > KTailleMaxTag
        || flux->TailleRestante() < longueur + 4)
        return refuser();
    QByteArray octets(longueur, Qt::Uninitialized);
    if (flux->Read(octets.data(), longueur) != longueur)
        return refuser();
    ATag = GetEncodage().Decoder(octets);
    if (flux->Read(&ATaille, 4) != 4 || ATaille < 0 || ATaille > flux->TailleRestante())
        return refuser();
    return true;
}

IPtr<IInterface> TNetDatabaseFormatter::LireCommandeEntiere(int64_t ADebut, int32_t ATaille)
{
    TStream* flux = GetStream();
    const int64_t fin = flux->GetPosition() + ATaille;
    IPtr<IInterface> commande;
    try {
        commande = DeserialiserInterface(FormatCommandes());
    } catch (...) {
        // The outer error tells which file and offset, and the original cause is attached beneath
        // it.
        IPtr<IErreur> e = base::NouvelleErreur(
            Format(monofichier::MsgEnregistrementIllisible, {NomFichier(), QString::number(ADebut)}));
        e->Add(base::NouvelleErreur(base::MessageDeException(std::current_exception())).get());
        base::LeverAvecResultat<EExceptionLectureStream>(e.get());
    }
    // Stopping short of the end and running past it are both refused, since either would put the
    // next record out of step.
    if (flux->GetPosition() != fin)
        base::LeverAvecErreur<EExceptionLectureStream>(
            Format(monofichier::MsgEnregistrementIllisible, {NomFichier(), QString::number(ADebut)}));
    return commande;
}

// Answers Fin at the exact end of the stream, Commit with the commands of one commit, or
// QueueIllisible with APositionQueue at the first unreadable byte; in the other cases that
// position stays at -1. Records that are whole but cannot be understood raise.
TypeLectureCommit TNetDatabaseFormatter::LireCommit(std::vector<IPtr<IInterface>>& ACommandes, int64_t& APositionQueue)
{
    ACommandes.clear();
    APositionQueue = -1;
    TStream* flux = GetStream();
    const int64_t debut = flux->GetPosition();
    // The journal unreadable from here. A whole frame after the damage is a commit that was
    // acknowledged: cutting the file there would lose it and every one after it, so the base is
    // refused. Only an end with nothing whole after it is a write that did not complete.
    const auto abime = [&]() -> TypeLectureCommit {
        const QByteArray nom = GetEncodage().Encoder(KTagCommit);
        // Builds the tag as it appears in the file, its byte count in little-endian order and then
        // its letters, so that the search matches the count as well. Only frames are searched for:
        // a bare "CMD" record has no checksum to prove it whole.
        QByteArray tagCadre(4, '\0');
        qToLittleEndian(int32_t(nom.size()), tagCadre.data());
        const int32_t entiers = CadresEntiersApres(flux, debut, tagCadre + nom);
        // The search moved the stream; it goes back to the start of the damage whether the tail is
        // reported or the error raised.
        flux->SetPosition(debut);
        if (entiers == 0) {
            APositionQueue = debut;
            return TypeLectureCommit::QueueIllisible;
        }
        const QString copie = QFileInfo(TSauvegardeAutomatique::NomCopie(NomFichier(), QString())).fileName();
        IPtr<IErreur> e = base::NouvelleErreur(Format(
            monofichier::MsgJournalAbimeAuMilieu, {NomFichier(), QString::number(debut), QString::number(entiers), copie}));
        base::LeverAvecResultat<EExceptionLectureStream>(e.get());
    };
    if (flux->TailleRestante() <= 0)
        return TypeLectureCommit::Fin;
    QString tag;
    int32_t taille = 0;
    // A frame whose size exceeds what is left of the file, as after an interrupted write, fails in
    // LireEnteteEnregistrement and ends up here.
    if (!LireEnteteEnregistrement(tag, taille) || (tag != KTagCommande && tag != KTagCommit))
        return abime();
    if (tag == KTagCommande) {
        // A bare record of a file written before frames: a commit of its own.
        ACommandes.push_back(LireCommandeEntiere(debut, taille));
        return TypeLectureCommit::Commit;
    }
    const int64_t fin = flux->GetPosition() + taille;
    uint32_t attendu = 0;
    QByteArray corps;
    // A size under 4 cannot even hold the checksum. The body is read whole and compared before any
    // of its records is parsed.
    bool entier = taille >= 4 && flux->Read(&attendu, 4) == 4;
    if (entier) {
        corps.resize(taille - 4);
        entier = flux->Read(corps.data(), corps.size()) == corps.size() && Crc32(corps) == attendu;
    }
    if (!entier)
        return abime();
    // Back to the first record, just after the checksum. For a body section starting at 200 with
    // size 54, fin is 254, corps holds 50 bytes and the position becomes 204. A frame of size 4
    // has no records and gives an empty commit.
    flux->SetPosition(fin - corps.size());
    while (flux->GetPosition() < fin) {
        const int64_t debutCommande = flux->GetPosition();
        QString tagCommande;
        int32_t tailleCommande = 0;
        // LireEnteteEnregistrement checks the size only against the stream, so the end of the
        // frame is tested separately. The checksum has already matched, so a bad record here is
        // not an interrupted write and raises instead of being reported as a tail.
        if (!LireEnteteEnregistrement(tagCommande, tailleCommande) || tagCommande != KTagCommande
            || flux->GetPosition() + tailleCommande > fin)
            base::LeverAvecErreur<EExceptionLectureStream>(
                Format(monofichier::MsgEnregistrementIllisible, {NomFichier(), QString::number(debutCommande)}));
        ACommandes.push_back(LireCommandeEntiere(debutCommande, tailleCommande));
    }
    return TypeLectureCommit::Commit;
}

// The product comes from the formatter and is set even when the header cannot be read; AVersion
// changes only on success. The header goes into a local variable so that the one kept from
// LireEntete is not disturbed.
int32_t TNetDatabaseFormatter::InfosVersionFichier(TypeVersion& AVersion, TypeProduitSarvex& AProduit)
{
    AProduit = Produit();
    TStream* flux = GetStream();
    const int64_t position = flux->GetPosition();
    int32_t r = -1;
    try {
        flux->SetPosition(0);
        QByteArray octets(TypeEnteteNetFichier::Taille, Qt::Uninitialized);
        TypeEnteteNetFichier entete;
        if (flux->Read(octets.data(), octets.size()) == octets.size() && entete.DepuisOctets(octets)) {
            AVersion = entete.VersionBase;
            r = 1;
        }
    } catch (...) {
        r = -1;
    }
    flux->SetPosition(position);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Writing

IPtr<IErreur> TNetDatabaseFormatter::EcrireEnteteFichier()
{
    IPtr<IErreur> erreur;
    TNetBase* netBase = Base();
    try {
        FEnteteNetFichier = TypeEnteteNetFichier();
        FEnteteNetFichier.Signature = Signature();
        FEnteteNetFichier.VersionFichier = 1;
        // Layout 1.1 tells LireEntete to expect the full base header; with 1.0 it would read only
        // a 4-byte count.
        FEnteteNetFichier.SousVersionFichier = 1;
        if (netBase)
            FEnteteNetFichier.VersionBase = netBase->GetVersionEcriture();
        const QByteArray entete = FEnteteNetFichier.EnOctets();
        WriteBuffer(entete.constData(), int32_t(entete.size()));
        if (GestionEnteteNetBase()) {
            FEnteteNetBase = TypeEnteteNetBase();
            // The data items of the file this header heads (all of the base's for a base kept
            // in one file).
            auto* fichier = dynamic_cast<TNetFichier*>(GetNetFichier());
            // The count is written before the sections it announces, so exactly that many must
            // follow or DonneeSuivante will refuse the file.
            FEnteteNetBase.NombreNetDonnees = fichier ? fichier->GetNombreDonnees() : netBase ? netBase->GetNbNetDonnees() : 0;
            FEnteteNetBase.SetIdentifiant(netBase ? netBase->GetIdentifiantBase() : QString());
            const QByteArray enteteBase = FEnteteNetBase.EnOctets();
            WriteBuffer(enteteBase.constData(), int32_t(enteteBase.size()));
        }
    } catch (const EExceptionEcritureFichier&) {
        throw;
    } catch (...) {
        base::LeverAvecErreur<EExceptionEcritureFichier>(base::MessageDeException(std::current_exception()));
    }
    // The same test as in LireEntete decides whether the section exists, so the two must change
    // together.
    if (IPtr<INetFichierParametres> parametres = Supports<INetFichierParametres>(static_cast<IInterface*>(GetNetFichier()))) {
        try {
            WriteString(KTagParametres);
        } catch (...) {
            base::LeverAvecErreur<EExceptionEcritureFichier>(base::MessageDeException(std::current_exception()));
        }
        EcrireAvecTaille([&] { erreur = parametres->EcrireParametres(this); });
    }
    return erreur;
}

// Writes the tag, name, class name and size in the order in which LireDonnee expects them. An
// object that is not a data item, or null, writes nothing and gives no error.
IPtr<IErreur> TNetDatabaseFormatter::EcrireDonnee(IInterface* ADonnee)
{
    auto* donnee = dynamic_cast<TCustomNetDonnee*>(ADonnee);
    if (!donnee)
        return {};
    try {
        WriteString(KTagDonnee);
        WriteString(donnee->NomDonnee());
        WriteString(donnee->ClassType().Nom());
    } catch (...) {
        base::LeverAvecErreur<EExceptionEcritureFichier>(base::MessageDeException(std::current_exception()));
    }
    IPtr<IErreur> erreur;
    EcrireAvecTaille([&] {
        try {
            // An error returned by the item is passed back to the caller with the section
            // complete; only stream exceptions are converted to a file writing failure.
            erreur = donnee->SerialiserDonnee(this, TFSComplet::Classe());
        } catch (const EStreamError& e) {
            base::LeverAvecErreur<EExceptionEcritureFichier>(e.Message());
        }
    });
    return erreur;
}

// Appends a bare record without checksum, which LireCommit reads back as a commit of its own.
// Whatever fails is raised as EExceptionEcritureCommande.
IPtr<IErreur> TNetDatabaseFormatter::EcrireCommande(IInterface* ACommande)
{
    try {
        GetStream()->Seek(0, TSeekOrigin::soEnd);
        WriteString(KTagCommande);
        EcrireAvecTaille([&] { SerialiserInterface(ACommande, FormatCommandes()); });
    } catch (...) {
        throw EExceptionEcritureCommande();
    }
    return {};
}

// Appends one frame holding all the commands, so that LireCommit accepts or drops them together.
// The stream must be readable as well as writable, because the checksum is computed from the bytes
// read back. An empty list gives a frame of size 4 with checksum 0.
void TNetDatabaseFormatter::EcrireCommit(const std::vector<IInterface*>& ACommandes)
{
    TStream* flux = GetStream();
    try {
        flux->Seek(0, TSeekOrigin::soEnd);
        WriteString(KTagCommit);
        EcrireAvecTaille([&] {
            const int64_t positionSomme = flux->GetPosition();
            // Holds the place of the checksum, which can be known only after the records are
            // written.
            WriteCardinal(0);
            const int64_t debutCorps = flux->GetPosition();
            for (IInterface* c : ACommandes) {
                WriteString(KTagCommande);
                EcrireAvecTaille([&] { SerialiserInterface(c, FormatCommandes()); });
            }
            const int64_t fin = flux->GetPosition();
            // By now each record's own size has been filled in. Reading the bytes earlier would
            // give a checksum of the zero sizes, which would not match the finished file.
            QByteArray corps(fin - debutCorps, Qt::Uninitialized);
            flux->SetPosition(debutCorps);
            if (flux->Read(corps.data(), corps.size()) != corps.size())
                throw EExceptionEcritureCommande();
            flux->SetPosition(positionSomme);
            WriteCardinal(Crc32(corps));
            // EcrireAvecTaille measures the frame from the position left here. Without this return
            // it would stand just after the checksum and the frame would get the size 4.
            flux->SetPosition(fin);
        });
    } catch (...) {
        throw EExceptionEcritureCommande();
    }
}

// ---------------------------------------------------------------------------------------------
// Skeleton

Possede<TSqueletteNetFichier> TNetDatabaseFormatter::CreerSquelette(IDecoupeurDonneesBrutes* ADecoupeur)
{
    TStream* flux = GetStream();
    const int64_t position = flux->GetPosition();
    auto squelette = FairePossede<TSqueletteNetFichier>();
    TConstructeurSquelette constructeur(squelette.get(), ADecoupeur);
    try {
        flux->SetPosition(0);
        // The builder reads no content: only a reading failure, raised, stops the skeleton.
        (void)LireEntete(&constructeur);
        for (;;) {
            // Noted before the tag is consumed, so that the builder knows where the element begins
            // and not just where its body does.
            constructeur.FPositionSignature = flux->GetPosition();
            if (!DonneeSuivante())
                break;
            IPtr<IInterface> donnee;
            (void)LireDonnee(&constructeur, donnee);
        }
        // The journal up to its last whole record (frames and bare records alike); an
        // unreadable tail stays out of the skeleton.
        for (;;) {
            constructeur.FPositionSignature = flux->GetPosition();
            QString tag;
            int32_t taille = 0;
            // Only the tag and a size that fits the stream are tested; the checksum of a frame is
            // not computed here. Nothing repositions the stream after GererCommande, so the
            // builder has to leave it at the end of the record.
            if (!LireEnteteEnregistrement(tag, taille) || (tag != KTagCommande && tag != KTagCommit))
                break;
            constructeur.GererCommande(this, taille);
        }
    } catch (...) {
        flux->SetPosition(position);
        throw;
    }
    flux->SetPosition(position);
    return squelette;
}

void TNetDatabaseFormatter::EcrireSquelette(TSqueletteNetFichier* ASquelette, IFormatter* ACible,
                                            TypeGenresElementSquelette AMasque, const QStringList& ANomsExclus)
{
    TStream* flux = GetStream();
    TStream* cible = ACible->GetStream();
    const int64_t position = flux->GetPosition();
    const bool tout = AMasque == 0;
    const auto retenu = [&](TypeGenreElementSquelette AGenre) { return tout || (AMasque & GenreElement(AGenre)) != 0; };
    const QSet<QString> exclus(ANomsExclus.begin(), ANomsExclus.end());
    // Excluded names apply to data items only; an element of another kind with such a name is
    // still copied. The header count and the copying loop both use this test, which keeps them in
    // agreement.
    const auto copie = [&](const TElementSquelette& AElement) {
        if (!retenu(AElement.FGenre))
            return false;
        return AElement.FGenre != TypeGenreElementSquelette::GES_NetDonnee || !exclus.contains(AElement.FNom);
    };
    const auto ecrire = [&](const QByteArray& AOctets) {
        if (cible->Write(AOctets.constData(), AOctets.size()) != AOctets.size())
            base::LeverAvecErreur<EExceptionEcritureFichier>(monofichier::MsgCopieSquelette);
    };
    try {
        if (retenu(TypeGenreElementSquelette::GES_EnteteNetFichier))
            ecrire(ASquelette->FEnteteNetFichier.EnOctets());
        if (retenu(TypeGenreElementSquelette::GES_EnteteNetBase) && ASquelette->FGestionEnteteNetBase) {
            // The copy counts the data items it holds: those left out, and only those, are gone.
            TypeEnteteNetBase entete = ASquelette->FEnteteNetBase;
            // Counted afresh from what will be copied: 5 data items with 2 excluded give 3, and a
            // mask without data items gives 0. Keeping the source's number would make
            // DonneeSuivante refuse the copy.
            entete.NombreNetDonnees = 0;
            for (const auto& e : ASquelette->FElementsSquelette)
                if (e->FGenre == TypeGenreElementSquelette::GES_NetDonnee && copie(*e))
                    ++entete.NombreNetDonnees;
            ecrire(entete.EnOctets());
        }
        for (const auto& e : ASquelette->FElementsSquelette) {
            if (!copie(*e))
                continue;
            // Elements are copied byte for byte in skeleton order, so sizes and checksums inside
            // them stay valid. Each one is sought separately because those left out make gaps in
            // the source.
            flux->SetPosition(e->FDebut);
            if (cible->CopyFrom(*flux, e->FTaille) != e->FTaille)
                base::LeverAvecErreur<EExceptionEcritureFichier>(monofichier::MsgCopieSquelette);
        }
    } catch (...) {
        flux->SetPosition(position);
        throw;
    }
    flux->SetPosition(position);
}

} // namespace orv
