/*
 * Lets the user give a colour set to each accessible work group, to the windows and to the course
 * sheet, and choose the active-period colour. A row pairs a radio button with a combo box:
 * entering the combo box checks the row and previews its set, changing it applies the set at once
 * through FMonde or the groups. The grey mode disables the rows and shows a fixed preview instead.
 * Saving and the costly refreshes wait for Quitter, which compares the state at opening with the
 * state on leaving. FMonde must outlive the page, since the destructor still calls it.
 */
#include "screens/preferences/FramePreferenceCouleur.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/arbre/SXArbreAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/preferences/FrameDemoCouleurs.h"
#include "screens/preferences/MondePreferenceCouleur.h"
#include "screens/preferences/TitrePagePreference.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

// Colours are stored as 0x00BBGGRR: 0xC3D6E4 gives red 228, green 214 and blue 195.
QColor CouleurPreference(int32_t ACouleur)
{
    return QColor(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

// The swatch drawn before an item: 15 pixels wide, inside the item's height.
QIcon Pastille(int32_t ACouleur)
{
    QPixmap pastille(15, 12);
    pastille.fill(CouleurPreference(ACouleur));
    return QIcon(pastille);
}

// These names are looked up among the world's colour sets and must match them to the letter; when
// the search fails, the grey mode skips the step that needs the set.
const QString JeuGrisApercu = QStringLiteral("Souris");
const QString JeuFenetreGris = QStringLiteral("Ardoise");

} // namespace

// A position in this table is also the item's index in the combo box, so both follow one order.
// The first entry is the colour that the return to defaults restores: keep it first when adding
// others.
const std::array<TFramePreferenceCouleur::TCouleurPeriode, 6>& TFramePreferenceCouleur::CouleursPeriode()
{
    static const std::array<TCouleurPeriode, 6> couleurs = {{
        {u"EcrPreferenceCouleurBlanc", "Blanc", 0xF0F0F0},
        {u"EcrPreferenceCouleurMarron", "Marron", 0xC3D6E4},
        {u"EcrPreferenceCouleurOrange", "Orange", 0xBDE2FA},
        {u"EcrPreferenceCouleurRose", "Rose", 0xFCDAFF},
        {u"EcrPreferenceCouleurVertEau", "Vert d'eau", 0xFDFFDA},
        {u"EcrPreferenceCouleurVioline", "Violine", 0xFCD1DE},
    }};
    return couleurs;
}

// The fixed widgets come first, because Initialiser places its rows inside PanelChoix and the
// opening state needs the preview panel and its label.
TFramePreferenceCouleur::TFramePreferenceCouleur(QWidget* AProprietaire, IMondePreferenceCouleur& AMonde,
                                                 const TDispositionPreferenceCouleur& ADisposition)
    : TImplFrameAffichagePreference(AProprietaire), FMonde(AMonde), FDisposition(ADisposition)
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(760, 540);
    auto* disposition = FairePossede<QVBoxLayout>(this).release();
    PanelTitre = AjouterTitrePagePreference(
        *this, *disposition, TxtOuDefaut(u"EcrPreferenceCouleurPanelTitre", QStringLiteral("Préférences des couleurs")));
    LabelChoixCouleurs = FairePossede<QLabel>(
        TxtOuDefaut(u"EcrPreferenceCouleurChoixCouleur", QStringLiteral("Choisissez les couleurs de chaque espace :")),
        this)
        .release();
    LabelChoixCouleurs->setObjectName(QStringLiteral("LabelChoixCouleurs"));
    disposition->addWidget(LabelChoixCouleurs);

    // These inner layouts are made without a parent; addLayout gives them one further down, and
    // the widgets already have theirs.
    auto* ligne = FairePossede<QHBoxLayout>().release();
    auto* gauche = FairePossede<QVBoxLayout>().release();
    PanelChoix = FairePossede<QWidget>(this).release();
    PanelChoix->setObjectName(QStringLiteral("PanelChoix"));
    // This panel has no layout: its rows are placed by the coordinates of FDisposition, so its
    // size must be fixed to match.
    PanelChoix->setFixedSize(FDisposition.LargeurPanneau, FDisposition.HauteurPanneau);
    gauche->addWidget(PanelChoix);
    // A child of the page and not of PanelChoix, like the button below, so both stay usable when
    // the grey mode disables that panel.
    CheckBoxGris = FairePossede<TSXSkinCheckBox>(this).release();
    CheckBoxGris->setObjectName(QStringLiteral("CheckBoxGris"));
    CheckBoxGris->SetCaption(TxtOuDefaut(u"FrameParametrePreferencesCouleursCheckGris",
                                         QStringLiteral("Afficher l'interface en gris")));
    CheckBoxGris->setMinimumHeight(19);
    gauche->addWidget(CheckBoxGris);
    ButtonCouleursParDefaut = FairePossede<TSXbsSkinButton>(this).release();
    ButtonCouleursParDefaut->setObjectName(QStringLiteral("ButtonCouleursParDefaut"));
    ButtonCouleursParDefaut->SetCaption(TxtOuDefaut(u"EcrPreferenceCouleurCouleurParDefaut",
                                                    QStringLiteral("Couleurs par défaut")));
    ButtonCouleursParDefaut->setFixedSize(160, 24);
    gauche->addWidget(ButtonCouleursParDefaut);
    gauche->addStretch(1);
    ligne->addLayout(gauche);
    auto* droite = FairePossede<QVBoxLayout>().release();
    LabelNomCouleur = FairePossede<QLabel>(this).release();
    LabelNomCouleur->setObjectName(QStringLiteral("LabelNomCouleur"));
    droite->addWidget(LabelNomCouleur);
    PanelDemo = FairePossede<QWidget>(this).release();
    PanelDemo->setObjectName(QStringLiteral("PanelDemo"));
    // Large enough for the preview, whose minimum is 380 by 242 and which is placed at the panel's
    // top left corner.
    PanelDemo->setMinimumSize(380, 260);
    droite->addWidget(PanelDemo);
    droite->addStretch(1);
    ligne->addLayout(droite);
    ligne->addStretch(1);
    disposition->addLayout(ligne);
    disposition->addStretch(1);

    CheckBoxGris->OnClick = [this](TSXCustomCBRB&) { CheckBoxGrisClick(); };
    ButtonCouleursParDefaut->OnClick = [this] { RetablirCouleursParDefaut(); };

    Initialiser();
    // The page opens as the main window shows: in grey, or on its first row.
    TSXGroupesDeTravail* groupes = FMonde.GroupesPrincipaux();
    // Without groups Initialiser has returned early and no row exists, so neither branch runs and
    // the preview stays empty.
    if (groupes && groupes->AffichageEnGris)
        CheckBoxGris->SetChecked(true);
    else if (!FLignes.empty())
        ChoisirLigne(0);
}

