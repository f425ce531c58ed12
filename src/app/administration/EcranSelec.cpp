#include "app/administration/EcranSelec.h"

#include "app/administration/ClientAffectationUtilisateur.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int HauteurListeSelection = 220;
constexpr int DecalageHaut = 12;
const QString ColLoginSelec = QStringLiteral("1");
const QString ColNomSelec = QStringLiteral("2");

QRect EcranDe(const QRect& ARect)
{
    QScreen* ecran = QGuiApplication::screenAt(ARect.center());
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

// A column of the dialog: the login in plain text or the user's name; a double click (or a key)
// validates the selection.
class TColonneEcranSelec : public TSXInfoColonneSkinnee
{
public:
    TColonneEcranSelec(TEcranSelec& AEcran, const QString& ANom) : TSXInfoColonneSkinnee(ANom, TEcranSelec::LargeurColonne, QString()), FEcran(AEcran) {}

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!c)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        AfficherChaine(*c, cellule, false, FEcran.TexteCellule(Nom, ARow), DT_LEFT | DT_SINGLELINE);
    }
    void AppliquerProcedureEdition(int32_t, int32_t, TypeToucheDeValidation&, bool& AContinuer) override
    {
        AContinuer = false;
        FEcran.AffecterSelection();
        FEcran.SetModalResult(mrOk);
    }
    bool EditableAvecProcedureEdition() const override { return true; }

private:
    TEcranSelec& FEcran;
};

TEcranSelec::TEcranSelec(TBaseXiUtilisateursOV* ABase, QWidget* AParent) : TSXSkinFormArrondie(AParent), FBase(ABase)
{
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    SetCaption(Txt_(u"EcranSelectionEcrSelecUtilisateurs"));
    QWidget* client = Client();
    auto* couche = new QVBoxLayout(client);
    couche->setContentsMargins(0, 0, 0, 0);
    couche->setSpacing(0);
    ListeSelection = FairePossede<TSXSkinListe>(client).release();
    ListeSelection->SetFixedRows(0);
    ListeSelection->SetFixedCols(0);
    TOzMStringList* liste = ListeSelection->Liste();
    liste->SetOzMOptions(AvecMultiSelec | AvecModification);
    liste->SetOptions(liste->Options() | goVertLine | goHorzLine | goRangeSelect);
    ListeSelection->AjouterColonne(FairePossede<TColonneEcranSelec>(*this, ColLoginSelec));
    ListeSelection->AjouterColonne(FairePossede<TColonneEcranSelec>(*this, ColNomSelec));
    couche->addWidget(ListeSelection, 1);

    PanelBoutons = new QWidget(client);
    PanelBoutons->setFixedHeight(HauteurPanelBoutons);
    PanelBoutons->installEventFilter(this);
    couche->addWidget(PanelBoutons);
    BoutonAnnuler = FairePossede<TSXbsSkinButton>(PanelBoutons).release();
    BoutonAnnuler->SetCaption(Txt_(u"EcranSelectionSupConstFermer"));
    BoutonAnnuler->SetCancel(true);
    BoutonAnnuler->SetModalResult(mrCancel);
    BoutonAnnuler->OnClick = [this] { FModalResult = mrCancel; };
    BoutonValider = FairePossede<TSXbsSkinButton>(PanelBoutons).release();
    BoutonValider->SetCaption(Txt_(u"EcranSelectionSupConstValider"));
    BoutonValider->SetModalResult(mrOk);
    BoutonValider->OnClick = [this] { BoutonValiderClick(); };

    const int ascenseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    client->setFixedSize(2 * LargeurColonne + ascenseur, HauteurListeSelection + HauteurPanelBoutons);
    adjustSize();
}

TEcranSelec::~TEcranSelec() = default;

bool TEcranSelec::Remplir(uint32_t AGroupe, uint32_t AProfil)
{
    FNumeroGroupeUtilisateurs = AGroupe;
    FNumeroProfilServeur = AProfil;
    FLignes.clear();
    if (!FBase || !FBase->FXiUtilisateur)
        return false;
    TXiUtilisateur& utilisateurs = *FBase->FXiUtilisateur;
    // Ranks from one walk of the login index.
    const std::vector<uint32_t> parLogin = utilisateurs.FIndexParLogin->ListeArticles();
    QHash<uint32_t, uint32_t> rangs;
    rangs.reserve(int(parLogin.size()));
    for (size_t i = 0; i < parLogin.size(); ++i)
        rangs.insert(parLogin[i], uint32_t(i + 1));
    const bool groupeAdministrateur = FBase->FXiGroupeUtilisateurs->Existe(AGroupe) && FBase->FXiGroupeUtilisateurs->EstSuperGroupe(AGroupe);
    for (uint32_t numero : utilisateurs.NumerosArticles()) {
        TypeUtilisateur u;
        if (!utilisateurs.TryGet(numero, u))
            continue;
        if (u.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur || u.GenreUtilisateur == TypeGenreUtilisateur::GU_Invite ||
            numero == utilisateurs.FNumeroSuperUtilisateur || numero == utilisateurs.FNumeroInvite)
            continue;
        TypeAffectationUtilisateur a;
        if (FBase->FXiAffectationUtilisateur->TrouverAffectationDeLUtilisateurPourLeProfil(numero, AProfil, a) != 0)
            continue;
        if (groupeAdministrateur && !u.AdminPotentiel)
            continue;
        FLignes.push_back({u.Ident, rangs.value(numero, 0), false});
    }
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TypeSelec& A, const TypeSelec& B) { return A.NoTri < B.NoTri; });
    return !FLignes.empty();
}

