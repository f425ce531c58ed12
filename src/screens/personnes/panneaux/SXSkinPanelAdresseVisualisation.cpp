#include "screens/personnes/panneaux/SXSkinPanelAdresseVisualisation.h"

#include "screens/personnes/panneaux/Messages.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephone.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

#include <tuple>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int TailleBoutonEnveloppe = 18;
constexpr int RetraitEnveloppe = 24;
constexpr int EcartLignesVisualisation = 2;
constexpr int EcartApresCode = 2;
constexpr int EcartApresVille = 6;

} // namespace

TSXSkinPanelAdresseVisualisation::TSXSkinPanelAdresseVisualisation(QWidget* AParent)
    : TSXCustomSkinPanel(AParent), TLargeursChampsAdresse(TLargeursAdresse{})
{
    PreparerPanneauPersonne(*this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    auto panneau = [](QWidget* AConteneur) {
        auto* w = FairePossede<TSXSkinPanel>(AConteneur).release();
        PreparerPanneauPersonne(*w);
        return w;
    };
    auto libelle = [this](QWidget* AConteneur) {
        auto* l = FairePossede<TSXLabel>(AConteneur).release();
        l->setWordWrap(true);
        l->setCursor(CurseurPartage(CurseurDoubleClic));
        GarderAspectActif(*l);
        l->installEventFilter(this);
        return l;
    };
    FPanelAdresse = panneau(this);
    for (TSXLabel*& ligne : FLignesAdresses)
        ligne = libelle(FPanelAdresse);
    FPanelCodeVille = panneau(this);
    FPanelCode = panneau(FPanelCodeVille);
    FLabelCodePostal = libelle(FPanelCode);
    FPanelVille = panneau(FPanelCodeVille);
    FLabelVille = libelle(FPanelVille);
    FPanelProvince = panneau(FPanelCodeVille);
    FLabelProvince = libelle(FPanelProvince);
    FPanelDepartement = panneau(this);
    FLabelDepartement = libelle(FPanelDepartement);
    FPanelPays = panneau(this);
    FLabelPays = libelle(FPanelPays);
    FLabelAucuneAdresse = libelle(this);
    FLabelAucuneAdresse->setWordWrap(false);
    FLabelAucuneAdresse->setText(panneaux::MsgAucuneAdresse());
    FBtnEnveloppe = FairePossede<TSXFlatBoutonImage>(this).release();
    FBtnEnveloppe->resize(TailleBoutonEnveloppe, TailleBoutonEnveloppe);
    FBtnEnveloppe->OnClick = [this] {
        if (FBtnEnveloppe->isEnabled())
            if (const auto surEnveloppeClic = SurEnveloppeClic)
                surEnveloppeClic(*this);
    };
    FPopupMenuEnvoieCourrier = FairePossede<TSXPopupMenu>(this).release();
    FItemEnvoieCourrier = FPopupMenuEnvoieCourrier->addAction(FHintBtnEnveloppe);
    QObject::connect(FItemEnvoieCourrier, &QAction::triggered, this, [this] {
        if (const auto surEnveloppeClic = SurEnveloppeClic)
            surEnveloppeClic(*this);
    });

    // A sample address, which every host replaces.
    FStringsAdresse = {QStringLiteral("Lycée Jean Moulin"), QStringLiteral("12 rue des Écoles"),
                       QStringLiteral("Bâtiment B")};
    FCodePostal = QStringLiteral("69003");
    FVille = QStringLiteral("Lyon");
    FDepartement = QStringLiteral("Rhône");
    FPays = QStringLiteral("France");
    FProvince = QStringLiteral("RA");
    Actualiser();
}

TSXSkinPanelAdresseVisualisation::~TSXSkinPanelAdresseVisualisation()
{
    FBtnEnveloppe->OnClick = nullptr;
}

std::array<TSXLabel*, 6> TSXSkinPanelAdresseVisualisation::TousLesLibelles() const
{
    return {FLabelCodePostal, FLabelVille, FLabelProvince, FLabelDepartement, FLabelPays, FLabelAucuneAdresse};
}

void TSXSkinPanelAdresseVisualisation::ChangerTexte(QString& AChamp, const QString& AValeur)
{
    if (AChamp == AValeur)
        return;
    AChamp = AValeur;
    FLabelCodePostal->setText(FCodePostal);
    FLabelVille->setText(FVille);
    FLabelProvince->setText(FProvince);
    FLabelDepartement->setText(FDepartement);
    FLabelPays->setText(FPays);
    Montrer();
    Disposer();
}

void TSXSkinPanelAdresseVisualisation::SetAdresse(const QStringList& AAdresse)
{
    FStringsAdresse = AAdresse;
    if (!FNePasRafraichir)
        Actualiser();
}

void TSXSkinPanelAdresseVisualisation::SetLigneAdresse(int ALigne, const QString& ATexte)
{
    if (ALigne < 1)
        return;
    while (FStringsAdresse.size() < ALigne)
        FStringsAdresse.append(QString());
    FStringsAdresse[ALigne - 1] = ATexte;
    if (!FNePasRafraichir)
        Actualiser();
}

void TSXSkinPanelAdresseVisualisation::SetAvecDepartement(bool AValeur)
{
    FAvecDepartement = AValeur;
    Montrer();
    Disposer();
}

void TSXSkinPanelAdresseVisualisation::SetAvecEnveloppe(bool AValeur)
{
    FAvecBtnEnveloppe = AValeur;
    if (AValeur)
        FAvecMenuContextuel = false;
    ActualiserEnveloppe();
    Disposer();
}

void TSXSkinPanelAdresseVisualisation::SetAvecMenuContextuel(bool AValeur)
{
    FAvecMenuContextuel = AValeur;
    if (AValeur)
        FAvecBtnEnveloppe = false;
    ActualiserEnveloppe();
    Disposer();
}

void TSXSkinPanelAdresseVisualisation::SetAccepteCourrier(bool AValeur)
{
    FAccepteCourrier = AValeur;
    ActualiserEnveloppe();
    Disposer();
}

void TSXSkinPanelAdresseVisualisation::SetGraphiqueEnveloppe(const QImage& AImage)
{
    FGraphicEnveloppe = AImage;
    ActualiserEnveloppe();
}

void TSXSkinPanelAdresseVisualisation::SetHintEnveloppe(const QString& AValeur)
{
    FHintBtnEnveloppe = AValeur;
    ActualiserEnveloppe();
}

void TSXSkinPanelAdresseVisualisation::SetRafraichissementExplicite(bool AValeur)
{
    FNePasRafraichir = AValeur;
    if (!AValeur)
        Actualiser();
}

void TSXSkinPanelAdresseVisualisation::ClearSansMAJ()
{
    FStringsAdresse.clear();
    FCodePostal.clear();
    FVille.clear();
    FDepartement.clear();
    FPays.clear();
    FProvince.clear();
}

void TSXSkinPanelAdresseVisualisation::Clear()
{
    ClearSansMAJ();
    Actualiser();
}

void TSXSkinPanelAdresseVisualisation::Actualiser()
{
    for (int i = 0; i < NbLignesMax; ++i)
        FLignesAdresses[size_t(i)]->setText(i < FStringsAdresse.size() ? FStringsAdresse.at(i) : QString());
    FLabelCodePostal->setText(FCodePostal);
    FLabelVille->setText(FVille);
    FLabelProvince->setText(FProvince);
    FLabelDepartement->setText(FDepartement);
    FLabelPays->setText(FPays);
    Montrer();
    Disposer();
}

void TSXSkinPanelAdresseVisualisation::Montrer()
{
    if (FNePasRafraichir)
        return;
    ++FNombreActualisations;
    bool uneLigne = false;
    for (int i = 0; i < NbLignesMax; ++i) {
        const bool montree = i < FStringsAdresse.size() && !FStringsAdresse.at(i).isEmpty();
        FLignesAdresses[size_t(i)]->setVisible(montree);
        uneLigne = uneLigne || montree;
    }
    FPanelAdresse->setVisible(uneLigne);
    FPanelCode->setVisible(!FCodePostal.isEmpty());
    FPanelVille->setVisible(!FVille.isEmpty());
    FPanelProvince->setVisible(!FProvince.isEmpty());
    const bool codeVille = !FCodePostal.isEmpty() || !FVille.isEmpty() || !FProvince.isEmpty();
    FPanelCodeVille->setVisible(codeVille);
    const bool departement = !FDepartement.isEmpty() && FAvecDepartement;
    FPanelDepartement->setVisible(departement);
    FPanelPays->setVisible(!FPays.isEmpty());
    FLabelAucuneAdresse->setVisible(!uneLigne && !codeVille && !departement && FPays.isEmpty());
    ActualiserEnveloppe();
}

void TSXSkinPanelAdresseVisualisation::Disposer()
{
    if (FNePasRafraichir)
        return;
    const QFontMetrics metriques(font());
    int x = 0;
    if (FBtnEnveloppe->isVisibleTo(this)) {
        FBtnEnveloppe->move(0, 0);
        x = RetraitEnveloppe;
    }
    // A label as wide as its text, at most N characters, as high as its wrapped text.
    auto placer = [&](TSXLabel* ALabel, int ANbCaracteres, int AGauche, int AHaut) {
        const int largeur = std::max(1, std::min(LargeurCaracteres(font(), ANbCaracteres),
                                                 metriques.horizontalAdvance(ALabel->text()) + 1));
        ALabel->setGeometry(AGauche, AHaut, largeur, std::max(ALabel->heightForWidth(largeur), metriques.height()));
    };
    int y = 0;
    int droite = x;
    int basBloc = 0;
    for (TSXLabel* ligne : FLignesAdresses)
        if (ligne->isVisibleTo(FPanelAdresse)) {
            placer(ligne, Largeurs().Adresse, 0, basBloc == 0 ? 0 : basBloc + EcartLignesVisualisation);
            basBloc = ligne->geometry().bottom() + 1;
            droite = std::max(droite, x + ligne->geometry().right() + 1);
        }
    FPanelAdresse->setGeometry(x, 0, std::max(droite - x, 1), std::max(basBloc, 1));
    if (FPanelAdresse->isVisibleTo(this))
        y = FPanelAdresse->geometry().bottom() + 1;

    int gauche = 0;
    int hauteurRangee = 0;
    auto placerDansRangee = [&](TSXSkinPanel* APanneau, TSXLabel* ALabel, int ANbCaracteres, int AEcart) {
        if (!APanneau->isVisibleTo(FPanelCodeVille))
            return;
        placer(ALabel, ANbCaracteres, 0, 0);
        APanneau->setGeometry(gauche, 0, ALabel->width() + AEcart, ALabel->height());
        gauche = APanneau->geometry().right() + 1;
        hauteurRangee = std::max(hauteurRangee, ALabel->height());
    };
    placerDansRangee(FPanelCode, FLabelCodePostal, Largeurs().CodePostal, EcartApresCode);
    placerDansRangee(FPanelVille, FLabelVille, Largeurs().Ville, EcartApresVille);
    placerDansRangee(FPanelProvince, FLabelProvince, Largeurs().Province, EcartApresVille);
    FPanelCodeVille->setGeometry(x, y, std::max(gauche, 1), std::max(hauteurRangee, 1));
    if (FPanelCodeVille->isVisibleTo(this)) {
        y = FPanelCodeVille->geometry().bottom() + 1;
        droite = std::max(droite, FPanelCodeVille->geometry().right() + 1);
    }
    for (auto [panneau, label, nombre] : {std::tuple(FPanelDepartement, FLabelDepartement, Largeurs().Departement),
                                          std::tuple(FPanelPays, FLabelPays, Largeurs().Pays)}) {
        placer(label, nombre, 0, 0);
        panneau->setGeometry(x, y, label->width(), label->height());
        if (panneau->isVisibleTo(this)) {
            y = panneau->geometry().bottom() + 1;
            droite = std::max(droite, panneau->geometry().right() + 1);
        }
    }
    FLabelAucuneAdresse->adjustSize();
    FLabelAucuneAdresse->move(x, y == 0 ? 0 : y + EcartLignesVisualisation);
    if (FLabelAucuneAdresse->isVisibleTo(this))
        droite = std::max(droite, FLabelAucuneAdresse->geometry().right() + 1);
    const int bas = std::max({GetHeight(), FBtnEnveloppe->isVisibleTo(this) ? FBtnEnveloppe->height() : 0, 1});
    resize(std::max(droite, 1), bas);
}

int TSXSkinPanelAdresseVisualisation::GetHeight() const
{
    if (FLabelAucuneAdresse->isVisibleTo(this))
        return FLabelAucuneAdresse->geometry().bottom() + 1;
    int hauteur = FPanelAdresse->isVisibleTo(this) ? FPanelAdresse->geometry().bottom() + 1 : 0;
    for (const TSXSkinPanel* rangee : {FPanelCodeVille, FPanelDepartement, FPanelPays})
        if (rangee->isVisibleTo(this))
            hauteur += rangee->height();
    return hauteur;
}

void TSXSkinPanelAdresseVisualisation::ActualiserEnveloppe()
{
    const bool bouton = FAvecBtnEnveloppe && FAccepteCourrier && !FLabelAucuneAdresse->isVisibleTo(this);
    FBtnEnveloppe->setVisible(bouton);
    FBtnEnveloppe->setEnabled(bouton && isEnabled());
    FBtnEnveloppe->SetGraphic(FGraphicEnveloppe);
    FBtnEnveloppe->setToolTip(FBtnEnveloppe->isEnabled() ? FHintBtnEnveloppe : QString());
    const bool item = FAvecMenuContextuel && FAccepteCourrier;
    FItemEnvoieCourrier->setVisible(item);
    FItemEnvoieCourrier->setEnabled(item && isEnabled());
    FItemEnvoieCourrier->setText(FHintBtnEnveloppe);
    ActualiserBulles();
}

void TSXSkinPanelAdresseVisualisation::ActualiserBulles()
{
    const QString menu = FItemEnvoieCourrier->isVisible() && FItemEnvoieCourrier->isEnabled() ? FHintMenuContextuel
                                                                                              : QString();
    const QString bulle = menu.isEmpty() ? QString() : JoindreBulles(menu, FHintEdition);
    for (TSXLabel* l : FLignesAdresses)
        l->setToolTip(bulle);
    for (TSXLabel* l : TousLesLibelles())
        l->setToolTip(bulle);
}

void TSXSkinPanelAdresseVisualisation::Editer()
{
    if (const auto surEditition = SurEditition)
        surEditition(*this);
}

void TSXSkinPanelAdresseVisualisation::changeEvent(QEvent* AEvenement)
{
    TSXCustomSkinPanel::changeEvent(AEvenement);
    if (AEvenement->type() != QEvent::EnabledChange)
        return;
    auto curseur = [this](TSXLabel* ALabel) {
        if (isEnabled())
            ALabel->setCursor(CurseurPartage(CurseurDoubleClic));
        else
            ALabel->setCursor(cursor());
    };
    for (TSXLabel* l : FLignesAdresses)
        curseur(l);
    for (TSXLabel* l : TousLesLibelles())
        curseur(l);
    ActualiserEnveloppe();
}

void TSXSkinPanelAdresseVisualisation::contextMenuEvent(QContextMenuEvent* AEvenement)
{
    if (FItemEnvoieCourrier->isVisible())
        FPopupMenuEnvoieCourrier->Popup(AEvenement->globalPos());
}

void TSXSkinPanelAdresseVisualisation::mouseDoubleClickEvent(QMouseEvent*)
{
    Editer();
}

bool TSXSkinPanelAdresseVisualisation::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonDblClick && qobject_cast<QLabel*>(AObjet)) {
        Editer();
        return true;
    }
    return TSXCustomSkinPanel::eventFilter(AObjet, AEvenement);
}

} // namespace orv
