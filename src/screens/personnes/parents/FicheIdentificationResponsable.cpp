/*
 * Asks which stored parent, if any, a typed identity stands for, and answers with that parent's
 * number or 0. The constructor does the work in order: it makes the controls, has the world search
 * the candidates, builds one box for each, lays everything out and ticks the "new parent" choice.
 * Clicks on the radio buttons go through Cocher, which keeps the number chosen and the ticks in
 * step. The two closing buttons only set FValide and hide the dialog; Executer then turns that
 * flag and the number into the result.
 */
#include "screens/personnes/parents/FicheIdentificationResponsable.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinScrollBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/parents/BoiteInfosResponsable.h"
#include "screens/personnes/parents/MondeParents.h"
#include "screens/personnes/parents/TextesParents.h"

#include <QLabel>
#include <QScrollBar>

namespace orv {

using namespace parents;

namespace {

// The dialog's layout.
struct TypeDispositionIdentification
{
    int Largeur = 414;
    int HauteurHaut = 30;
    int HauteurBas = 34;
    int Marge = 5;
    int LargeurBouton = 90;
    int HauteurBouton = 21;
    // Three boxes of the tallest kind fit; more scroll.
    int BoitesSansDefilement = 3;
};

const TypeDispositionIdentification KDispositionIdentification;

} // namespace

TFicheIdentificationResponsable::TFicheIdentificationResponsable(IMondeParents& AMonde, const TypeResponsable& ATape,
                                                                 uint32_t AAutre, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("TFICHEIDENTIFICATIONRESPONSABLE")), FMonde(AMonde),
      FResponsable(ATape), FNumeroAutreResponsable(AAutre)
{
    SetFermer(true);
    SetAide(false);
    SetConfiguration(false);
    SetCaption(MsgIdentificationParent());
    OnBoutonFermerTitreClick = [this] { BtnAnnulerClick(); };
    PanelHaut = CreerLabelIdentite(Client(), "PanelHaut");
    PanelHaut->setText(MsgCochezParent());
    ScrollBoxInfos = ControleNomme<TSXbsSkinScrollBox>(Client(), "ScrollBoxInfos");
    ScrollBoxInfos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBoxInfos->setFrameShape(QFrame::NoFrame);
    FContenu = ControleNomme<QWidget>(nullptr, "ContenuInfos");
    ScrollBoxInfos->setWidget(FContenu);
    // The content keeps the fixed size Disposer gives it, so it can be taller than the scroll box
    // and scroll.
    ScrollBoxInfos->setWidgetResizable(false);
    RdNouveauResponsable = ControleNomme<TSXSkinRadioButton>(Client(), "RdNouveauResponsable");
    RdNouveauResponsable->SetCaption(MsgNouveauParent());
    RdNouveauResponsable->OnClick = [this](TSXCustomCBRB&) {
        if (!FCochage)
            Cocher(0);
    };
    BtnValider = CreerBoutonValiderIdentite(Client(), "BtnValider", [this] { BtnValiderClick(); });
    BtnAnnuler = CreerBoutonAnnulerIdentite(Client(), "BtnAnnuler", [this] { BtnAnnulerClick(); });
    // The search comes after the controls are made, because CreerBoites ends in Disposer, which
    // places both buttons and the radio button.
    FTableResponsables = FMonde.CandidatsResponsables(FResponsable, FNumeroAutreResponsable);
    CreerBoites();
    Cocher(0);
}

TFicheIdentificationResponsable::~TFicheIdentificationResponsable() = default;

void TFicheIdentificationResponsable::CreerBoites()
{
    int n = 0;
    for (const uint32_t r : FTableResponsables) {
        auto* boite = FairePossede<TBoiteInfosResponsable>(FContenu, FMonde, r, ++n).release();
        // r is captured by value, so each box keeps its own parent number after the loop ends.
        boite->RadioBouton->OnClick = [this, r](TSXCustomCBRB&) {
            if (!FCochage)
                Cocher(r);
        };
        ListeBoitesInfos.push_back(boite);
    }
    Disposer();
}

bool TFicheIdentificationResponsable::AvecBarreVerticale() const
{
    return int(ListeBoitesInfos.size()) > KDispositionIdentification.BoitesSansDefilement;
}

// The width left to the boxes is settled first, then their heights are added up, and the controls
// below follow from the visible height. With two boxes the scroll box is exactly as tall as their
// sum; with five it is three times HauteurMax.
void TFicheIdentificationResponsable::Disposer()
{
    const TypeDispositionIdentification& d = KDispositionIdentification;
    const bool barre = AvecBarreVerticale();
    ScrollBoxInfos->setVerticalScrollBarPolicy(barre ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int largeur = d.Largeur - (barre ? ScrollBoxInfos->verticalScrollBar()->sizeHint().width() : 0);
    int y = 0;
    for (TBoiteInfosResponsable* b : ListeBoitesInfos) {
        y += b->Disposer(largeur, y);
        b->show();
    }
    FContenu->setFixedSize(largeur, y);
    const int visible = barre ? d.BoitesSansDefilement * TBoiteInfosResponsable::HauteurMax() : y;
    PanelHaut->setGeometry(d.Marge, 0, d.Largeur - 2 * d.Marge, d.HauteurHaut);
    ScrollBoxInfos->setGeometry(0, d.HauteurHaut, d.Largeur, visible);
    const int bas = d.HauteurHaut + visible;
    RdNouveauResponsable->setGeometry(d.Marge, bas + d.Marge, 150, d.HauteurBouton);
    // Counted from the right edge: 414 - 2 * (90 + 5) = 224 here and 414 - 90 - 5 = 319 for the
    // other button, which leaves 5 between them.
    BtnAnnuler->setGeometry(d.Largeur - 2 * (d.LargeurBouton + d.Marge), bas + d.Marge, d.LargeurBouton,
                            d.HauteurBouton);
    BtnValider->setGeometry(d.Largeur - d.LargeurBouton - d.Marge, bas + d.Marge, d.LargeurBouton, d.HauteurBouton);
    Client()->setFixedSize(d.Largeur, bas + d.HauteurBas);
}

// AResponsable is 0 or the number of a candidate; another number would be kept with nothing
// ticked. FCochage makes the click handlers return at once while the ticks are being set, so they
// cannot call back in here.
void TFicheIdentificationResponsable::Cocher(uint32_t AResponsable)
{
    FNumeroResponsable = AResponsable;
    FCochage = true;
    for (TBoiteInfosResponsable* b : ListeBoitesInfos)
        b->RadioBouton->SetChecked(b->Responsable() == FNumeroResponsable);
    RdNouveauResponsable->SetChecked(FNumeroResponsable == 0);
    FCochage = false;
}

void TFicheIdentificationResponsable::BtnValiderClick()
{
    FValide = true;
    hide();
}

void TFicheIdentificationResponsable::BtnAnnulerClick()
{
    FValide = false;
    hide();
}

uint32_t TFicheIdentificationResponsable::Executer()
{
    FValide = false;
    Afficher();
    // 0 covers both a cancelled dialog and a validated "new parent"; the caller cannot tell them
    // apart.
    return FValide ? FNumeroResponsable : 0;
}

uint32_t IdentifierResponsable(IMondeParents& AMonde, const TypeResponsable& ATape, uint32_t AAutre)
{
    TFicheIdentificationResponsable fiche(AMonde, ATape, AAutre);
    // The constructor has already run the search, so an empty list is known before anything is
    // shown.
    if (fiche.Candidats().empty())
        return 0;
    return fiche.Executer();
}

} // namespace orv
