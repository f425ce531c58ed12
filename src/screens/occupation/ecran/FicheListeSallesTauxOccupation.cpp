/*
 * Shows the occupancy of the teachers, classes or rooms of the current tab in three lists that
 * move as one: names with their total, a column per displayed week, and a row of totals.
 * ActualiserListe has the shared model compute, then rebuilds the columns, the rank table FRangs,
 * the selection, the title and the layout. Rows are ranks counted from 1, and FRangs turns them
 * into lines of the model's table, so whatever needs a row's resource goes through
 * RessourceDeRang. InitialiserListe must run first on a genre because it chooses the sort; that
 * borrows the user's own sort setting, which DesactiverListe or the destructor puts back.
 * FSynchronisation keeps the lists' handlers from answering each other.
 */
#include "screens/occupation/ecran/FicheListeSallesTauxOccupation.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/ScrollStyle.h"
#include "display/principal/BoutonOeil.h"
#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/occupation/ecran/FicheAffichageParametreTauxOccupation.h"
#include "screens/occupation/ecran/InfoColonneSemaines.h"
#include "screens/occupation/ecran/MondeOccupation.h"
#include "screens/occupation/ecran/PanelMois.h"
#include "business/calendriers/Calendriers.h"
#include "business/cumuls/ParametresOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesRessources.h"
#include "users/parametres/ColonnesListesRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QFont>
#include <QLabel>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace orv {

namespace {

// An unknown or empty tab gives GL_Aucune, for which ChampsTriDuGenre and GenreAvecComposantes
// both return nothing: no sort is borrowed and the components button is switched off.
TypeGenreListe GenreDeOnglet(const QString& AOnglet)
{
    if (AOnglet == QStringLiteral("PROFESSEURS"))
        return TypeGenreListe::GL_Professeur;
    if (AOnglet == QStringLiteral("CLASSES"))
        return TypeGenreListe::GL_Classe;
    if (AOnglet == QStringLiteral("SALLES"))
        return TypeGenreListe::GL_Salle;
    return TypeGenreListe::GL_Aucune;
}

constexpr uint32_t KDroite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr uint32_t KGauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

} // namespace

// The settings are read from Parametres at each call, so a change made in the settings dialog
// counts from the next calculation without being passed along.
TContexteOccupation TMondeOccupation::ContexteCalcul() const
{
    return TContexteOccupation{ReglagesOccupationUtilisateur(Parametres), Libelles, Attente, LaisserPasserMessages};
}

