/*
 * Fills a two-column list with the classes, TDs and options of one course whose personal subject
 * differs from the course's own. Initialiser walks the resources of the course and keeps one line
 * per class in a table with a unique index. When the list moves to a row, FListeSurAcceder puts
 * the cursor of that table on the matching line, and the columns then draw whatever line is
 * current. Drawing therefore depends on the list having moved the cursor first.
 * AfficherMatieresPersoCours places the frame in a dialog box and opens it only if lines were
 * found.
 */
#include "screens/cours/detailcfa/EcrDetailCoursMatierePerso.h"

#include "business/parcours/DelegueParcours.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourceMatiereRegles.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/ScrollStyle.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QVBoxLayout>

#include <functional>

namespace orv {

namespace {

// These names both identify the columns and choose their content: titles and texts compare against
// NomColonneDiplome, and any other name is handled as the subject column.
const QString NomColonneDiplome = QStringLiteral("ColDiplome");
const QString NomColonneMatierePerso = QStringLiteral("ColMatierePerso");

// Compares rather than subtracts because the numbers are unsigned: 3 - 5 would wrap to a huge
// value, whereas this gives -1.
int32_t ComparerClassesMatierePerso(uint32_t A, uint32_t B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

// Resources of other kinds, such as teachers and rooms, may also have a personal subject, but they
// get no line.
bool EstPublicMatierePerso(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
           || AGenre == TypeGenreRessource::Option;
}

} // namespace

TXiDetailCoursMatierePerso::TXiDetailCoursMatierePerso()
    : FIndexParNoClasse(
          CreerIndex(true, [](const TypeDetailCoursMatierePerso& A, const TypeDetailCoursMatierePerso& B, int32_t) {
              // Only the class counts in the key, so a second line for the same class is a
              // duplicate even with another subject. Lines come in order of resource number, not
              // of name.
              return ComparerClassesMatierePerso(A.NoClasse, B.NoClasse);
          }))
{
}

// ---- column

TInfoColonneDetailCoursMatierePerso::TInfoColonneDetailCoursMatierePerso(TCadreDetailCoursMatierePerso& ACadre,
                                                                         const QString& AHintCelluleTitre,
                                                                         int32_t ALargeur, const QString& ANom)
    : TInfoColonneOVClientGraphique(ANom, ALargeur, AHintCelluleTitre), FCadre(ACadre)
{
    Editable = false;
}

void TInfoColonneDetailCoursMatierePerso::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                               TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        canevas.RemplirRectangle(cellule.Rect);
        AfficherTitre(canevas, cellule.Rect,
                      Nom == NomColonneDiplome ? Txt_(u"SupConstDiplomeTDOption") : Txt_(u"SupConstMatierePerso"));
    });
}

// ARow does not choose the line: the text comes from the current line of the frame. Nothing is
// drawn without a canvas, without lines, or while the cursor stands on no line (number 0).
void TInfoColonneDetailCoursMatierePerso::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                          TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || !FCadre.Lignes() || FCadre.Lignes()->_Courant()->Numero() == 0)
        return;
    TypeInfosCelluleListe cellule;
    // Paired with RestituerParametresCellule below. The early return stands before the pair, so
    // the cell parameters are never left half handled.
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    DessinerTexteCellule(*canevas, cellule, false, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                         FCadre.TexteColonneCourante(Nom));
    RestituerParametresCellule(ARect, cellule);
}

// ---- frame

