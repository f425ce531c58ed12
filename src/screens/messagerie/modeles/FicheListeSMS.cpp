#include "screens/messagerie/modeles/FicheListeSMS.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/composition/CompositionListe.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"
#include "screens/messagerie/modeles/ColonnesListeCourrier.h"
#include "screens/messagerie/modeles/FiltreGenresMessage.h"
#include "screens/messagerie/modeles/InfoColonneOVListeSMS.h"
#include "screens/messagerie/modeles/MondeModelesMessages.h"
#include "screens/messagerie/modeles/TableAffSMSTypeOV.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneCourrier;
using G = TypeGenreIndividuMessage;

constexpr int32_t HauteurLigneListeSMS = 19;
constexpr int32_t HauteurTitreListeSMS = 24;
constexpr int32_t HauteurComboListeSMS = 22;
constexpr int32_t EcartListeSMS = 12;
constexpr int32_t LargeurColonneSMSInitiale = 50;

bool EstModeleDeLaListeSMS(const TypeAffSMSType& L) { return !L.LigneCumul && !L.LigneCumulModele; }

} // namespace

TFicheListeSMS::TFicheListeSMS(QWidget* AProprietaire, IMondeModelesMessages& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    DefinirGenreListeCourant(TypeGenreListe::GL_SMS);

    FPanelTitreSMS = new QWidget(this);
    FPanelTitreSMS->setObjectName(QStringLiteral("PanelTitreSMS"));
    FTitre = new QLabel(Txt_(u"SupConstSMSTypes"), FPanelTitreSMS);
    FTitre->setObjectName(QStringLiteral("TitreSMS"));

    FCBSmsType = FairePossede<TSXbsSkinComboBox>(this).release(); // owned by the screen
    FCBSmsType->setObjectName(QStringLiteral("CBSmsType"));
    FCBSmsType->SetDropDownCount(16);
    FCBSmsType->OnChange = [this] { CBSmsTypeChange(); };

    FListeSMS = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeSMS->setObjectName(QStringLiteral("ListeSMS"));
    TOzMStringList* grille = FListeSMS->Liste();
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeSMSCliquez");
    FListeSMS->SetDefaultRowHeight(HauteurLigneListeSMS);
    FListeSMS->SetNombreTris(1);

    FTableSMSTypeOV = FairePossede<TTableAffSMSTypeOV>(FMonde, FMonde);

    FListeSMS->SurSelection = [this](TSXSkinListe*) { ListeSMSSurSelection(); };
    FListeSMS->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) { return ListeSMSSurRequeteSelection(C.Y); };
    const auto surModele = [this](int32_t ARow) {
        TypeAffSMSType L;
        const int32_t rang = RangDeLigne(ARow);
        return rang > 0 && uint32_t(rang) <= FTableSMSTypeOV->NombreExtraits()
               && FTableSMSTypeOV->TryGetSMSTypeDeLigne(uint32_t(rang), L) && EstModeleDeLaListeSMS(L);
    };
    FListeSMS->SurRequeteModification = [this, surModele](TSXSkinListe*, const TListCoord& C) { return Droit() && surModele(C.Y); };
    FListeSMS->SurRequeteSuppression = [this, surModele](TSXSkinListe*, const TListCoord& C) { return Droit() && surModele(C.Y); };
    FListeSMS->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return Droit(); };
    FListeSMS->SurTerminerEdition = [this](TOzMStringList*) { MontrerSelection(); };
    FListeSMS->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FMonde.DefinirListeSMS(this);
}

TFicheListeSMS::~TFicheListeSMS()
{
    FMonde.DefinirListeSMS(nullptr);
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeSMS, nullptr));
    liste.reset();
}

void TFicheListeSMS::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeSMS>(ARegistre, NomClasse, AMonde);
}

IPtr<IAffichageListeOV> TFicheListeSMS::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

bool TFicheListeSMS::Droit()
{
    return FMonde.DroitModeles() && !FMonde.Consultation();
}

int32_t TFicheListeSMS::FixedRowsListe() const
{
    return FListeSMS->Liste()->FixedRows();
}

// ---- building

TypeGenresIndividuMessage TFicheListeSMS::GenresDeLigne(int32_t ALigne) const
{
    if (ALigne >= 1 && ALigne <= 3)
        return GenresDuFiltre(ALigne);
    // Every kind the combo offers.
    if (FCBSmsType->count() > 2)
        return {G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent};
    return {G::GIM_Enseignant};
}

void TFicheListeSMS::RemplirCombo()
{
    const bool avant = std::exchange(FSurRafraichissement, true);
    RemplirFiltreGenres(*FCBSmsType, Txt_(u"EcrListeSMSTousLesSMSTypes"), FMonde.GestionParEleves(), FMonde.FiltreSMSTypes());
    FSurRafraichissement = avant;
}

void TFicheListeSMS::InitialiserListe()
{
    if (FCBSmsType->count() == 0)
        RemplirCombo();
    InitialiserColonnes();
    Reconstruire();
}

