/*
 * Builds the page that edits the start and end labels of the day's places and their display on
 * screen and in print. The panels and check boxes are themselves the working copy: a double click
 * on a panel goes through the event filter to a check of the text, then the labels are rewritten
 * and the sample grid redrawn, while nothing reaches the service. When the page is destroyed, the
 * widgets are compared with the stored state and only the places that differ are sent. The widgets
 * must therefore start out equal to what is stored, since any difference left counts as a change.
 */
#include "screens/parametres/temps/FicheParametreEtablissementHoraires.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/SaisieDynamique.h"
#include "data/acces/ServicesOV.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StatutException.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "screens/parametres/temps/MondeParametresTemps.h"
#include "screens/parametres/temps/TextesParametresTemps.h"
#include "timetable/parametres/LibelleHeure.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

constexpr int HauteurPlage = 48;
// The end panels and boxes are tagged 10000 + place, as the start ones are tagged with the place.
constexpr int DecalageFin = 10000;
// The dynamic property that marks a panel as open to input and carries its tag; the event filter
// ignores labels without it.
const char* const ProprieteEtiquette = "etiquette";

// An empty label is shown as "00h00". The same conversion must be applied to the stored label when
// looking for changes, or each empty one would count as modified.
QString TexteOuZero(const QString& ATexte)
{
    return ATexte.isEmpty() ? QStringLiteral("00h00") : ATexte;
}

} // namespace

// AMonde must outlive the page, since the destructor still writes through it.
TFicheParametreEtablissementHoraires::TFicheParametreEtablissementHoraires(QWidget* AProprietaire,
                                                                           IMondeParametresTemps& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(780, 520);
    Construire();
}

// The write has to happen in this body: the child labels and boxes it reads are deleted later, by
// the QWidget destructor.
TFicheParametreEtablissementHoraires::~TFicheParametreEtablissementHoraires()
{
    // A destructor lets nothing out: refusals are told inside.
    Ecrire();
}

void TFicheParametreEtablissementHoraires::Enregistrer(TRegistreClassesCadres& ARegistre, std::function<IMondeParametresTemps*()> AMonde)
{
    EnregistrerEcranMonde<TFicheParametreEtablissementHoraires>(ARegistre, NomClasse, std::move(AMonde));
}

