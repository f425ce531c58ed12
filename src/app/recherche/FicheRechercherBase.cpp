#include "app/recherche/FicheRechercherBase.h"

#include "app/recherche/MotifsRecherche.h"
#include "app/recherche/ParcoursRecherche.h"
#include "app/recherche/TextesRechercheBase.h"
#include "app/recherche/XiLigneRecherche.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinListView.h"
#include "controls/boutons/SXbsSkinPanel.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MessagesEnAttente.h"

#include <QApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

constexpr int KHauteurBoutonsRechercherBase = 26;

using recherche::Texte;

constexpr int KLargeurClient = 626;
constexpr int KHauteurClient = 439;
constexpr int KRoleNumero = Qt::UserRole + 1;
constexpr int KRoleDossier = Qt::UserRole + 2;

QString TexteDate(double ADate)
{
    return DateTimeToStr(TDateTime(ADate), FormatSettingsFrancais());
}

QImage ImageSysteme(QFileIconProvider::IconType AType)
{
    return QFileIconProvider().icon(AType).pixmap(16, 16).toImage();
}

} // namespace

TFicheRechercherBase::TFicheRechercherBase(QWidget* AParent, TContexteRechercheBase AContexte)
    : TSXSkinFormArrondie(AParent), FContexte(std::move(AContexte)), FParcours(FairePossede<TParcoursRecherche>())
{
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    // Closing the screen during a search stops the walk before its next folder.
    OnBoutonFermerTitreClick = [this] {
        FArret = true;
        hide();
    };
    Disposer();
    FormCreate();
}

TFicheRechercherBase::~TFicheRechercherBase()
{
    FArret = true;
    if (FListeRecherche)
        FListeRecherche->removeEventFilter(this);
}

