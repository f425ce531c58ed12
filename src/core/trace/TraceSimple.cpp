/*
 * Writes named traces to text files, opening, locking and closing the file again for each line.
 * Objects enter one process-wide list when built and leave it when destroyed; the by-name calls
 * search that list and forward to the member of the same name. Level filtering happens in Tracer
 * and FormatterEtTracer, while EcrireTrace builds the line and does the disk work without looking
 * at a level. The clock is one pointer shared by the traces.
 */
#include "core/trace/TraceSimple.h"

#include "core/trace/VerrouFichier.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orv {

namespace {

// Deletes what is still listed at the end of the program, newest first. A trace left there must
// therefore come from new; one with another owner has to be destroyed earlier.
struct TListeTraces
{
    QList<TTraceSimple*> traces;
    ~TListeTraces()
    {
        // Each trace leaves the list as it is destroyed.
        while (!traces.isEmpty())
            delete traces.last();
    }
};

TListeTraces& Liste()
{
    // The French settings are built first so that they outlive the list: traces destroyed at
    // the end of the program may still write a last, dated line.
    static const TFormatSettings& reglages = FormatSettingsFrancais();
    (void)reglages;
    static TListeTraces liste;
    return liste;
}

TTraceSimple::THorloge gHorloge = nullptr;

TDateTime Maintenant()
{
    return gHorloge ? gHorloge() : Now();
}

} // namespace

// This is the live list, not a copy: creating or destroying a trace while looping over it changes
// it.
const QList<TTraceSimple*>& ListeTracesSimples()
{
    return Liste().traces;
}

TTraceSimple::TTraceSimple(const QString& aNomTrace, const QString& aNomFichier, bool aTraceDatee,
                           int32_t aNbNiveaux, bool aTracesDeControle)
    : FNomTrace(aNomTrace)
    , FNomFichierTrace(aNomFichier)
    , FNbNiveaux(aNbNiveaux)
    , FTraceDatee(aTraceDatee)
    , FTracesControle(aTracesDeControle)
{
    // A name already in use is accepted; ChercherTrace then finds the older trace.
    Liste().traces.append(this);
}

TTraceSimple::~TTraceSimple()
{
    // Must come first, as it may write a last control line. Virtual calls made here reach the base
    // GetNomFichier, so that line goes to FNomFichierTrace.
    Desactiver();
    Liste().traces.removeOne(this);
}

void TTraceSimple::DefinirHorloge(THorloge AHorloge)
{
    gHorloge = AHorloge;
}

void TTraceSimple::Effacer()
{
    // A link is removed itself, never what it points to.
    QFile::remove(GetNomFichier());
}

void TTraceSimple::Activer(int32_t aNiveau)
{
    if (aNiveau == FNiveauActivation)
        return;
    FNiveauActivation = aNiveau;
    // Written with EcrireTrace because the new level may already forbid it: after Activer(-1),
    // even a level 0 Tracer call would be dropped.
    if (FTracesControle)
        EcrireTrace(aNiveau <= 0 ? QStringLiteral("Trace désactivée.")
                                 : Format(QStringLiteral("Trace activée (%d)."), {aNiveau}));
}

void TTraceSimple::Desactiver()
{
    if (FNiveauActivation == 0)
        return;
    // Traced while the old level still holds. From level 2 the line passes (1 <= 2); from -1 it
    // does not, and Activer has already announced that change.
    if (FTracesControle)
        Tracer(QStringLiteral("Trace désactivée."), 1);
    FNiveauActivation = 0;
}

void TTraceSimple::Indenter()
{
    FNiveauIndentation += 2;
}

