/*
 * Turns text into trace lines, indented and ended by CR LF, with an optional number and date in
 * front, then writes them as UTF-8 to a stream and returns them. Paragraph titles and attributes
 * all pass through TracerChaine, which holds the formatting, the write and the change event. The
 * stream is an appended file or a memory buffer, chosen at construction. In the text tracer the
 * start and end of a paragraph move the indentation, so the calls must come in pairs.
 */
#include "core/trace/Trace.h"

#include "core/trace/Messages.h"
#include "core/trace/VerrouFichier.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>

namespace orv {

namespace {

const QString cFinDeLigne = QStringLiteral("\r\n");

Possede<QIODevice> NouveauFluxMemoire()
{
    auto b = FairePossede<QBuffer>();
    b->open(QIODevice::ReadWrite);
    return b;
}

// The file opened for appending with other writers kept out; memory when that fails.
Possede<QIODevice> OuvrirFlux(const QString& ANomFichier)
{
    if (ANomFichier.isEmpty())
        return NouveauFluxMemoire();
    auto f = FairePossede<QFile>(ANomFichier);
    // Append: an existing file keeps its lines, a missing one is created. Unbuffered: each
    // line reaches the file as it is traced, so nothing is lost when the program stops short.
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
        || !VerrouillerContreEcrivains(*f))
        return NouveauFluxMemoire();
    return f;
}

// Indents the lines after the first: each line break (CR LF, or a lone LF or CR) is kept and
// followed by the indentation.
QString IndenterSuite(const QString& AChaine, const QString& AIndentation)
{
    QString r;
    r.reserve(AChaine.size() + AIndentation.size() * 2);
    for (qsizetype i = 0; i < AChaine.size(); ++i) {
        const QChar c = AChaine.at(i);
        r.append(c);
        // With two spaces of indentation, "a", CR, LF, "b" becomes "a", CR, LF, two spaces, "b".
        // Indenting after the CR as well would split the pair.
        if (c == u'\r' && i + 1 < AChaine.size() && AChaine.at(i + 1) == u'\n')
            continue; // the LF of the pair ends the break
        if (c == u'\r' || c == u'\n')
            r.append(AIndentation);
    }
    return r;
}

} // namespace

TCustomTraceur::TCustomTraceur(const QString& ANomFichier)
    : TCustomTraceur(OuvrirFlux(ANomFichier))
{
}

// The time is read through a stored function, so the date of a line depends on FHorloge and not on
// a direct call to Now().
TCustomTraceur::TCustomTraceur(Possede<QIODevice> AStream)
    : FStream(std::move(AStream))
    , FHorloge([] { return Now(); })
{
}

TCustomTraceur::~TCustomTraceur() = default;

// A negative level becomes 0, so one closing too many leaves the text at the margin.
void TCustomTraceur::SetIndentation(int32_t AValeur)
{
    FIndentation = std::max(AValeur, 0);
}

// Keeps the width of a level between 1 and 8 spaces: 0 becomes 1 and 12 becomes 8.
void TCustomTraceur::SetTailleIndent(int32_t AValeur)
{
    FTailleIndent = std::clamp(AValeur, 1, 8);
}

QString TCustomTraceur::TracerDebutParagraphe(const QString& ATypeParagraphe,
                                              const QString& ANomParagraphe)
{
    return TracerChaine(ANomParagraphe);
}

QString TCustomTraceur::TracerChaine(const QString& AChaine)
{
    // Returns before the counter moves, so inactive tracing and empty texts leave no gap in the
    // line numbers.
    if (!FActif || AChaine.isEmpty())
        return QString();
    ++FLigneCourante;

    QString ligne;
    if (FAvecNumerosDeLigne)
        ligne += Format(QStringLiteral("[ %5d ] "), {FLigneCourante});
    if (FAvecDateEtHeure)
        ligne += FormatDateTime(QStringLiteral("dd/mm/yy hh:nn:ss"), FHorloge(),
                                FormatSettingsFrancais())
                 + QStringLiteral(" | ");
    // The indentation comes after the number and date: level 3 with a width of 2 puts six spaces
    // before the text. Further lines of the same text get these spaces but no prefix, and the
    // whole text counts as one line.
    if (FIndentation > 0) {
        const QString s(static_cast<qsizetype>(FIndentation) * FTailleIndent, u' ');
        ligne += s + IndenterSuite(AChaine, s);
    } else {
        ligne += AChaine;
    }
    ligne += cFinDeLigne;

    if (FStream) {
        const QByteArray octets = ligne.toUtf8();
        // The comparison is in bytes, since an accented letter takes more than one in UTF-8. A
        // short write throws before the event fires, so handlers hear only of lines the stream
        // accepted in full.
        if (FStream->write(octets) != octets.size())
            throw EWriteError(cMsgErreurEcritureFlux);
        if (FOnTraceChangeEvent)
            FOnTraceChangeEvent(this, ligne);
    }
    return ligne;
}

QString TCustomTraceur::TracerChaine(const QString& AFormat,
                                     std::initializer_list<TVarRec> AArguments)
{
    return TracerChaine(Format(AFormat, AArguments));
}

QString TCustomTraceur::TracerFinParagraphe(const QString& ATypeParagraphe)
{
    return QString();
}

QString TCustomTraceur::TracerAttribut(const QString& ANomAttribut, const QString& AValeur)
{
    return TracerChaine(ANomAttribut + QStringLiteral(" = ") + AValeur);
}

// The position returns to 0 along with the size; otherwise a buffer would take the next line at
// its old offset. The line counter and the indentation keep their values.
void TCustomTraceur::Effacer()
{
    if (auto* b = qobject_cast<QBuffer*>(FStream.get())) {
        b->buffer().clear();
        b->seek(0);
    } else if (auto* f = qobject_cast<QFile*>(FStream.get())) {
        f->resize(0);
        f->seek(0);
    }
}

QString TTraceurTexte::TracerDebutParagraphe(const QString& ATypeParagraphe,
                                             const QString& ANomParagraphe)
{
    const QString r = TCustomTraceur::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
    // Raised after the title is traced, so the title stays at the outer level and only the
    // contents move in.
    SetIndentation(Indentation() + 1);
    return r;
}

QString TTraceurTexte::TracerFinParagraphe(const QString& ATypeParagraphe)
{
    SetIndentation(Indentation() - 1);
    return TCustomTraceur::TracerFinParagraphe(ATypeParagraphe);
}

TCustomTraceur* TTraceurParDefaut::Traceur()
{
    // Created on the first call and kept until the program ends; callers share this one object and
    // must not free it.
    static const Possede<TCustomTraceur> traceur = FairePossede<TCustomTraceur>();
    return traceur.get();
}

} // namespace orv