// Builds the widgets and wires their handlers but computes nothing: the lists have no columns or
// rows until ActualiserListe runs.
TFicheListeSallesTauxOccupation::TFicheListeSallesTauxOccupation(QWidget* AProprietaire, TMondeOccupation& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this); // owned by the screen
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreTauxOccupation"));
    FLabelTitre = new QLabel(FPanelTitre); // owned by the panel
    FBtnParam = ControleNomme<TSXFlatBoutonImage>(FPanelTitre, "BtnParam");
    FBtnParam->setToolTip(Txt_(u"EcrSalleTauxOccupationParametre"));
    FBtnParam->OnClick = [this] { BtnParamClick(); };

    FPanelListes = new QWidget(this); // owned by the screen
    FPanelListes->setObjectName(QStringLiteral("PanelListeTauxOccupation"));
    FListeNoms = ControleNomme<TSXSkinListe>(FPanelListes, "ListeSallesTauxOccupation2");
    FListeSemaines = ControleNomme<TSXSkinListe>(FPanelListes, "ListeSallesTauxOccupation");
    FListeTotaux = ControleNomme<TSXSkinListe>(FPanelListes, "ListeTotaux");
    FLabelTotaux = new QLabel(Txt_(u"EcrAffServicesLabelTotaux"), FPanelListes); // owned by the panel
    FLabelTotaux->setObjectName(QStringLiteral("LabelTotaux"));
    // The smart pointer gives up the panel because its Qt parent already deletes it; keeping both
    // owners would delete it twice.
    FPanelMois = FairePossede<TPanelMois>(FPanelListes).release(); // owned by the panel
    FPanelMois->hide();
    for (TSXSkinListe* l : {FListeNoms, FListeSemaines, FListeTotaux}) {
        l->SetDefaultRowHeight(Disposition.HauteurLigne);
        l->Liste()->SetFixedCols(0);
    }
    // The week list carries both scroll bars; the names follow its rows, the totals its columns.
    FListeNoms->SetScrollBars(TScrollStyle::ssNone);
    // With no bar of its own, the totals list moves sideways through the week list's scroll
    // handler, which copies LeftCol to it.
    FListeTotaux->SetScrollBars(TScrollStyle::ssNone);
    FListeNoms->Liste()->SetOzMOptions(AvecMultiSelec);
    FListeSemaines->Liste()->SetOzMOptions(AvecMultiSelec);
    FListeTotaux->Liste()->SetOzMOptions(0);
    FListeNoms->SetNombreTris(1);
    // The names list counts the resources of the genre, not its rows.
    FListeNoms->LibelleExtraction().Automatique = false;
    FListeSemaines->SetNombreTris(1);

    // The lists scroll together; a selection in one is copied to the other.
    const auto suivre = [this](TSXSkinListe* ASource) {
        // Setting TopRow on the other list can raise this same handler there. The flag makes that
        // nested call return at once instead of bouncing between the lists.
        if (FSynchronisation)
            return;
        FSynchronisation = true;
        const int32_t haut = ASource->Liste()->TopRow();
        // TopRow is written just where it differs, which spares a list already in place a needless
        // move.
        for (TSXSkinListe* l : {FListeNoms, FListeSemaines})
            if (l != ASource && l->Liste()->TopRow() != haut)
                l->Liste()->SetTopRow(haut);
        // The week columns alone scroll sideways, so a move of the names leaves the totals and the
        // month band where they are.
        if (ASource == FListeSemaines) {
            FListeTotaux->Liste()->SetLeftCol(FListeSemaines->Liste()->LeftCol());
            PlacerBandeMois();
        }
        FSynchronisation = false;
    };
    FListeNoms->OnTopLeftChanged = suivre;
    FListeSemaines->OnTopLeftChanged = suivre;
    FListeSemaines->SurSelection = [this](TSXSkinListe*) {
        // The selection is kept per genre, as relation numbers and not rows, so ActualiserListe
        // can find the same resources again after a new sort or calculation.
        SelectionsDesListes()[size_t(GenreListe())].Selection = GetSelection();
        CopierSelectionVersNoms();
        PositionnerRessourceCourante();
    };
    FListeNoms->SurSelection = [this](TSXSkinListe*) {
        if (FSynchronisation)
            return;
        // While the flag is up, CopierSelectionVersNoms returns at once. Without it, a selection
        // event from the week list during the copy would clear the names' selection that the loop
        // below is still reading.
        FSynchronisation = true;
        FListeSemaines->DeselectionnerLignes();
        for (int32_t i = 1; i <= FListeNoms->NombreLignesSelectionnees(); ++i)
            FListeSemaines->AjouterSelection(FListeNoms->LigneSelectionnee(i));
        FSynchronisation = false;
        // GetSelection reads the week list, so the selection can be stored only once the rows have
        // been copied there.
        SelectionsDesListes()[size_t(GenreListe())].Selection = GetSelection();
    };
    // Typing a name's first letters goes to the first row whose name starts with them.
    const auto parseur = [this](TSXSkinListe*, const QString& AChaine) { return RangDuNomCommencantPar(AChaine); };
    FListeNoms->SurParseur = parseur;
    FListeSemaines->SurParseur = parseur;
    // Both lists pass the name of the clicked column to TrierSur, which brings it down to "Total"
    // or "Nom".
    const auto trier = [this](TSXSkinListe* AListe, TSXSkinListe::TypeTrisChanges) { TrierSur(AListe->NomColonneTri(0)); };
    FListeNoms->SurTrierColonnes = trier;
    FListeSemaines->SurTrierColonnes = trier;
    FListeSemaines->OnBoutonDeploiementClick = [this](TSXSkinListe*) { BoutonDeploiementClick(); };
    Relier(FListeNoms, false);
    Relier(FListeSemaines, false);
    Relier(FListeTotaux, true);

    // The eye button is optional: it exists only if the host supplied a function to create it. It
    // is built on the names list, hence its removal before the lists in the destructor.
    if (FMonde.CreerBoutonOeil)
        FBoutonOeil = FMonde.CreerBoutonOeil(*FListeNoms);
    FMonde.Modele.Genre = GenreListe();
    DefinirGenreListeCourant(GenreListe());
}

// Leaves the shared model and the user's settings as they must be without the screen: no current
// genre, and the user's own sort back if DesactiverListe has not already restored it.
TFicheListeSallesTauxOccupation::~TFicheListeSallesTauxOccupation()
{
    FMonde.Modele.Genre = TypeGenreListe::GL_Aucune;
    if (FTriUtilisateurSauve)
        FMonde.Parametres.TriAffichage.Ecrire(FTriUtilisateurSauve->Champ, FTriUtilisateurSauve->Colonne);
    FBoutonOeil.reset();
    // The columns reach the screen: they go with the lists first.
    for (TSXSkinListe** l : {&FListeNoms, &FListeSemaines, &FListeTotaux}) {
        // The member is set to null before the list is destroyed, so it holds no dangling pointer
        // while the list's destruction runs.
        Possede<TSXSkinListe> liste(std::exchange(*l, nullptr));
        liste.reset();
    }
}

