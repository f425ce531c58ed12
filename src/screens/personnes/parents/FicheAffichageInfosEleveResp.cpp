/*
 * Shows in two columns the parents of the selected student or, for any selection other than one
 * student, the number of parents per column with check boxes that act on them as a group. A
 * refresh asks the world for the rights and the selection, fills the columns, then sizes them and
 * places the buttons, in that order, since the layout reads what the filling made visible. Entry
 * and deletion end in a new refresh, so the tab shows what is stored. OnActualise is up during a
 * refresh so that states set by code are not taken for clicks.
 */
#include "screens/personnes/parents/FicheAffichageInfosEleveResp.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinScrollBox.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/parents/HandleMultiSelection.h"
#include "screens/personnes/parents/MondeParents.h"
#include "screens/personnes/parents/SXSkinVisualisationResponsable.h"
#include "screens/personnes/parents/TextesParents.h"
#include "timetable/tables/RelationEleveResponsable.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace orv {

using namespace parents;

namespace {

// The tab's layout.
struct TypeDispositionOngletParents
{
    TLargeursParClasse LargeursParClasse = {540, 640, 700, 700, 700, 700, 700};
    int HauteurTitre = 20;
    int TailleBouton = 20;
    int LargeurInfoMin = 259;
    int HauteurLigne = 20;
    int EcartColonnes = 4;
};

const TypeDispositionOngletParents KDispositionOngletParents;

// Column 0 is level 1 and column 1 is level 2. Callers reach the other parent with 1 - k: from
// column 0, NiveauDeColonne(1) is 2.
uint32_t NiveauDeColonne(int AColonne)
{
    return AColonne == 0 ? 1 : 2;
}

} // namespace