// Covers a page destroyed without having been left. After SortirAffichage it does nothing, thanks
// to FQuitte.
TFramePreferenceCouleur::~TFramePreferenceCouleur()
{
    Quitter();
}

void TFramePreferenceCouleur::SortirAffichage()
{
    Quitter();
}

void TFramePreferenceCouleur::Initialiser()
{
    FDemo = nullptr;
    FChangementFenetre = false;
    TSXGroupesDeTravail* groupes = FMonde.GroupesPrincipaux();
    if (!groupes)
        return;
    // Kept for Quitter, which refreshes the main groups if the grey state differs on leaving.
    FSaveAffichageEnGris = groupes->AffichageEnGris;
    int y = FDisposition.HautPremiereLigne;
    for (int i = 0; i < groupes->Nombre(); ++i) {
        auto* groupe = dynamic_cast<TSXGroupeDeTravail*>(groupes->GetGroupeDeTravail(i));
        if (!groupe)
            continue;
        // Noted before the accessibility test: the current group may have no row here, and Quitter
        // still needs the name of its set at opening.
        if (groupe->EstCourant())
            FJeuxCouleursGroupeCourant = groupe->JeuxCouleursReel().Nom;
        if (!groupe->EstAccessible())
            continue;
        AjouterLigne(y, groupe->Nom, groupe->ID(), groupe->JeuxCouleursReel().Nom);
        // Advances for the groups shown and not for those skipped, so the rows leave no gap.
        y += FDisposition.PasLigne;
    }
    // Comes after the last group row, with an extra gap. If no group is accessible it becomes the
    // first row, and so the one checked. Skin data 1 holds the windows' set, skin data 3 that of
    // the course sheet.
    AjouterLigne(y + FDisposition.EcartFenetre,
                 TxtOuDefaut(u"FrameParametrePreferencesCouleursFenetre", QStringLiteral("Fenêtres")), IdFenetre,
                 FMonde.JeuSkinData(1).Nom);
    // Placed at a height of its own, which does not follow the number of groups.
    AjouterLigne(FDisposition.HautFicheCours, TxtOuDefaut(u"EcrFicheCours", QStringLiteral("Fiche cours")),
                 IdFicheCours, FMonde.JeuSkinData(3).Nom);

    // The active-period colour, with its bold title above and its label beside it.
    const int droite = FDisposition.LargeurPanneau - FDisposition.MargeDroite - FDisposition.LargeurCombo;
    LabelChoixCouleurPeriodeActive = FairePossede<QLabel>(
        TxtOuDefaut(u"EcrPreferenceCouleurChoixCouleurPeriodeActive", QStringLiteral("Période active")), PanelChoix)
        .release();
    LabelChoixCouleurPeriodeActive->setObjectName(QStringLiteral("LabelChoixCouleurPeriodeActive"));
    QFont gras = LabelChoixCouleurPeriodeActive->font();
    gras.setBold(true);
    LabelChoixCouleurPeriodeActive->setFont(gras);
    LabelChoixCouleurPeriodeActive->adjustSize();
    LabelChoixCouleurPeriodeActive->move(FDisposition.Gauche,
                                         FDisposition.HautCouleurPeriode - FDisposition.EcartTitrePeriode);
    LabelReglettePeriodeActive = FairePossede<QLabel>(
        TxtOuDefaut(u"EcrPreferenceCouleurReglettePeriodeActive", QStringLiteral("Couleur sur les réglettes")),
        PanelChoix)
        .release();
    LabelReglettePeriodeActive->setObjectName(QStringLiteral("LabelReglettePeriodeActive"));
    LabelReglettePeriodeActive->adjustSize();
    LabelReglettePeriodeActive->move(FDisposition.Gauche, FDisposition.HautCouleurPeriode);
    CBChoixCouleurPeriode = FairePossede<TSXbsSkinComboBox>(PanelChoix).release();
    CBChoixCouleurPeriode->setObjectName(QStringLiteral("CBChoixCouleurPeriode"));
    // The left edge is computed as in AjouterLigne, which lines this combo box up with those of
    // the rows.
    CBChoixCouleurPeriode->setGeometry(droite, FDisposition.HautCouleurPeriode, FDisposition.LargeurCombo, 20);
    CBChoixCouleurPeriode->InitClear();
    for (const TCouleurPeriode& c : CouleursPeriode()) {
        CBChoixCouleurPeriode->InitAddStrComboBox(TxtOuDefaut(c.Cle, QString::fromUtf8(c.Defaut)));
        CBChoixCouleurPeriode->setItemIcon(CBChoixCouleurPeriode->count() - 1, Pastille(c.Couleur));
    }
    // The stored colour is shown before OnChange is connected, so opening the page does not write
    // it back.
    MontrerCouleurPeriode(FMonde.CouleurPeriode());
    CBChoixCouleurPeriode->OnChange = [this] { CBChoixCouleurPeriodeChange(); };
}

