/*
 * Draws and edits the cells of one column of the SMS template list, FGenre choosing between label,
 * category and default mark. Drawing takes its table line through LigneDuRang. Editing enters by
 * AppliquerProcedureEdition, which sends the creation row to Creer and other rows to a rename or
 * to RendreParDefaut. Changes are written through FModeles and not into the table line, so a
 * successful edit calls FApresEdition and then asks the host for a refresh.
 */
#include "screens/messagerie/modeles/InfoColonneOVListeSMS.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Locale.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"
#include "screens/hote/HoteEcran.h"
#include "screens/messagerie/modeles/ModeleDisparu.h"
#include "screens/messagerie/modeles/ModelesSMS.h"
#include "screens/messagerie/modeles/TableAffSMSTypeOV.h"

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneCourrier;
using G = TypeGenreIndividuMessage;
using CM = TypeCategorieMessage;

constexpr int32_t MargeTitreSMS = 3;

// Title lines carry one of the two cumul flags; a line with neither is a template, and only such a
// line can be edited.
bool EstModeleDeLaColonneSMS(const TypeAffSMSType& L) { return !L.LigneCumul && !L.LigneCumulModele; }

} // namespace

std::vector<TypeChoixGenreSMS> ChoixGenresSMS(const TypeGenresIndividuMessage& AGenres)
{
    std::vector<TypeChoixGenreSMS> r;
    // The order here is the order of the pick-list, and Creer uses the picked index on this same
    // vector. With teachers and parents shown, the result is teacher/Divers, parent/Divers,
    // parent/Absence.
    for (G g : {G::GIM_Enseignant, G::GIM_Etudiant, G::GIM_Parent}) {
        if (!AGenres.Contient(g))
            continue;
        r.push_back({TexteAffichage(g), g, CM::CM_Divers});
        if (g == G::GIM_Etudiant)
            r.push_back({Txt_(u"ConstEtudiantAbsence"), g, CM::CM_Absence});
        else if (g == G::GIM_Parent)
            r.push_back({Txt_(u"ConstParentAbsence"), g, CM::CM_Absence});
    }
    return r;
}

TInfoColonneOVListeSMS::TInfoColonneOVListeSMS(TTableAffSMSTypeOV& ATable, TSXSkinListe& AListe, IModelesSMS& AModeles,
                                               IHoteEcran& AHote, TypeColonneCourrier AGenre, const TypeInfosColonne& AInfos, int32_t ALargeur,
                                               bool AEditable, std::function<void(int32_t, uint32_t)> AApresEdition)
    : TInfoColonneOVModeleMessage(AGenre, AInfos, ALargeur, AEditable), FTable(ATable), FListe(AListe),
      FModeles(AModeles), FHote(AHote), FApresEdition(std::move(AApresEdition))
{
}

// Ranks start at 1. The sign is tested before the conversion to unsigned, since rank 0, given by
// the last fixed row, would otherwise pass the upper bound. ALigne is meaningful only when the
// result is true.
bool TInfoColonneOVListeSMS::LigneDuRang(int32_t ARow, TypeAffSMSType& ALigne) const
{
    const int32_t rang = RangDeLigne(ARow);
    return rang > 0 && uint32_t(rang) <= FTable.NombreExtraits() && FTable.TryGetSMSTypeDeLigne(uint32_t(rang), ALigne);
}

