/*
 * Drives the letters' mail-merge dialog, from the choice of templates and recipients to printing,
 * archiving and labels. SetInfosPublipostageOV binds a run and sets up the panels; clicks then
 * change the ticked rows or the selected row, the filter and the target. Preview and Print follow
 * one path: the choices are copied into the run, the run builds its recipients, the world outputs
 * the letters, and those that went out are archived. Whether a panel is hidden also serves as
 * state: several methods test it to know which way of choosing recipients is in use.
 */
#include "screens/messagerie/publipostage/FichePublipostage.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "mail/donnees/DonneesPublipostage.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/absences/InfosPublipostageOVAbsences.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/email/FrameChoixDestinataires.h"
#include "screens/messagerie/publipostage/ChoixAffichageLettreType.h"
#include "screens/messagerie/publipostage/FrameChoixDestinataireDirect.h"

#include <QLabel>

#include <algorithm>
#include <set>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using C = TypeCategorieMessage;

constexpr int LargeurFiche = 460;
constexpr int HauteurListe = 220;
constexpr int HauteurLigneModele = 19;
constexpr int HauteurEtiquette = 30;
constexpr int HauteurCible = 30;
constexpr int HauteurBoutons = 36;
constexpr int LargeurBouton = 110;
constexpr int Marge = 6;

QString TitreImpossible() { return QStringLiteral("Publipostage impossible !"); }

TypeEmailDestinataireImp DestinataireImpDuGenre(G AGenre)
{
    switch (AGenre) {
    case G::GIM_Enseignant: return impDestProfesseur;
    case G::GIM_Etudiant: return impDestEleve;
    case G::GIM_Parent: return impDestResponsableEtudiant;
    }
    return impDestAutre;
}

// The result is stored in FChoixFiltre and later cast to TypeFiltrageAffichage. Filters without a
// case of their own, eAffSelection among them, give 0.
int FiltreDuFiltrePublipostage(TypeFiltresPublipostage AFiltre)
{
    switch (AFiltre) {
    case TypeFiltresPublipostage::eListeExtraction: return 1;
    case TypeFiltresPublipostage::eListeTout: return 2;
    default: return 0;
    }
}

} // namespace

