#include "screens/messagerie/modeles/FicheListeCourriers.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/composition/CompositionListe.h"
#include "platform/rtl/Format.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/modeles/ColonnesListeCourrier.h"
#include "screens/messagerie/modeles/AffichageListeLettreType.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "screens/messagerie/modeles/FiltreGenresMessage.h"
#include "screens/messagerie/modeles/ImportLettreType.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "screens/messagerie/modeles/NomCopieLettreType.h"
#include "users/parametres/InfosListes.h"
#include "screens/messagerie/modeles/RenommageLettreType.h"

#include <QAction>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneCourrier;
using G = TypeGenreIndividuMessage;

constexpr int32_t HauteurLigneListeCourriers = 19;
constexpr int32_t HauteurTitreListeCourriers = 24;
constexpr int32_t HauteurComboListeCourriers = 22;
constexpr int32_t EcartListeCourriers = 12;
constexpr int32_t HauteurBoutonCourriers = 26;
constexpr int32_t EcartBoutonsCourriers = 6;
constexpr int32_t LargeurColonneCourrierInitiale = 50;

TEMPLATE_ENSEMBLE<uint32_t> Ensemble(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

// "label (category)" of a template.
QString LibelleEtCategorie(const TypeLettreType& ALettre)
{
    return QStringLiteral("%1 (%2)").arg(ALettre.Libelle, TexteAffichage(EntierStockeEnEnum<TypeCategorieMessage>(ALettre._Categorie)));
}

} // namespace

TFicheListeCourriers::TFicheListeCourriers(QWidget* AProprietaire, IMondeModelesMessages& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    DefinirGenreListeCourant(TypeGenreListe::GL_Courrier);
    FMonde.DefinirListeCourriers(this);

    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreCourriers"));
    FTitre = new QLabel(Txt_(u"SupConstLettresTypes"), FPanelTitre);
    FTitre->setObjectName(QStringLiteral("TitreCourriers"));

    FCBLettreType = FairePossede<TSXbsSkinComboBox>(this).release(); // owned by the screen
    FCBLettreType->setObjectName(QStringLiteral("CBLettreType"));
    FCBLettreType->SetDropDownCount(16);
    FCBLettreType->OnChange = [this] { CBLettreTypeChange(); };

    FListeCourriers = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeCourriers->setObjectName(QStringLiteral("ListeCourriers"));
    TOzMStringList* grille = FListeCourriers->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouvelle1");
    grille->LibelleCreationLong = Txt_(u"EcrListeCourrierCliquez");
    FListeCourriers->SetDefaultRowHeight(HauteurLigneListeCourriers);
    FListeCourriers->SetNombreTris(1);

    FPanelBoutons = new QWidget(this);
    FPanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
    FBtnDupliquer = FairePossede<TSXbsSkinButton>(FPanelBoutons).release(); // owned by its panel
    FBtnDupliquer->setObjectName(QStringLiteral("BtnDupliquer"));
    FBtnDupliquer->SetCaption(Txt_(u"EcrListeCourrierDupliquerLaSelection"));
    FBtnDupliquer->OnClick = [this] { (void)BtnDupliquerClick(); };
    FBtnRecuperer = FairePossede<TSXbsSkinButton>(FPanelBoutons).release(); // owned by its panel
    FBtnRecuperer->setObjectName(QStringLiteral("BtnRecuperer"));
    FBtnRecuperer->SetCaption(Txt_(u"EcrListeCourrierRecupererLettreType"));
    FBtnRecuperer->OnClick = [this] { (void)BtnRecupererClick(); };

    FListeCourriers->SurSelection = [this](TSXSkinListe*) { ListeCourriersSurSelection(); };
    FListeCourriers->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeCourriersSurRequeteSelection(C.Y);
    };
    FListeCourriers->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        TypeAffichageListeLettreType L;
        return FMonde.DroitModeles() && !FMonde.Consultation() && FTableAffichage
               && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L) && !L.EstTitre;
    };
    FListeCourriers->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        TypeAffichageListeLettreType L;
        return FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L)
               && !L.EstTitre && FMonde.LettreTypeModifiable(L.Numero);
    };
    FListeCourriers->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) {
        return FMonde.DroitModeles() && !FMonde.Consultation();
    };
    FListeCourriers->SurTerminerCreation = [this](TOzMStringList*) {
        MettreAJourSelection(false);
        return true;
    };
    FListeCourriers->SurTerminerEdition = [this](TOzMStringList*) {
        if (FTableAffichage)
            FTableAffichage->SetModeEdition(false);
        MettreAJourSelection(false);
    };
    FListeCourriers->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FListeCourriers->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        ListeCourriersSurRelachement();
    };
}

