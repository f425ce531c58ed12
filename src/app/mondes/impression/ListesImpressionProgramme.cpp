/*
 * Answers the print list builders from the open base, the user's settings and the lists' shared
 * selections, all read again at each call, so a change made on screen counts in the next print.
 * Row tables come from a factory, while booking requests go through one of two queries depending
 * on the recipients the user shows. The rows of the general planning are taken from the display
 * itself and sorted again.
 */
#include "app/mondes/impression/ListesImpressionProgramme.h"

#include "app/mondes/demandes/MondeListeDemandesProgramme.h"
#include "app/mondes/impression/TablesListesImpression.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cours/Administre.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "platform/rtl/DateTime.h"
#include "printing/communs/RangsRelationsImp.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>

namespace orv {

TListesImpressionProgramme::TListesImpressionProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       const TTrisImpression* ATris)
    : FBase(ABase), FParametres(AParametres), FTris(ATris)
{
}

Possede<ITableListeImp> TListesImpressionProgramme::CreerTable(const TDemandeTableImp& ADemande)
{
    return CreerTableListeImpression(FBase, FParametres, ADemande);
}

TSelectionListeImp TListesImpressionProgramme::Selection(TypeGenreListe AGenre)
{
    TSelectionListeImp s;
    // The genre indexes InfosListes directly, so a value past the end must leave here, with an
    // empty selection.
    if (size_t(AGenre) >= NombreGenresListe)
        return s;
    const TypeInfosListe& infos = InfosListes()[size_t(AGenre)];
    // The elements are copied, but the family selection is handed out as a plain pointer still
    // owned by the list's entry; it is null while no family selections have been created.
    s.Elements = infos.Selection.CopierVersTableau();
    s.Familles = infos.SelectionParFamille.get();
    return s;
}

std::vector<uint32_t> TListesImpressionProgramme::DemandesReservation(bool AExtrait)
{
    const TypeEnsembleEtatDemandeReservation etats
        = EtatsDemandesDeOctet(FParametres.AffichageEtatListeDemandeReservation());
    // Showing all recipients needs no user copy, so this case is settled before the copies are
    // looked at.
    if (FParametres.AffichageDestinataireDemandeReservation()
        == TypeAffichageDestinataireDemandeReservation::add_Toutes)
        return FBase.XiDemandeReservation()
            ? FBase.XiDemandeReservation()->ListeDemandeReservation(AExtrait, etats, DomainePlein)
            : std::vector<uint32_t>{};
    // The requests addressed to the connected user's own copy or to his group's, each once.
    TXiCopieUtilisateur* copies = FBase.XiCopieUtilisateur();
    if (!copies || !FBase.RequetesDemandeReservation())
        return {};
    const uint32_t copie = copies->GetCopieUtilisateurDUtilisateurConnecte();
    TypeCopieUtilisateur c;
    // A copy that cannot be read gives group 0; the query still receives two recipients, the user
    // first.
    const uint32_t groupe = copies->TryGet(copie, c) ? c.NoCopieGroupe : 0;
    const TypeTableauAdministre destinataires
        = {{TypeGenreAdministre::User, copie}, {TypeGenreAdministre::Grp, groupe}};
    return FBase.RequetesDemandeReservation()->ListeDemandeReservationParDestinataire(destinataires, TDateTime(0),
                                                                                      DomainePlein, etats, AExtrait);
}

TReglagesListesImp TListesImpressionProgramme::Reglages()
{
    TReglagesListesImp r;
    r.TriAffichage = FParametres.TriAffichage;
    // The size of the first array bounds the loop for both, so the second must be at least as
    // long.
    for (size_t g = 0; g < r.IdentsFamillesPourCumul.size(); ++g) {
        r.IdentsFamillesPourCumul[g] = FParametres.GetIdentFamillePourCumul(TypeGenreFamilles(g));
        r.RangsFamillesCourantes[g] = FParametres.GetRangFamilleCourante(TypeGenreFamilles(g));
    }
    r.ComposantesClasses = FParametres.GetAvecComposantes(TypeGenreRessource::Classe);
    r.ComposantesGroupes = FParametres.GetAvecComposantes(TypeGenreRessource::Groupe);
    if (FTris)
        r.TrisImpression = *FTris;
    return r;
}

} // namespace orv

namespace orv {

std::optional<std::vector<uint32_t>> TListesImpressionProgramme::RelationsPlanningGeneral()
{
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!moteur || moteur->DonnerIDAffichageCourant(2) != QLatin1String("PLANNINGGENERALNG"))
        return std::nullopt;
    TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
    auto* fiche
        = composition ? dynamic_cast<TFicheAffichageGrillePlanningGeneral*>(composition->AffichageCourant()) : nullptr;
    // An empty list says that the general planning is current but its form could not be reached;
    // no value says that another display is current.
    if (!fiche)
        return std::vector<uint32_t>{};
    // The display keeps its rows as a set: they are put back in the order the lists show them.
    std::vector<uint32_t> relations = fiche->GetTableauRelation().CopierVersTableau();
    // Relations of equal rank keep the order the set gave them: relations 10, 11, 12 with ranks 7,
    // 2, 7 come out as 11, 10, 12.
    std::stable_sort(relations.begin(), relations.end(),
                     [this](uint32_t A, uint32_t B) { return RangDeRelation(FBase, A) < RangDeRelation(FBase, B); });
    return relations;
}

} // namespace orv
