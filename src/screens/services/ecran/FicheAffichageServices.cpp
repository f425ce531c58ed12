/*
 * Shows the service rows with their period, totals line and level buttons, and links them to the
 * course sheet and the menus through the hooks of TMondeServices. Entrer takes the service kind
 * from the tab; ActualiserCadre then builds the columns, fills the dates and recomputes, and
 * RafraichirListe sets the row count. Cells store no text: a column moves the model's table to the
 * row it draws and asks TTextesServices, so the table's current row is shared and must be set
 * before each read. Display ranks count from 1 and become row numbers in LigneDeRang. Folding
 * changes flags in the table and computes nothing.
 */
#include "screens/services/ecran/FicheAffichageServices.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/ScrollStyle.h"
#include "business/familles/Familles.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/detailcfa/EcrDetailCoursMatierePerso.h"
#include "screens/coursressource/BoiteMatierePerso.h"
#include "screens/parametres/colonnes/ColonnesFamillesServices.h"
#include "screens/periode/PeriodeComboDate.h"
#include "screens/services/calcul/ActionsService.h"
#include "screens/services/calcul/ColonnesRubriquesServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "screens/services/ecran/FicheParamServices.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QLabel>
#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <set>
#include <utility>

namespace orv {

namespace {

// The families of the rubric columns, in column order: each family once, with its sub-families
// in the order of their columns.
std::vector<TFamilleColonnesServices> FamillesDesRubriques(const TBaseXiOV& ABase, const TColonnesRubriquesServices& ARubriques)
{
    std::vector<TFamilleColonnesServices> familles;
    for (const TColonneRubriqueService& r : ARubriques.Colonnes) {
        // Names have the form family/sub-family; one without a slash belongs to no family and is
        // skipped. "A/B", "A/C", "D/E" give family A with B and C, then family D with E.
        const int32_t barre = r.Nom.indexOf(QLatin1Char('/'));
        if (barre < 0)
            continue;
        const QString famille = r.Nom.left(barre);
        // Only the last family is compared, which relies on the columns of one family following
        // each other.
        if (familles.empty() || familles.back().Nom != famille) {
            uint32_t ident = 0;
            TypeSousFamille sf;
            TypeFamille f;
            if (ABase.XiSousFamille() && ABase.XiSousFamille()->TryGet(r.SousFamille, sf) && ABase.XiFamille()
                && ABase.XiFamille()->TryGet(sf.NumeroFamille, f))
                ident = f.Ident;
            // The entry is identified by the family's Ident. When that is 0 or the family is not
            // found, the family number read from the sub-family takes its place.
            familles.push_back({ident != 0 ? ident : sf.NumeroFamille, famille, {}});
        }
        familles.back().SousFamilles.push_back(r.Nom.mid(barre + 1));
    }
    return familles;
}

using C = TypeColonneCleService;
using G = TypeGenreService;

// What a column of the services list shows.
enum class TypeColonneServices : uint8_t { Cle, Type, Enseignee, Placee, SurFerie, NonPlaces, Ponderee, Totale, Apport, Ecart, Rubrique };

constexpr int KLargeurColonne = 75;
constexpr int KLargeurType = 40;
constexpr int KHauteurTitre = 26;
constexpr int KLargeurCombo = 200;
constexpr int KHauteurCombo = 20;
constexpr int KTailleBoutonPopup = 15;
constexpr int KCurseurMatierePerso = 24;
// Red sits in the low byte, so 0x00FF0000 would be blue.
constexpr int32_t KRougePolice = 0x000000FF;

// A title wider than its room split at its first blank into two lines.
QString TitreSurDeuxLignes(const QString& ATitre, const QFontMetrics& AMetriques, int32_t ALargeur)
{
    // A title without a blank, or one that fits, comes back unchanged. Only the first blank
    // becomes a line break, so a too wide "A B C" reads "A" over "B C".
    const qsizetype blanc = ATitre.indexOf(QLatin1Char(' '));
    if (blanc < 0 || AMetriques.horizontalAdvance(ATitre) <= ALargeur)
        return ATitre;
    QString r = ATitre;
    r[blanc] = QLatin1Char('\n');
    return r;
}

// Serves both lists: FTotaux tells a column of the totals line from one of the service rows. It
// draws titles and cells and turns the list's edit request into folding. It keeps a reference to
// the screen, so it must not outlive it.
class TInfoColonneServices : public TInfoColonneOVClientGraphique
{
public:
    // ARang is the key column's rank in the column order, counted from 1; the other kinds pass 0.
    // ARubrique is the name under which a rubric column's results are looked up.
    TInfoColonneServices(TFicheAffichageServices& AFiche, const QString& ANom, const QString& ATitre, int32_t ALargeur,
                         TypeColonneServices AGenre, uint32_t ARang, bool ATotaux, const QString& ARubrique = QString())
        : TInfoColonneOVClientGraphique(ANom, ALargeur), FFiche(AFiche), FTitre(ATitre), FRubrique(ARubrique), FGenre(AGenre),
          FRang(ARang), FTotaux(ATotaux)
    {
        // Every cell "edits": the edit procedure unfolds or folds the row.
        Editable = !ATotaux;
    }

    // Side-by-side columns of one group share the group's title in the first title row and keep
    // their own in the second; ATitreSeul is the title shown when no other column of the group
    // stands next to this one.
    void DefinirTitre(const QString& ATitre) { FTitre = ATitre; }
    void DefinirGroupe(const QString& AGroupe, const QString& ATitreSeul)
    {
        FGroupe = AGroupe;
        FTitreSeul = ATitreSeul;
    }

    // The two title rows: a grouped column's group title spans its run of columns in the first
    // row and its own title stands in the second; any other title spans both rows, split at its
    // first blank when wider than the column. The list leaves out the borders such a title crosses.
    uint32_t BordsTitreOmis(int32_t ACol, int32_t ARow) const override
    {
        if (FTotaux)
            return 0;
        const auto [premiere, derniere] = RangeeDuGroupe(ACol);
        // A title standing alone crosses the line between the two title rows, so its lower cell
        // drops the top border. For a group over columns 5 and 6, column 6 drops its left border
        // in the first row and column 5 keeps its own.
        if (premiere == derniere)
            return ARow == 1 ? BordTitreHaut : 0;
        return ARow == 0 && ACol > premiere ? BordTitreGauche : 0;
    }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (canevas == nullptr)
            return;
        // Worked out at each drawing because the user can move columns: two columns of a group
        // share a title only while they stand side by side.
        const auto [premiere, derniere] = RangeeDuGroupe(ACol);
        if (premiere != derniere) {
            if (ARow != 0) {
                AfficherTitre(*canevas, ARect, FTitre);
                return;
            }
            // Each cell paints its part of the group title centred over the run's shown cells;
            // all but the first cover the line before them.
            QRect ensemble = ARect;
            // Cells that are not on screen have an empty rectangle and are left out, so the group
            // title is centred over the visible part of its run.
            for (int32_t c = premiere; c <= derniere; ++c)
                if (const QRect r = OzmStringList->CellRect(c, 0); !r.isEmpty())
                    ensemble = ensemble.united(r);
            QRect partie = ARect;
            if (const QRect avant = OzmStringList->CellRect(ACol - 1, 0); ACol > premiere && !avant.isEmpty())
                partie.setLeft(avant.right() + 1);
            QPainter& peintre = canevas->Peintre();
            // The clip holds for this cell alone; without save and restore it would cut the cells
            // drawn next.
            peintre.save();
            peintre.setClipRect(partie, Qt::IntersectClip);
            AfficherTitre(*canevas, ensemble, FGroupe);
            peintre.restore();
            return;
        }
        // The whole title is painted with the second row's cell, so the first row's cell paints
        // nothing.
        if (ARow == 0)
            return;
        // Over both rows, below the first row's top border and right of its left border.
        const QRect haut = OzmStringList->CellRect(ACol, 0);
        // When the first row's cell has no rectangle, the title keeps to the cell being drawn.
        const QRect rect = haut.isEmpty() ? ARect : QRect(QPoint(ARect.left() + 1, haut.top() + 1), ARect.bottomRight());
        const QString titre = FGroupe.isEmpty() ? FTitre : FTitreSeul;
        // The fit is measured in bold and with 4 pixels taken off the width, so the title is split
        // slightly before it fills the column.
        QFont gras = canevas->Police;
        gras.setBold(true);
        AfficherTitre(*canevas, rect, TitreSurDeuxLignes(titre, QFontMetrics(gras), rect.width() - 4));
    }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        // The font colour is changed between this call and RestituerParametresCellule at the end,
        // so no branch in between may return early.
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        // A sub-family's durations stand right-aligned like figures to be added up; the other
        // cells read from the left.
        const uint32_t format =
            (FGenre == TypeColonneServices::Rubrique && !FTotaux ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE;
        if (FTotaux) {
            // The totals line: white on the colour set's darkest colour.
            canevas->CouleurPolice = 0x00FFFFFF;
            AfficherChaineSurFondDeCouleur(*canevas, cellule, false, TSXSkinListe::GetJeuxCouleurs(OzmStringList).CouleurSombre,
                                           true, TexteTotal(), format, true);
        } else {
            // Grid rows count from 0 and include the title rows, ranks count from 1: with two
            // title rows, grid row 2 is rank 1.
            const int32_t rang = ARow - OzmStringList->FixedRows() + 1;
            const QString texte = TexteLigne(rang);
            // A rank without a row leaves this null. The cell is then drawn like a course row,
            // without a level colour and with an empty text.
            const TypeService* ligne = FFiche.Positionner(rang) ? FFiche.Monde().Modele.TableServices()->Courant() : nullptr;
            const uint32_t niveau = ligne ? ligne->NiveauAffichage : NiveauCours;
            const TJeuxCouleurs jeu = TSXSkinListe::GetJeuxCouleurs(OzmStringList);
            // Key columns take the colour of the row's level from that level's column on; the key
            // columns left of the level are written lighter, the other cells are read-only grey.
            int32_t fond = 0;
            // On a level 1 row, column 0 gets the lighter text and the key columns from 1 on get
            // CouleurMoyen2 as background. A level 3 row has no level background, and its key
            // columns 0 to 2 are written lighter.
            if (FGenre == TypeColonneServices::Cle) {
                if (niveau == 0)
                    fond = jeu.CouleurFoncee;
                else if (niveau == 1 && ACol >= 1)
                    fond = jeu.CouleurMoyen2;
                else if (niveau == 2 && ACol >= 2)
                    fond = jeu.CouleurClaire;
                if (ACol < int32_t(niveau))
                    canevas->CouleurPolice = jeu.CouleurMoyen1;
            }
            // The conditions are those under which TexteDureePonderee gives a label instead of a
            // duration, so red marks labels only.
            if (FGenre == TypeColonneServices::Ponderee && niveau == NiveauCours
                && FFiche.Monde().Modele.GenreServiceCourant == TypeGenreService::ServiceProf
                && FFiche.Monde().Modele.AfficherLibellesPonderation)
                canevas->CouleurPolice = KRougePolice;
            const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
            // A fond of 0 means no level colour, and a selected row gives up the level emphasis.
            // Rows above the course level pass true as the last argument.
            AfficherChaineSurFondDeCouleur(*canevas, cellule, fond == 0, fond, fond != 0 && !selectionnee, texte, format,
                                           niveau != NiveauCours);
        }
        RestituerParametresCellule(ARect, cellule);
    }

