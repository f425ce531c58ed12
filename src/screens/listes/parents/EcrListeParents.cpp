#include "screens/listes/parents/EcrListeParents.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/parents/InfoColonneOVListeParents.h"
#include "screens/listes/parents/MondeListeParents.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "screens/listes/personnes/VisibiliteParents.h"
#include "screens/planning/traitements/ListeParents.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {

using CP = TypeColonneParents;

namespace {

TypeInfosListe& EntreeParents()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Parents)];
}

// The columns in their order of creation, with their default width and title hint.
struct TypeColonneParentsCreee
{
    CP Genre;
    int32_t Largeur;
    const char* Hint;
};

constexpr TypeColonneParentsCreee ColonnesCreees[] = {
    {CP::ColParentsCivilite, 42, nullptr},
    {CP::ColParentsNom, 94, nullptr},
    {CP::ColParentsPrenom, 94, nullptr},
    {CP::ColParentsProfession, 94, nullptr},
    {CP::ColParentsSituation, 94, "Situation Professionnelle"},
    {CP::ColParentsAdresse, 136, nullptr},
    {CP::ColParentsCodePostal, 94, "Code Postal"},
    {CP::ColParentsVille, 94, nullptr},
    {CP::ColParentsPays, 94, nullptr},
    {CP::ColParentsTelFixe, 94, "Téléphone Fixe"},
    {CP::ColParentsTelPortIndicatif, 42, "Indicatif Téléphone Portable"},
    {CP::ColParentsTelPort, 94, "Téléphone portable"},
    {CP::ColParentsTelBureau, 94, "Téléphone de Bureau"},
    {CP::ColParentsEmail, 94, nullptr},
};

} // namespace

TEnsembleColonnesLignes ColonnesParentsVisibles(IMondeListeParents& AMonde)
{
    TEnsembleColonnesLignes r;
    TCatalogueColonnes* catalogue = AMonde.Catalogue();
    for (int32_t c = 1; c < TColonnesParents::Nombre; ++c)
        if (!catalogue
            || catalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageParents, NomColonneParents(CP(c))))
            r.Inclure(c);
    return r;
}

TFicheListeParents::TFicheListeParents(QWidget* AProprietaire, IMondeListeParents& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this); // owned by the screen
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreParents"));
    FTitre = new QLabel(QStringLiteral("Parents"), FPanelTitre); // owned by the panel

    FListeParents = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeParents->setObjectName(QStringLiteral("ListeParents"));
    TOzMStringList* grille = FListeParents->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListeParents->SetDefaultRowHeight(Disposition.HauteurLigne);
    FListeParents->SetNombreTris(2);
    FListeParents->DefinirLibelleTri(1, Txt_(u"SupConstTri1"));
    FListeParents->DefinirLibelleTri(2, Txt_(u"SupConstTri2"));
    FListeParents->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));
    FListeParents->LibelleExtraction().Automatique = false;
    FListeParents->LibelleSelection().Automatique = false;
    DefinirGenreListeCourant(TypeGenreListe::GL_Parents);

    FListeParents->SurSelection = [this](TSXSkinListe*) { ListeParentsSurSelection(); };
    FListeParents->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ACurseurs) { ListeParentsSurTrierColonnes(ACurseurs); };
    FListeParents->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeParentsSurTailleColonneChangee(ANumero);
    };
    FListeParents->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeParentsColumnMoved(); };
    FListeParents->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return ListeParentsSurAccederHint(FListeParents->ColonneGrilleDuHint(AColonne), FListeParents->LigneGrilleDuHint(ALigne), ANomCol);
    };
    FListeParents->SurAutoriserHint = [](TSXSkinListe*, int32_t, const QString&) { return true; };
    FListeParents->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        TypeAffichageListeParents L;
        if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
            return QString();
        return L.Parent.Nom.isEmpty() ? L.Nom : L.Parent.Nom;
    };
    FListeParents->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeParents(); };
    FListeParents->OnBoutonCleClick = [this](TSXSkinListe*) { ListeParentsBoutonCleClick(); };

    // The rows are made with the screen; the columns when it is placed.
    FTableAffichage = FairePossede<TAffichageListeParents>(FMonde.ContexteTable(), FMonde.ColonneTri1(),
                                                           FMonde.ColonneTri2(), ColonnesParentsVisibles(FMonde));
    FTableAffichage->Initialiser(false);
    FTableAffichage->SetSelectionSelonParents(EntreeParents().Selection.CopierVersTableau());
    FListeParents->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection();
}

