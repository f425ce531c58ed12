// The skinned list's sort cursors: how many, their labels and columns, the sort panel's clicks
// and menu, and the report of each change to the screen.

#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/CurseurTri.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

// Numbers count from 1. The result is null for a number other than 1 or 2, and also for a cursor
// not created yet, so callers must test it.
TCurseurTri* TSXSkinListe::CurseurTri(int ANumero) const
{
    return ANumero == 1 || ANumero == 2 ? FTri[ANumero - 1] : nullptr;
}

// Creates the cursor on first use and returns the same one afterwards. ANumero indexes FTri
// unchecked, so callers must pass 1 or 2.
TCurseurTri* TSXSkinListe::CreerCurseurTri(int ANumero)
{
    // A reference to the slot, so the assignment below also records the new cursor in FTri.
    TCurseurTri*& curseur = FTri[ANumero - 1];
    if (!curseur) {
        QImage image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("TriCurseur"));
        if (const TSXbsSkinData* skin = FSXSkinnable.GetSXSkinData(); skin && !image.isNull())
            skin->ChangeCouleurBitmap(image, JeuxCouleursReference(), nullptr, false);
        curseur = FairePossede<TCurseurTri>(FPanelTri, ANumero, this, image).release();
        // A label or column may be set for a cursor beyond the current number of sorts; it then
        // exists but stays hidden until SetNombreTris shows it.
        curseur->setVisible(ANumero <= FNombreTris);
    }
    return curseur;
}

// Values outside 0 to 2 are clamped, so 5 becomes 2. Surplus cursors are hidden, not destroyed,
// and so keep their label and column if the number goes up again.
void TSXSkinListe::SetNombreTris(int AValeur)
{
    const int n = std::clamp(AValeur, 0, 2);
    if (n != FNombreTris) {
        FNombreTris = n;
        for (int i = 1; i <= 2; ++i) {
            if (i <= n)
                CreerCurseurTri(i)->show();
            else if (FTri[i - 1])
                FTri[i - 1]->hide();
        }
        FPanelTri->setVisible(n > 0);
        Disposer();
    }
    ReconstruireMenuTri();
}

QString TSXSkinListe::LibelleTri(int ANumero) const
{
    const TCurseurTri* curseur = CurseurTri(ANumero);
    return curseur ? curseur->Libelle() : QString();
}

// Creates the cursor if needed, so labels can be given before the number of sorts is set. The menu
// copies the labels, hence the rebuild.
void TSXSkinListe::DefinirLibelleTri(int ANumero, const QString& ALibelle)
{
    if (ANumero != 1 && ANumero != 2)
        return;
    CreerCurseurTri(ANumero)->SetLibelle(ALibelle);
    ReconstruireMenuTri();
}

QString TSXSkinListe::NomColonneTri(int ANumero) const
{
    const TCurseurTri* curseur = CurseurTri(ANumero);
    return curseur ? curseur->NomColonne() : QString();
}

void TSXSkinListe::DefinirColonneTri(int ANumero, const QString& ANom)
{
    if (ANumero == 1 || ANumero == 2)
        CreerCurseurTri(ANumero)->SetNomColonne(ANom);
}

// The menu is first made when there are two sorts to choose from. Once made it is kept, and
// refilled even if the number drops.
void TSXSkinListe::ReconstruireMenuTri()
{
    if (!FPopupMenuTri) {
        if (FNombreTris < 2)
            return;
        FPopupMenuTri = FairePossede<TSXSkinPopupMenu>(this).release();
        TSXSkinPopupMenu::AppliquerCouleurs(*FPopupMenuTri, JeuxCouleurs());
    }
    FPopupMenuTri->clear();
    for (int i = 1; i <= FNombreTris; ++i) {
        const QString libelle = LibelleTri(i);
        QAction* item = FPopupMenuTri->addAction(libelle.isEmpty() ? QStringLiteral("Trier") : libelle);
        item->setData(i);
        // The column is read when the entry is chosen, not when the menu is built, so it is the
        // one last clicked. FInversion is raised around the call so that choosing the column the
        // cursor is already on reverses the sort.
        connect(item, &QAction::triggered, this, [this, i] {
            FInversion = true;
            CreerCurseurTri(i)->SetNomColonne(FNomColonnePopupTri);
            FInversion = false;
        });
    }
}

// Turns an x on screen into an x in the whole list, allowing for scrolled columns. With fixed
// columns 40 wide and the first scrolled column starting at 200, x = 30 stays 30 and x = 50
// becomes 50 + 200 - 40 = 210.
int TSXSkinListe::XVisibleVersXListe(int AX) const
{
    const int fixes = FListe->PositionColParNom(FListe->NomColonneAffichee(FListe->FixedCols() + 1));
    if (AX < fixes)
        return AX;
    return AX + FListe->PositionColParNom(FListe->NomColonneAffichee(FListe->LeftCol() + 1)) - fixes;
}

