#pragma once
// TFicheImpElevesDeRessources: the base of the two dialogs, on the shell of the older list
// prints, that print the students of resources (promotions, groups): their world, their layout
// box (one list per resource under its name and head count, optionally one list per page, the
// second offered only with the first), the two layout options read from and saved with the
// report's settings under the dialog's keys, a run for a target making one document per resource
// with both forced on (the user's choice given back afterwards, also on failure), and the count
// of the world's promotions or groups, the page title, and the students of the resources chosen.
// A dialog adds its columns and its rows.
//
//   class TFicheImpGroupeEleve : public TFicheImpElevesDeRessources<TImprimableGroupeEleve, TGestionnaireColonnes>
//   TFicheImpGroupeEleve(...) : TFicheImpElevesDeRessources(AMonde, {"FicheImpGroupeEleve", 1, 598, 20, "CheckBoxUneListeParGroupe", ...}, AProprietaire)
//
// Threads: the user-interface thread only.

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "core/proprietes/Proprietes.h"
#include "screens/impression/ficheliste/FicheImpressionOldListe.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/MondeImpressionDiplomeEleve.h"
#include "screens/impression/listes/OptionsForcees.h"
#include "screens/impression/listes/ParametresFicheEleves.h"
#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

#include <QRect>
#include <QString>

#include <utility>

