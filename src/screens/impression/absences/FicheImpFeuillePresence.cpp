/*
 * Runs the attendance sheet dialog from its origin to the list of lessons to print. The
 * constructor derives FModeImpr from the display underneath, and that mode then decides which
 * filters Disposer shows and where ConstruireSeances looks for lessons. AvantPreparation sets the
 * date and the two-column box before FaireImprimable picks the printable, whose options
 * ReglagesLus then bounds and shows. After that the controls write straight into those options,
 * while FAffichage silences them whenever the code itself fills them. Each print rebuilds the
 * lessons in PreparerLignes, and ApresImpression empties them again.
 */
#include "screens/impression/absences/FicheImpFeuillePresence.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "core/proprietes/Proprietes.h"
#include "grid/standard/DetailSelectionGrille.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/ImprimableFeuillePresence.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/ObjetSelectionGrille.h"
#include "screens/impression/absences/OptionsFeuillePresence.h"
#include "screens/impression/absences/SeancesDeDate.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;
using O = TypeRessourceOrigine;

// Read in AvantPreparation and written in EcrireOptionsFiche: both must use the same key or the
// choice is lost between two openings.
const QString CleDeuxColonnes = QStringLiteral("ImprimerSur2Colonnes");

constexpr int KHauteurFiche = 460;
constexpr int KTailleFontMin = 6;
constexpr int KLargeurGroupe = TFicheImpressionSansColonnes::Largeur - 30;
constexpr int KHauteurDate = 56;
constexpr int KHauteurChoixPromo = 22;
// These bounds serve both as limits for a saved height and as ends of the list, whose item 0 is
// the minimum.
constexpr int KHauteurLigneMin = 5;
constexpr int KHauteurLigneMax = 30;

QLabel* Libelle(QWidget* AParent, const char* ANom, const QString& ATexte, const QRect& AGeometrie)
{
    auto* l = Controle<QLabel>(AParent, ANom, AGeometrie);
    l->setText(ATexte);
    return l;
}

} // namespace

// The order matters: the origin is settled first, because the emptiness test, the labels and the
// layout made by Construire all depend on it. Without a recognised absence display the mode keeps
// its initial troOZMPlanning, which AvantPreparation may still change.
TFicheImpFeuillePresence::TFicheImpFeuillePresence(IMondeImpFeuillePresence& AMonde, QWidget* AProprietaire)
    : TFicheImpressionSansColonnesDe(AMonde, {QStringLiteral("FicheImpFeuillePresence"), KHauteurFiche, KTailleFontMin},
                                     AProprietaire),
      FMonde(AMonde)
{
    SetCaption(LoadResString(FicheImpFeuillePresence_RS_TitreFenetre));

    // The origin and the chosen date from the display the dialog is opened over.
    FDateChoisie = Date();
    const bool absences = FMonde.IdentifiantAffichage(0) == u"ABSENCES" && FMonde.IdentifiantAffichage(1) == u"ABSENCEELEVE";
    // Left empty outside the absence display, so neither branch below can match by accident.
    const QString affichage = absences ? FMonde.IdentifiantAffichage(2) : QString();
    if (affichage == u"FEUILLEAPPEL") {
        FModeImpr = FMonde.FeuilleAppelEnseignant() ? O::troFeuilleEnseignant : O::troFeuillePromotion;
        FDateChoisie = FMonde.DateFeuilleAppel();
        DecompteModifiable() = FMonde.DecompteFeuilleAppel();
    } else if (affichage == u"GRILLEABSENCES") {
        FModeImpr = FMonde.GrilleParRegroupement() ? O::troGrilleRegroupement : O::troGrillePromotion;
        FRessourcesChoisies = FMonde.RessourcesGrille();
        // The same flag selects groupings or promotions here, in the selection box and in the
        // count label, so all three speak of the same kind of resource.
        const uint32_t nombre = FMonde.NombreRessources(FModeImpr == O::troGrilleRegroupement);
        DecompteModifiable().GetDecompteChoix(TD::impTout).Initialiser(nombre);
    }
    // Nothing to print only for a base without any resource of the kind: an empty list on show
    // still lets the user change the data choice and the date.
    const bool feuille = FModeImpr == O::troFeuillePromotion || FModeImpr == O::troFeuilleEnseignant;
    // The call sheet asks the world for its number of resources; the grid compares the impTout
    // count filled just above with an empty one. The OrigineParDate test keeps the remaining
    // origins from being judged on a count that was not set for them here.
    if (feuille ? FMonde.NombreRessourcesFeuilleAppel(FModeImpr == O::troFeuilleEnseignant) == 0
                : OrigineParDate(FModeImpr) && Decompte().GetDecompteChoix(TD::impTout).EstEgal(TypeDecompteImp{}))
        SignalerAucuneDonnee();
    Construire();
    // Only possible after Construire, since Disposer gives the filter group its final height. The
    // absence grid needs 136, so the dialog gets 460 + 136 + 3 = 599; the call sheet needs 108 and
    // gets 571.
    DefinirHauteur(KHauteurFiche + GBFiltres->height() + 3);
}

