// The list print panel's settings the dialogs set from their own rules: which page-setup
// controls may be used, and values written into the options with their controls following.

#include "printing/panneauliste/SXSkinImprimanteListe.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"

#include <QLabel>

#include <algorithm>

namespace orv {

// Pushes settings into the print panel from code: some calls only change a control, others first
// write the value into the report or target options and then bring the control into line. Those
// options sit behind FRapport, GetCibleImprimante and GetCiblePDF, which are tested for null
// before use. Without a report or target, some setters still update their control, while
// SetNumeroPageAffichage, SetEnteteAffichage and SetPiedAffichage return before touching anything.
// The title text takes another path: it is set on the edit, whose handler stores it.
bool TSXSkinImprimanteListe::MargesEnabled() const
{
    // In Qt isEnabled is also false when a parent is disabled, so this gives the effective state,
    // and one disabled edit is enough for false.
    return EHaut->isEnabled() && EBas->isEnabled() && EGauche->isEnabled() && EDroite->isEnabled();
}

void TSXSkinImprimanteListe::SetMargesEnabled(bool AValeur)
{
    BoxMarges->setEnabled(AValeur);
    for (QWidget* w : std::initializer_list<QWidget*>{Haut, Bas, Gauche, Droite, EHaut, EBas, EGauche, EDroite})
        w->setEnabled(AValeur);
}

void TSXSkinImprimanteListe::SetPaysageEnabled(bool AValeur)
{
    Paysage->setEnabled(AValeur);
}

void TSXSkinImprimanteListe::SetEFontEnabled(bool AValeur)
{
    EFont->setEnabled(AValeur);
}

void TSXSkinImprimanteListe::SetNoirEtBlancVisible(bool AValeur)
{
    ImpressionNoirEtBlanc->setVisible(AValeur);
}

void TSXSkinImprimanteListe::SetNoirEtBlancChecked(bool AValeur)
{
    ImpressionNoirEtBlanc->SetChecked(AValeur);
}

void TSXSkinImprimanteListe::SetImprimerNoirEtBlanc(bool AValeur)
{
    if (auto* c = GetCibleImprimante())
        c->OptionsImprimante().NoirEtBlanc = AValeur;
    ImpressionNoirEtBlanc->InitialiserChecked(AValeur);
}

void TSXSkinImprimanteListe::SetNombreCopie(int32_t AValeur)
{
    if (auto* c = GetCibleImprimante())
        c->OptionsImprimante().NbCopies = AValeur;
    // The list index is zero-based: 4 copies select index 3. In a list of 10 entries, 0 gives
    // index 0 and 50 gives index 9, while NbCopies keeps the value as passed. An empty list is
    // skipped because clamp needs an upper bound that is not below the lower one.
    if (ELabelCopies->count() > 0)
        ELabelCopies->InitIndex(std::clamp(AValeur - 1, 0, ELabelCopies->count() - 1));
}

void TSXSkinImprimanteListe::SetUnDocParRessource(bool AValeur)
{
    if (auto* c = GetCibleImprimante())
        c->OptionsImprimante().UnDocumentParRessource = AValeur;
}

void TSXSkinImprimanteListe::SetUnPDFParRessource(bool AValeur)
{
    if (auto* p = GetCiblePDF())
        p->OptionsPDF().UnDocumentParRessource = AValeur;
}

void TSXSkinImprimanteListe::SetA_TitrePage(const QString& ATitre)
{
    // The edit's handler writes the title into the list options.
    ETitre->setText(ATitre);
}

void TSXSkinImprimanteListe::SetA_PiedPage(const QString& APied)
{
    EPied->setText(APied);
    // A line feed separates footer lines, so two lines of text give two entries. An empty text
    // still gives one empty entry, since split keeps empty parts.
    if (FRapport)
        FRapport->Options().Pied = APied.split(QLatin1Char('\n'));
}

void TSXSkinImprimanteListe::SetDateAffichage(bool AValeur)
{
    if (FRapport)
        FRapport->Options().AvecDate = AValeur;
    ImpressionDateEtHeure->InitialiserChecked(AValeur);
}

void TSXSkinImprimanteListe::SetNumeroPageAffichage(bool AValeur)
{
    if (!FRapport)
        return;
    FRapport->Options().AvecPage = AValeur;
    ImpressionNumeroPage->InitialiserChecked(AValeur);
}

void TSXSkinImprimanteListe::SetEtablissementAffichage(bool AValeur)
{
    if (FRapport)
        FRapport->Options().AvecEtab = AValeur;
    ImpressionEtablissement->InitialiserChecked(AValeur);
}

void TSXSkinImprimanteListe::SetAvecNomBase(bool AValeur)
{
    if (FRapport)
        FRapport->Options().AvecBase = AValeur;
    AvecNomBase->InitialiserChecked(AValeur);
}

void TSXSkinImprimanteListe::SetEnteteAffichage(bool AValeur)
{
    if (!FRapport)
        return;
    // OptionsListe may return null even with a report; the check box and the title edit follow
    // AValeur all the same.
    if (TOptionsImprimableListe* o = OptionsListe())
        o->AvecTitre = AValeur;
    ChkTitre->InitialiserChecked(AValeur);
    ETitre->setEnabled(AValeur);
}

void TSXSkinImprimanteListe::SetPiedAffichage(bool AValeur)
{
    if (!FRapport)
        return;
    FRapport->Options().AvecPied = AValeur;
    ChkPied->InitialiserChecked(AValeur);
    EPied->setEnabled(AValeur);
}

void TSXSkinImprimanteListe::SetTitrePageGBoxVisible(bool AValeur)
{
    TitrePage->setVisible(AValeur);
}

void TSXSkinImprimanteListe::SetChkTitrePageEnabled(bool AValeur)
{
    // The title edit follows AValeur here, whatever the check state of ChkTitre.
    ChkTitre->setEnabled(AValeur);
    ImpressionTitreDePage->setEnabled(AValeur);
    ETitre->setEnabled(AValeur);
}

void TSXSkinImprimanteListe::SetChkTitrePageChecked(bool AValeur)
{
    ChkTitre->SetChecked(AValeur);
}

} // namespace orv