TFichePublipostage::TFichePublipostage(IMondePublipostage& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, TxtOuDefaut(u"EcrPublipostageTitre", QStringLiteral("Envoi de courriers"))), FMonde(AMonde),
      FTableAffichageLettreType(FairePossede<TXiChoixAffichageLettreType>())
{
    setObjectName(QStringLiteral("TFichePublipostage"));
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    QWidget* client = Client();
    PanelContainer = ControleNomme<QWidget>(client, "PanelContainer");
    // Hidden until SetInfosPublipostageOV finds that there is something to choose. ChoisirFiltre
    // and MettreAJourDestinatairesDirects read this state, so hiding or showing the panel changes
    // how recipients are selected.
    PanelContainer->hide();
    PanelListeInfos = ControleNomme<QWidget>(client, "PanelListeInfos");
    ListeModeleCourrier = ControleNomme<TSXSkinListe>(PanelListeInfos, "ListeModeleCourrier");
    LabelAucun = ControleNomme<QLabel>(PanelListeInfos, "LabelAucun");
    LabelAucun->setWordWrap(true);
    LabelAucun->setAlignment(Qt::AlignCenter);
    LabelAucun->hide();
    PanelDestinataires = ControleNomme<QWidget>(client, "PanelDestinataires");
    PanelDestinataires->hide();

    PanelEtiquette = ControleNomme<QWidget>(client, "PanelEtiquette");
    CheckBoxAvecEtiquettes = ControleNomme<TSXSkinCheckBox>(PanelEtiquette, "CheckBoxAvecEtiquettes");
    CheckBoxAvecEtiquettes->SetCaption(Txt_(u"EcrPublipostageImprimerEtiquettesCorrespondantes"));
    BtnConfigurerEtiquettes = ControleNomme<TSXbsSkinButton>(PanelEtiquette, "BtnConfigurerEtiquettes");
    BtnConfigurerEtiquettes->SetGlyph(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("ImpParametres")));
    BtnConfigurerEtiquettes->setToolTip(Txt_(u"SupConstConfigurer1"));
    BtnConfigurerEtiquettes->OnClick = [this] { FMonde.ConfigurerEtiquettes(); };

    PanelPrint = ControleNomme<QWidget>(client, "PanelPrint");
    RBCibleImprimante = ControleNomme<TSXSkinRadioButton>(PanelPrint, "RBCibleImprimante");
    RBCibleImprimante->SetCaption(QStringLiteral("Imprimante"));
    RBCibleImprimante->InitialiserChecked(true);
    RBCibleImprimante->OnClick = [this](TSXCustomCBRB&) { ChoisirCible(TypeCiblePublipostage::Imprimante); };
    RBCiblePdf = ControleNomme<TSXSkinRadioButton>(PanelPrint, "RBCiblePdf");
    RBCiblePdf->SetCaption(QStringLiteral("PDF"));
    RBCiblePdf->OnClick = [this](TSXCustomCBRB&) { ChoisirCible(TypeCiblePublipostage::Pdf); };
    RBCiblePdf->setVisible(FMonde.CiblePdfDisponible());
    RBCibleEmail = ControleNomme<TSXSkinRadioButton>(PanelPrint, "RBCibleEmail");
    RBCibleEmail->SetCaption(QStringLiteral("E-mail"));
    RBCibleEmail->OnClick = [this](TSXCustomCBRB&) { ChoisirCible(TypeCiblePublipostage::Email); };
    RBCibleEmail->setVisible(FMonde.CibleEmailDisponible());

    BtnApercu = ControleNomme<TSXbsSkinButton>(client, "BtnApercu");
    BtnApercu->SetCaption(Txt_(u"SupConstAperçu2"));
    BtnApercu->OnClick = [this] { (void)BtnApercuOuImprimerClick(true); };
    BtnFermer = ControleNomme<TSXbsSkinButton>(client, "BtnFermer");
    BtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    BtnFermer->OnClick = [this] {
        FResultat = false;
        close();
    };
    BtnImprimer = ControleNomme<TSXbsSkinButton>(client, "BtnImprimer");
    BtnImprimer->SetCaption(Txt_(u"SupConstImprimer1"));
    BtnImprimer->OnClick = [this] {
        (void)BtnApercuOuImprimerClick(false);
        // Print carries the OK result: the dialog closes once it was handled.
        FResultat = true;
        close();
    };

    // The labels option is read from the world here and written back by the destructor, so it is
    // kept however the dialog is closed.
    FAvecImpressionEtiquettes = FMonde.AvecEtiquettes();
    CheckBoxAvecEtiquettes->InitialiserChecked(FAvecImpressionEtiquettes);
    CheckBoxAvecEtiquettes->setEnabled(FMonde.DroitImpression());
    // Configuring labels needs both the option and the right to print; CocherEtiquettes applies
    // the same rule after each click.
    BtnConfigurerEtiquettes->setEnabled(FAvecImpressionEtiquettes && FMonde.DroitImpression());
    CheckBoxAvecEtiquettes->OnClick = [this](TSXCustomCBRB& AEmetteur) { CocherEtiquettes(AEmetteur.Checked()); };

    FFrameChoixDest = FairePossede<TFrameChoixDestinataires>(PanelContainer).release(); // owned by its panel
    ConfigurerListe();
    SetTailleClient(LargeurFiche, HauteurListe + HauteurEtiquette + HauteurCible + HauteurBoutons + 4 * Marge);
}

TFichePublipostage::~TFichePublipostage()
{
    // These handlers capture this. Qt deletes the child controls in the base destructor, after
    // this class's own members are gone, so the handlers are dropped first and a late event cannot
    // reach a half-destroyed dialog.
    ListeModeleCourrier->OnMouseDown = nullptr;
    CheckBoxAvecEtiquettes->OnClick = nullptr;
    RBCibleImprimante->OnClick = nullptr;
    RBCiblePdf->OnClick = nullptr;
    RBCibleEmail->OnClick = nullptr;
    FMonde.DefinirAvecEtiquettes(FAvecImpressionEtiquettes);
}