TCadreDetailCoursMatierePerso::TCadreDetailCoursMatierePerso(QWidget* AOwner) : TSXSkinFrame(AOwner)
{
    resize(320, 240);
    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(11);
    setFont(police);
    Libelles = LibellesAffichageParDefaut();

    // The list is created with the frame as its Qt parent, and release gives up the owning pointer
    // so that it does not have two owners. The layout below is handled the same way.
    FListe = FairePossede<TSXSkinListe>(this).release();
    auto* disposition = FairePossede<QVBoxLayout>(this).release();
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(FListe);
    FListe->SetDefaultRowHeight(HauteurLigne);
    FListe->SetScrollBars(TScrollStyle::ssNone);
    FListe->SetFixedCols(0);
    if (TOzMStringList* liste = FListe->Liste()) {
        liste->SetOzMOptions(SansSelection);
        liste->Color = CouleurListe;
    }
    FListe->SurAccederAuPremier = [this](TSXSkinListe*, const TListCoord& ACellule) { FListeSurAcceder(ACellule.Y); };
    // Moving to the first row and advancing share one handler, since it works from the row number
    // alone and not from the previous position.
    FListe->SurAvancer = FListe->SurAccederAuPremier;
    {
        // The returned object is held until the end of the block, so both columns are added during
        // its lifetime and it is released before the rows are set.
        const IPtr<IRestaurationVisibilite> visibilite = FListe->SupprimerColonnes(false);
        FListe->AjouterColonne(
            FairePossede<TInfoColonneDetailCoursMatierePerso>(*this, QString(), LargeurColonne, NomColonneDiplome));
        FListe->AjouterColonne(FairePossede<TInfoColonneDetailCoursMatierePerso>(*this, QString(), LargeurColonne,
                                                                                    NomColonneMatierePerso));
    }
    FListe->InitialiserNombreLignes(0, 2, 0);
}

TCadreDetailCoursMatierePerso::~TCadreDetailCoursMatierePerso()
{
    // The columns read the lines: the list goes first.
    Possede<TSXSkinListe> liste(FListe);
    // Left to Qt, the list would be deleted as a child in the base class destructor, after FLignes
    // had already gone. Taking it into a local owner deletes it while the lines still exist.
    FListe = nullptr;
    liste.reset();
}

namespace {

// Each class, TD or option of the course (in the display weeks) whose personal subject differs
// from the course's subject, with that subject, until AFaire answers true; false for a course
// that does not exist. The cursors are put back.
bool ParcourirMatieresPersoDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours,
                                   const std::function<bool(uint32_t AClasse, uint32_t AMatierePerso)>& AFaire)
{
    TBaseXiOV& base = ABase;
    // The guard covers the three cursors the walk uses and puts them back on each way out, the
    // early return included.
    TGardeCurseur garde{base.XiCours()->_Courant(), base.XiRessource()->_Courant(), base.XiRelationCours()->_Courant()};
    if (!base.XiCours()->_Courant()->Acceder(ANumeroCours))
        return false;
    const uint32_t matiere = base.XiCours()->_Courant()->Contenu.NumeroMatiere;
    TypeDomaine semaines = DomainePlein;
    if (const TParametresUtilisateur* u = ParametresUtilisateurDeLaBase(&base))
        semaines = u->DomaineAffichage();
    // The resource callback answers false to go on and true to stop, so arrete carries the answer
    // of AFaire out to the walk.
    bool arrete = false;
    (void)ParcourirRessourcesDuCoursCourant(
        base,
        [&](void*) {
            const uint32_t ressource = base.XiRessource()->_Courant()->Numero();
            if (!EstPublicMatierePerso(base.XiRessource()->GenreRessourceNumero(ressource)))
                return false;
            const uint32_t perso =
                TRelationRessourceMatiere::NumeroMatierePersoDeRessourceEtMatiere(base, ressource, matiere, true);
            // AFaire is called only when the subjects differ, because the comparison comes first.
            if (perso != matiere && AFaire(ressource, perso))
                arrete = true;
            return arrete;
        },
        nullptr, false, semaines, false);
    // True means that the course exists, not that a class was found.
    return true;
}

} // namespace

bool CoursAvecMatierePerso(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    bool trouve = false;
    (void)ParcourirMatieresPersoDuCours(ABase, ANumeroCours, [&](uint32_t, uint32_t) { return trouve = true; });
    return trouve;
}

