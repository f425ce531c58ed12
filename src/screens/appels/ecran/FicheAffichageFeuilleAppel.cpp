/*
 * Shows the day's grid of the chosen resource and, over it, the call list of the course selected
 * there. A selection on the grid reaches SelectionnerCours through a subscriber; the model then
 * holds the course, and AfficherFeuilleAppel copies its state to the list, the boxes and the bar
 * below. Mouse events and box clicks go to the model first, and the widgets are then refreshed
 * from it. Entrer and Sortir load and store the preferences, while ActualiserCadre reads the date
 * and the resource again and rebuilds the grid.
 */
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "core/proprietes/Proprietes.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/appels/ecran/FicheParamFeuilleAppel.h"
#include "screens/appels/ecran/FrameGrilleAvecFleche.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/cadres/MondeCadresGrille.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/grillemodele/AbonneDiagnostic.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillevue/Bloc.h"
#include "controls/grillevue/MultiGrille.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/cours/Cours.h"
#include "domain/enums/GenreElementGrille.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QLabel>
#include <QPalette>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

namespace {

// The width the frame asks for in each width class of the main window, 1 to 7, not the whole zone,
// so that the selector keeps the rest: asking for the whole zone left the promotions and teachers
// list no width at all.
constexpr TLargeursParClasse LargeursNecessairesFeuilleAppel{400, 540, 700, 850, 950, 1050, 1300};
// The call panel's left and top edges over the grid. In a screen 700 pixels wide the panel gets
// 700 - 128 - 4 = 568.
constexpr int32_t GaucheFeuilleAppel = 128;
constexpr int32_t HautFeuilleAppel = 29;
constexpr int32_t HauteurPanelBouton = 28;
constexpr int32_t HauteurPanelAppelTermine = 25;
constexpr int32_t HauteurLigneFeuilleAppel = 20;
constexpr int32_t LargeurEtudiant = 180;
// Added to the student column when the class names are shown: 180 + 50 = 230 pixels.
constexpr int32_t SupplementClasses = 50;
constexpr int32_t LargeurPlace = 25;
constexpr int32_t TailleCaseLigne = 8;
constexpr int32_t MargeFeuilleAppel = 4;

// Keys of the display's tree in the user's settings.
const QString CleChoixSelecteur = QStringLiteral("CBSELEC");
// Stored values are found again by these exact texts: changing one would leave the value already
// saved unread.
const QString CleAvecClasses = QStringLiteral("CCHEXKBOXAFFICHAGECLASSES");

// The space kept between the grid title's text and the day's name.
constexpr int32_t EcartNomJour = 4;

} // namespace

// The grid frames' answers when the world gives none: every default, and the reference colours
// rather than none, so that the day's grid reads.
namespace {
class TCadresFeuilleAppelParDefaut : public IMondeCadresGrille
{
public:
    TJeuxCouleurs JeuCouleurs() override { return JeuxCouleursReference(); }
};
} // namespace

// Hears the day's grid: a course selected there (all its blocks) or the selection cleared. The
// grid's shared information keeps it; the screen tells it to forget the screen when it goes.
class TSuiviSelectionFeuilleAppel : public TObjetInterfacable, public virtual IAbonneDiagnostic
{
public:
    ORV_INTERFACES(TObjetInterfacable, IAbonneDiagnostic)

    explicit TSuiviSelectionFeuilleAppel(std::function<void(uint32_t)> ASurSelection)
        : FSurSelection(std::move(ASurSelection))
    {
    }
    // Once emptied, the function is tested before each call, so later notifications no longer
    // reach the screen captured in it.
    void Oublier() { FSurSelection = nullptr; }

    void ApresSelectionOuMarque(TFournisseurMarqueursGrille*, const TypeInfosBlocs& ABlocsMarques, IContexteGrille*,
                                TypeMarqueBloc AMarque) override
    {
        if (AMarque != TypeMarqueBloc::cBlocSelectionne || !FSurSelection)
            return;
        // The first block with a course is enough: returning there gives one call even when the
        // course covers several blocks.
        for (const TInfoBloc* b : ABlocsMarques)
            if (b && b->InfoCours) {
                FSurSelection(b->InfoCours->NumeroRef);
                return;
            }
    }
    void ApresDeselectionComplete(TFournisseurMarqueursGrille*, const TypeInfosBlocs&, IContexteGrille*) override
    {
        // 0 stands for no course, which makes the screen hide its call panel.
        if (FSurSelection)
            FSurSelection(0);
    }
    bool ApresDiagnostic(TFournisseurMarqueursGrille*, TypeEnDiagnostic, IContexteGrille*) override { return true; }
    void EviterRect(TFournisseurMarqueursGrille*, const QRect&) override {}
    void AvantDestructionGrille(TFournisseurMarqueursGrille*) override {}
    void ApresCreationCoursTmp(TFournisseurMarqueursGrille*, uint32_t, TypePlacabiliteInfoCours) override {}

private:
    std::function<void(uint32_t)> FSurSelection;
};

