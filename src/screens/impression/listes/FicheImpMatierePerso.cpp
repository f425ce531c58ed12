/*
 * Prints the personalised subjects of promotions, with check boxes that act directly on the
 * options held by the printable. The constructor counts the promotions and builds the panel and
 * its boxes. FaireImprimable creates the printable, ReglagesLus copies its options into the boxes,
 * and each click handler copies one box back. PreparerLignes then gives the printable the
 * promotions to print.
 */
#include "screens/impression/listes/FicheImpMatierePerso.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ImprimableMatierePerso.h"
#include "screens/impression/listes/MondeImpressionMatierePerso.h"
#include "screens/impression/listes/OptionsMatierePerso.h"

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int KHauteurFicheMatierePerso = 525;
constexpr int KTailleFontMinMatierePerso = 5;


} // namespace

TFicheImpMatierePerso::TFicheImpMatierePerso(IMondeImpressionMatierePerso& AMonde, QWidget* AProprietaire)
    : TFicheImpressionSansColonnesDe(static_cast<IMondeImpressionRapport&>(AMonde),
                                   {QStringLiteral("FicheImpMatierePerso"), KHauteurFicheMatierePerso,
                                    KTailleFontMinMatierePerso},
                                   AProprietaire),
      FMonde(AMonde)
{
    // Set before the test below, which reads the total back through Decompte(). A total of 0
    // signals no data, yet construction goes on, so the boxes exist in that case too.
    DecompteModifiable() = FMonde.DecomptePromotions();
    if (Decompte().GetDecompteChoix(TD::impTout).Total() == 0)
        SignalerAucuneDonnee();
    SetCaption(TxtOuDefaut(u"EcrImpMatierePersoTitreFenetre",
                           QStringLiteral("Impression des matières personnalisées par promotion")));
    Construire();
}

TFicheImpMatierePerso::~TFicheImpMatierePerso() = default;

// Dereferences the printable untested, so one must exist; the click handlers check Imprimable()
// first.
TOptionsMatierePerso& TFicheImpMatierePerso::OptionsMatierePerso() const
{
    return Imprimable()->OptionsMatierePerso();
}

void TFicheImpMatierePerso::Construire()
{
    QRVCLImprimante1->SetUnPDFParRessource(true);
    // The options tab holds the dialog's own boxes.
    QRVCLImprimante1->SetOptions_Affichage(true);

    GBContenu = Groupe(this, "GBContenu", EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu"))),
                       QRect(0, 0, Largeur - 30, 86));
    CBListeParDiplome =
        CaseOption(GBContenu, "CBListeParDiplome",
                   TxtOuDefaut(u"EcrImpMatierePersoListeParDiplome", QStringLiteral("Une liste par promotion")),
                   QRect(10, 18, 300, 18), [this] { CBListeParDiplomeClick(); });
    // Indented under the box above (30 against 10) because it depends on it.
    CBParPage = CaseOption(GBContenu, "CBParPage", TxtOuDefaut(u"EcrImpMatierePersoParPage", QStringLiteral("Une liste par page")),
                           QRect(30, 40, 300, 18), [this] { CBParPageClick(); });
    CBMatPerso = CaseOption(GBContenu, "CBMatPerso",
                            TxtOuDefaut(u"EcrImpMatierePersoUniquementPerso",
                                        QStringLiteral("Uniquement les matières personnalisées")),
                            QRect(10, 62, 300, 18), [this] { CBMatPersoClick(); });

    TerminerPanneau();
    QRVCLImprimante1->AffectationOptions(GBContenu, TAlign::alTop);
}

TImprimableMatierePerso& TFicheImpMatierePerso::FaireImprimable(TRapportListeOV& ARapport)
{
    auto& imprimable = ARapport.CreerImprimable<TImprimableMatierePerso>(FMonde.ContexteMatieresPerso());
    // This option has no box: its value comes from the world when the printable is created.
    imprimable.OptionsMatierePerso().FUniquementMatieresDesDiplomes = FMonde.UniquementMatieresDesDiplomes();
    return imprimable;
}

QString TFicheImpMatierePerso::TitrePage() const
{
    return TxtOuDefaut(u"EcrImpMatierePersoTitrePage", QStringLiteral("Matières personnalisées par promotion"));
}

bool TFicheImpMatierePerso::PreparerLignes()
{
    Imprimable()->Init(FMonde.PromotionsDuChoix(QRVCLImprimante1->ChoixDonnees()));
    // True even when the data choice yields no promotion.
    return true;
}

void TFicheImpMatierePerso::ReglagesLus()
{
    const TOptionsMatierePerso& o = OptionsMatierePerso();
    MontrerOptions([&] {
        CBListeParDiplome->InitialiserChecked(o.FUneListeParDiplome);
        CBParPage->InitialiserChecked(o.AutoriserSautPageAnticipe);
        // Follows the option above, not this box's own value: with one list per promotion off and
        // the page break on, the box shows ticked but disabled.
        CBParPage->setEnabled(o.FUneListeParDiplome);
        CBMatPerso->InitialiserChecked(o.FUniquementMatieresPerso);
    });
}

void TFicheImpMatierePerso::CBListeParDiplomeClick()
{
    // Without a printable there is no option to write to.
    if (!Imprimable())
        return;
    OptionsMatierePerso().FUneListeParDiplome = CBListeParDiplome->Checked();
    // Changes only whether the box can be used. AutoriserSautPageAnticipe keeps its value, so
    // unticking and reticking one list per promotion brings the earlier page choice back.
    CBParPage->setEnabled(CBListeParDiplome->Checked());
}

void TFicheImpMatierePerso::CBParPageClick()
{
    if (Imprimable())
        OptionsMatierePerso().AutoriserSautPageAnticipe = CBParPage->Checked();
}

void TFicheImpMatierePerso::CBMatPersoClick()
{
    // Separate from FUniquementMatieresDesDiplomes, which no click changes.
    if (Imprimable())
        OptionsMatierePerso().FUniquementMatieresPerso = CBMatPerso->Checked();
}

} // namespace orv