// The genre is asked of the host at each call and not stored, so two calls can differ if the tab
// changes in between. Without a host function there is no genre.
TypeGenreListe TFicheListeSallesTauxOccupation::GenreListe()
{
    return FMonde.OngletCourant ? GenreDeOnglet(FMonde.OngletCourant()) : TypeGenreListe::GL_Aucune;
}

// Raw durations win over rates: with both settings on, the width is LargeurDureeBrute. LargeurTaux
// needs rates on and raw durations off, and LargeurDuree is what remains when both are off.
// PlacerBandeMois uses the same width, which keeps the months over their weeks.
int32_t TFicheListeSallesTauxOccupation::LargeurColonneSemaine() const
{
    const TParametresUtilisateur& p = FMonde.Parametres;
    if (p.OccupationAffichageEnTaux() && !p.OccupationDureeBrute())
        return Disposition.LargeurTaux;
    return p.OccupationDureeBrute() ? Disposition.LargeurDureeBrute : Disposition.LargeurDuree;
}

namespace {

// The user's sort field of a genre's resource list and its name and occupancy columns.
struct TChampsTriGenre
{
    // A pointer to a member lets the same code read and write the sort field of whichever genre is
    // current.
    uint8_t TParametresUtilisateurAffichageTri::*Champ = nullptr;
    uint8_t Nom = 0;
    uint8_t Occupation = 0;
    uint8_t OccupationAnnuelle = 0;
};

// Teachers and classes have one occupancy column, so both occupancy fields hold the same value;
// rooms tell the period's column from the annual one. Genres without a resource list here give
// nothing, and the callers then leave the sort alone.
std::optional<TChampsTriGenre> ChampsTriDuGenre(TypeGenreListe AGenre)
{
    using T = TParametresUtilisateurAffichageTri;
    switch (AGenre) {
    case TypeGenreListe::GL_Professeur:
        return TChampsTriGenre{&T::ChampsListeProf, uint8_t(TypeColonneProf::ColProfNomComplet),
                               uint8_t(TypeColonneProf::ColProfOccPeriode), uint8_t(TypeColonneProf::ColProfOccPeriode)};
    case TypeGenreListe::GL_Classe:
        return TChampsTriGenre{&T::ChampsListeClasse, uint8_t(TypeColonneClasse::ColClasseNomComplet),
                               uint8_t(TypeColonneClasse::ColClasseOccPeriode),
                               uint8_t(TypeColonneClasse::ColClasseOccPeriode)};
    case TypeGenreListe::GL_Salle:
        return TChampsTriGenre{&T::ChampsListeSalle, uint8_t(TypeColonneSalle::ColSalleNomComplet),
                               uint8_t(TypeColonneSalle::ColSalleOccPeriode), uint8_t(TypeColonneSalle::ColSalleOccAnnuelle)};
    default: return std::nullopt;
    }
}

} // namespace

// The sort comes first because ActualiserListe uses FColonneTri both to mark the sorted column and
// to rank the rows.
void TFicheListeSallesTauxOccupation::InitialiserListe()
{
    ChoisirTriInitial();
    ActualiserListe();
}

// A list sorted on its occupancy opens the screen sorted on "Total"; any other on the names,
// the list then sorting on its name column.
void TFicheListeSallesTauxOccupation::ChoisirTriInitial()
{
    const std::optional<TChampsTriGenre> champs = ChampsTriDuGenre(GenreListe());
    if (!champs)
        return;
    TParametresUtilisateurAffichageTri& tri = FMonde.Parametres.TriAffichage;
    const uint8_t actuelle = tri.*(champs->Champ);
    // Saved once only: a second call would otherwise record the sort this screen has itself
    // written and lose the user's.
    if (!FTriUtilisateurSauve)
        FTriUtilisateurSauve = TTriUtilisateur{champs->Champ, actuelle};
    FColonneTri = actuelle == champs->Occupation || actuelle == champs->OccupationAnnuelle ? QStringLiteral("Total")
                                                                                          : QStringLiteral("Nom");
    EcrireTriUtilisateur();
}

// Writes the screen's sort into the user's field for the genre: "Total" becomes the occupancy
// column, anything else the name column. A room list already sorted on its annual occupancy is
// left so, since both columns show here as "Total".
void TFicheListeSallesTauxOccupation::EcrireTriUtilisateur()
{
    const std::optional<TChampsTriGenre> champs = ChampsTriDuGenre(GenreListe());
    if (!champs)
        return;
    TParametresUtilisateurAffichageTri& tri = FMonde.Parametres.TriAffichage;
    const uint8_t voulue = FColonneTri == QStringLiteral("Total") ? champs->Occupation : champs->Nom;
    // A list already on an occupancy column keeps it.
    if (voulue == champs->Occupation && tri.*(champs->Champ) == champs->OccupationAnnuelle)
        return;
    tri.Ecrire(champs->Champ, voulue);
}