TFicheAffichageFeuilleAppel::TFicheAffichageFeuilleAppel(QWidget* AProprietaire, TMondeEcranFeuilleAppel& AMonde)
    : TCadreLargeurParClasse(AProprietaire, LargeursNecessairesFeuilleAppel, false), FMonde(AMonde), FModele(AMonde.Feuille)
{
    setObjectName(QString::fromLatin1(NomClasse));
    TBaseXiOV& base = FModele.Monde().Base;
    IMondeCadresGrille* cadres = FMonde.Cadres;
    if (cadres == nullptr) {
        // Owned by a member rather than a local, because the object is handed to the grid frames
        // by reference and has to live beyond this constructor. The default user settings below
        // are kept in the same way.
        FCadresParDefaut = FairePossede<TCadresFeuilleAppelParDefaut>();
        cadres = FCadresParDefaut.get();
    }
    TParametresUtilisateur* parametres = FMonde.ParametresGrille;
    if (parametres == nullptr) {
        FParametresParDefaut = FairePossede<TParametresUtilisateur>(base);
        parametres = FParametresParDefaut.get();
    }
    auto commune = FairePossede<TInfoCommuneGrilleCoursEmploiJour>(&base, TypeAbonnes{}, nullptr);
    // The plain pointer is taken before the owner is moved into the frame set, which leaves
    // commune empty. The destructor needs it again to unsubscribe.
    FCommune = commune.get();
    // The function captures this screen, while the grid's information may keep the subscriber
    // longer: hence the call to Oublier in the destructor.
    FSuiviSelection = CreerPartage<TSuiviSelectionFeuilleAppel>([this](uint32_t ACours) { SelectionnerCours(ACours); });
    FCommune->Abonner({IPtr<IInterface>(static_cast<IAbonneDiagnostic*>(FSuiviSelection.get()))});
    FEnsembleFrameGrille = FairePossede<TFrameEnsembleGrille>(this, std::move(commune), &base, parametres, *cadres)
                               .release(); // owned by the screen
    FEnsembleFrameGrille->setObjectName(QStringLiteral("PanelGrille"));
    // Owned by the set, which it joins when made; of the kind of the list shown beside it.
    FFrameGrille = FairePossede<TFrameGrilleAvecFleche>(FEnsembleFrameGrille,
                                                           GenreElementGrilleDuGenreListe(GenreListeCourant()))
                       .release();
    FFrameGrille->SetMessageAucuneSelection(TxtOuDefaut(
        u"EcrFeuilleAppelSelectionnez",
        QStringLiteral("Sélectionnez un enseignant ou une promotion puis un de ses cours pour afficher la feuille d'appel")));
    FFrameGrille->ActiverBoutonConfiguration(
        TxtOuDefaut(u"EcrFeuilleAppelConfigurer", QStringLiteral("Configurer la feuille d'appel")));
    FFrameGrille->TitrePlanning()->SetSurClic(EnumBoutonTitre::Configuration, [this] { ConfigurationClick(); });
    // The day's name sits in the grid's title, after its text.
    FLabelNomJour = new QLabel(FFrameGrille->TitrePlanning());
    FLabelNomJour->setObjectName(QStringLiteral("LabelNomJour"));
    // Clicks on the day's name pass through to the title below it, which carries the configuration
    // button.
    FLabelNomJour->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont gras(QStringLiteral("Arial"));
    gras.setPointSize(8);
    gras.setBold(true);
    FLabelNomJour->setFont(gras);
    QPalette blanc = FLabelNomJour->palette();
    blanc.setColor(QPalette::WindowText, Qt::white);
    FLabelNomJour->setPalette(blanc);

    FPanelAppel = new QWidget(this);
    FPanelAppel->setObjectName(QStringLiteral("PanelAppel"));
    FPanelBouton = new QWidget(FPanelAppel);
    FPanelBouton->setObjectName(QStringLiteral("PanelBouton"));
    // Makes one brush button and its label. AJustifie is copied into the click handler, which runs
    // long after this local function is gone, and the label comes back through ALabel. Both
    // buttons share one group, so that only one of them is down at a time.
    const auto pinceau = [this](const char* ANom, const char* AImage, const QString& ATexte, bool AJustifie,
                                QLabel*& ALabel) {
        auto* b = ControleNomme<TSXFlatBoutonImage>(FPanelBouton, ANom); // owned by the panel
        b->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QString::fromLatin1(AImage)));
        b->SetGroupIndex(1);
        b->SetTransparentColor(0x00FF00FF);
        b->OnClick = [this, AJustifie] { ChoisirPinceau(AJustifie); };
        ALabel = new QLabel(ATexte, FPanelBouton);
        return b;
    };
    FBtnAbsenceInjust = pinceau("BtnAbsenceInjust", "PinceauRouge",
                                TxtOuDefaut(u"EcrFeuilleAppelAbsenceInjustifiee", QStringLiteral("Absence injustifiée")), false,
                                FLabelAbsenceInjust);
    FBtnAbsenceJust = pinceau("BtnAbsencejust", "PinceauVert",
                              TxtOuDefaut(u"EcrFeuilleAppelAbsenceJustifiee", QStringLiteral("Absence justifiée")), true,
                              FLabelAbsenceJust);

    FListe = FairePossede<TSXSkinListe>(FPanelAppel).release(); // owned by the panel
    FListe->setObjectName(QStringLiteral("ListeFeuilleAppel"));
    // The list paints the student column and the places outside the course in its non-editable
    // colour, the light colour of its skin. Without skin data that colour is mid-grey: the
    // fixed column's dark-grey names vanish on it and the places outside the course make one
    // grey block. The list takes the colours of the day's grid beside it instead.
    TJeuxCouleurs jeu = cadres->JeuCouleurs();
    if (jeu.EstVide())
        jeu = JeuxCouleursReference();
    FSkinListe = FairePossede<TSXbsSkinData>();
    FSkinListe->SetSkinJeuxCouleurs(jeu);
    FListe->SXSkinInformations().SetSXSkinData(FSkinListe.get());
    FListe->SetDefaultRowHeight(HauteurLigneFeuilleAppel);
    FListe->Liste()->SetOzMOptions(SansSelection);
    FListe->Liste()->ShowOzMHint = true;
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        // Stays empty, hence no hint text, when the table writes nothing into it; the result of
        // GetHint itself is not used.
        QString hint;
        FModele.Table().GetHint(ANomCol, ALigne, hint);
        return hint;
    };
    FListe->SurAfficherInfos = [this](TSXSkinListe* AListe) {
        AListe->LibelleExtraction().SetCaption(QString::number(FModele.Table().Count()));
    };
    FListe->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        if (ABouton == Qt::LeftButton)
            SourisEnfoncee(AX, AY);
    };
    // No button is tested here: SourisDeplacee asks the model whether a drag is under way, and the
    // cursor has to follow the mouse without one too.
    FListe->OnMouseMove = [this](TSXSkinListe*, Qt::KeyboardModifiers, int32_t AX, int32_t AY) { SourisDeplacee(AX, AY); };
    FListe->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t, int32_t) {
        if (ABouton == Qt::LeftButton)
            SourisRelachee();
    };
    FListe->OnMouseLeave = [this](TSXSkinListe*) { SourisSortie(); };
    // Scrolled away, a row's box hides until its student cell is drawn again.
    FListe->OnTopLeftChanged = [this](TSXSkinListe*) {
        for (TSXSkinCheckBox* c : FCases)
            c->hide();
    };

    FPanelAppelTermine = new QWidget(FPanelAppel);
    FPanelAppelTermine->setObjectName(QStringLiteral("PanelAppelTermine"));
    FPanelAppelTermine->setAutoFillBackground(true);
    FCaseAppelTermine = FairePossede<TSXSkinCheckBox>(FPanelAppelTermine).release(); // owned by the bar
    FCaseAppelTermine->setObjectName(QStringLiteral("cbAppelTermine"));
    FCaseAppelTermine->SetCaption(TxtOuDefaut(u"EcrFeuilleAppelAppelTermine", QStringLiteral("Appel terminé")));
    FCaseAppelTermine->OnClick = [this](TSXCustomCBRB& ACase) { CocherAppelTermine(ACase.Checked()); };
    FLegendeAppel = new QLabel(FPanelAppelTermine);
    FLegendeAppel->setObjectName(QStringLiteral("BtnLegendeAppel"));
    FLegendeAppel->setPixmap(QPixmap::fromImage(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("AppelFait"))));
    FLabelEtudiantsAbsents = new QLabel(FPanelAppelTermine);
    FLabelEtudiantsAbsents->setObjectName(QStringLiteral("LabelEtudiantsAbsents"));

    FPanelAppel->hide();
    // Has to come before InitialiserColonnes, which takes the student column's width from this
    // setting of the model.
    FModele.SetAvecNomsDesClasses(FMonde.AvecNomsDesClasses);
    InitialiserColonnes();
    // The brush starts unjustified, unless the connection only consults.
    if (!FModele.Consultation()) {
        FBtnAbsenceInjust->SetDown(true);
        ChoisirPinceau(false);
    }
}