    void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        // The cell has no value to write back: the request stops here and the row's rank goes to
        // DeplierOuReplier.
        AContinuer = false;
        if (OzmStringList)
            FFiche.DeplierOuReplier(ARow - OzmStringList->FixedRows() + 1);
    }
    bool EditableAvecProcedureEdition() const override { return Editable; }

    QString TexteLigne(int32_t ARang) const
    {
        // The table must be moved before any text is read; otherwise the cell would show the row
        // that was read last.
        if (!FFiche.Positionner(ARang))
            return {};
        const TTextesServices& t = FFiche.Textes();
        const QString h;
        switch (FGenre) {
        case TypeColonneServices::Cle: {
            const TModeleServices& m = FFiche.Monde().Modele;
            // The kind behind the rank is looked up at each call, because the swap button can
            // change it.
            const C genre = FFiche.Monde().Ordre.A(m.GenreServiceCourant, FRang);
            if (genre == C::Famille)
                return t.NomRubriqueServiceCourant();
            if (genre == C::Matiere)
                return t.NomMatiereServiceCourant();
            // TexteColonneRessource counts columns from 0, so rank 4 asks for column 3.
            return t.TexteColonneRessource(int32_t(FRang) - 1, u',');
        }
        case TypeColonneServices::Type: return t.NomTypologieServiceCourant();
        case TypeColonneServices::Enseignee: return t.TexteDureeEnseignee(h, true, false);
        case TypeColonneServices::Placee: return t.TexteDureePlacee(h, true, false);
        case TypeColonneServices::SurFerie: return t.TexteDureeSurFerie(h, true, false);
        case TypeColonneServices::NonPlaces: return t.TexteDureeNonPlaces(h, true, false);
        case TypeColonneServices::Ponderee: return t.TexteDureePonderee(h, true, false);
        case TypeColonneServices::Totale: return t.TexteDureeTotale(h, true, false);
        case TypeColonneServices::Apport: return t.TexteApportDuService(h, true, false);
        case TypeColonneServices::Ecart: return t.TexteEcartApport(h, true, false);
        case TypeColonneServices::Rubrique: return t.TexteResultatRubrique(FRubrique, h, true, false);
        }
        return {};
    }

    QString TexteTotal() const
    {
        const TypeTotauxService& t = FFiche.Monde().Modele.Totaux();
        const bool feries = FFiche.Monde().Parametres.ComptabiliserJoursFeries();
        // The grand total includes holidays whatever the setting. The taught column adds them only
        // when they are not counted apart: with 10 hours taught and 2 on holidays it shows 12
        // hours with the setting off and 10 with it on.
        const int64_t somme = t.DureeEnsTotale + t.DureeNonPlacesTotale + t.DureePondTotale + t.DureeSurFerieTotale;
        int64_t valeur = 0;
        bool signe = false;
        switch (FGenre) {
        case TypeColonneServices::Rubrique: return FFiche.Textes().TexteTotalRubrique(FRubrique, QString());
        case TypeColonneServices::Enseignee:
        case TypeColonneServices::Placee: valeur = t.DureeEnsTotale + (feries ? 0 : t.DureeSurFerieTotale); break;
        case TypeColonneServices::SurFerie: valeur = t.DureeSurFerieTotale; break;
        case TypeColonneServices::NonPlaces: valeur = t.DureeNonPlacesTotale; break;
        case TypeColonneServices::Ponderee: valeur = t.DureePondTotale; signe = true; break;
        case TypeColonneServices::Totale: valeur = somme; break;
        case TypeColonneServices::Apport: valeur = t.DureeQuotTotal; break;
        case TypeColonneServices::Ecart: valeur = somme - t.DureeQuotTotal; signe = true; break;
        default: return {};
        }
        // The weighted total and the gap may be negative and are hidden only at 0; the others are
        // hidden at 0 and below. A total of 17 hours against a quota of 18 shows a gap of minus
        // one hour.
        if (signe ? valeur == 0 : valeur <= 0)
            return {};
        return TTextesServices::TexteDuree(valeur, QString(), true, false);
    }

private:
    // The services column at that grid column, none outside the list.
    const TInfoColonneServices* ColonneDeGrille(int32_t ACol) const
    {
        // Grid columns count from 0 and displayed positions from 1. Going through the displayed
        // position finds the column now standing there, not the one added in that order.
        if (!OzmStringList || ACol < 0 || ACol >= OzmStringList->ColCount())
            return nullptr;
        return dynamic_cast<const TInfoColonneServices*>(OzmStringList->Colonne(OzmStringList->NumeroColonneAffichee(ACol + 1)));
    }

    // The first and last grid columns of the run of side-by-side columns of this one's group;
    // the column alone without a group.
    std::pair<int32_t, int32_t> RangeeDuGroupe(int32_t ACol) const
    {
        // Extends from this column to both sides while the neighbour has the same group name;
        // ColonneDeGrille gives nullptr outside the list, which ends the search. With the group on
        // columns 5 and 6, asking from 6 gives {5, 6}. Two columns of a group separated by another
        // one form two runs.
        if (FGroupe.isEmpty() || FTotaux)
            return {ACol, ACol};
        const auto duGroupe = [this](int32_t AAutre) {
            const TInfoColonneServices* c = ColonneDeGrille(AAutre);
            return c != nullptr && c->FGroupe == FGroupe;
        };
        int32_t premiere = ACol, derniere = ACol;
        while (duGroupe(premiere - 1))
            --premiere;
        while (duGroupe(derniere + 1))
            ++derniere;
        return {premiere, derniere};
    }

    TFicheAffichageServices& FFiche;
    QString FTitre;
    QString FGroupe;
    // The title used when the run is this column alone; FTitre would then lack the group's name.
    QString FTitreSeul;
    QString FRubrique;
    TypeColonneServices FGenre;
    // Meaningful for key columns only, 0 for the others.
    uint32_t FRang;
    bool FTotaux;
};

