/*
 * Paints, prints and edits the cells of the room list, one column object handling the column kind
 * held in FGenre. Painting and printing go through one shared descriptor table, whose entries
 * receive the row and the column and call back the drawing methods below. Titles and the creation
 * row have their own drawing methods. Editing enters by AppliquerProcedureEdition, which hands
 * callbacks to the common row editor; these lead to EditerColonne for a cell's edit and to
 * CreerSalleSaisie for a new room. The room being typed lives in the display table, shared by the
 * creation row's painting, its editors and the creation itself.
 */
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Statut.h"
#include "presentation/affichage/AffichageSites.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/colonnes/EnveloppesColonnesRessource.h"
#include "screens/listes/colonnes/Messages.h"
#include "screens/listes/colonnes/SourisListesRessource.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/MondeListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QWidget>

namespace orv {

using CS = TypeColonneSalle;

namespace {

// Point size of the owner's name; DessinerCelluleAcces sets it for that one text, then puts the
// canvas's own size back.
constexpr int32_t TailleAcces = 8;

// State is a set of bits, so the selection is tested with a mask: a cell that is selected and also
// carries other states still counts as selected.
bool EstSelectionnee(const TypeInfosCelluleListe& ACellule)
{
    return (ACellule.State & EtatCelluleSelectionnee) != 0;
}

} // namespace

// Five parts joined by single spaces: text, room, text, owner, text. The translated pieces
// therefore need no spaces at their ends, and an empty name would leave two spaces in a row.
QString MessageSalleProtegee(const QString& ANomSalle, const QString& ANomProprietaire)
{
    return QStringList{Txt_(u"SupConstLaccès_à_la_salle6"), ANomSalle, Txt_(u"SupConstEst_protégé._seul_lutilisateur7"),
                       ANomProprietaire, Txt_(u"SupConstPeut_léditer_!4")}
        .join(QLatin1Char(' '));
}

// A column without cells is painted empty.
TInfoColonneOVListeSalle::TInfoColonneOVListeSalle(const TParametresColonneListeSalle& P)
    : TColonneListeGenre(TypeEnumereListe::ListeAffichageSalle, NomColonneSalle, P, PanneauxDe(P), Descripteurs(),
                         TCelluleSansLigne::Vide)
{
}

// ---- painting

const TTableDescripteursSalle& TInfoColonneOVListeSalle::Descripteurs()
{
    using D = TTableDescripteursSalle::TDescripteur;
    using L = TypeAffichageListeSalle;
    using X = TInfoColonneOVListeSalle;
    // Static, so the lambda that fills the table can name it without a capture. It goes in the
    // same optional place as the group member rule of the number column.
    static constexpr D::TRegle HorsConsultation = [](const L&, const X& C) { return !C.Commun().Consultation(); };
    // Filled once, at the first call, then shared by the columns of this class. The constructor
    // calls this method while its base is still being built, so nothing here may read a member of
    // the column: whatever depends on a row or a column must come through the lambdas' parameters.
    static const TTableDescripteursSalle table = [] {
        TTableDescripteursSalle t(TColonnesListe<TypeColonneSalle>::Nombre, NomColonneSalle);
        t.Dessin(CS::ColSalleCode, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                      const X& Col) {
            K.CouleurPolice = 0;
            Col.AfficherCodeRessource(K, R.Salle.Genre, R.Salle.Code, C, false, 0);
        });
        t.Dessin(CS::ColSalleNom, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                     const X& Col) { Col.DessinerCelluleNom(K, C, R); });
        // The code and the name are painted (a picture, a group's button); a print reads their texts.
        t.Texte(CS::ColSalleCode, DT_LEFT, [](const L& R, const X&) { return R.Salle.Code.trimmed(); });
        // The same TexteNom serves the painted cell, so the screen and the page can't show
        // different names.
        t.Texte(CS::ColSalleNom, DT_LEFT, [](const L& R, const X& Col) { return Col.TexteNom(R); });
        t.Dessin(CS::ColSalleSite, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                      const X& Col) { Col.DessinerCelluleSite(K, C, R); });
        t.Texte(CS::ColSalleNomComplet, DT_LEFT, [](const L& R, const X&) { return R.NomComplet; });
        t.Texte(CS::ColSalleLibelleLong, DT_LEFT, [](const L& R, const X&) { return R.LibelleLong; });
        t.Texte(CS::ColSalleFamille, DT_LEFT, [](const L& R, const X&) { return R.Rubriques; });
        t.Texte(CS::ColSalleEmailResp, DT_LEFT, [](const L& R, const X&) { return R.Salle.EmailResponsable; });
        t.Texte(CS::ColSalleDocumentJoint, DT_LEFT, [](const L& R, const X&) { return R.StrNomDocumentJoint; });
        t.Texte(CS::ColSalleEff, DT_RIGHT, [](const L& R, const X&) { return R.Effectif; });
        // A room inside a group counts as one: its number is the group's to set.
        t.Texte(CS::ColSalleNb, DT_RIGHT, [](const L& R, const X&) { return R.NombreSalles; },
                [](const L& R, const X&) { return R.EstMembreDeGroupe(); });
        t.Dessin(CS::ColSalleOccAnnuelle, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                             const L& R, const X& Col) { Col.AfficherOccupationRessource(K, C, R.OccAnnuelle); });
        t.Dessin(CS::ColSalleOccPeriode, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                            const L& R, const X& Col) { Col.AfficherOccupationRessource(K, C, R.OccPeriode); });
        t.Dessin(CS::ColSalleAcces, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                       const X& Col) { Col.DessinerCelluleAcces(K, C, R); });
        t.Texte(CS::ColSalleProfil, DT_LEFT, [](const L& R, const X&) { return R.ProfilUtilisateur; }, HorsConsultation);
        t.Dessin(CS::ColSalleVisible, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                         const L& R, const X& Col) { Col.DessinerIconeOeil(K, C, R.Visible); });
        t.Dessin(CS::ColSallePubliable, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                           const L& R, const X& Col) { Col.DessinerCellulePubliable(K, C, R.Salle.EstPublie); });
        t.Texte(CS::ColSalleIdentifiant, DT_LEFT, [](const L& R, const X&) { return R.Salle.Identifiant.trimmed(); },
                HorsConsultation);
        // What a print reads of the painted cells: the site's name ("<<>>" for a site unknown or
        // incoherent; none for a room of a group, whose site is its group's), the owner, the
        // occupations, the visibility and the publication as words.
        t.Texte(CS::ColSalleSite, DT_LEFT, [](const L& R, const X&) {
            // Membership is tested before the site: a room of a group gives an empty text even
            // when its site is unknown, where the next line alone would give "<<>>".
            if (R.EstMembreDeGroupe())
                return QString();
            return R.PeindreCouleurSite ? R.NomEtCouleurSite.Nom : QStringLiteral("<<>>");
        });
        t.Texte(CS::ColSalleAcces, DT_LEFT, [](const L& R, const X&) { return R.NomProprietaire; });
        t.Texte(CS::ColSalleOccAnnuelle, DT_RIGHT, [](const L& R, const X&) { return R.OccAnnuelle; });
        t.Texte(CS::ColSalleOccPeriode, DT_RIGHT, [](const L& R, const X&) { return R.OccPeriode; });
        t.Texte(CS::ColSalleVisible, DT_CENTER, [](const L& R, const X&) {
            return R.Visible ? TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible")) : QString();
        });
        t.Texte(CS::ColSallePubliable, DT_CENTER,
                [](const L& R, const X&) { return R.Salle.EstPublie ? QStringLiteral("X") : QString(); });
        t.Dessin(CS::ColSalleAccessibleALaReservation,
                 [](const TInfoColonneOVCommun& Col, TCanevas& K, TypeInfosCelluleListe& C, const L& R, const X&) {
                     Col.DessinerCocheVerte(K, C, R.Salle.AccessibleALAReservation);
                 });
        return t;
    }();
    // Returned by reference to the static table, which outlives the columns that use it.
    return table;
}

