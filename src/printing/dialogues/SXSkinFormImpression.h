#pragma once
// TSXSkinFormImpression: the base form of every print and export dialog. It adds to the skinned
// rounded form only what the print catalogue hands a dialog (the parts of the display key that
// opened it, its saved settings tree and the key they are saved under, an object from whoever
// asked for the print) and what the dialog reports back (why there is nothing to print, whether
// its output went through). It has no controls of its own: each dialog brings its own.
//
// The catalogue drives a dialog in this order (TDefinitionImpressionClientOV::OuvrirFicheImpression):
//   1. makes it (the dialog's constructor may fill StrAucuneDonnee) and sets AccesFormatImpression;
//   2. Init(identifiants, reglages, objet, cle): the dialog's show handler relies on OptionsFiche;
//   3. shows StrAucuneDonnee in a message box instead of the dialog, or shows the dialog modally;
//   4. once it is closed, saves the settings the dialog wrote back into OptionsFiche when they
//      changed, and frees it.
//
//   class TFicheImpSalleListe : public TSXSkinFormImpression { ... };
//   if (rien) SetStrAucuneDonnee(Txt_(u"SupImpressionAucuneDonneeAImprimer"));
//
// Threads: the user-interface thread only.
//
// The print catalogue:
// Every print goes through one object, the print catalogue, registered at start-up under
// `IDefinitionImpression` (`display/moteur/AccesMoteursAffichage.h`: the operations the menus and
// screens below the printing floor call) and `IDefinitionImpressionOV` (`printing/listes`: the
// program's extension). `TDefinitionImpression` keeps the entries, the declared property keys with
// one settings tree each and the common options; `TDefinitionImpressionOV` adds the user's saved
// settings and the current display; `TDefinitionImpressionClientOV` is the program's, made by
// `main` (and the tour) through `TEnvironnementDemarrage::Extensions`.
//
// - **Keys.** A display key is its identifiers (tab and display, or a special print) trimmed and
//   joined by "." (`FabriquerCleImpression`), empty ones left out: "PROFESSEURS.GRILLEOZMNG",
//   "SPECIAL.CALENDRIER", "EXPORTICAL". The current display's key is the main engine's levels 1 and
//   2, with "INDISPOSPLANNING" after "GRILLEINDISPONG" for a user who enters unavailabilities on
//   plannings (`CleAffichageCourant`). Entry keys and property keys compare without regard to case,
//   first registered first found; identifiers inside an entry compare exactly.
//
// - **Entries name dialogs by class.** An entry binds a display key to a dialog class name, a
//   property key and a list kind (`AjouterImpression`, `AjouterImpressionEnumere` for list prints).
//   The dialogs themselves are makers in `TRegistreFichesImpression` (`printing/dialogues`, like the
//   frame classes of `display/arbre`): a print dialog's library registers its class there over the
//   world the program hands it; the family of `CreerEcransImpression` (`app/mondes/impression`, on
//   the registrar template with the print dialogs' registry, first of start-up's families) is where
//   the program registers them, and its world of the open base (`TImpressionsDeBase`) hands the
//   catalogue the base's print formats and list-column catalogue (`OuvrirBase`). An entry whose
//   class nobody registered is a print not in this version: `Imprimer` and
//   `ImprimerAffichageCourant` answer false, and the menus say so. The catalogue registers every
//   printable display of the program when it is made (`EntreesCatalogueImpression.h`: the table in
//   group order, with the five keys no display names declared after their group's entry); the
//   libraries of the landed dialogs register their entries again with the same class and key (the
//   first wins), and `DeclarerImpressionsEmploi` alone registers the course and booking-request
//   grids ("COURS.GRILLEOZMNG", "DEMANDE.GRILLEOZMNG", no saved settings), which have no print while
//   they show no resource.
//
// - **List prints.** The absence list print (`screens/impression/listeabsences`, `TFicheImpAbsenceListe`) is the
//   list print every other follows: the list print panel with its columns panel, a `TRapportListeOV`
//   of one `TImprimableListe`, a `TGestionnaireColonnes` subclass saying which columns may and must
//   be printed, the counts, the print format dialog. It reads its rows through its world
//   (`IMondeImpressionAbsences`: an absence table built for each print, its rows' texts by column),
//   so that it stays on the printing floor; the program answers that world over the absence list's
//   world and the list shown (`app/mondes/absences`, `TImpressionAbsences` declaring the entry
//   "ABSENCEELEVE.ABSENCEELEVE" of kind `ListeImpressionAbsenceEleve` under "ImpAbsenceEleveListe").
//   After a print template is applied the columns are shown again before the report reads the
//   settings: the report's refresh of the panel makes the columns panel report its order and widths
//   to the catalogue, which would otherwise put the former ones back.
//
// - **Opening a dialog** (`TDefinitionImpressionClientOV::OuvrirFicheImpression`): made through the
//   registry and the skin manager, print-format access offered; for a list print the kind's saved
//   printed columns loaded into the list-column catalogue (`TInfosColonneImp`, with the print sort
//   columns `TTrisImpression` the catalogue keeps); `Init` with the key's identifiers, the key's
//   tree (the catalogue keeps it; the dialog reads and writes it), the caller's object and the key;
//   the dialog's `StrAucuneDonnee` told instead of showing it, else the dialog shown modally, the
//   printed columns written back, and every tree saved into the user's print format when the key's
//   tree differs from the copy taken before (`ProprietesDifferentes`); after a publication that went
//   through ("PUBLIHTML") the supervision window opens (a hook, empty for now). **No printer is
//   needed to open a dialog**: a dialog may print to PDF, the preview or calendar files, and only
//   its printer target asks (`ImprimanteDisponible`: "Aucune imprimante n'est disponible",
//   "Impression impossible !").
//
// - **The base form** `TSXSkinFormImpression` (`printing/dialogues`, over `TSXSkinFormArrondie`)
//   carries only what the catalogue hands a dialog and what it reports (`StrAucuneDonnee`,
//   `ObjetGenerique`, `OptionsFiche`, `CleProprietes`, `Identifiants`, `DeroulementOK`,
//   `AccesFormatImpression`), with `SetSize` inside the desktop and `ChaineDansIdentifiants`.
//
// - **Saved settings.** The common options live in the last section of the user's settings file
//   (`TSectionOptionsImpression`), the dialogs' trees in his personal print format of the base
//   (`TFormatsImpression`, docs/formats.md): read once the file is read (also without a file), the
//   format made when he has none, trees of keys nobody declared kept and written back with the
//   others, a 6.x file's trees moved into the base. Reads and writes answer a `TStatut`; a failure
//   is journalled ("Impression", "Anomalie", with the user's format name and the step) and told once
//   until the next reading; a malformed format is not written over at the reading. The developer
//   option "ReinitialisationParametres" is a function of the catalogue's context
//   (`TContexteDefinitionImpression`), which also hands the printers, the message box, the registry,
//   the current display and the dialogs' window (the program's when empty).
//
// - **Trees differ position by position**: names exactly, kinds, values, sub-trees; a missing tree
//   always differs. The tree keeps each level sorted by name, so two trees written in another order
//   compare equal.
//
// - The reading parses the document once (it was parsed twice, 284 ms for 90 keys).

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>
#include <QStringList>

