/*
 * Builds a tree of MIME entities and writes it depth first into one string. Each entity writes its
 * header lines, then either its children between boundary lines or its trimmed content. The header
 * type passes from one line to the next, so continuation lines are encoded like the header they go
 * on. Content is written as it stands: binary data must go through the base64 encoder before it is
 * set.
 */
#include "mail/mime/ObjetMime.h"

#include "mail/mime/EntetesMime.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstdint>

namespace orv {

namespace {

// A multiple of 3: a full line is 19 groups of 3 bytes, 19 * 4 = 76 characters, so "=" can appear
// only on the last line.
constexpr qsizetype KOctetsParLigne = 57; // 76 characters of base64 (RFC 2045 alphabet, "=" fill)

// AType: the kind of the header written before, which a continuation line goes on; it becomes
// this header's.
void EcrireEntete(QString& ASortie, const QString& AEntete, TypeLigneEntete& AType)
{
    // Found once on the whole header, before folding, so that every folded piece is encoded by the
    // same rules.
    AType = TypeDeLigneEntete(AEntete, AType);
    for (const QString& ligne : PlierLigneEntete(AEntete)) {
        ASortie += EncoderMotsEntete(ligne, AType);
        ASortie += QLatin1String("\r\n");
    }
}

bool EstBlancOuControle(QChar c)
{
    // Takes space, tab, CR, LF and the other controls below 32; a no-break space (160) is kept.
    return c.unicode() <= 32;
}

} // namespace

TObjetMime::TObjetMime(const QString& ATypeMedia, const QString& ACodage)
{
    FEntetes << QStringLiteral("Content-Type: ") + ATypeMedia;
    if (!ACodage.isEmpty())
        FEntetes << QStringLiteral("Content-Transfer-Encoding: ") + ACodage;
}

TObjetMime::~TObjetMime()
{
    // The children go in their order.
    for (Possede<TObjetMime>& s : FSections)
        s.reset();
}

void TObjetMime::AjouterEntete(const QString& AEntete)
{
    FEntetes << AEntete;
}

TObjetMime* TObjetMime::AjouterSection(const QString& ATypeMedia, const QString& ACodage)
{
    // The vector holds pointers, so the child's address stays good when later additions make it
    // grow.
    FSections.push_back(FairePossede<TObjetMime>(ATypeMedia, ACodage));
    return FSections.back().get();
}

QString TObjetMime::EnChaine(const QStringList& AEntetesSupplementaires, bool AConteneur) const
{
    QString r;
    r.reserve(TailleEstimee() + 64 * (AEntetesSupplementaires.size() + 1));
    Ecrire(r, AEntetesSupplementaires, AConteneur);
    return r;
}

qsizetype TObjetMime::TailleEstimee() const
{
    // The estimate only sizes the reserve. Headers count three times because a byte written as =XX
    // takes three characters.
    qsizetype n = FContenu.size() + 256;
    for (const QString& e : FEntetes)
        n += e.size() * 3 + 8;
    for (const Possede<TObjetMime>& s : FSections)
        n += s->TailleEstimee() + FSeparateur.size() + 16;
    return n;
}

void TObjetMime::Ecrire(QString& ASortie, const QStringList& AEntetesSupplementaires, bool AConteneur) const
{
    // This entity's own headers and boundary are dropped, while the further headers and the
    // container flag go down to the child, which may stand aside in turn.
    if (FSections.size() == 1 && FReduireSiUneSeuleSection) {
        FSections.front()->Ecrire(ASortie, AEntetesSupplementaires, AConteneur);
        return;
    }
    if (AConteneur)
        ASortie += QLatin1String("MIME-Version: 1.0\r\n");
    TypeLigneEntete type = TypeLigneEntete::Texte;
    for (const QString& e : FEntetes)
        EcrireEntete(ASortie, e, type);
    for (const QString& e : AEntetesSupplementaires)
        EcrireEntete(ASortie, e, type);
    if (!FSections.empty()) {
        if (AConteneur)
            ASortie += QLatin1String("\r\nThis is a multi-part message in MIME format.\r\n");
        for (const Possede<TObjetMime>& s : FSections) {
            ASortie += QLatin1String("\r\n--");
            // Must equal the boundary parameter in the Content-Type text, which is the caller's
            // and is not compared here.
            ASortie += FSeparateur;
            ASortie += QLatin1String("\r\n");
            s->Ecrire(ASortie, {}, false);
        }
        ASortie += QLatin1String("\r\n--");
        ASortie += FSeparateur;
        ASortie += QLatin1String("--\r\n");
        return;
    }
    // Content made of blanks alone ends with debut equal to fin and is written as an empty body.
    qsizetype debut = 0;
    qsizetype fin = FContenu.size();
    while (debut < fin && EstBlancOuControle(FContenu[debut]))
        ++debut;
    while (fin > debut && EstBlancOuControle(FContenu[fin - 1]))
        --fin;
    ASortie += QLatin1String("\r\n");
    ASortie += QStringView(FContenu).mid(debut, fin - debut);
    ASortie += QLatin1String("\r\n");
}

QString TObjetMime::EncoderEnBase64(QIODevice* AFlux)
{
    if (AFlux == nullptr)
        return QString();
    // A buffer in memory is read where it lies.
    if (const auto* memoire = qobject_cast<const QBuffer*>(AFlux))
        return EncoderEnBase64(memoire->data());
    // A sequential device cannot seek and is read from where it stands.
    if (!AFlux->isSequential())
        (void)AFlux->seek(0);
    return EncoderEnBase64(AFlux->readAll());
}

QString TObjetMime::EncoderEnBase64(const QByteArray& AOctets)
{
    // Written straight into the text, line ends included: one pass over the bytes, one allocation.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Unsigned, or a byte above 127 could be sign-extended and spoil the bits of its group.
    const auto* o = reinterpret_cast<const unsigned char*>(AOctets.constData());
    const qsizetype n = AOctets.size();
    const qsizetype lignes = (n + KOctetsParLigne - 1) / KOctetsParLigne;
    // The exact length, since the text starts uninitialized and the loop must fill it all: 58
    // bytes give 80 characters and 2 line ends, 84 in all.
    QString r(((n + 2) / 3) * 4 + lignes * 2, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(r.data());
    for (qsizetype debut = 0; debut < n; debut += KOctetsParLigne) {
        const qsizetype fin = std::min(n, debut + KOctetsParLigne);
        qsizetype i = debut;
        for (; i + 3 <= fin; i += 3) {
            const uint32_t v = (uint32_t(o[i]) << 16) | (uint32_t(o[i + 1]) << 8) | o[i + 2];
            *d++ = char16_t(alphabet[v >> 18]);
            *d++ = char16_t(alphabet[(v >> 12) & 0x3F]);
            *d++ = char16_t(alphabet[(v >> 6) & 0x3F]);
            *d++ = char16_t(alphabet[v & 0x3F]);
        }
        // One or two bytes are left: the single byte 0x4D gives indexes 19 and 16, hence "TQ==".
        if (i < fin) {
            const bool deux = i + 1 < fin;
            const uint32_t v = (uint32_t(o[i]) << 16) | (deux ? uint32_t(o[i + 1]) << 8 : 0);
            *d++ = char16_t(alphabet[v >> 18]);
            *d++ = char16_t(alphabet[(v >> 12) & 0x3F]);
            *d++ = deux ? char16_t(alphabet[(v >> 6) & 0x3F]) : u'=';
            *d++ = u'=';
        }
        *d++ = u'\r';
        *d++ = u'\n';
    }
    return r;
}

} // namespace orv