// Creates the widgets once, from the stored state. Without time parameters there are no places:
// the list stays empty and the loops over FPlages do nothing.
void TFicheParametreEtablissementHoraires::Construire()
{
    // Holds back the sample's refresh until FGrilleExemple exists, as InitialiserGrilleExemple
    // uses that pointer without testing it.
    FEnCoursDInitialisation = true;
    const bool administrateur = FMonde.AdministrateurProfil();
    const bool edition = FMonde.EditionAutorisee();
    auto* disposition = new QVBoxLayout(this);
    AjouterTitrePageParametres(*this, *disposition, TraduireTemps(FMonde, u"SupConstHoraires", QStringLiteral("Horaires")));

    auto* corps = new QHBoxLayout();
    auto* saisie = new QVBoxLayout();
    saisie->addWidget(new QLabel(TraduireTemps(FMonde, u"EcrParametreEtablissementHorairesSaisie",
                                               QStringLiteral("Saisie des horaires")),
                                 this));
    auto* entetes = new QHBoxLayout();
    entetes->addSpacing(160);
    entetes->addWidget(new QLabel(TraduireTemps(FMonde, u"EcrParametreEtablissementHorairesEcran", QStringLiteral("Écran")), this));
    entetes->addWidget(new QLabel(TraduireTemps(FMonde, u"SupConstImpression1", QStringLiteral("Impression")), this));
    saisie->addLayout(entetes);

    auto* defilement = new QScrollArea(this);
    defilement->setObjectName(QStringLiteral("ScrollBoxPlages"));
    defilement->setWidgetResizable(true);
    auto* contenu = new QWidget(defilement);
    auto* grille = new QGridLayout(contenu);
    grille->setVerticalSpacing(0);

    const TParametresTemps* temps = FMonde.ParametresTemps();
    const TParametresLibelleHeure* libelles = FMonde.LibellesHeure();
    // The day is cut to NombrePlacesLibelles - 1 places, so FPlages can be shorter than
    // PlacesParJour; code that receives labels for the whole day has to allow for that.
    const int places = temps ? int(std::min(temps->PlacesParJour(), NombrePlacesLibelles - 1)) : 0;
    // Sized before the loop, so the reference p taken in each turn stays valid.
    FPlages.resize(size_t(places));
    for (int i = 0; i < places; ++i) {
        TPlage& p = FPlages[size_t(i)];
        // Without stored labels the three readers below answer an empty text or false, so the page
        // still builds, with "00h00" and unticked boxes.
        const auto libelle = [&](TypePositionPlage APosition) {
            return libelles ? libelles->GetLibelleHeure(APosition, uint32_t(i)) : QString();
        };
        const auto ecran = [&](TypePositionPlage APosition) {
            return libelles && libelles->GetVisibleEcran(APosition, uint32_t(i));
        };
        const auto impression = [&](TypePositionPlage APosition) {
            return libelles && libelles->GetVisibleImpression(APosition, uint32_t(i));
        };
        // Each place takes two grid rows: the line on row 2 * i and its widgets on row 2 * i + 1.
        // Place 3 thus has its line on row 6 and its panels on row 7.
        auto* trait = new QFrame(contenu);
        trait->setFrameShape(QFrame::HLine);
        grille->addWidget(trait, 2 * i, 0, 1, 5);
        p.Debut = new QLabel(TexteOuZero(libelle(TypePositionPlage::H_Debut)), contenu);
        p.Debut->setObjectName(QStringLiteral("PanelDebut%1").arg(i));
        p.Debut->setProperty(ProprieteEtiquette, i);
        p.Debut->setAutoFillBackground(true);
        p.Debut->setStyleSheet(QStringLiteral("background: white;"));
        p.Debut->setFixedSize(70, 20);
        p.Fin = new QLabel(TexteOuZero(libelle(TypePositionPlage::H_Fin)), contenu);
        p.Fin->setObjectName(QStringLiteral("PanelFin%1").arg(i));
        p.Fin->setProperty(ProprieteEtiquette, DecalageFin + i);
        p.Fin->setStyleSheet(QStringLiteral("background: lightgray; font-size: 8pt;"));
        p.Fin->setFixedSize(70, 20);
        p.EcranDebut = new QCheckBox(contenu);
        p.EcranDebut->setChecked(ecran(TypePositionPlage::H_Debut));
        // The first place's start boxes can't be changed here, whatever the rights; they only show
        // the stored flags.
        p.EcranDebut->setEnabled(edition && i > 0);
        p.ImpressionDebut = new QCheckBox(contenu);
        p.ImpressionDebut->setChecked(impression(TypePositionPlage::H_Debut));
        p.ImpressionDebut->setEnabled(edition && i > 0);
        p.EcranFin = new QCheckBox(contenu);
        p.EcranFin->setChecked(ecran(TypePositionPlage::H_Fin));
        p.EcranFin->setEnabled(false);
        // Only the last place shows this box, because no following start stands for its end in the
        // sample.
        p.EcranFin->setVisible(i == places - 1);
        p.ImpressionFin = new QCheckBox(contenu);
        p.ImpressionFin->setChecked(impression(TypePositionPlage::H_Fin));
        // Never clicked by the user: InitialiserGrilleExemple sets it from the next place's start
        // box. The last place has no next one and keeps its stored flag.
        p.ImpressionFin->setEnabled(false);
        grille->addWidget(p.Debut, 2 * i + 1, 0, Qt::AlignTop);
        grille->addWidget(p.Fin, 2 * i + 1, 1, Qt::AlignBottom);
        grille->addWidget(p.EcranDebut, 2 * i + 1, 2, Qt::AlignTop);
        grille->addWidget(p.ImpressionDebut, 2 * i + 1, 3, Qt::AlignTop);
        auto* fins = new QHBoxLayout();
        fins->addWidget(p.EcranFin);
        fins->addWidget(p.ImpressionFin);
        grille->addLayout(fins, 2 * i + 1, 4, Qt::AlignBottom);
        grille->setRowMinimumHeight(2 * i + 1, HauteurPlage - 2);
        // Without the filter the panels receive neither the press nor the double click handling,
        // so for other profiles the labels are read only.
        if (administrateur) {
            p.Debut->installEventFilter(this);
            p.Fin->installEventFilter(this);
        }
        // The connection is to clicked, which setChecked does not emit, so the boxes set by code
        // during a refresh do not start another one.
        for (QCheckBox* c : {p.EcranDebut, p.ImpressionDebut})
            QObject::connect(c, &QCheckBox::clicked, this, [this] { InitialiserGrilleExemple(); });
    }
    // An empty row below the last place takes the spare height; otherwise a short day would have
    // its rows stretched apart.
    grille->setRowStretch(2 * places + 1, 1);
    defilement->setWidget(contenu);
    saisie->addWidget(defilement, 1);

    FCheckRepartir = new QCheckBox(TraduireTemps(FMonde, u"EcrParametreEtablissementHorairesRepartir",
                                                 QStringLiteral("Ne pas répercuter la modification sur les plages suivantes")),
                                   this);
    FCheckRepartir->setObjectName(QStringLiteral("CheckRepartir"));
    FCheckRepartir->setEnabled(edition);
    saisie->addWidget(FCheckRepartir);
    FBtnReinitialiser = new QPushButton(TraduireTemps(FMonde, u"EcrParametreEtablissementHorairesReinitialiser",
                                                      QStringLiteral("Réinitialiser les horaires")),
                                        this);
    FBtnReinitialiser->setObjectName(QStringLiteral("BtnReinitaliserLibellesHoraires"));
    FBtnReinitialiser->setEnabled(edition);
    QObject::connect(FBtnReinitialiser, &QPushButton::clicked, this, [this] { Reinitialiser(); });
    saisie->addWidget(FBtnReinitialiser);
    corps->addLayout(saisie, 1);

    auto* visualisation = new QVBoxLayout();
    visualisation->addWidget(new QLabel(TraduireTemps(FMonde, u"EcrParametreEtablissementHorairesVisualisation",
                                                      QStringLiteral("Visualisation")),
                                        this));
    FGrilleExemple = new QTableWidget(this);
    FGrilleExemple->setObjectName(QStringLiteral("GrilleExemple"));
    FGrilleExemple->setColumnCount(2);
    const TFormatSettings& reglages = FormatSettingsFrancais();
    FGrilleExemple->setHorizontalHeaderLabels({reglages.LongDayNames[1], reglages.LongDayNames[2]});
    FGrilleExemple->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrilleExemple->setSelectionMode(QAbstractItemView::NoSelection);
    visualisation->addWidget(FGrilleExemple, 1);
    corps->addLayout(visualisation, 1);
    disposition->addLayout(corps, 1);

    FEnCoursDInitialisation = false;
    InitialiserGrilleExemple();
}

