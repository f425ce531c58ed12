#pragma once
// TVuePageSMS: a page of the SMS gateway shown inside a screen, in an embedded browser (Qt
// WebEngine, its process-wide off-the-record profile: nothing of the gateway's pages is kept on
// disk). The browser is made with the first address shown: without an address nothing is loaded
// and no browser starts (no gateway is set). A navigation that fails (an HTTP error such as 404,
// an unreachable gateway) shows "about:blank" and calls SurEchec once the event loop is back, so
// that the screen's alert never runs inside the browser's own signal; a navigation superseded by
// a newer address is no failure. Under the superuser with the browser's sandbox on, Chromium
// would end the whole program at its start: the view says so and starts no browser.
//
//   vue->SurEchec = [this] { Monde.Message(texte, titre); };
//   vue->Charger(adresse);                      // empty: the page hides
//
// Threads: the user-interface thread only.

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QWebEngineLoadingInfo;
class QWebEngineView;

namespace orv {

// The browser cannot start: the process runs as the superuser and its sandbox is on (neither
// QTWEBENGINE_DISABLE_SANDBOX set nor "--no-sandbox" among QTWEBENGINE_CHROMIUM_FLAGS).
bool NavigateurImpossibleSansBacASable(bool ASuperUtilisateur, const QByteArray& ASansBacASable,
                                       const QByteArray& AOptionsChromium);

class TVuePageSMS : public QWidget
{
public:
    explicit TVuePageSMS(QWidget* AParent);
    ~TVuePageSMS() override;

    // Shows the page at that address (a new navigation even when it is the one shown).
    void Charger(const QString& AAdresse);
    // The address last asked; empty when none.
    const QString& AdresseDemandee() const { return FAdresse; }
    // What the page shows: the address asked, "about:blank" after a failure, empty without one.
    QString AdresseAffichee() const;
    // The browser, made with the first address (null before).
    QWebEngineView* Navigateur() const { return FNavigateur; }
    // The notice shown in place of a browser that cannot start (null until then).
    QLabel* Avertissement() const { return FAvertissement; }
    // What the browser says: the address of its page (empty without a browser), its height, and
    // how many of its navigations ended with their page shown.
    QString AdresseNavigateur() const;
    int HauteurNavigateur() const;
    int PagesChargees() const { return FPagesChargees; }

    std::function<void()> SurEchec;

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void ChargementChange(const QWebEngineLoadingInfo& AInfo);

    QWebEngineView* FNavigateur = nullptr;
    QLabel* FAvertissement = nullptr;
    QString FAdresse;
    bool FEchec = false;
    int FPagesChargees = 0;
};

} // namespace orv
