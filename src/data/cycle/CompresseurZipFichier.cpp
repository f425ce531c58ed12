/*
 * Builds a zip archive in one forward pass, going back over nothing already written. File and
 * stream entries both end in AjouterDonnees, which compresses the bytes, writes local header and
 * data, then remembers the entry in FEntrees; Terminer writes the central directory from that
 * list. FPosition counts the bytes of the entries so far and gives each one its offset. Once
 * FEnEchec is set, further entries are refused and Terminer fails, until SetNomFichierZip starts
 * afresh.
 */
#include "data/cycle/CompresseurZipFichier.h"

#include "core/serialisation/Stream.h"
#include "data/cycle/Messages.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <limits>

namespace orv {

namespace {

constexpr uint32_t KSignatureEnteteLocale = 0x04034b50;
constexpr uint32_t KSignatureEnteteCentrale = 0x02014b50;
constexpr uint32_t KSignatureFinRepertoire = 0x06054b50;
// Version 2.0 (deflate), general flag bit 11: names in UTF-8, method 8: deflate.
constexpr uint16_t KVersionZip = 20;
constexpr uint16_t KDrapeauUtf8 = 0x0800;
constexpr uint16_t KMethodeDeflate = 8;
// Sizes and offsets are 32-bit fields, and the zip64 extension reserves 0xFFFFFFFF as a marker,
// hence the tests with >= against this value.
constexpr uint64_t KMaximumZip = std::numeric_limits<uint32_t>::max();

void Ajouter16(QByteArray& A, uint16_t V)
{
    A.append(char(V & 0xFF));
    A.append(char((V >> 8) & 0xFF));
}

void Ajouter32(QByteArray& A, uint32_t V)
{
    // Low half first, as zip stores its numbers: 0x04034b50 becomes the bytes 50 4b 03 04, "PK"
    // followed by 3 and 4.
    Ajouter16(A, uint16_t(V & 0xFFFF));
    Ajouter16(A, uint16_t(V >> 16));
}

// Raw deflate (no zlib header), as zip entries hold it; false when zlib fails.
bool Comprimer(const QByteArray& ADonnees, QByteArray& ACompresse)
{
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // deflateBound gives the worst-case size, so one call with Z_FINISH has room for the whole
    // result and an answer other than Z_STREAM_END is a failure.
    ACompresse.resize(qsizetype(deflateBound(&z, uLong(ADonnees.size()))));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ADonnees.constData()));
    z.avail_in = uInt(ADonnees.size());
    z.next_out = reinterpret_cast<Bytef*>(ACompresse.data());
    z.avail_out = uInt(ACompresse.size());
    const int r = deflate(&z, Z_FINISH);
    ACompresse.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return r == Z_STREAM_END;
}

