/*
 * Builds and runs the modal form that describes one course and creates it in one to ten copies.
 * OuvrirFicheCreationCours checks the weeks, resets the course sheet, builds the form on it,
 * inserts the pre-filled resources and shows it; BtnCreerClick then turns the controls into
 * parameters and hands them to CreerExemplairesCours. The course sheet is the shared state: the
 * placement handlers write into it while the form is open, and FormHide resets it. Ticking a box
 * from code can run its handler, so the order of such calls matters. Combos that start with
 * "Aucun" shift their list by one row.
 */
#include "screens/cours/creation/internal/FicheCreation.h"

#include "screens/cours/creation/CreationCours.h"
#include "screens/cours/creation/ElementsDessinesCreation.h"
#include "screens/cours/creation/internal/DispositionBoutonsDialogues.h"
#include "screens/cours/creation/ProtectionCoursSalles.h"

#include "business/rubriques/Rubrique.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/MessageOzm.h"
#include "domain/cours/ModeleCours.h"
#include "operations/creation/CreationExemplaires.h"
#include "operations/creation/EffectifsCreation.h"
#include "operations/creation/EntreeFicheCreation.h"
#include "operations/creation/ReglesCreation.h"
#include "operations/creation/RessourcesCreation.h"
#include "operations/fiche/FicheCours.h"
#include "operations/protection/SourceProtection.h"
#include "operations/protection/TablePointeursAffichage.h"
#include "operations/protection/TextesModelesCours.h"
#include "platform/rtl/Possede.h"
#include "rules/selection/SourceSelection.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

// The entered head count: a click edits it in place.
class TPanelEffectif : public QLabel
{
public:
    TPanelEffectif(TFicheCreation& AFiche, QWidget* AParent) : QLabel(QStringLiteral("-"), AParent), FFiche(AFiche)
    {
        setFrameShape(QFrame::StyledPanel);
        setAlignment(Qt::AlignCenter);
        setMinimumWidth(60);
    }

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (isEnabled())
            FFiche.PanelEffectifClick();
    }

private:
    TFicheCreation& FFiche;
};

// A weighting, a course type or a site with what its owner-drawn item shows beside its text.
void AjouterPonderation(QComboBox& ACombo, const TypeElementCreation& AElement)
{
    ACombo.addItem(AElement.Texte);
    // addItem appends, so the new item is at count() - 1; DessinerPonderation reads the two texts
    // back from these roles.
    ACombo.setItemData(ACombo.count() - 1, AElement.Fraction, RoleFractionPonderation);
    ACombo.setItemData(ACombo.count() - 1, AElement.Decimale, RoleDecimalePonderation);
}

void AjouterSite(QComboBox& ACombo, const TypeElementCreation& AElement)
{
    ACombo.addItem(AElement.Texte);
    // Stored as an unsigned integer because DessinerSite reads it with toUInt. An item without
    // this role, such as "Aucun", is drawn as plain text.
    ACombo.setItemData(ACombo.count() - 1, uint32_t(AElement.Couleur), RoleCouleurSite);
}

void AjouterTypologie(QComboBox& ACombo, const TypeElementCreation& AElement) { ACombo.addItem(AElement.Texte); }

// The combo cleared and filled with the elements, each as AAjouter adds it; the elements.
std::vector<TypeElementCreation> Remplir(QComboBox& ACombo, std::vector<TypeElementCreation> AElements,
                                         void (*AAjouter)(QComboBox&, const TypeElementCreation&))
{
    // The list is handed back so that the caller looks up its choice in the very elements that
    // filled the combo: here row i is element i.
    ACombo.clear();
    for (const TypeElementCreation& e : AElements)
        AAjouter(ACombo, e);
    return AElements;
}

// The combo cleared and filled with "Aucun" then the sites, enabled only when there are some;
// with none nothing is chosen. The sites.
std::vector<TypeElementCreation> RemplirSites(QComboBox& ACombo, std::vector<TypeElementCreation> ASites)
{
    ACombo.clear();
    ACombo.setEnabled(!ASites.empty());
    if (ASites.empty()) {
        ACombo.setCurrentIndex(-1);
        return ASites;
    }
    // "Aucun" takes row 0, so site i stands at row i + 1: with sites 12 and 30, site 30 is at row
    // 2.
    ACombo.addItem(Txt_(u"SupConstAucun1"));
    for (const TypeElementCreation& e : ASites)
        AjouterSite(ACombo, e);
    return ASites;
}

// The rank of the first element with this number, or -1. Given straight to setCurrentIndex, -1
// means no choice; where a combo starts with "Aucun", callers add 1, so that an absent number
// falls on row 0.
int RangDe(const std::vector<TypeElementCreation>& AListe, uint32_t ANumero)
{
    for (size_t i = 0; i < AListe.size(); ++i)
        if (AListe[i].Numero == ANumero)
            return int(i);
    return -1;
}

// The pointer is released because the Qt parent destroys the control.
TSXSkinCheckBox* CaseCreation(const QString& ATexte, QWidget* AParent)
{
    auto* c = FairePossede<TSXSkinCheckBox>(AParent).release();
    c->SetCaption(ATexte);
    return c;
}

TSXSkinRadioButton* RadioCreation(const QString& ATexte, QWidget* AParent)
{
    auto* r = FairePossede<TSXSkinRadioButton>(AParent).release();
    r->SetCaption(ATexte);
    return r;
}

// Zero shows as "-", which toUInt cannot read; PanelEffectifClick and BtnCreerClick turn that
// failure back into 0.
QString TexteEffectifSaisi(uint32_t AValeur) { return AValeur == 0 ? QStringLiteral("-") : QString::number(AValeur); }

} // namespace

void MettreAJourFicheCreationSelonLeContexte(const TEtatCreationCours& AEtat)
{
    // OuvrirFicheCreationCours sets this pointer once the form is built and clears it on its way
    // out.
    if (AEtat.Fiche)
        AEtat.Fiche->MettreAJourSelonLeContexte();
}

// ---------------------------------------------------------------------------------------------