TFicheAffichageInfosEleveResp::TFicheAffichageInfosEleveResp(QWidget* AProprietaire, IMondeParents& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KDispositionOngletParents.LargeursParClasse, false), FMonde(AMonde),
      FHandleMultiSel(FairePossede<THandleMultiSelection>(AMonde))
{
    const TypeDispositionOngletParents& d = KDispositionOngletParents;
    OnActualise = true;
    ScrollBoxEleveResp = ControleNomme<TSXbsSkinScrollBox>(this, "ScrollBoxEleveResp");
    ScrollBoxEleveResp->setFrameShape(QFrame::NoFrame);
    ScrollBoxEleveResp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PanelEleveResp = ControleNomme<QWidget>(nullptr, "PanelEleveResp");
    ScrollBoxEleveResp->setWidget(PanelEleveResp);
    for (int k = 0; k < 2; ++k) {
        TypeColonneResp& c = Colonnes[k];
        const QString suffixe = QString::number(k + 1);
        auto nommer = [&suffixe](QWidget* w, const char* ANom) { w->setObjectName(QLatin1String(ANom) + suffixe); };
        c.OzMPanelResp = ControleNomme<QWidget>(PanelEleveResp, "OzMPanelResp");
        nommer(c.OzMPanelResp, "OzMPanelResp");
        c.PanelTitre = ControleNomme<QWidget>(c.OzMPanelResp, "PanelTitre");
        nommer(c.PanelTitre, "PanelTitre");
        c.TitreResp = CreerLabelIdentite(c.PanelTitre, "TitreResp");
        nommer(c.TitreResp, "TitreResp");
        QFont gras = c.TitreResp->font();
        gras.setBold(true);
        c.TitreResp->setFont(gras);
        auto bouton = [&](const char* ANom, const QString& AImage, const QString& AHint) {
            TSXFlatBoutonImage* b = ControleNomme<TSXFlatBoutonImage>(c.PanelTitre, ANom);
            nommer(b, ANom);
            b->AffecterGlyphDepuisRessourcePng(AImage);
            b->setToolTip(AHint);
            return b;
        };
        c.BtnEffacerResponsable = bouton("BtnEffacerResponsable", QStringLiteral("Corbeille"), MsgSupprimerParent());
        c.BtnEffacerResponsable->OnClick = [this, k] { BtnEffacerResponsableClic(k); };
        c.BtnSaisirResponsable = bouton("BtnSaisirResponsable", QStringLiteral("crayon"), MsgAjouterParent());
        c.BtnSaisirResponsable->OnClick = [this, k] { BtnSaisirResponsableClic(k); };
        c.BtnSaisir2eConjoint =
            bouton("BtnSaisir2eConjoint", QStringLiteral("Duplication"), MsgAjouterMemeNom(NiveauDeColonne(1 - k)));
        c.BtnSaisir2eConjoint->OnClick = [this, k] { BtnSaisir2eConjointClic(k); };
        c.PanelInfoResp = ControleNomme<QWidget>(c.OzMPanelResp, "PanelInfoResp");
        nommer(c.PanelInfoResp, "PanelInfoResp");
        c.PanelInfoResp->setMinimumSize(d.LargeurInfoMin, d.HauteurLigne);
        c.LabelPasDeResp = CreerLabelIdentite(c.PanelInfoResp, "LabelPasDeResp");
        nommer(c.LabelPasDeResp, "LabelPasDeResp");
        c.LabelPasDeResp->setText(MsgPasDeParent());
        c.LabelPasDeResp->installEventFilter(this);
        // release() leaves the frame to its Qt parent, PanelInfoResp, which deletes it; otherwise
        // it would be destroyed at the end of this statement.
        c.FrameResp = FairePossede<TSXSkinVisualisationResponsable>(c.PanelInfoResp, AMonde, false).release();
        nommer(c.FrameResp, "FrameResp");
        if (k == 1)
            c.FrameResp->SetHintEdition(MsgModifierParent());
        c.PanelMultiResp = ControleNomme<QWidget>(c.PanelInfoResp, "PanelMultiResp");
        nommer(c.PanelMultiResp, "PanelMultiResp");
        c.CheckBoxMultiRespSMS = ControleNomme<TSXSkinCheckBox>(c.PanelMultiResp, "CheckBoxMultiRespSMS");
        nommer(c.CheckBoxMultiRespSMS, "CheckBoxMultiRespSMS");
        c.CheckBoxMultiRespSMS->SetCaption(MsgAcceptentSMSParents());
        c.CheckBoxMultiRespSMS->setGeometry(0, 0, d.LargeurInfoMin, d.HauteurLigne);
        // The two handlers number the boxes 0 to 3: k for the SMS, k + 2 for the letters.
        // CheckBoxMultiRespMouseUp takes the number apart again.
        c.CheckBoxMultiRespSMS->OnClick = [this, k](TSXCustomCBRB&) {
            if (!OnActualise)
                CheckBoxMultiRespMouseUp(k);
        };
        c.CheckBoxMultiRespDestinataire =
            ControleNomme<TSXSkinCheckBox>(c.PanelMultiResp, "CheckBoxMultiRespDestinataire");
        nommer(c.CheckBoxMultiRespDestinataire, "CheckBoxMultiRespDestinataire");
        c.CheckBoxMultiRespDestinataire->SetCaption(MsgDestinatairesCourriers());
        c.CheckBoxMultiRespDestinataire->setGeometry(0, d.HauteurLigne + 2, d.LargeurInfoMin, d.HauteurLigne);
        c.CheckBoxMultiRespDestinataire->OnClick = [this, k](TSXCustomCBRB&) {
            if (!OnActualise)
                CheckBoxMultiRespMouseUp(k + 2);
        };
        c.PanelMultiResp->setFixedHeight(2 * d.HauteurLigne + 2);
        c.PanelMultiResp->hide();
        c.FrameResp->hide();
        c.PanelInfoResp->hide();
    }
    // Lowered before the refresh, which puts back the value it found: left up, it would silence
    // the check boxes for good.
    OnActualise = false;
    ActualiserAffichageInfosEleveResp(false);
}

TFicheAffichageInfosEleveResp::~TFicheAffichageInfosEleveResp() = default;

bool TFicheAffichageInfosEleveResp::Modification() const
{
    return FMonde.Acces() == TypeAcces::Modification;
}

void TFicheAffichageInfosEleveResp::ActualiserCadre(bool AActualiserListeSecondaire)
{
    ActualiserAffichageInfosEleveResp(AActualiserListeSecondaire);
}

// A double click on the label shown in place of a parent does what the add button does, for one
// student only. The called handler tests the rights, so without them the double click is consumed
// and nothing opens. Other events go on to the base class.
bool TFicheAffichageInfosEleveResp::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonDblClick && !FMultiSelection)
        for (int k = 0; k < 2; ++k)
            if (AObjet == Colonnes[k].LabelPasDeResp) {
                BtnSaisirResponsableClic(k);
                return true;
            }
    return TCadreLargeurParClasse::eventFilter(AObjet, AEvenement);
}

