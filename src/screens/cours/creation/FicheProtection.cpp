/*
 * Edits who has access to protected lessons or rooms. The rules and pending operations live in a
 * TEtatProtection: the widgets pass clicks to it and are then redrawn or shown according to its
 * answers. ModifierProtectionSelection works on existing articles and sends the changes to a
 * service, while EditerAccesCreationCours edits a set of lines lent by the caller and sends
 * nothing. Both must call Preparer first, which creates the state, then fill in the state's
 * fields, then call Executer, since FormShow initialises the state from those fields.
 */
#include "screens/cours/creation/internal/FicheProtection.h"

#include "screens/cours/creation/ProtectionCoursSalles.h"
#include "screens/cours/creation/internal/CreationFicheDialogue.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/MessageOzm.h"
#include "operations/protection/SourceProtection.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

using CBS = TCheckBoxState;

// The protected box moves on unchecked, checked, then grey when the articles differed.
class TCaseProtegee : public TSXSkinCheckBox
{
public:
    using TSXSkinCheckBox::TSXSkinCheckBox;

protected:
    // Spells out the click order instead of relying on the base class. From grey, successive
    // clicks give unchecked, checked, then grey again. Without AllowGrayed a checked box goes
    // straight back to unchecked, so a user cannot reach grey when the articles agreed at the
    // start.
    void ActionClic() override
    {
        switch (State()) {
        case CBS::cbUnchecked: SetState(CBS::cbChecked); break;
        case CBS::cbChecked: SetState(AllowGrayed() ? CBS::cbGrayed : CBS::cbUnchecked); break;
        case CBS::cbGrayed: SetState(CBS::cbUnchecked); break;
        }
    }
};

// The checked case leaves the switch for the final return, so any other value also counts as
// checked. CaseDEtat is the inverse and must stay in step with this mapping.
TypeEtatCaseProtection EtatDeCase(CBS AEtat)
{
    switch (AEtat) {
    case CBS::cbUnchecked: return TypeEtatCaseProtection::Decochee;
    case CBS::cbGrayed: return TypeEtatCaseProtection::Grisee;
    case CBS::cbChecked: break;
    }
    return TypeEtatCaseProtection::Cochee;
}

CBS CaseDEtat(TypeEtatCaseProtection AEtat)
{
    switch (AEtat) {
    case TypeEtatCaseProtection::Decochee: return CBS::cbUnchecked;
    case TypeEtatCaseProtection::Grisee: return CBS::cbGrayed;
    case TypeEtatCaseProtection::Cochee: break;
    }
    return CBS::cbChecked;
}

constexpr int HauteurPanelUtilisateurs = 240;
constexpr QSize TailleBoutons{75, 26};

} // namespace

// ---------------------------------------------------------------------------------------------

TListeLignesProtection::TListeLignesProtection(TEtatProtection& AEtat, QWidget* AParent) : QWidget(AParent), FEtat(AEtat)
{
    setMinimumWidth(LargeurMarque + LargeurNom);
}

// Converts a position on screen, counted from 0 below the heading, into a line number of the
// table, counted from 1. Hence 0 can mean that there is no line there, for a negative row or one
// past the end. The sign is tested before the cast to size_t, which would turn -1 into a huge
// index.
uint32_t TListeLignesProtection::LigneDeRangee(int ARangee) const
{
    const std::vector<uint32_t> ordre = FEtat.Table.OrdreListe();
    return ARangee >= 0 && size_t(ARangee) < ordre.size() ? ordre[size_t(ARangee)] : 0;
}

// Everything is read from the state again at each paint and nothing is kept between two paints.
// After a change to the state, calling update() is therefore enough.
void TListeLignesProtection::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    // Headings: the green check over the marks, "Utilisateurs" over the names.
    p.setPen(QColor(0, 128, 0));
    p.drawText(QRect(0, 0, LargeurMarque, HauteurLigne), Qt::AlignCenter, QStringLiteral("✓"));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(LargeurMarque + 2, 0, LargeurNom, HauteurLigne), Qt::AlignVCenter | Qt::AlignLeft,
               Txt_(u"SupConstUtilisateurs1"));
    const std::vector<uint32_t> ordre = FEtat.Table.OrdreListe();
    const QColor actif = Qt::black;
    const QColor inactif = palette().color(QPalette::Disabled, QPalette::WindowText);
    for (size_t i = 0; i < ordre.size(); ++i) {
        const uint32_t ligne = ordre[i];
        // The heading takes the first band, so row i starts at i + 1 line heights. mousePressEvent
        // undoes this shift, and the two must change together.
        const int y = int(i + 1) * HauteurLigne;
        switch (FEtat.Marque(ligne)) {
        case TypeMarqueLigne::Verte: p.setPen(QColor(0, 160, 0)); break;
        case TypeMarqueLigne::Grise: p.setPen(QColor(128, 128, 128)); break;
        case TypeMarqueLigne::Aucune: p.setPen(Qt::NoPen); break;
        }
        if (FEtat.Marque(ligne) != TypeMarqueLigne::Aucune)
            p.drawText(QRect(0, y, LargeurMarque, HauteurLigne), Qt::AlignCenter, QStringLiteral("✓"));
        QFont police = font();
        police.setBold(FEtat.NomEnGras(ligne));
        p.setFont(police);
        p.setPen(FEtat.NomsActifs() ? actif : inactif);
        // Users are indented by 10 pixels under their group. The width below shrinks by the same
        // amount, so the right edge of the text area is the same for both kinds of line.
        const int retrait = EstLigneGroupe(FEtat.Table.Ligne(ligne)) ? 0 : 10;
        p.drawText(QRect(LargeurMarque + 2 + retrait, y, LargeurNom - retrait, HauteurLigne),
                   Qt::AlignVCenter | Qt::AlignLeft, FEtat.NomLigne(ligne));
    }
}

