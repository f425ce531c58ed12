/*
 * Paints and edits the cells of a list whose rows are headings, parts of a promotion, or
 * resources. Painting reads the row's record by rank, then draws a full-width band for headings
 * and parts, or follows the column's entry in a static descriptor table. Editing runs from
 * `AppliquerProcedureEdition`, which checks the row, to `EditerColonne`, which picks the editor,
 * and then back to refresh the rows touched. The creation row has no record: its input gathers in
 * the table's `PromotionSaisie` until `CreerPromotionSaisie` turns it into a resource. The table's
 * edit mode is shared state, switched on for an existing row and off when input stops.
 */
#include "screens/listes/classes/InfoColonneOVListeClasse.h"

#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Statut.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/classes/ColonnesListeClasse.h"
#include "screens/listes/classes/MondeColonnesClasse.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QWidget>

#include <algorithm>

namespace orv {

using CC = TypeColonneClasse;

namespace {

// A part's name is at most this long.
constexpr int32_t LongueurMaxNomPartition = 30;

// Trailing spaces and control characters go.
QString SansFinDeBlancs(QString ATexte)
{
    // Codes below 33 are the space and the control characters, so "Groupe A" followed by a space
    // and a tab becomes "Groupe A", while a no-break space (160) stays. A text made only of blanks
    // ends up empty.
    while (!ATexte.isEmpty() && ATexte.back().unicode() < 33)
        ATexte.chop(1);
    return ATexte;
}

} // namespace

// The cells are painted by the column's own routine (DessinerCellule).
TInfoColonneOVListeClasse::TInfoColonneOVListeClasse(const TParametresColonneListeClasse& P)
    : TColonneListeGenre(TypeEnumereListe::ListeAffichageClasse, NomColonneClasse, P, PanneauxDe(P), Descripteurs(),
                         TCelluleSansLigne::Laissee)
{
}

// Gives the rectangle from the first non-fixed column to the last, at the height of the cell. An
// end whose cell rectangle is empty falls back on the cell's own edge, and min and max keep the
// band from ever being narrower than the cell. For a cell from 200 to 299, a first column starting
// at 0 and a last one ending at 499, the band runs from 0 to 499. Both corners are inclusive, as
// `QRect` counts them.
QRect TInfoColonneOVListeClasse::Bande(int32_t ARow, const QRect& ARect) const
{
    const TOzMStringList* grille = FListe.Liste();
    const QRect premiere = grille->CellRect(grille->FixedCols(), ARow);
    const QRect derniere = grille->CellRect(grille->ColCount() - 1, ARow);
    const int32_t gauche = premiere.isEmpty() ? ARect.left() : std::min(premiere.left(), ARect.left());
    const int32_t droite = derniere.isEmpty() ? ARect.right() : std::max(derniere.right(), ARect.right());
    return QRect(QPoint(gauche, ARect.top()), QPoint(droite, ARect.bottom()));
}

// ---- painting

void TInfoColonneOVListeClasse::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageListePromotion>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Laissee,
        [&](int32_t ARang, TypeAffichageListePromotion& L) {
            // The rank is tested before the cast, since -1 would become 4294967295 as an unsigned
            // value.
            return ARang >= 1 && FTableAffichage.GetElementDeRang(uint32_t(ARang), true, L);
        },
        [&](TCanevas& c, TypeInfosCelluleListe& cellule, const TypeAffichageListePromotion& L) {
            // The order of the tests matters: headings and parts are drawn the same way whatever
            // the column, so they must be caught before the column's descriptor is used. A column
            // without a descriptor draws nothing on a resource row.
            if (L.FNiveauCumul == NiveauEnteteRubrique) {
                // Every column paints the same band, so that the heading reads as one line.
                cellule.Rect = Bande(ARow, ARect);
                c.Police.setBold(true);
                const TJeuxCouleurs& jeu = FListe.JeuxCouleurs();
                // An empty colour set has no light shade to offer, so the list's non-editable
                // colour fills the band instead.
                c.CouleurPinceau = jeu.EstVide() ? FListe.CouleurNonEditable() : jeu.CouleurLight;
                DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Rubriques);
            } else if (L.FEstLignePartition) {
                DessinerLignePartition(c, cellule, L);
            } else if (FDescripteur) {
                DessinerSelonDescripteur(*FDescripteur, *this, c, cellule, L, *this);
            }
        });
}

