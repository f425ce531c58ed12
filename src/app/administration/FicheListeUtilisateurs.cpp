#include "app/administration/FicheListeUtilisateurs.h"

#include "app/administration/ImportsUtilisateurs.h"
#include "app/administration/Messages.h"
#include "app/administration/internal/OutilsListeUtilisateurs.h"
#include "app/administration/UtilisateurConnecte.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "data/acces/ServicesOV.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiUtilisateur.h"
#include "users/services/ClientServiceUtilisateur.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr QSize KTailleBoutonsListeUtilisateurs{75, 26};

constexpr int32_t LignesFixesListeUtilisateurs = 2;
constexpr int MargeCocheVerte = 7;
constexpr int BordurePanelPrincipal = 3;
constexpr int MargeLargeurListe = 10;
const QString LoginSuperviseur = QStringLiteral("ZIR");

// The older versions offered for the recovery, newest first, and the year each is known by.
struct TVersionAncienne
{
    int Majeure;
    int Annee;
};
constexpr TVersionAncienne VersionsAnciennes[] = {{9, 2011}, {8, 2010}, {7, 2009}, {6, 2008}, {5, 2007}, {4, 2006}};

// A picture of the program's resources; the mark drawn here when the resources hold none.
QImage ImageMarque(const QString& ANom, bool ACadenas)
{
    QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, ANom);
    if (image.width() > 2)
        return image;
    image = QImage(12, 12, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (ACadenas) {
        p.setPen(QPen(QColor(0xC0, 0, 0), 1.5));
        p.drawArc(QRectF(3, 0.5, 6, 7), 0, 180 * 16);
        p.fillRect(QRectF(2, 5, 8, 6.5), QColor(0xD0, 0, 0));
    } else {
        QPainterPath coche;
        coche.moveTo(1, 6);
        coche.lineTo(4.5, 10);
        coche.lineTo(11, 2);
        p.setPen(QPen(QColor(0, 0xA0, 0), 2.2));
        p.drawPath(coche);
    }
    return image;
}

} // namespace

// A column of the users list: it draws and edits through the screen, by its name.
class TColonneListeUtilisateurs : public TSXInfoColonneSkinnee
{
public:
    TColonneListeUtilisateurs(TFicheListeUtilisateurs& AFiche, const QString& ANom, int32_t ALargeur, const QString& ATitre,
                              const QString& AHint)
        : TSXInfoColonneSkinnee(ANom, ALargeur, AHint), Titre(ATitre), FFiche(AFiche)
    {
    }

    void DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr; c && ARow == 0)
            AfficherTitre(*c, ARect, Titre);
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) override;
    bool EditableAvecProcedureEdition() const override { return Editable; }

    // The text of a cell, greyed when it cannot be edited.
    void Texte(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat, bool ALectureSeule, const QString& ATexte,
               const QString& APolice = QString())
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!c)
            return;
        const QFont avant = c->Police;
        if (!APolice.isEmpty())
            c->Police.setFamily(APolice);
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        AfficherChaine(*c, cellule, ALectureSeule, ATexte, DT_LEFT | DT_SINGLELINE);
        c->Police = avant;
    }
    // A mark 7 pixels from the left edge, vertically centred, or only the background.
    void Marque(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat, bool ALectureSeule, const QImage* AImage)
    {
        Texte(ACol, ARow, ARect, AEtat, ALectureSeule, QString());
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (c && AImage)
            c->DessinerImage(ARect.left() + MargeCocheVerte, ARect.top() + (ARect.height() - AImage->height()) / 2, *AImage);
    }

    QString Titre;

private:
    TFicheListeUtilisateurs& FFiche;
};

void TColonneListeUtilisateurs::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)
{
    FFiche.DessinerCellule(*this, ACol, ARow, ARect, AEtat);
}

void TColonneListeUtilisateurs::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)
{
    FFiche.DessinerCelluleCreation(*this, ACol, ARow, ARect, AEtat);
}

void TColonneListeUtilisateurs::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                                          bool& AContinuer)
{
    FFiche.Editer(Nom, ACol, ARow, ATouche, AContinuer);
}

// ---------------------------------------------------------------------------------------------