TFicheAffichageFeuilleAppel::~TFicheAffichageFeuilleAppel()
{
    // The boxes are children of the call panel, which would free them later; releasing them here
    // does it while FCases still exists.
    LibererCases();
    // The list, freed with the screen's children after this destructor, outlives its skin data.
    FListe->SXSkinInformations().ResetSkinData(false);
    // The grid's information may outlive this screen by a reference: it hears nothing more.
    FSuiviSelection->Oublier();
    // The same interface pointer as the one subscribed in the constructor, so that the subscriber
    // can be recognised in the list.
    FCommune->Desabonner({IPtr<IInterface>(static_cast<IAbonneDiagnostic*>(FSuiviSelection.get()))});
}

int32_t TFicheAffichageFeuilleAppel::LargeurColonneEtudiant() const
{
    return LargeurEtudiant + (FModele.AvecNomsDesClasses() ? SupplementClasses : 0);
}

// Rebuilds the columns from nothing: the student column first, then one per place of the day. A
// place column is given only its width, so its position alone tells its place: place 0 is in grid
// column 1, place 5 in column 6. Anything inserted before them would shift the places the mouse
// reaches.
void TFicheAffichageFeuilleAppel::InitialiserColonnes()
{
    FListe->SupprimerColonnes(false);
    FListe->SetFixedRows(1);
    FListe->AjouterColonne(FairePossede<TICOVListeFeuilleAppelEleve>(*this, FCases, LargeurColonneEtudiant()));
    const uint32_t places = FModele.Monde().Base.ParametresTemps()->PlacesParJour();
    for (uint32_t p = 0; p < places; ++p)
        FListe->AjouterColonne(FairePossede<TICOVListeFeuilleAppelPlace>(*this, LargeurPlace));
    // Keeps the student column in view while the places scroll sideways.
    FListe->SetFixedCols(1);
}