// The reverse: with the same widths, 210 gives 50. A column scrolled out of sight lands below the
// fixed width, as 150 does with -10.
int TSXSkinListe::XListeVersXVisible(int AX) const
{
    const int fixes = FListe->PositionColParNom(FListe->NomColonneAffichee(FListe->FixedCols() + 1));
    if (AX < fixes)
        return AX;
    return AX - FListe->PositionColParNom(FListe->NomColonneAffichee(FListe->LeftCol() + 1)) + fixes;
}

void TSXSkinListe::CliquerPanelTri(int AX, const QPoint& APointEcran)
{
    // Stored before anything else because the menu's entries use it after this method has
    // returned.
    FNomColonnePopupTri = FListe->NomColonneALaPosition(XVisibleVersXListe(AX));
    // With one sort the click acts at once; with two, the menu asks which cursor should take the
    // column.
    if (FNombreTris == 1) {
        FInversion = true;
        CreerCurseurTri(1)->SetNomColonne(FNomColonnePopupTri);
        FInversion = false;
    } else if (FNombreTris == 2 && FPopupMenuTri) {
        FPopupMenuTri->Popup(APointEcran);
    }
}

void TSXSkinListe::ValiderCurseursTri()
{
    // After a layout: each cursor set again to its own column moves off a column now hidden
    // (and reports it); two cursors never share one.
    if (FValidationTris)
        return;
    // Resetting a cursor can report a change and lead back here, so the flag stops a nested pass.
    FValidationTris = true;
    if (FNombreTris == 2 && FTri[0] && FTri[1]) {
        FTri[0]->ColonneInterdite = FTri[1]->NumeroColonne();
        FTri[1]->ColonneInterdite = FTri[0]->NumeroColonne();
    }
    for (TCurseurTri* curseur : FTri)
        if (curseur) {
            FTrisChanges = 0;
            curseur->SetNumeroColonne(curseur->NumeroColonne());
        }
    // The ban lasts only for this pass. Outside it, landing on the other cursor's column is
    // allowed and means a swap, handled in SignalerChangementTri.
    for (TCurseurTri* curseur : FTri)
        if (curseur)
            curseur->ColonneInterdite = 0;
    FValidationTris = false;
}

// Decides whether a cursor's move becomes a sort, an inversion or nothing. Moves of a cursor not
// in use are ignored, and a real move is reported only when each cursor in use has a column (a
// number above 0).
void TSXSkinListe::SignalerChangementTri(TCurseurTri& ACurseur, bool ADoubleClic, int32_t ANouvelle, int32_t APrecedente)
{
    if (FNombreTris == 0 || (ACurseur.NumeroTri() == 2 && FNombreTris == 1))
        return;
    const bool memeColonne = !ADoubleClic && ANouvelle == APrecedente;
    bool signaler = false;
    if (FNombreTris == 2 && FTri[0] && FTri[1]) {
        signaler = FTri[0]->NumeroColonne() > 0 && FTri[1]->NumeroColonne() > 0;
        // The other cursor landed on: the two keys swap, and the other's move reports for both.
        TCurseurTri& autre = *FTri[ACurseur.NumeroTri() == 1 ? 1 : 0];
        // Example: cursor 1 is on column 3 and cursor 2 on 5; moving cursor 1 to 5 sends cursor 2
        // to 3. This call then stays silent, otherwise the same swap would be sorted twice.
        if (!ADoubleClic && !memeColonne && ANouvelle == autre.NumeroColonne()) {
            autre.ColonneInterdite = ANouvelle;
            autre.SetNumeroColonne(APrecedente);
            autre.ColonneInterdite = 0;
            signaler = false;
        }
    } else {
        signaler = FTri[0] && FTri[0]->NumeroColonne() > 0;
    }
    if (!signaler && !memeColonne)
        return;
    // Landing on the same column reverses the sort only if a click on the panel or its menu raised
    // FInversion; otherwise it is reported as an ordinary sort.
    if (memeColonne && FInversion) {
        if (SurInverserTri)
            SurInverserTri(this, FTrisChanges);
    } else if (SurTrierColonnes) {
        SurTrierColonnes(this, FTrisChanges);
    }
    FInversion = false;
    // Done after the handler, so the repaint shows the rows in the order it left them.
    FListe->viewport()->update();
    FListe->AfficherLigneSelectionnee();
}

} // namespace orv