void TListeLignesProtection::mousePressEvent(QMouseEvent* AEvenement)
{
    if (!Reactive || AEvenement->button() != Qt::LeftButton)
        return;
    // The division gives the band and the subtraction removes the heading. A click at one and a
    // half line heights gives 1 - 1 = 0, the first row. A click on the heading gives -1, for which
    // LigneDeRangee answers 0, and the click is ignored.
    const uint32_t ligne = LigneDeRangee(int(AEvenement->position().y()) / HauteurLigne - 1);
    if (ligne != 0 && SurSelection)
        SurSelection(ligne);
}

// ---------------------------------------------------------------------------------------------

TFicheProtection::TFicheProtection(QWidget* AParent) : TFicheValidee(AParent, QStringLiteral("Droits d'accès"))
{
    SetAide(false);

    auto* couche = FairePossede<QVBoxLayout>(Client()).release();
    // Created as a TCaseProtegee so that its ActionClic override sets the order of the states.
    CheckProtege = FairePossede<TCaseProtegee>(Client()).release();
    couche->addWidget(CheckProtege);

    // The panel stays empty until Preparer adds the list, which needs a state to draw. As a
    // separate widget it can be shown or hidden as one block.
    PanelUtilisateurs = FairePossede<QWidget>(Client()).release();
    auto* coucheUtilisateurs = FairePossede<QVBoxLayout>(PanelUtilisateurs).release();
    coucheUtilisateurs->setContentsMargins(0, 0, 0, 0);
    couche->addWidget(PanelUtilisateurs);

    PanelProprietaire = FairePossede<QWidget>(Client()).release();
    auto* coucheProprietaire = FairePossede<QHBoxLayout>(PanelProprietaire).release();
    coucheProprietaire->setContentsMargins(0, 0, 0, 0);
    LabelProprietaire = FairePossede<QLabel>(QStringLiteral("Propriétaire"), PanelProprietaire).release();
    ComboBoxProprietaire = FairePossede<TSXbsSkinComboBox>(PanelProprietaire).release();
    coucheProprietaire->addWidget(LabelProprietaire);
    coucheProprietaire->addWidget(ComboBoxProprietaire, 1);
    couche->addWidget(PanelProprietaire);

    auto* boutons = FairePossede<QHBoxLayout>().release();
    BtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnAnnuler->SetCaption(QStringLiteral("Annuler"));
    BtnAnnuler->SetCancel(true);
    BtnAnnuler->OnClick = [this] { Fermer(false); };
    BtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->SetCaption(QStringLiteral("Valider"));
    BtnValider->SetDefault(true);
    BtnValider->OnClick = [this] { BtnValiderClick(); };
    // Beside the stretch a skinned button gets only the size it is given: without one the
    // layout left both buttons no room, and "Valider" could not be clicked.
    for (TSXbsSkinButton* b : {BtnAnnuler, BtnValider})
        b->setFixedSize(TailleBoutons);
    boutons->addStretch();
    boutons->addWidget(BtnAnnuler);
    boutons->addWidget(BtnValider);
    couche->addLayout(boutons);

    // FEnPreparation is true while FormShow fills the widgets. Without this test, setting the box
    // or the owner from code could be taken for a user's change and alter the state being
    // displayed.
    CheckProtege->OnClick = [this](TSXCustomCBRB&) {
        if (!FEnPreparation)
            ProtectionChange();
    };
    ComboBoxProprietaire->OnChange = [this] {
        if (!FEnPreparation)
            ComboBoxProprietaireChange();
    };
}

TFicheProtection::~TFicheProtection() = default;

