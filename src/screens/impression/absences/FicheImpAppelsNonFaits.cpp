/*
 * Builds the print dialog for the calls not made and links its two boxes to the options of the
 * printed list. The constructor takes one table from the world, and that table then supplies the
 * row count, the wording of the caption and the rows to print. Settings flow from the options to
 * the boxes in ReglagesLus, and from the boxes back to the options in the click handlers. Before
 * printing, PreparerLignes hands over the ranks of the group lines along with the table itself.
 */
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
    : TFicheImpressionSansColonnesDe(AMonde, {QStringLiteral("FicheImpAppelsNonFaits"), KHauteurFicheAppels, KTailleFontMinAppels},
                                     AProprietaire)
{
    // The rows as the display shows them now.
    FTableAffichage = AMonde.CreerTable();
    // A missing table counts as no rows. Group lines are counted too: two teachers with one call
    // each make 4.
    const uint32_t lignes = FTableAffichage ? uint32_t(FTableAffichage->NombreArticlesVisibles()) : 0;
    TypeDecompteDonneesImp& decompte = DecompteModifiable();
    decompte.GetDecompteChoix(TD::impSelection).Initialiser(0);
    decompte.GetDecompteChoix(TD::impExtraction).Initialiser(lignes);
    decompte.GetDecompteChoix(TD::impTout).Initialiser(lignes);
    // Construction goes on after this, so the caption and the boxes exist even with nothing to
    // print.
    if (lignes == 0)
        SignalerAucuneDonnee();
    SetCaption(LoadResString(EcrImpAppelsNonFaits_RS_TitreFenetre) + TexteGroupement());
    Construire();
}

TFicheImpAppelsNonFaits::~TFicheImpAppelsNonFaits() = default;

// Dereferences the printable without a test, so it may be called only once that exists; the click
// handlers check first.
TOptionsAppelsNonFaits& TFicheImpAppelsNonFaits::OptionsAppels() const
{
    return Imprimable()->OptionsAppels();
}

QString TFicheImpAppelsNonFaits::TexteGroupement() const
{
    // Without a table the wording falls back to the teacher.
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
    CBListeParDiplome = CaseOption(GBContenu, "CBListeParDiplome",
                                   LoadResString(EcrImpAppelsNonFaits_RS_ListeParDiplome) + TexteGroupement(),
                                   QRect(10, 18, 300, 18), [this] { CBListeParDiplomeClick(); });
    CBParPage = CaseOption(GBContenu, "CBParPage", QStringLiteral("Une liste par page"), QRect(30, 40, 300, 18),
                           [this] { CBParPageClick(); });
    TerminerPanneau();
    QRVCLImprimante1->AffectationOptions(GBContenu, TAlign::alTop);
}

TImprimableAppelsNonFaits& TFicheImpAppelsNonFaits::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableAppelsNonFaits>();
}

QString TFicheImpAppelsNonFaits::TitrePage() const
{
    return LoadResString(EcrImpAppelsNonFaits_RS_TitrePage);
}

void TFicheImpAppelsNonFaits::ReglagesLus()
{
    const TOptionsAppelsNonFaits& o = OptionsAppels();
    MontrerOptions([&] {
        CBListeParDiplome->InitialiserChecked(o.FUneListeParRessource);
        // The saved value is shown even when the box is greyed, so it is there again once one list
        // per group is ticked.
        CBParPage->InitialiserChecked(o.AutoriserSautPageAnticipe);
        CBParPage->setEnabled(o.FUneListeParRessource);
    });
}

void TFicheImpAppelsNonFaits::CBListeParDiplomeClick()
{
    if (!Imprimable())
        return;
    OptionsAppels().FUneListeParRessource = CBListeParDiplome->Checked();
    // Only greys the page box: neither its tick nor AutoriserSautPageAnticipe changes.
    CBParPage->setEnabled(CBListeParDiplome->Checked());
}

void TFicheImpAppelsNonFaits::CBParPageClick()
{
    if (Imprimable())
        OptionsAppels().AutoriserSautPageAnticipe = CBParPage->Checked();
}

bool TFicheImpAppelsNonFaits::PreparerLignes()
{
    if (!FTableAffichage)
        return false;
    std::vector<int32_t> cumuls;
    // Ranks start at 1 and the last is included. With rows teacher, call, teacher, call, cumuls
    // becomes {1, 3}; the calls are left for the printable to find through the table.
    for (int32_t rang = 1; rang <= FTableAffichage->NombreArticlesVisibles(); ++rang) {
        TypeAffichageAppelsNonFaits ligne;
        if (FTableAffichage->GetElementDeRang(rang, ligne) && ligne.EstLigneCumul)
            cumuls.push_back(rang);
    }
    // The table is passed by reference and stays owned by the dialog.
    Imprimable()->Init(std::move(cumuls), *FTableAffichage);
    return true;
}

} // namespace orv
