#pragma once
// TImpressionEtiquettes: the label print job. A report with the printer as its only target and
// one printable (TImprimableEtiquette) whose label source (TRessourceEtiquettes) holds the people
// to print and reads their addresses from the base. Its settings tree holds the report's options
// and the printer target's under "CibleEtiquetteImprimante"; once read, the job is named
// "Etiquettes", the pages carry no date, footer or owner line, the page margins are the sheet's
// and the block gutters its gutters (the gap between two labels of a row is the sheet's vertical
// gutter). Before printing, the sheet must be coherent: the labels fit across and down (within
// 1 %, the edge labels then shortened), and the label's paddings, raised to the printer's
// non-printable margins, leave room inside it; otherwise the user is told and nothing prints.
//
//   TImpressionEtiquettes moteur(identite, imprimante, &base);
//   moteur.LireOptions(reglages);
//   moteur.LancerImpression(&personnes, false);      // (number, print kind) pairs
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/etiquettes/GeometrieEtiquettes.h"
#include "printing/rapport/RapportOV.h"

#include <functional>

namespace orv {

class IImprimanteCourante;
class TBaseXiOV;
class TImprimableEtiquette;
class TListeCibleRapport;
class TOptionsImprimableEtiquette;
class TProprietes;
class TRapport;
class TRenduEtiquetteOV;
class TRessourceEtiquettes;
class TTableRessourcesImp;

class TImpressionEtiquettes
{
public:
    // The printer and the base (none: the labels are empty) outlive the job.
    TImpressionEtiquettes(const TIdentiteRapportOV& AIdentite, IImprimanteCourante& AImprimante, const TBaseXiOV* ABase);
    ~TImpressionEtiquettes();

    TRapportOV& GetRapport() const { return *FRapport; }
    TListeCibleRapport& GetListeCibles() const { return *FCibles; }
    TOptionsImprimableEtiquette& OptionsEtiquette() const;
    TRenduEtiquetteOV& RenduEtiquette() const;
    TImprimableEtiquette& Imprimable() const { return *FImprimable; }
    TRessourceEtiquettes& Ressources() const;
    // The report's paper in tenths of a millimetre, A4 in the report's orientation while the
    // printer gives none (no printer installed).
    QSize Papier() const;
    // The sheet's rules over that paper.
    TGeometrieEtiquettes Geometrie() const;

    // A missing property leaves the default; one of another kind raises the tree's error, what
    // was read staying. The job's fixed settings are applied in any case.
    void LireOptions(const TProprietes& AProprietes);
    void EcrireOptions(TProprietes& AProprietes);
    void AdapterMargesAuxEtiquettes();
    void AdapterGouttieresAuxEtiquettes();
    // The labels of a row (column) fit the paper less the margins and gutters, within 1 %.
    bool EstPlancheEtiquetteEnAdequation(TSensEtiquettes ASens) const;
    // They fit only thanks to the tolerance.
    bool EstPlancheEtiquetteEnAdequationDansMargeErreur(TSensEtiquettes ASens) const;
    // The paddings set from the label's size and raised to the printer's non-printable
    // margins; then the sheet fits both ways and the paddings leave room inside the label.
    bool SontTaillesEnAdequation();
    // Prints (or previews) one label per person of the table; false with nobody, when the sheet
    // is not coherent (the user is told) or when nothing went out. A print failure is handled
    // by the print engine's rule (told, or raised again).
    bool LancerImpression(const TTableRessourcesImp* ATableRessources, bool AViaApercu);

    // The boxes the job shows (an alert: title and text); the program's by default.
    std::function<void(const QString& ATitre, const QString& ATexte)> Alerte;
    // The preview window the dialog hands in (the screens' preview, AfficherApercuRapport): true
    // when launched; none: a print through the preview does nothing.
    std::function<bool(TRapport&)> AfficherApercu;

    // "Les tailles respectives de la planche, des étiquettes et des gouttières ne sont pas en
    // adéquation.", a line break, "Il est impératif de les redéfinir."
    static QString MsgTaillesIncoherentes();

private:
    // What a label sheet imposes on the report: the job's name, no header or footer, the sheet's
    // margins and gutters.
    void Imposer();

    Possede<TRapportOV> FRapport;
    Possede<TListeCibleRapport> FCibles;
    TImprimableEtiquette* FImprimable = nullptr;
};

} // namespace orv