// The column names of the catalogue: the column's kind, then the genre's suffix.
QString Suffixe(G AGenre)
{
    switch (AGenre) {
    case G::ServiceMatiere: return QStringLiteral("SM");
    case G::ServiceProf: return QStringLiteral("SP");
    case G::ServiceClasse: return QStringLiteral("SC");
    case G::ServiceSalle: return QStringLiteral("SS");
    }
    return {};
}

// The name is the column's identity for the catalogue, the moves by name and the hit test on the
// subject column. The subject key of teacher services is "ColMatiereSP".
QString NomCle(C AGenre, G AService)
{
    QString nom;
    switch (AGenre) {
    case C::Famille: nom = QStringLiteral("ColFamille"); break;
    case C::Matiere: nom = QStringLiteral("ColMatiere"); break;
    case C::Professeur: nom = QStringLiteral("ColProfesseur"); break;
    case C::Diplome: nom = QStringLiteral("ColDiplome"); break;
    case C::Salle: nom = QStringLiteral("ColSalle"); break;
    }
    return nom + Suffixe(AService);
}

QString NomColonne(TypeColonneServices AColonne, G AService)
{
    switch (AColonne) {
    case TypeColonneServices::Type: return QStringLiteral("ColType") + Suffixe(AService);
    case TypeColonneServices::Enseignee:
    // Both kinds share one name because the list holds one or the other, never both.
    case TypeColonneServices::Placee: return QStringLiteral("ColDureeEnseignee") + Suffixe(AService);
    case TypeColonneServices::SurFerie: return QStringLiteral("ColDureeSurFeries") + Suffixe(AService);
    case TypeColonneServices::NonPlaces:
        // Rooms have a name of their own form here, so the suffix rule does not apply to them.
        return AService == G::ServiceSalle ? QStringLiteral("ColNonPlacesSS") : QStringLiteral("ColDureeNonPlaces") + Suffixe(AService);
    case TypeColonneServices::Ponderee: return QStringLiteral("ColDureePonderee") + Suffixe(AService);
    case TypeColonneServices::Totale: return QStringLiteral("ColDureeTotale") + Suffixe(AService);
    case TypeColonneServices::Apport: return QStringLiteral("ColApportSP");
    case TypeColonneServices::Ecart: return QStringLiteral("ColEcartApportSP");
    case TypeColonneServices::Cle:
    // Key columns are named by NomCle and rubric columns by their results, so neither gets a name
    // here.
    case TypeColonneServices::Rubrique: break;
    }
    return {};
}

// The catalogue's long title of the column.
QString TitreCatalogue(const QString& ANom)
{
    TypeInfosColonne infos;
    infos.NomColonne = ANom;
    // A name the catalogue does not know serves as its own title.
    return TitresColonneParNom(ANom, infos) ? infos.LibelleLong : ANom;
}

// The number of key columns of the genre: the room's fifth (diploma or teacher) included.
uint32_t NombreColonnesCles(G AGenre)
{
    return AGenre == G::ServiceSalle ? 5 : 4;
}

// The two key ranks the swap button exchanges.
std::pair<uint32_t, uint32_t> RangsPermutables(G AGenre)
{
    // The two ranks that the user may exchange: the last two key columns of the kind.
    return AGenre == G::ServiceSalle ? std::pair<uint32_t, uint32_t>{4, 5} : std::pair<uint32_t, uint32_t>{3, 4};
}

} // namespace

TContexteServices TMondeServices::ContexteCalcul()
{
    // Made anew for each computation, so it takes the hooks and rights as they are at that moment.
    TContexteServices c{Base, Parametres, Ordre, PeutConsulterProfesseurs, RessourceVisible, Attente, {}};
    return c;
}

TContexteTextesServices TMondeServices::ContexteTextes()
{
    // NomRessource is stored by value in the context, so the hook must be set before this call for
    // the texts to use it. The two empty hooks leave subject names and weighting labels to their
    // defaults.
    return TContexteTextesServices{Base, Parametres, Ordre, NomRessource, {}, {}};
}

// Creates the controls once and connects them; the columns come later, in ConstruireColonnes,
// because they depend on the service kind. FTextes keeps a reference to FContexteTextes, so the
// context is a member and is filled before it.
TFicheAffichageServices::TFicheAffichageServices(QWidget* AProprietaire, TMondeServices& AMonde)
    : TImplFrameAffichageFixe(AProprietaire), FMonde(AMonde), FContexteTextes(AMonde.ContexteTextes()),
      FTextes(FairePossede<TTextesServices>(AMonde.Modele, FContexteTextes))
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelServices = new QWidget(this);
    FPanelTitre = new QWidget(FPanelServices);
    FLabelTitre = new QLabel(Txt_(u"SupConstServices_des_enseignants_du4"), FPanelTitre);
    // The controls are made with a parent and then released: from there on the Qt parent destroys
    // them.
    FComboDateDebut = FairePossede<TSXbsSkinComboBox>(FPanelTitre).release();
    FComboDateDebut->setObjectName(QStringLiteral("ComboDateDebut"));
    FLabelAu = new QLabel(Txt_(u"SupConstAu"), FPanelTitre);
    FComboDateFin = FairePossede<TSXbsSkinComboBox>(FPanelTitre).release();
    FComboDateFin->setObjectName(QStringLiteral("ComboDateFin"));
    FLabelDetail = new QLabel(FPanelTitre);
    FBtnParametres = FairePossede<TSXbsSkinButton>(FPanelTitre).release();
    FBtnParametres->SetCaption(QStringLiteral("..."));
    FBtnInverser = FairePossede<TSXbsSkinButton>(FPanelTitre).release();
    FBtnInverser->SetCaption(QStringLiteral("<->"));
    FBtnPonderation = FairePossede<TSXbsSkinButton>(FPanelTitre).release();
    FBtnPonderation->SetCaption(Txt_(u"EcrAffServicesPond"));
    // The family menu's button sits on the first column's title, over the list.
    FBtnFamille = FairePossede<TSXbsSkinButton>(FPanelServices).release();
    FBtnFamille->setObjectName(QStringLiteral("BtnPopup1"));
    FBtnFamille->SetCaption(QStringLiteral("\u25BE"));
    FBtnFamille->hide();

    FListeServices = FairePossede<TSXSkinListe>(FPanelServices).release();
    // The personalised subjects' box, its left edge at the mouse.
    FBoiteMatiere = FairePossede<TBoiteMatierePerso>(*this, *FListeServices, FMonde.Base, TPlacementBoiteMatierePerso{false, false});
    FListeServices->setObjectName(QStringLiteral("ListeServices"));
    FListeServices->Liste()->SetOzMOptions(AvecModification);
    FListeServices->SetDefaultRowHeight(19);
    // The list numbers its levels from 1 to 4 while the model counts from 0 to 3; the conversions
    // are in Entrer and ClicNiveau.
    FListeServices->SetNombreNiveaux(4);
    FListeServices->SetNiveauCourant(1);
    FListeTotaux = FairePossede<TSXSkinListe>(FPanelServices).release();
    FListeTotaux->setObjectName(QStringLiteral("ListeTotaux"));
    FListeTotaux->SetDefaultRowHeight(23);
    FLabelTotaux = new QLabel(Txt_(u"EcrAffServicesLabelTotaux"), FPanelServices);

    FComboDateDebut->OnChange = [this] { ChangerDateDebut(); };
    FComboDateFin->OnChange = [this] { ChangerDateFin(); };
    FBtnParametres->OnClick = [this] { OuvrirParametres(); };
    FBtnInverser->OnClick = [this] { PermuterColonnes(); };
    FBtnPonderation->OnClick = [this] {
        QMenu menu(this);
        // Mode 1 shows the weighted durations and mode 2 the weighting labels.
        menu.addAction(Txt_(u"EcrAffServicesEcartPond"), [this] { ChoisirModePonderation(1); });
        menu.addAction(Txt_(u"EcrAffServicesPonderation"), [this] { ChoisirModePonderation(2); });
        menu.exec(FBtnPonderation->mapToGlobal(QPoint(0, FBtnPonderation->height())));
    };
    // Under teacher services the totals line carries the horizontal scrolling: scrolling it
    // scrolls the list past its fixed columns.
    FListeTotaux->OnTopLeftChanged = [this](TSXSkinListe* ATotaux) {
        // The totals line has no key columns, so its column 0 faces the first scrolling column of
        // the list. With 4 fixed columns, a totals line scrolled to 2 puts the list at 6.
        FListeServices->Liste()->SetLeftCol(ATotaux->Liste()->LeftCol() + FListeServices->FixedCols());
        FBtnFamille->hide();
    };
    FListeServices->OnBoutonNiveauClick = [this](TSXSkinListe* AListe) { ClicNiveau(AListe->NiveauCourant()); };
    // Without the hook the button is not offered. The list to customise is worked out at the
    // click, since the service kind changes with the tab.
    if (FMonde.PersonnaliserListe) {
        FListeServices->SetAvecBouton(TBoutonListe::Cle, true);
        FListeServices->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));
        FListeServices->OnBoutonCleClick = [this](TSXSkinListe*) { FMonde.PersonnaliserListe(ListeEnCoursDeService(Genre())); };
    }
    // Also called when this class selects rows by itself; FSelectionEnCours tells the two apart.
    FListeServices->SurSelection = [this](TSXSkinListe*) { ChargerFicheDeLaSelection(); };
    FBtnFamille->OnClick = [this] { OuvrirMenuFamille(true); };
    // A press on the first column's title opens the family menu.
    FListeServices->OnMouseDown = [this](TSXSkinListe* AListe, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                         int32_t AY) {
        if (ABouton != Qt::LeftButton)
            return;
        int32_t col = -1, ligne = -1;
        AListe->Liste()->MouseToCell(AX, AY, col, ligne);
        // The test is on the displayed column, so it holds for whichever column stands first.
        // Presses elsewhere go to the personal-subject box, which is given course 0 when the cell
        // has none.
        if (col == 0 && ligne >= 0 && ligne < AListe->FixedRows())
            OuvrirMenuFamille(false);
        else
            PresserCellule(AX, AY);
    };
    FListeServices->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
        RelacherCellule();
    };
    // Over the cells that open the personal-subject box, the pointing-hand cursor.
    FListeServices->OnMouseMove = [this](TSXSkinListe* AListe, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        AListe->Liste()->viewport()->setCursor(CoursMatierePersoSousPoint(AX, AY) != 0 ? CurseurPartage(KCurseurMatierePerso)
                                                                                        : QCursor(Qt::ArrowCursor));
    };
}