// Adds one row to PanelChoix and to FLignes. AIdentifiant is a group's ID or one of the two fixed
// identifiers, and ChangerJeuCouleurs later uses it to find where the chosen set goes.
void TFramePreferenceCouleur::AjouterLigne(int AHaut, const QString& ANom, const QString& AIdentifiant,
                                           const QString& AJeu)
{
    TLigneCouleur ligne;
    ligne.Identifiant = AIdentifiant;
    ligne.Radio = FairePossede<TSXSkinRadioButton>(PanelChoix).release();
    ligne.Radio->setObjectName(QStringLiteral("Radio") + AIdentifiant);
    QString nom = ANom;
    // Doubles the ampersand, which a caption would otherwise take as a shortcut mark: "A & B"
    // becomes "A && B". The work is done on a copy because replace() changes the string in place.
    ligne.Radio->SetCaption(nom.replace(QLatin1Char('&'), QStringLiteral("&&")));
    // The keyboard goes through the combo boxes, whose focus already selects the row.
    ligne.Radio->setFocusPolicy(Qt::NoFocus);
    ligne.Radio->setGeometry(FDisposition.Gauche, AHaut,
                             FDisposition.LargeurPanneau - FDisposition.LargeurCombo - FDisposition.MargeDroite
                                 - FDisposition.Gauche - 4,
                             19);
    // True for the first row added and false for the following ones, so exactly one starts
    // checked.
    ligne.Radio->InitialiserChecked(FLignes.empty());
    ligne.Combo = FairePossede<TSXbsSkinComboBox>(PanelChoix).release();
    ligne.Combo->setObjectName(AIdentifiant);
    ligne.Combo->setGeometry(FDisposition.LargeurPanneau - FDisposition.MargeDroite - FDisposition.LargeurCombo, AHaut,
                             FDisposition.LargeurCombo, 20);
    ligne.Combo->SetDropDownCount(FDisposition.LignesDeroulees);
    ligne.Combo->InitClear();
    for (const QString& jeu : FMonde.NomsJeux()) {
        ligne.Combo->InitAddStrComboBox(jeu);
        TJeuxCouleurs couleurs;
        // A set that cannot be found keeps its item, without a swatch.
        if (FMonde.ChercherJeu(jeu, couleurs))
            ligne.Combo->setItemIcon(ligne.Combo->count() - 1, Pastille(couleurs.CouleurFoncee));
    }
    MontrerJeu(ligne.Combo, AJeu);
    // Read before the push_back below, so it is the index this row will have. The handlers capture
    // the index and not a reference, since FLignes may move its elements as it grows; rows are
    // never removed, so the index stays right.
    const size_t rang = FLignes.size();
    ligne.Radio->OnClick = [this, rang](TSXCustomCBRB&) {
        // Taking the focus selects the row through eventFilter, but no focus event comes if the
        // combo box already has it, hence the direct call as well. Selecting twice just rebuilds
        // the same preview.
        FLignes[rang].Combo->setFocus();
        ChoisirLigne(rang);
    };
    ligne.Combo->OnChange = [this, rang] { ChangerJeuCouleurs(rang); };
    ligne.Combo->installEventFilter(this);
    FLignes.push_back(ligne);
}

