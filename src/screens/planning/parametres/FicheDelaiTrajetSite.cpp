/*
 * Lets the user choose the delay of one travel as none, hours, days or weeks. FDureeTrajetSite
 * holds the choice: the radios and lists change it, then Actualiser sets all the controls again
 * from it. The form itself stores nothing; ModifierDelaiTrajetSite opens it beside a rectangle and
 * writes the delay to the catalogue once validated. SetNumeroArticleTrajetSite must come before
 * Executer, as it loads the stored delay that the form starts from and compares with.
 */
#include "screens/planning/parametres/FicheDelaiTrajetSite.h"

#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/parametres/CatalogueSites.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "screens/planning/parametres/PresentationDelaiTrajet.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace orv {

namespace {

using TPDT = TypePresentationDureeTrajet;

} // namespace

TFicheDelaiTrajetSite::TFicheDelaiTrajetSite(QWidget* AParent, IMondeParametresEtablissement& AEnvironnement)
    : TSXSkinFormArrondie(AParent, QStringLiteral("Délais à respecter")), FEnvironnement(AEnvironnement)
{
    setObjectName(QStringLiteral("TFicheDelaiTrajetSite"));
    IMondeParametresEtablissement& env = FEnvironnement;
    SetCaption(TraduireOuDefaut(env, u"EcrEtatTitre3ListeTrajet", QStringLiteral("Délais à respecter")));
    // May be null: the form is still built, with "Aucun" and bare numbers in place of the
    // catalogue's texts.
    ICatalogueSites* sites = env.Sites();

    auto* grille = new QGridLayout();
    RBAucun = new QRadioButton(sites ? sites->StrDureeTrajet(0) : QStringLiteral("Aucun"), Client());
    if (RBAucun->text().isEmpty())
        RBAucun->setText(QStringLiteral("Aucun"));
    RBHeure = new QRadioButton(TraduireOuDefaut(env, u"EcrDelaiTrajetSiteEnHeure", QStringLiteral("En heure :")), Client());
    RBJour = new QRadioButton(TraduireOuDefaut(env, u"EcrDelaiTrajetSiteEnJour", QStringLiteral("En jour :")), Client());
    RBSemaine = new QRadioButton(TraduireOuDefaut(env, u"EcrDelaiTrajetSiteEnSemaine", QStringLiteral("En semaine :")),
                                 Client());
    ComboBoxHeure = new QComboBox(Client());
    ComboBoxJour = new QComboBox(Client());
    ComboBoxSemaine = new QComboBox(Client());
    const uint32_t pph = env.PlacesParHeure();
    const struct
    {
        QComboBox* Combo;
        TPDT Genre;
    } listes[] = {{ComboBoxHeure, TPDT::TPDTHeure}, {ComboBoxJour, TPDT::TPDTJour}, {ComboBoxSemaine, TPDT::TPDTSemaine}};
    // Each row carries its delay as item data, so the handlers read the delay from the row and
    // need not compute it again from its position.
    for (const auto& l : listes) {
        l.Combo->setMaxVisibleItems(16);
        const int32_t n = NombreLignesDelai(l.Genre, env.PlacesParJour());
        for (int32_t r = 0; r < n; ++r) {
            // The rows must stay in step with PresentationDelaiTrajet, whose row number Actualiser
            // uses as an index into these same lists.
            const int32_t delai = DelaiDeLigne(l.Genre, r, pph);
            QString texte = sites ? sites->StrDureeTrajet(delai) : QString();
            l.Combo->addItem(texte.isEmpty() ? QString::number(delai) : texte, delai);
        }
        // An empty list gets index -1, which the handlers test before they read a delay.
        l.Combo->setCurrentIndex(n > 0 ? 0 : -1);
    }
    grille->addWidget(RBAucun, 0, 0);
    grille->addWidget(RBHeure, 1, 0);
    grille->addWidget(ComboBoxHeure, 1, 1);
    grille->addWidget(RBJour, 2, 0);
    grille->addWidget(ComboBoxJour, 2, 1);
    grille->addWidget(RBSemaine, 3, 0);
    grille->addWidget(ComboBoxSemaine, 3, 1);

    BtnValider = new QPushButton(TraduireOuDefaut(env, u"SupConstValider", QStringLiteral("Valider")), Client());
    BtnAnnule = new QPushButton(TraduireOuDefaut(env, u"SupConstAnnuler", QStringLiteral("Annuler")), Client());
    auto* boutons = new QHBoxLayout();
    boutons->addStretch();
    boutons->addWidget(BtnAnnule);
    boutons->addWidget(BtnValider);
    auto* disposition = new QVBoxLayout(Client());
    disposition->addLayout(grille);
    disposition->addLayout(boutons);
    Client()->setMinimumSize(257, 165);

    // The signals clicked and activated come from the user's actions, not from setChecked or
    // setCurrentIndex, so Actualiser can set the controls without calling the handlers back.
    for (QRadioButton* rb : {RBAucun, RBHeure, RBJour, RBSemaine})
        QObject::connect(rb, &QRadioButton::clicked, this, [this, rb] { RadioClique(rb); });
    for (QComboBox* cb : {ComboBoxHeure, ComboBoxJour, ComboBoxSemaine})
        QObject::connect(cb, &QComboBox::activated, this, [this, cb] { ComboChange(cb); });
    QObject::connect(BtnValider, &QPushButton::clicked, this, [this] {
        // Set before closing because Executer reads it as soon as the form is gone.
        FValide = true;
        close();
    });
    QObject::connect(BtnAnnule, &QPushButton::clicked, this, [this] { close(); });
    OnBoutonFermerTitreClick = [this] { close(); };
    // Comes last, since it touches every radio, every list and the Valider button.
    Actualiser();
}

