/*
 * Turns a teacher row and a column index into one printed cell. IndiceColonne gives each printable
 * column its enum value as index, and the title and row methods cast that index back to know what
 * they draw. Init has to supply the table, texts and options before a run, since the cell text is
 * worked out from them at drawing time. A picture column chooses between image and text according
 * to the printer's colour mode.
 */
#include "screens/impression/listes/ImprimableEnseignantListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "printing/dessin/DessinImp.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include <QImage>

namespace orv {

namespace {

using CP = TypeColonneProf;
using MPf = TypeMarqueurProfesseur;

} // namespace

void TImprimableEnseignantListe::Init(const TTableImpressionProfesseur& ATable, const QString& ANomFamille,
                                      const TTextesColonnesListeEcran<TypeAffichageListeProfesseur>& ATextes,
                                      const TOptionsLignesProfesseur& AOptions)
{
    // Only the table's address is kept, while the family name, texts and options are held as
    // members of the printable.
    FTable = &ATable;
    FNomFamille = ANomFamille;
    FTextes = ATextes;
    FOptions = AOptions;
}

bool TImprimableEnseignantListe::ColonneImprimable(TypeColonneProf AColonne)
{
    // A list of what is accepted: a column value not named here falls to the default and stays off
    // the paper, so a new column has to be added to get a cell.
    switch (AColonne) {
    case CP::ColProfCivilite:
    case CP::ColProfCode:
    case CP::ColProfNom:
    case CP::ColProfPrenom:
    case CP::ColProfEmail:
    case CP::ColProfFamille:
    case CP::ColProfMHJ:
    case CP::ColProfMHH:
    case CP::ColProfApportAnnuel:
    case CP::ColProfOccAnnuel:
    case CP::ColProfPond:
    case CP::ColProfOccPond:
    case CP::ColProfEcartAnnuel:
    case CP::ColProfOccPeriode:
    case CP::ColProfNbJoursPresent:
    case CP::ColProfMotDePasse:
    case CP::ColProfT1Periode:
    case CP::ColProfT2ThPeriode:
    case CP::ColProfT2ThRealisePeriode:
    case CP::ColProfT3RealisePeriode:
    case CP::ColProfProprietaire:
    case CP::ColProfProfil:
    case CP::ColProfMatiere:
    case CP::ColProfVisible:
    case CP::ColProfPubliable:
    case CP::ColProfIdentifiant:
    case CP::ColProfIdentifiantCAS:
    case CP::ColProfIdentifiantConnexion:
    case CP::ColProfJoursParAnMaximum:
    case CP::ColProfJoursParSemaineMaximum:
    case CP::ColProfDemiJoursParSemaineMaximum:
    case CP::ColProfDiplomes:
    case CP::ColProfSMS: return true;
    default: return false;
    }
}

std::optional<uint32_t> TImprimableEnseignantListe::IndiceColonne(const QString& ANom) const
{
    const CP colonne = ColonneProfesseurDeNom(ANom);
    // No index means the column is not printed. Otherwise the index is the enum value itself, not
    // the rank on the page, which is why CP(AIndice) is valid in the drawing methods.
    return ColonneImprimable(colonne) ? std::optional<uint32_t>(uint32_t(colonne)) : std::nullopt;
}

void TImprimableEnseignantListe::ImprimerLigne(TCanevasImp& ACanvas, const TRect& ARect, const TypeImpressionProfesseur& ALigne, uint32_t AIndice)
{
    // A heading row ignores AIndice because it belongs to the band rather than to one column. An
    // empty row draws nothing, neither background nor frame.
    switch (ALigne.Marqueur) {
    case MPf::LigneRubrique: ImprimerRubrique(ACanvas, ARect, ALigne.StrRubrique, TColor(ALigne.Couleur)); return;
    case MPf::LigneRessource: ImprimerTexteCelluleProf(ACanvas, ARect, ALigne, AIndice); return;
    case MPf::Vide: return;
    }
}

void TImprimableEnseignantListe::ImprimerTitre(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const CP colonne = CP(AIndice);
    // On a black-and-white printer this column goes on to the ordinary text title below.
    if (colonne == CP::ColProfVisible && !EstNoirEtBlanc()) {
        // Background first, then frame, then picture: a background painted later would cover the
        // other two.
        AffecterFond(ACanvas, ARect, KFondTitre, true);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        ImprimerImageProf(ACanvas, ARect, QStringLiteral("Oeil"));
        return;
    }
    QString libelle;
    // Set before LibelleTitre, which receives this canvas, so that it finds the bold font the
    // title is printed in.
    AffecterFont(ACanvas, clBlack, fsBold);
    // The family title bypasses LibelleTitre: the name given to Init wins, and an empty one falls
    // back to the translated default.
    if (colonne == CP::ColProfFamille)
        libelle = !FNomFamille.isEmpty() ? FNomFamille : TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille"));
    else
        libelle = LibelleTitre(ACanvas, ARect, TypeEnumereListe::ListeImpressionProf, NomColonneProfesseur(colonne));
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentre, KCadre, KFondTitre, fsBold, clBlack, true);
}

void TImprimableEnseignantListe::ImprimerImageProf(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage) const
{
    const QImage& image = DonnerImageDepuisCache(AImage);
    // The picture goes into a reduced square of the cell, which leaves the frame drawn by the
    // caller visible.
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImage), &image, false, KBlanc);
}

void TImprimableEnseignantListe::ImprimerTexteCelluleProf(TCanevasImp& ACanvas, const TRect& ARect,
                                                          const TypeImpressionProfesseur& L, uint32_t AIndice) const
{
    const CP colonne = CP(AIndice);
    // Worked out even for picture columns, because an empty text is what tells that the mark is
    // not set.
    const QString texte = TexteCelluleProfesseur(FTextes, FOptions, L, colonne);
    // In colour, the list's picture instead of its word or mark.
    QString image;
    switch (colonne) {
    case CP::ColProfVisible: image = QStringLiteral("Oeil"); break;
    case CP::ColProfPubliable: image = QStringLiteral("Publiable"); break;
    case CP::ColProfSMS: image = QStringLiteral("CocheVerte"); break;
    default: break;
    }
    // All three conditions are needed. With the SMS column, a non-empty text gives the green tick
    // in colour and the text itself in black and white; an empty text gives a blank framed cell on
    // both.
    if (!image.isEmpty() && !texte.isEmpty() && !EstNoirEtBlanc()) {
        AffecterFond(ACanvas, ARect, KBlanc, true);
        AffecterCadre(ACanvas, ARect, KCadre, clBlack);
        ImprimerImageProf(ACanvas, ARect, image);
        return;
    }
    // Only the annual gap takes its colour from the row; the other columns print in black.
    const TColor police = colonne == CP::ColProfEcartAnnuel ? TColor(L.ColorFontEcart) : clBlack;
    (void)ImprimerCellule(ACanvas, ARect, texte, FormatCelluleProfesseur(FTextes, colonne) | DT_VCENTER, KCadre,
                          KBlanc, 0, police, true);
}

} // namespace orv