void TFichePublipostage::ConfigurerListe()
{
    ListeModeleCourrier->SetDefaultRowHeight(HauteurLigneModele);
    // The fixed row is the header drawn by ProcedureDrawCellTitre. Both the click handler and
    // DessinerModele subtract it to get from a grid row to a table row.
    ListeModeleCourrier->SetFixedRows(1);
    auto colonne = FairePossede<TInfoColonneCallbacks>(QStringLiteral("LibelleLettreType"), LargeurFiche - 40);
    colonne->Editable = false;
    colonne->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        TCanevas* c = L->Canevas();
        if (!c)
            return;
        c->RemplirRectangle(ARect);
        c->Police.setBold(true);
        c->DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, QStringLiteral("Lettres types"));
        c->Police.setBold(false);
    };
    colonne->ProcedureDrawCell = [this](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        DessinerModele(ARow, ARect);
    };
    ListeModeleCourrier->AjouterColonne(std::move(colonne));
    ListeModeleCourrier->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                              int32_t AY) {
        if (ABouton != Qt::LeftButton)
            return;
        int32_t col = -1;
        int32_t row = -1;
        ListeModeleCourrier->Liste()->MouseToCell(AX, AY, col, row);
        // With one fixed row, grid row 1 gives 1 - 1 + 1 = 1, the first table row. The header,
        // grid row 0, gives 0, and a row left at -1 gives -1; Ligne answers nullptr for both, so
        // CliquerModele ignores them.
        CliquerModele(row - ListeModeleCourrier->Liste()->FixedRows() + 1);
    };
}

void TFichePublipostage::DessinerModele(int32_t ARow, QRect& ARect)
{
    TCanevas* c = ListeModeleCourrier->Liste()->Canevas();
    // Same conversion as in the click handler; the two must change together, or a click would
    // choose another row than the one drawn under it.
    const int32_t ligne = ARow - ListeModeleCourrier->Liste()->FixedRows() + 1;
    const TypeChoixAffichageLettreType* L = FTableAffichageLettreType->Ligne(ligne);
    if (!c || !L)
        return;
    const TJeuxCouleurs& couleurs = ListeModeleCourrier->JeuxCouleurs();
    // FLigneSelectionnee is 0 when nothing is selected, which no drawn row equals. In a run with
    // several recipient kinds it stays 0, and the choice shows as tick marks instead.
    const bool selection = ligne == FLigneSelectionnee;
    c->CouleurPinceau = L->EstTitre ? couleurs.CouleurMoyen1 : L->EstSousTitre ? couleurs.CouleurClaire
                                     : selection            ? couleurs.CouleurFoncee
                                                            : 0x00FFFFFF;
    c->RemplirRectangle(ARect);
    // Title and sub-title rows are bold. The font belongs to the shared canvas, so bold is
    // switched off again after the text.
    c->Police.setBold(!L->EstModele());
    QRect r = ARect.adjusted(4, 0, 0, 0);
    if (L->EstModele() && FInfosPublipostageOV && FInfosPublipostageOV->MultiTypeDestinataire()) {
        if (L->EstCoche && !FCocheVerte.isNull())
            c->DessinerImage(r.left(), r.center().y() - FCocheVerte.height() / 2, FCocheVerte);
        // The 20 pixels are taken whether or not the row is ticked, so the template labels stay
        // aligned.
        r.adjust(20, 0, 0, 0);
    }
    c->DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, L->Libelle);
    c->Police.setBold(false);
}

void TFichePublipostage::SetInfosPublipostageOV(TInfosPublipostageOV* AInfos)
{
    // The source and filter go back to 0 and both recipient panels are hidden before anything is
    // decided, so nothing chosen for an earlier run carries over. With a null run the method stops
    // there.
    FInfosPublipostageOV = AInfos;
    FIndexSource = 0;
    FChoixFiltre = 0;
    PanelContainer->hide();
    PanelDestinataires->hide();
    if (!AInfos)
        return;
    const TDonneesPublipostage* donnees = AInfos->GetDonneesPublipostage();
    // The filter frame is shown only when there is a real choice: a second source display, or more
    // than one filter on the first. Otherwise source 0 and filter 0 stay in force.
    if (donnees && (AInfos->NombreAffichagesSource() > 1 || AInfos->NombreFiltresAffichageSource(0) > 1)) {
        FFrameChoixDest->SetMode(TFrameChoixDestinataires::ModeDeListe(
            donnees->GenreListe(), FMonde.IdentifiantAffichage(1), FMonde.IdentifiantAffichage(2)));
        FFrameChoixDest->Init(donnees, [this] { ChoisirFiltre(); }, false);
        // The panel must be shown before ChoisirFiltre, which returns at once while it is hidden.
        // isHidden tells whether the panel itself was hidden, so this works although the dialog is
        // not on screen yet.
        PanelContainer->show();
        ChoisirFiltre();
    }
    // When the run does not take its template from this list, the list is hidden and ExisteChoix
    // counts as satisfied, so only the buttons need updating.
    if (AInfos->ChoixModelesIndirect()) {
        PanelListeInfos->hide();
        MiseAJourEtatBoutons();
    } else {
        RemplirListeModeles();
    }
    // The recipients ticked one by one: built with the templates chosen, so that each kind
    // chosen shows its people.
    MettreAJourDestinatairesDirects();
    SetIdentifiantAide(AInfos->MultiTypeDestinataire() ? QStringLiteral("MFichePublipostageMultiDestinataire")
                                                       : QStringLiteral("MFichePublipostageMonoDestinataire"));
    DisposerClient();
}

