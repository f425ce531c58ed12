/*
 * Answers the base frame's questions about columns, cells, headings and widths for a grid with one
 * teacher per row. Most answers come from free functions such as ColonnesEcartsT3CFA and
 * CelluleEcartT3CFA, fed with settings read from FMonde at the time of the call. No copy of those
 * settings is kept here, so BtnParamClick only has to rebuild the list once its dialog is done.
 */
#include "screens/cfa/EcrListeEcartsT3ProfesseursCFA.h"

#include "domain/ressources/Ressource.h"
#include "rules/ressources/ControleCFA.h"
#include "screens/cfa/ColonnesEcartsT3CFA.h"
#include "screens/cfa/FicheParamSupervisionEcartsT3CFA.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include <algorithm>

namespace orv {

using CP = TypeColonneProf;

TFicheListeEcartsT3ProfesseursCFA::TFicheListeEcartsT3ProfesseursCFA(QWidget* AProprietaire,
                                                                     IMondeListesProfesseursCFA& AMonde)
    : TCadreListeProfesseursCFA(AProprietaire, AMonde, NomClasse, QStringLiteral("ListeEcartsT3ProfesseursCFA"))
{
}

std::vector<TColonneProfesseurCFA> TFicheListeEcartsT3ProfesseursCFA::DefinirColonnes()
{
    return ColonnesEcartsT3CFA(FMonde.Consultation());
}

TCelluleProfesseurCFA TFicheListeEcartsT3ProfesseursCFA::Cellule(TypeColonneProf AGenre, uint32_t ARang)
{
    TypeAffichageListeProfesseur L;
    if (!Ligne(ARang, L))
        return {};
    // The two name columns need no figures, so FiguresDeLigne is skipped for them and an empty
    // TFiguresControleCFA is passed.
    const bool avecFigures = AGenre != CP::ColProfNom && AGenre != CP::ColProfPrenom;
    return CelluleEcartT3CFA(AGenre, L.Professeur, avecFigures ? FiguresDeLigne(L) : TFiguresControleCFA{},
                             FMonde.VolumeRestant(), FMonde.Consultation());
}

std::vector<TEnteteColonneCFA> TFicheListeEcartsT3ProfesseursCFA::Entetes() const
{
    return EntetesEcartsT3CFA(
        ColonnesAffichees(),
        TitreRealiseCFA(FMonde.RealiseSemaine(), FMonde.DomaineAffichage(),
                        [this](uint32_t ASemaine) { return FMonde.TexteDernierJourOuvre(ASemaine); }),
        TitreRestantCFA(FMonde.VolumeRestant()));
}

QString TFicheListeEcartsT3ProfesseursCFA::TitreColonne(TypeColonneProf AGenre) const
{
    return TitreColonneEcartT3CFA(AGenre, FMonde.VolumeRestant());
}

int32_t TFicheListeEcartsT3ProfesseursCFA::LargeurColonne(TypeColonneProf AGenre, int32_t ANiveau) const
{
    // Levels 1 to 7 become indexes 0 to 6: level 3 reads entry 2, while 0 and 9 are pulled back to
    // entries 0 and 6.
    const size_t n = size_t(std::clamp(ANiveau, 1, 7) - 1);
    return AGenre == CP::ColProfNom || AGenre == CP::ColProfPrenom ? Largeurs.NomPrenom[n] : Largeurs.Annuel[n];
}

int32_t TFicheListeEcartsT3ProfesseursCFA::SupplementNomPrenom(int32_t ALargeurTitre, int32_t ALargeurListe) const
{
    return SupplementNomPrenomCFA(ALargeurTitre, ALargeurListe, RetraitSupplement, Largeurs.SupplementMax);
}

void TFicheListeEcartsT3ProfesseursCFA::BtnParamClick()
{
    {
        // The inner block destroys the dialog before the list is rebuilt. The rebuild does not
        // depend on how the dialog was closed.
        TFicheParamSupervisionEcartsT3CFA fiche(FMonde);
        FMonde.Executer(fiche);
    }
    InitialiserListe();
    ActualiserListe();
}

} // namespace orv