TFicheCreation::TFicheCreation(TContexteCreationCours& AContexte, TEtatCreationCours& AEtat, QWidget* AParent)
    : TFicheValidee(AParent, QStringLiteral("Création de cours")), FContexte(AContexte), FEtat(AEtat)
{
    SetAide(false);
    SetCaption(Txt_(u"EcrCreatTitreFenetre"));
    resize(Largeur, Hauteur);
    IParametresCreationCours& p = *FContexte.Parametres;
    // The connected user owns the new courses until BtnAccesLimiteClick finds another owner; a
    // change of template comes back to this one.
    FNoProprietaire = p.UtilisateurConnecte();
    FGlisser = FairePossede<TGlisserGrilleCreation>(p.PlacesParJour());
    FEntree = FairePossede<TEntreeFicheCreation>(Fiche(), *FContexte.Ressources);
    // Callbacks instead of values: the entry gets the rubric and the site chosen at the moment it
    // asks, not those of the construction.
    FEntree->RubriqueSelection = [this] { return RubriqueSelection(); };
    FEntree->Site = [this] { return GetNumeroSiteCoursEnCreation(); };
    FEntree->Rafraichissement = [this] {
        ActualiserFicheCoursPourCreation();
        ActualiserEffectifCalcule();
    };

    auto* couche = FairePossede<QHBoxLayout>(Client()).release();
    auto* gauche = FairePossede<QWidget>(Client()).release();
    auto* droite = FairePossede<QWidget>(Client()).release();
    couche->addWidget(gauche);
    couche->addWidget(droite, 1);
    auto* coucheGauche = FairePossede<QVBoxLayout>(gauche).release();
    auto* coucheDroite = FairePossede<QVBoxLayout>(droite).release();
    // The loop below lays out the direct children of gauche in the order they were made, so the
    // order of these three calls is the order on screen.
    ConstruireCaracteristiques(gauche);
    ConstruireProtection(gauche);
    ConstruirePlacement(gauche);
    // Direct children only: the controls inside a panel belong to that panel's own layout and
    // would be pulled out of it here.
    for (QWidget* w : gauche->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        coucheGauche->addWidget(w);
    coucheGauche->addStretch();

    // The subject and resources: one list per rubric genre.
    auto* ressources = FairePossede<QWidget>(droite).release();
    auto* coucheRessources = FairePossede<QGridLayout>(ressources).release();
    // Genre n goes into slot n - 1 and fills a two-column grid row by row: n = 4 gives row 1,
    // column 1, and n = 7 gives row 3, column 0.
    for (int n = 1; n <= 7; ++n) {
        ListesCreation[size_t(n - 1)] = FairePossede<TListeRubriquesCreation>(*this, n, ressources).release();
        ListesCreation[size_t(n - 1)]->setObjectName(QStringLiteral("MultiListesCreation%1").arg(n));
        coucheRessources->addWidget(ListesCreation[size_t(n - 1)], (n - 1) / 2, (n - 1) % 2);
    }
    coucheDroite->addWidget(ressources, 1);
    ConstruireSemainesEtGrille(droite);
    // The resources panel is skipped because it is already in the layout with its stretch. The
    // memo and the buttons are made after this loop, so they are added by hand.
    for (QWidget* w : droite->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != ressources)
            coucheDroite->addWidget(w);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    MemoTexte = FairePossede<TSXSkinMemo>(droite).release();
    MemoTexte->setMaximumHeight(60);
    coucheDroite->addWidget(MemoTexte);
    BtnAnnuler = FairePossede<TSXbsSkinButton>(droite).release();
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnAnnuler->SetCancel(true);
    BtnCreer = FairePossede<TSXbsSkinButton>(droite).release();
    BtnCreer->SetCaption(Txt_(u"EcrCreatCreer"));
    // Named for whoever drives the form through its widgets.
    BtnCreer->setObjectName(QStringLiteral("BtnCreer"));
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout leaves it no room, out of sight and out of a user's reach.
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnCreer})
        b->setFixedSize(KDispositionBoutonsDialogues.LargeurBouton, KDispositionBoutonsDialogues.HauteurBouton);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnCreer);
    coucheDroite->addLayout(boutons);

    // The controls must exist by now, since this call dereferences them. It also comes before the
    // initial state is set, so that checking the place below can run its handler and bring the
    // sheet into line.
    RelierHandlers();

    // The state at creation: fixed place, nothing protected, the user's painting kind.
    FGenreAffectationDispo = p.GenreAffectationDispo();
    BtnIndispClick(FGenreAffectationDispo);
    ReinitialiserEtatSemaines();
    // The same value as FinMobilite passes for a determined mobility, which is the state the form
    // starts in.
    MettreAJourDomaineCreation(false);
    // These two remember the mobile and cumulable boxes while a change of place or the
    // non-placeable box clears them.
    AncienneMobiliteCours = false;
    AncienneSuperpositionCours = false;
    BtnPlaceFixe->SetChecked(true);
    PanelEffectif->setText(QStringLiteral("-"));
    PanelEffectifCalcule->setText(QStringLiteral("-"));
    // The three access controls stay locked until the protection box is ticked, as in
    // CheckBoxProtectionClick.
    RBUtilisateurGroupe->setEnabled(false);
    RBPersonnalise->setEnabled(false);
    BtnAccesLimite->setEnabled(false);
}

TFicheCreation::~TFicheCreation()
{
    // Done in the destructor's body, while what the form owns still exists. Both the callback and
    // the week editor may be absent.
    if (FContexte.LierCalendriers && DomaineCreation)
        FContexte.LierCalendriers(*DomaineCreation, false);
    // Handed back whether the form was validated or cancelled; the constructor of the next form
    // asks the parameters for it again.
    FContexte.Parametres->RetenirGenreAffectationDispo(FGenreAffectationDispo);
}

// The sheet belongs to the context, not to the form: it outlasts the form, and a const method can
// still give it out for writing.
TypeFicheCours& TFicheCreation::Fiche() const { return *FContexte.FicheCreation; }