// Restores the preferences when the display is entered. Without settings, the values already in
// FMonde are used.
void TFicheAffichageFeuilleAppel::Entrer()
{
    if (FMonde.Reglages) {
        // Without a stored choice the selector is left as it is, rather than being forced to 0.
        if (FMonde.Choisir && FMonde.Reglages->ProprieteExiste(CleChoixSelecteur))
            FMonde.Choisir(FMonde.Reglages->Get(CleChoixSelecteur, int32_t(0)));
        // The current value serves as the default, so that a missing key changes nothing.
        FMonde.AvecNomsDesClasses = FMonde.Reglages->Get(CleAvecClasses, FMonde.AvecNomsDesClasses);
    }
    FPanelBouton->setEnabled(!FModele.Consultation());
    // The setter compares with the model, not with FMonde, so the assignment above does not keep
    // it from refreshing the list.
    SetAffichageAvecNomsDesClasses(FMonde.AvecNomsDesClasses);
}

void TFicheAffichageFeuilleAppel::Sortir()
{
    // Copied to FMonde even without settings, so that the next Entrer starts from the choice last
    // made.
    FMonde.AvecNomsDesClasses = FModele.AvecNomsDesClasses();
    if (FMonde.Reglages)
        FMonde.Reglages->Affecter(CleAvecClasses, TypeValeurProp::DepuisBoolean(FMonde.AvecNomsDesClasses));
}

