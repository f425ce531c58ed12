/*
 * Turns separated text into tuples: the reader's lines are joined where a quoted value spans
 * several, split on the separator and passed value by value to the correspondence.
 * InitialiserCorrespondance finds the columns, InitialiserSource rewinds and skips the ignored
 * lines, then ProchainTupleImport and ImporterTuple alternate. They all move the same reader, so
 * calling a method that rewinds it in the middle of an import loses the position.
 */
#include "exchange/texte/SourceImportTxt.h"

#include "core/serialisation/Stream.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/texte/Messages.h"
#include "exchange/texte/TextStreamWriter.h"
#include "exchange/texte/internal/ValeursSeparees.h"
#include "runtime/application/Progression.h"

#include <QVariant>

#include <algorithm>

namespace orv {

TSourceImportTxt::TSourceImportTxt(TStream& AStream, QChar ASeparateurChamps, int32_t ANbLignesIgnorees,
                                   TOptionsFormatImportExport& AOptionsFormat, const TEncodage& AEncodingSiPasBOM)
    : FReader(FairePossede<TTextStreamReader>(&AStream, AEncodingSiPasBOM)),
      FSeparateurChamps(ASeparateurChamps),
      FNbLignesIgnorees(ANbLignesIgnorees)
{
    FOptionsFormat = &AOptionsFormat;
}

// The reader works on the stream FStreamPossede holds, so that member must be declared before
// FReader: members are initialised in declaration order, whatever this list says. A non-null
// FStreamPossede also tells Remarques that the text does not come from a file.
TSourceImportTxt::TSourceImportTxt(Possede<TStream> AStream, QChar ASeparateurChamps, int32_t ANbLignesIgnorees,
                                   TOptionsFormatImportExport& AOptionsFormat, const TEncodage& AEncodingSiPasBOM)
    : FStreamPossede(std::move(AStream)),
      FReader(FairePossede<TTextStreamReader>(FStreamPossede.get(), AEncodingSiPasBOM)),
      FSeparateurChamps(ASeparateurChamps),
      FNbLignesIgnorees(ANbLignesIgnorees)
{
    FOptionsFormat = &AOptionsFormat;
}

TSourceImportTxt::~TSourceImportTxt() = default;

// Entry j answers: if a quote is open when line j begins, on which line does it close? The value n
// means nowhere. Going backwards, a line that stays open copies the answer of the next one, so one
// pass is enough. For the lines a;"b then c then d";e, entry 2 is 2 and entry 1 copies it.
void TSourceImportTxt::PreparerFinsDeGuillemets()
{
    const QStringList& lignes = FReader->AllLines();
    const int32_t n = static_cast<int32_t>(lignes.size());
    FFinGuillemets.assign(static_cast<size_t>(n) + 1, n);
    for (int32_t j = n - 1; j >= 0; --j)
        FFinGuillemets[static_cast<size_t>(j)] =
            FinitDansGuillemets(lignes[j], FSeparateurChamps, true) ? FFinGuillemets[static_cast<size_t>(j) + 1] : j;
}

QString TSourceImportTxt::LireLigneLogique()
{
    const int32_t premiere = FReader->NumeroLigne();
    QString ligne = FReader->ReadLine();
    const int32_t suivante = premiere + 1;
    if (suivante >= FReader->GetNbLignes() || !FinitDansGuillemets(ligne, FSeparateurChamps, false))
        return ligne;
    // A quoted value left open goes on over the next lines up to its closing quote; never closed,
    // it ends with its own line, so that one stray quote cannot swallow the rest of the file.
    if (FFinGuillemets.empty())
        PreparerFinsDeGuillemets();
    // The table is built at the first open quote after a rewind and then reused, so a file full of
    // stray quotes is not scanned again for each one.
    const int32_t derniere = FFinGuillemets[static_cast<size_t>(suivante)];
    if (derniere >= FReader->GetNbLignes())
        return ligne;
    for (int32_t j = suivante; j <= derniere; ++j) {
        // The line break is put back as it was in the text, so the value keeps its own CR LF or
        // LF.
        ligne += FReader->SautDeLigneApres(j - 1);
        ligne += FReader->ReadLine();
    }
    return ligne;
}

QStringList TSourceImportTxt::LireLigneDecoupee()
{
    return DecouperValeursSeparees(LireLigneLogique(), FSeparateurChamps);
}

void TSourceImportTxt::IgnorerLignes()
{
    // Logical lines are counted, so a header with a title quoted over two lines is skipped as one.
    for (int32_t i = 0; i < FNbLignesIgnorees && !FReader->Eof(); ++i)
        LireLigneLogique();
}

void TSourceImportTxt::InitialiserSource()
{
    // The conversions follow the symbols of the format options (never the machine's locale).
    FReader->Rembobiner();
    // The counters and remarks are reset along with the position, so the same source can be run
    // again.
    FFinGuillemets.clear();
    if (FProgression) {
        FProgression->SetValeurMax(static_cast<uint32_t>(GetNbLignes()));
        FProgression->SetValeur(0);
    }
    FReader->GetNbLignes();
    IgnorerLignes();
    FCompteur = 0;
    FRemarquesLignes.clear();
    FLignesEnTropNonCitees = 0;
}

bool TSourceImportTxt::ProchainTupleImport()
{
    // Loading first: before it the reader cannot tell an empty stream from a full one.
    FReader->GetNbLignes();
    // -1 means no limit.
    if (FNombreTuple != -1 && FCompteur >= FNombreTuple)
        return false;
    return !FReader->Eof();
}

void TSourceImportTxt::ImporterTuple(TCorrespondanceImport& ACorrespondance)
{
    FReader->GetNbLignes();
    if (FReader->Eof())
        throw EExceptionImportExport(QString::fromUtf8(MessagesTexteImportExport::ImportApresFin));
    // The destructor runs on every way out, so a tuple whose import throws still advances the
    // progress and FCompteur. The limit FNombreTuple thus counts tuples tried, not tuples that
    // succeeded.
    struct TApresTuple
    {
        TSourceImportTxt& Source;
        ~TApresTuple()
        {
            if (Source.FProgression)
                Source.FProgression->SetValeur(static_cast<uint32_t>(Source.FReader->NumeroLigne()));
            ++Source.FCompteur;
        }
    } apres{*this};
    // Taken before reading, so that a tuple spread over several lines is reported at its first
    // one. NumeroLigne counts from 0, hence the + 1.
    const int32_t numeroLigne = FReader->NumeroLigne() + 1;
    const QStringList valeurs = LireLigneDecoupee();
    FStrLigne = JoindreValeursSeparees(valeurs, FSeparateurChamps, QLatin1Char('"'));
    const int32_t nombre = ACorrespondance.NbChampsSources();
    // The values beyond the columns are not imported: the report says so, line by line.
    if (valeurs.size() > nombre) {
        if (FRemarquesLignes.size() < RemarquesLignesMax)
            FRemarquesLignes.append(QString::fromUtf8(MessagesTexteImportExport::ValeursEnTrop)
                                        .arg(numeroLigne)
                                        .arg(valeurs.size())
                                        .arg(nombre));
        else
            ++FLignesEnTropNonCitees;
    }
    // Every column is notified: with 3 columns and 2 values, the third receives an empty string.
    for (int32_t i = 0; i < nombre; ++i)
        ACorrespondance.NotifierDonneeImport(GetChampSource(i), *FOptionsFormat,
                                             QVariant(i < valeurs.size() ? valeurs[i] : QString()));
}

void TSourceImportTxt::InitialiserCorrespondance(Possede<TCorrespondanceImport>& ACorrespondance)
{
    FReader->Rembobiner();
    FFinGuillemets.clear();
    FReader->GetNbLignes();
    // The columns are those of the header line (the last line skipped) or of the widest line
    // the preview shows, whichever has more: a line shorter than the others does not hide the
    // columns after it.
    qsizetype colonnes = 0;
    for (int32_t i = 0; i < FNbLignesIgnorees && !FReader->Eof(); ++i) {
        const QString ligne = LireLigneLogique();
        if (i == FNbLignesIgnorees - 1)
            colonnes = DecouperValeursSeparees(ligne, FSeparateurChamps).size();
    }
    // Nothing after the skipped lines: ACorrespondance stays as it came, null if it was null.
    if (FReader->Eof())
        return;
    const qsizetype premiere = LireLigneDecoupee().size();
    if (premiere == 0)
        return;
    colonnes = std::max(colonnes, premiere);
    // Starts at 1 because the first line has just been read. A header of 3 columns followed by a
    // line of 4 gives 4.
    for (int32_t i = 1; i < LignesApercuColonnes && !FReader->Eof(); ++i)
        colonnes = std::max(colonnes, LireLigneDecoupee().size());
    if (colonnes > ColonnesMax)
        throw EExceptionImportExport(QString::fromUtf8(MessagesTexteImportExport::TropDeColonnes)
                                         .arg(colonnes)
                                         .arg(ColonnesMax));
    // Changed only after the checks above, so a file refused for too many columns leaves the
    // caller's correspondence intact.
    if (ACorrespondance)
        ACorrespondance->Vider();
    else
        ACorrespondance = FairePossede<TCorrespondanceImport>(true);
    FChampSource.clear();
    // Columns are named "1", "2" and so on, each associated with no field yet.
    for (qsizetype k = 1; k <= colonnes; ++k) {
        const QString nom = QString::number(k);
        FChampSource.append(nom);
        ACorrespondance->Associer(nom, nullptr);
    }
}

int32_t TSourceImportTxt::GetNbLignes() { return FReader->GetNbLignes(); }

QStringList TSourceImportTxt::Remarques() const
{
    QStringList remarques;
    // Only a file: the clipboard's text has no encoding of its own.
    if (FStreamPossede == nullptr && FReader->EncodageLu().GetNature() == TEncodage::Nature::Windows1252)
        remarques.append(QString::fromUtf8(MessagesTexteImportExport::LuEnWindows1252));
    remarques += FRemarquesLignes;
    if (FLignesEnTropNonCitees > 0)
        remarques.append(QString::fromUtf8(MessagesTexteImportExport::AutresLignesValeursEnTrop).arg(FLignesEnTropNonCitees));
    return remarques;
}

// Rewinds the reader and leaves it after the ignored lines. A logical line over several physical
// ones is written in one call, its inner breaks included.
void TSourceImportTxt::CopierLignesIgnorees(TTextStreamWriter& AWriter)
{
    FReader->Rembobiner();
    FFinGuillemets.clear();
    FReader->GetNbLignes();
    for (int32_t i = 0; i < FNbLignesIgnorees && !FReader->Eof(); ++i)
        AWriter.EcrireLigne(LireLigneLogique());
}

} // namespace orv