void TFicheListeSMS::InitialiserColonnes()
{
    const bool droit = Droit();
    TOzMStringList* grille = FListeSMS->Liste();
    TOzMOptions options = grille->OzMOptions() & ~(AvecModification | AvecSuppression | AvecCreation | AvecMultiSelec);
    if (droit)
        options |= AvecModification | AvecSuppression | AvecCreation;
    grille->SetOzMOptions(options);
    // The creation row below the titles, for who may create.
    FListeSMS->SetFixedRows(droit ? 2 : 1);
    if (droit) {
        FListeSMS->SurSuppression = [this](TSXSkinListe*) { SupprimerSMSType(); };
        FListeSMS->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffSMSType L;
            const int32_t rang = RangDeLigne(ARow);
            if (rang <= 0 || uint32_t(rang) > FTableSMSTypeOV->NombreExtraits()
                || !FTableSMSTypeOV->TryGetSMSTypeDeLigne(uint32_t(rang), L) || !EstModeleDeLaListeSMS(L))
                return {};
            return L.Libelle + QStringLiteral(" - ") + TTableAffSMSTypeOV::TexteGenre(L.GenreDestinataire);
        };
    } else {
        FListeSMS->SurSuppression = nullptr;
        FListeSMS->SurAccederInfoFantome = nullptr;
    }

    IPtr<IRestaurationVisibilite> masque = FListeSMS->SupprimerColonnes(true);
    for (const auto& [genre, editable] : {std::pair{Col::ColCourrierLibelle, droit}, std::pair{Col::ColCourrierCategorie, false}}) {
        TypeInfosColonne infos;
        infos.Liste = TypeEnumereListe::ListeAffichageCourrier;
        infos.NomColonne = QString::fromLatin1(NomColonneCourrier(genre));
        (void)TitresColonneParNom(infos.NomColonne, infos);
        FListeSMS->AjouterColonne(FairePossede<TInfoColonneOVListeSMS>(
            *FTableSMSTypeOV, *FListeSMS, FMonde, FMonde, genre, infos, LargeurColonneSMSInitiale, editable,
            [this](int32_t AGenre, uint32_t ANumero) { Montrer(AGenre, ANumero); }));
    }
    masque.reset();
    MettreAJourColonnes();
}

void TFicheListeSMS::MettreAJourColonnes()
{
    MettreAJourColonnesListeCourrier(*FListeSMS, FMonde.CatalogueListes(), FMonde.ClasseResolution());
}

void TFicheListeSMS::Reconstruire()
{
    Montrer(FTableSMSTypeOV->GenreDestSelection(), FTableSMSTypeOV->NumeroSelection());
}

void TFicheListeSMS::Montrer(int32_t AGenre, uint32_t ANumero)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const uint32_t avant = NumeroSMSTypeSelectionne();
    FSurRafraichissement = true;
    FListeSMS->DeselectionnerLignes();
    FTableSMSTypeOV->SetGenresExtraits(GenresDeLigne(FCBSmsType->currentIndex()));
    FTableSMSTypeOV->Construire();
    // A template no longer shown is no longer selected.
    if (FTableSMSTypeOV->NumeroLigneExtraite(AGenre, ANumero) != 0)
        FTableSMSTypeOV->DefinirSelection(AGenre, ANumero);
    else
        FTableSMSTypeOV->DefinirSelection(0, 0);
    FListeSMS->InitialiserNombreLignes(int32_t(FTableSMSTypeOV->NombreExtraits()), 2);
    FSurRafraichissement = false;
    MontrerSelection();
    AfficherInfos();
    if (NumeroSMSTypeSelectionne() != avant)
        FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeSMS::MontrerSelection()
{
    const bool avant = std::exchange(FSurRafraichissement, true);
    FListeSMS->DeselectionnerLignes();
    if (const uint32_t rang = FTableSMSTypeOV->NumeroLigneExtraite(FTableSMSTypeOV->GenreDestSelection(),
                                                                     FTableSMSTypeOV->NumeroSelection());
        rang != 0 && FTableSMSTypeOV->NumeroSelection() != 0)
        FListeSMS->AjouterSelection(rang);
    FListeSMS->Liste()->update();
    FSurRafraichissement = avant;
}

void TFicheListeSMS::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    if (AInfo && GenreListeCourante() == TypeGenreListe::GL_SMS)
        AppliquerCompositionListe(
            *FListeSMS,
            [this](const QString& ANom, uint8_t AGenreTaille) { return FMonde.LargeurCatalogueColonne(ANom, AGenreTaille); },
            *AInfo, ARect);
    setGeometry(ARect);
    const int32_t l = ARect.width();
    FPanelTitreSMS->setGeometry(0, 0, l, HauteurTitreListeSMS);
    FTitre->setGeometry(0, 0, l, HauteurTitreListeSMS);
    FCBSmsType->setGeometry(0, HauteurTitreListeSMS, l, HauteurComboListeSMS);
    const int32_t haut = HauteurTitreListeSMS + HauteurComboListeSMS + EcartListeSMS;
    FListeSMS->setGeometry(0, haut, l, std::max(0, ARect.height() - haut));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeSMS::GetSelection()
{
    LireSelection();
    TEMPLATE_ENSEMBLE<uint32_t> r;
    if (const uint32_t n = NumeroSMSTypeSelectionne(); n != 0)
        r.AffecterValeurs(std::vector<uint32_t>{n});
    return r;
}