void TFichePublipostage::MettreAJourDestinatairesDirects()
{
    // The two ways of choosing exclude each other: while the filter frame is shown, recipients are
    // not ticked one by one.
    if (!FInfosPublipostageOV || !PanelContainer->isHidden() || !FInfosPublipostageOV->ChoixDestinataireDirect())
        return;
    // The chosen templates go into the run first, because the recipients it builds depend on the
    // kinds that have a template.
    AppliquerModelesChoisis();
    const int n = FInfosPublipostageOV->ConstruireListeDestinataires(FIndexSource, TypeFiltrageAffichage(FChoixFiltre));
    // With one recipient or none there is nothing to tick, so the frame is not created. Once it
    // exists it is kept and refilled even if the count falls to 1 or 0, so it follows each change
    // of template.
    if (n <= 1 && !FFrameChoixDestDirect) {
        PanelDestinataires->hide();
        return;
    }
    if (!FFrameChoixDestDirect)
        FFrameChoixDestDirect = FairePossede<TFrameOVChoixDestinataireDirect>(PanelDestinataires).release(); // owned by its panel
    FFrameChoixDestDirect->SetInfosPublipostage(FInfosPublipostageOV);
    PanelDestinataires->show();
    DisposerClient();
}

void TFichePublipostage::ChoisirFiltre()
{
    if (PanelContainer->isHidden())
        return;
    const TypeFiltresPublipostage filtre = FFrameChoixDest->GetFiltrePublipostageSelectionne();
    // eAffSelection means the second source display with filter 0. Every other filter applies to
    // the first source: eListeExtraction, for instance, gives source 0 and filter 1.
    FIndexSource = filtre == TypeFiltresPublipostage::eAffSelection ? 1 : 0;
    FChoixFiltre = FiltreDuFiltrePublipostage(filtre);
}

void TFichePublipostage::RemplirListeModeles()
{
    // The table is rebuilt from nothing, which drops earlier ticks. The caller must have set
    // FInfosPublipostageOV, as it is used without a test.
    FTableAffichageLettreType = FairePossede<TXiChoixAffichageLettreType>();
    FModeles = FMonde.ModelesCourrier();
    uint32_t premierPropose = 0;
    for (const TModeleCourrierPublipostage& m : FModeles) {
        // Left out are password templates, those whose kind and category the run cannot receive,
        // and those the world cannot read. FModeles still holds them all, and EnregistrerLettres
        // looks titles up there.
        if (m.Categorie == C::CM_MotDePasse || !FInfosPublipostageOV->EstCategoriePossible(m.Genre, m.Categorie)
            || !FMonde.ModeleLisible(m.Numero))
            continue;
        // Only the first default template of each kind is ticked. If two templates for parents are
        // both proposed by default, the second is listed without a tick.
        const bool coche = m.ProposeParDefaut && !FTableAffichageLettreType->ModeleCocheDuGenre(m.Genre);
        FTableAffichageLettreType->AjouterModele(m, coche);
        if (m.ProposeParDefaut && premierPropose == 0)
            premierPropose = m.Numero;
    }
    const int nombre = FTableAffichageLettreType->NombreModeles();
    if (nombre == 0) {
        // What templates would be needed: the categories every kind of the run may receive.
        QStringList categories;
        for (const G g : FInfosPublipostageOV->TableGenresDestinatairesMessagePossibles())
            for (const C c : FInfosPublipostageOV->CategoriesDuGenreDestinataire(g))
                if (c != C::CM_MotDePasse && !categories.contains(TexteAffichage(c)))
                    categories << TexteAffichage(c);
        // The singular text also serves when no category is found; the plural one starts at two.
        // Categories are compared by their displayed text, so one shared by several kinds is named
        // once.
        LabelAucun->setText(Format(Txt_(categories.size() < 2 ? QStringView(u"EcrPublipostageAucuneLettreType")
                                                              : QStringView(u"EcrPublipostageAucuneLettreTypeMCat")),
                                   {categories.join(QStringLiteral(", "))}));
        LabelAucun->show();
        ListeModeleCourrier->hide();
    } else {
        LabelAucun->hide();
        ListeModeleCourrier->show();
    }
    // The caption counts templates only, while the list needs every row. One kind with two
    // categories and three templates shows 3 but has 1 + 2 + 3 = 6 rows.
    ListeModeleCourrier->LibelleExtraction().SetCaption(QString::number(nombre));
    ListeModeleCourrier->InitialiserNombreLignes(FTableAffichageLettreType->NombreLignes(), 0);
    FLigneSelectionnee = 0;
    // A run for a single kind starts on the first default template, wherever sorting placed it.
    // Without a default nothing is selected and the buttons stay disabled.
    if (!FInfosPublipostageOV->MultiTypeDestinataire() && premierPropose != 0)
        FLigneSelectionnee = FTableAffichageLettreType->LigneDuNumero(int32_t(premierPropose));
    ListeModeleCourrier->Liste()->update();
    MiseAJourEtatBoutons();
}

