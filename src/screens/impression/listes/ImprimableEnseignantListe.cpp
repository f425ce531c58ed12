#include "screens/impression/listes/ImprimableEnseignantListe.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include <QImage>

namespace orv {

namespace {

using CP = TypeColonneProf;
using MPf = TypeMarqueurProfesseur;

constexpr TColor KFondTitreProf = 0x00C0C0C0;
constexpr TColor KBlancProf = 0x00FFFFFF;
constexpr uint8_t KCadreProf = 15;
constexpr uint32_t KGaucheProf = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreProf = DT_CENTER | DT_VCENTER;
// A picture takes this part of the cell's smaller side.
constexpr double KCarreImageProf = 0.875;

} // namespace

TImprimableEnseignantListe::TImprimableEnseignantListe(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                                       const TSXSkinListeParametrable& AListe)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe)
{
}

void TImprimableEnseignantListe::Init(const TTableImpressionProfesseur& ATable, const QString& ANomFamille,
                                      const TTextesColonnesListeEcran<TypeAffichageListeProfesseur>& ATextes,
                                      const TOptionsLignesProfesseur& AOptions)
{
    FTable = &ATable;
    FNomFamille = ANomFamille;
    FTextes = ATextes;
    FOptions = AOptions;
}

bool TImprimableEnseignantListe::ColonneImprimable(TypeColonneProf AColonne)
{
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

void TImprimableEnseignantListe::DefinirColonnes()
{
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        const CP colonne = ColonneProfesseurDeNom(nom);
        if (!ColonneImprimable(colonne))
            continue;
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCelluleProf(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(colonne));
    }
}

bool TImprimableEnseignantListe::Lire(int32_t APosition)
{
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableEnseignantListe::AfficherCelluleProf(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                                     uint32_t AIndice)
{
    if (AMarque.Titre && ALigne == 0) {
        ImprimerTitreColonneProf(ACanvas, ARect, AIndice);
        return;
    }
    if (!AMarque.ContenuDansXi || !FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionProfesseur& ligne = FTable->Ligne(FRang);
    switch (ligne.Marqueur) {
    case MPf::LigneRubrique: {
        // One cell across the band, whichever column draws it.
        TRect rect = ARect;
        FusionColonnes(rect, 1, int32_t(RecupereNombreColonnes()));
        (void)ImprimerCellule(ACanvas, rect, ligne.StrRubrique, KGaucheProf, KCadreProf, TColor(ligne.Couleur), 0, clBlack,
                              true);
        return;
    }
    case MPf::LigneRessource: ImprimerTexteCelluleProf(ACanvas, ARect, ligne, AIndice); return;
    case MPf::Vide: return;
    }
}

void TImprimableEnseignantListe::ImprimerTitreColonneProf(TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice) const
{
    const CP colonne = CP(AIndice);
    if (colonne == CP::ColProfVisible && !EstNoirEtBlanc()) {
        AffecterFond(ACanvas, ARect, KFondTitreProf, true);
        AffecterCadre(ACanvas, ARect, KCadreProf, clBlack);
        ImprimerImageProf(ACanvas, ARect, QStringLiteral("Oeil"));
        return;
    }
    TypeInfosColonne infos;
    QString libelle;
    AffecterFont(ACanvas, clBlack, fsBold);
    if (colonne == CP::ColProfFamille) {
        libelle = !FNomFamille.isEmpty() ? FNomFamille : TxtOuDefaut(u"SupConstFamille1", QStringLiteral("Famille"));
    } else if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeImpressionProf, NomColonneProfesseur(colonne),
                                          infos)) {
        libelle = infos.LibelleLong;
        if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
            libelle = infos.LibelleCourt;
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentreProf, KCadreProf, KFondTitreProf, fsBold, clBlack, true);
}

void TImprimableEnseignantListe::ImprimerImageProf(TCanevasImp& ACanvas, const TRect& ARect, const QString& AImage) const
{
    const QImage& image = DonnerImageDepuisCache(AImage);
    TDessinImp::DessinerImageSurCanvas(ACanvas, TDessinImp::ReductionCarre(ARect, KCarreImageProf), &image, false, KBlancProf);
}

void TImprimableEnseignantListe::ImprimerTexteCelluleProf(TCanevasImp& ACanvas, const TRect& ARect,
                                                          const TypeImpressionProfesseur& L, uint32_t AIndice) const
{
    const CP colonne = CP(AIndice);
    const QString texte = TexteCelluleProfesseur(FTextes, FOptions, L, colonne);
    // In colour, the list's picture instead of its word or mark.
    QString image;
    switch (colonne) {
    case CP::ColProfVisible: image = QStringLiteral("Oeil"); break;
    case CP::ColProfPubliable: image = QStringLiteral("Publiable"); break;
    case CP::ColProfSMS: image = QStringLiteral("CocheVerte"); break;
    default: break;
    }
    if (!image.isEmpty() && !texte.isEmpty() && !EstNoirEtBlanc()) {
        AffecterFond(ACanvas, ARect, KBlancProf, true);
        AffecterCadre(ACanvas, ARect, KCadreProf, clBlack);
        ImprimerImageProf(ACanvas, ARect, image);
        return;
    }
    const TColor police = colonne == CP::ColProfEcartAnnuel ? TColor(L.ColorFontEcart) : clBlack;
    (void)ImprimerCellule(ACanvas, ARect, texte, FormatCelluleProfesseur(FTextes, colonne) | DT_VCENTER, KCadreProf,
                          KBlancProf, 0, police, true);
}

} // namespace orv