class QRect;

namespace orv {

class TObject;
class TProprietes;

class TSXSkinFormImpression : public TSXSkinFormArrondie
{
public:
    explicit TSXSkinFormImpression(QWidget* AProprietaire = nullptr);
    ~TSXSkinFormImpression() override;

    // Called once, after construction and before the dialog is shown. The tree and the object
    // are not owned: the catalogue keeps the tree, the caller the object.
    void Init(const QStringList& AIdentifiants, TProprietes* AOptionsFiche, TObject* AObjetGenerique,
              const QString& ACleProprietes);

    // Sizes the dialog inside the desktop (the virtual desktop of the dialog's screens, or the
    // rectangle given): a height beyond the desktop's becomes the desktop's with the top at 0, a
    // width beyond it likewise with the left at 0; otherwise the position is kept.
    void SetSize(int AHauteur, int ALargeur);
    void SetSize(int AHauteur, int ALargeur, const QRect& ABureau);

    // Whether one of the identifiers is exactly AId (case counts); false before Init.
    bool ChaineDansIdentifiants(const QString& AId) const;

    // Why there is nothing to print; empty when there is something.
    const QString& StrAucuneDonnee() const { return FStrAucuneDonnee; }
    TObject* ObjetGenerique() const { return FObjetGenerique; }
    // The tree of this dialog's saved settings (null for a dialog that keeps none).
    TProprietes* OptionsFiche() const { return FOptionsFiche; }
    const QString& CleProprietes() const { return FCleProprietes; }
    const QStringList& Identifiants() const { return FIdentifiants; }
    // Whether the output actually went through.
    bool DeroulementOK() const { return FDeroulementOK; }
    // Prints with the settings as they stand into that PDF file, no window shown (the display
    // tests); false when the dialog cannot (here) or the output did not go through.
    virtual bool ImprimerVersPdf(const QString& AChemin)
    {
        (void)AChemin;
        return false;
    }
    // Whether the user may open the management of print formats.
    bool AccesFormatImpression() const { return FAccesFormatImpression; }
    void SetAccesFormatImpression(bool AValeur) { FAccesFormatImpression = AValeur; }

protected:
    void SetStrAucuneDonnee(const QString& ATexte) { FStrAucuneDonnee = ATexte; }
    // A dialog that reloads a saved print format points at that format's tree (not owned).
    void SetOptionsFiche(TProprietes* AOptions) { FOptionsFiche = AOptions; }
    void SetDeroulementOK(bool AValeur) { FDeroulementOK = AValeur; }

private:
    QString FStrAucuneDonnee;
    TObject* FObjetGenerique = nullptr;
    TProprietes* FOptionsFiche = nullptr;
    QString FCleProprietes;
    QStringList FIdentifiants;
    bool FDeroulementOK = false;
    bool FAccesFormatImpression = false;
};

} // namespace orv