// The function returned holds a pointer to the screen and is kept by the columns, so the columns
// must not outlive the screen.
TInfoColonneSemaines::TTexte TFicheListeSallesTauxOccupation::Texte()
{
    return [this](const QString& AColonne, uint32_t ARang, bool& ARouge) { return TexteCellule(AColonne, ARang, ARouge); };
}

// Replaces the columns of all three lists from the current settings and weeks. It must run after a
// change of display mode or of weeks, as widths, alignment and column names depend on them.
void TFicheListeSallesTauxOccupation::ConstruireColonnes()
{
    const int32_t largeur = LargeurColonneSemaine();
    const TypeDomaine domaine = FMonde.Parametres.DomaineAffichage();
    // These three objects last until the function returns, so they are released once the new
    // columns are in place.
    IPtr<IRestaurationVisibilite> m1 = FListeSemaines->SupprimerColonnes(true);
    IPtr<IRestaurationVisibilite> m2 = FListeTotaux->SupprimerColonnes(true);
    IPtr<IRestaurationVisibilite> m3 = FListeNoms->SupprimerColonnes(true);
    const auto colonne = [this](const QString& ANom, const QString& ATitre, int32_t ALargeur, bool ATotaux,
                                uint32_t AFormat, const QString& AHint = QString()) {
        auto c = FairePossede<TInfoColonneSemaines>(Texte(), ANom, ATitre, ALargeur, ATotaux, AFormat);
        // The totals row gets no cell formatting from MiseEnForme; the names and the weeks do.
        if (!ATotaux)
            c->DefinirMiseEnForme([this](const QString& AColonne, uint32_t ARang) { return MiseEnForme(AColonne, ARang); });
        c->DefaultHint = AHint;
        return c;
    };
    const QString hintTotal = Txt_(u"EcrSalleTauxOccupationHintTotal");
    // With no week to display, the week and totals lists still get one column each, "Total", of
    // width 0.
    if (domaine.EstVide()) {
        FListeSemaines->AjouterColonne(
            colonne(QStringLiteral("Total"), Txt_(u"EcrSalleTauxOccupationTotal"), 0, false, KDroite, hintTotal));
        FListeTotaux->AjouterColonne(colonne(QStringLiteral("Total"), QString(), 0, true, KDroite));
    } else {
        const uint32_t n = domaine.NombreSemaines();
        const uint32_t formatTotaux = FMonde.Parametres.OccupationAffichageEnTaux() || FMonde.Parametres.OccupationDureeBrute()
                                          ? KDroite
                                          : KGauche;
        // Weeks are counted from 1, and a column is named by its position but titled by its week.
        // If the second week of the domain is 38, its column is "Occ2" with the title 38. The same
        // name in both lists ties a total to its week.
        for (uint32_t i = 1; i <= n; ++i) {
            const QString nom = QStringLiteral("Occ%1").arg(i);
            const uint32_t semaine = domaine.NiemeSemaine(i);
            FListeSemaines->AjouterColonne(colonne(nom, QString::number(semaine), largeur, false, KDroite,
                                                   TexteSemaineAvecDates(FMonde.Base, semaine)));
            FListeTotaux->AjouterColonne(colonne(nom, QString(), largeur, true, formatTotaux));
        }
    }
    FListeNoms->AjouterColonne(colonne(QStringLiteral("Nom"), QString(), Disposition.LargeurNom, false, KGauche));
    // The title can be chosen only once the column is in the list, because it depends on the
    // column's width there.
    TitrerColonneNom();
    FListeNoms->AjouterColonne(
        colonne(QStringLiteral("Total"), Txt_(u"EcrSalleTauxOccupationTotal"), largeur, false, KDroite, hintTotal));
    FListeSemaines->DefinirColonneTri(0, QStringLiteral("Occ1"));
    FListeNoms->DefinirColonneTri(0, FColonneTri);
}

namespace {

std::optional<TColonneNomCatalogue> ColonneNomCatalogue(TMondeOccupation& AMonde, TypeGenreListe AGenre)
{
    return AMonde.ColonneNom ? AMonde.ColonneNom(AGenre) : std::nullopt;
}

} // namespace

// The names column takes the width the catalogue keeps for the display's size class, then its
// title.
void TFicheListeSallesTauxOccupation::AppliquerColonneNomCatalogue()
{
    const std::optional<TColonneNomCatalogue> catalogue = ColonneNomCatalogue(FMonde, GenreListe());
    // The size class is an index into the catalogue's widths. For class 2 with widths 120, 150,
    // 180, the column takes 180. Before the first resizing, for an index past the end or for a
    // width of 0, the current width stays.
    if (catalogue && FGenreTailleColonne && size_t(*FGenreTailleColonne) < catalogue->Largeurs.size()
        && catalogue->Largeurs[*FGenreTailleColonne] > 0) {
        // The width is also kept in Disposition, from which ConstruireColonnes takes it; a width
        // chosen before the column exists is thus not lost.
        Disposition.LargeurNom = catalogue->Largeurs[*FGenreTailleColonne];
        if (const int32_t n = FListeNoms->NumeroColonneParNom(QStringLiteral("Nom")); n >= 0)
            FListeNoms->ModifierLargeurColonne(n, Disposition.LargeurNom);
    }
    TitrerColonneNom();
}

