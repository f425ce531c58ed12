/*
 * Builds and runs a dialog that applies a stored print template to the settings in the catalogue,
 * or writes those settings to a new or an existing template. The constructor builds the controls
 * and reads the template numbers; the first show fills in the texts and both template lists and
 * sets the height. The button handlers then work through FContexte, whose pointers may be null,
 * and hide the dialog when done. Print columns are copied into the settings before a write and out
 * of them after an apply. ChoisirFormatImpression runs the whole sequence for one key.
 */
#include "screens/impression/formats/FicheFormatImpression.h"

#include "screens/dialogues/TitreFermetureSeule.h"
#include "screens/impression/formats/Messages.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/proprietes/Proprietes.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/documents/FormatImpression.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "printing/listes/FormatsImpression.h"

#include <QLabel>
#include <QShowEvent>

#include <utility>

namespace orv {

namespace {

// The designed sizes, in pixels.
struct TDispositionFormatImpression
{
    int Largeur = 500;
    int HauteurAppliquer = 120;
    int HauteurGroupeAdmin = 110;
    int HauteurBoutons = 40;
    int Marge = 8;
    int HauteurLigne = 22;
    int LargeurBouton = 90;
};

// Built at the first call and shared by the constructor and Preparer, so that both reckon
// positions from the same sizes.
const TDispositionFormatImpression& DispositionFormat()
{
    static const TDispositionFormatImpression d;
    return d;
}

QString Cadre(const QString& ATexte)
{
    return QLatin1Char(' ') + ATexte + QLatin1Char(' ');
}

// A group of a template list, two radios and a button, as the three panels share it.
struct TGroupeModele
{
    TSXSkinGroupBox* Groupe;
    QLabel* Label;
    // The entry is a combo box or an edit, so it is kept as a plain widget; the constructor casts
    // it back to the type it gave CreerGroupe, and the two must match.
    QWidget* Saisie;
    TSXSkinRadioButton* Courante;
    TSXSkinRadioButton* Toutes;
    TSXbsSkinButton* Bouton;
};

// TSaisie is the type of the entry widget. With a width of 500 and margins of 8 the group is 484
// wide: the entry runs from 120 to 474, and the radios end at 374, 10 pixels before the button at
// 384. The button's top is above the bottom of the second radio, so wider radios would run under
// it. The Qt parent, not the returned structure, keeps the widgets.
template <class TSaisie>
TGroupeModele CreerGroupe(QWidget* AParent, int AY, int AHauteur, int AIndexRadios, const QString& ANom)
{
    const TDispositionFormatImpression& d = DispositionFormat();
    const int largeur = d.Largeur - 2 * d.Marge;
    TGroupeModele g{};
    g.Groupe = FairePossede<TSXSkinGroupBox>(AParent).release();
    g.Groupe->setObjectName(QStringLiteral("GB") + ANom);
    g.Groupe->setGeometry(d.Marge, AY, largeur, AHauteur);
    g.Label = new QLabel(g.Groupe);
    g.Label->setGeometry(10, 22, 110, d.HauteurLigne);
    g.Saisie = FairePossede<TSaisie>(g.Groupe).release();
    g.Saisie->setGeometry(120, 22, largeur - 130, d.HauteurLigne);
    g.Courante = FairePossede<TSXSkinRadioButton>(g.Groupe).release();
    g.Courante->setGeometry(20, 50, largeur - 130, 18);
    g.Toutes = FairePossede<TSXSkinRadioButton>(g.Groupe).release();
    g.Toutes->setGeometry(20, 70, largeur - 130, 18);
    // Both radios of a group share one index, and each call of CreerGroupe passes its own (1, 2,
    // 3).
    for (TSXSkinRadioButton* radio : {g.Courante, g.Toutes})
        radio->SetGroupeIndex(AIndexRadios);
    g.Bouton = FairePossede<TSXbsSkinButton>(g.Groupe).release();
    g.Bouton->setGeometry(largeur - d.LargeurBouton - 10, AHauteur - 32, d.LargeurBouton, 24);
    return g;
}

} // namespace

// Leaves the captions, the enabled states and the final height to Preparer, because the key and
// the column list are set after construction.
TFicheFormatImpression::TFicheFormatImpression(TContexteFicheFormatImpression AContexte, QWidget* AProprietaire)
    : TSXSkinFormArrondie(AProprietaire), FContexte(std::move(AContexte))
{
    setObjectName(QStringLiteral("FicheFormatImpression"));
    TitreFermetureSeule(*this);
    const TDispositionFormatImpression& d = DispositionFormat();
    QWidget* client = Client();

    PanelFormatPerso = new QWidget(client);
    PanelFormatPerso->setObjectName(QStringLiteral("PanelFormatPerso"));
    PanelFormatPerso->setGeometry(0, 0, d.Largeur, d.HauteurAppliquer);
    const TGroupeModele appliquer =
        CreerGroupe<TSXbsSkinComboBox>(PanelFormatPerso, 4, d.HauteurAppliquer - 8, 1, QStringLiteral("AppliquerModele"));
    GBAppliquerModele = appliquer.Groupe;
    LabelPersoModele = appliquer.Label;
    CBModeleAAppliquer = static_cast<TSXbsSkinComboBox*>(appliquer.Saisie);
    RBPersoImpCourante = appliquer.Courante;
    RBPersoImpToutes = appliquer.Toutes;
    ButtonAppliquer = appliquer.Bouton;

    PanelAdminModele = new QWidget(client);
    PanelAdminModele->setObjectName(QStringLiteral("PanelAdminModele"));
    // The height holds two groups of 110 with gaps of 4: the first from 4 to 114, the second from
    // 118 to 228, in 232 pixels. Preparer repeats this sum for the dialog's height, so the two
    // change together.
    PanelAdminModele->setGeometry(0, d.HauteurAppliquer, d.Largeur, 2 * d.HauteurGroupeAdmin + 12);
    const TGroupeModele creer =
        CreerGroupe<TSXbsSkinEdit>(PanelAdminModele, 4, d.HauteurGroupeAdmin, 2, QStringLiteral("CreationModele"));
    GBCreationModele = creer.Groupe;
    LabelNomModele = creer.Label;
    EditNomModele = static_cast<TSXbsSkinEdit*>(creer.Saisie);
    RBCreerImpCourante = creer.Courante;
    RBCreerImpToutes = creer.Toutes;
    ButtonCreer = creer.Bouton;
    const TGroupeModele enrichir = CreerGroupe<TSXbsSkinComboBox>(PanelAdminModele, d.HauteurGroupeAdmin + 8,
                                                                  d.HauteurGroupeAdmin, 3, QStringLiteral("EnrichirModele"));
    GBEnrichirModele = enrichir.Groupe;
    LabelEnrichirModele = enrichir.Label;
    CBModeleAEnrichir = static_cast<TSXbsSkinComboBox*>(enrichir.Saisie);
    RBEnrichirImpCourante = enrichir.Courante;
    RBEnrichirImpToutes = enrichir.Toutes;
    ButtonEnrichir = enrichir.Bouton;

    // No geometry is set here: the panel's place depends on whether the administration panel is
    // shown, which Preparer settles.
    PanelButton = new QWidget(client);
    PanelButton->setObjectName(QStringLiteral("PanelButton"));
    LabelAucunModele = new QLabel(PanelButton);
    LabelAucunModele->setObjectName(QStringLiteral("LabelAucunModele"));
    LabelAucunModele->setGeometry(d.Marge, 10, d.Largeur - d.LargeurBouton - 3 * d.Marge, 20);
    LabelAucunModele->setWordWrap(true);
    ButtonFermer = FairePossede<TSXbsSkinButton>(PanelButton).release();
    ButtonFermer->setObjectName(QStringLiteral("ButtonFermer"));
    ButtonFermer->setGeometry(d.Largeur - d.LargeurBouton - d.Marge, 8, d.LargeurBouton, 24);
    ButtonFermer->SetCancel(true);
    // Closing this way leaves FEstParametresRecharges as it was, so ChoisirFormatImpression
    // returns null.
    ButtonFermer->OnClick = [this] { hide(); };

    CBModeleAAppliquer->OnChange = [this] { CBModeleAAppliquerChange(); };
    ButtonAppliquer->OnClick = [this] { ButtonAppliquerClick(); };
    ButtonCreer->OnClick = [this] { ButtonCreerClick(); };
    ButtonEnrichir->OnClick = [this] { ButtonEnrichirClick(); };

    // What creation reads: the connected user's right and the templates of the base.
    FGereLesModeles = FContexte.Administrateur;
    if (FContexte.Table)
        FContexte.Table->GetListeModeles(FListeDesModeles);
}

TFicheFormatImpression::~TFicheFormatImpression() = default;

// The flag, not the value, tells that the print has a column list. Until this is called,
// StockerColonnes and ButtonAppliquerClick leave the columns alone.
void TFicheFormatImpression::SetColEnumereListe(TypeEnumereListe AValeur)
{
    FColEnumereListe = AValeur;
    FAvecListeColonnes = true;
}

// The tree is reached through the catalogue on each call and is not kept in the dialog. The result
// can be null, and the handlers test for it.
TProprietes* TFicheFormatImpression::GetOptionFiche() const
{
    return FContexte.Catalogue ? FContexte.Catalogue->GetProprietes(FCleProprietes) : nullptr;
}

void TFicheFormatImpression::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormArrondie::showEvent(AEvenement);
    // Preparation waits for the first show, as it needs FCleProprietes to decide which radios
    // apply. Later shows keep what the user has entered.
    if (!FPrepare)
        Preparer();
}