// Call it once per dialog, before Etat() and Executer. It adds a list to the panel at each call,
// and that list keeps a reference to *FEtat, so the state must live as long as the list.
// AModifications may be null, as it is when the access lines of a new lesson are edited.
void TFicheProtection::Preparer(ISourceProtection& ASource, IModificationsProtection* AModifications)
{
    FEtat = FairePossede<TEtatProtection>(ASource);
    FModifications = AModifications;
    ListeUtilisateurs = FairePossede<TListeLignesProtection>(*FEtat, PanelUtilisateurs).release();
    ListeUtilisateurs->setObjectName(QStringLiteral("ListeUtilisateurs"));
    PanelUtilisateurs->layout()->addWidget(ListeUtilisateurs);
    ListeUtilisateurs->SurSelection = [this](uint32_t ALigne) { ListeUtilisateursSurSelection(ALigne); };
}

void TFicheProtection::FormShow()
{
    // Without Preparer there is neither a state nor a list, so nothing can be filled in.
    if (!FEtat)
        return;
    TEtatProtection& e = *FEtat;
    FEnPreparation = true;
    LabelProprietaire->setText(Txt_(u"SupConstPropriétaire2"));
    SetCaption(Txt_(u"EcrProteTitreFenetre"));
    const bool plusieurs = e.ArticlesTraites.size() > 1;
    CheckProtege->SetCaption(e.SurRessource ? Txt_(plusieurs ? u"EcrProteSallesProtegees" : u"EcrProteLaSalleProtegee")
                                            : Txt_(plusieurs ? u"EcrProteCoursProteges" : u"SupConstCours_protégé4"));
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnValider->SetCaption(Txt_(u"SupConstValider1"));

    // Has to run after the caller has set the articles and flags, and before the reads below,
    // which show the initialised values.
    e.Initialiser();
    // Grey is offered only when the articles started out different, where it means leaving each as
    // it is. It is allowed before SetState because the initial state may itself be grey.
    CheckProtege->SetAllowGrayed(e.ValInitProtege == TypeValeurMultiple::VMHeterogene);
    CheckProtege->SetState(CaseDEtat(e.EtatCase));
    ComboBoxProprietaire->clear();
    for (const QString& nom : e.ProprietairesPossibles)
        ComboBoxProprietaire->addItem(nom);
    ComboBoxProprietaire->setCurrentIndex(ComboBoxProprietaire->findText(e.TexteProprietaire));
    ComboBoxProprietaire->setEnabled(e.ProprietaireModifiable());
    if (e.SurParamModeleCours)
        PanelProprietaire->hide();
    CheckProtege->setEnabled(e.CaseModifiable());
    // With SeulementUser the lines are for reading only, so the list ignores clicks.
    ListeUtilisateurs->Reactive = !e.SeulementUser;
    // Lent lines are shown in every case. Otherwise the list is hidden when protection is being
    // removed, or when nothing is asked and the articles are open to all. So GORien with
    // VMAccesATous hides it, while GORien with VMHeterogene shows it.
    const bool panneau = e.EstModeEmprunte()
                         || !(e.OperationProtege == TypeGenreOperation::GOSupprimer
                              || (e.OperationProtege == TypeGenreOperation::GORien
                                  && e.ValInitProtege == TypeValeurMultiple::VMAccesATous));
    PanelUtilisateurs->setVisible(panneau);
    ListeUtilisateurs->setMinimumHeight(HauteurPanelUtilisateurs);
    BtnValider->setEnabled(true);
    FEnPreparation = false;
    AjusterHauteur();
}

void TFicheProtection::AvantAffichage()
{
    FormShow();
}

// The layout is activated first so that adjustSize works from the panels' current visibility.
// Otherwise the dialog could keep the height it had before a panel was shown or hidden. It uses
// ListeUtilisateurs, so Preparer must have run.
void TFicheProtection::AjusterHauteur()
{
    if (layout())
        layout()->activate();
    adjustSize();
    ListeUtilisateurs->update();
}

// The state records the operation that matches the new check and answers whether the list still
// makes sense. The panel follows that answer.
void TFicheProtection::ProtectionChange()
{
    const bool panneau = FEtat->ProtectionChange(EtatDeCase(CheckProtege->State()));
    PanelUtilisateurs->setVisible(panneau);
    AjusterHauteur();
}

// The answer of BasculerLigne tells whether a repaint is needed. One click may change several
// lines, such as a group and its users, so the whole list is redrawn.
void TFicheProtection::ListeUtilisateursSurSelection(uint32_t ALigne)
{
    if (FEtat->SeulementUser)
        return;
    if (FEtat->BasculerLigne(ALigne))
        ListeUtilisateurs->update();
}

// The list is repainted as well, since its marks and names are drawn from the state that has just
// received the new owner.
void TFicheProtection::ComboBoxProprietaireChange()
{
    FEtat->ComboBoxProprietaireChange(ComboBoxProprietaire->currentText());
    ListeUtilisateurs->update();
}