// Reads the labels back from the panels, which hold the only copy of what has been typed. Both
// lists are indexed by place.
TLibellesHoraires TFicheParametreEtablissementHoraires::Libelles() const
{
    TLibellesHoraires l;
    for (const TPlage& p : FPlages) {
        l.Debuts << p.Debut->text();
        l.Fins << p.Fin->text();
    }
    return l;
}

// Stops at the shortest of the three lengths: labels beyond the places shown are dropped, and
// panels without a label keep their text. Nothing is written to the service.
void TFicheParametreEtablissementHoraires::MontrerLibelles(const TLibellesHoraires& ALibelles)
{
    for (int i = 0; i < NombrePlages() && i < ALibelles.Debuts.size() && i < ALibelles.Fins.size(); ++i) {
        FPlages[size_t(i)].Debut->setText(ALibelles.Debuts[i]);
        FPlages[size_t(i)].Fin->setText(ALibelles.Fins[i]);
    }
}

// Brings the end print boxes in line with the next starts, then rebuilds the sample's row titles.
// To be called after each change of a label or a box.
void TFicheParametreEtablissementHoraires::InitialiserGrilleExemple()
{
    if (FEnCoursDInitialisation)
        return;
    // At most 20 starts are shown, plus one row for the end of the day. With 24 places the grid
    // has 21 rows: the starts of places 0 to 19, then the end of place 23.
    const int lignes = std::min(NombrePlages(), 20);
    FGrilleExemple->setRowCount(lignes + 1);
    QStringList titres;
    for (int i = 0; i < NombrePlages(); ++i) {
        TPlage& p = FPlages[size_t(i)];
        // The end of a place is printed when the start of the next one is.
        if (i + 1 < NombrePlages())
            p.ImpressionFin->setChecked(FPlages[size_t(i) + 1].ImpressionDebut->isChecked());
        // A hidden start still adds an empty title; skipping it would shift the following titles
        // up a row.
        if (i < lignes)
            titres << (p.EcranDebut->isChecked() ? p.Debut->text() : QString());
    }
    const TPlage* derniere = FPlages.empty() ? nullptr : &FPlages.back();
    titres << (derniere && derniere->EcranFin->isChecked() ? derniere->Fin->text() : QString());
    FGrilleExemple->setVerticalHeaderLabels(titres);
}

