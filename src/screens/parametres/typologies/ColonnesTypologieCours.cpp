/*
 * Draws and edits the course types in four list columns that share one class, told apart by
 * FGenre. The list calls a column with a grid row; TypologieDeLigne turns the row into a type
 * number, and the drawing or the edit then works on the base through that number. Edits go through
 * the presentation functions, tell a refusal and call Rafraichir. In the creation walk the name
 * cell creates the type and moves the table's cursor onto it, and the presence cell reads that
 * cursor, so the name has to come before the presence.
 */
#include "screens/parametres/typologies/ColonnesTypologieCours.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/typologies/Messages.h"
#include "timetable/base/BaseXiOV.h"

#include <QImage>

#include <memory>

namespace orv {

namespace {

enum class TypeColonneTypologie : uint8_t { Couleur, Nom, Duree, Presence };

struct TDefinitionColonne
{
    TypeColonneTypologie Genre;
    const char* Nom;
    int32_t Largeur;
};

constexpr TDefinitionColonne DefinitionsColonnes[] = {
    {TypeColonneTypologie::Couleur, ColonneTypologieCouleur, 30},
    {TypeColonneTypologie::Nom, ColonneTypologieNom, 120},
    {TypeColonneTypologie::Duree, ColonneTypologieDuree, 60},
    {TypeColonneTypologie::Presence, ColonneTypologiePresence, 100},
};

// Grid rows 0 and 1 are titles, so the first row below them is row 2.
constexpr int LignesTitre = 2;

class TColonneTypologieCours : public TSXInfoColonneSkinnee
{
public:
    TColonneTypologieCours(const TDefinitionColonne& ADefinition, const TContexteColonnesTypologies& AContexte,
                           const QString& AHint, bool APresenceEnCreation)
        : TSXInfoColonneSkinnee(QString::fromLatin1(ADefinition.Nom), ADefinition.Largeur, AHint),
          FGenre(ADefinition.Genre), FContexte(AContexte), FPresenceEnCreation(APresenceEnCreation)
    {
    }

    void DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) override;

private:
    // A bit test, since ModeState can hold other flags along with AvecCreation; a column without a
    // list counts as not in creation.
    bool EnCreation() const { return OzmStringList && (OzmStringList->ModeState & AvecCreation) != 0; }
    // 0 means no type, also when the screen gave no function; callers test it before they ask the
    // base about the type.
    uint32_t Typologie(int32_t ARow) const { return FContexte.TypologieDeLigne ? FContexte.TypologieDeLigne(ARow) : 0; }
    void Informer(const QString& ATexte) const
    {
        if (FContexte.Informer)
            FContexte.Informer(ATexte);
    }
    void Rafraichir() const
    {
        if (FContexte.Rafraichir)
            FContexte.Rafraichir();
    }
    void EditerNom(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    // The creation walk goes on in the new type's row, whose presence cell reads the type from the
    // table's cursor: the new type is made current here.
    TStatutRefus CreerEtRendreCourante(const QString& ANom) const
    {
        const TTypologieCreee cree = CreerTypologieCours(FContexte.Base(), ANom);
        // The type was made just now: the cursor finds it.
        if (cree)
            (void)FContexte.Base().XiTypologieCours()->_Courant()->Acceder(cree.Valeur());
        // Success and refusal travel in the same status, so the name cell treats a creation and a
        // renaming alike.
        return cree.Refus();
    }

    TypeColonneTypologie FGenre;
    // A reference, not a copy: a temporary context given to AjouterColonnesTypologieCours would
    // leave the four columns with a dangling one.
    const TContexteColonnesTypologies& FContexte;
    bool FPresenceEnCreation;
};

void TColonneTypologieCours::DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState)
{
    TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!c || ARow >= LignesTitre)
        return;
    c->RemplirRectangle(ARect);
    // The titles stand in the first title row; the second holds the duration pencil.
    if (ARow != 0)
        return;
    switch (FGenre) {
    case TypeColonneTypologie::Couleur: {
        const QImage& palette = DonnerImageDepuisCache(QStringLiteral("PaletteDesCouleurs"));
        // Centred by half of the space left over: a 16-pixel image in a 30-pixel cell starts 7
        // pixels in. A null image leaves the title cell blank.
        if (!palette.isNull())
            c->DessinerImage(ARect.left() + (ARect.width() - palette.width()) / 2,
                             ARect.top() + (ARect.height() - palette.height()) / 2, palette);
        return;
    }
    case TypeColonneTypologie::Nom:
        c->Police.setBold(true);
        AfficherTitre(*c, ARect, Txt_(u"SupConstNom"));
        return;
    case TypeColonneTypologie::Duree:
        c->Police.setBold(true);
        AfficherTitre(*c, ARect, Txt_(u"SupConstDurée"));
        return;
    case TypeColonneTypologie::Presence:
        c->Police.setBold(true);
        AfficherTitre(*c, ARect, LoadResString(EcransTypologies_RS_TitrePresence));
        return;
    }
}