// The user's catalogue changed: the names column follows it and the rows keep their sort.
void TFicheListeSallesTauxOccupation::MettreAJourColonnes()
{
    AppliquerColonneNomCatalogue();
    if (FMonde.Modele.Affichage())
        TrierSur(FColonneTri);
}

// The names column's title is the catalogue's, long or short as its width allows.
void TFicheListeSallesTauxOccupation::TitrerColonneNom()
{
    const int32_t n = FListeNoms->NumeroColonneParNom(QStringLiteral("Nom"));
    // The lookup gives a negative number while the list has no such column, as before the first
    // calculation; the function then does nothing.
    auto* colonne = n >= 0 ? dynamic_cast<TInfoColonneSemaines*>(FListeNoms->Liste()->Colonne(n)) : nullptr;
    if (!colonne)
        return;
    const std::optional<TColonneNomCatalogue> catalogue = ColonneNomCatalogue(FMonde, GenreListe());
    colonne->DefinirTitre(catalogue ? ChoisirTitreSelonLargeur(FListeNoms->font(), FListeNoms->LargeurColonne(n),
                                                               catalogue->TitreCourt, catalogue->TitreLong)
                                    : QString());
}

QString TFicheListeSallesTauxOccupation::Titre() const
{
    return FLabelTitre->text();
}

// The order matters: genre, calculation, columns, ranks, row counts, selection, title, layout. The
// panel is hidden throughout and shown again at the end, so the lists are not seen half rebuilt.
void TFicheListeSallesTauxOccupation::ActualiserListe()
{
    FPanelListes->hide();
    FMonde.Modele.Genre = GenreListe();
    // Counts the calculations started, including those interrupted or refused.
    ++FNombreCalculs;
    if (!FMonde.Modele.CalculerOccupation(FMonde.ContexteCalcul())) {
        // Interrupted or refused: the lists stay hidden and the next refresh computes again.
        if (FMonde.Modele.DernierCalculInterrompu() && FMonde.SignalerInterruption)
            FMonde.SignalerInterruption();
        return;
    }
    ConstruireColonnes();
    // The ranks come before the row counts, which are taken from the size of FRangs.
    RangsParTri();
    const int32_t lignes = int32_t(FRangs.size());
    FListeNoms->SetFixedRows(2);
    FListeSemaines->SetFixedRows(2);
    FListeTotaux->SetFixedRows(0);
    FListeNoms->InitialiserNombreLignes(lignes, 2);
    FListeSemaines->InitialiserNombreLignes(lignes, 2);
    FListeTotaux->InitialiserNombreLignes(1, 0);
    // The selection stored for this genre is found again by resource; those that no longer have a
    // row are passed over.
    SetSelection(SelectionsDesListes()[size_t(GenreListe())].Selection);
    MettreAJourCompteur();
    MettreAJourBoutonDeploiement();

    // The title: the genre, the grid used, then what is counted.
    const TypeGenreListe genre = GenreListe();
    QString titre = genre == TypeGenreListe::GL_Professeur ? Txt_(u"EcrSalleTauxOccupationTitreTauxOccupationProf")
                    : genre == TypeGenreListe::GL_Classe   ? Txt_(u"EcrSalleTauxOccupationTitreTauxOccupationClasse")
                                                           : Txt_(u"EcrSalleTauxOccupationTitreTauxOccupation");
    // The grid is built here without being shown, only to learn whether the user has left out at
    // least one place; the title then says "personalised" instead of "the whole grid".
    TDispositionGrillePlacesExclues d = DispositionGrillePlacesExcluesDeBase(FMonde.Base, GenreListe());
    const TGrillePlacesExclues grille(d, FMonde.Parametres.DisponibiliteTauxOccupationSalle);
    titre += QStringLiteral(" - ") + (grille.AuMoinsUneExclue() ? Txt_(u"EcrSalleTauxOccupationPersonalise")
                                                                : Txt_(u"EcrSalleTauxOccupationTouteLaGrille"));
    const bool feries = FMonde.Parametres.OccupationCompterJoursFeries();
    const bool nonPlaces = FMonde.Parametres.OccupationCompterCoursNonPlaces();
    if (feries && nonPlaces)
        titre += QStringLiteral(" - ") + Txt_(u"EcrSalleTauxOccupationJoursFerieEtNonPlace");
    else if (feries)
        titre += QStringLiteral(" - ") + Txt_(u"EcrSalleTauxOccupationJoursFerie");
    else if (nonPlaces)
        titre += QStringLiteral(" - ") + Txt_(u"EcrSalleTauxOccupationNonPlace");
    FLabelTitre->setText(titre);
    // The layout follows the new columns, since the width of the names list and the place of the
    // month band depend on them.
    Disposer();
    FPanelListes->show();
}

