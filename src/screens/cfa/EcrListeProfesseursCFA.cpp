#include "screens/cfa/EcrListeProfesseursCFA.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/ControleCFA.h"
#include "screens/cfa/FicheParamRecapitulatifAnnuelCFA.h"
#include "screens/cfa/ListesProfesseursCFA.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include <QMenu>

namespace orv {

using CP = TypeColonneProf;
using A = TypeAffichageProfesseursCFA;

TFicheListeProfesseursCFA::TFicheListeProfesseursCFA(QWidget* AProprietaire, IMondeListesProfesseursCFA& AMonde)
    : TCadreListeProfesseursCFA(AProprietaire, AMonde, NomClasse, QStringLiteral("ListeProfesseursCFA"))
{
    LireOptions();
    Liste()->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeMouseUp(ABouton, AX, AY);
    };
}

void TFicheListeProfesseursCFA::ListeMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY)
{
    if (ABouton != Qt::LeftButton || FOptions.Affichage != A::RecapAnnuel || TerminerSaisieDynamique(false))
        return;
    TOzMStringList* grille = Liste()->Liste();
    const TListCoord cellule = grille->MouseCoord(AX, AY);
    const std::vector<CP> colonnes = ColonnesAffichees();
    if (cellule.Y != 0 || cellule.X < 0 || size_t(cellule.X) >= colonnes.size()
        || !EstColonneBaseCFA(colonnes[size_t(cellule.X)]))
        return;
    QMenu menu;
    RemplirMenuBaseAnnuelle(menu, FMonde);
    FMonde.MontrerMenu(menu, grille->mapToGlobal(grille->BoxRect(cellule.X, 1, cellule.X, 1).topLeft()));
}

void TFicheListeProfesseursCFA::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeProfesseursCFA>(ARegistre, NomClasse, AMonde);
}

void TFicheListeProfesseursCFA::LireOptions()
{
    FOptions.Affichage = AffichageProfesseursCFADeCle(FMonde.IdentifiantAffichage());
    FOptions.Actualise = FOptions.Affichage == A::RecapAnnuel && FMonde.ValeursActualisees();
    FOptions.DroitQuotites = FMonde.DroitQuotites();
    FOptions.Recapitulatif = FMonde.RecapitulatifAnnuel();
    FOptions.Consultation = FMonde.Consultation();
}

std::vector<TColonneProfesseurCFA> TFicheListeProfesseursCFA::DefinirColonnes()
{
    LireOptions();
    return ColonnesProfesseursCFA(FOptions);
}

TCelluleProfesseurCFA TFicheListeProfesseursCFA::Cellule(TypeColonneProf AGenre, uint32_t ARang)
{
    TypeAffichageListeProfesseur L;
    if (!Ligne(ARang, L))
        return {};
    const TypeRessource& P = L.Professeur;
    // Only the columns that show figures pay for the computation.
    const bool avecFigures = AGenre != CP::ColProfNom && AGenre != CP::ColProfPrenom && AGenre != CP::ColProfCivilite
                             && AGenre != CP::ColProfStatut;
    TFormatTextesCFA format;
    format.Actualise = FOptions.Actualise;
    return CelluleProfesseurCFA(AGenre, P, avecFigures ? FiguresDeLigne(L) : TFiguresControleCFA{}, format, FOptions,
                                AGenre == CP::ColProfStatut ? FMonde.NomStatut(P.NumeroStatut) : QString(),
                                AGenre == CP::ColProfCivilite ? FMonde.NomCivilite(P.NumeroCivilite) : QString());
}

std::vector<TEnteteColonneCFA> TFicheListeProfesseursCFA::Entetes() const
{
    return EntetesProfesseursCFA(ColonnesAffichees(), FOptions.Affichage, FOptions.Actualise);
}

int32_t TFicheListeProfesseursCFA::LargeurInitiale(TypeColonneProf AGenre) const
{
    return AGenre == CP::ColProfNom || AGenre == CP::ColProfPrenom ? 92 : 42;
}

int32_t TFicheListeProfesseursCFA::LargeurColonne(TypeColonneProf AGenre, int32_t ANiveau) const
{
    return LargeurColonneProfesseurCFA(AGenre, FOptions.Affichage, ANiveau, Largeurs);
}

// Beside the weekly follow-up the names keep their width.
int32_t TFicheListeProfesseursCFA::SupplementNomPrenom(int32_t ALargeurTitre, int32_t ALargeurListe) const
{
    if (FOptions.Affichage == A::SuiviHebdo)
        return 0;
    return SupplementNomPrenomCFA(ALargeurTitre, ALargeurListe, 0, Largeurs.SupplementMax);
}

const char16_t* TFicheListeProfesseursCFA::CleTitre() const
{
    return FOptions.Affichage == A::BaseStatutaire ? u"EcrListeProfesseurCFATitreBaseStatutaire"
           : FOptions.Affichage == A::RecapAnnuel  ? u"EcrListeProfesseurCFATitreRecapAnnuel"
                                                   : u"SupConstEnseignants1";
}

void TFicheListeProfesseursCFA::BtnParamClick()
{
    {
        TFicheParamRecapitulatifAnnuelCFA fiche(FMonde);
        FMonde.Executer(fiche);
    }
    InitialiserListe();
    ActualiserListe();
}

} // namespace orv
