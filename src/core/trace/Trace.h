#pragma once
// TCustomTraceur writes trace lines to a stream: a text file it appends to, or memory. A line
// may start with its number ("[    12 ] ") and with the date and time ("14/12/26 09:05:07 | "),
// and is indented by the current nesting level, continuation lines included. Every line written
// is answered to the caller and handed to the change event. TTraceurTexte nests paragraphs.
//
//   TTraceurTexte t("/tmp/calcul.trc");
//   t.SetAvecNumerosDeLigne(true);
//   t.TracerDebutParagraphe("classe", "TCours");   // "[     1 ] TCours", level now 1
//   t.TracerAttribut("Duree", "2");               // "[     2 ]   Duree = 2"
//
// Threads: a tracer belongs to one thread at a time; the default tracer is the user-interface
// thread's.

#include "core/objet/Delegue.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/VarRec.h"

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

namespace orv {

class TCustomTraceur;

// Called with the tracer and the complete line as written (prefix, indentation, line break).
ORV_TYPE_EVENEMENT(TTraceChangeEvent, TCustomTraceur* /*ASender*/, const QString& /*AChaine*/)

// Where the date and time of the lines come from; the current local time unless replaced.
using THorlogeTrace = std::function<TDateTime()>;

class TCustomTraceur
{
public:
    // With a file name, the file is appended to and other writers are kept out until the tracer
    // is destroyed; without one, or when the file cannot be opened or created, memory is used.
    explicit TCustomTraceur(const QString& ANomFichier = QString());
    virtual ~TCustomTraceur();

    TCustomTraceur(const TCustomTraceur&) = delete;
    TCustomTraceur& operator=(const TCustomTraceur&) = delete;

    // Paragraph opening: the base traces the name alone and answers it.
    virtual QString TracerDebutParagraphe(const QString& ATypeParagraphe,
                                          const QString& ANomParagraphe);
    // Traces one line (nothing for an empty text or while off) and answers it.
    virtual QString TracerChaine(const QString& AChaine);
    // Formats as Format does, then traces the result.
    virtual QString TracerChaine(const QString& AFormat, std::initializer_list<TVarRec> AArguments);
    // Paragraph closing: writes nothing in the base.
    virtual QString TracerFinParagraphe(const QString& ATypeParagraphe);
    // Traces "name = value".
    virtual QString TracerAttribut(const QString& ANomAttribut, const QString& AValeur);

    // Empties the trace: memory is cleared, a file is cut to nothing and written again from its
    // start. The line count goes on.
    void Effacer();

    bool Actif() const { return FActif; }
    void SetActif(bool AValeur) { FActif = AValeur; }
    int32_t Indentation() const { return FIndentation; }
    void SetIndentation(int32_t AValeur);
    int32_t TailleIndent() const { return FTailleIndent; }
    void SetTailleIndent(int32_t AValeur);
    QIODevice* Stream() const { return FStream.get(); }
    int32_t LigneCourante() const { return FLigneCourante; }
    bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
    void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
    bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
    void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
    const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
    void SetOnTraceChangeEvent(const TTraceChangeEvent& AValeur) { FOnTraceChangeEvent = AValeur; }
    void SetHorloge(THorlogeTrace AHorloge) { FHorloge = std::move(AHorloge); }

protected:
    // For descendants writing to a stream of their own (left as it is by Effacer).
    explicit TCustomTraceur(Possede<QIODevice> AStream);

private:
    bool FActif = true;
    int32_t FIndentation = 0;
    int32_t FTailleIndent = 2;
    Possede<QIODevice> FStream;
    int32_t FLigneCourante = 0;
    bool FAvecNumerosDeLigne = false;
    bool FAvecDateEtHeure = false;
    TTraceChangeEvent FOnTraceChangeEvent;
    THorlogeTrace FHorloge;
};

// Paragraphs that nest: each opened paragraph indents what follows until it is closed.
class TTraceurTexte : public TCustomTraceur
{
public:
    using TCustomTraceur::TCustomTraceur;

    QString TracerDebutParagraphe(const QString& ATypeParagraphe,
                                  const QString& ANomParagraphe) override;
    QString TracerFinParagraphe(const QString& ATypeParagraphe) override;
};

// The process-wide default tracer, in memory, created at its first use (main thread) and freed
// at the end of the program. Its text accumulates.
class TTraceurParDefaut
{
public:
    TTraceurParDefaut() = delete;
    static TCustomTraceur* Traceur();
};

} // namespace orv