void TTraceSimple::Desindenter()
{
    // An extra call is absorbed, so the indentation never falls below 0.
    if (FNiveauIndentation >= 2)
        FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(const QString& aTrace, int32_t aNiveau)
{
    if (aNiveau <= FNiveauActivation)
        EcrireTrace(aTrace);
}

void TTraceSimple::FormatterEtTracer(const QString& aFormat,
                                     std::initializer_list<TVarRec> aArguments, int32_t aNiveau)
{
    // Tested before formatting, so a dropped call costs no Format and cannot fail on its
    // arguments.
    if (aNiveau > FNiveauActivation)
        return;
    QString texte;
    try {
        texte = Format(aFormat, aArguments);
    } catch (...) {
        return; // a bad format must not break the code being traced
    }
    EcrireTrace(texte);
}

void TTraceSimple::TracerSi(const QString& aTrace, bool aCond, int32_t aNiveau)
{
    if (aCond)
        Tracer(aTrace, aNiveau);
}

void TTraceSimple::EcrireTrace(const QString& aTrace)
{
    try {
        QString ligne;
        // In this mask "nn" is the minutes, "mm" being the month.
        if (FTraceDatee)
            ligne = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss:zzz"), Maintenant(),
                                   FormatSettingsFrancais())
                    + QStringLiteral(" : ");
        ligne += QString(FNiveauIndentation, u' ') + aTrace + QStringLiteral("\r\n");

        const QString nom = GetNomFichier();
        // The folder is looked after only while the file is absent. mkpath also succeeds on an
        // existing folder, so only one that cannot be made loses the line.
        if (!QFileInfo::exists(nom)) {
            const QString dossier = QFileInfo(nom).absolutePath();
            if (!QDir().mkpath(dossier))
                return;
        }
        QFile f(nom);
        // The lock needs an open handle, hence this order. Append mode does not truncate, so
        // opening a file that another writer holds leaves its content alone.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append) || !VerrouillerContreEcrivains(f))
            return;
        f.write(ligne.toUtf8());
        // Closing flushes the buffered line while the lock is still held, then gives the lock up.
        f.close();
    } catch (...) {
        // Diagnostics never raise.
    }
}

TTraceSimple* TTraceSimple::ChercherTrace(const QString& aNomTrace)
{
    // The first match wins: of two traces with the same name, the younger is out of reach by name
    // until the older is destroyed.
    for (TTraceSimple* t : Liste().traces)
        if (t->FNomTrace == aNomTrace)
            return t;
    return nullptr;
}

void TTraceSimple::Effacer(const QString& aNomTrace)
{
    if (TTraceSimple* t = ChercherTrace(aNomTrace))
        t->Effacer();
}

void TTraceSimple::Activer(const QString& aNomTrace, int32_t aNiveau)
{
    if (TTraceSimple* t = ChercherTrace(aNomTrace))
        t->Activer(aNiveau);
}

void TTraceSimple::Desactiver(const QString& aNomTrace)
{
    if (TTraceSimple* t = ChercherTrace(aNomTrace))
        t->Desactiver();
}

void TTraceSimple::Indenter(const QString& aNomTrace)
{
    if (TTraceSimple* t = ChercherTrace(aNomTrace))
        t->Indenter();
}

void TTraceSimple::Desindenter(const QString& aNomTrace)
{
    if (TTraceSimple* t = ChercherTrace(aNomTrace))
        t->Desindenter();
}

void TTraceSimple::Tracer(const QString& aNomTrace, const QString& aTrace, int32_t aNiveau)
{
    if (TTraceSimple* t = ChercherTrace(aNomTrace))
        t->Tracer(aTrace, aNiveau);
}

void TTraceSimple::FormatterEtTracer(const QString& aNomTrace, const QString& aFormat,
                                     std::initializer_list<TVarRec> aArguments, int32_t aNiveau)
{
    if (TTraceSimple* t = ChercherTrace(aNomTrace))
        t->FormatterEtTracer(aFormat, aArguments, aNiveau);
}

void TTraceSimple::TracerSi(const QString& aNomTrace, const QString& aTrace, bool aCond,
                            int32_t aNiveau)
{
    if (TTraceSimple* t = ChercherTrace(aNomTrace))
        t->TracerSi(aTrace, aCond, aNiveau);
}

} // namespace orv
