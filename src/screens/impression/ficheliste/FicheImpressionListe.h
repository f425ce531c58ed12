#pragma once
// TFicheImpressionListe: the shell the list print dialogs share (absences, students, parents,
// teachers, promotions, rooms). It lays the list print panel with its columns panel over the
// client area, counts what the selection, the extraction and all would print (nothing in all:
// "Il n'y a aucune donnée à imprimer." instead of showing), prepares the dialog at its first
// showing (the report and its printable, the saved settings over the default page title, the
// counts on the panel, the column manager with the printed columns put in step with the list on
// screen the world reads (IMondeImpressionListe::ColonnesListeEcran), and the titles of the
// columns panel), writes the settings back when it is closed, runs the preview or the print behind the waiting box (the
// dialog closes after an output that went through), reopens the print format dialog and prints
// to a PDF file for the display tests.
//
// A dialog gives its differences only:
//   class TFicheImpSalleListe : public TFicheImpressionListeDe<TRapportOldListeOV, TGestionnaireColonnesSalleListe>
//   explicit TFicheImpSalleListe(...) : TFicheImpressionListeDe(monde, {nom, titre, liste, tris}, parent)
//   { Decompter(selection, extraction, tout); }
//   Possede<TRapportListeOV> CreerRapport(TServicesRapportListe) override;   // report + printable
//   IPtr<TGestionnaireColonnes> CreerGestionnaire() override;
//   QString TitrePage() const override;
//   bool LancerImpression(bool AApercu) override;   // the rows, then the report's print
// and, with options of its own, ReglagesLus / EcrireOptionsFiche.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/EnumereListe.h"
#include "screens/impression/ficheliste/FicheImpressionPanneau.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

class QRect;

namespace orv {

class IMondeImpressionListe;
class TCanevas;
class TGestionnaireColonnes;
class TOzMStringList;
class TProprietes;
class TRapportListeOV;
class TSXSkinListeParametrable;
struct TServicesRapportListe;

// What tells one list print dialog from another at its making.
struct TDescriptionFicheListe
{
    // The dialog's object name ("FicheImpSalleListe").
    QString Nom;
    // The window's caption.
    QString TitreFenetre;
    TypeEnumereListe Liste{};
    // The sort levels of the columns panel (1: the list's own order, the panel choosing none).
    int32_t NombreTris = 1;
    // The titles of the columns panel on the left, centred in height (centred otherwise).
    bool TitresAGauche = false;
    // The dialog's height at its first showing (taller for a dialog with options of its own).
    int32_t Hauteur = 635;
};

class TFicheImpressionListe : public TFicheImpressionPanneau
{
public:
    ~TFicheImpressionListe() override;

    // The report, the settings, the counts and the column manager; done once, at the first showing.
    void Preparer() override;
    // "Gestion des paramètres d'impression": the settings written, the print format dialog opened
    // on the dialog's key and list kind; reloaded settings are read and the columns shown again.
    void ButtonFormatImpClick() override;

    TSXSkinListeParametrable* SXSkinListeParametrable = nullptr;

    TypeEnumereListe Liste() const { return FDescription.Liste; }
    // Shows a refusal of the column manager (the program's message box unless a test hands one).
    std::function<void(const QString& ATitre, const QString& AMessage)> Informer;

protected:
    // The world outlives the dialog.
    TFicheImpressionListe(IMondeImpressionListe& AMonde, TDescriptionFicheListe ADescription, QWidget* AProprietaire);

    // The report with its one printable, over those services (made once, at the preparation).
    [[nodiscard]] virtual Possede<TRapportListeOV> CreerRapport(TServicesRapportListe AServices) = 0;
    // The column manager over the panel's transfer control and the columns panel; null for a
    // dialog that fixes its columns itself (no columns tab then).
    virtual IPtr<TGestionnaireColonnes> CreerGestionnaire() = 0;
    // The page title a saved one replaces.
    virtual QString TitrePage() const = 0;
    // Gathers the rows of the data choice and launches the report (its preview with AApercu),
    // the waiting box shown; whether the output went through.
    bool LancerImpression(bool AApercu) override = 0;
    // The title cell of the columns panel (title row only): bold, the long title or the short
    // one when the long one does not fit, centred or on the left.
    virtual void DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const;
    // A dialog with options of its own reads them here, once the report has read its own: at the
    // preparation, the column manager given to the panel, and after the print format dialog
    // reloaded the settings.
    virtual void ReglagesLus() {}
    // A dialog with options of its own writes them here, after the report's (the settings
    // emptied first): when the dialog is closed and before the print format dialog opens.
    virtual void EcrireOptionsFiche(TProprietes& /*AReglages*/) {}

