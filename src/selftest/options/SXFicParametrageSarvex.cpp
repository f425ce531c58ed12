#include "selftest/options/SXFicParametrageSarvex.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/ObjetInterfacable.h"
#include "runtime/options/OptionsWrapper.h"
#include "screens/planning/config/ElargissementsColonnes.h"
#include "selftest/options/FrameSaisieDiverse.h"
#include "selftest/options/Messages.h"
#include "selftest/options/OptionsWrapperTest.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include <array>

namespace orv {

namespace {

constexpr int KHauteurBoutonsParametrageSarvex = 26;

namespace M = MessagesOptionsDynamiques;

constexpr int32_t LignesFixes = 1;

struct TColonneParametrage
{
    const char* Identifiant;
    const char* Titre;
    // Its share of the width the columns leave free.
    int32_t Part;
};

constexpr TColonneParametrage ColonnesParametrage[] = {
    {"colProp", M::ColonneIdentifiant, 3},
    {"colDesc", M::ColonneDescription, 2},
    {"colType", M::ColonneType, 2},
    {"colVal", M::ColonneValeur, 2},
};

// The widths the columns had when the last window closed, for the next one (0 at start).
std::array<int32_t, 4>& LargeursColonnes()
{
    static std::array<int32_t, 4> largeurs{};
    return largeurs;
}

// The input service a wrapper asks for a new value: the window while it exists.
class TSaisieParametrage : public TObjetInterfacable, public virtual IOptionSaisiesDiverses
{
public:
    ORV_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)
    explicit TSaisieParametrage(TSXFicheParametrageSarvex* AFiche) : FFiche(AFiche) {}

    bool SaisirUneValeurPropriete(TypeValeurProp& AValeur, const QString& ATitre, const QStringList& AListeEnum,
                                  QObject* AParent) override
    {
        return FFiche && FFiche->SaisirUneValeurPropriete(AValeur, ATitre, AListeEnum, AParent);
    }

private:
    QPointer<TSXFicheParametrageSarvex> FFiche;
};

// One column of the options list.
class TInfoColonneParametrage : public TSXInfoColonneSkinnee
{
public:
    TInfoColonneParametrage(TSXFicheParametrageSarvex& AFiche, int AIndice, int32_t ALargeur)
        : TSXInfoColonneSkinnee(QString::fromUtf8(ColonnesParametrage[AIndice].Identifiant), ALargeur),
          FFiche(AFiche), FIndice(AIndice)
    {
        Editable = false;
    }

    void DessinerCelluleTitre(int32_t, int32_t, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr)
            AfficherTitre(*c, ARect, QString::fromUtf8(ColonnesParametrage[FIndice].Titre));
    }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        TOptionsWrapper* w = FFiche.OptionsCourantes();
        const int ligne = ARow - LignesFixes + 1;
        if (!c || !w || ligne < 1 || ligne > w->NbOptions())
            return;
        const int n = ligne - 1;
        QString texte;
        switch (FIndice) {
        case 0: texte = w->CheminOption(n); break;
        case 1: texte = w->DescriptionOption(n); break;
        case 2: texte = w->TypeOption(n); break;
        default: texte = w->TexteValeurOption(n); break;
        }
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        const QFont avant = c->Police;
        c->Police = FFiche.PoliceLigne(ligne);
        AfficherChaine(*c, cellule, false, texte, DT_LEFT | DT_SINGLELINE);
        c->Police = avant;
    }

private:
    TSXFicheParametrageSarvex& FFiche;
    int FIndice;
};

TypeRectangle Rectangle(const QRect& AZone)
{
    return {AZone.left(), AZone.top(), AZone.left() + AZone.width(), AZone.top() + AZone.height()};
}

TSXbsSkinButton* Bouton(QWidget* AParent, const char* ANom, const char* ATitre)
{
    auto* b = FairePossede<TSXbsSkinButton>(AParent).release();
    b->setObjectName(QString::fromUtf8(ANom));
    b->SetCaption(QString::fromUtf8(ATitre));
    return b;
}

} // namespace

