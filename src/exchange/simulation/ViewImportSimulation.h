#pragma once
// TViewImportSimulation: the preview an import dialog shows before the import changes the base:
// the first lines of the source (10, or all of them), each cell with the text read and what the
// import would do with it (keep it, correct it, ignore it, refuse the line, or refuse the whole
// import because a mandatory field is not mapped). It owns the source's view and the format
// options given to the source, makes the engine's source, keeps the diagnostics of the last
// preview run and gives the engine its two error handlers. The directory and data-source
// previews derive from it.
//
//   TViewImportSimulation vue(TypeSourceImport::tsiTexteAvecSeparateur);
//   vue.LireOptions(general);                       // "GENERAL" of the import format
//   vue.SetFichier(&flux, chemin);
//   vue.SetViewTable(base.ViewTable());
//   Possede<TSourceImport> source = vue.InitSourceImport(true);
//   SimulerImport(vue, import, correspondance, *source);       // ImportSimulation.h
//   vue.GetInfosChamp("1", 1, message, solution, valeur);
//
// Settings (the "GENERAL" section of an import format): "AVECENTETE" (Boolean, true), "LIGNESENTETE"
// (integer, 1) and "SEPARATEUR" (integer, the character's code, 9: the tab) for text and clipboard
// sources; "TOUTVOIR" (Boolean, false: 10 lines are previewed, true: all).
//
// `exchange/simulation` is the import preview: `TImportSimulation` runs the engine over plain text
// fields, one per source column, hands each text to the real field without auto-correction (so that
// every fault raises the error naming what the correction would be) and each line to the real
// import's validation, with the real import flagged as simulating and nothing transferred;
// `TViewImportSimulation` keeps the diagnostics of each cell and line and makes the text or
// clipboard source, and `TCibleExportSimul` is the export preview's table in memory.

#include "core/objet/Interface.h"
#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/moteur/TypesImportExport.h"
#include "exchange/simulation/InfosVisualisationLigne.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TAssociationStringCardinal;
class TChampImportExport;
class TCorrespondanceImport;
class TOptionsFormatImportExport;
class TProprietes;
class TSourceImport;
class TStream;
class TViewImportExportTable;
class TViewImportSource;
class TViewSourceImportTxt;

// The code of an import status error of a previewed line (EExceptionImportStatut): the field
// that raised it as sender, or none when the line's validation did.
inline constexpr TypeCodeValidationImportExport CodeIEStatutImport = 4;

// The kinds of import sources, in their stored order.
enum class TypeSourceImport : uint8_t { tsiTexteAvecSeparateur, tsiClipboard, tsiLDAP, tsiSQL };

class TViewImportSimulation : public TObject
{
public:
    // For a text file or the clipboard, with the text source's view.
    explicit TViewImportSimulation(TypeSourceImport ATypeSource);
    ~TViewImportSimulation() override;
    TViewImportSimulation(const TViewImportSimulation&) = delete;
    TViewImportSimulation& operator=(const TViewImportSimulation&) = delete;

    // "txt" for a text file, empty otherwise.
    QString GetExtensionSource() const;
    // The file dialog's filter of a text file, empty otherwise.
    QString GetFiltreSource() const;
    // The text file to read (AStream lent: it must outlive the sources made from it).
    void SetFichier(TStream* AStream, const QString& ANomFichier);

    // A new source for the engine, also lent to the source's view; it reads the lines of a
    // preview (ASimulation) or all of them. A text file: none without a stream. The clipboard:
    // its text now. A directory or a data source: none here (their views make theirs).
    virtual Possede<TSourceImport> InitSourceImport(bool ASimulation);
    virtual void LireOptions(const TProprietes& AProprietes);
    virtual void EcrireOptions(TProprietes& AProprietes) const;
    // The settings a derived preview keeps per table; nothing here.
    virtual void LireOptionsTable(const TProprietes& AProprietes, const QString& ANomRefTable);
    virtual void EcrireOptionsTable(TProprietes& AProprietes, const QString& ANomRefTable) const;

    // A new preview run over ACorrespondance (lent): the diagnostics and the refusals of the
    // run before go.
    void InitSimulation(TCorrespondanceImport* ACorrespondance);
    // The lines diagnosed.
    int32_t GetNbLignes() const { return static_cast<int32_t>(FListInfosVisualisation.size()); }
    // The columns of the first line, 0 without a line.
    int32_t GetNbColonnes() const;
    // The column's value in line ALigne (from 1) with the status and message of its cell, or
    // those of the line when the line itself is not SEI_OK; SEI_OK and nothing outside the lines.
    void GetInfosChamp(const QString& AChampSource, int32_t ALigne, QString& AMessage,
                       TypeSolutionErreurImportation& ASolution, QString& AValeur) const;
    // The status and message of the column's cell in line ALigne (from 0), or of the line itself
    // for an empty name; nothing for a line or a column the preview does not have.
    void SetInfosChamp(const QString& AChampSource, int32_t ALigne, const QString& AMessage,
                       TypeSolutionErreurImportation ASolution);