TFicheListeUtilisateurs::TFicheListeUtilisateurs(QWidget* AParent, TContexteAdministrationUtilisateurs AContexte)
    : TSXSkinFrame(AParent), FContexte(std::move(AContexte))
{
    FLoginUtilisateurSaisi.Affecter(QString());
    FCocheVerte = ImageMarque(QStringLiteral("CocheVerte"), false);
    FCadenas = ImageMarque(QStringLiteral("VerrouRouge"), true);

    auto* couche = new QVBoxLayout(this);
    couche->setContentsMargins(0, 0, 0, 0);
    PanelPrincipal = new QWidget(this);
    couche->addWidget(PanelPrincipal);

    PanelTitre = FairePossede<TSXSkinPanelTitre>(PanelPrincipal).release();
    PanelTitre->SetCaption(Txt_(u"EcrListeUtilisateursDuReseau"));
    PanelTitre->SetIdentifiantAide(QStringLiteral("MFicheUtilisateurs"));
    PanelTitre->SetBouton(EnumBoutonTitre::Aide, true);

    ListeUtilisateurs = FairePossede<TSXSkinListe>(PanelPrincipal).release();
    TOzMStringList* liste = ListeInterne();
    liste->SetOzMOptions(AvecCreation | AvecSuppression | AvecModification);
    liste->SetOptions(liste->Options() | goRangeSelect);
    liste->ShowOzMHint = true;
    ListeUtilisateurs->SetFixedCols(0);
    ListeUtilisateurs->SetFixedRows(LignesFixesListeUtilisateurs);
    liste->LibelleCreationCourt = Txt_(u"EcrListeUtilisateursCliquez");
    liste->LibelleCreationLong = liste->LibelleCreationCourt;

    PanelRecupererUtilisateurs = new QWidget(PanelPrincipal);
    auto* ligne = new QHBoxLayout(PanelRecupererUtilisateurs);
    ligne->setContentsMargins(0, 2, 0, 2);
    LabelRecupererUtilisateurs = new QLabel(Txt_(u"ListeUtilisateursRecupererUtilisateurs"), PanelRecupererUtilisateurs);
    CBVersions = FairePossede<TSXbsSkinComboBox>(PanelRecupererUtilisateurs).release();
    BtnValider = FairePossede<TSXbsSkinButton>(PanelRecupererUtilisateurs).release();
    BtnValider->SetCaption(Txt_(u"SupConstValider"));
    ligne->addWidget(LabelRecupererUtilisateurs);
    ligne->addWidget(CBVersions);
    // Laid out with no size of its own, a skinned button gets no room: out of a user's reach.
    BtnValider->setFixedSize(KTailleBoutonsListeUtilisateurs);
    ligne->addWidget(BtnValider);
    ligne->addStretch();
    BtnImporter = FairePossede<TSXbsSkinButton>(PanelRecupererUtilisateurs).release();
    BtnImporter->SetCaption(administration::LibelleImportLDAP());
    BtnImportAscii = FairePossede<TSXbsSkinButton>(PanelRecupererUtilisateurs).release();
    BtnImportAscii->SetCaption(administration::LibelleImportAscii());
    for (const TVersionAncienne& v : VersionsAnciennes)
        CBVersions->addItem(QString::number(v.Annee), v.Majeure);
    CBVersions->SetItemIndex(1);

    // Without registered import screens their buttons stay disabled.
    const bool avecImports = bool(DonnerImportsUtilisateurs());
    BtnImporter->setEnabled(avecImports);
    BtnImportAscii->setEnabled(avecImports);

    BtnValider->OnClick = [this] { BtnValiderClick(); };
    BtnImporter->OnClick = [this] { BtnImporterClick(); };
    BtnImportAscii->OnClick = [this] { BtnImportAsciiClick(); };

    ListeUtilisateurs->SurAccederAuPremier = [this](TSXSkinListe*, const TListCoord& C) {
        FTable.Acceder(C.Y - LignesFixesListeUtilisateurs + 1);
    };
    ListeUtilisateurs->SurAvancer = ListeUtilisateurs->SurAccederAuPremier;
    ListeUtilisateurs->SurSauverPointeurs = [this](TSXSkinListe*) { FTable.Sauver(); };
    ListeUtilisateurs->SurRestaurerPointeurs = [this](TSXSkinListe*) { FTable.Restaurer(); };
    ListeUtilisateurs->SurSelection = [this](TSXSkinListe* L) {
        if (L->NombreLignesSelectionnees() == 1)
            FTable.Acceder(int32_t(L->LigneSelectionnee(1)));
    };
    ListeUtilisateurs->SurSuppression = [this](TSXSkinListe*) { ListeUtilisateursSurSuppression(); };
    ListeUtilisateurs->SurContinuerEdition = [this](TOzMStringList* L, const TListCoord& C, TypeToucheDeValidation K,
                                                    TListCoord& O) { ListeUtilisateursSurContinuerEdition(L, C, K, O); };
    ListeUtilisateurs->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        return ListeUtilisateursSurAccederInfoFantome(ARow);
    };

    DefinirColonnes();
    PanelPrincipal->installEventFilter(this);
    Actualiser();
    DeterminerAdministrateur();
}

