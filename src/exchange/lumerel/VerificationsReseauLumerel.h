#pragma once
// The network checks that explain why the hosted upload service of Lumerel does not answer: is
// the machine on a network at all, does the DNS know a host name, can a connection be opened to
// the service. The program uses the real network (TVerificationsReseauQt); tests hand in their own.
//
//   TVerificationsReseauQt reseau;
//   TExportDBF client(reglages, reseau);

#include <QString>

#include <cstdint>

class QUrl;

namespace orv {

struct IVerificationsReseauLumerel
{
    virtual ~IVerificationsReseauLumerel() = default;
    // An interface up, running and not the loopback, with an address.
    virtual bool ConnecteAuReseau() = 0;
    virtual bool HoteConnu(const QString& AHote) = 0;
    // A TCP connection to the address's host and port opens.
    virtual bool ConnexionPossible(const QUrl& AAdresse) = 0;
};

class TVerificationsReseauQt : public IVerificationsReseauLumerel
{
public:
    explicit TVerificationsReseauQt(int32_t ADelaiMs = 10000) : FDelaiMs(ADelaiMs) {}
    bool ConnecteAuReseau() override;
    bool HoteConnu(const QString& AHote) override;
    bool ConnexionPossible(const QUrl& AAdresse) override;

private:
    int32_t FDelaiMs;
};

} // namespace orv