TFicheImpFeuillePresence::~TFicheImpFeuillePresence() = default;

// The options live in the printable, so this must not be called before one exists. Handlers and
// ConstruireSeances test Imprimable() first.
TOptionsFeuillePresence& TFicheImpFeuillePresence::OptionsFeuille() const
{
    return Imprimable()->OptionsFeuille();
}

// Creates the controls in the two groups, then places those whose position depends on the origin.
// A vertical position of 0 in the filter group is provisional: Disposer moves these controls when
// they are shown.
void TFicheImpFeuillePresence::Construire()
{
    QRVCLImprimante1->SetOptions_Affichage(true);

    GBFiltres = Controle<TSXSkinGroupBox>(this, "GBFiltres", QRect(0, 0, KLargeurGroupe, 150));
    GBFiltres->SetCaption(EntreBlancs(LoadResString(FicheImpFeuillePresence_RS_Filtres)));
    PanelDonnee = Controle<TSXSkinPanel>(GBFiltres, "PanelDonnee", QRect(4, 16, KLargeurGroupe - 8, KHauteurDate));
    LabelFeuilleAppel = Libelle(PanelDonnee, "LabelFeuilleAppel", QStringLiteral("Date :"), QRect(6, 4, 40, 20));
    SaisieDate = Controle<TSXbsSkinDateEdit>(PanelDonnee, "SaisieDate", QRect(50, 2, 100, 22));
    SaisieDate->OnDateChange = [this] { SaisieDateCloseUp(); };
    LabelHoraires = Libelle(PanelDonnee, "LabelHoraires", QStringLiteral("de"), QRect(160, 4, 20, 20));
    CBHeureDebut = Controle<TSXbsSkinComboBox>(PanelDonnee, "CBHeureDebut", QRect(182, 2, 80, 22));
    CBHeureDebut->OnChange = [this] { CBHeureDebutChange(); };
    LabelHeureA = Libelle(PanelDonnee, "LabelHeureA", QStringLiteral("à"), QRect(268, 4, 16, 20));
    CBHeureFin = Controle<TSXbsSkinComboBox>(PanelDonnee, "CBHeureFin", QRect(286, 2, 80, 22));
    CBHeureFin->OnChange = [this] { CBHeureFinChange(); };
    PanelChoixPromo = Controle<TSXSkinPanel>(PanelDonnee, "PanelChoixPromo", QRect(0, 28, KLargeurGroupe - 8, KHauteurChoixPromo));
    const bool regroupements = FModeImpr == O::troGrilleRegroupement;
    LabelPromotions = Libelle(PanelChoixPromo, "LabelPromotions",
                              regroupements ? QStringLiteral("Regroupements :") : QStringLiteral("Promotions :"), QRect(6, 2, 100, 18));
    BtnSelectionPromotions = Controle<TSXbsSkinButton>(PanelChoixPromo, "BtnSelectionPromotions", QRect(110, 0, 30, 20));
    BtnSelectionPromotions->SetCaption(QStringLiteral("..."));
    BtnSelectionPromotions->OnClick = [this] { BtnSelectionPromotionsClick(); };
    LabelPromotionsChoisies = Libelle(PanelChoixPromo, "LabelPromotionsChoisies", QString(), QRect(146, 2, 120, 18));

    CBCoursSurHeureChoisie = Controle<TSXSkinCheckBox>(GBFiltres, "CBCoursSurHeureChoisie", QRect(10, 0, KLargeurGroupe - 20, 18));
    CBCoursSurHeureChoisie->SetCaption(QStringLiteral("Uniquement les cours qui débutent sur le créneau horaire choisi"));
    // Ignored while the code sets the box, and before there is a printable to hold the option.
    CBCoursSurHeureChoisie->OnClick = [this](TSXCustomCBRB& ACase) {
        if (!FAffichage && Imprimable())
            OptionsFeuille().FCoursDuCreneau = ACase.Checked();
    };
    LabelTrierPar = Libelle(GBFiltres, "LabelTrierPar", QStringLiteral("Trier par"), QRect(10, 0, 60, 18));
    // The first sort is named after the resource the sheets are made for; the option it stands for
    // is tfpParPromotion in all three cases.
    const QString parPromotion = FModeImpr == O::troFeuilleEnseignant ? QStringLiteral("Enseignant")
                                 : regroupements                      ? QStringLiteral("Regroupement")
                                                                      : QStringLiteral("Promotion");
    RadioButtonParPromotion = Controle<TSXSkinRadioButton>(GBFiltres, "RadioButtonParPromotion", QRect(80, 0, 120, 18));
    RadioButtonParPromotion->SetCaption(parPromotion);
    RadioButtonParHeure = Controle<TSXSkinRadioButton>(GBFiltres, "RadioButtonParHeure", QRect(210, 0, 90, 18));
    RadioButtonParHeure->SetCaption(QStringLiteral("Heure"));
    RadioButtonParSalle = Controle<TSXSkinRadioButton>(GBFiltres, "RadioButtonParSalle", QRect(310, 0, 90, 18));
    RadioButtonParSalle->SetCaption(QStringLiteral("Salle"));
    // One handler serves the three buttons and reads which of them is checked, rather than being
    // told.
    for (TSXSkinRadioButton* r : {RadioButtonParPromotion, RadioButtonParHeure, RadioButtonParSalle})
        r->OnClick = [this](TSXCustomCBRB&) { RadioButtonTriClick(); };
    CBCoursAvecAppel = Controle<TSXSkinCheckBox>(GBFiltres, "CBCoursAvecAppel", QRect(10, 0, KLargeurGroupe - 20, 18));
    CBCoursAvecAppel->SetCaption(QStringLiteral("Uniquement les cours où la présence est obligatoire"));
    CBCoursAvecAppel->OnClick = [this](TSXCustomCBRB& ACase) {
        if (!FAffichage && Imprimable())
            OptionsFeuille().FCoursAvecAppel = ACase.Checked();
    };

    GBOptions = Controle<TSXSkinGroupBox>(this, "GBOptions", QRect(0, 0, KLargeurGroupe, 90));
    GBOptions->SetCaption(EntreBlancs(TxtOuDefaut(u"SupConstOptions1", QStringLiteral("Options"))));
    CBImprimerSur2Colonnes = Controle<TSXSkinCheckBox>(GBOptions, "CBImprimerSur2Colonnes", QRect(10, 18, 300, 18));
    CBImprimerSur2Colonnes->SetCaption(
        TxtOuDefaut(u"EcrImpFeuillePresence_ImprimerSur2Colonnes", QStringLiteral("Imprimer sur deux colonnes")));
    // Unlike the other boxes, this one changes no option of the printable: it has the report made
    // again with the other class.
    CBImprimerSur2Colonnes->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBImprimerSur2ColonnesClick();
    };
    LabelHauteurLigne = Libelle(GBOptions, "LabelHauteurLigne",
                                TxtOuDefaut(u"EcrImpFeuillePresence_HauteurDeLigne", QStringLiteral("Hauteur de ligne :")),
                                QRect(10, 40, 130, 20));
    CBHauteurLigneEnMm = Controle<TSXbsSkinComboBox>(GBOptions, "CBHauteurLigneEnMm", QRect(146, 38, 80, 22));
    CBHauteurLigneEnMm->OnChange = [this] { CBHauteurLigneEnMmChange(); };
    CBAvecPromos = Controle<TSXSkinCheckBox>(GBOptions, "CBAvecPromos", QRect(10, 64, KLargeurGroupe - 20, 18));
    CBAvecPromos->SetCaption(QStringLiteral("Préciser les promotions, TD et options des étudiants"));
    CBAvecPromos->OnClick = [this](TSXCustomCBRB& ACase) {
        if (!FAffichage && Imprimable())
            OptionsFeuille().FAvecPromotions = ACase.Checked();
    };

    // Comes before the panel is given the filter group, so that it receives a group already sized
    // for the origin.
    Disposer();
    TerminerPanneau();
    QRVCLImprimante1->AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBFiltres, TAlign::alClient);
    QRVCLImprimante1->AffectationOptions(GBOptions, TAlign::alTop);
}

