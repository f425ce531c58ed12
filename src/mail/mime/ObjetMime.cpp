#include "mail/mime/ObjetMime.h"

#include "mail/mime/EntetesMime.h"

#include <QByteArray>
#include <QIODevice>

namespace orv {

namespace {

constexpr qsizetype KOctetsParLigne = 57; // 76 characters of base64

void EcrireEntete(QString& ASortie, const QString& AEntete)
{
    for (const QString& ligne : PlierLigneEntete(AEntete)) {
        ASortie += EncoderMotsEntete(ligne);
        ASortie += QLatin1String("\r\n");
    }
}

bool EstBlancOuControle(QChar c)
{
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
    qsizetype n = FContenu.size() + 256;
    for (const QString& e : FEntetes)
        n += e.size() * 3 + 8;
    for (const Possede<TObjetMime>& s : FSections)
        n += s->TailleEstimee() + FSeparateur.size() + 16;
    return n;
}

void TObjetMime::Ecrire(QString& ASortie, const QStringList& AEntetesSupplementaires, bool AConteneur) const
{
    if (FSections.size() == 1 && FReduireSiUneSeuleSection) {
        FSections.front()->Ecrire(ASortie, AEntetesSupplementaires, AConteneur);
        return;
    }
    if (AConteneur)
        ASortie += QLatin1String("MIME-Version: 1.0\r\n");
    for (const QString& e : FEntetes)
        EcrireEntete(ASortie, e);
    for (const QString& e : AEntetesSupplementaires)
        EcrireEntete(ASortie, e);
    if (!FSections.empty()) {
        if (AConteneur)
            ASortie += QLatin1String("\r\nThis is a multi-part message in MIME format.\r\n");
        for (const Possede<TObjetMime>& s : FSections) {
            ASortie += QLatin1String("\r\n--");
            ASortie += FSeparateur;
            ASortie += QLatin1String("\r\n");
            s->Ecrire(ASortie, {}, false);
        }
        ASortie += QLatin1String("\r\n--");
        ASortie += FSeparateur;
        ASortie += QLatin1String("--\r\n");
        return;
    }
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
    if (!AFlux->isSequential())
        (void)AFlux->seek(0);
    return EncoderEnBase64(AFlux->readAll());
}

QString TObjetMime::EncoderEnBase64(const QByteArray& AOctets)
{
    const QByteArray b64 = AOctets.toBase64();
    const qsizetype lignes = (AOctets.size() + KOctetsParLigne - 1) / KOctetsParLigne;
    QByteArray r;
    r.reserve(b64.size() + lignes * 2);
    for (qsizetype i = 0; i < b64.size(); i += 76) {
        r.append(b64.constData() + i, std::min<qsizetype>(76, b64.size() - i));
        r.append("\r\n", 2);
    }
    return QString::fromLatin1(r);
}

} // namespace orv