void TFicheCreation::ConstruireCaracteristiques(QWidget* AParent)
{
    auto* groupe = FairePossede<QWidget>(AParent).release();
    auto* g = FairePossede<QGridLayout>(groupe).release();
    int ligne = 0;
    // Puts a label and its control on the current row, then moves ligne on to the next.
    const auto ajouter = [&](const QString& ALibelle, QWidget* AControle) {
        g->addWidget(FairePossede<QLabel>(ALibelle, groupe).release(), ligne, 0);
        g->addWidget(AControle, ligne++, 1);
    };
    // A "..." button after the last control, opening the settings page of its list.
    const auto troisPoints = [&](const char* ANom) {
        auto* b = ControleNomme<TSXbsSkinButton>(groupe, ANom); // owned by the group
        b->SetCaption(QStringLiteral("..."));
        b->setFixedWidth(24);
        // ajouter has already moved ligne on, so ligne - 1 is the row of the last control: call
        // this straight after the ajouter it goes with.
        g->addWidget(b, ligne - 1, 2);
        return b;
    };
    ComboBoxExemplaire = FairePossede<TSXbsSkinComboBox>(groupe).release();
    // Row i stands for i + 1 copies, and BtnCreerClick adds the 1 back: row 2 makes three copies.
    for (int i = 1; i <= 10; ++i)
        ComboBoxExemplaire->addItem(QString::number(i));
    ajouter(Txt_(u"EcrCreatNombreExemplaires"), ComboBoxExemplaire);
    ComboBoxDuree = FairePossede<TSXbsSkinComboBox>(groupe).release();
    ComboBoxDuree->setMaxVisibleItems(20);
    ajouter(Txt_(u"SupConstDurée_:4"), ComboBoxDuree);
    ComboBoxType = FairePossede<TSXbsSkinComboBox>(groupe).release();
    ajouter(Txt_(u"EcrCreatTypologie"), ComboBoxType);
    BtnAccesType = troisPoints("BtnAccesType");
    ComboBoxPonderation = FairePossede<TSXbsSkinComboBox>(groupe).release();
    DessinerPonderationsDansListe(*ComboBoxPonderation);
    ajouter(Txt_(u"SupConstPondération_:4"), ComboBoxPonderation);
    BtnAccesPonderation = troisPoints("BtnAccesPonderation");
    PanelEffectif = FairePossede<TPanelEffectif>(*this, groupe).release();
    ajouter(Txt_(u"EcrCreatEffectif"), PanelEffectif);
    PanelEffectifCalcule = FairePossede<QLineEdit>(groupe).release();
    PanelEffectifCalcule->setReadOnly(true);
    PanelEffectifCalcule->setEnabled(false);
    ajouter(Txt_(u"SupColonEffCalculeLong") + QStringLiteral(" :"), PanelEffectifCalcule);
    ComboBoxSite = FairePossede<TSXbsSkinComboBox>(groupe).release();
    DessinerSitesDansListe(*ComboBoxSite);
    ajouter(Txt_(u"EcrCreatSite"), ComboBoxSite);
    BtnAccesSite = troisPoints("BtnAccesSite");
    CBModelesCours = FairePossede<TSXbsSkinComboBox>(groupe).release();
    CBModelesCours->setObjectName(QStringLiteral("CBModelesCours"));
    ajouter(Txt_(u"EcrCreatInitialiserAvecModele"), CBModelesCours);
    BtnParamModeles = troisPoints("BtnParamModeles");
}

void TFicheCreation::ConstruireProtection(QWidget* AParent)
{
    // A direct child of the column, outside the protection panel, so that FormShow can hide it
    // alone.
    CbRespecterPauses = CaseCreation(Txt_(u"EcrCreatRespecterLesPauses"), AParent);
    PanelAccesLimite = FairePossede<QWidget>(AParent).release();
    auto* couche = FairePossede<QVBoxLayout>(PanelAccesLimite).release();
    CheckBoxProtection = CaseCreation(Txt_(u"SupConstCours_protégé4"), PanelAccesLimite);
    RBUtilisateurGroupe = RadioCreation(Txt_(u"EcrCreatUtilisateurGroupe"), PanelAccesLimite);
    RBPersonnalise = RadioCreation(Txt_(u"EcrCreatPersonnalise"), PanelAccesLimite);
    BtnAccesLimite = FairePossede<TSXbsSkinButton>(PanelAccesLimite).release();
    BtnAccesLimite->SetCaption(Txt_(u"EcrCreatBtnPersonnalise"));
    // Laid out with no size of its own, a skinned button gets no room: out of a user's reach.
    BtnAccesLimite->setFixedSize(std::max(BtnAccesLimite->LargeurDuBouton(), int(KDispositionBoutonsDialogues.LargeurBouton)),
                                 KDispositionBoutonsDialogues.HauteurBouton);
    couche->addWidget(CheckBoxProtection);
    couche->addWidget(RBUtilisateurGroupe);
    auto* personnalise = FairePossede<QHBoxLayout>().release();
    personnalise->addWidget(RBPersonnalise);
    personnalise->addWidget(BtnAccesLimite);
    couche->addLayout(personnalise);
}

void TFicheCreation::ConstruirePlacement(QWidget* AParent)
{
    PanelPlacement = FairePossede<QWidget>(AParent).release();
    auto* couche = FairePossede<QVBoxLayout>(PanelPlacement).release();
    BtnPlaceFixe = RadioCreation(Txt_(u"SupConstPlace_fixe2"), PanelPlacement);
    // Each of the two places has a mobile box of its own; RadioFixeOuVariableClick enables the
    // chosen place's box and clears the other.
    CheckBoxMobilesFixe = CaseCreation(Txt_(u"SupConstSéances_mobiles3"), PanelPlacement);
    BtnPlaceVariable = RadioCreation(Txt_(u"SupConstPlace_variable2"), PanelPlacement);
    CheckBoxMobilesVariable = CaseCreation(Txt_(u"SupConstSéances_mobiles3"), PanelPlacement);
    CheckBoxCumulables = CaseCreation(Txt_(u"SupConstSéances_cumulables3"), PanelPlacement);
    CheckBoxNonPlacable = CaseCreation(Txt_(u"SupConstNon_plaçable3"), PanelPlacement);
    for (QWidget* w : std::initializer_list<QWidget*>{BtnPlaceFixe, CheckBoxMobilesFixe, BtnPlaceVariable,
                                                      CheckBoxMobilesVariable, CheckBoxCumulables, CheckBoxNonPlacable})
        couche->addWidget(w);
}

void TFicheCreation::RelierHandlers()
{
    // Both radio buttons share one handler, which tells them apart by the button passed.
    BtnPlaceFixe->OnClick = [this](TSXCustomCBRB&) { RadioFixeOuVariableClick(BtnPlaceFixe); };
    BtnPlaceVariable->OnClick = [this](TSXCustomCBRB&) { RadioFixeOuVariableClick(BtnPlaceVariable); };
    CheckBoxMobilesFixe->OnClick = [this](TSXCustomCBRB&) { CheckBoxMobilesFixeClick(); };
    CheckBoxMobilesVariable->OnClick = [this](TSXCustomCBRB&) { CheckBoxMobilesVariableClick(); };
    CheckBoxCumulables->OnClick = [this](TSXCustomCBRB&) { CheckBoxCumulablesClick(); };
    CheckBoxNonPlacable->OnClick = [this](TSXCustomCBRB&) { CheckBoxNonPlacableClick(); };
    CheckBoxProtection->OnClick = [this](TSXCustomCBRB&) { CheckBoxProtectionClick(); };
    RBUtilisateurGroupe->OnClick = [this](TSXCustomCBRB&) { RBUtilisateurGroupeClick(); };
    RBPersonnalise->OnClick = [this](TSXCustomCBRB&) { RBPersonnaliseClick(); };
    BtnAccesLimite->OnClick = [this] { BtnAccesLimiteClick(); };
    CBModelesCours->OnChange = [this] { CBModelesCoursChange(); };
    // Nothing is stored here: the site is read from the combo when it is needed, but the lists
    // have to be drawn again for the new one.
    ComboBoxSite->OnChange = [this] { RedessinerListes(); };
    BtnAccesType->OnClick = [this] { OuvrirParametresCaracteristique(QStringLiteral("AUT"), QStringLiteral("TYPE")); };
    BtnAccesPonderation->OnClick = [this] {
        OuvrirParametresCaracteristique(QStringLiteral("AUT"), QStringLiteral("POND"));
    };
    BtnAccesSite->OnClick = [this] { OuvrirParametresCaracteristique(QStringLiteral("GEN"), QStringLiteral("SITE")); };
    // OuvrirParametresCaracteristique tests for this page name to apply the template again, so the
    // two strings must stay equal.
    BtnParamModeles->OnClick = [this] {
        OuvrirParametresCaracteristique(QStringLiteral("AUT"), QStringLiteral("MODELECOURS"));
    };
    BtnCreer->OnClick = [this] { BtnCreerClick(); };
    BtnAnnuler->OnClick = [this] { Fermer(false); };
}

