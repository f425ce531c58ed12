/*
 * Builds the option controls of the course-start print dialog and keeps them in step with the
 * options held by the printable. The constructor hands over the data counts, installs the colour
 * picker and then builds the controls. After that, data goes both ways: AfficherCouleurs paints
 * the swatches and the page box from the options, and the click handlers write the displayed state
 * back. Each swatch carries its own colour as a property, so no field duplicates it. Until a
 * printable exists, the display and the handlers leave everything as it is.
 */
#include "screens/impression/coursderessource/FicheImpDebutCours.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/composants/SXbsSkinColorDialog.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/PastillesCouleur.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/coursderessource/GestionnaireColonnesDebutCours.h"
#include "screens/impression/coursderessource/ImprimableDebutCours.h"
#include "screens/impression/coursderessource/MondeImpDebutCours.h"

#include <QLabel>

namespace orv {

namespace {

// Key under which a swatch stores its colour. MontrerCouleurPastille and CouleurPastille must be
// given the same key, or CouleurPanneau would not read back what was shown.
const char* const KProprieteCouleur = "couleurDebutCours";

} // namespace

TFicheImpDebutCours::TFicheImpDebutCours(IMondeImpDebutCours& AMonde, QWidget* AProprietaire)
    : TFicheImpressionListeImprimable(AMonde,
                                    {QStringLiteral("FicheImpDebutCours"), QStringLiteral("Impression des débuts des cours"),
                                     TypeEnumereListe::ListeImpressionDebutCours, 1, false, 635},
                                    AProprietaire),
      FMonde(AMonde)
{
    // The counts are taken once, at construction, so the world must already know its resources.
    // The selection is passed as a total, the two other choices as their count objects.
    const TypeDecompteDonneesImp d = FMonde.Decompte();
    Decompter(d.GetDecompteChoix(TypeChoixDonneesImp::impSelection).Total(),
              d.GetDecompteChoix(TypeChoixDonneesImp::impExtraction), d.GetDecompteChoix(TypeChoixDonneesImp::impTout));
    // Works on the caller's colour in place: it opens the picker on the current value and leaves
    // that value untouched when the choice is cancelled.
    ChoisirCouleur = [](TColor& ACouleur) {
        TSXbsSkinColorDialog choix;
        choix.SetColor(int32_t(ACouleur));
        if (!choix.Execute(nullptr))
            return false;
        ACouleur = TColor(choix.Color());
        return true;
    };
    // Needs FMonde bound, since the caption of the page box depends on the genre.
    Construire();
}

TFicheImpDebutCours::~TFicheImpDebutCours() = default;

void TFicheImpDebutCours::Construire()
{
    GroupColorBox = Groupe(this, "GroupColorBox", EntreBlancs(TxtOuDefaut(u"SupConstCouleur1", QStringLiteral("Couleur"))),
                           QRect(0, 0, 515, 72));
    auto* presence = FairePossede<QLabel>(GroupColorBox).release(); // owned by the group
    presence->setObjectName(QStringLiteral("LabelCouleurPresence"));
    presence->setText(TxtOuDefaut(u"ecrImpDiplomeDomaineDePresenceSemaine", QStringLiteral("Semaines de présence")));
    presence->setGeometry(10, 20, 200, 18);
    auto* fond = FairePossede<QLabel>(GroupColorBox).release(); // owned by the group
    fond->setObjectName(QStringLiteral("LabelFondAlternee"));
    fond->setText(TxtOuDefaut(u"ecrImpDiplomeDomaineDePresenceFondAlterne", QStringLiteral("Fond alterné")));
    fond->setGeometry(10, 44, 200, 18);
    // Each swatch shares its row with a label, at y 20 or 44. The alternate one follows the
    // background one: 215 + 40 ends at 255, and a gap of 5 gives x = 260.
    pnlCouleurPresence = PastilleCouleur(GroupColorBox, "pnlCouleurPresence", QRect(215, 20, 40, 18));
    pnlCouleurFond = PastilleCouleur(GroupColorBox, "pnlCouleurFond", QRect(215, 44, 40, 18));
    pnlCouleurAlternee = PastilleCouleur(GroupColorBox, "pnlCouleurAlternee", QRect(260, 44, 40, 18));
    // The pointer is captured by value because the loop variable is gone by the time a swatch is
    // clicked.
    for (QWidget* p : {pnlCouleurPresence, pnlCouleurFond, pnlCouleurAlternee})
        SurClicPastille(p, [this, p] { ChoixCouleur(p); });
    BtnRetablirCouleur = Controle<TSXbsSkinButton>(GroupColorBox, "BtnRetablirCouleur", QRect(320, 30, 180, 22));
    BtnRetablirCouleur->SetCaption(TxtOuDefaut(u"ecrImpDiplomeDomaineDePresenceRetablirCouleursDefaut",
                                               QStringLiteral("Rétablir les couleurs par défaut")));
    BtnRetablirCouleur->OnClick = [this] { BtnRetablirCouleurClick(); };

    GroupBoxDisposition = Groupe(this, "GroupBoxDisposition",
                                 EntreBlancs(TxtOuDefaut(u"SupImpressionDisposition", QStringLiteral("Disposition"))),
                                 QRect(0, 0, 515, 44));
    // Read once for the caption, which does not follow a later change of genre. Any genre other
    // than teachers gets the promotion wording.
    const bool professeurs = FMonde.GenreListe() == TypeGenreListe::GL_Professeur;
    CheckBoxUneRessourceParPage =
        Case(GroupBoxDisposition, "CheckBoxUneRessourceParPage",
             professeurs ? TxtOuDefaut(u"EcrImpCoursDeRessourceUnProfesseurParPage", QStringLiteral("Un enseignant par page"))
                         : TxtOuDefaut(u"EcrImpCoursDeRessourceUnDiplomeParPage", QStringLiteral("Une promotion par page")),
             QRect(10, 18, 300, 18));
    // FAffichage is true while AfficherCouleurs sets the box, so a notification raised by that
    // update is not written back as a user's choice.
    CheckBoxUneRessourceParPage->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CheckBoxUneRessourceParPageClick();
    };
    QRVCLImprimante1->AffectationOptions(GroupColorBox, TAlign::alTop);
    QRVCLImprimante1->AffectationPremierePage(GroupBoxDisposition, TAlign::alTop);
}

