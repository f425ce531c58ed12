/*
 * Filters an address by validity, scheme and host, then passes it to one opener and returns that
 * opener's answer. The opener is a static function object reached through HookOuvreurURL() and
 * shared by the whole process, so a replacement stays in force until it is cleared. A refusal logs
 * a warning and returns before the opener is looked up.
 */
#include "app/information/OuvreurURL.h"

#include "app/information/Messages.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace orv {

namespace {
Q_LOGGING_CATEGORY(LogLiens, "orv.liens")
}

TOuvreurURL& HookOuvreurURL()
{
    static TOuvreurURL ouvreur;
    return ouvreur;
}

const QStringList& SchemasWeb()
{
    static const QStringList schemas{QStringLiteral("http"), QStringLiteral("https")};
    return schemas;
}

const QStringList& SchemasWebEtMail()
{
    static const QStringList schemas{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    return schemas;
}

bool OuvrirURLAutorisee(const QUrl& AUrl, const QStringList& ASchemas)
{
    if (!AUrl.isValid() || AUrl.isRelative() || !ASchemas.contains(AUrl.scheme(), Qt::CaseInsensitive)) {
        // toDisplayString() leaves out a password held in the address, so it does not reach the
        // log.
        qCWarning(LogLiens).noquote() << information::MsgLienRefuse().arg(AUrl.toDisplayString());
        return false;
    }
    // A web address without a host is no address at all ("http:foo").
    if (AUrl.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0 && AUrl.host().isEmpty()) {
        qCWarning(LogLiens).noquote() << information::MsgLienRefuse().arg(AUrl.toDisplayString());
        return false;
    }
    if (const TOuvreurURL& ouvreur = HookOuvreurURL())
        return ouvreur(AUrl);
    return QDesktopServices::openUrl(AUrl);
}

} // namespace orv