// Draws the whole part row from whichever column is being painted. The fill spans the band and can
// cover what a neighbouring column has just drawn, so the name and the button are drawn again each
// time rather than only by the name column.
void TInfoColonneOVListeClasse::DessinerLignePartition(TCanevas& c, TypeInfosCelluleListe& cellule,
                                                       const TypeAffichageListePromotion& L)
{
    const QRect bande = Bande(cellule.Row, cellule.Rect);
    c.RemplirRectangle(bande);
    const TOzMStringList* grille = FListe.Liste();
    // The place of the name column is looked up at each painting because shown positions can
    // differ from column numbers. A shown position of 3 gives grid column 2; a column not found
    // gives -1, and the row then keeps only its fill.
    const int32_t numeroNom = grille->NumeroColonneParNom(NomColonneClasse(CC::ColClasseNom));
    // Shown positions count from 1; the grid's columns from 0.
    const int32_t position = numeroNom >= 1 ? grille->PositionAfficheeColonne(numeroNom) - 1 : -1;
    // Only while the name column is at least partly in view.
    if (position < 0 || grille->LeftCol() > position)
        return;
    const QRect nom = grille->CellRect(position, cellule.Row);
    // The text starts inside the name column but may run to the end of the band, so a long part
    // name continues over the columns to its right.
    c.DessinerTexte(QRect(QPoint(nom.left() + Geometrie.DebutNomPartie + MargeHorizontaleCellule, bande.top()),
                          QPoint(bande.right(), bande.bottom())),
                    DT_LEFT | DT_SINGLELINE | DT_VCENTER, L.NomPartition);
    if (L.AfficherTriangleDeploiement) {
        // A copy takes the button's rectangle, which leaves the caller's cell unchanged. Its left
        // edge is counted from the name column, not from the cell being painted.
        TypeInfosCelluleListe bouton = cellule;
        bouton.Rect = QRect(nom.left() + Geometrie.DebutBoutonPartie, bande.top(), Geometrie.LargeurBoutonPartie,
                            bande.height());
        DessinerBoutonDeploiementLigne(c, bouton, true, nullptr, L.PartitionEstDeployee);
    }
}

void TInfoColonneOVListeClasse::DessinerLiensEleves(TCanevas& c, TypeInfosCelluleListe& cellule,
                                                    const TypeAffichageListePromotion& L) const
{
    if (L.Genre != TypeGenreRessource::Classe) {
        // A TD or an option follows its promotion: nothing to show there.
        if (!(cellule.State & EtatCelluleSelectionnee))
            c.CouleurPinceau = FListe.CouleurNonEditable();
        c.RemplirRectangle(cellule.Rect);
        return;
    }
    c.RemplirRectangle(cellule.Rect);
    const QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png,
                                                   L.LiensSelonEleves ? QStringLiteral("Etudiant")
                                                                      : QStringLiteral("PetiteMain"));
    // Without the image the cell keeps its plain background. The image is centred in width only:
    // 16 pixels in a cell of 60 start 22 pixels from the left, at the top of the cell.
    if (!image.isNull())
        c.DessinerImage(cellule.Rect.left() + (cellule.Rect.width() - image.width()) / 2, cellule.Rect.top(), image);
}

