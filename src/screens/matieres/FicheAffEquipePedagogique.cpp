/*
 * Lists the teachers who teach the selected promotions or rooms, with the subject and
 * personal-subject lines under them. Each refresh goes through ActualiserCadre: it creates the
 * columns again, reads the selection from FMonde, has FEquipe build its table from FSource, gives
 * the list its line count and lays the frame out. The list holds no cell text: drawing turns a row
 * into a rank, and Ligne reads the table line of that rank. Folding changes two marks on the
 * table's lines instead of building the table again. Column creation and layout share FAvecDuree,
 * so it must not change between the two.
 */
#include "screens/matieres/FicheAffEquipePedagogique.h"

#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "data/xi/IndexXi.h"
#include "platform/rtl/Possede.h"
#include "rules/selection/EquipePedagogique.h"
#include "rules/selection/SourceEquipeBase.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/matieres/DessinMatieres.h"
#include "screens/matieres/MondeMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>

namespace orv {

namespace {

// The column widths are starting values: Disposer shares out the frame's real width at the end of
// each refresh.
constexpr int32_t KLargeurColonneEquipe = 190;
constexpr int32_t KLargeurColonneDureeEquipe = 50;
constexpr int32_t KHauteurLigneEquipe = 19;
constexpr int32_t KHauteurTitreEquipe = 24;
constexpr int32_t KHauteurOptionsEquipe = 24;
constexpr int32_t KEcartEquipe = 6;
constexpr int32_t KLargeurAscenseurEquipe = 17;
constexpr TLargeursParClasse KLargeursNecessairesEquipe = {400, 540, 700, 700, 700, 700, 700};

// Whether the base holds a personal subject of a promotion, TD or option: the promotions tab then
// offers the third level.
bool BaseAvecMatieresPersoDePromotions(TBaseXiOV& ABase)
{
    // A base without this relation table counts as one without personal subjects.
    TXiRelationRessourceMatiere* relations = ABase.XiRelationRessourceMatiere();
    if (!relations)
        return false;
    // Scans the whole base, not the selection, and stops at the first match. The third level can
    // thus be offered while the selected promotions have no personal subject.
    for (const uint32_t n : relations->NumerosArticles()) {
        TypeRelationRessourceMatiere r;
        if (relations->TryGet(n, r) && r.NumeroMatierePerso != 0
            && (r.GenreRessource == TypeGenreRessource::Classe || r.GenreRessource == TypeGenreRessource::TD
                || r.GenreRessource == TypeGenreRessource::Option))
            return true;
    }
    return false;
}

} // namespace

// FSource must be built before FEquipe, which is given a reference to it; the header declares them
// in that order. The tab is settled here for the life of the frame: rooms stay rooms, and any
// other kind of list counts as promotions.
TFicheAffEquipePedagogique::TFicheAffEquipePedagogique(QWidget* AProprietaire, IMondeMatieres& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursNecessairesEquipe, true), FMonde(AMonde), FSource(FairePossede<TSourceEquipeBase>(AMonde.Base())),
      FEquipe(FairePossede<TEquipePedagogique>(*FSource)),
      FGenreListe(AMonde.GenreListeCourante() == TypeGenreListe::GL_Salle ? TypeGenreListe::GL_Salle
                                                                           : TypeGenreListe::GL_Classe)
{
    // Set before the first refresh at the end of this constructor, so that the first build can
    // already ask whether a class is unfolded.
    FSource->ClasseEstDeployee = [this](uint32_t AClasse) { return FMonde.ClasseDeployee(AClasse); };
    // The parent widget owns each control: release() gives up the owning handle and the members
    // keep plain pointers.
    PanelTitreEquipePedagogique = FairePossede<TSXSkinPanelTitre>(this).release();
    PanelTitreEquipePedagogique->setObjectName(QStringLiteral("PanelTitreEquipePedagogique"));
    PanelOptions = FairePossede<QWidget>(this).release();
    PanelOptions->setObjectName(QStringLiteral("PanelOptions"));
    RBEquipePedagogiqueComplete = FairePossede<TSXSkinRadioButton>(PanelOptions).release();
    RBEquipePedagogiqueComplete->setObjectName(QStringLiteral("RBEquipePedagogiqueComplete"));
    RBEquipePedagogiqueSelonDomaineDeTravail = FairePossede<TSXSkinRadioButton>(PanelOptions).release();
    RBEquipePedagogiqueSelonDomaineDeTravail->setObjectName(QStringLiteral("RBEquipePedagogiqueSelonDomaineDeTravail"));
    // The starting choice is made before OnClick is attached, so it cannot start a refresh while
    // the list does not exist yet.
    RBEquipePedagogiqueComplete->InitialiserChecked(true);
    RBEquipePedagogiqueSelonDomaineDeTravail->InitialiserChecked(false);
    for (TSXSkinRadioButton* rb : {RBEquipePedagogiqueComplete, RBEquipePedagogiqueSelonDomaineDeTravail})
        rb->OnClick = [this](TSXCustomCBRB&) { RBEquipePedagogiqueClick(); };
    ListeEquipePedagogique = FairePossede<TSXSkinListe>(this).release();
    ListeEquipePedagogique->setObjectName(QStringLiteral("ListeEquipePedagogique"));
    LabelMessageAucuneSelection = FairePossede<QLabel>(this).release();
    LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    LabelMessageAucuneSelection->setWordWrap(true);

    TSXSkinListe* L = ListeEquipePedagogique;
    // Modification stays on although nothing is typed here, because the columns catch clicks
    // through their edition procedure.
    L->Liste()->SetOzMOptions((L->Liste()->OzMOptions() | AvecModification) & ~(AvecCreation | AvecSuppression));
    // The rooms tab stops at the first test and does not scan the base. The count is set here
    // alone, so a personal subject added later does not change the levels of an open frame.
    FNombreNiveaux = FGenreListe == TypeGenreListe::GL_Classe && BaseAvecMatieresPersoDePromotions(FMonde.Base()) ? 3 : 2;
    L->SetNombreNiveaux(FNombreNiveaux);
    // Brings the list's level into 1 to FNombreNiveaux, so that 0 becomes 1, then writes it back
    // so that the list and FNiveau agree.
    FNiveau = std::clamp(L->NiveauCourant(), 1, FNombreNiveaux);
    L->SetNiveauCourant(FNiveau);
    L->DefinirHintNiveau(1, Txt_(u"EcrAffEquipePedagogiqueCumulerParProf"));
    L->DefinirHintNiveau(2, Txt_(u"EcrAffEquipePedagogiqueCumulerParMatiere"));
    if (FNombreNiveaux > 2)
        L->DefinirHintNiveau(3, Txt_(u"EcrAffEquipePedagogiqueCumulerParMatierePerso"));
    L->OnBoutonNiveauClick = [this](TSXSkinListe*) { ListeEquipePedagogiqueBoutonNiveauClick(); };
    // Comes after the controls, the level count and the level, all of which the refresh uses.
    // Called from a constructor, it runs this class's version even if a class derives from it.
    ActualiserCadre(false);
    SuivreHauteurLigne({ListeEquipePedagogique});
}

// The list is freed in the body, while FEquipe and FSource still exist. The exchange empties the
// member before the deletion, and Disposer tests for that null.
TFicheAffEquipePedagogique::~TFicheAffEquipePedagogique()
{
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe>(std::exchange(ListeEquipePedagogique, nullptr)).reset();
}

bool TFicheAffEquipePedagogique::EquipeComplete()
{
    return RBEquipePedagogiqueComplete->Checked();
}

// A teacher comes once per selected line: his own line and two of his subject lines give his
// number three times. A selected line that the table no longer has is skipped.
std::vector<uint32_t> TFicheAffEquipePedagogique::ProfesseursSelectionnes()
{
    std::vector<uint32_t> professeurs;
    TypeAffichageIntervenant l;
    for (int32_t i = 1; i <= ListeEquipePedagogique->NombreLignesSelectionnees(); ++i)
        if (Ligne(int32_t(ListeEquipePedagogique->LigneSelectionnee(i)), l))
            professeurs.push_back(l.CNumeroProfesseur);
    return professeurs;
}

bool TFicheAffEquipePedagogique::AvecDuree() const
{
    return FAvecDuree;
}

// ---- rows

uint32_t TFicheAffEquipePedagogique::NombreLignes() const
{
    return FEquipe->NombreIntervenantsExtraits();
}

// Turns a displayed rank into an article number of the table, 0 meaning no such line. With four
// lines shown, ranks 1 to 4 have a number; 0, 5 and -1 give 0. A missing table gives 0 as well.
uint32_t TFicheAffEquipePedagogique::NumeroDuRang(int32_t ARang) const
{
    TTableAffIntervenant* table = FEquipe->Table();
    if (!table || ARang < 1 || uint32_t(ARang) > NombreLignes())
        return 0;
    // Filled by the index but not used: the number alone is returned.
    TypeAffichageIntervenant l;
    return table->IDX_AffichageIntervenantParValeurTri->ArticleDuRang(uint32_t(ARang), l);
}

// NumeroDuRang returns 0 when there is no table, so testing the number first also protects the use
// of Table().
bool TFicheAffEquipePedagogique::Ligne(int32_t ARang, TypeAffichageIntervenant& ALigne) const
{
    const uint32_t n = NumeroDuRang(ARang);
    return n != 0 && FEquipe->Table()->TryGet(n, ALigne);
}

// Works by column name, not by position. Names other than "2" and "3" give the duration, and a
// rank outside the list gives "?".
QString TFicheAffEquipePedagogique::TexteCellule(const QString& AColonne, int32_t ARang) const
{
    TypeAffichageIntervenant l;
    if (!Ligne(ARang, l))
        return QStringLiteral("?");
    if (AColonne == QStringLiteral("2"))
        return FMonde.NomEnseignant(l.CNumeroProfesseur);
    // The subject depends on the level: a level 2 line names its own, a level 3 line the personal
    // one, and a teacher's line stays empty.
    if (AColonne == QStringLiteral("3"))
        return l.CNiveau == 2 ? FMonde.NomMatiere(l.CNumeroMatiere)
               : l.CNiveau == 3 ? FMonde.NomMatiere(l.CNoMatierePerso)
                                : QString();
    return FormaterDureeIntervenant(l);
}

// ---- columns, at each refresh: the right to see hours may have changed

void TFicheAffEquipePedagogique::InitialiserListeEquipe()
{
    TSXSkinListe* L = ListeEquipePedagogique;
    (void)L->SupprimerColonnes(false);
    // Read once per refresh and kept: Disposer relies on it to know whether there are two or three
    // columns to size.
    FAvecDuree = FMonde.DroitEnseignantsOccConsult();
    TOzMStringList* grille = L->Liste();
    struct TColonne
    {
        const char* Nom;
        int32_t Largeur;
        const char16_t* Titre;
        const char16_t* Hint;
    };
    std::vector<TColonne> colonnes = {{"2", KLargeurColonneEquipe, u"EcrAffEquipePedagogiqueNom", u"EcrAffEquipePedagogiqueHintNom"},
                                      {"3", KLargeurColonneEquipe, u"EcrAffEquipePedagogiqueMatiere", nullptr}};
    if (FAvecDuree)
        colonnes.push_back({"4", KLargeurColonneDureeEquipe, u"EcrAffEquipePedagogiqueDuree", u"EcrAffEquipePedagogiqueHintDuree"});
    // Drawing numbers start at 1 while column names start at "2": "2" is drawn as 1, "3" as 2 and
    // "4" as 3, the numbers DessinerCellule switches on.
    int32_t numero = 0;
    for (const TColonne& c : colonnes) {
        auto colonne = grille->CreerColonne(QString::fromLatin1(c.Nom), c.Largeur, 0, c.Hint ? Txt_(c.Hint) : QString());
        // Captured by copy, as the column keeps the procedure after this loop's variables are
        // gone.
        const QString titre = Txt_(c.Titre);
        colonne->ProcedureDrawCellTitre = [titre](TOzMStringList* G, int32_t, int32_t, QRect& R, TListOzMDrawState) {
            DessinerTitreCelluleMatieres(G, R, titre);
        };
        const int32_t n = ++numero;
        colonne->ProcedureDrawCell = [this, n](TOzMStringList*, int32_t, int32_t ARow, QRect& R, TListOzMDrawState AEtat) {
            DessinerCellule(n, ARow, R, (AEtat & EtatCelluleSelectionnee) != 0);
        };
        // A click in any cell unfolds or folds the line; the editor never goes on.
        colonne->Editable = true;
        colonne->ProcedureEdition = [this](TOzMStringList* G, int32_t, int32_t ARow, TypeToucheDeValidation&,
                                           bool& AContinuer) {
            AContinuer = false;
            // Grid rows count the fixed rows and ranks do not: with one fixed row, row 1 gives 1 -
            // 1 + 1 = rank 1.
            DeployerLigne(ARow - G->FixedRows() + 1);
        };
        L->AjouterColonne(std::move(colonne));
    }
    L->SetDefaultRowHeight(KHauteurLigneEquipe);
    // A plain title for now; when something is selected, ActualiserCadre puts the name or the
    // count in front of it.
    PanelTitreEquipePedagogique->SetCaption(Txt_(u"EcrAffEquipePedagogiqueTitre"));
    RBEquipePedagogiqueComplete->SetCaption(Txt_(u"EcrAffEquipePedagogiqueAnnuelle"));
    RBEquipePedagogiqueSelonDomaineDeTravail->SetCaption(Txt_(u"EcrAffEquipePedagogiquePeriode"));
    LabelMessageAucuneSelection->setText(FGenreListe == TypeGenreListe::GL_Classe
                                             ? Txt_(u"EcrAffEquipePedagogiqueMessageEquipe")
                                             : Txt_(u"EcrAffEquipePedagogiqueMessageEquipeSalle"));
}

void TFicheAffEquipePedagogique::DessinerCellule(int32_t AColonne, int32_t ARow, QRect& ARect, bool ASelectionnee)
{
    TOzMStringList* G = ListeEquipePedagogique->Liste();
    TypeAffichageIntervenant l;
    TypeStyleCelluleMatiere style;
    // Selected cells do without this background, and so does the whole list under consultation
    // access.
    style.FondNonEditable = !ASelectionnee && FMonde.Acces() != TypeAcces::Consultation;
    if (!Ligne(ARow - G->FixedRows() + 1, l)) {
        DessinerTexteCelluleMatieres(G, ARect, QStringLiteral("?"), DT_LEFT, style);
        return;
    }
    // Lines that have a level under them. With three levels, teachers and subjects take their
    // level colour in the subject and hours columns; with two, teachers alone do. The name column
    // is coloured on teacher lines in both cases.
    const bool auDessus = l.CNiveau < FNombreNiveaux;
    if (!ASelectionnee && (AColonne == 1 ? l.CNiveau == 1 : auDessus)) {
        style.Fond = TSXSkinListe::GetCouleurSelonNiveau(G, l.CNiveau, FNombreNiveaux);
        // The level colour replaces the non-editable background, so the two are not asked for
        // together.
        style.FondNonEditable = false;
    }
    switch (AColonne) {
    case 1: {
        style.Gras = l.CNiveau == 1;
        TCanevas* canevas = G->Canevas();
        // The font colour belongs to the canvas the whole grid draws with. It is put back after
        // the name, or the next cells would inherit it.
        const int32_t police = canevas ? canevas->CouleurPolice : 0;
        if (canevas && style.Fond >= 0)
            canevas->CouleurPolice = CouleurTexteSurFond(style.Fond);
        DessinerTexteCelluleMatieres(G, ARect, FMonde.NomEnseignant(l.CNumeroProfesseur), DT_LEFT, style);
        if (canevas)
            canevas->CouleurPolice = police;
        break;
    }
    case 2:
        // A subject is bold when personal subjects can lie under it, so not in a two-level list.
        style.Gras = l.CNiveau == 2 && FNombreNiveaux == 3;
        DessinerMatiereCellule(FMonde.Base(), G, ARect, l.CNiveau == 2 ? l.CNumeroMatiere : l.CNiveau == 3 ? l.CNoMatierePerso : 0,
                               FMonde.ChampsMatieres(), style);
        break;
    default:
        style.Gras = auDessus;
        DessinerTexteCelluleMatieres(G, ARect, FormaterDureeIntervenant(l), DT_RIGHT, style);
        break;
    }
}

// ---- refresh

void TFicheAffEquipePedagogique::ActualiserCadre(bool)
{
    // The columns come first, since Disposer, called last, sets their widths by number.
    InitialiserListeEquipe();
    const std::vector<uint32_t> relations = FMonde.Selection(FGenreListe);
    const bool selection = !relations.empty();
    PanelOptions->setVisible(selection);
    ListeEquipePedagogique->setVisible(selection);
    PanelTitreEquipePedagogique->setVisible(selection);
    LabelMessageAucuneSelection->setVisible(!selection);
    // The level and the choice on unplaced courses are handed over before the build that follows.
    FEquipe->SetNiveau(FNiveau);
    FSource->CompterCoursNonPlaces = FMonde.CompterCoursNonPlaces();
    if (selection) {
        // Either the whole year or the weeks on display; the latter are read again at each
        // refresh, so a change of weeks needs a refresh to show.
        const TSemainesEquipe semaines =
            RBEquipePedagogiqueComplete->Checked() ? SemainesAnnee : TSemainesEquipe(FMonde.SemainesAffichees().Masquee());
        FEquipe->ConstruireEquipeDeSelection(relations, semaines, true);
        const std::vector<uint32_t> ressources = FMonde.RessourcesSelectionnees(FGenreListe);
        QString tete;
        if (ressources.size() == 1) {
            const uint32_t r = ressources.front();
            tete = FMonde.NomRessource(r);
            // The suffix marks a promotion left folded that has TDs or options. An unfolded one,
            // or one without such parts, shows its bare name.
            if (FSource->GenreRessource(r) == TypeGenreRessource::Classe && !FMonde.ClasseDeployee(r)
                && (!FSource->PartiesDeGenre(r, TypeGenreRessource::TD).empty()
                    || !FSource->PartiesDeGenre(r, TypeGenreRessource::Option).empty()))
                tete += QLatin1Char(' ') + Txt_(u"SupAffCoursDeRessourceEtSesParties");
        } else {
            tete = FMonde.TexteNombreElements(FGenreListe, ressources);
        }
        PanelTitreEquipePedagogique->SetCaption(tete + QStringLiteral(" - ") + Txt_(u"EcrAffEquipePedagogiqueTitre"));
    } else {
        // The table is created even with nothing selected, because the line count below is read
        // from it.
        FEquipe->CreerTableEquipe();
    }
    ListeEquipePedagogique->InitialiserNombreLignes(int32_t(NombreLignes()), 0);
    Disposer();
}

void TFicheAffEquipePedagogique::RBEquipePedagogiqueClick()
{
    ActualiserCadre(false);
}

void TFicheAffEquipePedagogique::ListeEquipePedagogiqueBoutonNiveauClick()
{
    // Done before the rebuild: a selected rank could stand for another teacher or subject in the
    // new table.
    ListeEquipePedagogique->DeselectionnerLignes();
    // Here too the level stays at 1 or more, even if the list returns 0.
    FNiveau = std::clamp(ListeEquipePedagogique->NiveauCourant(), 1, FNombreNiveaux);
    ActualiserCadre(false);
}

// A line of a level above the deepest unfolds (or folds) what lies under it: a teacher his
// subjects (their personal subjects stay folded), a subject its personal subjects. Folding a
// teacher folds his subjects too.
void TFicheAffEquipePedagogique::DeployerLigne(int32_t ARang)
{
    TTableAffIntervenant* table = FEquipe->Table();
    const uint32_t numero = NumeroDuRang(ARang);
    TypeAffichageIntervenant clic;
    // Rank 0, a rank past the end and a line of the deepest level are ignored, having nothing to
    // unfold.
    if (!table || numero == 0 || !table->TryGet(numero, clic) || clic.CNiveau >= FNombreNiveaux)
        return;
    // The clicked line's mark decides the direction for all the lines under it.
    const bool deployer = !clic.CEstDeploye;
    // This walk must also meet hidden lines: unfolding has to reach lines that have no displayed
    // rank yet.
    for (const uint32_t n : table->IDX_AffichageIntervenantParProfesseurEtMatiere->NumerosArticles()) {
        TypeAffichageIntervenant l = table->Get(n);
        // Keeps the same teacher's deeper lines. The clicked line is left out and written once
        // after the loop.
        if (n == numero || l.CNumeroProfesseur != clic.CNumeroProfesseur || l.CNiveau <= clic.CNiveau
            || l.CNiveau > FNombreNiveaux)
            continue;
        if (clic.CNiveau == 2 && l.CNumeroMatiere != clic.CNumeroMatiere)
            continue;
        // Unfolding Durand with Maths and Physique shows these two lines; a personal subject under
        // Maths waits for a click on Maths.
        if (clic.CNiveau == 1 && deployer && l.CNiveau == 3)
            continue;
        l.CEstExtrait = deployer;
        // Without this reset, a subject would come back marked unfolded with nothing under it, and
        // the first click on it would fold instead of unfold.
        if (clic.CNiveau == 1 && !deployer && l.CNiveau == 2)
            l.CEstDeploye = false;
        (void)table->ModifierArticle(n, l);
    }
    // The copy read before the loop is still current, since the loop skipped this article.
    clic.CEstDeploye = deployer;
    (void)table->ModifierArticle(numero, clic);
    // The number of shown lines has changed, so the list needs the new count as well as a repaint.
    ListeEquipePedagogique->InitialiserNombreLignes(int32_t(NombreLignes()), 0);
    ListeEquipePedagogique->Liste()->update();
}

// ---- layout

void TFicheAffEquipePedagogique::Disposer()
{
    // The destructor empties this pointer before it deletes the list, so a layout asked for
    // meanwhile does nothing.
    if (!ListeEquipePedagogique)
        return;
    const int32_t w = width(), h = height();
    PanelTitreEquipePedagogique->setGeometry(0, 0, w, KHauteurTitreEquipe);
    PanelOptions->setGeometry(0, KHauteurTitreEquipe, w, KHauteurOptionsEquipe);
    RBEquipePedagogiqueComplete->setGeometry(4, 2, std::max(0, w / 2 - 8), KHauteurOptionsEquipe - 4);
    RBEquipePedagogiqueSelonDomaineDeTravail->setGeometry(w / 2, 2, std::max(0, w / 2 - 8), KHauteurOptionsEquipe - 4);
    // The list starts at 24 + 24 + 6 = 54 pixels. In a lower frame its height is 0, not negative.
    const int32_t haut = KHauteurTitreEquipe + KHauteurOptionsEquipe + KEcartEquipe;
    ListeEquipePedagogique->setGeometry(0, haut, w, std::max(0, h - haut));
    const int32_t hl = std::max(LabelMessageAucuneSelection->sizeHint().height(), 20);
    LabelMessageAucuneSelection->setGeometry(0, std::max(0, (h - hl) / 2), w, hl);
    // The width, less the scroll bar's share, is cut into 47 units. The minimum of 47 keeps a unit
    // at one pixel or more, so the narrowest column stays positive (5 - 1 = 4).
    const int32_t utile = std::max(47, w - KLargeurAscenseurEquipe);
    const int32_t d = utile / 47, r = utile % 47;
    // For a frame 700 wide, 683 pixels give units of 14 and 25 left over, which go to the last
    // column: 307, 279 and 94 with the hours, 349 and 332 without. Each column gives up one pixel.
    if (FAvecDuree) {
        ListeEquipePedagogique->ModifierLargeurColonne(1, 22 * d - 1);
        ListeEquipePedagogique->ModifierLargeurColonne(2, 20 * d - 1);
        ListeEquipePedagogique->ModifierLargeurColonne(3, 5 * d + r - 1);
    } else {
        ListeEquipePedagogique->ModifierLargeurColonne(1, 25 * d - 1);
        ListeEquipePedagogique->ModifierLargeurColonne(2, 22 * d + r - 1);
    }
}

} // namespace orv