TImprimableDebutCours& TFicheImpDebutCours::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableDebutCours>(FMonde.Source(), FMonde.Colonnes(), FMonde.CouleursParDefaut());
}

IPtr<TGestionnaireColonnes> TFicheImpDebutCours::CreerGestionnaire()
{
    return GestionnaireListe(FMonde.GenreListe());
}

QString TFicheImpDebutCours::TitrePage() const
{
    return QStringLiteral("Débuts des cours");
}

bool TFicheImpDebutCours::PreparerLignes()
{
    // Asks for the resources of the data choice current at this moment. An empty list is passed on
    // too, and the result is still true.
    Imprimable()->Init(FMonde.Ressources(QRVCLImprimante1->ChoixDonnees()));
    return true;
}

void TFicheImpDebutCours::ReglagesLus()
{
    AfficherCouleurs();
}

void TFicheImpDebutCours::AfficherCouleurs()
{
    // Without a printable there are no options to read, so the controls keep their state.
    if (!Imprimable())
        return;
    const TOptionsDebutCours& o = Imprimable()->OptionsDebutCours();
    MontrerCouleurPastille(*pnlCouleurPresence, KProprieteCouleur, o.FCouleurPresence);
    MontrerCouleurPastille(*pnlCouleurFond, KProprieteCouleur, o.FCouleurFond);
    MontrerCouleurPastille(*pnlCouleurAlternee, KProprieteCouleur, o.FCouleurAlternee);
    // The flag surrounds the box update alone and must come back down afterwards, or later clicks
    // on the box would be ignored.
    FAffichage = true;
    CheckBoxUneRessourceParPage->InitialiserChecked(o.FAvecSautDePage);
    FAffichage = false;
}

TColor TFicheImpDebutCours::CouleurPanneau(const QWidget& APanneau)
{
    return TColor(CouleurPastille(APanneau, KProprieteCouleur));
}

// Updates the clicked swatch first, then copies all three swatches into the options, so no mapping
// from panel to option field is needed. This relies on the swatches already matching the options:
// a stale one would overwrite its option even if another was clicked.
void TFicheImpDebutCours::ChoixCouleur(QWidget* APanneau)
{
    if (!Imprimable() || !APanneau)
        return;
    TColor couleur = CouleurPanneau(*APanneau);
    // An empty picker or a cancelled choice leaves the swatch alone, and the copy below then
    // writes back the colours already displayed.
    if (ChoisirCouleur && ChoisirCouleur(couleur))
        MontrerCouleurPastille(*APanneau, KProprieteCouleur, couleur);
    TOptionsDebutCours& o = Imprimable()->OptionsDebutCours();
    o.FCouleurPresence = CouleurPanneau(*pnlCouleurPresence);
    o.FCouleurFond = CouleurPanneau(*pnlCouleurFond);
    o.FCouleurAlternee = CouleurPanneau(*pnlCouleurAlternee);
}

void TFicheImpDebutCours::BtnRetablirCouleurClick()
{
    if (!Imprimable())
        return;
    // The options are reset before the repaint, since AfficherCouleurs reads them. The reverse
    // order would leave the old colours on screen.
    Imprimable()->OptionsDebutCours().RetablirCouleurs();
    AfficherCouleurs();
}

void TFicheImpDebutCours::CheckBoxUneRessourceParPageClick()
{
    if (Imprimable())
        Imprimable()->OptionsDebutCours().FAvecSautDePage = CheckBoxUneRessourceParPage->Checked();
}

} // namespace orv