uint32_t TEcranSelec::UtilisateurDeLigne(int32_t ALigne) const
{
    if (!FBase || ALigne < 1 || ALigne > int32_t(FLignes.size()))
        return 0;
    return FBase->FXiUtilisateur->IdentEnNumero(FLignes[size_t(ALigne - 1)].NoElement);
}

QString TEcranSelec::TexteCellule(const QString& AColonne, int32_t ARow) const
{
    const uint32_t numero = UtilisateurDeLigne(ARow - ListeSelection->FixedRows() + 1);
    TypeUtilisateur u;
    if (numero == 0 || !FBase->FXiUtilisateur->TryGet(numero, u))
        return {};
    return AColonne == ColLoginSelec ? u.LoginUtilisateur.EnChaine() : u.NomUtilisateur;
}

void TEcranSelec::Placer(const QRect& ARect)
{
    // Placed from the size it shows with.
    AjusterALaTailleDuClient();
    const QRect ecran = EcranDe(ARect);
    QPoint position = pos();
    if (ARect.top() > 0) {
        position.setY(ARect.top() - DecalageHaut);
        if (position.y() + height() > ecran.bottom() + 1)
            position.setY(ecran.top() + (ecran.height() - height()) / 2);
    }
    if (ARect.left() != 0) {
        if (ARect.right() + 1 + width() <= ecran.right() + 1)
            position.setX(ARect.right() + 1);
        else if (ARect.left() - width() > 0)
            position.setX(ARect.left() - width());
        else
            position.setX(ecran.left() + (ecran.width() - width()) / 2);
    }
    move(position);
}

int32_t TEcranSelec::Afficher(const QRect& ARect, TProcFaireSurValidation AFaireSurValidation)
{
    ListeSelection->DeselectionnerLignes();
    ListeSelection->InitialiserNombreLignes(int32_t(FLignes.size()), 0);
    Placer(ARect);
    FFaireSurValidation = std::move(AFaireSurValidation);
    FModalResult = 0;
    // The end of the application cancels the dialog.
    QPointer<TEcranSelec> garde(this);
    const QMetaObject::Connection fin =
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { FModalResult = mrCancel; });
    show();
    raise();
    activateWindow();
    while (garde && FModalResult == 0 && !QCoreApplication::closingDown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
    QObject::disconnect(fin);
    if (!garde)
        return mrCancel;
    if (FModalResult == 0)
        FModalResult = mrCancel;
    hide();
    return FModalResult;
}

void TEcranSelec::closeEvent(QCloseEvent* AEvent)
{
    if (FModalResult == 0)
        FModalResult = mrCancel;
    TSXSkinFormArrondie::closeEvent(AEvent);
}

void TEcranSelec::BoutonValiderClick()
{
    if (!FFaireSurValidation || FFaireSurValidation())
        FModalResult = mrOk;
}

bool TEcranSelec::AffecterSelection()
{
    for (int32_t i = 1; i <= ListeSelection->NombreLignesSelectionnees(); ++i) {
        const uint32_t numero = UtilisateurDeLigne(int32_t(ListeSelection->LigneSelectionnee(i)));
        if (numero != 0)
            (void)AffecterUtilisateurAuGroupe(FBase, numero, FNumeroGroupeUtilisateurs, FNumeroProfilServeur);
    }
    return true;
}

bool TEcranSelec::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == PanelBoutons && AEvent->type() == QEvent::Resize)
        PanelBoutonsPostResize();
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvent);
}

void TEcranSelec::PanelBoutonsPostResize()
{
    // Cancel on the left half, validation on the right half, both as wide.
    const int moitie = PanelBoutons->width() / 2;
    BoutonAnnuler->setGeometry(0, 0, moitie, PanelBoutons->height());
    BoutonValider->setGeometry(moitie, 0, moitie, PanelBoutons->height());
}

bool SelectionnerUtilisateursAAffecter(TBaseXiUtilisateursOV* ABase, QWidget* AListe, uint32_t AGroupe, uint32_t AProfil)
{
    auto ecran = FairePossede<TEcranSelec>(ABase);
    ecran->hide();
    if (!ecran->Remplir(AGroupe, AProfil)) {
        const bool administrateur =
            ABase && ABase->FXiGroupeUtilisateurs->Existe(AGroupe) && ABase->FXiGroupeUtilisateurs->EstSuperGroupe(AGroupe);
        OzmMessage(true,
                   administrateur ? Txt_(u"EcranSelectionAucunAdministrateurDisponible")
                                  : Txt_(u"EcranSelectionAucunUtilisateurDisponible"),
                   Txt_(u"EcranSelectionAffectationImpossible"), TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
    const QRect rect = AListe ? QRect(AListe->mapToGlobal(QPoint(0, 0)), AListe->size()) : QRect();
    TEcranSelec* e = ecran.get();
    return ecran->Afficher(rect, [e] { return e->AffecterSelection(); }) == mrOk;
}

} // namespace orv