TSXFicheParametrageSarvex::TSXFicheParametrageSarvex(QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QString::fromUtf8(M::TitreFenetre))
{
    setObjectName(QStringLiteral("TSXFicheParametrageSarvex"));
    SetFermer(true);
    SetResizeable(true);
    OnBoutonFermerTitreClick = [this] { Fermer(mrCancel); };
    FSaisie = IPtr<IOptionSaisiesDiverses>(CreerPartage<TSaisieParametrage>(this).get());

    auto* couche = new QVBoxLayout(Client());
    PanelChoix = FairePossede<QWidget>(Client()).release();
    PanelChoix->setObjectName(QStringLiteral("PanelChoix"));
    auto* choix = new QHBoxLayout(PanelChoix);
    choix->setContentsMargins(0, 0, 0, 0);
    ComboOptions = FairePossede<TSXbsSkinComboBox>(PanelChoix).release();
    ComboOptions->setObjectName(QStringLiteral("ComboOptions"));
    ComboOptions->setMinimumWidth(250);
    choix->addWidget(ComboOptions);
    choix->addStretch();
    couche->addWidget(PanelChoix);
    PanelChoix->hide();

    ListeParam = FairePossede<TSXSkinListe>(Client()).release();
    ListeParam->setObjectName(QStringLiteral("ListeParam"));
    ListeParam->setMinimumSize(700, 380);
    ListeParam->SetFixedCols(0);
    ListeParam->SetFixedRows(LignesFixes);
    ListeParam->Liste()->SetOzMOptions(AvecMultiSelec);
    couche->addWidget(ListeParam, 1);

    auto* boutons = new QHBoxLayout();
    BtnDemo = Bouton(Client(), "BtnDemo", M::Exemple);
    BtnValeursParDefaut = Bouton(Client(), "BtnValeursParDefaut", M::ValeursParDefaut);
    BtnSave = Bouton(Client(), "BtnSave", M::Sauvegarder);
    BtnSave->setToolTip(QString::fromUtf8(M::HintSauvegarder));
    SXbsSkinButton1 = Bouton(Client(), "SXbsSkinButton1", M::SupprimerSauvegarde);
    SXbsSkinButton1->setToolTip(QString::fromUtf8(M::HintSauvegarder));
    BtnAnnuler = Bouton(Client(), "BtnAnnuler", M::Annuler);
    BtnAnnuler->SetModalResult(mrCancel);
    BtnAnnuler->SetCancel(true);
    BtnFermer = Bouton(Client(), "BtnFermer", M::Ok);
    BtnFermer->SetModalResult(mrOk);
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnDemo, BtnValeursParDefaut, BtnSave, SXbsSkinButton1, BtnAnnuler, BtnFermer})
        b->setFixedSize(b->LargeurDuBouton(), KHauteurBoutonsParametrageSarvex);
    for (TSXbsSkinButton* b : {BtnDemo, BtnValeursParDefaut, BtnSave, SXbsSkinButton1})
        boutons->addWidget(b);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnFermer);
    couche->addLayout(boutons);

    BtnFermer->OnClick = [this] { Fermer(mrOk); };
    BtnAnnuler->OnClick = [this] { Fermer(mrCancel); };
    BtnDemo->OnClick = [this] { Exemple(); };
    BtnValeursParDefaut->OnClick = [this] { ValeursParDefaut(); };
    BtnSave->OnClick = [this] { Sauvegarder(); };
    SXbsSkinButton1->OnClick = [this] { SupprimerSauvegarde(); };
    ComboOptions->OnChange = [this] { ChoixChange(); };

    PopUpListe = FairePossede<TSXSkinPopupMenu>(this).release();
    CmdValeurParDefaut = PopUpListe->addAction(QString::fromUtf8(M::ValeurParDefaut));
    CmdValeurParDefaut->setObjectName(QStringLiteral("CmdValeurParDefaut"));
    QObject::connect(CmdValeurParDefaut, &QAction::triggered, this, [this] { ValeurParDefautSelection(); });
    // The list shows it on a right click over a selected row: it takes the viewport's requests
    // itself, so a context-menu policy of its own would never be asked.
    ListeParam->Liste()->PopupMenu = PopUpListe;
    ListeParam->OnDblClick = [this](TSXSkinListe* L) {
        if (L->NombreLignesSelectionnees() > 0)
            EditerLigne(int(L->LigneSelectionnee(1)));
    };
    ListeParam->SurParseur = [this](TSXSkinListe*, const QString& ATexte) { return LigneRecherchee(ATexte); };
    DefinirColonnes();
}

TSXFicheParametrageSarvex::~TSXFicheParametrageSarvex()
{
    for (TOptionsWrapper* w : FListOptions)
        if (w->OptionSaisiesDiverses().get() == FSaisie.get())
            w->SetOptionSaisiesDiverses({});
}