void TFichePublipostage::CliquerModele(int32_t ALigne)
{
    const TypeChoixAffichageLettreType* L = FTableAffichageLettreType->Ligne(ALigne);
    // Title and sub-title rows cannot be chosen.
    if (!L || !L->EstModele() || !FInfosPublipostageOV)
        return;
    // With several kinds a click changes the ticks, and so the people reached, hence the rebuilt
    // recipients. Clicking a ticked template leaves it ticked. With a single kind only the
    // highlighted row moves.
    if (FInfosPublipostageOV->MultiTypeDestinataire()) {
        FTableAffichageLettreType->CocherSeul(ALigne);
        MettreAJourDestinatairesDirects();
    } else {
        FLigneSelectionnee = ALigne;
    }
    ListeModeleCourrier->Liste()->update();
    MiseAJourEtatBoutons();
}

bool TFichePublipostage::ExisteChoix() const
{
    if (!FInfosPublipostageOV)
        return false;
    if (FInfosPublipostageOV->ChoixModelesIndirect())
        return true;
    if (FInfosPublipostageOV->MultiTypeDestinataire()) {
        // One ticked template of any kind is enough; kinds without one are simply not chosen in
        // AppliquerModelesChoisis.
        for (int i = 1; i <= FTableAffichageLettreType->NombreLignes(); ++i)
            if (const TypeChoixAffichageLettreType* L = FTableAffichageLettreType->Ligne(i); L->EstModele() && L->EstCoche)
                return true;
        return false;
    }
    return FLigneSelectionnee != 0;
}

void TFichePublipostage::MiseAJourEtatBoutons()
{
    const bool choix = ExisteChoix();
    BtnApercu->setEnabled(choix);
    // The preview needs only a choice of template; printing needs the print right as well.
    BtnImprimer->setEnabled(choix && FMonde.DroitImpression());
}

void TFichePublipostage::ChoisirCible(TypeCiblePublipostage ACible)
{
    FCible = ACible;
    // All three buttons are set from the one chosen target, so exactly one is checked whichever
    // was clicked.
    RBCibleImprimante->InitialiserChecked(ACible == TypeCiblePublipostage::Imprimante);
    RBCiblePdf->InitialiserChecked(ACible == TypeCiblePublipostage::Pdf);
    RBCibleEmail->InitialiserChecked(ACible == TypeCiblePublipostage::Email);
    BtnImprimer->SetCaption(ACible == TypeCiblePublipostage::Email ? Txt_(u"SupImpressionImprimerMailer")
                                                                   : Txt_(u"SupConstImprimer1"));
}

void TFichePublipostage::CocherEtiquettes(bool AValeur)
{
    FAvecImpressionEtiquettes = AValeur;
    CheckBoxAvecEtiquettes->InitialiserChecked(AValeur);
    BtnConfigurerEtiquettes->setEnabled(AValeur && FMonde.DroitImpression());
}