// ---------------------------------------------------------------------------------------------

void TFicheCreation::FormShow()
{
    CheckBoxNonPlacable->SetChecked(false);
    // Hidden, not removed: BtnCreerClick still reads this box.
    if (!FContexte.Parametres->PauseActive())
        CbRespecterPauses->hide();
    ActualiserFicheCoursPourCreation();
    Fiche().SetModeEditionAvecDoublons();
    Fiche().MAJDisponibilites();
    MettreAJourSelonLeContexte();
}

void TFicheCreation::FormHide()
{
    // The sheet lives on after the form. The two domains are set after the reset, so that the
    // processing weeks remain whatever the reset put there, and the mode set by
    // OuvrirFicheCreationCours is undone.
    const TypeDomaine traitement = FContexte.Parametres->DomaineTraitement();
    Fiche().Reinitialiser(FContexte.Environnement->DomaineAffichage());
    Fiche().DomaineFiche = Fiche().DomainePotentielFiche = traitement;
    Fiche().ModeUtilisation = TypeModeUtilisationFicheCours::Aucun;
}

void TFicheCreation::AvantAffichage()
{
    FormShow();
}

void TFicheCreation::ApresAffichage()
{
    FormHide();
}

void TFicheCreation::InitialiserCaracteristiques()
{
    IParametresCreationCours& p = *FContexte.Parametres;
    // VerifierValidationPossible turns the button on again when the sheet allows a creation.
    BtnCreer->setEnabled(false);
    // Filling comes before choosing, since QComboBox makes the first item added to an empty list
    // current. A number absent from the list gives -1, no choice.
    const std::vector<TypeElementCreation> ponderations = Remplir(*ComboBoxPonderation, p.Ponderations(), AjouterPonderation);
    ComboBoxPonderation->setCurrentIndex(RangDe(ponderations, p.NumeroPonderation()));
    const std::vector<TypeElementCreation> typologies = Remplir(*ComboBoxType, p.Typologies(), AjouterTypologie);
    ComboBoxType->setCurrentIndex(RangDe(typologies, p.NumeroTypologie()));
    const std::vector<TypeElementCreation> sites = RemplirSites(*ComboBoxSite, p.Sites());
    if (!sites.empty()) {
        // A remembered site that no longer exists is forgotten.
        if (FEtat.Site != 0 && RangDe(sites, FEtat.Site) < 0)
            FEtat.Site = 0;
        // A rank in the sites becomes a row by adding 1 for "Aucun": rank 0 is row 1, and number 0
        // is row 0.
        ComboBoxSite->setCurrentIndex(FEtat.Site == 0 ? 0 : RangDe(sites, FEtat.Site) + 1);
    }
    ComboBoxDuree->clear();
    // Row n - 1 stands for a duration of n places, hence the - 1 below: a duration of 4 places is
    // row 3.
    for (uint32_t n = 1; n <= p.PlacesParJour(); ++n)
        ComboBoxDuree->addItem(p.TexteDuree(n));
    ComboBoxDuree->setCurrentIndex(int(p.DureeTypologie(p.TypologieAucun())) - 1);
    ComboBoxExemplaire->setCurrentIndex(0);
    // Last, because applying a template, or none, chooses rows in the combos filled above.
    RemplirModelesCours(p.ModeleCourant());
}

void TFicheCreation::RemplirModelesCours(uint32_t ANumeroModele)
{
    RemplirComboModeles(ANumeroModele);
    // The combo was filled silently, so this call applies the template, and does so once.
    // RemplirListesCaracteristiques fills the combo without this step, so that the values entered
    // are not replaced.
    CBModelesCoursChange();
}

// "Aucun", then the applicable templates, that one chosen (else "Aucun"), silently.
void TFicheCreation::RemplirComboModeles(uint32_t ANumeroModele)
{
    // Clearing and refilling change the current row; unblocked, those signals could apply a
    // template while FListeModeles is half filled.
    const QSignalBlocker bloque(CBModelesCours);
    CBModelesCours->clear();
    CBModelesCours->addItem(Txt_(u"SupConstAucun1"));
    FListeModeles.clear();
    int choisi = 0;
    for (const TypeElementCreation& e : FContexte.Parametres->ModelesApplicables()) {
        FListeModeles.push_back(e.Numero);
        CBModelesCours->addItem(e.Texte);
        // The size is read after the push_back and row 0 is "Aucun", so it is the row of this
        // template: the third one gives 3. Readers go back with row - 1.
        if (ANumeroModele != 0 && e.Numero == ANumeroModele)
            choisi = int(FListeModeles.size());
    }
    CBModelesCours->setCurrentIndex(choisi);
}

void TFicheCreation::OuvrirParametresCaracteristique(const QString& AGroupe, const QString& AOnglet)
{
    IParametresCreationCours& p = *FContexte.Parametres;
    // The number at a row, or 0 when the row is -1 or past the end of the list.
    const auto numero = [](const std::vector<TypeElementCreation>& AListe, int AIndex) -> uint32_t {
        return AIndex >= 0 && size_t(AIndex) < AListe.size() ? AListe[size_t(AIndex)].Numero : 0;
    };
    // The choices are taken as numbers before the settings open: the user may add or remove
    // elements there, which moves the rows but not the numbers.
    const uint32_t typologie = numero(p.Typologies(), ComboBoxType->currentIndex());
    const uint32_t ponderation = numero(p.Ponderations(), ComboBoxPonderation->currentIndex());
    const uint32_t site = GetNumeroSiteCoursEnCreation();
    const int indexModele = CBModelesCours->currentIndex();
    const uint32_t modele =
        indexModele >= 1 && size_t(indexModele) <= FListeModeles.size() ? FListeModeles[size_t(indexModele - 1)] : 0;
    p.OuvrirParametres(AGroupe, AOnglet);
    RemplirListesCaracteristiques(typologie, ponderation, site, modele);
    // The template's page may have changed the template: it is applied again.
    if (AOnglet == QLatin1String("MODELECOURS"))
        CBModelesCoursChange();
}

