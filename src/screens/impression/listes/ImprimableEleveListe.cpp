#include "screens/impression/listes/ImprimableEleveListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "domain/eleves/Eleve.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <optional>

namespace orv {

namespace {

using ColE = TypeColonneEleve;
using M = TypeMarqueurImpression;

const QString KCoupure = QStringLiteral(".");
// At most this many characters of the civility on paper.
constexpr int32_t KCiviliteSurPapier = 5;

// The columns whose text the paper sets itself rather than the list's; none for the others.
std::optional<QString> TexteDuPapierEleve(ColE AColonne, const TypeAffichageListeEtudiant& E)
{
    const TypeAffichageEtudiantDessine& d = E.Affiche();
    switch (AColonne) {
    // The paper's civility column is narrow: five characters at most.
    case ColE::ColEleveCivilite: return d.Civilite.left(KCiviliteSurPapier);
    // A student without birth date has no text there.
    case ColE::ColEleveNaissance: return d.Etudiant.InfoNaissance.Date.Valeur() != 0 ? d.DateNaissance : QString();
    // The identifiers without the blanks the list keeps.
    case ColE::ColEleveIdentifiant: return d.Etudiant.Identifiant.trimmed();
    case ColE::ColEleveIdentifiantCAS: return d.Etudiant.IdentifiantCAS.trimmed();
    // The count is written even when no day is (the list leaves it blank).
    case ColE::ColEleveNbJoursPresent: return QString::number(E.NbJoursPresence);
    default: return std::nullopt;
    }
}

// The columns the paper leaves undrawn, without frame: the weeks strip and the promotion's
// entry and exit dates are the diploma print's.
bool SansCelluleSurPapier(ColE AColonne)
{
    switch (AColonne) {
    case ColE::ColElevePresents:
    case ColE::ColEleveDateEntree:
    case ColE::ColEleveDateSortie:
    case ColE::ColEleveBidon: return true;
    default: return false;
    }
}

} // namespace

std::optional<uint32_t> TImprimableEleveListe::IndiceColonne(const QString& ANom) const
{
    ColE colonne = ColE::ColEleveBidon;
    (void)ColonneEleveDeNom(ANom, colonne);
    return uint32_t(colonne);
}

void TImprimableEleveListe::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    // An eye heads the visibility column, its title in black and white.
    if (ColE(AIndice) == ColE::ColEleveVisible && !EstNoirEtBlanc())
        ImprimerImageCellule(ACanvas, ARect, QStringLiteral("Oeil"), 0);
    else
        ImprimerTitreColonneEleve(ACanvas, ARect, AIndice);
}

void TImprimableEleveListe::ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionEleveListe& ALigne, uint32_t AIndice)
{
    if (ALigne.Marqueur == M::Vide)
        return;
    if (ALigne.Marqueur == M::LigneRubrique)
        ImprimerRubrique(ACanvas, ARect, ALigne.StrRubrique, TColor(ALigne.Couleur));
    else if (!ImprimerImageEleve(ACanvas, ARect, ALigne, AIndice))
        ImprimerTexteCelluleEleve(ACanvas, ARect, ALigne, AIndice);
}

bool TImprimableEleveListe::ImprimerImageEleve(TCanevasImp& ACanvas, const TRect& ARect,
                                               const TypeImpressionEleveListe& ALigne, uint32_t AIndice) const
{
    // A black-and-white printer prints the texts of these marks.
    if (EstNoirEtBlanc())
        return false;
    const TypeEleve& e = ALigne.Eleve.Affiche().Etudiant;
    switch (ColE(AIndice)) {
    case ColE::ColEleveVisible:
        if (!ALigne.BVisible)
            return false;
        ImprimerImageCellule(ACanvas, ARect, QStringLiteral("Oeil"), 0);
        return true;
    case ColE::ColEleveSexe:
        if (!ALigne.BVisible)
            return false;
        ImprimerImageCellule(ACanvas, ARect, e.InfoNaissance.Sexe ? QStringLiteral("SexeVenus") : QStringLiteral("SexeMars"), 1);
        return true;
    case ColE::ColElevePubliable:
        if (!e.EstPublie)
            return false;
        ImprimerImageCellule(ACanvas, ARect, QStringLiteral("Publiable"), 0);
        return true;
    case ColE::ColEleveSMS:
        if (!e.AvecReceptionSMS)
            return false;
        ImprimerImageCellule(ACanvas, ARect, QStringLiteral("CocheVerte"), 0);
        return true;
    default:
        return false;
    }
}

void TImprimableEleveListe::ImprimerImageCellule(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage,
                                                 int32_t ARetrait) const
{
    AffecterFond(ACanvas, ARect, KBlanc, false);
    AffecterCadre(ACanvas, ARect, KCadre, clBlack);
    TRect carre = CreationCarreImage(ARect, KCarreImage);
    carre.Left += ARetrait;
    carre.Top += ARetrait;
    carre.Right -= ARetrait;
    carre.Bottom -= ARetrait;
    DessinerImageSurCanvas(ACanvas, carre, &DonnerImageDepuisCache(AImage), KBlanc);
}

void TImprimableEleveListe::ImprimerTitreColonneEleve(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const QString libelle =
        LibelleTitre(ACanvas, ARect, TypeEnumereListe::ListeImpressionEleve, NomColonneEleve(ColE(AIndice)));
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentre, KCadre, KFondTitre, fsBold, clBlack, true);
}

void TImprimableEleveListe::ImprimerTexteCelluleEleve(TCanevasImp& ACanvas, const TRect& ARect,
                                                      const TypeImpressionEleveListe& ALigne, uint32_t AIndice) const
{
    const ColE colonne = ColE(AIndice);
    if (SansCelluleSurPapier(colonne))
        return;
    const QString nom = NomColonneEleve(colonne);
    const QString texte = TexteDuPapierEleve(colonne, ALigne.Eleve).value_or(FTextes.Texte(nom, ALigne.Eleve));
    const uint32_t format = FTextes.Format(nom) | DT_VCENTER;
    if (colonne == ColE::ColEleveNom && !ALigne.BAvecDiplome) {
        // Red italics on every target, black and white included: the font is set here rather
        // than through AffecterFont, which blackens colours for a black-and-white printer.
        AffecterFond(ACanvas, ARect, KBlanc, true);
        ACanvas.Police.Couleur = KRouge;
        ACanvas.Police.Style = fsItalic;
        AffecterChaine(ACanvas, ARect, texte, format, true, KCoupure);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        return;
    }
    (void)ImprimerCellule(ACanvas, ARect, texte, format, KCadre, KBlanc, 0, clBlack, true);
}

} // namespace orv