// The number of rooms is added for a group when the display identifier 2 is "OCCUPATION": a group
// "Labo" of 3 rooms then reads "Labo (3)". With a number of 1, or under another identifier, it
// stays "Labo".
QString TInfoColonneOVListeSalle::TexteNom(const TypeAffichageListeSalle& L) const
{
    if (L.Salle.NombreSalles > 1 && FMonde.IdentifiantAffichage(2) == QLatin1String("OCCUPATION"))
        return L.Salle.Nom + QStringLiteral(" (%1)").arg(L.Salle.NombreSalles);
    return L.Salle.Nom;
}

// Paints in layers: background, then text, then the group's button over it. A member of a group is
// indented and in italics, so that it reads as lying under its group.
void TInfoColonneOVListeSalle::DessinerCelluleNom(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                  const TypeAffichageListeSalle& L) const
{
    const QString texte = TexteNom(L);
    const bool groupe = L.Salle.NombreSalles > 1;
    const bool membre = L.EstMembreDeGroupe();
    const int32_t retrait = membre ? Marges.RetraitMembre : 0;
    const QRect cellule = ACellule.Rect;
    ACanevas.RemplirRectangle(cellule);
    // The canvas outlives this cell, so its italic state is kept here and put back after the text;
    // otherwise the slant of a member's name would spread to what is drawn next.
    const bool italique = ACanevas.Police.italic();
    ACanevas.Police.setItalic(membre);
    ACanevas.DessinerTexte(cellule.adjusted(Marges.Texte + retrait + 1, MargeHautCellule, -1, 0), DT_LEFT, texte);
    ACanevas.Police.setItalic(italique);
    if (groupe) {
        // The button is drawn through a copy of the cell, narrowed from its left edge, so the
        // caller's cell keeps its full width. EditerColonne passes the same Marges.Bouton to its
        // cursor test: change one without the other and the clickable area no longer matches the
        // picture.
        TypeInfosCelluleListe bouton = ACellule;
        bouton.Rect.setWidth(Marges.Bouton);
        DessinerBoutonDeploiementLigne(ACanevas, bouton, true, nullptr, L.FGroupeDeploye);
    }
    ACellule.Rect = cellule;
}

