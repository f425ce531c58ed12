/*
 * Builds the rights boxes from constant tables, shows the one matching the chosen category, and
 * carries each click on a check box into the users file. CreerBoites fills FBoites and FCases and
 * has to run before the lookups, the category selection and the loading of rights can find
 * anything. A click goes through CaseCliquee, which updates FDroitsFonctionnels, saves the whole
 * set for FProfilCourant, then calls ChargerDroits to read it back and refresh the check boxes.
 * The category list depends on the kind of the current profile, which is read again from the base
 * at each call. FChargement marks changes made by the code itself, so that the handlers ignore
 * them.
 */
#include "app/administration/FicheProfilsUtilisateurs.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/base/OperationsGroupesUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"

#include <QLabel>
#include <QVBoxLayout>

#include <map>

// The rights side of the profiles screen: the boxes and check boxes built from one table, the
// categories that show them, the loading of a profile's rights and the clicks on the boxes.

namespace orv {

namespace {

using D = TypeDroitsFonctionnels;

// One item of a rights box, in the box's order: a check box (Champ set) or a label.
struct TDefinitionElement
{
    // Name of a row of DefinitionsBoites. With no panel given, it is also the key under which
    // CreerBoites finds the layout to fill, so it must match exactly.
    const char* Boite;
    const char* Panneau; // the panel of the general box that holds it, none elsewhere
    // Becomes the object name; for a check box it is what CaseACocher searches by.
    const char* Nom;
    const char16_t* Cle;
    // Pointer to the member of the rights record that the check box shows and sets. Null makes the
    // item a label, which is not kept in FCases and so takes no part in loading or clicks.
    bool D::*Champ;
    bool TexteBrut; // the caption without the leading space
};

// A rights box: the object name by which the elements and the categories refer to it, and the
// dictionary key of its caption.
struct TDefinitionBoite
{
    const char* Nom;
    const char16_t* Cle;
};

// The names link three tables: DefinitionsElements fills these boxes and the two category tables
// show them, so a renamed box must be renamed everywhere. The general box and the absences box
// serve both category tables; each other box appears in only one of them.
constexpr TDefinitionBoite DefinitionsBoites[] = {
    {"GBAutorisationGeneraliteModif", u"SupConstAutorisationsGeneral"},
    {"GBAutorisationMatiere", u"SupConstAutorisationsMatieres"},
    {"GBAutorisationProf", u"SupConstAutorisationsEnseignants"},
    {"GBAutorisationDiplome", u"SupConstAutorisationDiplomes"},
    {"GBAutorisationSalle", u"SupConstAutorisationsSalles"},
    {"GBAutorisationCours", u"SupConstAutorisationsCours"},
    {"GBAutorisationMatiereModif", u"SupConstAutorisationsMatiereModif"},
    {"GBAutorisationProfModif", u"SupConstAutorisationsProfModif"},
    {"GBAutorisationDiplomeModif", u"SupConstAutorisationsDiplomeModif"},
    {"GBAutorisationSalleModif", u"SupConstAutorisationsSalles"},
    {"GBAutorisationCoursModif", u"SupConstAutorisationsCoursModif"},
    {"GBAutorisationCursusModif", u"SupConstAutorisationsCursusModif"},
    {"GBAutorisationCalendriers", u"EcrListeProfilsUtilisateursTitreCalendriers"},
    {"GBAutorisationAccesAbsences", u"EcrListeProfilsUtilisateursTitreAbsences"},
};

// These strings are both the object names of the two panels and their keys in the layout map of
// CreerBoites. The end of that method recognises panels by the prefix "Panel", so a new name has
// to keep it.
constexpr const char* PM = "PanelModif";
constexpr const char* PMC = "PanelModifEtConsult";

// A right shown twice has two check boxes sharing its field, hence one handler.
const TDefinitionElement DefinitionsElements[] = {
    {"GBAutorisationGeneraliteModif", PM, "SBActiverUsageExclusif1", u"SupConstActiverUsageExclusif", &D::ActivationUsageExclusif, false},
    {"GBAutorisationGeneraliteModif", PM, "SBPlacementAutomatique1", u"SupConstLancerPlacementAuto", &D::LancementPlacementAuto, false},
    {"GBAutorisationGeneraliteModif", PM, "SBRepartirSalles1", u"EcrListeProfilsUtilisateursRepartirSalles", &D::RepartirSalles, false},
    {"GBAutorisationGeneraliteModif", PM, "SBActiverServiceWeb1", u"SupConstActiverServiceWeb", &D::ActivationServiceWeb, false},
    {"GBAutorisationGeneraliteModif", PM, "SBActiverEnvoiSMS1", u"EcrListeProfilsUtilisateursEnvoiSMS", &D::ActivationEmissionSMS, false},
    {"GBAutorisationGeneraliteModif", PM, "SBActiverGenerationPagesHTML1", u"EcrListeProfilsUtilisateursGenerationPagesHTML", &D::ActivationGenerationPagesHTML, false},
    {"GBAutorisationGeneraliteModif", PMC, "SBActiverImpressions1", u"EcrListeProfilsUtilisateursImpression", &D::ActivationImpressions, false},
    {"GBAutorisationGeneraliteModif", PMC, "SBActiverGenerationPDF1", u"EcrListeProfilsUtilisateursGenerationPDF", &D::ActivationGenerationPDF, false},
    {"GBAutorisationGeneraliteModif", PMC, "SBActiverEnvoiMails1", u"EcrListeProfilsUtilisateursEnvoiMails", &D::ActivationEnvoiMails, false},
    {"GBAutorisationGeneraliteModif", PMC, "SBActiverExportOzmEnICal1", u"EcrListeProfilsUtilisateursExportOzmICal", &D::ActivationExportOzmEnICal, false},
    {"GBAutorisationGeneraliteModif", PMC, "SBActiverLettresEtSMSTypes1", u"EcrListeProfilsUtilisateursLettresEtSMSTypes", &D::ActivationLettresEtSMSTypes, false},
    {"GBAutorisationMatiere", nullptr, "SBAutorisationMatiere1", u"SupConstConsulterLesServicesDesMatieres", &D::ServicesMatiereConsult, false},
    {"GBAutorisationProf", nullptr, "SBAutorisationProf1", u"SupConstConsulterLesServicesDesEnseignants", &D::ServicesProfsConsult, false},
    {"GBAutorisationProf", nullptr, "SBConsulterEnseignant1", u"SupConstConsulterLesEnseignants", &D::EnseignantsConsult, false},
    {"GBAutorisationProf", nullptr, "SBConsulterOccEnseignant1", u"SupConstAccèderALeurOccupation", &D::EnseignantsOccConsult, false},
    {"GBAutorisationDiplome", nullptr, "SBAutorisationDiplome1", u"SupConstConsulterLesServicesDesDiplômes", &D::ServicesClassesConsult, false},
    {"GBAutorisationSalle", nullptr, "SBAutorisationSalle1", u"SupConstConsulterLesServicesDesSalles", &D::ServicesSallesConsult, false},
    {"GBAutorisationSalle", nullptr, "SBVisualisationReservationSalle", u"SupConstVisualiserLaRéservationDesSalles", &D::VisualisationReservationSalle, false},
    {"GBAutorisationCours", nullptr, "SBConsulterCours1", u"SupConstConsulterLesCours", &D::CoursConsult, false},
    {"GBAutorisationMatiereModif", nullptr, "SBCreerMatiere1", u"SupConstCreerDesMatieres", &D::CreationDeMatiere, false},
    {"GBAutorisationMatiereModif", nullptr, "SBSupprimerMatiere1", u"SupConstSupprimerDesMatieres", &D::SuppressionDeMatiere, false},
    {"GBAutorisationMatiereModif", nullptr, "SBModifierMatiere1", u"SupConstModifierDesMatieres", &D::ModificationDeMatiere, false},
    {"GBAutorisationMatiereModif", nullptr, "SBServiceMatiere1", u"SupConstConsulterServicesMatieres", &D::ServicesMatiereConsult, false},
    {"GBAutorisationProfModif", nullptr, "SBCreerProf1", u"SupConstCreerDesEnseignants", &D::CreationDeProf, false},
    {"GBAutorisationProfModif", nullptr, "SBSupprimerProf1", u"SupConstSupprimerDesEnseignants", &D::SuppressionDeProf, false},
    {"GBAutorisationProfModif", nullptr, "SBModifierProf1", u"SupConstModifierDesEnseignants", &D::ModificationDeProf, false},
    {"GBAutorisationProfModif", nullptr, "SBServiceProf1", u"SupConstConsulterServicesenseignants", &D::ServicesProfsConsult, false},
    {"GBAutorisationDiplomeModif", nullptr, "LabelDiplomes", u"SupConstDiplomes2", nullptr, true},
    {"GBAutorisationDiplomeModif", nullptr, "SBCreerDiplome1", u"SupConstCreerDesDiplomes", &D::CreationDeDiplome, false},
    {"GBAutorisationDiplomeModif", nullptr, "SBSupprimerDiplome1", u"SupConstSupprimerDesDiplomes", &D::SuppressionDeDiplome, false},
    {"GBAutorisationDiplomeModif", nullptr, "SBModifierDiplome1", u"SupConstModifierDesDiplomes", &D::ModificationDeDiplome, false},
    {"GBAutorisationDiplomeModif", nullptr, "SBServiceDiplome1", u"SupConstConsulterServicesDesDiplomes", &D::ServicesClassesConsult, false},
    {"GBAutorisationDiplomeModif", nullptr, "LabelTDEtOptions", u"SupConstTDEtOptions", nullptr, true},
    {"GBAutorisationDiplomeModif", nullptr, "SBCreerTD1", u"SupConstCreerDesTDEtOptions", &D::CreationDeTD, false},
    {"GBAutorisationDiplomeModif", nullptr, "SBSupprimerTD1", u"SupConstSupprimerDesTDEtOptions", &D::SuppressionDeTD, false},
    {"GBAutorisationDiplomeModif", nullptr, "SBModifierTD1", u"SupConstModifierDesTD", &D::ModificationDeTD, false},
    {"GBAutorisationDiplomeModif", nullptr, "LabelEtudiants", u"EcrLstSelectionEleves", nullptr, true},
    {"GBAutorisationDiplomeModif", nullptr, "SBCreerEleve1", u"SupConstCreerDesEtudiants", &D::CreationDeEleve, false},
    {"GBAutorisationDiplomeModif", nullptr, "SBSupprimerEleve1", u"SupConstSupprimerDesEtudiants", &D::SuppressionDeEleve, false},
    {"GBAutorisationDiplomeModif", nullptr, "SBModifierEleve1", u"SupConstModifierDesEtudiants", &D::ModificationDeEleve, false},
    {"GBAutorisationSalleModif", nullptr, "SBCreerSalle1", u"SupconstCreerDesSalles", &D::CreationDeSalle, false},
    {"GBAutorisationSalleModif", nullptr, "SBSupprimerSalle1", u"SupConstSupprimerDesSalles", &D::SuppressionDeSalle, false},
    {"GBAutorisationSalleModif", nullptr, "SBModifierSalle1", u"SupConstModifierDesSalles", &D::ModificationDeSalle, false},
    {"GBAutorisationSalleModif", nullptr, "SBAutorisationSalleModif1", u"SupConstConsulterLesServicesDesSalles", &D::ServicesSallesConsult, false},
    {"GBAutorisationSalleModif", nullptr, "LabelGestionSalles", u"EcrListeProfilsUtilisateurGestionSallesCours", nullptr, true},
    {"GBAutorisationSalleModif", nullptr, "SBReserversalleModif1", u"SupConstReserverDesSallesEnCreantDesCours", &D::ReservationDeSalle, false},
    {"GBAutorisationSalleModif", nullptr, "SBGestionSalleModif1", u"SupConstGererLesSallesPourLesCoursProtégés", &D::AccesSallesDesCoursProteges, false},
    {"GBAutorisationSalleModif", nullptr, "SBRechercheSalleCoursModif1", u"SupConstRechercherDesSallesPourLesCoursExistants", &D::RechercheDeSalle, false},
    {"GBAutorisationSalleModif", nullptr, "SBCreationDemandeReservation2", u"EcrListeProfilsUtilisateursCreationDemande", &D::AutoriserCreationDemandeReservation, true},
    {"GBAutorisationSalleModif", nullptr, "SBCreationDEmandeReservationSiSalleOccupe2", u"EcrListeProfilsUtilisateursCreationDemandeSiOccupe", &D::AutoriserCreationDemandeReservationSiSalleOccupe, true},
    {"GBAutorisationSalleModif", nullptr, "LabelSalleModif", u"EcrListeProfilsUtilisateurExplication", nullptr, true},
    {"GBAutorisationCoursModif", nullptr, "SBCreerCours1", u"SupConstCréerDesCours", &D::CreationDeCours, false},
    {"GBAutorisationCoursModif", nullptr, "SBSupprimerCours1", u"SupConstSupprimerDesCours", &D::SuppressionDeCours, false},
    {"GBAutorisationCoursModif", nullptr, "SBModifierCours1", u"SupConstModifierDesCours", &D::ModificationDeCours, false},
    {"GBAutorisationCoursModif", nullptr, "LabelGestionSalles2", u"EcrListeProfilsUtilisateurGestionSallesCours", nullptr, true},
    {"GBAutorisationCoursModif", nullptr, "SBRechercheSalleModif1", u"SupConstRechercherDesSallesPourLesCoursExistants", &D::RechercheDeSalle, false},
    {"GBAutorisationCoursModif", nullptr, "SBReserverSalleCoursModif1", u"SupConstReserverDesSallesEnCreantDesCours", &D::ReservationDeSalle, false},
    {"GBAutorisationCoursModif", nullptr, "SBGestionSalleCoursModif1", u"SupConstGererLesSallesPourLesCoursProtégés", &D::AccesSallesDesCoursProteges, false},
    {"GBAutorisationCoursModif", nullptr, "SBCreationDemandeReservation", u"EcrListeProfilsUtilisateursCreationDemande", &D::AutoriserCreationDemandeReservation, true},
    {"GBAutorisationCoursModif", nullptr, "SBCreationDemandeReservationSiSalleOccupe", u"EcrListeProfilsUtilisateursCreationDemandeSiOccupe", &D::AutoriserCreationDemandeReservationSiSalleOccupe, true},
    {"GBAutorisationCoursModif", nullptr, "LabelCoursModif", u"EcrListeProfilsUtilisateurExplication", nullptr, true},
    {"GBAutorisationCursusModif", nullptr, "SBCreerCursus1", u"SupConstCréerDesCursusModules", &D::CreationDeCursus, false},
    {"GBAutorisationCursusModif", nullptr, "SBSupprimerCursus1", u"SupConstSupprimerDesCursusModules", &D::SuppressionDeCursus, false},
    {"GBAutorisationCursusModif", nullptr, "SBModifierCursus1", u"SupConstModifierDesCursusModules", &D::ModificationDeCursus, false},
    {"GBAutorisationCalendriers", nullptr, "SBAutoriserEditionCalendriers", u"EcrListeProfilsUtilisateursAutoriserEditionCalendriers", &D::AutoriserEditionCalendrier, true},
    {"GBAutorisationAccesAbsences", nullptr, "SBAutoriserAccesAbsences", u"EcrListeProfilsUtilisateursAutoriserAccesAbsences", &D::AutoriserAccesAbsences, true},
};

// A right whose check boxes are enabled only while another right is granted; unchecking that
// other right clears it.
struct TDependance
{
    // The right that must be granted for the other to be available.
    bool D::*Maitre;
    bool D::*Dependant;
};
// One level only: no dependent right here is itself a master. CaseCliquee relies on this, since it
// clears dependents in a single pass and would not follow a chain. For example, unchecking
// ActivationUsageExclusif clears both LancementPlacementAuto and RepartirSalles.
constexpr TDependance Dependances[] = {
    {&D::ActivationUsageExclusif, &D::LancementPlacementAuto},
    {&D::ActivationUsageExclusif, &D::RepartirSalles},
    {&D::EnseignantsConsult, &D::EnseignantsOccConsult},
    {&D::EnseignantsConsult, &D::ServicesProfsConsult},
    {&D::AutoriserCreationDemandeReservation, &D::AutoriserCreationDemandeReservationSiSalleOccupe},
};

// The category rows, by kind: the row's text and the box it shows.
struct TDefinitionCategorie
{
    // Dictionary key of the row's text, translated at each call of TexteCategorie.
    const char16_t* Cle;
    // Name of a row of DefinitionsBoites; with an unknown name Boite returns null and selecting
    // the category would show no box.
    const char* Boite;
};
// Nine rows, for administrator and modification profiles. The first seven follow the order of
// TypeCategorie; the last two, calendars and absences, have no value of their own in it. The
// number of rows must differ from that of CategoriesConsult, because the methods below compare the
// count to tell which table applies.
constexpr TDefinitionCategorie CategoriesModif[] = {
    {u"SupConstGeneralites", "GBAutorisationGeneraliteModif"},
    {u"SupConstMatières2", "GBAutorisationMatiereModif"},
    {u"SupConstEnseignants1", "GBAutorisationProfModif"},
    {u"SupConstDiplomespartiesétudiants", "GBAutorisationDiplomeModif"},
    {u"SupConstSalles1", "GBAutorisationSalleModif"},
    {u"SupConstCours1", "GBAutorisationCoursModif"},
    {u"SupConstCursusModules", "GBAutorisationCursusModif"},
    {u"SupConstCalendriers1", "GBAutorisationCalendriers"},
    {u"SupGroupeDeTravailAbsencesTitre", "GBAutorisationAccesAbsences"},
};
// Seven rows, for the profiles that are neither administrator nor modification. The general box is
// the same widget as in the other table, with PanelModif hidden when it is shown from here.
constexpr TDefinitionCategorie CategoriesConsult[] = {
    {u"SupConstGeneralites", "GBAutorisationGeneraliteModif"},
    {u"SupConstMatières2", "GBAutorisationMatiere"},
    {u"SupConstEnseignants1", "GBAutorisationProf"},
    {u"SupConstDiplomes2", "GBAutorisationDiplome"},
    {u"SupConstSalles1", "GBAutorisationSalle"},
    {u"SupConstCours1", "GBAutorisationCours"},
    {u"SupGroupeDeTravailAbsencesTitre", "GBAutorisationAccesAbsences"},
};

// Chooses the layout, not the right to edit: an administrator profile gets the modification
// categories, but ChargerDroits disables its check boxes.
bool GenreModification(TypeGenreAutorisation AGenre)
{
    return AGenre == TypeGenreAutorisation::GA_Admin || AGenre == TypeGenreAutorisation::GA_Modif;
}

} // namespace

// Creates the boxes first, then the two panels of the general box, then the items, because each
// step looks up the layouts of the one before. It is meant to run once, with
// PanelDetailsAutorisations already created: a second run would append a second set of widgets to
// FBoites and FCases.
void TFicheProfilsUtilisateurs::CreerBoites()
{
    // Layouts by the object name of the box or panel they belong to. The map is needed only while
    // building; each layout belongs to the widget it was constructed with.
    std::map<QString, QVBoxLayout*> couches;
    for (const TDefinitionBoite& d : DefinitionsBoites) {
        auto* boite = FairePossede<TSXSkinGroupBox>(PanelDetailsAutorisations).release();
        boite->setObjectName(QString::fromLatin1(d.Nom));
        boite->SetCaption(Txt_(d.Cle));
        // An explicit hide keeps the box hidden when its parent is shown, so BoiteVisible finds
        // none until a category is chosen.
        boite->hide();
        auto* couche = new QVBoxLayout(boite);
        couche->setContentsMargins(8, 20, 8, 6);
        couche->setSpacing(2);
        FBoites.push_back({boite->objectName(), boite});
        couches[boite->objectName()] = couche;
    }
    // The general box holds two panels: the rights of modification profiles, then those of all.
    TSXSkinGroupBox* generale = Boite(QStringLiteral("GBAutorisationGeneraliteModif"));
    // The box is used without a null check, so its name must stay in DefinitionsBoites. Both
    // panels go into its layout in this order, which puts PanelModif above PanelModifEtConsult.
    PanelModif = new QWidget(generale);
    PanelModif->setObjectName(QString::fromLatin1(PM));
    PanelModifEtConsult = new QWidget(generale);
    PanelModifEtConsult->setObjectName(QString::fromLatin1(PMC));
    for (QWidget* panneau : {PanelModif, PanelModifEtConsult}) {
        auto* couche = new QVBoxLayout(panneau);
        couche->setContentsMargins(0, 0, 0, 0);
        couche->setSpacing(2);
        couches[generale->objectName()]->addWidget(panneau);
        couches[panneau->objectName()] = couche;
    }
    for (const TDefinitionElement& e : DefinitionsElements) {
        // The panel wins over the box when there is one. SBRepartirSalles1 goes into PanelModif,
        // whereas SBCreerCours1, which has no panel, goes directly into GBAutorisationCoursModif.
        const QString parent = QString::fromLatin1(e.Panneau ? e.Panneau : e.Boite);
        // The operator [] inserts a null layout for an unknown key, and the next line dereferences
        // it. Each box or panel named in DefinitionsElements must therefore have been created
        // above.
        QVBoxLayout* couche = couches[parent];
        QWidget* hote = couche->parentWidget();
        const QString texte = e.TexteBrut ? Txt_(e.Cle) : QLatin1Char(' ') + Txt_(e.Cle);
        if (!e.Champ) {
            auto* label = new QLabel(texte, hote);
            label->setObjectName(QString::fromLatin1(e.Nom));
            label->setWordWrap(true);
            couche->addWidget(label);
            continue;
        }
        auto* c = FairePossede<TSXSkinCheckBox>(hote).release();
        c->setObjectName(QString::fromLatin1(e.Nom));
        c->SetCaption(texte);
        c->SetWordWrap(true);
        bool D::*champ = e.Champ;
        // The handler holds the member pointer and the check box by value. As the check box itself
        // stores the handler, the captured pointer lives as long as the handler can be called.
        c->OnClick = [this, champ, c](TSXCustomCBRB&) { CaseCliquee(champ, *c); };
        couche->addWidget(c);
        // Two entries may share a field: ServicesMatiereConsult is set by SBAutorisationMatiere1
        // in the consultation box and by SBServiceMatiere1 in the modification box. ChargerDroits
        // goes through all the entries, which keeps such pairs equal.
        FCases.push_back({c, e.Champ});
    }
    // The stretch takes the spare height below the items and keeps them at the top. The panels are
    // skipped: the general box gets a single stretch below both, so no gap opens between them.
    for (auto& [nom, couche] : couches)
        if (!nom.startsWith(QLatin1String("Panel")))
            couche->addStretch();
}

// Compares the exact object name, case included. Labels are not found, since only check boxes
// enter FCases.
TSXSkinCheckBox* TFicheProfilsUtilisateurs::CaseACocher(const QString& ANom) const
{
    for (const TCase& c : FCases)
        if (c.Case->objectName() == ANom)
            return c.Case;
    return nullptr;
}

// CreerBoites already uses this lookup while it is building, which works because FBoites is
// complete before the panels are made.
TSXSkinGroupBox* TFicheProfilsUtilisateurs::Boite(const QString& ANom) const
{
    for (const TBoite& b : FBoites)
        if (b.Nom == ANom)
            return b.Boite;
    return nullptr;
}

TSXSkinGroupBox* TFicheProfilsUtilisateurs::BoiteVisible() const
{
    // The test reads the explicit hidden state rather than isVisible, so a chosen box counts even
    // while the window around it is not on screen. At most one is expected, as
    // ListeCategorieSurSelection hides them all before showing one.
    for (const TBoite& b : FBoites)
        if (!b.Boite->isHidden())
            return b.Boite;
    return nullptr;
}

// Gives 9 for an administrator or modification profile, 7 for the others, and 0 without a base,
// without a current profile or when the group is no longer in the base. TexteCategorie,
// BoiteDeCategorie and ListeCategorieSurSelection also use the result to tell the kind of profile.
int32_t TFicheProfilsUtilisateurs::NombreCategories() const
{
    TBaseXiUtilisateursOV* base = Base();
    TypeGroupeUtilisateurs g;
    if (!base || FProfilCourant == 0 || !base->FXiGroupeUtilisateurs->TryGet(FProfilCourant, g))
        return 0;
    return GenreModification(g.Autorisations) ? int32_t(std::size(CategoriesModif)) : int32_t(std::size(CategoriesConsult));
}

QString TFicheProfilsUtilisateurs::TexteCategorie(int32_t ALigne) const
{
    const int32_t n = NombreCategories();
    if (ALigne < 1 || ALigne > n)
        return {};
    return Txt_(n == int32_t(std::size(CategoriesModif)) ? CategoriesModif[ALigne - 1].Cle : CategoriesConsult[ALigne - 1].Cle);
}

TSXSkinGroupBox* TFicheProfilsUtilisateurs::BoiteDeCategorie(int32_t ALigne) const
{
    const int32_t n = NombreCategories();
    if (ALigne < 1 || ALigne > n)
        return nullptr;
    return Boite(QString::fromLatin1(n == int32_t(std::size(CategoriesModif)) ? CategoriesModif[ALigne - 1].Boite
                                                                            : CategoriesConsult[ALigne - 1].Boite));
}

void TFicheProfilsUtilisateurs::ListeCategorieSurSelection()
{
    // Stops the selection restored further down from running this handler again.
    if (FChargement)
        return;
    // With no line or several lines selected, the method leaves here and the box already shown
    // stays as it is.
    const int32_t ligne = ListeCategorie->NombreLignesSelectionnees() == 1 ? int32_t(ListeCategorie->LigneSelectionnee(1)) : 0;
    if (ligne < 1)
        return;
    FCategorieSelectionnee = ligne - 1 <= int32_t(TypeCategorie::CursusModules) ? TypeCategorie(ligne - 1)
                                                                               : TypeCategorie::Generalites;
    // The line was read before this call because the refresh can lose the selection; the rest of
    // the method works from the saved number.
    Actualiser();
    // Refreshing the category list may have dropped its selection.
    if (ListeCategorie->NombreLignesSelectionnees() == 0) {
        // FChargement was false on entry, so setting it back to false afterwards restores its
        // earlier state.
        FChargement = true;
        ListeCategorie->AjouterSelection(uint32_t(ligne));
        FChargement = false;
    }
    // All the boxes are hidden before the lookup, so when the line no longer has a category none
    // stays on display.
    for (const TBoite& b : FBoites)
        b.Boite->hide();
    if (TSXSkinGroupBox* boite = BoiteDeCategorie(ligne)) {
        // The general box of a consultation profile shows only the rights every kind has.
        PanelModif->setVisible(NombreCategories() == int32_t(std::size(CategoriesModif)));
        boite->show();
        DisposerDetails();
    }
}

// Reads the rights of the current profile into FDroitsFonctionnels, then sets the state and the
// availability of all the check boxes, including those in hidden boxes. Without a base, a profile
// or its group, it returns early and leaves both the rights and the check boxes as they were.
void TFicheProfilsUtilisateurs::ChargerDroits()
{
    TBaseXiUtilisateursOV* base = Base();
    TypeGroupeUtilisateurs g;
    if (!base || FProfilCourant == 0 || !base->FXiGroupeUtilisateurs->TryGet(FProfilCourant, g))
        return;
    try {
        // The open timetable base tells whether it is a simulation (every right then).
        TBaseXiOV* ouverte = FContexte.BaseOuverte ? FContexte.BaseOuverte() : nullptr;
        TypeContexteDroits contexte = ouverte ? ContexteDroits(*ouverte) : TypeContexteDroits{};
        // Set after the context has been filled from the open base, so that the group is looked up
        // in the users file being administered.
        contexte.Base = base;
        FDroitsFonctionnels = DonnerDroitsFonctionnelsGroupe(contexte, FProfilCourant);
    } catch (const std::exception&) {
        // A failure while computing the rights does not leave the screen: the record goes back to
        // its default value and the check boxes are still refreshed from it.
        FDroitsFonctionnels = {};
    }
    // The kind is tested first, so an administrator profile stays locked even for the supervisor.
    // For other profiles the supervisor passes at once; otherwise the group must have no user
    // assigned.
    const bool editable = g.Autorisations != TypeGenreAutorisation::GA_Admin &&
                          (FAdministrationDuZIR || base->FXiAffectationUtilisateur->GroupeUtilisateurEstLibre(FProfilCourant));
    for (const TCase& c : FCases) {
        // Starts from the profile's own state, and a missing master right can only take
        // availability away. In an editable profile without EnseignantsConsult, the check box of
        // EnseignantsOccConsult is disabled while that of EnseignantsConsult stays available.
        bool actif = editable;
        for (const TDependance& d : Dependances)
            if (d.Dependant == c.Champ && !(FDroitsFonctionnels.*(d.Maitre)))
                actif = false;
        // Setting the state does not fire the click.
        c.Case->InitialiserChecked(FDroitsFonctionnels.*(c.Champ));
        c.Case->setEnabled(actif);
        c.Case->update();
    }
}

// AChamp tells which right changes and ACase gives its new state. The check boxes sharing a field
// all arrive here with the same AChamp.
void TFicheProfilsUtilisateurs::CaseCliquee(bool D::*AChamp, TSXSkinCheckBox& ACase)
{
    TBaseXiUtilisateursOV* base = Base();
    // The group is checked again at the time of the click, since the profile shown may have left
    // the base in the meantime.
    if (FChargement || !base || FProfilCourant == 0 || !base->FXiGroupeUtilisateurs->Existe(FProfilCourant))
        return;
    if (base->FXiGroupeUtilisateurs->EstSuperGroupe(FProfilCourant) || !ACase.isEnabled())
        return;
    // The change is made in the set already loaded, because the save below passes the complete
    // record and not just the right clicked.
    FDroitsFonctionnels.*AChamp = ACase.Checked();
    if (!ACase.Checked())
        for (const TDependance& d : Dependances)
            if (d.Maitre == AChamp)
                FDroitsFonctionnels.*(d.Dependant) = false;
    (void)ModifierDroitsFonctionnelsGroupe(FProfilCourant, FDroitsFonctionnels, base);
    // Reading back from the base makes the check boxes show what it now gives for the profile,
    // whatever the outcome of the save, which is not examined. It also updates the other check box
    // of a shared right and enables or disables the dependent ones.
    ChargerDroits();
}

} // namespace orv