TFicheAffichageServices::~TFicheAffichageServices()
{
    // The box was given references to this screen and its list, so it is destroyed here, while
    // both still exist.
    FBoiteMatiere.reset();
}

TypeGenreService TFicheAffichageServices::GenreDeOnglet(const QString& AOnglet)
{
    // A tab that is not one of the three named here, an empty name included, gives subject
    // services.
    if (AOnglet == u"PROFESSEURS")
        return G::ServiceProf;
    if (AOnglet == u"CLASSES")
        return G::ServiceClasse;
    if (AOnglet == u"SALLES")
        return G::ServiceSalle;
    return G::ServiceMatiere;
}

// The number of key columns that share the spare width. It must match what ConstruireColonnes
// adds: five for rooms, four otherwise, and three when subject services leave out their subject
// column.
int32_t TFicheAffichageServices::NombreColonnesElargies() const
{
    if (Genre() == G::ServiceSalle)
        return 5;
    return Genre() == G::ServiceMatiere && !FMonde.Parametres.AfficherMatierePourServices() ? 3 : 4;
}

TypeEnumereListe TFicheAffichageServices::ListeEnCoursDeService(TypeGenreService AGenre)
{
    switch (AGenre) {
    case G::ServiceProf: return TypeEnumereListe::ListeAffichageServiceProf;
    case G::ServiceClasse: return TypeEnumereListe::ListeAffichageServiceClasse;
    case G::ServiceSalle: return TypeEnumereListe::ListeAffichageServiceSalle;
    case G::ServiceMatiere: break;
    }
    return TypeEnumereListe::ListeAffichageServiceMatiere;
}

TypeGenreService TFicheAffichageServices::Genre() const
{
    // Read from the model each time, so the screen and the computation cannot disagree on the
    // kind.
    return FMonde.Modele.GenreServiceCourant;
}

// Places everything from the current size and can be called again at will: the column widths
// restart from FLargeursBase, so widening does not add up from one call to the next. The list is
// placed before the totals line, which hangs below it.
void TFicheAffichageServices::Disposer()
{
    FPanelServices->setGeometry(rect());
    const int largeur = width();
    FPanelTitre->setGeometry(0, 0, largeur, KHauteurTitre);
    FLabelTitre->setGeometry(5, 3, 230, KHauteurCombo);
    FComboDateDebut->setGeometry(FLabelTitre->geometry().right() + 5, 3, KLargeurCombo, KHauteurCombo);
    FLabelAu->setGeometry(FComboDateDebut->geometry().right() + 5, 3, 20, KHauteurCombo);
    FComboDateFin->setGeometry(FLabelAu->geometry().right() + 5, 3, KLargeurCombo, KHauteurCombo);
    // Three slots of 50 pixels and a margin of 5 at the right: a width of 1000 puts the buttons at
    // 845, 895 and 945.
    const int droite = largeur - 5 - 3 * 50;
    FLabelDetail->setGeometry(FComboDateFin->geometry().right() + 5, 3,
                              std::max(0, droite - FComboDateFin->geometry().right() - 10), KHauteurCombo);
    FBtnPonderation->setGeometry(droite, 2, 45, 22);
    FBtnInverser->setGeometry(droite + 50, 2, 45, 22);
    FBtnParametres->setGeometry(droite + 100, 2, 45, 22);
    const bool totaux = Genre() == G::ServiceProf;
    const int hauteurTotaux = FListeTotaux->HauteurTotaleTheorique(1);
    const int hautTotaux = totaux ? hauteurTotaux + 6 : 0;
    const int hauteurListe = std::max(0, height() - KHauteurTitre - hautTotaux);
    // Columns narrower than the panel: the first key columns share what is left; the list is no
    // wider than its columns.
    const int32_t cles = NombreColonnesElargies();
    // Holds the column number found at each displayed position, −1 where there is none. It has at
    // least four entries because the totals line below starts after the first four columns.
    std::vector<int32_t> premieres(size_t(std::max(cles, 4)), -1);
    // Column numbers and positions count from 1.
    for (int32_t n = 1; n <= int32_t(FLargeursBase.size()) && n <= FListeServices->Liste()->TotalColCount(); ++n) {
        // Back to the width noted when the columns were built, before the spare room is worked
        // out.
        FListeServices->ModifierLargeurColonne(n, FLargeursBase[size_t(n - 1)]);
        const int32_t position = FListeServices->Liste()->PositionAfficheeColonne(n);
        if (position >= 1 && position <= int32_t(premieres.size()))
            premieres[size_t(position - 1)] = n;
    }
    // Without this test, a first position left at −1 would index FLargeursBase outside its bounds.
    if (!FLargeursBase.empty() && premieres[0] >= 1) {
        // The spare pixels are split evenly and added to the first displayed column's base width.
        // With a base of 75, 203 spare pixels and 4 key columns, each becomes 75 + 50 = 125 and 3
        // pixels stay unused. With nothing to spare, the base widths stand.
        const int reste = largeur - FListeServices->LargeurTotale() - cles - 1;
        if (reste > 0)
            for (int32_t i = 0; i < cles; ++i)
                if (premieres[size_t(i)] >= 1)
                    FListeServices->ModifierLargeurColonne(premieres[size_t(i)],
                                                           FLargeursBase[size_t(premieres[0] - 1)] + reste / cles);
    }
    FListeServices->setGeometry(0, KHauteurTitre, std::min(largeur, std::max(0, FListeServices->LargeurTotale())), hauteurListe);
    // At the bottom left of the first column's title rows.
    const int basTitre = std::max(0, FListeServices->HauteurTotaleTheorique(FListeServices->FixedRows()) - 2);
    FBtnFamille->setGeometry(2, KHauteurTitre + std::max(0, basTitre - KTailleBoutonPopup), KTailleBoutonPopup,
                             KTailleBoutonPopup);
    // Hidden until the columns exist and while the kind has no family to choose.
    FBtnFamille->setVisible(FColonnesFaites && !FamillesDuMenu().empty());
    FBtnFamille->raise();
    FListeTotaux->setVisible(totaux);
    FLabelTotaux->setVisible(totaux);
    FListeServices->SetScrollBars(totaux ? TScrollStyle::ssVertical : TScrollStyle::ssBoth);
    FListeTotaux->SetScrollBars(totaux ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone);
    // Only teacher services have a totals line. It takes over the horizontal scroll bar, and the
    // list keeps the vertical one.
    if (totaux) {
        // The totals start under the type column, after the first four columns.
        int gauche = FListeServices->LargeurHabillage() / 2;
        // Adds the widths as they are after the widening above, so that the totals stand under
        // their own columns.
        for (size_t i = 0; i < 4 && i < premieres.size(); ++i)
            if (premieres[i] >= 1)
                gauche += FListeServices->LargeurColonne(premieres[i]);
        FLabelTotaux->setGeometry(5, KHauteurTitre + hauteurListe + 3, gauche - 10, 23);
        FListeTotaux->setGeometry(gauche, KHauteurTitre + hauteurListe + 3, std::max(0, largeur - gauche), hauteurTotaux);
    }
}