// Selects the row whose combo box receives the focus, by keyboard or by mouse. The event is
// watched, not consumed: it goes on to the base class in every case.
bool TFramePreferenceCouleur::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::FocusIn)
        for (size_t i = 0; i < FLignes.size(); ++i)
            if (FLignes[i].Combo == AObjet) {
                ChoisirLigne(i);
                break;
            }
    return TImplFrameAffichagePreference::eventFilter(AObjet, AEvent);
}

// Answers null when no row has this identifier, as for a group that is not accessible. The pointer
// leads into FLignes and would not survive the addition of a row.
const TFramePreferenceCouleur::TLigneCouleur* TFramePreferenceCouleur::Ligne(const QString& AIdentifiant) const
{
    for (const TLigneCouleur& l : FLignes)
        if (l.Identifiant == AIdentifiant)
            return &l;
    return nullptr;
}

void TFramePreferenceCouleur::MontrerJeu(TSXbsSkinComboBox* ACombo, const QString& ANom)
{
    ACombo->InitIndex(ACombo->FindItem(ANom));
}

void TFramePreferenceCouleur::MontrerCouleurPeriode(int32_t ACouleur)
{
    // Stays at -1 for a colour outside the table, so that no item is shown as chosen; 0xBDE2FA,
    // for instance, gives 2.
    int index = -1;
    for (size_t i = 0; i < CouleursPeriode().size(); ++i)
        if (CouleursPeriode()[i].Couleur == ACouleur)
            index = int(i);
    CBChoixCouleurPeriode->InitIndex(index);
}

void TFramePreferenceCouleur::ChoisirLigne(size_t ARang)
{
    if (ARang >= FLignes.size())
        return;
    const TLigneCouleur& l = FLignes[ARang];
    CocherLigne(ARang);
    TJeuxCouleurs jeu;
    // If the name shown matches no set, the row is still checked and the previous preview stays.
    if (FMonde.ChercherJeu(l.Combo->currentText(), jeu))
        CreerDemo(jeu);
}