TFicheListeUtilisateurs::~TFicheListeUtilisateurs()
{
    // The open base's copies of users follow what was changed in the users file.
    try {
        TListeProxiesServicesInvocables* services = FContexte.ServicesBaseOuverte ? FContexte.ServicesBaseOuverte() : nullptr;
        if (services) {
            if (IPtr<IServiceAdministreUtilisateur> s = DonnerServiceAdministreUtilisateur(services)) {
                TypeVersion version = FContexte.VersionProgramme ? FContexte.VersionProgramme() : TypeVersion();
                s->Synchroniser(version);
            }
        }
    } catch (const std::exception&) {
        // The copies are brought in line again at the next opening of the base.
    }
}

TBaseXiUtilisateursOV* TFicheListeUtilisateurs::Base() const
{
    return FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
}

TOzMStringList* TFicheListeUtilisateurs::ListeInterne() const
{
    return ListeUtilisateurs->Liste();
}

void TFicheListeUtilisateurs::DefinirColonnes()
{
    struct TDefinition
    {
        QString Nom;
        int32_t Largeur;
        QString Titre;
        QString Hint;
    };
    const TDefinition colonnes[] = {
        {ColLogin, 160, Txt_(u"EcrListeUtilisateursCode"), {}},
        {ColNom, 160, Txt_(u"ListeUtilisateursSupConstNom"), {}},
        {ColAdministrateur, 32, Txt_(u"ListeUtilisateursSupConstAdministrateurs"),
         Txt_(u"ListeUtilisateursAutorisesAdministrateurs")},
        {ColMotDePasse, 160, Txt_(u"EcrListeUtilisateursMotDePasse"), {}},
        {ColVerrou, 20, Txt_(u"EcrListeUtilisateursV"), Txt_(u"EcrListeUtilisateursHintVerrouillageMotDePasse")},
        {ColEmail, 160, administration::TitreEmail(), {}},
        {ColLDAP, 160, administration::TitreIdentLDAP(), {}},
    };
    for (const TDefinition& d : colonnes) {
        auto colonne = FairePossede<TColonneListeUtilisateurs>(*this, d.Nom, d.Largeur, d.Titre, d.Hint);
        colonne->Editable = d.Nom != ColLDAP;
        ListeUtilisateurs->AjouterColonne(std::move(colonne));
    }
    // The creation row asks the login first, then the name.
    ListeInterne()->DefinirOrdreCreation(ListeUtilisateurs->NumeroColonneParNom(ColLogin), 1);
    ListeInterne()->DefinirOrdreCreation(ListeUtilisateurs->NumeroColonneParNom(ColNom), 2);
    // The titles are word-wrapped over the height of two rows.
    ListeUtilisateurs->SetRowHeights(0, 2 * ListeInterne()->DefaultRowHeight());
}

void TFicheListeUtilisateurs::Actualiser()
{
    FTable.Vider();
    if (TBaseXiUtilisateursOV* base = Base(); base && base->FXiUtilisateur)
        FTable.Reconstruire(*base->FXiUtilisateur);
    ListeUtilisateurs->InitialiserNombreLignes(FTable.NombreArticles(), 0);
    ListeInterne()->viewport()->update();
}

void TFicheListeUtilisateurs::SetParent(QWidget* AParent)
{
    setParent(AParent);
    DeterminerAdministrateur();
}

bool TFicheListeUtilisateurs::event(QEvent* AEvent)
{
    const bool resultat = TSXSkinFrame::event(AEvent);
    if (AEvent->type() == QEvent::ParentChange)
        DeterminerAdministrateur();
    return resultat;
}