void TCadreDetailCoursMatierePerso::Initialiser(TBaseXiOV& ABase, uint32_t ANumeroCours, bool& AAAfficher)
{
    FBase = &ABase;
    if (const TParametresUtilisateur* u = ParametresUtilisateurDeLaBase(&ABase))
        Libelles = u->LibellesAffichage;
    AAAfficher = false;
    // The old lines and rows go before the walk, so a failed call leaves an empty frame instead of
    // the previous course's lines.
    FLignes.reset();
    FListe->InitialiserNombreLignes(0, 2, 0);
    auto lignes = FairePossede<TXiDetailCoursMatierePerso>();
    // A class met through two relations keeps its first line (the index is unique).
    if (!ParcourirMatieresPersoDuCours(ABase, ANumeroCours, [&](uint32_t AClasse, uint32_t AMatierePerso) {
            (void)lignes->CreerArticle(TypeDetailCoursMatierePerso{AMatierePerso, AClasse});
            return false;
        }))
        return;
    // The lines are gathered in a local table and handed to the frame only once the walk has
    // succeeded. For a missing course FLignes stays null, while a course with nothing personalised
    // gets an empty table.
    FLignes = std::move(lignes);
    const uint32_t nombre = FLignes->FIndexParNoClasse->NombreArticles();
    AAAfficher = nombre > 0;
    if (!AAAfficher)
        return;
    // The rows must be set before the box is sized, since its height is taken from the list's
    // total height.
    FListe->InitialiserNombreLignes(int32_t(nombre), 2, 0);
    if (TSXCustomBoiteDeDialogue* boite = TSXCustomBoiteDeDialogue::GetBoiteDeDialogueParent(this)) {
        boite->SetClientWidth(FListe->LargeurTotale());
        boite->SetClientHeight(FListe->HauteurTotale());
    }
}

void TCadreDetailCoursMatierePerso::FListeSurAcceder(int32_t ARow)
{
    if (!FLignes)
        return;
    // Turns a list row into a rank from 1. With one fixed row, row 1 gives rank 1 and row 3 gives
    // rank 3, while row 0 gives 0 and is ignored as a title.
    const int32_t rang = ARow - FListe->FixedRows() + 1;
    if (rang >= 1)
        (void)FLignes->_Courant()->AccederParRang(FLignes->FIndexParNoClasse, uint32_t(rang));
}

QString TCadreDetailCoursMatierePerso::TexteColonneCourante(const QString& ANomColonne) const
{
    if (!FLignes || !FBase || FLignes->_Courant()->Numero() == 0)
        return {};
    TBaseXiOV& base = *FBase;
    const TypeDetailCoursMatierePerso& ligne = FLignes->_Courant()->Contenu;
    if (ANomColonne == NomColonneDiplome)
        return base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(
            ligne.NoClasse,
            LireChampsLibelleAffichage(Libelles, TypeCategorieRessource::CR_Diplomes, TypeGenreAffichage::GA_Liste),
            QStringLiteral(" "));
    return base.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
        ligne.NoMatierePerso,
        LireChampsLibelleAffichage(Libelles, TypeCategorieRessource::CR_Matieres, TypeGenreAffichage::GA_Liste),
        QStringLiteral(" "));
}

QString TCadreDetailCoursMatierePerso::TexteCellule(const QString& ANomColonne, uint32_t ARang)
{
    if (!FLignes)
        return {};
    // Reading a cell by rank moves the line cursor, and the guard puts it back so that a drawing
    // in progress keeps its line. A rank with no line gives an empty text.
    TGardeCurseur garde{FLignes->_Courant()};
    if (!FLignes->_Courant()->AccederParRang(FLignes->FIndexParNoClasse, ARang))
        return {};
    return TexteColonneCourante(ANomColonne);
}

bool AfficherMatieresPersoCours(TBaseXiOV& ABase, uint32_t ANumeroCours, QWidget* AParent)
{
    // The frame has to be in the box before Initialiser runs, because Initialiser looks for the
    // parent box to give it the list's size.
    TSXSkinBoiteDeDialogue boite(AParent, nullptr, CreerCadre<TCadreDetailCoursMatierePerso>(),
                                 Txt_(u"SupConstMatierePerso"), BitBouton(TSXBDBouton::SXBFermer));
    auto* cadre = dynamic_cast<TCadreDetailCoursMatierePerso*>(boite.Cadre());
    bool aAfficher = false;
    if (cadre)
        cadre->Initialiser(ABase, ANumeroCours, aAfficher);
    // Nothing has been shown yet at this point; the local box and its frame are simply destroyed.
    if (!aAfficher)
        return false;
    (void)boite.Afficher(true);
    return true;
}

} // namespace orv