void TFichePublipostage::AppliquerModelesChoisis()
{
    // Earlier choices are cleared first, so a kind whose template is no longer chosen does not
    // stay in the run. Callers check that the run is set.
    FInfosPublipostageOV->ResetMessagesChoisis();
    if (FInfosPublipostageOV->ChoixModelesIndirect())
        return;
    const auto choisir = [this](const TypeChoixAffichageLettreType& L) {
        // The cast to unsigned relies on the EstModele tests below. A title row has a negative
        // number: -2 would become 4294967294 and pass for a template.
        FInfosPublipostageOV->SetArticleMessageChoisi(L.GenreDestinataire, uint32_t(L.NumeroLettreType));
        FInfosPublipostageOV->SetCategorieMessageChoisie(L.GenreDestinataire, L.Categorie);
    };
    if (FInfosPublipostageOV->MultiTypeDestinataire()) {
        for (int i = 1; i <= FTableAffichageLettreType->NombreLignes(); ++i)
            if (const TypeChoixAffichageLettreType* L = FTableAffichageLettreType->Ligne(i); L->EstModele() && L->EstCoche)
                choisir(*L);
    } else if (const TypeChoixAffichageLettreType* L = FTableAffichageLettreType->Ligne(FLigneSelectionnee);
               L && L->EstModele()) {
        choisir(*L);
    }
}

int TFichePublipostage::ConstruireDestinataires()
{
    if (!FInfosPublipostageOV)
        return 0;
    AppliquerModelesChoisis();
    // The run's list is always rebuilt from the current templates, source and filter. When people
    // are ticked one by one, the frame's count then replaces this one, so unticking everybody
    // gives 0 and leads to the message.
    int n = FInfosPublipostageOV->ConstruireListeDestinataires(FIndexSource, TypeFiltrageAffichage(FChoixFiltre));
    if (FFrameChoixDestDirect && !PanelDestinataires->isHidden())
        n = FFrameChoixDestDirect->GetChoixDestinataires();
    if (n > 0)
        return n;
    const auto* absences = dynamic_cast<const TInfosPublipostageOVAbsences*>(FInfosPublipostageOV);
    if (absences && FInfosPublipostageOV->ChoixModelesIndirect() && absences->SansArticleMessageReference())
        FMonde.Message(Format(QStringLiteral("Auncun %s n'est associé aux données sélectionnées."),
                              {FInfosPublipostageOV->StrMediaMessage()}),
                       TitreImpossible());
    else
        FMonde.Message(Txt_(u"EcrPublipostageAucunDestinataire"), TitreImpossible());
    return 0;
}

void TFichePublipostage::DefinirOptionsEmail()
{
    // Starts from fresh options on each output, then sets one bit for each kind the run addresses,
    // so options picked for an earlier output are not reused.
    FOptionsEmail = TOptionsEmailPublipostage{};
    for (const G g : FInfosPublipostageOV->TableGenresDestinatairesMessage())
        FOptionsEmail.Destinataires |= BitDestinataire(DestinataireImpDuGenre(g));
    FOptionsEmail.Mode = TypeModeEmail::impImprimerDoubleMail;
}

