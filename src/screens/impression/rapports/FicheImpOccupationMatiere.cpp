/*
 * Builds the print dialog for weekly hours by subject: the constructor counts the promotions and
 * lays out the two option boxes. Stored options reach the boxes in ReglagesLus, and each box
 * handler writes its tick straight back to the options of the printable. For a run, PreparerLignes
 * asks the world for the promotions of the current data choice and hands them to the printable
 * with the display period. The world and the printable's options are the state these steps share.
 */
#include "screens/impression/rapports/FicheImpOccupationMatiere.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SansEvenement.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "screens/impression/rapports/MondeImpressionOccupationMatiere.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int32_t KHauteurFicheOccupationMatiere = 500;

} // namespace

TFicheImpOccupationMatiere::TFicheImpOccupationMatiere(IMondeImpressionOccupationMatiere& AMonde, QWidget* AProprietaire)
    : TFicheImpRapportListe(AMonde,
                            {QStringLiteral("ImpOccupationMatiere"),
                             QStringLiteral("Impression des volumes horaires par matière et par semaine"),
                             QStringLiteral("Volume horaire par matière et par semaine"), KHauteurFicheOccupationMatiere},
                            AProprietaire),
      FMonde(AMonde)
{
    // The count comes first because the test below reads it: a total of 0 for impTout makes the
    // dialog report that there is nothing to print.
    DecompteModifiable() = FMonde.Decompte();
    if (Decompte().GetDecompteChoix(TD::impTout).Total() == 0)
        SignalerAucuneDonnee();
    GBContenu = Groupe(this, "GBContenu", EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu"))),
                       QRect(0, 0, Largeur - 30, 44));
    CBListeParDiplome = Case(GBContenu, "CBListeParDiplome",
                             TxtOuDefaut(u"EcrImpMatierePersoListeParDiplome", QStringLiteral("Une liste par promotion")),
                             QRect(10, 18, 240, 18));
    CBListeParDiplome->OnClick = [this](TSXCustomCBRB&) { CBListeParDiplomeClick(); };
    CBParPage = Case(GBContenu, "CBParPage", TxtOuDefaut(u"EcrImpOccupationMatiereParPage", QStringLiteral("Une liste par page")),
                     QRect(260, 18, 240, 18));
    CBParPage->OnClick = [this](TSXCustomCBRB&) { CBParPageClick(); };
    TerminerPanneau();
    QRVCLImprimante1->AffectationOptions(GBContenu, TAlign::alTop);
}

TFicheImpOccupationMatiere::~TFicheImpOccupationMatiere() = default;

TImprimableOccupationMatiere& TFicheImpOccupationMatiere::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableOccupationMatiere>(FMonde.Source());
}

bool TFicheImpOccupationMatiere::PreparerLignes()
{
    const std::vector<uint32_t> promotions = FMonde.PromotionsAImprimer(QRVCLImprimante1->ChoixDonnees());
    // False means there is nothing to run: either the current choice holds no promotion or the
    // printable does not exist yet.
    if (promotions.empty() || !Imprimable())
        return false;
    Imprimable()->Init(promotions, FMonde.DomaineAffichage());
    return true;
}

void TFicheImpOccupationMatiere::ReglagesLus()
{
    if (!Imprimable())
        return;
    const TOptionsOccupationMatiere& o = Imprimable()->OptionsOccupation();
    // The boxes are set through the helper without click, so the enabling done by
    // CBListeParDiplomeClick is repeated at the end of this method.
    CocherCaseSansClic(*CBListeParDiplome, o.FUneListeParDiplome);
    CocherCaseSansClic(*CBParPage, o.AutoriserSautPageAnticipe);
    CBParPage->setEnabled(CBListeParDiplome->Checked());
}

// Unticking this box greys CBParPage but leaves its tick and stored option alone, so ticking it
// again brings back the earlier page choice.
void TFicheImpOccupationMatiere::CBListeParDiplomeClick()
{
    CBParPage->setEnabled(CBListeParDiplome->Checked());
    if (Imprimable())
        Imprimable()->OptionsOccupation().FUneListeParDiplome = CBListeParDiplome->Checked();
}

void TFicheImpOccupationMatiere::CBParPageClick()
{
    if (Imprimable())
        Imprimable()->OptionsOccupation().AutoriserSautPageAnticipe = CBParPage->Checked();
}

} // namespace orv