// A member's cell gets a background and no site, in line with its empty printed text. The
// non-editable colour is set when the cell isn't selected, so a selected row keeps its selection
// colour across this column.
void TInfoColonneOVListeSalle::DessinerCelluleSite(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                   const TypeAffichageListeSalle& L) const
{
    if (L.EstMembreDeGroupe()) {
        if (!EstSelectionnee(ACellule))
            ACanevas.CouleurPinceau = CouleurCelluleNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
        return;
    }
    ACanevas.RemplirRectangle(ACellule.Rect);
    AfficherSiteAvecCarreCouleur(ACanevas.Peintre(), ACellule.Rect, DT_LEFT, TypeGenreAffichage::GA_Liste, false,
                                 L.PeindreCouleurSite, false, true, L.NomEtCouleurSite);
}

// Draws an optional dot, then the owner's name to its right. The cell has two looks, chosen by the
// object name of the list's parent widget: under "RechercheListeSalles" the margins go and the
// text is black. Renaming that widget would silently bring back the ordinary look.
void TInfoColonneOVListeSalle::DessinerCelluleAcces(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                    const TypeAffichageListeSalle& L) const
{
    const QWidget* parent = FListe.parentWidget();
    const bool recherche = parent && parent->objectName() == QLatin1String("RechercheListeSalles");
    int32_t marge = 2;
    if (recherche) {
        ACanevas.CouleurPolice = 0;
        // The brush has to be chosen before the background is filled below. Selected cells and
        // consultation keep the brush they came with.
        if (!Commun().Consultation() && !EstSelectionnee(ACellule))
            ACanevas.CouleurPinceau = CouleurCelluleNonEditable();
        marge = 0;
    }
    ACanevas.RemplirRectangle(ACellule.Rect);
    QRect texte = ACellule.Rect.adjusted(marge, MargeHautCellule, -marge, 0);
    // A dot appears just for the AccesProtege protection: red when EstProtegee is set for the row,
    // green otherwise. Other protections show the owner's name alone.
    if (L.Salle.Protection == TypeProtectionAcces::AccesProtege) {
        const QImage& image = DonnerImageDepuisCache(L.EstProtegee ? QStringLiteral("PointRougeEnRelief")
                                                                   : QStringLiteral("PointVertEnRelief"));
        // With no picture the text isn't shifted, so the name still shows, without a gap.
        // Otherwise, for a cell starting at 100 and a picture 12 wide, the text starts at 100 + 2
        // + 12 + 3 = 117, or at 112 in the search look, which has neither the margin nor the final
        // 3.
        if (!image.isNull()) {
            DessinerImage(ACanevas, QRect(texte.left(), ACellule.Rect.top(), image.width(), ACellule.Rect.height()), image,
                          true);
            texte.setLeft(texte.left() + image.width());
        }
    }
    if (!recherche)
        texte.setLeft(texte.left() + 3);
    const int taille = ACanevas.Police.pointSize();
    ACanevas.Police.setPointSize(TailleAcces);
    ACanevas.DessinerTexte(texte, DT_LEFT, L.NomProprietaire);
    ACanevas.Police.setPointSize(taille);
}