TFicheListeCourriers::~TFicheListeCourriers()
{
    FMonde.DefinirListeCourriers(nullptr);
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeCourriers, nullptr));
    liste.reset();
}

void TFicheListeCourriers::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeCourriers>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs (a box processes pending events, in which the
// display may drop its last reference to it).
IPtr<IAffichageListeOV> TFicheListeCourriers::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

int32_t TFicheListeCourriers::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeCourriers->Liste()->FixedRows() + 1;
}

// ---- building

TypeGenresIndividuMessage TFicheListeCourriers::GenresDeLigne(int32_t ALigne) const
{
    return GenresDuFiltre(ALigne);
}

void TFicheListeCourriers::RemplirCombo()
{
    const bool avant = std::exchange(FSurRafraichissement, true);
    RemplirFiltreGenres(*FCBLettreType, Txt_(u"EcrListeCourrierToutesLesLettresTypes"), FMonde.GestionParEleves(),
                        FMonde.FiltreLettresTypes());
    FSurRafraichissement = avant;
}

void TFicheListeCourriers::InitialiserListe()
{
    FSurRafraichissement = true;
    if (FCBLettreType->count() == 0)
        RemplirCombo();
    if (!FTableAffichage)
        FTableAffichage = FairePossede<TAffichageListeLettreType>(
            FMonde, GenresDeLigne(FCBLettreType->currentIndex()),
            TEnsembleColonnesLignes{uint32_t(Col::ColCourrierLibelle), uint32_t(Col::ColCourrierCategorie)});
    FTableAffichage->Initialiser();
    FTableAffichage->SetSelectionSelonLettresTypes(FMonde.LettresTypesSelectionnees());
    InitialiserColonnes();
    FListeCourriers->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
    MettreAJourSelection(false);
    EvaluerBoutons();
}

void TFicheListeCourriers::InitialiserColonnes()
{
    const bool droit = FMonde.DroitModeles() && !FMonde.Consultation();
    TOzMStringList* grille = FListeCourriers->Liste();
    TOzMOptions options = grille->OzMOptions() & ~(AvecModification | AvecSuppression | AvecCreation);
    if (droit)
        options |= AvecModification | AvecSuppression | AvecCreation;
    grille->SetOzMOptions(options);
    // The creation row below the titles, for who may create.
    FListeCourriers->SetFixedRows(droit ? 2 : 1);
    if (droit)
        FListeCourriers->SurSuppression = [this](TSXSkinListe*) { SupprimerLettresTypes(); };
    else
        FListeCourriers->SurSuppression = nullptr;
    FListeCourriers->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
        TypeAffichageListeLettreType L;
        if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
            || L.EstTitre)
            return {};
        return QStringLiteral("%1 - %2").arg(L.LettreType.Libelle, L.Categorie);
    };

    IPtr<IRestaurationVisibilite> masque = FListeCourriers->SupprimerColonnes(true);
    for (const auto& [genre, editable] : {std::pair{Col::ColCourrierLibelle, droit}, std::pair{Col::ColCourrierCategorie, false}}) {
        TypeInfosColonne infos;
        infos.Liste = TypeEnumereListe::ListeAffichageCourrier;
        infos.NomColonne = QString::fromLatin1(NomColonneCourrier(genre));
        (void)TitresColonneParNom(infos.NomColonne, infos);
        auto colonne = FairePossede<TInfoColonneOVListeLettresTypes>(
            *FTableAffichage, *FListeCourriers, FMonde, genre, infos, LargeurColonneCourrierInitiale, editable,
            [this](const std::vector<uint32_t>& ANumeros) { MontrerLettresTypes(ANumeros); });
        colonne->GenresAffiches = [this] { return FTableAffichage ? FTableAffichage->GenresAffiches() : TypeGenresIndividuMessage{}; };
        FListeCourriers->AjouterColonne(std::move(colonne));
    }
    masque.reset();
    MettreAJourColonnes();
}

