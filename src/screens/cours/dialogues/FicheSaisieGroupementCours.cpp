/*
 * Asks for the name that groups the selected courses, typed in place or picked from the base's
 * existing groupings. SaisirNomGroupementCours proposes the grouping of the first selected course,
 * runs the form and decides whether the answer is worth acting on. Typing and picking both end in
 * NomSaisi, the single field that the panel displays and the routine reads. The base and the
 * selection dialog must be given through DefinirBase before the form runs, or the picker button
 * does nothing.
 */
#include "screens/cours/dialogues/internal/FicheSaisieGroupementCours.h"

#include "business/parcours/GardeCurseur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/skin/IGestionSkin.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/ChoixProprietesCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/dialogues/SaisiesCours.h"
#include "controls/formes/CreationFicheSkinnee.h"
#include "controls/boutons/PanelSaisieValeur.h"
#include "timetable/base/BaseXiOV.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsSaisieGroupementCours{75, 26};

constexpr int32_t KLargeurPanelGroupement = 100;
// A grouping name holds at most this many characters.
constexpr int32_t KLongueurNomGroupement = 8;

} // namespace

TFicheSaisieGroupementCours::TFicheSaisieGroupementCours(QWidget* AParent)
    : TFicheValidee(AParent, QStringLiteral("Grouper les cours sélectionnés"))
{
    SetCaption(Txt_(u"SupConstGrouper_les_cours_sélectionnés6"));

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    LabelAide = FairePossede<QLabel>(Txt_(u"EcrSaisieGroupementCoursLabelAideCaption"), Client()).release();
    LabelAide->setWordWrap(true);
    colonne->addWidget(LabelAide);
    auto* ligne = FairePossede<QHBoxLayout>().release();
    PanelSaisie = FairePossede<TPanelSaisieValeur>(Client()).release();
    PanelSaisie->setFixedWidth(KLargeurPanelGroupement);
    PanelSaisie->OnClick = [this] { PanelSaisieClick(); };
    BtnSelectionGroupementCours = FairePossede<TSXFlatBoutonImage>(Client()).release();
    BtnSelectionGroupementCours->setFixedSize(22, 22);
    // Without a skin manager, or without that picture in the skin, the button keeps no image but
    // still works.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            BtnSelectionGroupementCours->SetGraphic(*image);
    // The name being typed is taken before the list opens.
    BtnSelectionGroupementCours->OnMouseDown = [](QMouseEvent&) { (void)TerminerSaisieDynamique(false); };
    BtnSelectionGroupementCours->OnClick = [this] { BtnSelectionGroupementCoursClick(); };
    ligne->addWidget(PanelSaisie);
    ligne->addWidget(BtnSelectionGroupementCours);
    ligne->addStretch();
    colonne->addLayout(ligne);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnAnnuler->SetCancel(true);
    // An input still open in the panel is ended before the form closes, so that the editor is not
    // left running over a form being hidden.
    BtnAnnuler->OnClick = [this] {
        (void)TerminerSaisieDynamique(false);
        Fermer(false);
    };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->SetCaption(Txt_(u"SupConstValider"));
    // The same order as for Cancel: the open input ends first, then the form closes with a
    // positive answer.
    BtnValider->OnClick = [this] {
        (void)TerminerSaisieDynamique(false);
        Fermer(true);
    };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(KTailleBoutonsSaisieGroupementCours);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    colonne->addLayout(boutons);
}

void TFicheSaisieGroupementCours::AfficherNom()
{
    PanelSaisie->SetTexte(NomSaisi);
}

void TFicheSaisieGroupementCours::PanelSaisieClick()
{
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The editor gets a copy of the name, so an abandoned input changes neither NomSaisi nor the
    // panel.
    QString texte = NomSaisi;
    if (!SaisirTexte(PanelSaisie, PanelSaisie->ClientRectEdit(EnumTypeEdition::TE_CHAINE), KLongueurNomGroupement, true,
                     false, false, {}, touche, texte))
        return;
    // The name keeps at most its capacity.
    NomSaisi = TypeNomRegroupementCours(texte.left(KLongueurNomGroupement));
    AfficherNom();
    BtnValider->setFocus();
}

