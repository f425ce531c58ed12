/*
 * Turns a language module's bytes into a map of named sections and back. Lire moves a cursor once
 * over the bytes, each read checked against what remains, and gives the map only if the whole
 * input was consumed. Ecrire appends the same layout to a buffer, and both sides share the
 * signature constant and the low-byte-first order of numbers.
 */
#include "runtime/traduction/LangueFichier.h"

#include <QList>

#include <algorithm>

namespace orv {

namespace {
constexpr char KSignature[8] = {'O', 'R', 'V', 'L', 'N', 'G', 1, 0};
constexpr quint32 KMaxSections = 4096;
constexpr int KMaxNom = 64;

class Lecteur
{
public:
    explicit Lecteur(const QByteArray& o) : FO(o) {}
    qsizetype Reste() const { return FO.size() - FPos; }
    bool Lire(qsizetype n, QByteArray& r)
    {
        // The length is compared with what remains instead of being added to FPos, so a huge n
        // cannot overflow the sum.
        if (n < 0 || n > Reste())
            return false;
        r = FO.mid(FPos, n);
        FPos += n;
        return true;
    }
    bool LireEntier(int taille, quint32& v)
    {
        if (Reste() < taille)
            return false;
        // Low byte first: the bytes 2C 01 give 0x2C + (0x01 << 8) = 300. The cast to uchar keeps a
        // byte above 0x7F from spreading its sign over the higher bits.
        v = 0;
        for (int i = 0; i < taille; ++i)
            v |= static_cast<quint32>(static_cast<uchar>(FO[FPos + i])) << (8 * i);
        FPos += taille;
        return true;
    }

private:
    // A reference, not a copy: the bytes must outlive the reader.
    const QByteArray& FO;
    qsizetype FPos = 0;
};

void EcrireEntier(QByteArray& o, quint32 v, int taille)
{
    for (int i = 0; i < taille; ++i)
        o.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
} // namespace

std::optional<QHash<QString, QByteArray>> TLangueFichier::Lire(const QByteArray& AOctets)
{
    Lecteur l(AOctets);
    QByteArray signature;
    // The length is passed because the signature ends with a zero byte, which is part of the
    // comparison.
    if (!l.Lire(sizeof KSignature, signature) || signature != QByteArray(KSignature, sizeof KSignature))
        return std::nullopt;
    quint32 nombre = 0;
    if (!l.LireEntier(4, nombre) || nombre > KMaxSections)
        return std::nullopt;
    QHash<QString, QByteArray> sections;
    for (quint32 i = 0; i < nombre; ++i) {
        quint32 n = 0, taille = 0;
        QByteArray nom, donnees;
        if (!l.LireEntier(2, n) || n == 0 || n > KMaxNom || !l.Lire(n, nom))
            return std::nullopt;
        // The size is held against the bytes left before any data is copied.
        if (!l.LireEntier(4, taille) || taille > static_cast<quint64>(l.Reste()) || !l.Lire(taille, donnees))
            return std::nullopt;
        const QString cle = QString::fromLatin1(nom);
        // A repeated name keeps its first data; the later data is read past and dropped.
        if (!sections.contains(cle))
            sections.insert(cle, donnees);
    }
    if (l.Reste() != 0)
        return std::nullopt;
    return sections;
}

QByteArray TLangueFichier::Ecrire(const QHash<QString, QByteArray>& ASections)
{
    QByteArray o(KSignature, sizeof KSignature);
    QList<QString> noms = ASections.keys();
    // QHash keeps no fixed order; sorting makes equal sections give equal bytes, and so equal
    // digests.
    std::sort(noms.begin(), noms.end());
    EcrireEntier(o, static_cast<quint32>(noms.size()), 4);
    for (const QString& nom : noms) {
        const QByteArray n = nom.toLatin1();
        EcrireEntier(o, static_cast<quint32>(n.size()), 2);
        o.append(n);
        const QByteArray& d = ASections[nom];
        EcrireEntier(o, static_cast<quint32>(d.size()), 4);
        o.append(d);
    }
    return o;
}

} // namespace orv