// Rebuilds the grid for the current date and resource. What is needed of the former state, the
// course and the day, is read before ChoisirDate and SelectionnerCours(0) overwrite it. The course
// is then selected again through the grid if it is still there.
void TFicheAffichageFeuilleAppel::ActualiserCadre(bool)
{
    LibererCases();
    const TDateTime date = FMonde.Date ? FMonde.Date() : TDateTime();
    const uint32_t cours = FModele.CoursSelectionne();
    // Only the day counts: a date of 46000.4 is brought down to 46000 before it is compared with
    // the model's date.
    const bool memeDate = FModele.Date() == TDateTime(std::floor(date.Valeur()));
    FModele.ChoisirDate(date);
    // The call panel waits for a course selected on the new grid.
    FModele.SelectionnerCours(0);
    FPanelAppel->hide();
    std::vector<TypeRessourceEx> ressources;
    const uint32_t ressource = FMonde.Ressource ? FMonde.Ressource() : 0;
    TypeRessource r;
    // No resource, or one the base does not know, leaves the list empty: the grid is then
    // refreshed without a resource.
    if (ressource != 0 && FModele.Monde().Base.XiRessource()->TryGet(ressource, r))
        ressources.push_back(CreerRessourceEx(GenreRessourceEnGenreRessourceEx(r.Genre), ressource));
    // The day, and the domain on the next call, come from the model, so both have to follow
    // ChoisirDate.
    FFrameGrille->SetJour(int32_t(FModele.JourOV()));
    FEnsembleFrameGrille->ActualiserRessourcesEtDomaine(ressources, {}, FModele.Domaine());
    FLabelNomJour->setText(
        TxtOuDefaut(u"EcrFeuilleAppelTitreJour", QStringLiteral("Feuille d'appel du %1"))
            .arg(FormatDateTime(QStringLiteral("dddd dd mmmm yyyy"), FModele.Date(), FormatSettingsFrancais())));
    // The same day keeps its course when the resource still has it.
    const std::vector<uint32_t> jour = CoursDuJour();
    const bool garde = memeDate && cours != 0 && std::find(jour.begin(), jour.end(), cours) != jour.end();
    // Goes through the grid rather than straight to SelectionnerCours, so that the block is marked
    // there as well as the call list opened.
    SelectionnerSurLaGrille(garde ? cours : 0);
    Disposer();
    // Stored at each refresh, so that the next Entrer can put the selector back on the same
    // choice.
    if (FMonde.Reglages && FMonde.Choix)
        FMonde.Reglages->Affecter(CleChoixSelecteur, TypeValeurProp::DepuisInteger(FMonde.Choix()));
}

// Lists the courses from the blocks the grid shows, not from a query, so the result follows the
// displayed resource and day. It is ordered by place, then by number, without duplicates: blocks
// giving (3, 12), (1, 40) and (3, 12) become 40, 12. The grid has to be up to date before the
// call.
std::vector<uint32_t> TFicheAffichageFeuilleAppel::CoursDuJour() const
{
    std::vector<std::pair<uint32_t, uint32_t>> parPlace;
    TSXGrilleCours* vue = FFrameGrille->Grille();
    // A grid not made yet or hidden counts as a day without courses.
    if (vue == nullptr || vue->isHidden())
        return {};
    TXiCours& tous = *FModele.Monde().Base.XiCours();
    for (const auto& c : vue->Controles())
        if (const auto* b = dynamic_cast<const TSXBloc*>(c.get()); b && b->InfoBloc() && b->InfoBloc()->InfoCours) {
            const uint32_t numero = b->InfoBloc()->InfoCours->NumeroRef;
            TypeCours cours;
            if (tous.TryGet(numero, cours))
                parPlace.emplace_back(cours.Place, numero);
        }
    std::sort(parPlace.begin(), parPlace.end());
    // std::unique removes only neighbouring equals, so it depends on the sort just above.
    // Duplicates come from courses drawn as several blocks.
    parPlace.erase(std::unique(parPlace.begin(), parPlace.end()), parPlace.end());
    std::vector<uint32_t> r;
    for (const auto& [place, numero] : parPlace)
        r.push_back(numero);
    return r;
}

