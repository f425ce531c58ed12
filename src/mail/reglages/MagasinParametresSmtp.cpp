/*
 * Loads and saves the mail and proxy settings under the user's root of the settings store. A
 * source is read whole into a local structure, through a reader that tells a missing value from a
 * malformed one, and is copied to the caller after the last check, so a half-read source is not
 * seen outside. The mail settings fall back from the program's own key to the older one on any
 * failure; the proxy settings choose their key by the presence of one value and stay with it.
 * Saving enciphers the password, writes the values in one call, then narrows the rights of the
 * file.
 */
#include "mail/reglages/MagasinParametresSmtp.h"

#include "core/outils/CryptageBuffer.h"
#include "core/outils/Hexa.h"
#include "platform/rtl/Cp1252.h"
#include "platform/system/FichiersPrives.h"
#include "platform/system/MagasinReglages.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QVariant>

#include <limits>

namespace orv {

namespace {

constexpr TypeRacineReglages KRacine = TypeRacineReglages::Utilisateur;

// A value read under one key: missing, read, or there but not of the type asked.
enum class TypeLecture : uint8_t { Absente, Lue, Invalide };

// Typed reading of the values of one key. The output argument is assigned just before Lue is
// returned and left alone otherwise, so a default already in it survives a missing value.
class TLecteurCle
{
public:
    explicit TLecteurCle(QString ACle) : FCle(std::move(ACle)) {}

    bool Existe() const { return TMagasinReglages::CleExiste(KRacine, FCle); }

    TypeLecture Chaine(const QString& ANom, QString& AValeur) const
    {
        QVariant v;
        if (!TMagasinReglages::Lire(KRacine, FCle, ANom, v))
            return TypeLecture::Absente;
        // No conversion here: a number or a byte block under a text name is Invalide, not turned
        // into text.
        if (v.typeId() != QMetaType::QString)
            return TypeLecture::Invalide;
        AValeur = v.toString();
        return TypeLecture::Lue;
    }

    // A whole number between AMin and AMax, written as an integer.
    TypeLecture Entier(const QString& ANom, int64_t AMin, int64_t AMax, int64_t& AValeur) const
    {
        QVariant v;
        if (!TMagasinReglages::Lire(KRacine, FCle, ANom, v))
            return TypeLecture::Absente;
        // QVariant can turn these two types into text, so a byte block holding digits would pass
        // for a number without this test.
        if (v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QStringList)
            return TypeLecture::Invalide;
        bool ok = false;
        // Going through text accepts both the integer 587 and "587", while "25x" or an empty text
        // clears ok. The range is checked on 64 bits, before the caller narrows: 70000 is refused
        // here, where a cast to 16 bits would give 4464.
        const qlonglong n = v.toString().trimmed().toLongLong(&ok);
        if (!ok || n < AMin || n > AMax)
            return TypeLecture::Invalide;
        AValeur = n;
        return TypeLecture::Lue;
    }

    // 0 or 1 (the words "false" and "true" are read too).
    TypeLecture Booleen(const QString& ANom, bool& AValeur) const
    {
        QVariant v;
        if (!TMagasinReglages::Lire(KRacine, FCle, ANom, v))
            return TypeLecture::Absente;
        // Read back from the file a value is text; still in the store's memory, it keeps its type.
        const bool texte = v.typeId() != QMetaType::QByteArray && v.typeId() != QMetaType::QStringList;
        // A byte block or a list gives an empty text, which matches none of the four words and
        // ends as Invalide.
        const QString t = texte ? v.toString().trimmed().toLower() : QString();
        if (t == QLatin1String("1") || t == QLatin1String("true"))
            AValeur = true;
        else if (t == QLatin1String("0") || t == QLatin1String("false"))
            AValeur = false;
        else
            return TypeLecture::Invalide;
        return TypeLecture::Lue;
    }