void TInfoColonneOVListeSMS::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // FLibelleEnCreation is filled only while Creer waits for the pick-list; at other times, and
    // in the other columns, the inherited drawing applies.
    if (!canevas || FGenre != Col::ColCourrierLibelle || FLibelleEnCreation.isEmpty()) {
        TInfoColonneOVClientGraphique::DessinerCelluleCreation(ACol, ARow, ARect, AState);
        return;
    }
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    DessinerTexteCellule(*canevas, cellule, false, DT_LEFT, FLibelleEnCreation);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeSMS::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    TypeAffSMSType L;
    if (!canevas || !LigneDuRang(ARow, L))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (!EstModeleDeLaColonneSMS(L)) {
        // One bold band across the line, the title laid from the line's first cell.
        canevas->CouleurPinceau = L.LigneCumul ? FListe.JeuxCouleurs().CouleurMoyen2 : FListe.JeuxCouleurs().CouleurClaire;
        canevas->RemplirRectangle(cellule.Rect);
        // Each column draws the title from the same origin, the first cell after the fixed
        // columns, so that the pieces join into one text. If that cell has no rectangle, the
        // column falls back on its own left edge. With a first cell at 40, the text starts at 43
        // in whichever column is being drawn.
        const QRect premiere = OzmStringList->CellRect(OzmStringList->FixedCols(), ARow);
        const int32_t gauche = premiere.isEmpty() ? cellule.Rect.left() : premiere.left();
        canevas->Police.setBold(true);
        const QRect r(gauche + MargeTitreSMS, cellule.Rect.top(),
                      std::max(OzmStringList->width(), cellule.Rect.right()) - gauche, cellule.Rect.height());
        canevas->DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, L.Libelle);
        // The canvas belongs to the list and serves the other cells too, so bold must not outlast
        // the title.
        canevas->Police.setBold(false);
    } else if (FGenre == Col::ColCourrierLibelle) {
        DessinerTexteCellule(*canevas, cellule, false, DT_LEFT, L.Libelle);
    } else if (FGenre == Col::ColCourrierCategorie) {
        QString texte = TTableAffSMSTypeOV::TexteGenre(L.GenreDestinataire);
        // Only the absence category changes the text, and only for students and parents; other
        // templates show the plain recipient kind.
        if (L.Categorie == uint32_t(CM::CM_Absence) && L.GenreDestinataire == int32_t(G::GIM_Etudiant))
            texte = Txt_(u"ConstEtudiantAbsence");
        else if (L.Categorie == uint32_t(CM::CM_Absence) && L.GenreDestinataire == int32_t(G::GIM_Parent))
            texte = Txt_(u"ConstParentAbsence");
        DessinerTexteCellule(*canevas, cellule, (AState & EtatCelluleSelectionnee) == 0, DT_LEFT, texte);
    } else if (FGenre == Col::ColCourrierDefaut) {
        DessinerCocheVerte(*canevas, cellule, FTable.EstProposeParDefaut(L.NumeroArticle));
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeSMS::Refuser()
{
    FHote.Bip();
    FHote.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
}

// Labels are unique within one kind and category, equality being that of CompareTextFr. ASauf
// leaves out the template being renamed, so it does not clash with itself; a creation passes 0,
// the number Creer keeps for no template.
bool TInfoColonneOVListeSMS::LibellePris(int32_t AGenre, int32_t ACategorie, const QString& ALibelle, uint32_t ASauf)
{
    for (const auto& [numero, modele] : FModeles.ModelesSMS())
        if (numero != ASauf && modele._GenreDestinataire == AGenre && modele._Categorie == ACategorie
            && CompareTextFr(modele.Libelle, ALibelle) == 0)
            return true;
    return false;
}

void TInfoColonneOVListeSMS::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                       bool& AContinuerEdition)
{
    // Set before the first return, so that editing does not continue on any path.
    AContinuerEdition = false;
    if (EstLigneCreation(ARow)) {
        if (FGenre == Col::ColCourrierLibelle)
            if (const uint32_t cree = Creer(ACol, ARow, AToucheFinale); cree != 0) {
                // The kind was picked inside Creer, so it is read back from the stored record.
                if (FApresEdition)
                    FApresEdition(FModeles.SMSType(cree)._GenreDestinataire, cree);
                FHote.RafraichirAffichageCourant(false);
            }
        return;
    }
    TypeAffSMSType L;
    if (!LigneDuRang(ARow, L) || !EstModeleDeLaColonneSMS(L))
        return;
    // The line dates from when the table was filled, and its template may have been deleted since;
    // this is tested before the input opens.
    if (!FModeles.SMSTypeExiste(L.NumeroArticle)) {
        SignalerModeleDisparu(FHote);
        return;
    }
    bool fait = false;
    if (FGenre == Col::ColCourrierLibelle) {
        QString texte = L.Libelle;
        if (!FHote.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleSMSType, true, AToucheFinale, texte))
            return;
        // Trailing spaces go before the comparisons: "Retard " typed over "Retard" counts as
        // unchanged and writes nothing, and a label of spaces alone becomes empty and is dropped.
        // Leading spaces stay.
        while (!texte.isEmpty() && texte.back().isSpace())
            texte.chop(1);
        if (texte.isEmpty() || texte == L.Libelle)
            return;
        if (LibellePris(L.GenreDestinataire, int32_t(L.Categorie), texte, L.NumeroArticle)) {
            Refuser();
            return;
        }
        fait = FModeles.ModifierLibelleSMSType(L.NumeroArticle, texte).EstSucces();
        if (!fait)
            Refuser();
    } else if (FGenre == Col::ColCourrierDefaut) {
        // False also when the template already was the default, in which case nothing is
        // refreshed.
        fait = RendreParDefaut(L.NumeroArticle);
    }
    if (fait) {
        if (FApresEdition)
            FApresEdition(L.GenreDestinataire, L.NumeroArticle);
        FHote.RafraichirAffichageCourant(false);
    }
}