void TFicheProtection::BtnValiderClick()
{
    // With nothing modified the dialog still closes as validated, but Valider is not called.
    // ModifierProtectionSelection therefore runs its callback in this case too.
    if (FEtat->FNonModifie) {
        Fermer(true);
        return;
    }
    if (FModifications) {
        // The changes that went through stay: the planner is told which were refused and why,
        // and the dialog closes as validated so the caller shows what changed.
        if (const TStatut s = FEtat->Valider(*FModifications, LignesEmprunteur); !s)
            OzmMessage(true, s.Message(), Txt_(u"EcrProteModifierProtection"), TOzMMsgDlgType::MDTAlerte, MDBOK);
    } else if (FEtat->EstModeEmprunte()) {
        // A borrower's lines need no service: nothing is sent, so nothing can be refused.
        class TAucuneModification : public IModificationsProtection
        {
            TStatut ModifierProtectionCours(uint32_t, TypeProtectionAcces, uint32_t) override { return {}; }
            TStatut CreerProtectionCours(uint32_t, const TypeAdministre&) override { return {}; }
            TStatut SupprimerProtectionCours(uint32_t) override { return {}; }
            TStatut ModifierAccesLimiteSalle(uint32_t, TypeProtectionAcces, uint32_t) override { return {}; }
            TStatut AjouterProtectionsSalles(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                             const std::vector<uint32_t>&) override
            {
                return {};
            }
            TStatut EnleverProtectionsSalles(const std::vector<uint32_t>&, const std::vector<uint32_t>&,
                                             const std::vector<uint32_t>&) override
            {
                return {};
            }
        } aucune;
        // Every call of TAucuneModification succeeds: the validation cannot be refused here.
        (void)FEtat->Valider(aucune, LignesEmprunteur);
    }
    Fermer(true);
}

// ---------------------------------------------------------------------------------------------

bool ModifierProtectionSelection(bool APourCours, const std::vector<uint32_t>& AArticles, ISourceProtection& ASource,
                                 IModificationsProtection& AModifications, const std::function<void()>& AApresValidation)
{
    const Possede<TFicheProtection> fiche = CreerFicheDialogue<TFicheProtection>();
    if (!fiche)
        return false;
    // The selection may be narrowed to the articles the user can change. If a non-administrator
    // owns lessons 1 and 2 out of 1, 2 and 3, only those two are kept and a message says so before
    // the dialog opens.
    const TypeChoixArticlesProtection choix = ChoisirArticlesProtection(ASource, AArticles, APourCours);
    if (choix.InformationCertains)
        OzmMessage(true,
                   Txt_(APourCours ? u"EcrProteModifierCertainsCours" : u"EcrProteModifierCertainesRessources"),
                   Txt_(u"EcrProteModifierProtection"), TOzMMsgDlgType::MDTInformation, MDBOK);
    fiche->Preparer(ASource, &AModifications);
    // Etat() refers to the object Preparer has just created. The fields must be set before
    // Executer, as they are read when the dialog is filled.
    TEtatProtection& e = fiche->Etat();
    e.ArticlesTraites = choix.Articles;
    e.SeulementUser = choix.SeulementUser;
    e.SurRessource = !APourCours;
    const bool valide = fiche->Executer();
    // The callback may be empty. It runs after any validation, including one where nothing changed
    // or where some changes were refused, and not after a cancel.
    if (valide && AApresValidation)
        AApresValidation();
    return valide;
}

// ALignes is both the starting point and the result, and may be null at the first opening. On
// false, neither it nor ANomProprietaire has been replaced.
bool EditerAccesCreationCours(ISourceProtection& ASource, uint32_t ANoProprietaire,
                              Possede<TXiPointeurAffichageUtilisateurOuGroupe>& ALignes,
                              QString& ANomProprietaire)
{
    const Possede<TFicheProtection> fiche = CreerFicheDialogue<TFicheProtection>();
    if (!fiche)
        return false;
    fiche->Preparer(ASource, nullptr);
    TEtatProtection& e = fiche->Etat();
    e.DepuisCreation = true;
    e.NoProprietaireForce = ANoProprietaire;
    // The state receives a plain pointer and ownership stays with the caller, so ALignes must not
    // be replaced until Executer has returned.
    e.LignesEmpruntees = ALignes.get();
    // The result is collected in a local pointer, so a cancel cannot disturb the caller's lines.
    // ALignes is replaced only if the validation produced some.
    Possede<TXiPointeurAffichageUtilisateurOuGroupe> lignes;
    fiche->LignesEmprunteur = &lignes;
    if (!fiche->Executer())
        return false;
    if (lignes)
        ALignes = std::move(lignes);
    ANomProprietaire = e.NomProprietaire;
    return true;
}

} // namespace orv
