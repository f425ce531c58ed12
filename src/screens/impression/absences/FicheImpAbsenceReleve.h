#pragma once
// TFicheImpAbsenceReleve: the dialog that prints one absence statement per student of the
// panel's data choice over the period of the statement display in view: the list print panel
// (close, preview, print, print format; one PDF a student) and, under "Contenu", which absences
// are listed (justified, unjustified, never neither), whether empty statements are skipped and
// whether the hours missed per subject follow. For a user allowed to send mail the statements
// may go by e-mail: the e-mail heading frame edits each kind of recipient's texts and
// "Imprimer/Mailer" is asked before the mails leave. No student in the base gives
// "Il n'y a aucune donnée à imprimer." instead of the dialog.
//
//   TFicheImpAbsenceReleve fiche(monde, fenetre);
//   fiche.Init({"ETUDIANTS", "RELEVEABSENCES"}, reglages, nullptr, QStringLiteral("ImpAbsenceEleveReleve"));
//   if (fiche.StrAucuneDonnee().isEmpty()) fiche.Afficher();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/DecompteImp.h"
#include "users/base/DroitsFonctionnels.h"

#include <QString>

#include <cstdint>

class QHideEvent;
class QShowEvent;

namespace orv {

class IMondeImpAbsenceReleve;
class TCibleMailImprimanteReleveAbsence;
class TDialoguesCibleImposes;
class TFrameImpEnTeteEmail;
class TImprimableAbsenceReleve;
class TOptionsAbsenceReleve;
class TRapportListeOV;
class TSXSkinCheckBox;
class TSXSkinGroupBox;
class TSXSkinImprimanteListe;

inline constexpr char NomClasseFicheImpAbsenceReleve[] = "TFicheImpAbsenceReleve";

class TFicheImpAbsenceReleve : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog.
    explicit TFicheImpAbsenceReleve(IMondeImpAbsenceReleve& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpAbsenceReleve() override;

    // The report, its e-mail target, the settings and the boxes; done once, at the first showing.
    void Preparer();
    // 1 the preview, 2 the print (or the mailing).
    void QRVCLImprimante1ClickButton(uint32_t ANumeroBouton);
    void ButtonFormatImpClick();
    bool ImprimerVersPdf(const QString& AChemin) override;

    void CBAbsencesJustifieesClick();
    void CBAbsencesNonJustifieesClick();
    void CBIgnorerVideClick();
    void CBAvecDetailMatiereClick();

    const TypeDecompteDonneesImp& Decompte() const { return FDecompte; }
    TImprimableAbsenceReleve* Imprimable() const { return FImprimable; }
    TRapportListeOV* RapportListe() const { return FRapportListe.get(); }
    TOptionsAbsenceReleve& OptionsReleve() const;
    // Null without the right to send mail.
    TCibleMailImprimanteReleveAbsence* CibleEmail() const { return FCibleEmail; }
    TFrameImpEnTeteEmail* FrameEnTeteEmail() const { return FFrameEnTeteEmail; }

    TSXSkinImprimanteListe* QRVCLImprimante1 = nullptr;
    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBAbsencesJustifiees = nullptr;
    TSXSkinCheckBox* CBAbsencesNonJustifiees = nullptr;
    TSXSkinCheckBox* CBIgnorerVide = nullptr;
    TSXSkinCheckBox* CBAvecDetailMatiere = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;
    void hideEvent(QHideEvent* AEvenement) override;
    void DisposerClient() override;

private:
    void Construire();
    void LireReglages();
    void EcrireReglages();
    void AfficherOptions();

    IMondeImpAbsenceReleve& FMonde;
    TypeDecompteDonneesImp FDecompte;
    TypeDroitsFonctionnels FDroits;
    Possede<TDialoguesCibleImposes> FDialogues;
    Possede<TRapportListeOV> FRapportListe;
    TImprimableAbsenceReleve* FImprimable = nullptr;
    TCibleMailImprimanteReleveAbsence* FCibleEmail = nullptr;
    TFrameImpEnTeteEmail* FFrameEnTeteEmail = nullptr;
    bool FPrepare = false;
    // While the boxes show the options, their handlers write nothing back.
    bool FAffichage = false;
};

} // namespace orv