// The MS-DOS time and date of a moment (years from 1980).
void HeureDateDos(const QDateTime& AMoment, uint16_t& AHeure, uint16_t& ADate)
{
    const QDate d = AMoment.date();
    const QTime t = AMoment.time();
    const int annee = d.year() < 1980 ? 1980 : d.year();
    // Seconds are kept in steps of two: 13:45:31 gives 13<<11 | 45<<5 | 15 = 28079. 2 September
    // 2024 gives 44<<9 | 9<<5 | 2 = 22818. A year before 1980 becomes 1980, with month and day
    // kept.
    AHeure = uint16_t((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    ADate = uint16_t(((annee - 1980) << 9) | (d.month() << 5) | d.day());
}

} // namespace

TCompresseurZipFichier::TCompresseurZipFichier(const QString& ANomFichierZip)
{
    TCompresseurZipFichier::SetNomFichierZip(ANomFichierZip);
}

// An archive never finished leaves nothing: the writer removes its temporary.
TCompresseurZipFichier::~TCompresseurZipFichier() = default;

void TCompresseurZipFichier::SetNomFichierZip(const QString& ANomFichierZip)
{
    TCompresseurZip::SetNomFichierZip(ANomFichierZip);
    // Releasing the writer drops an unfinished archive. The base directory is not reset.
    FFichier.reset();
    FEntrees.clear();
    FPosition = 0;
    FEnEchec = false;
    FEchecEcriture = TStatut::Succes();
}

// Called at first need, by the first entry or by Terminer, so an archive without entries still
// gets its file and end record. An empty name is refused without setting FEnEchec.
bool TCompresseurZipFichier::Ouvrir()
{
    if (FFichier)
        return true;
    if (NomFichierZip().isEmpty())
        return false;
    FFichier = FairePossede<TFichierEntier>(NomFichierZip());
    if (TStatut s = FFichier->Ouvrir(); !s) {
        FFichier.reset();
        FEnEchec = true;
        FEchecEcriture = s;
        return false;
    }
    return true;
}

bool TCompresseurZipFichier::Ecrire(const QByteArray& AOctets)
{
    // Needs an open FFichier. The failure is lasting because FPosition may no longer match what
    // the file holds.
    if (TStatut s = FFichier->Ecrire(AOctets); !s) {
        FEnEchec = true;
        FEchecEcriture = s;
        return false;
    }
    return true;
}

QString TCompresseurZipFichier::NomEntree(const QString& ANom, bool AAvecRepertoireBase) const
{
    if (!AAvecRepertoireBase || FRepertoireBase.isEmpty())
        return QFileInfo(ANom).fileName();
    // With the base "/donnees", "/donnees/lycee/a.util" becomes "lycee/a.util"; "/autre/b.txt"
    // would give "../autre/b.txt" and is stored as "b.txt".
    const QString relatif = QDir(FRepertoireBase).relativeFilePath(QFileInfo(ANom).absoluteFilePath());
    if (relatif.startsWith(QStringLiteral("..")) || QDir::isAbsolutePath(relatif))
        return QFileInfo(ANom).fileName();
    return relatif;
}

bool TCompresseurZipFichier::AjouterFichier(const QString& ANomFichier, bool AAvecRepertoireBase)
{
    QFile f(ANomFichier);
    // A refusal here does not set FEnEchec: the archive can go on without this file, and the
    // returned false is the caller's sole notice.
    if (!QFileInfo(ANomFichier).isFile() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray donnees = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    return AjouterDonnees(NomEntree(ANomFichier, AAvecRepertoireBase), donnees);
}

bool TCompresseurZipFichier::AjouterFichierDepuisStream(const QString& ANom, TStream* AStream, bool AAvecRepertoireBase)
{
    if (!AStream)
        return false;
    const int64_t position = AStream->GetPosition();
    const int64_t taille = AStream->GetSize();
    if (taille < 0 || uint64_t(taille) >= KMaximumZip)
        return false;
    QByteArray donnees(qsizetype(taille), Qt::Uninitialized);
    AStream->SetPosition(0);
    const int64_t lus = AStream->Read(donnees.data(), taille);
    // Put back before the length is tested, so a short read also leaves the caller's stream where
    // it was.
    AStream->SetPosition(position);
    if (lus != taille)
        return false;
    return AjouterDonnees(NomEntree(ANom, AAvecRepertoireBase), donnees);
}

bool TCompresseurZipFichier::AjouterDonnees(const QString& ANom, const QByteArray& ADonnees,
                                            const QDateTime& AModification)
{
    if (FEnEchec || !Ouvrir())
        return false;
    // The end record counts entries in 16 bits, so the 65,536th is refused; the earlier ones can
    // still be finished.
    if (uint64_t(ADonnees.size()) >= KMaximumZip || FEntrees.size() >= 0xFFFF)
        return false;
    TEntree e;
    e.Nom = QString(ANom).replace(QLatin1Char('\\'), QLatin1Char('/')).toUtf8();
    if (e.Nom.isEmpty() || e.Nom.size() > 0xFFFF)
        return false;
    QByteArray compresse;
    if (!Comprimer(ADonnees, compresse))
        return false;
    e.Crc = uint32_t(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(ADonnees.constData()),
                           uInt(ADonnees.size())));
    e.Taille = uint32_t(ADonnees.size());
    e.TailleCompressee = uint32_t(compresse.size());
    HeureDateDos(AModification.isValid() ? AModification : QDateTime::currentDateTime(), e.Heure, e.Date);
    // 30 is the fixed length of a local header. Nothing of this entry is written yet, but the
    // whole archive is marked failed, so Terminer will not deliver one that lacks it.
    if (FPosition + 30 + uint64_t(e.Nom.size()) + compresse.size() >= KMaximumZip) {
        FEnEchec = true;
        return false;
    }
    // Taken before the header is written: a first entry with a 5-byte name and 3 compressed bytes
    // fills 30 + 5 + 3 = 38 bytes, so the next offset is 38.
    e.Decalage = uint32_t(FPosition);

    QByteArray entete;
    Ajouter32(entete, KSignatureEnteteLocale);
    Ajouter16(entete, KVersionZip);
    Ajouter16(entete, KDrapeauUtf8);
    Ajouter16(entete, KMethodeDeflate);
    Ajouter16(entete, e.Heure);
    Ajouter16(entete, e.Date);
    Ajouter32(entete, e.Crc);
    Ajouter32(entete, e.TailleCompressee);
    Ajouter32(entete, e.Taille);
    Ajouter16(entete, uint16_t(e.Nom.size()));
    Ajouter16(entete, 0);
    entete.append(e.Nom);
    if (!Ecrire(entete) || !Ecrire(compresse))
        return false;
    // Position and list move on after both writes are accepted, so the directory lists whole
    // entries only.
    FPosition += uint64_t(entete.size()) + uint64_t(compresse.size());
    FEntrees.push_back(e);
    return true;
}

TStatut TCompresseurZipFichier::Terminer()
{
    if (FEnEchec || !Ouvrir()) {
        FFichier.reset();
        // A failed opening or write is answered with its own reason; an empty name or an entry
        // past the size limit recorded none and gets the general message.
        if (!FEchecEcriture)
            return FEchecEcriture;
        return TStatut::Echec(Format(cycle::MsgArchiveNonCreee, {NomFichierZip()}));
    }
    QByteArray repertoire;
    for (const TEntree& e : FEntrees) {
        Ajouter32(repertoire, KSignatureEnteteCentrale);
        Ajouter16(repertoire, KVersionZip);
        Ajouter16(repertoire, KVersionZip);
        Ajouter16(repertoire, KDrapeauUtf8);
        Ajouter16(repertoire, KMethodeDeflate);
        Ajouter16(repertoire, e.Heure);
        Ajouter16(repertoire, e.Date);
        Ajouter32(repertoire, e.Crc);
        Ajouter32(repertoire, e.TailleCompressee);
        Ajouter32(repertoire, e.Taille);
        Ajouter16(repertoire, uint16_t(e.Nom.size()));
        Ajouter16(repertoire, 0); // extra field
        Ajouter16(repertoire, 0); // comment
        Ajouter16(repertoire, 0); // disk
        Ajouter16(repertoire, 0); // internal attributes
        Ajouter32(repertoire, 0); // external attributes
        Ajouter32(repertoire, e.Decalage);
        repertoire.append(e.Nom);
    }
    // 22 is the length of the end record. Each directory record takes 46 bytes plus the name, so
    // entries that fitted can still pass the limit here.
    if (FPosition + uint64_t(repertoire.size()) + 22 >= KMaximumZip) {
        FFichier.reset();
        return TStatut::Echec(Format(cycle::MsgArchiveTropGrande, {NomFichierZip()}));
    }
    QByteArray fin;
    Ajouter32(fin, KSignatureFinRepertoire);
    Ajouter16(fin, 0);
    Ajouter16(fin, 0);
    Ajouter16(fin, uint16_t(FEntrees.size()));
    Ajouter16(fin, uint16_t(FEntrees.size()));
    Ajouter32(fin, uint32_t(repertoire.size()));
    // The directory starts where the last entry ends, because FPosition was not advanced for it.
    Ajouter32(fin, uint32_t(FPosition));
    Ajouter16(fin, 0);
    // The directory and its end record are the last bytes of the archive: on a full disk they
    // are what the disk refuses, and the archive is then not put in place.
    TStatut s = FFichier->Ecrire(repertoire);
    if (s)
        s = FFichier->Ecrire(fin);
    // Valider runs only after both writes succeeded, since it puts the archive in place of the
    // earlier one.
    if (s)
        s = FFichier->Valider();
    FFichier.reset();
    return s;
}

} // namespace orv