void TFicheRechercherBase::Disposer()
{
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    FPanelverrouillageAuto = FairePossede<QLabel>(Client()).release();
    FPanelverrouillageAuto->setObjectName(QStringLiteral("PanelverrouillageAuto"));
    colonne->addWidget(FPanelverrouillageAuto);

    auto* groupe = FairePossede<TSXSkinGroupBox>(Client()).release();
    FGroupBox1 = groupe;
    groupe->setMinimumHeight(95);
    auto* criteres = FairePossede<QGridLayout>(groupe).release();
    criteres->setContentsMargins(10, 22, 10, 8);
    FLabel1 = FairePossede<QLabel>(groupe).release();
    FComboRech = FairePossede<TSXbsSkinComboBox>(groupe).release();
    FComboRech->setObjectName(QStringLiteral("ComboRech"));
    FComboRech->setEditable(true);
    FLabel3 = FairePossede<QLabel>(groupe).release();
    FEditPath = FairePossede<TSXbsSkinEdit>(groupe).release();
    FEditPath->setObjectName(QStringLiteral("EditPath"));
    FEditPath->setReadOnly(true);
    FBtnModifier = FairePossede<TSXFlatBoutonImage>(groupe).release();
    FBtnModifier->setObjectName(QStringLiteral("BtnModifier"));
    FBtnModifier->setFixedSize(20, 20);
    FRechercher = FairePossede<TSXbsSkinButton>(groupe).release();
    FRechercher->setObjectName(QStringLiteral("Rechercher"));
    FArreter = FairePossede<TSXbsSkinButton>(groupe).release();
    FArreter->setObjectName(QStringLiteral("Arreter"));
    criteres->addWidget(FLabel1, 0, 0);
    criteres->addWidget(FComboRech, 0, 1, 1, 2);
    criteres->addWidget(FRechercher, 0, 3);
    criteres->addWidget(FLabel3, 1, 0);
    criteres->addWidget(FEditPath, 1, 1);
    criteres->addWidget(FBtnModifier, 1, 2);
    criteres->addWidget(FArreter, 1, 3);
    criteres->setColumnStretch(1, 1);
    colonne->addWidget(groupe);

    auto* ligneResultats = FairePossede<QHBoxLayout>().release();
    FLabel4 = FairePossede<QLabel>(Client()).release();
    ligneResultats->addWidget(FLabel4);
    auto* panneau = FairePossede<TSXbsSkinPanel>(Client()).release();
    auto* dansPanneau = FairePossede<QHBoxLayout>(panneau).release();
    dansPanneau->setContentsMargins(4, 1, 4, 1);
    FPanelTrouve = FairePossede<QLabel>(panneau).release();
    FPanelTrouve->setObjectName(QStringLiteral("PanelTrouve"));
    FPanelTrouve->setTextFormat(Qt::PlainText);
    dansPanneau->addWidget(FPanelTrouve);
    ligneResultats->addWidget(panneau, 1);
    colonne->addLayout(ligneResultats);

    FListeRecherche = FairePossede<TSXbsSkinListView>(Client()).release();
    FListeRecherche->setObjectName(QStringLiteral("ListeRecherche"));
    FListeRecherche->setColumnCount(4);
    FListeRecherche->setRootIsDecorated(false);
    FListeRecherche->setSelectionBehavior(QAbstractItemView::SelectRows);
    FListeRecherche->setSelectionMode(QAbstractItemView::SingleSelection);
    FListeRecherche->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FListeRecherche->setUniformRowHeights(true);
    // The rows are placed by the screen (in caption order as they arrive, in an index's order
    // after a click on a column title), never by the list view itself.
    FListeRecherche->setSortingEnabled(false);
    FListeRecherche->header()->setSectionsClickable(true);
    FListeRecherche->installEventFilter(this);
    colonne->addWidget(FListeRecherche, 1);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    boutons->addStretch(1);
    FOuvrirFichier = FairePossede<TSXbsSkinButton>(Client()).release();
    FOuvrirFichier->setObjectName(QStringLiteral("OuvrirFichier"));
    FAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    FAnnuler->setObjectName(QStringLiteral("Annuler"));
    FAnnuler->SetCancel(true);
    boutons->addWidget(FOuvrirFichier);
    boutons->addWidget(FAnnuler);
    colonne->addLayout(boutons);

    FRechercher->OnClick = [this] { RechercherClick(); };
    FArreter->OnClick = [this] { ArreterClick(); };
    FOuvrirFichier->OnClick = [this] { OuvrirFichierClick(); };
    FAnnuler->OnClick = [this] { hide(); };
    FBtnModifier->OnClick = [this] { BtnModifierClick(); };
    FComboRech->OnClick = [this] { ComboRechCloseUp(); };
    QObject::connect(FComboRech, &QComboBox::editTextChanged, this, [this] { ComboRechChange(); });
    QObject::connect(FListeRecherche, &QTreeWidget::itemClicked, this, [this] { ListeRechercheClick(); });
    QObject::connect(FListeRecherche, &QTreeWidget::itemSelectionChanged, this, [this] { ListeRechercheClick(); });
    QObject::connect(FListeRecherche, &QTreeWidget::itemDoubleClicked, this, [this] { OuvrirFichierClick(); });
    QObject::connect(FListeRecherche->header(), &QHeaderView::sectionClicked, this,
                     [this](int AColonne) { ListeRechercheColumnClick(AColonne); });

    resize(KLargeurClient + (width() - Client()->width()), KHauteurClient + (height() - Client()->height()));
}