    // The engine's error handler of a preview run: what each code says of the line it names
    // (from 0; the engine's own reports of a tuple, codes 21, 31 and 32, count from 1, and a line
    // whose reading failed is added so that it still shows).
    virtual void HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObject* ASender,
                                               const EExceptionImportExport* AExcept, int32_t ALigne);
    // The handler of the correspondence's check: each unmapped mandatory field is counted and
    // its label kept for the refusal of every line.
    virtual void HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                   const EExceptionImportExport* AExcept, int32_t ALigne);
    // The two handlers as the engine takes them, bound to this view.
    TypeHandlerImportExport HandlerSimulation();
    TypeHandlerImportExport HandlerCorrespondance();

    // A new line of the preview, a cell per column of the correspondence, each SEI_OK.
    TInfosVisualisationLigne& AjouterLigne();
    // The positions of the correspondence's columns, made once per run (on its first line).
    void PreparerOrdreInfos();

    TypeSourceImport TypeSource() const { return FTypeSource; }
    TViewImportSource* ViewSource() const { return FViewSource.get(); }
    // The text source's view; none for a directory or a data source.
    TViewSourceImportTxt* ViewSourceTxt() const;
    // The format options the sources follow (plain ones until the caller gives the program's).
    TOptionsFormatImportExport& OptionsFormat() const { return *FOptionsFormat; }
    void SetOptionsFormat(Possede<TOptionsFormatImportExport> AOptions);
    TStream* Stream() const { return FStream; }
    const QString& NomFichier() const { return FNomFichier; }
    TCorrespondanceImport* Correspondance() const { return FCorrespondance; }
    // The view of the table imported, for the fields' labels (lent).
    TViewImportExportTable* ViewTable() const { return FViewTable; }
    void SetViewTable(TViewImportExportTable* AViewTable) { FViewTable = AViewTable; }
    int32_t NbChampsObligatoiresManquants() const { return FNbChampsObligatoiresManquants; }
    bool ErreursCorrespondance() const { return FErreursCorrespondance; }
    // The labels of the unmapped mandatory fields, each between double quotes, joined by ", ".
    const QString& MsgErreurCorrespondance() const { return FMsgErreurCorrespondance; }
    const std::vector<TInfosVisualisationLigne>& ListInfosVisualisation() const { return FListInfosVisualisation; }
    std::vector<TInfosVisualisationLigne>& ListInfosVisualisation() { return FListInfosVisualisation; }
    // Today's date of the example a wrong date is given: the program's clock unless replaced.
    void SetHorloge(std::function<TDateTime()> AHorloge) { FHorloge = std::move(AHorloge); }

    // The field's label with its categories, or its name when the table has none for it.
    QString LibelleChamp(const TChampImportExport& AChamp) const;
    QString LibelleChampParNom(const QString& ANomRef) const;

protected:
    // For the derived previews, which make the views of their own sources.
    void SetViewSource(Possede<TViewImportSource> AViewSource);
    // The line AIndice (from 0), added with the lines before it when the run has not made it yet.
    TInfosVisualisationLigne& AssurerLigne(int32_t AIndice);

    TypeSourceImport FTypeSource;
    Possede<TViewImportSource> FViewSource;
    Possede<TOptionsFormatImportExport> FOptionsFormat;
    TStream* FStream = nullptr;
    QString FNomFichier;
    TCorrespondanceImport* FCorrespondance = nullptr;
    TViewImportExportTable* FViewTable = nullptr;
    std::vector<TInfosVisualisationLigne> FListInfosVisualisation;
    Possede<TAssociationStringCardinal> FOrdreInfos;
    int32_t FNbChampsObligatoiresManquants = 0;
    bool FErreursCorrespondance = false;
    QString FMsgErreurCorrespondance;

private:
    // The index of the column's cell in the line, -1 when the preview has no such column.
    int32_t IndiceCellule(const TInfosVisualisationLigne& ALigne, const QString& AChampSource) const;
    // The column the correspondence binds to the sender when it is a field; empty otherwise.
    QString ColonneDuChamp(TObject* ASender) const;
    void DiagnostiquerException(const EExceptionImportExport& AExcept, TObject* ASender, int32_t ALigne);

    std::function<TDateTime()> FHorloge;
};

} // namespace orv