void TFicheFormatImpression::Preparer()
{
    FPrepare = true;
    const TDispositionFormatImpression& d = DispositionFormat();
    SetCaption(LoadResString(FormatImpression_RS_Titre));
    GBAppliquerModele->SetCaption(Cadre(LoadResString(FormatImpression_RS_Appliquer)));
    LabelPersoModele->setText(LoadResString(FormatImpression_RS_ChoixModele));
    RBPersoImpCourante->SetCaption(LoadResString(FormatImpression_RS_ImpCourante));
    RBPersoImpToutes->SetCaption(LoadResString(FormatImpression_RS_ImpToutes));
    ButtonAppliquer->SetCaption(LoadResString(FormatImpression_RS_BoutonAppliquer));
    GBCreationModele->SetCaption(Cadre(LoadResString(FormatImpression_RS_Creer)));
    LabelNomModele->setText(LoadResString(FormatImpression_RS_NomModele));
    EditNomModele->setText(QStringLiteral("Modele1"));
    RBCreerImpCourante->SetCaption(LoadResString(FormatImpression_RS_CreerCourante));
    RBCreerImpToutes->SetCaption(LoadResString(FormatImpression_RS_CreerToutes));
    ButtonCreer->SetCaption(LoadResString(FormatImpression_RS_BoutonCreer));
    GBEnrichirModele->SetCaption(Cadre(LoadResString(FormatImpression_RS_Enrichir)));
    LabelEnrichirModele->setText(LoadResString(FormatImpression_RS_ChoixModele));
    RBEnrichirImpCourante->SetCaption(LoadResString(FormatImpression_RS_ImpCourante));
    RBEnrichirImpToutes->SetCaption(LoadResString(FormatImpression_RS_ImpToutes));
    ButtonEnrichir->SetCaption(LoadResString(FormatImpression_RS_BoutonEnrichir));
    LabelAucunModele->setText(LoadResString(FormatImpression_RS_AucunModele));
    ButtonFermer->SetCaption(LoadResString(FormatImpression_RS_Annuler));

    // The templates whose content can be read, in the table's order.
    FModelesOfferts.clear();
    CBModeleAAppliquer->clear();
    CBModeleAEnrichir->clear();
    TypeFormatImpression f;
    for (const uint32_t numero : FListeDesModeles) {
        // A template that cannot be read or has no row in the table is left out. The number and
        // the two texts are added in the same pass, so entry i of either list is
        // FModelesOfferts[i]: with templates 3, 5 and 8 where 5 is unreadable, entry 1 is template
        // 8.
        if (!FContexte.Formats || !FContexte.Formats->FormatImpressionLisible(numero) || !FContexte.Table ||
            !FContexte.Table->TryGet(numero, f))
            continue;
        FModelesOfferts.push_back(numero);
        const QString texte = LoadResString(FormatImpression_RS_EntreeModele)
                                  .arg(f.NomDuFormat, DateToStr(TDateTime(f.DateModification), FormatSettingsFrancais()));
        CBModeleAAppliquer->InitAddStrComboBox(texte);
        CBModeleAEnrichir->InitAddStrComboBox(texte);
    }
    const bool modeles = !FModelesOfferts.empty();
    PanelAdminModele->setVisible(FGereLesModeles);
    LabelAucunModele->setVisible(!modeles);
    for (QWidget* controle : std::initializer_list<QWidget*>{LabelPersoModele, CBModeleAAppliquer, RBPersoImpCourante,
                                                             RBPersoImpToutes, ButtonAppliquer})
        controle->setEnabled(modeles);
    // Enriching needs both the right and an existing template. The creation controls are not
    // touched here, so a first template can be created when none is offered.
    for (QWidget* controle : std::initializer_list<QWidget*>{LabelEnrichirModele, CBModeleAEnrichir,
                                                             RBEnrichirImpCourante, RBEnrichirImpToutes, ButtonEnrichir})
        controle->setEnabled(FGereLesModeles && modeles);
    // These are the defaults only: the call to CBModeleAAppliquerChange at the end may move the
    // first group to its other radio, so it has to come after them.
    for (TSXSkinRadioButton* radio : {RBPersoImpCourante, RBCreerImpCourante, RBEnrichirImpCourante})
        radio->InitialiserChecked(true);
    for (TSXSkinRadioButton* radio : {RBPersoImpToutes, RBCreerImpToutes, RBEnrichirImpToutes})
        radio->InitialiserChecked(false);
    CBModeleAAppliquer->SetItemIndex(modeles ? 0 : -1);
    CBModeleAEnrichir->SetItemIndex(modeles ? 0 : -1);

    // The client height is 40 + 120 = 160 without the administration panel and 160 + 232 = 392
    // with it, which puts the button panel at 120 or at 352.
    const int hauteur = d.HauteurBoutons + d.HauteurAppliquer + (FGereLesModeles ? 2 * d.HauteurGroupeAdmin + 12 : 0);
    PanelButton->setGeometry(0, hauteur - d.HauteurBoutons, d.Largeur, d.HauteurBoutons);
    QWidget* client = Client();
    // The difference between the dialog's height and the client's is what the frame takes; adding
    // it gives the client area exactly the height reckoned above.
    resize(d.Largeur + 2 * BorderWidth(), hauteur + height() - client->height());
    CBModeleAAppliquerChange();
}