// Marks a course on the grid, or clears the selection for 0 and for a course that is not among the
// day's blocks.
void TFicheAffichageFeuilleAppel::SelectionnerSurLaGrille(uint32_t ACours)
{
    TSXGrilleCours* vue = FFrameGrille->Grille();
    auto* actionneur = vue ? dynamic_cast<TActionneurGrilleSelec*>(vue->InfoGrille().Actionneur()) : nullptr;
    // Without a selecting actor nothing can be marked: the call panel stays as the caller left it.
    if (actionneur == nullptr)
        return;
    const std::vector<uint32_t> jour = CoursDuJour();
    (void)actionneur->_Deselectionner();
    // The call list is not opened here: the subscriber hears the mark and calls SelectionnerCours.
    // The other branch marks nothing, so it makes the call itself.
    if (ACours != 0 && std::find(jour.begin(), jour.end(), ACours) != jour.end())
        (void)actionneur->MarquerCours({ACours}, TypeMarqueBloc::cBlocSelectionne);
    else
        SelectionnerCours(0);
    vue->update();
}

void TFicheAffichageFeuilleAppel::SelectionnerCours(uint32_t ACours)
{
    // AfficherFeuilleAppel makes boxes only when there are none: without this, the new course
    // would keep those of the former one's students.
    LibererCases();
    FModele.SelectionnerCours(ACours);
    // The model's answer is tested rather than ACours, which covers both 0 and a course the model
    // did not take.
    if (FModele.CoursSelectionne() == 0) {
        FPanelAppel->hide();
        return;
    }
    // The list is filled and laid out before the panel is shown, so that the former course's rows
    // do not appear.
    AfficherFeuilleAppel();
    FPanelAppel->show();
}

// Destroys the boxes at once. Deleting a child widget also takes it off its parent, so the panel
// does not free it a second time. It must not run inside a box's own click handler, whose object
// would vanish under it.
void TFicheAffichageFeuilleAppel::LibererCases()
{
    for (TSXSkinCheckBox* c : FCases)
        Possede<TSXSkinCheckBox>{c}.reset();
    // Emptied so that no dangling pointer stays and the next display makes new boxes.
    FCases.clear();
}

// Brings the widgets in line with the model, after a selection and after each change to the same
// course. In the second case the boxes are kept, because the call may come from the click handler
// of one of them.
void TFicheAffichageFeuilleAppel::AfficherFeuilleAppel()
{
    FModele.AfficherFeuilleAppel();
    const TAffichageFeuilleAppel& table = FModele.Table();
    FListe->InitialiserNombreLignes(table.Count(), 2);
    if (FCases.empty()) {
        // Ranks start at 1 and FCases at 0: the box of rank r is FCases[r - 1]. The other methods
        // rely on that order.
        for (int32_t r = 1; r <= table.Count(); ++r) {
            auto* c = FairePossede<TSXSkinCheckBox>(FPanelAppel).release(); // owned by the panel
            c->setObjectName(QStringLiteral("CaseSaisie%1").arg(r));
            c->setProperty("NumeroEleve", table.NumeroDuRang(r));
            c->resize(TailleCaseLigne + 4, TailleCaseLigne + 4);
            // Hidden until the drawing of its student cell gives it a place.
            c->hide();
            c->OnClick = [this](TSXCustomCBRB& ACase) { CaseSaisieClick(static_cast<TSXSkinCheckBox&>(ACase)); };
            FCases.push_back(c);
        }
    }
    MettreAJourCases();
    // Sets the state without firing OnClick, which would send the value back to the model as if
    // the user had clicked.
    FCaseAppelTermine->InitialiserChecked(FModele.AppelFait());
    FLegendeAppel->setVisible(FCaseAppelTermine->Checked());
    FLabelEtudiantsAbsents->setText(FModele.TexteEtudiantsAbsents());
    // Comes after the row count and the texts, since the layout is computed from the list's total
    // size and the labels' widths.
    Disposer();
    FListe->Liste()->viewport()->update();
}

void TFicheAffichageFeuilleAppel::MettreAJourCases()
{
    // SetChecked fires the boxes' OnClick: while the flag is up, CaseSaisieClick ignores it. The
    // guard lowers the flag even if an exception leaves the loop.
    FUpdatingChecked = true;
    const auto fin = qScopeGuard([this] { FUpdatingChecked = false; });
    for (size_t i = 0; i < FCases.size(); ++i)
        FCases[i]->SetChecked(FModele.CaseCochee(int32_t(i)));
}