void TFicheListeCourriers::MettreAJourColonnes()
{
    MettreAJourColonnesListeCourrier(*FListeCourriers, FMonde.CatalogueListes(), FMonde.ClasseResolution());
}

void TFicheListeCourriers::Reconstruire()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurRafraichissement = true;
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    FListeCourriers->DeselectionnerLignes();
    FTableAffichage = FairePossede<TAffichageListeLettreType>(
        FMonde, GenresDeLigne(FCBLettreType->currentIndex()),
        TEnsembleColonnesLignes{uint32_t(Col::ColCourrierLibelle), uint32_t(Col::ColCourrierCategorie)});
    FTableAffichage->Initialiser();
    FTableAffichage->SetSelectionSelonLettresTypes(selection);
    InitialiserColonnes();
    FListeCourriers->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
    MettreAJourSelection(true);
}

void TFicheListeCourriers::MettreAJourLignes()
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(FMonde.LettresTypesSelectionnees());
    FListeCourriers->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
}

void TFicheListeCourriers::MontrerLettresTypes(const std::vector<uint32_t>& ANumeros)
{
    FTableAffichage->MettreAJourLignes(ANumeros);
    std::vector<uint32_t> existants;
    for (uint32_t n : ANumeros)
        if (FMonde.LettreTypeExiste(n))
            existants.push_back(n);
    FTableAffichage->SetSelectionSelonLettresTypes(existants);
    FListeCourriers->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
}

void TFicheListeCourriers::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    // While the letter list is the current list, the composition's size class gives its font,
    // row height and the catalogue's widths.
    if (AInfo && GenreListeCourante() == TypeGenreListe::GL_Courrier)
        AppliquerCompositionListe(
            *FListeCourriers,
            [this](const QString& ANom, uint8_t AGenreTaille) { return FMonde.LargeurCatalogueColonne(ANom, AGenreTaille); },
            *AInfo, ARect);
    setGeometry(ARect);
    Disposer();
}

void TFicheListeCourriers::Disposer()
{
    const int32_t l = width();
    const int32_t h = height();
    FPanelTitre->setGeometry(0, 0, l, HauteurTitreListeCourriers);
    FTitre->setGeometry(0, 0, l, HauteurTitreListeCourriers);
    FCBLettreType->setGeometry(0, HauteurTitreListeCourriers, l, HauteurComboListeCourriers);
    // Two buttons high with a selection to duplicate, one (the import) without: the list takes
    // the room of the other.
    const bool deux = FTableAffichage && !FTableAffichage->GetLettresTypesSelectionnees().empty();
    const int32_t hauteurBouton = HauteurBoutonCourriers + EcartBoutonsCourriers;
    const int32_t boutons = (deux ? 2 : 1) * hauteurBouton;
    FPanelBoutons->setGeometry(0, std::max(0, h - boutons), l, boutons);
    const int32_t largeurBouton = std::max(0, l - 2 * EcartBoutonsCourriers);
    FBtnDupliquer->setVisible(deux);
    FBtnDupliquer->setGeometry(EcartBoutonsCourriers, 0, largeurBouton, HauteurBoutonCourriers);
    FBtnRecuperer->setGeometry(EcartBoutonsCourriers, deux ? hauteurBouton : 0, largeurBouton, HauteurBoutonCourriers);
    const int32_t haut = HauteurTitreListeCourriers + HauteurComboListeCourriers + EcartListeCourriers;
    FListeCourriers->setGeometry(0, haut, l, std::max(0, h - haut - boutons - EcartBoutonsCourriers));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeCourriers::GetSelection()
{
    if (!FTableAffichage)
        return {};
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetLettresTypesSelectionnees());
    return Ensemble(FTableAffichage->GetLettresTypesSelectionnees());
}

void TFicheListeCourriers::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> numeros = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(numeros);
    FTableAffichage->SetSelectionSelonLettresTypes(numeros);
    FListeCourriers->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
}

std::vector<uint32_t> TFicheListeCourriers::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection()) {
        TypeAffichageListeLettreType L;
        if (FTableAffichage->GetElementDeRang(rang, false, L) && !L.EstTitre)
            r.push_back(L.Numero);
    }
    return r;
}

