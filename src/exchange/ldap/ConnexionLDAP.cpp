/*
 * Turns a typed address into the library's URI, opens and binds a session on it, and walks search
 * results entry by entry. Control runs from AnalyserAdresseLDAP to Ouvrir, then to Lancer, which
 * fetches the first page, and to Suivant, which has DemanderPage fetch another when the current
 * one is used up. A search asks the connection for its handle at each step instead of keeping it,
 * so the connection object must outlive the search.
 */
#include "exchange/ldap/ConnexionLDAP.h"

#include "exchange/ldap/Messages.h"

#include <ldap.h>

#include <QRegularExpression>
#include <QThread>

#include <sys/time.h>

#include <vector>

namespace orv {

namespace {

constexpr const char* KOidStartTLS = "1.3.6.1.4.1.1466.20037";
constexpr int KEssaisStartTLS = 10;
constexpr unsigned long KPauseStartTLSMs = 20;

QString TexteErreur(int ACode) { return QString::fromUtf8(ldap_err2string(ACode)); }

[[noreturn]] void LeverErreur(int ACode, const QString& ADetail = {})
{
    QString message = TexteErreur(ACode);
    if (!ADetail.isEmpty())
        message += QStringLiteral(" (") + ADetail + QLatin1Char(')');
    // The numeric code travels beside the translated text, so a caller can tell failures apart
    // without reading the message.
    throw EErreurLDAP(LoadResString(ImportLDAP_RS_ErreurServeur).arg(message), ACode);
}

// Splits milliseconds into whole seconds and microseconds: 1500 gives 1 s and 500000 µs.
timeval Delai(int32_t AMs)
{
    timeval t{};
    t.tv_sec = AMs / 1000;
    t.tv_usec = (AMs % 1000) * 1000;
    return t;
}

// The attribute names as the library takes them: a null-terminated array over UTF-8 copies.
class TAttributsC
{
public:
    explicit TAttributsC(const QStringList& ANoms)
    {
        for (const QString& n : ANoms)
            FOctets.push_back(n.toUtf8());
        // The pointers lead into the buffers held by FOctets, so the array is good only while this
        // object lives.
        for (QByteArray& o : FOctets)
            FPointeurs.push_back(o.data());
        FPointeurs.push_back(nullptr);
    }
    // A null array asks the server for all user attributes, which is how an empty list of names is
    // passed on.
    char** Tableau() { return FOctets.empty() ? nullptr : FPointeurs.data(); }

private:
    std::vector<QByteArray> FOctets;
    std::vector<char*> FPointeurs;
};

} // namespace

EErreurLDAP::EErreurLDAP(const QString& AMessage, int32_t ACode) : EExceptionImportExport(AMessage), FCode(ACode) {}

TAdresseLDAP AnalyserAdresseLDAP(const QString& AAdresse)
{
    static const QRegularExpression forme(QStringLiteral("^(LDAPS?)://([^/:\\s]+|\\[[^\\]]+\\])(?::(\\d{1,5}))?/(.*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    TAdresseLDAP adresse;
    const QRegularExpressionMatch m = forme.match(AAdresse.trimmed());
    if (!m.hasMatch())
        return adresse;
    // Five letters can only be "LDAPS", whatever the case; "LDAP" has four.
    const bool tls = m.captured(1).size() == 5;
    QString uri = (tls ? QStringLiteral("ldaps://") : QStringLiteral("ldap://")) + m.captured(2);
    if (!m.captured(3).isEmpty()) {
        const int port = m.captured(3).toInt();
        // Five digits allow up to 99999, so 70000 passes the pattern and is turned down here.
        if (port < 1 || port > 65535)
            return adresse;
        uri += QLatin1Char(':') + QString::number(port);
    }
    adresse.URI = uri;
    adresse.Racine = m.captured(4).trimmed();
    adresse.Valide = true;
    return adresse;
}

TConnexionLDAP::TConnexionLDAP(TParametresConnexionLDAP AParametres) : FParametres(std::move(AParametres)) {}

TConnexionLDAP::~TConnexionLDAP() { Fermer(); }

void TConnexionLDAP::Fermer()
{
    // Unbinding also frees the handle, whether or not a bind succeeded; clearing FLd afterwards
    // makes a second call do nothing.
    if (FLd)
        ldap_unbind_ext_s(FLd, nullptr, nullptr);
    FLd = nullptr;
    FChiffree = false;
}

void TConnexionLDAP::Ouvrir(const TAdresseLDAP& AAdresse, bool AAnonyme, const QString& ALogin,
                            const QString& AMotDePasse)
{
    // Any earlier session goes first, so the object can be reopened, and a refused address leaves
    // it closed.
    Fermer();
    if (!AAdresse.Valide)
        throw EErreurLDAP(LoadResString(ImportLDAP_RS_AdresseInvalide).arg(AAdresse.URI), LDAP_PARAM_ERROR);
    // This only prepares the handle; the connection is made at the first exchange, so the options
    // set below are in place by then.
    int rc = ldap_initialize(&FLd, AAdresse.URI.toUtf8().constData());
    if (rc != LDAP_SUCCESS) {
        FLd = nullptr;
        LeverErreur(rc);
    }
    // StartTLS and the SASL form of the bind both belong to version 3 of the protocol.
    const int version = LDAP_VERSION3;
    ldap_set_option(FLd, LDAP_OPT_PROTOCOL_VERSION, &version);
    ldap_set_option(FLd, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
    const timeval delai = Delai(FParametres.DelaiReseauMs);
    ldap_set_option(FLd, LDAP_OPT_NETWORK_TIMEOUT, &delai);
    ldap_set_option(FLd, LDAP_OPT_TIMEOUT, &delai);
    // The server's certificate is always checked, against the given authorities or the system's.
    const int exiger = LDAP_OPT_X_TLS_DEMAND;
    ldap_set_option(FLd, LDAP_OPT_X_TLS_REQUIRE_CERT, &exiger);
    if (!FParametres.FichierAutorites.isEmpty())
        ldap_set_option(FLd, LDAP_OPT_X_TLS_CACERTFILE, FParametres.FichierAutorites.toUtf8().constData());
    // The TLS options above reach the handle's context only when a new one is built, so this must
    // stay after them; 0 asks for a client context.
    const int nouveauContexte = 0;
    ldap_set_option(FLd, LDAP_OPT_X_TLS_NEWCTX, &nouveauContexte);
    FChiffree = AAdresse.URI.startsWith(QLatin1String("ldaps://"));

    try {
        if (!FChiffree) {
            // The root entry is read before the bind so that TLS, when offered, is in place before
            // the password is sent.
            const QList<QByteArray> extensions =
                LireAttribut(QString(), QStringLiteral("supportedExtension"), QStringLiteral("(objectClass=*)"));
            if (extensions.contains(QByteArray(KOidStartTLS))) {
                // The server may still be closing the root search on its side when its answer has
                // arrived, and refuses StartTLS while an operation is outstanding: asked again shortly.
                rc = ldap_start_tls_s(FLd, nullptr, nullptr);
                // Only this code is retried: at most ten more attempts, 20 ms apart, so about 200
                // ms of pauses before the error is raised.
                for (int essai = 0; rc == LDAP_OPERATIONS_ERROR && essai < KEssaisStartTLS; ++essai) {
                    QThread::msleep(KPauseStartTLSMs);
                    rc = ldap_start_tls_s(FLd, nullptr, nullptr);
                }
                if (rc != LDAP_SUCCESS)
                    LeverErreur(rc);
                FChiffree = true;
            }
        }
        QByteArray mdp = AAnonyme ? QByteArray() : AMotDePasse.toUtf8();
        const QByteArray dn = AAnonyme ? QByteArray() : ALogin.toUtf8();
        // An empty password with a name would be an unauthenticated bind, which proves nothing.
        if (!AAnonyme && mdp.isEmpty())
            LeverErreur(LDAP_INVALID_CREDENTIALS);
        // The structure borrows the bytes of mdp, which must therefore last until the bind
        // returns.
        berval cred{static_cast<ber_len_t>(mdp.size()), mdp.data()};
        rc = ldap_sasl_bind_s(FLd, dn.isEmpty() ? nullptr : dn.constData(), LDAP_SASL_SIMPLE, &cred, nullptr,
                              nullptr, nullptr);
        if (rc != LDAP_SUCCESS)
            LeverErreur(rc);
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        Fermer();
        throw;
    }
}

// A base search yields at most one entry, so only the first is looked at. A closed session gives
// an empty list, not an error.
QList<QByteArray> TConnexionLDAP::LireAttribut(const QString& ADN, const QString& AAttribut, const QString& AFiltre)
{
    QList<QByteArray> valeurs;
    if (!FLd)
        return valeurs;
    TAttributsC attributs({AAttribut});
    timeval delai = Delai(FParametres.DelaiReseauMs);
    LDAPMessage* resultat = nullptr;
    const int rc = ldap_search_ext_s(FLd, ADN.toUtf8().constData(), LDAP_SCOPE_BASE, AFiltre.toUtf8().constData(),
                                     attributs.Tableau(), 0, nullptr, nullptr, &delai, 0, &resultat);
    if (rc == LDAP_SUCCESS) {
        if (LDAPMessage* entree = ldap_first_entry(FLd, resultat)) {
            if (berval** v = ldap_get_values_len(FLd, entree, AAttribut.toUtf8().constData())) {
                // Values are copied by length because binary ones may contain zero bytes.
                for (berval** p = v; *p; ++p)
                    valeurs.append(QByteArray((*p)->bv_val, static_cast<qsizetype>((*p)->bv_len)));
                ldap_value_free_len(v);
            }
        }
    }
    if (resultat)
        ldap_msgfree(resultat);
    // Other codes, such as a missing entry or refused access, come out as no values; these three
    // mean the server could not be reached or did not answer in time. The test follows the release
    // of the result because LeverErreur does not return.
    if (rc == LDAP_SERVER_DOWN || rc == LDAP_TIMEOUT || rc == LDAP_CONNECT_ERROR)
        LeverErreur(rc);
    return valeurs;
}

TRechercheLDAP::TRechercheLDAP(TConnexionLDAP& AConnexion) : FConnexion(AConnexion) {}

TRechercheLDAP::~TRechercheLDAP() { LibererPage(); }

// FEntree points inside the chain held by FPage, so both are cleared together.
void TRechercheLDAP::LibererPage()
{
    if (FPage)
        ldap_msgfree(FPage);
    FPage = nullptr;
    FEntree = nullptr;
}

void TRechercheLDAP::Lancer(const QString& ABase, const QString& AFiltre, const QStringList& AAttributs,
                            int32_t ALimite)
{
    // All the state of a previous search is reset, so one object can run several in turn. A zero
    // count with an empty cookie is also what DemanderPage takes as the sign of a first page.
    LibererPage();
    FBase = ABase;
    FFiltre = AFiltre.isEmpty() ? QStringLiteral("(objectClass=*)") : AFiltre;
    FAttributs = AAttributs;
    FLimite = ALimite > 0 ? ALimite : 0;
    FNombreLus = 0;
    FCookie.clear();
    FDernierePage = false;
    FPaginationAcceptee = true;
    DemanderPage();
}

void TRechercheLDAP::DemanderPage()
{
    LibererPage();
    ::ldap* ld = FConnexion.Handle();
    if (!ld)
        LeverErreur(LDAP_SERVER_DOWN);
    // At least one entry is asked for, and no more than the caller's limit still allows: with a
    // limit of 1200 and pages of 500, the requests are for 500, 500, then 200. Suivant stops at
    // the limit before asking again, so the remainder stays positive.
    int32_t taille = std::max<int32_t>(FConnexion.Parametres().TaillePage, 1);
    if (FLimite > 0)
        taille = std::min(taille, FLimite - FNombreLus);
    berval cookie{static_cast<ber_len_t>(FCookie.size()), FCookie.isEmpty() ? nullptr : FCookie.data()};
    LDAPControl* controle = nullptr;
    int rc = LDAP_SUCCESS;
    if (FPaginationAcceptee) {
        // The 0 marks the control as not critical, so a server that does not know it may ignore it
        // and answer without pages.
        rc = ldap_create_page_control(ld, taille, FCookie.isEmpty() ? nullptr : &cookie, 0, &controle);
        if (rc != LDAP_SUCCESS)
            LeverErreur(rc);
    }
    LDAPControl* controles[] = {controle, nullptr};
    TAttributsC attributs(FAttributs);
    timeval delai = Delai(FConnexion.Parametres().DelaiReseauMs);
    rc = ldap_search_ext_s(ld, FBase.toUtf8().constData(), LDAP_SCOPE_SUBTREE, FFiltre.toUtf8().constData(),
                           attributs.Tableau(), 0, controle ? controles : nullptr, nullptr, &delai, FLimite, &FPage);
    // Released before the paths below that raise or start over.
    if (controle)
        ldap_control_free(controle);
    // A server that will not page its first answer is asked again without pages: what it then
    // gives is checked against its limit below.
    const bool refusPages = rc == LDAP_ADMINLIMIT_EXCEEDED || rc == LDAP_UNAVAILABLE_CRITICAL_EXTENSION ||
                            rc == LDAP_UNWILLING_TO_PERFORM;
    // Starts over at most once: with FPaginationAcceptee false no control is created, so this
    // condition cannot hold again. Past the first page a refusal is an error, since starting over
    // would repeat entries already read.
    if (refusPages && controle && FNombreLus == 0 && FCookie.isEmpty()) {
        FPaginationAcceptee = false;
        DemanderPage();
        return;
    }
    // A size limit is let through because entries may have come with it; whether it matters is
    // settled below.
    if (rc != LDAP_SUCCESS && rc != LDAP_SIZELIMIT_EXCEEDED) {
        LibererPage();
        LeverErreur(rc);
    }
    int code = LDAP_SUCCESS;
    LDAPControl** retour = nullptr;
    char* texte = nullptr;
    // The final 0 keeps the library from freeing FPage, whose entries Suivant has yet to read.
    if (FPage && ldap_parse_result(ld, FPage, &code, nullptr, &texte, nullptr, &retour, 0) == LDAP_SUCCESS) {
        const QString detail = texte ? QString::fromUtf8(texte) : QString();
        if (texte)
            ldap_memfree(texte);
        // The old cookie goes before the answer is examined: if the server returns none, or an
        // empty one, this was the last page.
        FCookie.clear();
        bool pagine = false;
        if (LDAPControl* reponse = ldap_control_find(LDAP_CONTROL_PAGEDRESULTS, retour, nullptr)) {
            ber_int_t estimation = 0;
            berval suite{0, nullptr};
            if (ldap_parse_pageresponse_control(ld, reponse, &estimation, &suite) == LDAP_SUCCESS) {
                pagine = true;
                if (suite.bv_val && suite.bv_len > 0)
                    FCookie = QByteArray(suite.bv_val, static_cast<qsizetype>(suite.bv_len));
                ber_memfree(suite.bv_val);
            }
        }
        if (retour)
            ldap_controls_free(retour);
        FPaginationAcceptee = FPaginationAcceptee && pagine;
        FDernierePage = FCookie.isEmpty();
        const int recus = ldap_count_entries(ld, FPage);
        // Reaching the caller's own limit is a normal end: limit 1000, 1000 received, no error.
        // With no limit, a server stopping at 1000 raises the truncation error instead of passing
        // for a full result.
        if (code == LDAP_SIZELIMIT_EXCEEDED && !(FLimite > 0 && FNombreLus + recus >= FLimite)) {
            LibererPage();
            throw EErreurLDAP(LoadResString(ImportLDAP_RS_RechercheTronquee).arg(FNombreLus + recus), code);
        }
        if (code != LDAP_SUCCESS && code != LDAP_SIZELIMIT_EXCEEDED) {
            LibererPage();
            LeverErreur(code, detail);
        }
    } else {
        // Without a readable result there is no cookie to go on with, so no further page is
        // requested.
        FDernierePage = true;
    }
    // Makes Suivant begin at the first entry of the new page.
    FEntree = nullptr;
}

bool TRechercheLDAP::Suivant()
{
    ::ldap* ld = FConnexion.Handle();
    // A loop, because a page may hold no entry and still carry a cookie for the next one.
    while (FPage && ld) {
        // Leaves without freeing the page, so the last entry stays current and Valeurs can still
        // read it.
        if (FLimite > 0 && FNombreLus >= FLimite)
            return false;
        FEntree = FEntree ? ldap_next_entry(ld, FEntree) : ldap_first_entry(ld, FPage);
        if (FEntree) {
            ++FNombreLus;
            return true;
        }
        if (FDernierePage) {
            // With FPage null, later calls return false at once.
            LibererPage();
            return false;
        }
        DemanderPage();
    }
    return false;
}

QList<QByteArray> TRechercheLDAP::Valeurs(const QString& AAttribut) const
{
    QList<QByteArray> valeurs;
    ::ldap* ld = FConnexion.Handle();
    // Before the first Suivant, or once the session is closed, there is nothing to read. The
    // values returned are copies and outlast the page.
    if (!FEntree || !ld)
        return valeurs;
    if (berval** v = ldap_get_values_len(ld, FEntree, AAttribut.toUtf8().constData())) {
        for (berval** p = v; *p; ++p)
            valeurs.append(QByteArray((*p)->bv_val, static_cast<qsizetype>((*p)->bv_len)));
        ldap_value_free_len(v);
    }
    return valeurs;
}

} // namespace orv