// Takes a typed label for one place. Answers false, with the panels untouched, for a place out of
// range or a text that is not a valid time; only the second case is told to the user.
bool TFicheParametreEtablissementHoraires::AppliquerSaisie(int APlace, bool AFin, const QString& ATexte)
{
    if (APlace < 0 || APlace >= NombrePlages())
        return false;
    if (!EstSaisieHoraireValide(ATexte)) {
        FMonde.Alerter(TraduireTemps(FMonde, u"EcrEtatHoraireNonValide", QStringLiteral("Horaire non valide")));
        return false;
    }
    TLibellesHoraires libelles = Libelles();
    // The box says not to carry the change over, hence the negation: unticked, the places that
    // follow are adjusted too.
    AppliquerLibelle(libelles, APlace, AFin, ATexte.trimmed(), !FCheckRepartir->isChecked());
    MontrerLibelles(libelles);
    InitialiserGrilleExemple();
    return true;
}

// Replaces the labels with the computed ones and leaves the boxes as they are. Does nothing when
// the time parameters are absent or their places per hour are not valid.
void TFicheParametreEtablissementHoraires::Reinitialiser()
{
    const TParametresTemps* temps = FMonde.ParametresTemps();
    if (!temps || !temps->PlacesParHeureValides())
        return;
    MontrerLibelles(LibellesReinitialises(temps->PlacesParJour(), temps->PlacesParHeure()));
    InitialiserGrilleExemple();
}

bool TFicheParametreEtablissementHoraires::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    auto* panneau = qobject_cast<QLabel*>(AObjet);
    // The test is on the property's presence, not its value, because the start panel of place 0
    // carries the tag 0.
    if (!panneau || !panneau->property(ProprieteEtiquette).isValid())
        return TImplFrameAffichageParametre::eventFilter(AObjet, AEvenement);
    switch (AEvenement->type()) {
    // A press ends any input still open before the panel reacts, then goes on to the label since
    // false is returned.
    case QEvent::MouseButtonPress:
        (void)TerminerSaisieDynamique(true);
        InitialiserGrilleExemple();
        return false;
    case QEvent::MouseButtonDblClick: {
        if (!FMonde.ModificationAutorisee())
            return false;
        const int etiquette = panneau->property(ProprieteEtiquette).toInt();
        TypeToucheDeValidation touche{};
        TDateTime valeur;
        QString texte = panneau->text();
        // The geometry is relative to the parent, so the two arguments go together to put the
        // input over the panel. The tag is then split: 10003 gives place 3 and 1, its end; 3 gives
        // place 3 and 0, its start.
        if (SaisirHeure(panneau->parentWidget(), panneau->geometry(), QLatin1Char('h'), true, false, nullptr, touche, valeur,
                        texte))
            (void)AppliquerSaisie(etiquette % DecalageFin, etiquette / DecalageFin == 1, texte);
        return true;
    }
    default:
        return TImplFrameAffichageParametre::eventFilter(AObjet, AEvenement);
    }
}

void TFicheParametreEtablissementHoraires::mousePressEvent(QMouseEvent* AEvenement)
{
    (void)TerminerSaisieDynamique(false);
    TImplFrameAffichageParametre::mousePressEvent(AEvenement);
}