// Prepares the model for the tab without computing: the rows come with ActualiserCadre. FMontre is
// set here because ActualiserCadre does nothing without it.
void TFicheAffichageServices::Entrer()
{
    FMontre = true;
    // The tab comes from the hook, else from the display engine, else it is empty. The kind has to
    // be set before the level below, which is kept per kind.
    const QString onglet = FMonde.OngletCourant ? FMonde.OngletCourant()
                         : (Moteur() ? Moteur()->DonnerIDAffichageCourant(1) : QString());
    FMonde.Modele.GenreServiceCourant = GenreDeOnglet(onglet);
    TXiActionService& actions = FMonde.Modele.Actions();
    const bool extraits = FMonde.Parametres.CalculerServicesDesCoursExtraits();
    // Without a recorded action (the restricted one aside), the services are those of every course.
    if (actions.EstVide() || (extraits && actions.Nombre() == 1 && actions.PremiereActionSurCoursExtraits() != 0))
        orv::ExtraireTousLesServices(actions);
    // Comes after the refill, so it works on the final list of actions in either case.
    AccorderActionCoursExtraits(actions, extraits);
    // The model's level 0 is button 1.
    FListeServices->SetNiveauCourant(int(FMonde.Modele.NiveauDeploiementServices[size_t(Genre())]) + 1);
    MettreAJourHintsNiveaux();
    SignalerEtat();
}

void TFicheAffichageServices::Sortir()
{
    // The sheet is hidden first; clearing FMontre then makes ActualiserCadre ignore refreshes
    // until the next Entrer.
    if (FMonde.MasquerFiche)
        FMonde.MasquerFiche();
    FMontre = false;
    SignalerEtat();
}

void TFicheAffichageServices::ActualiserCadre(bool)
{
    // A refresh would replace the rows under an open personal-subject box, so it is dropped while
    // the box is busy.
    if (!FMontre || FBoiteMatiere->Occupee())
        return;
    ++FNombreActualisations;
    ConstruireColonnes();
    // Comes before the computation because it may store adjusted dates in the settings that the
    // computation is given.
    RemplirDates(true);
    Recalculer();
}

// Empties both lists and builds them again: key columns, durations, rubric results. The user's
// catalogue is applied after that, since it places and hides columns that must already exist. The
// resulting widths are then noted for Disposer, which runs last.
void TFicheAffichageServices::ConstruireColonnes()
{
    const G genre = Genre();
    const TParametresUtilisateur& p = FMonde.Parametres;
    FListeServices->SupprimerColonnes(false);
    FListeTotaux->SupprimerColonnes(false);
    // Two title rows: group titles in the first, the columns' own titles in the second.
    FListeServices->SetFixedRows(2);
    FListeServices->SetFixedCols(0);
    FListeTotaux->SetFixedRows(0);
    // Key columns go to the list alone; the totals line has no counterpart for them.
    auto ajouter = [&](const QString& ANom, const QString& ATitre, int32_t ALargeur, TypeColonneServices AGenre, uint32_t ARang) {
        FListeServices->AjouterColonne(
            FairePossede<TInfoColonneServices>(*this, ANom, ATitre, ALargeur, AGenre, ARang, false));
    };
    auto totaux = [&](const QString& ANom, int32_t ALargeur, TypeColonneServices AGenre, const QString& ARubrique = QString()) {
        FListeTotaux->AjouterColonne(
            FairePossede<TInfoColonneServices>(*this, ANom, QString(), ALargeur, AGenre, 0, true, ARubrique));
    };
    // The family column is titled by the current family when one is chosen.
    const TypeGenreFamilles genreFamilles = GenreFamillesDuService(genre);
    const uint32_t familleCourante =
        FMonde.Base.XiFamille() ? FMonde.Base.XiFamille()->NumeroFamilleDuRangDansLeGenre(p.GetRangFamilleCourante(genreFamilles), genreFamilles) : 0;
    for (uint32_t rang = 1; rang <= NombreColonnesCles(genre); ++rang) {
        const C cle = FMonde.Ordre.A(genre, rang);
        // The ranks after a skipped subject column are not renumbered: they go on indexing the
        // column order, which the cell texts rely on.
        if (cle == C::Matiere && genre == G::ServiceMatiere && !p.AfficherMatierePourServices())
            continue;
        const QString titre = cle == C::Famille && familleCourante != 0
                                  ? FMonde.Base.XiFamille()->GetArticleEx(familleCourante)->Contenu.Nom
                                  : TitreCatalogue(NomCle(cle, genre));
        ajouter(NomCle(cle, genre), titre, KLargeurColonne, TypeColonneServices::Cle, rang);
    }
    // Adds the column to both lists with the same name and width, so that the totals line keeps
    // its columns under those of the list. An empty title takes the catalogue's.
    auto colonne = [&](TypeColonneServices AColonne, int32_t ALargeur, const QString& ATitre = QString(),
                       const QString& AGroupe = QString(), const QString& ATitreSeul = QString()) {
        const QString nom = NomColonne(AColonne, genre);
        const QString titre = ATitre.isEmpty() ? TitreCatalogue(nom) : ATitre;
        auto c = FairePossede<TInfoColonneServices>(*this, nom, titre, ALargeur, AColonne, 0, false);
        if (!AGroupe.isEmpty())
            c->DefinirGroupe(AGroupe, ATitreSeul.isEmpty() ? titre : ATitreSeul);
        FListeServices->AjouterColonne(std::move(c));
        totaux(nom, ALargeur, AColonne);
    };
    colonne(TypeColonneServices::Type, KLargeurType);
    // Rooms never count holidays apart: their taught column shows the placed hours.
    const bool feries = p.ComptabiliserJoursFeries() && genre != G::ServiceSalle;
    if (feries) {
        // "Placed" spans the taught and holidays columns in the first title row.
        colonne(TypeColonneServices::Enseignee, KLargeurColonne, Txt_(u"SupColonSurOuvresL"), Txt_(u"SupConstPlacés2"));
        colonne(TypeColonneServices::SurFerie, KLargeurColonne, QString(), Txt_(u"SupConstPlacés2"));
    } else {
        // One column of double width, 150 pixels, takes the place of the two above and adds up
        // both durations.
        colonne(TypeColonneServices::Placee, 2 * KLargeurColonne, Txt_(u"SupConstPlacés2"));
    }
    if (p.ComptabiliserCoursNonPlaces())
        colonne(TypeColonneServices::NonPlaces, KLargeurColonne);
    if (genre == G::ServiceProf || genre == G::ServiceMatiere) {
        // The title of teacher services depends on whether labels are shown, which is why changing
        // that mode rebuilds the columns.
        const QString titre = genre == G::ServiceMatiere ? QString()
                            : FMonde.Modele.AfficherLibellesPonderation ? Txt_(u"EcrAffServicesPond")
                                                                        : Txt_(u"EcrAffServicesEcartP");
        colonne(TypeColonneServices::Ponderee, KLargeurColonne, titre);
    }
    colonne(TypeColonneServices::Totale, KLargeurColonne);
    if (genre == G::ServiceProf) {
        // "Quota" spans the quota and gap columns, then titled "Duration" and "Gap", when they stand side by side.
        colonne(TypeColonneServices::Apport, KLargeurColonne, Txt_(u"SupConstDurée"), Txt_(u"SupConstApport1"),
                Txt_(u"SupConstApport1"));
        colonne(TypeColonneServices::Ecart, KLargeurColonne, Txt_(u"SupConstEcart1"), Txt_(u"SupConstApport1"));
    }
    // The rubric results: teacher services under the user's family choice, class services under
    // the subject families; the key columns then stay fixed while the results scroll.
    const TColonnesRubriquesServices rubriques = ColonnesRubriquesServices(FMonde.Base, p, genre);
    // Taken before the loop adds the rubric columns: with 11 columns so far, the first rubric
    // column is number 12.
    const uint32_t premierRangFamilles = uint32_t(FListeServices->Liste()->TotalColCount()) + 1;
    for (const TColonneRubriqueService& r : rubriques.Colonnes) {
        // The family over its sub-families' columns; alone, the whole name.
        auto resultat = FairePossede<TInfoColonneServices>(*this, r.Nom, r.Nom, KLargeurColonne, TypeColonneServices::Rubrique,
                                                           0, false, r.Nom);
        // "A/B" becomes title B under group A, and reads "A/B" when no other column of A stands
        // beside it. A name without a slash, or starting with one, keeps its whole text.
        if (const qsizetype barre = r.Nom.indexOf(QLatin1Char('/')); barre > 0) {
            resultat->DefinirTitre(r.Nom.mid(barre + 1));
            resultat->DefinirGroupe(r.Nom.left(barre), r.Nom);
        }
        FListeServices->AjouterColonne(std::move(resultat));
        if (genre == G::ServiceProf)
            totaux(r.Nom, KLargeurColonne, TypeColonneServices::Rubrique, r.Nom);
    }
    // Never more fixed columns than the list has. The OnTopLeftChanged handler reads this count to
    // shift the list.
    if (!rubriques.Colonnes.empty())
        FListeServices->SetFixedCols(int32_t(std::min<uint32_t>(4, uint32_t(FListeServices->ColCount()))));
    // The user's catalogue: widths, ranks, allowed and shown columns; then the subject column of
    // subject services right after the family column and the holidays right after the taught.
    if (FMonde.AppliquerColonnes) {
        FMonde.AppliquerColonnes(*FListeServices, ListeEnCoursDeService(genre));
        TOzMStringList* liste = FListeServices->Liste();
        auto placerApres = [&](const QString& ANom, const QString& AApres) {
            const int32_t position = liste->PositionOrdreColonneParNom(ANom);
            const int32_t apres = liste->PositionOrdreColonneParNom(AApres);
            // Leaving a place to the left shifts the reference column by one. Moving from 2 to
            // behind 5 therefore aims at 5, as the reference drops to 4, while moving from 8 aims
            // at 6. A position below 1 or a column already in place means no move.
            if (position >= 1 && apres >= 1 && position != apres + 1)
                liste->DeplacerColonneParNom(ANom, position < apres ? apres : apres + 1);
        };
        if (genre == G::ServiceMatiere)
            placerApres(QStringLiteral("ColMatiereSM"), QStringLiteral("ColFamilleSM"));
        placerApres(NomColonne(TypeColonneServices::SurFerie, genre), NomColonne(TypeColonneServices::Enseignee, genre));
    }
    // The families of the rubric columns: one catalogue entry each, shown and placed as a whole.
    if (FMonde.AppliquerColonnesFamilles && !rubriques.Colonnes.empty())
        FMonde.AppliquerColonnesFamilles(*FListeServices, genre == G::ServiceProf ? FListeTotaux : nullptr,
                                         ListeEnCoursDeService(genre), premierRangFamilles,
                                         FamillesDesRubriques(FMonde.Base, rubriques));
    // Read after the catalogue has set the widths and before Disposer changes them. Column n is at
    // index n − 1.
    FLargeursBase.clear();
    for (int32_t n = 1; n <= FListeServices->Liste()->TotalColCount(); ++n)
        FLargeursBase.push_back(FListeServices->LargeurColonne(n));
    FBtnPonderation->setVisible(genre == G::ServiceProf);
    const bool continu = [&] {
        uint32_t debut = 0, fin = 0;
        bool c = false;
        p.DomaineAffichage().PremierIntervalle(debut, fin, c);
        return c;
    }();
    FLabelAu->setText(continu ? Txt_(u"SupConstAu") : QStringLiteral("-"));
    const TXiActionService& actions = FMonde.Modele.Actions();
    const uint32_t premiere = actions.PremiereActionParGenreOperation();
    const uint32_t reglage = p.CalculerServicesDesCoursExtraits() ? 1 : 0;
    // True when the first action is a replacement that either names a selection or is not the
    // expected one alone. With the extracted-courses setting off, one replacement without
    // selection is the plain case, and a second action makes it personalised. With the setting on,
    // one more action is allowed.
    const bool personnalise = premiere != 0
                           && actions.Get(premiere).GenreOperation == TypeGenreOperationService::GOS1_Remplacer
                           && (!actions.Get(premiere).TableSelection.EstVide()
                               || (actions.Nombre() != reglage && actions.Nombre() != reglage + 1));
    QString detail;
    if (personnalise)
        detail = Txt_(u"EcrAffServicesPersonnalise") + QLatin1Char(' ');
    detail += p.CalculerServicesDesCoursExtraits() ? Txt_(u"EcrAffServicesAPartirCoursExtraits")
                                                   : Txt_(u"EcrAffServicesAPartirTousCours");
    FLabelDetail->setText(detail);
    // Set before Disposer, which shows the family button only once the columns exist.
    FColonnesFaites = true;
    Disposer();
}