void TFicheCreation::RemplirListesCaracteristiques(uint32_t ATypologie, uint32_t APonderation, uint32_t ASite,
                                                   uint32_t AModele)
{
    IParametresCreationCours& p = *FContexte.Parametres;
    // Blocked while the lists are rebuilt, so that passing rows are not taken for choices.
    const QSignalBlocker bloqueType(ComboBoxType);
    const QSignalBlocker bloquePonderation(ComboBoxPonderation);
    const std::vector<TypeElementCreation> ponderations = Remplir(*ComboBoxPonderation, p.Ponderations(), AjouterPonderation);
    const int ponderation = RangDe(ponderations, APonderation);
    // A weighting that has gone gives way to the default one; below, a missing course type gives
    // way to TypologieAucun.
    ComboBoxPonderation->setCurrentIndex(ponderation >= 0 ? ponderation : RangDe(ponderations, p.PonderationDefaut()));
    const std::vector<TypeElementCreation> typologies = Remplir(*ComboBoxType, p.Typologies(), AjouterTypologie);
    const int typologie = RangDe(typologies, ATypologie);
    ComboBoxType->setCurrentIndex(typologie >= 0 ? typologie : RangDe(typologies, p.TypologieAucun()));
    // A site that has gone falls back to row 0, "Aucun". With no sites the combo stays disabled,
    // without a choice.
    if (const std::vector<TypeElementCreation> sites = RemplirSites(*ComboBoxSite, p.Sites()); !sites.empty())
        ComboBoxSite->setCurrentIndex(ASite == 0 ? 0 : std::max(0, RangDe(sites, ASite) + 1));
    // RemplirComboModeles has a blocker too. A QSignalBlocker restores the state it found, so the
    // combo stays silent until this method returns.
    const QSignalBlocker bloqueModeles(CBModelesCours);
    RemplirComboModeles(AModele);
    RedessinerListes();
}

void TFicheCreation::CBModelesCoursChange()
{
    IParametresCreationCours& p = *FContexte.Parametres;
    const int index = CBModelesCours->currentIndex();
    TypeModeleCours t;
    // Row 0, no row, or a template that cannot be read all count as no template.
    const bool avecModele = index >= 1 && size_t(index) <= FListeModeles.size()
                            && p.LireModele(FListeModeles[size_t(index - 1)], t);
    // The personalised access and the owner belonged to the previous choice, so both are dropped
    // before either branch.
    FTableAcces.reset();
    FNoProprietaire = p.UtilisateurConnecte();
    if (!avecModele) {
        ComboBoxDuree->setCurrentIndex(int(p.DureeTypologie(p.TypologieAucun())) - 1);
        ComboBoxType->setCurrentIndex(RangDe(p.Typologies(), p.TypologieAucun()));
        ComboBoxPonderation->setCurrentIndex(RangDe(p.Ponderations(), p.PonderationDefaut()));
        // Row 0 is "Aucun"; a combo without sites has no row to choose.
        ComboBoxSite->setCurrentIndex(ComboBoxSite->count() > 0 ? 0 : -1);
        DefinirEffectifSaisi(0);
        MemoTexte->setPlainText(QString());
        CheckBoxProtection->SetChecked(false);
        RBUtilisateurGroupe->setEnabled(false);
        RBPersonnalise->setEnabled(false);
        BtnAccesLimite->setEnabled(false);
        // The place comes before its boxes: its handler fills them from the remembered states, and
        // the lines after it then impose the final values.
        BtnPlaceFixe->SetChecked(true);
        CheckBoxMobilesFixe->SetChecked(false);
        CheckBoxMobilesVariable->SetChecked(false);
        CheckBoxCumulables->SetChecked(false);
        return;
    }
    // The duration comes from the template's course type; as elsewhere, n places are row n - 1.
    ComboBoxDuree->setCurrentIndex(int(p.DureeTypologie(t.NumeroTypologie)) - 1);
    ComboBoxType->setCurrentIndex(RangDe(p.Typologies(), t.NumeroTypologie));
    ComboBoxPonderation->setCurrentIndex(RangDe(p.Ponderations(), t.NumeroPonderation));
    const int site = t.NumeroSite == 0 ? 0 : RangDe(p.Sites(), t.NumeroSite) + 1;
    // No sites gives no choice, and a row past the end gives "Aucun": with two sites the combo has
    // 3 rows, so row 3 becomes 0.
    ComboBoxSite->setCurrentIndex(ComboBoxSite->count() == 0 ? -1 : (site < ComboBoxSite->count() ? site : 0));
    DefinirEffectifSaisi(t.Effectif);
    MemoTexte->setPlainText(t.Memo);
    const bool protege = t.ProtectionCours == TypeProtectionAcces::AccesProtege;
    CheckBoxProtection->SetChecked(protege);
    RBUtilisateurGroupe->setEnabled(protege);
    RBPersonnalise->setEnabled(protege);
    RBUtilisateurGroupe->SetChecked(t.AccesLimiteUtilProfil && protege);
    // The access button goes with personalised access alone: protection on and the user-group
    // choice off.
    BtnAccesLimite->setEnabled(protege && !RBUtilisateurGroupe->Checked());
    // The button is enabled first, so that checking the radio button opens no dialog.
    RBPersonnalise->SetChecked(protege && !RBUtilisateurGroupe->Checked());
    if (protege && !t.AccesLimiteUtilProfil) {
        // The template's own authorisations become the personalised access.
        FTableAcces = FairePossede<TXiPointeurAffichageUtilisateurOuGroupe>();
        // avecModele has already established that index - 1 lies within FListeModeles.
        RemplirProtectionsModeleCours(*FTableAcces, *FContexte.SourceProtection, FListeModeles[size_t(index - 1)]);
    }
    // Three cases: Superposable ticks the cumulable box and ignores CoursMobile; another variable
    // place ticks its mobile box from CoursMobile; a fixed place does the same with the fixed one.
    // The place is checked first in both branches, since its handler changes the boxes.
    if (t.Fractionnement != TypeGenreFractionnement::NonFractionnable) {
        BtnPlaceVariable->SetChecked(true);
        CheckBoxMobilesFixe->SetChecked(false);
        if (t.Fractionnement == TypeGenreFractionnement::Superposable) {
            CheckBoxCumulables->SetChecked(true);
            CheckBoxMobilesVariable->SetChecked(false);
        } else {
            // Cleared before the mobile box is set, because the two exclude each other.
            CheckBoxCumulables->SetChecked(false);
            CheckBoxMobilesVariable->SetChecked(t.CoursMobile);
        }
    } else {
        BtnPlaceFixe->SetChecked(true);
        CheckBoxMobilesFixe->SetChecked(t.CoursMobile);
        CheckBoxMobilesVariable->SetChecked(false);
        CheckBoxCumulables->SetChecked(false);
    }
}