void TFicheListeSMS::ToutSelectionner()
{
    for (uint32_t r = 1; r <= FTableSMSTypeOV->NombreExtraits(); ++r)
        FListeSMS->AjouterSelection(r);
    ListeSMSSurSelection();
    FListeSMS->Liste()->update();
}

void TFicheListeSMS::CreerDefautPopupListe()
{
    TSXSkinPopupMenu* menu = FListeSMS->PopupContextuel();
    QObject::connect(menu, &QMenu::aboutToShow, this, [this] { RemplirMenuContextuel(); });
}

void TFicheListeSMS::RemplirMenuContextuel()
{
    TSXSkinPopupMenu* menu = FListeSMS->PopupContextuel();
    menu->clear();
    if (FListeSMS->Liste()->EnEdition)
        return;
    QAction* supprimer = menu->addAction(Txt_(u"EcrListeSMSSupprimer"));
    QObject::connect(supprimer, &QAction::triggered, this, [this] { SupprimerSMSType(); });
}

// ---- selection

uint32_t TFicheListeSMS::NumeroSMSTypeSelectionne() const
{
    return FTableSMSTypeOV ? FTableSMSTypeOV->NumeroSelection() : 0;
}

int32_t TFicheListeSMS::GenreSMSTypeSelectionne() const
{
    return FTableSMSTypeOV ? FTableSMSTypeOV->GenreDestSelection() : 0;
}

void TFicheListeSMS::LireSelection()
{
    TypeAffSMSType L;
    const uint32_t ligne = FListeSMS->NombreLignesSelectionnees() == 1 ? FListeSMS->LigneSelectionnee(1) : 0;
    if (ligne != 0 && FTableSMSTypeOV->TryGetSMSTypeDeLigne(ligne, L) && EstModeleDeLaListeSMS(L) && L.EstExtrait)
        FTableSMSTypeOV->DefinirSelection(L.GenreDestinataire, L.NumeroArticle);
    else
        FTableSMSTypeOV->DefinirSelection(0, 0);
}

void TFicheListeSMS::ListeSMSSurSelection()
{
    if (FSurRafraichissement)
        return;
    const uint32_t avant = NumeroSMSTypeSelectionne();
    // Title rows never stay selected.
    for (int32_t i = FListeSMS->NombreLignesSelectionnees(); i >= 1; --i) {
        const uint32_t ligne = FListeSMS->LigneSelectionnee(i);
        TypeAffSMSType L;
        if (!FTableSMSTypeOV->TryGetSMSTypeDeLigne(ligne, L) || !EstModeleDeLaListeSMS(L))
            FListeSMS->EnleverSelection(ligne);
    }
    LireSelection();
    AfficherInfos();
    if (NumeroSMSTypeSelectionne() != avant)
        FMonde.RafraichirAffichageCourant(false);
}

bool TFicheListeSMS::ListeSMSSurRequeteSelection(int32_t ARow)
{
    TypeAffSMSType L;
    const int32_t rang = RangDeLigne(ARow);
    if (rang <= 0 || !FTableSMSTypeOV->TryGetSMSTypeDeLigne(uint32_t(rang), L))
        return true;
    if (!EstModeleDeLaListeSMS(L))
        return false;
    if (!FMonde.SMSTypeExiste(L.NumeroArticle)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

void TFicheListeSMS::CBSmsTypeChange()
{
    if (FSurRafraichissement)
        return;
    FMonde.DefinirFiltreSMSTypes(FCBSmsType->currentIndex());
    // The selected template stays selected while its kind is still shown.
    Reconstruire();
}

void TFicheListeSMS::AfficherInfos()
{
    FListeSMS->LibelleExtraction().SetCaption(
        QStringLiteral("%1 / %2").arg(FTableSMSTypeOV->NombreSMSTypeExtraits()).arg(FTableSMSTypeOV->NombreSMSTypeTotal()));
    FListeSMS->LibelleSelection().SetCaption(QString::number(NumeroSMSTypeSelectionne() != 0 ? 1 : 0));
}

// ---- commands

void TFicheListeSMS::SupprimerSMSType()
{
    if (!Droit())
        return;
    const uint32_t numero = NumeroSMSTypeSelectionne();
    if (numero == 0)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    if (FTableSMSTypeOV->SuppressionSMSTypeDeDestinataireAvecNumero(GenreSMSTypeSelectionne(), numero)) {
        FListeSMS->DeselectionnerLignes();
        FTableSMSTypeOV->DefinirSelection(0, 0);
        Montrer(0, 0);
        FMonde.RafraichirAffichageCourant(true);
    }
}

} // namespace orv