void TFicheAffichageFeuilleAppel::CaseSaisieClick(TSXSkinCheckBox& ACase)
{
    if (FUpdatingChecked)
        return;
    const auto it = std::find(FCases.begin(), FCases.end(), &ACase);
    if (it == FCases.end())
        return;
    // The row counted from 0, as the model's CliquerCase takes it: the third box gives 2.
    const int32_t ligne = int32_t(it - FCases.begin());
    // The box has already changed when its handler runs, so Checked() is the state the user asks
    // for.
    if (!FModele.CliquerCase(ligne, ACase.Checked())) {
        // Refused (locked week, consultation): the box goes back without firing again.
        ACase.InitialiserChecked(!ACase.Checked());
        return;
    }
    // Everything is read again, not only this box: the absent students' text and the places drawn
    // in the row depend on the call too.
    AfficherFeuilleAppel();
}

void TFicheAffichageFeuilleAppel::CocherAppelTermine(bool ACoche)
{
    // The box takes the state the model answers, which may differ from the one clicked.
    // InitialiserChecked keeps this from calling the method again.
    FCaseAppelTermine->InitialiserChecked(FModele.CocherAppelTermine(ACoche));
    FLegendeAppel->setVisible(FCaseAppelTermine->Checked());
    // The block's tick follows the call.
    if (TSXGrilleCours* vue = FFrameGrille->Grille())
        vue->update();
}

// Changes the kind of absence the next strokes enter. The constructor calls it before any box
// exists; the refresh of the boxes then has nothing to do.
void TFicheAffichageFeuilleAppel::ChoisirPinceau(bool AJustifie)
{
    FModele.ChoisirPinceau(AJustifie);
    (AJustifie ? FBtnAbsenceJust : FBtnAbsenceInjust)->SetDown(true);
    MettreAJourCases();
    // The cursor belongs to the list's viewport, the widget under the mouse, so setting it on the
    // list alone could be overridden there.
    FListe->Liste()->viewport()->setCursor(CurseurPartage(FModele.Curseur()));
}

void TFicheAffichageFeuilleAppel::SetAffichageAvecNomsDesClasses(bool AValeur)
{
    if (AValeur == FModele.AvecNomsDesClasses())
        return;
    // Changed before the width is asked for: LargeurColonneEtudiant reads the model, so the column
    // goes from 180 to 230 pixels or back.
    FModele.SetAvecNomsDesClasses(AValeur);
    FMonde.AvecNomsDesClasses = AValeur;
    FListe->ModifierLargeurColonne(1, LargeurColonneEtudiant());
    // The rows are read again only when a course is shown; otherwise there is no table to refresh.
    if (FModele.CoursSelectionne())
        AfficherFeuilleAppel();
    Disposer();
}

// Opens the settings dialog, through the world when it supplies a way to show it. The inner block
// destroys the dialog before the list is rebuilt, hence the copy of its answer into avecPromos.
void TFicheAffichageFeuilleAppel::ConfigurationClick()
{
    bool avecPromos = FModele.AvecNomsDesClasses();
    {
        TFicheParamFeuilleAppel dialogue(avecPromos, this);
        if (FMonde.MontrerParametres)
            FMonde.MontrerParametres(dialogue);
        else
            dialogue.Afficher();
        avecPromos = dialogue.AvecPromos();
    }
    if (avecPromos != FModele.AvecNomsDesClasses())
        SetAffichageAvecNomsDesClasses(avecPromos);
}

// Starts a stroke at the cell under the mouse. Whether that cell may be changed is left to the
// model, which receives the position even if it is still -1, -1.
void TFicheAffichageFeuilleAppel::SourisEnfoncee(int32_t AX, int32_t AY)
{
    int32_t col = -1, ligne = -1;
    FListe->Liste()->MouseToCell(AX, AY, col, ligne);
    FModele.Appuyer({col, ligne});
    FListe->Liste()->viewport()->update();
}

void TFicheAffichageFeuilleAppel::SourisDeplacee(int32_t AX, int32_t AY)
{
    FListe->Liste()->viewport()->setCursor(CurseurPartage(FModele.Curseur()));
    // A start column of -1 means that no stroke is under way; only the cursor is then updated.
    if (FModele.DebutGlissement().Colonne == -1)
        return;
    int32_t col = -1, ligne = -1;
    FListe->Liste()->MouseToCell(AX, AY, col, ligne);
    // Only the column is passed on: a stroke stays on the row where it began, even when the mouse
    // strays onto another.
    FModele.Deplacer(col);
    FListe->Liste()->viewport()->update();
}

