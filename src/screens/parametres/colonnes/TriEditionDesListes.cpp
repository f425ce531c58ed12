/*
 * Moves a list's stored sorts off columns that are no longer shown, and can undo that after a
 * cancel. A sort is stored as an ordinal in the list's column set, so the code turns ordinals into
 * names to ask the catalogue about them, and default names back into ordinals to store them. Lists
 * with one sort here share a table of fields and defaults, while the course list has two sorts
 * that depend on each other and is handled apart. Both public functions change the settings in
 * place and return only the sorts they changed, so that the caller can make the visible list
 * follow.
 */
#include "screens/parametres/colonnes/TriEditionDesListes.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

namespace orv {

namespace {

using L = TypeEnumereListe;
using Champ = uint8_t TParametresUtilisateurAffichageTri::*;

// The name of a stored sort ordinal in the list's column set; empty when out of the set.
QString NomColonneTri(L AListe, uint8_t AOrdinal)
{
    if (AListe == L::ListeAffichageCours)
        return AOrdinal < TColonnesCours::Nombre ? QString::fromLatin1(TColonnesCours::Noms[AOrdinal]) : QString();
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(AListe);
    if (!jeu || AOrdinal >= jeu->Colonnes.size())
        return {};
    return QString::fromLatin1(jeu->Colonnes[AOrdinal].Nom);
}

// Gives 0 when the list has no column set or a course name is not found. That is also the ordinal
// of the first column, so the names passed in must exist in the set.
uint8_t OrdinalColonne(L AListe, const char* ANom)
{
    const QString nom = QString::fromLatin1(ANom);
    if (AListe == L::ListeAffichageCours) {
        for (int32_t i = 0; i < TColonnesCours::Nombre; ++i)
            if (nom == QLatin1String(TColonnesCours::Noms[size_t(i)]))
                return uint8_t(i);
        return 0;
    }
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(AListe);
    return jeu ? uint8_t(IndiceColonneJeu(*jeu, nom)) : 0;
}

struct TTriListe
{
    L Liste;
    Champ Champ1;
    const char* Defaut;
};

constexpr TTriListe TrisListes[] = {
    {L::ListeAffichageMatiere, &TParametresUtilisateurAffichageTri::ChampsListeMatiere, "ColMatiereLibelle"},
    {L::ListeAffichageClasse, &TParametresUtilisateurAffichageTri::ChampsListeClasse, "ColClasseNom"},
    {L::ListeAffichageSalle, &TParametresUtilisateurAffichageTri::ChampsListeSalle, "ColSalleNom"},
    {L::ListeAffichageEleve, &TParametresUtilisateurAffichageTri::ChampsListeEleve1, "ColEleveNom"},
    {L::ListeAffichageParents, &TParametresUtilisateurAffichageTri::ChampsListeParents1, "ColParentsNom"},
};

// An ordinal outside the set has no name and does not count as hidden, so such a sort is left
// alone.
bool ColonneMasquee(const TCatalogueColonnes& ACatalogue, L AListe, uint8_t AOrdinal)
{
    const QString nom = NomColonneTri(AListe, AOrdinal);
    return !nom.isEmpty() && !ACatalogue.ChercherInfosColonneVisible(AListe, nom);
}

} // namespace

std::vector<TTriReinitialise> ReinitialiserTrisMasques(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                                                        TParametresUtilisateurAffichageTri& ATri)
{
    std::vector<TTriReinitialise> r;
    for (const TTriListe& t : TrisListes) {
        if (t.Liste != AListe || !ColonneMasquee(ACatalogue, AListe, ATri.*(t.Champ1)))
            continue;
        ATri.Ecrire(t.Champ1, OrdinalColonne(AListe, t.Defaut));
        r.push_back({1, QString::fromLatin1(t.Defaut)});
    }
    if (AListe != L::ListeAffichageCours)
        return r;
    // Each course sort goes to the teacher, or to the subject when the other one has the teacher.
    const uint8_t prof = OrdinalColonne(AListe, "ColCoursProf");
    const uint8_t matiere = OrdinalColonne(AListe, "ColCoursMatiere");
    const std::pair<Champ, Champ> cours[] = {
        {&TParametresUtilisateurAffichageTri::ChampsListeCours1, &TParametresUtilisateurAffichageTri::ChampsListeCours2},
        {&TParametresUtilisateurAffichageTri::ChampsListeCours2, &TParametresUtilisateurAffichageTri::ChampsListeCours1}};
    int curseur = 1;
    for (const auto& [champ, autre] : cours) {
        if (ColonneMasquee(ACatalogue, AListe, ATri.*champ)) {
            // The first sort is settled before the second is examined. If both sit on hidden
            // columns other than the teacher, the first becomes the teacher, then the second sees
            // that and becomes the subject.
            const uint8_t nouvelle = ATri.*autre == prof ? matiere : prof;
            ATri.Ecrire(champ, nouvelle);
            r.push_back({curseur, NomColonneTri(AListe, nouvelle)});
        }
        ++curseur;
    }
    return r;
}

std::vector<TTriReinitialise> RestaurerTris(TypeEnumereListe AListe, TParametresUtilisateurAffichageTri& ATri,
                                            const TParametresUtilisateurAffichageTri& AAvant)
{
    std::vector<TTriReinitialise> r;
    const auto restaurer = [&](Champ AChamp, int ACurseur) {
        if (ATri.*AChamp == AAvant.*AChamp)
            return;
        // Written straight to the field, without Ecrire; the modified mark is settled once at the
        // end, when every sort of the list is back.
        ATri.*AChamp = AAvant.*AChamp;
        r.push_back({ACurseur, NomColonneTri(AListe, AAvant.*AChamp)});
    };
    for (const TTriListe& t : TrisListes)
        if (t.Liste == AListe)
            restaurer(t.Champ1, 1);
    if (AListe == L::ListeAffichageCours) {
        restaurer(&TParametresUtilisateurAffichageTri::ChampsListeCours1, 1);
        restaurer(&TParametresUtilisateurAffichageTri::ChampsListeCours2, 2);
    }
    // If another sort setting still differs from AAvant, the current mark stays, so that change
    // still counts as modified.
    if (ATri == AAvant)
        ATri.FSontModifies = AAvant.FSontModifies;
    return r;
}

} // namespace orv