TFicheListeParents::~TFicheListeParents()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeParents, nullptr));
    liste.reset();
}

void TFicheListeParents::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeParents>(ARegistre, NomClasse, AMonde);
}

int32_t TFicheListeParents::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeParents->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeParents* TFicheListeParents::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListeParents->Liste();
    return dynamic_cast<TInfoColonneOVListeParents*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

// ---- building

void TFicheListeParents::InitialiserListe()
{
    CreerColonnes();
}

void TFicheListeParents::CreerColonnes()
{
    IPtr<IRestaurationVisibilite> masque = FListeParents->SupprimerColonnes(true);
    TOzMStringList* grille = FListeParents->Liste();
    if (FMonde.Consultation()) {
        grille->SetOzMOptions(grille->OzMOptions() & ~AvecSuppression);
        FListeParents->SurSuppression = nullptr;
    } else {
        grille->SetOzMOptions(grille->OzMOptions() | AvecSuppression);
        FListeParents->SurSuppression = [this](TSXSkinListe*) { ListeParentsSurSuppression(); };
    }
    // Without a creation row the list has one title row.
    if (FListeParents->FixedRows() != 1) {
        FListeParents->SetRowCount(std::max(FListeParents->RowCount(), 2));
        FListeParents->SetFixedRows(1);
    }
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    for (const TypeColonneParentsCreee& c : ColonnesCreees) {
        QString hint = c.Hint ? QString::fromUtf8(c.Hint) : QString();
        if (c.Genre == CP::ColParentsEmail)
            hint = Txt_(u"SupConstAdresse_mail2");
        FListeParents->AjouterColonne(
            FairePossede<TInfoColonneOVListeParents>(*FTableAffichage, catalogue, c.Genre, c.Largeur, hint));
    }
    FListeParents->DefinirLibelleTri(1, Txt_(u"EcrCoursTri1"));
    FListeParents->DefinirLibelleTri(2, Txt_(u"EcrCoursTri2"));
    FListeParents->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourColonnesParents(false);
    MettreAJourSelection();
}

void TFicheListeParents::MettreAJourColonnesParents(bool AUniquementLeTri)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    QString tri1 = NomColonneParents(FMonde.ColonneTri1());
    const QString nom = NomColonneParents(CP::ColParentsNom);
    if (catalogue && !AUniquementLeTri) {
        TListeSkinneeCatalogue controle(*FListeParents);
        tri1 = AppliquerCatalogueColonnes(*catalogue, controle, TypeEnumereListe::ListeAffichageParents,
                                          TypeGenreResolution(FMonde.ClasseResolution()), tri1, nom);
    } else if (FListeParents->NumeroColonneParNom(tri1) < 1
               || !TListeSkinneeCatalogue(*FListeParents).ColonneAfficheeParNom(tri1)) {
        tri1 = nom;
    }
    CP colonne1 = CP::ColParentsNom;
    (void)ColonneParentsDeNom(tri1, colonne1);
    if (colonne1 != FMonde.ColonneTri1())
        FMonde.DefinirColonneTri1(colonne1);
    // The second sort column falls back on a shown one when the user hid it.
    std::vector<uint32_t> affichees;
    const TOzMStringList* grille = FListeParents->Liste();
    for (int32_t p = 1; p <= grille->ColCount(); ++p)
        if (CP c{}; ColonneParentsDeNom(grille->NomColonneAffichee(p), c))
            affichees.push_back(uint32_t(c));
    const TTriListeParents tri = ChoisirTriParents(affichees, {uint32_t(colonne1), uint32_t(FMonde.ColonneTri2())});
    const CP colonne2 = CP(tri.Champ2 & 0x7Fu);
    if (colonne2 != FMonde.ColonneTri2())
        FMonde.DefinirColonneTri2(colonne2);
    FListeParents->DefinirColonneTri(1, NomColonneParents(colonne1));
    FListeParents->DefinirColonneTri(2, NomColonneParents(colonne2));
    FTableAffichage->SetColParentsVisibles(ColonnesParentsVisibles(FMonde));
    if (FTableAffichage->ColTri1() != colonne1)
        FTableAffichage->SetColTri1(colonne1);
    if (FTableAffichage->ColTri2() != colonne2)
        FTableAffichage->SetColTri2(colonne2);
}