void TSXFicheParametrageSarvex::DefinirColonnes()
{
    for (int i = 0; i < int(std::size(ColonnesParametrage)); ++i)
        ListeParam->AjouterColonne(FairePossede<TInfoColonneParametrage>(*this, i, LargeursColonnes()[size_t(i)]));
}

void TSXFicheParametrageSarvex::AjouterOptionsWrapper(TOptionsWrapper* AOptionsWrapper)
{
    if (!AOptionsWrapper)
        return;
    AOptionsWrapper->SetOptionSaisiesDiverses(FSaisie);
    FListOptions.push_back(AOptionsWrapper);
}

void TSXFicheParametrageSarvex::AjouterOptionsWrapperPossede(Possede<TOptionsWrapper> AOptionsWrapper)
{
    AjouterOptionsWrapper(AOptionsWrapper.get());
    if (AOptionsWrapper)
        FPossedes.push_back(std::move(AOptionsWrapper));
}

void TSXFicheParametrageSarvex::SetAvecDemo(bool AAvecDemo)
{
    BtnDemo->setVisible(AAvecDemo);
}

void TSXFicheParametrageSarvex::SetNonModale()
{
    FEstNonModale = true;
    BtnAnnuler->hide();
    BtnFermer->SetCaption(QString::fromUtf8(M::Fermer));
    setAttribute(Qt::WA_DeleteOnClose);
}

TOptionsWrapper* TSXFicheParametrageSarvex::OptionsCourantes() const
{
    const int i = ComboOptions->ItemIndex();
    if (FListOptions.size() == 1)
        return FListOptions.front();
    return i >= 0 && i < int(FListOptions.size()) ? FListOptions[size_t(i)] : nullptr;
}

void TSXFicheParametrageSarvex::Actualiser()
{
    TOptionsWrapper* w = OptionsCourantes();
    ListeParam->InitialiserNombreLignes(w ? w->NbOptions() : 0, 0);
    ListeParam->Liste()->viewport()->update();
}

void TSXFicheParametrageSarvex::showEvent(QShowEvent* AEvent)
{
    if (!FMontree) {
        FMontree = true;
        RestaurerPlacement();
        PanelChoix->setVisible(FListOptions.size() > 1);
        ComboOptions->InitClear();
        int choisi = 0;
        for (size_t i = 0; i < FListOptions.size(); ++i) {
            ComboOptions->InitAddStrComboBox(FListOptions[i]->NomOptions());
            if (FListOptions[i]->NomOptions() == FChoix)
                choisi = int(i);
        }
        ComboOptions->InitIndex(FListOptions.empty() ? -1 : choisi);
        ChoixChange();
    }
    TSXSkinFormArrondie::showEvent(AEvent);
}

void TSXFicheParametrageSarvex::ChoixChange()
{
    TOptionsWrapper* w = OptionsCourantes();
    if (!w)
        return;
    FChoix = w->NomOptions();
    w->Initialiser();
    ListeParam->DeselectionnerLignes();
    Actualiser();
    Elargir();
}

void TSXFicheParametrageSarvex::Elargir()
{
    TTableElargissementsColonnes t;
    for (const TColonneParametrage& c : ColonnesParametrage)
        t.DefinirElargissement(QString::fromUtf8(c.Identifiant), c.Part, 0);
    const int32_t derniere = ListeParam->NumeroColonneParNom(QString::fromUtf8(ColonnesParametrage[3].Identifiant));
    const int32_t libre = ListeParam->LargeurColonnePourRemplir(derniere) - ListeParam->LargeurColonne(derniere);
    if (libre > 0)
        t.Elargir(*ListeParam->Liste(), libre);
}

void TSXFicheParametrageSarvex::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFormArrondie::resizeEvent(AEvent);
    if (FMontree)
        Elargir();
}

int TSXFicheParametrageSarvex::LigneOption(const QString& AChemin) const
{
    if (TOptionsWrapper* w = OptionsCourantes())
        for (int i = 0; i < w->NbOptions(); ++i)
            if (w->CheminOption(i) == AChemin)
                return i + 1;
    return 0;
}