void TFicheCreation::DefinirEffectifSaisi(uint32_t AValeur)
{
    // The sheet and the label are written together so that they agree; BtnCreerClick reads the
    // count back from the label's text.
    Fiche().EffectifDesCours = AValeur;
    PanelEffectif->setText(TexteEffectifSaisi(AValeur));
    RedessinerListes();
}

void TFicheCreation::PanelEffectifClick()
{
    bool ok = false;
    // The label's text is the starting value; "-" does not convert and starts the entry at 0.
    int32_t valeur = int32_t(PanelEffectif->text().toUInt(&ok));
    if (!ok)
        valeur = 0;
    TypeToucheDeValidation touche{};
    // The number is edited over the label, within 0 to 9999. When the call answers false, the
    // sheet and the label keep the earlier count.
    if (SaisirEntier(PanelEffectif, PanelEffectif->rect(), false, 0, 9999, true, false, {}, touche, valeur, false,
                     QString()))
        DefinirEffectifSaisi(uint32_t(std::clamp(valeur, 0, 9999)));
}

uint32_t TFicheCreation::GetNumeroSiteCoursEnCreation() const
{
    // Row r is site r - 1, and row 0 or -1 gives 0. This holds while Sites() gives the list the
    // combo was filled with, which is why the settings page is followed by a refill.
    const int index = ComboBoxSite->currentIndex();
    const std::vector<TypeElementCreation> sites = FContexte.Parametres->Sites();
    return index >= 1 && size_t(index) <= sites.size() ? sites[size_t(index - 1)].Numero : 0;
}

// ---------------------------------------------------------------------------------------------

void TFicheCreation::RadioFixeOuVariableClick(TSXSkinRadioButton* ASender)
{
    TypeFicheCours& f = Fiche();
    if (ASender == BtnPlaceFixe) {
        // Both states are read before the boxes are cleared below. They bring the choice back
        // later: cumulable becomes a ticked mobile box under a fixed place, and returning to a
        // variable place ticks cumulable again. If the mobile box was unticked in between, neither
        // comes back.
        AncienneSuperpositionCours = CheckBoxCumulables->Checked();
        AncienneMobiliteCours = CheckBoxMobilesVariable->Checked();
        CheckBoxMobilesVariable->setEnabled(false);
        CheckBoxMobilesVariable->SetChecked(false);
        CheckBoxCumulables->setEnabled(false);
        CheckBoxCumulables->SetChecked(false);
        CheckBoxMobilesFixe->setEnabled(true);
        // A fixed place has no cumulable box, so either former state shows as mobile.
        CheckBoxMobilesFixe->SetChecked(AncienneSuperpositionCours || AncienneMobiliteCours);
        // Written after the boxes, whose handlers also pass the sheet on to be changed, so that
        // these values are the ones that stay.
        f.FractionnementFiche = TypeGenreFractionnement::NonFractionnable;
        f.MobiliteFiche = CheckBoxMobilesFixe->Checked() ? TypeMobiliteCours::Mobile : TypeMobiliteCours::Determine;
    } else {
        // AncienneSuperpositionCours is left as it was: the fixed place has no box to read it
        // from, and it decides below which variable box is ticked.
        AncienneMobiliteCours = CheckBoxMobilesFixe->Checked();
        CheckBoxMobilesFixe->setEnabled(false);
        CheckBoxMobilesFixe->SetChecked(false);
        CheckBoxMobilesVariable->setEnabled(true);
        // With mobility remembered, exactly one of the two boxes is ticked: cumulable if
        // superposition was remembered, mobile otherwise. Without it, both stay clear.
        CheckBoxMobilesVariable->SetChecked(AncienneMobiliteCours && !AncienneSuperpositionCours);
        CheckBoxCumulables->setEnabled(true);
        CheckBoxCumulables->SetChecked(AncienneMobiliteCours && AncienneSuperpositionCours);
        // Cumulable sets both fields, Superposable and Cumulable; otherwise the place is
        // SansSuperposition and the mobile box decides the mobility.
        if (CheckBoxCumulables->Checked()) {
            f.FractionnementFiche = TypeGenreFractionnement::Superposable;
            f.MobiliteFiche = TypeMobiliteCours::Cumulable;
        } else {
            f.FractionnementFiche = TypeGenreFractionnement::SansSuperposition;
            f.MobiliteFiche =
                CheckBoxMobilesVariable->Checked() ? TypeMobiliteCours::Mobile : TypeMobiliteCours::Determine;
        }
    }
    VerifierValidationPossible();
}

void TFicheCreation::FinMobilite()
{
    // The common end of the three mobility boxes. It must follow the Cocher call, since the next
    // line reads the mobility from the sheet.
    ReinitialiserEtatSemaines();
    // True for Mobile as well as Cumulable.
    MettreAJourDomaineCreation(Fiche().MobiliteFiche != TypeMobiliteCours::Determine);
    MettreAJourSelonLeContexte();
    VerifierValidationPossible();
}

void TFicheCreation::CheckBoxMobilesFixeClick()
{
    CocherMobilesFixe(Fiche(), CheckBoxMobilesFixe->Checked(), AncienNombreDeSessions);
    FinMobilite();
}

void TFicheCreation::CheckBoxMobilesVariableClick()
{
    // Mobile and cumulable exclude each other. Unticking happens only when this box has just been
    // ticked, so the other handler finds itself unticked and does not come back here. Its write to
    // the sheet comes first, and this box's own write below has the last word.
    if (CheckBoxMobilesVariable->Checked())
        CheckBoxCumulables->SetChecked(false);
    CocherMobilesVariable(Fiche(), CheckBoxMobilesVariable->Checked(), AncienNombreDeSessions);
    FinMobilite();
}

void TFicheCreation::CheckBoxCumulablesClick()
{
    // The mirror of CheckBoxMobilesVariableClick: the other box is cleared before this one is
    // written to the sheet.
    if (CheckBoxCumulables->Checked())
        CheckBoxMobilesVariable->SetChecked(false);
    CocherCumulables(Fiche(), CheckBoxCumulables->Checked(), AncienNombreDeSessions);
    FinMobilite();
}

