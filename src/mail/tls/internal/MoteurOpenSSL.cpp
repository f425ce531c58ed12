/*
 * Runs a TLS client session entirely in memory: bytes given to Recevoir wait in one BIO, OpenSSL
 * consumes them during Negocier or Dechiffrer, and what it writes for the peer collects in a
 * second BIO that Sortie empties. Demarrer builds the context, the peer checks, the optional
 * client certificate and the BIOs, and stores the connection in FConnexion only once all of that
 * has succeeded. The caller then alternates Negocier, Sortie and Recevoir until the handshake
 * ends; after that Chiffrer and Dechiffrer carry the data and Fermer queues the closing alert.
 * Failures are worded from OpenSSL's per-thread error queue and from what the connection remembers
 * of the handshake.
 */
#include "mail/tls/internal/MoteurOpenSSL.h"

#include "mail/tls/Messages.h"
#include "mail/tls/SessionTLSClient.h"

#include <QFile>
#include <QHostAddress>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace orv {

namespace {

// The release function is part of the type, so the deleter holds no state. It must return void,
// which is why PBio uses BIO_free_all: BIO_free returns an int and would not match the parameter.
template <class T, void (*Liberer)(T*)>
struct TLibererOpenSSL
{
    void operator()(T* AObjet) const { Liberer(AObjet); }
};
using PSslCtx = std::unique_ptr<SSL_CTX, TLibererOpenSSL<SSL_CTX, SSL_CTX_free>>;
using PSsl = std::unique_ptr<SSL, TLibererOpenSSL<SSL, SSL_free>>;
using PBio = std::unique_ptr<BIO, TLibererOpenSSL<BIO, BIO_free_all>>;
using PX509 = std::unique_ptr<X509, TLibererOpenSSL<X509, X509_free>>;
using PCle = std::unique_ptr<EVP_PKEY, TLibererOpenSSL<EVP_PKEY, EVP_PKEY_free>>;
using PPkcs12 = std::unique_ptr<PKCS12, TLibererOpenSSL<PKCS12, PKCS12_free>>;

// sk_X509_pop_free takes the element's release function as a second argument; this wrapper gives
// it the one-argument shape the deleter needs. The certificates go with the stack.
void LibererPileX509(STACK_OF(X509)* APile)
{
    sk_X509_pop_free(APile, X509_free);
}
using PPileX509 = std::unique_ptr<STACK_OF(X509), TLibererOpenSSL<STACK_OF(X509), LibererPileX509>>;

// The first error OpenSSL queued, as the session's message; the queue is emptied.
QString MessageErreurOpenSSL(const SSL* ASsl)
{
    // Peeking gives the oldest entry, usually the root cause; later ones tend to be consequences.
    // Clearing the queue afterwards keeps them out of the next message.
    const unsigned long code = ERR_peek_error();
    char texte[256] = {0};
    if (code != 0)
        ERR_error_string_n(code, texte, sizeof texte);
    ERR_clear_error();
    QString detail = code != 0 ? QString::fromLatin1(texte) : QStringLiteral("échange interrompu");
    if (ASsl != nullptr) {
        // A rejected certificate leaves only a general handshake error in the queue; the precise
        // reason, such as an expired certificate or a name mismatch, is in the verification
        // result.
        const long verification = SSL_get_verify_result(ASsl);
        if (verification != X509_V_OK)
            detail += QStringLiteral(" : ") + QString::fromLatin1(X509_verify_cert_error_string(verification));
    }
    return MsgEchecTLS(uint32_t(code), detail);
}

// Passphrase callback for the PEM reader. AMotDePasse must point to a live QByteArray, at most
// ATaille bytes are copied, and the returned length delimits them, so no terminating zero is
// written.
int DonneesPhraseSecrete(char* ATampon, int ATaille, int, void* AMotDePasse)
{
    const QByteArray& m = *static_cast<const QByteArray*>(AMotDePasse);
    const int n = std::min<int>(ATaille, int(m.size()));
    std::copy_n(m.constData(), n, ATampon);
    return n;
}

QString NomX509(const X509_NAME* ANom)
{
    PBio sortie(BIO_new(BIO_s_mem()));
    // Clearing ASN1_STRFLGS_ESC_MSB leaves bytes above 127 as raw UTF-8 instead of \XX escapes, so
    // accented names survive the fromUtf8 below.
    X509_NAME_print_ex(sortie.get(), ANom, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* octets = nullptr;
    // octets points into the BIO's own memory, so the QString has to be built before sortie is
    // destroyed.
    const long n = BIO_get_mem_data(sortie.get(), &octets);
    return QString::fromUtf8(octets, qsizetype(n));
}

} // namespace

// The state of one connection. Its address is stored in the SSL object as application data, so the
// object must stay where it was allocated for as long as Ssl lives; moving the owning pointer is
// fine.
struct TMoteurOpenSSL::TConnexion
{
    PSslCtx Contexte;
    PSsl Ssl;
    BIO* Entree = nullptr; // owned by Ssl
    BIO* Sortie = nullptr; // owned by Ssl
    bool AvecCertificatClient = false;
    bool CertificatDemande = false;
    QStringList Autorites;