void TInfoColonneOVListeClasse::DessinerPresence(TCanevas& c, TypeInfosCelluleListe& cellule,
                                                 const TypeAffichageListePromotion& L) const
{
    // Both domains are read once, before the drawing call. The lambda below borrows them by
    // reference, so it must not be kept beyond this method.
    const TypeDomaine presence = FMonde.DomainePresence(L.Numero);
    const TypeDomaine indisponibles = FMonde.DomaineIndisponibiliteTotale(L.Numero);
    AfficherDomaineDePresence(c, cellule, cellule.Row, [&](TCanevas& C, const QRect& R, int32_t) {
        DessinerBandeSemainesPresence(C, R, presence, indisponibles, CouleurTexteSecondaire);
    });
}

// Builds the table at the first call and returns the same one to every column afterwards. Its
// functions therefore capture nothing: the row's record and the column arrive as arguments, and
// anything that depends on one column must be read from that argument.
const TTableDescripteursClasse& TInfoColonneOVListeClasse::Descripteurs()
{
    using D = TTableDescripteursClasse::TDescripteur;
    using L = TypeAffichageListePromotion;
    using X = TInfoColonneOVListeClasse;
    // The mode is asked of the column when the rule is called, so the answer follows it although
    // the table is built once.
    static constexpr D::TRegle HorsConsultation = [](const L&, const X& C) { return !C.Commun().Consultation(); };
    static constexpr D::TRegle Toujours = [](const L&, const X&) { return true; };
    static const TTableDescripteursClasse table = [] {
        TTableDescripteursClasse t(TColonnesListe<TypeColonneClasse>::Nombre, NomColonneClasse);
        t.Dessin(CC::ColClasseCode, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                       const X& Col) {
            Col.AfficherCodeRessource(K, R.Genre, R.Code, C, !Col.FTableAffichage.AvecPartitions(),
                                      int32_t(R.CouleurPartie));
        });
        t.Dessin(CC::ColClasseNom, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                      const X& Col) {
            Col.AfficherNomClasse(K, C, Col.FTableAffichage.AvecPartitions(), R.Nom, R.Genre, R.PromotionEstDeployee,
                                  R.AfficherTriangleDeploiement, int32_t(R.CouleurPartie), nullptr);
        });
        t.Texte(CC::ColClasseCursus, DT_LEFT, [](const L& R, const X&) { return R.Cursus; });
        // The same field provides the text of the heading rows in `DessinerCellule`.
        t.Texte(CC::ColClasseFamille, DT_LEFT, [](const L& R, const X&) { return R.Rubriques; });
        // This column and the next show the same entered number and share one editor in
        // `EditerColonne`; a change to one normally concerns both.
        t.Texte(CC::ColClasseEffectif, DT_RIGHT, [](const L& R, const X&) { return R.StrEffectifSaisi; });
        t.Texte(CC::ColClasseEffSaisi, DT_RIGHT, [](const L& R, const X&) { return R.StrEffectifSaisi; });
        t.Texte(CC::ColClasseEffCalcule, DT_RIGHT, [](const L& R, const X&) { return R.EffectifCalcule; }, Toujours);
        t.Texte(CC::ColClasseMHJ, DT_RIGHT, [](const L& R, const X&) { return R.MaxHeuresJour; });
        t.Texte(CC::ColClasseMHH, DT_RIGHT, [](const L& R, const X&) { return R.MaxHeuresHebdo; });
        t.Dessin(CC::ColClasseOccAnnuel, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                            const L& R, const X& Col) { Col.AfficherOccupationRessource(K, C, R.OccAnnuelle); });
        t.Dessin(CC::ColClasseOccPeriode,
                 [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R, const X& Col) {
                     Col.AfficherOccupationRessource(K, C, R.OccupationPeriode);
                 });
        t.Texte(CC::ColClasseCalendrier, DT_LEFT, [](const L& R, const X&) { return R.Calendrier; });
        t.Dessin(CC::ColClasseHE, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                     const X& Col) { Col.AfficherTDHorsEnseignement(K, R.Genre, R.HorsEnseignement, C); });
        t.Texte(CC::ColClasseNbJoursPresent, DT_RIGHT, [](const L& R, const X&) { return R.StrNbJoursPresence; },
                Toujours);
        t.Dessin(CC::ColClassePresents, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                           const L& R, const X& Col) { Col.DessinerPresence(K, C, R); });
        t.Texte(CC::ColClasseLibelleLong, DT_LEFT, [](const L& R, const X&) { return R.LibelleLong; });
        // An owner, or his profile, that left the users file shows in grey.
        t.Texte(CC::ColClasseProprietaire, DT_LEFT, [](const L& R, const X&) { return R.NomProprietaire; }, nullptr,
                [](const L& R, const X& Col) {
                    const TContexteListesRessources& contexte = Col.FTableAffichage.Contexte();
                    // Grey needs a name to show, a lookup function in the context, and a negative
                    // answer from it. Without the function nobody is taken for missing, and
                    // `nullopt` leaves the usual colour.
                    const bool disparu = !R.NomProprietaire.isEmpty() && contexte.CopieUtilisateurExiste
                                         && !contexte.CopieUtilisateurExiste(R.Proprietaire);
                    return disparu ? std::optional<int32_t>(Col.Geometrie.CouleurUtilisateurDisparu) : std::nullopt;
                });
        t.Texte(CC::ColClasseProfil, DT_LEFT, [](const L& R, const X&) { return R.ProfilUtilisateur; },
                HorsConsultation, [](const L& R, const X& Col) {
                    const TContexteListesRessources& contexte = Col.FTableAffichage.Contexte();
                    // The group lookup is asked with the owner's number, as the record's profile
                    // is only a text here.
                    const bool disparu = !R.ProfilUtilisateur.isEmpty() && contexte.CopieGroupeExiste
                                         && !contexte.CopieGroupeExiste(R.Proprietaire);
                    return disparu ? std::optional<int32_t>(Col.Geometrie.CouleurUtilisateurDisparu) : std::nullopt;
                });
        t.Dessin(CC::ColClasseLiensEleve, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                             const L& R, const X& Col) { Col.DessinerLiensEleves(K, C, R); });
        t.Dessin(CC::ColClasseVisible, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                          const L& R, const X& Col) { Col.DessinerIconeOeil(K, C, R.Visible); });
        t.Dessin(CC::ColClassePubliable, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                            const L& R, const X& Col) { Col.DessinerCellulePubliable(K, C, R.EstPublie); });
        t.Texte(CC::ColClasseIdentifiant, DT_LEFT, [](const L& R, const X&) { return R.Identifiant; }, HorsConsultation);
        t.Texte(CC::ColClasseNbProfs, DT_RIGHT, [](const L& R, const X&) { return R.StrNombreProfs; }, Toujours);
        // What a print reads of the painted cells: the code and the name, the occupations, the
        // outside-teaching mark and the visibility as words, the publication as a mark.
        t.Texte(CC::ColClasseCode, DT_LEFT, [](const L& R, const X&) { return R.Code; });
        t.Texte(CC::ColClasseNom, DT_LEFT, [](const L& R, const X&) { return R.Nom; });
        t.Texte(CC::ColClasseOccAnnuel, DT_RIGHT, [](const L& R, const X&) { return R.OccAnnuelle; });
        t.Texte(CC::ColClasseOccPeriode, DT_RIGHT, [](const L& R, const X&) { return R.OccupationPeriode; });
        const D::TTexte marque = [](const L& R, const X& Col) {
            // One function serves two columns: outside teaching is read for `ColClasseHE`,
            // visibility for any other. Giving it to a third column would print that row's
            // visibility.
            const bool oui = Col.Genre() == CC::ColClasseHE ? R.HorsEnseignement : R.Visible;
            return oui ? TxtOuDefaut(u"EcrImpMatiereListeEstImprimable", QStringLiteral("Visible")) : QString();
        };
        t.Texte(CC::ColClasseHE, DT_CENTER, marque);
        t.Texte(CC::ColClasseVisible, DT_CENTER, marque);
        t.Texte(CC::ColClassePubliable, DT_CENTER, [](const L& R, const X&) { return R.EstPublie ? QStringLiteral("X") : QString(); });
        return t;
    }();
    return table;
}