void TColonneTypologieCours::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)
{
    TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!c)
        return;
    const uint32_t t = Typologie(ARow);
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
    // Rows without a type still get an empty text drawn, so their cells are painted too, and the
    // base is not asked about them.
    if (t == 0) {
        AfficherChaine(*c, cellule, false, QString(), DT_LEFT | DT_SINGLELINE);
        return;
    }
    // Greys the name and the presence, the two cells whose edit is barred by the same test; the
    // duration passes false, as its edit has no such test here.
    const bool lectureSeule = !TypologieCoursModifiable(FContexte.Base(), t);
    QString texte;
    switch (FGenre) {
    case TypeColonneTypologie::Couleur:
        AfficherCouleur(*c, cellule, ColorToRGB(CouleurTypologieCours(FContexte.Base(), t)));
        return;
    case TypeColonneTypologie::Nom:
        AfficherChaine(*c, cellule, lectureSeule, NomTypologieCours(FContexte.Base(), t, false), DT_LEFT | DT_SINGLELINE);
        return;
    case TypeColonneTypologie::Duree:
        DureeTypologieCoursEnChaine(FContexte.Base(), t, texte);
        AfficherChaine(*c, cellule, false, texte, DT_LEFT | DT_SINGLELINE);
        return;
    case TypeColonneTypologie::Presence: {
        TypeTypologieCours type;
        // If the number is not in the table the text stays empty and the cell is drawn blank.
        if (FContexte.Base().XiTypologieCours()->TryGet(t, type))
            texte = TexteAppelObligatoire(type.AppelObligatoire);
        AfficherChaine(*c, cellule, lectureSeule, texte, DT_LEFT | DT_SINGLELINE);
        return;
    }
    }
}

void TColonneTypologieCours::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                                       bool& AContinuer)
{
    const bool creation = EnCreation();
    // Outside the creation walk one cell is edited at a time.
    AContinuer = creation;
    // AContinuer already has its default here: in creation, a cell that does nothing returns with
    // it still true and the walk moves on.
    switch (FGenre) {
    case TypeColonneTypologie::Nom:
        EditerNom(ACol, ARow, ATouche, AContinuer);
        return;
    case TypeColonneTypologie::Couleur: {
        const uint32_t t = Typologie(ARow);
        TColor couleur = t != 0 ? CouleurTypologieCours(FContexte.Base(), t) : 0;
        // The tests run from left to right, so the dialog opens only outside creation and on a row
        // with a type. It opens on the current colour, and a cancel changes nothing.
        if (creation || t == 0 || !FContexte.ChoisirCouleur || !FContexte.ChoisirCouleur(couleur))
            return;
        if (const TStatut s = ModifierCouleurTypologieCours(FContexte.Base(), t, couleur); !s)
            Informer(s.Message());
        Rafraichir();
        return;
    }
    case TypeColonneTypologie::Duree: {
        const uint32_t t = Typologie(ARow);
        uint32_t duree = 0;
        if (creation || t == 0 || !FContexte.ChoisirDuree || !FContexte.ChoisirDuree(duree))
            return;
        // A refusal is told, then the list is refreshed all the same.
        if (const TStatut s = ModifierDureeTypologieCours(FContexte.Base(), t, int32_t(duree)); !s)
            Informer(s.Message());
        Rafraichir();
        return;
    }
    case TypeColonneTypologie::Presence: {
        if (creation && !FPresenceEnCreation)
            return;
        // In the creation row, the type just created is the table's current one (CreerEtRendreCourante).
        const uint32_t t = creation ? FContexte.Base().XiTypologieCours()->_Courant()->Numero() : Typologie(ARow);
        if (t == 0)
            return;
        // Tested here first so that the refusal goes out through the screen's Informer;
        // EditerAppelObligatoireTypologieCours would tell it through Dialogues.
        if (!TypologieCoursModifiable(FContexte.Base(), t)) {
            Informer(Txt_(u"EcrEtatModifImpossibleDefaut"));
            return;
        }
        (void)EditerAppelObligatoireTypologieCours(FContexte.Base(), FContexte.Dialogues(), t,
                                                   FContexte.SaisirAppelObligatoire);
        // The result of the edit is dropped, so the refresh also runs after a cancel.
        Rafraichir();
        return;
    }
    }
}