void TFicheAffichageInfosEleveResp::ActualiserAffichageInfosEleveResp(bool)
{
    // The old value is put back rather than false, so that a refresh started while the flag is
    // already up does not lower it too soon.
    const bool ancien = std::exchange(OnActualise, true);
    setEnabled(FMonde.Acces() != TypeAcces::Consultation);
    FSelection = FMonde.ElevesSelectionnes();
    // An empty selection also takes the group path, so front() below is reached only with exactly
    // one student.
    FMultiSelection = FSelection.size() != 1;
    if (FMultiSelection)
        AfficherPlusieursEleves();
    else
        AfficherUnEleve(FSelection.front());
    for (TypeColonneResp& c : Colonnes)
        c.PanelInfoResp->show();
    OnActualise = ancien;
    RetaillerScrollBox();
}

// Finds the ties of levels 1 and 2 first, then fills the columns, since each column also needs the
// other's tie. Both start from 0, or the ties of the student shown before would remain. A tie that
// cannot be read or has another level is passed over; if two had the same level, the last one read
// would be kept.
void TFicheAffichageInfosEleveResp::AfficherUnEleve(uint32_t AEleve)
{
    FRelEleveResponsable1 = 0;
    FRelEleveResponsable2 = 0;
    for (const uint32_t n : FMonde.RelationsEleve(AEleve)) {
        TypeRelationEleveResponsable r;
        if (!FMonde.LireRelation(n, r))
            continue;
        if (r.Niveau == 1)
            FRelEleveResponsable1 = n;
        else if (r.Niveau == 2)
            FRelEleveResponsable2 = n;
    }
    for (int k = 0; k < 2; ++k) {
        TypeColonneResp& c = Colonnes[k];
        const uint32_t relation = RelEleveResponsable(k);
        const uint32_t autre = RelEleveResponsable(1 - k);
        c.TitreResp->setText(MsgParent(NiveauDeColonne(k)));
        c.PanelMultiResp->hide();
        c.LabelPasDeResp->setVisible(relation == 0);
        c.LabelPasDeResp->setToolTip(relation == 0 ? MsgDoubleCliquezAjouter() : QString());
        if (relation != 0)
            c.FrameResp->RafraichirAffichage(AEleve, relation, autre, NiveauDeColonne(k));
        else
            c.FrameResp->hide();
    }
}

// ActualiserSelection comes first, so that the counts read after it are those of the new
// selection. The two ties are reset to 0 since they belong to a single student.
void TFicheAffichageInfosEleveResp::AfficherPlusieursEleves()
{
    const TCBFlagsSet etats = FHandleMultiSel->ActualiserSelection(FSelection);
    const TCheckBoxState sms[2] = {etats.MultiSMS1, etats.MultiSMS2};
    const TCheckBoxState dest[2] = {etats.MultiDest1, etats.MultiDest2};
    const int nombres[2] = {FHandleMultiSel->NbResp1(), FHandleMultiSel->NbResp2()};
    FRelEleveResponsable1 = 0;
    FRelEleveResponsable2 = 0;
    for (int k = 0; k < 2; ++k) {
        TypeColonneResp& c = Colonnes[k];
        // The grey state is allowed before it is set, and only when it is the state to show;
        // otherwise a click moves between checked and unchecked alone.
        c.CheckBoxMultiRespSMS->SetAllowGrayed(sms[k] == TCheckBoxState::cbGrayed);
        c.CheckBoxMultiRespSMS->SetState(sms[k]);
        c.CheckBoxMultiRespDestinataire->SetAllowGrayed(dest[k] == TCheckBoxState::cbGrayed);
        c.CheckBoxMultiRespDestinataire->SetState(dest[k]);
        c.FrameResp->hide();
        c.LabelPasDeResp->setVisible(nombres[k] == 0);
        c.LabelPasDeResp->setToolTip(QString());
        c.PanelMultiResp->setVisible(nombres[k] > 0);
        c.TitreResp->setText(MsgParentConcernes(NiveauDeColonne(k), nombres[k]));
    }
}