// The filter group as the origin wants it: the date and slot only for the origins by date, the
// promotion choice only for the absence grid, the data choice only for the call sheet.
void TFicheImpFeuillePresence::Disposer()
{
    const bool parDate = OrigineParDate(FModeImpr);
    const bool grille = FModeImpr == O::troGrillePromotion || FModeImpr == O::troGrilleRegroupement;
    PanelDonnee->setVisible(parDate);
    PanelChoixPromo->setVisible(grille);
    int y = 16;
    if (parDate) {
        // Without the promotion row the panel shrinks to 56 - 22 - 6 = 28, just enough for the
        // date and the hours.
        const int hauteur = grille ? KHauteurDate : KHauteurDate - KHauteurChoixPromo - 6;
        PanelDonnee->resize(PanelDonnee->width(), hauteur);
        y += hauteur;
    }
    CBCoursSurHeureChoisie->setVisible(parDate);
    LabelTrierPar->setVisible(parDate);
    for (TSXSkinRadioButton* r : {RadioButtonParPromotion, RadioButtonParHeure, RadioButtonParSalle})
        r->setVisible(parDate);
    if (parDate) {
        CBCoursSurHeureChoisie->move(10, y);
        y += 20;
        LabelTrierPar->move(10, y);
        RadioButtonParPromotion->move(80, y);
        RadioButtonParHeure->move(210, y);
        RadioButtonParSalle->move(310, y);
        y += 20;
    }
    CBCoursAvecAppel->move(10, y);
    y += 24;
    GBFiltres->resize(GBFiltres->width(), y);
    const bool feuille = FModeImpr == O::troFeuillePromotion || FModeImpr == O::troFeuilleEnseignant;
    QRVCLImprimante1->SetAvecChoixDonnees(feuille);
    // The panel's slot is kept 4 pixels taller than the group placed in it.
    QRVCLImprimante1->SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, y + 4);
}

