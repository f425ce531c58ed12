#pragma once
// The NUnit report of a run while the tests run: each test case is turned into its XML text as it
// ends, each suite when it ends, so that what is held is text, about a hundred bytes a test, and
// not a document tree of several kilobytes a test that a run of ten thousand tests pushes out of
// the caches. A suite still open holds the text of its finished children; its own start tag
// waits for its end, since its "success" and "time" are known only then. `Terminer` closes what
// is still open and gives the whole file, which the listener writes in one piece.
//
// The elements, attributes, their order and the escaping are those of the binding's writer
// (NUnitResults.h), which reads this file back: "test-results" holds one "test-suite"; a suite's
// items, suites and cases in the order they started, are in its "results", present once it has
// one; a case's "failure" (its "message", then its "stack-trace") and "reason" ("message") come
// in the order they were first set.
//
// A case still open when a suite starts or ends, or when another case starts, is closed first,
// where it started. The outermost suite never closes before `Terminer`: a suite started after it
// ended goes into its "results".
//
// Threads: one report belongs to the thread that runs the tests.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QXmlStreamWriter;

namespace orv {

// The values of the test case being run, set by the listener from its events.
struct TCasNUnitEnCours
{
    QString Nom;
    QString Execute;
    // Empty: no "success" attribute.
    QString Succes;
    std::optional<QString> Temps;
    // "failure"/"message" and "failure"/"stack-trace"; "reason"/"message".
    std::optional<QString> MessageEchec;
    std::optional<QString> PileEchec;
    std::optional<QString> MessageRaison;
    // "reason" was created before "failure".
    bool RaisonAvantEchec = false;

    // The "failure" and "reason" elements exist from their first text on; the reason's text
    // goes through this, which notes whether it came first.
    void SetMessageRaison(QString ATexte);
};

class TRapportNUnitEnCours
{
public:
    // The root's "name", "date" and "time".
    TRapportNUnitEnCours(QString ANom, QString ADate, QString AHeure);
    ~TRapportNUnitEnCours();
    TRapportNUnitEnCours(const TRapportNUnitEnCours&) = delete;
    TRapportNUnitEnCours& operator=(const TRapportNUnitEnCours&) = delete;

    // A new suite inside the current one (the first one under the root); a description only
    // when not empty.
    void OuvrirSuite(const QString& ANom, const QString& ADescription);
    bool SuiteOuverte() const { return !FSuites.empty(); }
    // The current suite's "time"; the suite then closes and its parent becomes current, unless
    // it is the outermost one.
    void FermerSuite(const QString& ATemps);
    // "False" on the current suite and every suite around it.
    void MarquerSuitesEnEchec();

    // A new case in the current suite, "executed" "True"; none without a suite.
    void OuvrirCas(const QString& ANom);
    bool CasOuvert() const { return FCas.has_value(); }
    TCasNUnitEnCours& Cas() { return *FCas; }
    // The open case goes into its suite's text.
    void FermerCas();

    void AjouterNonExecute() { ++FNonExecutes; }

    // The file: the declaration and the root with every element still open closed, "failures"
    // and "total" as given.
    QByteArray Terminer(uint32_t AEchecs, uint32_t ATotal);

private:
    struct TSuite
    {
        QString Nom;
        QString Description;
        bool Succes = true;
        std::optional<QString> Temps;
        // The text of the finished items of its "results".
        QByteArray Resultats;
    };

    // The innermost suite's element, written into its parent's items (or returned, for the
    // outermost).
    QByteArray TexteSuite(const TSuite& ASuite);
    // What the writer has written since the last call.
    QByteArray Prendre();

    QString FNom;
    QString FDate;
    QString FHeure;
    uint32_t FNonExecutes = 0;
    // From the outermost to the current.
    std::vector<TSuite> FSuites;
    std::optional<TCasNUnitEnCours> FCas;
    // One writer for every element, each written whole (balanced) into FTexte.
    QString FTexte;
    std::unique_ptr<QXmlStreamWriter> FEcrivain;
};

} // namespace orv