void TInfoColonneOVListeClasse::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                                        TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // Only the name column draws the creation row's prompt; the others leave their cell as it is.
    if (!canevas || FGenre != CC::ColClasseNom)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    // The values typed so far live in the table, not in the column, so they are still there at the
    // next painting.
    AfficherCreationRessource(*canevas, cellule, FTableAffichage.PromotionSaisie());
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVListeClasse::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                          TypeToucheDeValidation& AToucheFinale,
                                                          bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, FMonde.ColonneTri() == FGenre);
    const bool creation = SurLigneCreation();
    // Written back on every path, also when an exception passes.
    struct TFin
    {
        // The members are references, so `edition` has to be declared before `fin`: locals are
        // destroyed in reverse order, and the destructor still reads it.
        TInfoColonneOVListeClasse& Colonne;
        TypeInfosEdition& Edition;
        TypeToucheDeValidation& Touche;
        bool& Continuer;
        ~TFin()
        {
            // Input that goes on to another row keeps the edit mode on; every other way out
            // switches it off here.
            if (!Edition.ContinuerEdition)
                Colonne.FTableAffichage.SetModeEdition(false);
            RestituerParametresEdition(Touche, Continuer, Edition);
        }
    } fin{*this, edition, AToucheFinale, AContinuerEdition};

    TypeAffichageListePromotion L;
    // Zero stands for the creation row, where `L` keeps its default values and must not be taken
    // for a listed row.
    const int32_t rang = creation ? 0 : Rang(ARow);
    uint32_t ressource = 0;
    if (!creation) {
        if (rang < 1 || !FTableAffichage.GetElementDeRang(uint32_t(rang), true, L)) {
            edition.ContinuerEdition = false;
            return;
        }
        ressource = L.Numero;
        TBaseXiOV& base = FMonde.Base();
        // The list may be older than the base, so the row is checked before any editor opens. A
        // part is looked up by its part number and the others by resource number; a heading has
        // neither and is let through to the next test.
        const bool disparu = L.FNiveauCumul != NiveauEnteteRubrique
                             && (L.FEstLignePartition ? !base.XiPartition()->Existe(L.NumeroPartition)
                                                      : !base.XiRessource()->Existe(L.Numero));
        if (disparu) {
            Commun().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            edition.ContinuerEdition = false;
            // The refresh drops the row that no longer exists, and the return keeps the stale
            // record `L` from being used after it.
            FMonde.RafraichirAffichageCourant(true);
            return;
        }
        // Headings take no input at all, and a part has only a name to edit. This comes before the
        // edit mode is switched on.
        if ((L.FEstLignePartition && FGenre != CC::ColClasseNom) || L.FNiveauCumul == NiveauEnteteRubrique) {
            edition.ContinuerEdition = false;
            return;
        }
        FTableAffichage.SetModeEdition(true);
    }
    EditerColonne(L, edition, ressource);
    // The creation row must leave here, because the updates below rely on the numbers in `L`,
    // which was never filled. `CreerPromotionSaisie` refreshes the list itself when it creates
    // something.
    if (creation) {
        CreerPromotionSaisie(edition);
        return;
    }
    // A part's row takes input in the name column only.
    if (edition.ContinuerEdition)
        edition.ContinuerEdition = LigneSuivanteSaisissable<TypeAffichageListePromotion>(
            FTableAffichage, rang, FTableAffichage.NombreArticlesAffiches(),
            [this](const TypeAffichageListePromotion& S) { return FGenre == CC::ColClasseNom || !S.FEstLignePartition; });
    // Tested again because the search for a next row may just have ended the input. The mode goes
    // off before the rows are refreshed, not only when the guard object is destroyed.
    if (!edition.ContinuerEdition)
        FTableAffichage.SetModeEdition(false);
    // Folding or unfolding also passes through here, so the number of rows may have changed and is
    // given to the grid again. A part's rows are found by part number, a resource's by its
    // relation number.
    if (L.FEstLignePartition) {
        FListe.DeselectionnerLignes();
        FTableAffichage.MettreAJourLignesDePartition(L.NumeroPartition);
        FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesAffiches()), 2);
    } else {
        MettreAJourLignesEtNombre({L.NumeroRelationRessources});
    }
}