void TFicheRechercherBase::FormCreate()
{
    SetCaption(Texte(u"EcrRechercheBaseRechercheDeBase"));
    static_cast<QLabel*>(FPanelverrouillageAuto)->setText(Texte(u"EcrRechercheBaseVerrouillageAutoInactif"));
    static_cast<TSXSkinGroupBox*>(FGroupBox1)->SetCaption(QLatin1Char(' ') + Texte(u"EcrRechercherBaseRechFichiers") +
                                                          QLatin1Char(' '));
    FLabel1->setText(Texte(u"SupConstNom") + QStringLiteral(" :"));
    FLabel3->setText(Texte(u"SupConstDans"));
    FRechercher->SetCaption(Texte(u"EcrRechercherBase"));
    FArreter->SetCaption(Texte(u"EcrRechercherBaseArreter"));
    FLabel4->setText(Texte(u"EcrRechercherBaseResultats"));
    FOuvrirFichier->SetCaption(Texte(u"EcrRechercherBaseOuvrirFichier"));
    FAnnuler->SetCaption(Texte(u"SupConstAnnuler"));
    // Laid out with no size of their own, skinned buttons get no room: each takes its caption's.
    for (TSXbsSkinButton* b : {FRechercher, FArreter, FOuvrirFichier, FAnnuler})
        b->setFixedSize(b->LargeurDuBouton(), KHauteurBoutonsRechercherBase);

    // The start folder: the root of the current directory's file system.
    SetRepertoireRecherche(QString());

    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            FBtnModifier->SetGraphic(*image);
    FListeRecherche->setHeaderLabels({Texte(u"SupConstNom"), Texte(u"EcrRechercherBaseDansDossier"),
                                      Texte(u"EcrRechercherBaseTaille"), Texte(u"EcrRechercherBaseModifie")});
    FListeRecherche->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    FTable.reset();
    FImageFichier = FListeRecherche->AjouterImage(ImageSysteme(QFileIconProvider::File));
    FImageDossier = FListeRecherche->AjouterImage(ImageSysteme(QFileIconProvider::Folder));
    FArreter->setEnabled(false);
    FOuvrirFichier->setEnabled(false);

    FComboRech->InitAddStrComboBox(Texte(u"EcrRechercherBaseComboRech2"));
    FComboRech->InitAddStrComboBox(Texte(u"EcrRechercherBaseComboRech1"));
    FComboRech->InitAddStrComboBox(Texte(u"EcrRechercherBaseComboRech3"));
    FComboRech->InitIndex(0);
    ComboRechCloseUp();

    const int largeur = FListeRecherche->width();
    FListeRecherche->setColumnWidth(3, 105);
    FListeRecherche->setColumnWidth(2, 70);
    FListeRecherche->setColumnWidth(1, (largeur - 195) * 2 / 3);
    FListeRecherche->setColumnWidth(0, (largeur - 195) / 3);
}

void TFicheRechercherBase::RechercherBase(std::function<bool()> ABaseChargee)
{
    const TClasseFiche classe = [ABaseChargee](QWidget* AProprietaire) {
        TContexteRechercheBase contexte = TContexteRechercheBase::ParDefaut();
        contexte.BaseChargee = ABaseChargee;
        return FairePossede<TFicheRechercherBase>(AProprietaire, std::move(contexte)).release();
    };
    Possede<QWidget> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* creee = nullptr;
        gestion->CreerFormulaireSkinne(classe, creee);
        fiche.reset(creee);
    }
    if (!fiche)
        fiche.reset(classe(nullptr));
    if (auto* recherche = dynamic_cast<TFicheRechercherBase*>(fiche.get())) {
        recherche->PanelverrouillageAuto()->hide();
        // Centred on the main window.
        if (QWidget* principale = QApplication::activeWindow())
            recherche->move(principale->geometry().center() - recherche->rect().center());
        recherche->Afficher();
    }
}

void TFicheRechercherBase::SetRepertoireRecherche(const QString& ADossier)
{
    // Without a final separator: "" stands for the root.
    QString dossier = QDir::fromNativeSeparators(ADossier);
    while (dossier.endsWith(QLatin1Char('/')))
        dossier.chop(1);
    FRepertoireRecherche = dossier;
    FEditPath->setText(dossier.isEmpty() ? QStringLiteral("/") : dossier);
}

uint32_t TFicheRechercherBase::CompteurFichiersTrouves() const
{
    return FParcours->CompteurFichiersTrouves;
}

uint32_t TFicheRechercherBase::CompteurDossiersScannes() const
{
    return FParcours->CompteurDossiersScannes;
}

const QStringList& TFicheRechercherBase::RechercheTexte() const
{
    return FParcours->Motifs;
}

void TFicheRechercherBase::ComboRechCloseUp()
{
    FComboRech->setEditText(PartieMotifs(FComboRech->currentText()));
}

void TFicheRechercherBase::ComboRechChange()
{
    FOuvrirFichier->setEnabled(false);
    if (!FEnRecherche)
        FRechercher->setEnabled(!FComboRech->currentText().trimmed().isEmpty());
}

