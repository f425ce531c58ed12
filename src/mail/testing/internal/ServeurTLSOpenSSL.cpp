// The only source of the test support that includes OpenSSL.

#include "mail/testing/ServeurTLSMemoireEssai.h"

#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace orv::test {

// The OpenSSL objects of one connection. The client's bytes enter through Entree, Ssl consumes
// them, and what it has to send gathers in Sortie until Sorti takes it. Ssl stays null when the
// constructor failed, which the methods test before using it.
struct TServeurTLSMemoireEssai::TEtat
{
    SSL_CTX* Contexte = nullptr;
    SSL* Ssl = nullptr;
    // Both buffers belong to Ssl once SSL_set_bio has run, so they are not freed separately.
    BIO* Entree = nullptr;
    BIO* Sortie = nullptr;
    QString Erreur;
    QByteArray Clair;
    bool Fermee = false;

    ~TEtat()
    {
        SSL_free(Ssl); // frees its two buffers
        SSL_CTX_free(Contexte);
    }

    // Reading removes the bytes from the buffer, so each is handed to the client once.
    QByteArray Sorti()
    {
        QByteArray r(qsizetype(BIO_ctrl_pending(Sortie)), '\0');
        if (!r.isEmpty())
            r.resize(std::max(0, BIO_read(Sortie, r.data(), int(r.size()))));
        return r;
    }

    // Takes the oldest error of OpenSSL's queue; a later failure replaces the text of an earlier
    // one.
    void Echec(const char* AEtape)
    {
        char texte[256] = {0};
        ERR_error_string_n(ERR_get_error(), texte, sizeof texte);
        Erreur = QStringLiteral("%1 : %2").arg(QLatin1String(AEtape), QLatin1String(texte));
    }
};

