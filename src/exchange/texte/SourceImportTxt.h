#pragma once
// TSourceImportTxt: the import source of separated text. Each line is a tuple whose values are
// split at the separator (internal/ValeursSeparees.h: a quoted value may hold separators and
// line breaks, its doubled quotes standing for one); the source's columns are numbered from "1",
// a header line giving no names. The first NbLignesIgnorees lines (the header) are skipped.
//
//   TFileStream flux(chemin, fmOpenRead);
//   TSourceImportTxt source(flux, u';', 1, options);
//   source.InitialiserCorrespondance(correspondance);    // columns "1", "2"...
//   import->LancerImport(source, *correspondance, handler);
//
// `exchange/texte` turns text into tuples and back: one reader of text streams (byte-order marks;
// unmarked valid UTF-8 read as UTF-8), separated text whose quoted values may span lines, fixed
// columns, XML with valid names, and the clipboard through Qt Gui's (the only reason the floor
// links Qt Gui). Export files are written whole through `TFichierSortieExport`, the one place that
// opens and commits them. `selftest/` is the floor of the program's own tests and diagnostic tools,
// above the program: it drives the program's services and files and opens windows of its own, and
// nothing below it includes it. The program reaches it through one interface that
// `app/gestionmenus` declares (`IOutilsTestsProgramme`), answered by `selftest/programme` and
// registered by `apps/orvanel/main.cpp` among the start-up's extensions; without it the developer
// commands it answers say that they are not available.

#include "exchange/moteur/SourceImport.h"
#include "exchange/texte/TextStreamReader.h"
#include "platform/rtl/Possede.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TStream;
class TTextStreamWriter;

class TSourceImportTxt : public TSourceImport
{
public:
    // AStream and AOptionsFormat are lent: they must outlive the source.
    TSourceImportTxt(TStream& AStream, QChar ASeparateurChamps, int32_t ANbLignesIgnorees,
                     TOptionsFormatImportExport& AOptionsFormat,
                     const TEncodage& AEncodingSiPasBOM = TEncodage::ANSI());
    ~TSourceImportTxt() override;

    // Rewinds, skips the header lines and sets the progress (its maximum: the lines).
    void InitialiserSource() override;
    // False after the last line, or once NombreTuplesAImporter tuples were offered.
    bool ProchainTupleImport() override;
    // The next line's values, each under its column; a short line gives empty values, a longer
    // one a remark. Raises EExceptionImportExport after the last line.
    void ImporterTuple(TCorrespondanceImport& ACorrespondance) override;
    // The columns of the header line (the last skipped) or of the widest of the first
    // LignesApercuColonnes lines after it, whichever has more, numbered and unbound (a
    // correspondence with auto-correction is made when none is given); nothing changes when the
    // first line after the header is empty or missing. More than ColonnesMax columns raise EExceptionImportExport with
    // a French message (a wrong separator, or a line of separators, would freeze the mapping).
    void InitialiserCorrespondance(Possede<TCorrespondanceImport>& ACorrespondance) override;
    static constexpr qsizetype ColonnesMax = 4096;
    // The lines of the preview grid, whose widest gives the columns.
    static constexpr int32_t LignesApercuColonnes = 10;

    int32_t GetNbLignes();
    // What the run met that the user should know, in French, for the import's report: the file
    // read as Windows-1252 (not UTF-8), and each line imported with more values than columns
    // (by its number in the file; beyond RemarquesLignesMax of them, their count).
    QStringList Remarques() const;
    static constexpr int32_t RemarquesLignesMax = 100;
    // Rewinds and writes the skipped lines to AWriter (a file of rejected lines keeps the header).
    void CopierLignesIgnorees(TTextStreamWriter& AWriter);

    // The most tuples offered, -1 (at first) for all.
    int32_t NombreTuplesAImporter() const { return FNombreTuple; }
    void SetNombreTuplesAImporter(int32_t AValeur) { FNombreTuple = AValeur; }
    int32_t NbLignesIgnorees() const { return FNbLignesIgnorees; }
    void SetNbLignesIgnorees(int32_t AValeur) { FNbLignesIgnorees = AValeur; }
    // The last line read, joined again from its values.
    const QString& StrLigne() const { return FStrLigne; }
    QChar SeparateurChamps() const { return FSeparateurChamps; }
    TTextStreamReader& Reader() { return *FReader; }

protected:
    // Over a stream the source owns (the clipboard's text).
    TSourceImportTxt(Possede<TStream> AStream, QChar ASeparateurChamps, int32_t ANbLignesIgnorees,
                     TOptionsFormatImportExport& AOptionsFormat, const TEncodage& AEncodingSiPasBOM);

    // The next line, joined with the lines a quoted value spans, and its values.
    QString LireLigneLogique();
    QStringList LireLigneDecoupee();
    void IgnorerLignes();

    Possede<TStream> FStreamPossede;
    Possede<TTextStreamReader> FReader;
    QChar FSeparateurChamps;
    int32_t FNombreTuple = -1;
    int32_t FCompteur = 0;
    QString FStrLigne;
    int32_t FNbLignesIgnorees;

private:
    // The remarks of the lines with more values than columns, and how many more there were.
    QStringList FRemarquesLignes;
    int32_t FLignesEnTropNonCitees = 0;
    // For each line, the first line from it on that ends outside quotes when entered inside a
    // quoted value (the number of lines when none does): where a value left open ends. Made on
    // the first open value after loading.
    void PreparerFinsDeGuillemets();
    std::vector<int32_t> FFinGuillemets;
};

} // namespace orv