// Sets the buttons from the right edge and gives the title what is left. It needs the widths set
// by RetaillerScrollBox, which calls it last. Without the right to modify there are no buttons and
// the title takes the full width.
void TFicheAffichageInfosEleveResp::PlacerBoutons()
{
    const TypeDispositionOngletParents& d = KDispositionOngletParents;
    const bool modification = Modification();
    for (int k = 0; k < 2; ++k) {
        TypeColonneResp& c = Colonnes[k];
        const int largeur = c.PanelTitre->width();
        const bool avecParent = FMultiSelection ? (k == 0 ? FHandleMultiSel->NbResp1() : FHandleMultiSel->NbResp2()) > 0
                                                : RelEleveResponsable(k) != 0;
        int gauche = largeur;
        if (!modification) {
            c.BtnEffacerResponsable->hide();
            c.BtnSaisirResponsable->hide();
            c.BtnSaisir2eConjoint->hide();
        } else if (FMultiSelection) {
            c.BtnSaisirResponsable->hide();
            c.BtnSaisir2eConjoint->hide();
            c.BtnEffacerResponsable->setVisible(avecParent);
            c.BtnEffacerResponsable->setGeometry(largeur - d.TailleBouton - 1, 0, d.TailleBouton, d.HauteurTitre);
            if (avecParent)
                gauche = c.BtnEffacerResponsable->x() - 1;
        } else {
            c.BtnSaisirResponsable->show();
            c.BtnSaisirResponsable->setGeometry(largeur - 21, 0, d.TailleBouton, d.HauteurTitre);
            c.BtnSaisirResponsable->setToolTip(avecParent ? MsgModifierParent() : MsgAjouterParent());
            c.BtnEffacerResponsable->setVisible(avecParent);
            c.BtnSaisir2eConjoint->setVisible(!avecParent && RelEleveResponsable(1 - k) != 0);
            // Delete and copy share this second place, 42 from the right edge. They are never
            // shown together: one needs a parent in the column, the other needs none.
            c.BtnEffacerResponsable->setGeometry(largeur - 42, 0, d.TailleBouton, d.HauteurTitre);
            c.BtnSaisir2eConjoint->setGeometry(largeur - 42, 0, d.TailleBouton, d.HauteurTitre);
            // isVisibleTo is used because isVisible would be false while the tab itself is not
            // shown. For a title panel of 259, gauche is 217 when the second place is taken and
            // 238 when it is free.
            gauche = (avecParent || c.BtnSaisir2eConjoint->isVisibleTo(c.PanelTitre)) ? largeur - 42 : largeur - 21;
            if (k == 0 && avecParent)
                --gauche;
        }
        c.TitreResp->setGeometry(0, 0, modification ? std::max(0, gauche - 2) : FLargeurTitreResponsable,
                                 d.HauteurTitre);
    }
}

// Stacks what is visible in each column and sizes the panel that scrolls. For a visible width of
// 640, each column gets (640 - 8) / 2 = 316 and the second starts at 320, which leaves 4 at the
// right. Below 526, that is 2 * 259 + 8, the panel stays at 526 so that each column keeps its
// minimum of 259.
void TFicheAffichageInfosEleveResp::RetaillerScrollBox()
{
    const TypeDispositionOngletParents& d = KDispositionOngletParents;
    ScrollBoxEleveResp->setGeometry(0, 0, width(), height());
    // The scroll box's own width: its viewport follows only once the box has laid itself out.
    const QScrollBar* barre = ScrollBoxEleveResp->verticalScrollBar();
    const int visible = width() - (barre->isVisibleTo(ScrollBoxEleveResp) ? barre->sizeHint().width() : 0);
    const int largeurPanneau = std::max(visible, 2 * d.LargeurInfoMin + 8);
    FLargeurTitreResponsable = (largeurPanneau - 8) / 2;
    int hauteurMax = 0;
    for (int k = 0; k < 2; ++k) {
        TypeColonneResp& c = Colonnes[k];
        const int gauche = k == 0 ? 0 : FLargeurTitreResponsable + d.EcartColonnes;
        c.PanelTitre->setGeometry(0, 0, FLargeurTitreResponsable, d.HauteurTitre);
        int hauteurInfo = 0;
        // Asked relative to PanelInfoResp: the answer holds even while the tab is hidden, when
        // isVisible would give false and the column would shrink to one row.
        if (c.LabelPasDeResp->isVisibleTo(c.PanelInfoResp)) {
            c.LabelPasDeResp->setGeometry(0, 0, FLargeurTitreResponsable, d.HauteurLigne);
            hauteurInfo = d.HauteurLigne + 6;
        }
        if (c.FrameResp->isVisibleTo(c.PanelInfoResp)) {
            c.FrameResp->setGeometry(0, hauteurInfo, FLargeurTitreResponsable, c.FrameResp->height());
            hauteurInfo += c.FrameResp->height();
        }
        if (c.PanelMultiResp->isVisibleTo(c.PanelInfoResp)) {
            c.PanelMultiResp->setGeometry(0, hauteurInfo, FLargeurTitreResponsable, c.PanelMultiResp->height());
            hauteurInfo += c.PanelMultiResp->height();
        }
        // The label alone gives 20 + 6 = 26 and the group's check boxes 42; a column with nothing
        // visible still gets one row.
        hauteurInfo = std::max(hauteurInfo, d.HauteurLigne);
        c.PanelInfoResp->setGeometry(0, d.HauteurTitre, FLargeurTitreResponsable, hauteurInfo);
        c.OzMPanelResp->setGeometry(gauche, 0, FLargeurTitreResponsable, d.HauteurTitre + hauteurInfo);
        hauteurMax = std::max(hauteurMax, d.HauteurTitre + hauteurInfo);
    }
    PanelEleveResp->setFixedSize(largeurPanneau, hauteurMax);
    PlacerBoutons();
}

