#pragma once
// The label engine: a report with the printer as its only target, the label printable whose
// options hold the sheet and the label, and the checks and copies the label dialog makes on
// them. Its settings tree holds the report's options and the printer target's under
// "CibleEtiquetteImprimante"; read back, the job is named "Etiquettes", the pages carry no date,
// footer or owner line, the page margins are the sheet's and the block gutters its gutters.
//
//   TImpressionEtiquettes moteur(identite, imprimante);
//   moteur.LireOptions(reglages);
//   if (moteur.SontTaillesEnAdequation()) moteur.LancerImpression(adresses, false);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/etiquettes/GeometrieEtiquettes.h"
#include "printing/rapport/RapportOV.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace orv {

class IImprimanteCourante;
class TImprimableEtiquettes;
class TListeCibleRapport;
class TOptionsImprimableEtiquette;
class TProprietes;
class TRapport;

class TImpressionEtiquettes
{
public:
    // The printer outlives the engine.
    TImpressionEtiquettes(const TIdentiteRapportOV& AIdentite, IImprimanteCourante& AImprimante);
    ~TImpressionEtiquettes();

    TRapportOV& GetRapport() const { return *FRapport; }
    TListeCibleRapport& GetListeCibles() const { return *FCibles; }
    TOptionsImprimableEtiquette& OptionsEtiquette() const;
    TImprimableEtiquettes& Imprimable() const { return *FImprimable; }
    // The report's paper in tenths of a millimetre, A4 in the report's orientation while the
    // printer gives none (no printer installed).
    QSize Papier() const;
    // The sheet's rules over that paper.
    TGeometrieEtiquettes Geometrie() const;

    // A property of another kind raises the tree's error; what was read stays.
    void LireOptions(const TProprietes& AProprietes);
    void EcrireOptions(TProprietes& AProprietes);
    bool EstPlancheEtiquetteEnAdequation(TSensEtiquettes ASens) const;
    // The label padded from the printer's non-printable margins; then the sheet fits both ways
    // and the label is larger than its inner margins.
    bool SontTaillesEnAdequation();
    void AdapterGouttieresAuxEtiquettes();
    void AdapterMargesAuxEtiquettes();
    // Prints (or previews) one label a recipient; false with no recipient, when the sizes do not
    // fit (the user is told) or when nothing went out.
    bool LancerImpression(const std::vector<QStringList>& AAdresses, bool AApercu);

    // The boxes the engine shows (an alert: title and text); the program's by default.
    std::function<void(const QString& ATitre, const QString& ATexte)> Alerte;
    // The preview window (the program's unless a caller hands its own): true when launched.
    std::function<bool(TRapport&)> AfficherApercu;

private:
    // What a label sheet imposes on the report: the job's name, no header or footer, the sheet's
    // margins and gutters.
    void Imposer();

    Possede<TRapportOV> FRapport;
    Possede<TListeCibleRapport> FCibles;
    TImprimableEtiquettes* FImprimable = nullptr;
};

} // namespace orv