bool TFichePublipostage::BtnApercuOuImprimerClick(bool AApercu)
{
    if (!FInfosPublipostageOV)
        return false;
    // Without the tick frame the filter is read again here, so the output uses what the filter
    // frame shows now.
    if (!FFrameChoixDestDirect)
        ChoisirFiltre();
    // ConstruireDestinataires has already told the user why there is nobody, so no second message
    // is shown.
    if (ConstruireDestinataires() <= 0)
        return false;
    DefinirOptionsEmail();
    // Templates picked in the list were checked for readability when it was filled. Those that
    // come with the recipients are checked here: one readable template is enough to go on, and
    // number 0, meaning none, is skipped.
    if (FInfosPublipostageOV->ChoixModelesIndirect()) {
        bool lisible = false;
        for (int i = 0; i < FInfosPublipostageOV->NombreDestinataires() && !lisible; ++i)
            if (const uint32_t n = FInfosPublipostageOV->Destinataire(i)->NumeroSupportType(); n != 0)
                lisible = FMonde.ModeleLisible(n);
        if (!lisible) {
            FMonde.Message(QStringLiteral("La lettre type choisie est introuvable."), TitreImpossible());
            return false;
        }
    }
    // Printing by e-mail asks its options first; the preview asks them when it prints.
    if (FCible == TypeCiblePublipostage::Email && !AApercu && !FMonde.ChoisirOptionsEmail(FOptionsEmail))
        return false;

    TSortiePublipostage sortie;
    sortie.Publipostage = FInfosPublipostageOV;
    sortie.Apercu = AApercu;
    sortie.Cible = FCible;
    sortie.OptionsEmail = FOptionsEmail;
    const TResultatSortiePublipostage resultat = FMonde.SortirCourriers(sortie);
    // The letters that went out are archived even when the output failed later on (a mail the
    // server refused after others it accepted): they reached their recipients.
    EnregistrerLettres(resultat);
    if (!resultat.Faite)
        return false;
    if (FAvecImpressionEtiquettes) {
        // The mode in the e-mail options counts only when the target is e-mail. For printer and
        // PDF the double mode stands in, so labels are offered for every recipient.
        const TypeModeEmail mode = FCible == TypeCiblePublipostage::Email ? FOptionsEmail.Mode : TypeModeEmail::impImprimerDoubleMail;
        // In pure e-mail mode no letter is on paper, so there are no labels to print.
        if (mode != TypeModeEmail::impMail)
            ImprimerEtiquettesCorrespondantes(mode);
    }
    // A successful preview closes the dialog from here, whereas the Print button closes it in its
    // own handler.
    if (AApercu) {
        FResultat = true;
        close();
    }
    return true;
}

void TFichePublipostage::EnregistrerLettres(const TResultatSortiePublipostage& AResultat)
{
    // An absence can concern several letters, for example one to each of two parents. The set lets
    // its letter counter rise once per output, not once per letter.
    std::set<uint32_t> absencesComptees;
    for (int i = 0; i < FInfosPublipostageOV->NombreDestinataires(); ++i) {
        TDestinataire* d = FInfosPublipostageOV->Destinataire(i);
        if (d->NumeroSupportType() == 0)
            continue;
        // Only the letters that went out: printed, or mailed and accepted.
        const auto lettre = std::find_if(AResultat.Lettres.begin(), AResultat.Lettres.end(),
                                         [d](const TLettreSortie& L) { return L.Destinataire == d; });
        if (lettre == AResultat.Lettres.end() || !lettre->Envoyee || lettre->Flux.isEmpty())
            continue;
        const G genre = d->GenreDestinataireMessageConverti();
        TLettreEnvoyeePublipostage archive;
        archive.NomFichier = FMonde.NomFichierArchive(genre);
        archive.Flux = lettre->Flux;
        archive.Genre = genre;
        archive.NumeroLettreType = d->NumeroSupportType();
        // The recipient's own category is the starting value. If the template number is found in
        // FModeles, its title and category take precedence; otherwise the label stays empty.
        archive.Categorie = C(d->CategorieMessageConverti());
        for (const TModeleCourrierPublipostage& m : FModeles)
            if (m.Numero == d->NumeroSupportType()) {
                archive.LibelleLettreType = m.Titre;
                archive.Categorie = m.Categorie;
            }
        archive.NomDestinataire = d->Nom();
        archive.NumeroDestinataire = d->NumeroRessource();
        // A letter that could not be archived is reported and skipped, so its absences are not
        // counted through it. The loop goes on with the other recipients.
        if (const TStatut s = FMonde.EnregistrerLettreEnvoyee(archive); !s) {
            FMonde.Message(s.Message(), QString());
            continue;
        }
        if (archive.Categorie != C::CM_Absence)
            continue;
        if (const auto* c = d->FindContexte<TContextePublipostageAbsence>())
            for (const uint32_t a : c->TableAbsences())
                if (absencesComptees.insert(a).second)
                    if (const TStatut s = FMonde.IncrementerCompteurLettresAbsence(a); !s)
                        FMonde.Message(s.Message(), QString());
    }
    // The current display is refreshed once after the loop, and only if some absence was handled.
    if (!absencesComptees.empty())
        FMonde.RafraichirAffichageCourant(false);
}