// Keeps the radio buttons exclusive by hand: the one at ARang on, the others off. Buttons already
// in the right state are left alone.
void TFramePreferenceCouleur::CocherLigne(size_t ARang)
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].Radio->Checked() != (i == ARang))
            FLignes[i].Radio->InitialiserChecked(i == ARang);
}

void TFramePreferenceCouleur::CreerDemo(const TJeuxCouleurs& AJeu)
{
    // Takes the old preview back from its Qt parent's care and deletes it before the new one is
    // made. FDemo is cleared first so that it never points to a deleted frame; on the first call
    // it is null and nothing is deleted.
    Possede<TFrameDemoCouleurs> ancienne(FDemo);
    FDemo = nullptr;
    ancienne.reset();
    FDemo = FairePossede<TFrameDemoCouleurs>(PanelDemo, AJeu).release();
    FDemo->move(0, 0);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    FDemo->show();
    LabelNomCouleur->setText(
        QStringLiteral("%1 %2")
            .arg(TxtOuDefaut(u"FrameParametrePreferencesCouleursNomCouleur", QStringLiteral("Couleur :")), AJeu.Nom));
}

// Rebuilds the preview from the checked row's combo box, after the grey mode or a return to
// defaults has made it out of date.
void TFramePreferenceCouleur::ApercuLigneCochee()
{
    for (size_t i = 0; i < FLignes.size(); ++i)
        if (FLignes[i].Radio->Checked()) {
            ChoisirLigne(i);
            return;
        }
}

// Applies the set just picked in a row to its target, then previews it. A name that matches no set
// changes nothing.
void TFramePreferenceCouleur::ChangerJeuCouleurs(size_t ARang)
{
    if (ARang >= FLignes.size())
        return;
    const TLigneCouleur& l = FLignes[ARang];
    TJeuxCouleurs jeu;
    if (!FMonde.ChercherJeu(l.Combo->currentText(), jeu))
        return;
    // A combo box is changed once entered: its row is the one checked.
    CocherLigne(ARang);
    if (l.Identifiant == IdFicheCours) {
        FMonde.SetJeuSkinData(3, jeu);
    } else if (l.Identifiant == IdFenetre) {
        // The window set lives in two places, the parameter engines and the main groups, and both
        // must receive it. The flag is raised and never lowered here, so several changes lead to a
        // single refresh in Quitter.
        if (FMonde.SetJeuFenetreMoteursParametres(jeu))
            FChangementFenetre = true;
        if (TSXGroupesDeTravail* groupes = FMonde.GroupesPrincipaux())
            groupes->SetJeuCouleursFenetre(jeu);
    } else if (TSXGroupesDeTravail* groupes = FMonde.GroupesPrincipaux()) {
        // The group is looked up again by its ID at each change, so the row holds no pointer that
        // could go stale.
        if (TGroupeDeTravail* groupe = groupes->GroupeDeTravailDeID(l.Identifiant))
            groupe->SetJeuxCouleurs(jeu);
    }
    CreerDemo(jeu);
}

void TFramePreferenceCouleur::CheckBoxGrisClick()
{
    const bool gris = CheckBoxGris->Checked();
    TSXGroupesDeTravail* groupes = FMonde.GroupesPrincipaux();
    if (groupes)
        groupes->AffichageEnGris = gris;
    PanelChoix->setEnabled(!gris);
    // A child disabled explicitly stays so when its parent is enabled again, which is why this
    // loop has to run in both directions.
    for (QWidget* w : PanelChoix->findChildren<QWidget*>())
        w->setEnabled(!gris);
    // This handler leaves the groups' own sets alone in grey mode, so coming back to colour just
    // needs the checked row's preview.
    if (!gris) {
        ApercuLigneCochee();
        return;
    }
    TJeuxCouleurs souris;
    if (FMonde.ChercherJeu(JeuGrisApercu, souris))
        CreerDemo(souris);
    TJeuxCouleurs ardoise;
    // The name is compared first: if the windows already have this set, nothing is written and no
    // refresh is asked for.
    if (groupes && groupes->JeuCouleursFenetre().Nom != JeuFenetreGris && FMonde.ChercherJeu(JeuFenetreGris, ardoise)) {
        groupes->SetJeuCouleursFenetre(ardoise);
        if (FMonde.SetJeuFenetreMoteursParametres(ardoise))
            FChangementFenetre = true;
        // Brings the windows' combo box into line with the set applied without the user's choosing
        // it.
        if (const TLigneCouleur* fenetre = Ligne(IdFenetre))
            MontrerJeu(fenetre->Combo, JeuFenetreGris);
    }
}