// Sends the cell to the editor of its column and leaves in `E.ContinuerEdition` whether input may
// go on. A new editable column needs a case here as well as its entry in `Descripteurs`.
void TInfoColonneOVListeClasse::EditerColonne(const TypeAffichageListePromotion& L, TypeInfosEdition& E,
                                              uint32_t& ARessource)
{
    const bool creation = SurLigneCreation();
    // The common editors read the record typed on the creation row, else a copy of the row's resource.
    TypeRessource copie;
    if (!creation)
        (void)Commun().LireRessource(ARessource, copie);
    // On the creation row this is the table's own record, so what is typed reaches
    // `CreerPromotionSaisie` directly. Only the code, the name and the entered number use it; the
    // other editors receive `copie`, which is blank there.
    TypeRessource& saisie = creation ? FTableAffichage.PromotionSaisie() : copie;
    switch (FGenre) {
    case CC::ColClasseCode: EditerCodeRessource(ARessource, E, saisie); break;
    case CC::ColClasseNom: {
        // Input stops unless an editor says otherwise, which covers a click on the unfold zone,
        // the consultation mode and the early returns of `EditerNomPartition`.
        E.ContinuerEdition = false;
        const bool promotion = !L.FEstLignePartition && L.Genre == TypeGenreRessource::Classe;
        if (!creation && (promotion || L.FEstLignePartition) && OzmStringList) {
            // Parts and promotions have unfold zones of different widths, so the kind of row must
            // be known before the cursor is tested.
            const int32_t zone = L.FEstLignePartition ? Geometrie.ZoneDeploiementPartie : Geometrie.ZoneDeploiementPromotion;
            if (FMonde.CurseurSurBoutonDeploiement(*OzmStringList, E.Col, E.Row, zone)) {
                // A click on the unfold zone folds or unfolds, and edits nothing.
                if (L.FEstLignePartition)
                    FTableAffichage.PloyerOuDeployerPartitionNumero(L.NumeroPartition);
                else
                    FTableAffichage.PloyerOuDeployerArticleNumero(L.Numero);
                break;
            }
        }
        // Placed after the unfold zone, so that rows can still be folded and unfolded in
        // consultation mode.
        if (Commun().Consultation())
            break;
        // The creation row is tested first, as `L` says nothing about it. A part made of options
        // matches neither branch and keeps its name.
        if (creation || !L.FEstLignePartition)
            EditerNomRessource(ARessource, E, saisie);
        else if (!L.EstPartitionOptions)
            EditerNomPartition(L.NumeroPartition, E);
        break;
    }
    case CC::ColClasseCursus:
        // The creation row has no resource number yet, so the short circuit keeps the choice from
        // opening there.
        E.ContinuerEdition = !creation && FMonde.ChoisirCursusDePromo(ARessource, L.NumeroCalendrier);
        break;
    case CC::ColClasseFamille:
        EditerFamilleRessource(ARessource, E, copie);
        // The editor's own refusal is kept, and input also stops after one edit on any row that is
        // not at the simple level.
        E.ContinuerEdition = E.ContinuerEdition && L.FNiveauCumul == NiveauLigneSimple;
        break;
    case CC::ColClasseEffectif:
    case CC::ColClasseEffSaisi: EditerEffectifSaisiRessource(ARessource, E, saisie); break;
    // One editor serves both limits: true for the daily hours, false for the weekly ones on the
    // next line.
    case CC::ColClasseMHJ: EditerMaxHeuresRessource(ARessource, E, true); break;
    case CC::ColClasseMHH: EditerMaxHeuresRessource(ARessource, E, false); break;
    case CC::ColClasseCalendrier: EditerCalendrier(ARessource, E, copie); break;
    case CC::ColClasseHE: EditerTDHorsEnseignement(ARessource, E, copie); break;
    case CC::ColClasseLibelleLong: EditerLibelleLongRessource(ARessource, E, copie); break;
    case CC::ColClasseProprietaire: EditerProprioRessource(ARessource, E, copie); break;
    case CC::ColClasseLiensEleve: EditerLiensEleveClasse(ARessource, E, copie); break;
    case CC::ColClasseVisible:
        // Unlike in the other cases, the edit mode is closed before the editor runs. The caller
        // switches it on again only when another row is edited.
        FTableAffichage.SetModeEdition(false);
        EditerVisibiliteRessource(ARessource, E, copie);
        break;
    case CC::ColClassePubliable: EditerPublicationRessource(ARessource, E, copie); break;
    // Columns without a case, such as the computed number or the occupations, are display only and
    // end the input.
    default: E.ContinuerEdition = false; break;
    }
}