// Answers 0, the value of no delay, when there is no catalogue or when no travel has been set
// (number 0).
int32_t TFicheDelaiTrajetSite::DelaiStocke() const
{
    ICatalogueSites* sites = FEnvironnement.Sites();
    return sites && FNumeroArticleTrajetSite ? sites->GetDureeTrajet(FNumeroArticleTrajetSite) : 0;
}

void TFicheDelaiTrajetSite::SetNumeroArticleTrajetSite(uint32_t ANumero)
{
    // The number is stored first because DelaiStocke reads it on the next line.
    FNumeroArticleTrajetSite = ANumero;
    FDureeTrajetSite = DelaiStocke();
    Actualiser();
}

bool TFicheDelaiTrajetSite::Executer()
{
    FValide = false;
    Afficher();
    return FValide;
}

void TFicheDelaiTrajetSite::Actualiser()
{
    for (QRadioButton* rb : {RBAucun, RBHeure, RBJour, RBSemaine}) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the time of the reset and then restored.
        rb->setAutoExclusive(false);
        rb->setChecked(false);
        rb->setAutoExclusive(true);
    }
    // All the lists go off, then the one of the chosen unit comes back on below. RadioClique
    // relies on this: a disabled list means that its unit was not the current one.
    for (QComboBox* cb : {ComboBoxHeure, ComboBoxJour, ComboBoxSemaine})
        cb->setEnabled(false);
    int32_t ligne = 0;
    // The function returns the unit and fills ligne with the row of the delay in the list of that
    // unit.
    const TPDT genre =
        PresentationDelaiTrajet(FDureeTrajetSite, FEnvironnement.PlacesParHeure(), FEnvironnement.PlacesParJour(), ligne);
    QRadioButton* radio = RBAucun;
    QComboBox* combo = nullptr;
    switch (genre) {
    case TPDT::TPDTHeure: radio = RBHeure, combo = ComboBoxHeure; break;
    case TPDT::TPDTJour: radio = RBJour, combo = ComboBoxJour; break;
    case TPDT::TPDTSemaine: radio = RBSemaine, combo = ComboBoxSemaine; break;
    case TPDT::TPDTAucun: break;
    }
    radio->setChecked(true);
    if (combo) {
        combo->setEnabled(true);
        // A row beyond the end of the list is ignored: the list keeps its current row while
        // FDureeTrajetSite keeps its value.
        if (ligne < combo->count())
            combo->setCurrentIndex(ligne);
    }
    // Valider is available only while the choice differs from the stored delay; coming back to the
    // stored delay turns it off again.
    BtnValider->setEnabled(FDureeTrajetSite != DelaiStocke());
}

