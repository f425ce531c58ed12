/*
 * Reads zip archives from a named file or a caller's device: Ouvrir loads the list of entries,
 * then Extraire unpacks one entry by its index. Ouvrir has to succeed first, since it sets the
 * device, the file size, the entries and FFinDonnees, the limit that entry data may not cross.
 * Extraire passes each block through a length check and a running CRC before the receiver gets it,
 * and the device and in-memory variants are built on it. Offsets and lengths from the archive are
 * summed in 64 bits, so the sums cannot wrap before they are compared.
 */
#include "app/archives/LecteurZip.h"

#include "app/archives/MessagesArchives.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <zlib.h>

#include <algorithm>
#include <array>

namespace orv {

namespace {

// Signatures as Lire32 returns them, low byte first: 0x04034b50 is stored as 50 4B 03 04.
constexpr uint32_t KSignatureLocaleLue = 0x04034b50;
constexpr uint32_t KSignatureCentraleLue = 0x02014b50;
constexpr uint32_t KSignatureFinLue = 0x06054b50;
// Sizes of the fixed part of each record; names, extra fields and comments follow it with lengths
// of their own.
constexpr int64_t KTailleFinRepertoire = 22;
constexpr int64_t KTailleEnteteCentrale = 46;
constexpr int64_t KTailleEnteteLocale = 30;
constexpr int64_t KCommentaireMax = 0xFFFF;
constexpr uint16_t KDrapeauChiffre = 0x0001;
constexpr uint16_t KDrapeauNomUtf8 = 0x0800;
constexpr int64_t KTailleMorceau = 64 * 1024;

// Low byte first, whatever the machine's own order: 34 12 gives 0x1234. The casts to uint8_t
// matter because char may be signed, and a sign-extended byte would overwrite the upper half. The
// caller guarantees that the bytes exist.
uint16_t Lire16(const char* A)
{
    return uint16_t(uint8_t(A[0]) | (uint16_t(uint8_t(A[1])) << 8));
}

uint32_t Lire32(const char* A)
{
    return uint32_t(Lire16(A)) | (uint32_t(Lire16(A + 2)) << 16);
}

// Names without the UTF-8 flag are in the DOS code page of the writer; the ASCII part is the
// same everywhere, the rest is read as IBM 437 when the platform knows it, else as Windows-1252.
QString DecoderNomEntree(const QByteArray& ANom, bool AUtf8)
{
    if (AUtf8)
        return QString::fromUtf8(ANom);
    QStringDecoder dos("IBM437");
    if (dos.isValid())
        return dos.decode(ANom);
    return DepuisCp1252(ANom);
}

} // namespace

// Judged by the name alone; both separators count.
bool TEntreeZip::EstDossier() const
{
    return Nom.endsWith(QLatin1Char('/')) || Nom.endsWith(QLatin1Char('\\'));
}

TLecteurZip::TLecteurZip(const QString& ANomFichier, TLimitesLecteurZip ALimites)
    : FNomFichier(ANomFichier), FLimites(ALimites)
{
}

// The caller's device is neither opened nor closed here: it must already be open when Ouvrir is
// called, and stay so while entries are extracted.
TLecteurZip::TLecteurZip(QIODevice* ADevice, TLimitesLecteurZip ALimites) : FDevice(ADevice), FLimites(ALimites) {}

TLecteurZip::~TLecteurZip() = default;

TStatut TLecteurZip::Echec(const QString& AMessage) const
{
    if (FNomFichier.isEmpty())
        return TStatut::Echec(Format(archives::MsgArchiveSansNomIllisible(), {AMessage}));
    return TStatut::Echec(Format(archives::MsgArchiveIllisible(), {FNomFichier, AMessage}));
}

TStatut TLecteurZip::Ouvrir()
{
    FEntrees.clear();
    if (!FNomFichier.isEmpty()) {
        auto f = FairePossede<QFile>(FNomFichier);
        // The file stays in a local until it opens, so a failure here does not replace the member.
        if (!f->open(QIODevice::ReadOnly))
            return TStatut::Echec(Format(archives::MsgArchiveNonOuverte(), {FNomFichier, f->errorString()}));
        FFichierPropre = std::move(f);
        FDevice = FFichierPropre.get();
    }
    // Reading jumps from the end record to the directory and then to the entries, so the device
    // must allow seeking and know its size.
    if (!FDevice || !FDevice->isOpen() || FDevice->isSequential())
        return Echec(archives::MsgPasUneArchive());
    FTailleFichier = FDevice->size();
    TStatut s = LireRepertoire();
    // A directory that fails halfway leaves no partial list behind.
    if (!s)
        FEntrees.clear();
    return s;
}

void TLecteurZip::Fermer()
{
    FEntrees.clear();
    FFichierPropre.reset();
    // The reader's own file was just destroyed, so its pointer must go too. A caller's device is
    // kept, and Ouvrir can be called again on it.
    if (!FNomFichier.isEmpty())
        FDevice = nullptr;
}

bool TLecteurZip::LireA(int64_t APosition, char* ADonnees, int64_t ATaille)
{
    // Written as a subtraction so that position plus size cannot overflow; the test just before it
    // keeps the difference from being negative.
    if (APosition < 0 || ATaille < 0 || APosition > FTailleFichier || ATaille > FTailleFichier - APosition)
        return false;
    if (!FDevice->seek(APosition))
        return false;
    // A short read counts as a failure, so callers never use a partly filled buffer.
    return FDevice->read(ADonnees, ATaille) == ATaille;
}

TStatut TLecteurZip::LireRepertoire()
{
    if (FTailleFichier < KTailleFinRepertoire)
        return Echec(archives::MsgPasUneArchive());
    // The end record is in the last 22 bytes plus at most a comment of 65,535 bytes.
    const int64_t queue = std::min(FTailleFichier, KTailleFinRepertoire + KCommentaireMax);
    QByteArray fin(qsizetype(queue), Qt::Uninitialized);
    if (!LireA(FTailleFichier - queue, fin.data(), queue))
        return Echec(archives::MsgLectureImpossible());
    int64_t posFin = -1;
    // Searches backwards, so the match nearest the end wins. In a 1000-byte file it starts at 978.
    // A signature is accepted only if the comment length it announces fits in the bytes that
    // remain, which rejects most chance matches.
    for (int64_t i = queue - KTailleFinRepertoire; i >= 0; --i) {
        const char* p = fin.constData() + i;
        if (Lire32(p) == KSignatureFinLue && i + KTailleFinRepertoire + Lire16(p + 20) <= queue) {
            posFin = i;
            break;
        }
    }
    if (posFin < 0)
        return Echec(archives::MsgPasUneArchive());
    const char* f = fin.constData() + posFin;
    const uint16_t disque = Lire16(f + 4);
    const uint16_t disqueRepertoire = Lire16(f + 6);
    const uint16_t entreesDisque = Lire16(f + 8);
    const uint16_t entrees = Lire16(f + 10);
    const uint32_t tailleRepertoire = Lire32(f + 12);
    const uint32_t debutRepertoire = Lire32(f + 16);
    if (disque != 0 || disqueRepertoire != 0 || entreesDisque != entrees)
        return Echec(archives::MsgArchiveMultiVolume());
    // In the zip format these all-ones values announce that the real ones are in zip64 records,
    // which are not read here.
    if (entrees == 0xFFFF || tailleRepertoire == 0xFFFFFFFFu || debutRepertoire == 0xFFFFFFFFu)
        return Echec(archives::MsgArchiveZip64());
    // Turns the index in the tail buffer into a file position: for 100,000 bytes the tail is
    // 65,557 long, and index 65,535 gives 34,443 + 65,535 = 99,978.
    const int64_t positionFin = FTailleFichier - queue + posFin;
    // The directory lies before its end record, and each entry takes at least 46 bytes of it.
    if (int64_t(debutRepertoire) + int64_t(tailleRepertoire) > positionFin
        || int64_t(entrees) * KTailleEnteteCentrale > int64_t(tailleRepertoire))
        return Echec(archives::MsgRepertoireAbime());
    if (int32_t(entrees) > FLimites.MaxEntrees)
        return Echec(archives::MsgTropDEntrees());
    // Entry data must end before this position; Extraire tests against it again.
    FFinDonnees = debutRepertoire;

    // The size was checked against the file's real length above, so a false one cannot ask for a
    // huge allocation.
    QByteArray repertoire(qsizetype(tailleRepertoire), Qt::Uninitialized);
    if (!LireA(debutRepertoire, repertoire.data(), tailleRepertoire))
        return Echec(archives::MsgLectureImpossible());
    FEntrees.reserve(entrees);
    int64_t pos = 0;
    for (uint32_t n = 0; n < entrees; ++n) {
        // The 46 fixed bytes must lie in the buffer before any of them is read.
        if (pos + KTailleEnteteCentrale > int64_t(tailleRepertoire))
            return Echec(archives::MsgRepertoireAbime());
        const char* c = repertoire.constData() + pos;
        if (Lire32(c) != KSignatureCentraleLue)
            return Echec(archives::MsgRepertoireAbime());
        TEntreeZip e;
        e.Drapeaux = Lire16(c + 8);
        e.Methode = Lire16(c + 10);
        e.Heure = Lire16(c + 12);
        e.Date = Lire16(c + 14);
        e.Crc = Lire32(c + 16);
        e.TailleCompressee = Lire32(c + 20);
        e.Taille = Lire32(c + 24);
        const uint16_t longueurNom = Lire16(c + 28);
        const uint16_t longueurExtra = Lire16(c + 30);
        const uint16_t longueurCommentaire = Lire16(c + 32);
        e.DecalageEntete = Lire32(c + 42);
        // The three variable parts follow the fixed one, and their sum leads to the next record.
        // It is checked before the name is copied.
        const int64_t suivant = pos + KTailleEnteteCentrale + longueurNom + longueurExtra + longueurCommentaire;
        if (suivant > int64_t(tailleRepertoire) || longueurNom == 0)
            return Echec(archives::MsgRepertoireAbime());
        if (e.TailleCompressee == 0xFFFFFFFFu || e.Taille == 0xFFFFFFFFu || e.DecalageEntete == 0xFFFFFFFFu)
            return Echec(archives::MsgArchiveZip64());
        // Every entry's bytes lie before the directory.
        if (int64_t(e.DecalageEntete) + KTailleEnteteLocale + int64_t(e.TailleCompressee) > FFinDonnees)
            return Echec(archives::MsgRepertoireAbime());
        e.Nom = DecoderNomEntree(QByteArray(c + KTailleEnteteCentrale, longueurNom),
                                 (e.Drapeaux & KDrapeauNomUtf8) != 0);
        FEntrees.push_back(std::move(e));
        pos = suivant;
    }
    return TStatut::Succes();
}

// A partial write is reported as false and so becomes a failure of the receiver, not of the
// archive.
TStatut TLecteurZip::Extraire(int32_t AIndex, QIODevice& ASortie)
{
    return Extraire(AIndex, [&ASortie](const char* ADonnees, int64_t ATaille) {
        return ASortie.write(ADonnees, ATaille) == ATaille;
    });
}

TStatut TLecteurZip::Extraire(int32_t AIndex, const TRecepteurZip& ARecepteur, TArretExtractionZip* AArret)
{
    TArretExtractionZip arretLocal = TArretExtractionZip::Aucun;
    TArretExtractionZip& arret = AArret ? *AArret : arretLocal;
    // Set in advance, so that each early return blames the archive unless a helper below says
    // otherwise; only the end of the method changes it to Aucun.
    arret = TArretExtractionZip::Archive;
    if (AIndex < 0 || AIndex >= NombreEntrees())
        return Echec(archives::MsgEntreeInconnue());
    const TEntreeZip& e = FEntrees[size_t(AIndex)];
    const QString nom = e.Nom;
    auto echecEntree = [&](const QString& AMessage) {
        if (FNomFichier.isEmpty())
            return TStatut::Echec(Format(archives::MsgEntreeSansNomIllisible(), {nom, AMessage}));
        return TStatut::Echec(Format(archives::MsgEntreeIllisible(), {nom, FNomFichier, AMessage}));
    };
    // The receiver failed: a failure of writing, which says nothing of the archive.
    auto echecRecepteur = [&] {
        arret = TArretExtractionZip::Recepteur;
        return TStatut::Echec(Format(archives::MsgEntreeNonEcrite(), {nom}));
    };
    // More bytes than declared: stopped there, whatever the stream still holds.
    auto echecDepassement = [&] {
        arret = TArretExtractionZip::Depassement;
        return echecEntree(Format(archives::MsgEntreeDepasseSaTaille(), {archives::TexteOctets(int64_t(e.Taille))}));
    };
    if (e.Drapeaux & KDrapeauChiffre)
        return echecEntree(archives::MsgEntreeChiffree());
    // Method 0 is stored as is, 8 is deflate.
    if (e.Methode != 0 && e.Methode != 8)
        return echecEntree(archives::MsgMethodeInconnue());
    // Tests the declared size before unpacking; ecrire then holds the stream to that size, and
    // together they bound the output.
    if (int64_t(e.Taille) > FLimites.MaxTailleEntree)
        return echecEntree(archives::MsgEntreeTropGrande());
    if (e.Methode == 0 && e.TailleCompressee != e.Taille)
        return echecEntree(archives::MsgEntreeAbimee());

    // The local header has its own name and extra lengths, which may differ from the directory's,
    // so the start of the data is known only from here. Offset 100, name 8 and extra 4 give 100 +
    // 30 + 8 + 4 = 142. Sizes and CRC still come from the directory.
    std::array<char, KTailleEnteteLocale> locale{};
    if (!LireA(e.DecalageEntete, locale.data(), KTailleEnteteLocale) || Lire32(locale.data()) != KSignatureLocaleLue)
        return echecEntree(archives::MsgEntreeAbimee());
    const int64_t debut = int64_t(e.DecalageEntete) + KTailleEnteteLocale + Lire16(locale.data() + 26)
                          + Lire16(locale.data() + 28);
    // LireRepertoire could only test with the 30 fixed bytes; the true start is now known.
    if (debut + int64_t(e.TailleCompressee) > FFinDonnees)
        return echecEntree(archives::MsgEntreeAbimee());

    uLong crc = crc32(0L, Z_NULL, 0);
    int64_t ecrits = 0;
    // Between 1 byte and 64 KiB: a 500-byte entry gets 500, an empty one gets 1.
    QByteArray entree(qsizetype(std::min<int64_t>(KTailleMorceau, std::max<int64_t>(e.TailleCompressee, 1))),
                      Qt::Uninitialized);
    QByteArray sortie(qsizetype(KTailleMorceau), Qt::Uninitialized);
    // The bytes inflated are counted before they are handed on: an entry never grows beyond
    // the size it declares, however far its stream would go.
    bool depasse = false;
    // Returns false for two reasons, and depasse tells them apart. With 100 bytes declared and 60
    // written, a block of 50 is refused whole and the receiver sees none of it. An empty block
    // succeeds without calling the receiver.
    auto ecrire = [&](const char* ADonnees, int64_t ATaille) {
        if (ATaille <= 0)
            return true;
        if (ecrits + ATaille > int64_t(e.Taille)) {
            depasse = true;
            return false;
        }
        crc = crc32(crc, reinterpret_cast<const Bytef*>(ADonnees), uInt(ATaille));
        ecrits += ATaille;
        return ARecepteur(ADonnees, ATaille);
    };

    int64_t restant = e.TailleCompressee;
    int64_t position = debut;
    if (e.Methode == 0) {
        while (restant > 0) {
            const int64_t n = std::min<int64_t>(restant, entree.size());
            if (!LireA(position, entree.data(), n))
                return echecEntree(archives::MsgLectureImpossible());
            if (!ecrire(entree.constData(), n))
                return depasse ? echecDepassement() : echecRecepteur();
            position += n;
            restant -= n;
        }
    } else {
        z_stream z{};
        // Negative window bits select raw deflate, since zip entries carry no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return echecEntree(archives::MsgEntreeAbimee());
        // Frees the zlib state on every way out of the loop, including the early returns.
        struct TFinInflate
        {
            z_stream* Z;
            ~TFinInflate() { inflateEnd(Z); }
        } finInflate{&z};
        bool termine = false;
        bool sortiePleine = false;
        while (!termine) {
            // Refills only once zlib has used up the previous input, because next_in points into
            // this same buffer.
            if (z.avail_in == 0 && restant > 0) {
                const int64_t n = std::min<int64_t>(restant, entree.size());
                if (!LireA(position, entree.data(), n))
                    return echecEntree(archives::MsgLectureImpossible());
                position += n;
                restant -= n;
                z.next_in = reinterpret_cast<Bytef*>(entree.data());
                // With no input left, another round is allowed only if the last one filled the
                // output buffer, as zlib may still hold bytes that did not fit.
                z.avail_in = uInt(n);
            } else if (z.avail_in == 0 && !sortiePleine) {
                return echecEntree(archives::MsgEntreeAbimee()); // the stream stops before its end
            }
            z.next_out = reinterpret_cast<Bytef*>(sortie.data());
            z.avail_out = uInt(sortie.size());
            // Z_BUF_ERROR: no progress was possible, the stream is cut short.
            const int r = inflate(&z, Z_NO_FLUSH);
            if (r != Z_OK && r != Z_STREAM_END)
                return echecEntree(archives::MsgEntreeAbimee());
            // What was filled is the capacity less what is left: 65,536 - 65,000 = 536 bytes.
            const int64_t produits = sortie.size() - int64_t(z.avail_out);
            sortiePleine = z.avail_out == 0;
            if (!ecrire(sortie.constData(), produits))
                return depasse ? echecDepassement() : echecRecepteur();
            termine = r == Z_STREAM_END;
        }
    }
    // Length and CRC can be judged only at the end, when the receiver already has the bytes; on
    // failure it is for the caller to discard them.
    if (ecrits != int64_t(e.Taille) || uint32_t(crc) != e.Crc)
        return echecEntree(archives::MsgControleFaux());
    arret = TArretExtractionZip::Aucun;
    return TStatut::Succes();
}

TStatut TLecteurZip::ExtraireEnMemoire(int32_t AIndex, QByteArray& ADonnees)
{
    ADonnees.clear();
    // Refuses on the declared size before anything is unpacked. An invalid index passes through to
    // Extraire, which reports it.
    if (AIndex >= 0 && AIndex < NombreEntrees() && int64_t(FEntrees[size_t(AIndex)].Taille) > FLimites.MaxTailleEnMemoire)
        return TStatut::Echec(Format(archives::MsgEntreeSansNomIllisible(),
                                     {FEntrees[size_t(AIndex)].Nom, archives::MsgEntreeTropGrande()}));
    QByteArray donnees;
    {
        // The block ends the buffer's life before the array it writes to is moved out.
        QBuffer tampon(&donnees);
        (void)tampon.open(QIODevice::WriteOnly);
        TStatut s = Extraire(AIndex, tampon);
        if (!s)
            return s;
    }
    // The caller's array is filled only on success; after a failure it stays empty.
    ADonnees = std::move(donnees);
    return TStatut::Succes();
}

} // namespace orv