    // Called when the server asks for a certificate and none was given: the handshake goes on
    // without, and the authorities it accepts are kept to say so if it refuses.
    static int CertificatClientDemande(SSL* ASsl, X509**, EVP_PKEY**)
    {
        // OpenSSL hands the callback nothing but the SSL, so the connection is found again through
        // the pointer Demarrer stored.
        auto* connexion = static_cast<TConnexion*>(SSL_get_app_data(ASsl));
        connexion->CertificatDemande = true;
        connexion->Autorites.clear();
        if (const STACK_OF(X509_NAME)* noms = SSL_get_client_CA_list(ASsl))
            for (int i = 0; i < sk_X509_NAME_num(noms); ++i)
                connexion->Autorites << NomX509(sk_X509_NAME_value(noms, i));
        return 0;
    }

    // The failure to tell: a refused handshake after a certificate the session could not give is
    // told as such.
    QString Erreur() const
    {
        // The flags outlive the handshake on purpose of use: in TLS 1.3 the client finishes before
        // the server has judged its certificate, so the refusal may only surface in a later
        // Dechiffrer, which words its failure here too.
        if (CertificatDemande && !AvecCertificatClient) {
            ERR_clear_error();
            return MsgCertificatClientIntrouvable(Autorites.join(QStringLiteral(", ")));
        }
        return MessageErreurOpenSSL(Ssl.get());
    }
};

TMoteurOpenSSL::TMoteurOpenSSL() = default;

// Defined here because TConnexion is a complete type only in this source; the header merely
// declares it.
TMoteurOpenSSL::~TMoteurOpenSSL() = default;

// Frees the SSL and with it both BIOs, so bytes not yet taken through Sortie are lost.
void TMoteurOpenSSL::Liberer()
{
    FConnexion.reset();
}

TStatut TMoteurOpenSSL::Demarrer(const QString& ANomDest, const TOptionsSessionTLS& AOptions)
{
    // The previous connection goes first, so a start that fails leaves the engine without a
    // connection rather than with the old one.
    Liberer();
    ERR_clear_error();
    auto c = FairePossede<TConnexion>();
    c->Contexte.reset(SSL_CTX_new(TLS_client_method()));
    if (!c->Contexte)
        return TStatut::Echec(MessageErreurOpenSSL(nullptr));
    // For a client, SSL_VERIFY_PEER makes the handshake fail when the server's chain does not
    // verify; with no callback, OpenSSL's own verdict stands.
    SSL_CTX_set_verify(c->Contexte.get(), SSL_VERIFY_PEER, nullptr);
    const int autorites = AOptions.FichierAutorites.isEmpty()
                              ? SSL_CTX_set_default_verify_paths(c->Contexte.get())
                              : SSL_CTX_load_verify_locations(c->Contexte.get(),
                                                              QFile::encodeName(AOptions.FichierAutorites).constData(), nullptr);
    if (autorites != 1)
        return TStatut::Echec(MsgAutoritesIllisibles(AOptions.FichierAutorites, MessageErreurOpenSSL(nullptr)));
    SSL_CTX_set_client_cert_cb(c->Contexte.get(), &TConnexion::CertificatClientDemande);

    c->Ssl.reset(SSL_new(c->Contexte.get()));
    if (!c->Ssl)
        return TStatut::Echec(MessageErreurOpenSSL(nullptr));
    SSL_set_app_data(c->Ssl.get(), c.get());
    // The server's name is checked against its certificate; a host name is also sent (SNI).
    const QByteArray nom = ANomDest.toUtf8();
    // An address is matched against the certificate's IP entries, not its DNS names, and is not
    // sent as SNI, which admits host names only.
    if (QHostAddress adresse; adresse.setAddress(ANomDest)) {
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(c->Ssl.get()), nom.constData()) != 1)
            return TStatut::Echec(MessageErreurOpenSSL(nullptr));
    } else {
        if (SSL_set1_host(c->Ssl.get(), nom.constData()) != 1 || SSL_set_tlsext_host_name(c->Ssl.get(), nom.constData()) != 1)
            return TStatut::Echec(MessageErreurOpenSSL(nullptr));
    }
    if (!AOptions.FichierCertificatClient.isEmpty()) {
        if (TStatut s = ChargerCertificatClient(*c, AOptions); !s)
            return s;
    }
    c->Entree = BIO_new(BIO_s_mem());
    c->Sortie = BIO_new(BIO_s_mem());
    if (c->Entree == nullptr || c->Sortie == nullptr) {
        // Until SSL_set_bio the SSL does not own the BIOs, so they are freed by hand here.
        // BIO_free accepts null, which covers the case where only one was created.
        BIO_free(c->Entree);
        BIO_free(c->Sortie);
        return TStatut::Echec(MessageErreurOpenSSL(nullptr));
    }
    // A memory source that is empty asks for more instead of reporting the end.
    BIO_set_mem_eof_return(c->Entree, -1);
    // From here the SSL owns both BIOs; Entree and Sortie remain as borrowed pointers and must not
    // be freed separately.
    SSL_set_bio(c->Ssl.get(), c->Entree, c->Sortie);
    SSL_set_connect_state(c->Ssl.get());
    FConnexion = std::move(c);
    return TStatut::Succes();
}