void TFicheDelaiTrajetSite::RadioClique(QRadioButton* ARadio)
{
    // This choice has no list to read: its delay is 0.
    if (ARadio == RBAucun) {
        FDureeTrajetSite = 0;
        Actualiser();
        return;
    }
    QComboBox* combo = ARadio == RBHeure ? ComboBoxHeure : ARadio == RBJour ? ComboBoxJour : ComboBoxSemaine;
    // A radio checked while its list was off takes the list's current row.
    if (ARadio->isChecked() && !combo->isEnabled() && combo->currentIndex() >= 0) {
        FDureeTrajetSite = combo->currentData().toInt();
        Actualiser();
    }
}

// A choice in a list counts only when its unit is the checked one, its list is on and a row is
// selected; the delay then comes from the data of that row.
void TFicheDelaiTrajetSite::ComboChange(QComboBox* ACombo)
{
    QRadioButton* radio = ACombo == ComboBoxHeure ? RBHeure : ACombo == ComboBoxJour ? RBJour : RBSemaine;
    if (radio->isChecked() && ACombo->isEnabled() && ACombo->currentIndex() >= 0) {
        FDureeTrajetSite = ACombo->currentData().toInt();
        Actualiser();
    }
}

// Answers true only when a new delay has been stored. A missing catalogue, a cancelled dialog, an
// unchanged delay and a refusal all answer false, and the refusal is told to the user here.
bool ModifierDelaiTrajetSite(IMondeParametresEtablissement& AEnvironnement, uint32_t ANumeroTrajet,
                             const QRect& ARect, QWidget* AFenetre)
{
    ICatalogueSites* sites = AEnvironnement.Sites();
    if (!sites)
        return false;
    const auto classe = [&AEnvironnement](QWidget* AProprietaire) -> QWidget* {
        return FairePossede<TFicheDelaiTrajetSite>(AProprietaire, AEnvironnement).release();
    };
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    Possede<QWidget> fenetre(gestion ? gestion->CreerFicheSkinnee(classe, nullptr, 1) : classe(nullptr));
    auto* fiche = dynamic_cast<TFicheDelaiTrajetSite*>(fenetre.get());
    if (!fiche)
        return false;
    // The travel is set before the dialog is measured and shown. The size must be settled by
    // adjustSize at this point because the placement below uses the width and height.
    fiche->SetNumeroArticleTrajetSite(ANumeroTrajet);
    fiche->adjustSize();

    // Beside the rectangle, kept within the main window.
    const QWidget* principale = AFenetre ? AFenetre->window() : QApplication::activeWindow();
    // Without a main window the rectangle is invalid and the position is used without any limit.
    const QRect zone = principale ? principale->frameGeometry() : QRect();
    // Starts 12 pixels above the rectangle: a top of 100 gives 88. A top of 0 or less is kept
    // unchanged.
    int haut = ARect.top() > 0 ? ARect.top() - 12 : ARect.top();
    int gauche = ARect.right();
    if (zone.isValid()) {
        // A dialog that would pass the bottom moves to a third of the window's height: with a
        // window from 0 to 899 and a dialog 200 high placed at 800, 1000 exceeds 899, so the top
        // becomes 300.
        if (haut < zone.top())
            haut = zone.top();
        else if (haut + fiche->height() > zone.bottom())
            haut = zone.top() + zone.height() / 3;
        if (gauche < zone.left())
            gauche = zone.left() + 50;
        else if (gauche + fiche->width() > zone.right()) {
            // No room on the right, so the left side is tried: in a window from 0 to 1199, a
            // rectangle from 1000 to 1100 and a dialog 200 wide give 1300, too far, then 1000 -
            // 200 = 800, which fits. When the left does not fit either, the dialog goes 50 pixels
            // inside the left edge.
            gauche = ARect.left() - fiche->width();
            if (gauche < zone.left() || gauche + fiche->width() > zone.right())
                gauche = zone.left() + 50;
        }
    }
    fiche->move(gauche, haut);
    // Executer must be evaluated first: the delay chosen is known only once the dialog has closed.
    if (!fiche->Executer() || fiche->DureeTrajetSite() == sites->GetDureeTrajet(ANumeroTrajet))
        return false;
    if (const TStatut s = sites->SetDureeTrajet(ANumeroTrajet, fiche->DureeTrajetSite()); !s) {
        // The general sentence comes first, and the catalogue's reason follows on a second line
        // when there is one.
        AEnvironnement.Alerter(QStringLiteral("La modification a été refusée.")
                               + (s.Message().isEmpty() ? QString() : QStringLiteral("\n") + s.Message()));
        return false;
    }
    return true;
}

} // namespace orv