QFont TSXFicheParametrageSarvex::PoliceLigne(int ALigne) const
{
    QFont police = ListeParam->Liste()->font();
    TOptionsWrapper* w = OptionsCourantes();
    police.setBold(w && ALigne >= 1 && ALigne <= w->NbOptions() && !w->EstValeurParDefaut(ALigne - 1));
    return police;
}

int32_t TSXFicheParametrageSarvex::LigneRecherchee(const QString& ATexte) const
{
    TOptionsWrapper* w = OptionsCourantes();
    if (!w)
        return -1;
    for (int i = 0; i < w->NbOptions(); ++i)
        if (TProprietes::ComparerNoms(w->CheminOption(i), ATexte) >= 0)
            return i + 1;
    return w->NbOptions() + 1;
}

bool TSXFicheParametrageSarvex::SaisirUneValeurPropriete(TypeValeurProp& AValeur, const QString& ATitre,
                                                         const QStringList& AListeValeurs, QObject* AParent)
{
    auto* parent = qobject_cast<QWidget*>(AParent);
    if (!parent)
        parent = this;
    TSXbsSkinData* skin = SXSkinInformations().GetSXSkinData();
    switch (AValeur.TypeProp) {
    case TypeTypeProp::tvInteger:
        return SaisirValeur(skin, &AValeur.VInteger, ATitre, 4, AListeValeurs, TypeSaisieDiverse::Entier, parent);
    case TypeTypeProp::tvCardinal:
        return SaisirValeur(skin, &AValeur.VCardinal, ATitre, 4, AListeValeurs, TypeSaisieDiverse::Cardinal, parent);
    case TypeTypeProp::tvInt64:
        return SaisirValeur(skin, &AValeur.VInt64, ATitre, 8, AListeValeurs, TypeSaisieDiverse::Int64, parent);
    case TypeTypeProp::tvExtended:
        return SaisirValeur(skin, &AValeur.VExtended, ATitre, 10, AListeValeurs, TypeSaisieDiverse::Extended, parent);
    case TypeTypeProp::tvString: {
        QString texte = AValeur.EnChaine();
        if (!SaisirValeur(skin, &texte, ATitre, 0, AListeValeurs, TypeSaisieDiverse::Chaine, parent))
            return false;
        AValeur = TypeValeurProp::DepuisChaine(texte);
        return true;
    }
    case TypeTypeProp::tvSet:
        return SaisirValeur(skin, &AValeur.VSet, ATitre, int(AValeur.VSet.Octets.size()), AListeValeurs,
                            TypeSaisieDiverse::Ensemble, parent);
    case TypeTypeProp::tvTDateTime: {
        TDateTime date(AValeur.VTDateTime);
        if (!SaisirValeur(skin, &date, ATitre, 8, AListeValeurs, TypeSaisieDiverse::Date, parent))
            return false;
        AValeur.VTDateTime = date.Valeur();
        return true;
    }
    case TypeTypeProp::tvBoolean:
    case TypeTypeProp::tvProprietes:
    case TypeTypeProp::tvBlob:
        break;
    }
    return false;
}

void TSXFicheParametrageSarvex::ApresModification()
{
    if (TOptionsWrapper* w = OptionsCourantes(); w && FEstNonModale)
        w->Valider();
    ListeParam->Liste()->viewport()->update();
}

void TSXFicheParametrageSarvex::EditerLigne(int ALigne)
{
    TOptionsWrapper* w = OptionsCourantes();
    if (!w || ALigne < 1 || ALigne > w->NbOptions())
        return;
    if (w->EditerOptionNumero(ALigne - 1, this))
        ApresModification();
    ListeParam->Liste()->InvalidateRow(ALigne + LignesFixes - 1);
}

void TSXFicheParametrageSarvex::ValeurParDefautSelection()
{
    TOptionsWrapper* w = OptionsCourantes();
    if (!w)
        return;
    for (int i = 1; i <= ListeParam->NombreLignesSelectionnees(); ++i) {
        const int ligne = int(ListeParam->LigneSelectionnee(i));
        if (ligne >= 1 && ligne <= w->NbOptions())
            (void)w->AffecterValeurParDefautAOptionNumero(ligne - 1);
    }
    ApresModification();
}

void TSXFicheParametrageSarvex::ValeursParDefaut()
{
    TOptionsWrapper* w = OptionsCourantes();
    if (!w)
        return;
    for (int i = 0; i < w->NbOptions(); ++i)
        (void)w->AffecterValeurParDefautAOptionNumero(i);
    ApresModification();
}

