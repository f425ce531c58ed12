#include "screens/messagerie/sms/VuePageSMS.h"

#include <QResizeEvent>
#include <QTimer>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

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

} // namespace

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

void TVuePageSMS::ChargementChange(const QWebEngineLoadingInfo& AInfo)
{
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
}

} // namespace orv