// Settles what the printable and the lessons depend on before either is made: the final origin,
// the date control and the two-column box.
void TFicheImpFeuillePresence::AvantPreparation()
{
    if (FModeImpr == O::troOZMPlanning) {
        // A missing object or one of another type gives null here, and both lead to the course
        // list. FDetail only points into the generic object, which must therefore stay alive for
        // as long as lessons are built from it.
        const auto* objet = dynamic_cast<const TObjetSelectionGrille*>(ObjetGenerique());
        FDetail = objet ? objet->Detail : nullptr;
        if (!FDetail)
            FModeImpr = O::troListeCours;
    }
    // The bounds are set before the date, so the control receives its value with the range already
    // in place.
    SaisieDate->SetMinDate(FMonde.PremiereDate());
    SaisieDate->SetMaxDate(FMonde.DerniereDate());
    SaisieDate->InitDate(FDateChoisie);
    // The printable made next depends on it.
    if (TProprietes* reglages = OptionsFiche()) {
        // Starts unticked, which is what the box shows if the reading leaves the variable alone.
        bool deuxColonnes = false;
        LireOptionImp(*reglages, CleDeuxColonnes, deuxColonnes);
        CBImprimerSur2Colonnes->InitialiserChecked(deuxColonnes);
    }
}

bool TFicheImpFeuillePresence::AvecDecompte() const
{
    return FModeImpr == O::troFeuillePromotion || FModeImpr == O::troFeuilleEnseignant;
}