void TFicheAffichageServices::RemplirDates(bool AEnregistrer)
{
    TParametresUtilisateur& p = FMonde.Parametres;
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeDomaine semaines = p.DomaineAffichage();
    // A copy is filled and the settings are written only when it differs, so a refresh that
    // changes no date stores nothing.
    TypeTableDateService dates = p.DatesServices();
    TypeDatesPeriode& d = dates[size_t(Genre())];
    InitialiserComboDate(*FComboDateDebut, grille, grille.JoursOuvres().RecupererLePremierJourOuvre(),
                         semaines.PremiereSemaine(), 0, d.DateDebut);
    // The start date goes in as a bound, so the start box has to be filled first.
    InitialiserComboDate(*FComboDateFin, grille, grille.JoursOuvres().RecupererLeDernierJourOuvre(),
                         semaines.DerniereSemaine(), d.DateDebut, d.DateFin);
    if (AEnregistrer && !(dates == p.DatesServices()))
        p.SetDatesServices(dates);
}

// The list is hidden during the computation, and there are three outcomes: new rows, an
// interrupted computation whose rows are dropped, or a refusal that leaves the former table. After
// a refusal without any table the list stays hidden.
bool TFicheAffichageServices::Recalculer()
{
    FListeServices->hide();
    const bool reussi = FMonde.Modele.CalculerServices(FMonde.ContexteCalcul());
    if (reussi) {
        // Selection is held by rank, and the same rank may now be another row.
        FListeServices->DeselectionnerLignes();
        FListeServices->show();
        RafraichirListe();
    } else if (FMonde.Modele.DernierCalculInterrompu()) {
        // Abandoned through the waiting box: the rows made so far are dropped, so that neither the
        // list nor the menus and prints that read the table meet a part of the services; the list
        // stays hidden and the display says so.
        FMonde.Modele.LibererTableServices();
        FListeServices->DeselectionnerLignes();
        FListeServices->InitialiserNombreLignes(0, 2, 1);
        if (Genre() == G::ServiceProf)
            FListeTotaux->InitialiserNombreLignes(0, 2, 1);
        if (FMonde.SignalerInterruption)
            FMonde.SignalerInterruption();
    } else if (FMonde.Modele.TableServices()) {
        // Refused while another computation runs: the list shows what it had.
        FListeServices->show();
    }
    return reussi;
}

// Brings the list in line with the table as it stands, without computing. It runs after folding
// and level changes as well as after a computation.
void TFicheAffichageServices::RafraichirListe()
{
    if (!FColonnesFaites)
        ConstruireColonnes();
    // The row count has to be right before ranks are selected below.
    FListeServices->InitialiserNombreLignes(int32_t(FMonde.Modele.NombreServicesAffiches()), 2, 1);
    if (Genre() == G::ServiceProf)
        FListeTotaux->InitialiserNombreLignes(1, 2, 1);
    FListeServices->Liste()->update();
    FListeTotaux->Liste()->update();
    // The rows of the courses the sheet holds are selected again.
    if (FMonde.CoursFiche) {
        std::set<uint32_t> cours;
        // Goes through CoursDeFiche, as do the courses of the rows, so that both sides are
        // compared under the same number.
        for (uint32_t c : FMonde.CoursFiche())
            cours.insert(CoursDeFiche(c));
        ReselectionnerLignesDeLaFiche(cours);
        // The sheet is shown only if at least one of its courses stands on a visible row.
        if (!FLignesFiche.empty() && FMonde.MontrerFiche)
            FMonde.MontrerFiche();
    }
    SignalerEtat();
}

// Turns a display rank, counted from 1, into a row number, with 0 for none. It indexes the
// complete order, hidden rows included, and so counts on the shown rows coming first: with 3 shown
// rows, rank 4 meets a hidden one and gives 0.
uint32_t TFicheAffichageServices::LigneDeRang(int32_t ARang) const
{
    const TXiAffService* table = FMonde.Modele.TableServices();
    if (!table || ARang < 1)
        return 0;
    const std::vector<uint32_t>& ordre = table->OrdreAffichage();
    if (size_t(ARang) > ordre.size() || !table->Get(ordre[size_t(ARang) - 1]).EstExtrait)
        return 0;
    return ordre[size_t(ARang) - 1];
}