// Reads a PEM file or, failing the PEM marker, a PKCS#12 container, and installs the certificate
// and key on the connection's SSL. It runs before the handshake so that they are ready when the
// server asks.
TStatut TMoteurOpenSSL::ChargerCertificatClient(TConnexion& AConnexion, const TOptionsSessionTLS& AOptions)
{
    QFile f(AOptions.FichierCertificatClient);
    if (!f.open(QIODevice::ReadOnly))
        return TStatut::Echec(MsgCertificatClientIllisible(AOptions.FichierCertificatClient, f.errorString()));
    const QByteArray octets = f.readAll();
    QByteArray motDePasse = AOptions.MotDePasseCertificatClient.toUtf8();
    PX509 certificat;
    PCle cle;
    PPileX509 chaine;
    if (octets.contains("-----BEGIN")) {
        PBio lecture(BIO_new_mem_buf(octets.constData(), int(octets.size())));
        certificat.reset(PEM_read_bio_X509(lecture.get(), nullptr, nullptr, nullptr));
        // The key gets a reader of its own because the certificate read has already advanced the
        // first one. PEM readers skip blocks of other types, so the certificate and the key may
        // come in either order.
        PBio lectureCle(BIO_new_mem_buf(octets.constData(), int(octets.size())));
        cle.reset(PEM_read_bio_PrivateKey(lectureCle.get(), nullptr, &DonneesPhraseSecrete, &motDePasse));
    } else {
        const auto* debut = reinterpret_cast<const unsigned char*>(octets.constData());
        PPkcs12 p12(d2i_PKCS12(nullptr, &debut, long(octets.size())));
        X509* x = nullptr;
        EVP_PKEY* k = nullptr;
        STACK_OF(X509)* autres = nullptr;
        // PKCS12_parse hands over ownership of the three objects on success, so they go straight
        // into their owners.
        if (p12 && PKCS12_parse(p12.get(), motDePasse.constData(), &k, &x, &autres) == 1) {
            certificat.reset(x);
            cle.reset(k);
            chaine.reset(autres);
        }
    }
    // Unreadable data, a wrong password and a file holding only one of the two all end here.
    if (!certificat || !cle)
        return TStatut::Echec(MsgCertificatClientIllisible(AOptions.FichierCertificatClient, MessageErreurOpenSSL(nullptr)));
    SSL* ssl = AConnexion.Ssl.get();
    // The SSL takes its own references, so the local owners can release theirs on return. The last
    // call checks that the key belongs to the certificate.
    if (SSL_use_certificate(ssl, certificat.get()) != 1 || SSL_use_PrivateKey(ssl, cle.get()) != 1
        || SSL_check_private_key(ssl) != 1)
        return TStatut::Echec(MsgCertificatClientIllisible(AOptions.FichierCertificatClient, MessageErreurOpenSSL(nullptr)));
    // The add1 form takes a reference of its own, so chaine still frees its entries normally.
    if (chaine)
        for (int i = 0; i < sk_X509_num(chaine.get()); ++i)
            if (SSL_add1_chain_cert(ssl, sk_X509_value(chaine.get(), i)) != 1)
                return TStatut::Echec(
                    MsgCertificatClientIllisible(AOptions.FichierCertificatClient, MessageErreurOpenSSL(nullptr)));
    AConnexion.AvecCertificatClient = true;
    return TStatut::Succes();
}

