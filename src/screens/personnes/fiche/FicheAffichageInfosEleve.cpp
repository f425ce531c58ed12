/*
 * Builds the student record screen and keeps it in step with the selection and the active tab. The
 * constructor makes the permanent controls, then OngletInfosEleveChange makes the frame of the
 * current tab and ActualiserCadre fills in the title. Each later tab change goes through the same
 * path: LibererCadres frees the old frame, a new one is made from the matching part of FMonde, and
 * Disposer places it. A mouse press on the tab bar first passes through eventFilter, which can
 * hold it back.
 */
#include "screens/personnes/fiche/FicheAffichageInfosEleve.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/fiche/MondeFicheEleve.h"
#include "screens/personnes/identite/CreationControles.h"
#include "screens/personnes/identite/FicheAffichageInfosEleveIdent.h"
#include "screens/personnes/scolarite/FicheAffichageInfosEleveScola.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QTabBar>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

constexpr TLargeursParClasse KLargeursFicheEleve = {400, 540, 650, 650, 650, 650, 650};
// Taken from the top of the frame for the title; PanelInfosEleve gets the rest, 476 pixels of a
// height of 500.
constexpr int KHauteurTitreFicheEleve = 24;
constexpr int KTaillePoliceTitreFicheEleve = 13;
constexpr int KRayonOngletsFicheEleve = 7;

QString MsgSelectionnezEleve()
{
    return TxtOuDefaut(u"EcrAffInfosEleveIdentSelectionnezEleve",
                       QStringLiteral("Sélectionnez un étudiant pour afficher sa fiche"));
}
QString MsgOngletIdentite() { return TxtOuDefaut(u"EcrAffInfosEleveIdentite", QStringLiteral("Identité")); }
QString MsgOngletScolarite() { return TxtOuDefaut(u"EcrAffInfosEleveScolarite", QStringLiteral("Scolarité")); }
QString MsgIdentiteDeFiche() { return TxtOuDefaut(u"EcrAffInfosEleveIdentIdentiteDe", QStringLiteral("Identité")); }
// This text and the next two are fixed: unlike those above, they have no translation key.
QString MsgOngletParents() { return QStringLiteral("Parents"); }
QString MsgElevesSelectionnesFiche() { return QStringLiteral("étudiants sélectionnés"); }
QString MsgParentsIndisponibles() { return QStringLiteral("Les parents ne sont pas disponibles."); }

} // namespace

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve(QWidget* AProprietaire, IMondeFicheEleve& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursFicheEleve, true), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheAffichageInfosEleve"));
    PanelInfosEleve = ControleNomme<QWidget>(this, "PanelInfosEleve");
    LabelMessageAucuneSelection = CreerLabelIdentite(PanelInfosEleve, "LabelMessageAucuneSelection");
    QFont gras(QStringLiteral("Arial"));
    gras.setBold(true);
    LabelMessageAucuneSelection->setFont(gras);
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);
    LabelMessageAucuneSelection->setText(MsgSelectionnezEleve());
    LabelMessageAucuneSelection->hide();

    OngletInfosEleve = ControleNomme<TSXbsSkinPageControl>(PanelInfosEleve, "OngletInfosEleve");
    OngletInfosEleve->SetSXRayonCourbure(KRayonOngletsFicheEleve);
    TabIdentite = ControleNomme<QWidget>(nullptr, "TabIdentite");
    PanelIdentiteEleve = ControleNomme<QWidget>(TabIdentite, "PanelIdentiteEleve");
    TabScolarite = ControleNomme<QWidget>(nullptr, "TabScolarite");
    PanelScolariteEleve = ControleNomme<QWidget>(TabScolarite, "PanelScolariteEleve");
    // This panel is itself the third page, while the other two tabs hold their panel inside a
    // page. Disposer therefore sizes only those two inner panels.
    PanelResponsablesEleve = ControleNomme<QWidget>(nullptr, "PanelResponsablesEleve");
    // The tab widget owns its pages from here on.
    OngletInfosEleve->addTab(TabIdentite, MsgOngletIdentite());
    OngletInfosEleve->addTab(TabScolarite, MsgOngletScolarite());
    OngletInfosEleve->addTab(PanelResponsablesEleve, MsgOngletParents());
    OngletInfosEleve->setCurrentIndex(0);
    OngletInfosEleve->tabBar()->installEventFilter(this);
    // Connected after the pages are added and the index is set, because adding the first page
    // already emits currentChanged, and Disposer would then use PanelTitreEleveIdent before it
    // exists.
    QObject::connect(OngletInfosEleve, &QTabWidget::currentChanged, this, [this](int) { OngletInfosEleveChange(); });

    PanelTitreEleveIdent = ControleNomme<TSXSkinPanelTitre>(this, "PanelTitreEleveIdent");
    PanelTitreEleveIdent->SetTypeTitre(EnumTypeTitre::TT_Principal);
    QFont titre(QStringLiteral("Arial"));
    titre.setPixelSize(KTaillePoliceTitreFicheEleve);
    titre.setBold(true);
    PanelTitreEleveIdent->setFont(titre);

    // The signal was connected too late to announce the first tab, so its frame is made by this
    // direct call. ActualiserCadre comes next because it refreshes the frame that exists and reads
    // the selection for the title.
    OngletInfosEleveChange();
    ActualiserCadre(false);
}