void TSXFicheParametrageSarvex::Alerter(const QString& AMessage)
{
    OzmMessage(true, AMessage, QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TSXFicheParametrageSarvex::Sauvegarder()
{
    if (TOptionsWrapper* w = OptionsCourantes())
        if (const TStatut statut = w->ToFile(); !statut)
            Alerter(statut.Message());
}

void TSXFicheParametrageSarvex::SupprimerSauvegarde()
{
    if (TOptionsWrapper* w = OptionsCourantes(); w && !w->DeleteFile())
        Alerter(QString::fromUtf8(M::SuppressionImpossible).arg(w->FichierSauvegarde()));
}

void TSXFicheParametrageSarvex::Exemple()
{
    TOptionsWrapperTest test;
    test.SetNomOptions(QString::fromUtf8(M::NomOptionsExemple));
    test.Initialiser();
    if (test.AfficherOptionsModal(QString::fromUtf8(M::TitreJeuxDeTests), false, this) == mrOk)
        test.Valider();
}

int32_t TSXFicheParametrageSarvex::Executer()
{
    FModalResult = mrCancel;
    Afficher();
    return FModalResult;
}

void TSXFicheParametrageSarvex::Fermer(int32_t AResultat)
{
    FModalResult = AResultat;
    close();
}

void TSXFicheParametrageSarvex::closeEvent(QCloseEvent* AEvent)
{
    for (size_t i = 0; i < std::size(ColonnesParametrage); ++i) {
        const int32_t n = ListeParam->NumeroColonneParNom(QString::fromUtf8(ColonnesParametrage[i].Identifiant));
        if (n >= 0)
            LargeursColonnes()[i] = ListeParam->LargeurColonne(n);
    }
    SauverPlacement();
    TSXSkinFormArrondie::closeEvent(AEvent);
}

void TSXFicheParametrageSarvex::RestaurerPlacement()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    TypeContextePlacement contexte;
    if (ecran) {
        contexte.Ecran = Rectangle(ecran->geometry());
        contexte.Bureau = Rectangle(ecran->availableGeometry());
    }
    // On the main form's monitor: the window the developer came from.
    if (const QWidget* principale = parentWidget() ? parentWidget()->window() : QApplication::activeWindow()) {
        contexte.AvecFormePrincipale = true;
        contexte.FormePrincipale = Rectangle(principale->frameGeometry());
    }
    TypePlacementFenetre placement;
    placement.Normale = Rectangle(QRect(pos(), size()));
    (void)RestaurerPositionFenetre(objectName(), 6, {}, QString(), contexte, placement);
    const TypeRectangle& r = placement.Normale;
    if (r.Largeur() > 0 && r.Hauteur() > 0)
        setGeometry(r.Left, r.Top, r.Largeur(), r.Hauteur());
    if (placement.Maximisee)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TSXFicheParametrageSarvex::SauverPlacement()
{
    TypePlacementFenetre placement;
    placement.Maximisee = isMaximized();
    placement.Normale = Rectangle(isMaximized() ? normalGeometry() : geometry());
    SauverPositionFenetre(objectName(), placement, {}, QString());
}

Possede<TSXFicheParametrageSarvex> CreerFicheParametrageSarvex(QWidget* AParent)
{
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        Possede<QWidget> fiche(gestion->CreerFicheSkinnee(
            [](QWidget* AProprietaire) -> QWidget* { return FairePossede<TSXFicheParametrageSarvex>(AProprietaire).release(); },
            AParent, 1));
        if (auto* parametrage = dynamic_cast<TSXFicheParametrageSarvex*>(fiche.get())) {
            (void)fiche.release();
            return Possede<TSXFicheParametrageSarvex>(parametrage);
        }
    }
    return FairePossede<TSXFicheParametrageSarvex>(AParent);
}

TSXFicheParametrageSarvex* OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers,
                                                   const QString& ATitre, bool AAvecDemo, QWidget* AParent)
{
    TSXFicheParametrageSarvex* fiche = CreerFicheParametrageSarvex(AParent).release();
    fiche->SetCaption(ATitre);
    fiche->SetAvecDemo(AAvecDemo);
    for (Possede<TOptionsWrapper>& w : AWrappers)
        fiche->AjouterOptionsWrapperPossede(std::move(w));
    fiche->SetNonModale();
    fiche->show();
    return fiche;
}

} // namespace orv