void TFicheImpFeuillePresence::ApresPreparation()
{
    AfficherNombreChoisies();
}

// The number of columns is fixed by the class created here, so a change of the box only takes
// effect through a new report.
TImprimableFeuillePresence& TFicheImpFeuillePresence::FaireImprimable(TRapportListeOV& ARapport)
{
    if (CBImprimerSur2Colonnes->Checked())
        return ARapport.CreerImprimable<TImprimableFeuillePresenceSur2Colonnes>(FMonde.Contenu(), FMonde.PlacesParJour());
    return ARapport.CreerImprimable<TImprimableFeuillePresence>(FMonde.Contenu(), FMonde.PlacesParJour());
}

QString TFicheImpFeuillePresence::TitrePage() const
{
    return LoadResString(FicheImpFeuillePresence_RS_TitrePage);
}

// Repairs the saved values in order, start first and end second, because the end is bounded by the
// start. With 20 places, a saved slot from 25 to 30 becomes 19 to 19.
void TFicheImpFeuillePresence::ReglagesLus()
{
    TOptionsFeuillePresence& o = OptionsFeuille();
    const int32_t places = FMonde.PlacesParJour();
    // A saved slot of another grid of hours stays inside this one.
    o.FPlaceDebut = std::clamp(o.FPlaceDebut, 0, std::max(0, places - 1));
    o.FPlaceFin = std::clamp(o.FPlaceFin, o.FPlaceDebut, std::max(o.FPlaceDebut, places - 1));
    o.FHauteurLigneEnMm = std::clamp(o.FHauteurLigneEnMm, KHauteurLigneMin, KHauteurLigneMax);
    AfficherOptions();
}

void TFicheImpFeuillePresence::EcrireOptionsFiche(TProprietes& AReglages)
{
    EcrireOptionImp(AReglages, CleDeuxColonnes, CBImprimerSur2Colonnes->Checked());
}

// Copies the options to the controls, never the reverse. The sort is shown by setting all three
// buttons, so exactly the one matching FTri ends up checked.
void TFicheImpFeuillePresence::AfficherOptions()
{
    const TOptionsFeuillePresence& o = OptionsFeuille();
    FAffichage = true;
    CBCoursSurHeureChoisie->InitialiserChecked(o.FCoursDuCreneau);
    CBCoursAvecAppel->InitialiserChecked(o.FCoursAvecAppel);
    CBAvecPromos->InitialiserChecked(o.FAvecPromotions);
    RadioButtonParPromotion->InitialiserChecked(o.FTri == TypeTriFeuillePresence::tfpParPromotion);
    RadioButtonParHeure->InitialiserChecked(o.FTri == TypeTriFeuillePresence::tfpParHeure);
    RadioButtonParSalle->InitialiserChecked(o.FTri == TypeTriFeuillePresence::tfpParSalle);
    // FAffichage is a plain flag, not a counter: the two filling methods raise and lower it
    // themselves, so they are called after this section and not inside it.
    FAffichage = false;
    RemplirHeures();
    RemplirHauteursLigne();
}