void TFicheAffichageFeuilleAppel::SourisRelachee()
{
    // Read before Relacher, which ends the stroke. Column 0 holds the students, so a press there
    // is released without reading the list again.
    const bool glissement = FModele.DebutGlissement().Colonne > 0;
    FModele.Relacher();
    if (glissement)
        AfficherFeuilleAppel();
}

void TFicheAffichageFeuilleAppel::SourisSortie()
{
    // Leaving the list ends the stroke just as releasing the button does, so that no stroke stays
    // open if the release happens elsewhere.
    SourisRelachee();
}

void TFicheAffichageFeuilleAppel::PlacerNomJour()
{
    TSXSkinPanelTitre* titre = FFrameGrille->TitrePlanning();
    FLabelNomJour->adjustSize();
    // Depends on the title's current text, so this has to run again whenever that text changes.
    const int32_t gauche = titre->PositionApresTexte() + EcartNomJour;
    // Centres the label: 14 pixels in a title of 24 gives (24 - 14) / 2 = 5. A label taller than
    // the title starts at 0 rather than above it.
    FLabelNomJour->move(gauche, std::max(0, (titre->height() - FLabelNomJour->height()) / 2));
    FLabelNomJour->raise();
}

// Places every part by hand from the current size and contents. The order counts: the panel's size
// bounds the list, the list's bottom edge places the bar, and each control of the bar starts from
// the width of the one before.
void TFicheAffichageFeuilleAppel::Disposer()
{
    // The grid takes the whole screen; the call panel lies over the right of its day's column.
    FEnsembleFrameGrille->setGeometry(rect());
    PlacerNomJour();
    FPanelAppel->setGeometry(GaucheFeuilleAppel, HautFeuilleAppel, std::max(0, width() - GaucheFeuilleAppel - MargeFeuilleAppel),
                             std::max(0, height() - HautFeuilleAppel - MargeFeuilleAppel));
    const int32_t largeurPanel = FPanelAppel->width();
    FPanelBouton->setGeometry(0, 0, largeurPanel, HauteurPanelBouton);
    FBtnAbsenceInjust->setGeometry(0, 4, 20, 20);
    FLabelAbsenceInjust->adjustSize();
    FLabelAbsenceInjust->move(24, 6);
    FBtnAbsenceJust->setGeometry(166, 4, 20, 20);
    FLabelAbsenceJust->adjustSize();
    FLabelAbsenceJust->move(190, 6);
    // The list is as wide as its columns need, within the panel.
    const int32_t largeur = std::min(FListe->LargeurTotale(), largeurPanel);
    // The list takes its own height as long as the bar still fits below it. In a panel 400 high
    // the limit is 400 - 28 - 25 = 347, so a list of 220 stays at 220 and one of 600 is cut to
    // 347.
    const int32_t hauteurListe =
        std::max(0, std::min(FListe->HauteurTotale(), FPanelAppel->height() - HauteurPanelBouton - HauteurPanelAppelTermine));
    // At least two rows, 40 pixels, even when the panel has less room to offer.
    FListe->setGeometry(0, HauteurPanelBouton, largeur, std::max(hauteurListe, HauteurLigneFeuilleAppel * 2));
    // Resized, the list hides the boxes of the rows after its last fully visible row, which would
    // otherwise stay where they were drawn, below the list; the others keep their places.
    const int32_t derniereVisible = FListe->Liste()->TopRow() + FListe->Liste()->VisibleRowCount() - 1;
    // Box i belongs to row i + 1, row 0 being the title. With 3 as the top row and 10 visible
    // rows, the last is 3 + 10 - 1 = 12, so boxes are hidden from index 12 on.
    for (size_t i = 0; i < FCases.size(); ++i)
        if (int32_t(i) + 1 > derniereVisible)
            FCases[i]->hide();
    FPanelAppelTermine->setGeometry(0, FListe->y() + FListe->height(), largeur, HauteurPanelAppelTermine);
    FCaseAppelTermine->adjustSize();
    FCaseAppelTermine->move(16, (HauteurPanelAppelTermine - FCaseAppelTermine->height()) / 2);
    // The text's length varies with the absent students, so the label is measured before the
    // legend is placed after it.
    FLabelEtudiantsAbsents->adjustSize();
    FLabelEtudiantsAbsents->move(FCaseAppelTermine->x() + FCaseAppelTermine->width() + 25, 5);
    FLegendeAppel->adjustSize();
    FLegendeAppel->move(FLabelEtudiantsAbsents->x() + FLabelEtudiantsAbsents->width() + 2, 3);
}

} // namespace orv