uint32_t TInfoColonneOVListeSMS::Creer(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche)
{
    QString texte;
    if (!FHote.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxLibelleSMSType, true, ATouche, texte))
        return 0;
    while (!texte.isEmpty() && texte.back().isSpace())
        texte.chop(1);
    if (texte.isEmpty())
        return 0;
    // The choices follow the kinds the table currently extracts, so a new template belongs to a
    // kind on show.
    const std::vector<TypeChoixGenreSMS> choix = ChoixGenresSMS(FTable.GenresExtraits());
    if (choix.empty())
        return 0;
    // A single choice, as when only teachers are shown, is taken without opening the pick-list.
    size_t retenu = 0;
    if (choix.size() > 1) {
        // Stored before the repaint request, because DessinerCelluleCreation reads it while the
        // pick-list is open.
        FLibelleEnCreation = texte;
        if (OzmStringList)
            OzmStringList->update();
        QStringList textes;
        for (const TypeChoixGenreSMS& c : choix)
            textes << c.Texte;
        const std::optional<size_t> pris = FModeles.ChoisirGenreSMS(textes);
        // Cleared before the cancel test, so that a cancelled creation does not leave its label in
        // the cell.
        FLibelleEnCreation.clear();
        if (!pris || *pris >= choix.size())
            return 0;
        retenu = *pris;
    }
    const TypeChoixGenreSMS& c = choix[retenu];
    // The group's default is taken before the new template joins it.
    bool avecDefaut = false;
    for (const auto& [numero, modele] : FModeles.ModelesSMS())
        if (modele._GenreDestinataire == int32_t(c.Genre) && modele._Categorie == int32_t(c.Categorie) && modele.ProposeParDefaut)
            avecDefaut = true;
    TypeOptionsVisibiliteMessage options;
    if (c.Genre != G::GIM_Enseignant)
        options = {TypeOptionVisibiliteMessage::OVM_Etudiants};
    // This test has to wait for the pick, since the same label may exist under another kind or
    // category.
    if (LibellePris(int32_t(c.Genre), int32_t(c.Categorie), texte, 0)) {
        Refuser();
        return 0;
    }
    const TStatutOu<uint32_t> cree = FModeles.CreerSMSType(c.Genre, c.Categorie, texte, options);
    // A number of 0 counts as a failure, because callers read 0 as nothing created.
    if (!cree || cree.Valeur() == 0) {
        Refuser();
        return 0;
    }
    const uint32_t numero = cree.Valeur();
    // The first template of its kind and category is proposed by default; a refusal leaves it
    // made, without the default, and is told.
    if (!avecDefaut)
        if (const TStatut s = FModeles.ModifierProposeParDefautSMSType(numero, true); !s)
            FHote.Message(s.Message(), QString());
    return numero;
}

bool TInfoColonneOVListeSMS::RendreParDefaut(uint32_t ANumero)
{
    if (!FModeles.SMSTypeExiste(ANumero))
        return false;
    const TypeSMSType modele = FModeles.SMSType(ANumero);
    if (modele.ProposeParDefaut)
        return false;
    // The group includes the template itself, so a size of 1 means it has no rivals and the
    // clearing is skipped. With 4, 7 and 9 in the group and 4 the default, a call for 7 clears all
    // three and then sets 7.
    std::vector<uint32_t> groupe;
    for (const auto& [numero, autre] : FModeles.ModelesSMS())
        if (autre._GenreDestinataire == modele._GenreDestinataire && autre._Categorie == modele._Categorie)
            groupe.push_back(numero);
    // The group's default is single: while the others keep theirs, this one does not take it.
    if (groupe.size() > 1)
        if (const TStatut s = FModeles.ModifierProposeParDefautSMSTypes(groupe, false); !s) {
            FHote.Message(s.Message(), QString());
            return false;
        }
    return FModeles.ModifierProposeParDefautSMSType(ANumero, true).EstSucces();
}

} // namespace orv