void TFicheCreation::CheckBoxNonPlacableClick()
{
    TypeFicheCours& f = Fiche();
    if (CheckBoxNonPlacable->Checked()) {
        // The sheet counts courses and describes one here, so the count is 1 or 0.
        f.NbCoursNonPlacables = 1;
        BtnPlaceFixe->setEnabled(false);
        // One flag covers both mobile boxes and is taken before either is cleared; on the way
        // back, the chosen place decides which box receives it.
        AncienneMobiliteCours = CheckBoxMobilesFixe->Checked() || CheckBoxMobilesVariable->Checked();
        CheckBoxMobilesFixe->setEnabled(false);
        CheckBoxMobilesFixe->SetChecked(false);
        BtnPlaceVariable->setEnabled(false);
        CheckBoxMobilesVariable->setEnabled(false);
        CheckBoxMobilesVariable->SetChecked(false);
        // Still intact here: clearing the mobile boxes does not touch this one, because their
        // handlers untick it only when the variable one is ticked.
        AncienneSuperpositionCours = CheckBoxCumulables->Checked();
        CheckBoxCumulables->setEnabled(false);
        CheckBoxCumulables->SetChecked(false);
        PanelDisponibilites->setEnabled(false);
        GrilleCreation->setCursor(Qt::ForbiddenCursor);
        FPeintureGrille = false;
    } else {
        f.NbCoursNonPlacables = 0;
        BtnPlaceFixe->setEnabled(true);
        // Only the boxes of the chosen place come back: with a fixed place and mobility
        // remembered, the fixed box is ticked and the two variable ones stay clear and disabled.
        const bool fixeActive = BtnPlaceFixe->Checked();
        CheckBoxMobilesFixe->setEnabled(fixeActive);
        CheckBoxMobilesFixe->SetChecked(fixeActive && AncienneMobiliteCours);
        BtnPlaceVariable->setEnabled(true);
        const bool variableActive = BtnPlaceVariable->Checked();
        // Kept before the boxes below run their handlers, which remember states of their own.
        const bool mobile = AncienneMobiliteCours, cumulable = AncienneSuperpositionCours;
        CheckBoxMobilesVariable->setEnabled(variableActive);
        CheckBoxMobilesVariable->SetChecked(variableActive && mobile);
        CheckBoxCumulables->setEnabled(variableActive);
        CheckBoxCumulables->SetChecked(variableActive && cumulable);
        PanelDisponibilites->setEnabled(true);
        GrilleCreation->unsetCursor();
        FPeintureGrille = true;
    }
}

void TFicheCreation::CheckBoxProtectionClick()
{
    const bool protege = CheckBoxProtection->Checked();
    RBUtilisateurGroupe->setEnabled(protege);
    RBPersonnalise->setEnabled(protege);
    BtnAccesLimite->setEnabled(protege && RBPersonnalise->Checked());
    // Unless personalised access was already chosen, the user-group choice is the one in force.
    RBUtilisateurGroupe->SetChecked(!RBPersonnalise->Checked());
    Fiche().NbCoursProteges = protege ? 1 : 0;
}

// Disabling the button also records that access is not personalised, which makes the next click on
// RBPersonnalise open the dialog.
void TFicheCreation::RBUtilisateurGroupeClick() { BtnAccesLimite->setEnabled(false); }

void TFicheCreation::RBPersonnaliseClick()
{
    // A disabled button means that the choice has just changed, so the dialog opens at once. With
    // the button already enabled, as CBModelesCoursChange arranges, nothing opens.
    if (!BtnAccesLimite->isEnabled())
        BtnAccesLimiteClick();
    BtnAccesLimite->setEnabled(true);
}

void TFicheCreation::BtnAccesLimiteClick()
{
    ISourceProtection& source = *FContexte.SourceProtection;
    QString nom;
    // The owner changes only if the dialog is confirmed with a name, the name leads to a copy and
    // the copy to its original; a failure at one of these steps keeps the earlier owner.
    if (EditerAccesCreationCours(source, FNoProprietaire, FTableAcces, nom) && !nom.isEmpty())
        if (const uint32_t copie = source.CopieDeNom(nom))
            if (const uint32_t utilisateur = source.OriginalDeCopie(copie))
                FNoProprietaire = utilisateur;
}

void TFicheCreation::VerifierValidationPossible()
{
    const TypeValidationCreation v = VerifierValidationCreation(Fiche());
    // The button and the alert are two separate answers: the message does not decide whether the
    // courses may be created.
    BtnCreer->setEnabled(v.CreerPossible);
    if (v.Alerte)
        OzmMessage(true, Txt_(u"EcrCreatAlerte1") + QStringLiteral("\r\n") + Txt_(u"EcrCreatAlerte2"),
                   Txt_(u"EcrCreatAlerteTitre"), TOzMMsgDlgType::MDTAlerte, MDBOK);
    // Called without an alert too, so that the colour goes back once the cause is gone.
    MettreAJourCouleurNombre(v.Alerte);
}

void TFicheCreation::ActualiserEffectifCalcule()
{
    uint32_t max = 0;
    // aucune reports that there is no count to show; max is filled by the call and goes with it
    // into the text.
    const bool aucune = CalculerEffectifFiche(Fiche(), *FContexte.Ressources, max);
    PanelEffectifCalcule->setText(TexteEffectifCalcule(aucune, max));
}

// ---------------------------------------------------------------------------------------------

void TFicheCreation::BtnCreerClick()
{
    IParametresCreationCours& p = *FContexte.Parametres;
    const std::vector<TypeElementCreation> typologies = p.Typologies();
    const std::vector<TypeElementCreation> ponderations = p.Ponderations();
    // These rows may be -1 when nothing is chosen; the tests below then fall back on
    // TypologieAucun, the default weighting and template 0.
    const int t = ComboBoxType->currentIndex(), q = ComboBoxPonderation->currentIndex();
    const int m = CBModelesCours->currentIndex();
    const uint32_t modele = m >= 1 && size_t(m) <= FListeModeles.size() ? FListeModeles[size_t(m - 1)] : 0;
    const uint32_t typologie = t >= 0 && size_t(t) < typologies.size() ? typologies[size_t(t)].Numero : p.TypologieAucun();
    const uint32_t ponderation =
        q >= 0 && size_t(q) < ponderations.size() ? ponderations[size_t(q)].Numero : p.PonderationDefaut();
    // The choices are retained before the creation, so they are kept even if no copy is made.
    p.RetenirChoix(typologie, ponderation, modele);
    FEtat.Site = GetNumeroSiteCoursEnCreation();

    // Disabled before the work starts, so that a second click cannot begin another creation.
    BtnCreer->setEnabled(false);
    FContexte.Environnement->ViderSelectionListeCours();
    TypeFicheCours& f = Fiche();
    // Row 3 means 4 places; with no row chosen, -1 + 1 gives 0, which max raises to 1.
    f.DureeDesCours = std::max(1, ComboBoxDuree->currentIndex() + 1);
    bool ok = false;
    // The "-" of an empty count does not convert and gives 0.
    const uint32_t effectif = PanelEffectif->text().trimmed().toUInt(&ok);
    f.EffectifDesCours = ok ? effectif : 0;

    TypeParametresCreationCours parametres;
    // The row is brought up to 0 before 1 is added: row 0 or no row makes one copy, row 9 makes
    // ten.
    parametres.NombreExemplaires = uint32_t(std::max(0, ComboBoxExemplaire->currentIndex()) + 1);
    parametres.Site = GetNumeroSiteCoursEnCreation();
    parametres.RespecterPauses = CbRespecterPauses->Checked();
    parametres.Memo = MemoTexte->toPlainText();
    parametres.Protection = CheckBoxProtection->Checked();
    parametres.ProtectionGroupeUtilisateur = RBUtilisateurGroupe->Checked();
    parametres.NoProprietaire = FNoProprietaire;
    // The copies take the type and weighting chosen here, whatever row their tables stand on.
    parametres.Proprietes = TypeProprietesNouveauCours{.Typologie = typologie, .Ponderation = ponderation};
    const TypeBilanCreationCours bilan =
        CreerExemplairesCours(f, FContexte.FichePrincipale, parametres, *FContexte.Environnement,
                              *FContexte.SourceProtection, *FContexte.ModificationsProtection, FTableAcces);
    // OuvrirFicheCreationCours reads this after the form closes, since the form is validated even
    // when no copy was made.
    CoursCrees = !bilan.Crees.empty();
    Fermer(true);
    // The form object still exists after Fermer: OuvrirFicheCreationCours owns it and lets it go
    // only after Executer has returned.
    FContexte.Environnement->RafraichirListePrimaire();
}