void TFicheListeCourriers::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    for (uint32_t r = 1; r <= FTableAffichage->NombreArticlesVisibles(); ++r)
        FListeCourriers->AjouterSelection(r);
    ListeCourriersSurSelection();
}

void TFicheListeCourriers::CreerDefautPopupListe()
{
    TSXSkinPopupMenu* menu = FListeCourriers->PopupContextuel();
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] { RemplirMenuContextuel(); });
}

void TFicheListeCourriers::RemplirMenuContextuel()
{
    TSXSkinPopupMenu* menu = FListeCourriers->PopupContextuel();
    menu->clear();
    if (FListeCourriers->Liste()->EnEdition || !FTableAffichage)
        return;
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    QAction* dupliquer = menu->addAction(Txt_(u"EcrListeCourrierMenuDupliquer"));
    dupliquer->setEnabled(FBtnDupliquer->isEnabled());
    QObject::connect(dupliquer, &QAction::triggered, this, [this] { (void)BtnDupliquerClick(); });
    QAction* supprimer = menu->addAction(Txt_(u"EcrListeCourrierMenuSupprimer"));
    supprimer->setEnabled(FMonde.DroitModeles() && !FMonde.Consultation()
                          && (selection.size() > 1 || (selection.size() == 1 && FMonde.LettreTypeModifiable(selection.front()))));
    QObject::connect(supprimer, &QAction::triggered, this, [this] { SupprimerLettresTypes(); });
}

// ---- selection

void TFicheListeCourriers::MettreAJourSelection(bool APublier)
{
    if (!FTableAffichage)
        return;
    FListeCourriers->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeCourriers->AjouterSelection(rang);
    FListeCourriers->Liste()->update();
    if (APublier)
        Publier();
    else
        EvaluerBoutons();
}

