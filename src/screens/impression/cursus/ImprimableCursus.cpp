#include "screens/impression/cursus/ImprimableCursus.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/cursus/ListeMatieresCursus.h"
#include "screens/impression/cursus/OptionsListeCursus.h"
#include "screens/impression/cursus/SourceDetailCursus.h"

#include "runtime/traduction/Dictionnaire.h"

#include <cmath>

namespace orv {

namespace {

using L = TListeMatieresCursus;

const QString KCoupure = QStringLiteral(".");
constexpr TColor KFondTitre = 0x00C0C0C0;

} // namespace

TImprimableCursus::TImprimableCursus(TRapport& ARapport, const TSourceDetailCursus& ASource)
    : TImprimableListe(ARapport, FairePossede<TOptionsListeCursus>()), FSource(ASource)
{
}

TImprimableCursus::~TImprimableCursus() = default;

TOptionsListeCursus& TImprimableCursus::OptionsCursus() const
{
    return static_cast<TOptionsListeCursus&>(OptionsListe());
}

TListeMatieresCursus* TImprimableCursus::ListeCursus() const
{
    return static_cast<TListeMatieresCursus*>(GetListeCourante());
}

void TImprimableCursus::DebuterImpression()
{
    Sources().Vider();
    const TOptionsListeCursus& o = OptionsCursus();
    if (o.FUneListeParCursus || UnDocParRessource()) {
        const bool blocsEntiers = UnDocParRessource() || o.AutoriserSautPageAnticipe;
        for (const uint32_t c : FListeRessources)
            Sources().AjouterListe(FairePossede<TListeMatieresCursus>(std::vector<uint32_t>{c}, FSource, blocsEntiers),
                                   false);
    } else {
        Sources().AjouterListe(FairePossede<TListeMatieresCursus>(FListeRessources, FSource, true), false);
    }
    TImprimableListe::DebuterImpression();
}

void TImprimableCursus::DefinirColonnesListe(TBlocImpression& ABloc)
{
    AffecterPoliceParDefaut(ABloc);
    if (TListeMatieresCursus* liste = ListeCursus())
        liste->InitialiserColonnes(ABloc);
}

int32_t TImprimableCursus::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const TListeMatieresCursus* liste = ListeCursus();
    if (!liste)
        return 0;
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    ABloc.Canvas()->Police.Style = fsBold;
    const int32_t ligne = HauteurLigne(ABloc);
    const int32_t lignes = NombreLignesTexteMultiligne(ABloc, liste->LibellesCursus(), ABloc.Rect().Left,
                                                       ABloc.Rect().Right, QStringLiteral(", "));
    return lignes * ABloc.HauteurCellule() + int32_t(std::lround(ligne / 2.0)) + ligne;
}

void TImprimableCursus::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeMatieresCursus* liste = ListeCursus();
    if (!liste)
        return;
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Style = fsBold;
    int32_t lignes = 0;
    EcrireTexteMultiLigne(ABloc, liste->LibellesCursus(), taLeftJustify, taCenter, ABloc.Rect().Left,
                          ABloc.Rect().Right, lignes, QStringLiteral(", "));
    ABloc.AvancerLigneRef(lignes, true);
    ABloc.AvancerLigneRef(0.5);
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : liste->GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        const TRect cellule = liste->GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        if (identifiant >= L::KColonneType) {
            const size_t k = size_t(identifiant - L::KColonneType);
            if (k >= FSource.Types.size())
                continue;
            const TTypeCoursImp& type = FSource.Types[k];
            ABloc.PeindreRect(cellule, KFondTitre);
            TRect reste = cellule;
            if (!EstNoirEtBlanc()) {
                // The type's colour in a square at the left, 0.7 of the cell's height.
                const int32_t cote = cellule.Bottom - cellule.Top;
                const int32_t carre = int32_t(std::lround(cote * 0.7));
                const int32_t marge = (cote - carre) / 2;
                ABloc.PeindreRect(TRect{cellule.Left + marge, cellule.Top + marge, cellule.Left + marge + carre,
                                        cellule.Top + marge + carre},
                                  type.Couleur);
                reste.Left += cote;
            }
            EcrireCelluleTitre(canvas, reste, type.Nom, clNone, false);
            ABloc.EncadrerRect(cellule, impTraitCadre);
            continue;
        }
        QString titre;
        switch (identifiant) {
        case L::KColonneModule: titre = Txt_(u"SupConstModule"); break;
        case L::KColonneMatiere: titre = Txt_(u"SupConstMatière2"); break;
        case L::KColonneNature: titre = Txt_(u"SupConstNature"); break;
        default: titre = Txt_(u"SupConstECTS"); break;
        }
        EcrireCelluleTitre(canvas, cellule, titre, KFondTitre, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableCursus::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListeMatieresCursus* liste = ListeCursus();
    if (!liste || liste->EstEpuise())
        return false;
    bool premiere = true;
    while (!liste->EstEpuiseVertical() && LigneTient(ABloc)) {
        ImprimerLigne(ABloc, *liste, premiere);
        premiere = false;
        liste->AvancerVertical();
    }
    liste->Avancer();
    return true;
}

