/*
 * Implements the guards that turn exceptions into test failures with fixed texts, and the helpers
 * that draw random test data. The guards differ in what they do with a failed check: Garde keeps
 * its message, GardeSansMessage replaces it, GardeFixe and DoitRefuser let it through untouched.
 * CreationSimple and DoublonRefuse are built on them.
 */
#include "selftest/referentiel/TestServiceReferentiel.h"

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Random.h"
#include "selftest/cadre/Messages.h"
#include "selftest/cadre/RandomMot.h"
#include "selftest/cadre/TestFailure.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QUuid>

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

// The message of what a guard caught; a failed check's without the seed its failure named.
QString MessageDe(const std::exception_ptr& AException)
{
    try {
        std::rethrow_exception(AException);
    } catch (const ETestFailure& e) {
        QString message = e.Message();
        const QString graine = QString::fromUtf8(MessagesCadreTests::PrefixeGraine);
        if (message.startsWith(graine)) {
            // The search starts after the prefix, so a blank inside the prefix is not taken for
            // the end of the seed. With a prefix of p characters and the seed 42, the blank is
            // found at p + 2 and the message kept starts at p + 3. Without a blank there is only a
            // seed, and the result is empty.
            const qsizetype blanc = message.indexOf(QLatin1Char(' '), graine.size());
            message = blanc < 0 ? QString() : message.mid(blanc + 1);
        }
        return message;
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QString::fromUtf8(MessagesCadreTests::ExceptionInconnue);
    }
}

} // namespace

void TTestServiceReferentiel::Garde(const char* APrefixe, const std::function<void()>& ACorps)
{
    QString message;
    try {
        ACorps();
        return;
    } catch (...) {
        message = MessageDe(std::current_exception());
    }
    Fail(QString::fromUtf8(APrefixe) + message);
}

void TTestServiceReferentiel::GardeSansMessage(const char* AMessage, const std::function<void()>& ACorps)
{
    bool echec = false;
    try {
        ACorps();
    } catch (...) {
        // This guard's line is AMessage alone by design (Garde adds the exception's text).
        echec = true;
    }
    if (echec)
        Fail(QString::fromUtf8(AMessage));
}

void TTestServiceReferentiel::GardeFixe(const char* AMessage, const std::function<void()>& ACorps)
{
    bool echec = false;
    try {
        ACorps();
    } catch (const ETestFailure&) {
        throw;
    } catch (...) {
        // This guard's line is AMessage alone by design (Garde adds the exception's text).
        echec = true;
    }
    if (echec)
        Fail(QString::fromUtf8(AMessage));
}

uint32_t TTestServiceReferentiel::CreationSimple(const std::function<uint32_t()>& ACreer,
                                                 const std::function<bool(uint32_t)>& AExiste)
{
    uint32_t numero = 0;
    GardeSansMessage(M::CreationSimpleImpossible, [&] {
        numero = ACreer();
        // Being inside the guard, this check fails with the guard's text, not its own.
        Check(AExiste(numero), QString::fromUtf8(M::ProblemeReferencementNumero1));
    });
    return numero;
}

void TTestServiceReferentiel::DoitRefuser(const char* AMessage, const std::function<void()>& AAppel)
{
    // An exception from any statement of AAppel counts as the refusal, whatever its type or text,
    // apart from a failed check. Preparation that may itself raise is better done before the call.
    try {
        AAppel();
    } catch (const ETestFailure&) {
        throw;
    } catch (...) {
        // Refused, as it must be.
        return;
    }
    Fail(QString::fromUtf8(AMessage));
}

void TTestServiceReferentiel::DoublonRefuse(const std::function<void()>& AAppel)
{
    DoitRefuser(M::DoublonNonDeclenche, AAppel);
}

QString TTestServiceReferentiel::Mot(int32_t ALongueurMax)
{
    return TRandomMot::GetMot(ALongueurMax, 0);
}

TDateTime TTestServiceReferentiel::Aujourdhui()
{
    return Now().PartieDate();
}

QString TTestServiceReferentiel::TexteGUID()
{
    // The text has 38 characters, braces and hyphens included, with its hexadecimal letters in
    // capitals.
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

QByteArray TTestServiceReferentiel::ImageTest()
{
    const int largeur = 150 + int(Random(350));
    const int hauteur = 150 + int(Random(350));
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background is filled before drawing.
    image.fill(Qt::white);
    {
        // The block ends the painter's life, and with it the painting, before the image is saved.
        QPainter peintre(&image);
        peintre.drawText(10, 10, Mot(20));
    }
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

void TTestServiceReferentiel::VerifierMemeContenu(const QByteArray& AEnvoye, const QByteArray& ARecu, const char* AMessage)
{
    Check(AEnvoye.size() == ARecu.size()
              && QCryptographicHash::hash(AEnvoye, QCryptographicHash::Sha256)
                     == QCryptographicHash::hash(ARecu, QCryptographicHash::Sha256),
          QString::fromUtf8(AMessage));
}

} // namespace orv