void TFicheListeUtilisateurs::DeterminerAdministrateur()
{
    FAdministrationDuZIR = false;
    if (IUtilisateurConnecte* fenetre = TrouverUtilisateurConnecte(this)) {
        TypeLoginCrypte login;
        fenetre->GetLoginUtilisateur(login);
        FAdministrationDuZIR = login.EnChaine().trimmed().compare(LoginSuperviseur, Qt::CaseInsensitive) == 0;
    }
    ListeInterne()->viewport()->update();
}

bool TFicheListeUtilisateurs::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == PanelPrincipal && AEvent->type() == QEvent::Resize)
        PanelPrincipalPostResize();
    return TSXSkinFrame::eventFilter(AObjet, AEvent);
}

void TFicheListeUtilisateurs::PanelPrincipalPostResize()
{
    const QRect zone = PanelPrincipal->rect().adjusted(BordurePanelPrincipal, BordurePanelPrincipal,
                                                       -BordurePanelPrincipal, -BordurePanelPrincipal);
    const int hauteurTitre = std::max(PanelTitre->sizeHint().height(), 20);
    PanelTitre->setGeometry(zone.left(), zone.top(), zone.width(), hauteurTitre);
    const int hauteurLigne = PanelRecupererUtilisateurs->sizeHint().height();
    const bool avecLigne = !PanelRecupererUtilisateurs->isHidden() || !BtnImporter->isHidden() || !BtnImportAscii->isHidden();
    PanelRecupererUtilisateurs->setGeometry(zone.left(), zone.bottom() + 1 - hauteurLigne, zone.width(), hauteurLigne);
    const int hauteurListe = zone.height() - hauteurTitre - (avecLigne ? hauteurLigne : 0);
    const int largeurListe = std::min(ListeUtilisateurs->LargeurTotale(), zone.width() - MargeLargeurListe);
    ListeUtilisateurs->setGeometry(zone.left(), zone.top() + hauteurTitre, std::max(largeurListe, 0),
                                   std::max(hauteurListe, 0));
    // Both import buttons on the recovery line, the LDAP one right-aligned with the list.
    const QSize t1 = BtnImporter->size();
    const QSize t2 = BtnImportAscii->size();
    const int y = BtnValider->y();
    BtnImporter->move(ListeUtilisateurs->x() + ListeUtilisateurs->width() - t1.width(), y);
    BtnImportAscii->move(BtnImporter->x() - t2.width(), y);
}

bool TFicheListeUtilisateurs::EstLigneCreation(int32_t ARow) const
{
    return ARow == LignesFixesListeUtilisateurs - 1;
}

uint32_t TFicheListeUtilisateurs::NumeroUtilisateurDeLigne(int32_t ALigne)
{
    TBaseXiUtilisateursOV* base = Base();
    if (!base || !base->FXiUtilisateur || ALigne < 1 || ALigne > FTable.NombreArticles())
        return 0;
    FTable.Sauver();
    const TypeAffUtilisateur* r = FTable.Acceder(ALigne);
    const uint32_t numero = r ? base->FXiUtilisateur->IdentEnNumero(r->IdentUtil) : 0;
    FTable.Restaurer();
    return numero;
}

bool TFicheListeUtilisateurs::UtilisateurDeRow(int32_t ARow, uint32_t& ANumero, TypeUtilisateur& AUtilisateur)
{
    ANumero = NumeroUtilisateurDeLigne(ARow - LignesFixesListeUtilisateurs + 1);
    TBaseXiUtilisateursOV* base = Base();
    return ANumero != 0 && base && base->FXiUtilisateur->TryGet(ANumero, AUtilisateur);
}

bool TFicheListeUtilisateurs::EstSuperviseur(uint32_t ANumero, const TypeUtilisateur& AUtilisateur) const
{
    TBaseXiUtilisateursOV* base = Base();
    return TXiUtilisateur::EstSuperUtilisateur(AUtilisateur) ||
           (base && base->FXiUtilisateur->FNumeroSuperUtilisateur != 0 && ANumero == base->FXiUtilisateur->FNumeroSuperUtilisateur);
}

bool TFicheListeUtilisateurs::CelluleEditable(const QString& AColonne, int32_t ARow)
{
    if (AColonne == ColLDAP)
        return false;
    uint32_t numero = 0;
    TypeUtilisateur u;
    if (!UtilisateurDeRow(ARow, numero, u))
        return true;
    if (EstSuperviseur(numero, u))
        return FAdministrationDuZIR && AColonne != ColLogin && AColonne != ColNom && AColonne != ColAdministrateur &&
               AColonne != ColVerrou;
    return FAdministrationDuZIR || (AColonne != ColAdministrateur && AColonne != ColMotDePasse);
}