void TImprimableCursus::ImprimerLigne(TBlocImpression& ABloc, TListeMatieresCursus& AListe, bool APremiereDuBloc)
{
    const std::vector<TLigneDetailCursusImp>& lignes = AListe.Lignes();
    const size_t n = size_t(AListe.IndiceParcoursVertical);
    if (n >= lignes.size())
        return;
    const TLigneDetailCursusImp& ligne = lignes[n];
    const TLigneDetailCursusImp* precedente = n > 0 ? &lignes[n - 1] : nullptr;
    const TLigneDetailCursusImp* suivante = n + 1 < lignes.size() ? &lignes[n + 1] : nullptr;
    const bool moduleRepete = !APremiereDuBloc && precedente && precedente->Module == ligne.Module;
    const bool matiereRepetee = !APremiereDuBloc && precedente && precedente->MemeMatiere(ligne);
    const bool matiereContinue = suivante && suivante->MemeMatiere(ligne);
    const int32_t hauteur = HauteurLigne(ABloc);
    // The module's bottom side closes the list, or the block when no row after this one fits.
    const bool derniereDuBloc = !suivante || !Tient(ABloc, 2 * hauteur);

    AffecterPoliceParDefaut(ABloc);
    ABloc.SetHauteurCellule(hauteur);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    for (const int32_t i : AListe.GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
        TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
        switch (identifiant) {
        case L::KColonneModule:
            if (!moduleRepete) {
                EcrireTexteAvecMarges(canvas, cellule, ligne.Module, taLeftJustify, taCenter, true, KCoupure);
                traits |= impTraitHaut;
            }
            if (derniereDuBloc || (suivante && suivante->Module != ligne.Module))
                traits |= impTraitBas;
            break;
        case L::KColonneMatiere:
        case L::KColonneNature:
            if (!matiereRepetee) {
                TRect texte = cellule;
                if (identifiant == L::KColonneMatiere && ligne.EstMatiereAuChoix && !ligne.EstLigneLibelleAuChoix)
                    texte.Left += hauteur;
                EcrireTexteAvecMarges(canvas, texte, identifiant == L::KColonneMatiere ? ligne.Matiere : ligne.Nature,
                                      taLeftJustify, taCenter, true, KCoupure);
                traits |= impTraitHaut;
            }
            if (!matiereContinue || derniereDuBloc)
                traits |= impTraitBas;
            break;
        case L::KColonneECTS:
            EcrireTexteAvecMarges(canvas, cellule, ligne.ECTS, taRightJustify, taCenter, true, KCoupure);
            traits = impTraitCadre;
            break;
        default: {
            const size_t k = size_t(identifiant - L::KColonneType);
            if (k < FSource.Types.size())
                EcrireTexteAvecMarges(canvas, cellule, ligne.Apport(FSource.Types[k].Numero), taRightJustify, taCenter,
                                      true, KCoupure);
            traits = impTraitCadre;
            break;
        }
        }
        ABloc.EncadrerRect(cellule, traits);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv
