#include "screens/impression/absences/FicheImpAppelsNonFaits.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/ImprimableAppelsNonFaits.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/MondeImpAppelsNonFaits.h"
#include "screens/impression/absences/OptionsAppelsNonFaits.h"

#include <vector>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int KHauteurFicheAppels = 525;
constexpr int KTailleFontMinAppels = 5;


} // namespace

TFicheImpAppelsNonFaits::TFicheImpAppelsNonFaits(IMondeImpAppelsNonFaits& AMonde, QWidget* AProprietaire)
    : TFicheImpressionSansColonnes(AMonde, {QStringLiteral("FicheImpAppelsNonFaits"), KHauteurFicheAppels, KTailleFontMinAppels},
                                   AProprietaire)
{
    // The rows as the display shows them now.
    FTableAffichage = AMonde.CreerTable();
    const uint32_t lignes = FTableAffichage ? uint32_t(FTableAffichage->NombreArticlesVisibles()) : 0;
    TypeDecompteDonneesImp& decompte = DecompteModifiable();
    decompte.GetDecompteChoix(TD::impSelection).Initialiser(0);
    decompte.GetDecompteChoix(TD::impExtraction).Initialiser(lignes);
    decompte.GetDecompteChoix(TD::impTout).Initialiser(lignes);
    if (lignes == 0)
        SignalerAucuneDonnee();
    SetCaption(LoadResString(EcrImpAppelsNonFaits_RS_TitreFenetre) + TexteGroupement());
    Construire();
}

TFicheImpAppelsNonFaits::~TFicheImpAppelsNonFaits()
{
    FImprimable = nullptr;
}

TOptionsAppelsNonFaits& TFicheImpAppelsNonFaits::OptionsAppels() const
{
    return FImprimable->OptionsAppels();
}

QString TFicheImpAppelsNonFaits::TexteGroupement() const
{
    const bool parJour = FTableAffichage && FTableAffichage->ColonCumul() == TypeColonCumulAppelsNonFaits::ccJour;
    return QLatin1Char(' ') +
           LoadResString(parJour ? EcrImpAppelsNonFaits_RS_Jour : EcrImpAppelsNonFaits_RS_Enseignant);
}

void TFicheImpAppelsNonFaits::Construire()
{
    QRVCLImprimante1->SetUnPDFParRessource(true);
    // The "Contenu" boxes stand on the options page, which the panel hides unless asked.
    QRVCLImprimante1->SetOptions_Affichage(true);
    GBContenu = Groupe(this, "GBContenu", EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu"))),
                       QRect(0, 0, Largeur - 30, 64));
    CBListeParDiplome = Case(GBContenu, "CBListeParDiplome",
                                   LoadResString(EcrImpAppelsNonFaits_RS_ListeParDiplome) + TexteGroupement(),
                                   QRect(10, 18, 300, 18));
    CBListeParDiplome->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBListeParDiplomeClick();
    };
    CBParPage = Case(GBContenu, "CBParPage", QStringLiteral("Une liste par page"), QRect(30, 40, 300, 18));
    CBParPage->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBParPageClick();
    };
    TerminerPanneau();
    QRVCLImprimante1->AffectationOptions(GBContenu, TAlign::alTop);
}

TImprimable& TFicheImpAppelsNonFaits::CreerImprimable(TRapportListeOV& ARapport)
{
    FImprimable = &ARapport.CreerImprimable<TImprimableAppelsNonFaits>();
    return *FImprimable;
}

QString TFicheImpAppelsNonFaits::TitrePage() const
{
    return LoadResString(EcrImpAppelsNonFaits_RS_TitrePage);
}

void TFicheImpAppelsNonFaits::ReglagesLus()
{
    const TOptionsAppelsNonFaits& o = OptionsAppels();
    FAffichage = true;
    CBListeParDiplome->InitialiserChecked(o.FUneListeParRessource);
    CBParPage->InitialiserChecked(o.AutoriserSautPageAnticipe);
    CBParPage->setEnabled(o.FUneListeParRessource);
    FAffichage = false;
}

void TFicheImpAppelsNonFaits::CBListeParDiplomeClick()
{
    if (!FImprimable)
        return;
    OptionsAppels().FUneListeParRessource = CBListeParDiplome->Checked();
    CBParPage->setEnabled(CBListeParDiplome->Checked());
}

void TFicheImpAppelsNonFaits::CBParPageClick()
{
    if (FImprimable)
        OptionsAppels().AutoriserSautPageAnticipe = CBParPage->Checked();
}

bool TFicheImpAppelsNonFaits::PreparerLignes()
{
    if (!FTableAffichage)
        return false;
    std::vector<int32_t> cumuls;
    for (int32_t rang = 1; rang <= FTableAffichage->NombreArticlesVisibles(); ++rang) {
        TypeAffichageAppelsNonFaits ligne;
        if (FTableAffichage->GetElementDeRang(rang, ligne) && ligne.EstLigneCumul)
            cumuls.push_back(rang);
    }
    FImprimable->Init(std::move(cumuls), *FTableAffichage);
    return true;
}

} // namespace orv