void TFicheRechercherBase::BtnModifierClick()
{
    if (!FContexte.ChoisirRepertoire)
        return;
    QString dossier = FRepertoireRecherche.isEmpty() ? QDir::rootPath() : FRepertoireRecherche;
    if (FContexte.ChoisirRepertoire(dossier, Texte(u"EcrRechercherBaseDans"), Texte(u"SupConstValider")))
        SetRepertoireRecherche(dossier);
}

void TFicheRechercherBase::RechercherClick()
{
    if (FEnRecherche)
        return;
    FPanelTrouve->clear();
    FComboRech->setEnabled(false);
    FBtnModifier->setEnabled(false);
    FParcours->Motifs = DecouperMotifs(FComboRech->currentText());
    FArreter->setEnabled(true);
    FAnnuler->setEnabled(false);
    FArret = false;
    FOuvrirFichier->setEnabled(false);
    RechercheGenerale(FRepertoireRecherche);
}

void TFicheRechercherBase::RechercheGenerale(const QString& ALecteur)
{
    FEnRecherche = true;
    FTable = FairePossede<TXiLigne>();
    FListeRecherche->clear();
    FRechercher->setEnabled(false);
    FParcours->Arret = false;
    FParcours->AvantDossier = [this] {
        TraiterMessagesEnAttente();
        FParcours->Arret = FArret;
    };
    FParcours->SurEntree = [this](const QString& AChemin, const QFileInfo& AEntree) {
        AjouterUnFichierALaListe(AChemin, AEntree);
    };
    FParcours->SurDossierCherche = [this] { AfficherCompteurs(false); };
    const bool arrete = FParcours->RechercheGenerale(ALecteur);
    FEnRecherche = false;
    FAnnuler->setEnabled(true);
    FArreter->setEnabled(false);
    FRechercher->setEnabled(!FComboRech->currentText().trimmed().isEmpty());
    FComboRech->setEnabled(true);
    FBtnModifier->setEnabled(true);
    if (arrete)
        AfficherCompteurs(true);
}

void TFicheRechercherBase::AfficherCompteurs(bool AArrete)
{
    FPanelTrouve->setText(QString::number(FParcours->CompteurFichiersTrouves) + QLatin1Char(' ') +
                          Texte(u"EcrRechercherBaseFichiersTrouves") + QLatin1Char(' ') +
                          QString::number(FParcours->CompteurDossiersScannes) + QLatin1Char(' ') +
                          Texte(AArrete ? u"EcrRechercherBaseDossiersParcourusStop"
                                        : u"EcrRechercherBaseDossiersParcourus"));
}

QTreeWidgetItem* TFicheRechercherBase::AjouterLigne(const QString& ANom, const QString& ADossier, int64_t ATaille,
                                                    double ADateModif, bool AEstDossier, bool AvecBlanc,
                                                    uint32_t ANumero, bool AInsererTrie)
{
    auto* ligne = FairePossede<QTreeWidgetItem>(
                      QStringList{ANom, ADossier, TexteTaille(ATaille, AvecBlanc, Texte(u"SupConstKo1")),
                                  TexteDate(ADateModif)})
                      .release();
    ligne->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    ligne->setData(0, KRoleNumero, ANumero);
    ligne->setData(0, KRoleDossier, ADossier);
    TSXbsSkinListView::SetImageIndex(*ligne, AEstDossier ? FImageDossier : FImageFichier);
    if (!AInsererTrie) {
        FListeRecherche->addTopLevelItem(ligne);
        return ligne;
    }
    // In caption order as rows arrive: after the last row whose caption does not come later. The
    // list view's own sorting would sort every row again at each turn of the event loop, that is
    // before each folder of the walk.
    int debut = 0, fin = FListeRecherche->topLevelItemCount();
    while (debut < fin) {
        const int milieu = debut + (fin - debut) / 2;
        if (CompareTextFr(FListeRecherche->topLevelItem(milieu)->text(0), ANom) <= 0)
            debut = milieu + 1;
        else
            fin = milieu;
    }
    FListeRecherche->insertTopLevelItem(debut, ligne);
    return ligne;
}