TStatutOu<TMoteurOpenSSL::TypeAvancement> TMoteurOpenSSL::Negocier()
{
    if (!FConnexion)
        return TStatut::Echec(MsgEchecTLS(0, QStringLiteral("session non démarrée")));
    // SSL_get_error also looks at the thread's error queue: a stale entry from an earlier
    // operation would turn a plain wait for data into a failure.
    ERR_clear_error();
    const int r = SSL_do_handshake(FConnexion->Ssl.get());
    if (r == 1)
        return TypeAvancement::Termine;
    const int erreur = SSL_get_error(FConnexion->Ssl.get(), r);
    // A wait is normal here: the step may have written handshake bytes, and the peer will not
    // answer until the caller has sent what Sortie returns.
    if (erreur == SSL_ERROR_WANT_READ || erreur == SSL_ERROR_WANT_WRITE)
        return TypeAvancement::AttenteDonnees;
    return TStatut::Echec(FConnexion->Erreur());
}

void TMoteurOpenSSL::Recevoir(const QByteArray& AOctets)
{
    if (FConnexion && !AOctets.isEmpty())
        BIO_write(FConnexion->Entree, AOctets.constData(), int(AOctets.size()));
}

QByteArray TMoteurOpenSSL::Sortie()
{
    QByteArray r;
    if (!FConnexion)
        return r;
    const size_t n = BIO_ctrl_pending(FConnexion->Sortie);
    if (n == 0)
        return r;
    r.resize(qsizetype(n));
    const int lus = BIO_read(FConnexion->Sortie, r.data(), int(n));
    // BIO_read may return zero or less; the array is then cut to empty instead of keeping
    // uninitialised bytes.
    r.resize(std::max(lus, 0));
    return r;
}

TStatutOu<TMoteurOpenSSL::TypeLecture> TMoteurOpenSSL::Dechiffrer(QByteArray& AClair)
{
    if (!FConnexion)
        return TStatut::Echec(MsgEchecTLS(0, QStringLiteral("session non démarrée")));
    ERR_clear_error();
    char tampon[16384];
    // One SSL_read returns data from a single record, so the loop runs until OpenSSL asks for
    // more. With records of 16,384 and 3,616 bytes waiting, two rounds append 20,000 bytes and the
    // third answers Lue. Bytes appended before a closure or a failure stay in AClair, so the
    // caller should look at it whatever the answer.
    for (;;) {
        const int n = SSL_read(FConnexion->Ssl.get(), tampon, int(sizeof tampon));
        if (n > 0) {
            AClair.append(tampon, n);
            continue;
        }
        const int erreur = SSL_get_error(FConnexion->Ssl.get(), n);
        if (erreur == SSL_ERROR_WANT_READ || erreur == SSL_ERROR_WANT_WRITE)
            return TypeLecture::Lue;
        // Reported only for the peer's closing alert. The end of the transport is not visible
        // here, because an empty Entree just asks for more.
        if (erreur == SSL_ERROR_ZERO_RETURN)
            return TypeLecture::Fermee;
        return TStatut::Echec(FConnexion->Erreur());
    }
}

bool TMoteurOpenSSL::RecuEnAttente() const
{
    // An incomplete record may be split between the two places: OpenSSL may already have taken its
    // beginning into its own buffer while the rest is still in Entree. The answer is meaningful
    // once Dechiffrer has consumed the whole records.
    return FConnexion && (SSL_has_pending(FConnexion->Ssl.get()) == 1 || BIO_ctrl_pending(FConnexion->Entree) > 0);
}

TStatut TMoteurOpenSSL::Chiffrer(const QByteArray& AOctets)
{
    if (!FConnexion)
        return TStatut::Echec(MsgEchecTLS(0, QStringLiteral("session non démarrée")));
    ERR_clear_error();
    // Records of at most 16,384 bytes each, written one after the other.
    for (qsizetype debut = 0; debut < AOctets.size();) {
        // 40,000 bytes leave as 16,384, 16,384 and 7,232. An empty array never enters the loop, so
        // SSL_write is not called with a zero length. The handshake must be finished: a wait for
        // data counts as a failure here.
        const int morceau = int(std::min<qsizetype>(AOctets.size() - debut, 16384));
        const int n = SSL_write(FConnexion->Ssl.get(), AOctets.constData() + debut, morceau);
        if (n <= 0)
            return TStatut::Echec(FConnexion->Erreur());
        debut += n;
    }
    return TStatut::Succes();
}