// A failure does not throw: it leaves its reason in Erreur and returns before Ssl exists. The
// settings go on the context first because SSL_new copies them, so a later change would not reach
// this connection.
TServeurTLSMemoireEssai::TServeurTLSMemoireEssai(const TOptions& AOptions) : FEtat(FairePossede<TEtat>())
{
    TEtat& e = *FEtat;
    e.Contexte = SSL_CTX_new(TLS_server_method());
    const QByteArray certificat = QFile::encodeName(AOptions.Certificat);
    const QByteArray cle = QFile::encodeName(AOptions.Cle);
    if (SSL_CTX_use_certificate_chain_file(e.Contexte, certificat.constData()) != 1
        || SSL_CTX_use_PrivateKey_file(e.Contexte, cle.constData(), SSL_FILETYPE_PEM) != 1) {
        e.Echec("certificat du serveur");
        return;
    }
    if (AOptions.TLS12Seulement)
        SSL_CTX_set_max_proto_version(e.Contexte, TLS1_2_VERSION);
    // This list governs TLS 1.2 and below; the TLS 1.3 suites are set apart. To be sure that a
    // suite named here is used, a test must also set TLS12Seulement.
    if (!AOptions.Chiffrements.isEmpty()
        && SSL_CTX_set_cipher_list(e.Contexte, AOptions.Chiffrements.toLatin1().constData()) != 1) {
        e.Echec("chiffrements");
        return;
    }
    if (!AOptions.AutoritesClients.isEmpty()) {
        const QByteArray autorites = QFile::encodeName(AOptions.AutoritesClients);
        if (SSL_CTX_load_verify_locations(e.Contexte, autorites.constData(), nullptr) != 1) {
            e.Echec("autorités des clients");
            return;
        }
        // This list only tells the client which authorities are accepted; the check itself uses
        // the locations loaded above. The context takes ownership of the list.
        SSL_CTX_set_client_CA_list(e.Contexte, SSL_load_client_CA_file(autorites.constData()));
        // SSL_VERIFY_PEER alone would let a client without a certificate through; the second flag
        // makes its handshake fail.
        SSL_CTX_set_verify(e.Contexte, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    e.Ssl = SSL_new(e.Contexte);
    e.Entree = BIO_new(BIO_s_mem());
    e.Sortie = BIO_new(BIO_s_mem());
    // An empty input must read as "try again later", not as the end of the stream. The handshake
    // and SSL_read then report WANT_READ and can resume at the next Recevoir.
    BIO_set_mem_eof_return(e.Entree, -1);
    SSL_set_bio(e.Ssl, e.Entree, e.Sortie);
    SSL_set_accept_state(e.Ssl);
}

TServeurTLSMemoireEssai::~TServeurTLSMemoireEssai() = default;

QString TServeurTLSMemoireEssai::Erreur() const
{
    return FEtat->Erreur;
}

QByteArray TServeurTLSMemoireEssai::Recevoir(const QByteArray& ADuClient)
{
    TEtat& e = *FEtat;
    if (e.Ssl == nullptr)
        return {};
    if (!ADuClient.isEmpty())
        BIO_write(e.Entree, ADuClient.constData(), int(ADuClient.size()));
    if (!SSL_is_init_finished(e.Ssl)) {
        const int r = SSL_do_handshake(e.Ssl);
        // WANT_READ is the ordinary case, a handshake waiting for the client's next bytes. The
        // output is returned on failure as well, since it may hold the alert that tells the client
        // why.
        if (r != 1) {
            const int erreur = SSL_get_error(e.Ssl, r);
            if (erreur != SSL_ERROR_WANT_READ && erreur != SSL_ERROR_WANT_WRITE)
                e.Echec("négociation");
            return e.Sorti();
        }
    }
    // Reached in the same call that completes the handshake, because the client's last handshake
    // bytes may be followed by data. The size is the largest content of one TLS record; the loop
    // goes on until no complete record is left.
    char tampon[16384];
    for (;;) {
        const int n = SSL_read(e.Ssl, tampon, int(sizeof tampon));
        if (n > 0) {
            e.Clair.append(tampon, n);
            continue;
        }
        const int erreur = SSL_get_error(e.Ssl, n);
        // The client's closing alert is an orderly end, so it sets the flag and not Erreur.
        if (erreur == SSL_ERROR_ZERO_RETURN)
            e.Fermee = true;
        else if (erreur != SSL_ERROR_WANT_READ && erreur != SSL_ERROR_WANT_WRITE)
            e.Echec("lecture");
        break;
    }
    // Reading can produce output too, such as an alert.
    return e.Sorti();
}

bool TServeurTLSMemoireEssai::Etablie() const
{
    return FEtat->Ssl != nullptr && SSL_is_init_finished(FEtat->Ssl) == 1;
}

bool TServeurTLSMemoireEssai::FermeeParLeClient() const
{
    return FEtat->Fermee;
}

QByteArray TServeurTLSMemoireEssai::Clair()
{
    QByteArray r;
    // The swap empties the stored bytes as it hands them over.
    r.swap(FEtat->Clair);
    return r;
}

// To be called once Etablie is true: before that, SSL_write tries to advance the handshake, and
// its wait for the client would be recorded as a failure.
QByteArray TServeurTLSMemoireEssai::Ecrire(const QByteArray& AClair)
{
    if (FEtat->Ssl == nullptr)
        return {};
    if (SSL_write(FEtat->Ssl, AClair.constData(), int(AClair.size())) <= 0)
        FEtat->Echec("écriture");
    return FEtat->Sorti();
}

// One call writes the closing alert without waiting for the client's own. The result is ignored
// because 0, "not yet closed by both sides", is normal here.
QByteArray TServeurTLSMemoireEssai::Fermer()
{
    if (FEtat->Ssl == nullptr)
        return {};
    (void)SSL_shutdown(FEtat->Ssl);
    return FEtat->Sorti();
}

QString TServeurTLSMemoireEssai::SujetCertificatClient() const
{
    // The certificate is borrowed from the connection, so it is not freed here.
    X509* c = FEtat->Ssl != nullptr ? SSL_get0_peer_certificate(FEtat->Ssl) : nullptr;
    if (c == nullptr)
        return QString();
    char texte[256] = {0};
    X509_NAME_oneline(X509_get_subject_name(c), texte, sizeof texte);
    return QString::fromUtf8(texte);
}

} // namespace orv::test
