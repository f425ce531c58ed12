#pragma once
// The report every list print dialog owns, with one printable list as its first and only
// printable: it installs on the dialog's list print panel the targets the connected user may
// use, reads and writes the dialog's saved settings ("OptionsRapport", "Imprimable1",
// "OptionsInterface.ChoixDonnees", "OptionsInterface.CibleImpression", "OptionsCibles", and the
// older "OptionsTSXSkinImprimante" layout read only), shows a waiting box while printing, and
// launches the print or the preview with the page margins put back whatever happens.
//
//   TRapportListeOV rapport(identite, services);
//   rapport.CreerImprimable<TImprimableEleves>(...);
//   rapport.InitInterface(panneau, std::move(cibleMail));
//   rapport.LireOptions(reglages);
//   ... on the panel's button: rapport.LancerProgression(options); fill; rapport.LancementImpression(apercu);
//   rapport.ArreterProgression();
//   rapport.EcrireOptions(reglages);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "printing/options/Marges.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/application/Progression.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace orv {

class IDialoguesCible;
class IImprimanteCourante;
class TCibleRapportMailImprimante;
class TImprimableListe;
class TOptionsImpressionCommunOV;
class TOptionsImprimableListe;
class TProprietes;
class TSXSkinImprimanteListe;
class TSXSkinListeParametrable;
struct TypeDroitsFonctionnels;
enum class TypeCibleRapport : uint8_t;

// What the report reaches of the program: the printer, the file dialogs, the common print
// options, the connected user's rights (none owned; they outlive the report) and the preview the
// dialog opens (AfficherApercuRapport of the screens).
struct TServicesRapportListe
{
    IImprimanteCourante& Imprimante;
    IDialoguesCible& Dialogues;
    TOptionsImpressionCommunOV& OptionsCommunes;
    const TypeDroitsFonctionnels& Droits;
    // The window the preview opens over (none: the application's).
    QWidget* Proprietaire = nullptr;
    // The preview window over the report's pages, ADialogue asked before the output: true when
    // the output was launched from it (none: a print through the preview does nothing).
    bool (*Apercu)(TRapport& ARapport, QWidget* AProprietaire, std::function<bool()> ADialogue) = nullptr;
};

class TRapportListeOV : public TRapportOV
{
public:
    TRapportListeOV(const TIdentiteRapportOV& AIdentite, TServicesRapportListe AServices);
    ~TRapportListeOV() override;

    // Binds the panel (not owned) and installs the targets the user may use.
    void InitInterface(TSXSkinImprimanteListe& APanneau, Possede<TCibleRapportMailImprimante> ACibleMail);
    void InitInterface(TSXSkinImprimanteListe& APanneau);
    TSXSkinImprimanteListe* ImprimanteListe() const;
    // A form shown before a print without preview: true for OK.
    void SetDialogueImpression(std::function<bool()> ADialogue) { FDialogueImpression = std::move(ADialogue); }
    void SetOrientationPortraitParDefaut(bool APortrait);
    // Page margins put in place of the report's for each print (1 cm a side by default).
    bool AppliquerMargesPageDefaut = false;
    TMarges& MargesPageDefaut() { return FMargesPageDefaut; }

    // The saved settings; false when a key was missing (what was read stays). The panel is
    // refreshed at the end whatever happened.
    bool LireOptions(const TProprietes& AProprietes) override;
    bool EcrireOptions(TProprietes& AProprietes) override;

    TImprimableListe& GetImprimableListe() const;
    TOptionsImprimableListe& GetOptionsImprimable() const;
    TSXSkinListeParametrable* GetListeParametrable() const;

    void LancerProgression(TSXPatienceOptions AOptions);
    void ArreterProgression();
    // Prints, or previews; true when the job went to its target (or was launched from the
    // preview).
    bool LancementImpression(bool AViaApercu);
    // The waiting box the report shows (the program's skinned one unless a caller hands its own).
    std::function<IPtr<IProgression>(TSXPatienceOptions)> CreerPatience;
    // The preview window (the services' unless a caller hands its own): true when the output
    // was launched from it.
    std::function<bool(TRapport&, std::function<bool()>)> AfficherApercu;

    // The target the user may use for a saved or asked one.
    TypeCibleRapport CibleAutorisee(TypeCibleRapport ACible) const;

protected:
    TServicesRapportListe FServices;

private:
    bool LireAncienneDisposition(const TProprietes& AAncienne);
    bool LireNouvelleDisposition(const TProprietes& AProprietes);

    // The panel goes with its form, before or after the report.
    QPointer<TSXSkinImprimanteListe> FImprimanteListe;
    std::function<bool()> FDialogueImpression;
    TMarges FMargesPageDefaut;
};

} // namespace orv
