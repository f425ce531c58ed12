/*
 * Brings the list on display up to date after a command, working through the
 * IListeCouranteRessources interface. The two functions for publication and SMS remake the
 * selected rows, then sort again if the sort column calls for it. The row count and the expand
 * button are separate entry points that share no state with them. A null list is accepted and
 * means nothing to do.
 */
#include "screens/listes/edition/ActualisationListes.h"

#include "business/parcours/Parcours.h"
#include "business/textes/AffichageEleve.h"
#include "domain/enums/Enumerations.h"
#include "screens/listes/edition/ListeCouranteRessources.h"

#include <QString>

namespace orv {

namespace {

// Row counts are read in the mode the lists show (the extracted and displayable articles).
constexpr int32_t KModeLignesAffichees = 2;

void RafraichirSelection(IListeCouranteRessources& AListe)
{
    AListe.MettreAJourLignes(AListe.Selection(), true);
}

} // namespace

void ActualiserApresPublication(IListeCouranteRessources* AListe)
{
    if (!AListe)
        return;
    RafraichirSelection(*AListe);
    // The column must belong to the list's own kind: a room list sorted on "ColProfPubliable" is
    // left in its order.
    const QString tri = AListe->ColonneTri();
    switch (AListe->GenreListe()) {
    case TypeGenreListe::GL_Professeur:
        if (tri == QStringLiteral("ColProfPubliable"))
            AListe->Retrier();
        break;
    case TypeGenreListe::GL_Classe:
        if (tri == QStringLiteral("ColClassePubliable"))
            AListe->Retrier();
        break;
    case TypeGenreListe::GL_Salle:
        if (tri == QStringLiteral("ColSallePubliable"))
            AListe->Retrier();
        break;
    default:
        break;
    }
}

void ActualiserApresReceptionSMS(IListeCouranteRessources* AListe)
{
    if (!AListe)
        return;
    RafraichirSelection(*AListe);
    if (AListe->GenreListe() == TypeGenreListe::GL_Professeur && AListe->ColonneTri() == QStringLiteral("ColProfSMS"))
        AListe->Retrier();
}

void InitialiserNombreLignesListeCourante(TBaseXiOV& ABase, IListeCouranteRessources* AListe)
{
    if (!AListe)
        return;
    // Students are counted by their own function, so this case leaves before the resource kind is
    // asked for.
    if (AListe->GenreListe() == TypeGenreListe::GL_Eleve) {
        AListe->InitialiserNombreLignes(NombreEleves(ABase, KModeLignesAffichees));
        return;
    }
    const TypeGenreRessource genre = AListe->GenreRessource();
    const bool avecParties = genre == TypeGenreRessource::Groupe || genre == TypeGenreRessource::Classe;
    AListe->InitialiserNombreLignes(NombreRessourcesDeGenreOuDeClasse(ABase, genre, KModeLignesAffichees, avecParties));
}

void BasculerAvecComposantes(const TContexteComposantes& AContexte)
{
    if (AContexte.AffichagePresence && AContexte.ReinitialiserPresence)
        AContexte.ReinitialiserPresence();
    // Both functions are needed to flip the flag, and calling an empty std::function would throw.
    // Without them the extraction still runs.
    if (AContexte.AvecComposantes && AContexte.DefinirAvecComposantes)
        AContexte.DefinirAvecComposantes(!AContexte.AvecComposantes());
    // Extraction comes last so that it runs with the flag already flipped.
    if (AContexte.ExtraireListe)
        AContexte.ExtraireListe();
}

} // namespace orv
