#pragma once
// TFicheImpressionSansColonnes: the shell of the print dialogs whose lines are not a column list
// (the attendance sheets, the calls not made). It lays the list print panel (close, preview,
// print, print format) over the client area, prepares the dialog at its first showing (the
// report and its printable, the saved settings over the default page title, the counts on the
// panel), writes the settings back when it is closed, runs the preview or the print behind the
// waiting box (the dialog closes after an output that went through), reopens the print format
// dialog and prints to a PDF file for the display tests.
//
// A dialog gives its differences only, most through the shell that keeps its printable typed
// (TFicheImpressionSansColonnesDe, FicheImpressionSansColonnesDe.h):
//   class TFicheImpAppelsNonFaits : public TFicheImpressionSansColonnesDe<TImprimableAppelsNonFaits>
//   explicit TFicheImpAppelsNonFaits(...) : TFicheImpressionSansColonnesDe(monde, {nom, 525, 5}, parent) {...}
//   TImprimableAppelsNonFaits& FaireImprimable(TRapportListeOV&) override;   // the report's one printable
//   QString TitrePage() const override;
//   bool PreparerLignes() override;                            // the rows of the run
// and, with options of its own, ReglagesLus / EcrireOptionsFiche / ApresImpression. A dialog whose
// description asks heading lines prints through an older-style report of bands over a row table
// gathered for each run (PreparerLignes fills it, NombreLignes tells how many rows it holds); a
// dialog that mails its output hands its e-mail target through CreerCibleEmail.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/impression/ficheliste/FicheImpressionPanneau.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>

namespace orv {

class IMondeImpressionRapport;
class TCibleRapportMailImprimante;
class TImprimable;
class TProprietes;
class TRapportListeOV;
class TRapportOldListeOV;

// What tells one such dialog from another at its making.
struct TDescriptionFicheSansColonnes
{
    // The dialog's object name ("FicheImpAppelsNonFaits").
    QString Nom;
    // Its height at its first showing; its width is that of every print dialog.
    int32_t Hauteur = 525;
    int32_t TailleFontMin = 6;
    // Above 0: the report is an older-style one with that many heading lines at the top of each
    // page, its band measured before the rows of each run are gathered.
    int32_t LignesFixes = 0;
};

class TFicheImpressionSansColonnes : public TFicheImpressionPanneau
{
public:
    // The report, the settings and the counts; done once, at the first showing.
    void Preparer() override;
    // "Gestion des paramètres d'impression": the settings written, the print format dialog opened
    // on the dialog's key; reloaded settings are read again.
    void ButtonFormatImpClick() override;

    TRapportListeOV* RapportListe() const { return FRapportListe.get(); }
    // The older-style report of a dialog with heading lines (null otherwise).
    TRapportOldListeOV* RapportOldListe() const;

    // The dialog's width at its first showing.
    static constexpr int32_t Largeur = 555;

protected:
    // The world outlives the dialog.
    TFicheImpressionSansColonnes(IMondeImpressionRapport& AMonde, TDescriptionFicheSansColonnes ADescription,
                                 QWidget* AProprietaire);

    // The report's one printable, made in it (at the preparation, and again by RefaireRapport).
    virtual TImprimable& CreerImprimable(TRapportListeOV& ARapport) = 0;
    // The page title a saved one replaces.
    virtual QString TitrePage() const = 0;
    // Hands the printable the lines of the run; false when there is nothing to print: the
    // waiting box is closed, RienAImprimer tells it and the dialog stays open.
    virtual bool PreparerLignes() = 0;
    // With an older-style report: the rows PreparerLignes gathered.
    virtual int32_t NombreLignes() const { return 0; }
    virtual void RienAImprimer() {}
    // Options of its own: read once the report read its own (at the preparation, after the
    // print format dialog reloaded the settings and after RefaireRapport), written before the
    // report's into the emptied settings.
    virtual void ReglagesLus() {}
    virtual void EcrireOptionsFiche(TProprietes& /*AReglages*/) {}
    // Just before the report is first made (a dialog that reads its object or its world then).
    virtual void AvantPreparation() {}
    // At the preparation: whether the panel shows the counts of the three data choices.
    virtual bool AvecDecompte() const { return true; }
    // After the preparation (the dialog's own controls brought up to date).
    virtual void ApresPreparation() {}
    // The e-mail target of each report made (null: no mailing offered), handed to the panel.
    // Defined where the target is a complete type, so that headers need only its declaration.
    virtual Possede<TCibleRapportMailImprimante> CreerCibleEmail(TRapportListeOV& ARapport);

    // The counts of the three data choices.
    TypeDecompteDonneesImp& DecompteModifiable() { return FDecompte; }
    // The settings written, the report made again with its printable, the settings read back
    // (a dialog whose printable changes with one of its options).
    void RefaireRapport();
    // The height asked at the first showing (a dialog whose controls grow adds to it).
    void DefinirHauteur(int32_t AHauteur) { FDescription.Hauteur = AHauteur; }

private:
    // Hands the printable the lines of the run (PreparerLignes) and prints them.
    bool LancerImpression(bool AApercu) final;
    void EcrireReglages() final;
    void CreerRapport();
    void LireReglages();

    IMondeImpressionRapport& FMonde;
    TDescriptionFicheSansColonnes FDescription;
    TypeDroitsFonctionnels FDroits;
};

} // namespace orv