TStatut TMoteurOpenSSL::Fermer()
{
    // The connection is kept, because the alert is still in memory: Sortie has to be read before
    // Liberer.
    if (!FConnexion)
        return TStatut::Echec(MsgEchecTLS(0, QStringLiteral("session non démarrée")));
    ERR_clear_error();
    // 0: the alert is written and the peer's is not awaited; 1: both were exchanged.
    if (SSL_shutdown(FConnexion->Ssl.get()) < 0)
        return TStatut::Echec(FConnexion->Erreur());
    return TStatut::Succes();
}

TInfosConnexionTLS TMoteurOpenSSL::Infos() const
{
    TInfosConnexionTLS i;
    if (!FConnexion)
        return i;
    SSL* ssl = FConnexion->Ssl.get();
    switch (SSL_version(ssl)) {
    case SSL3_VERSION: i.Protocole = InfosTLS::SSL3Client; break;
    case TLS1_VERSION: i.Protocole = InfosTLS::TLS1Client; break;
    case TLS1_1_VERSION: i.Protocole = InfosTLS::TLS1_1Client; break;
    case TLS1_2_VERSION: i.Protocole = InfosTLS::TLS1_2Client; break;
    case TLS1_3_VERSION: i.Protocole = InfosTLS::TLS1_3Client; break;
    // An unlisted version keeps OpenSSL's own number.
    default: i.Protocole = uint32_t(SSL_version(ssl)); break;
    }
    const SSL_CIPHER* suite = SSL_get_current_cipher(ssl);
    // Before a suite is agreed, only the protocol is filled in.
    if (suite == nullptr)
        return i;
    switch (SSL_CIPHER_get_cipher_nid(suite)) {
    case NID_rc2_cbc: i.Chiffrement = InfosTLS::CalgRC2; break;
    case NID_des_ede3_cbc: i.Chiffrement = InfosTLS::Calg3DES; break;
    case NID_aes_128_cbc: i.Chiffrement = InfosTLS::CalgAES128; break;
    case NID_aes_256_cbc: i.Chiffrement = InfosTLS::CalgAES256; break;
    case NID_rc4: i.Chiffrement = InfosTLS::CalgRC4; break;
    // Other ciphers are given by the suite's two-byte protocol number: TLS_AES_128_GCM_SHA256 is
    // not the CBC cipher above, so it yields 0x1301.
    default: i.Chiffrement = SSL_CIPHER_get_protocol_id(suite); break;
    }
    i.ForceChiffrement = SSL_CIPHER_get_bits(suite, nullptr);
    // An AEAD suite has no MAC of its own: its hash is the handshake's.
    const EVP_MD* hachage = SSL_CIPHER_is_aead(suite) ? SSL_CIPHER_get_handshake_digest(suite)
                                                      : EVP_get_digestbynid(SSL_CIPHER_get_digest_nid(suite));
    if (hachage != nullptr) {
        switch (EVP_MD_get_type(hachage)) {
        case NID_md5: i.Hachage = InfosTLS::CalgMD5; break;
        case NID_sha1: i.Hachage = InfosTLS::CalgSHA; break;
        case NID_sha256: i.Hachage = InfosTLS::CalgSHA256; break;
        case NID_sha384: i.Hachage = InfosTLS::CalgSHA384; break;
        default: i.Hachage = uint32_t(EVP_MD_get_type(hachage)); break;
        }
        // The size is in bytes: SHA-384 gives 48 * 8 = 384 bits.
        i.ForceHachage = EVP_MD_get_size(hachage) * 8;
    }
    // TLS 1.3 suites do not name a key exchange, so they give 0 here, while the strength below can
    // still be filled in.
    switch (SSL_CIPHER_get_kx_nid(suite)) {
    case NID_kx_rsa: i.EchangeCles = InfosTLS::CalgRSAKeyX; break;
    case NID_kx_dhe: i.EchangeCles = InfosTLS::CalgDHEphem; break;
    case NID_kx_ecdhe: i.EchangeCles = InfosTLS::CalgECDHEphem; break;
    default: i.EchangeCles = 0; break;
    }
    // The strength of the exchange: the ephemeral key's, else the server's key.
    EVP_PKEY* cle = nullptr;
    // This call hands over a reference that must be freed, whereas the get0 calls in the other
    // branch only lend theirs.
    if (SSL_get_peer_tmp_key(ssl, &cle) == 1 && cle != nullptr) {
        i.ForceEchangeCles = EVP_PKEY_get_bits(cle);
        EVP_PKEY_free(cle);
    } else if (X509* serveur = SSL_get0_peer_certificate(ssl)) {
        i.ForceEchangeCles = EVP_PKEY_get_bits(X509_get0_pubkey(serveur));
    }
    return i;
}

} // namespace orv
