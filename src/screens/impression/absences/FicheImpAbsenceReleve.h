#pragma once
// TFicheImpAbsenceReleve: the dialog, on the shell of the print dialogs without a column list
// (TFicheImpressionSansColonnesDe), that prints one absence statement per student of the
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

#include "screens/impression/ficheliste/FicheImpressionSansColonnesDe.h"

#include <QString>

namespace orv {

class IMondeImpAbsenceReleve;
class TCibleMailImprimanteReleveAbsence;
class TFrameImpEnTeteEmail;
class TImprimableAbsenceReleve;
class TOptionsAbsenceReleve;
class TSXSkinCheckBox;
class TSXSkinGroupBox;

inline constexpr char NomClasseFicheImpAbsenceReleve[] = "TFicheImpAbsenceReleve";

class TFicheImpAbsenceReleve : public TFicheImpressionSansColonnesDe<TImprimableAbsenceReleve>
{
public:
    // The world outlives the dialog.
    explicit TFicheImpAbsenceReleve(IMondeImpAbsenceReleve& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheImpAbsenceReleve() override;

    void CBAbsencesJustifieesClick();
    void CBAbsencesNonJustifieesClick();
    void CBIgnorerVideClick();
    void CBAvecDetailMatiereClick();

    TOptionsAbsenceReleve& OptionsReleve() const;
    // Null without the right to send mail.
    TCibleMailImprimanteReleveAbsence* CibleEmail() const { return FCibleEmail; }
    TFrameImpEnTeteEmail* FrameEnTeteEmail() const { return FFrameEnTeteEmail; }

    TSXSkinGroupBox* GBContenu = nullptr;
    TSXSkinCheckBox* CBAbsencesJustifiees = nullptr;
    TSXSkinCheckBox* CBAbsencesNonJustifiees = nullptr;
    TSXSkinCheckBox* CBIgnorerVide = nullptr;
    TSXSkinCheckBox* CBAvecDetailMatiere = nullptr;

protected:
    TImprimableAbsenceReleve& FaireImprimable(TRapportListeOV& ARapport) override;
    QString TitrePage() const override;
    // The students of the data choice over the display's period; none without a period.
    bool PreparerLignes() override;
    void RienAImprimer() override;
    Possede<TCibleRapportMailImprimante> CreerCibleEmail(TRapportListeOV& ARapport) override;
    // The e-mail heading's texts after the report's settings, written before them.
    void ReglagesLus() override;
    void EcrireOptionsFiche(TProprietes& AReglages) override;
    void ApresPreparation() override;

private:
    void Construire();
    void AfficherOptions();

    IMondeImpAbsenceReleve& FMonde;
    const bool FAvecEmail;
    TCibleMailImprimanteReleveAbsence* FCibleEmail = nullptr;
    TFrameImpEnTeteEmail* FFrameEnTeteEmail = nullptr;
};

} // namespace orv