    TypeLecture Binaire(const QString& ANom, QByteArray& AValeur) const
    {
        QVariant v;
        if (!TMagasinReglages::Lire(KRacine, FCle, ANom, v))
            return TypeLecture::Absente;
        if (v.typeId() != QMetaType::QByteArray)
            return TypeLecture::Invalide;
        AValeur = v.toByteArray();
        return TypeLecture::Lue;
    }

private:
    QString FCle;
};

// A value that may be missing: false only when it is there and unreadable.
bool Facultatif(TypeLecture ALecture)
{
    return ALecture != TypeLecture::Invalide;
}

// A value that must be there: a missing one fails the source just as a malformed one does.
bool Obligatoire(TypeLecture ALecture)
{
    return ALecture == TypeLecture::Lue;
}

// The enciphered block of the current form: the even count of bytes after the 4-byte prefix
// that the cipher asks for.
bool DecrypterMotDePasse(const QByteArray& ABloc, QString& AMotDePasse)
{
    // The cipher gets a bare pointer and a size, so the size is checked first: 4, 16 and 18 bytes
    // pass, 3 and 17 do not. An empty block is refused here, unlike in the older form.
    if (ABloc.size() < 4 || (ABloc.size() - 4) % 2 != 0)
        return false;
    DecrypterChaine(ABloc.constData(), uint32_t(ABloc.size()), AMotDePasse);
    return true;
}

// The older form: single-byte text, cut at its first zero byte.
bool DecrypterMotDePasseAnsi(const QByteArray& ABloc, QString& AMotDePasse)
{
    // An empty block stands for no password and succeeds, leaving AMotDePasse as it was; 1 to 3
    // bytes fail.
    if (ABloc.size() < 4)
        return ABloc.isEmpty();
    QByteArray texte;
    DecrypterChaineAnsi(ABloc.constData(), uint32_t(ABloc.size()), texte);
    // The deciphered bytes are in code page 1252, where 0xE9 is "é"; reading them as UTF-8 would
    // spoil accented passwords.
    AMotDePasse = DepuisCp1252(texte);
    return true;
}

// Reads the program's own key; on false AParametres is unchanged, which lets the caller try the
// next source with the same variable.
bool LireParametresPropres(TypeParametresSmtp& AParametres)
{
    const TLecteurCle cle(CleParametresSmtp());
    if (!cle.Existe())
        return false;
    TypeParametresSmtp p;
    // Not a stored value: it reaches the caller when the whole source has been read, so false in
    // the result means that no source was usable.
    p.Confirmes = true;
    int64_t port = 0;
    int64_t delai = 0;
    // The chain stops at the first failure. An optional value that is missing keeps the default
    // set by TypeParametresSmtp; one that is there but malformed fails the whole source.
    bool ok = Facultatif(cle.Chaine(QStringLiteral("NomServeur"), p.NomServeur))
              && Obligatoire(cle.Entier(QStringLiteral("PortIpServeur"), 0, 65535, port))
              && Facultatif(cle.Chaine(QStringLiteral("NomExpediteur"), p.NomExpediteur))
              && Facultatif(cle.Chaine(QStringLiteral("AdresseExpediteur"), p.AdresseExpediteur))
              && Facultatif(cle.Chaine(QStringLiteral("AdresseReponse"), p.AdresseReponse))
              && Obligatoire(cle.Booleen(QStringLiteral("AvecAuthentification"), p.AvecAuthentification))
              && Facultatif(cle.Chaine(QStringLiteral("Identifiant"), p.Identifiant))
              && Facultatif(cle.Booleen(QStringLiteral("TLSImplicite"), p.TLSImplicite))
              && Facultatif(cle.Booleen(QStringLiteral("IgnorerStartTls"), p.IgnorerStartTls))
              && Facultatif(cle.Booleen(QStringLiteral("ConserverUneCopie"), p.ConserverUneCopie))
              && Facultatif(cle.Chaine(QStringLiteral("AdresseDesCopies"), p.AdresseDesCopies))
              && Facultatif(cle.Booleen(QStringLiteral("TousEnCopieCachee"), p.TousEnCopieCachee));
    if (!ok)
        return false;
    p.PortIpServeur = uint16_t(port);
    // The reading state is kept because a missing delay and a delay of 0 differ: copying delai
    // without looking would replace the default by 0 when the value is missing.
    const TypeLecture lectureDelai =
        cle.Entier(QStringLiteral("TimeOut"), 0, std::numeric_limits<uint32_t>::max(), delai);
    if (!Facultatif(lectureDelai))
        return false;
    if (lectureDelai == TypeLecture::Lue)
        p.TimeOut = uint32_t(delai);
    // Settings written without any password value are not the program's own.
    QByteArray bloc;
    // The current form decides when it is there: if it has the wrong type or a bad size, the
    // source fails without a look at the older "MotDePasse", which is tried only when the current
    // one is missing.
    const TypeLecture crypte = cle.Binaire(QStringLiteral("MotDePasseCrypte"), bloc);
    if (crypte == TypeLecture::Lue)
        ok = DecrypterMotDePasse(bloc, p.MotDePasse);
    else if (crypte == TypeLecture::Absente)
        ok = Obligatoire(cle.Binaire(QStringLiteral("MotDePasse"), bloc)) && DecrypterMotDePasseAnsi(bloc, p.MotDePasse);
    else
        ok = false;
    if (!ok)
        return false;
    AParametres = p;
    return true;
}

// Reads the older key, where the port is text and the password is a block in the single-byte form,
// written in hexadecimal. As above, AParametres changes on success alone.
bool LireParametresAncienneVersion(TypeParametresSmtp& AParametres)
{
    const TLecteurCle cle(CleParametresInternet());
    if (!cle.Existe())
        return false;
    TypeParametresSmtp p;
    p.Confirmes = true;
    QString port;
    QString hexa;
    bool ok = Facultatif(cle.Chaine(QStringLiteral("SMTP"), p.NomServeur))
              && Obligatoire(cle.Chaine(QStringLiteral("PortSMTP"), port))
              && Facultatif(cle.Chaine(QStringLiteral("Name"), p.NomExpediteur))
              && Facultatif(cle.Chaine(QStringLiteral("Email"), p.AdresseExpediteur))
              && Facultatif(cle.Chaine(QStringLiteral("ReplyTo"), p.AdresseReponse))
              && Obligatoire(cle.Booleen(QStringLiteral("UtiliserAuthentificationSMTP"), p.AvecAuthentification))
              && Facultatif(cle.Chaine(QStringLiteral("StockageParametresInternet"), p.Identifiant))
              && Facultatif(cle.Chaine(QStringLiteral("MotDePasseSMTP"), hexa));
    if (!ok)
        return false;
    // The limit is tested before the cast to 16 bits; "25x", a sign "-" or an empty text clears
    // ok.
    const uint numero = port.trimmed().toUInt(&ok);
    if (!ok || numero > 65535)
        return false;
    p.PortIpServeur = uint16_t(numero);
    // Two digits make a byte. With "ABC" the halved size would be 1 and the last digit would be
    // lost, so an odd count is refused before the buffer is sized.
    if (hexa.size() % 2 != 0)
        return false;
    QByteArray bloc(hexa.size() / 2, '\0');
    if (!EssayerHexaEnBuffer(hexa, bloc.data(), uint32_t(bloc.size())) || !DecrypterMotDePasseAnsi(bloc, p.MotDePasse))
        return false;
    AParametres = p;
    return true;
}

// Gives an integer, so that the store receives 0 or 1 and not a boolean.
QVariant Booleen(bool AValeur)
{
    return AValeur ? 1 : 0;
}

} // namespace

QString CleParametresSmtp()
{
    return QStringLiteral("Software\\Sarvex\\Parametres SMTP");
}

QString CleParametresInternet()
{
    return QStringLiteral("Software\\Sarvex\\Internet");
}

uint32_t TailleMotDePasseCrypte(const QString& AMotDePasse)
{
    // The two branches meet at 6 characters, 6 * 2 + 4 = 16. A password of 3 would need 10 bytes
    // but also takes 16, so the size does not tell short lengths apart; 7 characters take 18. Each
    // size meets the check made by DecrypterMotDePasse.
    return AMotDePasse.size() <= 6 ? 16 : uint32_t(AMotDePasse.size()) * 2 + 4;
}

TypeParametresSmtp LireParametresSmtp()
{
    TypeParametresSmtp p;
    // The older key is read only if the program's own fails, and p is still untouched then.
    if (LireParametresPropres(p) || LireParametresAncienneVersion(p))
        return p;
    return TypeParametresSmtp();
}

TStatut EcrireParametresSmtp(const TypeParametresSmtp& AParametres)
{
    // The buffer must have its final size before the cipher writes into it. An empty password
    // gives a 16-byte block too, which is why reading can require a password value.
    QByteArray bloc(int(TailleMotDePasseCrypte(AParametres.MotDePasse)), '\0');
    CrypterChaine(AParametres.MotDePasse, bloc.data(), uint32_t(bloc.size()));
    // The names and types must match what LireParametresPropres asks for: a text value stored as
    // another type, or a missing port, would make the whole key unreadable.
    const QList<QPair<QString, QVariant>> valeurs = {
        {QStringLiteral("NomServeur"), AParametres.NomServeur},
        {QStringLiteral("PortIpServeur"), int(AParametres.PortIpServeur)},
        {QStringLiteral("NomExpediteur"), AParametres.NomExpediteur},
        {QStringLiteral("AdresseExpediteur"), AParametres.AdresseExpediteur},
        {QStringLiteral("AdresseReponse"), AParametres.AdresseReponse},
        {QStringLiteral("ConserverUneCopie"), Booleen(AParametres.ConserverUneCopie)},
        {QStringLiteral("AdresseDesCopies"), AParametres.AdresseDesCopies},
        {QStringLiteral("TousEnCopieCachee"), Booleen(AParametres.TousEnCopieCachee)},
        {QStringLiteral("AvecAuthentification"), Booleen(AParametres.AvecAuthentification)},
        {QStringLiteral("Identifiant"), AParametres.Identifiant},
        {QStringLiteral("MotDePasseCrypte"), bloc},
        {QStringLiteral("TLSImplicite"), Booleen(AParametres.TLSImplicite)},
        {QStringLiteral("IgnorerStartTls"), Booleen(AParametres.IgnorerStartTls)},
        {QStringLiteral("TimeOut"), qulonglong(AParametres.TimeOut)},
    };
    if (TStatut s = TMagasinReglages::EcrireValeurs(KRacine, CleParametresSmtp(), valeurs); !s)
        return s;
    // The store makes a new file the user's alone; one made before by another program may not be.
    const QString fichier = TMagasinReglages::Fichier(KRacine);
    // Done after writing, when the file exists. A failure here is reported although the values are
    // already stored, so a caller must not take it to mean that nothing was written.
    if (!RestreindreAuProprietaire(fichier))
        return TStatut::Echec(
            QStringLiteral("\"%1\" écrit, mais ses droits n'ont pu être réservés à son propriétaire").arg(fichier));
    return TStatut::Succes();
}

TypeParametresProxy LireParametresProxy()
{
    QVariant v;
    const TLecteurCle propre(CleParametresSmtp());
    // Presence of the value decides, not of the key: mail settings saved without any proxy value
    // must not hide the older version's proxy. v serves for this test alone; the reader below
    // checks the type.
    if (propre.Existe() && TMagasinReglages::Lire(KRacine, CleParametresSmtp(), QStringLiteral("UtiliserProxy"), v)) {
        TypeParametresProxy p;
        int64_t port = 0;
        if (Obligatoire(propre.Booleen(QStringLiteral("UtiliserProxy"), p.UtiliserProxy))
            && Facultatif(propre.Chaine(QStringLiteral("NomProxy"), p.NomProxy))
            && Obligatoire(propre.Entier(QStringLiteral("PortIpProxy"), 0, 65535, port))) {
            p.PortIpProxy = uint16_t(port);
            return p;
        }
        // The older key is not tried once this one has been chosen, and the fields already read
        // are dropped with p.
        return TypeParametresProxy();
    }
    const TLecteurCle ancienne(CleParametresInternet());
    if (ancienne.Existe() && TMagasinReglages::Lire(KRacine, CleParametresInternet(), QStringLiteral("UtiliserProxy"), v)) {
        TypeParametresProxy p;
        QString port;
        // The port is required even when the proxy is switched off; without it the defaults are
        // returned.
        if (Obligatoire(ancienne.Booleen(QStringLiteral("UtiliserProxy"), p.UtiliserProxy))
            && Facultatif(ancienne.Chaine(QStringLiteral("ServeurProxy"), p.NomProxy))
            && Obligatoire(ancienne.Chaine(QStringLiteral("PortProxy"), port))) {
            bool ok = false;
            const uint numero = port.trimmed().toUInt(&ok);
            if (ok && numero <= 65535) {
                p.PortIpProxy = uint16_t(numero);
                return p;
            }
        }
    }
    return TypeParametresProxy();
}

} // namespace orv