// Puts every target back to its default set and the active period back to the first colour of the
// table, updating the combo boxes as it goes.
void TFramePreferenceCouleur::RetablirCouleursParDefaut()
{
    if (TSXGroupesDeTravail* groupes = FMonde.GroupesPrincipaux())
        for (int i = 0; i < groupes->Nombre(); ++i)
            if (auto* groupe = dynamic_cast<TSXGroupeDeTravail*>(groupes->GetGroupeDeTravail(i))) {
                groupe->SetJeuxCouleurs(groupe->JeuxCouleursDefaut());
                // Groups that are not accessible are reset too, but they have no row to update.
                if (const TLigneCouleur* l = Ligne(groupe->ID()))
                    MontrerJeu(l->Combo, groupe->JeuxCouleursDefaut().Nom);
            }
    // The windows and the course sheet take the skin's defaults of their skin data.
    for (const auto& [identifiant, numero] : {std::pair{IdFenetre, 1}, std::pair{IdFicheCours, 3}}) {
        const TJeuxCouleurs jeu = FMonde.JeuParDefautSkinData(numero);
        FMonde.SetJeuSkinData(numero, jeu);
        if (const TLigneCouleur* l = Ligne(identifiant))
            MontrerJeu(l->Combo, jeu.Nom);
    }
    // Skin data 1 has just been reset in the loop; the groups and the parameter engines hold the
    // window set as well and need the same default.
    const TJeuxCouleurs fenetre = FMonde.JeuParDefautSkinData(1);
    if (TSXGroupesDeTravail* groupes = FMonde.GroupesPrincipaux())
        groupes->SetJeuCouleursFenetre(fenetre);
    if (FMonde.SetJeuFenetreMoteursParametres(fenetre))
        FChangementFenetre = true;
    const int32_t blanc = CouleursPeriode().front().Couleur;
    FMonde.SetCouleurPeriode(blanc);
    MontrerCouleurPeriode(blanc);
    // Comes last because the preview reads the set's name from the combo box, which must already
    // show the default.
    ApercuLigneCochee();
}

void TFramePreferenceCouleur::CBChoixCouleurPeriodeChange()
{
    const int index = CBChoixCouleurPeriode->ItemIndex();
    // An index of -1, when no item is chosen, leaves the stored colour as it is.
    if (index >= 0 && size_t(index) < CouleursPeriode().size())
        FMonde.SetCouleurPeriode(CouleursPeriode()[size_t(index)].Couleur);
}

// Ends the page: drops the preview, saves the choices and refreshes the displays that changed.
// SortirAffichage and the destructor both call it, and FQuitte lets the first call alone do the
// work.
void TFramePreferenceCouleur::Quitter()
{
    if (FQuitte)
        return;
    // Set before the calls below, so that a call coming back here during a refresh returns at
    // once.
    FQuitte = true;
    Possede<TFrameDemoCouleurs> demo(FDemo);
    FDemo = nullptr;
    demo.reset();
    FMonde.EnregistrerChoixCouleurs();
    bool affichageCourant = false;
    if (TSXGroupesDeTravail* groupes = FMonde.GroupesPrincipaux()) {
        // Compares states and does not count clicks: grey switched on and off again asks for no
        // refresh. When the grey state is unchanged, the current group's set name decides, so a
        // new set for another group does not redraw the main display.
        if (groupes->AffichageEnGris != FSaveAffichageEnGris)
            affichageCourant = true;
        else if (auto* courant = dynamic_cast<TSXGroupeDeTravail*>(groupes->GroupeDeTravailCourant()))
            affichageCourant = courant->JeuxCouleursReel().Nom != FJeuxCouleursGroupeCourant;
    }
    // The parameter engines are refreshed when a window change was reported, independently of the
    // main groups, which follow their own test.
    if (FChangementFenetre)
        FMonde.RafraichirMoteursParametres();
    if (affichageCourant)
        FMonde.RafraichirGroupesPrincipaux();
}

} // namespace orv