void TFicheSaisieGroupementCours::BtnSelectionGroupementCoursClick()
{
    if (!FBase || !FDialogue)
        return;
    // The grouping picker over this dialog's base, shown beside the name it fills.
    TXiRegroupementCours* table = FBase->XiRegroupementCours();
    // Both functions read the grouping table directly: one gives the numbers in name order, the
    // other the name of a number, empty when the table has no such article.
    const TCatalogueChoixCours catalogue{[table] { return table->FIndexParNom->NumerosArticles(); },
                                         [table](uint32_t ARegroupement) {
                                             TypeRegroupementCours r;
                                             return table->TryGet(ARegroupement, r) ? QString(r.Nom) : QString();
                                         }};
    uint32_t regroupement = 0;
    // The panel's rectangle in screen coordinates, since the picker is another window: a panel 100
    // wide whose corner is at (300, 200) on the screen gives a rectangle starting there, 100 wide.
    const QRect voisin(PanelSaisie->mapToGlobal(QPoint(0, 0)), PanelSaisie->size());
    if (!ChoisirRegroupementCoursDansFicheSelection(*FDialogue, regroupement, voisin, catalogue))
        return;
    TypeRegroupementCours r;
    // Number 0 is the picker's line for no grouping and gives an empty name, which means ungroup.
    // A number that the table no longer finds gives an empty name too.
    NomSaisi = regroupement != 0 && table->TryGet(regroupement, r) ? r.Nom : TypeNomRegroupementCours();
    AfficherNom();
    BtnValider->setFocus();
}

void TFicheSaisieGroupementCours::AvantAffichage()
{
    AfficherNom();
}

// The first activation posts a click on the panel, which opens the name editor. The flag is
// cleared beforehand, so coming back from the picker or another window does not open it again.
bool TFicheSaisieGroupementCours::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::WindowActivate && FEntree) {
        FEntree = false;
        PanelSaisie->PosterClic();
    }
    return TSXSkinFormArrondie::event(AEvent);
}

// Escape closes the form as a cancel and stops here; other keys go on to the skinned form.
void TFicheSaisieGroupementCours::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        Fermer(false);
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

bool SaisirNomGroupementCours(TBaseXiOV& ABase, TFicheSelection& ADialogue, const std::vector<uint32_t>& ASelection,
                              QString& ANom)
{
    const Possede<TFicheSaisieGroupementCours> fiche = CreerFicheSkinnee<TFicheSaisieGroupementCours>();
    fiche->DefinirBase(&ABase, &ADialogue);
    if (!ASelection.empty()) {
        // Covers the current course and the current grouping during the two lookups below; its
        // block ends before the dialog opens.
        TGardeCurseur garde{ABase.XiCours()->_Courant(), ABase.XiRegroupementCours()->_Courant()};
        TypeCours cours;
        TypeRegroupementCours regroupement;
        // A course with no grouping (number 0), or one whose grouping is not found, leaves the
        // proposed name empty.
        if (ABase.XiCours()->TryGet(ASelection.front(), cours) && cours.NumeroRegroupement != 0
            && ABase.XiRegroupementCours()->TryGet(cours.NumeroRegroupement, regroupement))
            fiche->NomSaisi = regroupement.Nom;
    }
    // Taken before the form runs, because typing and picking overwrite NomSaisi and the comparison
    // below needs the name first proposed.
    const QString initial = fiche->NomSaisi;
    // For a single course already in "LV2", validating "LV2" changes nothing and counts as no
    // answer. For two courses the same name is accepted, because only the first one's grouping was
    // looked up and the others may differ.
    if (fiche->Executer() && (QString(fiche->NomSaisi) != initial || ASelection.size() > 1)) {
        ANom = fiche->NomSaisi;
        return true;
    }
    // The caller's earlier text is erased here, so an empty name means ungroup only when the
    // result is true.
    ANom.clear();
    return false;
}

} // namespace orv