void TFicheListeCourriers::Publier()
{
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    FNoCourrierSaisi = selection.size() == 1 ? selection.front() : 0;
    FMonde.PublierLettresTypesSelectionnees(selection);
    EvaluerBoutons();
    AfficherInfos();
    FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeCourriers::ListeCourriersSurSelection()
{
    if (FSurRafraichissement || !FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    std::vector<uint32_t> titres;
    for (int32_t i = 1; i <= FListeCourriers->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeCourriers->LigneSelectionnee(i);
        TypeAffichageListeLettreType L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.EstTitre)
            titres.push_back(ligne);
        else
            lignes.push_back(ligne);
    }
    for (uint32_t l : titres)
        FListeCourriers->EnleverSelection(l);
    FTableAffichage->SetSelection(lignes);
    Publier();
}

bool TFicheListeCourriers::ListeCourriersSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeLettreType L;
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    if (L.EstTitre)
        return false;
    if (!FMonde.LettreTypeExiste(L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

void TFicheListeCourriers::ListeCourriersSurRelachement()
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    if (selection.size() != 1 || FMonde.LettreTypeExiste(selection.front()))
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
    FMonde.RafraichirAffichageCourant(true);
}

void TFicheListeCourriers::CBLettreTypeChange()
{
    if (FSurRafraichissement)
        return;
    FMonde.DefinirFiltreLettresTypes(FCBLettreType->currentIndex());
    Reconstruire();
}

void TFicheListeCourriers::EvaluerBoutons()
{
    const bool droit = FMonde.DroitModeles() && !FMonde.Consultation();
    FBtnDupliquer->setEnabled(droit && FTableAffichage && !FTableAffichage->GetLettresTypesSelectionnees().empty());
    FBtnRecuperer->setEnabled(droit);
    Disposer();
}

void TFicheListeCourriers::AfficherInfos()
{
    if (!FTableAffichage)
        return;
    const QString nombre = QString::number(FTableAffichage->NombreDeLettresTypesAffichees());
    FListeCourriers->LibelleExtraction().SetCaption(nombre + QStringLiteral(" / ") + nombre);
    FListeCourriers->LibelleSelection().SetCaption(QString::number(FTableAffichage->GetLettresTypesSelectionnees().size()));
}

// ---- commands

void TFicheListeCourriers::SupprimerLettresTypes()
{
    if (!FTableAffichage || !FMonde.DroitModeles() || FMonde.Consultation())
        return;
    const std::vector<uint32_t> selection = FTableAffichage->GetLettresTypesSelectionnees();
    if (selection.size() != 1)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const uint32_t numero = selection.front();
    const TypeLettreType lettre = FMonde.LettreType(numero);
    if (FMonde.AbsenceRefereLettreType(numero)) {
        FMonde.Message(Format(Txt_(u"EcrListeCourrierLettreTypeUtiliseeAbsences"), {LibelleEtCategorie(lettre)}),
                       Txt_(u"EcrListeCourrierSuppressionImpossible"));
    } else if (FMonde.LettreTypeModifiable(numero)
               && FMonde.Confirmer(Format(Txt_(u"EcrListeCourrierSupprimerLettreType"), {LibelleEtCategorie(lettre)}))) {
        if (FMonde.SupprimerLettreType(numero)) {
            FListeCourriers->DeselectionnerLignes();
        } else {
            FMonde.Bip();
            FMonde.Message(Txt_(u"SupConstLettreTypeErreurSuppression"), QString());
        }
    }
    MontrerLettresTypes(selection);
}

uint32_t TFicheListeCourriers::BtnDupliquerClick()
{
    if (!FTableAffichage || !FMonde.DroitModeles() || FMonde.Consultation() || FNoCourrierSaisi == 0)
        return 0;
    const uint32_t source = FNoCourrierSaisi;
    const TypeLettreType lettre = FMonde.LettreType(source);
    if (lettre.Libelle.isEmpty())
        return 0;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    // What the user typed in the letter reaches the source's file first, so that the copy
    // carries it; a refused store (told by the display) keeps the letter on show and copies
    // nothing.
    if (TFicheAffichageCourrier* affichage = FMonde.AffichageCourrier(); affichage && !affichage->CacherPage())
        return 0;
    // The names of the templates of the same kind and category, the copies counted among them.
    // The source is named by its label: a template whose file bears another name (one imported
    // or delivered under a short name) is still the source of its copies.
    std::vector<QString> noms;
    for (uint32_t n : FMonde.NumerosLettresTypes({EntierStockeEnEnum<G>(lettre._GenreDestinataire)},
                                                 {EntierStockeEnEnum<TypeCategorieMessage>(lettre._Categorie)}))
        noms.push_back(n != source && FMonde.LettreTypeModifiable(n) ? FMonde.NomFichierLettreType(n)
                                                                     : FMonde.LettreType(n).Libelle + QStringLiteral(".COU"));
    const TypeNomCopieLettreType copie = NomCopieLettreType(lettre.Libelle, noms);
    if (!copie.SourceTrouvee)
        return 0;
    const QByteArray contenu = FMonde.ContenuFichierLettreType(source);
    TypeLettreType nouvelle = lettre;
    nouvelle.Libelle = copie.NomFichier.chopped(4).trimmed();
    // A file name taken or a source without content is refused before the service is asked.
    TStatutOu<uint32_t> cree = TStatutOu<uint32_t>::Echec(QString());
    if (!FMonde.NomFichierPris(copie.NomFichier) && !contenu.isEmpty())
        cree = FMonde.CreerLettreType(nouvelle, copie.NomFichier, contenu);
    if (!cree) {
        FMonde.Bip();
        FMonde.Message(FMonde.NomFichierPris(copie.NomFichier) ? Txt_(u"SupConstLettreTypeDejaPresente")
                                                               : Txt_(u"SupConstLettreTypeErreurCreation"),
                       QString());
        return 0;
    }
    const uint32_t numero = cree.Valeur();
    MontrerLettresTypes({numero});
    return numero;
}

uint32_t TFicheListeCourriers::BtnRecupererClick()
{
    if (!FMonde.DroitModeles() || FMonde.Consultation())
        return 0;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const QStringList fichiers = FMonde.ChoisirFichiersLettres();
    uint32_t importes = 0;
    if (!fichiers.isEmpty()) {
        importes = ImporterFichiersLettresTypes(FMonde, fichiers);
        FMonde.Message(importes == 0   ? Txt_(u"EcrListeCourrierAucunCourrierRecupere")
                       : importes == 1 ? Format(Txt_(u"EcrListeCourrier1CourrierRecupere"), {int32_t(importes)})
                                       : Format(Txt_(u"EcrListeCourrierNCourriersRecuperes"), {int32_t(importes)}),
                       QString());
    }
    FNoCourrierSaisi = 0;
    Reconstruire();
    return importes;
}

} // namespace orv