void TFichePublipostage::ImprimerEtiquettesCorrespondantes(TypeModeEmail AMode)
{
    if (!FMonde.Confirmer(QStringLiteral("Lorsque l'impression des courriers sera terminée, engagez les planches "
                                         "d'étiquettes dans votre imprimante avant de confirmer l'impression.\n\n"
                                         "Confirmez-vous l'impression des étiquettes ?")))
        return;
    std::vector<TPersonneEtiquette> personnes;
    for (int i = 0; i < FInfosPublipostageOV->NombreDestinataires(); ++i) {
        const TDestinataire* d = FInfosPublipostageOV->Destinataire(i);
        // In the mode that prints only for people without e-mail, those with a valid address got
        // no paper letter and need no label. Other modes keep everyone.
        if (AMode == TypeModeEmail::impMailSinonImprimer && d->EmailValide())
            continue;
        personnes.push_back({d->NumeroRessource(), d->GenreDestinataireMessageConverti()});
    }
    FMonde.ImprimerEtiquettes(personnes);
}

bool TFichePublipostage::Executer()
{
    // The result is reset before showing, so closing the window by any way that does not set it
    // answers false.
    FResultat = false;
    Afficher();
    return FResultat;
}

void TFichePublipostage::DisposerClient()
{
    // Panels are stacked from the top, with y as the next free position; hidden ones take no
    // height. Call this again after showing or hiding a panel, as SetInfosPublipostageOV and
    // MettreAJourDestinatairesDirects do.
    const QSize t = TailleClient();
    int y = Marge;
    if (!PanelContainer->isHidden()) {
        const int h = std::max(0, FFrameChoixDest->height() - FFrameChoixDest->GetHeightReduction());
        PanelContainer->setGeometry(0, y, t.width(), h);
        FFrameChoixDest->setGeometry(0, 0, t.width(), h);
        y += h + Marge;
    }
    // Height kept for labels, target and buttons: 30 + 30 + 36 + 2 × 6 = 108.
    const int basFixe = HauteurEtiquette + HauteurCible + HauteurBoutons + 2 * Marge;
    int hauteurDest = 0;
    if (!PanelDestinataires->isHidden() && FFrameChoixDestDirect)
        hauteurDest = FFrameChoixDestDirect->HauteurSouhaitee();
    if (!PanelListeInfos->isHidden()) {
        // The list takes what is left, but at least four rows, 4 × 19 = 76. At the initial client
        // height of 220 + 30 + 30 + 36 + 24 = 340, with both recipient panels hidden, it gets 340
        // - 6 - 108 = 226.
        const int h = std::max(HauteurLigneModele * 4, t.height() - y - basFixe - hauteurDest - (hauteurDest ? Marge : 0));
        PanelListeInfos->setGeometry(Marge, y, t.width() - 2 * Marge, h);
        ListeModeleCourrier->setGeometry(0, 0, PanelListeInfos->width(), h);
        LabelAucun->setGeometry(0, 0, PanelListeInfos->width(), h);
        y += h + Marge;
    }
    if (hauteurDest) {
        PanelDestinataires->setGeometry(Marge, y, t.width() - 2 * Marge, hauteurDest);
        FFrameChoixDestDirect->setGeometry(0, 0, PanelDestinataires->width(), hauteurDest);
        y += hauteurDest + Marge;
    }
    PanelEtiquette->setGeometry(Marge, y, t.width() - 2 * Marge, HauteurEtiquette);
    CheckBoxAvecEtiquettes->setGeometry(0, 5, PanelEtiquette->width() - 40, 20);
    BtnConfigurerEtiquettes->setGeometry(PanelEtiquette->width() - 30, 2, 26, 26);
    y += HauteurEtiquette;
    PanelPrint->setGeometry(Marge, y, t.width() - 2 * Marge, HauteurCible);
    RBCibleImprimante->setGeometry(0, 5, 120, 20);
    RBCiblePdf->setGeometry(130, 5, 80, 20);
    RBCibleEmail->setGeometry(220, 5, 120, 20);
    // Buttons are placed from the bottom edge, not from y: at height 340 they start at 340 - 36 +
    // 5 = 309. At width 460, Print is at x = 344 and Close at 228.
    const int yb = t.height() - HauteurBoutons + 5;
    BtnImprimer->setGeometry(t.width() - Marge - LargeurBouton, yb, LargeurBouton, HauteurBoutons - 10);
    BtnFermer->setGeometry(BtnImprimer->x() - Marge - LargeurBouton, yb, LargeurBouton, HauteurBoutons - 10);
    BtnApercu->setGeometry(Marge, yb, LargeurBouton, HauteurBoutons - 10);
}

} // namespace orv