// Both lists are refilled together, since a change at either end of the slot changes the range
// offered by the other.
void TFicheImpFeuillePresence::RemplirHeures()
{
    const TOptionsFeuillePresence& o = OptionsFeuille();
    FAffichage = true;
    CBHeureDebut->clear();
    // The list starts at place 0, so an item's index is the place itself, and it stops at the end
    // of the slot, so no later start is offered.
    for (int32_t p = 0; p <= o.FPlaceFin; ++p)
        CBHeureDebut->addItem(FMonde.LibelleHeure(false, p));
    CBHeureDebut->SetItemIndex(o.FPlaceDebut);
    CBHeureFin->clear();
    for (int32_t p = o.FPlaceDebut; p < FMonde.PlacesParJour(); ++p)
        CBHeureFin->addItem(FMonde.LibelleHeure(true, p));
    CBHeureFin->SetItemIndex(o.FPlaceFin - o.FPlaceDebut - 1);
    FAffichage = false;
}

// Offers one item per millimetre, 26 in all, with the index counted from the minimum: 12 mm is
// item 12 - 5 = 7.
void TFicheImpFeuillePresence::RemplirHauteursLigne()
{
    FAffichage = true;
    CBHauteurLigneEnMm->clear();
    for (int32_t h = KHauteurLigneMin; h <= KHauteurLigneMax; ++h)
        CBHauteurLigneEnMm->addItem(QString::number(h) + QStringLiteral(" mm"));
    CBHauteurLigneEnMm->SetItemIndex(OptionsFeuille().FHauteurLigneEnMm - KHauteurLigneMin);
    FAffichage = false;
}

// Does nothing while the lists are being filled, without a printable, or when no item is selected,
// as an index of -1 would otherwise be stored as a place.
void TFicheImpFeuillePresence::CBHeureDebutChange()
{
    if (FAffichage || !Imprimable() || CBHeureDebut->ItemIndex() < 0)
        return;
    TOptionsFeuillePresence& o = OptionsFeuille();
    o.FPlaceDebut = CBHeureDebut->ItemIndex();
    // Keeps the slot from ending before it starts.
    o.FPlaceFin = std::max(o.FPlaceFin, o.FPlaceDebut);
    RemplirHeures();
}

void TFicheImpFeuillePresence::CBHeureFinChange()
{
    if (FAffichage || !Imprimable() || CBHeureFin->ItemIndex() < 0)
        return;
    TOptionsFeuillePresence& o = OptionsFeuille();
    o.FPlaceFin = o.FPlaceDebut + CBHeureFin->ItemIndex() + 1;
    RemplirHeures();
}

// Reverses the index used when filling: item 7 gives 5 + 7 = 12 mm. The bounds hold without a
// clamp because the list offers nothing outside them.
void TFicheImpFeuillePresence::CBHauteurLigneEnMmChange()
{
    if (FAffichage || !Imprimable() || CBHauteurLigneEnMm->ItemIndex() < 0)
        return;
    OptionsFeuille().FHauteurLigneEnMm = KHauteurLigneMin + CBHauteurLigneEnMm->ItemIndex();
    RemplirHauteursLigne();
}

void TFicheImpFeuillePresence::CBImprimerSur2ColonnesClick()
{
    RefaireRapport();
}

// Promotion is the fallback when neither of the other two buttons is checked, so FTri always
// receives a value.
void TFicheImpFeuillePresence::RadioButtonTriClick()
{
    if (FAffichage || !Imprimable())
        return;
    OptionsFeuille().FTri = RadioButtonParHeure->Checked()   ? TypeTriFeuillePresence::tfpParHeure
                            : RadioButtonParSalle->Checked() ? TypeTriFeuillePresence::tfpParSalle
                                                             : TypeTriFeuillePresence::tfpParPromotion;
}

// FDateChoisie is the date used to build the lessons, and it changes only once the entry has
// passed both tests.
void TFicheImpFeuillePresence::SaisieDateCloseUp()
{
    const TDateTime date = SaisieDate->Date();
    // A zero value is taken as no date: the previous one stays in use.
    if (date.Valeur() == 0)
        return;
    if (!FMonde.EstUnJourOuvre(date)) {
        // A day that is not worked is refused by putting the last accepted date back in the
        // control.
        SaisieDate->InitDate(FDateChoisie);
        return;
    }
    // Drops the time of day, so 45000.75 is kept as 45000.
    FDateChoisie = TDateTime(std::floor(date.Valeur()));
}