void TFicheRechercherBase::AjouterUnFichierALaListe(const QString& AChemin, const QFileInfo& AFichier)
{
    const QString dossier = TexteDossier(AChemin);
    const bool estDossier = AFichier.isDir();
    const TypeLigne enregistrement{AFichier.fileName(), dossier, estDossier ? 0 : AFichier.size(),
                                   TDateTime::DepuisQDateTime(AFichier.lastModified()), estDossier};
    const uint32_t numero = FTable->CreerArticle(enregistrement);
    AjouterLigne(enregistrement.Nom, dossier, enregistrement.Taille, enregistrement.DateModif.Valeur(),
                 estDossier, false, numero, true);
    AfficherCompteurs(false);
}

QString TFicheRechercherBase::CheminDeLigne(const QTreeWidgetItem& ALigne)
{
    return ALigne.data(0, KRoleDossier).toString() + QLatin1Char('/') + ALigne.text(0);
}

void TFicheRechercherBase::ListeRechercheColumnClick(int AColonne)
{
    FOuvrirFichier->setEnabled(false);
    if (!FTable)
        return;
    TIndexComparaison<TypeLigne>* index = FTable->Index(AColonne);
    if (!index)
        return;
    FListeRecherche->clear();
    for (TypeIter<TypeLigne> it = index->FromStart(); it.Avancer();) {
        const TypeLigne& ligne = it.FArticle->Contenu;
        AjouterLigne(ligne.Nom, ligne.Dossier, ligne.Taille, ligne.DateModif.Valeur(), ligne.EstDossier, true,
                     it.FArticle->FNumero, false);
    }
}

void TFicheRechercherBase::ListeRechercheClick()
{
    QTreeWidgetItem* ligne = FListeRecherche->currentItem();
    if (!ligne || !ligne->isSelected())
        return;
    // A selection ends a running search before its next folder.
    FArret = true;
    FOuvrirFichier->setEnabled(CheminDeLigne(*ligne).toLower().contains(QStringLiteral(".orv")) ||
                               CheminDeLigne(*ligne).toLower().contains(QStringLiteral(".smp")));
}

void TFicheRechercherBase::ArreterClick()
{
    FOuvrirFichier->setEnabled(false);
    FArret = true;
}

void TFicheRechercherBase::OuvrirFichierClick()
{
    QTreeWidgetItem* ligne = FListeRecherche->currentItem();
    if (!FOuvrirFichier->isEnabled() || !ligne || !ligne->isSelected() || !FContexte.OuvrirBase)
        return;
    FContexte.OuvrirBase(CheminDeLigne(*ligne));
    if (FContexte.BaseChargee && FContexte.BaseChargee())
        hide();
}

void TFicheRechercherBase::ListeRechercheKeyDown(int ATouche)
{
    QTreeWidgetItem* ligne = FListeRecherche->currentItem();
    if (ATouche != Qt::Key_Delete || !ligne || !ligne->isSelected())
        return;
    const QString chemin = CheminDeLigne(*ligne);
    if (OzmMessage(true, Texte(u"EcrRechercherBaseEcraser") + QStringLiteral("\r\n") + chemin, QString(),
                   TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return;
    QString raison;
    if (!FContexte.SupprimerFichier || !FContexte.SupprimerFichier(chemin, raison)) {
        // The file is still there: its row stays, and the user learns why.
        OzmMessage(true, recherche::MsgSuppressionImpossible(chemin, raison), QString(), TOzMMsgDlgType::MDTAlerte,
                   MDBOK);
        return;
    }
    // Gone from the disk: gone from the list and from the table the sorts read.
    const uint32_t numero = ligne->data(0, KRoleNumero).toUInt();
    if (FTable && numero != 0)
        (void)FTable->DetruireArticle(numero);
    Possede<QTreeWidgetItem>(FListeRecherche->takeTopLevelItem(FListeRecherche->indexOfTopLevelItem(ligne)))
        .reset();
}

bool TFicheRechercherBase::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == FListeRecherche && AEvenement->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete) {
        ListeRechercheKeyDown(Qt::Key_Delete);
        return true;
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

void TFicheRechercherBase::hideEvent(QHideEvent* AEvenement)
{
    // A hidden screen searches no further.
    FArret = true;
    TSXSkinFormArrondie::hideEvent(AEvenement);
}

} // namespace orv