TFicheAffichageInfosEleve::~TFicheAffichageInfosEleve()
{
    // Frees the frame while the panels and the other members still exist, rather than leaving it
    // to the destruction of the child widgets.
    LibererCadres();
}

// Leaves no tab frame and no message label, whichever tab was active; with nothing to free it has
// no effect.
void TFicheAffichageInfosEleve::LibererCadres()
{
    // Dropped before the parents frame, since the refresh acts on that frame and must not outlive
    // it.
    FActualiserParents = nullptr;
    Possede<QWidget> parents = std::move(FInfosEleveResp);
    parents.reset();
    // The member becomes null before the frame is destroyed, so a Disposer or ActualiserCadre
    // reached during the destruction skips it.
    Possede<TFicheAffichageInfosEleveIdent>(std::exchange(FInfosEleveIdent, nullptr)).reset();
    Possede<TFicheAffichageInfosEleveScola>(std::exchange(FInfosEleveScola, nullptr)).reset();
    if (LabelSansParents) {
        Possede<QLabel>(std::exchange(LabelSansParents, nullptr)).reset();
    }
}

void TFicheAffichageInfosEleve::OngletInfosEleveChange()
{
    // A tab change signalled while a frame is being freed or made is ignored; otherwise it would
    // free the frame under construction.
    if (FChangementEnCours)
        return;
    FChangementEnCours = true;
    LibererCadres();
    // The indexes follow the order of the addTab calls: 0 identity, 1 schooling, 2 parents.
    // Anything other than 1 and 2 gives the identity frame.
    switch (OngletInfosEleve->currentIndex()) {
    case 1:
        FAffichageInfosEleveActif = TypeAffichageInfosEleveActif::TAA_Scolarite;
        FInfosEleveScola = FairePossede<TFicheAffichageInfosEleveScola>(PanelScolariteEleve, FMonde.Scolarite())
                               .release(); // owned by its panel, freed by the screen
        FInfosEleveScola->show();
        FInfosEleveScola->Entrer();
        break;
    case 2: {
        FAffichageInfosEleveActif = TypeAffichageInfosEleveActif::TAA_Responsable;
        TCadreParentsEleve parents = FMonde.CreerCadreParents(PanelResponsablesEleve);
        if (parents.Cadre) {
            FInfosEleveResp = std::move(parents.Cadre);
            FActualiserParents = std::move(parents.Actualiser);
            // Giving a widget a new parent hides it, so show() has to come after.
            FInfosEleveResp->setParent(PanelResponsablesEleve);
            FInfosEleveResp->show();
            // A tab change does not go through ActualiserCadre, so the new frame gets its first
            // refresh here. The world may hand in a frame without a refresh.
            if (FActualiserParents)
                FActualiserParents(true);
        } else {
            LabelSansParents = CreerLabelIdentite(PanelResponsablesEleve, "LabelSansParents");
            LabelSansParents->setAlignment(Qt::AlignCenter);
            LabelSansParents->setWordWrap(true);
            LabelSansParents->setText(MsgParentsIndisponibles());
            LabelSansParents->show();
        }
        break;
    }
    default:
        FAffichageInfosEleveActif = TypeAffichageInfosEleveActif::TAA_Eleve;
        FInfosEleveIdent = TImplFrameAffichage::Construire<TFicheAffichageInfosEleveIdent>(PanelIdentiteEleve,
                                                                                            FMonde.Identite());
        FInfosEleveIdent->show();
        break;
    }
    // The new frame or label has no geometry of its own yet; this fits it to its panel.
    Disposer();
    FChangementEnCours = false;
}