void TFicheListeSallesTauxOccupation::RangsParTri()
{
    FRangs.clear();
    if (TAffichageOccupation* table = FMonde.Modele.Affichage()) {
        table->ChangerColonneTri(FColonneTri);
        FRangs = table->GetIndexParRang();
    }
}

// Returns 0 for rank 0, a rank past the end, or a table that is closed or has become shorter than
// the index kept. Callers take 0 as "no resource".
uint32_t TFicheListeSallesTauxOccupation::RessourceDeRang(uint32_t ARang) const
{
    const TAffichageOccupation* table = FMonde.Modele.Affichage();
    if (!table || ARang < 1 || ARang > FRangs.size() || FRangs[ARang - 1] >= table->Nombre())
        return 0;
    return table->Lignes()[FRangs[ARang - 1]].NumeroRessource;
}

// Any column other than "Total" sorts on the names, so a click on a week such as "Occ3" does too.
void TFicheListeSallesTauxOccupation::TrierSur(const QString& AColonne)
{
    if (!FMonde.Modele.Affichage())
        return;
    FColonneTri = AColonne == QStringLiteral("Total") ? AColonne : QStringLiteral("Nom");
    EcrireTriUtilisateur();
    // Must be read before the ranks change, because the lists select rows and not resources. If a
    // selected resource moves from row 3 to row 1, the old row 3 would otherwise point to another
    // one. SetSelection then finds its new row.
    const TEMPLATE_ENSEMBLE<uint32_t> selection = GetSelection();
    RangsParTri();
    FListeNoms->DefinirColonneTri(0, FColonneTri);
    SetSelection(selection);
    FListeNoms->update();
    FListeSemaines->update();
}

// Turns the selected rows into relation numbers between a parent resource and its component. A
// resource without a parent stands as its own: resource 12 alone looks up (12, 12), and under
// parent 5 it looks up (5, 12). Rows without a resource and relations numbered 0 are left out.
TEMPLATE_ENSEMBLE<uint32_t> TFicheListeSallesTauxOccupation::GetSelection()
{
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    TRequetesRessources* requetes = FMonde.Base.RequetesRessources();
    for (int32_t i = 1; i <= FListeSemaines->NombreLignesSelectionnees(); ++i) {
        const uint32_t r = RessourceDeRang(FListeSemaines->LigneSelectionnee(i));
        if (r == 0)
            continue;
        const uint32_t mere = requetes->NumeroMere(r);
        if (const uint32_t relation = requetes->NumeroRelationRessources(mere != 0 ? mere : r, r); relation != 0)
            selection.Ajouter(relation);
    }
    return selection;
}

// The reverse of GetSelection: it must build the relation from the same pair, parent or itself
// then resource, or nothing would match. The week list is filled first and the names copy it.
void TFicheListeSallesTauxOccupation::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    TRequetesRessources* requetes = FMonde.Base.RequetesRessources();
    FListeSemaines->DeselectionnerLignes();
    for (uint32_t rang = 1; rang <= FRangs.size(); ++rang) {
        const uint32_t r = RessourceDeRang(rang);
        const uint32_t mere = requetes->NumeroMere(r);
        if (r != 0 && ASelection.Contient(requetes->NumeroRelationRessources(mere != 0 ? mere : r, r)))
            FListeSemaines->AjouterSelection(rang);
    }
    CopierSelectionVersNoms();
}

// Returns a rank from 1, or -1 if no name matches. Case is ignored, and the first match in the
// current sort wins.
int32_t TFicheListeSallesTauxOccupation::RangDuNomCommencantPar(const QString& ADebut) const
{
    // Every text starts with the empty string, so without this test an empty entry would jump to
    // the first row.
    if (ADebut.isEmpty())
        return -1;
    bool rouge = false;
    for (uint32_t rang = 1; rang <= FRangs.size(); ++rang)
        if (TexteCellule(QStringLiteral("Nom"), rang, rouge).startsWith(ADebut, Qt::CaseInsensitive))
            return int32_t(rang);
    return -1;
}

// The resource of the first selected row, or the first row's without selection, becomes the
// resource table's current article, for the commands that act on the current resource.
void TFicheListeSallesTauxOccupation::PositionnerRessourceCourante()
{
    const uint32_t rang = FListeSemaines->NombreLignesSelectionnees() > 0 ? uint32_t(FListeSemaines->LigneSelectionnee(1)) : 1u;
    // With an empty list, rank 1 gives resource 0 and the current article stays as it was.
    if (const uint32_t r = RessourceDeRang(rang); r != 0)
        (void)FMonde.Base.XiRessource()->_Courant()->Acceder(r);
}