// Const for the screen, yet it moves the table's current row, which every text read afterwards
// depends on.
bool TFicheAffichageServices::Positionner(int32_t ARang) const
{
    const uint32_t n = LigneDeRang(ARang);
    return n != 0 && FMonde.Modele.TableServices()->Acceder(n);
}

void TFicheAffichageServices::DeplierOuReplier(int32_t ARang)
{
    TXiAffService* table = FMonde.Modele.TableServices();
    const uint32_t n = LigneDeRang(ARang);
    // Course rows are the deepest level and have nothing to unfold.
    if (!table || n == 0 || table->Get(n).NiveauAffichage >= NiveauCours)
        return;
    // A copy, because changing EstExtrait below changes the order that the table gives out.
    const std::vector<uint32_t> ordre = table->OrdreAffichage();
    // The row counts as unfolded when the next shown row is its child.
    const uint32_t suivante = LigneDeRang(ARang + 1);
    const bool deplie = suivante != 0 && table->Get(suivante).NoServiceMere == n;
    if (!deplie) {
        // Unfolding shows the direct children only; their own children stay as they are.
        for (uint32_t l : ordre)
            if (table->Get(l).NoServiceMere == n)
                table->Modifier(l).EstExtrait = true;
    } else {
        // The children and, below them, every row under them.
        std::set<uint32_t> meres{n};
        // Repeats until a pass adds nothing, since a row may come before its mother in the order.
        // Folding row 4 hides row 5, whose mother is 4, and then row 9, whose mother is 5. Hiding
        // the children alone would leave deeper rows shown without their mother.
        for (bool encore = true; encore;) {
            encore = false;
            for (uint32_t l : ordre)
                if (meres.contains(table->Get(l).NoServiceMere) && !meres.contains(l)) {
                    meres.insert(l);
                    table->Modifier(l).EstExtrait = false;
                    encore = true;
                }
        }
    }
    // The ranks have shifted, so the old selection is void; RafraichirListe selects the sheet's
    // courses again.
    FListeServices->DeselectionnerLignes();
    RafraichirListe();
}

void TFicheAffichageServices::ClicNiveau(int ANiveau)
{
    // Buttons 1 to 4 become levels 0 to 3, and a number outside that range is brought to the
    // nearest end.
    FMonde.Modele.DeployerJusquAuNiveau(uint32_t(std::clamp(ANiveau, 1, 4) - 1));
    FListeServices->DeselectionnerLignes();
    FLignesFiche.clear();
    // The sheet is emptied before the refresh, which would otherwise select the rows of its
    // courses again.
    if (FMonde.ChargerFiche)
        FMonde.ChargerFiche({});
    RafraichirListe();
}

void TFicheAffichageServices::PermuterColonnes()
{
    const auto [a, b] = RangsPermutables(Genre());
    FListeServices->DeselectionnerLignes();
    // The order decides how rows are grouped, not just where the columns stand, so both the
    // columns and the rows are made again, and the level hints follow.
    FMonde.Ordre.Permuter(Genre(), a, b);
    ConstruireColonnes();
    Recalculer();
    MettreAJourHintsNiveaux();
}

void TFicheAffichageServices::ChoisirModePonderation(int ATag)
{
    const bool libelles = ATag == 2;
    if (libelles == FMonde.Modele.AfficherLibellesPonderation)
        return;
    FMonde.Modele.AfficherLibellesPonderation = libelles;
    // Only a title and the texts change: the columns are rebuilt, and the rows are kept without a
    // computation.
    ConstruireColonnes();
    RafraichirListe();
}

void TFicheAffichageServices::OuvrirParametres()
{
    // Indexed by the value of the service kind, so the entries must keep the order subjects,
    // teachers, classes, rooms.
    static constexpr TypeGenreFamilles KGenres[] = {TypeGenreFamilles::GF_Matieres, TypeGenreFamilles::GF_Professeurs,
                                                    TypeGenreFamilles::GF_Classes, TypeGenreFamilles::GF_Salles};
    const bool avecSousFamilles = NombreTotalSousFamillesDeGenre(FMonde.Base, KGenres[size_t(Genre())]) > 0;
    {
        // The inner block destroys the dialogue before the screen is refreshed from the settings
        // it may have changed.
        TFicheParamServices fiche({FMonde.Parametres, FMonde.Modele, Genre(), avecSousFamilles, {}});
        fiche.Afficher();
    }
    MettreAJourHintsNiveaux();
    ActualiserCadre(true);
}

void TFicheAffichageServices::ChangerDateDebut()
{
    TParametresUtilisateur& p = FMonde.Parametres;
    TypeTableDateService dates = p.DatesServices();
    TypeDatesPeriode& d = dates[size_t(Genre())];
    TDateTime debut = 0;
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    // With nothing chosen the index is negative and the first day of the grid is taken.
    const TypeJourOV jour = grille.JoursOuvres().IJourDansLaGrilleEnIJourOV(std::max(0, FComboDateDebut->ItemIndex()));
    // The start is the chosen weekday in the first displayed week, counted from the grid's first
    // date.
    debut = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(p.DomaineAffichage().PremiereSemaine()),
                                                      grille.PremiereDate());
    // A start after the end is brought back to the end, giving a one-day period. An end of 0
    // counts as not set and does not limit the start.
    if (d.DateFin.Valeur() != 0 && debut.Valeur() > d.DateFin.Valeur())
        debut = d.DateFin;
    d.DateDebut = debut;
    p.SetDatesServices(dates);
    Recalculer();
}

void TFicheAffichageServices::ChangerDateFin()
{
    TParametresUtilisateur& p = FMonde.Parametres;
    TypeTableDateService dates = p.DatesServices();
    TypeDatesPeriode& d = dates[size_t(Genre())];
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeJourOV jour = grille.JoursOuvres().IJourDansLaGrilleEnIJourOV(std::max(0, FComboDateFin->ItemIndex()));
    TDateTime fin = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(p.DomaineAffichage().DerniereSemaine()),
                                                             grille.PremiereDate());
    // The mirror of the start's rule, on the last displayed week: an end before the start becomes
    // the start.
    if (fin.Valeur() < d.DateDebut.Valeur())
        fin = d.DateDebut;
    d.DateFin = fin;
    p.SetDatesServices(dates);
    Recalculer();
}

// Each level's hint repeats the one before and adds its own key, so level 3 reads as three keys
// joined by slashes. It must run again when the kind, the order or the subject setting changes.
void TFicheAffichageServices::MettreAJourHintsNiveaux()
{
    const G g = Genre();
    const TOrdreColonnesServices& o = FMonde.Ordre;
    const QString sep = QStringLiteral(" / ");
    auto nom = [](C AGenre) {
        switch (AGenre) {
        case C::Matiere: return Txt_(u"SupConstMatiereMin");
        case C::Professeur: return Txt_(u"SupConstEnseignantMin");
        case C::Diplome: return Txt_(u"SupConstDiplome1");
        case C::Salle: return Txt_(u"SupConstSalle");
        default: return QString();
        }
    };
    const bool matiere = FMonde.Parametres.AfficherMatierePourServices();
    QString n1 = Txt_(u"EcrAffCoursDeRessourceCumulerPar") + QLatin1Char(' ') + Txt_(u"EcrImportFamillesS");
    // Subject services without their subject column group by the key at rank 3 here and by rank 4
    // on the next level; with it, by the subject and then rank 3.
    QString n2 = g == G::ServiceProf     ? nom(C::Professeur)
               : g == G::ServiceClasse  ? nom(C::Diplome)
               : g == G::ServiceSalle   ? nom(C::Salle)
               : matiere                ? nom(C::Matiere)
                                        : nom(o.A(g, 3));
    QString n3 = g == G::ServiceSalle ? nom(C::Matiere) : nom(o.A(g, g == G::ServiceMatiere && !matiere ? 4 : 3));
    const QString h2 = n1 + sep + n2;
    const QString h3 = h2 + sep + n3;
    FListeServices->DefinirHintNiveau(1, n1);
    FListeServices->DefinirHintNiveau(2, h2);
    FListeServices->DefinirHintNiveau(3, h3);
    FListeServices->DefinirHintNiveau(4, h3 + sep + Txt_(u"SupConstDetailDesCoursMin"));
}

bool TFicheAffichageServices::LignesSelectionnees() const
{
    return FListeServices->NombreLignesSelectionnees() > 0;
}

