#pragma once
// TMondePublipostageProgramme: the letters' mail-merge dialog's world and what the mail-merge
// actions read, over the open base, the connected user's settings and the main window: the
// base's letter templates (readable when their file is there and the letter reads), the print
// rights and the common labels option, the sent-letter service and the absence service's letter
// counters, the data source of the list displays, the current display path, the students'
// absences and the courses' resources within the user's working weeks, and the label print
// dialog of the print catalogue. The merged letters go out through the mail-merge report (the
// printer, a PDF file or e-mail, previewed or not), the labels through the label print job with
// the settings "EtiquettesPublipostage". Its family (CreerMondePublipostage) makes it when a base has opened and frees it
// before the base closes.
//
// Threads: the user-interface thread only.
//
// In the program both worlds are `TMondePublipostageProgramme` (`app/mondes/publipostage`, a family
// of no screen made by `CreerMondePublipostage`). Start-up makes `TEcransPublipostage` over that
// family: it is the composition's `IFabriqueActionsPublipostage` (the letter, SMS and label actions
// of every display that names the program's list run, each made over the world of the open base
// when it is asked or run), the course sheet's SMS (`IPublipostageSMSFicheCours`: a course run
// through the SMS world's dialog) and the absence list's letter dialog (`AvecDialogueCourrier`).
// The menus' `PublipostageDisponible` and `LancerPublipostage` ask and run the composition's
// actions. The merged letters' output (`SortirCourriers`) is a `TRapportPublipostage` on the
// printer, a PDF file or e-mail (previewed through `AfficherApercuRapport`), whose letters that
// went out (`LettresParties`) the dialog archives and counts on their absences; the print-or-mail
// choice is the program's "Imprimer/Mailer" (`TDialogueEmailImpression`), and the matching labels a
// `TImpressionEtiquettes` read from the catalogue's tree "EtiquettesPublipostage".
//
// `exchange/` is the floor of the imports and exports, between the screens and the program: its
// kinds of data read the screens' list tables and the course export findings, and its dialogs are
// screens whose worlds the program answers, so no screen includes it. The engine
// (`exchange/moteur`) links Qt Core alone: a kind declares a tree of named fields, a correspondence
// binds them to a source's columns or orders them as an export's columns, and a run moves tuples
// between a source or a target and the fields, never stopping on a bad tuple (its errors go to the
// caller's handler with a code). Numbers and dates are converted with the symbols the format
// options carry (French unless a caller gives others), never the machine's. The typed fields every
// kind is made of are `exchange/champs`: the import fields (integer, text, real, date, duration,
// lists, accepted values, boolean, sex, family, rooms, telephone) each either correct a bad value
// (auto-correction) or raise a validation error that names the correction
// (`TypeSolutionErreurImportation`), and the export fields write their values in the four list
// layouts. A family field bound to several columns makes one sub-field per column before each run;
// the columns bound to the sub-fields of the run before are first bound back to the family field,
// so that no binding outlives its field.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "screens/messagerie/publipostage/DialoguePublipostageCourrier.h"
#include "screens/messagerie/publipostage/MondeActionsPublipostage.h"
#include "screens/messagerie/publipostage/MondePublipostage.h"

namespace orv {

struct IDefinitionImpressionOV;
class IDialogueEmailImp;
class IDialoguesCible;
class TDemandeParametresInternet;
class TParametresUtilisateur;
class TSourceDonneesPublipostageProgramme;

class TMondePublipostageProgramme : public THoteEcranProgramme<IMondePublipostage>, public IMondeActionsPublipostage
{
public:
    // Both outlive this object. ACatalogue is the application's print catalogue the letters and
    // labels print through and whose common options the world reads (null: nothing printed).
    TMondePublipostageProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                IPtr<IDefinitionImpressionOV> ACatalogue);
    ~TMondePublipostageProgramme() override;
    TMondePublipostageProgramme(const TMondePublipostageProgramme&) = delete;
    TMondePublipostageProgramme& operator=(const TMondePublipostageProgramme&) = delete;

    // The dialog the letter runs open ("Envoi de courriers" on the run).
    IDialoguePublipostage& DialogueCourrier() { return FDialogue; }
    TDialoguePublipostageCourrier& OuvreurCourrier() { return FDialogue; }

    // ---- IMondePublipostage
    std::vector<TModeleCourrierPublipostage> ModelesCourrier() override;
    bool ModeleLisible(uint32_t ANumero) override;
    bool DroitImpression() override;
    bool AvecEtiquettes() override;
    void DefinirAvecEtiquettes(bool AValeur) override;
    bool CibleEmailDisponible() override;
    bool CiblePdfDisponible() override;
    bool ChoisirOptionsEmail(TOptionsEmailPublipostage& AOptions) override;
    TResultatSortiePublipostage SortirCourriers(const TSortiePublipostage& ASortie) override;
    QString NomFichierArchive(TypeGenreIndividuMessage AGenre) override;
    TStatut EnregistrerLettreEnvoyee(const TLettreEnvoyeePublipostage& ALettre) override;
    TStatut IncrementerCompteurLettresAbsence(uint32_t AAbsence) override;
    void ImprimerEtiquettes(const std::vector<TPersonneEtiquette>& APersonnes) override;
    void ConfigurerEtiquettes() override;
    QString IdentifiantAffichage(int32_t ANiveau) override;

    // ---- IMondeActionsPublipostage
    TBaseXiOV* BasePublipostage() override { return &Base(); }
    ISourceDonneesPublipostage& Source() override;
    bool ModeConsultation() override { return Consultation(); }
    TypeGenreListe GenreListeCourante() override;
    QString IdentifiantNiveau(int32_t ANiveau) override { return IdentifiantAffichage(ANiveau); }
    bool AvecComposantes(TypeGenreListe AGenre) override;
    bool ResponsablesAffiches() override;
    TypeDomaine SemainesTravail() override;
    std::vector<uint32_t> AbsencesEleve(uint32_t AEleve, const TypeDomaine& ADomaine) override;
    bool GestionParEleves() override;
    uint32_t NombreEleves() override;
    std::vector<uint32_t> RessourcesCours(uint32_t ACours, const TypeDomaine& ADomaine) override;
    bool RessourcesAvecIntervenants() override;
    bool SalleAvecEmail() override;
    bool OuvrirImpressionEtiquettes(TInfosPublipostage& AInfos) override;

    // The file dialogs of the PDF and mail targets (the program's by default; a test answers
    // them) and the print-or-mail dialog (the program's by default).
    IDialoguesCible* DialoguesFichiers;
    IDialogueEmailImp* DialogueEmail;

private:
    IDefinitionImpressionOV* Catalogue() const { return FCatalogue.get(); }

    TParametresUtilisateur& FParametres;
    IPtr<IDefinitionImpressionOV> FCatalogue;
    Possede<IDialogueEmailImp> FDialogueEmail;
    Possede<TDemandeParametresInternet> FDemandeSmtp;
    Possede<TSourceDonneesPublipostageProgramme> FSource;
    TDialoguePublipostageCourrier FDialogue{*this};
};

} // namespace orv