void TFicheListeUtilisateurs::DessinerCellule(TColonneListeUtilisateurs& AColonne, int32_t ACol, int32_t ARow, QRect& ARect,
                                              TListOzMDrawState AEtat)
{
    uint32_t numero = 0;
    TypeUtilisateur u;
    const bool lectureSeule = !CelluleEditable(AColonne.Nom, ARow);
    if (!UtilisateurDeRow(ARow, numero, u)) {
        AColonne.Texte(ACol, ARow, ARect, AEtat, lectureSeule, QString());
        return;
    }
    const QString& c = AColonne.Nom;
    if (c == ColLogin)
        AColonne.Texte(ACol, ARow, ARect, AEtat, lectureSeule, u.LoginUtilisateur.EnChaine());
    else if (c == ColNom)
        AColonne.Texte(ACol, ARow, ARect, AEtat, lectureSeule, u.NomUtilisateur);
    else if (c == ColAdministrateur)
        AColonne.Marque(ACol, ARow, ARect, AEtat, lectureSeule, u.AdminPotentiel ? &FCocheVerte : nullptr);
    else if (c == ColMotDePasse)
        AColonne.Texte(ACol, ARow, ARect, AEtat, lectureSeule, QString(u.MotDePasse.EnChaine().size(), QLatin1Char('*')),
                       QStringLiteral("Arial"));
    else if (c == ColVerrou)
        AColonne.Marque(ACol, ARow, ARect, AEtat, lectureSeule, u.MDPModifiable ? nullptr : &FCadenas);
    else if (c == ColEmail)
        AColonne.Texte(ACol, ARow, ARect, AEtat, lectureSeule, u.Email);
    else if (c == ColLDAP)
        AColonne.Texte(ACol, ARow, ARect, AEtat, lectureSeule, u.IdentifiantLDAP);
}

void TFicheListeUtilisateurs::DessinerCelluleCreation(TColonneListeUtilisateurs& AColonne, int32_t ACol, int32_t ARow,
                                                      QRect& ARect, TListOzMDrawState AEtat)
{
    // Only the login typed so far shows in the creation row.
    const bool enCreation = (ListeInterne()->ModeState & AvecCreation) != 0;
    if (AColonne.Nom == ColLogin && enCreation)
        AColonne.Texte(ACol, ARow, ARect, AEtat, false, FLoginUtilisateurSaisi.EnChaine());
}

void TFicheListeUtilisateurs::ListeUtilisateursSurSuppression()
{
    TBaseXiUtilisateursOV* base = Base();
    if (!base)
        return;
    const int32_t ligne = ListeUtilisateurs->NombreLignesSelectionnees() > 0 ? int32_t(ListeUtilisateurs->LigneSelectionnee(1))
                                                                             : FTable.RangCourant();
    const uint32_t numero = NumeroUtilisateurDeLigne(ligne);
    TypeUtilisateur u;
    if (numero == 0 || !base->FXiUtilisateur->TryGet(numero, u))
        return;
    if (EstSuperviseur(numero, u)) {
        listeutilisateurs::Alerter(Txt_(u"ListeUtilisateursImpossibleSupprimerZIR"));
        return;
    }
    if (!FAdministrationDuZIR && base->FXiAffectationUtilisateur &&
        base->FXiAffectationUtilisateur->LUtilisateurEstAffecte(numero)) {
        listeutilisateurs::Alerter(Txt_(u"ListeUtilisateursImpossibleSupprimerUtilisateurAffecte"));
        return;
    }
    const QString question = Txt_(u"ListeUtilisateursConfirmerSuppression") + QStringLiteral(" '") +
                             u.LoginUtilisateur.EnChaine() + QStringLiteral("'?");
    if (OzmMessage(true, question, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return;
    (void)SupprimerUtilisateur(base, numero);
    ListeUtilisateurs->DeselectionnerLignes();
    Actualiser();
}

QString TFicheListeUtilisateurs::ListeUtilisateursSurAccederInfoFantome(int32_t ARow)
{
    uint32_t numero = 0;
    TypeUtilisateur u;
    if (!UtilisateurDeRow(ARow, numero, u))
        return {};
    return u.NomUtilisateur.isEmpty() ? u.LoginUtilisateur.EnChaine() : u.NomUtilisateur;
}

} // namespace orv
