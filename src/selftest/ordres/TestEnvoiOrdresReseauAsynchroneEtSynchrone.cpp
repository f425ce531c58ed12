/*
 * Carries an order from launch to closing trace and keeps the trace state that all orders share.
 * Lancer counts the order, then Envoyer runs at once or from the timer; a synchronous order closes
 * within that call, an asynchronous one in TraiterReponseAsynchrone. A send deepens the shared
 * indentation and a closing reduces it, so the lines of overlapping orders nest. PreparerTest must
 * come before the launches, because it sets the count to zero.
 */
#include "selftest/ordres/TestEnvoiOrdresReseauAsynchroneEtSynchrone.h"

#include "core/trace/Tracable.h"
#include "data/reseau/Comportements.h"
#include "platform/rtl/Exception.h"
#include "selftest/ordres/Messages.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace orv {

namespace {

namespace M = MessagesOrdres;

// Limits only the spaces written; the running indentation may exceed it, so that each later
// unindent still matches its indent.
constexpr int32_t IndentationMax = 62;
constexpr int32_t Decalage = 2;

// One test at a time: the memo, the indentation, the orders not yet closed.
struct TEtatTest
{
    // A QPointer turns null when the memo is destroyed, so an order that outlives the memo traces
    // nothing instead of writing to a dead widget.
    QPointer<QPlainTextEdit> Traces;
    int32_t Indentation = 0;
    int32_t EnCours = 0;
};

TEtatTest& Etat()
{
    static TEtatTest etat;
    return etat;
}

} // namespace

// The timer is made here too, because TimerRetardement, Lancer and Envoyer dereference it
// unchecked.
TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TTestEnvoiOrdresReseauAsynchroneEtSynchrone(TConstructeurVirtuel)
    : TRequeteReseau(TConstructeurVirtuel{}), FTimerRetardement(FairePossede<QTimer>())
{
}

TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TTestEnvoiOrdresReseauAsynchroneEtSynchrone(
    uint32_t aId, bool aSynchrone, bool aException, uint32_t aTemps, bool aARetardement, int32_t aDelai)
    : FTimerRetardement(FairePossede<QTimer>()),
      FEnvoyerARetardement(aARetardement),
      FSynchrone(aSynchrone),
      FDelaiAvantExecution(aDelai),
      // Only a synchronous order raises: the exception of an asynchronous one would reach nobody.
      FParametresInitiaux{aId, aException && aSynchrone, aTemps}
{
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::AfterConstruction()
{
    TRequeteReseau::AfterConstruction();
    // The parameters exist from here on.
    SetValeurParametreCardinal(1, FParametresInitiaux.Identificateur);
    // The indices 1, 2 and 3 must agree with ProprietesPubliees and with the getters in the
    // header; 0 is the result.
    SetValeurParametreBooleen(2, FParametresInitiaux.GenererException);
    SetValeurParametreCardinal(3, FParametresInitiaux.TempsExecutionServeur);
}

TTestEnvoiOrdresReseauAsynchroneEtSynchrone::~TTestEnvoiOrdresReseauAsynchroneEtSynchrone()
{
    FTimerRetardement.reset();
}

QList<TInfoProprietePubliee> TTestEnvoiOrdresReseauAsynchroneEtSynchrone::ProprietesPubliees() const
{
    QList<TInfoProprietePubliee> p = TRequeteReseau::ProprietesPubliees();
    p.append({QStringLiteral("Identificateur"), QStringLiteral("Cardinal"), TTypeKind::tkInteger, 1});
    p.append({QStringLiteral("GenererException"), QStringLiteral("Boolean"), TTypeKind::tkEnumeration, 2});
    p.append({QStringLiteral("TempsExecutionServeur"), QStringLiteral("Cardinal"), TTypeKind::tkInteger, 3});
    return p;
}

// The first arg replaces the lowest marker, %1, and the second then finds %2. A format without %2
// belongs with a single arg call instead, as in Lancer.
QString TTestEnvoiOrdresReseauAsynchroneEtSynchrone::Texte(const char* AFormat) const
{
    return QString::fromUtf8(AFormat).arg(Identificateur()).arg(NomDeClasse(this));
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::Traiter(IPtr<IResultat>& AResultat)
{
    // Cleared before the throw as well, so no earlier result survives a failed execution. Envoyer
    // relies on null meaning a normal end.
    AResultat = nullptr;
    if (GenererException())
        throw Exception(QString::fromUtf8(M::MessageException));
    QThread::msleep(TempsExecutionServeur());
}

// Each call takes one order off the count, so a response must be delivered once per order.
void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TraiterReponseAsynchrone(IPtr<IResultat>& AResultat)
{
    TracerFermeture(M::Reception);
    AResultat = nullptr;
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::Lancer()
{
    TracerEvenement(QString::fromUtf8(M::Traitement).arg(Identificateur()), 0);
    // Counted before the sending, because a synchronous order closes inside Envoyer: the count
    // goes 0, 1, 0. Counted afterwards, it would pass through -1.
    ++Etat().EnCours;
    if (!FEnvoyerARetardement) {
        Envoyer();
        return;
    }
    TracerEvenement(QString::fromUtf8(M::ArmementTimer).arg(Identificateur()), 0);
    FTimerRetardement->setInterval(FDelaiAvantExecution);
    // Without this, launching the same order again would add a second connection, and one timeout
    // would send twice.
    QObject::disconnect(FTimerRetardement.get(), &QTimer::timeout, nullptr, nullptr);
    QObject::connect(FTimerRetardement.get(), &QTimer::timeout, FTimerRetardement.get(), [this] { Envoyer(); });
    // The timer repeats by default; it is Envoyer that stops it, which makes a single sending.
    FTimerRetardement->start();
}

// The count drops before the line is written, so the order is closed even if tracing throws. The
// negative indentation applies after the line, which therefore sits level with the send.
void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TracerFermeture(const char* AMessage)
{
    --Etat().EnCours;
    TracerEvenement(Texte(AMessage), -Decalage);
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::Envoyer()
{
    IPtr<IResultat> resultat;
    if (!FSynchrone) {
        TracerEvenement(Texte(M::EnvoiAsynchrone), Decalage);
        FTimerRetardement->stop();
        // The response, when there is one, comes later through TraiterReponseAsynchrone.
        Executer(TComportementAsynchrone::Classe(), 0, resultat);
        return;
    }
    TracerEvenement(Texte(M::EnvoiSynchrone), Decalage);
    // Stopped before the send, so the timer cannot fire again for an order already under way. For
    // an order sent at once this does nothing.
    FTimerRetardement->stop();
    try {
        Executer(TComportementSynchrone::Classe(), 0, resultat);
    } catch (...) {
        TracerFermeture(M::ExceptionEnvoi);
        return;
    }
    try {
        // Traiter leaves the result null, so a non-null one is reported as a failed execution.
        TracerFermeture(resultat ? M::ExceptionExecution : M::Reception);
    } catch (...) {
        // The order is already closed: only the line is written again.
        TracerEvenement(Texte(M::ExceptionExecution), 0);
    }
}

// A null memo is accepted: the count is reset and the traces go nowhere. Earlier orders must be
// closed or freed first, since a late closing would bring the count to -1, which TestTermine does
// not take as finished.
void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::PreparerTest(QPlainTextEdit* aTraces)
{
    TEtatTest& e = Etat();
    e.EnCours = 0;
    e.Traces = aTraces;
    if (aTraces) {
        aTraces->clear();
        aTraces->appendPlainText(QString::fromUtf8(M::Demarrage));
    }
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TracerEvenement(const QString& aMessage, int32_t aIndentation)
{
    TEtatTest& e = Etat();
    if (aIndentation > 0)
        e.Indentation += aIndentation;
    const int32_t espaces = std::clamp(e.Indentation, 0, IndentationMax);
    if (e.Traces)
        e.Traces->appendPlainText(QString(espaces, QLatin1Char(' ')) + aMessage);
    // Floored at 0, so extra closings cannot push later lines out of step: from 2, two closings
    // give 0 and 0, not -2.
    if (aIndentation < 0)
        e.Indentation = std::max(0, e.Indentation + aIndentation);
}

bool TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TestTermine()
{
    return Etat().EnCours == 0;
}

int32_t TTestEnvoiOrdresReseauAsynchroneEtSynchrone::Indentation()
{
    return Etat().Indentation;
}

int32_t TTestEnvoiOrdresReseauAsynchroneEtSynchrone::NombreOrdresEnCours()
{
    return Etat().EnCours;
}

// The memo is only let go; the text in it stays.
void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::ReinitialiserEtatTest()
{
    Etat() = TEtatTest();
}

// The meta-classes of the classes of TestEnvoiOrdresReseauAsynchroneEtSynchrone.h, made here once.
ORV_META_CLASSE_DEFINIE(TTestEnvoiOrdresReseauAsynchroneEtSynchrone, TRequeteReseau)
ORV_META_CLASSE_DEFINIE(TPremierOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
ORV_META_CLASSE_DEFINIE(TDeuxiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
ORV_META_CLASSE_DEFINIE(TTroisiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)

} // namespace orv
