#pragma once
// TTraceSimple: a small named diagnostic trace appending lines of text to one file when its
// activation level is high enough. Every trace is listed program-wide, so any code can trace by
// name without holding the object; an unknown name makes the by-name calls do nothing.
//
//   new TTraceSimple("Calcul", "/tmp/calcul.log", true, 3, false);
//   TTraceSimple::Activer("Calcul", 2);
//   TTraceSimple::Tracer("Calcul", "début", 1);       // written
//   TTraceSimple::Tracer("Calcul", "détail", 3);      // dropped
//
// The file is UTF-8 without byte-order mark, one line per call ended by CR LF: with dates
// "dd/mm/yyyy hh:nn:ss:zzz : " then the indentation and the text. Each line opens and closes the
// file, other writers kept out meanwhile. Tracing never raises: a line that cannot be written is
// lost.
//
// Threads: a simple trace file, and the list of open ones, belong to the user-interface thread.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/VarRec.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace orv {

class TTraceSimple
{
public:
    // Adds itself to the program-wide list; off (level 0) and not indented at creation.
    TTraceSimple(const QString& aNomTrace, const QString& aNomFichier, bool aTraceDatee,
                 int32_t aNbNiveaux, bool aTracesDeControle);
    // Deactivates, then leaves the list.
    virtual ~TTraceSimple();

    TTraceSimple(const TTraceSimple&) = delete;
    TTraceSimple& operator=(const TTraceSimple&) = delete;

    virtual QString GetNomFichier() const { return FNomFichierTrace; }

    const QString& NomTrace() const { return FNomTrace; }
    int32_t NbNiveaux() const { return FNbNiveaux; }
    int32_t NiveauActivation() const { return FNiveauActivation; }
    int32_t NiveauIndentation() const { return FNiveauIndentation; }
    bool TraceDatee() const { return FTraceDatee; }
    bool TracesControle() const { return FTracesControle; }

    // Deletes the file (a failure is ignored).
    void Effacer();
    void Activer(int32_t aNiveau);
    void Desactiver();
    // Two more blanks before each line / two fewer when there are at least two.
    void Indenter();
    void Desindenter();
    // Written when aNiveau is at most the activation level: level 0 calls are written even
    // while the trace is off; only a negative activation level silences them.
    void Tracer(const QString& aTrace, int32_t aNiveau);
    void FormatterEtTracer(const QString& aFormat, std::initializer_list<TVarRec> aArguments,
                           int32_t aNiveau);
    void TracerSi(const QString& aTrace, bool aCond, int32_t aNiveau);

    // The same operations on the trace named aNomTrace (exact, case-sensitive); nothing when
    // no trace bears that name.
    static TTraceSimple* ChercherTrace(const QString& aNomTrace);
    static void Effacer(const QString& aNomTrace);
    static void Activer(const QString& aNomTrace, int32_t aNiveau);
    static void Desactiver(const QString& aNomTrace);
    static void Indenter(const QString& aNomTrace);
    static void Desindenter(const QString& aNomTrace);
    static void Tracer(const QString& aNomTrace, const QString& aTrace, int32_t aNiveau);
    static void FormatterEtTracer(const QString& aNomTrace, const QString& aFormat,
                                  std::initializer_list<TVarRec> aArguments, int32_t aNiveau);
    static void TracerSi(const QString& aNomTrace, const QString& aTrace, bool aCond,
                         int32_t aNiveau);

    // Where the time stamps come from; Now unless replaced (nullptr restores it).
    using THorloge = TDateTime (*)();
    static void DefinirHorloge(THorloge AHorloge);

protected:
    // Writes one line whatever the levels; failures are swallowed.
    void EcrireTrace(const QString& aTrace);

private:
    QString FNomTrace;
    QString FNomFichierTrace;
    int32_t FNbNiveaux = 0;
    int32_t FNiveauActivation = 0;
    int32_t FNiveauIndentation = 0;
    bool FTraceDatee = false;
    bool FTracesControle = false;
};

// The traces in creation order. The list does not own them; those still listed at the end of
// the program are destroyed then.
const QList<TTraceSimple*>& ListeTracesSimples();

} // namespace orv