std::vector<uint32_t> TFicheAffichageServices::CoursDesLignesSelectionnees() const
{
    const TXiAffService* table = FMonde.Modele.TableServices();
    std::set<uint32_t> cours;
    if (!table)
        return {};
    std::set<uint32_t> meres;
    // Selected ranks become row numbers first, because the search below follows the links from
    // child to mother, which are row numbers.
    for (int32_t i = 1; i <= FListeServices->NombreLignesSelectionnees(); ++i)
        if (const uint32_t n = LigneDeRang(int32_t(FListeServices->LigneSelectionnee(i))); n != 0)
            meres.insert(n);
    // The rows under the selected ones, down to the course rows.
    const std::vector<uint32_t> ordre = table->OrdreAffichage();
    // Walks the whole order, hidden rows included, so a folded row still gives the courses under
    // it. It repeats until no row is added, as a child may come before its mother.
    for (bool encore = true; encore;) {
        encore = false;
        for (uint32_t l : ordre)
            if (!meres.contains(l) && meres.contains(table->Get(l).NoServiceMere)) {
                meres.insert(l);
                encore = true;
            }
    }
    for (uint32_t l : meres)
        if (table->Get(l).NoCours != 0)
            cours.insert(table->Get(l).NoCours);
    // The set gives each course once, in ascending number, even when it stands on several rows.
    return {cours.begin(), cours.end()};
}

uint32_t TFicheAffichageServices::CoursDeFiche(uint32_t ACours) const
{
    // Maps a row's course to the number the sheet uses for it; without the hook the two are the
    // same.
    return FMonde.CoursDeFiche ? FMonde.CoursDeFiche(ACours) : ACours;
}

void TFicheAffichageServices::ReselectionnerLignesDeLaFiche(const std::set<uint32_t>& ACours)
{
    FLignesFiche.clear();
    if (ACours.empty())
        return;
    // Adding to the selection calls ChargerFicheDeLaSelection back, and the flag keeps that call
    // from loading the sheet. The former value is put back so that a caller which had set it keeps
    // it.
    const bool dejaEnCours = FSelectionEnCours;
    FSelectionEnCours = true;
    for (int32_t rang = 1;; ++rang) {
        // Ranks run without a gap over the shown rows, so the first rank without a row ends the
        // loop.
        const uint32_t n = LigneDeRang(rang);
        if (n == 0)
            break;
        const uint32_t cours = FMonde.Modele.TableServices()->Get(n).NoCours;
        if (cours != 0 && ACours.contains(CoursDeFiche(cours))) {
            FListeServices->AjouterSelection(uint32_t(rang));
            // Row numbers are kept here, not ranks, since folding changes the ranks.
            FLignesFiche.insert(n);
        }
    }
    FSelectionEnCours = dejaEnCours;
}

void TFicheAffichageServices::ChargerFicheDeLaSelection()
{
    // Selecting rows again below calls back here: the first call does the work.
    if (FSelectionEnCours || !FMonde.Modele.TableServices()) {
        SignalerEtat();
        return;
    }
    FSelectionEnCours = true;
    TXiCours* tableCours = FMonde.Base.XiCours();
    std::set<uint32_t> cours;
    // Holds ranks and not row numbers, because they are handed back to the list's selection below.
    // The rows do not move in between.
    std::vector<uint32_t> meres;
    for (int32_t i = 1; i <= FListeServices->NombreLignesSelectionnees(); ++i) {
        const uint32_t rang = FListeServices->LigneSelectionnee(i);
        const uint32_t n = LigneDeRang(int32_t(rang));
        if (n == 0)
            continue;
        const uint32_t c = FMonde.Modele.TableServices()->Get(n).NoCours;
        if (c == 0)
            meres.push_back(rang);
        else if (tableCours && tableCours->Existe(c))
            cours.insert(CoursDeFiche(c));
    }
    // With grouping rows alone the user's selection is left as it is. With a course that stands on
    // two rows, choosing one ends with both selected.
    if (!cours.empty()) {
        // Every shown row of the chosen courses is selected; mother rows selected with them stay
        // selected, so that the Extract menu still reaches their courses.
        FListeServices->DeselectionnerLignes();
        for (uint32_t rang : meres)
            FListeServices->AjouterSelection(rang);
    }
    // Released before the next call, which sets and restores the flag itself.
    FSelectionEnCours = false;
    ReselectionnerLignesDeLaFiche(cours);
    FListeServices->Liste()->update();
    // An empty list is passed when no course row is selected, so the sheet does not keep the
    // courses of the selection before.
    if (FMonde.ChargerFiche)
        FMonde.ChargerFiche(std::vector<uint32_t>(cours.begin(), cours.end()));
    SignalerEtat();
}

std::vector<QString> TFicheAffichageServices::FamillesDuMenu() const
{
    std::vector<QString> noms;
    TXiFamille* familles = FMonde.Base.XiFamille();
    if (!familles)
        return noms;
    const TypeGenreFamilles genre = GenreFamillesDuService(Genre());
    // Ranks count from 1 and run until the family table answers 0, so index i of the result is
    // rank i + 1.
    for (uint32_t rang = 1;; ++rang) {
        const uint32_t f = familles->NumeroFamilleDuRangDansLeGenre(rang, genre);
        if (f == 0)
            break;
        noms.push_back(familles->GetArticleEx(f)->Contenu.Nom);
    }
    return noms;
}

void TFicheAffichageServices::ChoisirFamille(uint32_t ARang)
{
    const TypeGenreFamilles genre = GenreFamillesDuService(Genre());
    // Rank 0 and ranks past the last family are ignored, so the setting keeps a family that
    // exists.
    if (ARang == 0 || ARang > FamillesDuMenu().size())
        return;
    FMonde.Parametres.SetRangFamilleCourante(genre, ARang);
    // The family gives the first column its title and the rows their rubrics, hence new columns
    // and a new computation.
    ConstruireColonnes();
    Recalculer();
}

void TFicheAffichageServices::OuvrirMenuFamille(bool ADepuisBouton)
{
    const std::vector<QString> familles = FamillesDuMenu();
    // From the title, a menu of one family offers no choice; the button shows even that one.
    if (familles.empty() || (!ADepuisBouton && familles.size() < 2))
        return;
    QMenu menu(this);
    for (size_t i = 0; i < familles.size(); ++i) {
        // Captured by value: the action must keep its own rank after the loop has moved on.
        const uint32_t rang = uint32_t(i + 1);
        menu.addAction(familles[i], [this, rang] { ChoisirFamille(rang); });
    }
    menu.exec(FBtnFamille->mapToGlobal(QPoint(0, FBtnFamille->height())));
}

uint32_t TFicheAffichageServices::CoursMatierePersoSousPoint(int32_t AX, int32_t AY) const
{
    // Gives the course whose personal subject the box can show at that point, else 0. Class
    // services give 0 everywhere, and so do title rows, other columns and grouping rows.
    const G genre = Genre();
    if (genre == G::ServiceClasse || !FMonde.Modele.TableServices())
        return 0;
    int32_t col = -1, ligne = -1;
    FListeServices->Liste()->MouseToCell(AX, AY, col, ligne);
    if (col < 0 || ligne < FListeServices->FixedRows())
        return 0;
    // Compared by name, because the user's catalogue may have moved the subject column.
    if (FListeServices->Liste()->NomColonneAffichee(col + 1) != NomCle(C::Matiere, genre))
        return 0;
    const uint32_t n = LigneDeRang(ligne - FListeServices->FixedRows() + 1);
    const uint32_t cours = n != 0 ? FMonde.Modele.TableServices()->Get(n).NoCours : 0;
    return cours != 0 && CoursAvecMatierePerso(FMonde.Base, cours) ? cours : 0;
}

void TFicheAffichageServices::PresserCellule(int32_t AX, int32_t AY)
{
    if (FBoiteMatiere->Occupee())
        return;
    // The box works in screen coordinates, so the point is converted from the list's viewport.
    FBoiteMatiere->Presser(FListeServices->Liste()->viewport()->mapToGlobal(QPoint(AX, AY)), CoursMatierePersoSousPoint(AX, AY));
}

TSXSkinBoiteDeDialogue* TFicheAffichageServices::BoiteInfosMatierePerso() const
{
    return FBoiteMatiere->Boite();
}

void TFicheAffichageServices::RelacherCellule()
{
    FBoiteMatiere->Relacher();
}

void TFicheAffichageServices::ExtraireTousLesServices()
{
    // The orv:: prefix is needed: without it the name would mean this method, not the free
    // function that refills the actions. The refresh that follows does nothing while the screen is
    // not shown.
    orv::ExtraireTousLesServices(FMonde.Modele.Actions());
    ActualiserCadre(true);
}

TXiActionService& TFicheAffichageServices::ActionsExtraction()
{
    return FMonde.Modele.Actions();
}

void TFicheAffichageServices::SignalerEtat()
{
    if (FMonde.EtatMenus)
        FMonde.EtatMenus(FMontre, FMontre && LignesSelectionnees());
}

} // namespace orv