void TFicheImpFeuillePresence::BtnSelectionPromotionsClick()
{
    // The count is rewritten only when the selection box reports a choice; otherwise the label
    // still holds.
    if (FMonde.ChoisirRessources(FModeImpr == O::troGrilleRegroupement, FRessourcesChoisies))
        AfficherNombreChoisies();
}

// Shows chosen against available, for instance "(3 / 12)" for three promotions out of twelve.
void TFicheImpFeuillePresence::AfficherNombreChoisies()
{
    LabelPromotionsChoisies->setText(QStringLiteral("(%1 / %2)")
                                         .arg(FRessourcesChoisies.size())
                                         .arg(FMonde.NombreRessources(FModeImpr == O::troGrilleRegroupement)));
}

// Reads the origin, date, choices and options at the moment of the call and stores nothing, so two
// calls with a changed option between them may differ. An origin outside the cases below gives an
// empty list.
std::vector<TSeanceFeuillePresence> TFicheImpFeuillePresence::ConstruireSeances() const
{
    std::vector<TSeanceFeuillePresence> seances;
    if (!Imprimable())
        return seances;
    const TOptionsFeuillePresence& o = OptionsFeuille();
    switch (FModeImpr) {
    case O::troFeuillePromotion:
    case O::troFeuilleEnseignant: {
        const bool enseignants = FModeImpr == O::troFeuilleEnseignant;
        // The data choice is read from the panel here and not remembered, so the latest one
        // applies.
        AjouterSeancesDeRessources(FMonde, FMonde.RessourcesFeuilleAppel(enseignants, QRVCLImprimante1->ChoixDonnees()),
                                   FDateChoisie, o, enseignants, seances);
        break;
    }
    case O::troGrillePromotion:
    case O::troGrilleRegroupement:
        // The teacher flag is false for both grids, whether their resources are promotions or
        // groupings.
        AjouterSeancesDeRessources(FMonde, FRessourcesChoisies, FDateChoisie, o, false, seances);
        break;
    case O::troOZMPlanning:
        if (FDetail)
            for (uint32_t cours : FDetail->Numeros()) {
                // Each course of the grid's selection has its own weeks, whereas the course list
                // below applies the display's weeks to all its courses.
                const TypeDomaine semaines = FDetail->GetDomaine(cours);
                if (FMonde.CoursAEleves(cours, semaines))
                    AjouterSeancesDuCours(FMonde, cours, semaines, o, seances);
            }
        break;
    case O::troListeCours: {
        const TypeDomaine semaines = FMonde.DomaineAffichage();
        for (uint32_t cours : FMonde.CoursSelectionnesListe())
            if (FMonde.CoursAEleves(cours, semaines))
                AjouterSeancesDuCours(FMonde, cours, semaines, o, seances);
        break;
    }
    }
    return seances;
}

// On an empty list the printable is left as it was, and false is returned. Otherwise the lessons
// are moved into it, so the local list must not be used afterwards.
bool TFicheImpFeuillePresence::PreparerLignes()
{
    std::vector<TSeanceFeuillePresence> seances = ConstruireSeances();
    if (seances.empty())
        return false;
    Imprimable()->Init(std::move(seances));
    return true;
}

void TFicheImpFeuillePresence::RienAImprimer()
{
    FMonde.Informer(TxtOuDefaut(u"SupImpressionImpressionImpossible", QStringLiteral("Impression impossible !")),
                    TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

// Frees the lessons once printed; the next print builds them anew. The printable may no longer
// exist at this point, hence the test.
void TFicheImpFeuillePresence::ApresImpression()
{
    if (Imprimable())
        Imprimable()->Init({});
}

} // namespace orv