// Titles other than the attached documents' go to the base class unchanged.
void TInfoColonneOVListeSalle::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    if (FGenre != CS::ColSalleDocumentJoint) {
        TColonneListeGenre::DessinerCelluleTitre(ACol, ARow, ARect, AState);
        return;
    }
    // The attached documents' title is their paper clip.
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosCelluleListe cellule;
    // The cell is set up from the grid's arguments before drawing and handed back through ARect
    // afterwards; keep the two calls paired, as in DessinerCelluleCreation.
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    canevas->Police.setBold(true);
    DessinerTitreAvecTrombone(*canevas, cellule, Txt_(u"EcrAffProgrammePJColonne"));
    RestituerParametresCellule(ARect, cellule);
}

// The creation row is painted in the name column alone, from the room being typed; the other
// columns draw nothing here.
void TInfoColonneOVListeSalle::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || FGenre != CS::ColSalleNom)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    AfficherCreationRessource(*canevas, cellule, FTableAffichage.FSalleSaisie());
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVListeSalle::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                         bool& AContinuerEdition)
{
    // The common editor receives this column's behaviour as callbacks. They capture this, so the
    // column must live as long as they may be called. The named fields have to stay in the order
    // of their declaration, as the language requires. The number of rows is a callback too, so it
    // is read when asked for and follows a room being added.
    EditerCelluleDeLigne(
        ACol, ARow, AToucheFinale, AContinuerEdition,
        {// The rule of the rows: the room exists and is extracted (by its own relation or its mother's).
         .Existe =
             [this](const TypeAffichageListeSalle& L) {
                 return RequetesListesRessources::RessourceEtMereCompatibles(FMonde.Base(), L.Numero, true);
             },
         .Editer = [this](const TypeAffichageListeSalle& L, TypeInfosEdition& E) { EditerColonne(L, E); },
         .Creer = [this](TypeInfosEdition& E) { CreerSalleSaisie(E); },
         .Nombre = [this] { return FTableAffichage.NombreArticlesAffiches(); },
         .ModeEditionSurEntete = true});
}

// Sends the edit to the editor of the column's kind. A room number of 0 stands for the creation
// row, which has no stored room yet.
void TInfoColonneOVListeSalle::EditerColonne(const TypeAffichageListeSalle& L, TypeInfosEdition& E)
{
    const bool creation = SurLigneCreation();
    const uint32_t salle = creation ? 0 : L.Numero;
    // The common editors read the record typed on the creation row, else a copy of the row's room.
    TypeRessource copie = L.Salle;
    // On the creation row this refers to the table's own record, so what is typed survives from
    // one cell to the next until the room is created. On an ordinary row it refers to a local
    // copy, gone on return: a lasting change must be stored through the room's number.
    TypeRessource& saisie = creation ? FTableAffichage.SalleSaisie() : copie;
    switch (FGenre) {
    case CS::ColSalleCode: EditerCodeRessource(salle, E, saisie); break;
    case CS::ColSalleNom:
        // Set before the tests, so that leaving by either break below ends the edit.
        E.ContinuerEdition = false;
        if (Commun().Consultation())
            break;
        // A click on a group's button is meant to unfold the group, not to rename it. The creation
        // row, numbered 0, has no such button to test.
        if (salle != 0 && L.Salle.NombreSalles > 1 && OzmStringList
            && CurseurSurBoutonDeploiement(*OzmStringList, E.Col, E.Row, 1, Marges.Bouton))
            break;
        EditerNomRessource(salle, E, saisie);
        break;
    case CS::ColSalleSite: EditerSiteSalle(salle, E, copie); break;
    case CS::ColSalleLibelleLong: EditerLibelleLongRessource(salle, E, copie); break;
    case CS::ColSalleFamille: {
        EditerFamilleRessource(salle, E, copie);
        // Listed by families, the row may move under another header.
        if (L.FNiveauCumul != NiveauLigneSimple)
            E.ContinuerEdition = false;
        break;
    }
    case CS::ColSalleEff: EditerEffectifSaisiRessource(salle, E, saisie); break;
    case CS::ColSalleNb:
        // Same rule as the number column's entry in the descriptor table; the two should change
        // together.
        if (L.EstMembreDeGroupe())
            E.ContinuerEdition = false;
        else
            EditerNbSalles(salle, E, saisie);
        break;
    case CS::ColSalleAcces: EditerProprietaireRessource(salle, E, copie); break;
    case CS::ColSalleVisible:
        FTableAffichage.SetModeEdition(false);
        EditerVisibiliteRessource(salle, E, copie);
        break;
    case CS::ColSallePubliable: EditerPublicationRessource(salle, E, copie); break;
    case CS::ColSalleEmailResp: EditerEmailResponsableSalle(salle, E, saisie); break;
    case CS::ColSalleAccessibleALaReservation: EditerAccessibleALaReservation(L, E); break;
    case CS::ColSalleDocumentJoint: EditerDocumentJoint(L, E); break;
    // Columns without an editor end here, such as the full name, the occupations, the profile and
    // the identifier.
    default: E.ContinuerEdition = false; break;
    }
}