void TFicheAffichageInfosEleveResp::Signaler(const QString& ATexte, const QString& ARaison)
{
    FMonde.Message(ARaison.isEmpty() ? ATexte : ATexte + u'\n' + ARaison, MsgParent(1));
}

// The rights are tested here because the double click on the label arrives without any test of
// them. A tie of 0 asks for a new parent, another number edits that tie. The refresh follows
// whatever the outcome of the entry.
void TFicheAffichageInfosEleveResp::BtnSaisirResponsableClic(int AColonne)
{
    if (FMultiSelection || FSelection.size() != 1 || !Modification())
        return;
    FMonde.SaisirResponsable({FSelection.front(), RelEleveResponsable(AColonne), RelEleveResponsable(1 - AColonne),
                              NiveauDeColonne(AColonne), false});
    ActualiserAffichageInfosEleveResp(false);
}

// The same request with the copy asked for. Its button shows only when this column is empty and
// the other is not, so the tie passed is 0.
void TFicheAffichageInfosEleveResp::BtnSaisir2eConjointClic(int AColonne)
{
    if (FMultiSelection || FSelection.size() != 1 || !Modification())
        return;
    FMonde.SaisirResponsable({FSelection.front(), RelEleveResponsable(AColonne), RelEleveResponsable(1 - AColonne),
                              NiveauDeColonne(AColonne), true});
    ActualiserAffichageInfosEleveResp(false);
}

// Nothing is deleted without a confirmation, which for a group is given the number of parents. One
// student's tie is removed through the world, a group's ties of that level through the handler.
void TFicheAffichageInfosEleveResp::BtnEffacerResponsableClic(int AColonne)
{
    if (!Modification())
        return;
    TStatut supprime;
    if (!FMultiSelection) {
        const uint32_t relation = RelEleveResponsable(AColonne);
        if (relation == 0 || !FMonde.Confirmer(MsgConfirmerSuppressionParent()))
            return;
        supprime = FMonde.SupprimerRelation(relation);
    } else {
        const int nombre = AColonne == 0 ? FHandleMultiSel->NbResp1() : FHandleMultiSel->NbResp2();
        if (!FMonde.Confirmer(MsgConfirmerSuppressionParents(nombre)))
            return;
        supprime = FHandleMultiSel->DetacherResponsables(NiveauDeColonne(AColonne));
    }
    // Refreshed before the message, so that the tab already shows what is stored while the user
    // reads the refusal.
    ActualiserAffichageInfosEleveResp(false);
    if (!supprime)
        Signaler(MsgRefusSuppression(), RaisonDonnee(supprime));
}

// ATag % 2 is the column and ATag < 2 tells the SMS box from the letters box: 3 is the second
// column's letters box, 0 the first column's SMS box. A true answer from TerminerSaisieDynamique
// drops the click.
void TFicheAffichageInfosEleveResp::CheckBoxMultiRespMouseUp(int ATag)
{
    if (ATag < 0 || ATag > 3 || !Modification() || FMonde.TerminerSaisieDynamique())
        return;
    const TypeColonneResp& c = Colonnes[ATag % 2];
    TSXSkinCheckBox* boite = ATag < 2 ? c.CheckBoxMultiRespSMS : c.CheckBoxMultiRespDestinataire;
    // The lists are kept until the next refresh: further clicks work on the same parents.
    if (const TStatut s = FHandleMultiSel->Appliquer(ATag, boite->State()); !s) {
        Signaler(ATag < 2 ? MsgRefusSMS() : MsgRefusCourriers(), RaisonDonnee(s));
        // The click had already changed the box; the refresh sets it again from what is stored.
        ActualiserAffichageInfosEleveResp(false);
    }
}

} // namespace orv