// The rights are asked again at this point, as they may differ from those the page was built with.
// The three writes are independent: a refusal of one is told and the next is still tried. The
// display is refreshed even when nothing was written.
void TFicheParametreEtablissementHoraires::Ecrire()
{
    if (FMonde.AdministrateurProfil() && FMonde.ModificationAutorisee()) {
        EcrireLibelles();
        EcrireDrapeaux(false);
        EcrireDrapeaux(true);
    }
    FMonde.RafraichirAffichageCourant(true);
}

// Sends the places whose start or end differs from the stored one, in a single call. Both labels
// of such a place go together, so the three lists stay parallel.
void TFicheParametreEtablissementHoraires::EcrireLibelles()
{
    const TParametresLibelleHeure* stockes = FMonde.LibellesHeure();
    if (!stockes)
        return;
    std::vector<uint32_t> places;
    QStringList debuts;
    QStringList fins;
    for (int i = 0; i < NombrePlages(); ++i) {
        const QString debut = FPlages[size_t(i)].Debut->text();
        const QString fin = FPlages[size_t(i)].Fin->text();
        if (debut != TexteOuZero(stockes->GetLibelleHeure(TypePositionPlage::H_Debut, uint32_t(i)))
            || fin != TexteOuZero(stockes->GetLibelleHeure(TypePositionPlage::H_Fin, uint32_t(i)))) {
            places.push_back(uint32_t(i));
            debuts << debut;
            fins << fin;
        }
    }
    if (places.empty())
        return;
    const TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
        IPtr<IServiceLibelleHeure> service = FMonde.ServiceLibelleHeure();
        // A missing service is thrown inside the call, so that it ends in the status and is told
        // like a refusal.
        if (!service)
            throw Exception(QStringLiteral("Aucune base n'est ouverte."));
        service->ModifierTableauHoraire(places, debuts, fins);
        return TStatut::Succes();
    });
    if (statut)
        return;
    QStringList lignes;
    // Places count from 0 in the code and from 1 in the message.
    for (size_t i = 0; i < places.size(); ++i)
        lignes << textestemps::PlageHoraire(int(places[i]) + 1, debuts[qsizetype(i)], fins[qsizetype(i)]);
    FMonde.Alerter(textestemps::LibellesNonEnregistres(lignes.join(QLatin1Char('\n')), statut.Message()));
}

// Sends the changed start boxes of one kind, screen or print, for AImpression false or true. The
// end flag sent for a place is a copy of its start box.
void TFicheParametreEtablissementHoraires::EcrireDrapeaux(bool AImpression)
{
    const TParametresLibelleHeure* stockes = FMonde.LibellesHeure();
    if (!stockes)
        return;
    std::vector<uint32_t> places;
    std::vector<bool> debuts;
    std::vector<bool> fins;
    for (int i = 0; i < NombrePlages(); ++i) {
        const QCheckBox* c = AImpression ? FPlages[size_t(i)].ImpressionDebut : FPlages[size_t(i)].EcranDebut;
        const bool stocke = AImpression ? stockes->GetVisibleImpression(TypePositionPlage::H_Debut, uint32_t(i))
                                        : stockes->GetVisibleEcran(TypePositionPlage::H_Debut, uint32_t(i));
        if (c->isChecked() != stocke) {
            places.push_back(uint32_t(i));
            debuts.push_back(c->isChecked());
            fins.push_back(c->isChecked());
        }
    }
    if (places.empty())
        return;
    // The service receives one list, all the starts and then all the ends. Places 2 and 5, now
    // ticked and unticked, give true, false, true, false.
    std::vector<bool> drapeaux = debuts;
    drapeaux.insert(drapeaux.end(), fins.begin(), fins.end());
    const TStatut statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
        IPtr<IServiceLibelleHeure> service = FMonde.ServiceLibelleHeure();
        if (!service)
            throw Exception(QStringLiteral("Aucune base n'est ouverte."));
        if (AImpression)
            service->ModifierTableauVisibleImpression(places, drapeaux);
        else
            service->ModifierTableauVisibleEcran(places, drapeaux);
        return TStatut::Succes();
    });
    if (!statut)
        FMonde.Alerter(textestemps::AffichagesHorairesNonEnregistres(statut.Message()));
}

} // namespace orv