void TFicheListeParents::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), Disposition.HauteurTitre);
    FTitre->setGeometry(4, 0, ARect.width() / 2, Disposition.HauteurTitre);
    const int32_t haut = Disposition.HauteurTitre + Disposition.EcartTitre;
    FListeParents->setGeometry(0, haut, ARect.width(), std::max(0, ARect.height() - haut));
}

// ---- rows and selection

void TFicheListeParents::MettreAJourLignes()
{
    MettreAJourLignesDe(EntreeParents().Selection.CopierVersTableau());
}

void TFicheListeParents::MettreAJourLignesDe(const std::vector<uint32_t>& AParents)
{
    FTableAffichage->MettreAJourLignes(AParents);
    FListeParents->DeselectionnerLignes();
    FListeParents->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection();
}

// A reload waits behind its box, which goes whatever happens while the rows are made.
void TFicheListeParents::ActualiserListe()
{
    Possede<IFichePatience> patience = FMonde.CreerFichePatience(Txt_(u"SupTriEnCours"));
    if (patience)
        patience->Afficher();
    try {
        FTableAffichage->Initialiser(false);
        FListeParents->DeselectionnerLignes();
        FTableAffichage->SetSelectionSelonParents(EntreeParents().Selection.CopierVersTableau());
        FListeParents->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
        MettreAJourSelection();
    } catch (...) {
        if (patience)
            patience->Masquer();
        throw;
    }
    if (patience)
        patience->Masquer();
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeParents::GetSelection()
{
    // Parents deleted meanwhile drop out of the rows, and so of the selection.
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetParentsSelectionnes());
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(FTableAffichage->GetParentsSelectionnes());
    return r;
}

void TFicheListeParents::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    const std::vector<uint32_t> parents = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(parents);
    FTableAffichage->SetSelectionSelonParents(parents);
    FListeParents->DeselectionnerLignes();
    FListeParents->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeParents->AjouterSelection(rang);
    FListeParents->Liste()->update();
}

void TFicheListeParents::ToutSelectionner()
{
    FListeParents->DeselectionnerLignes();
    const int32_t n = FListeParents->RowCount() - FListeParents->FixedRows();
    for (int32_t l = 1; l <= n; ++l)
        FListeParents->AjouterSelection(uint32_t(l));
    ListeParentsSurSelection();
    FListeParents->Liste()->update();
}

void TFicheListeParents::CreerDefautPopupListe()
{
    FListeParents->AjouterMenuGeneral({3, 9});
}

std::vector<uint32_t> TFicheListeParents::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

void TFicheListeParents::MettreAJourSelection()
{
    FListeParents->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeParents->AjouterSelection(rang);
    MemoriserSelection();
    FListeParents->Liste()->update();
}