void TFicheListeSallesTauxOccupation::CopierSelectionVersNoms()
{
    if (FSynchronisation)
        return;
    // Filling the names list can raise its own selection handler, which would clear the week
    // list's rows while they are being read; the flag stops it.
    FSynchronisation = true;
    FListeNoms->DeselectionnerLignes();
    for (int32_t i = 1; i <= FListeSemaines->NombreLignesSelectionnees(); ++i)
        FListeNoms->AjouterSelection(FListeSemaines->LigneSelectionnee(i));
    FSynchronisation = false;
}

void TFicheListeSallesTauxOccupation::ToutSelectionner()
{
    for (uint32_t rang = 1; rang <= FRangs.size(); ++rang)
        FListeSemaines->AjouterSelection(rang);
    CopierSelectionVersNoms();
    // Runs the week list's handler by hand, so that the full selection is stored for the genre and
    // the current resource is set, as after a selection by the user.
    if (FListeSemaines->SurSelection)
        FListeSemaines->SurSelection(FListeSemaines);
}

void TFicheListeSallesTauxOccupation::CreerDefautPopupListe()
{
    for (TSXSkinListe* l : {FListeNoms, FListeSemaines})
        l->AjouterMenuGeneral({1, 3, 9, 34, 40});
}

// Closes the result and empties the ranks together, since the ranks are indexes into that table.
// The lists stay built but hidden until the next ActualiserListe.
void TFicheListeSallesTauxOccupation::DesactiverListe()
{
    FPanelListes->hide();
    FMonde.Modele.FermerAffichageOccupation();
    FRangs.clear();
    if (FTriUtilisateurSauve) {
        FMonde.Parametres.TriAffichage.Ecrire(FTriUtilisateurSauve->Champ, FTriUtilisateurSauve->Colonne);
        // Once emptied, the destructor does not write the old sort a second time over a later
        // choice, and the next InitialiserListe saves the user's sort afresh.
        FTriUtilisateurSauve.reset();
    }
}

namespace {

// Only classes and rooms can be shown with their components here; teachers and the absence of a
// genre give nothing.
std::optional<TypeGenreRessource> GenreAvecComposantes(TypeGenreListe AGenre)
{
    if (AGenre == TypeGenreListe::GL_Classe)
        return TypeGenreRessource::Classe;
    if (AGenre == TypeGenreListe::GL_Salle)
        return TypeGenreRessource::Salle;
    return std::nullopt;
}

} // namespace

// Brings the button in line with the setting of the current genre. It must be called after each
// change of the setting or the genre, as the button does not read them itself.
void TFicheListeSallesTauxOccupation::MettreAJourBoutonDeploiement()
{
    const std::optional<TypeGenreRessource> genre = GenreAvecComposantes(GenreListe());
    FListeSemaines->SetAvecBouton(TBoutonListe::Deploiement, genre.has_value());
    if (!genre)
        return;
    const bool avec = FMonde.Parametres.GetAvecComposantes(*genre);
    const bool classes = *genre == TypeGenreRessource::Classe;
    FListeSemaines->SetHintBouton(TBoutonListe::Deploiement,
                                  avec ? Txt_(classes ? u"EcrClasseBoutonAfficherComposantes" : u"EcrSalleBoutonAfficherComposantes")
                                       : Txt_(classes ? u"EcrClasseBoutonMasquerComposantes" : u"EcrSalleBoutonMasquerComposantes"));
    FListeSemaines->SetBoutonActive(TBoutonListe::Deploiement, avec);
}

void TFicheListeSallesTauxOccupation::BoutonDeploiementClick()
{
    const std::optional<TypeGenreRessource> genre = GenreAvecComposantes(GenreListe());
    if (!genre)
        return;
    FMonde.Parametres.SetAvecComposantes(*genre, !FMonde.Parametres.GetAvecComposantes(*genre));
    MettreAJourBoutonDeploiement();
    // The host's refresh, when there is one, takes the place of this screen's own, so the screen
    // does not also start a calculation of its own.
    if (FMonde.RafraichirAffichage)
        FMonde.RafraichirAffichage();
    else
        ActualiserListe();
}

void TFicheListeSallesTauxOccupation::BtnParamClick()
{
    bool valide = false;
    {
        // The inner block destroys the dialog before the calculation starts, so the answer is
        // copied out first. The host may show the dialog in its own way; otherwise it is shown
        // here.
        TFicheAffichageParametreTauxOccupation fiche({FMonde.Parametres, DispositionGrillePlacesExcluesDeBase(FMonde.Base, GenreListe())}, this);
        if (FMonde.MontrerParametres)
            FMonde.MontrerParametres(fiche);
        else
            fiche.Afficher();
        valide = fiche.Valide();
    }
    if (valide)
        ActualiserListe();
}