// Renames a part from the text typed in its cell. The consultation mode and the creation row are
// refused here too, so the method does not depend on its caller for that.
void TInfoColonneOVListeClasse::EditerNomPartition(uint32_t APartition, TypeInfosEdition& AEdition)
{
    if (Commun().Consultation() || SurLigneCreation())
        return;
    TypePartition partition;
    // A part that cannot be read leaves `ContinuerEdition` at the false set by `EditerColonne`.
    if (!FMonde.Base().XiPartition()->TryGet(APartition, partition))
        return;
    QString nom = partition.Nom;
    const TSaisieCellule saisie = Commun().SaisirTexteCellule(AEdition, LongueurMaxNomPartition, false, false, nom);
    if (saisie.Validee) {
        nom = SansFinDeBlancs(nom);
        // Compared after the trailing blanks are removed, so typing "Groupe 1 " over "Groupe 1"
        // writes nothing.
        if (nom != partition.Nom) {
            const TStatut statut = FMonde.RenommerPartition(APartition, nom);
            if (!statut) {
                // The part keeps its name; the planner is told why.
                Commun().Bip();
                Commun().Message(Txt_(u"EcrListeClassePartitionRenommageRefuse") + QStringLiteral("\n") + statut.Message(),
                                 Txt_(u"SupConstCreationModificationImpossible"));
            }
        }
    }
    // Only the way the input ended counts: after a refused name that was validated, input still
    // goes on to the next row.
    AEdition.ContinuerEdition = saisie.Validee && !saisie.Abandonnee;
}