void TFicheListeParents::MemoriserSelection()
{
    TypeInfosListe& entree = EntreeParents();
    entree.Selection = GetSelection();
    entree.NoElementSelectionne = entree.Selection.Count() > 0 ? FTableAffichage->NumeroPremierParentsSelectionne() : 0;
}

void TFicheListeParents::ListeParentsSurSelection()
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= FListeParents->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListeParents->LigneSelectionnee(i));
    FTableAffichage->SetSelection(lignes);
    MemoriserSelection();
}

// The deletion asks, then the rows of the selected parents are read again whatever the answer
// or the service said: deleted parents leave, the others stay as they are.
void TFicheListeParents::ListeParentsSurSuppression()
{
    if (FMonde.Consultation())
        return;
    const std::vector<uint32_t> parents = EntreeParents().Selection.CopierVersTableau();
    if (parents.empty())
        return;
    try {
        FMonde.SupprimerParents(parents);
    } catch (...) {
        MettreAJourLignesDe(parents);
        throw;
    }
    MettreAJourLignesDe(parents);
}

// ---- sorting, columns, hints, buttons

void TFicheListeParents::ListeParentsSurTrierColonnes(uint8_t ACurseurs)
{
    (void)TerminerSaisieDynamique(false);
    const auto colonneDuCurseur = [this](int ANumero, CP AParDefaut) {
        CP c = CP::ColParentsBidon;
        if (!ColonneParentsDeNom(FListeParents->NomColonneTri(ANumero), c) || c == CP::ColParentsBidon)
            c = AParDefaut;
        return c;
    };
    if (ACurseurs & (1u << 1)) {
        const CP c = colonneDuCurseur(1, CP::ColParentsNom);
        FMonde.DefinirColonneTri1(c);
        FTableAffichage->SetColTri1(c);
    }
    if (ACurseurs & (1u << 2)) {
        const CP c = colonneDuCurseur(2, CP::ColParentsPrenom);
        FMonde.DefinirColonneTri2(c);
        FTableAffichage->SetColTri2(c);
    }
    MettreAJourLignesDe(EntreeParents().Selection.CopierVersTableau());
}

void TFicheListeParents::ListeParentsSurTailleColonneChangee(int32_t ANumero)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    if (!catalogue)
        return;
    ReporterLargeurColonne(*catalogue, *FListeParents, TypeEnumereListe::ListeAffichageParents, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
}

void TFicheListeParents::ListeParentsColumnMoved()
{
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue()) {
        TListeSkinneeCatalogue controle(*FListeParents);
        catalogue->ReporterOrdreColonnes(controle, TypeEnumereListe::ListeAffichageParents);
    }
}

QString TFicheListeParents::ListeParentsSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol)
{
    if (const TInfoColonneOVListeParents* colonne = ColonneAffichee(AColonne))
        ANomCol = colonne->Nom;
    const QString hint = FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, RangDeLigne(ALigne))));
    const int32_t numero = FListeParents->NumeroColonneParNom(ANomCol);
    if (hint.isEmpty() || FListeParents->LargeurColonne(numero) - 4 >= FListeParents->fontMetrics().horizontalAdvance(hint))
        return {};
    return hint;
}

void TFicheListeParents::ListeParentsBoutonCleClick()
{
    if (TerminerSaisieDynamique(false))
        return;
    FMonde.PersonnaliserColonnes(*FListeParents);
    MettreAJourColonnesParents(false);
}

void TFicheListeParents::AfficherInfosListeParents()
{
    FTitre->setText(QStringLiteral("Liste des parents"));
    FListeParents->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreParentsSelectionnees()));
    const TContexteListesPersonnes& contexte = FMonde.ContexteTable();
    const size_t extraits = NumerosParentsSelonExtraction(contexte, TypeExtractionParents::Extraits).size();
    const size_t visibles = NumerosParentsSelonExtraction(contexte, TypeExtractionParents::Tous).size();
    FListeParents->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(extraits).arg(visibles));
}

} // namespace orv