// ---------------------------------------------------------------------------------------------

bool OuvrirFicheCreationCours(TContexteCreationCours& AContexte, TEtatCreationCours& AEtat,
                              const TypePreRemplissageCreation& APreRemplissage)
{
    // Asked while a value is being typed in a list, the command only ends that input.
    if (TerminerSaisieDynamique(false))
        return false;
    IParametresCreationCours& p = *AContexte.Parametres;
    AEtat.EnCours = true;
    // The form lends its own entry to the selection dialog while it is open, then gives back the
    // one the program installed for the other course sheets.
    struct TBaisser
    {
        // Held by a local object, so that its destructor runs on the early return, the normal end
        // and an exception alike.
        TEtatCreationCours& Etat;
        const std::function<IEntreeFicheSelection*(IEntreeFicheSelection*)>& Echanger;
        bool Pretee = false;
        IEntreeFicheSelection* Precedente = nullptr;
        ~TBaisser()
        {
            Etat.EnCours = false;
            Etat.Fiche = nullptr;
            // Precedente may itself be null, so Pretee is what says that an entry was lent and has
            // to be given back.
            if (Pretee)
                (void)Echanger(Precedente); // answers the form's own entry, which goes with it
        }
    } baisser{AEtat, AContexte.EchangerEntreeSelection};
    const TypeDomaine s = p.DomaineTraitement();
    // The locked weeks are taken out of the processing weeks: with weeks 3 and 4 processed and
    // both locked nothing is left, while an unlocked week 5 would let the form open.
    if (s.EstVide() || TypeDomaine(s.Masquee() & ~p.DomaineVerrouillage().Masquee()).EstVide()) {
        OzmMessage(true, Txt_(u"EcrCreatActivezAuMoinsUneSemaine"), Txt_(u"EcrCreatCreationDeCoursImpossible"),
                   TOzMMsgDlgType::MDTAlerte, MDBOK);
        return false;
    }
    TypeFicheCours& f = *AContexte.FicheCreation;
    // Reset before the form is built, because its constructor already works on this sheet.
    f.Reinitialiser(s);
    // Declared after baisser, so destroyed before it: the entry is given back when the form is
    // gone, and the pointer answered then must not be used.
    auto fiche = FairePossede<TFicheCreation>(AContexte, AEtat);
    AEtat.Fiche = fiche.get();
    fiche->BtnCreer->setEnabled(true);
    f.ModeUtilisation = TypeModeUtilisationFicheCours::CreationCours;
    fiche->InitialiserCaracteristiques();
    // Set after InitialiserCaracteristiques, whose template step can run the placement handlers
    // and so change the sheet.
    f.DomaineFiche = f.DomainePotentielFiche = f.DomaineDeTraitement = s;
    // One session for each processing week, locked ones included; AncienNombreDeSessions starts
    // from the same count and is passed on by the mobility boxes.
    f.NombreDeSessionsFiche = int32_t(s.NombreSemaines());
    fiche->AncienNombreDeSessions = s.NombreSemaines();
    f.NbCoursProteges = 0;
    f.SetModeEditionAvecDoublons();

    // What the current list's selection brings.
    IRessourcesCreation& ressources = *AContexte.Ressources;
    const auto ajouter = [&](uint32_t ARessource) -> TypeGenreRubrique {
        // The genre decides which list receives the resource, and is returned so that the caller
        // can select in that list.
        const TypeGenreRubrique genre = GenreRessourceVersGenreRubrique(ressources.Genre(ARessource));
        f.InsererDansLaListe(ARessource, 0, true, false, s, s, genre, 0);
        return genre;
    };
    const auto selectionnerDeuxieme = [&](TypeGenreRubrique AGenre) {
        // Without such a rubric, or with one of another genre, the selection stays as it is.
        TRubrique* r = f.TRubriqueNumeroDansLeGenre(2, AGenre);
        if (r && r->GenreRubrique() == AGenre)
            fiche->SetRubriqueSelection(r);
    };
    if (APreRemplissage.Matiere != 0) {
        // The subject is inserted with empty domains, whereas a resource gets the processing
        // weeks.
        f.InsererDansLaListe(APreRemplissage.Matiere, 0, false, false, DomaineVide, DomaineVide,
                             TypeGenreRubrique::RubMatiere, 0);
        selectionnerDeuxieme(TypeGenreRubrique::RubMatiere);
    }
    // The genre of the last resource that exists: a teacher followed by a room selects in the room
    // list. If none exists, the subject genre remains.
    TypeGenreRubrique dernier = TypeGenreRubrique::RubMatiere;
    for (uint32_t r : APreRemplissage.Ressources)
        if (ressources.Existe(r))
            dernier = ajouter(r);
    if (!APreRemplissage.Ressources.empty())
        selectionnerDeuxieme(dernier);
    if (APreRemplissage.Groupe != 0) {
        // A group without linked resources is not inserted; the user is told, and the form still
        // opens.
        if (!ressources.RessourcesLiees(APreRemplissage.Groupe).empty()) {
            ajouter(APreRemplissage.Groupe);
            selectionnerDeuxieme(TypeGenreRubrique::RubGroupe);
        } else
            OzmMessage(true, Txt_(u"EcrCreatCreationImpossible"), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    // Computed once, after the insertions, so that it covers what they brought.
    fiche->ActualiserEffectifCalcule();
    fiche->SelectionnerRubriqueCourante();
    if (AContexte.EchangerEntreeSelection) {
        // Lent just before the modal run; the flag is raised after the exchange, so the entry is
        // given back only if it was really lent.
        baisser.Precedente = AContexte.EchangerEntreeSelection(fiche->Entree());
        baisser.Pretee = true;
    }
    const bool valide = fiche->Executer();
    // Closing with BtnCreer is not enough: at least one copy must have been created.
    return valide && fiche->CoursCrees;
}

} // namespace orv