// Ends a pass on the creation row. It replaces whatever `EditerColonne` decided about going on, so
// the final key alone settles it.
void TInfoColonneOVListeClasse::CreerPromotionSaisie(TypeInfosEdition& AEdition)
{
    // An input abandoned or left by a click elsewhere creates nothing.
    const bool abandon = AEdition.ToucheFinale == TypeToucheDeValidation::tvAucune;
    if (!abandon && SurLigneCreation()) {
        // A reference, not a copy: the creation lambda reads the code and name from it, and
        // clearing it below empties the table's record.
        TypeRessource& saisie = FTableAffichage.PromotionSaisie();
        // A promotion of that code and name is refused with the list's own text. The typed values
        // stay for another try.
        if (const TRessourceCreee cree =
                CreerRessourceDeLaSaisie(TypeGenreRessource::Classe, saisie, Txt_(u"EcrClasseRessourceExistante"),
                                         [&] { return FMonde.CreerPromotion(saisie.Code, saisie.Nom); })) {
            // The promotion is marked before the rows are updated, so that the update already
            // finds the mark.
            FMonde.MarquerPromotionExtraite(cree.Ressource);
            MettreAJourLignesEtNombre({cree.Relation});
            // Cleared only after a success, which leaves the creation row blank for the next
            // promotion.
            saisie = TypeRessource();
        }
    }
    // Stays true after a refused creation, so the planner can correct the values at once.
    AEdition.ContinuerEdition = !abandon;
}

} // namespace orv