    // Where the report keeps its settings: the dialog's own tree by default; a dialog with
    // several kinds of print answers the tree of the kind shown (its own tree then holds only
    // what EcrireOptionsFiche writes).
    virtual TProprietes* ReglagesRapport() const;
    // Another kind of print for a dialog that has several: the settings written, the report
    // made again by CreerRapport over the panel, the saved settings read (ReglagesRapport) and
    // ReglagesLus called. Nothing before the preparation.
    void RecreerRapport();

    // The counts of the three data choices; nothing in all tells there is nothing to print.
    void Decompter(uint32_t ASelection, const TypeDecompteImp& AExtraction, const TypeDecompteImp& ATout);
    void Decompter(uint32_t ASelection, uint32_t AExtraction, uint32_t ATout);
    // The title cell of a visibility column: filled, the eye centred in it, its side AProportion
    // of the cell's smaller side.
    static void DessinerTitreOeil(TCanevas& ACanevas, const QRect& ARect, double AProportion = 1.0);
    // The column of that name is printed (visible in the catalogue for the dialog's list kind).
    bool ColonneImprimee(const QString& ANomColonne) const;
    // The long title of the column of that name, or its short one when the long one is wider
    // than ALargeur less 8 pixels in the canvas's font; empty for a name the catalogue lacks.
    QString LibelleTitreColonne(const TCanevas& ACanevas, const QString& ANomColonne, int32_t ALargeur) const;

    IMondeImpressionListe& MondeListe() const { return FMonde; }
    TRapportListeOV* RapportBase() const { return FRapportListe.get(); }
    TGestionnaireColonnes* GestionnaireBase() const { return FGestionnaire.get(); }
    // The report's file dialogs: the world's, or the file imposed by ImprimerVersPdf.
    TDialoguesCibleImposes& DialoguesRapport() const { return *FDialogues; }

private:
    void EcrireReglages() final;
    // The print's saved columns stay the user's, whatever the list on screen hid.
    void AvantEcritureAuMasquage() final;
    void DefinirTitresColonnes();
    // The report over the panel with the page title, the saved settings read.
    void MonterRapport();

    IMondeImpressionListe& FMonde;
    TDescriptionFicheListe FDescription;
    TypeDroitsFonctionnels FDroits;
    IPtr<TGestionnaireColonnes> FGestionnaire;
};

// The shell with the dialog's own report and column manager classes.
//   class TFicheImpSalleListe : public TFicheImpressionListeDe<TRapportOldListeOV, TGestionnaireColonnesSalleListe>
template <class TRapport, class TGestionnaire>
class TFicheImpressionListeDe : public TFicheImpressionListe
{
public:
    TRapport* RapportListe() const { return static_cast<TRapport*>(RapportBase()); }
    TGestionnaire* Gestionnaire() const { return static_cast<TGestionnaire*>(GestionnaireBase()); }

protected:
    using TFicheImpressionListe::TFicheImpressionListe;

    // The dialog's column manager over the world's catalogue and sorts, the panel's transfer
    // control and the columns panel, with what else its kind reads (for CreerGestionnaire).
    template <class... TAutres>
    IPtr<TGestionnaireColonnes> GestionnaireListe(TAutres&&... AAutres)
    {
        return GestionnaireDe(*this, std::forward<TAutres>(AAutres)...);
    }

private:
    // Over the dialog as a template parameter, so that the world and the panel need be complete
    // types only where a dialog makes its manager.
    template <class TFiche, class... TAutres>
    static IPtr<TGestionnaireColonnes> GestionnaireDe(TFiche& AFiche, TAutres&&... AAutres)
    {
        return CreerPartage<TGestionnaire>(AFiche.MondeListe().Colonnes(), AFiche.MondeListe().Tris(),
                                           AFiche.QRVCLImprimante1->OzmSelection, AFiche.SXSkinListeParametrable,
                                           std::forward<TAutres>(AAutres)...);
    }
};

} // namespace orv