// The display's size step gives the lists' font and row height; the screen takes no more width
// than its lists and the scroll bar need.
void TFicheListeSallesTauxOccupation::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    // Without size information the fonts, row height and size class stay, and only the geometry is
    // applied.
    if (AInfo) {
        Disposition.HauteurLigne = AInfo->HauteurLigne;
        for (TSXSkinListe* l : {FListeNoms, FListeSemaines, FListeTotaux}) {
            QFont police = l->font();
            police.setPointSize(AInfo->TaillePolice);
            l->setFont(police);
            l->Liste()->setFont(police);
            l->SetDefaultRowHeight(AInfo->HauteurLigne);
        }
        FGenreTailleColonne = AInfo->GenreTailleColonne;
        // Comes after the fonts and the size class: the class selects the width, and the choice
        // between short and long title measures with the names list's font.
        AppliquerColonneNomCatalogue();
    }
    // The width is only ever reduced. With lists of 200 and 600 and a scroll bar of 17, the need
    // is 818: a rectangle of 1000 becomes 818, one of 700 is kept. Without a result the columns
    // say nothing of the need, so the rectangle is taken as given.
    if (FMonde.Modele.Affichage()) {
        const int32_t largeur =
            FListeNoms->LargeurTotale() + FListeSemaines->LargeurTotale() + Disposition.LargeurDefilement + 1;
        if (largeur < ARect.width())
            ARect.setWidth(largeur);
    }
    setGeometry(ARect);
    Disposer();
}

// Places everything from the window's current size. The differences are held at 0 or more where a
// small window would make a list's height or the week list's width negative.
void TFicheListeSallesTauxOccupation::Disposer()
{
    const int32_t l = width(), h = height();
    FPanelTitre->setGeometry(0, 0, l, Disposition.HauteurTitre);
    FLabelTitre->setGeometry(4, 0, std::max(0, l - Disposition.HauteurTitre - 8), Disposition.HauteurTitre);
    FBtnParam->setGeometry(l - Disposition.HauteurTitre, 3, Disposition.HauteurTitre - 6, Disposition.HauteurTitre - 6);
    FPanelListes->setGeometry(0, Disposition.HauteurTitre, l, std::max(0, h - Disposition.HauteurTitre));
    const int32_t hp = FPanelListes->height();
    // The names list is at least as wide as its counters, which it shows whole.
    int32_t compteurs = TSXSkinListe::Dimensions().LargeurPanelDroite + 2;
    for (const TInfosLibelle* c : {&FListeNoms->LibelleSelection(), &FListeNoms->LibelleExtraction()})
        if (c->Visible())
            compteurs += c->Width() + 2;
    // The larger of the columns' width and the counters' width. With columns of 200 and counters
    // of 150 it is 201.
    const int32_t gauche = std::max(FListeNoms->LargeurTotale() + 1, compteurs);
    const int32_t hauteurTotaux = FListeTotaux->HauteurTotaleTheorique(1);
    // Top of the totals row, 6 pixels being left under it: a panel 400 high with a row of 20 gives
    // 374, and the two lists above run from 6 to 374.
    const int32_t haut = std::max(0, hp - hauteurTotaux - 6);
    FListeNoms->setGeometry(0, 6, gauche, std::max(0, haut - 6));
    // Starts one pixel to the left so that the borders of the two lists overlap instead of showing
    // double: with names 201 wide, the week list begins at 200.
    FListeSemaines->setGeometry(gauche - 1, 6, std::max(0, l - gauche + 1), std::max(0, haut - 6));
    // Same left edge as the week list, but the width stops before its vertical scroll bar, so a
    // total stays under its week.
    FListeTotaux->setGeometry(gauche - 1, haut, std::max(0, l - gauche - Disposition.LargeurDefilement), hauteurTotaux);
    FLabelTotaux->setGeometry(0, haut, gauche - 6, hauteurTotaux);
    FLabelTotaux->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Last, because the band takes its position from the week list's new geometry.
    PlacerBandeMois();
}

// Called after each layout and each sideways scroll. The band is a widget laid over the list and
// not part of it, so nothing else moves it.
void TFicheListeSallesTauxOccupation::PlacerBandeMois()
{
    const TypeDomaine domaine = FMonde.Parametres.DomaineAffichage();
    // Without weeks or without a result there are no week columns to cover, so the band is hidden.
    if (domaine.EstVide() || !FMonde.Modele.Affichage()) {
        FPanelMois->hide();
        return;
    }
    FPanelMois->Definir(FMonde.Base.ParametresTemps()->PremiereDate(), domaine, LargeurColonneSemaine());
    // Over the first title row of the week list, moved with its scrolled columns.
    const int32_t decalage = FListeSemaines->Liste()->LeftCol() * (LargeurColonneSemaine() + 1);
    FPanelMois->setGeometry(FListeSemaines->x() + 1 - decalage, FListeSemaines->y() + 1, FPanelMois->LargeurBande(),
                            Disposition.HauteurLigne);
    FPanelMois->show();
    // The band and the week list share a parent, so it must be raised to be seen above the list.
    FPanelMois->raise();
}

} // namespace orv
