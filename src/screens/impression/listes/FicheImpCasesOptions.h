#pragma once
// TFicheImpCasesOptions: the base of the dialogs, on the shell of the older list prints, whose
// columns are fixed (no column list) and whose options are check boxes, each bound to a flag of
// the run's parameters (TParametres) and saved with the report's settings under its key. A box
// shows its flag and a click sets it; the settings read give every flag (its default when the key
// is missing), and are written back from them in the order the boxes were bound. The option of
// one resource a page is forced on for a run whose target makes one document per resource, the
// user's choice given back afterwards, also on failure.
//
//   class TFicheImpGroupeParties
//       : public TFicheImpCasesOptions<TImprimableGroupeParties, TTableImpressionGroupeParties, TParametresGroupeParties>
//   TFicheImpGroupeParties(...) : TFicheImpCasesOptions(AMonde, {...}, &TParametresGroupeParties::UnRegroupementParPage, ...)
//   {   ...; Lier(CheckBoxRegroupCode, &TParametresGroupeParties::AvecCode, QStringLiteral("AvecCode"), true); }
//
// Threads: the user-interface thread only.

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "core/objet/IPtr.h"
#include "core/proprietes/Proprietes.h"
#include "printing/panneauliste/GestionnaireColonnes.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "screens/impression/listes/OptionsForcees.h"

#include <QString>

#include <utility>
#include <vector>

namespace orv {

template <class TImprimable, class TTable, class TParametres>
class TFicheImpCasesOptions : public TFicheImpressionOldListe<TImprimable, TTable, TGestionnaireColonnes>
{
    using TBase = TFicheImpressionOldListe<TImprimable, TTable, TGestionnaireColonnes>;

public:
    const TParametres& Parametres() const { return FParametres; }

    // The layout's group, at the top of the first page (ConstruireGroupeParPage).
    TSXSkinGroupBox* GroupBoxOption = nullptr;

protected:
    // The world outlives the dialog; AParPage is the flag of one resource a page.
    TFicheImpCasesOptions(IMondeImpressionListe& AMonde, TDescriptionFicheListe ADescription, bool TParametres::*AParPage,
                          QWidget* AProprietaire)
        : TBase(AMonde, std::move(ADescription), AProprietaire), FParPage(AParPage)
    {
        this->QRVCLImprimante1->SetUnDocParRessource(true);
    }

    // ACase shows and sets the flag AOption, saved under ACle (ADefaut when the key is missing).
    void Lier(TSXSkinCheckBox* ACase, bool TParametres::*AOption, QString ACle, bool ADefaut)
    {
        FCases.push_back({ACase, AOption, std::move(ACle), ADefaut});
        ACase->OnClick = [this, ACase, AOption](TSXCustomCBRB&) { FParametres.*AOption = ACase->Checked(); };
    }

    // The layout's "Option" group (GroupBoxOption) with the box of one resource a page, named
    // ANom and captioned ACaption (bound by the dialog, with its other boxes).
    TSXSkinCheckBox* ConstruireGroupeParPage(const char* ANom, const QString& ACaption)
    {
        GroupBoxOption = Groupe(this, "GroupBoxOption", EntreBlancs(TxtOuDefaut(u"SupConstOption1", QStringLiteral("Option"))),
                                QRect(0, 0, 500, 42));
        return Case(GroupBoxOption, ANom, ACaption, QRect(10, 18, 480, 18));
    }

    // The contents' group, named ANom and captioned ACaption, under the layout's (its boxes in one
    // row, 18 high, from 10 pixels down).
    TSXSkinGroupBox* ConstruireGroupeContenu(const char* ANom, const QString& ACaption)
    {
        return Groupe(this, ANom, EntreBlancs(ACaption), QRect(0, 42, 500, 42));
    }

    // The contents' group AContenu under the layout's, at the top of the first page, the boxes
    // showing the flags.
    void PlacerGroupesOptions(QWidget* AContenu)
    {
        this->QRVCLImprimante1->AffectationOptions(AContenu, TAlign::alTop);
        this->QRVCLImprimante1->AffectationOptions(GroupBoxOption, TAlign::alTop);
        AfficherOptions();
    }

    // The boxes as the flags stand, without a click.
    void AfficherOptions()
    {
        for (const TCaseOption& c : FCases)
            CocherCaseSansClic(*c.Case, FParametres.*c.Option);
    }

    // None: the columns are the screen's.
    IPtr<TGestionnaireColonnes> CreerGestionnaire() override { return {}; }

    void ReglagesLus() override
    {
        if (TProprietes* reglages = this->OptionsFiche())
            for (const TCaseOption& c : FCases)
                FParametres.*c.Option = reglages->Get(c.Cle, c.Defaut);
        AfficherOptions();
    }

    void EcrireOptionsFiche(TProprietes& AReglages) override
    {
        for (const TCaseOption& c : FCases)
            AReglages.Affecter(c.Cle, TypeValeurProp::DepuisBoolean(FParametres.*c.Option));
    }

    bool LancerImpression(bool AApercu) override
    {
        // One document per resource needs each on pages of its own.
        const TOptionsForcees forcees({&(FParametres.*FParPage)}, this->Imprimable()->UnDocParRessource());
        return TBase::LancerImpression(AApercu);
    }

    // The options of the run; its number of lines a page is that of the run.
    TParametres FParametres;

private:
    struct TCaseOption
    {
        TSXSkinCheckBox* Case;
        bool TParametres::*Option;
        QString Cle;
        bool Defaut;
    };

    bool TParametres::*FParPage;
    std::vector<TCaseOption> FCases;
};

} // namespace orv