// Loops on the input in creation and runs it once for an existing type. ATouche brings back the
// key that ended the input, and AContinuer tells the list whether to go on to the next cell.
void TColonneTypologieCours::EditerNom(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer)
{
    const bool creation = EnCreation();
    const uint32_t t = creation ? 0 : Typologie(ARow);
    if (!creation) {
        if (t == 0)
            return;
        if (!TypologieCoursModifiable(FContexte.Base(), t)) {
            Informer(Txt_(u"EcrEtatModifImpossibleDefaut"));
            return;
        }
    }
    // Declared outside the loop, so that a refused name is handed to the next input instead of an
    // empty text.
    QString texte = creation ? QString() : NomTypologieCours(FContexte.Base(), t, false);
    for (;;) {
        // Reset on each turn; otherwise a key from the refused input could pass for the end of the
        // next one.
        ATouche = TypeToucheDeValidation::tvAucune;
        const bool valide = SaisirTexteDansCellule(OzmStringList, ACol, ARow, LongueurMaxNomTypologieCours, true, false,
                                                   nullptr, ATouche, texte);
        // Trimmed before the test, so a name made of spaces counts as empty and ends the edit
        // without a message.
        texte = texte.trimmed();
        if (!valide || texte.isEmpty()) {
            AContinuer = false;
            return;
        }
        const TStatutRefus statut = creation ? CreerEtRendreCourante(texte) : ModifierNomTypologieCours(FContexte.Base(), t, texte);
        if (statut) {
            Rafraichir();
            // The walk goes on only when the input ended by a key, not by a click elsewhere.
            AContinuer = creation && ATouche != TypeToucheDeValidation::tvAucune;
            return;
        }
        // Refused as a name another type holds: the page's text alone, the service's duplicate text
        // would say it again; any other refusal (rights, protection...) by its reason alone.
        if (statut.EstDoublon())
            Informer(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"));
        else
            Informer(statut.Message());
        // Only creation tries again; a refused renaming ends here, after its reason was told.
        if (!creation) {
            AContinuer = false;
            return;
        }
    }
}

} // namespace

void AjouterColonnesTypologieCours(TSXSkinListe& AListe, const TContexteColonnesTypologies& AContexte,
                                   const QString& AHintCouleur, bool AAvecPresenceEnCreation)
{
    for (const TDefinitionColonne& d : DefinitionsColonnes) {
        const QString hint = d.Genre == TypeColonneTypologie::Couleur ? AHintCouleur
                             : d.Genre == TypeColonneTypologie::Duree ? Txt_(u"EcrEditionHintTypeColonneDuree")
                                                                      : QString();
        AListe.AjouterColonne(FairePossede<TColonneTypologieCours>(d, AContexte, hint, AAvecPresenceEnCreation));
    }
    // The creation walk follows the columns' order (colour and duration do nothing there); the
    // page starts it on the name, and its presence does nothing there either.
    if (!AAvecPresenceEnCreation) {
        TOzMStringList* liste = AListe.Liste();
        // Name first and colour second, the reverse of their order in DefinitionsColonnes.
        liste->DefinirOrdreCreation(AListe.NumeroColonneParNom(QString::fromLatin1(ColonneTypologieNom)), 1);
        liste->DefinirOrdreCreation(AListe.NumeroColonneParNom(QString::fromLatin1(ColonneTypologieCouleur)), 2);
    }
}

TRectCrayon ZoneCrayonDuree(const TSXSkinListe& AListe)
{
    const int32_t numero = AListe.NumeroColonneParNom(QString::fromLatin1(ColonneTypologieDuree));
    // Without a second title row, grid row 1 would be a row of data, and the pencil would sit on
    // it.
    if (numero < 1 || AListe.FixedRows() < LignesTitre)
        return {};
    TOzMStringList* liste = AListe.Liste();
    // The columns of these lists are never moved: column n stands in grid column n - 1.
    const QRect cellule = liste->CellRect(numero - 1, 1);
    // The cell's corner is taken in viewport coordinates; mapTo turns it into those of AListe,
    // which has to be an ancestor of the viewport. For column number 3 the cell is grid column 2,
    // row 1.
    const QPoint origine = liste->viewport()->mapTo(&const_cast<TSXSkinListe&>(AListe), cellule.topLeft());
    return {origine.x(), origine.y(), cellule.width(), cellule.height()};
}

} // namespace orv