namespace orv {

// What tells one dialog from the other.
struct TDispositionFicheEleves
{
    // The dialog's object name and the sort levels of its columns panel.
    QString Nom;
    int32_t NombreTris = 1;
    // Its height with the row of the parts' detail, and that row's, which a base without parts
    // (TD and options) lacks.
    int32_t Hauteur = 0;
    int32_t HauteurDetail = 0;
    // The name of the box of one list per resource, and its caption with parts and without.
    const char* NomCaseUneListe = "";
    QString LibelleUneListeAvecParties;
    QString LibelleUneListe;
    // The settings' keys of the two options.
    QString CleUneListe;
    QString CleUneListeParPage;
};

template <class TImprimable, class TGestionnaire>
class TFicheImpElevesDeRessources
    : public TFicheImpressionOldListe<TImprimable, TTableImpressionDiplomeEleve, TGestionnaire>
{
    using TBase = TFicheImpressionOldListe<TImprimable, TTableImpressionDiplomeEleve, TGestionnaire>;

public:
    void CheckBoxUneListeParRessourceClick()
    {
        FUneListeParRessource = CheckBoxUneListeParRessource->Checked();
        AfficherOptions();
    }
    void CheckBoxUneListeParPageClick() { FUneListeParPage = CheckBoxUneListeParPage->Checked(); }

    bool UneListeParRessource() const { return FUneListeParRessource; }
    bool UneListeParPage() const { return FUneListeParPage; }

    TSXSkinGroupBox* GroupBoxDisposition = nullptr;
    TSXSkinCheckBox* CheckBoxUneListeParRessource = nullptr;
    TSXSkinCheckBox* CheckBoxUneListeParPage = nullptr;

protected:
    // The world outlives the dialog. The layout box is made here; the dialog places it among its
    // options (PlacerDisposition) and counts its resources (DecompterRessources) once its own
    // controls are made.
    TFicheImpElevesDeRessources(IMondeImpressionDiplomeEleve& AMonde, TDispositionFicheEleves ADisposition,
                                QWidget* AProprietaire)
        : TBase(AMonde, Description(AMonde, ADisposition), AProprietaire), FMonde(AMonde), FDisposition(std::move(ADisposition))
    {
        this->QRVCLImprimante1->SetUnDocParRessource(true);
        GroupBoxDisposition = Controle<TSXSkinGroupBox>(this, "GroupBoxDisposition", QRect(0, 0, 500, 62));
        CheckBoxUneListeParRessource = Controle<TSXSkinCheckBox>(GroupBoxDisposition, FDisposition.NomCaseUneListe,
                                                                            QRect(10, 18, 480, 18));
        CheckBoxUneListeParPage =
            Controle<TSXSkinCheckBox>(GroupBoxDisposition, "CheckBoxUneListeParPage", QRect(10, 38, 480, 18));
        GroupBoxDisposition->SetCaption(
            EntreBlancs(TxtOuDefaut(u"SupImpressionDisposition", QStringLiteral("Disposition"))));
        CheckBoxUneListeParRessource->SetCaption(AMonde.AvecComposantes() ? FDisposition.LibelleUneListeAvecParties
                                                                          : FDisposition.LibelleUneListe);
        CheckBoxUneListeParPage->SetCaption(TxtOuDefaut(u"SupImpressionUneListeParPage", QStringLiteral("Une liste par page")));
        CheckBoxUneListeParRessource->OnClick = [this](TSXCustomCBRB&) { CheckBoxUneListeParRessourceClick(); };
        CheckBoxUneListeParPage->OnClick = [this](TSXCustomCBRB&) { CheckBoxUneListeParPageClick(); };
    }

    // The layout box at the top of the first page of options, over those placed before it.
    void PlacerDisposition() { this->QRVCLImprimante1->AffectationOptions(GroupBoxDisposition, TAlign::alTop); }
    void DecompterRessources()
    {
        const TDecomptePromotionsImp decompte = FMonde.DecomptePromotions();
        this->Decompter(decompte.Selection, decompte.Extraction, decompte.Tout);
    }

    // The boxes as the options stand; a dialog with more options shows its own after these.
    virtual void AfficherOptions()
    {
        CocherCaseSansClic(*CheckBoxUneListeParRessource, FUneListeParRessource);
        CocherCaseSansClic(*CheckBoxUneListeParPage, FUneListeParPage);
        // One list per page means nothing for a list of all.
        CheckBoxUneListeParPage->setEnabled(FUneListeParRessource);
    }
    // A dialog's own options read from and written to the report's settings.
    virtual void LireOptions(const TProprietes&) {}
    virtual void EcrireOptions(TProprietes&) {}

    void ReglagesLus() override
    {
        if (TProprietes* reglages = this->OptionsFiche()) {
            FUneListeParRessource = reglages->Get(FDisposition.CleUneListe, true);
            FUneListeParPage = reglages->Get(FDisposition.CleUneListeParPage, true);
            LireOptions(*reglages);
        }
        AfficherOptions();
    }
    void EcrireOptionsFiche(TProprietes& AReglages) override
    {
        AReglages.Affecter(FDisposition.CleUneListe, TypeValeurProp::DepuisBoolean(FUneListeParRessource));
        AReglages.Affecter(FDisposition.CleUneListeParPage, TypeValeurProp::DepuisBoolean(FUneListeParPage));
        EcrireOptions(AReglages);
    }
    bool LancerImpression(bool AApercu) override
    {
        // One document per resource needs one list per resource, each on pages of its own; the
        // user's choice is given back whatever the run ends with.
        const TOptionsForcees forcees({&FUneListeParRessource, &FUneListeParPage}, this->Imprimable()->UnDocParRessource());
        this->RapportListe()->Options().NomDuJob =
            TxtOuDefaut(u"EcrImpDiplomeEleveListeEtudiants", QStringLiteral("Liste des élèves"));
        return TBase::LancerImpression(AApercu);
    }

    QString TitrePage() const override
    {
        return TxtOuDefaut(u"EcrImpDiplomeEleveListeEleves", QStringLiteral("Liste des élèves"));
    }

    // The students of the data choice's resources into ATable with AParametres, each resource's
    // document named by the world.
    void RemplirEleves(TTableImpressionDiplomeEleve& ATable, const TParametresImpressionDiplomeEleve& AParametres)
    {
        RemplirTableImpressionDiplomeEleve(ATable, FMonde.Etudiants(),
                                           FMonde.PromotionsDuChoix(this->QRVCLImprimante1->ChoixDonnees()), AParametres);
        this->Imprimable()->NommerDocument = [this](uint32_t ARessource) { return FMonde.NomDocument(ARessource); };
    }

    // The rows' parameters of the layout chosen.
    TParametresImpressionDiplomeEleve ParametresLignes()
    {
        return ParametresFicheEleves(FMonde, FUneListeParRessource, FUneListeParPage,
                                     this->Imprimable()->OptionsOldListe().NombreLignesParPage,
                                     [this](const QString& ANom) { return this->ColonneImprimee(ANom); });
    }

    IMondeImpressionDiplomeEleve& FMonde;
    bool FUneListeParRessource = true;
    bool FUneListeParPage = true;

private:
    static TDescriptionFicheListe Description(const IMondeImpressionDiplomeEleve& AMonde, const TDispositionFicheEleves& ADisposition)
    {
        return {ADisposition.Nom,
                TxtOuDefaut(u"EcrImpDiplomeEleveTitreFenetre", QStringLiteral("Impression des élèves des promotions")),
                TypeEnumereListe::ListeImpressionEleve,
                ADisposition.NombreTris,
                false,
                ADisposition.Hauteur - (AMonde.AvecComposantes() ? 0 : ADisposition.HauteurDetail)};
    }

    TDispositionFicheEleves FDisposition;
};

} // namespace orv