bool TFicheAffichageInfosEleve::OngletInfosEleveChanging()
{
    // The question has an effect: it ends the open input. TerminerSaisieDynamique answers true
    // when there was one, and the tab must then stay.
    return !FMonde.TerminerSaisieDynamique();
}

bool TFicheAffichageInfosEleve::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // The order of the conditions matters: the input is ended only by a press on the tab bar, not
    // by other events. Returning true swallows the press, so the tab bar never sees it and keeps
    // its current tab.
    if (AObjet == OngletInfosEleve->tabBar() && AEvenement->type() == QEvent::MouseButtonPress
        && !OngletInfosEleveChanging())
        return true;
    return TImplFrameAffichageClientGraphique::eventFilter(AObjet, AEvenement);
}

// Works from the outside in: title and main panel, then the tab widget, the inner panels, and last
// the active frame. Each step reads the rectangle set by the one before, so the order must be
// kept.
void TFicheAffichageInfosEleve::Disposer()
{
    const int largeur = width();
    const int hauteur = height();
    PanelTitreEleveIdent->setGeometry(0, 0, largeur, KHauteurTitreFicheEleve);
    PanelInfosEleve->setGeometry(0, KHauteurTitreFicheEleve, largeur, std::max(0, hauteur - KHauteurTitreFicheEleve));
    OngletInfosEleve->setGeometry(PanelInfosEleve->rect());
    const int hauteurLabel = QFontMetrics(LabelMessageAucuneSelection->font()).height() * 3;
    // Puts the bottom of the label near the middle of the area under the title. With a height of
    // 500 and text lines of 16 pixels, the label is 48 high and its top is 479 / 2 - 48 = 191. A
    // small frame gives 0, not a negative top.
    LabelMessageAucuneSelection->setGeometry(0, std::max(0, (hauteur - KHauteurTitreFicheEleve + 3) / 2 - hauteurLabel),
                                             largeur, hauteurLabel);
    for (QWidget* page : {TabIdentite, TabScolarite, PanelResponsablesEleve}) {
        const QRect r = page->rect();
        // Finds the inner panel of each page by its parent; the parents page has none and is
        // passed over.
        for (QWidget* enfant : {static_cast<QWidget*>(PanelIdentiteEleve), static_cast<QWidget*>(PanelScolariteEleve)})
            if (enfant->parentWidget() == page)
                enfant->setGeometry(r);
    }
    if (FInfosEleveIdent)
        FInfosEleveIdent->setGeometry(PanelIdentiteEleve->rect());
    if (FInfosEleveScola)
        FInfosEleveScola->setGeometry(PanelScolariteEleve->rect());
    if (FInfosEleveResp)
        FInfosEleveResp->setGeometry(PanelResponsablesEleve->rect());
    if (LabelSansParents)
        LabelSansParents->setGeometry(PanelResponsablesEleve->rect());
}

// Refreshes the frame that exists, then matches the title and the visible controls to the
// selection.
void TFicheAffichageInfosEleve::ActualiserCadre(bool AActualiserListeSecondaire)
{
    if (FInfosEleveIdent)
        FInfosEleveIdent->ActualiserAffichageInfosEleveIdent(true);
    if (FInfosEleveScola)
        FInfosEleveScola->ActualiserAffichageInfosEleveScola(true);
    if (FInfosEleveResp && FActualiserParents)
        FActualiserParents(true);
    (void)AActualiserListeSecondaire;
    const std::vector<uint32_t> selection = FMonde.ElevesSelectionnes();
    const size_t n = selection.size();
    PanelTitreEleveIdent->setVisible(n != 0);
    OngletInfosEleve->setVisible(n != 0);
    LabelMessageAucuneSelection->setVisible(n == 0);
    // Without a selection the caption keeps its former text, which does not show because the title
    // is hidden. Three students give "3 étudiants sélectionnés - Identité".
    if (n == 1)
        PanelTitreEleveIdent->SetCaption(FMonde.NomEleve(selection.front()) + QStringLiteral(" - ")
                                         + MsgIdentiteDeFiche());
    else if (n > 1)
        PanelTitreEleveIdent->SetCaption(QString::number(n) + QLatin1Char(' ') + MsgElevesSelectionnesFiche()
                                         + QStringLiteral(" - ") + MsgIdentiteDeFiche());
    Disposer();
}

} // namespace orv