// Speaks and ends the edit in direct editing; otherwise it does nothing, and ContinuerEdition
// keeps its value. Callers return right after it in both cases, so a protected room isn't changed
// even when no message is shown.
void TInfoColonneOVListeSalle::RefuserSalleProtegee(uint32_t ASalle, TypeInfosEdition& AEdition)
{
    if (!Commun().EnEditionDirecte())
        return;
    Commun().Message(MessageSalleProtegee(Commun().NomRessource(ASalle), Commun().NomProprietaire(ASalle)), QString());
    AEdition.ContinuerEdition = false;
}

// The flag is switched through the room service; a refusal or an exception leaves the base as
// it was, and the row is read again from it by the line update that follows, so the cell never
// shows a value that was not stored; the user hears and reads why.
void TInfoColonneOVListeSalle::EditerAccessibleALaReservation(const TypeAffichageListeSalle& L, TypeInfosEdition& E)
{
    if (SurLigneCreation() || Commun().Consultation())
        return;
    // Protection is checked before the service is called, so the user reads who owns the room
    // rather than a general failure.
    if (Commun().RessourceProtegee(L.Numero)) {
        RefuserSalleProtegee(L.Numero, E);
        return;
    }
    E.ContinuerEdition = false;
    TStatut statut;
    // An exception is turned into a failed status, so a refusal and a throw share the same path
    // below: beep, message, no validation key. The value sent is the opposite of the one in the
    // row as it was read.
    try {
        statut = FMonde.ModifierAccessibleALaReservation(L.Numero, !L.Salle.AccessibleALAReservation);
    } catch (const std::exception& e) {
        statut = TStatut::Echec(QString::fromLocal8Bit(e.what()));
    }
    if (statut) {
        E.ToucheFinale = TypeToucheDeValidation::tvRetour;
        return;
    }
    E.ToucheFinale = TypeToucheDeValidation::tvAucune;
    Commun().Bip();
    const QString& message = statut.Message();
    // A refusal without a text shows the title as its message, so the box is never empty-handed
    // about the reason for the beep.
    Commun().Message(message.isEmpty() ? colonnesressource::MsgTitreModificationImpossible() : message,
                   colonnesressource::MsgTitreModificationImpossible());
}

// The documents are edited by the screen's world from the room's number, so a stored room is
// needed: the creation row returns at once. The cell itself has nothing to type, hence the edit is
// ended before the call.
void TInfoColonneOVListeSalle::EditerDocumentJoint(const TypeAffichageListeSalle& L, TypeInfosEdition& E)
{
    if (SurLigneCreation())
        return;
    if (Commun().RessourceProtegee(L.Numero)) {
        RefuserSalleProtegee(L.Numero, E);
        return;
    }
    E.ContinuerEdition = false;
    FMonde.EditerDocumentsJoints(L.Numero);
}

void TInfoColonneOVListeSalle::CreerSalleSaisie(TypeInfosEdition& E)
{
    // An input abandoned or left by a click elsewhere creates nothing.
    const bool abandon = E.ToucheFinale == TypeToucheDeValidation::tvAucune;
    if (!abandon && SurLigneCreation()) {
        // A reference, not a copy: the callback below reads the code and name from the table's
        // record when it is called, and the reset after success empties that same record.
        TypeRessource& saisie = FTableAffichage.SalleSaisie();
        // A room of that code and name is refused with the list's own text.
        if (const TRessourceCreee cree = CreerRessourceDeLaSaisie(
                TypeGenreRessource::Salle, saisie, Txt_(u"EcrSalleRessourceExistante"),
                [&] { return FMonde.CreerSalle(saisie.Code, saisie.Nom, FMonde.EffectifSallesParDefaut()); })) {
            // Reached when a room was really created: its row is brought in, then the typed record
            // is cleared for the next one. After a refusal the record is kept, so the user can
            // correct the code or name instead of typing everything again.
            MettreAJourLignesEtNombre({cree.Relation});
            saisie = TypeRessource();
        }
    }
    // Depends on the abandon alone: after a refused creation the edit goes on, just as after a
    // successful one.
    E.ContinuerEdition = !abandon;
}

} // namespace orv
