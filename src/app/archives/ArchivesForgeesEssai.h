#pragma once
// For the tests of this folder: zip archives built byte by byte, so that a test can lie in any
// field (a declared size, a CRC, a method), and deflate streams of any length made at once (a
// block of zeros repeated, each block flushed whole, so that a stream inflating to a gigabyte
// takes a megabyte and no time to make).
//
//   const QByteArray zip = ForgerZip({{"a.orv", Deflater(clair), 8}}, clair);
//   const QByteArray bombe = DeflateDeZeros(int64_t(1) << 30);   // 1 GiB of zeros once inflated

#include <QByteArray>

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace orv::test {

// A zip archive built byte by byte, so that a test can lie in any field.
struct TEntreeForgee
{
    QByteArray Nom;
    QByteArray Donnees;          // as stored (already deflated for method 8)
    uint16_t Methode = 0;
    uint16_t Drapeaux = 0;
    int64_t Taille = -1;         // declared size; the data's size when -1
    int64_t Crc = -1;            // declared CRC; the real one when -1
};

inline void Mettre16(QByteArray& A, uint32_t V)
{
    A.append(char(V & 0xFF));
    A.append(char((V >> 8) & 0xFF));
}
inline void Mettre32(QByteArray& A, uint32_t V)
{
    Mettre16(A, V & 0xFFFF);
    Mettre16(A, V >> 16);
}

inline uint32_t CrcDe(const QByteArray& A)
{
    return uint32_t(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(A.constData()), uInt(A.size())));
}

inline QByteArray Deflater(const QByteArray& A)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray r(int(deflateBound(&z, uLong(A.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(A.constData()));
    z.avail_in = uInt(A.size());
    z.next_out = reinterpret_cast<Bytef*>(r.data());
    z.avail_out = uInt(r.size());
    deflate(&z, Z_FINISH);
    r.resize(int(z.total_out));
    deflateEnd(&z);
    return r;
}

inline QByteArray ForgerZip(const std::vector<TEntreeForgee>& AEntrees, const QByteArray& AClair = {})
{
    QByteArray zip;
    QByteArray repertoire;
    for (const TEntreeForgee& e : AEntrees) {
        const uint32_t taille = uint32_t(e.Taille >= 0 ? e.Taille : (e.Methode == 8 ? AClair.size() : e.Donnees.size()));
        const uint32_t crc = uint32_t(e.Crc >= 0 ? e.Crc : CrcDe(e.Methode == 8 ? AClair : e.Donnees));
        const uint32_t decalage = uint32_t(zip.size());
        Mettre32(zip, 0x04034b50);
        Mettre16(zip, 20);
        Mettre16(zip, e.Drapeaux);
        Mettre16(zip, e.Methode);
        Mettre32(zip, 0);
        Mettre32(zip, crc);
        Mettre32(zip, uint32_t(e.Donnees.size()));
        Mettre32(zip, taille);
        Mettre16(zip, uint32_t(e.Nom.size()));
        Mettre16(zip, 0);
        zip.append(e.Nom);
        zip.append(e.Donnees);
        Mettre32(repertoire, 0x02014b50);
        Mettre16(repertoire, 20);
        Mettre16(repertoire, 20);
        Mettre16(repertoire, e.Drapeaux);
        Mettre16(repertoire, e.Methode);
        Mettre32(repertoire, 0);
        Mettre32(repertoire, crc);
        Mettre32(repertoire, uint32_t(e.Donnees.size()));
        Mettre32(repertoire, taille);
        Mettre16(repertoire, uint32_t(e.Nom.size()));
        for (int i = 0; i < 4; ++i)
            Mettre16(repertoire, 0);
        Mettre32(repertoire, 0);
        Mettre32(repertoire, decalage);
        repertoire.append(e.Nom);
    }
    const uint32_t debut = uint32_t(zip.size());
    zip.append(repertoire);
    Mettre32(zip, 0x06054b50);
    Mettre16(zip, 0);
    Mettre16(zip, 0);
    Mettre16(zip, uint32_t(AEntrees.size()));
    Mettre16(zip, uint32_t(AEntrees.size()));
    Mettre32(zip, uint32_t(repertoire.size()));
    Mettre32(zip, debut);
    Mettre16(zip, 0);
    return zip;
}

// A raw deflate stream of AOctets zeros: one block of a mebibyte of zeros (or less), flushed
// whole and repeated, then the final empty block.
inline QByteArray DeflateDeZeros(int64_t AOctets)
{
    constexpr int64_t KBloc = 1024 * 1024;
    const auto bloc = [](int64_t ATaille, int AFlush) {
        z_stream z{};
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
        const QByteArray zeros(qsizetype(ATaille), '\0');
        QByteArray r(int(deflateBound(&z, uLong(ATaille)) + 64), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        z.avail_in = uInt(zeros.size());
        z.next_out = reinterpret_cast<Bytef*>(r.data());
        z.avail_out = uInt(r.size());
        deflate(&z, AFlush);
        r.resize(int(z.total_out));
        deflateEnd(&z);
        return r;
    };
    QByteArray flux;
    const QByteArray plein = bloc(KBloc, Z_FULL_FLUSH);
    for (int64_t n = AOctets / KBloc; n > 0; --n)
        flux.append(plein);
    flux.append(bloc(AOctets % KBloc, Z_FINISH));
    return flux;
}

} // namespace orv::test