// Gives 0 when no entry is chosen (index -1) or the index is past the end; the callers read 0 as
// no template.
uint32_t TFicheFormatImpression::ModeleDeEntree(const TSXbsSkinComboBox& AListe) const
{
    const int index = AListe.ItemIndex();
    return index >= 0 && index < int(FModelesOfferts.size()) ? FModelesOfferts[size_t(index)] : 0;
}

void TFicheFormatImpression::Informer(const QString& ATexte) const
{
    OzmMessage(true, ATexte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

// The radio for the current print is offered only if the chosen template holds this dialog's key;
// otherwise the choice is forced to all prints. Going back to a template that holds the key
// enables the radio again but does not check it.
void TFicheFormatImpression::CBModeleAAppliquerChange()
{
    const uint32_t modele = ModeleDeEntree(*CBModeleAAppliquer);
    QStringList impressions;
    if (modele != 0 && FContexte.Formats)
        FContexte.Formats->ListerImpressionsDuFormat(modele, impressions);
    if (modele != 0 && impressions.contains(FCleProprietes)) {
        RBPersoImpCourante->setEnabled(true);
        return;
    }
    RBPersoImpCourante->InitialiserChecked(false);
    RBPersoImpCourante->setEnabled(false);
    RBPersoImpToutes->InitialiserChecked(true);
}

// Copies the list's current columns into the catalogue's settings for this key. It must run before
// those settings are read for a write, or the template would get the columns as last stored.
// Without a column list, a callback or settings it does nothing.
void TFicheFormatImpression::StockerColonnes()
{
    if (!FAvecListeColonnes || !FContexte.ColonnesVersReglages)
        return;
    if (TProprietes* reglages = GetOptionFiche())
        FContexte.ColonnesVersReglages(FColEnumereListe, *reglages);
}

// Loads the template into the catalogue, for one key or for all, and then brings the columns in
// line. An unreadable template is reported and leaves the catalogue, the flag and the open dialog
// as they are.
void TFicheFormatImpression::ButtonAppliquerClick()
{
    const uint32_t modele = ModeleDeEntree(*CBModeleAAppliquer);
    if (modele == 0) {
        Informer(LoadResString(FormatImpression_RS_ChoisissezModele));
        return;
    }
    if (!FContexte.Formats || !FContexte.Catalogue)
        return;
    if (RBPersoImpToutes->Checked()) {
        TProprietes contenu;
        if (!FContexte.Formats->LireProprietesFormatImpression(modele, contenu)) {
            Informer(LoadResString(FormatImpression_RS_FichierIllisible));
            return;
        }
        // Every declared key the template holds takes its tree.
        FContexte.Catalogue->SetProprietes(QString(), contenu);
    } else {
        // Only the part of the template under this dialog's key is read; null is reported like an
        // unreadable file.
        const Possede<TProprietes> reglages =
            FContexte.Formats->LireSousProprietesFormatImpression(modele, FCleProprietes);
        if (!reglages) {
            Informer(LoadResString(FormatImpression_RS_FichierIllisible));
            return;
        }
        FContexte.Catalogue->SetProprietes(FCleProprietes, *reglages);
    }
    // Set only once the catalogue has taken the settings; ChoisirFormatImpression relies on it to
    // tell an apply from a plain close.
    FEstParametresRecharges = true;
    // The reverse of StockerColonnes. It comes after SetProprietes so that the columns are filled
    // from the template's settings and not from the former ones.
    if (FAvecListeColonnes && FContexte.ReglagesVersColonnes)
        if (const TProprietes* reglages = GetOptionFiche())
            FContexte.ReglagesVersColonnes(FColEnumereListe, *reglages);
    hide();
}

// Checks the name before anything is stored or written, and keeps the dialog open so that the user
// can correct it. The name is trimmed first, so one made of spaces counts as empty.
void TFicheFormatImpression::ButtonCreerClick()
{
    const QString nom = EditNomModele->text().trimmed();
    if (nom.isEmpty()) {
        Informer(LoadResString(FormatImpression_RS_NomObligatoire));
        return;
    }
    if (FContexte.Table && FContexte.Table->GetNumeroModeleDeNom(nom) != 0) {
        Informer(LoadResString(FormatImpression_RS_NomExistant));
        return;
    }
    if (!FContexte.Formats || !FContexte.Catalogue)
        return;
    // Comes before both branches, since each of them reads the catalogue.
    StockerColonnes();
    bool ecrit = false;
    if (RBCreerImpToutes->Checked()) {
        const Possede<TProprietes> tout = FContexte.Catalogue->GetToutesProprietes();
        ecrit = tout && FContexte.Formats->EcrireProprietesModele(nom, *tout);
    } else {
        const TProprietes vide;
        const TProprietes* reglages = GetOptionFiche();
        // When the catalogue has no settings for the key, an empty tree is written in their place.
        ecrit = FContexte.Formats->EcrireSousProprietesModele(nom, FCleProprietes, reglages ? *reglages : vide);
    }
    // Also reached when GetToutesProprietes gives null. Unlike a rejected name, a refused write
    // still closes the dialog.
    if (!ecrit)
        Informer(LoadResString(FormatImpression_RS_EcritureRefusee).arg(nom));
    hide();
}

// Writes the current settings into the template chosen in the second list, through the same calls
// as creation but under a name that already exists.
void TFicheFormatImpression::ButtonEnrichirClick()
{
    const uint32_t modele = ModeleDeEntree(*CBModeleAEnrichir);
    if (modele == 0) {
        Informer(LoadResString(FormatImpression_RS_ChoisissezModele));
        return;
    }
    TypeFormatImpression f;
    // The list gives a number while the write calls take a name, so the row is read again to get
    // it. If the row can no longer be read, nothing is written.
    if (!FContexte.Formats || !FContexte.Catalogue || !FContexte.Table || !FContexte.Table->TryGet(modele, f))
        return;
    StockerColonnes();
    bool ecrit = false;
    if (RBEnrichirImpToutes->Checked()) {
        const Possede<TProprietes> tout = FContexte.Catalogue->GetToutesProprietes();
        ecrit = tout && FContexte.Formats->EcrireProprietesModele(f.NomDuFormat, *tout);
    } else {
        // The other prints the template holds stay.
        const TProprietes vide;
        const TProprietes* reglages = GetOptionFiche();
        ecrit = FContexte.Formats->EcrireSousProprietesModele(f.NomDuFormat, FCleProprietes, reglages ? *reglages : vide);
    }
    if (!ecrit)
        Informer(LoadResString(FormatImpression_RS_EcritureRefusee).arg(f.NomDuFormat));
    hide();
}

// The key must be set before Afficher, because the first show uses it. The returned tree is
// reached through the catalogue of AContexte, not through the local dialog, so it can be used
// after the dialog is destroyed. Null means that no template was applied, or that the catalogue
// has no settings for the key.
TProprietes* ChoisirFormatImpression(TContexteFicheFormatImpression AContexte, const QString& ACleProprietes,
                                     QWidget* AProprietaire)
{
    TFicheFormatImpression fiche(std::move(AContexte), AProprietaire);
    fiche.SetCleProprietes(ACleProprietes);
    fiche.Afficher();
    return fiche.EstParametresRecharges() ? fiche.GetOptionFiche() : nullptr;
}

} // namespace orv
