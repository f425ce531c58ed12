/*
 * Shows message boxes and turns the developer's answer to a failed check into an action. Calls
 * pass through BoiteMessageAvecBoutons, which uses the replacement procedure when one is set and
 * the Qt box otherwise; without a usable screen the Qt box answers by itself.
 * DemanderActionDebogage builds on this and asks again until it has a definite choice. The
 * replacement procedures and the nesting count are shared by the whole process.
 */
#include "runtime/application/BoiteDebogage.h"

#include "runtime/application/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>

#include <atomic>
#include <csignal>
#include <utility>

namespace orv {

namespace {

TProcBoiteMessage GProcBoite;
std::function<bool()> GProcDebogueur;
// Atomic, so boxes opened from several threads do not lose a count.
std::atomic<int32_t> GNiveau{0};

// The cast gives null for no application or a plain QCoreApplication. Widgets may only be used in
// the application's own thread, hence the thread test.
bool EcranDisponible()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread())
        return false;
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal"))
        return false;
    return QGuiApplication::primaryScreen() != nullptr;
}

// "No" matters for the decision box, where it means "continue": an unattended run leaves the loop
// on its first pass.
int32_t ReponseSansEcran(uint32_t AFlags)
{
    switch (AFlags & MB_MASQUE_BOUTONS) {
    case MB_YESNO:
    case MB_YESNOCANCEL:
        return IDNO;
    case MB_OKCANCEL:
    case MB_OK:
    default:
        return IDOK;
    }
}

int32_t BoiteQt(const QString& ACaption, const QString& ATexte, uint32_t AFlags, const TypeNomsBoutons& ANoms)
{
    if (!EcranDisponible())
        return ReponseSansEcran(AFlags);
    QMessageBox boite;
    boite.setWindowTitle(ACaption);
    boite.setText(ATexte);
    // The error icon wins when both icon bits are set.
    boite.setIcon((AFlags & MB_ICONERROR) ? QMessageBox::Critical
                  : (AFlags & MB_ICONQUESTION) ? QMessageBox::Question
                                               : QMessageBox::Information);
    struct TBouton
    {
        QMessageBox::StandardButton Standard;
        int32_t Identifiant;
    };
    // One list serves three uses: the buttons shown, their captions, and the way back from Qt's
    // answer to the identifier.
    QList<TBouton> boutons;
    switch (AFlags & MB_MASQUE_BOUTONS) {
    case MB_YESNOCANCEL:
        boutons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    case MB_YESNO:
        boutons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
        break;
    case MB_OKCANCEL:
        boutons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
        break;
    default:
        boutons = {{QMessageBox::Ok, IDOK}};
        break;
    }
    QMessageBox::StandardButtons ensemble;
    for (const TBouton& b : boutons)
        ensemble |= b.Standard;
    boite.setStandardButtons(ensemble);
    for (const TBouton& b : boutons)
        if (!ANoms[b.Identifiant].isEmpty())
            boite.button(b.Standard)->setText(ANoms[b.Identifiant]);
    const int reponse = boite.exec();
    for (const TBouton& b : boutons)
        if (reponse == b.Standard)
            return b.Identifiant;
    // An answer that matches no listed button counts as Cancel.
    return IDCANCEL;
}

// Linux names the tracing process in this file, 0 meaning none. "TracerPid:" is 10 characters
// long, so "TracerPid: 4312" leaves 4312 and gives true. An unreadable file counts as no debugger.
bool DebogueurSysteme()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("TracerPid:"))
            return ligne.mid(10).trimmed().toLongLong() != 0;
    return false;
}

// Tied to a scope, so the count goes down again even if a replacement box throws.
struct TNiveauBoite
{
    TNiveauBoite() { ++GNiveau; }
    ~TNiveauBoite() { --GNiveau; }
};

} // namespace

TProcBoiteMessage DefinirProcBoiteMessage(TProcBoiteMessage AProc)
{
    return std::exchange(GProcBoite, std::move(AProc));
}

void DefinirDetectionDebogueur(std::function<bool()> AProc)
{
    GProcDebogueur = std::move(AProc);
}

int32_t BoiteMessageAvecBoutons(const QString& ACaption, const QString& ATexte, uint32_t AFlags,
                                const TypeNomsBoutons& ANoms)
{
    // A replacement procedure sees this bit too: a yes/no question arrives as 0x2024.
    const uint32_t flags = AFlags | MB_TASKMODAL;
    return GProcBoite ? GProcBoite(ACaption, ATexte, flags, ANoms) : BoiteQt(ACaption, ATexte, flags, ANoms);
}

int32_t BoiteMessage(const QString& ACaption, const QString& ATexte, uint32_t AFlags)
{
    return BoiteMessageAvecBoutons(ACaption, ATexte, AFlags, TypeNomsBoutons());
}

int32_t NiveauBoitesDebogage()
{
    return GNiveau.load();
}

bool DebogueurPresent()
{
    return GProcDebogueur ? GProcDebogueur() : DebogueurSysteme();
}

void PointArretDebogueur()
{
    // Without a debugger, the default effect of SIGTRAP is to end the process.
    if (DebogueurPresent())
        std::raise(SIGTRAP);
}

int32_t DemanderActionDebogage(const QString& ACaption, const QString& ATexte, const QString& AConfirmation)
{
    // Lives for the whole exchange, so the confirmation and error boxes below add no level of
    // their own.
    TNiveauBoite niveau;
    TypeNomsBoutons noms;
    // The three standard buttons only get new captions; the code below must read Yes as break, No
    // as continue and Cancel as always ignore.
    noms[IDYES] = QString::fromUtf8(KBoutonArreter);
    noms[IDNO] = QString::fromUtf8(KBoutonContinuer);
    noms[IDCANCEL] = QString::fromUtf8(KBoutonToujoursIgnorer);
    for (;;) {
        const int32_t reponse = BoiteMessageAvecBoutons(ACaption, ATexte, MB_YESNOCANCEL | MB_ICONERROR, noms);
        if (reponse == IDCANCEL) {
            const QString texte = AConfirmation + QStringLiteral("\n\n") + QString::fromUtf8(KMsgCliquezSurNon);
            if (BoiteMessage(QString::fromUtf8(KTitreConfirmation), texte, MB_YESNO | MB_ICONQUESTION) == IDYES)
                return ADB_ToujoursIgnorer;
            // A refused confirmation returns to the first question rather than choosing for the
            // developer.
            continue;
        }
        if (reponse == IDYES) {
            // Only reports the choice; no trap is raised here. Without a debugger, the name and
            // process number are shown so that one can be attached before the question returns.
            if (DebogueurPresent())
                return ADB_Arreter;
            const QString programme = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
            const QString texte = QString::fromUtf8(KMsgAucunDebugger) + programme + QStringLiteral(" (")
                                  + QString::number(QCoreApplication::applicationPid()) + QLatin1Char(')');
            BoiteMessage(QString::fromUtf8(KTitreOperationImpossible), texte, MB_ICONERROR);
            continue;
        }
        return ADB_Continuer;
    }
}

} // namespace orv
