#include "screens/messagerie/sms/VuePageSMS.h"

#include <QLabel>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

namespace orv {

namespace {

const QString AdresseVide = QStringLiteral("about:blank");
// The error of a navigation cancelled by a newer one.
constexpr int ErreurNavigationAbandonnee = -3;

// The browser writes an address its own way (no default port, its own escapes): the same page
// whatever the writing.
bool MemeAdresse(const QUrl& AUne, const QUrl& AAutre)
{
    const auto port = [](const QUrl& A) { return A.port(A.scheme() == u"https" ? 443 : 80); };
    return AUne.scheme() == AAutre.scheme() && AUne.host() == AAutre.host() && port(AUne) == port(AAutre)
           && AUne.path() == AAutre.path() && AUne.query(QUrl::FullyDecoded) == AAutre.query(QUrl::FullyDecoded);
}

bool SuperUtilisateur()
{
    return ::geteuid() == 0;
}

} // namespace

bool NavigateurImpossibleSansBacASable(bool ASuperUtilisateur, const QByteArray& ASansBacASable,
                                       const QByteArray& AOptionsChromium)
{
    return ASuperUtilisateur && ASansBacASable.isEmpty() && !AOptionsChromium.contains("--no-sandbox");
}

TVuePageSMS::TVuePageSMS(QWidget* AParent) : QWidget(AParent) {}

TVuePageSMS::~TVuePageSMS()
{
    // The page goes before the widget's other children: no signal of it reaches a half-gone view.
    if (FNavigateur)
        QObject::disconnect(FNavigateur->page(), nullptr, this, nullptr);
}

void TVuePageSMS::Charger(const QString& AAdresse)
{
    FAdresse = AAdresse;
    FEchec = false;
    if (AAdresse.isEmpty()) {
        if (FNavigateur)
            FNavigateur->hide();
        if (FAvertissement)
            FAvertissement->hide();
        return;
    }
    if (!FNavigateur
        && NavigateurImpossibleSansBacASable(SuperUtilisateur(), qgetenv("QTWEBENGINE_DISABLE_SANDBOX"),
                                             qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"))) {
        if (!FAvertissement) {
            FAvertissement = new QLabel(
                QStringLiteral("La page ne peut pas être affichée : le navigateur intégré ne s'exécute pas sous le "
                               "compte du superutilisateur (root)."),
                this); // owned by the view
            FAvertissement->setWordWrap(true);
            FAvertissement->setAlignment(Qt::AlignCenter);
        }
        FAvertissement->setGeometry(0, 0, width(), height());
        FAvertissement->show();
        FEchec = true;
        return;
    }
    if (!FNavigateur) {
        FNavigateur = new QWebEngineView(this); // owned by the view
        FNavigateur->setObjectName(objectName());
        QObject::connect(FNavigateur->page(), &QWebEnginePage::loadingChanged, this,
                         [this](const QWebEngineLoadingInfo& AInfo) { ChargementChange(AInfo); });
    }
    // The view's size even before its resize event reaches it (a hidden view gets it when shown).
    FNavigateur->setGeometry(0, 0, width(), height());
    FNavigateur->show();
    FNavigateur->load(QUrl(AAdresse));
}

QString TVuePageSMS::AdresseAffichee() const
{
    if (FAdresse.isEmpty())
        return {};
    return FEchec ? AdresseVide : FAdresse;
}

QString TVuePageSMS::AdresseNavigateur() const { return FNavigateur ? FNavigateur->url().toString() : QString(); }

int TVuePageSMS::HauteurNavigateur() const { return FNavigateur ? FNavigateur->height() : 0; }

void TVuePageSMS::ChargementChange(const QWebEngineLoadingInfo& AInfo)
{
    if (AInfo.status() == QWebEngineLoadingInfo::LoadSucceededStatus && !FEchec)
        ++FPagesChargees;
    // A navigation cancelled by a newer one, a failure of an address since replaced or of the
    // blank page itself is none of the user's.
    if (AInfo.status() != QWebEngineLoadingInfo::LoadFailedStatus || AInfo.errorCode() == ErreurNavigationAbandonnee
        || FAdresse.isEmpty() || FEchec || !MemeAdresse(AInfo.url(), QUrl(FAdresse)))
        return;
    FEchec = true;
    FNavigateur->load(QUrl(AdresseVide));
    QTimer::singleShot(0, this, [this] {
        if (SurEchec)
            SurEchec();
    });
}

void TVuePageSMS::resizeEvent(QResizeEvent* AEvenement)
{
    QWidget::resizeEvent(AEvenement);
    if (FNavigateur)
        FNavigateur->setGeometry(rect());
    if (FAvertissement)
        FAvertissement->setGeometry(rect());
}

} // namespace orv
